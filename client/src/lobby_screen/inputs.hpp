// What the lobby screen reads of other modules: the menu's state, rows and row actions.
#pragma once

#include "client/src/menu/menu.hpp"

namespace dunavrel_client::lobby_screen::inputs {

inline bool guarded(const dunavrel_engine::World& world) {
    const auto& state = menu::read_required<menu::MenuState>(world, "menu::MenuState");
    return state.text_edit.has_value() || state.capture.has_value();
}

inline void perform_room_map(dunavrel_engine::World& world, uint64_t focus, uint8_t arg) {
    menu::write_required<menu::MenuState>(world, "menu::MenuState")->focus = focus;
    menu::apply_menu_action(world, menu::row_of(menu::MenuRowKind::RoomMap, 0, arg), 0, true);
}

}  // namespace dunavrel_client::lobby_screen::inputs
