// The boss body in the arena: its cells and back edge, how it moves through the grid and what it
// crushes on its way.
#pragma once

#include <cstdint>
#include <vector>

#include "core/src/state/boss_state.hpp"
#include "core/src/state/kinds.hpp"

namespace dunavrel_core {

struct GameState;

// Ticks a crate crushed under the body takes to break.
inline constexpr uint8_t BOSS_CRUSH_TICKS = 20;
// The longest step the body takes at once, in fixed-point units: a charge cannot jump a wall.
inline constexpr int32_t BOSS_STEP_UNITS = 64;

// The body rectangle's cells, row by row from the top, each row from the left.
[[nodiscard]] std::vector<CellXY> boss_body_cells(const BossState& boss);

// The body edge opposite to `heading`: heading Up the bottom row, Down the top row, Left the
// rightmost column, Right the leftmost column; rows from the left, columns from the top.
[[nodiscard]] std::vector<CellXY> boss_back_cells(const BossState& boss);

// Whether (col - 1, row + dy), (col + 1, row + dy) or, for dy other than 0, (col, row + dy) is
// outside the grid, a wall or crate, or under the body: where a rock would close a way out.
[[nodiscard]] bool boss_row_blocked(const GameState& game, const BossState& boss, int32_t col,
                                    int32_t row, int32_t dy);

// Moves the body up to `distance` units towards `dir`, in steps of at most 64 units; a step whose
// rectangle would leave the grid or cover a wall or a solid trick cell (kinds 4, 9-15) is not
// taken. True when the body was stopped, false when it covered the whole distance (or none was
// asked for).
bool boss_move_step(const GameState& game, BossState& boss, Direction dir, int32_t distance);

// The body on the cells under it: crates start breaking (BlockDestroyed each), and every stick
// that blocks a body cell (all sticks of its id) goes off on its next update.
void boss_body_crush(GameState& game, const BossState& boss);

}  // namespace dunavrel_core
