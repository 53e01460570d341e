// Enemies the players can no longer reach, or that stay hidden too long, leave once the level's
// sudden death has begun.
#pragma once

#include <cstdint>

namespace dunavrel_core {

struct GameState;

inline constexpr uint32_t STRANDED_REGION_EVERY = 30;  // ticks between floods of the region

// Stage 7, after the enemy step, once the time limit starts sudden death: every 30 ticks the
// enemies walled off from the players' region go; an enemy hidden for 1200 ticks goes too.
// Each counts as a kill with EnemyDied by no player.
void stranded_pass(GameState& game);

}  // namespace dunavrel_core
