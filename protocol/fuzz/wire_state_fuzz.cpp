// Whole match states. A refusal is the reader's error inside the input; a decoded state
// re-encodes (the sudden-death cells in the core's own order) to a state that decodes to itself,
// and the core steps it a second on without a fault, as the prediction would.
#include <cstdint>
#include <span>

#include "core/src/match/step.hpp"
#include "fuzz/check.hpp"
#include "protocol/src/state/game_state.hpp"
#include "protocol/tests/support/state_encoder.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace dunavrel_protocol;
    const auto state = decode_server_state(std::span<const uint8_t>(data, size));
    if (!state) {
        FUZZ_CHECK(state.error().offset <= size, "the offset lies inside the input");
        return 0;
    }
    WireWriter w;
    testing::encode_game_state(w, *state);
    const std::vector<uint8_t> wire = w.take();
    const auto back = decode_server_state(wire);
    FUZZ_CHECK(back.has_value() && *back == *state, "the re-encoded state decodes to itself");
    dunavrel_core::GameState g = *state;
    for (int i = 0; i < 60; ++i) dunavrel_core::step_match(g);
    return 0;
}
