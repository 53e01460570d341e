// Small read-only questions about the map a campaign game is played on.
#pragma once

#include <optional>
#include <vector>

#include "core/src/units.hpp"

namespace dunavrel_core {

struct GameState;

// The first Exit cell of the game's map in row-major order; alternative exits do not count.
[[nodiscard]] std::optional<CellXY> exit_cells(const GameState& game);

// The open cells (floor, item or gold) beside the map's carts, up, down, left, right of each
// cart in row-major cart order, each cell once where it first appears.
[[nodiscard]] std::vector<CellXY> cart_cells(const GameState& game);

}  // namespace dunavrel_core
