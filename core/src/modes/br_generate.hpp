// Battle-royale arena generation: rooms, corridors, walls, crates, start cells and zone chain.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "core/src/state/arena.hpp"
#include "core/src/state/kinds.hpp"
#include "core/src/state/match_setup.hpp"
#include "core/src/state/mode_state.hpp"

namespace dunavrel_core {

// A generated square arena.
struct GeneratedBrArena {
    std::vector<Cell> cells;           // side x side, row-major
    std::vector<CellXY> starts;        // one per player, in player order
    std::vector<ZoneRect> regions;     // the central room, then the ring rooms as placed
    std::vector<ZoneRect> zone_rects;  // whole arena first, final 15 x 13 zone last
    int32_t width = 0;
    int32_t height = 0;
};

// A fresh arena for `players` from the match generator; reads the rules' team size and item
// settings. Equal generator state, player count and rules give the same arena and leave the
// generator in the same state. `corridor_out`, when given, receives the corridor mask (one byte
// per cell, 1 = corridor) for tools and tests.
[[nodiscard]] GeneratedBrArena generate_br_layout(uint64_t& rng, uint8_t players,
                                                  const Rules& rules,
                                                  std::vector<uint8_t>* corridor_out = nullptr);

// The side for a player count: the odd side from 31 up whose area is nearest 125 cells each.
[[nodiscard]] int32_t br_side_for(uint8_t players);

// Whether the room of a four-player team at (x, y) lies inside the grid and free of walls.
[[nodiscard]] bool spawn_room_fits(std::span<const Cell> cells, int32_t width, int32_t height,
                                   int32_t x, int32_t y);

// k points chosen far apart, one draw per pick; points repeat when k exceeds their count.
[[nodiscard]] std::vector<CellXY> spread_pick(uint64_t& rng, std::span<const CellXY> points,
                                              size_t k);

// Whether a wall may go on (x, y): inner cell, open, off corridors and rooms, no 2 x 2 block
// of walls, and the open neighbours keep their way out and stay joined.
[[nodiscard]] bool wall_allowed(std::span<const Cell> cells, std::span<const uint8_t> corridor,
                                std::span<const ZoneRect> regions, int32_t width, int32_t height,
                                int32_t x, int32_t y);

// Marks an L-shaped corridor from `from` to `to` in the mask, never on the outer border.
void carve_corridor(std::vector<uint8_t>& mask, int32_t width, int32_t height, CellXY from,
                    CellXY to, bool horizontal_first);

// The power-ups hidden in `crate_count` crates: whole copies of the battle-royale bag, then
// the head of a shuffled copy (shuffled whenever the bag has two or more items).
[[nodiscard]] std::vector<ItemKind> crate_item_list(uint64_t& rng, size_t crate_count,
                                                    const Rules& rules);

// Shuffles the crate list and hides the items in it, one per crate in shuffled order.
void fill_crates(uint64_t& rng, std::vector<Cell>& cells, std::vector<size_t> crates,
                 const Rules& rules);

}  // namespace dunavrel_core
