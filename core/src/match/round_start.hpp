// Setting up a round of the current match.
#pragma once

#include <vector>

#include "core/src/state/cell.hpp"
#include "core/src/state/kinds.hpp"

namespace dunavrel_core {

struct GameState;

// Counts the round, rebuilds the grid, spawns and flames from the arena, gives every player a
// fresh life on his spawn cell, resets the mode state and the trick states, and starts the
// 180-tick countdown. Appends no event.
void start_round(GameState& game);

// The grid of an arena round: the game's layout with its crate percentage and the mode's crate
// item bag. Sets `cells`, `width`, `height` and `spawns` (the layout's, in its order).
void build_arena_round(GameState& game);

// The start cells the round start gives the current map, for a state rebuilt from elsewhere
// (a received match state). Battle royale's starts are drawn with its grid and read only by
// the round start, which draws them again: none are given for it.
[[nodiscard]] std::vector<CellXY> round_spawns(const GameState& game);

}  // namespace dunavrel_core
