// The menu in a headless app for the options screens' tests: the screen system with the option
// screens' builders installed, and the keys' navigation run by hand each frame. The bodies are
// in nav_app.cpp.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "client/src/shell/options_screen/options_screen.hpp"
#include "client/tests/shell/menu_screen/menu_world.hpp"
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
std::vector<dunavrel_engine::Entity> children_of(dunavrel_engine::World& world,
                                                 dunavrel_engine::Entity e);

struct NavApp : menu_screen::testing::MenuWorld {
    NavApp();
    // One frame: the codes, the commands they queued, then the screen system; true when it built
    // the screen anew.
    bool frame_with(std::vector<input::NavAction> codes);
    uint64_t focus();
};

}  // namespace dunavrel_client::options_screen::testing
