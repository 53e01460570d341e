// Gold rush in the tick: the bag, banking at the cart, spills and the cave-in schedule.
#include <gtest/gtest.h>

#include <vector>

#include "core/src/modes/gold_rush_tick.hpp"
#include "core/src/modes/pick_up.hpp"
#include "core/src/rules/teams.hpp"
#include "core/src/state/events.hpp"
#include "core/src/state/game.hpp"
#include "core/src/state/rng.hpp"
#include "core/tests/support/builders.hpp"
#include "core/tests/support/tick_builders.hpp"

using namespace dunavrel_core;
using namespace dunavrel_core::testing;

namespace {

// An open 15 x 13 arena inside a wall border, with the cart at its centre.
GameState gold_field(uint16_t time_secs = 180) {
    TestMatch m;
    m.mode = Mode::GoldRush;
    m.rules.time_secs = time_secs;
    // Thirteen rows of 15 characters, so the tests below index g.cells as x + y * 15. A change of
    // width here breaks each of those indices.
    std::vector<std::string> rows(13, "#.............#");
    rows.front() = rows.back() = std::string(15, '#');
    rows[6][7] = 'C';
    return playing_on(rows, m);
}

// Returns a reference into g, so writes through it change the match. std::get throws if the match
// is in another mode.
GoldRushState& gold(GameState& g) {
    return std::get<GoldRushState>(g.mode_state);
}

void place(PlayerState& p, int32_t x, int32_t y) {
    p.x = cell_centre(x);
    p.y = cell_centre(y);
}

TEST(GoldPickUp, FillsTheBagUpToTen) {
    struct Case {
        const char* name;
        uint8_t bag;
        uint8_t pile;
        uint8_t bag_after;
        uint8_t pile_after;  // 0: floor
    };
    // The bag takes what fits and the pile keeps the rest: a bag of 7 has room for 3, so a pile of
    // 5 is left at 2. An emptied pile turns back into floor, and a full bag leaves the pile as it
    // was, with no event.
    for (const Case c : {Case{"full bag", 10, 4, 10, 4}, Case{"bag of 7, pile of 5", 7, 5, 10, 2},
                         Case{"all of it", 2, 5, 7, 0}}) {
        GameState g = gold_field();
        place(g.players[0], 2, 2);
        g.cells[2 + 2 * 15] = Cell::gold(c.pile);
        gold(g).bag[0] = c.bag;
        pick_up_at_player(g, 0);
        EXPECT_EQ(gold(g).bag[0], c.bag_after) << c.name;
        EXPECT_EQ(g.cell_at(2, 2), c.pile_after ? Cell::gold(c.pile_after) : Cell::floor())
            << c.name;
        const auto taken = static_cast<uint8_t>(c.bag_after - c.bag);
        if (taken == 0) {
            EXPECT_TRUE(g.events.empty()) << c.name;
        } else {
            EXPECT_EQ(g.events, std::vector{GameEvent::gold_picked(0, taken, c.bag_after)})
                << c.name;
            EXPECT_EQ(gold(g).picked[0], taken) << c.name;
        }
    }
}

// The player stands just above the cart at (7, 6), with the other player far off in a corner.
// Three nuggets go in at ticks 8, 16 and 24; the deposit is reported on tick 25, the first tick
// with an empty bag.
TEST(Banking, OneNuggetEveryEightTicksOnABankCell) {
    GameState g = gold_field();
    place(g.players[0], 7, 5);
    place(g.players[1], 1, 1);
    gold(g).bag[0] = 3;
    std::vector<uint32_t> banked_at;
    for (uint32_t t = 1; t <= 25; ++t) {
        g.events.clear();
        gold_rush(g);
        for (const GameEvent& e : g.events) {
            if (e.kind == EventKind::GoldBanked) banked_at.push_back(t);
            if (e.kind == EventKind::DepositDone) {
                EXPECT_EQ(t, 25u);
                EXPECT_EQ(e, GameEvent::deposit_done(0, 3));
            }
        }
    }
    EXPECT_EQ(banked_at, (std::vector<uint32_t>{8, 16, 24}));
    EXPECT_EQ(gold(g).banked[0], 3);
}

TEST(Banking, LeavingEndsTheRun) {
    GameState g = gold_field();
    place(g.players[0], 8, 6);
    place(g.players[1], 1, 1);
    gold(g).bag[0] = 3;
    // Twelve ticks bank one nugget at tick 8 and leave 4 ticks towards the next. Stepping two
    // cells away from the cart drops that progress to 0 and reports a deposit of 1.
    for (int t = 0; t < 12; ++t) gold_rush(g);
    place(g.players[0], 9, 6);
    g.events.clear();
    gold_rush(g);
    EXPECT_EQ(count_events(g.events, EventKind::DepositDone), 1);
    EXPECT_EQ(g.events[0], GameEvent::deposit_done(0, 1));
    EXPECT_EQ(gold(g).bank_ticks[0], 0);
    EXPECT_EQ(gold(g).bag[0], 2);
}

TEST(GoldSpill, DeathKeepsTheSmallerHalf) {
    struct Case {
        uint8_t bag;
        uint8_t kept;
    };
    // The kept share is the bag halved and rounded down: 5 keeps 2 and spills 3, while a single
    // nugget is lost.
    for (const Case c : {Case{5, 2}, Case{1, 0}, Case{0, 0}, Case{10, 5}}) {
        GameState g = gold_field();
        place(g.players[0], 3, 3);
        gold(g).bag[0] = c.bag;
        const uint64_t before = g.rng;
        kill_player(g, 0, DeathCause{DeathCauseKind::Wall, NO_KILLER});
        // Widened to int because a uint8_t would be streamed as a character.
        EXPECT_EQ(gold(g).bag[0], c.kept) << int{c.bag};
        EXPECT_EQ(gold(g).spilled[0], c.bag - c.kept);
        int dropped = 0;
        for (const GameEvent& e : g.events) {
            // byte1 holds the nuggets of one drop, so the sum is compared with the spill, not the
            // number of events.
            if (e.kind == EventKind::GoldDropped) dropped += e.byte1;
        }
        EXPECT_EQ(dropped, c.bag - c.kept) << int{c.bag};
        if (c.bag == 0) {
            EXPECT_EQ(draws_between(before, g.rng), 0u) << "an empty bag draws nothing";
        }
    }
}

TEST(GoldSpill, FullNeighbourhoodSendsTheNuggetsFurther) {
    GameState g = gold_field();
    place(g.players[0], 1, 1);
    // Every cell within 3 of (1, 1) is a full pile, but the victim's own cell.
    for (int32_t y = 1; y <= 4; ++y) {
        for (int32_t x = 1; x <= 4; ++x) {
            if ((x != 1 || y != 1) && (x - 1) + (y - 1) <= 3) g.cells[x + y * 15] = Cell::gold(9);
        }
    }
    // The loop skips this cell, so it is filled here; no cell at distance 3 or less can then take
    // gold. The bag of 4 spills 2, which must land at distance 4, such as (3, 3).
    g.cells[1 + 1 * 15] = Cell::gold(9);
    gold(g).bag[0] = 4;
    kill_player(g, 0, DeathCause{DeathCauseKind::Wall, NO_KILLER});
    for (const GameEvent& e : g.events) {
        if (e.kind != EventKind::GoldDropped) continue;
        const int32_t x = e.x;
        const int32_t y = e.y;
        EXPECT_EQ(x - 1 + y - 1, 4) << "the nearest open cells beyond the full ones";
    }
}

// Unlike a death, a stun does not search further out: with walls on three sides and a full pile on
// the fourth, the bag stays at 4 and the random state is untouched. Once (1, 2) opens, one nugget
// goes there and costs one draw, even with a single cell to choose from.
TEST(GoldSpill, AStunnedPlayerWithNowhereToSpillKeepsTheBag) {
    GameState g = gold_field();
    place(g.players[0], 1, 1);
    g.cells[2 + 1 * 15] = Cell::gold(9);
    g.cells[1 + 2 * 15] = Cell::wall();
    gold(g).bag[0] = 4;
    const uint64_t before = g.rng;
    gold_rush_stun_spill(g, 0);
    EXPECT_EQ(gold(g).bag[0], 4);
    EXPECT_EQ(draws_between(before, g.rng), 0u);
    g.cells[1 + 2 * 15] = Cell::floor();
    gold_rush_stun_spill(g, 0);
    EXPECT_EQ(gold(g).bag[0], 3);
    EXPECT_EQ(g.cell_at(1, 2), Cell::gold(1));
    EXPECT_EQ(draws_between(before, g.rng), 1u);
}

// Runs the gold-rush stage over a round of `time_secs`, in overtime past the limit; gives the
// ticks of the cave-ins that dropped gold and how many cells each took.
struct CaveIns {
    // Parallel to cells: entry i of both describes the same cave-in.
    std::vector<uint32_t> ticks;
    std::vector<int> cells;
    // Stays 0 if the rush never starts, as ticks are counted from 1.
    uint32_t rush_started = 0;
};
CaveIns run_cave_ins(uint16_t time_secs, uint32_t until) {
    GameState g = gold_field(time_secs);
    place(g.players[0], 1, 1);
    place(g.players[1], 13, 11);
    g.tick = 0;
    CaveIns out;
    for (uint32_t t = 1; t <= until; ++t) {
        g.tick = t;
        // The stage is run alone here, so tick and phase are set by hand. The limit tick itself
        // still counts as playing.
        g.phase = t > g.time_limit_ticks() ? MatchPhase::overtime() : MatchPhase::playing();
        g.events.clear();
        gold_rush(g);
        const int n = count_events(g.events, EventKind::CaveIn);
        if (n > 0) {
            out.ticks.push_back(t);
            out.cells.push_back(n);
        }
        if (count_events(g.events, EventKind::GoldRushStarted) > 0) out.rush_started = t;
    }
    return out;
}

TEST(CaveIns, ScheduleOfAThreeMinuteRound) {
    const CaveIns c = run_cave_ins(180, 12000);
    // Steps of 1200 ticks give way to steps of 600 once the rush starts at 9000, which is 1800
    // ticks before the limit of 10800 (180 s at 60 ticks a second). No cave-in falls on the limit
    // tick, hence the gap between 10200 and 11400. Cave-ins take 2 cells before the rush and 3
    // from its first tick on.
    EXPECT_EQ(c.ticks, (std::vector<uint32_t>{1200, 2400, 3600, 4800, 6000, 7200, 8400, 9000, 9600,
                                              10200, 11400, 12000}));
    EXPECT_EQ(c.cells, (std::vector<int>{2, 2, 2, 2, 2, 2, 2, 3, 3, 3, 3, 3}));
    EXPECT_EQ(c.rush_started, 9000u);
}

TEST(CaveIns, ScheduleOfAFortySecondRound) {
    const CaveIns c = run_cave_ins(40, 3700);
    // The limit is 2400, so the rush starts at 2400 - 1800 = 600 and 2400 itself is skipped.
    EXPECT_EQ(c.ticks, (std::vector<uint32_t>{600, 1200, 1800, 3000, 3600}));
    EXPECT_EQ(c.cells, (std::vector<int>{3, 3, 3, 3, 3}));
    EXPECT_EQ(c.rush_started, 600u);
}

TEST(CaveIns, ScheduleOfATwentySecondRound) {
    const CaveIns c = run_cave_ins(20, 1300);
    EXPECT_EQ(c.ticks, (std::vector<uint32_t>{600}));
    // A limit of 1200 is shorter than the 1800-tick rush, so the rush starts on the first tick.
    EXPECT_EQ(c.rush_started, 1u);
}

TEST(CaveIns, ATargetCoveredSinceTheWarningGetsNothing) {
    GameState g = gold_field();
    place(g.players[0], 1, 1);
    place(g.players[1], 13, 11);
    // Targets are chosen 60 ticks before the cave-in at 1200; the test jumps straight between
    // those two ticks.
    g.tick = 1140;
    gold_rush(g);
    ASSERT_EQ(gold(g).cave_in_targets.size(), 2u);
    // Copied, so the cell is still known after the next gold_rush call, whatever that does to the
    // list.
    const CellXY t = gold(g).cave_in_targets[0];
    g.cells[static_cast<size_t>(t.x + t.y * 15)] = Cell::empty_crate();
    g.tick = 1200;
    g.events.clear();
    gold_rush(g);
    EXPECT_EQ(count_events(g.events, EventKind::CaveIn), 1);
    EXPECT_EQ(g.cell_at(t.x, t.y).kind(), CELL_CRATE);
}

}  // namespace
