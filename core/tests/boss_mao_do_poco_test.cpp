// The hand in the well: its arena, hands, cages, eye and sweep, its planning and what it tells
// the bots, and its fight from its level by the pilot's tape, by idle players and by bots.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "core/src/campaign/boss/escape_check.hpp"
#include "core/src/campaign/boss/hits.hpp"
#include "core/src/campaign/boss/level_boss.hpp"
#include "core/src/campaign/boss/table.hpp"
#include "core/src/campaign/chefes/mao_do_poco/bot_support.hpp"
#include "core/src/campaign/chefes/mao_do_poco/cages.hpp"
#include "core/src/campaign/chefes/mao_do_poco/fight.hpp"
#include "core/src/campaign/chefes/mao_do_poco/hands.hpp"
#include "core/src/campaign/chefes/mao_do_poco/planner.hpp"
#include "core/src/match/tick.hpp"
#include "core/src/state/game_map.hpp"
#include "core/src/state/rng.hpp"
#include "core/src/state/units.hpp"
#include "core/tests/support/boss_pilots/fight_checks.hpp"
#include "core/tests/support/boss_pilots/mao_do_poco_pilot.hpp"
#include "core/tests/support/boss_scene.hpp"
#include "core/tests/support/builders.hpp"
#include "core/tests/support/state_hash.hpp"
#include "core/tests/support/tick_builders.hpp"

