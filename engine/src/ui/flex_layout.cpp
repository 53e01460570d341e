// A flexbox solver: flex base sizes, line breaking, flexible lengths with freezing, stretch,
// justification and alignment, absolute placement with insets; and a grid of px and fr columns.
#include "engine/src/ui/flex_layout.hpp"

#include <algorithm>
#include <array>
#include <limits>
#include <span>
#include <vector>

namespace dunavrel_engine::ui {
namespace {

constexpr float INF = std::numeric_limits<float>::infinity();

using Opt = std::optional<float>;

float clamp_to(float v, float lo, float hi) {
    // A minimum beats a maximum, as in CSS.
    return std::max(lo, std::min(v, hi));
}

// `v` held within a child's own minimum and maximum, resolved against `base`.
float clamp_between(float v, const Val& lo, const Val& hi, Opt base) {
    return clamp_to(v, lo.resolve(base).value_or(0.0f), hi.resolve(base).value_or(INF));
}

Sides resolve_sides(const UiRect& r, Opt base) {
    return {r.left.resolve(base).value_or(0.0f), r.right.resolve(base).value_or(0.0f),
            r.top.resolve(base).value_or(0.0f), r.bottom.resolve(base).value_or(0.0f)};
}

Opt finite(float v) {
    return v < INF ? Opt(v) : std::nullopt;
}

struct Item {
    uint32_t node = 0;
    Sides margin;
    float margin_main = 0.0f;
    float margin_cross = 0.0f;
    float basis = 0.0f;
    float hypo = 0.0f;
    float target = 0.0f;
    float min_main = 0.0f;
    float max_main = INF;
    float cross = 0.0f;
    Opt known_cross;
    bool stretch = false;
    AlignItems align = AlignItems::Stretch;
    bool frozen = false;
};

struct Line {
    size_t first = 0;
    size_t count = 0;
    float cross = 0.0f;
};

using CacheKey = NodeCache::Key;

// Sizing calls (`perform` false) only find a node's size and are cached; each node is then
// performed once, with its final size, which places its children.
struct Solver {
    const LayoutTree& tree;
    const MeasureFn& measure;
    std::vector<NodeCache*> cache;

    LayoutBox& box_of(uint32_t n) { return cache[n]->box; }

