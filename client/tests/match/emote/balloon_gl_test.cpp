// A balloon drawn for real (virtual display): half a second old it stands at scale 1 over its
// miner, so every opaque texel of its picture lands on the scene image as it is, its bottom
// centre 25 units over the miner's anchor.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cmath>
#include <cstdlib>

#include "client/src/base/assets/assets.hpp"
#include "client/src/base/common/common.hpp"
#include "client/src/match/camera/camera.hpp"
#include "client/src/match/emote/emote.hpp"
#include "client/src/match/render/render.hpp"
#include "client/src/match/session/session.hpp"
#include "client/tests/support/playing_game.hpp"
#include "client/tests/support/scene_window.hpp"
#include "core/src/state/new_game.hpp"
#include "engine/src/app/plugins.hpp"
#include "engine/src/app/state.hpp"
#include "engine/src/app/time.hpp"
#include "engine/src/render/render_plugin.hpp"
#include "engine/src/render/screenshot.hpp"
#include "engine/src/window/window_plugin.hpp"

namespace dunavrel_client::emote {
namespace {

namespace engine = dunavrel_engine;
namespace er = dunavrel_engine::render;
namespace core = dunavrel_core;

// A window that fails to open leaves the app without its plugins, so every test here asks ready()
// first and skips when there is no renderer.
struct BalloonGl : ::testing::Test {
    BalloonGl() {
        if (!testing::open_scene_window(app)) return;
        app.add_plugins<&camera::plugin, &render::plugin, &plugin>();
        app.update();
    }
    bool ready() { return app.world().contains_resource<er::RendererState>(); }
    engine::World& world() { return app.world(); }
    engine::App app;
};

TEST_F(BalloonGl, AHalfSecondOldBalloonShowsItsPictureOverTheMiner) {
    if (!ready()) GTEST_SKIP() << "no window or GL context";
    core::GameState g = testing::playing_game(core::Mode::Classic, 2);
    // Positions count 256 steps to a cell, so 7 * 256 + 128 = 1920 is half way across column 7.
    g.players[0].x = 7 * 256 + 128;  // the middle of cell (7, 8)
    g.players[0].y = 8 * 256 + 128;
    world().insert_resource(session::Match{g, {0}});
    world().resource_mut<engine::NextState<common::AppState>>()->set(common::AppState::InMatch);
    app.update();
    app.update();

    constexpr std::size_t GG = 78;
    const auto& real = world().resource<engine::RealTime>();
    // update_by moves the clock on by one fixed step before the picture is taken. Dating the
    // balloon from that later reading makes it exactly 0.5 s old in the captured frame, inside the
    // hold at scale 1 and back on its first picture.
    const float at_capture = engine::secs_f32(real.elapsed + engine::FIXED_TIMESTEP);
    world().resource_mut<Balloons>()->players[0] = Balloon{GG, at_capture - 0.5f};
    const auto& targets = world().resource<camera::RenderTargets>();
    // The request has to stand before the update that draws the frame, since that same update must
    // deliver the picture.
    world().resource_mut<er::Screenshots>()->capture(er::RenderTarget::to_image(targets.scene));
    engine::update_by(app, engine::FIXED_TIMESTEP);
    auto shots = world().resource_mut<er::Screenshots>();
    ASSERT_EQ(shots->captured.size(), 1u);
    const er::CapturedImage shot = shots->captured.back();

    const auto anchor =
        emote_anchor_position(world().resource<session::Match>().game, session::Interp{}, 0);
    ASSERT_TRUE(anchor);
    // Stays a default sprite if no balloon of player 0 is found, and the atlas check below then
    // stops the test before the atlas is dereferenced.
    er::Sprite balloon;
    world().query<const BalloonSprite, const er::Sprite>().each(
        [&](const BalloonSprite& b, const er::Sprite& s) {
            if (b.player == 0) balloon = s;
        });
    ASSERT_TRUE(balloon.atlas.has_value());
    const auto& layouts = world().resource<er::Assets<er::AtlasLayout>>();
    const auto& images = world().resource<er::Assets<er::Image>>();
    const er::Image* page = images.get(balloon.image);
    const er::URect rect = layouts.get(balloon.atlas->layout)->rects[balloon.atlas->index];
    // Two pictures an emote and emote_gg being emote 3 give 3 * 2 = 6 as the offset of its first
    // one.
    const er::Sprite expected =
        assets::atlas_sprite(world().resource<assets::GameAssets>(), assets::EMOTE_BALLOONS[0] + 6);
    EXPECT_EQ(balloon.atlas, expected.atlas) << "emote_gg's first picture";

    // Its bottom centre 25 units over the anchor; 4 scene pixels a world unit.
    const float w = static_cast<float>(rect.width) * balloon.texel_scale;
    const float h = static_cast<float>(rect.height) * balloon.texel_scale;
    // World y grows upwards, so the top edge is the bottom edge plus the height.
    const float left = (*anchor)[0] - w / 2.0f, top = (*anchor)[1] + 25.0f + h;
    // light_origin is the scene image's top left corner in world units. Image rows grow downwards,
    // which is why y is subtracted from the origin while x has the origin taken off.
    const int64_t x0 = std::lround((left - targets.light_origin[0]) * 4.0f);
    const int64_t y0 = std::lround((targets.light_origin[1] - top) * 4.0f);
    const float per_texel = balloon.texel_scale * 4.0f;
    // The loop below pairs one texel with one scene pixel, which holds only at this ratio, a
    // texel_scale of 0.25.
    ASSERT_FLOAT_EQ(per_texel, 1.0f);
    size_t compared = 0, wrong = 0;
    for (uint32_t ty = 0; ty < rect.height; ++ty)
        for (uint32_t tx = 0; tx < rect.width; ++tx) {
            const size_t t = (size_t{rect.y + ty} * page->width + rect.x + tx) * 4;
            // A translucent texel mixes with the scene behind it, so its final colour can't be
            // told from the picture alone.
            if (page->data[t + 3] != 255) continue;
            const size_t p =
                (static_cast<size_t>(y0 + ty) * shot.width + static_cast<size_t>(x0 + tx)) * 4;
            for (int k = 0; k < 3; ++k) {
                ++compared;
                // A difference of 1 passes as rounding. Every larger one counts in wrong, but just
                // the first three are printed.
                if (std::abs(int{shot.rgba[p + k]} - int{page->data[t + k]}) > 1 && ++wrong <= 3)
                    ADD_FAILURE() << "texel " << tx << "," << ty << " channel " << k << " is "
                                  << int{shot.rgba[p + k]} << ", want " << int{page->data[t + k]};
            }
        }
    EXPECT_EQ(wrong, 0u);
    // Three channels are counted per opaque texel, so this asks for more than 1500 of them and
    // keeps an empty comparison from passing.
    EXPECT_GT(compared, 3u * 1500u);  // the balloon fills most of its picture
}

}  // namespace
}  // namespace dunavrel_client::emote
