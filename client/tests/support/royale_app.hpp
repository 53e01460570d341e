// The headless app the battle-royale overlays are tested in: the image stores and the game's
// assets, the default settings in English, the session's frame events, and the camera's view and
// spectate records standing in for the camera. A test adds its module's plugin, then enters
// matches and steps frames.
#pragma once

#include <chrono>
#include <cstdint>
#include <utility>
#include <vector>

#include "client/src/assets/assets.hpp"
#include "client/src/camera/camera.hpp"
#include "client/src/common/common.hpp"
#include "client/src/session/session.hpp"
#include "client/src/settings/settings.hpp"
#include "client/src/texts/texts.hpp"
#include "core/src/game.hpp"
#include "engine/src/app/plugins.hpp"
#include "engine/src/app/state.hpp"
#include "engine/src/app/time.hpp"
#include "engine/src/ecs/query.hpp"
#include "engine/src/render/assets.hpp"
#include "engine/src/render/image.hpp"

namespace dunavrel_client::testing {

struct RoyaleApp {
    RoyaleApp() {
        app.add_plugins<&dunavrel_engine::headless_plugins>();
        app.init_state(common::AppState::Menu);
        dunavrel_engine::World& w = world();
        w.init_resource<dunavrel_engine::render::Assets<dunavrel_engine::render::Image>>();
        w.init_resource<dunavrel_engine::render::Assets<dunavrel_engine::render::AtlasLayout>>();
        assets::start_game_assets(w);
        w.insert_resource(settings::default_settings());
        w.resource_mut<settings::Settings>()->lang = texts::Language::En;
        w.insert_resource(session::FrameEvents{});
        w.insert_resource(camera::Spectate{});
        w.insert_resource(camera::View{});
    }
    dunavrel_engine::World& world() { return app.world(); }
    // Enters the match state with `game`, steered here by the players `local`; the next frame
    // runs the state's entry.
    void enter_match(dunavrel_core::GameState game, std::vector<uint8_t> local = {0}) {
        world().insert_resource(session::Match{std::move(game), std::move(local)});
        world().resource_mut<dunavrel_engine::NextState<common::AppState>>()->set(
            common::AppState::InMatch);
    }
    // One frame of `dt` that sees `events` as the match's events, emptied after it.
    void frame(std::chrono::nanoseconds dt, std::vector<dunavrel_core::GameEvent> events = {}) {
        world().resource_mut<session::FrameEvents>()->events = std::move(events);
        dunavrel_engine::update_by(app, dt);
        world().resource_mut<session::FrameEvents>()->events.clear();
    }
    dunavrel_core::GameState& game() { return world().resource_mut<session::Match>()->game; }
    template <class Marker>
    std::vector<dunavrel_engine::Entity> all() {
        std::vector<dunavrel_engine::Entity> out;
        world().query<const Marker>().each(
            [&](dunavrel_engine::Entity e, const Marker&) { out.push_back(e); });
        return out;
    }
    dunavrel_engine::App app;
};

}  // namespace dunavrel_client::testing