    Size compute(uint32_t n, Opt kw, Opt kh, Opt pw, Opt ph, float aw, float ah, bool perform);
    void flex(uint32_t n, const Node& s, Opt& w, Opt& h, float minw, float maxw, float minh,
              float maxh, float aw, float ah, bool perform);
    void grid(uint32_t n, const Node& s, Opt& w, Opt& h, float minw, float maxw, float minh,
              float maxh, float aw, float ah, bool perform);
    void place_absolute(uint32_t c, float cb_w, float cb_h, Sides border, Sides padding,
                        float own_w, float own_h);
    std::vector<uint32_t> in_flow_children(uint32_t n, std::vector<uint32_t>& absolute);
    void place_absolutes(const std::vector<uint32_t>& absolute, float w, float h, Sides border,
                         Sides padding, float& extent_w, float& extent_h);
};

// The children laid out in flow, in order; hidden children drop their cached layout and
// absolutely positioned ones go to `absolute`, to be placed once the parent has its size.
std::vector<uint32_t> Solver::in_flow_children(uint32_t n, std::vector<uint32_t>& absolute) {
    const uint32_t first = tree.first_child[n];
    const uint32_t count = tree.child_count[n];
    std::vector<uint32_t> flow;
    flow.reserve(count);
    for (uint32_t k = 0; k < count; ++k) {
        const uint32_t c = tree.children[first + k];
        const Node& cs = *tree.styles[c];
        if (cs.display == Display::None)
            cache[c]->clear();
        else if (cs.position_type == PositionType::Absolute)
            absolute.push_back(c);
        else
            flow.push_back(c);
    }
    return flow;
}

void Solver::place_absolutes(const std::vector<uint32_t>& absolute, float w, float h, Sides border,
                             Sides padding, float& extent_w, float& extent_h) {
    for (uint32_t c : absolute) {
        place_absolute(c, w - border.left - border.right, h - border.top - border.bottom, border,
                       padding, w, h);
        const LayoutBox& b = box_of(c);
        extent_w = std::max(extent_w, b.x - border.left + b.size.width);
        extent_h = std::max(extent_h, b.y - border.top + b.size.height);
    }
}

Size Solver::compute(uint32_t n, Opt kw, Opt kh, Opt pw, Opt ph, float aw, float ah, bool perform) {
    // The space on offer matters only along an axis whose size is not given.
    if (kw) aw = *kw;
    if (kh) ah = *kh;
    const CacheKey key{kw, kh, pw, ph, aw, ah};
    NodeCache& set = *cache[n];
    if (!perform) {
        for (uint8_t i = 0; i < set.used; ++i)
            if (set.keys[i] == key) return set.sizes[i];
    } else if (set.performed && set.perform_key == key) {
        return set.box.size;  // placed at these inputs already: its subtree stands
    }
    const Node& s = *tree.styles[n];
    LayoutBox& box = box_of(n);
    box.border = resolve_sides(s.border, pw);
    box.padding = resolve_sides(s.padding, pw);
    const float pbw = box.border.left + box.border.right + box.padding.left + box.padding.right;
    const float pbh = box.border.top + box.border.bottom + box.padding.top + box.padding.bottom;
    const float minw = std::max(s.min_width.resolve(pw).value_or(0.0f), pbw);
    const float maxw = s.max_width.resolve(pw).value_or(INF);
    const float minh = std::max(s.min_height.resolve(ph).value_or(0.0f), pbh);
    const float maxh = s.max_height.resolve(ph).value_or(INF);
    Opt w = kw;
    Opt h = kh;
    if (!w)
        if (Opt v = s.width.resolve(pw)) w = clamp_to(*v, minw, maxw);
    if (!h)
        if (Opt v = s.height.resolve(ph)) h = clamp_to(*v, minh, maxh);

    if (tree.measured[n]) {
        const float limit = w ? *w - pbw : std::min(aw, maxw) - pbw;
        const Size m = measure(n, finite(std::max(limit, 0.0f)));
        if (!w) w = clamp_to(m.width + pbw, minw, maxw);
        if (!h) h = clamp_to(m.height + pbh, minh, maxh);
        box.content = {m.width + box.padding.left + box.padding.right,
                       m.height + box.padding.top + box.padding.bottom};
    } else if (s.display == Display::Grid) {
        grid(n, s, w, h, minw, maxw, minh, maxh, aw, ah, perform);
    } else {
        flex(n, s, w, h, minw, maxw, minh, maxh, aw, ah, perform);
    }
    const Size size{std::max(*w, 0.0f), std::max(*h, 0.0f)};
    if (perform) {
        box.size = size;
        set.performed = true;
        set.perform_key = key;
    }
    set.keys[set.next] = key;
    set.sizes[set.next] = size;
    set.next = static_cast<uint8_t>((set.next + 1) % NodeCache::WAYS);
    set.used = std::max<uint8_t>(set.used, set.next == 0 ? NodeCache::WAYS : set.next);
    return size;
}

void Solver::flex(uint32_t n, const Node& s, Opt& w, Opt& h, float minw, float maxw, float minh,
                  float maxh, float aw, float ah, bool perform) {
    LayoutBox& self = box_of(n);
    const Sides border = self.border;
    const Sides padding = self.padding;
    const float pbw = border.left + border.right + padding.left + padding.right;
    const float pbh = border.top + border.bottom + padding.top + padding.bottom;
    const bool row = s.flex_direction == FlexDirection::Row;
    const Opt inner_w = w ? Opt(*w - pbw) : std::nullopt;
    const Opt inner_h = h ? Opt(*h - pbh) : std::nullopt;
    const float avail_w = inner_w.value_or(std::min(aw, maxw) - pbw);
    const float avail_h = inner_h.value_or(std::min(ah, maxh) - pbh);
    const Opt main_def = row ? inner_w : inner_h;
    const Opt cross_def = row ? inner_h : inner_w;
    const float avail_main = row ? avail_w : avail_h;
    const float avail_cross = row ? avail_h : avail_w;
    const float main_gap = (row ? s.column_gap : s.row_gap).resolve(main_def).value_or(0.0f);
    const float cross_gap = (row ? s.row_gap : s.column_gap).resolve(cross_def).value_or(0.0f);
    const bool wrap = s.flex_wrap == FlexWrap::Wrap;

    std::vector<uint32_t> absolute;
    const std::vector<uint32_t> flow = in_flow_children(n, absolute);
    std::vector<Item> items;
    items.reserve(flow.size());
    for (const uint32_t c : flow) {
        const Node& cs = *tree.styles[c];
        Item it;
        it.node = c;
        it.margin = resolve_sides(cs.margin, inner_w);
        it.margin_main = row ? it.margin.left + it.margin.right : it.margin.top + it.margin.bottom;
        it.margin_cross = row ? it.margin.top + it.margin.bottom : it.margin.left + it.margin.right;
        it.align = cs.align_self == AlignSelf::Auto      ? s.align_items
                   : cs.align_self == AlignSelf::Stretch ? AlignItems::Stretch
                   : cs.align_self == AlignSelf::Start   ? AlignItems::Start
                   : cs.align_self == AlignSelf::End     ? AlignItems::End
                                                         : AlignItems::Center;
        const Val& cross_size = row ? cs.height : cs.width;
        it.known_cross = cross_size.resolve(cross_def);
        it.stretch = it.align == AlignItems::Stretch && cross_size.is_auto();
        if (it.stretch && !wrap && cross_def) {
            it.known_cross =
                clamp_between(*cross_def - it.margin_cross, row ? cs.min_height : cs.min_width,
                              row ? cs.max_height : cs.max_width, cross_def);
        }
        Opt basis = cs.flex_basis.resolve(main_def);
        if (!basis) basis = (row ? cs.width : cs.height).resolve(main_def);
        const bool content_basis = !basis;
        if (!basis) {
            const Size sz = compute(
                c, row ? std::nullopt : it.known_cross, row ? it.known_cross : std::nullopt,
                inner_w, inner_h, row ? avail_main - it.margin_main : avail_cross - it.margin_cross,
                row ? avail_cross - it.margin_cross : avail_main - it.margin_main, false);
            basis = row ? sz.width : sz.height;
        }
        it.basis = *basis;
        const bool clips_main = row ? cs.overflow.clips_x() : cs.overflow.clips_y();
        // The automatic minimum keeps content-sized items from shrinking below their content;
        // texts in a row may shrink, since they wrap.
        const float auto_min =
            content_basis && !clips_main && !(row && tree.measured[c]) ? it.basis : 0.0f;
        it.min_main = (row ? cs.min_width : cs.min_height).resolve(main_def).value_or(auto_min);
        it.max_main = (row ? cs.max_width : cs.max_height).resolve(main_def).value_or(INF);
        it.hypo = clamp_to(it.basis, it.min_main, it.max_main);
        items.push_back(it);
    }

    std::vector<Line> lines;
    {
        Line line;
        float used = 0.0f;
        for (size_t i = 0; i < items.size(); ++i) {
            const float outer = items[i].hypo + items[i].margin_main;
            if (wrap && line.count > 0 && used + main_gap + outer > avail_main + 0.001f) {
                lines.push_back(line);
                line = {i, 0, 0.0f};
                used = 0.0f;
            }
            used += (line.count > 0 ? main_gap : 0.0f) + outer;
            ++line.count;
        }
        if (line.count > 0 || lines.empty()) lines.push_back(line);
    }

    float content_main = 0.0f;
    for (Line& line : lines) {
        const float gaps = line.count > 1 ? main_gap * static_cast<float>(line.count - 1) : 0.0f;
        float outer_sum = gaps;
        for (size_t i = line.first; i < line.first + line.count; ++i)
            outer_sum += items[i].hypo + items[i].margin_main;
        const float space = main_def ? *main_def : std::min(outer_sum, std::max(avail_main, 0.0f));
        const bool grow = space > outer_sum;
        for (size_t i = line.first; i < line.first + line.count; ++i) {
            Item& it = items[i];
            const Node& cs = *tree.styles[it.node];
            it.target = it.hypo;
            it.frozen = grow ? cs.flex_grow <= 0.0f : cs.flex_shrink <= 0.0f || it.basis <= 0.0f;
            if (space == outer_sum) it.frozen = true;
        }
        for (size_t round = 0; round <= line.count; ++round) {
            float used = gaps;
            float factors = 0.0f;
            for (size_t i = line.first; i < line.first + line.count; ++i) {
                const Item& it = items[i];
                const Node& cs = *tree.styles[it.node];
                used += (it.frozen ? it.target : it.basis) + it.margin_main;
                if (!it.frozen) factors += grow ? cs.flex_grow : cs.flex_shrink * it.basis;
            }
            if (factors <= 0.0f) break;
            const float free = space - used;
            float violation = 0.0f;
            for (size_t i = line.first; i < line.first + line.count; ++i) {
                Item& it = items[i];
                if (it.frozen) continue;
                const Node& cs = *tree.styles[it.node];
                const float f = grow ? cs.flex_grow : cs.flex_shrink * it.basis;
                const float raw = it.basis + free * f / factors;
                it.target = clamp_to(raw, it.min_main, it.max_main);
                violation += it.target - raw;
            }
            bool any_left = false;
            for (size_t i = line.first; i < line.first + line.count; ++i) {
                Item& it = items[i];
                if (it.frozen) continue;
                const float raw_over = violation == 0.0f  ? true
                                       : violation > 0.0f ? it.target <= it.min_main
                                                          : it.target >= it.max_main;
                if (raw_over) it.frozen = true;
                any_left = any_left || !it.frozen;
            }
            if (!any_left) break;
        }
        float line_main = gaps;
        line.cross = 0.0f;
        for (size_t i = line.first; i < line.first + line.count; ++i) {
            Item& it = items[i];
            const Size sz = compute(it.node, row ? Opt(it.target) : it.known_cross,
                                    row ? it.known_cross : Opt(it.target), inner_w, inner_h,
                                    row ? it.target : avail_cross - it.margin_cross,
                                    row ? avail_cross - it.margin_cross : it.target, false);
            it.cross = row ? sz.height : sz.width;
            line.cross = std::max(line.cross, it.cross + it.margin_cross);
            line_main += it.target + it.margin_main;
        }
        content_main = std::max(content_main, line_main);
    }
    if (lines.size() == 1 && cross_def) lines[0].cross = *cross_def;

    float cross_total = 0.0f;
    for (size_t l = 0; l < lines.size(); ++l)
        cross_total += lines[l].cross + (l > 0 ? cross_gap : 0.0f);
    if (row) {
        if (!w) w = clamp_to(content_main + pbw, minw, maxw);
        if (!h) h = clamp_to(cross_total + pbh, minh, maxh);
    } else {
        if (!h) h = clamp_to(content_main + pbh, minh, maxh);
        if (!w) w = clamp_to(cross_total + pbw, minw, maxw);
    }
    if (!perform) return;
    const float inner_main = (row ? *w - pbw : *h - pbh);
    const float inner_cross = (row ? *h - pbh : *w - pbw);

    // Lines across the cross axis.
    float cross_pos = 0.0f;
    float line_extra = 0.0f;
    float between_lines = cross_gap;
    if (lines.size() > 1) {
        const float free = inner_cross - cross_total;
        switch (s.align_content) {
            case AlignContent::Start:
                break;
            case AlignContent::End:
                cross_pos = free;
                break;
            case AlignContent::Center:
                cross_pos = free / 2;
                break;
            case AlignContent::Stretch:
                line_extra = std::max(free, 0.0f) / static_cast<float>(lines.size());
                break;
            case AlignContent::SpaceBetween:
                between_lines += std::max(free, 0.0f) / static_cast<float>(lines.size() - 1);
                break;
        }
    } else if (!lines.empty()) {
        lines[0].cross = inner_cross;
    }

    float extent_w = 0.0f;
    float extent_h = 0.0f;
    for (Line& line : lines) {
        line.cross += line_extra;
        float outer_sum = line.count > 1 ? main_gap * static_cast<float>(line.count - 1) : 0.0f;
        for (size_t i = line.first; i < line.first + line.count; ++i)
            outer_sum += items[i].target + items[i].margin_main;
        const float free = inner_main - outer_sum;
        float pos = 0.0f;
        float between = main_gap;
        const auto n_items = static_cast<float>(line.count);
        switch (s.justify_content) {
            case JustifyContent::Start:
                break;
            case JustifyContent::End:
                pos = free;
                break;
            case JustifyContent::Center:
                pos = free / 2;
                break;
            case JustifyContent::SpaceBetween:
                if (line.count > 1 && free > 0) between += free / (n_items - 1);
                break;
            case JustifyContent::SpaceAround:
                if (free > 0) {
                    pos = free / n_items / 2;
                    between += free / n_items;
                }
                break;
            case JustifyContent::SpaceEvenly:
                if (free > 0) {
                    pos = free / (n_items + 1);
                    between += free / (n_items + 1);
                }
                break;
        }
        for (size_t i = line.first; i < line.first + line.count; ++i) {
            Item& it = items[i];
            Opt final_cross = it.known_cross;
            if (it.stretch && !it.known_cross) {
                const Node& cs = *tree.styles[it.node];
                final_cross =
                    clamp_between(line.cross - it.margin_cross, row ? cs.min_height : cs.min_width,
                                  row ? cs.max_height : cs.max_width, cross_def);
            }
            if (!final_cross) final_cross = it.cross;
            const Size sz =
                compute(it.node, row ? Opt(it.target) : final_cross,
                        row ? final_cross : Opt(it.target), inner_w, inner_h,
                        row ? it.target : *final_cross, row ? *final_cross : it.target, true);
            it.cross = row ? sz.height : sz.width;
            const float free_cross = line.cross - it.cross - it.margin_cross;
            float offset = 0.0f;
            if (it.align == AlignItems::End) offset = free_cross;
            if (it.align == AlignItems::Center) offset = free_cross / 2;
            LayoutBox& b = box_of(it.node);
            const float main_start = pos + (row ? it.margin.left : it.margin.top);
            const float cross_start = cross_pos + offset + (row ? it.margin.top : it.margin.left);
            b.x = border.left + padding.left + (row ? main_start : cross_start);
            b.y = border.top + padding.top + (row ? cross_start : main_start);
            extent_w = std::max(extent_w, b.x - border.left + b.size.width + it.margin.right);
            extent_h = std::max(extent_h, b.y - border.top + b.size.height + it.margin.bottom);
            pos += it.target + it.margin_main + between;
        }
        cross_pos += line.cross + between_lines;
    }
    place_absolutes(absolute, *w, *h, border, padding, extent_w, extent_h);
    self.content = {extent_w + padding.right, extent_h + padding.bottom};
}

void Solver::grid(uint32_t n, const Node& s, Opt& w, Opt& h, float minw, float maxw, float minh,
                  float maxh, float aw, float ah, bool perform) {
    LayoutBox& self = box_of(n);
    const Sides border = self.border;
    const Sides padding = self.padding;
    const float pbw = border.left + border.right + padding.left + padding.right;
    const float pbh = border.top + border.bottom + padding.top + padding.bottom;
    // Fr columns need a width to share, so a grid without one takes all the width on offer (and,
    // offered no bound, only its padding and border).
    if (!w) w = clamp_to(finite(std::min(aw, maxw)).value_or(pbw), minw, maxw);
    const float inner_w = std::max(*w - pbw, 0.0f);
    const Opt inner_h = h ? Opt(*h - pbh) : std::nullopt;
    const float avail_h = inner_h.value_or(std::min(ah, maxh) - pbh);
    const float column_gap = s.column_gap.resolve(inner_w).value_or(0.0f);
    const float row_gap = s.row_gap.resolve(inner_h).value_or(0.0f);

    static constexpr GridTrack ONE_FR[] = {GridTrack::fr(1.0f)};
    const std::span<const GridTrack> tracks =
        s.grid_template_columns.empty() ? std::span<const GridTrack>(ONE_FR)
                                        : std::span<const GridTrack>(s.grid_template_columns);
    const size_t columns = tracks.size();
    float fixed = column_gap * static_cast<float>(columns - 1);
    float weights = 0.0f;
    for (const GridTrack& t : tracks) {
        if (t.kind == GridTrack::Kind::Px) fixed += std::max(t.value, 0.0f);
        if (t.kind == GridTrack::Kind::Fr) weights += std::max(t.value, 0.0f);
    }
    const float free = std::max(inner_w - fixed, 0.0f);
    std::vector<float> col_x(columns);
    std::vector<float> col_w(columns);
    for (size_t i = 0; i < columns; ++i) {
        const float v = std::max(tracks[i].value, 0.0f);
        col_w[i] = tracks[i].kind == GridTrack::Kind::Px ? v : weights > 0 ? free * v / weights : 0;
        col_x[i] = i == 0 ? 0.0f : col_x[i - 1] + col_w[i - 1] + column_gap;
    }

    struct Cell {
        uint32_t node = 0;
        size_t column = 0;
        size_t row = 0;
        Sides margin;
        Opt width;
        float height = 0.0f;
    };
    std::vector<uint32_t> absolute;
    const std::vector<uint32_t> flow = in_flow_children(n, absolute);
    std::vector<Cell> cells;
    cells.reserve(flow.size());
    std::vector<float> rows;
    for (const uint32_t c : flow) {
        const Node& cs = *tree.styles[c];
        Cell cell;
        cell.node = c;
        cell.column = cells.size() % columns;
        cell.row = cells.size() / columns;
        const float cw = col_w[cell.column];
        // Percentages inside a cell are of the cell's column, not of the whole grid.
        cell.margin = resolve_sides(cs.margin, cw);
        const float mw = cell.margin.left + cell.margin.right;
        const float mh = cell.margin.top + cell.margin.bottom;
        if (cs.width.is_auto()) cell.width = clamp_between(cw - mw, cs.min_width, cs.max_width, cw);
        const Size sz =
            compute(c, cell.width, std::nullopt, cw, inner_h, cw - mw, avail_h - mh, false);
        cell.width = sz.width;
        cell.height = sz.height;
        if (cell.row == rows.size()) rows.push_back(0.0f);
        rows[cell.row] = std::max(rows[cell.row], sz.height + mh);
        cells.push_back(cell);
    }

    float content_h = rows.size() > 1 ? row_gap * static_cast<float>(rows.size() - 1) : 0.0f;
    for (float r : rows) content_h += r;
    if (!h) h = clamp_to(content_h + pbh, minh, maxh);
    if (!perform) return;

    std::vector<float> row_y(rows.size());
    for (size_t r = 1; r < rows.size(); ++r) row_y[r] = row_y[r - 1] + rows[r - 1] + row_gap;
    float extent_w = 0.0f;
    float extent_h = 0.0f;
    for (const Cell& cell : cells) {
        const Node& cs = *tree.styles[cell.node];
        const float cw = col_w[cell.column];
        const float mh = cell.margin.top + cell.margin.bottom;
        // Like a stretched flex item, a cell of auto height fills its row.
        float height = cell.height;
        if (cs.height.is_auto())
            height = clamp_between(rows[cell.row] - mh, cs.min_height, cs.max_height, inner_h);
        compute(cell.node, cell.width, height, cw, inner_h, *cell.width, height, true);
        LayoutBox& b = box_of(cell.node);
        b.x = border.left + padding.left + col_x[cell.column] + cell.margin.left;
        b.y = border.top + padding.top + row_y[cell.row] + cell.margin.top;
        extent_w = std::max(extent_w, b.x - border.left + b.size.width + cell.margin.right);
        extent_h = std::max(extent_h, b.y - border.top + b.size.height + cell.margin.bottom);
    }
    place_absolutes(absolute, *w, *h, border, padding, extent_w, extent_h);
    self.content = {extent_w + padding.right, extent_h + padding.bottom};
}

void Solver::place_absolute(uint32_t c, float cb_w, float cb_h, Sides border, Sides padding,
                            float own_w, float own_h) {
    const Node& cs = *tree.styles[c];
    const Sides margin = resolve_sides(cs.margin, cb_w);
    const Opt l = cs.left.resolve(cb_w);
    const Opt r = cs.right.resolve(cb_w);
    const Opt t = cs.top.resolve(cb_h);
    const Opt b = cs.bottom.resolve(cb_h);
    Opt cw = cs.width.resolve(cb_w);
    Opt ch = cs.height.resolve(cb_h);
    if (!cw && l && r) cw = std::max(cb_w - *l - *r - margin.left - margin.right, 0.0f);
    if (!ch && t && b) ch = std::max(cb_h - *t - *b - margin.top - margin.bottom, 0.0f);
    // Sized first, then performed at that size, like an item.
    Size sz = compute(c, cw, ch, cb_w, cb_h, cb_w - margin.left - margin.right,
                      cb_h - margin.top - margin.bottom, false);
    sz = compute(c, sz.width, sz.height, cb_w, cb_h, sz.width, sz.height, true);
    LayoutBox& box = box_of(c);
    box.x = l   ? border.left + *l + margin.left
            : r ? own_w - border.right - *r - margin.right - sz.width
                : border.left + padding.left + margin.left;
    box.y = t   ? border.top + *t + margin.top
            : b ? own_h - border.bottom - *b - margin.bottom - sz.height
                : border.top + padding.top + margin.top;
}

}  // namespace

void solve_layout(const LayoutTree& tree, std::span<const uint32_t> roots, Size viewport,
                  const MeasureFn& measure, std::vector<LayoutBox>& boxes) {
    const size_t n = tree.styles.size();
    std::vector<NodeCache> local;
    Solver solver{tree, measure, tree.caches};
    solver.cache.resize(n, nullptr);
    size_t missing = 0;
    for (const NodeCache* c : solver.cache) missing += c == nullptr ? 1 : 0;
    local.resize(missing);
    for (size_t i = 0, k = 0; i < n; ++i)
        if (solver.cache[i] == nullptr) solver.cache[i] = &local[k++];
    for (uint32_t root : roots) {
        if (tree.styles[root]->display == Display::None) continue;
        solver.place_absolute(root, viewport.width, viewport.height, {}, {}, viewport.width,
                              viewport.height);
    }
    boxes.resize(n);
    for (size_t i = 0; i < n; ++i) boxes[i] = solver.cache[i]->box;
}

}  // namespace dunavrel_engine::ui
