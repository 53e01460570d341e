// Taking a player out of play.
#pragma once

#include <cstdint>

#include "core/src/kinds.hpp"

namespace dunavrel_core {

struct GameState;

// The one kill operation: the player leaves play with the cause, his counters count the
// death and `PlayerDied` is appended. Does nothing for a slot that does not exist or a
// player who is already dead.
void kill_player(GameState& game, uint8_t slot, DeathCause cause);

}  // namespace dunavrel_core