namespace dunavrel_core {
namespace {

const BossBehaviour& hand_boss() {
    return mao_do_poco_behaviour();
}

// The hand's level in play past its countdown, the intro over, the boss resting in a pause, the
// players away from the arena's middle.
struct PocoScene : testing::BossScene {
    explicit PocoScene(uint8_t people = 1)
        : BossScene("mao-do-poco", {.people = people, .clear_crates = true}) {
        boss().phase = {BossPhaseTag::Pausa, 100};
    }
    BossPiece& hand(size_t h) { return boss().pieces[h]; }
    // A grab hand lying over the block whose top-left cell is (col, row).
    void lay(size_t h, int32_t col, int32_t row, uint8_t state, uint16_t countdown) {
        hand(h) = {(col + 1) * CELL_UNITS, (row + 1) * CELL_UNITS, state, 120};
        poco_hand_countdown(boss(), h) = countdown;
    }
    void tick() { hand_boss().tick_boss(game, boss(), def(), 1); }
    // The boss at the start of a move of the cycle at `cycle` in the stage of `health`.
    void plan(uint8_t cycle, uint8_t health = 6) {
        boss().health = health;
        boss().stage = static_cast<uint8_t>(stage_for_health(boss(), def()));
        boss().cycle = cycle;
        poco_plan_move(game, boss(), def(), 1);
    }
};

GameEvent cue(PocoCue c, int32_t col, int32_t row) {
    return GameEvent::boss_cue(BossKind::MaoDoPoco, static_cast<uint8_t>(c), col, row);
}

TEST(PitHand, ArenaCagesAndEye) {
    PocoScene s;
    EXPECT_EQ(built_in_boss_behaviour(BossKind::MaoDoPoco), &hand_boss());
    EXPECT_TRUE(hand_boss().relaxes_floor_reach());
    EXPECT_EQ(s.boss().health, 6);
    const Layout& layout = game_map_def(s.game);
    const PocoCages cages = poco_cage_cells(layout, s.boss());
    EXPECT_EQ(cages.upper, (std::vector<CellXY>{{4, 3}, {7, 3}}));
    EXPECT_EQ(cages.lower, (std::vector<CellXY>{{2, 8}, {12, 8}}));
    EXPECT_EQ(poco_eye_cage(layout, s.boss()), (CellXY{7, 3}));
    EXPECT_EQ(poco_lowest_cage_row(layout, s.boss()), std::make_pair(1, 3));
    EXPECT_EQ(poco_eye_cell(s.boss()), (CellXY{7, 1}));
    EXPECT_EQ(poco_first_arena_row(s.game, s.boss()), 5);
    EXPECT_EQ(poco_grab_warning(s.def()), 75);
    EXPECT_EQ(poco_sweep_warning(s.def()), 90);
    // The hands as the level starts them: home in the lower cages, the sweep hand idle.
    ASSERT_EQ(s.boss().pieces.size(), 3u);
    EXPECT_EQ(s.hand(0), (BossPiece{cell_centre(2), cell_centre(8), HAND_HOME, 0}));
    EXPECT_EQ(s.hand(1), (BossPiece{cell_centre(12), cell_centre(8), HAND_HOME, 0}));
    EXPECT_EQ(s.hand(2), (BossPiece{0, 0, SWEEP_IDLE, 0}));
    // The eye is hit only on its three cells, and only while it is open.
    for (const BossPhaseTag tag :
         {BossPhaseTag::Olho, BossPhaseTag::Desperta, BossPhaseTag::Pausa}) {
        s.boss().phase = {tag, 100, 270};
        for (int32_t col = 4; col <= 10; ++col) {
            for (int32_t row = 0; row <= 3; ++row) {
                const bool eye = tag == BossPhaseTag::Olho && row == 1 && col >= 6 && col <= 8;
                EXPECT_EQ(hand_boss().hit_test(s.boss(), s.def(), col, row, HIT_BLAST), eye)
                    << boss_phase_name(tag) << " " << col << "," << row;
                EXPECT_EQ(hand_boss().weak_spot_at(s.boss(), s.def(), col, row), eye);
            }
        }
    }
}

TEST(PitHand, BlastsOnTheHands) {
    struct Case {
        const char* name;
        uint8_t state;
        bool absorbed;
    };
    const Case cases[] = {
        {"down: recoils", HAND_DOWN, true},
        {"recoiling: shrugs it off", HAND_RECOILING, true},
        {"lifting: reaches the boss", HAND_LIFTING, false},
        {"shadow: reaches the boss", HAND_SHADOW, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PocoScene s;
        s.boss().aux_f = 300;
        s.lay(1, 5, 6, c.state, 50);
        const uint8_t health = s.boss().health;
        damage_boss_at_cell(s.game, s.boss(), s.def(), 1, 6, 7, 0, HIT_BLAST);
        EXPECT_EQ(s.boss().health, health);
        EXPECT_EQ(s.boss().invulnerable, 0);
        if (c.absorbed) {
            EXPECT_EQ(s.hand(1).c, HAND_RECOILING);
            EXPECT_EQ(s.boss().aux_b, c.state == HAND_DOWN ? 300 : 50);
            const std::vector<GameEvent> want =
                c.state == HAND_DOWN ? std::vector<GameEvent>{cue(PocoCue::HandRecoils, 6, 7)}
                                     : std::vector<GameEvent>{};
            EXPECT_EQ(s.game.events, want);
        } else {
            EXPECT_EQ(s.hand(1).c, c.state);
            EXPECT_EQ(s.game.events,
                      std::vector<GameEvent>{GameEvent::at(EventKind::BossImmune, 6, 7)});
        }
    }
}

TEST(PitHand, TheSlam) {
    PocoScene s;
    s.put(0, 6, 7);
    s.game.players[0].helmet = 1;
    s.lay(0, 5, 6, HAND_SHADOW, 1);
    // A stick lying under the hand, and one beside it.
    testing::add_stick(s.game, 5, 6, 0, 2, 100);
    testing::add_stick(s.game, 8, 6, 0, 2, 100);
    s.tick();
    EXPECT_EQ(s.hand(0).c, HAND_DOWN);
    EXPECT_EQ(s.boss().aux_a, 120);
    EXPECT_TRUE(s.game.players[0].standing()) << "the helmet takes the slam";
    EXPECT_EQ(s.game.players[0].helmet, 0);
    EXPECT_EQ(s.game.players[0].shield_ticks, 120);
    EXPECT_EQ(s.game.dynamite[0].fuse, 0) << "goes off on its next update";
    EXPECT_EQ(s.game.dynamite[1].fuse, 100);
    EXPECT_EQ(s.boss_cues(),
              (std::vector<GameEvent>{
                  cue(PocoCue::HandSlams, 5, 6), cue(PocoCue::HandSlamsAround, 6, 6),
                  cue(PocoCue::HandSlamsAround, 5, 7), cue(PocoCue::HandSlamsAround, 6, 7)}));
    EXPECT_TRUE(hand_boss().covers_cell(s.boss(), 6, 7));
    // Protected, the player is not struck by the next slam.
    s.lay(1, 5, 6, HAND_SHADOW, 1);
    s.tick();
    EXPECT_TRUE(s.game.players[0].standing());
    // Without a helmet or protection a slam downs the player.
    s.game.players[0].shield_ticks = 0;
    s.lay(1, 5, 6, HAND_SHADOW, 1);
    s.tick();
    EXPECT_FALSE(s.game.players[0].standing());
    // Down 120 ticks, lifting 20, then home in its cage.
    PocoScene t;
    t.lay(0, 5, 6, HAND_DOWN, 1);
    t.tick();
    EXPECT_EQ(t.hand(0).c, HAND_LIFTING);
    EXPECT_EQ(t.boss().aux_a, 20);
    for (int i = 0; i < 20; ++i) t.tick();
    EXPECT_EQ(t.hand(0), (BossPiece{cell_centre(2), cell_centre(8), HAND_HOME, 0}));
}

TEST(PitHand, StageZeroMoves) {
    PocoScene s;
    s.put(0, 7, 11);
    s.boss().phase = hand_boss().begin_fight(s.game, s.boss(), s.def(), 1);
    std::vector<std::pair<BossPhaseTag, int>> runs{{s.boss().phase.tag, 1}};
    for (int i = 0; i < 1500; ++i) {
        s.tick();
        if (s.boss().phase.tag == runs.back().first) {
            ++runs.back().second;
        } else {
            runs.push_back({s.boss().phase.tag, 1});
        }
    }
    // The sweep waits in 30-tick retries until the grab's hand is back in its cage; the eye's
    // closing tick runs into the next cycle's opening wait.
    using T = BossPhaseTag;
    const std::vector<std::pair<BossPhaseTag, int>> want = {
        {T::Pausa, 180}, {T::Agarra, 115},  {T::Pausa, 120}, {T::Varre, 257},
        {T::Pausa, 150}, {T::Desperta, 75}, {T::Olho, 270},  {T::Pausa, 181}};
    ASSERT_GE(runs.size(), want.size());
    runs.resize(want.size());
    EXPECT_EQ(runs, want);
    // The eye stirs, opens and, left alone, closes: each cue once, at the eye.
    for (const PocoCue c : {PocoCue::EyeStirs, PocoCue::EyeOpens, PocoCue::EyeCloses}) {
        EXPECT_EQ(std::ranges::count(s.game.events, cue(c, 7, 1)), 1) << int(c);
    }
}

TEST(PitHand, DamageClosesTheEyeAndStagesBeginAnew) {
    struct Case {
        const char* name;
        uint8_t health;  // before the hit, of 6
        uint8_t stage_after;
        BossPhaseTag next;
    };
    const Case cases[] = {
        {"stage 0 moves on to its next move", 6, 0, BossPhaseTag::Pausa},
        {"into stage 1: the cages break down", 4, 1, BossPhaseTag::Troca},
        {"into stage 2: the cages break down", 2, 2, BossPhaseTag::Troca},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PocoScene s;
        s.put(0, 7, 11);
        s.plan(4, c.health);
        s.boss().phase = {BossPhaseTag::Olho, 200, 270};
        s.game.events.clear();
        damage_boss_at_cell(s.game, s.boss(), s.def(), 1, 7, 1, 0, HIT_BLAST);
        EXPECT_EQ(s.boss().health, c.health - 1);
        EXPECT_EQ(s.boss().phase, (BossPhase{BossPhaseTag::Pausa, 1}));
        EXPECT_EQ(s.boss().stage, c.stage_after);
        const bool changed = c.stage_after != 0;
        EXPECT_EQ(s.boss().cycle, changed ? 255 : 4);
        std::vector<GameEvent> want = {GameEvent::boss_hit(s.boss().health, 7, 1),
                                       cue(PocoCue::Damaged, 7, 1)};
        if (changed) {
            want.push_back(GameEvent::boss_stage(c.stage_after));
            want.push_back(cue(PocoCue::NewStage, 7, 1));
        }
        EXPECT_EQ(s.game.events, want) << "no cue 2: the eye does not close on its own";
        s.game.events.clear();
        s.tick();
        EXPECT_EQ(s.boss().phase.tag, c.next);
        EXPECT_EQ(s.boss().cycle, changed ? 0 : 5);
        if (!changed) continue;
        EXPECT_EQ(s.boss_cues(), std::vector<GameEvent>{cue(PocoCue::CagesBreak, 7, 3)});
        EXPECT_EQ(s.boss().phase.ticks, 90);
        for (const CageLift& lift : poco_cages(s.game)->lifts) EXPECT_EQ(lift.cooldown, 90);
    }
}

TEST(PitHand, TheCagesSwapPartners) {
    PocoScene s;
    EXPECT_EQ(poco_target_cage(s.game, s.boss()), (CellXY{2, 8}));
    s.plan(0, 3);
    ASSERT_EQ(s.boss().phase.tag, BossPhaseTag::Troca);
    s.game.events.clear();
    for (int i = 0; i < 89; ++i) s.tick();
    EXPECT_EQ(s.boss().aux_d, 2) << "the ticks left as this tick found them";
    EXPECT_EQ(poco_target_cage(s.game, s.boss()), (CellXY{2, 8}));
    s.tick();
    EXPECT_EQ(s.boss().aux_d, 0);
    EXPECT_EQ(s.boss_cues().front(), cue(PocoCue::CagesSwapped, 7, 3));
    EXPECT_EQ(poco_target_cage(s.game, s.boss()), (CellXY{12, 8}));
    EXPECT_EQ(s.boss().cycle, 1);
    // The advice follows the new partner: its spots lie right of it.
    const std::vector<KickSpot> spots = poco_next_free_cell(s.game, s.boss(), {12, 8});
    ASSERT_FALSE(spots.empty());
    EXPECT_EQ(spots.front(), (KickSpot{Direction::Right, {11, 8}, {10, 8}}));
    // A busy cage holds the breakdown off.
    PocoScene t;
    poco_cages(t.game)->lifts[0].state = CageLoad::Dynamite;
    t.plan(0, 3);
    EXPECT_EQ(t.boss().phase, (BossPhase{BossPhaseTag::Pausa, 30}));
    EXPECT_EQ(t.boss().aux_e, 1);
}

TEST(PitHand, TheSweep) {
    for (const uint8_t leftwards : {uint8_t{0}, uint8_t{1}}) {
        SCOPED_TRACE(leftwards);
        PocoScene s;
        s.put(0, 7, 11);
        s.plan(1, 1);  // stage 2's sweep
        ASSERT_EQ(s.boss().phase.tag, BossPhaseTag::Varre);
        EXPECT_EQ(s.boss().phase.ticks, 257);
        BossPiece& sweep = s.hand(2);
        // The entry side is drawn; the test picks each side in turn.
        sweep.d = static_cast<uint8_t>((28 << 1) + leftwards);
        sweep.a = leftwards ? s.game.width * CELL_UNITS : 0;
        const int32_t row = cell_of(sweep.b - CELL_UNITS);
        EXPECT_EQ(s.boss().cells, poco_scan_cells(s.game, row));
        EXPECT_EQ(s.boss().aux_c, 90);
        // 90 ticks of warning, then a move each tick until the hand is a cell past the edge.
        int ticks = 0;
        int idle_at = 0;
        int32_t idle_x = 0;
        while (s.boss().phase.tag == BossPhaseTag::Varre && ticks < 400) {
            s.tick();
            ++ticks;
            if (idle_at == 0 && sweep.c == SWEEP_IDLE) {
                idle_at = ticks;
                idle_x = sweep.a;
                EXPECT_TRUE(s.boss().cells.empty());
            }
        }
        EXPECT_EQ(ticks, 257);
        EXPECT_EQ(idle_at, 90 + 147);
        if (leftwards) {
            EXPECT_LE(idle_x, -256);
            EXPECT_GT(idle_x, -256 - 28);
        } else {
            EXPECT_GE(idle_x, s.game.width * 256 + 256);
            EXPECT_LT(idle_x, s.game.width * 256 + 256 + 28);
        }
    }
    // A grab hand out of its cage holds the sweep off; home or recoiling it does not.
    struct Case {
        uint8_t state;
        bool sweeps;
    };
    for (const Case c :
         {Case{HAND_SHADOW, false}, Case{HAND_DOWN, false}, Case{HAND_LIFTING, false},
          Case{HAND_RECOILING, true}, Case{HAND_HOME, true}}) {
        SCOPED_TRACE(int{c.state});
        PocoScene s;
        s.put(0, 7, 11);
        s.hand(1).c = c.state;
        s.plan(1, 1);
        EXPECT_EQ(s.boss().phase.tag, c.sweeps ? BossPhaseTag::Varre : BossPhaseTag::Pausa);
    }
}

TEST(PitHand, GrabPlacement) {
    // Two hands at once never share a cell, and stay off the cages.
    for (uint64_t seed = 0; seed < 30; ++seed) {
        PocoScene s;
        s.game.rng = seed;
        s.put(0, 3, 7);
        ASSERT_TRUE(poco_plan_hands(s.game, s.boss(), 75, 120, 300, 2));
        ASSERT_EQ(s.hand(0).c, HAND_SHADOW);
        ASSERT_EQ(s.hand(1).c, HAND_SHADOW);
        const CellXY a = poco_hand_block(s.hand(0));
        const CellXY b = poco_hand_block(s.hand(1));
        EXPECT_TRUE(std::abs(a.x - b.x) >= 2 || std::abs(a.y - b.y) >= 2) << seed;
        for (const BossPiece& h : {s.hand(0), s.hand(1)}) {
            for (const CellXY c : {CellXY{2, 8}, CellXY{12, 8}}) {
                EXPECT_FALSE(poco_block_contains(h, c.x, c.y)) << seed;
            }
        }
        EXPECT_EQ(s.boss().aux_a, 75);
        EXPECT_EQ(s.boss().aux_f, 300);
    }
    // One hand wanted and hand 0 busy: hand 1 goes.
    PocoScene s;
    s.put(0, 3, 7);
    s.lay(0, 5, 9, HAND_DOWN, 60);
    ASSERT_TRUE(poco_plan_hands(s.game, s.boss(), 75, 120, 300, 1));
    EXPECT_EQ(s.hand(1).c, HAND_SHADOW);
    EXPECT_EQ(s.hand(0).c, HAND_DOWN);
    EXPECT_EQ(s.boss_cues(), std::vector<GameEvent>{cue(PocoCue::HandLeaves, 12, 8)});
    // Neither hand free: the grab fails and nothing changes.
    const BossState before = s.boss();
    EXPECT_FALSE(poco_plan_hands(s.game, s.boss(), 75, 120, 300, 1));
    EXPECT_EQ(s.boss(), before);
}

// Items dropped by the fallen lie around a player on (7, 11) on every floor cell but his own:
// the hands want bare floor, on every difficulty, and find no block.
TEST(PitHand, DroppedItemsKeepTheHandsOffOnEveryDifficulty) {
    for (const uint8_t difficulty : {0, 1, 2}) {
        SCOPED_TRACE(int{difficulty});
        PocoScene s;
        s.level().difficulty = difficulty;
        s.put(0, 7, 11);
        for (int32_t row = poco_first_arena_row(s.game, s.boss()); row < s.game.height; ++row) {
            for (int32_t col = 0; col < s.game.width; ++col) {
                const bool bare = s.at(col, row).kind() == CELL_FLOOR;
                if (bare && CellXY{col, row} != CellXY{7, 11}) {
                    s.set(col, row, Cell::item(ItemKind::BombUp));
                }
            }
        }
        EXPECT_FALSE(poco_plan_hands(s.game, s.boss(), 75, 120, 300, 1));
    }
}

TEST(PitHand, TenFailedAttemptsSkipTheMove) {
    PocoScene s;
    s.put(0, 7, 11);
    s.hand(0).c = HAND_DOWN;
    s.hand(1).c = HAND_DOWN;
    s.boss().aux_a = s.boss().aux_b = 5000;
    s.plan(1);  // a grab with no free hand
    for (uint16_t attempt = 1; attempt <= 10; ++attempt) {
        EXPECT_EQ(s.boss().phase, (BossPhase{BossPhaseTag::Pausa, 30}));
        EXPECT_EQ(s.boss().aux_e, attempt);
        EXPECT_EQ(s.boss().cycle, 1);
        for (int i = 0; i < 30; ++i) s.tick();
    }
    // The tenth pause ended: the cycle moved on to the second grab, which fails in turn.
    EXPECT_EQ(s.boss().cycle, 2);
    EXPECT_EQ(s.boss().aux_e, 1);
}

TEST(PitHand, ARecordShortOfHands) {
    // Records also come over the network: one with two pieces runs no hand steps and plans no
    // grab, but still answers for the hands it has.
    PocoScene s;
    s.put(0, 7, 11);
    s.boss().pieces.pop_back();
    s.lay(0, 3, 6, HAND_SHADOW, 1);
    s.tick();
    EXPECT_EQ(s.hand(0).c, HAND_SHADOW) << "no hand step";
    EXPECT_EQ(s.boss().aux_a, 1);
    const auto w = hand_boss().warning_cells(s.game, s.boss());
    ASSERT_TRUE(w.has_value());
    EXPECT_EQ(w->cells.size(), 4u);
    std::vector<DangerWindow> out;
    hand_boss().add_danger_cells(s.game, s.boss(), out);
    EXPECT_EQ(out.size(), 4u);
    s.lay(0, 3, 6, HAND_DOWN, 1);
    EXPECT_TRUE(hand_boss().covers_cell(s.boss(), 4, 7));
    s.plan(1);  // a grab
    EXPECT_EQ(s.boss().phase, (BossPhase{BossPhaseTag::Pausa, 30}));
    s.plan(1, 1);  // the sweep
    EXPECT_EQ(s.boss().phase, (BossPhase{BossPhaseTag::Pausa, 30}));
    s.boss().pieces.clear();
    s.tick();
    EXPECT_FALSE(hand_boss().intercepts_hit(s.game, s.boss(), 4, 7));
    EXPECT_FALSE(hand_boss().warning_cells(s.game, s.boss()).has_value());
}

TEST(PitHand, WarningsAndDanger) {
    PocoScene s;
    s.lay(0, 3, 6, HAND_SHADOW, 40);
    s.lay(1, 9, 6, HAND_SHADOW, 75);
    const auto w = hand_boss().warning_cells(s.game, s.boss());
    ASSERT_TRUE(w.has_value());
    EXPECT_EQ(w->cells.size(), 8u);
    EXPECT_EQ(w->cells[0], (CellXY{3, 6}));
    EXPECT_EQ(w->cells[7], (CellXY{10, 7}));
    EXPECT_EQ(w->ticks, 40);
    EXPECT_EQ(w->total, 75);
    std::vector<DangerWindow> out;
    hand_boss().add_danger_cells(s.game, s.boss(), out);
    ASSERT_EQ(out.size(), 8u);
    EXPECT_EQ(out[0].first, 40);
    EXPECT_EQ(out[0].last, 48);
    // A moving sweep: cells it has passed are safe.
    PocoScene t;
    t.hand(2) = {5 * CELL_UNITS, 7 * CELL_UNITS, SWEEP_MOVING, (28 << 1)};
    t.boss().cells = {{2, 6}, {4, 6}, {9, 6}};
    out.clear();
    hand_boss().add_danger_cells(t.game, t.boss(), out);
    EXPECT_FALSE(hand_boss().warning_cells(t.game, t.boss()).has_value());
    ASSERT_EQ(out.size(), 2u) << "(2, 6) is behind the hand";
    // (4, 6): lo 768, hi 1536, x 1280: ahead 256, near -512.
    EXPECT_EQ(out[0].col, 4);
    EXPECT_EQ(out[0].first, 0);
    EXPECT_EQ(out[0].last, 256 / 28 + 8);
    // (9, 6): lo 2048: near 768, ahead 1536.
    EXPECT_EQ(out[1].first, 768 / 28 - 8);
    EXPECT_EQ(out[1].last, 1536 / 28 + 8);
}

TEST(PitHand, CageTiming) {
    struct Case {
        const char* name;
        BossPhase phase;
        uint8_t cycle;
        uint16_t aux_e;
        bool ok;
    };
    using T = BossPhaseTag;
    const Case cases[] = {
        {"a breather of 119 before a 75-tick stir: 194 to go", {T::Pausa, 119}, 3, 0, true},
        {"a breather of 120: 195 to go", {T::Pausa, 120}, 3, 0, false},
        {"a retried breather", {T::Pausa, 10}, 3, 1, false},
        {"the eye stirring", {T::Desperta, 75, 75}, 4, 0, true},
        {"the eye open 45 ticks", {T::Olho, 226, 270}, 4, 0, true},
        {"the eye open 46 ticks", {T::Olho, 225, 270}, 4, 0, false},
        {"a grab before a grab", {T::Agarra, 50, 115}, 1, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PocoScene s;
        s.boss().phase = c.phase;
        s.boss().cycle = c.cycle;
        s.boss().aux_e = c.aux_e;
        EXPECT_EQ(poco_cage_timing_ok(s.game, s.boss(), s.def(), 2, 8), c.ok);
    }
    PocoScene s;
    s.boss().phase = {T::Desperta, 75, 75};
    s.boss().cycle = 4;
    EXPECT_FALSE(poco_cage_timing_ok(s.game, s.boss(), s.def(), 5, 8)) << "no cage there";
    poco_cages(s.game)->lifts[0].cooldown = 1;
    poco_cages(s.game)->lifts[1].cooldown = 1;
    EXPECT_FALSE(poco_cage_timing_ok(s.game, s.boss(), s.def(), 2, 8)) << "out of order";
}

TEST(PitHand, BotAdvice) {
    PocoScene s(2);
    for (PlayerState& p : s.game.players) p.bot_memory.goal.kind = GOAL_NONE;
    const std::vector<KickSpot> spots = poco_next_free_cell(s.game, s.boss(), {2, 8});
    EXPECT_EQ(spots, (std::vector<KickSpot>{{Direction::Left, {3, 8}, {4, 8}},
                                            {Direction::Down, {2, 7}, {2, 6}},
                                            {Direction::Up, {2, 9}, {2, 10}}}));
    s.put(0, 3, 8);
    s.put(1, 10, 10);
    s.boss().cycle = 4;
    struct Case {
        uint16_t ticks_left;
        uint8_t kind;
    };
    for (const Case c : {Case{270, 1}, Case{226, 1}, Case{225, 0}, Case{10, 0}}) {
        SCOPED_TRACE(c.ticks_left);
        s.boss().phase = {BossPhaseTag::Olho, c.ticks_left, 270};
        const BotAdvice a = hand_boss().bot_hint(s.game, s.boss(), s.def(), 0);
        EXPECT_EQ(a.kind, c.kind);
        EXPECT_EQ(a.col, 3);
        EXPECT_EQ(a.row, 8);
        EXPECT_EQ(hand_boss().bot_hint(s.game, s.boss(), s.def(), 1).kind, 255)
            << "one advisee at a time";
    }
    // A person gets none; the next bot in slot order is advised instead.
    s.game.players[0].bot_memory.goal.kind = CONTROL_HUMAN;
    s.boss().phase = {BossPhaseTag::Olho, 260, 270};
    EXPECT_EQ(hand_boss().bot_hint(s.game, s.boss(), s.def(), 0).kind, 255);
    EXPECT_EQ(hand_boss().bot_hint(s.game, s.boss(), s.def(), 1).kind, 0);
    s.game.players[0].bot_memory.goal.kind = GOAL_NONE;
    // Its stick on the spot: step behind it, then kick it in.
    testing::add_stick(s.game, 3, 8, 0, 2, 140);
    BotAdvice a = hand_boss().bot_hint(s.game, s.boss(), s.def(), 0);
    EXPECT_EQ(a.kind, 0);
    EXPECT_EQ(a.dir, Direction::Left);
    EXPECT_EQ(CellXY(a.col, a.row), (CellXY{4, 8}));
    s.put(0, 4, 8);
    a = hand_boss().bot_hint(s.game, s.boss(), s.def(), 0);
    EXPECT_EQ(a.kind, 2);
    EXPECT_EQ(a.dir, Direction::Left);
    s.game.dynamite[0].fuse = 59;
    EXPECT_EQ(hand_boss().bot_hint(s.game, s.boss(), s.def(), 0).kind, 255);
    // A warned spot is passed over for the next one.
    s.game.dynamite.clear();
    s.lay(1, 3, 7, HAND_SHADOW, 40);
    a = hand_boss().bot_hint(s.game, s.boss(), s.def(), 0);
    EXPECT_EQ(a.kind, 0) << "a hand is warning: only go and wait";
    EXPECT_EQ(CellXY(a.col, a.row), (CellXY{2, 7}));
}

constexpr uint64_t MAO_DO_POCO_PILOT_SEED = 11;

struct Replay {
    testing::TapeFight fight;
    // The boss's phases as the fight shows them: each run of one tag and its length in ticks.
    std::vector<std::pair<BossPhaseTag, uint32_t>> runs;
    std::vector<uint16_t> totals;    // each run's phase total as it began
    std::vector<uint8_t> stages;     // each BossStage's stage
    std::vector<size_t> stage_runs;  // the run each BossStage came in
};

Replay replay(const Tape& tape) {
    Replay r;
    r.fight = testing::replay_tape_fight(tape, [&](const GameState& g) {
        if (const auto boss = level_boss(g)) {
            const BossPhaseTag tag = boss->record->phase.tag;
            if (r.runs.empty() || r.runs.back().first != tag) {
                r.runs.push_back({tag, 1});
                r.totals.push_back(boss->record->phase.total);
            } else {
                ++r.runs.back().second;
            }
        }
        for (const GameEvent& e : g.events) {
            if (e.kind != EventKind::BossStage) continue;
            r.stages.push_back(e.stage());
            r.stage_runs.push_back(r.runs.size() - 1);
        }
    });
    return r;
}

TEST(PitHandFight, ThePilotsTapeIsTheOneCommitted) {
    testing::expect_pilot_records_committed_tape("mao-do-poco", testing::mao_do_poco_pilot(),
                                                 MAO_DO_POCO_PILOT_SEED);
}

TEST(PitHandFight, TheTapeBeatsTheHand) {
    const auto tape = testing::committed_boss_tape("mao-do-poco");
    ASSERT_TRUE(tape.has_value());
    const Replay r = replay(*tape);
    testing::expect_tape_beats_boss(*tape, r.fight.end, r.fight.events);
    // Stage 0 after the intro: the opening wait, a grab, the sweep once the hand is home, the
    // breather, the eye.
    using T = BossPhaseTag;
    const std::vector<std::pair<BossPhaseTag, uint32_t>> first = {
        {T::Entrada, 150}, {T::Pausa, 180}, {T::Agarra, 115},  {T::Pausa, 120},
        {T::Varre, 257},   {T::Pausa, 150}, {T::Desperta, 75}, {T::Olho, 270}};
    ASSERT_GE(r.runs.size(), first.size());
    for (size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(r.runs[i].first, first[i].first) << i;
        // The intro's first tick is the one the level starts in; the pilot's stick may close the
        // eye early, so the window counts by the length it opened with.
        if (i == first.size() - 1) {
            EXPECT_EQ(r.totals[i], first[i].second);
        } else if (i > 0) {
            EXPECT_EQ(r.runs[i].second, first[i].second) << i;
        }
    }
    // The intro's stage 0, then stages 1 and 2, each beginning with the 90-tick breakdown once
    // the hit's pause (and a retry while a cage still rests from its ride) is over; stage 2's
    // sweep comes next.
    ASSERT_EQ(r.stages, (std::vector<uint8_t>{0, 1, 2}));
    for (const size_t k : {size_t{1}, size_t{2}}) {
        SCOPED_TRACE(k);
        const auto after_pauses = [&](size_t i) {
            while (i < r.runs.size() && r.runs[i].first == T::Pausa) ++i;
            return i;
        };
        const size_t breakdown = after_pauses(r.stage_runs[k]);
        ASSERT_LT(breakdown + 1, r.runs.size());
        EXPECT_EQ(r.runs[breakdown], (std::pair<BossPhaseTag, uint32_t>{T::Troca, 90}));
        const size_t next = after_pauses(breakdown + 1);
        ASSERT_LT(next, r.runs.size());
        EXPECT_EQ(r.runs[next].first, k == 1 ? T::Agarra : T::Varre);
    }
    // Stage 1's first cues of the cages: the breakdown, then the swap.
    const auto stage_one = std::ranges::find(r.fight.events, GameEvent::boss_stage(1));
    std::vector<uint8_t> cage_cues;
    for (auto e = stage_one; e != r.fight.events.end() && cage_cues.size() < 2; ++e) {
        if (e->kind != EventKind::BossCue) continue;
        if (e->cue() == static_cast<uint8_t>(PocoCue::CagesBreak) ||
            e->cue() == static_cast<uint8_t>(PocoCue::CagesSwapped)) {
            cage_cues.push_back(e->cue());
        }
    }
    EXPECT_EQ(cage_cues, (std::vector<uint8_t>{8, 9}));
    const auto cues = [&](PocoCue c) {
        return std::ranges::count_if(r.fight.events, [&](const GameEvent& e) {
            return e.kind == EventKind::BossCue && e.cue() == static_cast<uint8_t>(c);
        });
    };
    EXPECT_EQ(cues(PocoCue::Intro), 1);
    EXPECT_EQ(cues(PocoCue::Defeated), 1);
    EXPECT_EQ(cues(PocoCue::Damaged), 5) << "the sixth hit is the last";
    std::vector<int> seen;
    for (uint8_t c = 0; c < 16; ++c) {
        if (cues(static_cast<PocoCue>(c)) > 0) seen.push_back(c);
    }
    // All but the eye closing by itself and a recoil: the pilot hits every window it opens and
    // never a hand.
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 3, 4, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15}));
    EXPECT_GE(cues(PocoCue::CagesSwapped), 2);
    EXPECT_GE(cues(PocoCue::SweepMoves), 1);
    EXPECT_EQ(testing::state_hash(r.fight.end), 0xec40d9b89b32c02au);
    EXPECT_EQ(testing::events_hash(r.fight.events), 0x3884f69d44fde063u);
}

TEST(PitHandFight, FourIdlePlayersOnHardLose) {
    EXPECT_EQ(testing::idle_fight_outcome("mao-do-poco", Difficulty::Hard, 4, 3, 60'000),
              LevelOutcome::Failed);
}

TEST(PitHandFight, FourBotsKeepMovingAndKickOneUp) {
    // Three minutes, or less when the bots win first, as they do with this seed.
    const testing::BotFight run =
        testing::watch_bots("mao-do-poco", 5, testing::bot_watch_ticks(), 600);
    EXPECT_EQ(run.stalls, std::vector<std::string>{});
    // Only a stick that rode up the eye's cage reaches the open eye.
    const auto kicked = std::ranges::find_if(
        run.events, [](const GameEvent& e) { return e.kind == EventKind::BombKicked; });
    const auto hit = std::ranges::find_if(
        run.events, [](const GameEvent& e) { return e.kind == EventKind::BossHit; });
    EXPECT_NE(hit, run.events.end());
    EXPECT_LT(kicked, hit) << "the hit follows a kick";
}

}  // namespace
}  // namespace dunavrel_core
