// Arena tricks that blasts set off: barrel chains, the lever lock, props collapsing and coming
// back.
#include <gtest/gtest.h>

#include <vector>

#include "core/src/maps/arena_tricks.hpp"
#include "core/src/match/tick.hpp"
#include "core/src/state/trick_state.hpp"
#include "core/src/state/units.hpp"
#include "core/tests/support/trick_arena.hpp"

using namespace dunavrel_core;
using namespace dunavrel_core::testing;

namespace {

// An event with the clock as it stood after the step that raised it: what happens on the first
// step from `start` has tick start + 1.
struct Seen {
    uint32_t tick;
    GameEvent event;
};

// Steps play `ticks` times and keeps the events of `kind` with their tick.
std::vector<Seen> run(GameState& g, uint32_t ticks, EventKind kind) {
    std::vector<Seen> seen;
    for (uint32_t i = 0; i < ticks; ++i) {
        step_game(g);
        for (const GameEvent& e : g.events) {
            if (e.kind == kind) seen.push_back({g.tick, e});
        }
        // Emptied after each step, so the list is empty when run returns and a later count_events
        // sees only what came afterwards.
        g.events.clear();
    }
    return seen;
}

// The stick lights the barrel at (7, 2) on tick 1. With a fuse of 20 that one goes off on tick 21
// and lights (7, 3), which lights (7, 4) on tick 41. The credit passes down the chain, so the last
// barrel still belongs to slot 1.
TEST(Barrels, ChainKeepsOwnerAndGoesOffTwentyTicksApart) {
    GameState g = cleared_arena(ArenaIndex::Paiol);
    const uint32_t start = g.tick;
    add_stick(g, 7, 1, 1, 1, 1);
    step_game(g);
    ASSERT_EQ(g.cell_at(7, 2).kind(), CELL_FLOOR);
    ASSERT_EQ(g.dynamite.size(), 1u);
    const Dynamite lit = g.dynamite[0];
    EXPECT_EQ(lit.fuse, 20);
    EXPECT_EQ(lit.power, 3);
    EXPECT_EQ(lit.owner, 1);
    EXPECT_EQ(lit.barrel, 1);
    EXPECT_EQ(lit.kind, DynamiteKind::AtRest);
    EXPECT_EQ(lit.x, cell_centre(7));
    EXPECT_EQ(lit.y, cell_centre(2));
    EXPECT_EQ(count_events(g.events, EventKind::BarrelLit), 1);
    g.events.clear();

    // A non-piercing blast stops at the barrel it lights, so the column goes one by one.
    const std::vector<Seen> seen = run(g, 45, EventKind::BarrelLit);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].tick - start, 21u);
    EXPECT_EQ(seen[0].event.y, 3);
    EXPECT_EQ(seen[1].tick - start, 41u);
    EXPECT_EQ(seen[1].event.y, 4);
    EXPECT_EQ(g.dynamite.back().owner, 1);
}

TEST(Levers, FlipTheBeltsOnceWithinTheLock) {
    GameState g = cleared_arena(ArenaIndex::Britagem);
    // Returns a copy of the state, so it has to be called again for each check to see the current
    // values.
    auto belts = [&] { return std::get<BeltsState>(g.map); };
    // Two different levers are hit in a row. The first flips the belts and sets the lock to 60;
    // the second falls within the lock and does nothing, so the lock is shared by both levers.
    blast_hits_special_cell(g, 7, 3, 0);
    blast_hits_special_cell(g, 7, 9, 1);
    EXPECT_EQ(belts().reversed, 1);
    EXPECT_EQ(belts().lock, 60);
    EXPECT_EQ(count_events(g.events, EventKind::BeltsReversed), 1);
    EXPECT_EQ(g.cell_at(7, 3).kind(), CELL_LEVER);

    // Leaves the lock at its last tick, 1, where a hit must still be ignored. One step more brings
    // it to 0 and the next hit turns the belts back.
    run(g, 59, EventKind::BeltsReversed);
    EXPECT_EQ(belts().lock, 1);
    blast_hits_special_cell(g, 7, 3, 0);
    EXPECT_EQ(belts().reversed, 1);
    EXPECT_EQ(count_events(g.events, EventKind::BeltsReversed), 0);
    run(g, 1, EventKind::BeltsReversed);
    EXPECT_EQ(belts().lock, 0);
    blast_hits_special_cell(g, 7, 3, 0);
    EXPECT_EQ(belts().reversed, 0);
    EXPECT_EQ(count_events(g.events, EventKind::BeltsReversed), 1);
}

// Power 1 carries the blasts from (7, 2) to the lever at (7, 3) and from (7, 10) to the one at (7,
// 9), both on the first step. Two flips would cancel out and leave `reversed` at 0.
TEST(Levers, TwoBlastsInOneTickFlipOnce) {
    GameState g = cleared_arena(ArenaIndex::Britagem);
    // Both levers in the arms of two sticks going off together.
    add_stick(g, 7, 2, 0, 1, 1);
    add_stick(g, 7, 10, 1, 1, 1);
    const std::vector<Seen> seen = run(g, 1, EventKind::BeltsReversed);
    EXPECT_EQ(seen.size(), 1u);
    EXPECT_EQ(std::get<BeltsState>(g.map).reversed, 1);
}

// The prop at (4, 3) of "escorada": walls above and below, so it buries (3..5, 3).
struct PropRun {
    GameState g;
    // The clock before the first stick goes off; the first hit comes on start + 1.
    uint32_t start = 0;
};

