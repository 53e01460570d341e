// A boss drawn for real (virtual display): the slot sprite of its look lands where its pose
// puts it, its picture's opaque texels falling to within a scene pixel of its snapped point.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <variant>

#include "client/src/assets/assets.hpp"
#include "client/src/camera/camera.hpp"
#include "client/src/common/common.hpp"
#include "client/src/render/render.hpp"
#include "client/src/render_campaign/render_campaign.hpp"
#include "client/src/render_chefes/render_chefes.hpp"
#include "client/src/session/session.hpp"
#include "client/src/settings/settings.hpp"
#include "client/tests/support/scene_window.hpp"
#include "core/src/new_game.hpp"
#include "engine/src/app/state.hpp"
#include "engine/src/render/screenshot.hpp"
#include "engine/src/transform/transform.hpp"

namespace dunavrel_client::render_campaign {
namespace {

namespace engine = dunavrel_engine;
namespace er = dunavrel_engine::render;
namespace core = dunavrel_core;

// Starts inside out, so the first add sets all four sides without a special case. The ends are
// inclusive: a single point has x0 equal to x1. A box to which nothing was added keeps its extreme
// values.
struct Box {
    int64_t x0 = INT64_MAX, y0 = INT64_MAX, x1 = INT64_MIN, y1 = INT64_MIN;
    void add(int64_t x, int64_t y) {
        x0 = std::min(x0, x);
        y0 = std::min(y0, y);
        x1 = std::max(x1, x);
        y1 = std::max(y1, y);
    }
};

struct BossSceneGl : ::testing::Test {
    // Without a window the constructor returns before the plugins are added, so a test must ask
    // ready() before it calls start or touches a resource of theirs.
    BossSceneGl() {
        if (!testing::open_scene_window(app)) return;
        app.add_plugins<&camera::plugin, &render::plugin, &plugin>();
        app.update();
    }
    bool ready() { return app.world().contains_resource<er::RendererState>(); }
    engine::World& world() { return app.world(); }
    core::LevelState& level() {
        return std::get<core::LevelState>(
            world().resource_mut<session::Match>().bypass().game.mode_state);
    }
    // Settings already present are kept, and the rest is replaced. Enemies, miners and the boss
    // are cleared from the record before it is moved into the Match, so the baseline picture holds
    // none of them and a test adds its own boss afterwards.
    void start() {
        if (!world().contains_resource<settings::Settings>())
            world().insert_resource(settings::Settings{});
        world().insert_resource(session::Interp{});
        world().insert_resource(session::FrameEvents{});
        core::MatchSetup setup;
        setup.mode = core::Mode::Campaign;
        setup.players = 1;
        core::GameState g = core::new_game(setup, 3);
        auto& l = std::get<core::LevelState>(g.mode_state);
        l.enemies.clear();
        l.miners.clear();
        l.boss.reset();
        world().insert_resource(session::Match{std::move(g), {0}});
        world().resource_mut<engine::NextState<common::AppState>>()->set(common::AppState::InMatch);
        app.update();
    }
    void set_effects(settings::EffectsLevel e) {
        world().resource_mut<settings::Settings>()->effects = e;
    }
    // After `frames` frames: enough for the entry fade, the page uploads and the camera's ease
    // to be over.
    er::CapturedImage scene(int frames = 25) {
        for (int i = 0; i < frames; ++i) app.update();
        const auto& targets = world().resource<camera::RenderTargets>();
        world().resource_mut<er::Screenshots>()->capture(er::RenderTarget::to_image(targets.scene));
        app.update();
        auto shots = world().resource_mut<er::Screenshots>();
        EXPECT_EQ(shots->captured.size(), 1u);
        er::CapturedImage shot = shots->captured.back();
        shots->captured.clear();
        return shot;
    }
    // The scene pixel of a world point.
    std::array<int64_t, 2> pixel_of(float x, float y) {
        const auto& targets = world().resource<camera::RenderTargets>();
        const float per_unit =
            static_cast<float>(targets.scene_size[0]) / static_cast<float>(targets.canvas[0]);
        return {std::lround((x - targets.light_origin[0]) * per_unit),
                std::lround((targets.light_origin[1] - y) * per_unit)};
    }
    // Four bytes a pixel, row after row, with the alpha left out. Nothing is checked here, so the
    // caller keeps x and y inside the picture.
    static std::array<int, 3> rgb(const er::CapturedImage& shot, int64_t x, int64_t y) {
        const size_t i = (static_cast<size_t>(y) * shot.width + static_cast<size_t>(x)) * 4;
        return {shot.rgba[i], shot.rgba[i + 1], shot.rgba[i + 2]};
    }
    // Two pixels told apart beyond the frame-to-frame flicker of the lamps.
    static bool far(const std::array<int, 3>& a, const std::array<int, 3>& b) {
        return std::abs(a[0] - b[0]) > 24 || std::abs(a[1] - b[1]) > 24 ||
               std::abs(a[2] - b[2]) > 24;
    }
    engine::App app;
};

// The false heart floats, with no shadow: between beats only its heart slot is drawn.
core::BossState heart_at(int32_t c, int32_t r) {
    core::BossState boss;
    boss.kind = core::BossKind::FalsoCoracao;
    boss.phase = core::BossPhase{core::BossPhaseTag::Pausa, 200};
    // Positions are sixteenths of a world unit, so 37 is 2.3125 units. Four times that is 9.25,
    // which rounds to 9 and gives 2.25: the snapped and the raw point really differ.
    boss.x = core::cell_centre(c) + 37;  // off the quarter grid: the pose snaps it
    boss.y = core::cell_centre(r);
    boss.aux_d = 100;  // long after a ring struck
    return boss;
}

TEST_F(BossSceneGl, TheBossSlotLandsOnItsSnappedPoint) {
    if (!ready()) GTEST_SKIP() << "no window or GL context";
    start();
    set_effects(settings::EffectsLevel::Minimal);
    // The long wait lets the picture settle before it becomes the baseline. The picture with the
    // boss follows at once, so that little besides the boss can differ between the two.
    const er::CapturedImage empty = scene(240);
    const core::BossState boss = heart_at(8, 6);
    level().boss = boss;
    world().resource_mut<session::Match>().bypass().game.tick = 0;
    const er::CapturedImage with = scene(1);
    ASSERT_EQ(empty.width, with.width);
    // The pose is worked out from the same record that was just drawn, so the expected place comes
    // from the game's own function.
    const render_chefes::BossSlots pose = render_chefes::pose_boss(
        world().resource<session::Match>().game, std::nullopt, 1.0f, false);
    ASSERT_FALSE(pose[0].empty());
    // With only slot 0 in use, the changed pixels can be measured against a single sprite.
    ASSERT_TRUE(pose[1].empty());
    EXPECT_EQ(pose[0].frame, 4453u);
    const float at_x = pose[0].x, at_y = pose[0].y;
    EXPECT_FLOAT_EQ(at_x, std::round(4.0f * (static_cast<float>(boss.x) / 16.0f)) / 4.0f);

    const auto& a = world().resource<assets::GameAssets>();
    const er::Sprite want = assets::atlas_sprite(a, pose[0].frame);
    const auto& layouts = world().resource<er::Assets<er::AtlasLayout>>();
    const auto& images = world().resource<er::Assets<er::Image>>();
    const er::Image* page = images.get(want.image);
    const er::URect rect = layouts.get(want.atlas->layout)->rects[want.atlas->index];
    // Only fully opaque texels count, since a faint one could change a pixel by too little for far
    // to notice. The box is in texels from the top left corner of the sprite's rectangle on its
    // page.
    Box texels;
    for (uint32_t ty = 0; ty < rect.height; ++ty)
        for (uint32_t tx = 0; tx < rect.width; ++tx)
            if (page->data[(size_t{rect.y + ty} * page->width + rect.x + tx) * 4 + 3] == 255)
                texels.add(tx, ty);
    const float scale = want.texel_scale;
    // The pose point is the middle of the sprite's bottom edge: half the width goes to the left of
    // it and the whole height above it.
    const float left = at_x - 0.5f * static_cast<float>(rect.width) * scale;
    const float top = at_y + static_cast<float>(rect.height) * scale;
    const auto from = pixel_of(left + static_cast<float>(texels.x0) * scale,
                               top - static_cast<float>(texels.y0) * scale);
    // The + 1 takes the far side of the last texel: opaque columns 2 to 5 end at 6. The checks
    // below take 1 off again to name the last pixel covered.
    const auto to = pixel_of(left + static_cast<float>(texels.x1 + 1) * scale,
                             top - static_cast<float>(texels.y1 + 1) * scale);
    // The search reaches 16 world units past the sprite on each side, so one drawn somewhat out of
    // place is still measured, while changes elsewhere in the scene stay out. The loops clamp it
    // to the picture.
    const auto around0 = pixel_of(left - 16.0f, top + 16.0f);
    const auto around1 =
        pixel_of(left + static_cast<float>(rect.width) * scale + 16.0f, at_y - 16.0f);
    Box changed;
    for (int64_t y = std::max<int64_t>(around0[1], 0);
         y < std::min<int64_t>(around1[1], with.height); ++y)
        for (int64_t x = std::max<int64_t>(around0[0], 0);
             x < std::min<int64_t>(around1[0], with.width); ++x)
            if (far(rgb(with, x, y), rgb(empty, x, y))) changed.add(x, y);
    // If no pixel changed, the box still has its starting extremes and all four checks fail, so a
    // boss that was not drawn cannot pass.
    EXPECT_NEAR(changed.x0, from[0], 1);
    EXPECT_NEAR(changed.y0, from[1], 1);
    EXPECT_NEAR(changed.x1, to[0] - 1, 1);
    EXPECT_NEAR(changed.y1, to[1] - 1, 1);
}

}  // namespace
}  // namespace dunavrel_client::render_campaign
