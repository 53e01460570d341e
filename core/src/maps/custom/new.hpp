// The makers of new custom maps: blank, template, copy of a built-in arena, battle royale.
#pragma once

#include <cstdint>
#include <expected>
#include <string>
#include <vector>

#include "core/src/maps/custom/doc.hpp"
#include "core/src/state/arena.hpp"
#include "core/src/state/kinds.hpp"

namespace dunavrel_core {

// A walled map of "." cells; a challenge starts as a 120 s hunt with a 90 s target. Sizes below
// 1 give an empty grid.
[[nodiscard]] CustomMapDoc new_blank_custom_map(CustomMapKind kind, int32_t width, int32_t height);

// The blank map with pillars on the even inner cells and, except for battle royale, the four
// spawn corners with free cells beside them (15 x 13 gives the galeria layout).
[[nodiscard]] CustomMapDoc new_custom_map_template(CustomMapKind kind, int32_t width,
                                                   int32_t height);

// An arena map copied from a built-in arena, with its crate chance and its trick's theme.
// A value outside the nine copies galeria.
[[nodiscard]] CustomMapDoc custom_map_from_builtin(ArenaIndex arena);

// The battle-royale side (31, 45, 55 or 63) nearest to a wished one, the smaller on a tie.
[[nodiscard]] int32_t br_custom_map_side(int32_t wished);

struct BrRect {
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;
};

// What the battle-royale generator gives: game cells, well cells and its rectangles.
struct BrLayout {
    std::vector<Cell> cells;  // row-major
    int32_t width = 0;
    int32_t height = 0;
    std::vector<CellXY> wells;
    std::vector<BrRect> rects;
};

// The battle-royale map of a generated layout: walls "#", free "_" inside the rectangles,
// "." elsewhere, wells "P"; 65 % crates.
[[nodiscard]] CustomMapDoc custom_map_from_br_layout(const BrLayout& generated);

// A generated battle-royale map for the side nearest to `wished_side`.
[[nodiscard]] std::expected<CustomMapDoc, std::string> new_battle_royale_custom_map(
    int32_t wished_side, uint64_t seed);

}  // namespace dunavrel_core
