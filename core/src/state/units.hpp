// The units and small helpers the whole core shares: time, the fixed-point cell, the standard
// arena, saturating counters, cell indexes, and the questions every rule asks of a player or a
// match.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <span>
#include <tuple>

namespace dunavrel_core {

struct GameState;
struct PlayerState;

// Ticks of play in one second of the rules.
inline constexpr uint32_t TICKS_PER_SECOND = 60;

// Whole seconds that `ticks` still take, a started second counting whole (the clocks' rounding).
[[nodiscard]] constexpr uint32_t ceil_seconds(uint32_t ticks) {
    return (ticks + TICKS_PER_SECOND - 1) / TICKS_PER_SECOND;
}

// Fixed-point positions: CELL_UNITS units a cell, the centre HALF_CELL units in.
inline constexpr int32_t CELL_SHIFT = 8;
inline constexpr int32_t CELL_UNITS = 1 << CELL_SHIFT;
inline constexpr int32_t HALF_CELL = CELL_UNITS / 2;

// The standard arena: every built-in arena, the gold-rush and paint grids, battle royale's final
// zone. Challenge maps may also be WIDE_ARENA_WIDTH wide.
inline constexpr int32_t ARENA_WIDTH = 15;
inline constexpr int32_t ARENA_HEIGHT = 13;
inline constexpr int32_t ARENA_CELLS = ARENA_WIDTH * ARENA_HEIGHT;
inline constexpr int32_t WIDE_ARENA_WIDTH = 21;

// A grid cell address (column, row).
struct CellXY {
    int32_t x = 0;
    int32_t y = 0;
    friend bool operator==(const CellXY&, const CellXY&) = default;
    friend auto operator<=>(const CellXY&, const CellXY&) = default;
    template <class Self = CellXY>
    auto fields() const {
        const Self& s = *this;
        return std::tie(s.x, s.y);
    }
};

// Whether `c` is one of `cells`.
[[nodiscard]] inline bool has_cell(std::span<const CellXY> cells, CellXY c) {
    for (const CellXY& x : cells)
        if (x == c) return true;
    return false;
}

// The ring of cells around `a` that `b` lies on: 0 for the cell itself, 1 for its eight
// neighbours, and so on (the larger of the two distances along the axes).
[[nodiscard]] inline int32_t ring_distance(CellXY a, CellXY b) {
    const int32_t dx = a.x < b.x ? b.x - a.x : a.x - b.x;
    const int32_t dy = a.y < b.y ? b.y - a.y : a.y - b.y;
    return dx < dy ? dy : dx;
}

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

// Manhattan distance between two cells.
[[nodiscard]] constexpr int32_t manhattan(CellXY a, CellXY b) {
    return (a.x > b.x ? a.x - b.x : b.x - a.x) + (a.y > b.y ? a.y - b.y : b.y - a.y);
}

// Row-major index of a cell in a grid `width` cells wide, and the cell of an index.
[[nodiscard]] constexpr size_t cell_index(int32_t col, int32_t row, int32_t width) {
    return static_cast<size_t>(col + row * width);
}
[[nodiscard]] constexpr CellXY cell_at_index(size_t index, int32_t width) {
    const auto w = static_cast<size_t>(width);
    return {static_cast<int32_t>(index % w), static_cast<int32_t>(index / w)};
}

// Counters the rules say saturate stop at their type's maximum instead of wrapping.
template <std::unsigned_integral T>
[[nodiscard]] constexpr T saturating_add(T a, T b) {
    return a > std::numeric_limits<T>::max() - b ? std::numeric_limits<T>::max()
                                                 : static_cast<T>(a + b);
}
template <std::unsigned_integral T>
[[nodiscard]] constexpr T saturating_inc(T v) {
    return saturating_add(v, T{1});
}
// A wider count held in T, at T's maximum when it does not fit.
template <std::unsigned_integral T>
[[nodiscard]] constexpr T saturating_cast(uint32_t v) {
    return v > std::numeric_limits<T>::max() ? std::numeric_limits<T>::max() : static_cast<T>(v);
}

// Where a player is: on the floor, in a cage lift, or flying from a vent.
enum class Ground : uint8_t { InCage = 0, Launched = 1, OnFloor = 2 };

// The questions every rule asks of a player or a match. They are defined inline beside the
// records they read (game_types.hpp, game.hpp), so that the per-cell scans stay cheap.

// Whether blasts, trolleys, landings, stuns and curses reach the player's body: on the floor,
// or in a cage lift that has not left yet. Shields and death are the callers' to test.
[[nodiscard]] inline bool hittable(const PlayerState& p);

// Alive, unshielded and hittable: what a flame, a trolley, a landing, a stun or a passed curse
// takes effect on.
[[nodiscard]] inline bool vulnerable(const PlayerState& p);

// Whether the match plays a campaign level (its mode state is a level's).
[[nodiscard]] inline bool on_campaign_level(const GameState& game);

}  // namespace dunavrel_core
