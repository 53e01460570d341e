// What follows each enemy's movement: the slug's grease trail and the geyser's heat.
#pragma once

#include "core/src/campaign/enemy_def.hpp"
#include "core/src/state/level_state.hpp"

namespace dunavrel_core {

struct GameState;

// A slug (`rastro`) greases its cell, keeping at most max(`rastro_max`, 1) cells of its own; a
// heat-loving enemy (`quente`) cools by a tick and is heated again on a geyser.
void grease_and_heat(GameState& game, Enemy& enemy, const EnemyDef& def);

}  // namespace dunavrel_core
