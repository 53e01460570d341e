// The menu in a headless app for the options screens' tests: the screen system with the option
// screens' builders installed, and the keys' navigation run by hand each frame.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "client/src/options_screen/options_screen.hpp"
#include "client/tests/menu_screen/menu_world.hpp"
#include "engine/src/ecs/hierarchy.hpp"
#include "engine/src/input/button_input.hpp"
#include "engine/src/input/key_code.hpp"

namespace dunavrel_client::options_screen::testing {

// Every entity of the world that carries a T, with its T.
template <class T>
std::vector<std::pair<dunavrel_engine::Entity, T>> all_with(dunavrel_engine::World& world) {
    std::vector<std::pair<dunavrel_engine::Entity, T>> out;
    world.query<const T>().each(
        [&](dunavrel_engine::Entity e, const T& c) { out.emplace_back(e, c); });
    return out;
}
inline std::vector<dunavrel_engine::Entity> children_of(dunavrel_engine::World& world,
                                                        dunavrel_engine::Entity e) {
    const auto* kids = world.get<dunavrel_engine::Children>(e);
    return kids != nullptr ? kids->entities : std::vector<dunavrel_engine::Entity>{};
}

struct NavApp : menu_screen::testing::MenuWorld {
    NavApp() {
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
        auto builders = w.resource_mut<menu_screen::ScreenBuilders>();
        builders->display_options = &build_options_page;
        builders->controls = &build_controls_screen;
    }
    // One frame: the codes, the commands they queued, then the screen system; true when it built
    // the screen anew.
    bool frame_with(std::vector<input::NavAction> codes) {
        world().resource_mut<input::MenuNav>()->actions = std::move(codes);
        EXPECT_TRUE(world().run_system_cached<&run_options_input>().has_value());
        world().flush();
        return frame();
    }
    uint64_t focus() { return world().resource<menu::MenuState>().focus; }
};

}  // namespace dunavrel_client::options_screen::testing
