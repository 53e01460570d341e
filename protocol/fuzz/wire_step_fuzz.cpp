// A decoded state stepped as the prediction steps it. The first byte says how: its low bits one
// to 48 steps, its top bits the round clock (as sent, a few ticks before the time limit, or past
// it in overtime); the second byte seeds the players' inputs. The rest is the state. Whatever
// decodes must step without an abort, a bad read or an overflow (the sanitizers watch).
#include <cstdint>
#include <span>

#include "core/src/match/step.hpp"
#include "core/src/match/tick.hpp"
#include "core/src/state/game.hpp"
#include "core/src/state/rng.hpp"
#include "protocol/src/state/game_state.hpp"

namespace {

constexpr uint8_t STEPS_MAX = 48;
// Every combination of the six input bits.
constexpr uint64_t INPUTS = uint64_t{dunavrel_core::INPUT_DETONATOR} << 1;

enum class Clock : uint8_t { AsSent = 0, NearTheLimit, Overtime };

void set_clock(dunavrel_core::GameState& g, Clock clock, uint8_t byte) {
    using dunavrel_core::MatchPhaseTag;
    const uint32_t limit = g.time_limit_ticks();
    switch (clock) {
        case Clock::AsSent:
            return;
        case Clock::NearTheLimit:
            g.tick = limit > byte % 8 ? limit - byte % 8 : 0;
            g.phase = {MatchPhaseTag::Playing, 0, {}};
            return;
        case Clock::Overtime:
            g.tick = limit + byte % 64;
            g.phase = {MatchPhaseTag::Overtime, 0, {}};
            return;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace dunavrel_protocol;
    if (size < 2) return 0;
    const uint8_t how = data[0];
    uint64_t rng = data[1];
    auto state = decode_server_state(std::span<const uint8_t>(data + 2, size - 2));
    if (!state) return 0;
    dunavrel_core::GameState& g = *state;
    set_clock(g, static_cast<Clock>((how >> 6) % 3), data[1]);
    const int steps = 1 + (how & 0x3F) % STEPS_MAX;
    for (int i = 0; i < steps; ++i) {
        for (dunavrel_core::PlayerState& p : g.players)
            p.input = static_cast<uint8_t>(dunavrel_core::below(rng, INPUTS));
        g.events.clear();
        dunavrel_core::step_match(g);
    }
    return 0;
}
