// Starting the next entry of a module visit: where the move falls, its phase and its warning;
// past the visit's end, the swap to the form's other module.
#pragma once

#include <cstdint>

#include "core/src/campaign/boss/def.hpp"
#include "core/src/state/boss_state.hpp"

namespace dunavrel_core {

struct GameState;

// The carts leave their stations this long after the module goes in, and every lap after.
inline constexpr uint16_t KOVARNA_CARTS_FIRST = 90;
inline constexpr uint16_t KOVARNA_CARTS_LAP = 266;
// The arm's phase outlasts its wind-up and its crossing by this much.
inline constexpr uint16_t KOVARNA_ARM_TAIL = 17;
// Barrels on the field and weapon cells together stay below this.
inline constexpr int32_t KOVARNA_MOST_BARRELS = 9;

// The cells two rows in front of the core that the barrel move fills first.
inline constexpr CellXY KOVARNA_WEAPON_CELLS[3] = {{6, 8}, {7, 8}, {8, 8}};

// Starts the move at `cycle` of the visit (a move that cannot be placed fairly is put off 30
// ticks with `aux_c` raised), or the next module's swap when the visit is over.
void kovarna_module_move(GameState& game, BossState& boss, const BossDef& def, uint8_t difficulty);

// The end of a pause: a pending swap is tried again, an entry put off one to five times is
// planned again, and anything else (a pause move, or a sixth refusal) moves on to the next entry.
void kovarna_pause_ends(GameState& game, BossState& boss, const BossDef& def, uint8_t difficulty);

// A pause of `duracao` scaled by the difficulty: a quarter more on Easy, 15 % less on Hard,
// never below 1.
[[nodiscard]] uint16_t kovarna_pause_ticks(uint8_t difficulty, uint16_t duracao);

}  // namespace dunavrel_core
