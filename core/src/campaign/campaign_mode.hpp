// The campaign as a mode: what the tick asks of a campaign level when blasts hit and players die.
#pragma once

#include <cstdint>

namespace dunavrel_core {

struct GameState;

// A blast reaching a campaign enemy or the boss. `source`: 0 dynamite, 1 a barrel's, 3 a blast
// the boss claims. Defined with the enemies' hit rules (campaign/enemies/enemy_hits.cpp).
void hit_enemy_at(GameState& game, int32_t x, int32_t y, uint8_t owner, uint8_t source);

// A death on a campaign level: dropped nuggets, the level's death count, lives and revive
// markers.
void campaign_death(GameState& game, uint8_t slot);

}  // namespace dunavrel_core
