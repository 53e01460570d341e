// The room lobby's screen. For now only the command of its room-map entries; the lobby itself
// comes with the online screens.
#pragma once

#include <cstdint>

#include "engine/src/ecs/world.hpp"

namespace dunavrel_client::lobby_screen {

// A room-map entry pressed: the focus to the room's map row, and that row performed with the
// entry's argument, as a confirm without a step (a built-in map, a cached custom map, the editor
// or the community maps). Does nothing while a text field or a binding capture is open.
void press_room_map_entry(dunavrel_engine::World& world, uint64_t row_index, uint8_t arg);

}  // namespace dunavrel_client::lobby_screen
