// What the cage lifts carry, for the views.
#pragma once

#include <cstdint>

namespace dunavrel_core {

struct GameState;

// Whether a cage lift of the gaiolas trick (the main slot when it holds that trick, else the
// module slot) carries the dynamite of that id.
[[nodiscard]] bool cage_list_contains(const GameState& game, int32_t dynamite_id);

}  // namespace dunavrel_core
