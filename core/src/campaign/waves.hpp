// The waves of a `sobreviver` level, announced two seconds ahead on cells away from the players,
// and the elevator that comes at the level's time limit.
#pragma once

#include <cstdint>

namespace dunavrel_core {

struct GameState;

inline constexpr uint32_t WAVE_WARNING_TICKS = 120;
inline constexpr uint16_t ELEVATOR_TICKS = 300;

// Stage 20, on `sobreviver` levels only: the waves due within two seconds are announced (their
// cells drawn), pending waves count down and arrive, then the elevator.
void waves_and_elevator(GameState& game);

}  // namespace dunavrel_core
