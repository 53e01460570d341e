// The walking route of a campaign game: from the first start through every objective thing
// still to do, nearest first, then to each usable exit.
#pragma once

#include <vector>

#include "core/src/state/map_records.hpp"

namespace dunavrel_core {

struct GameState;

// The objective cells the route must visit, read from the game as it stands: loose and crated
// keys, switches, trapped miners, standing demolition targets, then gold piles and the carts
// while gold is still owed. Empty for a game that is not a campaign game.
[[nodiscard]] std::vector<CellXY> route_targets(const GameState& game);

// The route's cells, sorted by column then row, each once. Empty without a start cell.
[[nodiscard]] std::vector<CellXY> route_cells(const GameState& game);

// Whether standing on `from` reaches `target`: a target outside the grid or on a blocking cell
// (wall, cart, crystal, lever, switch) is reached from a neighbour, any other by standing on it.
[[nodiscard]] bool route_reaches(const GameState& game, CellXY from, CellXY target);

}  // namespace dunavrel_core
