// The steam train: its geometry on the shipped loop, its fight (boarding, car hits, steam, the
// boiler), its planner's fairness and retries, its reports to the bots, and its fight from its
// level by the scripted pilot's tape, by idle players and by bots.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "core/src/bots/dynamite_forecast.hpp"
#include "core/src/campaign/boss/hits.hpp"
#include "core/src/campaign/boss/level_boss.hpp"
#include "core/src/campaign/boss/table.hpp"
#include "core/src/campaign/chefes/maria_fumaca/maria_fumaca.hpp"
#include "core/src/campaign/chefes/maria_fumaca/planner.hpp"
#include "core/src/campaign/level_starts.hpp"
#include "core/src/campaign/program_campaign.hpp"
#include "core/src/match/step.hpp"
#include "core/src/match/tick.hpp"
#include "core/src/state/game_map.hpp"
#include "core/src/state/rng.hpp"
#include "core/src/state/units.hpp"
#include "core/tests/support/boss_pilots/fight_checks.hpp"
#include "core/tests/support/boss_pilots/maria_fumaca_pilot.hpp"
#include "core/tests/support/boss_scene.hpp"
#include "core/tests/support/builders.hpp"
#include "core/tests/support/state_hash.hpp"
#include "core/tests/support/tick_builders.hpp"

