// A scorch mark drawn for real (virtual display): 4.5 s after its fire, on the manual clock, it
// lies over its floor cell at alpha 0.5625, so each scene pixel is the floor texel with the
// scorch texel blended over it at that alpha.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cmath>
#include <optional>

#include "client/src/base/assets/assets.hpp"
#include "client/src/base/common/common.hpp"
#include "client/src/match/camera/camera.hpp"
#include "client/src/match/fx/fx.hpp"
#include "client/src/match/render/render.hpp"
#include "client/src/match/session/session.hpp"
#include "client/tests/support/scene_window.hpp"
#include "core/src/state/new_game.hpp"
#include "engine/src/app/plugins.hpp"
#include "engine/src/app/state.hpp"
#include "engine/src/app/time.hpp"
#include "engine/src/render/render_plugin.hpp"
#include "engine/src/render/screenshot.hpp"
#include "engine/src/transform/transform.hpp"
#include "engine/src/window/window_plugin.hpp"

namespace dunavrel_client::fx {
namespace {

namespace engine = dunavrel_engine;
namespace er = dunavrel_engine::render;
namespace core = dunavrel_core;
using engine::transform::Transform;
using engine::transform::Visibility;

struct ScorchGl : ::testing::Test {
    ScorchGl() {
        if (!testing::open_scene_window(app)) return;
        app.add_plugins<&camera::plugin, &render::plugin, &plugin>();
        app.update();
    }
    bool ready() { return app.world().contains_resource<er::RendererState>(); }
    engine::World& world() { return app.world(); }
    core::GameState& game() { return world().resource_mut<session::Match>().bypass().game; }

    // A page's texels under a sprite's frame.
    struct Frame {
        const er::Image* page = nullptr;
        er::URect rect;
        bool flip = false;
        std::array<uint8_t, 4> texel(uint32_t x, uint32_t y) const {
            const uint32_t tx = flip ? rect.width - 1 - x : x;
            const size_t i = (size_t{rect.y + y} * page->width + rect.x + tx) * 4;
            return {page->data[i], page->data[i + 1], page->data[i + 2], page->data[i + 3]};
        }
    };
    Frame frame_of(const er::Sprite& s) {
        const auto& layouts = world().resource<er::Assets<er::AtlasLayout>>();
        const auto& images = world().resource<er::Assets<er::Image>>();
        return {images.get(s.image), layouts.get(s.atlas->layout)->rects[s.atlas->index], s.flip_x};
    }

    engine::App app;
};

float lin(uint8_t v) {
    return er::srgb_to_linear(static_cast<float>(v) / 255.0f);
}

TEST_F(ScorchGl, AMarkFourAndAHalfSecondsOldLiesOverItsFloorAtAlpha0_5625) {
    if (!ready()) GTEST_SKIP() << "no window or GL context";
    core::MatchSetup setup;
    setup.mode = core::Mode::Classic;
    setup.players = 2;
    core::GameState g = core::new_game(setup, 3);
    g.phase = core::MatchPhase::playing();
    world().insert_resource(session::Match{g, {0}});
    world().resource_mut<engine::NextState<common::AppState>>()->set(common::AppState::InMatch);
    app.update();

    // A floor cell in the middle with floor all round it: nobody on it, nothing casting a
    // shadow over it or reaching into it from below. Odd, so that its mark is not mirrored.
    const int32_t col = 7, row = 6;
    for (int32_t r = row - 1; r <= row + 1; ++r)
        for (int32_t c = col - 1; c <= col + 1; ++c)
            game().cells[core::cell_index(c, r, game().width)] = core::Cell::floor();
    const size_t i = core::cell_index(col, row, game().width);
    game().flames[i].burn = 30;
    app.update();  // the mark is left
    game().flames[i].burn = 0;
    ASSERT_EQ(world().query<const Scorch>().count(), 1u);

    // 4.5 s after the mark's frame, that frame's drawing captured.
    engine::update_by(app, std::chrono::milliseconds(4500) - engine::FIXED_TIMESTEP);
    const auto& targets = world().resource<camera::RenderTargets>();
    world().resource_mut<er::Screenshots>()->capture(er::RenderTarget::to_image(targets.scene));
    engine::update_by(app, engine::FIXED_TIMESTEP);
    auto shots = world().resource_mut<er::Screenshots>();
    ASSERT_EQ(shots->captured.size(), 1u);
    const er::CapturedImage shot = shots->captured.back();

    er::Sprite scorch;
    world().query<const Scorch, const er::Sprite>().each(
        [&](const Scorch&, const er::Sprite& s) { scorch = s; });
    EXPECT_FLOAT_EQ(scorch.color.a, 0.5625f);
    std::optional<er::Sprite> floor;
    const auto scroll = world().resource<camera::View>().scroll;
    world()
        .query<const render::Slot, const er::Sprite, const Visibility>()
        .with<render::FloorTile>()
        .each([&](const render::Slot& s, const er::Sprite& sprite, const Visibility& v) {
            if (v != Visibility::Hidden && static_cast<int32_t>(scroll[0] / 16.0f) + s.dx == col &&
                static_cast<int32_t>(scroll[1] / 16.0f) + s.dy == row)
                floor = sprite;
        });
    ASSERT_TRUE(floor);
    const Frame under = frame_of(*floor);
    const Frame over = frame_of(scorch);
    ASSERT_EQ(over.rect.width, 64u);
    ASSERT_EQ(under.rect.width, 64u);

    // The cell's top-left scene pixel: 4 scene pixels a world unit.
    const int64_t x0 = std::lround((16.0f * col - targets.light_origin[0]) * 4.0f);
    const int64_t y0 = std::lround((targets.light_origin[1] + 16.0f * row) * 4.0f);
    size_t compared = 0, wrong = 0, marked = 0;
    for (uint32_t ty = 0; ty < 64; ++ty)
        for (uint32_t tx = 0; tx < 64; ++tx) {
            const auto f = under.texel(tx, ty);
            const auto s = over.texel(tx, ty);
            const float a = 0.5625f * static_cast<float>(s[3]) / 255.0f;
            marked += s[3] != 0;
            const size_t p =
                (static_cast<size_t>(y0 + ty) * shot.width + static_cast<size_t>(x0 + tx)) * 4;
            for (int k = 0; k < 3; ++k) {
                const float blended = lin(f[k]) * (1.0f - a) + lin(s[k]) * a;
                const int want =
                    static_cast<int>(std::lround(er::linear_to_srgb(blended) * 255.0f));
                ++compared;
                if (std::abs(int{shot.rgba[p + k]} - want) > 1 && ++wrong <= 3)
                    ADD_FAILURE() << "texel " << tx << "," << ty << " channel " << k << " is "
                                  << int{shot.rgba[p + k]} << ", want " << want;
            }
        }
    EXPECT_EQ(wrong, 0u);
    EXPECT_EQ(compared, 64u * 64u * 3u);
    EXPECT_GT(marked, 1000u);  // the mark covers most of its cell
}

}  // namespace
}  // namespace dunavrel_client::fx
