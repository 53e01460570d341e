// The screen stack's own steps: the state an entry into the menu restores, the binding capture's
// request and the hover gate.
#pragma once

#include <cstdint>
#include <optional>

#include "client/src/shell/menu/menu.hpp"

namespace dunavrel_client::menu {

// What the entry into the menu reads of the online side.
struct RestoreFacts {
    bool in_room = false;
    bool ranked_lobby = false;  // the lobby lay over the online screen, not the social one
    bool ranked_queued = false;
};

// The state an entry into the menu leaves: the room lobby, the ranked queue, the online tab
// the lobby lay on, or the screen that was current; nothing open, nothing captured.
[[nodiscard]] MenuState restored_menu_state(const MenuState& old, const RestoreFacts& facts);

// Whether the frame's mouse motions hold a real movement (a NaN counts as one).
[[nodiscard]] bool hover_gate_opens(std::span<const dunavrel_engine::input::MouseMotion> motions);

// PreUpdate, before the UI picking: a real mouse movement opens the hover gate.
void open_hover_gate(dunavrel_engine::SystemCtx& ctx);

// On entering `AppState::Menu`: the screen stack restored, the view cleared, the screen's data
// asked for.
void restore_menu_screen(dunavrel_engine::SystemCtx& ctx);

}  // namespace dunavrel_client::menu
