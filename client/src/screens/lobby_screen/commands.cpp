// The lobby's room-map entry command.
#include "client/src/screens/lobby_screen/inputs.hpp"
#include "client/src/screens/lobby_screen/lobby_screen.hpp"

namespace dunavrel_client::lobby_screen {

// Does nothing while inputs::guarded holds for the world; otherwise the row and the argument go on
// unchanged to inputs::perform_room_map.
void press_room_map_entry(dunavrel_engine::World& world, uint64_t row_index, uint8_t arg) {
    if (inputs::guarded(world)) return;
    inputs::perform_room_map(world, row_index, arg);
}

}  // namespace dunavrel_client::lobby_screen
