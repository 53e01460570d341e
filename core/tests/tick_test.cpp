// The order of a tick's stages, and the round's timeline after a death in play.
#include <gtest/gtest.h>

#include "core/src/match/step.hpp"
#include "core/src/match/tick.hpp"
#include "core/src/state/rng.hpp"
#include "core/tests/support/state_hash.hpp"
#include "core/tests/support/tick_builders.hpp"

using namespace dunavrel_core;
using namespace dunavrel_core::testing;

namespace {

// Seven cells wide, with slot 0 at (1, 1) and slot 1 at (5, 3), far enough apart that a stick of
// power 1 beside one of them cannot reach the other.
GameState small_room() {
    return playing_on({
        "#######",
        "#0....#",
        "#.....#",
        "#....1#",
        "#######",
    });
}

}  // namespace

// The expected state is a copy changed by hand, so a field touched by mistake fails the
// comparison. A flame on its last tick must be cleared whole, not just have its burn set to 0.
TEST(Tick, AnEmptyTickAdvancesOnlyTheClockAndTheFlames) {
    GameState g = small_room();
    g.players.clear();
    g.flames[8] = Flame{1, 5, 16, 0, 0};
    g.flames[9] = Flame{1, 1, 16, 0, 1};
    GameState expected = g;
    expected.tick += 1;
    expected.flames[8].burn = 4;
    expected.flames[9] = Flame{0, 0, 0, 0, 0};
    const uint64_t rng = g.rng;
    step_game(g);
    EXPECT_EQ(g, expected);
    EXPECT_EQ(draws_between(rng, g.rng), 0u);
}

TEST(Tick, LaterStagesSeeWhatEarlierOnesLeft) {
    GameState g = small_room();
    g.players[0].input = INPUT_ACTION;
    step_game(g);
    ASSERT_EQ(g.dynamite.size(), 1u);
    EXPECT_EQ(g.dynamite[0].fuse, 149) << "laid in the player stage, burning in the fuse stage";
    EXPECT_EQ(g.dynamite[0].age, 1);

    // A blast's flames are seen by the damage stage of the same tick.
    add_stick(g, 4, 3, 0, 1, 1);
    // The new stick lies at (4, 3), beside slot 1, with one tick of fuse left: it goes off, kills
    // him and starts his dead time within this single step.
    step_game(g);
    EXPECT_FALSE(g.players[1].alive);
    EXPECT_EQ(g.players[1].dead_ticks, 1) << "dead time counts from the tick of the death";
    step_game(g);
    EXPECT_EQ(g.players[1].dead_ticks, 2);
}

// Slot 1 is dead from the start and keeps his 2 ticks, while slot 0 goes 2, 1, 0 and then stays at
// 0 on the third step.
TEST(Tick, ProtectionCountsDownForTheLivingOnly) {
    GameState g = small_room();
    g.players[0].shield_ticks = 2;
    g.players[1].shield_ticks = 2;
    g.players[1].alive = false;
    step_game(g);
    EXPECT_EQ(g.players[0].shield_ticks, 1);
    EXPECT_EQ(g.players[1].shield_ticks, 2);
    step_game(g);
    step_game(g);
    EXPECT_EQ(g.players[0].shield_ticks, 0) << "stops at 0";
}

// The death starts 120 ticks of settling: 119 pass without a result and the 120th ends the round.
// The result then stands for 180 ticks, and the next round begins on the last of them.
TEST(Tick, RoundTimelineAfterABlast) {
    GameState g = small_room();
    add_stick(g, 5, 2, 0, 1, 1);  // reaches slot 1 at (5, 3) in the next tick
    auto ev = step_events(g);
    ASSERT_EQ(count_events(ev, EventKind::PlayerDied), 1);
    EXPECT_EQ(g.phase, MatchPhase::settling(120)) << "the death settles the round at once";
    const uint32_t death_tick = g.tick;

    for (int i = 1; i < 120; ++i) {
        ev = step_events(g);
        EXPECT_EQ(count_events(ev, EventKind::RoundOver), 0) << i;
    }
    EXPECT_EQ(g.tick, death_tick + 119) << "play goes on while the round settles";
    ev = step_events(g);
    ASSERT_EQ(ev.size(), 1u);
    EXPECT_EQ(ev[0], GameEvent::round_over(OptSlot::some(0)));
    EXPECT_EQ(g.players[0].wins, 1);
    EXPECT_EQ(g.phase, MatchPhase::round_over(180, OptSlot::some(0)));

    for (int i = 1; i < 180; ++i) EXPECT_TRUE(step_events(g).empty()) << i;
    // One for the tick of the death, 120 for settling and 179 of the 180 result ticks, 300 in all:
    // dead time keeps counting after the round is decided.
    EXPECT_EQ(g.players[1].dead_ticks, 1 + 120 + 179);
    step_match(g);
    EXPECT_EQ(g.round, 2);
    EXPECT_EQ(g.phase, MatchPhase::countdown(180));
    EXPECT_TRUE(g.players[1].alive);
    EXPECT_TRUE(g.dynamite.empty());
}

TEST(Tick, TheWinnersLateDeathWhileSettlingIsADraw) {
    GameState g = small_room();
    add_stick(g, 5, 2, 0, 1, 1);
    // A fuse of 60 runs out inside the 120 settling ticks, so slot 0 dies by his own stick after
    // he was the last one left but before the winner is named.
    add_stick(g, 1, 2, 0, 1, 60);  // the survivor's own stick, next to him
    step_match(g);
    ASSERT_EQ(g.phase.tag, MatchPhaseTag::Settling);
    std::vector<GameEvent> all;
    for (int i = 0; i < 120; ++i) {
        auto ev = step_events(g);
        all.insert(all.end(), ev.begin(), ev.end());
    }
    EXPECT_FALSE(g.players[0].alive);
    EXPECT_EQ(g.players[0].self_kills, 1);
    EXPECT_EQ(all.back(), GameEvent::round_over(OptSlot::none()));
    EXPECT_EQ(g.players[0].wins, 0);
}

TEST(Tick, ACopySteppedBesideTheOriginalStaysEqual) {
    GameState a = small_room();
    a.players[0].input = INPUT_ACTION | INPUT_DOWN;
    a.players[1].input = INPUT_LEFT;
    // Thirty steps with input give the match some history, so the copy is not taken from a fresh
    // start.
    for (int i = 0; i < 30; ++i) step_match(a);
    GameState b = a;
    for (int i = 0; i < 200; ++i) {
        // 7 and 64 share no factor, so 64 steps go through all 64 input values, and 200 steps do
        // so three times. Slot 1 gets the opposite bits: at i = 10 the inputs are 6 and 57.
        const uint8_t in = static_cast<uint8_t>((i * 7) % 64);
        a.players[0].input = b.players[0].input = in;
        a.players[1].input = b.players[1].input = static_cast<uint8_t>(63 - in);
        step_match(a);
        step_match(b);
        // Compared after each step so that a failure names the first step on which the two part.
        ASSERT_EQ(state_hash(a), state_hash(b)) << i;
    }
    EXPECT_EQ(a, b);
}