namespace dunavrel_core {
namespace {

using V = std::vector<CellXY>;
using testing::add_stick;

// The train's level in play past its countdown and the boss's intro, the train standing at its
// start station with a long stop ahead.
struct TrainScene : testing::BossScene {
    explicit TrainScene(uint8_t people = 1) : BossScene("maria-fumaca", {.people = people}) {
        // Replaces the intro's phase with a stop that has 500 of 500 ticks left. That is far more
        // than the few ticks a test runs before setting a phase of its own, so the planner does
        // not cut in with a move.
        boss().phase = {BossPhaseTag::Para, 500, 500};
    }
    const BossBehaviour& train() { return maria_fumaca_behaviour(); }
    // Runs the boss's tick alone, not a whole match step. A stick's fuse on the floor does not
    // burn down between calls, which lets the boarding test compare the countdown with the very
    // fuse it laid.
    void tick() { maria_fumaca_tick(game, boss(), def(), 1); }
    void plan(uint8_t difficulty = 1) { maria_fumaca_plan_move(game, boss(), def(), difficulty); }
    void wall(int32_t col, int32_t row) {
        game.cells[cell_index(col, row, game.width)] = Cell::wall();
    }
    // Rounds the element's centre down to a cell. An element may stand between two cells: the
    // first car starts at x 1024, on the line between columns 3 and 4, and is reported in column
    // 4.
    CellXY element_cell(size_t e) {
        const TrainElement t = train_car_positions(boss())[e];
        return {cell_of(t.x), cell_of(t.y)};
    }
    // Events pile up in the game until a test clears them, so this gives the cues of all ticks
    // since the last clear, in the order they were raised.
    std::vector<uint8_t> cues() const {
        std::vector<uint8_t> out;
        for (const GameEvent& e : game.events) {
            if (e.kind == EventKind::BossCue) out.push_back(e.cue());
        }
        return out;
    }
};

// A route leaves out the cell the train stands on, (7, 4), and ends on the station where it will
// stop next.
const V START_ROUTE = {{8, 4}, {9, 4}, {10, 4}};

TEST(TrainGeometry, TheShippedArenasStart) {
    TrainScene s;
    EXPECT_EQ(built_in_boss_behaviour(BossKind::MariaFumaca), &maria_fumaca_behaviour());
    const BossState& b = s.boss();
    EXPECT_EQ(b.facing, Direction::Right);
    // The trail holds the track behind the locomotive, nearest cell first. Its 26 cells are one
    // full lap of 24 plus two more, so index 24 is the start cell again and the last entry is the
    // cell before it.
    ASSERT_EQ(b.extras.size(), 26u);
    // Back round the loop of 24 cells and on past the start.
    EXPECT_EQ(b.extras.front(), (CellXY{7, 4}));
    EXPECT_EQ(b.extras[4], (CellXY{3, 4})) << "the corner";
    EXPECT_EQ(b.extras[5], (CellXY{3, 5}));
    EXPECT_EQ(b.extras[24], (CellXY{7, 4}));
    EXPECT_EQ(b.extras.back(), (CellXY{6, 4}));
    EXPECT_EQ(trace_rail({7, 4}, Direction::Right, game_map_def(s.game)), b.extras);

    const TrainPlacement at = train_car_positions(b);
    // The first car's centre is 896 units behind the locomotive's: 1920 - 896 = 1024. At 256 units
    // a cell that is three and a half cells.
    EXPECT_EQ(at[1], (TrainElement{1024, 1152, Direction::Right}));
    EXPECT_EQ(s.element_cell(1), (CellXY{4, 4}));
    // The centre of (5, 4) is x 1408. That is 512 from the locomotive at 1920 but 384 from the car
    // at 1024, so both cover it and the nearer one owns it. The same rule keeps column 5 out of
    // the locomotive's cells below.
    EXPECT_EQ(train_element_at(b, 5, 4), 1u) << "the car's centre is nearer than the locomotive's";
    EXPECT_EQ(locomotive_cells(15, 13, b), (V{{6, 4}, {7, 4}, {8, 4}, {9, 4}}));

    EXPECT_EQ(train_tail_cells(b), 18u);
    std::vector<CellXY> path{{7, 4}};
    std::vector<std::vector<CellXY>> routes;
    collect_station_routes(s.game, b, path, b.facing, routes);
    ASSERT_EQ(routes.size(), 1u) << "one loop, one way on";
    EXPECT_EQ(routes[0], START_ROUTE);
    // The route runs straight along the top side. The next turn is at (11, 4), one cell past its
    // end, and so is not counted.
    EXPECT_TRUE(rail_route_corners(s.game, {7, 4}, routes[0]).empty());
}

TEST(TrainGeometry, CoverReachesTheEdgeButATouchStopsShortOfIt) {
    TrainScene s;
    const BossState& b = s.boss();
    struct Case {
        const char* name;
        int32_t dx, dy;
        bool touches;
    };
    // An element reaches 512 units along its facing and 256 across it. Touching needs a distance
    // strictly below these, while covering a cell, checked after the loop, also accepts a centre
    // at exactly 512.
    const Case cases[] = {
        {"511 ahead", 511, 0, true},  {"512 ahead", 512, 0, false},  {"512 behind", -512, 0, false},
        {"255 across", 0, 255, true}, {"256 across", 0, 256, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(train_touches_point(b, b.x + c.dx, b.y + c.dy), c.touches);
    }
    EXPECT_EQ(train_element_at(b, 9, 4), 0u) << "a centre 512 ahead is covered";
    EXPECT_FALSE(train_element_at(b, 10, 4).has_value());
    EXPECT_FALSE(train_element_at(b, 7, 3).has_value());
    // Without a trail there is nothing to place the cars along, so all the elements share one
    // centre and their distances tie.
    BossState bare = b;
    bare.extras.clear();  // every car stands on the locomotive: the lower element wins the tie
    EXPECT_EQ(train_element_at(bare, 7, 4), 0u);
}

TEST(TrainGeometry, AdvanceTurnsOnTheCentreItCrossesWithinOneBudget) {
    TrainScene s;
    BossState& b = s.boss();
    // From the last station of the top, round the corner down the right side.
    b.x = cell_centre(9);
    // Each call has 300 units to spend. The first uses 256 to reach column 10 and goes 44 past it.
    // The second uses 212 to reach the corner at column 11 and the remaining 88 downwards. A
    // corner must not swallow the rest of the budget, or the speed would drop at each turn.
    b.cells = {{10, 4}, {11, 4}, {11, 5}};
    EXPECT_FALSE(advance_train(b, 300));
    EXPECT_EQ(b.x, cell_centre(10) + 44);
    EXPECT_EQ(b.cells, (V{{11, 4}, {11, 5}}));
    EXPECT_EQ(b.extras.front(), (CellXY{10, 4}));
    EXPECT_FALSE(advance_train(b, 300));
    EXPECT_EQ(b.x, cell_centre(11));
    EXPECT_EQ(b.y, cell_centre(4) + 88);
    EXPECT_EQ(b.facing, Direction::Down);
    EXPECT_EQ(b.heading, Direction::Down);
    // Only 168 units are left to (11, 5). The call returns true on reaching the last cell, and the
    // 132 units to spare are dropped so that the train stops exactly on the centre.
    EXPECT_TRUE(advance_train(b, 300));
    EXPECT_EQ(b.y, cell_centre(5));
    EXPECT_TRUE(b.cells.empty());
    // Three centres were crossed, and each went on the front of the trail. The length stays at 26
    // because the oldest cells fall off the other end, so the cars still have enough track behind
    // them.
    EXPECT_EQ(b.extras.size(), 26u);
    EXPECT_EQ(b.extras.front(), (CellXY{11, 5}));
}

TEST(TrainGeometry, SideCellsNarrowAndWide) {
    TrainScene s;
    BossState& b = s.boss();
    // The top side faces the platform; the loop's inside is wall there.
    EXPECT_EQ(train_side_cells(s.game, b), (V{{7, 3}}));
    b.aux_c = WIDE_STEAM_BIT;
    EXPECT_EQ(train_side_cells(s.game, b), (V{{6, 3}, {7, 3}, {8, 3}}));
    // Down the right side the steam reaches into the passage inside the loop.
    b.x = cell_centre(11);
    b.y = cell_centre(6);
    b.facing = Direction::Down;
    // The wide bit is still set from the case above, yet a single cell comes back: the width asks
    // for more cells, but does not add those the steam cannot enter.
    EXPECT_EQ(train_side_cells(s.game, b), (V{{10, 6}}));
}

TEST(TrainGeometry, RouteDangerCoversTheRouteTheTrainAndAround) {
    TrainScene s;
    // The samples stand for the parts of the area: (11, 4) lies one past the route's end, (9, 3)
    // beside the route, (6, 3) beside the train, and (3, 6) and (4, 6) on and beside the track
    // where the tail stands.
    const std::vector<CellXY> cells = route_danger_cells(s.game, s.boss(), START_ROUTE);
    for (const CellXY c : {CellXY{11, 4}, CellXY{9, 3}, CellXY{6, 3}, CellXY{3, 6}, CellXY{4, 6}}) {
        EXPECT_NE(std::ranges::find(cells, c), cells.end()) << c.x << "," << c.y;
    }
    EXPECT_EQ(std::ranges::find(cells, CellXY{7, 5}), cells.end()) << "walls are left out";
    EXPECT_EQ(cells.front(), (CellXY{8, 4}));
}

// A run along the start route, the stick lying on its third cell.
struct Boarding : TrainScene {
    explicit Boarding(uint16_t fuse) {
        boss().cells = START_ROUTE;
        boss().aux_b = 12;
        boss().phase = {BossPhaseTag::Corre};
        add_stick(game, 9, 4, 0, 3, fuse);
    }
};

TEST(TrainFight, BoardingTakesOnlySticksWithFuseToSpare) {
    struct Case {
        uint16_t fuse;
        bool boards;
        uint8_t countdown;
    };
    // The least fuse that may board is 25 ticks. A fuse of 300 is cut to 255, the most an 8-bit
    // countdown can hold, so a long stick goes off earlier once it rides than it would have on the
    // floor.
    for (const Case c : {Case{24, false, 0}, Case{25, true, 25}, Case{300, true, 255}}) {
        SCOPED_TRACE(c.fuse);
        Boarding s(c.fuse);
        s.tick();  // the stick lies 512 ahead already
        ASSERT_EQ(riding_bomb(s.boss()).has_value(), c.boards);
        // Boarding moves the stick from the floor's list to the boss's pieces. If it stayed in
        // both, one stick would go off twice.
        EXPECT_EQ(s.game.dynamite.empty(), c.boards);
        if (!c.boards) continue;
        EXPECT_EQ(riding_bomb(s.boss())->countdown, c.countdown);
        EXPECT_EQ(riding_bomb(s.boss())->target, 1u);
        EXPECT_EQ(s.cues(), std::vector<uint8_t>{3});
    }
}

TEST(TrainFight, ABoardedStickGoesOffOnTheFirstCar) {
    TrainScene s;
    const uint8_t health = s.boss().health;
    // The bomb is put straight on car 2 with 3 ticks left, so the boarding rules play no part. It
    // must still be there after two ticks and go off on the third.
    s.boss().pieces.push_back(BoardedBomb{2, 0, 3}.piece());
    for (int i = 0; i < 2; ++i) s.tick();
    EXPECT_TRUE(riding_bomb(s.boss()).has_value());
    s.tick();
    EXPECT_FALSE(riding_bomb(s.boss()).has_value());
    EXPECT_EQ(s.boss().health, health - 1);
    EXPECT_FALSE(car_present(s.boss(), 2));
}

TEST(TrainFight, WithNoCarLeftABoardedStickHitsOnlyTheOpenBoiler) {
    for (const bool boiler : {false, true}) {
        SCOPED_TRACE(boiler);
        TrainScene s;
        // A car whose piece has c at 0 counts as gone. Clearing the field by hand skips what a
        // real hit would do, which is why the stage has to be set to 2 separately.
        for (size_t k = 1; k <= TRAIN_CARS; ++k) s.boss().pieces[k].c = 0;
        s.boss().stage = 2;
        s.boss().phase = {boiler ? BossPhaseTag::Caldeira : BossPhaseTag::Para, 100, 100};
        const uint8_t health = s.boss().health;
        s.boss().pieces.push_back(BoardedBomb{0, 0, 1}.piece());
        s.tick();
        EXPECT_FALSE(riding_bomb(s.boss()).has_value());
        EXPECT_EQ(s.boss().health, boiler ? health - 1 : health);
        const std::vector<uint8_t> cues = s.cues();
        // Exactly one of two cues tells how the blast ended: 5 when the closed boiler shrugs it
        // off, 13 when the open one takes the damage. The bomb is used up in both cases.
        EXPECT_EQ(std::ranges::count(cues, 5), boiler ? 0 : 1);
        EXPECT_EQ(std::ranges::count(cues, 13), boiler ? 1 : 0);
    }
}

TEST(TrainFight, CarsCloseUpAndTheStageFollowsTheCarsLeft) {
    TrainScene s;
    BossState& b = s.boss();
    const auto hit = [&](size_t car) {
        // The hits follow one another with no ticks between them, so the protection left by the
        // last one is cleared here. Otherwise the next hit would not count.
        b.invulnerable = 0;
        // The cell is looked up anew for each hit, since the cars behind a destroyed one close up
        // and no longer stand where they started.
        const CellXY c = s.element_cell(car);
        damage_boss_at_cell(s.game, b, s.def(), 1, c.x, c.y, 0, HIT_BLAST);
    };
    const auto stages = [&] {
        std::vector<uint8_t> out;
        for (const GameEvent& e : s.game.events) {
            if (e.kind == EventKind::BossStage) out.push_back(e.stage());
        }
        return out;
    };
    const TrainPlacement before = train_car_positions(b);
    hit(2);
    EXPECT_FALSE(car_present(b, 2));
    // The gap that car 2 leaves is handed to the cars behind it, 3 and 4, as a count of 48 that
    // drops by 3 each settle step. The hit itself already runs one step, hence 45, and 15 more
    // steps bring it to 0.
    EXPECT_EQ(b.pieces[3].d, 45) << "48, less one settle step";
    EXPECT_EQ(b.pieces[4].d, 45);
    EXPECT_EQ(s.cues(), std::vector<uint8_t>{4});
    EXPECT_TRUE(stages().empty());
    EXPECT_EQ(b.phase.tag, BossPhaseTag::Para) << "a car hit leaves the stop running";
    // Car 3 is now the second car, held back by its gap: 48 units nearer each settle step.
    TrainPlacement last = train_car_positions(b);
    // A count of 3 is worth 48 units of track, so the whole gap of 48 is 768 units, or three
    // cells. Adding the x and y distances keeps the measure right when the car rounds a corner.
    EXPECT_EQ(std::abs(last[3].x - before[3].x) + std::abs(last[3].y - before[3].y), 48);
    for (int step = 0; step < 15; ++step) {
        settle_train_cars(b);
        const TrainPlacement now = train_car_positions(b);
        EXPECT_EQ(std::abs(now[3].x - last[3].x) + std::abs(now[3].y - last[3].y), 48) << step;
        last = now;
    }
    EXPECT_EQ(b.pieces[3].d, 0);
    hit(1);
    EXPECT_EQ(stages(), std::vector<uint8_t>{1});
    EXPECT_EQ(b.stage, 1);
    EXPECT_EQ(s.cues().back(), 10);
    EXPECT_EQ(b.cycle, 255);
    s.game.events.clear();
    // The third car lost leaves one and changes no stage. The steps are at two cars left, stage 1,
    // and at none left, stage 2.
    hit(3);
    EXPECT_TRUE(stages().empty());
    hit(4);
    EXPECT_EQ(stages(), std::vector<uint8_t>{2});
    EXPECT_EQ(cars_left(b), 0u);
}

TEST(TrainFight, TheLocomotiveTakesHitsOnlyWithItsBoilerOpen) {
    TrainScene s;
    BossState& b = s.boss();
    const uint8_t health = b.health;
    damage_boss_at_cell(s.game, b, s.def(), 1, 7, 4, 0, HIT_BLAST);
    EXPECT_EQ(b.health, health) << "cars left";
    for (size_t k = 1; k <= TRAIN_CARS; ++k) b.pieces[k].c = 0;
    damage_boss_at_cell(s.game, b, s.def(), 1, 7, 4, 0, HIT_BLAST);
    EXPECT_EQ(b.health, health) << "boiler closed";
    b.phase = {BossPhaseTag::Caldeira, 100, 210};
    // The two refused hits above may have raised events of their own. They are cleared so that the
    // cue list below belongs to the hit that counts.
    s.game.events.clear();
    damage_boss_at_cell(s.game, b, s.def(), 1, 7, 4, 0, HIT_BLAST);
    EXPECT_EQ(b.health, health - 1);
    // The hit closes the boiler at once: the 100 ticks it had left are dropped for a stop of 45,
    // so one opening gives one hit.
    EXPECT_EQ(b.phase, (BossPhase{BossPhaseTag::Para, 45, 45}));
    EXPECT_EQ(s.cues(), std::vector<uint8_t>{13});
}

TEST(TrainFight, ADestroyedCarDropsItsItemsOnOpenFloorOnly) {
    struct Case {
        const char* name;
        bool player_on_free, stick_on_free;
        size_t items;
    };
    const Case cases[] = {
        {"one free cell: only the first item", false, false, 1},
        {"never on a player", true, false, 0},
        {"never on a stick", false, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TrainScene s;
        BossState& b = s.boss();
        const CellXY car = s.element_cell(1);  // (4, 4); its own cells are free once it is gone
        for (int32_t row = car.y - 2; row <= car.y + 2; ++row) {
            for (int32_t col = car.x - 2; col <= car.x + 2; ++col) {
                // Walls in the 5 x 5 square round the car but leaves (4, 2) free. Cells under
                // other parts of the train are skipped, as items may not fall there anyway, and
                // those under the doomed car are walled because the hit frees them.
                const auto e = train_element_at(b, col, row);
                if ((!e || *e == 1) && CellXY{col, row} != CellXY{4, 2}) {
                    s.wall(col, row);
                }
            }
        }
        if (c.player_on_free) s.put(0, 4, 2);
        if (c.stick_on_free) add_stick(s.game, 4, 2, 0);
        damage_boss_at_cell(s.game, b, s.def(), 1, car.x, car.y, 0, HIT_BLAST);
        size_t items = 0;
        // Counts over the whole map and not just the square, so an item that landed further off
        // for want of room would be caught too.
        for (const Cell cell : s.game.cells) items += cell.kind() == CELL_ITEM ? 1 : 0;
        EXPECT_EQ(items, c.items);
        if (c.items == 1) {
            EXPECT_EQ(s.game.cell_at(4, 2), Cell::item(ItemKind::BombUp));
        }
    }
    // The same drop on the shipped floor, where there is room: car 2 leaves both its items, on two
    // different cells.
    TrainScene s;
    const CellXY car = s.element_cell(2);
    damage_boss_at_cell(s.game, s.boss(), s.def(), 1, car.x, car.y, 0, HIT_BLAST);
    std::vector<CellXY> items;
    for (size_t i = 0; i < s.game.cells.size(); ++i) {
        if (s.game.cells[i].kind() == CELL_ITEM) items.push_back(cell_at_index(i, s.game.width));
    }
    ASSERT_EQ(items.size(), 2u);
    for (const CellXY c : items) {
        EXPECT_FALSE(train_element_at(s.boss(), c.x, c.y).has_value());
        EXPECT_LE(manhattan(c, car), 1) << "the nearest open cells";
    }
}

TEST(TrainPlanner, TheFirstStopPreparesTheDeparture) {
    TrainScene s;
    const BossPhase p = s.train().begin_fight(s.game, s.boss(), s.def(), 1);
    EXPECT_EQ(p, (BossPhase{BossPhaseTag::Para, 240, 240}));
    EXPECT_EQ(s.boss().cells, START_ROUTE);
    // What comes after the stop is stored during it: a whistle of 105 ticks here, the steam's 90
    // below, and a run of 12 units a tick. The reports to the bots read these to tell when the
    // train will move.
    EXPECT_EQ(s.boss().aux_e, 105);
    EXPECT_EQ(s.boss().aux_f, 90) << "the steam before it adds to the wait";
    EXPECT_EQ(s.boss().aux_b, 12);
}

TEST(TrainPlanner, APreparedFairRouteIsUsedWithoutADraw) {
    TrainScene s;
    s.boss().cycle = 2;  // "trem_partida"
    // This route ends one cell short of the station that a fresh search would give. Finding it
    // unchanged after the plan shows that it was used and not worked out again.
    s.boss().cells = {{8, 4}, {9, 4}};
    const uint64_t rng = s.game.rng;
    s.plan();
    EXPECT_EQ(s.game.rng, rng);
    EXPECT_EQ(s.boss().cells, (V{{8, 4}, {9, 4}}));
    EXPECT_EQ(s.boss().phase, (BossPhase{BossPhaseTag::Apito, 105, 105}));
    EXPECT_EQ(s.cues(), std::vector<uint8_t>{0});
    EXPECT_EQ(s.game.events.front(), GameEvent::unit(EventKind::BossWarning));
}

TEST(TrainPlanner, SteamFallsBackToTheNarrowSideThenWaits) {
    TrainScene s;
    s.boss().stage = 1;
    s.boss().cycle = 1;  // "trem_vapor"
    // With (5, 3) walled, nothing leads off (6, 3) but the wide steam's own cells.
    s.wall(5, 3);
    s.plan();
    EXPECT_EQ(s.boss().phase, (BossPhase{BossPhaseTag::Vapor, 90, 90}));
    // Narrow steam covers just (7, 3), and a player there can still step to (6, 3) or (8, 3). The
    // bit is cleared so that the strike later hits the same cells that the warning was given for.
    EXPECT_EQ(s.boss().aux_c & WIDE_STEAM_BIT, 0);
    EXPECT_EQ(s.cues(), std::vector<uint8_t>{6});
    EXPECT_EQ(s.game.events.front(), GameEvent::unit(EventKind::BossAlert));
    // Walled in on (7, 3): no width is fair.
    for (const CellXY c : {CellXY{6, 3}, CellXY{8, 3}, CellXY{7, 2}}) s.wall(c.x, c.y);
    s.game.events.clear();
    s.plan();
    EXPECT_EQ(s.boss().phase, (BossPhase{BossPhaseTag::Para, 30, 30}));
    // A refused move leaves a wait of 30 ticks and one failure on the counter. No event is raised,
    // so players are not warned of something that does not come.
    EXPECT_EQ(s.boss().aux_a, 1);
    EXPECT_TRUE(s.game.events.empty());
}

TEST(TrainPlanner, TheSteamStrikesOnItsLastThirtyTicks) {
    TrainScene s;
    s.boss().stage = 1;
    s.boss().cycle = 1;
    s.plan();
    ASSERT_EQ(s.boss().phase.tag, BossPhaseTag::Vapor);
    const std::vector<CellXY> side = train_side_cells(s.game, s.boss());
    std::vector<int> struck;
    for (int t = 1; t <= 90; ++t) {
        // A fresh helmet each tick: every strike breaks one.
        s.put(0, side.front().x, side.front().y);
        s.game.players[0].helmet = 1;
        // A shield still running from the last broken helmet would hide the next strike, so it is
        // cleared along with the fresh helmet.
        s.game.players[0].shield_ticks = 0;
        s.game.events.clear();
        s.tick();
        if (std::ranges::count(s.game.events, GameEvent::of_player(EventKind::HelmetBroken, 0)) ==
            1) {
            struck.push_back(t);
        }
        // The steam lasts 90 ticks: 60 of warning, then 30 that strike, from tick 61 to tick 90.
        // Its cue comes with the first of these.
        if (t == 61) {
            EXPECT_EQ(s.cues(), std::vector<uint8_t>{7});
        }
    }
    ASSERT_EQ(struck.size(), 30u);
    EXPECT_EQ(struck.front(), 61);
    EXPECT_NE(s.boss().phase.tag, BossPhaseTag::Vapor);
}

TEST(TrainPlanner, TwelveFailedAttemptsSkipTheMove) {
    TrainScene s;
    s.boss().cycle = 2;  // "trem_partida", with the locomotive between two centres
    s.boss().x += 5;
    s.plan();
    int failures = 1;
    // The plan above is the first attempt and the loop's retries are the other eleven. Twelve
    // waits of 30 ticks bound the loop at 360, and a phase with another total ends it sooner.
    for (int t = 0; t < 12 * 30 && s.boss().phase.total == 30; ++t) {
        const uint16_t before = s.boss().aux_a;
        s.tick();
        if (s.boss().aux_a > before) ++failures;
    }
    EXPECT_EQ(failures, 12);
    EXPECT_EQ(s.boss().cycle, 3) << "on to the stop";
    EXPECT_EQ(s.boss().phase, (BossPhase{BossPhaseTag::Para, 240, 240}));
    EXPECT_EQ(s.boss().aux_a, 0);
}

TEST(TrainPlanner, APauseFollowsTheDifficulty) {
    TrainScene s;
    // A copy, so that the station move can be overwritten with a plain pause while the level's own
    // data stays as it is.
    BossDef def = s.def();
    // The pause is scaled by 1.25, 1 or 0.85 for difficulties 0, 1 and 2: 100 ticks become 125,
    // 100 or 85. The result is a whole number of at least 1, so a pause of 0 still lasts one tick.
    for (const auto& [d, v, ticks] :
         {std::tuple{0, 100, 125}, std::tuple{1, 100, 100}, std::tuple{2, 100, 85},
          std::tuple{2, 0, 1}, std::tuple{0, 1, 1}}) {
        def.moves["trem_estacao"] = file::Pausa{static_cast<uint16_t>(v)};
        s.boss().cycle = 0;
        maria_fumaca_plan_move(s.game, s.boss(), def, static_cast<uint8_t>(d));
        EXPECT_EQ(s.boss().phase, (BossPhase{BossPhaseTag::Para, static_cast<uint16_t>(ticks),
                                             static_cast<uint16_t>(ticks)}))
            << d << " " << v;
    }
}

TEST(TrainReports, AStopWarnsOfNothingButShowsTheBotsWhereToLayAStick) {
    TrainScene s;
    s.boss().phase = s.train().begin_fight(s.game, s.boss(), s.def(), 1);
    std::vector<DangerWindow> danger;
    s.train().add_danger_cells(s.game, s.boss(), danger);
    EXPECT_TRUE(danger.empty());
    EXPECT_FALSE(s.train().warning_cells(s.game, s.boss()).has_value());
    V goals;
    s.train().add_goal_cells(s.game, s.boss(), goals);
    EXPECT_EQ(goals, (V{{10, 4}}));
    // aux_e holds the length of the whistle to come. At 0 no departure is prepared, so there is no
    // cell worth a stick and no threat to score, even though the route is still stored.
    s.boss().aux_e = 0;
    goals.clear();
    s.train().add_goal_cells(s.game, s.boss(), goals);
    EXPECT_TRUE(goals.empty());
    EXPECT_EQ(s.train().threatens_cell(s.game, s.boss(), s.def(), 8, 4, 230), 0);
}

TEST(TrainReports, TheWhistleShiftsTheSweepsWindows) {
    TrainScene s;
    s.boss().phase = s.train().begin_fight(s.game, s.boss(), s.def(), 1);
    s.boss().phase = {BossPhaseTag::Apito, 40, 80};
    std::vector<DangerWindow> danger;
    s.train().add_danger_cells(s.game, s.boss(), danger);
    const auto at = [&](CellXY c) {
        return std::ranges::find_if(
            danger, [&](const DangerWindow& w) { return w.col == c.x && w.row == c.y; });
    };
    ASSERT_NE(at({8, 4}), danger.end());
    // The whistle has 40 ticks left, so the run's first tick is 41, and the window opens 6 before
    // that. (8, 4) is within the locomotive's reach from the start, so no travel is added.
    EXPECT_EQ(at({8, 4})->first, 35) << "6 before the first tick of the run";
    ASSERT_NE(at({11, 4}), danger.end());
    EXPECT_GT(at({11, 4})->first, 35);
    EXPECT_EQ(at({7, 2}), danger.end()) << "two cells off the track";
    const auto warned = s.train().warning_cells(s.game, s.boss());
    ASSERT_TRUE(warned.has_value());
    EXPECT_EQ(warned->ticks, 40);
    EXPECT_EQ(warned->cells, route_danger_cells(s.game, s.boss(), START_ROUTE));
}

TEST(TrainReports, ThreatensACellOnlyInItsWindow) {
    TrainScene s;
    s.boss().phase = s.train().begin_fight(s.game, s.boss(), s.def(), 1);
    // The train moves in 435 ticks (the stop, the steam, the whistle) and reaches (8, 4) at once,
    // (10, 4) 21 ticks later.
    struct Case {
        CellXY cell;
        int32_t ticks;
        int32_t score;
    };
    // What counts is how long before the train's arrival the given tick falls. For (10, 4),
    // reached at 456, leads of 98 and 125 score and 30 and 126 do not. For (8, 4), reached at 435,
    // tick 320 leads by 115 and scores, while 340 leads by 95 and does not.
    const Case cases[] = {
        {{10, 4}, 456 - 29, 0},    {{10, 4}, 456 - 30, 0},  {{10, 4}, 456 - 98, 260},
        {{10, 4}, 456 - 125, 260}, {{10, 4}, 456 - 126, 0}, {{8, 4}, 320, 260},
        {{8, 4}, 340, 0},          {{7, 3}, 341, 0},        {{10, 4}, 500, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.cell.x << "," << c.cell.y << " at " << c.ticks);
        EXPECT_EQ(s.train().threatens_cell(s.game, s.boss(), s.def(), c.cell.x, c.cell.y, c.ticks),
                  c.score);
    }
}

TEST(TrainReports, TheForecastPutsAStickOnTheRouteOnTheFirstCar) {
    TrainScene s;
    s.boss().phase = s.train().begin_fight(s.game, s.boss(), s.def(), 1);
    s.boss().phase = {BossPhaseTag::Apito, 10, 80};
    add_stick(s.game, 10, 4, 0, 3, 150);
    // Where the first car stands when the fuse is out: the train waits 10 ticks, runs 140.
    BossState copy = s.boss();
    // The route is 768 units long, so at 12 a tick the run is over after 64 calls and the rest
    // change nothing. The locomotive then stands at x 2688 and the first car 896 behind it at
    // 1792, in cell (7, 4).
    for (int t = 0; t < 140; ++t) (void)advance_train(copy, copy.aux_b);
    const TrainElement car = train_car_positions(copy)[1];
    const CellXY expected{cell_of(car.x), cell_of(car.y)};
    EXPECT_NE(expected, (CellXY{10, 4}));
    EXPECT_EQ(train_danger_for_bot(s.game, 0, 150), expected);
    // Too short a fuse to ride: it goes off where it lies.
    s.game.dynamite[0].fuse = 40;
    EXPECT_EQ(train_danger_for_bot(s.game, 0, 40), (CellXY{10, 4}));
}

TEST(TrainRecords, AnyOtherPieceCountLeavesTheTrainAlone) {
    TrainScene s;
    // The train's code reads pieces 1 to 4 as cars. With three pieces that would run past the end,
    // so it has to leave such a record untouched.
    s.boss().pieces.resize(3);
    // A run that is ready to go, with a route and a speed. It would move the train on this tick,
    // so an unchanged state shows that the piece count stopped it.
    s.boss().phase = {BossPhaseTag::Corre};
    s.boss().cells = START_ROUTE;
    s.boss().aux_b = 12;
    const BossState before = s.boss();
    s.tick();
    EXPECT_EQ(s.boss(), before);
    EXPECT_FALSE(train_element_at(s.boss(), 7, 4).has_value());
    EXPECT_TRUE(train_side_cells(s.game, s.boss()).empty());
    EXPECT_FALSE(s.train().warning_cells(s.game, s.boss()).has_value());
}

// The pilot's fight is recorded anew from this seed and compared with the stored tape, so changing
// the seed means recording the tape again.
constexpr uint64_t MARIA_FUMACA_PILOT_SEED = 11;

TEST(TrainFightFromItsLevel, ThePilotsTapeIsTheOneCommitted) {
    testing::expect_pilot_records_committed_tape("maria-fumaca", testing::maria_fumaca_pilot(),
                                                 MARIA_FUMACA_PILOT_SEED);
}

TEST(TrainFightFromItsLevel, TheTapeBeatsTheTrain) {
    const auto replay = testing::replay_committed_boss_tape("maria-fumaca");
    ASSERT_TRUE(replay.has_value());
    const testing::BossReplay& r = *replay;
    // Stage 0's loop as the fight shows it, after the intro: the stop, the steam, the whistle, the
    // run.
    ASSERT_GE(r.phases.size(), 6u);
    EXPECT_EQ(r.phases[0].tag, BossPhaseTag::Entrada);
    EXPECT_EQ(r.phases[1], (BossPhase{BossPhaseTag::Para, 240, 240}));
    EXPECT_EQ(r.phases[2], (BossPhase{BossPhaseTag::Vapor, 90, 90}));
    EXPECT_EQ(r.phases[3], (BossPhase{BossPhaseTag::Apito, 105, 105}));
    EXPECT_EQ(r.phases[4].tag, BossPhaseTag::Corre);
    EXPECT_EQ(r.phases[5].tag, BossPhaseTag::Para);
    // Two cars gone give stage 1 with its cue, four stage 2.
    std::vector<uint8_t> stages;
    for (size_t i = 0; i < r.events.size(); ++i) {
        if (r.events[i].kind != EventKind::BossStage) continue;
        stages.push_back(r.events[i].stage());
        if (r.events[i].stage() == 1) {
            ASSERT_LT(i + 1, r.events.size());
            EXPECT_EQ(r.events[i + 1].kind, EventKind::BossCue);
            EXPECT_EQ(r.events[i + 1].cue(), 10);
        }
    }
    EXPECT_EQ(stages, (std::vector<uint8_t>{0, 1, 2}));
    // The open boiler takes the last hit; the intro's whistle and the wreck are cued once each.
    ASSERT_GE(r.phases.size(), 2u);
    EXPECT_EQ(r.phases[r.phases.size() - 2].tag, BossPhaseTag::Caldeira);
    EXPECT_EQ(r.phases.back().tag, BossPhaseTag::Morte);
    const auto cues = [&](uint8_t cue) {
        return std::ranges::count_if(r.events, [&](const GameEvent& e) {
            return e.kind == EventKind::BossCue && e.cue() == cue;
        });
    };
    EXPECT_EQ(cues(11), 1);
    EXPECT_EQ(cues(12), 1);
    EXPECT_EQ(cues(4), 4) << "every car destroyed";
    // The hashes pin the end state and the event list as a whole. A change to the rules or to the
    // order of random draws shows up here even when the checks above still pass.
    EXPECT_EQ(testing::state_hash(r.end), 0xe4c1f0b808da7132u);
    EXPECT_EQ(testing::events_hash(r.events), 0xd5250733102f337fu);
}

// Nobody touches a key, so no car is hit and the whole fight is the first stage: the train goes
// round its loop, and the steam at its stations takes every life.
TEST(TrainFightFromItsLevel, FourIdlePlayersOnHardFallToTheFirstStagesSteam) {
    CampaignRun run = new_campaign_run(*program_campaign(), Difficulty::Hard, false, 4);
    std::optional<GameState> g =
        start_campaign_level(program_campaign(), run, "maria-fumaca", 4, 0, 3);
    ASSERT_TRUE(g.has_value());
    std::vector<CellXY> stops;
    size_t bursts = 0;
    // The step limit ends the test even if the fight never does. The outcome check below then
    // fails, as the level was not lost.
    for (uint32_t step = 0; step < 36'000 && g->phase.tag != MatchPhaseTag::MatchOver; ++step) {
        step_match(*g);
        const auto boss = level_boss(*g);
        ASSERT_TRUE(boss.has_value());
        EXPECT_EQ(boss->record->stage, 0);
        for (const GameEvent& e : g->events) {
            if (e.kind != EventKind::BossCue) continue;
            const CellXY at{cell_of(boss->record->x), cell_of(boss->record->y)};
            // Cue 2 marks a stop at a station. Each place is noted once, however many laps the
            // train makes: a loop of 24 cells, with the first run 3 cells long, fits the 8
            // expected.
            if (e.cue() == 2 && std::ranges::find(stops, at) == stops.end()) stops.push_back(at);
            if (e.cue() == 7) ++bursts;
        }
        g->events.clear();
    }
    EXPECT_EQ(std::get<LevelState>(g->mode_state).outcome, LevelOutcome::Failed);
    EXPECT_EQ(stops.size(), 8u) << "every station of the loop";
    EXPECT_GE(bursts, 8u);
}

TEST(TrainFightFromItsLevel, FourBotsKeepMoving) {
    // Compared with an empty list and not just tested for emptiness, so that a failure prints the
    // stalls it found.
    EXPECT_EQ(testing::watch_bots("maria-fumaca", 5, testing::bot_watch_ticks(), 600).stalls,
              std::vector<std::string>{});
}

}  // namespace
}  // namespace dunavrel_core
