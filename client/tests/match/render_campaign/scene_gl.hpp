// A campaign level drawn for real under a virtual display, for the tests that look at where its
// sprites land: the scene captured after some frames, the scene pixel of a world point, and the
// opaque texels of a picture.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <variant>

#include "client/src/base/assets/assets.hpp"
#include "client/src/base/common/common.hpp"
#include "client/src/base/settings/settings.hpp"
#include "client/src/match/camera/camera.hpp"
#include "client/src/match/render/render.hpp"
#include "client/src/match/render_campaign/render_campaign.hpp"
#include "client/src/match/session/session.hpp"
#include "client/tests/support/scene_window.hpp"
#include "core/src/campaign/program_campaign.hpp"
#include "core/src/state/new_game.hpp"
#include "engine/src/app/state.hpp"
#include "engine/src/app/time.hpp"
#include "engine/src/render/render_plugin.hpp"
#include "engine/src/render/screenshot.hpp"
#include "engine/src/transform/transform.hpp"

namespace dunavrel_client::render_campaign::test_support {

namespace engine = dunavrel_engine;
namespace er = dunavrel_engine::render;
namespace core = dunavrel_core;

struct Box {
    int64_t x0 = INT64_MAX, y0 = INT64_MAX, x1 = INT64_MIN, y1 = INT64_MIN;
    void add(int64_t x, int64_t y) {
        x0 = std::min(x0, x);
        y0 = std::min(y0, y);
        x1 = std::max(x1, x);
        y1 = std::max(y1, y);
    }
};

struct CampaignSceneGl : ::testing::Test {
    CampaignSceneGl() {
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
    void start() {
        if (!world().contains_resource<settings::Settings>())
            world().insert_resource(settings::Settings{});
        world().insert_resource(session::Interp{});
        world().insert_resource(session::FrameEvents{});
        core::MatchSetup setup;
        setup.mode = core::Mode::Campaign;
        setup.players = 1;
        core::GameState g =
            core::new_game(setup, 3, std::nullopt, nullptr, core::program_campaign());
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
    // `ticks` fixed steps of the game in frames of twelve steps each (so no fraction of a step
    // is left over to draw between two), then frames of one step again: the level stands where
    // as many one-step frames leave it, with a twelfth of their drawing.
    void pass(int ticks) {
        constexpr int STEPS = 12;
        for (; ticks >= STEPS; ticks -= STEPS)
            engine::update_by(app, STEPS * engine::FIXED_TIMESTEP);
        engine::use_fixed_step(world());
        for (; ticks > 0; --ticks) app.update();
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
        const float per_unit = 1.0f / targets.world_rest_scale;
        return {std::lround((x - targets.light_origin[0]) * per_unit),
                std::lround((targets.light_origin[1] - y) * per_unit)};
    }
    static std::array<int, 3> rgb(const er::CapturedImage& shot, int64_t x, int64_t y) {
        const size_t i = (static_cast<size_t>(y) * shot.width + static_cast<size_t>(x)) * 4;
        return {shot.rgba[i], shot.rgba[i + 1], shot.rgba[i + 2]};
    }
    // Two pixels told apart beyond the frame-to-frame flicker of the lamps.
    static bool far(const std::array<int, 3>& a, const std::array<int, 3>& b) {
        return std::abs(a[0] - b[0]) > 24 || std::abs(a[1] - b[1]) > 24 ||
               std::abs(a[2] - b[2]) > 24;
    }
    // The box of a sprite's fully opaque texels, in texels of its picture, and the picture's
    // size in texels.
    struct Texels {
        Box box;
        uint32_t width = 0, height = 0;
        float scale = 0.0f;
    };
    Texels opaque_texels(uint64_t picture) {
        const auto& a = world().resource<assets::GameAssets>();
        const er::Sprite want = assets::atlas_sprite(a, picture);
        const auto& layouts = world().resource<er::Assets<er::AtlasLayout>>();
        const auto& images = world().resource<er::Assets<er::Image>>();
        const er::Image* page = images.get(want.image);
        const er::URect rect = layouts.get(want.atlas->layout)->rects[want.atlas->index];
        Texels t{{}, rect.width, rect.height, want.texel_scale};
        for (uint32_t ty = 0; ty < rect.height; ++ty)
            for (uint32_t tx = 0; tx < rect.width; ++tx)
                if (page->data[(size_t{rect.y + ty} * page->width + rect.x + tx) * 4 + 3] == 255)
                    t.box.add(tx, ty);
        return t;
    }
    // The scene pixels where a picture standing on its bottom middle at world (x, y) puts its
    // opaque texels: the first, and one past the last.
    std::array<std::array<int64_t, 2>, 2> drawn_box(const Texels& t, float x, float y) {
        const float left = x - 0.5f * static_cast<float>(t.width) * t.scale;
        const float top = y + static_cast<float>(t.height) * t.scale;
        return {pixel_of(left + static_cast<float>(t.box.x0) * t.scale,
                         top - static_cast<float>(t.box.y0) * t.scale),
                pixel_of(left + static_cast<float>(t.box.x1 + 1) * t.scale,
                         top - static_cast<float>(t.box.y1 + 1) * t.scale)};
    }
    // The box of the pixels told apart between two shots, within the pixels `from` to `to`.
    static Box changed_box(const er::CapturedImage& a, const er::CapturedImage& b,
                           std::array<int64_t, 2> from, std::array<int64_t, 2> to) {
        Box changed;
        for (int64_t y = std::max<int64_t>(from[1], 0); y < std::min<int64_t>(to[1], a.height); ++y)
            for (int64_t x = std::max<int64_t>(from[0], 0); x < std::min<int64_t>(to[0], a.width);
                 ++x)
                if (far(rgb(a, x, y), rgb(b, x, y))) changed.add(x, y);
        return changed;
    }
    engine::App app;
};

}  // namespace dunavrel_client::render_campaign::test_support
