// The bot stage of the tick: who it touches, the flee test, the Reverse swap, battle royale's
// quiet start, the remote charge and the odd random stick.
#include <gtest/gtest.h>

#include "core/src/bots/bot_bombs.hpp"
#include "core/src/bots/bot_stage.hpp"
#include "core/src/match/step.hpp"
#include "core/src/state/game.hpp"
#include "core/tests/support/bot_scene.hpp"
#include "core/tests/support/bot_soak.hpp"

using namespace dunavrel_core;
using namespace dunavrel_core::testing;

namespace {

// Tests the bot stage and the bomb decisions behind it on tiny hand-drawn maps, plus one full
// battle royale match. Some tests set up a state and call bot_stage once, then read the input byte
// and the goal left in the player's bot memory. Others go through step_match, to see what the
// input does to the player or how it changes over time. The last two skip the stage and call
// should_detonate and random_bomb_roll directly.
TEST(BotStage, LeavesHumansAloneAndSilencesBotsThatCannotThink) {
    struct Case {
        const char* name;
        void (*set)(PlayerState&);
        bool human;
    };
    // A human is marked in the same goal.kind byte that holds a bot's goal, so the control value
    // must stay distinct from the goal kinds. The other cases remain bots and change one condition
    // each.
    const Case cases[] = {
        {"a human", [](PlayerState& p) { p.bot_memory.goal.kind = CONTROL_HUMAN; }, true},
        {"a stunned bot", [](PlayerState& p) { p.stun_ticks = 5; }, false},
        {"a bot holding dynamite", [](PlayerState& p) { p.holding.tag = 1; }, false},
        {"a bot in a cage lift", [](PlayerState& p) { p.ground = Ground::InCage; }, false},
    };
    for (const Case& c : cases) {
        GameState g = bots_on({"#######", "#0...1#", "#######"}, 2);
        PlayerState& p = g.players[0];
        c.set(p);
        // Both input bytes are filled beforehand, so a stage that merely skipped the bot would
        // leave them set and fail. For the human the same bytes must survive untouched.
        p.input = INPUT_ACTION | INPUT_RIGHT;
        p.bot_memory.last_input = INPUT_ACTION;
        const PlayerState before = p;
        bot_stage(g);
        if (c.human) {
            EXPECT_EQ(g.players[0], before) << c.name;
        } else {
            EXPECT_EQ(g.players[0].input, 0) << c.name;
            EXPECT_EQ(g.players[0].bot_memory.last_input, 0) << c.name;
        }
    }
}

// The bot stands on its own stick (60 ticks left, power 1) at the closed end of a corridor,
// 100 units right of its cell centre: the first safe cell is 14 + 16 = 30 ticks away.
TEST(BotStage, FleesByItsMarginRookieWaitsHardRuns) {
    struct Case {
        BotLevel level;
        bool flees;  // 60 <= 30 + margin + 16
    };
    // With 60 ticks left and 30 + 16 needed, a bot flees once its margin is at least 14. Rookie
    // must therefore lie below that and Hard at or above it.
    for (const Case c : {Case{BotLevel::Rookie, false}, Case{BotLevel::Hard, true}}) {
        GameState g = bots_on({"#####", "#..0#", "#####", "#1###", "#####"}, 2, c.level);
        g.players[0].x += 100;
        add_stick(g, 3, 1, 0, 1, 60);
        const BotView v = bot_view(g, 0, true);
        // These two asserts pin the numbers the case rests on. If walking speed or fuse handling
        // changes, they fail first and show that the scene needs new figures.
        ASSERT_EQ(v.route.arrival_at({1, 1}), 30u);
        ASSERT_EQ(danger_from_at(v.threats, {3, 1}), 60u);
        bot_stage(g);
        const BotGoal& goal = g.players[0].bot_memory.goal;
        EXPECT_EQ(goal.kind == goal_byte(BotGoalKind::Flee), c.flees) << static_cast<int>(c.level);
        if (c.flees) {
            EXPECT_EQ(CellXY(goal.col, goal.row), CellXY(1, 1));
            EXPECT_EQ(goal.deadline, 240);
        }
    }
}

TEST(BotStage, UnderReverseTheBotStillWalksWhereItMeans) {
    for (const bool cursed : {false, true}) {
        GameState g = bots_on({"#########", "#0.....i#", "#########", "#1#######", "#########"}, 2);
        if (cursed) {
            g.players[0].curse = CurseKind::Reverse;
            g.players[0].curse_ticks = 600;
        }
        const int32_t x0 = g.players[0].x;
        for (int i = 0; i < 30; ++i) step_match(g);
        const PlayerState& p = g.players[0];
        // A cell is 256 units wide, so the bot must get more than one cell to the right in 30
        // steps. The curse lasts 600 ticks and covers the whole walk.
        EXPECT_GT(p.x, x0 + 256) << "cursed " << cursed;
        const uint8_t meant = p.bot_memory.last_input;
        // last_input keeps the direction the bot meant, while input holds what the movement code
        // receives. Under Reverse it is swapped beforehand, so the curse turns it back.
        EXPECT_EQ(p.input, cursed ? swap_directions(meant) : meant);
    }
}

TEST(BotStage, NoBattleRoyaleBotLaysDynamiteBeforeTick300) {
    GameState g = make_match(br_bot_match(1, 2026));
    finish_countdown(g);
    bool bombs_later = false;
    while (g.tick < 900) {
        step_match(g);
        for (const PlayerState& p : g.players) {
            if (p.is_human() || (p.input & INPUT_ACTION) == 0) continue;
            EXPECT_GE(g.tick, 300u) << "slot " << int{p.slot};
            bombs_later = true;
        }
        g.events.clear();
    }
    // Without this, bots that never press the action button would pass the check on tick 300.
    EXPECT_TRUE(bombs_later);
}

// A rival stands in the blast of the bot's remote charge; the bot's own cell decides.
TEST(BotBombs, RemoteChargeIsNeverFiredOverTheBotsOwnCell) {
    struct Case {
        const char* name;
        int32_t bot_x;
        bool fire;
    };
    const Case cases[] = {{"bot inside the blast", 3, false}, {"bot outside it", 6, true}};
    for (const Case& c : cases) {
        GameState g = bots_on({"#########", "#1.....0#", "#########"}, 2);
        put_player(g, 0, c.bot_x, 1);
        // Power 2 from (2, 1) covers columns 1 to 4 of the row. The rival at 1 is hit in both
        // cases; the bot is inside at 3 and outside at 6.
        const int32_t id = add_stick(g, 2, 1, 0, 2, 150);
        g.dynamite.back().remote = 1;
        g.dynamite.back().age = 50;
        (void)id;
        const CellXY rival[] = {{1, 1}};
        EXPECT_EQ(should_detonate(g, 0, rival), c.fire) << c.name;
    }
}

TEST(BotBombs, RandomRollIsAHashOfTwelveTickSlices) {
    GameState g = bots_on({"#####", "#0..#", "#####", "#1###", "#####"}, 2);
    int fired_quiet8 = 0;
    int fired_quiet18 = 0;
    int slices = 0;
    bool slices_agree = true;
    for (uint32_t t = 0; t < 120000; t += 12) {
        g.tick = t;
        fired_quiet8 += random_bomb_roll(g, 0, 1, 1, {}, 8) ? 1 : 0;
        const bool r = random_bomb_roll(g, 0, 1, 1, {}, 18);
        fired_quiet18 += r ? 1 : 0;
        // The last tick of the slice must roll the same as its first, so a bot asked on several
        // ticks of one slice does not get extra chances.
        g.tick = t + 11;
        slices_agree = slices_agree && random_bomb_roll(g, 0, 1, 1, {}, 18) == r;
        ++slices;
    }
    EXPECT_EQ(fired_quiet8, 0) << "8 / 9 is 0";
    EXPECT_TRUE(slices_agree);
    // The run covers 10000 slices, so 2 per cent is about 200 hits; the bounds accept 101 to 299.
    // The roll depends on the tick, so the count is the same on every run.
    EXPECT_GT(fired_quiet18, slices * 1 / 100);
    EXPECT_LT(fired_quiet18, slices * 3 / 100) << "18 / 9 = 2 per cent";
    const CellXY near[] = {{3, 1}};
    int fired_near = 0;
    for (uint32_t t = 0; t < 12000; t += 12) {
        g.tick = t;
        fired_near += random_bomb_roll(g, 0, 1, 1, near, 18) ? 1 : 0;
    }
    // Over 1000 slices, 18 per cent is about 180 hits. The bound of 100 lies far above the 20 or
    // so expected with no rival near.
    EXPECT_GT(fired_near, 1000 * 10 / 100) << "a rival within 6 cells keeps all 18 per cent";
}

}  // namespace
