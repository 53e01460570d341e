// A scripted two-player classic match on galeria, from the first countdown to the match's end.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "core/src/match/step.hpp"
#include "core/src/state/game.hpp"
#include "core/tests/support/builders.hpp"
#include "core/tests/support/state_hash.hpp"
#include "core/tests/support/tick_builders.hpp"

using namespace dunavrel_core;
using namespace dunavrel_core::testing;

namespace {

using namespace dunavrel_core::testing::keys;

// One round: each player steps out of his corner, lays a stick that breaks the crates beside
// it, hides round the corner, comes back once the flames are out and, when `dies`, stands on a
// second stick of his own. The last stick goes off in play tick 447; the round then settles
// (120 steps) and is over (180 steps).
void add_round(std::vector<TapeEntry>& tape, bool p0_dies, bool p1_dies) {
    const uint8_t last0 = p0_dies ? A : 0;
    const uint8_t last1 = p1_dies ? A : 0;
    const TapeEntry round[] = {
        {180, 0, 0},        // countdown
        {24, R, L},         // out of the corner
        {1, A, A},          // lay
        {24, L, R},         // back
        {24, D, U},         // round the corner, out of the blast
        {200, 0, 0},        // the blast and its flames
        {24, U, D},         // back on the corner cell
        {1, last0, last1},  // the last stick, or nothing
        {149, 0, 0},        // its fuse
        {120 + 180, 0, 0},  // settling, round over
    };
    tape.insert(tape.end(), std::begin(round), std::end(round));
}

struct MatchRun {
    std::vector<GameEvent> events;
    GameState final_state;
};

MatchRun play(const std::vector<TapeEntry>& tape) {
    TestMatch m;
    m.seed = 0x5eed'd1a7'a4e1ull;
    m.rules.wins_to_match = 3;
    MatchRun run{{}, make_match(m)};
    GameState& g = run.final_state;
    for (const TapeEntry& e : tape) {
        for (uint32_t i = 0; i < e.count; ++i) {
            g.players[0].input = e.in0;
            g.players[1].input = e.in1;
            step_match(g);
            run.events.insert(run.events.end(), g.events.begin(), g.events.end());
            g.events.clear();
        }
    }
    return run;
}

std::vector<TapeEntry> match_tape() {
    std::vector<TapeEntry> tape;
    add_round(tape, false, true);  // slot 0 wins
    add_round(tape, true, false);  // slot 1 wins
    add_round(tape, true, true);   // both fall: a draw
    add_round(tape, false, true);
    add_round(tape, false, true);  // slot 0's third win takes the match
    tape.push_back({60, 0, 0});    // nothing happens after the end
    return tape;
}

// The golden values; a change in any rule of the tick shows here first.
constexpr uint64_t GOLDEN_STATE_HASH = 0x202e87133b8f579aull;
constexpr uint64_t GOLDEN_EVENTS_HASH = 0x79dfd884b7626e67ull;

}  // namespace

TEST(MatchGolden, ScriptedClassicMatchPlaysToItsEnd) {
    const MatchRun run = play(match_tape());
    const GameState& g = run.final_state;

    std::vector<OptSlot> round_winners;
    int explosions = 0;
    int crates = 0;
    for (const GameEvent& e : run.events) {
        if (e.kind == EventKind::RoundOver) round_winners.push_back(e.winner());
        explosions += e.kind == EventKind::Explosion ? 1 : 0;
        crates += e.kind == EventKind::BlockDestroyed ? 1 : 0;
    }
    EXPECT_EQ(round_winners,
              (std::vector<OptSlot>{OptSlot::some(0), OptSlot::some(1), OptSlot::none(),
                                    OptSlot::some(0), OptSlot::some(0)}));
    EXPECT_EQ(g.phase, MatchPhase::match_over(OptSlot::some(0)));
    EXPECT_EQ(run.events.back(), GameEvent::match_over(OptSlot::some(0)));
    EXPECT_EQ(g.round, 5);
    EXPECT_EQ(g.players[0].wins, 3);
    EXPECT_EQ(g.players[1].wins, 1);
    EXPECT_EQ(g.players[0].self_kills, 2);
    EXPECT_EQ(g.players[1].self_kills, 4);
    EXPECT_EQ(explosions, 5 * 2 + 6);
    EXPECT_GT(crates, 0) << "the first sticks of each round break crates";

    const uint64_t state = state_hash(g);
    const uint64_t events = events_hash(run.events);
    EXPECT_EQ(state, GOLDEN_STATE_HASH);
    EXPECT_EQ(events, GOLDEN_EVENTS_HASH);
}

TEST(MatchGolden, ReplayingTheTapeGivesTheSameMatch) {
    const std::vector<TapeEntry> tape = match_tape();
    const MatchRun a = play(tape);
    const MatchRun b = play(tape);
    EXPECT_EQ(a.final_state, b.final_state);
    EXPECT_EQ(a.events, b.events);
}
