// The initial trick state of a round, by the arena whose trick it is.
#pragma once

#include "core/src/state/trick_state.hpp"

namespace dunavrel_core {

struct GameState;

// Belts, props, trolleys (one per station), cage lifts (one per pair of cages of a group),
// vents and water get their states; every other number gives none.
[[nodiscard]] TrickState new_trick_state(const GameState& game, ArenaIndex trick);

}  // namespace dunavrel_core