// Returns 40 ticks after `start`, with the prop hit once and the second stick one step from going
// off. Both players are moved out of the way before the first blast.
PropRun hit_prop_twice(Mode mode) {
    PropRun r{cleared_arena(ArenaIndex::Escorada, mode), 0};
    GameState& g = r.g;
    r.start = g.tick;
    put_player(g, 0, 1, 7);
    put_player(g, 1, 13, 11);
    add_stick(g, 6, 3, 1, 2, 1);  // player 1's blast reaches the prop first
    run(g, 40, EventKind::PropHit);
    add_stick(g, 2, 3, 0, 2, 1);  // then player 0's
    // Inside the cells to be buried but out of reach of his own stick: from (2, 3) with power 2 it
    // gets only as far as x = 4. What kills him is therefore the collapse.
    put_player(g, 0, 5, 3);
    return r;
}

TEST(Props, FallOnceSixtySixTicksAfterTheFirstHitCreditingItsOwner) {
    PropRun r = hit_prop_twice(Mode::Classic);
    GameState& g = r.g;
    auto& props = std::get<PropsState>(g.map);
    ASSERT_EQ(props.hit.size(), 1u);
    EXPECT_EQ(props.hit[0].owner, 1);
    // These steps cover ticks 41 to 80. The second hit on 41 must neither restart the wait, which
    // would put the fall at 107, nor take the credit from slot 1. The fall comes on 1 + 66 = 67.
    const std::vector<Seen> falls = run(g, 40, EventKind::Collapse);
    ASSERT_EQ(falls.size(), 1u);
    EXPECT_EQ(falls[0].tick - r.start, 67u);
    EXPECT_FALSE(g.players[0].alive);
    EXPECT_EQ(g.players[0].death_cause.kind, DeathCauseKind::Collapse);
    EXPECT_EQ(g.players[0].death_cause.owner, 1);
    for (const int32_t x : {3, 4, 5}) {
        EXPECT_EQ(g.cell_at(x, 3), Cell::empty_crate()) << x;
        // The rubble is a bit set indexed by x + y * 15 for an arena 15 wide; x = 4 on row 3 is
        // bit 49.
        EXPECT_NE(std::get<PropsState>(g.map).rubble[0] >> (x + 3 * 15) & 1, 0u) << x;
    }
    EXPECT_EQ(g.cell_at(4, 2).kind(), CELL_WALL);
    EXPECT_TRUE(std::get<PropsState>(g.map).hit.empty());
    // Classic never brings a prop back.
    EXPECT_TRUE(std::get<PropsState>(g.map).rebuild.empty());
}

// Slot 2 owns the hit and stands under the prop himself. His shield of 100 outlasts the 27 ticks
// left until the fall, so he lives and gets a multi-kill for the two rivals beside him.
TEST(Props, CollapseCountsRivalsKilledAndSparesTheShielded) {
    GameState g = cleared_arena(ArenaIndex::Escorada, Mode::Classic, 3);
    put_player(g, 0, 1, 7);
    put_player(g, 1, 1, 9);
    put_player(g, 2, 13, 11);
    add_stick(g, 6, 3, 2, 2, 1);
    run(g, 40, EventKind::PropHit);
    put_player(g, 0, 3, 3);
    put_player(g, 1, 5, 3);
    put_player(g, 2, 4, 3);
    g.players[2].shield_ticks = 100;
    const std::vector<Seen> multi = run(g, 40, EventKind::MultiKill);
    ASSERT_EQ(multi.size(), 1u);
    EXPECT_EQ(multi[0].event, GameEvent::multi_kill(2, 2));
    EXPECT_FALSE(g.players[0].alive);
    EXPECT_FALSE(g.players[1].alive);
    EXPECT_TRUE(g.players[2].alive);
    // The spared player's cell stays open; the others fill.
    EXPECT_EQ(g.cell_at(4, 3).kind(), CELL_FLOOR);
    EXPECT_EQ(g.cell_at(3, 3), Cell::empty_crate());
    EXPECT_EQ(g.cell_at(5, 3), Cell::empty_crate());
}

TEST(Props, ComeBackInDeathmatchOnlyOnceTheCellIsEmpty) {
    PropRun r = hit_prop_twice(Mode::Deathmatch);
    GameState& g = r.g;
    run(g, 40, EventKind::Collapse);
    ASSERT_EQ(std::get<PropsState>(g.map).rebuild.size(), 1u);

    // Due 2700 ticks after the fall (tick 67); a player on the cell holds it off.
    while (g.tick - r.start < 2766) run(g, 1, EventKind::PropRebuilt);
    put_player(g, 1, 4, 3);
    // Ticks 2767 to 2771 pass without a return. The prop is not given up: it stays due and comes
    // back on the first step after the player leaves.
    EXPECT_TRUE(run(g, 5, EventKind::PropRebuilt).empty());
    put_player(g, 1, 13, 11);
    const std::vector<Seen> back = run(g, 1, EventKind::PropRebuilt);
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(g.cell_at(4, 3).kind(), CELL_PROP);
    EXPECT_EQ(std::get<PropsState>(g.map).rubble[0] >> (4 + 3 * 15) & 1, 0u);
    EXPECT_TRUE(std::get<PropsState>(g.map).rebuild.empty());
}

TEST(Props, ReturnOnTheDueTickWhenTheCellIsFree) {
    PropRun r = hit_prop_twice(Mode::Deathmatch);
    GameState& g = r.g;
    // Starts 40 ticks in and ends on 2840, past the due tick, so a second return shortly after the
    // first would be noticed too.
    const std::vector<Seen> back = run(g, 2800, EventKind::PropRebuilt);
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0].tick - r.start, 67u + 2700u);
}

}  // namespace
