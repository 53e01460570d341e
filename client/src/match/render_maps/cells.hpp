// The cells of a map definition as the scenery walks them: row-major, row 0 first.
#pragma once

#include <cstddef>
#include <cstdint>

#include "core/src/state/map_records.hpp"

namespace dunavrel_client::render_maps {

// Calls `f(col, row, index)` for every cell of that kind, in row-major order.
template <class F>
void each_layout_cell(const dunavrel_core::Layout& layout, dunavrel_core::LayoutKind kind, F&& f) {
    for (int32_t r = 0; r < layout.height; ++r)
        for (int32_t c = 0; c < layout.width; ++c) {
            const auto i = static_cast<size_t>(c + r * layout.width);
            if (i < layout.cells.size() && layout.cells[i].kind == kind) f(c, r, i);
        }
}

// The middle of a column in world pixels.
inline float centre_x(int32_t col) {
    return static_cast<float>(16 * col + 8);
}

}  // namespace dunavrel_client::render_maps
