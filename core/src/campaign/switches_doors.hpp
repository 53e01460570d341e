// Switches lit by flames, the power they send to the nearest closed door, the doors opening and
// the alternative exit under a door.
#pragma once

#include <cstdint>

namespace dunavrel_core {

struct GameState;

inline constexpr uint16_t SWITCH_LIT_BITS = 270;  // the low 16 bits of a lit switch cell
inline constexpr uint16_t SWITCH_FLASH_TICKS = 16;
inline constexpr uint16_t DOOR_OPEN_AFTER_POWER = 30;
inline constexpr uint16_t DOOR_DELAY_MAX = 45;

// A flame reaches the switch at (x, y), in any mode. On a campaign level the switch's record
// restarts a returning countdown, and its first lighting ever links it to a door.
void light_switch(GameState& game, int32_t x, int32_t y);

// Stage 19: lit returning switches go out, door links count up, powered doors open (and reveal
// the alternative exit on their cell).
void switches_and_doors_step(GameState& game);

}  // namespace dunavrel_core
