/*
 * Builds a world ready for the options screens and steps it frame by frame. The constructor
 * supplies the resources and messages and hooks the real page builders into the screen system.
 * After that, frame_with passes codes to the input system, applies what it queued and lets the
 * screen system redraw.
 */
#include "client/tests/shell/options_screen/nav_app.hpp"

#include "client/src/base/common/common.hpp"
#include "client/src/link/remote_pad/remote_pad.hpp"
#include "client/src/match/audio/audio.hpp"
#include "client/src/match/input/input.hpp"
#include "engine/src/app/state.hpp"

namespace dunavrel_client::options_screen::testing {

std::vector<dunavrel_engine::Entity> children_of(dunavrel_engine::World& world,
                                                 dunavrel_engine::Entity e) {
    // An entity without a Children component gives an empty list, so callers can walk leaves
    // without a check.
    const auto* kids = world.get<dunavrel_engine::Children>(e);
    return kids != nullptr ? kids->entities : std::vector<dunavrel_engine::Entity>{};
}

NavApp::NavApp() {
    namespace engine = dunavrel_engine;
    engine::World& w = world();
    w.insert_resource(menu::MapCache{});
    w.insert_resource(remote_pad::RemotePads{});
    w.insert_resource(audio::MusicOverride{});
    w.insert_resource(input::InputMode::KeyboardMouse);
    w.insert_resource(engine::NextState<common::AppState>{});
    w.add_message<audio::PlaySfx>();
    w.add_message<engine::AppExit>();
    w.add_message<menu::NetEvent>();
    w.insert_resource(MenuInputLocal{});
    w.insert_resource(engine::input::ButtonInput<engine::input::KeyCode>{});
    w.insert_resource(input::MenuNav{});
    // The ScreenBuilders resource must already be there from MenuWorld; just two of its entries
    // are replaced.
    auto builders = w.resource_mut<menu_screen::ScreenBuilders>();
    builders->display_options = &build_options_page;
    builders->controls = &build_controls_screen;
}

bool NavApp::frame_with(std::vector<input::NavAction> codes) {
    world().resource_mut<input::MenuNav>()->actions = std::move(codes);
    EXPECT_TRUE(world().run_system_cached<&run_options_input>().has_value());
    // Queued commands have to land before frame(), or the screen would be built from the state
    // before the keys.
    world().flush();
    return frame();
}

uint64_t NavApp::focus() {
    return world().resource<menu::MenuState>().focus;
}

}  // namespace dunavrel_client::options_screen::testing
