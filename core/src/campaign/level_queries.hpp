// Read-only questions over a running campaign match that the step, the bots and the campaign
// drawing share: a copycat's trail, a wanderer's random step, the exit and the cart cells.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "core/src/state/kinds.hpp"
#include "core/src/state/level_state.hpp"

namespace dunavrel_core {

struct GameState;

// Tells whether the stepping enemy may enter the cell (column, row). The behaviour passes the
// enemy's cell-entry test with its object flag and movement class bound.
using EnemyEntryTest = std::function<bool(int32_t col, int32_t row)>;

// The trail a copycat (brain `copia`) draws behind itself: the positions of its player's history
// `atraso` + 12, + 24, + 36 and + 48 ticks back, each while the history reaches it, oldest
// last. Empty unless the catalogue loaded, the kind is a copycat standing in state 0, it copies
// player 0 to 3 and the game plays a campaign level.
[[nodiscard]] std::vector<FixedPos> copycat_replay_position(const GameState& game,
                                                            const Enemy& enemy);

// A wanderer's next direction: on ahead, or a side turn (left then right of a vertical heading,
// up then down of a horizontal one), or back, or None when boxed in. Ahead with a side open
// costs one draw (kept when below `keep_chance` percent) and a second to pick the side; a side
// alone costs one; going on with no side, turning back and None cost none.
[[nodiscard]] Direction random_enemy_step(GameState& game, const Enemy& enemy, uint32_t keep_chance,
                                          const EnemyEntryTest& can_enter);

// The first Exit cell of the game's map in row-major order; alternative exits do not count.
[[nodiscard]] std::optional<CellXY> exit_cells(const GameState& game);

// The open cells (floor, item or gold) beside the map's carts, up, down, left, right of each
// cart in row-major cart order, each cell once where it first appears.
[[nodiscard]] std::vector<CellXY> cart_cells(const GameState& game);

}  // namespace dunavrel_core
