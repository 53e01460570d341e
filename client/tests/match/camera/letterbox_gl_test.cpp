// The letterbox under a real (virtual) display: with an exact fit the bars cover the scene
// image exactly outside the visible cells.
#include <gtest/gtest.h>

#include "client/src/base/assets/assets.hpp"
#include "client/src/match/camera/camera.hpp"
#include "client/src/match/input/input.hpp"
#include "client/src/match/session/session.hpp"
#include "client/tests/support/scene_window.hpp"
#include "engine/src/app/plugins.hpp"
#include "engine/src/app/state.hpp"
#include "engine/src/render/camera.hpp"
#include "engine/src/render/render_plugin.hpp"
#include "engine/src/render/screenshot.hpp"
#include "engine/src/render/sprite.hpp"
#include "engine/src/render/transform.hpp"
#include "engine/src/window/window_plugin.hpp"

namespace dunavrel_client::camera {
namespace {

namespace engine = dunavrel_engine;

TEST(LetterboxGl, BarsCoverTheSceneExactlyOutsideTheVisibleCells) {
    engine::App app;
    dunavrel_client::testing::insert_fixed_window(app, 2560, 1080);
    app.add_plugins<&engine::headless_plugins, &engine::window::window_plugin,
                    &render::render_plugin>();
    if (!app.world().contains_resource<render::RendererState>()) GTEST_SKIP() << "no GL display";
    assets::GameAssets game;
    game.cave_texture = assets::cave_texture::load(
        app.world().resource_mut<render::Assets<render::Image>>().bypass());
    app.insert_resource(std::move(game));
    app.add_plugins<&plugin, &input::plugin>();
    app.init_state(common::AppState::Menu);
    app.update();  // enters the menu, which resets the view

    // A battle-royale view at a quarter-unit scroll; a match without players keeps it there.
    dunavrel_core::GameState royale;
    royale.mode = dunavrel_core::Mode::BattleRoyale;
    royale.width = 63;
    royale.height = 63;
    app.world().insert_resource(session::Match{royale, {}});
    app.world().insert_resource(RunningMatch{&session::read_running_match});
    app.world().insert_resource(View{{}, {100.25f, 60.5f}, {100.25f, 60.5f}, 30, 15, true});
    app.world().resource_mut<engine::NextState<common::AppState>>()->set(common::AppState::InMatch);
    app.update();

    // The backdrop hidden and the bars in one flat colour, so that every pixel is either the
    // world camera's clear colour or a bar.
    auto flat = app.world().resource_mut<render::Assets<render::Image>>()->add(
        render::Image::filled(2, 2, {255, 255, 255, 255}));
    app.world().query<const CaveBackground, render::Visibility>().each(
        [](const CaveBackground&, engine::Mut<render::Visibility> v) {
            v.set_if_neq(render::Visibility::Hidden);
        });
    app.world().query<const Letterbox, render::Sprite>().each(
        [&](const Letterbox&, engine::Mut<render::Sprite> s) { s->image = flat; });
    app.update();

    const RenderTargets& targets = app.world().resource<RenderTargets>();
    app.world().resource_mut<render::Screenshots>()->capture(
        render::RenderTarget::to_image(targets.scene));
    app.update();
    auto& shots = app.world().resource_mut<render::Screenshots>().bypass();
    ASSERT_EQ(shots.captured.size(), 1u);
    const render::CapturedImage shot = shots.captured.back();
    ASSERT_EQ(shot.width, targets.scene_size[0]);
    ASSERT_EQ(shot.height, targets.scene_size[1]);
    // Wider than the cells: bars left and right, the strip above, a sliver below.
    ASSERT_EQ(targets.canvas, (std::array<uint32_t, 2>{626, 264}));

    const float s = 1.0f / targets.world_rest_scale;
    const auto [ox, oy] = targets.light_origin;
    const int left = static_cast<int>((100.25f - ox) * s);
    const int right = left + static_cast<int>(30 * 16 * s);
    const int top = static_cast<int>((oy + 60.5f) * s);
    const int bottom = top + static_cast<int>(15 * 16 * s);
    ASSERT_GT(left, 0);
    ASSERT_LT(right, static_cast<int>(shot.width));
    ASSERT_GT(top, 0);
    auto pixel = [&](int x, int y) {
        const size_t i = (static_cast<size_t>(y) * shot.width + static_cast<size_t>(x)) * 4;
        return std::array<uint8_t, 4>{shot.rgba[i], shot.rgba[i + 1], shot.rgba[i + 2],
                                      shot.rgba[i + 3]};
    };
    const auto cell = pixel((left + right) / 2, (top + bottom) / 2);
    const auto bar = pixel(0, 0);
    ASSERT_NE(cell, bar);
    int wrong = 0;
    for (int y = 0; y < static_cast<int>(shot.height); ++y) {
        for (int x = 0; x < static_cast<int>(shot.width); ++x) {
            const bool inside = x >= left && x < right && y >= top && y < bottom;
            if (pixel(x, y) != (inside ? cell : bar) && ++wrong <= 5)
                ADD_FAILURE() << "pixel " << x << "," << y << (inside ? " inside" : " outside");
        }
    }
    EXPECT_EQ(wrong, 0);
}

}  // namespace
}  // namespace dunavrel_client::camera
