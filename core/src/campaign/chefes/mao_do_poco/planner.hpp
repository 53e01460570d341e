// How the hand in the well plans each move when it starts: the eye, the cage breakdown, the
// sweep and where the grab hands go, each only where every threatened player can get away.
#pragma once

#include <cstdint>
#include <vector>

#include "core/src/campaign/boss/def.hpp"
#include "core/src/state/boss_state.hpp"

namespace dunavrel_core {

struct GameState;

// A move is tried this many times, 30 ticks apart, before the cycle skips it.
inline constexpr uint16_t POCO_MOST_ATTEMPTS = 10;
inline constexpr uint16_t POCO_RETRY_TICKS = 30;
inline constexpr uint16_t POCO_NO_MOVE_TICKS = 60;
// A grab's phase outlasts its warning by this much.
inline constexpr uint16_t POCO_GRAB_TAIL_TICKS = 40;
// The sweep's phase outlasts its crossing and warning by this much.
inline constexpr uint16_t POCO_SWEEP_TAIL_TICKS = 30;

// The cells of the players the hands go for: alive, not down and touchable, in player order.
[[nodiscard]] std::vector<CellXY> poco_target_cells(const GameState& game);

// The free floor of rows r and r + 1 between the side walls, in row-major order: a sweep's band.
[[nodiscard]] std::vector<CellXY> poco_scan_cells(const GameState& game, int32_t r);

// Turns the cycle's current move into the boss's phase; a move that cannot be placed fairly is
// put off 30 ticks (`aux_e` counts the attempts).
void poco_plan_move(GameState& game, BossState& boss, const BossDef& def, uint8_t difficulty);

// Sends one or two free grab hands to 2 x 2 blocks near the players. Whether a hand was placed.
bool poco_plan_hands(GameState& game, BossState& boss, uint16_t aviso, uint16_t descanso,
                     uint16_t recuo, uint8_t hands);

}  // namespace dunavrel_core
