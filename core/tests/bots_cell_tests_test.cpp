// The bots' cell tests: the campaign level's goal cells, cage-lift rides, and when a goal
// stops being worth keeping.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "core/src/bots/cell_tests.hpp"
#include "core/src/maps/arena_tricks.hpp"
#include "core/tests/support/bot_scene.hpp"
#include "core/tests/support/campaign_scene.hpp"

using namespace dunavrel_core;
using namespace dunavrel_core::testing;

namespace {

// Row 6 holds a plain exit at (3, 6), an alternative one at (11, 6) and a cart at (7, 6).
constexpr std::string_view LEVEL_ROW = "#__X___C___Y__#";

// The expected cells depend on the objective and on how far the level has got: miners still
// trapped come before the exit, and gold gives way to the cart once enough is carried or the bag
// is full.
TEST(BotCellTests, LevelGoalCellsFollowTheObjective) {
    struct Case {
        const char* name;
        Objective objective;
        std::function<void(GameState&, LevelState&)> set;
        // Compared as a whole vector, so the order of the cells counts as well as their number; an
        // empty list means the objective offers no cell to walk to.
        std::vector<CellXY> want;
    };
    // The two miners differ in their column and in the last field, 0 for trapped and 1 for freed.
    // With both in the level, the expected list holds the trapped one's cell and not the freed
    // one's.
    const Miner trapped{cell_centre(5), cell_centre(2), 0, 0, 0, Direction::Down, 0};
    const Miner freed{cell_centre(9), cell_centre(2), 0, 0, 0, Direction::Down, 1};
    const std::vector<CellXY> gold = {{2, 9}, {12, 10}};
    // The four neighbours of the cart at (7, 6), in the order above, below, left, right. The
    // cart's own cell is not among the expected goals.
    const std::vector<CellXY> cart = {{7, 5}, {7, 7}, {6, 6}, {8, 6}};
    const auto with_gold = [](GameState& g) {
        g.cells[cell_index(2, 9, g.width)] = Cell::gold(2);
        g.cells[cell_index(12, 10, g.width)] = Cell::gold(1);
        g.cells[cell_index(7, 6, g.width)] = Cell::cart();
    };
    const Case cases[] = {
        {"open exits, the alternative one hidden",
         ObjCacada{},
         [](GameState&, LevelState& l) { l.exit_open = 1; },
         {{3, 6}}},
        {"open exits, the alternative one found",
         ObjCacada{},
         [](GameState&, LevelState& l) {
             l.exit_open = 1;
             l.alt_exit_revealed = 1;
         },
         {{3, 6}, {11, 6}}},
        {"miners still trapped",
         ObjResgate{},
         [&](GameState&, LevelState& l) { l.miners = {freed, trapped}; },
         {{5, 2}}},
        {"every miner freed",
         ObjResgate{},
         [&](GameState&, LevelState& l) { l.miners = {freed}; },
         {{3, 6}}},
        {"an empty bag", ObjOuro{6}, [&](GameState& g, LevelState&) { with_gold(g); }, gold},
        {"room in the bag and gold still needed", ObjOuro{6},
         [&](GameState& g, LevelState& l) {
             with_gold(g);
             // 3 carried and 2 banked make 5, one short of the 6 needed, so gold is still the
             // goal.
             l.nuggets_carried[0] = 3;
             l.nuggets_banked = 2;
         },
         gold},
        {"enough carried for the goal", ObjOuro{6},
         [&](GameState& g, LevelState& l) {
             with_gold(g);
             // Here 3 carried and 3 banked reach exactly 6, so the bot is sent to the cart
             // although gold still lies in the arena.
             l.nuggets_carried[0] = 3;
             l.nuggets_banked = 3;
         },
         cart},
        {"a full bag", ObjOuro{20},
         [&](GameState& g, LevelState& l) {
             with_gold(g);
             // Nothing is banked and 10 is well below the 20 needed, so it is the full bag alone
             // that turns the bot to the cart.
             l.nuggets_carried[0] = 10;
         },
         cart},
        {"an objective with no cells", ObjChaves{}, [](GameState&, LevelState&) {}, {}},
    };
    for (const Case& c : cases) {
        CampaignScene scene(layout_with_row(LEVEL_ROW), NO_TRICK);
        // The objective and the changes made by set go in before play_level, so the level starts
        // with them already in place.
        scene.campaign.levels[0].objective = c.objective;
        LevelState level;
        c.set(scene.arena.game, level);
        scene.play_level(level);
        EXPECT_EQ(level_goal_cells(scene.arena.game, 0), c.want) << c.name;
    }
    // The same row without a play_level call: the exits and the cart in the drawing must not give
    // goals by themselves.
    CampaignScene arena_mode(layout_with_row(LEVEL_ROW), NO_TRICK);
    EXPECT_TRUE(level_goal_cells(arena_mode.arena.game, 0).empty()) << "not a campaign level";
}

// Gaiolas' first lift, asked for at one end at tick offset 10.
TEST(BotCellTests, CageLiftRideLandsAMinuteAfterTheLiftIsReady) {
    struct Case {
        const char* name;
        std::function<void(CageLift&)> set;
        std::optional<uint32_t> lands;
    };
    // A ride takes 60 ticks from the moment it can start. Asked for at 10, an idle lift lands at
    // 10 + 60 = 70; with a cooldown of 30 the start waits until 30 and lands at 90. That wait of
    // 20 ticks is the longest accepted: a cooldown of 31 would mean 21, and no ride is offered.
    const Case cases[] = {
        {"idle and cool", [](CageLift&) {}, 70u},
        {"cooling down, ready in time", [](CageLift& l) { l.cooldown = 30; }, 90u},
        {"cooling down too long", [](CageLift& l) { l.cooldown = 31; }, std::nullopt},
        {"busy",
         [](CageLift& l) {
             l.state = CageLoad::Player;
             l.ride_a = 0;
             l.ride_b = 0;
         },
         std::nullopt},
        {"broken", [](CageLift& l) { l.broken = 1; }, std::nullopt},
    };
    for (const Case& c : cases) {
        GameState g = cleared_arena(ArenaIndex::Gaiolas);
        // This must stay a reference into g.map; a copy would leave the lift that cage_lift_ride
        // reads unchanged by the case.
        CageLift& lift = std::get<CagesState>(g.map).lifts.at(0);
        c.set(lift);
        const auto ride = cage_lift_ride(g, lift.ends[0].x, lift.ends[0].y, 10);
        // Stopping here on a mismatch keeps the dereference of c.lands below valid, since a ride
        // then implies an expected tick.
        ASSERT_EQ(ride.has_value(), c.lands.has_value()) << c.name;
        if (ride) {
            EXPECT_EQ(ride->landing, lift.ends[1]) << c.name;
            EXPECT_EQ(ride->tick, *c.lands) << c.name;
        }
    }
}

TEST(BotCellTests, GoalStopsBeingValidWhenItsReasonIsGone) {
    struct Case {
        const char* name;
        BotGoal goal;
        std::function<void(GameState&)> set;
        bool valid;
    };
    // Points at the item drawn at (4, 1) with 50 ticks left. The rows below change one thing at a
    // time, either the cell under the goal or a field of the goal, so each result has a single
    // cause.
    const BotGoal item{4, 1, 50, goal_byte(BotGoalKind::Item), 0};
    const Case cases[] = {
        {"the item is there", item, [](GameState&) {}, true},
        {"the item was taken", item,
         [](GameState& g) { g.cells[cell_index(4, 1, g.width)] = Cell::floor(); }, false},
        {"the item is the curse", item,
         [](GameState& g) { g.cells[cell_index(4, 1, g.width)] = Cell::item(ItemKind::Curse); },
         false},
        {"the deadline ran out", BotGoal{4, 1, 0, goal_byte(BotGoalKind::Item), 0},
         [](GameState&) {}, false},
        {"a flight never carries over", BotGoal{4, 1, 50, goal_byte(BotGoalKind::Flee), 0},
         [](GameState&) {}, false},
        {"a wander goal on another cell", BotGoal{5, 1, 50, goal_byte(BotGoalKind::Wander), 0},
         [](GameState&) {}, true},
        {"a wander goal where the bot stands centred",
         BotGoal{1, 1, 50, goal_byte(BotGoalKind::Wander), 0}, [](GameState&) {}, false},
    };
    for (const Case& c : cases) {
        GameState g = bots_on({"#######", "#0..i.#", "#######", "#1#####", "#######"}, 2);
        c.set(g);
        // The view is taken after set has changed the grid, so the route and threats handed to
        // goal_still_valid describe the same state as g.
        const BotView v = bot_view(g, 0);
        EXPECT_EQ(goal_still_valid(g, 0, mover_of(g, 0), v.route, v.threats, ZoneView{}, c.goal),
                  c.valid)
            << c.name;
    }
}

}  // namespace
