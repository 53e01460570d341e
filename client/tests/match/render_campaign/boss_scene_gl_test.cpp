// A boss drawn for real (virtual display): the slot sprite of its look lands where its pose
// puts it, its picture's opaque texels falling to within a scene pixel of its snapped point.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "client/src/match/render_chefes/render_chefes.hpp"
#include "client/tests/match/render_campaign/scene_gl.hpp"
#include "core/src/state/units.hpp"

namespace dunavrel_client::render_campaign {
namespace {

namespace engine = dunavrel_engine;
namespace er = dunavrel_engine::render;
namespace core = dunavrel_core;

using BossSceneGl = test_support::CampaignSceneGl;
using test_support::Box;

// The false heart floats, with no shadow: between beats only its heart slot is drawn.
core::BossState heart_at(int32_t c, int32_t r) {
    core::BossState boss;
    boss.kind = core::BossKind::FalsoCoracao;
    boss.phase = core::BossPhase{core::BossPhaseTag::Pausa, 200};
    boss.x = core::cell_centre(c) + 37;  // off the quarter grid: the pose snaps it
    boss.y = core::cell_centre(r);
    boss.aux_d = 100;  // long after a ring struck
    return boss;
}

TEST_F(BossSceneGl, TheBossSlotLandsOnItsSnappedPoint) {
    if (!ready()) GTEST_SKIP() << "no window or GL context";
    start();
    set_effects(settings::EffectsLevel::Minimal);
    pass(240);
    const er::CapturedImage empty = scene(0);
    const core::BossState boss = heart_at(8, 6);
    level().boss = boss;
    world().resource_mut<session::Match>().bypass().game.tick = 0;
    const er::CapturedImage with = scene(1);
    ASSERT_EQ(empty.width, with.width);
    const render_chefes::BossSlots pose = render_chefes::pose_boss(
        world().resource<session::Match>().game, std::nullopt, 1.0f, false);
    ASSERT_FALSE(pose[0].empty());
    ASSERT_TRUE(pose[1].empty());
    EXPECT_EQ(pose[0].frame, 4453u);
    const float at_x = pose[0].x, at_y = pose[0].y;
    EXPECT_FLOAT_EQ(at_x, std::round(4.0f * (static_cast<float>(boss.x) / 16.0f)) / 4.0f);

    const auto picture = opaque_texels(pose[0].frame);
    const auto [from, to] = drawn_box(picture, at_x, at_y);
    const float left = at_x - 0.5f * static_cast<float>(picture.width) * picture.scale;
    const float top = at_y + static_cast<float>(picture.height) * picture.scale;
    const auto around0 = pixel_of(left - 16.0f, top + 16.0f);
    const auto around1 =
        pixel_of(left + static_cast<float>(picture.width) * picture.scale + 16.0f, at_y - 16.0f);
    const Box changed = changed_box(with, empty, around0, around1);
    EXPECT_NEAR(changed.x0, from[0], 1);
    EXPECT_NEAR(changed.y0, from[1], 1);
    EXPECT_NEAR(changed.x1, to[0] - 1, 1);
    EXPECT_NEAR(changed.y1, to[1] - 1, 1);
}

}  // namespace
}  // namespace dunavrel_client::render_campaign
