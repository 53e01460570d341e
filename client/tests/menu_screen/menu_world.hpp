// A headless world holding what the screen system reads, with the clock and the menu state in
// the test's hands, and a count of the screens built.
#pragma once

#include <chrono>
#include <cmath>
#include <cstdint>
#include <vector>

#include "client/src/menu/menu.hpp"
#include "client/src/menu_screen/menu_screen.hpp"
#include "client/src/session/session.hpp"
#include "client/src/settings/settings.hpp"
#include "engine/src/app/app.hpp"
#include "engine/src/app/plugins.hpp"
#include "engine/src/app/time.hpp"
#include "engine/src/ui/components.hpp"

namespace dunavrel_client::menu_screen::testing {

// Lets tests step the menu's screen system one call at a time, with no window. The constructor
// inserts the resources, then a test changes them through edit(), at() or show() and calls
// frame(), which runs rebuild_menu_screen directly on the world. Since the app itself is not
// updated there, the clock moves only when at() is called. What was built is read back through
// roots() and signature().
struct MenuWorld {
    dunavrel_engine::App app;

    MenuWorld() {
        app.add_plugins<&dunavrel_engine::headless_plugins>();
        auto& w = app.world();
        w.insert_resource(settings::Settings{});
        w.insert_resource(session::MatchSetup{});
        w.insert_resource(menu::MenuState{});
        w.insert_resource(menu::MenuView{});
        w.insert_resource(menu::HoverGate{1});
        w.insert_resource(online_ui::OnlineUi{});
        w.insert_resource(menu::Net{});
        w.insert_resource(menu::Neighbours{});
        w.insert_resource(dunavrel_engine::ui::UiSurface{{480.0f, 270.0f}, 1.0f});
        w.insert_resource(default_screen_builders());
        w.insert_resource(ScrollDrag{});
        w.insert_resource(ScreenSystemState{});
    }

    dunavrel_engine::World& world() { return app.world(); }
    template <class T>
    T& edit() {
        // The reference points at the resource in the world and outlives the handle it came from,
        // so the resource must already be there and stay in place while the reference is used.
        auto value = world().resource_mut<T>();
        return *value.operator->();
    }

    void at(double seconds) {
        world().resource_mut<dunavrel_engine::RealTime>()->elapsed =
            std::chrono::duration_cast<dunavrel_engine::Duration>(
                std::chrono::duration<double>(seconds));
    }
    void show(uint64_t kind, uint64_t arg = 0) {
        // Only the screen is replaced; the focus and the rest of the menu state stay as they were.
        world().resource_mut<menu::MenuState>()->screen = menu::MenuScreen{kind, arg};
    }

    // One frame of the screen system; true when it built the screen anew.
    bool frame() {
        // The entities are compared, not their number: a rebuilt screen again has one root, but
        // under a new id.
        const auto before = roots();
        rebuild_menu_screen(world());
        return roots() != before;
    }

    std::vector<dunavrel_engine::Entity> roots() {
        std::vector<dunavrel_engine::Entity> found;
        world().query<const menu::MenuRoot>().each(
            [&](dunavrel_engine::Entity e, const menu::MenuRoot&) { found.push_back(e); });
        return found;
    }
    // The signature is dereferenced unchecked, so call this only once a frame has filled it in.
    const std::string& signature() { return world().resource<menu::MenuView>().signature->text; }
};

}  // namespace dunavrel_client::menu_screen::testing
