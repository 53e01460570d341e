// A headless app with the campaign renderer on a campaign match whose enemies and miners the
// test places: frames of no time (so that the test's own `Track` holds), the drawing fraction,
// the effects level and the real clock set by the test.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <string_view>
#include <variant>
#include <vector>

#include "client/src/assets/assets.hpp"
#include "client/src/common/common.hpp"
#include "client/src/render_campaign/render_campaign.hpp"
#include "client/src/session/session.hpp"
#include "client/src/settings/settings.hpp"
#include "client/src/sprites/sprites.hpp"
#include "core/src/campaign/catalog.hpp"
#include "core/src/campaign/program_campaign.hpp"
#include "core/src/new_game.hpp"
#include "engine/src/app/plugins.hpp"
#include "engine/src/app/state.hpp"
#include "engine/src/transform/transform.hpp"

namespace dunavrel_client::render_campaign::test_support {

namespace engine = dunavrel_engine;
namespace core = dunavrel_core;
using engine::transform::Transform;
using engine::transform::Visibility;

struct CampaignApp : ::testing::Test {
    CampaignApp() {
        app.add_plugins<&engine::headless_plugins, &plugin>();
        app.init_state(common::AppState::Menu);
        engine::World& w = app.world();
        w.init_resource<engine::render::Assets<engine::render::Image>>();
        w.init_resource<engine::render::Assets<engine::render::AtlasLayout>>();
        assets::start_game_assets(w);
        w.insert_resource(session::Interp{});
        w.insert_resource(settings::Settings{});
        frame();
    }
    engine::World& world() { return app.world(); }

    // A match of the mode, entered; for the campaign its level emptied of enemies and miners.
    void start(core::Mode mode) {
        core::MatchSetup setup;
        setup.mode = mode;
        setup.players = 1;
        world().insert_resource(session::Match{
            core::new_game(setup, 5, std::nullopt, nullptr, core::program_campaign()), {0}});
        if (auto* l = std::get_if<core::LevelState>(&game().mode_state)) {
            l->enemies.clear();
            l->miners.clear();
            l->boss.reset();
        }
        world().resource_mut<engine::NextState<common::AppState>>()->set(common::AppState::InMatch);
        frame();
    }
    void leave() {
        world().resource_mut<engine::NextState<common::AppState>>()->set(common::AppState::Menu);
        frame();
    }
    core::GameState& game() { return world().resource_mut<session::Match>().bypass().game; }
    core::LevelState& level() { return std::get<core::LevelState>(game().mode_state); }
    Track& track() { return world().resource_mut<Track>().bypass(); }

    // A frame in which no time passes: no fixed step, so `Track` stays as the test left it.
    void frame() { engine::update_by(app, std::chrono::nanoseconds{0}); }
    // A frame with the real clock at `seconds`.
    void frame_at(float seconds) {
        world().resource_mut<engine::RealTime>()->elapsed =
            std::chrono::nanoseconds{static_cast<int64_t>(seconds * 1e9)};
        frame();
    }
    void set_alpha(float a) { world().resource_mut<session::Interp>()->alpha = a; }
    void set_effects(settings::EffectsLevel e) {
        world().resource_mut<settings::Settings>()->effects = e;
    }

    static uint8_t kind_of(std::string_view id) {
        const auto& table = core::campaign_catalog().enemies;
        const auto k = core::enemy_index(*table, id);
        EXPECT_TRUE(k.has_value()) << id;
        return static_cast<uint8_t>(k.value_or(0));
    }
    // An enemy of kind `id` at the centre of cell (c, r), facing down, whole.
    core::Enemy& add_enemy(std::string_view id, int32_t c, int32_t r, uint8_t state = 0) {
        core::Enemy e;
        e.kind = kind_of(id);
        e.x = core::cell_centre(c);
        e.y = core::cell_centre(r);
        e.state = state;
        e.dir = core::Direction::Down;
        e.serial = static_cast<uint16_t>(level().enemies.size() + 1);
        e.health = (*core::campaign_catalog().enemies)[e.kind].vida;
        level().enemies.push_back(e);
        return level().enemies.back();
    }
    core::Miner& add_miner(int32_t c, int32_t r, uint8_t state, uint16_t age) {
        core::Miner m;
        m.x = core::cell_centre(c);
        m.y = core::cell_centre(r);
        m.state = state;
        m.age = age;
        level().miners.push_back(m);
        return level().miners.back();
    }

    // The pool entity of a marker at a slot (and star number).
    template <class Marker>
    engine::Entity slot(size_t k, size_t star = 0) {
        engine::Entity found{};
        world().query<const Marker>().each([&](engine::Entity e, const Marker& m) {
            if constexpr (requires { m.star; }) {
                if (m.slot == k && m.star == star) found = e;
            } else if (m.slot == k) {
                found = e;
            }
        });
        return found;
    }
    template <class Marker>
    size_t count() {
        size_t n = 0;
        world().query<const Marker>().each([&](const Marker&) { ++n; });
        return n;
    }
    template <class Marker>
    size_t shown_count() {
        size_t n = 0;
        world().query<const Visibility>().template with<Marker>().each(
            [&](const Visibility& v) { n += v != Visibility::Hidden; });
        return n;
    }
    bool shown(engine::Entity e) { return *world().get<Visibility>(e) != Visibility::Hidden; }
    const Transform& transform(engine::Entity e) { return *world().get<Transform>(e); }
    const sprites::Sprite& sprite(engine::Entity e) { return *world().get<sprites::Sprite>(e); }
    // Whether the sprite shows picture `index` of the atlas table.
    bool shows(engine::Entity e, uint64_t index) {
        const sprites::Sprite want =
            assets::atlas_sprite(world().resource<assets::GameAssets>(), index);
        const sprites::Sprite& got = sprite(e);
        return got.atlas && want.atlas && got.atlas->index == want.atlas->index &&
               got.image == want.image;
    }

    engine::App app;
};

}  // namespace dunavrel_client::render_campaign::test_support
