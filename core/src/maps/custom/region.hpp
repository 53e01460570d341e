// Rectangular regions of a custom map: copy, mirror, turn and paste.
#pragma once

#include <cstdint>
#include <vector>

#include "core/src/maps/custom/doc.hpp"
#include "core/src/maps/custom/edit.hpp"

namespace dunavrel_core {

// A rectangle of characters taken out of a map, row by row.
struct MapRegion {
    std::vector<char32_t> cells;
    int32_t width = 0;
    int32_t height = 0;
    friend bool operator==(const MapRegion&, const MapRegion&) = default;
};

// The rectangle between two corners, clamped to the grid; no cells when nothing is left.
[[nodiscard]] MapRegion copy_region(const CustomMapDoc& doc, CellXY corner_a, CellXY corner_b);
// Mirrored left-right or top-bottom, the direction characters mirrored with it.
[[nodiscard]] MapRegion mirror_region(const MapRegion& region, bool left_right);
// One clockwise quarter turn, characters turned with it.
[[nodiscard]] MapRegion rotate_region(const MapRegion& region);
// Writes every cell of the region with its top-left at `at`, under the mode; gives the cells
// that changed. Cells outside the map change nothing.
[[nodiscard]] std::vector<CellChange> paste_region(CustomMapDoc& doc, const MapRegion& region,
                                                   CellXY at, SymmetryMode mode);

}  // namespace dunavrel_core
