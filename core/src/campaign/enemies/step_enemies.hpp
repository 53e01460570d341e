// One tick of the campaign enemies: timers, boarding, the state handlers, the walk between
// cell centres with a decision at each, grease and heat, then the nests.
#pragma once

#include "core/src/campaign/enemies/nests.hpp"
#include "core/src/campaign/enemy_def.hpp"
#include "core/src/state/level_state.hpp"

namespace dunavrel_core {

struct GameState;

// The whole enemy tick of a game with a campaign part; nothing for any other game. The list is
// out of the game while it is stepped (the enemies being stepped count towards the limit of
// 24); enemies spawned meanwhile join it at the end and act from the next tick.
void step_enemies(GameState& game);

// The decision of an enemy standing exactly on a cell centre, by its brain and state: may turn
// it, change its state, timer and target, and act on the game. True when it goes on moving
// this tick.
bool step_enemy(GameState& game, Enemy& enemy, const EnemyDef& def);

}  // namespace dunavrel_core
