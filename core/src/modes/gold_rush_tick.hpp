// Gold rush in the tick: picking nuggets up, banking at the cart, cave-ins and spilled gold.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/src/state/cell.hpp"
#include "core/src/state/kinds.hpp"

namespace dunavrel_core {

struct GameState;

inline constexpr uint8_t BAG_CAPACITY = 10;
inline constexpr uint8_t PILE_CAPACITY = 9;  // nuggets a gold cell holds at most
inline constexpr uint8_t BANK_TICKS_PER_NUGGET = 8;
inline constexpr uint32_t CAVE_IN_PERIOD = 1200;       // ticks between cave-ins before the rush
inline constexpr uint32_t RUSH_CAVE_IN_PERIOD = 600;   // and during it
inline constexpr uint32_t RUSH_TICKS = 1800;           // the last 30 seconds
inline constexpr uint32_t CAVE_IN_WARNING_TICKS = 60;  // targets are chosen this early
inline constexpr int32_t SPILL_REACH = 3;              // Manhattan cells around the victim

// The tick the rush begins in a round of `limit` ticks; 0 for a round no longer than the rush.
[[nodiscard]] constexpr uint32_t rush_start_tick(uint32_t limit) {
    return limit > RUSH_TICKS ? limit - RUSH_TICKS : 0;
}

// The bank cells beside the cart, in the order up, down, left, right of it.
inline constexpr CellXY BANK_CELLS[4] = {{7, 5}, {7, 7}, {6, 6}, {8, 6}};
[[nodiscard]] bool is_bank_cell(int32_t x, int32_t y);

// Inside the grid, floor or gold with fewer than 9 nuggets, no blocking dynamite, no living
// player.
[[nodiscard]] bool cell_free_for_gold(const GameState& game, int32_t x, int32_t y);

// Adds nuggets to a cell (at most 9 stay; it becomes gold) and reports GoldDropped, also for
// a cell outside the grid, which is not written.
void add_gold_pile(GameState& game, int32_t x, int32_t y, uint8_t amount, int32_t from_x,
                   int32_t from_y);

// The standing player on the ground fills the bag from the gold on its cell: in gold rush,
// and on a campaign level whose objective is gold.
void pick_up_gold(GameState& game, size_t player);

// The next cave-in's targets: free floor cells 3 or more from every living player first, then
// the nearer ones, each group shuffled. `count` is 2 or 3.
[[nodiscard]] std::vector<CellXY> cave_in_cells(GameState& game, size_t count);

// When the cave-in after one at `tick` comes, in a round whose rush starts at `rush_start`.
[[nodiscard]] uint32_t next_cave_in_after(uint32_t tick, uint32_t rush_start);

// The sum of banked nuggets of the playing slots; 0 outside gold rush.
[[nodiscard]] uint32_t gold_rush_deposit_total(const GameState& game);

// Stage 18: banking, the start of the gold rush proper, cave-ins.
void gold_rush(GameState& game);

// What a stun adds in gold rush: a nugget spilled from the bag.
void gold_rush_stun_spill(GameState& game, size_t player);

// The larger half of a victim's bag spills around his cell.
void gold_rush_death_spill(GameState& game, uint8_t slot);

}  // namespace dunavrel_core
