// The danger map: ticks until the dynamite lying on the arena now reaches each cell.
#pragma once

#include <cstdint>
#include <vector>

namespace dunavrel_core {

struct GameState;

inline constexpr uint16_t DANGER_NONE = 65535;    // no pending blast reaches the cell
inline constexpr uint16_t DANGER_REMOTE = 65534;  // only a stick held for the detonator does

// One value per grid cell, row-major: the fuse left of the first stick whose blast covers the
// cell, chains included. Sticks in flight, held, on a trolley or in a cage add nothing.
[[nodiscard]] std::vector<uint16_t> danger_map(const GameState& game);

}  // namespace dunavrel_core
