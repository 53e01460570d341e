// A headless world holding what the screen system reads, with the clock and the menu state in
// the test's hands, and a count of the screens built. The bodies are in menu_world.cpp.
#pragma once

#include <chrono>
#include <cmath>
#include <cstdint>
#include <vector>

#include "client/src/base/settings/settings.hpp"
#include "client/src/match/session/session.hpp"
#include "client/src/shell/menu/menu.hpp"
#include "client/src/shell/menu_screen/menu_screen.hpp"
#include "engine/src/app/app.hpp"
#include "engine/src/app/plugins.hpp"
#include "engine/src/app/time.hpp"
#include "engine/src/ui/components.hpp"

namespace dunavrel_client::menu_screen::testing {

struct MenuWorld {
    dunavrel_engine::App app;

    MenuWorld();

    dunavrel_engine::World& world() { return app.world(); }
    template <class T>
    T& edit() {
        auto value = world().resource_mut<T>();
        return *value.operator->();
    }

    void at(double seconds);
    void show(uint64_t kind, uint64_t arg = 0);

    // One frame of the screen system; true when it built the screen anew.
    bool frame();

    std::vector<dunavrel_engine::Entity> roots();
    const std::string& signature();
};

}  // namespace dunavrel_client::menu_screen::testing
