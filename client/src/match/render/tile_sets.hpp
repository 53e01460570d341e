// The tile set of each scenery theme and the floor variant of a cell, shared by the arena's tile
// layers, the scenery and the arena pictures so that all of them show the same floor.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "core/src/state/game.hpp"

namespace dunavrel_client::render {

// The pictures of one look (sprite indices): the plain look or one of the nine themes.
struct ThemeTileSet {
    uint8_t themed = 0;          // 0 the plain look, 1 a theme
    uint64_t special_floor = 0;  // gold-rush centre floors; base of the themed rails and vents
    uint64_t floor = 0;          // first of four floors
    uint64_t border_wall = 25;   // first of three border walls
    uint64_t wall = 23;          // the inner pillar and its variant
    uint64_t wall_alt = 24;
    uint64_t crate = 28;  // the crate and its variant
    uint64_t crate_alt = 29;
    uint64_t cracked = 30;  // first of four damage stages
    friend bool operator==(const ThemeTileSet&, const ThemeTileSet&) = default;
};

inline constexpr uint8_t THEME_NONE = 255;
inline constexpr uint8_t THEME_COUNT = 9;  // paiol ... coracao
inline constexpr size_t THEME_ROWS = 12;   // the plain row, nine themes, two rows of zeros

// Row 0 the plain look, row t + 1 theme t, rows 10 and 11 all zeros.
extern const std::array<ThemeTileSet, THEME_ROWS> THEME_TILE_SETS;

// The row of theme byte `theme` (255 the plain look): (theme + 1) mod 256, the plain row for a
// theme with no row.
[[nodiscard]] const ThemeTileSet& theme_tile_set(uint8_t theme);
// Whether a theme byte has a row of its own (255 and 0 to 10).
[[nodiscard]] bool theme_has_row(uint8_t theme);

// Whether the set is exactly the plain look.
[[nodiscard]] bool is_plain_set(const ThemeTileSet& set);

// The floor picture of a cell: the gold-rush centre, a lit battle-royale room of the plain
// look, else one of the set's four floors by the cell hash. Reads only the mode state.
[[nodiscard]] uint64_t tile_variant_at(const dunavrel_core::GameState& game, int32_t col,
                                       int32_t row, const ThemeTileSet& set);

}  // namespace dunavrel_client::render
