/*
 * Prepares a world with the resources the overlays read, without opening a window, and lets a test
 * swap in a match and step time by hand. Everything passes through world resources: enter_match
 * stores the Match that game() later returns, so it must be called first. A frame publishes its
 * events, runs one update and takes them away again.
 */
#include "client/tests/support/royale_app.hpp"

#include <utility>

#include "client/src/base/assets/assets.hpp"
#include "client/src/base/common/common.hpp"
#include "client/src/base/settings/settings.hpp"
#include "client/src/base/texts/texts.hpp"
#include "client/src/match/camera/camera.hpp"
#include "client/src/match/session/session.hpp"
#include "engine/src/app/plugins.hpp"
#include "engine/src/app/state.hpp"
#include "engine/src/app/time.hpp"
#include "engine/src/render/assets.hpp"
#include "engine/src/render/image.hpp"
#include "engine/src/render/sprite.hpp"

namespace dunavrel_client::testing {

RoyaleApp::RoyaleApp() {
    app.add_plugins<&dunavrel_engine::headless_plugins>();
    app.init_state(common::AppState::Menu);
    dunavrel_engine::World& w = world();
    w.init_resource<dunavrel_engine::render::Assets<dunavrel_engine::render::Image>>();
    w.init_resource<dunavrel_engine::render::Assets<dunavrel_engine::render::AtlasLayout>>();
    assets::start_game_assets(w);
    w.insert_resource(settings::default_settings());
    // Changes the settings inserted just above, so these two lines must keep their order.
    w.resource_mut<settings::Settings>()->lang = texts::Language::En;
    w.insert_resource(session::FrameEvents{});
    w.insert_resource(camera::Spectate{});
    w.insert_resource(camera::View{});
}

void RoyaleApp::enter_match(dunavrel_core::GameState game, std::vector<uint8_t> local) {
    // The match goes in before the state is requested, so that whatever runs on entering InMatch
    // already finds it.
    world().insert_resource(session::Match{std::move(game), std::move(local)});
    world().resource_mut<dunavrel_engine::NextState<common::AppState>>()->set(
        common::AppState::InMatch);
}

void RoyaleApp::frame(std::chrono::nanoseconds dt, std::vector<dunavrel_core::GameEvent> events) {
    world().resource_mut<session::FrameEvents>()->events = std::move(events);
    dunavrel_engine::update_by(app, dt);
    // The next frame() would overwrite the list anyway; clearing it keeps a direct app.update()
    // from seeing the same events twice.
    world().resource_mut<session::FrameEvents>()->events.clear();
}

dunavrel_core::GameState& RoyaleApp::game() {
    return world().resource_mut<session::Match>()->game;
}

}  // namespace dunavrel_client::testing
