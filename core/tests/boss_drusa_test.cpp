// Drusa: its heading and lane walk, the claw strip, the crystals and the spin ring, the planner's
// fairness and retries, its back-edge hits and reports, and its fight from its level by the
// pilot's tape, by idle players and by bots.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/src/campaign/boss/body.hpp"
#include "core/src/campaign/boss/hits.hpp"
#include "core/src/campaign/boss/level_boss.hpp"
#include "core/src/campaign/boss/table.hpp"
#include "core/src/campaign/chefes/drusa/drusa.hpp"
#include "core/src/campaign/level_starts.hpp"
#include "core/src/campaign/program_campaign.hpp"
#include "core/src/match/step.hpp"
#include "core/src/match/tape_replay.hpp"
#include "core/src/match/tick.hpp"
#include "core/src/rules/dynamite.hpp"
#include "core/src/state/rng.hpp"
#include "core/tests/support/boss_pilots/drusa_pilot.hpp"
#include "core/tests/support/boss_pilots/fight_checks.hpp"
#include "core/tests/support/boss_scene.hpp"
#include "core/tests/support/builders.hpp"
#include "core/tests/support/state_hash.hpp"

namespace dunavrel_core {
namespace {

// Drusa's level in play past its countdown and the intro: the body centred on its home (7, 5)
// heading Down in Roam with nothing left to walk, the player at (7, 10).
struct DruseScene : testing::BossScene {
    // The scene starts past the intro and with no walk left, so a test sets aux_c or calls plan
    // before it ticks. Crates are cleared so that the body, the strip and the ring meet only the
    // level's fixed cells and what the test itself places.
    explicit DruseScene(Difficulty difficulty = Difficulty::Normal)
        : BossScene("drusa", {.difficulty = difficulty, .clear_crates = true}) {
        BossState& b = boss();
        b.phase = {BossPhaseTag::Anda};
        // As the tests below use them, aux_a is the ticks left in a turn, aux_b the ticks the
        // player has been off its axis, aux_c the ticks left to walk and aux_e the failed attempts
        // at the current move. A value left over from the level's start would shift the counts
        // they check.
        b.aux_a = b.aux_b = b.aux_c = b.aux_d = b.aux_e = b.aux_f = 0;
        b.heading = b.facing = Direction::Down;
        put_boss(7, 5);
        put(0, 7, 10);
        // Without a helmet, a strike shows at once as a player who is no longer standing.
        game.players[0].helmet = 0;
    }
    const BossBehaviour& druse() { return drusa_behaviour(); }
    // Runs the boss's tick alone, not step_match, so time passes for the boss without the rest of
    // a match step.
    void tick() { druse().tick_boss(game, boss(), def(), 1); }
    // Jumps straight to one move of the cycle without the walks that lead up to it. The difficulty
    // is not taken from the scene: a scene built for another one has to pass it here too, as
    // WalkTimes does.
    void plan(uint8_t cycle, uint8_t difficulty = 1) {
        boss().cycle = cycle;
        drusa_plan_move(game, boss(), def(), difficulty);
    }
    // The scene does not clear the events between ticks, so this is a running total and not the
    // count for the last tick. The tests tie the numbers to moments: 0 a turn starting, 1 the claw
    // striking, 2 and 3 the crystals striking, 4 the spin starting, 5 a new stage, 6 the intro and
    // 7 the spin ending.
    size_t cues(uint8_t which) {
        return static_cast<size_t>(std::ranges::count_if(game.events, [&](const GameEvent& e) {
            return e.kind == EventKind::BossCue && e.cue() == which;
        }));
    }
};

// Stage 0's cycle positions.
constexpr uint8_t FIRST_WALK = 0;
constexpr uint8_t FIRST_CRYSTALS = 1;
// Position 2 is a second walk, so the stage runs walk, crystals, walk, claw, the same order the
// tape test checks.
constexpr uint8_t CLAW = 3;
// Stage 1's.
constexpr uint8_t SHORT_WALK = 0;
constexpr uint8_t SPIN = 2;

// Three by three around (7, 5) covers columns 6 to 8 and rows 4 to 6. The cells written out in the
// other tests follow from this, so a new size or home changes them too.
TEST(Druse, ItsDataAndTable) {
    DruseScene s;
    EXPECT_EQ(built_in_boss_behaviour(BossKind::Drusa), &drusa_behaviour());
    EXPECT_EQ(s.boss().width, 3);
    EXPECT_EQ(s.boss().height, 3);
    EXPECT_EQ(s.boss().health, 5);
    EXPECT_EQ(s.def().start, (CellXY{7, 5}));
}

// Walks are longest on Easy and shortest on Hard, and the second stage's walk is about two thirds
// of the first's: 140 against 210 on Normal.
TEST(Druse, WalkTimes) {
    struct Case {
        Difficulty difficulty;
        uint16_t walk, short_walk;
    };
    for (const Case c : {Case{Difficulty::Easy, 262, 175}, Case{Difficulty::Normal, 210, 140},
                         Case{Difficulty::Hard, 179, 119}}) {
        SCOPED_TRACE(c.walk);
        DruseScene s(c.difficulty);
        const auto d = static_cast<uint8_t>(c.difficulty);
        const BossPhase p = s.druse().begin_fight(s.game, s.boss(), s.def(), d);
        EXPECT_EQ(p.tag, BossPhaseTag::Anda);
        EXPECT_EQ(s.boss().aux_c, c.walk);
        // Health 2 belongs to the second stage, so the same cycle position 0 now plans the short
        // walk.
        s.boss().health = 2;
        s.plan(SHORT_WALK, d);
        EXPECT_EQ(s.boss().aux_c, c.short_walk);
    }
}

TEST(Druse, TurnsAfterTwentyTicksOffAxisAndIsUnhurtableWhileTurning) {
    DruseScene s;
    s.boss().x = cell_centre(8);  // on the lane it would strafe to
    s.boss().aux_c = 1000;        // a long walk
    s.put(0, 12, 5);              // to its right
    const std::vector<CellXY> back_before = boss_back_cells(s.boss());
    // aux_b gains one for each tick off axis, so 19 ticks leave it one short of the turn.
    for (int t = 1; t <= 19; ++t) s.tick();
    EXPECT_EQ(s.cues(0), 0u);
    EXPECT_EQ(s.boss().aux_b, 19);
    s.tick();
    EXPECT_EQ(s.cues(0), 1u) << "the turn starts on the 20th tick";
    EXPECT_EQ(s.boss().aux_a, 40);
    // facing takes the new direction as the turn starts, while heading keeps the old one until it
    // ends. Hits and the back edge go by heading, so the two must not be swapped.
    EXPECT_EQ(s.boss().facing, Direction::Right);
    // The turn lasts 40 ticks from aux_a. After 39 of them the old heading still holds, and the
    // nine body cells all refuse a blast, the back edge included.
    for (int t = 1; t <= 39; ++t) {
        s.tick();
        EXPECT_EQ(s.boss().heading, Direction::Down);
        for (const CellXY c : boss_body_cells(s.boss())) {
            EXPECT_FALSE(s.druse().hit_test(s.boss(), s.def(), c.x, c.y, HIT_BLAST));
        }
    }
    s.tick();
    EXPECT_EQ(s.boss().heading, Direction::Right);
    EXPECT_EQ(s.boss().aux_a, 0);
    // Its back is now its left column.
    EXPECT_TRUE(s.druse().hit_test(s.boss(), s.def(), 7, 5, HIT_BLAST));
    // The middle of the old back edge, (8, 4), is used because a corner would not tell the two
    // apart: (7, 4) lies on both the old top row and the new left column.
    EXPECT_FALSE(
        s.druse().hit_test(s.boss(), s.def(), back_before[1].x, back_before[1].y, HIT_BLAST));
}

TEST(Druse, StrafesToTheNearestLane) {
    struct Case {
        int32_t player_col;
        int32_t end_col;
    };
    // The body leaves its home column by one at most in these cases: players at 12 and 2 draw it
    // only to 8 and 6. Row 10 keeps the player no further to the side than below, five and five at
    // the widest.
    for (const Case c : {Case{7, 7}, Case{8, 8}, Case{12, 8}, Case{2, 6}}) {
        SCOPED_TRACE(c.player_col);
        DruseScene s;
        // The walk must outlast the 300 ticks below, or the planner would start another move
        // midway.
        s.boss().aux_c = 1000;
        s.put(0, c.player_col, 10);
        for (int t = 0; t < 300; ++t) s.tick();
        EXPECT_EQ(s.boss().x, cell_centre(c.end_col));
        EXPECT_EQ(s.boss().y, cell_centre(5));
    }
    // A player on the leading edge's way stops the step.
    DruseScene s;
    s.boss().aux_c = 1000;
    s.put(0, 9, 9);
    // The stick is what blocks here. Moving right from columns 6 to 8 the body needs column 9 in
    // rows 4 to 6, and (9, 4) is one of those cells. The player on (9, 9) only gives it a reason
    // to step right.
    s.game.dynamite.push_back(new_stick(s.game, 9, 4));
    s.tick();
    EXPECT_EQ(s.boss().x, cell_centre(7)) << "a stick on (9, 4) blocks the step right";
}

// The strip starts at the row or column next to the body and goes outward, with the lower
// coordinate first across it. Heading Down, it begins at (6, 7) and ends at (8, 9). The last two
// arguments are its width and its reach.
TEST(Druse, ClawStripPerHeading) {
    struct Case {
        Direction heading;
        CellXY first, last;
    };
    const Case cases[] = {
        {Direction::Down, {6, 7}, {8, 9}},
        {Direction::Up, {6, 3}, {8, 1}},
        {Direction::Left, {5, 4}, {3, 6}},
        {Direction::Right, {9, 4}, {11, 6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.heading));
        DruseScene s;
        s.boss().heading = c.heading;
        const std::vector<CellXY> strip = drusa_claw_cells(s.game, s.boss(), 3, 3);
        ASSERT_FALSE(strip.empty());
        EXPECT_EQ(strip.front(), c.first);
        EXPECT_EQ(strip.back(), c.last);
    }
    // The crystals in the way are skipped, not replaced; so is a wall, and the grid's edge.
    DruseScene s;
    s.boss().heading = Direction::Down;
    EXPECT_EQ(drusa_claw_cells(s.game, s.boss(), 3, 3).size(), 7u) << "(6, 8), (8, 8) crystals";
    s.boss().heading = Direction::Up;
    // Reach 4 upward covers rows 3 to 0, 12 cells. Two crystals and the three wall cells drop out,
    // which leaves 7.
    EXPECT_EQ(drusa_claw_cells(s.game, s.boss(), 3, 4).size(), 7u)
        << "(6, 2) and (8, 2) are crystals, row 0 the wall";
    // A strip is centred on the body, so width 4 becomes 3, and a reach of 1 gives 3 cells.
    EXPECT_EQ(drusa_claw_cells(s.game, s.boss(), 4, 1).size(), 3u) << "an even width, one less";
    EXPECT_TRUE(drusa_claw_cells(s.game, s.boss(), 3, 0).empty());
    // The ring is the border one cell wide around the body: 5 * 5 - 3 * 3 = 16.
    EXPECT_EQ(drusa_ring_cells(s.game, s.boss()).size(), 16u);
}

TEST(Druse, ClawWarnsStrikesAndRests) {
    DruseScene s;
    s.plan(CLAW);
    ASSERT_EQ(s.boss().phase.tag, BossPhaseTag::Garra);
    EXPECT_EQ(s.boss().phase.ticks, 80);
    EXPECT_EQ(s.game.events.back(), GameEvent::unit(EventKind::BossWarning));
    // The player is moved only after the plan, so the strike has to go by where they stand when
    // the warning runs out. From (7, 10) they were outside the strip, whose last row is 9.
    s.put(0, 7, 8);  // walked into the strip
    for (int t = 0; t < 79; ++t) s.tick();
    EXPECT_TRUE(s.game.players[0].standing());
    s.tick();
    EXPECT_FALSE(s.game.players[0].standing()) << "struck";
    ASSERT_EQ(s.boss().phase.tag, BossPhaseTag::Golpe);
    EXPECT_EQ(s.cues(1), 1u);
    // The strike phase lasts 16 ticks, and then the long window opens in which its back can be
    // reached.
    for (int t = 0; t < 16; ++t) s.tick();
    ASSERT_EQ(s.boss().phase.tag, BossPhaseTag::Janela);
    EXPECT_EQ(s.boss().phase.ticks, 240);
    // The window: its back edge for the bots, no warning, no danger.
    std::vector<CellXY> attack;
    s.druse().add_attack_cells(s.game, s.boss(), attack);
    EXPECT_EQ(attack, (std::vector<CellXY>{{6, 4}, {7, 4}, {8, 4}}));
    EXPECT_FALSE(s.druse().warning_cells(s.game, s.boss()).has_value());
    std::vector<DangerWindow> danger;
    s.druse().add_danger_cells(s.game, s.boss(), danger);
    EXPECT_TRUE(danger.empty());
    EXPECT_EQ(s.druse().bot_attack_bonus(s.game, s.boss(), s.def(), attack), 240);
    // While it cannot be hurt the back edge is no target, and both the cells and the bonus must
    // drop out, or bots would spend sticks on it.
    s.boss().invulnerable = 10;
    attack.clear();
    s.druse().add_attack_cells(s.game, s.boss(), attack);
    EXPECT_TRUE(attack.empty()) << "nothing while unhurtable";
    EXPECT_EQ(s.druse().bot_attack_bonus(s.game, s.boss(), s.def(), boss_back_cells(s.boss())), 0);
}

// The player is to the right while the body heads Down, so the planner starts the 40-tick turn
// instead of warning. This counts as a failed attempt: aux_e is 1 and the claw is planned again
// after 30 ticks of walk.
TEST(Druse, AClawOffItsHeadingTurnsFirst) {
    DruseScene s;
    s.put(0, 11, 5);
    s.plan(CLAW);
    EXPECT_EQ(s.boss().phase.tag, BossPhaseTag::Anda);
    EXPECT_EQ(s.boss().aux_a, 40);
    EXPECT_EQ(s.boss().aux_c, 30);
    EXPECT_EQ(s.boss().aux_e, 1);
    EXPECT_EQ(s.cues(0), 1u);
}

TEST(Druse, AHitDuringTheClawWarningBreaksItOff) {
    DruseScene s;
    s.plan(CLAW);
    ASSERT_EQ(s.boss().phase.tag, BossPhaseTag::Garra);
    damage_boss_at_cell(s.game, s.boss(), s.def(), 1, 7, 4, 0, HIT_BLAST);
    EXPECT_EQ(s.boss().health, 4);
    EXPECT_EQ(s.boss().phase.tag, BossPhaseTag::Anda);
    // The broken claw becomes 45 ticks of walk with no attempt counted. When they run out the
    // cycle moves on to 4, where a put-off claw would have kept its position and tried again.
    EXPECT_EQ(s.boss().aux_c, 45);
    EXPECT_EQ(s.boss().aux_e, 0);
    damage_boss_at_cell(s.game, s.boss(), s.def(), 1, 7, 6, 0, HIT_BLAST);
    EXPECT_EQ(s.boss().health, 4) << "its front row is not its back";
    for (int t = 0; t < 45; ++t) s.tick();
    EXPECT_EQ(s.boss().cycle, CLAW + 1) << "the claw is not retried";
    EXPECT_EQ(s.boss().aux_c, 210) << "the next walk";
}

TEST(Druse, CrystalsGoUnderThePlayerAndKeepAWayOut) {
    DruseScene s;
    s.put(0, 3, 9);
    const uint64_t before = s.game.rng;
    s.plan(FIRST_CRYSTALS);
    ASSERT_EQ(s.boss().phase.tag, BossPhaseTag::Cristais);
    EXPECT_GT(draws_between(before, s.game.rng), 100u) << "the shuffle of every candidate";
    const std::vector<CellXY>& cells = s.boss().cells;
    ASSERT_EQ(cells.size(), 6u);
    // The first cell is the player's own, so standing still is never an answer to the crystals.
    EXPECT_EQ(cells.front(), (CellXY{3, 9}));
    EXPECT_EQ(s.game.events.back(), GameEvent::unit(EventKind::BossAlert));
    const BodyRange r = boss_body_range(s.boss());
    // Every warned cell needs a neighbour that is floor, outside the body and not warned itself,
    // so a player on it can step clear before the strike.
    for (const CellXY c : cells) {
        const bool out = std::ranges::any_of(DIRECTIONS, [&](Direction d) {
            const CellXY n{c.x + dir_dx(d), c.y + dir_dy(d)};
            const bool body =
                n.x >= r.col_min && n.x <= r.col_max && n.y >= r.row_min && n.y <= r.row_max;
            return s.game.cell_at(n.x, n.y).kind() == CELL_FLOOR && !body &&
                   std::ranges::find(cells, n) == cells.end();
        });
        EXPECT_TRUE(out) << c.x << ", " << c.y;
    }
    // They strike after 60 ticks and stay listed 50 more.
    for (int t = 0; t < 59; ++t) s.tick();
    EXPECT_TRUE(s.game.players[0].standing());
    s.tick();
    EXPECT_FALSE(s.game.players[0].standing());
    EXPECT_EQ(s.cues(2), 1u);
    // One cue 2 and five of cue 3 add up to the six cells.
    EXPECT_EQ(s.cues(3), 5u);
    EXPECT_EQ(s.boss().cycle, FIRST_CRYSTALS + 1);
    // The cycle has already moved on while the struck cells stay listed, so a non-empty list does
    // not mean that crystals are still to come.
    for (int t = 0; t < 49; ++t) s.tick();
    EXPECT_FALSE(s.boss().cells.empty());
    s.tick();
    EXPECT_TRUE(s.boss().cells.empty());
}

// A hit breaks off the claw's warning but not the crystals'. The hit takes health from 3 to 2 and
// changes the stage at once, with cue 5, yet the first move of the new stage waits until the
// crystals have struck.
TEST(Druse, AStageChangeDuringTheCrystalsLetsThemStrikeFirst) {
    DruseScene s;
    s.boss().health = 3;
    s.plan(FIRST_CRYSTALS);
    ASSERT_EQ(s.boss().phase.tag, BossPhaseTag::Cristais);
    // One tick is left, so the next tick after the hit is the strike.
    s.boss().phase.ticks = 1;
    s.boss().aux_a = 0;
    damage_boss_at_cell(s.game, s.boss(), s.def(), 1, 7, 4, 0, HIT_BLAST);
    EXPECT_EQ(s.boss().stage, 1);
    EXPECT_EQ(s.boss().phase.tag, BossPhaseTag::Cristais) << "not broken off";
    EXPECT_EQ(s.cues(5), 1u);
    s.tick();
    EXPECT_EQ(s.cues(2), 1u) << "the crystals struck";
    EXPECT_EQ(s.boss().cycle, 0) << "the new stage from its first move";
    EXPECT_EQ(s.boss().phase.tag, BossPhaseTag::Anda);
    EXPECT_EQ(s.boss().aux_c, 140);
}

TEST(Druse, RejectedMovesRetryEightTimesThenSkip) {
    DruseScene s;
    // Every floor cell but the border row 11 holds a crystal... no: a grid with fewer than three
    // usable cells. Floor the whole inside with crates but for two cells.
    for (int32_t row = 1; row <= 11; ++row) {
        for (int32_t col = 1; col <= 13; ++col) {
            // Only (1, 10) and (2, 10) stay floor, too few for the crystals, so each attempt fails
            // in the same way.
            if (s.game.cell_at(col, row).kind() == CELL_FLOOR && !(row == 10 && col <= 2)) {
                s.game.cells[cell_index(col, row, s.game.width)] = Cell::empty_crate();
            }
        }
    }
    const uint64_t before = s.game.rng;
    s.plan(FIRST_CRYSTALS);
    EXPECT_EQ(s.boss().phase.tag, BossPhaseTag::Anda);
    EXPECT_EQ(s.boss().aux_e, 1);
    EXPECT_EQ(s.boss().aux_c, 30);
    // Two cells left to shuffle cost a single draw. Rejecting the move before the shuffle would
    // shift the random numbers of everything that follows and break recorded fights.
    EXPECT_EQ(draws_between(before, s.game.rng), 1u) << "a failed attempt still shuffles";
    // Each failure keeps the cycle position, adds one to aux_e and walks 30 ticks before the next
    // try.
    for (int attempt = 2; attempt <= 8; ++attempt) {
        for (int t = 0; t < 30; ++t) s.tick();
        EXPECT_EQ(s.boss().cycle, FIRST_CRYSTALS);
        EXPECT_EQ(s.boss().aux_e, attempt);
    }
    // The eighth failure also waits its 30 ticks, so the move is dropped 8 * 30 = 240 ticks after
    // the first try, and the count starts from zero for the next one.
    for (int t = 0; t < 30; ++t) s.tick();
    EXPECT_EQ(s.boss().cycle, FIRST_CRYSTALS + 1) << "the eighth failure moves on";
    EXPECT_EQ(s.boss().aux_e, 0);
    EXPECT_EQ(s.boss().aux_c, 210);
}

TEST(Druse, ADynamiteOnAWarnedCellPutsTheClawOff) {
    DruseScene s;
    Dynamite d = new_stick(s.game, 7, 9);
    d.fuse = 100;  // within 90 of the warning's 80
    d.power = 1;
    d.owner = ENEMY_OWNER;
    // (7, 9) is in the last row of the strip for heading Down. The fuse and the warning end 100 -
    // 80 = 20 ticks apart, inside the margin of 90, so the player would face the blast and the
    // claw too close together.
    s.game.dynamite.push_back(d);
    s.plan(CLAW);
    EXPECT_EQ(s.boss().phase.tag, BossPhaseTag::Anda);
    EXPECT_EQ(s.boss().aux_e, 1);
}

TEST(Druse, SpinWarnsSpinsAndRestsSideways) {
    DruseScene s;
    s.boss().health = 2;
    s.boss().stage = 1;
    s.plan(SPIN);
    ASSERT_EQ(s.boss().phase.tag, BossPhaseTag::Giro);
    EXPECT_EQ(s.boss().phase.ticks, 80);
    std::vector<DangerWindow> danger;
    s.druse().add_danger_cells(s.game, s.boss(), danger);
    ASSERT_EQ(danger.size(), 16u);
    EXPECT_EQ(danger[0].first, 80);
    // The window runs from the end of the warning to the end of the spin, 80 + 120 = 200.
    EXPECT_EQ(danger[0].last, 200) << "past the warning by the spin";
    for (int t = 0; t < 80; ++t) s.tick();
    ASSERT_EQ(s.boss().phase.tag, BossPhaseTag::Gira);
    EXPECT_EQ(s.cues(4), 1u);
    const auto w = s.druse().warning_cells(s.game, s.boss());
    ASSERT_TRUE(w.has_value());
    // The ring is still reported as a warning once the spin has begun, with its ticks equal to its
    // total.
    EXPECT_EQ(w->ticks, w->total);
    for (const CellXY c : boss_body_cells(s.boss())) {
        EXPECT_FALSE(s.druse().hit_test(s.boss(), s.def(), c.x, c.y, HIT_BLAST));
    }
    const uint64_t before = s.game.rng;
    for (int t = 0; t < 120; ++t) s.tick();
    ASSERT_EQ(s.boss().phase.tag, BossPhaseTag::Janela);
    EXPECT_EQ(s.boss().phase.ticks, 210);
    // The single draw picks between left and right. With the player straight below, either one
    // turns its back edge to a side and not away from them.
    EXPECT_EQ(draws_between(before, s.game.rng), 1u);
    EXPECT_TRUE(s.boss().heading == Direction::Left || s.boss().heading == Direction::Right)
        << "the player straight below: it ends turned to the side";
    EXPECT_EQ(s.cues(7), 1u);
}

TEST(Druse, TheIntroCuesOnceAtSeventyTicksLeft) {
    CampaignRun run = new_campaign_run(*program_campaign(), Difficulty::Normal, false, 1);
    Tape tape = new_attempt(*program_campaign(), "drusa", run, 1, 0, 7);
    GameState g = *tape_game(program_campaign(), tape);
    std::vector<uint16_t> at;
    while (level_boss(g)->record->phase.tag == BossPhaseTag::Entrada ||
           g.phase.tag == MatchPhaseTag::Countdown) {
        // Read before the step, so 70 is the count going into the tick that sends the cue.
        // Collecting every match in a list also makes a second cue fail the test.
        const uint16_t left = level_boss(g)->record->phase.ticks;
        step_match(g);
        for (const GameEvent& e : g.events) {
            if (e.kind == EventKind::BossCue && e.cue() == 6) at.push_back(left);
        }
        // The events are cleared after each step, or one cue would be counted again on later
        // ticks.
        g.events.clear();
    }
    EXPECT_EQ(at, std::vector<uint16_t>{70});
}

TEST(Druse, Reports) {
    struct Case {
        BossPhaseTag tag;
        bool warning;
        size_t danger;
        size_t attack;
    };
    // Danger is 7 for the claw, its 9 cells less two crystals, 16 for the ring, and 2 for the
    // crystals' own list. The back edge is offered to bots only in the claw's phases and the
    // window.
    const Case cases[] = {
        {BossPhaseTag::Anda, false, 0, 0},    {BossPhaseTag::Garra, true, 7, 3},
        {BossPhaseTag::Golpe, false, 7, 3},   {BossPhaseTag::Janela, false, 0, 3},
        {BossPhaseTag::Cristais, true, 2, 0}, {BossPhaseTag::Giro, true, 16, 0},
        {BossPhaseTag::Gira, true, 16, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(boss_phase_name(c.tag));
        DruseScene s;
        s.boss().phase = {c.tag, 30, 80};
        // The list is filled in every case, so a phase that should not read it would show up as
        // two extra cells.
        s.boss().cells = {{2, 2}, {3, 9}};
        EXPECT_EQ(s.druse().warning_cells(s.game, s.boss()).has_value(), c.warning);
        std::vector<DangerWindow> danger;
        s.druse().add_danger_cells(s.game, s.boss(), danger);
        EXPECT_EQ(danger.size(), c.danger);
        std::vector<CellXY> attack;
        s.druse().add_attack_cells(s.game, s.boss(), attack);
        EXPECT_EQ(attack.size(), c.attack);
    }
}

// The recording made with this seed is compared with the committed tape, so changing it needs a
// new tape, and with it new values for the two hashes below.
constexpr uint64_t DRUSA_PILOT_SEED = 21;

TEST(DruseFight, ThePilotsTapeIsTheOneCommitted) {
    testing::expect_pilot_records_committed_tape("drusa", testing::drusa_pilot(), DRUSA_PILOT_SEED);
}

TEST(DruseFight, TheTapeBeatsDrusa) {
    const auto replay = testing::replay_committed_boss_tape("drusa");
    ASSERT_TRUE(replay.has_value());
    const testing::BossReplay& r = *replay;
    // Stage 0 as the fight opens: walk, crystals, walk, then the claw's warning, strike and
    // window, each with its length.
    const std::vector<BossPhase> opening = {
        {BossPhaseTag::Anda},      {BossPhaseTag::Cristais, 60, 60},
        {BossPhaseTag::Anda},      {BossPhaseTag::Garra, 80, 80},
        {BossPhaseTag::Golpe, 16}, {BossPhaseTag::Janela, 240, 240}};
    // The recorded phases begin with the intro, so the opening sits one place further on and needs
    // one more entry than the list holds.
    ASSERT_GE(r.phases.size(), opening.size() + 1);
    EXPECT_EQ(r.phases[0].tag, BossPhaseTag::Entrada);
    for (size_t i = 0; i < opening.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(r.phases[i + 1].tag, opening[i].tag);
        // A walk keeps its length in aux_c and not in the phase's ticks, so its zero here means
        // that the length is not compared.
        if (opening[i].ticks != 0) {
            EXPECT_EQ(r.phases[i + 1].ticks, opening[i].ticks);
        }
    }
    EXPECT_GE(r.phase_ticks[2] - r.phase_ticks[1], 210u)
        << "the first walk, a step may end it later";
    // Stage 1 spins: 80 of warning, 120 of spin, a window of 210.
    const auto spin = std::ranges::find(r.phases, BossPhaseTag::Gira, &BossPhase::tag);
    ASSERT_NE(spin, r.phases.end());
    // i - 1 cannot run below the start, since the first phase was found above to be the intro.
    const auto i = static_cast<size_t>(spin - r.phases.begin());
    EXPECT_EQ(r.phases[i - 1].tag, BossPhaseTag::Giro);
    EXPECT_EQ(r.phases[i - 1].ticks, 80);
    EXPECT_EQ(r.phases[i].ticks, 120);
    ASSERT_LT(i + 1, r.phases.size());
    EXPECT_EQ(r.phases[i + 1].tag, BossPhaseTag::Janela);
    EXPECT_EQ(r.phases[i + 1].ticks, 210);
    // The two hashes pin the end state and the events of the whole fight, so a changed rule can
    // fail here even when the phases keep their order and lengths.
    EXPECT_EQ(testing::state_hash(r.end), 0x9e1be51a17d49b7eu);
    EXPECT_EQ(testing::events_hash(r.events), 0xbb42045e29e5eb56u);
}

TEST(DruseFight, FourIdlePlayersOnHardLose) {
    // The players never act, so the boss's own attacks have to lose them the level.
    EXPECT_EQ(testing::idle_fight("drusa", Difficulty::Hard, 4, 3, 60'000).outcome,
              LevelOutcome::Failed);
}

TEST(DruseFight, FourBotsKeepMoving) {
    // Comparing with an empty list makes a failure print the stalls themselves and not just how
    // many there were.
    EXPECT_EQ(testing::watch_bots("drusa", 5, testing::bot_watch_ticks(), 600).stalls,
              std::vector<std::string>{});
}

}  // namespace
}  // namespace dunavrel_core
