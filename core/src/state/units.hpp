// The fixed-point units of positions: CELL_UNITS a cell, and the cell of a position. The rest
// the core shares sits beside this header: the clock (ticks.hpp), the standard arena
// (arena_size.hpp), the cell address (cell.hpp), saturating counters (saturating.hpp), where a
// player is (ground.hpp) and the questions every rule asks (questions.hpp).
#pragma once

#include <cstdint>

namespace dunavrel_core {

// Fixed-point positions: CELL_UNITS units a cell, the centre HALF_CELL units in.
inline constexpr int32_t CELL_SHIFT = 8;
inline constexpr int32_t CELL_UNITS = 1 << CELL_SHIFT;
inline constexpr int32_t HALF_CELL = CELL_UNITS / 2;

// Cell of a fixed-point coordinate, rounded towards minus infinity (an arithmetic shift, never
// a division).
[[nodiscard]] constexpr int32_t cell_of(int32_t fixed) {
    return fixed >> CELL_SHIFT;
}
// Fixed-point centre of a cell.
[[nodiscard]] constexpr int32_t cell_centre(int32_t cell) {
    return cell * CELL_UNITS + HALF_CELL;
}
// Whether a fixed-point coordinate lies exactly on the centre line of its cell.
[[nodiscard]] constexpr bool on_centre_line(int32_t fixed) {
    return (fixed & (CELL_UNITS - 1)) == HALF_CELL;
}

}  // namespace dunavrel_core
