// Player lists.
#include <cstdint>

#include "protocol/fuzz/round_trip.hpp"
#include "protocol/src/records/players.hpp"
#include "protocol/tests/support/wire_encoder.hpp"

// Passes the player list decoder and its matching test encoder to check_round_trip; refused input
// ends after the error checks, with nothing encoded.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace dunavrel_protocol;
    dunavrel_fuzz::check_round_trip(
        data, size, [](WireReader& r) { return decode_player_list(r); },
        [](WireWriter& w, const auto& players) { testing::encode_player_list(w, players); });
    return 0;
}
