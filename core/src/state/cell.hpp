// A grid cell's address, the distances between cells and the row-major cell indexes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <tuple>

namespace dunavrel_core {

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

}  // namespace dunavrel_core
