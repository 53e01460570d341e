// The start cells and cell lists the level checker's rules share.
#include "core/src/campaign/check/level_issue.hpp"

#include <bit>

namespace dunavrel_core {

namespace {

// Turns row-major positions in a layout into cells and answers bounds-checked questions about
// single cells. The lists of matching cells come out in row-major order because one shared filter
// walks the cells by index. Lookups that can miss return none, so a rule can ask about a cell
// outside the layout without checking first.
CellXY cell_of_index(const Layout& layout, size_t i) {
    const auto w = static_cast<size_t>(layout.width);
    return {static_cast<int32_t>(i % w), static_cast<int32_t>(i / w)};
}

template <class Keep>
std::vector<CellXY> cells_where(const Layout& layout, Keep keep) {
    std::vector<CellXY> out;
    // The width is the divisor in cell_of_index, so a zero width has to stop here.
    if (layout.width <= 0) return out;
    for (size_t i = 0; i < layout.cells.size(); ++i) {
        if (keep(layout.cells[i])) out.push_back(cell_of_index(layout, i));
    }
    return out;
}

}  // namespace

void push_issue(std::vector<LevelIssue>& issues, std::string message, std::string_view code,
                std::optional<CellXY> cell, IssueStage stage) {
    LevelIssue& issue = issues.emplace_back();
    issue.message = std::move(message);
    issue.code = code;
    issue.cell = cell;
    issue.stage = stage;
}

std::vector<CellXY> layout_start_cells(const Layout& layout) {
    std::vector<CellXY> out;
    for (uint8_t number = 0; number < 4; ++number) {
        const std::vector<CellXY> found = cells_equal_to(layout, {LayoutKind::Spawn, number});
        // A number without a cell adds nothing, so a place in the result is not the number: with
        // only 0 and 2 present, 2 sits at index 1.
        if (!found.empty()) out.push_back(found.front());
    }
    return out;
}

std::vector<CellXY> cells_of_kind(const Layout& layout, LayoutKind kind) {
    return cells_where(layout, [&](LayoutCell c) { return c.kind == kind; });
}

std::optional<int> track_links(const Layout& layout, CellXY cell) {
    if (!layout_cell_at(layout, cell.x, cell.y)) return std::nullopt;
    const size_t i = cell_index(cell.x, cell.y, layout.width);
    if (i >= layout.features.size() || layout.features[i].tag != FeatureTag::Track) {
        return std::nullopt;
    }
    // The low four bits each stand for one joined side, so 0b0101 counts as 2.
    return std::popcount(static_cast<unsigned>(layout.features[i].a & 0xF));
}

std::optional<LayoutCell> layout_cell_at(const Layout& layout, int32_t x, int32_t y) {
    if (x < 0 || y < 0 || x >= layout.width || y >= layout.height) return std::nullopt;
    const size_t i = cell_index(x, y, layout.width);
    if (i >= layout.cells.size()) return std::nullopt;
    return layout.cells[i];
}

}  // namespace dunavrel_core
