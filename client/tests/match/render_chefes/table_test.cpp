// The table of the eleven looks: the portraits every boss serves, the variants past the count,
// an index no boss has, the cue sounds the audio module plays and the shared sunk pose.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>

#include "client/src/match/audio/audio.hpp"
#include "client/src/match/render_chefes/render_chefes.hpp"
#include "core/src/state/game.hpp"
#include "engine/src/app/app.hpp"

namespace dunavrel_client::render_chefes {
namespace {

namespace core = dunavrel_core;

// The portraits of the eleven bosses, index by index, and what is served for a variant the boss
// does not have.
TEST(BossTable, EveryBossServesItsPortraits) {
    struct Row {
        uint8_t boss;
        uint64_t first;
        uint64_t count;
    };
    const Row rows[] = {{0, 2710, 1}, {1, 4096, 2}, {2, 4154, 2}, {3, 4185, 2},
                        {4, 4239, 2}, {5, 4297, 2}, {6, 4340, 2}, {7, 4404, 2},
                        {8, 4451, 2}, {9, 4480, 1}, {10, 4540, 3}};
    // The counts add up to 1 + 8 x 2 + 1 + 3 = 21, so a set of that size shows that no picture is
    // served twice, by one boss or by two.
    std::set<uint64_t> pictures;
    for (const Row& row : rows) {
        SCOPED_TRACE(int{row.boss});
        const BossVisual& look = boss_visual(row.boss);
        // Comparing addresses shows that the plain index and the BossKind reach the same table
        // entry, not two equal ones.
        EXPECT_EQ(&look, &boss_visual(static_cast<core::BossKind>(row.boss)));
        EXPECT_EQ(look.portrait_sprite(), row.first);
        EXPECT_EQ(look.portrait_count(), row.count);
        for (uint64_t v = 0; v < row.count; ++v) pictures.insert(portrait_picture(look, v));
        // A variant past the count shows the last one.
        EXPECT_EQ(portrait_picture(row.boss, row.count), row.first + row.count - 1);
        EXPECT_EQ(portrait_picture(row.boss, 1000), row.first + row.count - 1);
    }
    EXPECT_EQ(pictures.size(), 21u);
    // The Drill has one face.
    EXPECT_EQ(portrait_picture(0, 0), 2710u);
    EXPECT_EQ(portrait_picture(0, 5), 2710u);
}

TEST(BossTable, AnIndexNoBossHasDrawsNothingAndIsSilent) {
    // The table ends at index 10: 11 is the first index past it and 255 the largest a uint8_t
    // holds. They fall back on picture 2710, the portrait of boss 0, whatever the variant.
    for (const uint8_t index : {uint8_t{11}, uint8_t{200}, uint8_t{255}}) {
        const BossVisual& look = boss_visual(index);
        EXPECT_EQ(portrait_picture(index, 3), 2710u);
        BossSlots slots{};
        core::GameState game;
        core::BossState boss;
        look.draw_boss(BossDrawCtx{game, boss, {}, {0.0f, 0.0f}}, slots);
        for (const BossSprite& s : slots) EXPECT_TRUE(s.empty());
        EXPECT_EQ(look.cue_for(0), BossCueLook{});
        EXPECT_TRUE(look.boss_lights(game, boss).empty());
    }
}

TEST(BossTable, ThePluginGivesTheAudioModuleTheCueSounds) {
    // No frame is run in this test, so the resource has to be in the world as soon as plugin()
    // returns.
    dunavrel_engine::App app;
    plugin(app);
    const auto* seam = app.world().get_resource<audio::BossCueSound>();
    ASSERT_NE(seam, nullptr);
    ASSERT_NE(seam->cue, nullptr);
    EXPECT_EQ(seam->cue(core::BossKind::Drusa, 1), 66);
    EXPECT_EQ(seam->cue(core::BossKind::MaeKovarna, 0x26), SILENT);
    EXPECT_EQ(seam->cue(core::BossKind::MaeKovarna, 6), 68);
    EXPECT_EQ(seam->cue(core::BossKind::Perfuratriz, 3), SILENT);
}

TEST(BossTable, SparksWithoutFramesShowTheirFirstPicture) {
    // A frame count of 0 leaves nothing to cycle through, and i % 0 is undefined, so the first
    // picture has to hold for every i. With 3 frames, i = 4 gives 2649 + 1 = 2650.
    const CueSparks none{2649, 0, WHITE, 10.0f, 4};
    const CueSparks three{2649, 3, WHITE, 10.0f, 4};
    for (uint64_t i = 0; i < 7; ++i) {
        EXPECT_EQ(spark_frame(none, i), 2649u);
        EXPECT_EQ(spark_frame(three, i), 2649u + i % 3);
    }
}

TEST(BossTable, TheSunkPoseLowersByFourToTwentyUnits) {
    struct Row {
        float h;
        float y;
    };
    // The drop is 4 + 16h with h held to 0..1: h = 0.5 lowers 100 by 12 to 88, and h = 3 stops at
    // 80. x goes to the nearest quarter: 10.13 x 4 = 40.52 rounds to 41, which is 10.25.
    const Row rows[] = {{-1.0f, 96.0f}, {0.0f, 96.0f}, {0.5f, 88.0f}, {1.0f, 80.0f}, {3.0f, 80.0f}};
    for (const Row& row : rows) {
        const auto p = sunk_snap(10.13f, 100.0f, row.h);
        EXPECT_FLOAT_EQ(p[0], 10.25f) << row.h;
        EXPECT_FLOAT_EQ(p[1], row.y) << row.h;
    }
    EXPECT_FLOAT_EQ(sunk_snap(-0.125f, 0.0f, 0.0f)[0], -0.25f);  // halves away from zero
}

}  // namespace
}  // namespace dunavrel_client::render_chefes
