// Entity lists.
#include <cstdint>

#include "protocol/fuzz/round_trip.hpp"
#include "protocol/src/records/entities.hpp"
#include "protocol/tests/support/wire_encoder.hpp"

// Runs the entity list decoder and the tests' encoder through check_round_trip; the first decode
// may stop before the input ends, the second must use every byte.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace dunavrel_protocol;
    dunavrel_fuzz::check_round_trip(
        data, size, [](WireReader& r) { return decode_entity_records(r); },
        [](WireWriter& w, const auto& entities) { testing::encode_entity_records(w, entities); });
    return 0;
}
