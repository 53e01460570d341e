// A headless app with the render module and the atlas pages' stores, for the tests of the arena
// chain's layers: a match record placed by the test, the view at the arena's top left, and this
// frame's events written by the test.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "client/src/base/assets/assets.hpp"
#include "client/src/base/common/common.hpp"
#include "client/src/match/camera/camera.hpp"
#include "client/src/match/render/render.hpp"
#include "client/src/match/session/session.hpp"
#include "core/src/state/new_game.hpp"
#include "engine/src/app/plugins.hpp"
#include "engine/src/app/state.hpp"
#include "engine/src/transform/transform.hpp"

namespace dunavrel_client::render::test_support {

namespace engine = dunavrel_engine;
namespace core = dunavrel_core;

struct ChainApp : ::testing::Test {
    ChainApp() {
        app.add_plugins<&engine::headless_plugins, &plugin>();
        app.init_state(common::AppState::Menu);
        engine::World& w = app.world();
        w.init_resource<engine::render::Assets<engine::render::Image>>();
        w.init_resource<engine::render::Assets<engine::render::AtlasLayout>>();
        assets::start_game_assets(w);
        w.insert_resource(camera::View{});
        w.insert_resource(session::FrameEvents{});
        app.update();
    }
    engine::World& world() { return app.world(); }
    void start(core::Mode mode, uint8_t players = 2, std::vector<uint8_t> local = {0}) {
        core::MatchSetup setup;
        setup.mode = mode;
        setup.players = players;
        world().insert_resource(session::Match{core::new_game(setup, 5), std::move(local)});
        world().resource_mut<engine::NextState<common::AppState>>()->set(common::AppState::InMatch);
        app.update();
    }
    core::GameState& game() { return world().resource_mut<session::Match>().bypass().game; }
    // One frame with these events, which are gone again afterwards.
    void frame(std::vector<core::GameEvent> events = {}) {
        world().resource_mut<session::FrameEvents>()->events = std::move(events);
        app.update();
        world().resource_mut<session::FrameEvents>()->events.clear();
    }
    // The entity of a view-pool layer at a slot.
    template <class Marker>
    engine::Entity at(int32_t dx, int32_t dy) {
        engine::Entity found{};
        world().query<const Slot>().template with<Marker>().each(
            [&](engine::Entity e, const Slot& s) {
                if (s.dx == dx && s.dy == dy) found = e;
            });
        return found;
    }
    // The entity of a per-player (or numbered) layer.
    template <class Layer>
    engine::Entity layer(size_t n) {
        engine::Entity found{};
        world().query<const Layer>().each([&](engine::Entity e, const Layer& l) {
            if (number_of(l) == n) found = e;
        });
        return found;
    }
    bool shown(engine::Entity e) {
        return *world().get<engine::transform::Visibility>(e) !=
               engine::transform::Visibility::Hidden;
    }
    // The atlas cell a sprite index resolves to, as the sprites compare.
    size_t atlas_cell(uint64_t index) {
        return assets::atlas_sprite(world().resource<assets::GameAssets>(), index).atlas->index;
    }
    size_t shown_cell(engine::Entity e) { return world().get<sprites::Sprite>(e)->atlas->index; }
    engine::App app;

  private:
    static size_t number_of(const DustSprite& d) { return d.number; }
    template <class L>
    static size_t number_of(const L& l) {
        return l.player;
    }
};

}  // namespace dunavrel_client::render::test_support
