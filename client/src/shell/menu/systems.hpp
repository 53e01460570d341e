// The menu's chain of systems and what they share: the binding capture and the status notice's
// life.
#pragma once

#include "client/src/shell/menu/menu.hpp"

namespace dunavrel_client::menu {

// Every system of the menu's Update chain; runs only in `AppState::Menu`.
struct MenuChain {};

// The chain's first input system: the binding being captured.
void capture_binding_input(dunavrel_engine::SystemCtx& ctx);

// How long a status notice seen unchanged stays, in real-time seconds.
inline constexpr double NOTICE_SECONDS = 6.0;

}  // namespace dunavrel_client::menu
