// The initial trick state of a round, by trick number.
#pragma once

#include "core/src/trick_state.hpp"

namespace dunavrel_core {

struct GameState;

// Belts, props, trolleys (one per station), cage lifts (one per pair of cages of a group),
// vents and water get their states; every other number gives none.
[[nodiscard]] TrickState new_trick_state(const GameState& game, TrickNumber trick);

}  // namespace dunavrel_core
