// The records every menu screen reads and writes, under one name each: the menu's state and
// focus, the online menu's record, the game-server link, the real clock and the app's state.
// Included through menu.hpp, which brings the link's and the online menu's records first.
#pragma once

#include <cstdint>

#include "client/src/base/common/common.hpp"
#include "client/src/shell/menu/neighbours.hpp"
#include "client/src/shell/menu/state.hpp"
#include "engine/src/app/state.hpp"
#include "engine/src/app/time.hpp"
#include "engine/src/ecs/world.hpp"

namespace dunavrel_client::menu {

inline const MenuState& menu_of(const dunavrel_engine::World& world) {
    return read_required<MenuState>(world, "menu::MenuState");
}
inline MenuState& menu_mut(dunavrel_engine::World& world) {
    return *write_required<MenuState>(world, "menu::MenuState");
}
inline void set_focus(dunavrel_engine::World& world, uint64_t focus) {
    write_required<MenuState>(world, "menu::MenuState")->focus = focus;
}
// A text field or a binding capture is open, and takes the presses a screen would.
inline bool menu_guarded(const dunavrel_engine::World& world) {
    const MenuState& state = menu_of(world);
    return state.text_edit.has_value() || state.capture.has_value();
}

inline const online_ui::OnlineUi& online_of(const dunavrel_engine::World& world) {
    return read_required<online_ui::OnlineUi>(world, "online_ui::OnlineUi");
}
inline online_ui::OnlineUi& online_of(dunavrel_engine::World& world) {
    return *write_required<online_ui::OnlineUi>(world, "online_ui::OnlineUi");
}
inline const net::Net& net_of(const dunavrel_engine::World& world) {
    return read_required<net::Net>(world, "net::Net");
}
inline net::Net& net_of(dunavrel_engine::World& world) {
    return *write_required<net::Net>(world, "net::Net");
}

// Seconds of the real clock since the start.
inline float real_now(const dunavrel_engine::World& world) {
    const auto& clock = read_required<dunavrel_engine::RealTime>(world, "RealTime");
    return dunavrel_engine::secs_f32(clock.elapsed);
}
inline bool in_app_state(const dunavrel_engine::World& world, common::AppState app_state) {
    const auto* state = world.get_resource<dunavrel_engine::State<common::AppState>>();
    return state != nullptr && state->value == app_state;
}

}  // namespace dunavrel_client::menu
