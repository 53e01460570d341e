// The grid step of the layout solver: px and fr columns, rows as tall as their tallest cell,
// cells placed row by row, then the absolutely positioned children.
#include <algorithm>
#include <span>
#include <vector>

#include "engine/src/ui/solver.hpp"

namespace dunavrel_engine::ui::detail {
namespace {

struct Columns {
    std::vector<float> x;
    std::vector<float> width;
};

// Px columns take their width, fr columns share what the px columns and gaps leave.
Columns resolve_columns(std::span<const GridTrack> tracks, float inner_w, float gap) {
    const size_t count = tracks.size();
    float fixed = gap * static_cast<float>(count - 1);
    float weights = 0.0f;
    for (const GridTrack& t : tracks) {
        if (t.kind == GridTrack::Kind::Px) fixed += std::max(t.value, 0.0f);
        if (t.kind == GridTrack::Kind::Fr) weights += std::max(t.value, 0.0f);
    }
    const float free = std::max(inner_w - fixed, 0.0f);
    Columns out{std::vector<float>(count), std::vector<float>(count)};
    for (size_t i = 0; i < count; ++i) {
        const float v = std::max(tracks[i].value, 0.0f);
        out.width[i] = tracks[i].kind == GridTrack::Kind::Px ? v
                       : weights > 0                         ? free * v / weights
                                                             : 0;
        out.x[i] = i == 0 ? 0.0f : out.x[i - 1] + out.width[i - 1] + gap;
    }
    return out;
}

struct Cell {
    uint32_t node = 0;
    size_t column = 0;
    size_t row = 0;
    Sides margin;
    Opt width;
    float height = 0.0f;
};

// What the cells need: their sizes in their columns, and the height of each row.
struct Cells {
    std::vector<Cell> cells;
    std::vector<float> rows;
};

Cells size_cells(Solver& solver, const std::vector<uint32_t>& flow, const Columns& columns,
                 Opt inner_h, float avail_h) {
    const size_t count = columns.width.size();
    Cells out;
    out.cells.reserve(flow.size());
    for (const uint32_t c : flow) {
        const Node& cs = *solver.tree.styles[c];
        Cell cell;
        cell.node = c;
        cell.column = out.cells.size() % count;
        cell.row = out.cells.size() / count;
        const float cw = columns.width[cell.column];
        // Percentages inside a cell are of the cell's column, not of the whole grid.
        cell.margin = resolve_sides(cs.margin, cw);
        const float mw = cell.margin.left + cell.margin.right;
        const float mh = cell.margin.top + cell.margin.bottom;
        if (cs.width.is_auto()) cell.width = clamp_between(cw - mw, cs.min_width, cs.max_width, cw);
        const Size sz = solver.compute(
            c, {cell.width, std::nullopt, cw, inner_h, cw - mw, avail_h - mh}, false);
        cell.width = sz.width;
        cell.height = sz.height;
        if (cell.row == out.rows.size()) out.rows.push_back(0.0f);
        out.rows[cell.row] = std::max(out.rows[cell.row], sz.height + mh);
        out.cells.push_back(cell);
    }
    return out;
}

// Performs every cell at its final size and places it; widens the extent the cells take.
void place_cells(Solver& solver, const Cells& grid, const Columns& columns, const Container& self,
                 Opt inner_h, float row_gap, float& extent_w, float& extent_h) {
    const Sides& border = self.border;
    const Sides& padding = self.padding;
    const std::vector<float>& rows = grid.rows;
    std::vector<float> row_y(rows.size());
    for (size_t r = 1; r < rows.size(); ++r) row_y[r] = row_y[r - 1] + rows[r - 1] + row_gap;
    for (const Cell& cell : grid.cells) {
        const Node& cs = *solver.tree.styles[cell.node];
        const float cw = columns.width[cell.column];
        const float mh = cell.margin.top + cell.margin.bottom;
        // Like a stretched flex item, a cell of auto height fills its row.
        float height = cell.height;
        if (cs.height.is_auto())
            height = clamp_between(rows[cell.row] - mh, cs.min_height, cs.max_height, inner_h);
        solver.compute(cell.node, {cell.width, height, cw, inner_h, *cell.width, height}, true);
        LayoutBox& b = solver.box_of(cell.node);
        b.x = border.left + padding.left + columns.x[cell.column] + cell.margin.left;
        b.y = border.top + padding.top + row_y[cell.row] + cell.margin.top;
        extent_w = std::max(extent_w, b.x - border.left + b.size.width + cell.margin.right);
        extent_h = std::max(extent_h, b.y - border.top + b.size.height + cell.margin.bottom);
    }
}

}  // namespace

void Solver::grid(uint32_t n, const Node& s, NodeSizing& z, bool perform) {
    // Fr columns need a width to share, so a grid without one takes all the width on offer (and,
    // offered no bound, only its padding and border).
    if (!z.width)
        z.width = clamp_to(finite(std::min(z.available_width, z.max_width)).value_or(z.frame_width),
                           z.min_width, z.max_width);
    const float inner_w = std::max(*z.width - z.frame_width, 0.0f);
    const Opt inner_h = z.height ? Opt(*z.height - z.frame_height) : std::nullopt;
    const float avail_h =
        inner_h.value_or(std::min(z.available_height, z.max_height) - z.frame_height);
    const float column_gap = s.column_gap.resolve(inner_w).value_or(0.0f);
    const float row_gap = s.row_gap.resolve(inner_h).value_or(0.0f);

    static constexpr GridTrack ONE_FR[] = {GridTrack::fr(1.0f)};
    const std::span<const GridTrack> tracks =
        s.grid_template_columns.empty() ? std::span<const GridTrack>(ONE_FR)
                                        : std::span<const GridTrack>(s.grid_template_columns);
    const Columns columns = resolve_columns(tracks, inner_w, column_gap);

    std::vector<uint32_t> absolute;
    std::vector<uint32_t> flow;
    in_flow_children(n, flow, absolute);
    const Cells cells = size_cells(*this, flow, columns, inner_h, avail_h);

    const std::vector<float>& rows = cells.rows;
    float content_h = rows.size() > 1 ? row_gap * static_cast<float>(rows.size() - 1) : 0.0f;
    for (float r : rows) content_h += r;
    if (!z.height) z.height = clamp_to(content_h + z.frame_height, z.min_height, z.max_height);
    if (!perform) return;

    place_children(n, z, absolute, [&](const Container& self, float& extent_w, float& extent_h) {
        place_cells(*this, cells, columns, self, inner_h, row_gap, extent_w, extent_h);
    });
}

}  // namespace dunavrel_engine::ui::detail
