// Rectangular regions of a custom map: copy, mirror, turn and paste.
#include "core/src/maps/custom/region.hpp"

#include <algorithm>

namespace dunavrel_core {
namespace {

// A region short of cells reads as wall past its end.
char32_t region_at(const MapRegion& r, int64_t column, int64_t row) {
    // Only the flat index is checked. A column beyond the width would land in the next row, so
    // callers keep it in range. With width 3 and only 4 cells, (1, 1) is index 4 and reads as
    // wall.
    const int64_t i = row * r.width + column;
    return i >= 0 && static_cast<size_t>(i) < r.cells.size() ? r.cells[static_cast<size_t>(i)]
                                                             : U'#';
}

// Each side is raised to 0 before multiplying; otherwise sides of -2 and -3 would count as 6
// cells.
int64_t cell_count(const MapRegion& r) {
    return std::max<int64_t>(r.width, 0) * std::max<int64_t>(r.height, 0);
}

}  // namespace

// The corners may come in either order, and both belong to the region: (5, 4) and (2, 1) give
// columns 2 to 5 and rows 1 to 4, a 4 x 4 region.
MapRegion copy_region(const CustomMapDoc& doc, CellXY corner_a, CellXY corner_b) {
    const int64_t left = std::max<int64_t>(std::min(corner_a.x, corner_b.x), 0);
    const int64_t right =
        std::min<int64_t>(std::max(corner_a.x, corner_b.x), int64_t{doc.width} - 1);
    const int64_t top = std::max<int64_t>(std::min(corner_a.y, corner_b.y), 0);
    const int64_t bottom =
        std::min<int64_t>(std::max(corner_a.y, corner_b.y), int64_t{doc.height} - 1);
    MapRegion r;
    // A rectangle wholly off the map ends up with right < left. On a map 15 wide, columns 20 to 22
    // give 14 - 20 + 1 = -5, which becomes 0.
    r.width = static_cast<int32_t>(std::max<int64_t>(right - left + 1, 0));
    r.height = static_cast<int32_t>(std::max<int64_t>(bottom - top + 1, 0));
    if (r.width <= 0 || r.height <= 0) return r;
    for (int64_t y = top; y <= bottom; ++y) {
        for (int64_t x = left; x <= right; ++x) {
            r.cells.push_back(doc.char_at(static_cast<int32_t>(x), static_cast<int32_t>(y)));
        }
    }
    return r;
}

MapRegion mirror_region(const MapRegion& region, bool left_right) {
    MapRegion out{{}, region.width, region.height};
    out.cells.reserve(static_cast<size_t>(cell_count(region)));
    const CellTransform t =
        left_right ? CellTransform::MirrorLeftRight : CellTransform::MirrorTopBottom;
    for (int64_t j = 0; j < region.height; ++j) {
        for (int64_t i = 0; i < region.width; ++i) {
            // The output is filled in order while the source is read from the far side: with width
            // 4, column 0 takes column 3. The result has its full size even if the source is short
            // of cells.
            const char32_t c = left_right ? region_at(region, region.width - 1 - i, j)
                                          : region_at(region, i, region.height - 1 - j);
            out.cells.push_back(transform_char(t, c));
        }
    }
    return out;
}

MapRegion rotate_region(const MapRegion& region) {
    MapRegion out{{}, region.height, region.width};
    out.cells.assign(static_cast<size_t>(cell_count(region)), U'#');
    // The cell at (i, j) goes to (old height - 1 - j, i).
    for (int64_t j = 0; j < region.height; ++j) {
        for (int64_t i = 0; i < region.width; ++i) {
            // Worked on a region 3 wide and 2 high, whose result is 2 wide: (0, 0) goes to index 0
            // * 2 + 1 = 1, the top right, and (2, 1) goes to 2 * 2 + 0 = 4, the bottom left.
            const int64_t to = i * out.width + (region.height - 1 - j);
            out.cells[static_cast<size_t>(to)] = rotate_char(region_at(region, i, j), 1);
        }
    }
    return out;
}

std::vector<CellChange> paste_region(CustomMapDoc& doc, const MapRegion& region, CellXY at,
                                     SymmetryMode mode) {
    if (region.height <= 0) return {};
    // A single edit spans the whole paste, so changes() at the end reports on all its writes
    // together.
    CellEdit edit(doc);
    for (int64_t row = 0; row < region.height; ++row) {
        for (int64_t column = 0; column < region.width; ++column) {
            const int64_t x = at.x + column;
            const int64_t y = at.y + row;
            // A region hanging over the edge is cut, not shifted: pasted at (-1, 0) it loses its
            // first column. The sums above are in 64 bits, so a far-off `at` cannot wrap back onto
            // the map.
            if (x < 0 || y < 0 || x >= doc.width || y >= doc.height) continue;
            set_cell_char(edit, {static_cast<int32_t>(x), static_cast<int32_t>(y)},
                          region_at(region, column, row), mode);
        }
    }
    return edit.changes();
}

}  // namespace dunavrel_core
