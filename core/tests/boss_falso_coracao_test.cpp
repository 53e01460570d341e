// The false heart: its rings and corridors, decided the same on every machine, the beat's
// placement and strikes, the ventricle's window and what the bots are told, and its fight from
// its level by the scripted pilot's tape, by idle players and by bots.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/src/campaign/boss/hits.hpp"
#include "core/src/campaign/boss/level_boss.hpp"
#include "core/src/campaign/chefes/falso_coracao/falso_coracao.hpp"
#include "core/src/state/rng.hpp"
#include "core/src/state/units.hpp"
#include "core/tests/support/boss_pilots/falso_coracao_pilot.hpp"
#include "core/tests/support/boss_pilots/fight_checks.hpp"
#include "core/tests/support/boss_scene.hpp"
#include "core/tests/support/builders.hpp"
#include "core/tests/support/state_hash.hpp"

namespace dunavrel_core {
namespace {

using V = std::vector<CellXY>;

// The first two numbers return in the dropped-ring test below: the first kept ring strikes 75
// ticks into the beat and the next one 30 ticks later, at 105.
const BeatParams SHIPPED_BEAT{75, 30, 3, 3, 3, 1};

// The heart's level in play past its countdown, the boss between moves and the player in a
// corner.
struct HeartScene : testing::BossScene {
    // The base is built first, so its def() can already be asked for the level's definition. The
    // field is a copy by value and hides that method, hence the qualified call; changing it in a
    // test leaves the level's own definition alone.
    HeartScene() : BossScene("falso-coracao"), def(BossScene::def()) {
        // A pause of 500 ticks is far longer than these tests run, so no move starts unless a test
        // plans one or replaces the phase.
        boss().phase = {BossPhaseTag::Pausa, 500, 500};
        put(0, 1, 11);
    }
    const BossBehaviour& heart() { return falso_coracao_behaviour(); }
    // Runs the boss's tick alone. The match around it stands still, so whatever happens to a
    // player here was done by the boss.
    void tick() { falso_coracao_tick(game, boss(), def, 1); }
    BossDef def;  // the level's, for a test to change
};

TEST(HeartRings, TheBodyHangsHalfACellLowAndTheRingTestIsExact) {
    HeartScene s;
    // With 256 units to a cell, column 7 has its centre at 1920 and row 2 at 640. The body's
    // centre is at 768, on the border of rows 2 and 3, because the body is an even four rows high.
    EXPECT_EQ(s.boss().x, cell_centre(7));
    EXPECT_EQ(s.boss().y, 3 * CELL_UNITS) << "centre half a cell below (7, 2)";
    const BodyRange r = boss_body_range(s.boss());
    EXPECT_EQ((std::array{r.col_min, r.col_max, r.row_min, r.row_max}), (std::array{5, 9, 1, 4}));
    // (7, 6)'s centre lies 3.5 cells below the body's centre.
    EXPECT_TRUE(on_shock_ring(s.boss(), 7, 6, 30));
    // In tenths of a cell the distance is 35, and a ring reaches 5 to either side with both ends
    // included: 30 and 40 still touch the cell, 29 and 41 miss it by one tenth.
    EXPECT_TRUE(on_shock_ring(s.boss(), 7, 6, 40));
    EXPECT_FALSE(on_shock_ring(s.boss(), 7, 6, 29));
    EXPECT_FALSE(on_shock_ring(s.boss(), 7, 6, 41));
}

// The limit of 1.3 cells is 332.8 units, so the offsets of 320 and 336 used below bracket it
// closely.
TEST(HeartRings, ACorridorReachesOnePointThreeCellsAcrossItsRayOnly) {
    HeartScene s;
    // A corridor at 0 degrees runs towards growing columns along the centre's row.
    s.boss().y = cell_centre(6) - 64;  // (col, 6)'s centre 0.25 below the ray
    EXPECT_TRUE(in_heart_corridor(s.boss(), 10, 6, 0, 1));
    s.boss().y = cell_centre(6) - 320;  // 1.25 cells off the ray
    EXPECT_TRUE(in_heart_corridor(s.boss(), 10, 6, 0, 1));
    s.boss().y = cell_centre(6) - 336;  // 1.3125 cells off
    EXPECT_FALSE(in_heart_corridor(s.boss(), 10, 6, 0, 1));
    // Back to the offset that passed at column 10, so the cell at column 4 can fail for one reason
    // alone: it lies on the other side of the centre. A corridor is a ray, not a full line.
    s.boss().y = cell_centre(6) - 64;
    EXPECT_FALSE(in_heart_corridor(s.boss(), 4, 6, 0, 1)) << "behind the centre";
    // One angle from the first quadrant and one from the third, where the cosine is negative, so
    // the folding of angles and the sign are both exercised.
    EXPECT_NEAR(heart_sin_deg(30.0), 0.5, 1e-15);
    EXPECT_NEAR(heart_cos_deg(240.0), -0.5, 1e-15);
}

TEST(HeartRings, TheCellsOfARingArePinned) {
    HeartScene s;
    // Radius 5.8 cells, corridors at 40, 160 and 280 degrees, turning towards growing rows. (13,
    // 4) and (1, 4) are both 6.18 cells out, inside the band from 5.3 to 6.3, yet (1, 4) is
    // absent: it lies 0.64 cells off the 160 degree ray. (12, 5) is absent by a hair, 1.299 off
    // the 40 degree ray, so a small change in the arithmetic shows here. The order is row by row,
    // left to right.
    EXPECT_EQ(falso_ring_cells(s.game, s.boss(), 58, 40, 3), (V{{1, 1},
                                                                {13, 1},
                                                                {1, 2},
                                                                {13, 2},
                                                                {1, 3},
                                                                {13, 3},
                                                                {13, 4},
                                                                {2, 6},
                                                                {3, 6},
                                                                {3, 7},
                                                                {4, 7},
                                                                {10, 7},
                                                                {4, 8},
                                                                {5, 8},
                                                                {6, 8},
                                                                {7, 8},
                                                                {8, 8},
                                                                {9, 8},
                                                                {10, 8}}));
}

// A generator state whose first draw picks the 2.8-cell ring and whose second gives an offset
// that leaves that ring too short.
uint64_t seed_dropping_the_first_ring(HeartScene& s) {
    for (uint64_t seed = 1;; ++seed) {
        // The draws run on a copy, so the seed returned is the state before both of them and the
        // planner repeats the same two draws. If the planner drew in another order, this search
        // would find the wrong seeds.
        uint64_t g = seed;
        if (next_u64(g) % 3 != 0) continue;
        // Three corridors stand 120 degrees apart, so offsets from 0 to 119 cover every distinct
        // pattern.
        const auto offset = static_cast<int32_t>(next_u64(g) % 120);
        if (falso_ring_cells(s.game, s.boss(), 28, offset, 3).size() < RING_LEAST_CELLS) {
            return seed;
        }
    }
}

TEST(HeartBeat, AShortRingIsDroppedAndTheKeptOnesStrikeInTurn) {
    HeartScene s;
    s.game.rng = seed_dropping_the_first_ring(s);
    ASSERT_TRUE(falso_coracao_plan_move(s.game, s.boss(), SHIPPED_BEAT));
    // The dropped ring takes no time with it: the 5.8-cell ring moves up to the first strike at 75
    // and the 8.8-cell ring follows at 105. The first number of a piece is the radius in tenths,
    // the last its strike tick.
    EXPECT_EQ(s.boss().pieces, (std::vector<BossPiece>{{58, 0, 1, 75}, {88, 0, 1, 105}}));
    EXPECT_EQ(s.boss().phase, (BossPhase{BossPhaseTag::Bate, 171, 171}));
    // One warning is raised for the whole beat, not one for each ring.
    EXPECT_EQ(s.count(EventKind::BossWarning), 1u);
}

TEST(HeartBeat, ARingStrikesForTwelveTicksButNeverInACorridor) {
    HeartScene s;
    // The planner has to succeed before anything else is read, since front() on an empty list is
    // undefined.
    ASSERT_TRUE(falso_coracao_plan_move(s.game, s.boss(), SHIPPED_BEAT));
    const BossPiece ring = s.boss().pieces.front();
    const CellXY on = s.boss().cells.front();
    std::optional<CellXY> sheltered;
    // Looks below the body for a cell that the first ring crosses and a corridor shelters. Both
    // conditions matter: a cell off the ring would survive without proving anything about
    // corridors.
    for (int32_t row = 5; row <= 11 && !sheltered; ++row) {
        for (int32_t col = 1; col <= 13 && !sheltered; ++col) {
            if (on_shock_ring(s.boss(), col, row, ring.a) &&
                in_heart_corridor(s.boss(), col, row, s.boss().aux_c, 3)) {
                sheltered = CellXY{col, row};
            }
        }
    }
    ASSERT_TRUE(sheltered.has_value());
    const uint16_t total = s.boss().phase.total;
    const auto at_elapsed = [&](int32_t e) {
        // The phase counts down while strikes are given in elapsed ticks, so elapsed e is written
        // as total - e. With a total of 171, a strike at 75 means 96 ticks left.
        s.boss().phase.ticks = static_cast<uint16_t>(total - e);
    };
    s.put(0, sheltered->x, sheltered->y);
    // Covers the full strike, from ring.d to ring.d + 11, with the player in the corridor
    // throughout.
    for (int32_t e = ring.d; e < ring.d + RING_STRIKE_TICKS; ++e) {
        at_elapsed(e);
        s.tick();
    }
    EXPECT_TRUE(s.game.players[0].standing()) << "safe in the corridor";
    s.put(0, on.x, on.y);
    // The harmless tick is tried before the harmful one, although it comes later in the beat. The
    // other way round the player would already be down and the first check could not pass.
    at_elapsed(ring.d + RING_STRIKE_TICKS);
    s.tick();
    EXPECT_TRUE(s.game.players[0].standing()) << "the ring has passed";
    at_elapsed(ring.d + RING_STRIKE_TICKS - 1);
    s.tick();
    EXPECT_FALSE(s.game.players[0].standing()) << "eleven ticks after the strike";
}

TEST(HeartBeat, TheRingAtACellComesStrikesAndPasses) {
    HeartScene s;
    ASSERT_TRUE(falso_coracao_plan_move(s.game, s.boss(), SHIPPED_BEAT));
    const BossPiece ring = s.boss().pieces.front();
    const CellXY c = s.boss().cells.front();
    // At the start of the beat the cell's ring is still to come, reported as 0 with the ticks left
    // until it strikes.
    EXPECT_EQ(shock_ring_at_cell(s.boss(), c.x, c.y), (RingAtCell{0, ring.d}));
    s.boss().phase.ticks = static_cast<uint16_t>(s.boss().phase.total - ring.d - 5);
    // Five ticks past the strike the first value turns to 1 and the second counts up from the
    // strike instead of down to it.
    EXPECT_EQ(shock_ring_at_cell(s.boss(), c.x, c.y), (RingAtCell{1, 5}));
    EXPECT_EQ(shock_ring_at_cell(s.boss(), 7, 3), RingAtCell{}) << "no ring there";
    // The pieces are still in the list, so this shows that the answer depends on the phase too:
    // outside the beat a leftover ring is no threat.
    s.boss().phase.tag = BossPhaseTag::Pausa;
    EXPECT_EQ(shock_ring_at_cell(s.boss(), c.x, c.y), RingAtCell{});
}

TEST(HeartVentricle, OnlyTheOpenVentricleTakesHits) {
    struct Case {
        BossPhaseTag tag;
        CellXY cell;
        bool hurts;
    };
    const std::vector<Case> cases = {
        {BossPhaseTag::Abrindo, {7, 4}, false},    {BossPhaseTag::Ventriculo, {6, 4}, true},
        {BossPhaseTag::Ventriculo, {8, 4}, true},  {BossPhaseTag::Ventriculo, {5, 4}, false},
        {BossPhaseTag::Ventriculo, {7, 3}, false},
    };
    for (const Case& c : cases) {
        // A fresh scene for each case, because a hit that counts changes the health, and possibly
        // the phase, that the next case would start from.
        HeartScene s;
        s.boss().phase = {c.tag, 200, 300};
        const uint8_t before = s.boss().health;
        damage_boss_at_cell(s.game, s.boss(), s.def, 1, c.cell.x, c.cell.y, 0, HIT_BLAST);
        EXPECT_EQ(s.boss().health < before, c.hurts) << c.cell.x << "," << c.cell.y;
        // A refused hit is answered with exactly one BossImmune at each of these cells, also while
        // the ventricle is still opening.
        EXPECT_EQ(s.count(EventKind::BossImmune), c.hurts ? 0u : 1u);
    }
}

TEST(HeartVentricle, AHitCrossingHalfHealthCallsTheCratesNext) {
    HeartScene s;
    // One point above half, so a blast costing 1 lands on max_health / 2. A maximum of 10 goes
    // from 6 to 5, which is 50 percent.
    s.boss().health = static_cast<uint8_t>(s.boss().max_health / 2 + 1);
    s.boss().phase = {BossPhaseTag::Ventriculo, 200, 300};
    damage_boss_at_cell(s.game, s.boss(), s.def, 1, 7, 4, 0, HIT_BLAST);
    EXPECT_EQ(s.boss().stage, 1);
    // The hit cuts the open window short and leaves a pause of a single tick. The next move is
    // therefore chosen by the following tick, not inside the hit.
    EXPECT_EQ(s.boss().phase, (BossPhase{BossPhaseTag::Pausa, 1, 1}));
    s.tick();
    EXPECT_EQ(s.def.stages[1].ciclo[s.boss().cycle], "falso_invoca");
    EXPECT_EQ(s.boss().phase, (BossPhase{BossPhaseTag::Invocar, 60, 60}));
}

TEST(HeartBots, AttackCellsWhileTheWindowIsLongEnough) {
    struct Case {
        BossPhaseTag tag;
        uint16_t ticks;
        uint16_t invulnerable;
        bool offered;
    };
    // Opening counts however few ticks it has left, since the whole window still follows. Once
    // open, the limit is sharp: 166 ticks left are enough and 165 are not. A boss that is briefly
    // unhurtable is not offered even with 250 left.
    const std::vector<Case> cases = {
        {BossPhaseTag::Abrindo, 60, 0, true},      {BossPhaseTag::Ventriculo, 166, 0, true},
        {BossPhaseTag::Ventriculo, 165, 0, false}, {BossPhaseTag::Ventriculo, 250, 30, false},
        {BossPhaseTag::Bate, 250, 0, false},
    };
    for (const Case& c : cases) {
        HeartScene s;
        s.boss().phase = {c.tag, c.ticks, 300};
        s.boss().invulnerable = c.invulnerable;
        std::vector<CellXY> attack;
        s.heart().add_attack_cells(s.game, s.boss(), attack);
        const V want = c.offered ? V{{6, 4}, {7, 4}, {8, 4}} : V{};
        EXPECT_EQ(attack, want) << c.ticks;
        // The blast covers one ventricle cell, (7, 4), which is enough for the bonus. The bonus
        // follows the same conditions as the attack cells, so bots are not drawn to a window they
        // are not offered.
        const V bomb = {{7, 5}, {7, 4}};
        EXPECT_EQ(s.heart().bot_attack_bonus(s.game, s.boss(), s.def, bomb), c.offered ? 240 : 0);
    }
}

TEST(HeartBots, TheGoalIsUnderTheVentricleBeforeAndWhileItOpens) {
    HeartScene s;
    // The cycle index tells two identical pauses apart: after index 3 the ventricle opens, after
    // index 1 another beat comes.
    s.boss().cycle = 3;  // the pause before the ventricle
    std::vector<CellXY> goal;
    s.heart().add_goal_cells(s.game, s.boss(), goal);
    EXPECT_EQ(goal, (V{{6, 5}, {7, 5}, {8, 5}}));
    // The method appends to the list it is given, so the cells of the first call must go before
    // the second is checked.
    goal.clear();
    s.boss().cycle = 1;
    s.heart().add_goal_cells(s.game, s.boss(), goal);
    EXPECT_EQ(goal, V{});
}

TEST(HeartBots, AStruckRingStaysWarnedTwelveTicks) {
    HeartScene s;
    ASSERT_TRUE(falso_coracao_plan_move(s.game, s.boss(), SHIPPED_BEAT));
    const BossPiece last = s.boss().pieces.back();
    // Planning sets c to 1 on the rings; clearing it marks them as struck. The warning must then
    // come from the strike's twelve ticks alone.
    for (BossPiece& r : s.boss().pieces) r.c = 0;
    // Uses the last ring because the others have passed by then. Eleven ticks after its strike it
    // is still warned, twelve ticks after it is not, the same edge as for the harm.
    s.boss().phase.ticks = static_cast<uint16_t>(s.boss().phase.total - last.d - 11);
    const auto w = s.heart().warning_cells(s.game, s.boss());
    ASSERT_TRUE(w.has_value());
    EXPECT_FALSE(w->cells.empty());
    EXPECT_EQ(w->total, 75);
    s.boss().phase.ticks = static_cast<uint16_t>(s.boss().phase.total - last.d - 12);
    EXPECT_FALSE(s.heart().warning_cells(s.game, s.boss()).has_value());
}

// The recording was made with this seed. Another one changes the random draws, and the pilot's run
// no longer matches the stored tape.
constexpr uint64_t FALSO_CORACAO_PILOT_SEED = 11;

TEST(HeartFightFromItsLevel, ThePilotsTapeIsTheOneCommitted) {
    testing::expect_pilot_records_committed_tape("falso-coracao", testing::falso_coracao_pilot(),
                                                 FALSO_CORACAO_PILOT_SEED);
}

TEST(HeartFightFromItsLevel, TheTapeBeatsTheHeart) {
    const auto replay = testing::replay_committed_boss_tape("falso-coracao");
    ASSERT_TRUE(replay.has_value());
    const testing::BossReplay& r = *replay;
    const std::vector<BossPhaseTag> tags = r.tags();
    const std::vector<BossPhaseTag> stage0 = {
        BossPhaseTag::Entrada, BossPhaseTag::Bate,    BossPhaseTag::Pausa,     BossPhaseTag::Bate,
        BossPhaseTag::Pausa,   BossPhaseTag::Abrindo, BossPhaseTag::Ventriculo};
    ASSERT_GE(tags.size(), stage0.size());
    // Compares the opening seven phases, up to the first open ventricle. The size check above
    // keeps the end of the slice inside the list.
    EXPECT_EQ(std::vector<BossPhaseTag>(tags.begin(), tags.begin() + stage0.size()), stage0);
    // The two hashes pin the whole end state and the whole run of events. A deliberate change to
    // the rules moves them, so they have to be renewed together with the tape.
    EXPECT_EQ(testing::state_hash(r.end), 0x5aae1591b27a3a22u);
    EXPECT_EQ(testing::events_hash(r.events), 0x2553bc406d5657b5u);
}

TEST(HeartFightFromItsLevel, FourIdlePlayersOnHardLose) {
    // Demands Failed outright, so a fight still undecided after 36,000 steps fails the test as
    // well.
    EXPECT_EQ(testing::idle_fight_outcome("falso-coracao", Difficulty::Hard, 4, 3, 36'000),
              LevelOutcome::Failed);
}

TEST(HeartFightFromItsLevel, FourBotsKeepMoving) {
    // Comparing with an empty list instead of counting makes a failure print the stalls
    // themselves.
    EXPECT_EQ(testing::watch_bots("falso-coracao", 5, testing::bot_watch_ticks(), 600).stalls,
              std::vector<std::string>{});
}

}  // namespace
}  // namespace dunavrel_core
