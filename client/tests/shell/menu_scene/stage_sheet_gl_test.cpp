// The menu stage's pictures drawn by the renderer under a real (virtual) display: the lobby
// backdrop, the title sign, the pedestal with its soft shadow, the four races' hero figures
// breathing and cheering, and the two spark pictures; with DUNAVREL_STAGE_SHEET set the picture
// is also saved there as a PNG file. And the game's home over its stage, whose animations move
// in the menus' pulse steps, drawing a frame for a step and none between.
#include <gtest/gtest.h>

#include <cstdlib>

#include "client/src/base/assets/assets.hpp"
#include "client/src/base/menu_ui/menu_ui.hpp"
#include "client/tests/support/match_driver.hpp"
#include "client/tests/support/scene_window.hpp"
#include "engine/src/app/plugins.hpp"
#include "engine/src/render/camera.hpp"
#include "engine/src/render/render_plugin.hpp"
#include "engine/src/render/render_stats.hpp"
#include "engine/src/render/renderer.hpp"
#include "engine/src/render/screenshot.hpp"
#include "engine/src/render/transform.hpp"
#include "engine/src/text/text_plugin.hpp"
#include "engine/src/window/window_plugin.hpp"

namespace dunavrel_client::assets {
namespace {

namespace render = dunavrel_engine::render;

struct StageSheet : ::testing::Test {
    static constexpr uint32_t WIDTH = 1600, HEIGHT = 900;
    StageSheet() {
        dunavrel_client::testing::insert_fixed_window(app, WIDTH, HEIGHT);
        app.add_plugins<&dunavrel_engine::headless_plugins, &dunavrel_engine::window::window_plugin,
                        &render::render_plugin, &dunavrel_engine::text::text_plugin, &plugin>();
        finish_page_loading(app.world());
    }
    bool has_display() { return app.world().contains_resource<render::RendererState>(); }
    const GameAssets& assets() { return app.world().resource<GameAssets>(); }
    // Two window pixels per world unit; the view's top left is (0, 0).
    void camera() {
        app.world().spawn(render::Camera{},
                          render::OrthographicProjection{0.5f, -1000.0f, 1000.0f, {0.0f, 1.0f}},
                          render::Transform{});
    }
    void spawn(uint64_t index, float x, float y, float z,
               render::LinearColor tint = render::LinearColor::white(), float sx = 1.0f,
               float sy = 1.0f) {
        render::Sprite s = atlas_sprite(assets(), index);
        s.anchor = render::anchor::BOTTOM_CENTER;
        s.color = tint;
        render::Transform t = render::Transform::from_xyz(x, y, z);
        t.scale = {sx, sy, 1.0f};
        app.world().spawn(s, t);
    }
    dunavrel_engine::App app;
};

TEST_F(StageSheet, ShowsTheStagePictures) {
    if (!has_display()) GTEST_SKIP() << "no GL display";
    camera();
    // The landscape backdrop at a quarter of the sheet, the portrait one beside it.
    render::Sprite back;
    back.image = assets().lobby_background;
    back.custom_size = render::Vec2{320.0f, 180.0f};
    back.anchor = render::anchor::TOP_LEFT;
    app.world().spawn(back, render::Transform::from_xyz(4.0f, -4.0f, -5.0f));
    render::Sprite tall = back;
    tall.image = assets().lobby_background_mobile;
    tall.custom_size = render::Vec2{101.25f, 180.0f};
    app.world().spawn(tall, render::Transform::from_xyz(330.0f, -4.0f, -5.0f));
    // The title sign as the home screen hangs it, and the pedestal with its shadow and a hero.
    spawn(TITLE_LOGO[0], 560.0f, -80.0f, 0.0f, render::LinearColor::white(), 0.87f, 0.87f);
    render::Sprite shadow = atlas_sprite(assets(), BLOB_SHADOWS[0]);
    shadow.color = render::LinearColor::srgb(0.0f, 0.0f, 0.0f, 0.78f);
    render::Transform st = render::Transform::from_xyz(560.0f, -190.0f + 5.5f, 0.5f);
    st.scale = {7.0f, 3.4f, 1.0f};
    app.world().spawn(shadow, st);
    spawn(HERO_PEDESTAL[0], 560.0f, -190.0f, 1.0f, render::LinearColor::white(), 1.36f, 0.76f);
    spawn(LOBBY_HEROES[0], 560.0f, -190.0f + 6.5f, 2.0f, render::LinearColor::white(), 0.92f,
          0.92f);
    // Every race's fourteen frames along two rows, and the sparks tinted as the stage tints them.
    for (uint32_t r = 0; r < 4; ++r)
        for (uint32_t k = 0; k < 14; ++k)
            spawn(LOBBY_HEROES[14 * r + k],
                  30.0f + 52.0f * static_cast<float>(k % 7) + 380.0f * static_cast<float>(r % 2),
                  -250.0f - 62.0f * static_cast<float>(2 * (r / 2) + k / 7), static_cast<float>(r),
                  render::LinearColor::white(), 0.8f, 0.8f);
    spawn(SPARK_DOT[0], 700.0f, -60.0f, 3.0f, {3.2f, 2.2f, 1.0f, 1.0f});
    spawn(DROPLET[0], 730.0f, -60.0f, 3.0f, {2.21f, 1.70f, 0.51f, 0.68f});
    spawn(DROPLET[0], 760.0f, -60.0f, 3.0f, {1.19f, 2.04f, 2.38f, 0.68f});

    for (int i = 0; i < 2; ++i) app.update();
    auto shots = app.world().resource_mut<render::Screenshots>();
    shots->capture(render::RenderTarget::window());
    app.update();
    ASSERT_EQ(shots->captured.size(), 1u);
    const render::CapturedImage& shot = shots->captured.back();
    ASSERT_EQ(shot.width, WIDTH);
    // The backdrop is an opaque picture.
    const size_t at = (size_t{100} * shot.width + 100) * 4;
    EXPECT_GT(shot.rgba[at] + shot.rgba[at + 1] + shot.rgba[at + 2], 20);
    if (const char* path = std::getenv("DUNAVREL_STAGE_SHEET")) {
        ASSERT_TRUE(render::write_png(path, shot.width, shot.height, shot.rgba).has_value());
    }
}

TEST(HomeFrames, TheAnimatedHomeDrawsOneFrameAStepOfThePulse) {
    // The lit stage of the settings' own effects: torches, the logo, its sparks, the embers
    // and the hero all move.
    testing::MatchDriver driver({{{"KOVARN_WINDOW", "640x360"}}, true, std::nullopt});
    if (!driver.world().contains_resource<render::RendererState>()) GTEST_SKIP() << "no GL display";
    ASSERT_EQ(driver.state(), common::AppState::Menu);
    // A page that the workers store while the frames are counted draws a frame of its own (a
    // loaded machine decodes them late): every page is in first.
    finish_page_loading(driver.world());
    driver.frames(90);
    const auto drawn = [&] { return driver.world().resource<render::RenderStats>().frames; };
    // Three seconds at 60 frames a second: a frame drawn at the start of each step, with a few
    // spare for a step that begins between two frames' clocks and for what a loaded machine
    // delivers late (a window event, a glyph). Drawing every frame would be 180, the old twelve
    // steps a second 36.
    // The frames that another window's going away on the display had drawn again are left out.
    const auto redraws = [&] {
        return driver.world().resource<render::RenderStats>().redraw_requests;
    };
    const uint64_t before = drawn();
    const uint64_t redraws_before = redraws();
    driver.frames(180);
    const uint64_t frames = drawn() - before - (redraws() - redraws_before);
    const auto steps = static_cast<uint64_t>(3.0f * menu_ui::PULSE_STEPS);
    EXPECT_LE(frames, steps + 4) << "a frame drawn between the pulse's steps";
    EXPECT_GE(frames, steps / 2) << "the home's stage stands still";
}

}  // namespace
}  // namespace dunavrel_client::assets
