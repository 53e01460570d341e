// The hooks of rules not written yet: each leaves the state as it is.
#include "core/src/tick_hooks.hpp"

namespace dunavrel_core {

void hit_enemy_at(GameState&, int32_t, int32_t, uint8_t, uint8_t) {}

void campaign_death(GameState&, uint8_t) {}

}  // namespace dunavrel_core
