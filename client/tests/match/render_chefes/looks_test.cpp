// The six looks posed from boss levels in play: each boss's phases as its slots show them (the
// pictures, where they stand, their depth and tint), its lights, and the cue tables.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <set>
#include <vector>

#include "client/src/match/render_chefes/render_chefes.hpp"
#include "client/tests/match/render_chefes/posed.hpp"
#include "core/src/campaign/chefes/drusa/drusa.hpp"
#include "core/src/campaign/chefes/estopim/estopim.hpp"
#include "core/src/campaign/chefes/falso_coracao/falso_coracao.hpp"
#include "core/src/campaign/chefes/mae_kovarna/mae_kovarna.hpp"
#include "core/src/campaign/chefes/mae_kovarna/records.hpp"
#include "core/src/campaign/chefes/mandibula/mandibula.hpp"

namespace dunavrel_client::render_chefes {
namespace {

namespace core = dunavrel_core;
using core::BossPhaseTag;

using testing::filled;
using testing::Posed;
using testing::snap;

// The phase stays fixed while only the game tick moves, so any change between poses comes from the
// tick and not from the phase's own countdown.
TEST(DrillLook, WarnShakesEveryOtherTickAndStunnedStopsTheDrill) {
    Posed p("perfuratriz");
    p.boss().facing = core::Direction::Down;
    p.phase(BossPhaseTag::Aviso, 40, 60);
    // The pose is expected on quarter units, so the raw position has to go through snap() first.
    // Comparing with an unsnapped y would fail whenever the boss stands off a quarter step.
    const float bx = snap(p.x()), by = snap(p.y() - 24.0f);
    // Starting on an even tick, the six poses see the offset of one unit three times and the rest
    // position three times.
    for (uint32_t t = 100; t < 106; ++t) {
        const BossSlots s = p.pose(t);
        EXPECT_FLOAT_EQ(s[1].x, bx + (t % 2 == 0 ? 1.0f : 0.0f)) << t;
        EXPECT_FLOAT_EQ(s[1].y, by);
        EXPECT_EQ(s[1].frame, 2710u);
        // Each drill picture lasts two ticks: at t = 100, 50 % 3 = 2 gives 2715, at 102 it wraps
        // to 2713, and at 104 it is 2714. Six ticks therefore cover the whole cycle.
        EXPECT_EQ(s[2].frame, 2713u + (t >> 1) % 3) << t;
        EXPECT_FLOAT_EQ(s[2].x, s[1].x);
        // The drill sits just in front of the body. The step of 0.0002 equals about 1.6 units of y
        // at 1/8192 per unit, so it orders the two pictures without lifting the drill past things
        // standing clearly lower.
        EXPECT_FLOAT_EQ(s[2].z, s[1].z + 0.0002f);
        // World y falls down the screen, so a lower boss gets a larger z and is drawn in front.
        // Slot 0 keeps a fixed z of 2.5 instead, below anything sorted by this rule.
        EXPECT_FLOAT_EQ(s[1].z, 10.0f - by / 8192.0f);
        EXPECT_EQ(s[0].frame, 18u);
        EXPECT_FLOAT_EQ(s[0].z, 2.5f);
    }
    p.phase(BossPhaseTag::Atordoada, 50, 90);
    std::set<uint64_t> drills;
    // Twenty-four ticks are four full turns of the six-tick drill cycle, so a drill still turning
    // would put three pictures in the set instead of one.
    for (uint32_t t = 0; t < 24; ++t) {
        const BossSlots s = p.pose(t);
        EXPECT_EQ(s[1].frame, 2712u);
        EXPECT_FLOAT_EQ(s[1].x, bx);
        drills.insert(s[2].frame);
    }
    EXPECT_EQ(drills, std::set<uint64_t>{2713u});
    // Facing left mirrors the right-hand pictures.
    p.boss().facing = core::Direction::Left;
    const BossSlots left = p.pose(3);
    EXPECT_EQ(left[1].frame, 2718u);
    EXPECT_EQ(left[1].flip, 1u);
}

TEST(DrillLook, TheIntroLowersItAndDyingFadesItOut) {
    Posed p("perfuratriz");
    p.boss().facing = core::Direction::Down;
    // phase() replaces the whole phase and total falls back to 0 here, so the intro's height must
    // come from the ticks left alone.
    p.phase(BossPhaseTag::Entrada, 100);
    const BossSlots intro = p.pose(1);
    EXPECT_FLOAT_EQ(intro[1].y, snap(p.y() - 24.0f) + 120.0f);
    p.phase(BossPhaseTag::Morte, 30);
    const BossSlots dying = p.pose(1);
    EXPECT_TRUE(dying[0].empty());  // no shadow
    EXPECT_EQ(dying[1].colour, srgb(0.75f, 0.6f, 0.6f, 0.5f));
    // Invulnerability by itself does not change the tint: the glow argument decides. With it GLOW
    // replaces the dying colour, and without it the faded colour comes back.
    p.boss().invulnerable = 85;
    EXPECT_EQ(p.pose(1, true)[1].colour, GLOW);
    EXPECT_EQ(p.pose(1, false)[1].colour, srgb(0.75f, 0.6f, 0.6f, 0.5f));
}

TEST(EstopimLook, OnACellCentreItStandsOnWalkFrameZero) {
    Posed p("estopim");
    p.boss().facing = core::Direction::Down;
    p.boss().aux_d = 0;
    p.phase(BossPhaseTag::Anda, 0);
    // The boss has to stand exactly on a cell centre for this half of the test, because its
    // position and not its phase selects standing or walking.
    p.scene.put_boss(5, 5);
    for (uint32_t t = 0; t < 30; t += 5) EXPECT_EQ(p.pose(t)[1].frame, 4047u) << t;
    // Positions are in sixteenths of a unit, so 40 moves it 2.5 units, enough to leave the centre
    // and start the walk cycle.
    p.boss().x += 40;  // between two cells: it walks
    std::set<uint64_t> frames;
    for (uint32_t t = 0; t < 24; ++t) frames.insert(p.pose(t)[1].frame);
    EXPECT_EQ(frames, (std::set<uint64_t>{4047, 4048, 4049, 4050}));
    const BossSlots s = p.pose(0);
    EXPECT_FLOAT_EQ(s[1].x, snap(p.x()));
    EXPECT_FLOAT_EQ(s[1].y, snap(p.y() - 4.0f));
    EXPECT_EQ(s[0].frame, 19u);
    EXPECT_FLOAT_EQ(s[0].y, s[1].y + 1.0f);
    // A planted charge in hand, while it walks.
    p.boss().aux_d = 1;
    EXPECT_EQ(p.pose(8)[1].frame, 4059u + 2);
}

TEST(EstopimLook, ItsFirstTenIntroTicksAreOnlyThePuff) {
    Posed p("estopim");
    // Ticks count down, so 150 to 141 are the first ten of the intro. The body and shadow join at
    // 140, while the puff is still showing, and by 40 the puff is gone.
    for (uint16_t ticks = 150; ticks > 140; --ticks) {
        p.phase(BossPhaseTag::Entrada, ticks);
        EXPECT_EQ(filled(p.pose(7)), std::vector<size_t>{2}) << ticks;
    }
    p.phase(BossPhaseTag::Entrada, 150);
    EXPECT_EQ(p.pose(0)[2].frame, 4091u);
    p.phase(BossPhaseTag::Entrada, 140);
    EXPECT_EQ(filled(p.pose(7)), (std::vector<size_t>{0, 1, 2}));
    p.phase(BossPhaseTag::Entrada, 40);
    EXPECT_EQ(filled(p.pose(7)), (std::vector<size_t>{0, 1}));
    EXPECT_EQ(p.pose(7)[1].frame, 4047u);
}

TEST(EstopimLook, VanishingShowsThePuffThenTheReturnOverItsCell) {
    Posed p("estopim");
    p.phase(BossPhaseTag::Sumido, 100, 120);
    EXPECT_EQ(filled(p.pose(3)), std::vector<size_t>{2});
    // The phase ticks stay at 100, so the return cell and aux_f are what swap the puff in slot 2
    // for the returning picture in slot 3.
    p.boss().point = core::CellXY{4, 6};
    p.boss().aux_f = 20;
    const BossSlots s = p.pose(4);
    EXPECT_EQ(filled(s), std::vector<size_t>{3});
    // The place comes from the return cell and not from where the boss stands: column 4 gives 4 *
    // 16 + 8 = 72, and row 6 gives -(6 + 1) * 16 = -112, raised by 3.
    EXPECT_FLOAT_EQ(s[3].x, 72.0f);
    EXPECT_FLOAT_EQ(s[3].y, -112.0f + 3.0f);
    EXPECT_FLOAT_EQ(s[3].sx, 1.06f);
    EXPECT_EQ(s[3].colour, srgb(1.0f, 0.92f, 0.85f, 0.95f));
}

TEST(DrusaLook, TheCrystalsBlinkInTheirLastTwelveTicks) {
    Posed p("drusa");
    p.phase(BossPhaseTag::Anda, 0);
    p.boss().aux_a = 0;
    p.boss().cells = {{3, 4}, {5, 6}};
    struct Row {
        uint16_t hold;
        uint64_t frame;  // 0: not drawn
    };
    // Below 12 these rows fit a blink of two ticks on, two off, drawn when hold / 2 is odd: 10 / 2
    // = 5 draws, 9 / 2 = 4 does not. From 12 up it stays drawn, even though 12 / 2 = 6, and the
    // picture changes between 44 and 45.
    const Row rows[] = {{0, 0},     {1, 0},     {2, 4153},  {3, 4153},  {4, 0},
                        {5, 0},     {9, 0},     {10, 4153}, {11, 4153}, {12, 4153},
                        {13, 4153}, {44, 4153}, {45, 4152}, {50, 4152}};
    for (const Row& row : rows) {
        p.boss().aux_f = row.hold;
        const BossSlots s = p.pose(1);
        SCOPED_TRACE(row.hold);
        // Crystals take one slot per cell starting at slot 7, so two cells fill 7 and 8 and must
        // leave 9 empty.
        EXPECT_TRUE(s[9].empty());
        if (row.frame == 0) {
            EXPECT_TRUE(s[7].empty());
            EXPECT_TRUE(s[8].empty());
            continue;
        }
        EXPECT_EQ(s[7].frame, row.frame);
        EXPECT_FLOAT_EQ(s[8].x, 88.0f);
        EXPECT_FLOAT_EQ(s[8].y, -112.0f);
        EXPECT_FLOAT_EQ(s[8].z, 10.0f + 112.0f / 8192.0f);
    }
    p.phase(BossPhaseTag::Cristais, 10, 40);
    // A hold of 0 hid the crystals in the walking phase. In this phase they are drawn regardless,
    // as a flat picture at a fixed floor depth.
    p.boss().aux_f = 0;
    EXPECT_EQ(p.pose(1)[7].frame, 4151u);
    EXPECT_FLOAT_EQ(p.pose(1)[7].z, 2.56f);
}

TEST(DrusaLook, ItStandsInLayersByFacingAndTurnsAsACrystal) {
    Posed p("drusa");
    p.phase(BossPhaseTag::Anda, 0);
    p.boss().aux_a = 0;
    p.boss().aux_d = 0;
    p.boss().facing = core::Direction::Down;  // the front view
    const BossSlots front = p.pose(0);
    EXPECT_EQ(filled(front), (std::vector<size_t>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(front[1].frame, 4105u);  // legs, standing
    EXPECT_EQ(front[2].frame, 4126u);  // head
    EXPECT_FLOAT_EQ(front[2].y, snap(p.y() - 20.0f) + 46.0f);
    EXPECT_EQ(front[5].flip, 1u);
    p.boss().facing = core::Direction::Left;  // the side view, mirrored
    const BossSlots side = p.pose(0);
    // The side view needs one layer fewer, so slot 5 must be emptied when the facing changes, or a
    // piece of the front view would stay on screen.
    EXPECT_EQ(filled(side), (std::vector<size_t>{0, 1, 2, 3, 4}));
    EXPECT_EQ(side[1].frame, 4113u);
    EXPECT_FLOAT_EQ(side[2].x, snap(p.x()) + 11.0f);
    EXPECT_EQ(side[2].flip, 1u);
    // A nonzero aux_a replaces all the body layers with the single picture in slot 6. Only the
    // shadow in slot 0 is kept.
    p.boss().aux_a = 20;  // turning
    const BossSlots turning = p.pose(6);
    EXPECT_EQ(filled(turning), (std::vector<size_t>{0, 6}));
    EXPECT_EQ(turning[6].frame, 4136u);
    EXPECT_FALSE(boss_visual(2).boss_light(p.scene.game, p.boss()).has_value());
    p.boss().aux_a = 0;
    p.boss().facing = core::Direction::Up;
    p.phase(BossPhaseTag::Janela, 100, 200);
    const auto light = boss_visual(2).boss_light(p.scene.game, p.boss());
    ASSERT_TRUE(light.has_value());
    // The light follows the unsnapped position, unlike the pictures, which are placed on quarter
    // units.
    EXPECT_FLOAT_EQ(light->y, p.y() - 14.0f + 6.0f);
    EXPECT_FLOAT_EQ(light->radius, 48.0f);
    EXPECT_EQ(boss_visual(2).boss_lights(p.scene.game, p.boss()).size(), 1u);
}

TEST(MandibulaLook, ItsRockFlagDrawsEveryRockAsAFloorMark) {
    Posed p("mandibula");
    p.phase(BossPhaseTag::Pausa, 30);
    p.boss().cells = {{2, 9}, {3, 9}, {4, 9}};
    p.boss().aux_f = 20;  // a bite pending
    // While the bite is pending aux_d must not matter: even 0 still shows the marks, so a count
    // left from an earlier bite cannot hide the warning.
    for (const uint16_t marks : {uint16_t{0}, uint16_t{5}, uint16_t{50}}) {
        p.boss().aux_d = marks;
        const BossSlots s = p.pose(3);
        for (size_t k = 5; k < 8; ++k) {
            EXPECT_EQ(s[k].frame, 4178u) << marks;
            EXPECT_FLOAT_EQ(s[k].z, 2.57f);
        }
        EXPECT_TRUE(s[8].empty());
    }
    p.boss().aux_f = 0;  // the bite struck: rocks, blinking out
    // The tick stays at 3 for the next three poses, so the change from 4179 to 4180 to nothing
    // comes from aux_d running down.
    p.boss().aux_d = 50;
    EXPECT_EQ(p.pose(3)[5].frame, 4179u);
    p.boss().aux_d = 20;
    EXPECT_EQ(p.pose(3)[5].frame, 4180u);
    p.boss().aux_d = 9;
    EXPECT_TRUE(p.pose(3)[5].empty());
}

TEST(MandibulaLook, ItGapesAndGlowsFromTheThroat) {
    Posed p("mandibula");
    // With 15 of 60 ticks left the opening is (60 - 15) / 60 = 0.75 done. The light grows with it,
    // to intensity 0.9 * 0.75 = 0.675 and radius 44 * 0.75 = 33.
    p.phase(BossPhaseTag::Abre, 15, 60);  // three quarters gone
    const BossSlots s = p.pose(1);
    EXPECT_EQ(s[1].frame, 4161u);
    EXPECT_EQ(s[2].frame, 4157u);
    EXPECT_FALSE(s[0].empty());  // the lamp
    EXPECT_FLOAT_EQ(s[2].y, s[1].y + 26.0f);
    EXPECT_FLOAT_EQ(s[1].z, 10.0f - (p.y() - 24.0f) / 8192.0f + 0.0002f);
    const auto light = boss_visual(3).boss_light(p.scene.game, p.boss());
    ASSERT_TRUE(light.has_value());
    EXPECT_FLOAT_EQ(light->intensity, 0.9f * 0.75f);
    EXPECT_FLOAT_EQ(light->radius, 44.0f * 0.75f);
    p.phase(BossPhaseTag::Pausa, 30);
    EXPECT_FALSE(boss_visual(3).boss_light(p.scene.game, p.boss()).has_value());
}

TEST(FalsoCoracaoLook, ItBeatsEvery48Ticks) {
    Posed p("falso-coracao");
    p.phase(BossPhaseTag::Pausa, 30);
    // A value well away from 0 keeps the squeeze that follows a ring out of the way, so the plain
    // beat can be read.
    p.boss().aux_d = 100;
    std::vector<uint64_t> beat;
    // 960 is 20 * 48, so the window opens on the first tick of a beat and beat[k] is the picture
    // at tick k of it.
    for (uint32_t t = 960; t < 1008; ++t) {
        const BossSlots s = p.pose(t);
        beat.push_back(s[0].frame);
        EXPECT_EQ(s[0].frame, p.pose(t + 48)[0].frame) << t;
        EXPECT_TRUE(p.pose(t)[1].empty());
    }
    EXPECT_EQ(std::set<uint64_t>(beat.begin(), beat.end()),
              (std::set<uint64_t>{4453, 4454, 4455, 4456}));
    EXPECT_EQ(beat[0], 4453u);
    EXPECT_EQ(beat[31], 4454u);
    EXPECT_EQ(beat[41], 4456u);
    // Just after a ring struck it squeezes and trembles.
    p.boss().aux_d = 3;
    // Tick 960 showed 4453 in the plain beat, so 4455 here proves that the squeeze overrides the
    // beat.
    EXPECT_EQ(p.pose(960)[0].frame, 4455u);
    EXPECT_FLOAT_EQ(p.pose(960)[0].x, p.pose(961)[0].x + 1.0f);
    const BossSlots s = p.pose(960);
    EXPECT_FLOAT_EQ(s[0].z, 10.0f - (p.y() - 32.0f) / 8192.0f);
}

TEST(MaeKovarnaLook, ItDiesInTenFramesOver360TicksAndItsLightFades) {
    Posed p("mae-kovarna");
    std::vector<uint64_t> frames;
    // The countdown stops at 1, and the game tick is the same in every pose, so the pictures
    // depend on the ticks left alone.
    for (int ticks = 360; ticks >= 1; --ticks) {
        p.phase(BossPhaseTag::Morte, static_cast<uint16_t>(ticks));
        const uint64_t f = p.pose(1)[0].frame;
        // Only changes are recorded. A picture shown twice or out of order would lengthen or
        // reorder the list, but how long each one lasts is not checked.
        if (frames.empty() || frames.back() != f) frames.push_back(f);
        const auto light = boss_visual(10).boss_light(p.scene.game, p.boss());
        ASSERT_TRUE(light.has_value());
        // At 360 ticks a is 0.7, giving a radius of 42. At 180 it is 0.35, so the radius rests on
        // its floor of 60 * 0.4 = 24 while the intensity goes on falling towards 0.
        const float a = 0.7f * static_cast<float>(ticks) / 360.0f;
        EXPECT_FLOAT_EQ(light->intensity, 0.95f * a);
        EXPECT_FLOAT_EQ(light->radius, 60.0f * (a > 0.4f ? a : 0.4f));
    }
    EXPECT_EQ(frames,
              (std::vector<uint64_t>{4523, 4524, 4525, 4526, 4527, 4528, 4529, 4530, 4531, 4532}));
}

TEST(MaeKovarnaLook, TheFormFollowsTheStageAndTheOpenCoreShows) {
    Posed p("mae-kovarna");
    p.phase(BossPhaseTag::Nucleo, 100, 200);
    for (const auto& [stage, body] :
         {std::pair{0, 4487u}, std::pair{1, 4494u}, std::pair{2, 4507u}}) {
        // The stage alone picks the body. The open core keeps the same picture and the same offset
        // above it in all three forms.
        p.boss().stage = static_cast<uint8_t>(stage);
        const BossSlots s = p.pose(4);
        EXPECT_EQ(s[0].frame, body);
        EXPECT_EQ(s[1].frame, 4508u);
        EXPECT_FLOAT_EQ(s[1].y, s[0].y + 30.0f);
    }
    p.boss().stage = 0;
    p.phase(BossPhaseTag::Pausa, 30);
    std::set<uint64_t> idle;
    for (uint32_t t = 0; t < 56; ++t) idle.insert(p.pose(t)[0].frame);
    EXPECT_EQ(idle, (std::set<uint64_t>{4481, 4482, 4483, 4484}));
}

// The cue tables, code by code, of the bosses with cues of their own.
TEST(BossCues, EachBossLooksAndSoundsAsItsTableSays) {
    // Columns follow CueRow: boss, code, flash picture, spark sprite, speed, count, shake, sound.
    // The last row of each boss is a code without a cue, expecting no flash, sparks or shake and
    // sound 255.
    const testing::CueRow rows[] = {
        {1, core::ESTOPIM_CUE_LAUGH, 0, 0, 0, 0, 0.0f, 115},
        {1, core::ESTOPIM_CUE_VANISH, 4091, 0, 0, 0, 0.0f, 116},
        {1, core::ESTOPIM_CUE_RETURN, 4091, 0, 0, 0, 0.2f, 116},
        {1, core::ESTOPIM_CUE_RETURN_SHOWN, 0, 0, 0, 0, 0.0f, 14},
        {1, core::ESTOPIM_CUE_BARREL, 2652, 0, 0, 0, 0.0f, 43},
        {1, 5, 0, 0, 0, 0, 0.0f, 255},
        {2, core::DRUSA_CUE_TURN, 0, 0, 0, 0, 0.0f, 113},
        {2, core::DRUSA_CUE_CLAW, 2652, 0, 0, 0, 0.3f, 66},
        {2, core::DRUSA_CUE_FIRST_CRYSTAL, 2652, 4147, 70, 5, 0.2f, 39},
        {2, core::DRUSA_CUE_CRYSTAL, 2652, 4147, 49, 3, 0.0f, 255},
        {2, core::DRUSA_CUE_SPIN, 2652, 0, 0, 0, 0.25f, 113},
        {2, core::DRUSA_CUE_STAGE, 0, 4147, 90, 10, 0.4f, 114},
        {2, core::DRUSA_CUE_INTRO, 2652, 4147, 80, 8, 0.5f, 66},
        {2, core::DRUSA_CUE_SPIN_END, 2652, 0, 0, 0, 0.0f, 255},
        {2, core::DRUSA_CUE_DEFEATED, 0, 4147, 100, 12, 0.5f, 114},
        {2, 9, 0, 0, 0, 0, 0.0f, 255},
        {3, 0, 0, 0, 0, 0, 0.1f, 255},
        {3, 1, 2652, 0, 0, 0, 0.2f, 255},
        {3, 2, 0, 2657, 60, 6, 0.25f, 121},
        {3, 3, 2652, 2649, 80, 6, 0.45f, 122},
        {3, 4, 2652, 0, 0, 0, 0.2f, 122},
        {3, 5, 2652, 0, 0, 0, 0.0f, 255},
        {3, 6, 0, 0, 0, 0, 0.0f, 105},
        {3, 7, 2652, 2649, 100, 10, 0.5f, 122},
        {3, 8, 2652, 2649, 80, 8, 0.5f, 66},
        {3, 9, 0, 2649, 100, 12, 0.5f, 70},
        {3, 10, 0, 0, 0, 0, 0.0f, 255},
        {9, 0, 0, 2657, 50, 4, 0.15f, 108},
        {9, 1, 0, 2657, 40, 3, 0.12f, 255},
        {9, 2, 0, 0, 0, 0, 0.1f, 255},
        {9, 3, 0, 2657, 70, 8, 0.2f, 255},
        {9, 4, 2652, 0, 0, 0, 0.1f, 255},
        {9, 5, 2652, 2649, 80, 10, 0.4f, 68},
        {9, 6, 2652, 2649, 100, 12, 0.5f, 109},
        {9, 7, 0, 2657, 60, 6, 0.35f, 108},
        {9, 8, 2652, 2649, 110, 16, 0.6f, 109},
        {9, 9, 2652, 0, 0, 0, 0.0f, 255},
        {9, 10, 0, 0, 0, 0, 0.0f, 255},
        {10, 0, 0, 2649, 90, 8, 0.5f, 119},
        {10, 1, 0, 0, 0, 0, 0.15f, 255},
        {10, 2, 2652, 0, 0, 0, 0.25f, 255},
        {10, 3, 0, 0, 0, 0, 0.1f, 255},
        {10, 4, 0, 2657, 70, 8, 0.2f, 119},
        {10, 5, 2652, 0, 0, 0, 0.1f, 255},
        {10, 6, 2652, 2649, 90, 12, 0.5f, 68},
        {10, 7, 2652, 2649, 110, 16, 0.7f, 118},
        {10, 8, 2652, 2649, 120, 20, 0.9f, 120},
        {10, 9, 2652, 0, 0, 0, 0.1f, 71},
        {10, 10, 4150, 0, 0, 0, 0.0f, 255},
        {10, 11, 4178, 0, 0, 0, 0.0f, 122},
        {10, 12, 2652, 0, 0, 0, 0.3f, 123},
        {10, 13, 4401, 0, 0, 0, 0.0f, 95},
        {10, 14, 4443, 0, 0, 0, 0.0f, 24},
        {10, 15, 2652, 0, 0, 0, 0.0f, 71},
        {10, 16, 0, 0, 0, 0, 0.15f, 66},
        {10, 17, 2652, 0, 0, 0, 0.3f, 124},
        {10, 18, 2652, 0, 0, 0, 0.0f, 255},
        {10, 19, 0, 0, 0, 0, 0.0f, 255},
    };
    // Each sound is checked twice, in the look and through boss_cue_sound(), so the two must
    // change together. Speed and count are compared only when the look has sparks; the zeros in
    // other rows are not tested.
    testing::expect_cue_rows(rows);
    // Flashes of their own: Estopim's puff rises, the mother borrows other bosses' flashes.
    EXPECT_EQ(boss_visual(1).cue_for(1).flash, (CueFlash{4091, 5, 0.45f, 2.0f}));
    EXPECT_EQ(kovarna_cue_look(10).flash, (CueFlash{4150, 4, 0.6f, 0.0f}));
    EXPECT_EQ(kovarna_cue_look(14).flash, (CueFlash{4443, 3, 0.5f, 0.0f}));
    // The table has no column for spark colour, so it is pinned here.
    EXPECT_EQ(boss_visual(3).cue_for(2).sparks->colour, srgb(1.0f, 0.8f, 0.4f));
}

TEST(BossCues, TheDrillIsSilentAndTheMothersOtherCellsAreQuiet) {
    // The counter is an int because a uint8_t would wrap from 255 to 0 and the loop would not end.
    for (int code = 0; code < 256; ++code)
        EXPECT_EQ(boss_visual(0).cue_for(static_cast<uint8_t>(code)), BossCueLook{}) << code;
    // 0x26 is 0x20 + 6: it keeps the flash and sparks of code 6 but drops its sound and shake, so
    // the same cue repeated over other cells does not stack noise and shaking.
    BossCueLook six = kovarna_cue_look(6);
    six.sound = SILENT;
    six.shake = 0.0f;
    EXPECT_EQ(kovarna_cue_look(0x26), six);
    EXPECT_TRUE(kovarna_cue_look(0x26).sparks.has_value());
    EXPECT_EQ(boss_visual(10).cue_for(0x26), six);
    // Code 19 has no look, so its quiet form has none either. 0x60 must not be reduced to code 0,
    // which does have sparks and a shake.
    EXPECT_EQ(kovarna_cue_look(0x20 + 19), BossCueLook{});
    EXPECT_EQ(kovarna_cue_look(0x60), BossCueLook{});
}

}  // namespace
}  // namespace dunavrel_client::render_chefes
