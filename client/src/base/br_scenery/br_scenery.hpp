// The battle-royale scenery regions: which trick arena's look each cell of a battle-royale arena
// takes, and which of its walls belong to the arena's layout rather than to the closing collapse.
// The arena renderer owns the resource and rebuilds it every frame; the builder returns at once
// while the round's layout is unchanged.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/src/state/game.hpp"

namespace dunavrel_client::br_scenery {

using dunavrel_core::ZoneRect;

// `theme_key` of regions that apply cell by cell (the match is not on a registered custom map).
inline constexpr uint8_t REGIONS_APPLY = 254;
// `theme_key` of a registered custom map without a theme.
inline constexpr uint8_t NO_THEME = 255;

// The regions of the running match. Written only by `build_br_regions`.
struct BrRegions {
    std::vector<ZoneRect> lit_rects;   // the match's lit rooms at the last build
    std::vector<ZoneRect> zone_rects;  // the match's zones at the last build
    std::vector<uint8_t> regions;  // side x side labels 0-7, row-major; empty unless REGIONS_APPLY
    std::vector<uint8_t> walls;    // width x height: 1 a wall of the arena's layout
    int32_t side = 0;              // the arena width at the last build; 0 nothing built
    uint8_t theme_key = REGIONS_APPLY;  // or the custom map's theme byte for the whole arena
    friend bool operator==(const BrRegions&, const BrRegions&) = default;
};

// Builds the regions of a battle royale, unless they were built for the same width, lit rooms,
// zones and theme key; empties them in any other match. Deterministic: every client that shows
// the match gets the same regions.
void build_br_regions(BrRegions& regions, const dunavrel_core::GameState& game);

// The theme of a cell: its region's label, or the custom map's theme; none outside the built
// square, for a map without a theme, and when nothing is built.
[[nodiscard]] std::optional<uint8_t> theme_at(const BrRegions& regions, int32_t col, int32_t row);

// Whether the cell was a wall of the arena's layout when the regions were built.
[[nodiscard]] bool is_layout_wall(const BrRegions& regions, int32_t col, int32_t row);

}  // namespace dunavrel_client::br_scenery
