// Setting up a round of the current match.
#pragma once

namespace dunavrel_core {

struct GameState;

// Counts the round, rebuilds the grid, spawns and flames from the arena, gives every player a
// fresh life on his spawn cell, resets the mode state and starts the 180-tick countdown.
void start_round(GameState& game);

}  // namespace dunavrel_core
