// Arena layouts: reading a layout text through its legend, and deriving its per-cell features.
#pragma once

#include <cstdint>
#include <expected>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/src/state/kinds.hpp"
#include "core/src/state/map_records.hpp"

namespace dunavrel_core {

// The legend cell of a layout character; none for characters outside the legend.
[[nodiscard]] std::optional<LayoutCell> legend_char_cell(char32_t c);

// Parses a UTF-8 layout text; on failure gives the Portuguese message of the first fault.
[[nodiscard]] std::expected<Layout, std::string> parse_map_text(std::string_view utf8);

// Derives the features of width * height cells (row-major; the span must hold exactly that
// many). Fails with the belts fed by more than one belt, in row-major order.
[[nodiscard]] std::expected<std::vector<LayoutFeature>, std::vector<CellXY>> layout_grid(
    int32_t width, int32_t height, std::span<const LayoutCell> cells);

}  // namespace dunavrel_core
