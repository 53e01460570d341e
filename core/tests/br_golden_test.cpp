// A 32-player battle-royale round in teams of two, generated from a seed and played by script.
#include <gtest/gtest.h>

#include "core/src/match/step.hpp"
#include "core/src/state/game.hpp"
#include "core/tests/support/br_script.hpp"
#include "core/tests/support/builders.hpp"
#include "core/tests/support/state_hash.hpp"

namespace dunavrel_core {
namespace {

using namespace testing;

// Both hashes belong to exactly one script and seed: mode, player count, seed and rules in
// play_round, plus the value passed to script_br_inputs. Changing one of these moves them, even
// when no rule has changed.
constexpr uint64_t GOLDEN_STATE_HASH = 0xbadd1e35d3d7b130ull;
constexpr uint64_t GOLDEN_EVENTS_HASH = 0xaa81bdc06e935520ull;
// The round is expected to end at tick 16740, so the cap only stops a round that never finishes;
// the phase check in the golden test then fails.
constexpr uint32_t STEP_CAP = 30000;

struct RoundRun {
    GameState final_state;
    std::vector<GameEvent> events;
    int downed = 0;
    int rescued = 0;
    int gas_deaths = 0;
    int gas_downs = 0;
    ZoneRect zone_at_end{};
};

RoundRun play_round() {
    TestMatch m;
    m.mode = Mode::BattleRoyale;
    m.players = 32;
    m.seed = 2026;
    m.rules.team_size = 2;
    m.rules.slots = 32;
    // The members left out of the braces keep their defaults, so the counters start at 0. g refers
    // into run, so stepping it updates the state that is returned.
    RoundRun run{make_match(m), {}};
    GameState& g = run.final_state;
    finish_countdown(g);
    // Countdown events are dropped, so the counters and the events hash cover the round alone.
    g.events.clear();
    for (uint32_t step = 0; step < STEP_CAP && g.phase.tag != MatchPhaseTag::RoundOver &&
                            g.phase.tag != MatchPhaseTag::MatchOver;
         ++step) {
        script_br_inputs(g, 0xB0A7);
        step_match(g);
        for (const GameEvent& e : g.events) {
            run.downed += e.kind == EventKind::PlayerDowned;
            // Only the gas downs a player with nobody to blame before sudden death.
            run.gas_downs += e.kind == EventKind::PlayerDowned &&
                             e == GameEvent::player_downed(e.player(), OptSlot::none());
            run.rescued += e.kind == EventKind::PlayerRescued;
            // The kind is tested first, so the cause is read from death events only.
            run.gas_deaths +=
                e.kind == EventKind::PlayerDied && e.cause().kind == DeathCauseKind::Gas;
        }
        run.events.insert(run.events.end(), g.events.begin(), g.events.end());
        // Cleared after the copy, so the next pass neither counts nor stores these events again.
        g.events.clear();
    }
    run.zone_at_end = zone_rect_at(g, g.tick);
    return run;
}

TEST(BrGolden, ThirtyTwoPlayerRoundInTeamsOfTwo) {
    const RoundRun run = play_round();
    const GameState& g = run.final_state;
    EXPECT_EQ(g.width, 63);
    EXPECT_LT(run.zone_at_end.w, 63) << "the zone shrank";
    EXPECT_GT(run.downed, 0);
    EXPECT_GT(run.rescued, 0);
    EXPECT_GT(run.gas_deaths, 0);
    EXPECT_GT(run.gas_downs, 0);
    const uint64_t state = state_hash(g);
    const uint64_t events = events_hash(run.events);
    EXPECT_EQ(g.phase.tag, MatchPhaseTag::MatchOver) << "one team is left before the cap";
    EXPECT_EQ(g.tick, 16740u) << "in the last zone phase, before sudden death";
    EXPECT_EQ(state, GOLDEN_STATE_HASH) << std::hex << state;
    EXPECT_EQ(events, GOLDEN_EVENTS_HASH) << std::hex << events;
}

// Needs no stored hash: two runs in one process must agree, which catches a result that depends on
// something outside the seed and the script.
TEST(BrGolden, ReplayingGivesTheSameRound) {
    const RoundRun a = play_round();
    const RoundRun b = play_round();
    EXPECT_EQ(state_hash(a.final_state), state_hash(b.final_state));
    EXPECT_EQ(a.events, b.events);
}

}  // namespace
}  // namespace dunavrel_core
