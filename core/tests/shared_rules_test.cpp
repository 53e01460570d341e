// Respawning, the safety of a respawn cell, sudden death's walls, the HUD counter.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/src/modes/shared_rules.hpp"
#include "core/src/rules/teams.hpp"
#include "core/src/state/events.hpp"
#include "core/src/state/game.hpp"
#include "core/src/state/rng.hpp"
#include "core/src/state/units.hpp"
#include "core/tests/support/builders.hpp"
#include "core/tests/support/tick_builders.hpp"

using namespace dunavrel_core;
using namespace dunavrel_core::testing;

namespace {

TEST(Respawn, ReservesSixtyTicksBeforeAndReturnsWithAShield) {
    TestMatch m;
    m.mode = Mode::Deathmatch;
    m.rules.respawn_secs = 3;
    GameState g = make_match(m);
    finish_countdown(g);
    g.tick = 999;
    // A blast on tick 1000 kills slot 1; blasts come before the respawn step.
    g.players[1].input = 0;
    // A fuse of 1 makes the stick go off in the very next step, tick 1000.
    add_stick(g, cell_of(g.players[1].x), cell_of(g.players[1].y), 0, 1, 1);
    uint32_t reserved_at = 0;
    uint32_t back_at = 0;
    // The upper bound ends the loop when nobody comes back. Both ticks then keep the value 0 and
    // the checks below fail instead of hanging.
    while (g.tick < 1300 && back_at == 0) {
        for (const GameEvent& e : step_events(g)) {
            if (e.kind == EventKind::PlayerDied) {
                EXPECT_EQ(g.tick, 1000u);
            }
            if (e.kind == EventKind::PlayerRespawned) back_at = g.tick;
        }
        if (reserved_at == 0 && g.players[1].respawn_cell) reserved_at = g.tick;
    }
    // Three seconds are 180 ticks, and the tick of the death already counts as the first. After
    // tick 1000 there are 179 left, after tick 1119 there are 60, and after tick 1179 none.
    EXPECT_EQ(reserved_at, 1119u);
    EXPECT_EQ(back_at, 1179u);
    EXPECT_TRUE(g.players[1].alive);
    EXPECT_EQ(g.players[1].shield_ticks, 120);
    EXPECT_EQ(g.players[1].deaths, 1);
}

// A small field where slot 0 stands alive at (5, 3) and slot 1 is dead and looking for a cell. It
// is 7 cells wide, so (x, y) has the index x + y * 7.
GameState respawn_field() {
    TestMatch m;
    m.mode = Mode::Deathmatch;
    m.rules.respawn_secs = 3;
    GameState g = playing_on({"#######", "#.....#", "#.#.#.#", "#.....#", "#######"}, m);
    g.players[0].x = cell_centre(5);
    g.players[0].y = cell_centre(3);
    g.players[1].alive = false;
    return g;
}

TEST(Respawn, SafetyTable) {
    struct Case {
        std::string name;
        std::function<void(GameState&)> change;
        CellXY cell;
        bool safe;
    };
    // Each case changes one thing on the field. Corner (1, 1) has exactly two open neighbours, (2,
    // 1) and (1, 2), which is just enough; blocking either makes it unsafe. The stick on the
    // neighbour has range 0, so its blast cannot be the reason. A stick at (1, 1) reaches (3, 1)
    // with range 2 but not with range 1.
    const Case cases[] = {
        {"open floor", [](GameState&) {}, {3, 1}, true},
        {"an item",
         [](GameState& g) { g.cells[3 + 1 * 7] = Cell::item(ItemKind::Kick); },
         {3, 1},
         true},
        {"gold", [](GameState& g) { g.cells[3 + 1 * 7] = Cell::gold(2); }, {3, 1}, true},
        {"a wall", [](GameState&) {}, {2, 2}, false},
        {"a crate", [](GameState& g) { g.cells[3 + 1 * 7] = Cell::empty_crate(); }, {3, 1}, false},
        {"dynamite on it", [](GameState& g) { add_stick(g, 3, 1, 0, 1); }, {3, 1}, false},
        {"beyond a stick's blast", [](GameState& g) { add_stick(g, 1, 1, 0, 1); }, {3, 1}, true},
        {"in a stick's blast", [](GameState& g) { add_stick(g, 1, 1, 0, 2); }, {3, 1}, false},
        {"a flame", [](GameState& g) { g.flames[3 + 1 * 7].burn = 4; }, {3, 1}, false},
        {"a living player", [](GameState&) {}, {5, 3}, false},
        {"reserved by another dead player",
         [](GameState& g) {
             // The copy is dead like slot 1 but gets its own slot number. Without that, the
             // reservation could not be told from slot 1's own, which does not block him.
             g.players.push_back(g.players[1]);
             g.players.back().slot = 2;
             g.players.back().respawn_cell = CellXY{3, 1};
         },
         {3, 1},
         false},
        {"own reservation",
         [](GameState& g) { g.players[1].respawn_cell = CellXY{3, 1}; },
         {3, 1},
         true},
        {"one open neighbour",
         [](GameState& g) { g.cells[2 + 1 * 7] = Cell::empty_crate(); },
         {1, 1},
         false},
        {"two open neighbours", [](GameState&) {}, {1, 1}, true},
        {"neighbour blocked by dynamite",
         [](GameState& g) { add_stick(g, 1, 2, 0, 0); },
         {1, 1},
         false},
    };
    for (const Case& c : cases) {
        GameState g = respawn_field();
        c.change(g);
        EXPECT_EQ(respawn_cell_is_safe(g, 1, c.cell.x, c.cell.y), c.safe) << c.name;
    }
}

TEST(Respawn, ChoosesTheFarthestCellAndPrefersStartCells) {
    GameState g = respawn_field();
    // Farthest from (5, 3): only (1, 1), at distance 6.
    uint64_t before = g.rng;
    // Distance is counted in steps along x and y: 4 + 2 = 6.
    EXPECT_EQ(choose_respawn_cell(g, 1), (CellXY{1, 1}));
    EXPECT_EQ(draws_between(before, g.rng), 0u) << "a single candidate takes no draw";

    // With slot 0 dead as well, no living player ranks the cells by distance, and the start cells
    // decide. Two of them are open, so one draw picks between them.
    g.players[0].alive = false;
    g.spawns = {{5, 1}, {3, 3}};
    before = g.rng;
    const std::optional<CellXY> c = choose_respawn_cell(g, 1);
    ASSERT_TRUE(c);
    EXPECT_TRUE(*c == (CellXY{5, 1}) || *c == (CellXY{3, 3}));
    EXPECT_EQ(draws_between(before, g.rng), 1u);
}

TEST(Respawn, NoSafeCellPutsTheReturnOffByThirtyTicks) {
    TestMatch m;
    m.mode = Mode::Deathmatch;
    m.rules.respawn_secs = 1;
    // Neither open cell will do: slot 0 stands on (1, 1), and (3, 1) has no open neighbour.
    GameState g = playing_on({"#####", "#0#.#", "#####"}, m);
    g.players[1].alive = false;
    // One tick above the reservation point: the call counts down to 60 and then tries to reserve.
    g.players[1].respawn_ticks = 61;
    respawns(g);
    EXPECT_EQ(g.players[1].respawn_ticks, 90) << "60 left plus the failed reservation's 30";
    // Now the return itself is due. It fails as well, so the player stays dead and the count
    // starts again from 30.
    g.players[1].respawn_ticks = 1;
    respawns(g);
    EXPECT_FALSE(g.players[1].alive);
    EXPECT_EQ(g.players[1].respawn_ticks, 30);
}

TEST(Respawn, TwoPlayersDyingTogetherNeverShareACell) {
    TestMatch m;
    m.mode = Mode::Deathmatch;
    m.players = 3;
    GameState g = playing_on({"#######", "#0....#", "#.....#", "#######"}, m);
    for (size_t i = 1; i < 3; ++i) {
        g.players[i].alive = false;
        // Both reach the reservation point in the same call. A cell reserved by another dead
        // player is unsafe, which is what keeps the second choice away from the first.
        g.players[i].respawn_ticks = 61;
    }
    respawns(g);
    // Both reservations must exist before they are dereferenced on the next line.
    ASSERT_TRUE(g.players[1].respawn_cell && g.players[2].respawn_cell);
    EXPECT_NE(*g.players[1].respawn_cell, *g.players[2].respawn_cell);
}

TEST(SuddenDeath, StartsAtTheLimitAndWallsFollowTheSpiral) {
    TestMatch m;
    m.rules.time_secs = 90;
    m.rules.sudden_death = true;
    GameState g = make_match(m);
    finish_countdown(g);
    // Both players stand near the middle, far from the first walls, so no death adds an event to
    // the lists compared below.
    for (PlayerState& p : g.players) {
        p.x = cell_centre(7);
        p.y = cell_centre(static_cast<int32_t>(5 + p.slot));
    }
    // 90 seconds are 5400 ticks, so the next step reaches the limit exactly.
    g.tick = 5399;
    g.events.clear();
    auto ev = step_events(g);
    EXPECT_EQ(g.tick, 5400u);
    ASSERT_GE(ev.size(), 2u);
    EXPECT_EQ(ev[0], GameEvent::unit(EventKind::SuddenDeathStarted));
    EXPECT_EQ(ev[1], GameEvent::at(EventKind::WallDropped, 1, 1));
    // Ticks 5401 to 5409 drop nothing: walls come every 10 ticks, the first on the very tick
    // sudden death starts.
    for (int i = 0; i < 9; ++i) EXPECT_EQ(count_events(step_events(g), EventKind::WallDropped), 0);
    ev = step_events(g);
    EXPECT_EQ(g.tick, 5410u);
    EXPECT_EQ(ev, std::vector{GameEvent::at(EventKind::WallDropped, 2, 1)});
}

TEST(SuddenDeath, SpiralRunsClockwiseFromTheOutside) {
    const std::vector<CellXY> s = spiral_cells(1, 1, 13, 11);
    // 13 * 11 cells, the field inside the border, each visited once.
    ASSERT_EQ(s.size(), 143u);
    // The top row takes indices 0 to 12, the rest of the right column 13 to 22, and the bottom row
    // runs back from 23.
    EXPECT_EQ(s[12], (CellXY{13, 1}));
    EXPECT_EQ(s[13], (CellXY{13, 2})) << "down the right column";
    EXPECT_EQ(s[22], (CellXY{13, 11}));
    EXPECT_EQ(s[23], (CellXY{12, 11}));
    EXPECT_EQ(s.back(), (CellXY{8, 6})) << "the last row of the middle";
    // A single row must not be walked back again, or its cells would appear twice.
    EXPECT_EQ(spiral_cells(0, 0, 3, 1), (std::vector<CellXY>{{0, 0}, {1, 0}, {2, 0}}));
    EXPECT_TRUE(spiral_cells(0, 0, 0, 4).empty());
}

TEST(SuddenDeath, TheWallKillsWhoStandsThereAndSwallowsTheStick) {
    TestMatch m;
    m.rules.time_secs = 90;
    m.rules.sudden_death = true;
    GameState g = make_match(m);
    finish_countdown(g);
    g.players[1].x = cell_centre(7);
    g.players[1].y = cell_centre(6);
    // A fuse of 100 cannot run out in the one step taken here. The stick being gone without an
    // Explosion event therefore means the wall removed it.
    add_stick(g, 1, 1, 1, 2, 100);
    g.players[0].x = cell_centre(1);
    g.players[0].y = cell_centre(1);
    g.tick = 5399;
    g.events.clear();
    const auto ev = step_events(g);
    EXPECT_FALSE(g.players[0].alive);
    EXPECT_EQ(g.players[0].death_cause.kind, DeathCauseKind::Wall);
    EXPECT_TRUE(g.dynamite.empty());
    EXPECT_EQ(count_events(ev, EventKind::Explosion), 0);
}

TEST(SuddenDeath, NeverInTheScoringModes) {
    for (const Mode mode : {Mode::Deathmatch, Mode::GoldRush, Mode::Paint}) {
        TestMatch m;
        m.mode = mode;
        m.rules.sudden_death = true;
        GameState g = make_match(m);
        finish_countdown(g);
        // The step lands exactly on the time limit with the rule switched on, so only the mode can
        // be what prevents the walls.
        g.tick = g.time_limit_ticks() - 1;
        g.phase = MatchPhase::overtime();
        const auto ev = step_events(g);
        EXPECT_EQ(count_events(ev, EventKind::SuddenDeathStarted), 0);
        EXPECT_EQ(count_events(ev, EventKind::WallDropped), 0);
    }
}

TEST(DeathmatchScore, SelfKillCostsAPointAndOvertimeEndsOnTheFirstLead) {
    TestMatch m;
    m.mode = Mode::Deathmatch;
    m.rules.respawn_secs = 3;
    GameState g = make_match(m);
    finish_countdown(g);
    kill_player(g, 0, DeathCause{DeathCauseKind::Flame, 0});
    // A reference into the game state: it shows the later changes, and assigning to it below sets
    // the real score.
    auto& points = std::get<DeathmatchState>(g.mode_state).points;
    EXPECT_EQ(points[0], -1);
    EXPECT_EQ(g.events.back(), GameEvent::scored(0, -1));
    // The owner field holds 0 here too, but it counts only for causes that have an owner, so slot
    // 0 neither gains nor loses.
    kill_player(g, 1, DeathCause{DeathCauseKind::Wall, 0});
    EXPECT_EQ(points[0], -1) << "a wall carries no owner";

    // Level at the limit, so the round goes into overtime instead of ending.
    points = {2, 2, 0, 0};
    g.tick = g.time_limit_ticks() - 1;
    g.events.clear();
    EXPECT_EQ(count_events(step_events(g), EventKind::Overtime), 1);
    // Slot 1 was killed by the wall above and has to be alive again to give a point.
    g.players[1].alive = true;
    kill_player(g, 1, DeathCause{DeathCauseKind::Flame, 0});
    EXPECT_EQ(points[0], 3);
    g.events.clear();
    // The kill only changes the score to 3 against 2. The end of the round comes with the next
    // step, which finds the lead.
    EXPECT_EQ(count_events(step_events(g), EventKind::TimeUp), 1);
    EXPECT_EQ(g.phase.winner, OptSlot::some(0));
}

TEST(ModeCounter, ShowsTheModesScore) {
    TestMatch m;
    m.mode = Mode::Deathmatch;
    GameState g = make_match(m);
    std::get<DeathmatchState>(g.mode_state).points[1] = -2;
    EXPECT_EQ(player_mode_counter(g, 1), -2);
    // Slot 2 still has an entry in the points array but no player, and slot 4 is past both. Either
    // way the answer is 0, not a read out of range.
    EXPECT_EQ(player_mode_counter(g, 2), 0) << "past the player list";
    EXPECT_EQ(player_mode_counter(g, 4), 0);
    m.mode = Mode::Classic;
    GameState c = make_match(m);
    c.players[0].wins = 2;
    EXPECT_EQ(player_mode_counter(c, 0), 2);
}

TEST(BotThreshold, PaintDropsInTheLastFifteenSeconds) {
    TestMatch m;
    m.mode = Mode::Paint;
    GameState g = make_match(m);
    // 901 ticks left is one more than 15 * 60 = 900. The next tick reaches 900, which already
    // counts as the last fifteen seconds.
    g.tick = g.time_limit_ticks() - 901;
    EXPECT_EQ(bot_spot_threshold(g), 20);
    g.tick += 1;
    EXPECT_EQ(bot_spot_threshold(g), 12);
    // Only the mode is switched and the clock stays, so Classic keeps its own threshold however
    // little time is left.
    g.mode = Mode::Classic;
    EXPECT_EQ(bot_spot_threshold(g), 35);
}

}  // namespace
