// Event lists: a count, then the events.
#include <cstdint>

#include "protocol/fuzz/round_trip.hpp"
#include "protocol/src/records/events.hpp"
#include "protocol/tests/support/wire_encoder.hpp"

// Reads a count and that many events, then has check_round_trip encode the list and read it back.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace dunavrel_protocol;
    dunavrel_fuzz::check_round_trip(
        data, size,
        [](WireReader& r) {
            // decode_event_list takes the count as an argument, so it is read first. This lambda
            // also reads the re-encoded bytes, so the encoder must write the count before the
            // events.
            const uint64_t count = r.read_count();
            auto events = decode_event_list(r, count);
            FUZZ_CHECK(!events || events->size() == count, "as many events as the count");
            return events;
        },
        [](WireWriter& w, const auto& events) { testing::encode_event_list(w, events); });
    return 0;
}
