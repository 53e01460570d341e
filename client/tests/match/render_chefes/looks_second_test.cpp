// The Cupim-Rei, Maria-Fumaça, Mão do Poço, Salamandra and Bagre posed from their levels in play:
// each boss's phases as its slots show them, the data their looks read when it is missing, their
// lights, and their cue tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <set>
#include <vector>

#include "client/src/match/render_chefes/render_chefes.hpp"
#include "client/tests/match/render_chefes/posed.hpp"
#include "core/src/campaign/chefes/maria_fumaca/train.hpp"
#include "core/src/campaign/chefes/salamandra/salamandra.hpp"
#include "core/src/maps/arena_tricks.hpp"

namespace dunavrel_client::render_chefes {
namespace {

namespace core = dunavrel_core;
using core::BossPhaseTag;

using testing::filled;
using testing::Posed;
using testing::snap;

// ---- Cupim-Rei --------------------------------------------------------------------------------

TEST(CupimReiLook, UnderTheFloorOnlyTheMoundShows) {
    Posed p("cupim-rei");
    p.scene.put_boss(7, 6);
    p.phase(BossPhaseTag::Cava, 0);
    std::set<uint64_t> frames;
    // The posed tick alone drives the mound's animation here, since the phase stays at 0 ticks
    // left. The set only proves that all four pictures turn up within 28 ticks, not their order or
    // how long each is held.
    for (uint32_t t = 0; t < 28; ++t) {
        const BossSlots s = p.pose(t, true);
        EXPECT_EQ(filled(s), std::vector<size_t>{2}) << t;
        EXPECT_FLOAT_EQ(s[2].z, 2.58f);
        EXPECT_FLOAT_EQ(s[2].x, snap(p.x()));
        EXPECT_FLOAT_EQ(s[2].y, snap(p.y() - 4.0f));
        frames.insert(s[2].frame);
    }
    EXPECT_EQ(frames, (std::set<uint64_t>{4199, 4200, 4201, 4202}));
    // The intro's first 36 ticks are the mound too, shaking on even ticks.
    p.phase(BossPhaseTag::Entrada, 150);
    // Phases count down, so 150 left is the very start of the intro and 150 - 40 is 40 ticks in,
    // past the 36 of the mound. From there slots 0 and 1 take over from slot 2. Tick 4 is even,
    // hence the one unit of shake to the right.
    EXPECT_EQ(filled(p.pose(4)), std::vector<size_t>{2});
    EXPECT_FLOAT_EQ(p.pose(4)[2].x, snap(p.x()) + 1.0f);
    p.phase(BossPhaseTag::Entrada, 150 - 40);
    EXPECT_EQ(filled(p.pose(4)), (std::vector<size_t>{0, 1}));
    EXPECT_EQ(p.pose(4)[1].frame, 4204u);
}

TEST(CupimReiLook, OnlyPropsAboutToFallAreMarkedAndAtMostFour) {
    Posed p("cupim-rei");
    p.phase(BossPhaseTag::Cava, 0);
    auto& props = *core::trick_slot<core::PropsState>(p.scene.game);
    // The third number is the ticks left before the prop falls. The entry with 31 is too early and
    // gets no mark; 30, 20, 10 and 2 take slots 12 to 15 with frames 4235 to 4238. Those four fill
    // the marks, so the entries with 1 and 0 left find no slot.
    props.hit = {{2, 3, 31, 0}, {3, 3, 30, 0}, {4, 3, 20, 0}, {5, 3, 10, 0},
                 {6, 3, 2, 0},  {7, 3, 1, 0},  {8, 3, 0, 0}};
    const BossSlots s = p.pose(0);
    EXPECT_EQ(filled(s), (std::vector<size_t>{2, 12, 13, 14, 15}));
    const uint64_t frames[] = {4235, 4236, 4237, 4238};
    for (size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(s[12 + k].frame, frames[k]) << k;
        // The marks are packed without a hole for the skipped prop in column 2: slot 12 belongs to
        // column 3, at x = 16 * 3 + 8 = 56. Depth follows from the drawn y, as 10 - (-80) / 8192
        // plus a small fixed step.
        EXPECT_FLOAT_EQ(s[12 + k].x, 16.0f * static_cast<float>(3 + k) + 8.0f);
        EXPECT_FLOAT_EQ(s[12 + k].y, -80.0f);  // one cell below the cell's lower edge
        EXPECT_FLOAT_EQ(s[12 + k].z, 10.0f + 80.0f / 8192.0f + 0.0006f);
    }
}

TEST(CupimReiLook, ARiseBurstsOnlyAfterAStrikeAndTheBulgeCracksHalfway) {
    Posed p("cupim-rei");
    p.scene.put_boss(7, 6);
    p.boss().facing = core::Direction::Left;
    p.phase(BossPhaseTag::Sobe, 110, 120);  // 10 ticks in
    BossSlots s = p.pose(20);
    // The boss faces left, yet the burst picture is not mirrored. The walk further down, with the
    // same facing, has flip 1.
    EXPECT_EQ(s[1].frame, 4205u);
    EXPECT_EQ(s[1].flip, 0u);
    EXPECT_EQ(filled(s), (std::vector<size_t>{0, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    EXPECT_EQ(s[3].frame, 4231u);
    // Slots 3 and 11 are opposite corners of the burst: 104 to 136 across and -96 to -128 down.
    // That is 32 each way, or three by three pictures 16 apart, centred on the boss's column 7.
    EXPECT_FLOAT_EQ(s[3].x, 16.0f * 6 + 8.0f);
    EXPECT_FLOAT_EQ(s[3].y, -16.0f * 6);
    EXPECT_FLOAT_EQ(s[11].x, 16.0f * 8 + 8.0f);
    EXPECT_FLOAT_EQ(s[11].y, -16.0f * 8);
    // A short rise (after a meal or a crush) walks at once.
    p.phase(BossPhaseTag::Sobe, 30, 40);
    // This rise is also 10 ticks in, like the one before it. Only its length differs, 40 ticks
    // against 120, so the length is what tells a rise after a strike from a short one. Near its
    // end, with 8 ticks left, the short rise changes to picture 4209.
    s = p.pose(20);
    EXPECT_EQ(filled(s), (std::vector<size_t>{0, 1}));
    EXPECT_EQ(s[1].frame, 4195u + 2);
    EXPECT_EQ(s[1].flip, 1u);
    p.phase(BossPhaseTag::Sobe, 8, 40);
    EXPECT_EQ(p.pose(20)[1].frame, 4209u);

    p.phase(BossPhaseTag::Bote, 60, 100);
    // Twelve cells are given but only slots 3 to 11 fill, so the bulge shows nine at most. The
    // cells are all the same one, which also shows that repeated cells are not merged.
    p.boss().cells.assign(12, core::CellXY{4, 4});
    s = p.pose(8);
    EXPECT_EQ(filled(s), (std::vector<size_t>{2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    EXPECT_EQ(s[3].frame, 4228u);
    EXPECT_FLOAT_EQ(s[3].z, 2.56f);
    // With a length of 100, halfway is 50 ticks left: 60 left still shows the whole bulge, 4228,
    // and 49 left the cracked one, 4229.
    p.phase(BossPhaseTag::Bote, 49, 100);
    EXPECT_EQ(p.pose(8)[3].frame, 4229u);
    EXPECT_FLOAT_EQ(p.pose(9)[2].x, snap(p.x()) - 1.0f);  // shaken back on every third tick
    EXPECT_FLOAT_EQ(p.pose(10)[2].x, snap(p.x()));
    // Tick 10 stood still with 49 ticks left and is pushed one unit right with 20 left. The shake
    // therefore depends on how far the phase has run as well as on the tick.
    p.phase(BossPhaseTag::Bote, 20, 100);
    EXPECT_FLOAT_EQ(p.pose(10)[2].x, snap(p.x()) + 1.0f);
}

TEST(CupimReiLook, CrushedByAHitItStrugglesAndDyingLosesItsShadow) {
    Posed p("cupim-rei");
    // The length again picks the case. 30 of 40 and 230 of 240 are both 10 ticks in, but the short
    // crush alternates 4220 and 4221 from tick to tick, while the long one opens with 4217 and
    // settles on 4218. Both end on 4219, seen here with 10 and with 27 ticks left.
    p.phase(BossPhaseTag::Esmagado, 30, 40);
    EXPECT_EQ(p.pose(4)[1].frame, 4220u);
    EXPECT_EQ(p.pose(5)[1].frame, 4221u);
    p.phase(BossPhaseTag::Esmagado, 10, 40);
    EXPECT_EQ(p.pose(4)[1].frame, 4219u);
    p.phase(BossPhaseTag::Esmagado, 200, 240);
    EXPECT_EQ(p.pose(4)[1].frame, 4218u);
    p.phase(BossPhaseTag::Esmagado, 27, 240);
    EXPECT_EQ(p.pose(4)[1].frame, 4219u);
    p.phase(BossPhaseTag::Esmagado, 230, 240);
    EXPECT_EQ(p.pose(4)[1].frame, 4217u);
    struct Row {
        uint16_t ticks;
        uint64_t frame;
        bool shadow;
    };
    // The rows run down through the death by ticks left. The shadow in slot 0 is still there at
    // 100 and gone at 72, while the body in slot 1 stays drawn to the last row.
    for (const Row& row : {Row{180, 4222, true}, Row{162, 4223, true}, Row{100, 4225, true},
                           Row{72, 4226, false}, Row{40, 4227, false}}) {
        p.phase(BossPhaseTag::Morte, row.ticks);
        const BossSlots s = p.pose(3);
        EXPECT_EQ(s[1].frame, row.frame) << row.ticks;
        EXPECT_EQ(!s[0].empty(), row.shadow) << row.ticks;
    }
}

// ---- Maria-Fumaça -----------------------------------------------------------------------------

TEST(MariaFumacaLook, WithoutItsLocomotiveNothingIsDrawnNorLit) {
    Posed p("maria-fumaca");
    // The locomotive is the first piece, so an empty list takes it away with its cars. The looks
    // and the lights both have to cope with that in each of these phases, the wreck included,
    // instead of reading a first element that does not exist.
    p.boss().pieces.clear();
    for (const BossPhaseTag tag : {BossPhaseTag::Apito, BossPhaseTag::Corre, BossPhaseTag::Vapor,
                                   BossPhaseTag::Caldeira, BossPhaseTag::Morte}) {
        p.phase(tag, 20, 60);
        EXPECT_TRUE(filled(p.pose(6)).empty()) << int(tag);
        EXPECT_TRUE(p.lights().empty()) << int(tag);
    }
}

TEST(MariaFumacaLook, ADestroyedCarLeavesAGapThatTheNextCouplingCloses) {
    Posed p("maria-fumaca");
    p.phase(BossPhaseTag::Para, 30, 60);
    p.boss().stage = 0;
    // Five elements are needed: the locomotive and four cars in slots 0 to 4, followed by their
    // four couplings in slots 5 to 8. The test stops here if the train is shorter, because the
    // indexing below would run past its end.
    ASSERT_GE(p.boss().pieces.size(), 5u);
    BossSlots s = p.pose(6);
    for (size_t k = 0; k <= 10; ++k) EXPECT_FALSE(s[k].empty()) << k;
    p.boss().pieces[2].c = 0;  // the second car is gone
    const core::TrainPlacement train = core::train_car_positions(p.boss());
    // A piece whose c is 0 keeps its index in the placement but has no direction. That is why the
    // later cars stay in their own slots, while the couplings close up and leave the last coupling
    // slot empty.
    ASSERT_EQ(train[2].dir, core::Direction::None);
    s = p.pose(6);
    EXPECT_TRUE(s[2].empty());
    EXPECT_FALSE(s[1].empty());
    EXPECT_FALSE(s[3].empty());
    EXPECT_TRUE(s[8].empty());  // three couplings for four elements
    const auto drawn = [](const core::TrainElement& e) {
        return std::array<float, 2>{static_cast<float>(e.x) / 16.0f,
                                    -static_cast<float>(e.y) / 16.0f};
    };
    // Slot 6 is the second coupling and now joins elements 1 and 3 across the gap. Placements are
    // in sixteenths of a unit with y downwards: x values of 1600 and 2112 are drawn at 100 and
    // 132, so the coupling goes to 116.
    const auto a = drawn(train[1]), b = drawn(train[3]);
    // The expected picture and offset are chosen from where the two cars really stand, so the
    // check holds whichever way this stretch of track runs: 8 below the midpoint on a vertical
    // stretch, 3 above it on a horizontal one.
    const bool along = std::abs(train[3].y - train[1].y) > std::abs(train[3].x - train[1].x);
    EXPECT_FLOAT_EQ(s[6].x, (a[0] + b[0]) / 2.0f);
    EXPECT_FLOAT_EQ(s[6].y, (a[1] + b[1]) / 2.0f + (along ? -8.0f : 3.0f));
    EXPECT_EQ(s[6].frame, along ? 4266u : 4265u);
}

TEST(MariaFumacaLook, TheRidingStickBlinksOrangeOnlyInItsLastFortyTicks) {
    Posed p("maria-fumaca");
    p.phase(BossPhaseTag::Para, 30, 60);
    p.boss().stage = 0;
    // Cutting the list to the five train elements first puts the stick at index 5, which is where
    // it is replaced further down. The stick names the car it rides by index, here 1, and its last
    // number is the ticks left on it.
    p.boss().pieces.resize(5);
    p.boss().pieces.push_back(core::BoardedBomb{1, 0, 40}.piece());
    std::set<int32_t> spaces;
    for (uint32_t t = 0; t < 12; ++t) spaces.insert(p.pose(t)[11].colour.space);
    EXPECT_EQ(spaces, std::set<int32_t>{SPACE_LINEAR});
    // The car it rides shows its loaded picture.
    const core::TrainElement car = core::train_car_positions(p.boss())[1];
    // One picture per direction, indexed by the direction's value; two directions share 4263. The
    // remainder keeps the index inside the four entries.
    const uint64_t loaded[] = {4261, 4259, 4263, 4263};
    EXPECT_EQ(p.pose(0)[1].frame, loaded[static_cast<size_t>(car.dir) % 4] + 1);
    p.boss().pieces[5] = core::BoardedBomb{1, 0, 39}.piece();
    for (uint32_t t = 0; t < 12; ++t) {
        const BossSlots s = p.pose(t);
        // At 40 ticks left there was no blink and at 39 there is, so the last forty are 39 down to
        // 0. The colour changes every three ticks: orange on ticks 0 to 2, white on 3 to 5, orange
        // again from 6. The picture changes every six, so these twelve ticks reach 51 and 52 but
        // not the third.
        EXPECT_EQ(s[11].colour, (t / 3) % 2 == 0 ? srgb(1.6f, 0.8f, 0.6f) : WHITE) << t;
        EXPECT_EQ(s[11].frame, 51u + (t / 6) % 3);
    }
    // A stick on a car that is gone is not drawn.
    p.boss().pieces[1].c = 0;
    // The stick's own piece is untouched; it disappears because the car it would be placed on has
    // no position any more.
    EXPECT_TRUE(p.pose(0)[11].empty());
}

TEST(MariaFumacaLook, TheHeadlampLeadsTheRunAndTheBoilerGlows) {
    Posed p("maria-fumaca");
    p.phase(BossPhaseTag::Apito, 30, 60);
    // The position is read once, before the facing is changed in the loop. Turning the boss must
    // therefore move only the lamp, 22 units ahead of the locomotive: facing left gives x - 22 and
    // the same y.
    const core::TrainElement loco = core::train_car_positions(p.boss())[0];
    const float x = static_cast<float>(loco.x) / 16.0f, y = -static_cast<float>(loco.y) / 16.0f;
    struct Row {
        core::Direction dir;
        float dx, dy;
    };
    for (const Row& row :
         {Row{core::Direction::Up, 0, 22}, Row{core::Direction::Down, 0, -22},
          Row{core::Direction::Left, -22, 0}, Row{core::Direction::Right, 22, 0}}) {
        p.boss().facing = row.dir;
        EXPECT_EQ(p.lights(), std::vector<LightSpec>{(LightSpec{x + row.dx, y + row.dy, 40.0f, 0.8f,
                                                                1.0f, 0.85f, 0.45f})});
    }
    // The boiler's light sits on the locomotive itself with no lead, and is wider and redder than
    // the headlamp.
    p.phase(BossPhaseTag::Caldeira, 30, 60);
    EXPECT_EQ(p.lights(),
              std::vector<LightSpec>{(LightSpec{x, y, 56.0f, 0.95f, 1.0f, 0.5f, 0.15f})});
    p.phase(BossPhaseTag::Para, 30, 60);
    EXPECT_TRUE(p.lights().empty());
    // The wreck: the locomotive alone.
    p.phase(BossPhaseTag::Morte, 30);
    const BossSlots s = p.pose(1);
    EXPECT_EQ(filled(s), std::vector<size_t>{0});
    EXPECT_EQ(s[0].frame, 4296u);
}

// ---- Mão do Poço ------------------------------------------------------------------------------

// The hands in their cages, the sweeping hand idle, the boss between moves.
void at_rest(Posed& p) {
    // The state the look depends on is set here by hand, so the tests do not hang on how the level
    // starts. The resize has to come before the loop: a piece it adds must have its c cleared as
    // well.
    p.phase(BossPhaseTag::Pausa, 30, 60);
    p.boss().stage = 0;
    p.boss().invulnerable = 0;
    p.boss().pieces.resize(3);
    for (core::BossPiece& hand : p.boss().pieces) hand.c = 0;
    p.boss().aux_a = p.boss().aux_b = 0;
}

TEST(MaoDoPocoLook, EachRestingHandSinksFortyTicksInTwoHundredTheTwoFortyApart) {
    Posed p("mao-do-poco");
    at_rest(p);
    std::vector<uint32_t> gone[2];
    // The 400 ticks cover two full rounds of 200. The first hand is gone on ticks 0 to 39 and 200
    // to 239, the second on 160 to 199 and 360 to 399, which makes 80 entries each.
    for (uint32_t t = 0; t < 400; ++t) {
        const BossSlots s = p.pose(t);
        for (size_t k = 0; k < 2; ++k)
            if (s[3 + k].empty()) gone[k].push_back(t);
    }
    for (size_t k = 0; k < 2; ++k) {
        ASSERT_EQ(gone[k].size(), 80u) << k;
        // Entries 0 and 39 lying 39 apart prove that the first absence is unbroken. Entry 40 opens
        // the next one, exactly one round later.
        EXPECT_EQ(gone[k][39] - gone[k][0], 39u) << k;
        EXPECT_EQ(gone[k][40] - gone[k][0], 200u) << k;
    }
    EXPECT_EQ(gone[0][0], 0u);
    EXPECT_EQ(gone[1][0], 160u);  // 40 ticks before the first hand's next
    // At tick 50 neither hand is sunk, so both can be compared: the second is the first one
    // mirrored.
    const BossSlots s = p.pose(50);
    EXPECT_EQ(s[3].frame, 4303u);
    EXPECT_EQ(s[3].flip, 0u);
    EXPECT_EQ(s[4].flip, 1u);
}

TEST(MaoDoPocoLook, WithoutCagesTheHandsRestAtTheirFallbackHomesUnlitAndWithoutArrow) {
    Posed p("cupim-rei");  // an arena without cages
    // Only the kind is changed, so the boss is drawn as this one while the arena has no cages to
    // offer. Tick 50 is used again because both hands are up then.
    p.boss().kind = core::BossKind::MaoDoPoco;
    at_rest(p);
    const BossSlots s = p.pose(50);
    EXPECT_FLOAT_EQ(s[3].x, 40.0f);
    EXPECT_FLOAT_EQ(s[3].y, -142.0f);
    EXPECT_FLOAT_EQ(s[4].x, 200.0f);
    EXPECT_FLOAT_EQ(s[4].y, -142.0f);
    // The depth is taken from y = -144, two units below the -142 at which the hand is drawn.
    EXPECT_FLOAT_EQ(s[3].z, 10.0f + 144.0f / 8192.0f + 0.0005f);
    EXPECT_TRUE(s[13].empty());
    EXPECT_TRUE(p.lights().empty());
}

TEST(MaoDoPocoLook, WhileTheCagesSwapTheyGlowAndTheArrowIsGone) {
    Posed p("mao-do-poco");
    at_rest(p);
    BossSlots s = p.pose(12);
    ASSERT_FALSE(s[13].empty());  // the arrow to the cage under the eye
    // The arrow is animated, so any of its four pictures is accepted here; its colour is fixed.
    EXPECT_GE(s[13].frame, 2698u);
    EXPECT_LE(s[13].frame, 2701u);
    EXPECT_EQ(s[13].colour, (SlotColour{SPACE_LINEAR, 0.45f, 1.7f, 0.55f, 1.0f}));
    for (size_t k = 9; k <= 12; ++k) EXPECT_TRUE(s[k].empty()) << k;
    const size_t resting_lights = p.lights().size();
    EXPECT_EQ(resting_lights, 2u);  // the paired cage's glow and the eye's cage
    // The swap empties the arrow's slot and fills slots 9 to 12, which were empty at rest. Each
    // glow takes its depth from its own y, so it sorts with whatever stands at that height in the
    // arena.
    p.phase(BossPhaseTag::Troca, 30, 60);
    s = p.pose(12);
    EXPECT_TRUE(s[13].empty());
    for (size_t k = 9; k <= 12; ++k) {
        EXPECT_EQ(s[k].frame, 4337u + 2) << k;
        EXPECT_FLOAT_EQ(s[k].z, 10.0f - s[k].y / 8192.0f + 0.0015f);
    }
    p.phase(BossPhaseTag::Olho, 30, 60);
    // The eye phase adds a third light to the two seen at rest, and the new one comes first in the
    // list.
    const std::vector<LightSpec> eye = p.lights();
    ASSERT_EQ(eye.size(), 3u);
    EXPECT_FLOAT_EQ(eye[0].radius, 62.0f);
    EXPECT_FLOAT_EQ(eye[0].intensity, 0.95f);
}

TEST(MaoDoPocoLook, AHitShowsTheWinceAndDyingOnlyTheBody) {
    Posed p("mao-do-poco");
    at_rest(p);
    // The wince needs a hit that is still recent. With 85 ticks of invulnerability left, slot 2 is
    // drawn just in front of the body; with 68 left it is already gone although the boss is still
    // invulnerable.
    p.boss().invulnerable = 85;
    p.boss().hits_taken = 1;
    BossSlots s = p.pose(5, true);
    EXPECT_EQ(s[1].frame, 4326u);
    EXPECT_EQ(s[2].frame, 4330u);
    EXPECT_EQ(s[0].colour, GLOW);
    EXPECT_FLOAT_EQ(s[2].z, s[0].z + 0.0004f);
    p.boss().invulnerable = 68;
    EXPECT_TRUE(p.pose(5)[2].empty());
    p.phase(BossPhaseTag::Morte, 100);
    s = p.pose(4);
    EXPECT_EQ(filled(s), std::vector<size_t>{0});
    EXPECT_EQ(s[0].frame, 4334u);
}

// ---- Salamandra -------------------------------------------------------------------------------

// The salamander's level, posed as a custom level that cannot be found: no boss definition.
void lose_definition(Posed& p) {
    // Only the flag changes. The boss, its phase and its cells stay as they were, so what differs
    // afterwards comes from the definition no longer being found.
    p.scene.level().is_custom_level = true;
}

TEST(SalamandraLook, ItDropsInWhiteFromAboveWhileItsShadowGrows) {
    Posed p("salamandra");
    // A recent hit is set up on purpose: without the rule for the drop, posing with true would
    // give GLOW. The same state does give GLOW once the 80 ticks of the fall are over.
    p.boss().invulnerable = 90;
    p.boss().hits_taken = 1;
    const float by = snap(p.y() - 20.0f);
    for (const int u : {0, 20, 40, 60, 79}) {
        p.phase(BossPhaseTag::Entrada, static_cast<uint16_t>(150 - u));
        const BossSlots s = p.pose(2, true);
        // The fall lasts 80 ticks. At u = 40, q is 0.5: the body is 150 * 0.25 = 37.5 above its
        // place and the shadow is at 0.7 of its full size, 2.52 by 2.1. The landing mark steps
        // every 20 ticks, from 4397 to 4400.
        const float q = static_cast<float>(u) / 80.0f;
        EXPECT_EQ(s[1].colour, WHITE) << u;
        EXPECT_FLOAT_EQ(s[1].y, by + 150.0f * (1.0f - q) * (1.0f - q)) << u;
        EXPECT_FLOAT_EQ(s[0].sx, (0.4f + 0.6f * q) * 3.6f) << u;
        EXPECT_FLOAT_EQ(s[0].sy, (0.4f + 0.6f * q) * 3.0f) << u;
        EXPECT_EQ(s[1].frame, u < 61 ? 4370u : 4371u);
        EXPECT_EQ(s[3].frame, 4397u + static_cast<uint64_t>(u / 20));
    }
    p.phase(BossPhaseTag::Entrada, 150 - 80);
    EXPECT_EQ(p.pose(2, true)[1].colour, GLOW);
    EXPECT_TRUE(p.pose(2, true)[3].empty());
}

TEST(SalamandraLook, TheLandingMarkWaitsAtItsFirstPictureWithoutAWarning) {
    Posed p("salamandra");
    p.phase(BossPhaseTag::Agacha, 5, 60);
    p.boss().point = core::CellXY{7, 6};
    lose_definition(p);
    // The mark would step through its pictures by the length of the warning, which only the
    // definition gives. Without it the first picture holds from 60 ticks left to the last one.
    // Cell (7, 6) has its middle at (120, -104), and the mark stands 24 below that.
    for (const uint16_t ticks : {uint16_t{60}, uint16_t{20}, uint16_t{1}}) {
        p.phase(BossPhaseTag::Salto, ticks, 60);
        const BossSlots s = p.pose(3);
        EXPECT_EQ(s[3].frame, 4397u) << ticks;
        EXPECT_FLOAT_EQ(s[3].x, 120.0f);
        EXPECT_FLOAT_EQ(s[3].y, -104.0f - 24.0f);
        EXPECT_FLOAT_EQ(s[3].z, 2.57f);
    }
}

TEST(SalamandraLook, TheFireBandGrowsARowEveryThreeTicksOnlyForAKnownBreath) {
    Posed p("salamandra");
    // The first cycle position whose move is a breath.
    const core::file::Sopro* breath = nullptr;
    // The search leaves its result in the boss: it stops as soon as a breath is found, so the
    // cycle stays at the position the poses below will read. Copying the move alone would not be
    // enough.
    for (int c = 0; c < 32 && breath == nullptr; ++c) {
        p.boss().cycle = static_cast<uint8_t>(c);
        const auto* move = core::salamandra_current_variant(p.boss(), p.scene.def(), 0);
        if (move != nullptr) breath = std::get_if<core::file::Sopro>(move);
    }
    ASSERT_NE(breath, nullptr);
    const auto length = static_cast<uint16_t>(breath->sopro);
    // The calls below go back as far as length - 6; this keeps that above zero, so the ticks
    // cannot wrap round as an unsigned number.
    ASSERT_GE(length, 7);
    // Six rows of three make 18 cells, more than the fifteen slots of the band, so the limit can
    // be reached.
    p.boss().cells.clear();
    for (int32_t r = 0; r < 6; ++r)
        for (int32_t c = 0; c < 3; ++c) p.boss().cells.push_back({6 + c, 8 + r});
    const auto band = [&](uint16_t ticks) {
        // The phase is 30 ticks longer than the breath, and those 30 are the warning. Slots below
        // 16 hold the rest of the boss and are left out of the result.
        p.phase(BossPhaseTag::Sopro, ticks, static_cast<uint16_t>(length + 30));
        std::vector<size_t> out;
        for (const size_t k : filled(p.pose(9)))
            if (k >= 16) out.push_back(k);
        return out;
    };
    EXPECT_TRUE(band(length + 1).empty());  // still the warning
    EXPECT_EQ(band(length), (std::vector<size_t>{16, 17, 18}));
    // The rows shown are (length - ticks) / 3 + 1 in whole numbers: 2 ticks in is still one row, 3
    // ticks two, 6 ticks three. A breath of 7 ends with three rows, and one of 12 or more reaches
    // the limit of five.
    EXPECT_EQ(band(length - 2).size(), 3u);
    EXPECT_EQ(band(length - 3).size(), 6u);
    EXPECT_EQ(band(length - 6).size(), 9u);
    EXPECT_EQ(band(0).size(), std::min<size_t>(15, 3 * (length / 3 + 1)));  // fifteen at most
    p.boss().facing = core::Direction::Down;
    p.phase(BossPhaseTag::Sopro, length, static_cast<uint16_t>(length + 30));
    const BossSlots s = p.pose(9);
    // Neighbouring cells of the first row show different pictures, 83 and 62, so the picture
    // depends on a cell's place across the band.
    EXPECT_EQ(s[16].frame, 61u + 7 * 3 + 1);
    EXPECT_EQ(s[17].frame, 61u + 7 * 0 + 1);
    // Without the level's definition there is no band.
    lose_definition(p);
    EXPECT_TRUE(band(length).empty());
}

TEST(SalamandraLook, HitWhileHotItWincesAloneOnlyFacingTheViewer) {
    Posed p("salamandra");
    p.phase(BossPhaseTag::Esquenta, 30, 60);
    p.boss().invulnerable = 80;
    p.boss().hits_taken = 1;
    // Facing down, the wince replaces the body: it stays white even when posed with true, and the
    // overlay in slot 2 is dropped. Facing left, the ordinary body is drawn mirrored with slot 2
    // filled 32 units behind it, and both share the same shake.
    p.boss().facing = core::Direction::Down;
    BossSlots s = p.pose(5, true);
    EXPECT_EQ(s[1].frame, 4390u);
    EXPECT_EQ(s[1].colour, WHITE);
    EXPECT_TRUE(s[2].empty());
    EXPECT_FALSE(s[0].empty());
    p.boss().facing = core::Direction::Left;
    s = p.pose(4, true);
    EXPECT_EQ(s[1].frame, 4354u + 8);
    EXPECT_EQ(s[1].flip, 1u);
    EXPECT_EQ(s[2].frame, 4386u);
    EXPECT_FLOAT_EQ(s[1].x, snap(p.x()) + 1.0f);
    EXPECT_FLOAT_EQ(s[2].x, snap(p.x()) + 1.0f + 32.0f);
}

TEST(SalamandraLook, ItsLightFollowsThePhaseAndSitsBehindItWhenCold) {
    Posed p("salamandra");
    const float x = p.x(), y = p.y();
    struct Row {
        BossPhaseTag tag;
        uint16_t ticks;
        core::Direction dir;
        LightSpec light;  // radius 0: none
    };
    const Row rows[] = {
        {BossPhaseTag::Entrada, 100, core::Direction::Down, {}},
        {BossPhaseTag::Salto, 10, core::Direction::Down, {}},
        {BossPhaseTag::Sopro, 10, core::Direction::Down, {x, y, 50, 0.6f, 1.0f, 0.5f, 0.16f}},
        {BossPhaseTag::Fria, 50, core::Direction::Up, {x, y - 20, 46, 0.85f, 1.0f, 0.72f, 0.28f}},
        {BossPhaseTag::Fria, 32, core::Direction::Left, {x + 20, y, 46, 0.34f, 1.0f, 0.72f, 0.28f}},
        {BossPhaseTag::Fria,
         36,
         core::Direction::Right,
         {x - 20, y, 46, 0.85f, 1.0f, 0.72f, 0.28f}},
        {BossPhaseTag::Pausa, 10, core::Direction::Down, {x, y, 34, 0.22f, 1.0f, 0.5f, 0.16f}},
    };
    // Cold, the light sits 20 units opposite to the facing: facing up puts it at y - 20, facing
    // left at x + 20. Its strength is 0.85 with 50 and 36 ticks left but 0.34 with 32 left, so it
    // changes as the phase runs out.
    for (const Row& row : rows) {
        p.phase(row.tag, row.ticks, 60);
        p.boss().facing = row.dir;
        const std::vector<LightSpec> lights = p.lights();
        if (row.light.radius == 0.0f) {
            EXPECT_TRUE(lights.empty()) << int(row.tag);
        } else {
            EXPECT_EQ(lights, std::vector<LightSpec>{row.light}) << int(row.tag);
        }
    }
}

// ---- Bagre ------------------------------------------------------------------------------------

TEST(BagreLook, UnderWaterItIsOnlyARippleAndUnlit) {
    Posed p("bagre");
    p.phase(BossPhaseTag::Nada, 30, 60);
    p.boss().hidden = true;
    std::set<uint64_t> frames;
    for (uint32_t t = 0; t < 24; ++t) {
        const BossSlots s = p.pose(t);
        EXPECT_EQ(filled(s), std::vector<size_t>{0});
        EXPECT_FLOAT_EQ(s[0].z, 2.58f);
        EXPECT_FLOAT_EQ(s[0].y, snap(p.y() - 4.0f));
        frames.insert(s[0].frame);
    }
    EXPECT_EQ(frames, (std::set<uint64_t>{4406, 4407, 4408, 4409}));
    EXPECT_TRUE(p.lights().empty());
    // The first row below repeats the phase just checked, this time with the flag off, and expects
    // a light. Being hidden is what puts it out, not the phase.
    p.boss().hidden = false;
    struct Row {
        BossPhaseTag tag;
        float radius, intensity;  // radius 0: none
    };
    for (const Row& row : {Row{BossPhaseTag::Nada, 32, 0.3f}, Row{BossPhaseTag::Encalha, 40, 0.35f},
                           Row{BossPhaseTag::Mergulha, 32, 0.3f}, Row{BossPhaseTag::Onda, 46, 0.5f},
                           Row{BossPhaseTag::Enche, 46, 0.5f}, Row{BossPhaseTag::Entrada, 0, 0},
                           Row{BossPhaseTag::Morte, 0, 0}}) {
        p.phase(row.tag, 30, 60);
        const std::vector<LightSpec> lights = p.lights();
        if (row.radius == 0.0f) {
            EXPECT_TRUE(lights.empty()) << int(row.tag);
            continue;
        }
        EXPECT_EQ(lights, std::vector<LightSpec>{(LightSpec{p.x(), p.y(), row.radius, row.intensity,
                                                            0.45f, 0.8f, 1.0f})})
            << int(row.tag);
    }
}

TEST(BagreLook, ADiveWithoutItsOriginRecordGoesDownAtThePlainPoint) {
    Posed p("bagre");
    p.phase(BossPhaseTag::Mergulha, 15, 60);
    // The third piece holds the record of where the dive began. With two pieces there is none, and
    // the look must fall back to the boss's own point instead of reading past the end.
    p.boss().pieces.resize(2);
    const BossSlots s = p.pose(3);
    EXPECT_EQ(s[0].frame, 4429u + 3);
    EXPECT_FLOAT_EQ(s[0].x, snap(p.x()));
    EXPECT_FLOAT_EQ(s[0].y, snap(p.y() - 4.0f));
    EXPECT_FLOAT_EQ(s[0].z, 2.5802f);
    // With it, the body sinks as the dive goes on, and a fresh hit shows the hurt frames.
    p.boss().pieces.resize(3);
    p.boss().pieces[2].a = 0x1200;
    // 15 ticks left of 60 means 45 / 60 = 0.75 of the dive is done, which is the share passed
    // here.
    const auto sunk = sunk_snap(p.x(), p.y(), 0.75f);
    EXPECT_FLOAT_EQ(p.pose(3)[0].y, sunk[1]);
    p.boss().hits_taken = 1;
    p.boss().invulnerable = 80;
    EXPECT_EQ(p.pose(3)[0].frame, 4436u);
    // Only the last digit of the record changes, from 0 to 1, which equals hits_taken. A hit the
    // record already counts is not fresh, so the plain dive picture returns despite the
    // invulnerability.
    p.boss().pieces[2].a = 0x1201;
    EXPECT_EQ(p.pose(3)[0].frame, 4429u + 3);
}

TEST(BagreLook, TheWaveRingsRunLineByLineOutFromTheBoss) {
    Posed p("bagre");
    p.boss().facing = core::Direction::Up;  // travelling up: the lowest row first
    // The rows are listed as 4, 6, 5 so that the order of the rings has to come from the facing
    // and not from the order of the cells.
    p.boss().cells = {{3, 4}, {4, 4}, {3, 6}, {4, 6}, {3, 5}, {4, 5}};
    struct Seen {
        size_t first = 99, count = 0;
    };
    Seen seen[3];
    for (int v = 0; v <= 24; ++v) {
        // The wave runs over the last 24 ticks of the phase, and v counts the ticks since it
        // began. The three rings show on ticks 0 to 13, 3 to 16 and 6 to 19, all inside the loop.
        p.phase(BossPhaseTag::Onda, static_cast<uint16_t>(24 - v), 60);
        const BossSlots s = p.pose(0);
        for (size_t j = 0; j < 3; ++j) {
            if (s[j + 1].empty()) continue;
            // The count goes up on each tick a ring is seen, but the tick is stored only the first
            // time. A ring that never shows keeps 99, which no v can match.
            if (seen[j].count++ == 0) seen[j].first = static_cast<size_t>(v);
            EXPECT_EQ(s[j + 1].colour, (SlotColour{SPACE_LINEAR, 2.2f, 2.2f, 2.2f, 1.0f}));
            EXPECT_FLOAT_EQ(s[j + 1].z, 2.57f);
        }
        EXPECT_TRUE(s[4].empty());
        if (v == 6) {
            EXPECT_EQ(s[1].frame, 4443u + 1);
            EXPECT_FLOAT_EQ(s[1].x, 64.0f);                     // between columns 3 and 4
            EXPECT_FLOAT_EQ(s[1].y, -(16.0f * 6 + 8) - 24.0f);  // row 6, nearest the boss
            EXPECT_FLOAT_EQ(s[3].y, -(16.0f * 4 + 8) - 24.0f);
        }
    }
    for (size_t j = 0; j < 3; ++j) {
        EXPECT_EQ(seen[j].first, 3 * j) << j;
        EXPECT_EQ(seen[j].count, 14u) << j;
    }
    // A wave along one row is a single ring.
    p.boss().facing = core::Direction::Down;
    p.boss().cells = {{3, 4}, {4, 4}, {5, 4}};
    size_t shown = 0;
    for (int v = 0; v <= 24; ++v) {
        p.phase(BossPhaseTag::Onda, static_cast<uint16_t>(24 - v), 60);
        const BossSlots s = p.pose(0);
        shown += s[1].empty() ? 0 : 1;
        EXPECT_TRUE(s[2].empty());
    }
    EXPECT_EQ(shown, 14u);
    // With 30 ticks left the wave has not begun, so the boss is drawn without a ring.
    p.phase(BossPhaseTag::Onda, 30, 60);
    EXPECT_EQ(filled(p.pose(0)), std::vector<size_t>{0});
}

// ---- The cue tables ---------------------------------------------------------------------------

TEST(BossCuesSecond, EachBossLooksAndSoundsAsItsTableSays) {
    // Each row starts with the boss and the cue, and the cues of a boss run from 0 without gaps.
    // The third number is the flash's picture and the fourth the sparks', with 0 where the cue has
    // none. A new cue needs its row here.
    const testing::CueRow rows[] = {
        {4, 0, 0, 0, 0, 0, 0.0f, 110},
        {4, 1, 2652, 0, 0, 0, 0.1f, 110},
        {4, 2, 2652, 3085, 70, 10, 0.5f, 111},
        {4, 3, 2652, 0, 0, 0, 0.15f, 110},
        {4, 4, 2652, 2649, 90, 10, 0.5f, 127},
        {4, 5, 2652, 3085, 70, 8, 0.2f, 88},
        {4, 6, 2652, 3085, 100, 10, 0.5f, 66},
        {4, 7, 2652, 3085, 70, 12, 0.5f, 111},
        {4, 8, 0, 3085, 100, 12, 0.5f, 70},
        {4, 9, 0, 0, 0, 0, 0.0f, 255},
        {5, 0, 4267, 0, 0, 0, 0.1f, 128},
        {5, 1, 2652, 0, 0, 0, 0.25f, 129},
        {5, 2, 2652, 0, 0, 0, 0.2f, 129},
        {5, 3, 0, 2657, 60, 6, 0.15f, 129},
        {5, 4, 4272, 2649, 90, 12, 0.6f, 130},
        {5, 5, 0, 2657, 40, 4, 0.0f, 255},
        {5, 6, 0, 0, 0, 0, 0.0f, 46},
        {5, 7, 0, 0, 0, 0, 0.15f, 47},
        {5, 8, 4267, 0, 0, 0, 0.2f, 112},
        {5, 9, 0, 0, 0, 0, 0.0f, 112},
        {5, 10, 4267, 2649, 100, 10, 0.5f, 128},
        {5, 11, 4267, 0, 0, 0, 0.3f, 128},
        {5, 12, 0, 2649, 100, 12, 0.5f, 70},
        {5, 13, 4267, 2649, 90, 8, 0.45f, 66},
        {5, 14, 0, 0, 0, 0, 0.0f, 255},
        {6, 0, 0, 0, 0, 0, 0.1f, 255},
        {6, 1, 2652, 0, 0, 0, 0.18f, 255},
        {6, 2, 0, 0, 0, 0, 0.1f, 255},
        {6, 3, 2652, 0, 0, 0, 0.0f, 124},
        {6, 4, 2652, 2649, 80, 6, 0.4f, 123},
        {6, 5, 2652, 0, 0, 0, 0.0f, 255},
        {6, 6, 0, 2657, 60, 6, 0.2f, 69},
        {6, 7, 2652, 0, 0, 0, 0.0f, 255},
        {6, 8, 0, 0, 0, 0, 0.0f, 117},
        {6, 9, 0, 2657, 50, 8, 0.15f, 255},
        {6, 10, 2652, 0, 0, 0, 0.0f, 124},
        {6, 11, 2652, 0, 0, 0, 0.3f, 123},
        {6, 12, 2652, 2649, 100, 10, 0.5f, 66},
        {6, 13, 2652, 2649, 80, 8, 0.5f, 66},
        {6, 14, 0, 2649, 100, 12, 0.5f, 70},
        {6, 15, 0, 2657, 70, 8, 0.2f, 255},
        {6, 16, 0, 0, 0, 0, 0.0f, 255},
        {7, 0, 2460, 0, 0, 0, 0.1f, 126},
        {7, 1, 2652, 2657, 70, 8, 0.5f, 66},
        {7, 2, 2460, 0, 0, 0, 0.1f, 125},
        {7, 3, 2460, 0, 0, 0, 0.0f, 94},
        {7, 4, 0, 2657, 90, 10, 0.2f, 65},
        {7, 5, 2460, 0, 0, 0, 0.1f, 95},
        {7, 6, 2460, 0, 0, 0, 0.0f, 255},
        {7, 7, 0, 2657, 80, 10, 0.2f, 255},
        {7, 8, 2460, 2657, 100, 12, 0.5f, 66},
        {7, 9, 2460, 2657, 100, 14, 0.5f, 70},
        {7, 10, 2652, 2657, 70, 10, 0.5f, 66},
        {7, 11, 0, 0, 0, 0, 0.0f, 255},
        {8, 0, 0, 0, 0, 0, 0.0f, 255},
        {8, 1, 2463, 0, 0, 0, 0.1f, 106},
        {8, 2, 2463, 2657, 80, 10, 0.1f, 24},
        {8, 3, 2652, 2657, 100, 12, 0.6f, 66},
        {8, 4, 2463, 2657, 70, 8, 0.1f, 107},
        {8, 5, 2463, 2657, 110, 12, 0.35f, 98},
        {8, 6, 0, 0, 0, 0, 0.1f, 104},
        {8, 7, 2463, 2657, 90, 10, 0.3f, 24},
        {8, 8, 0, 2657, 80, 10, 0.2f, 255},
        {8, 9, 2463, 2657, 100, 12, 0.5f, 66},
        {8, 10, 2652, 2657, 100, 14, 0.5f, 70},
        {8, 11, 2463, 2657, 90, 10, 0.4f, 106},
        {8, 12, 0, 0, 0, 0, 0.0f, 255},
    };
    testing::expect_cue_rows(rows);
    // The flashes of their own and the colours that differ within a table.
    EXPECT_EQ(boss_visual(5).cue_for(0).flash, (CueFlash{4267, 5, 0.6f, 26.0f}));
    EXPECT_EQ(boss_visual(5).cue_for(4).flash, (CueFlash{4272, 5, 0.6f, -6.0f}));
    EXPECT_EQ(boss_visual(7).cue_for(0).flash, (CueFlash{2460, 3, 0.7f, 10.0f}));
    EXPECT_EQ(boss_visual(8).cue_for(1).flash, (CueFlash{2463, 2, 0.5f, 4.0f}));
    // These cues all have sparks in the rows above, which the dereference relies on. Boss 4 shows
    // why the colour is checked apart: its cues 2 and 4 use different spark pictures and different
    // colours.
    EXPECT_EQ(boss_visual(4).cue_for(4).sparks->colour, srgb(0.62f, 0.6f, 0.6f));
    EXPECT_EQ(boss_visual(4).cue_for(2).sparks->colour, srgb(0.78f, 0.6f, 0.4f));
    EXPECT_EQ(boss_visual(6).cue_for(9).sparks->colour, srgb(0.65f, 0.88f, 1.0f));
    EXPECT_EQ(boss_visual(5).cue_for(5).sparks->colour, srgb(0.8f, 0.8f, 0.8f));
    // The longest table ends at cue 16, so 255 is outside all five and must give an empty look
    // instead of reading beyond the table.
    for (const uint8_t boss : {4, 5, 6, 7, 8})
        EXPECT_EQ(boss_visual(boss).cue_for(255), BossCueLook{}) << int{boss};
}

}  // namespace
}  // namespace dunavrel_client::render_chefes
