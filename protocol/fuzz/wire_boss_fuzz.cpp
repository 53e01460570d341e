// The optional boss record.
#include <cstdint>

#include "protocol/fuzz/round_trip.hpp"
#include "protocol/src/records/boss.hpp"
#include "protocol/tests/support/wire_encoder.hpp"

// Reads the input as a boss record through check_round_trip, which encodes an accepted value again
// and requires the second decode to equal the first.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace dunavrel_protocol;
    dunavrel_fuzz::check_round_trip(
        data, size, [](WireReader& r) { return decode_boss_state(r); },
        [](WireWriter& w, const auto& boss) { testing::encode_boss_state(w, boss); });
    return 0;
}
