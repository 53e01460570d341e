// update_bots: banking, items shared out by slot, curses, the zone's weight, hunting by level
// and the order of equal scores.
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "core/src/bots/bot_goals.hpp"
#include "core/src/state/rng.hpp"
#include "core/tests/support/bot_scene.hpp"
#include "core/tests/support/campaign_scene.hpp"

using namespace dunavrel_core;
using namespace dunavrel_core::testing;

namespace {

BotGoal choose_goal(const GameState& g, size_t slot, std::span<const CellXY> hostiles = {},
                    ZoneView zone = {}, bool can_bomb = false) {
    const BotView v = bot_view(g, slot);
    const GoalInputs in{v.route, v.threats, g.players[slot].fire, can_bomb, hostiles, SCENE_T,
                        zone,    {}};
    BotGoal goal;
    update_bots(g, slot, in, goal);
    return goal;
}

CellXY cell_of_goal(const BotGoal& g) {
    return {g.col, g.row};
}

// 15 x 13, open inside its walls, the cart at (7, 6); bot 0 three cells above the bank cell
// (7, 5), bot 1 far off.
GameState gold_rush_scene() {
    GameState g =
        bots_on({"###############", "#.............#", "#......0......#", "#.............#",
                 "#.............#", "#.............#", "#......C......#", "#.............#",
                 "#.............#", "#.............#", "#.............#", "#1............#",
                 "###############"},
                2, BotLevel::Normal, Mode::GoldRush);
    std::get<GoldRushState>(g.mode_state).bag[0] = 3;
    g.tick = 1800;  // 30 seconds of the 60 left
    g.rules.time_secs = 60;
    return g;
}

TEST(BotGoals, BanksAThirdNuggetWhenARivalIsFourCellsOffNotFive) {
    struct Case {
        CellXY rival;
        bool banks;
    };
    for (const Case c : {Case{{11, 2}, true}, Case{{12, 2}, false}}) {
        const GameState g = gold_rush_scene();
        ASSERT_EQ(manhattan(c.rival, {7, 2}), c.banks ? 4 : 5);
        const CellXY hostiles[] = {c.rival};
        const BotGoal goal = choose_goal(g, 0, hostiles);
        EXPECT_EQ(goal.kind == goal_byte(BotGoalKind::Bank), c.banks);
        if (c.banks) {
            EXPECT_EQ(cell_of_goal(goal), CellXY(7, 5));
            EXPECT_EQ(goal.deadline, 60 + 8 + 16 + 16);
        }
    }
}

TEST(BotGoals, AnItemAtEqualDistanceGoesToTheLowerSlot) {
    const GameState g = bots_on({"#######", "#0.i.1#", "#######"}, 2);
    const BotGoal first = choose_goal(g, 0);
    EXPECT_EQ(first.kind, goal_byte(BotGoalKind::Item));
    EXPECT_EQ(cell_of_goal(first), CellXY(3, 1));
    const BotGoal second = choose_goal(g, 1);
    EXPECT_FALSE(second.kind == goal_byte(BotGoalKind::Item) &&
                 cell_of_goal(second) == CellXY(3, 1));
}

TEST(BotGoals, ACurseIsNeverAGoal) {
    GameState g = bots_on({"#######", "#0.i..#", "#######", "#1#####", "#######"}, 2);
    g.cells[cell_index(3, 1, g.width)] = Cell::item(ItemKind::Curse);
    for (uint32_t tick = 100; tick < 130; ++tick) {
        g.tick = tick;
        const BotGoal goal = choose_goal(g, 0);
        EXPECT_FALSE(goal.kind == goal_byte(BotGoalKind::Item)) << tick;
        EXPECT_NE(cell_of_goal(goal), CellXY(3, 1)) << tick;
    }
}

// The bot stands 3 cells left of the zone (its left edge at column 6): a bomb item 2 cells
// outside sits next to it, a life item 4 cells outside next to it on the other side.
TEST(BotGoals, OnlyCellsLessOutsideThanTheBotAreScannedAtThirtyOrNinetyACell) {
    struct Case {
        uint8_t state;
        BotGoalKind kind;
        CellXY cell;
    };
    const Case cases[] = {
        {ZONE_CALM, BotGoalKind::Item, {4, 6}},        // 240 - 2 x 30 beats 120 - 3 x 2
        {ZONE_HURRY, BotGoalKind::ZoneEntry, {6, 6}},  // 240 - 2 x 90 does not
    };
    for (const Case& c : cases) {
        GameState g =
            bots_on({"###############", "#.............#", "#.............#", "#.............#",
                     "#.............#", "#.............#", "#..0i.........#", "#.............#",
                     "#.............#", "#.............#", "#.............#", "#............1#",
                     "###############"},
                    2);
        g.cells[cell_index(2, 6, g.width)] = Cell::item(ItemKind::Life);
        const ZoneView zone{{6, 1, 8, 11}, c.state};
        const BotGoal goal = choose_goal(g, 0, {}, zone);
        EXPECT_EQ(goal.kind, goal_byte(c.kind)) << int{c.state};
        EXPECT_EQ(cell_of_goal(goal), c.cell) << int{c.state};
    }
}

// A corridor whose far end is a rival's cell; the bot's fire reaches the whole corridor, so
// no stick there leaves it a way out, and hunting is what is left.
TEST(BotGoals, RookieAndEasyBotsHuntOnlyInTheCampaign) {
    struct Case {
        BotLevel level;
        bool campaign;
        bool hunts;
    };
    const Case cases[] = {
        {BotLevel::Normal, false, true}, {BotLevel::Rookie, false, false},
        {BotLevel::Easy, false, false},  {BotLevel::Rookie, true, true},
        {BotLevel::Easy, true, true},
    };
    const CellXY rival[] = {{6, 1}};
    for (const Case& c : cases) {
        std::string text = "###############\n#1_____#2#3#4##\n";
        for (int r = 2; r < 13; ++r) text += "###############\n";
        CampaignScene scene(text, NO_TRICK);
        GameState& g = scene.arena.game;
        if (c.campaign) scene.play_level(LevelState{});
        PlayerState& p = g.players[0];
        p.bot_memory.goal.kind = GOAL_NONE;
        p.bot_level = c.level;
        p.speed = SCENE_SPEED;
        p.fire = 8;
        const BotGoal goal = choose_goal(g, 0, rival, {}, true);
        EXPECT_EQ(goal.kind == goal_byte(BotGoalKind::Hunt), c.hunts)
            << int(c.level) << " campaign " << c.campaign << " kind " << int{goal.kind};
        if (c.hunts) {
            EXPECT_EQ(cell_of_goal(goal), CellXY(5, 1));
        }
    }
}

// The scan's jitter for window index i at a tick: (SplitMix64 mix of slot x 2^40 + tick, XOR
// i x 2654435769) mod 7.
uint64_t jitter(size_t slot, uint32_t tick, size_t i) {
    return splitmix_mix(((uint64_t{slot} << 40) + tick) ^ (uint64_t{i} * 2654435769ull)) % 7;
}

// One cell inside the zone holds a glove (120): its zone entry scores 120 and its item
// 120 + jitter. With no jitter the two tie, and the zone entry, made first, wins.
TEST(BotGoals, EqualScoresKeepTheOrderTheyWereMadeIn) {
    GameState g =
        bots_on({"###############", "#.............#", "#.............#", "#.............#",
                 "#.............#", "#.............#", "#....0........#", "#.............#",
                 "#.............#", "#.............#", "#.............#", "#............1#",
                 "###############"},
                2);
    g.cells[cell_index(6, 6, g.width)] = Cell::item(ItemKind::Glove);
    const size_t i = cell_index(6, 6, g.width);
    bool tie_seen = false;
    bool no_tie_seen = false;
    for (uint32_t tick = 1; tick < 200 && !(tie_seen && no_tie_seen); ++tick) {
        g.tick = tick;
        const bool tie = jitter(0, tick, i) == 0;
        if ((tie && tie_seen) || (!tie && no_tie_seen)) continue;
        const BotGoal goal = choose_goal(g, 0, {}, ZoneView{{6, 1, 8, 11}, ZONE_CALM});
        EXPECT_EQ(cell_of_goal(goal), CellXY(6, 6)) << tick;
        EXPECT_EQ(goal.kind, goal_byte(tie ? BotGoalKind::ZoneEntry : BotGoalKind::Item)) << tick;
        (tie ? tie_seen : no_tie_seen) = true;
    }
    EXPECT_TRUE(tie_seen && no_tie_seen);
}

}  // namespace
