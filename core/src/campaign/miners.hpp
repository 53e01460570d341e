// The trapped miners of a `resgate` level: freed by a player walking onto them, following their
// leader in a chain, stunned by flames and delivered at the exit.
#pragma once

#include <cstdint>

namespace dunavrel_core {

struct GameState;

inline constexpr int32_t MINER_STEP_UNITS = 12;  // fixed-point units a tick
inline constexpr uint16_t MINER_STUN_TICKS = 120;

// Stage 7: the followers walk after their leader, or into the exit once he stands next to it.
void miners_walk(GameState& game);
// Stage 12: a follower on a burning cell is stunned.
void miners_stunned(GameState& game);
// Stage 15, on `resgate` levels: a standing player on a trapped miner frees it.
void free_miners(GameState& game);

}  // namespace dunavrel_core
