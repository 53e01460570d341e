// The flex step of the layout solver: flex base sizes, line breaking, flexible lengths with
// freezing, stretch, justification and alignment, then the absolutely positioned children.
#include <algorithm>
#include <vector>

#include "engine/src/ui/solver.hpp"

namespace dunavrel_engine::ui::detail {
namespace {

// Lays out a flex container by turning its in-flow children into items, cutting them into lines,
// and settling main sizes before cross sizes, since a cross size can depend on the main size
// (wrapped text, for instance). Items and lines are shared by the steps: lines refer to items by
// index, so the item order must not change once lines are cut. Container sizes still open are then
// filled from the content. A measuring call stops there; a performing call goes on to lay out the
// items at their final sizes and position them.
struct Item {
    uint32_t node = 0;
    Sides margin;
    float margin_main = 0.0f;
    float margin_cross = 0.0f;
    float basis = 0.0f;
    // The basis held within the minimum and maximum. It decides line breaks and whether a line
    // grows or shrinks, while flexing itself starts from the unclamped `basis`.
    float hypo = 0.0f;
    float target = 0.0f;
    float min_main = 0.0f;
    float max_main = INF;
    float cross = 0.0f;
    // The cross size when it is settled before the content is measured; empty means the content
    // decides, or the line does for a stretched item.
    Opt known_cross;
    bool stretch = false;
    AlignItems align = AlignItems::Stretch;
    bool frozen = false;
};

// A run of consecutive items, from `first` up to but excluding `first + count`. `cross` includes
// the items' cross margins.
struct Line {
    size_t first = 0;
    size_t count = 0;
    float cross = 0.0f;
};

// A flex container resolved once: its axes, its inner size where known, the space on offer
// inside it and its gaps.
struct FlexFrame {
    bool row = true;
    bool wrap = false;
    Opt inner_w;
    Opt inner_h;
    // Inner sizes along the flex axes, empty while the container's own size is still open. The
    // `avail_` values below have a number in either case.
    Opt main_def;
    Opt cross_def;
    float avail_main = 0.0f;
    float avail_cross = 0.0f;
    float main_gap = 0.0f;
    float cross_gap = 0.0f;
};

// An unknown size offers the available space capped by the maximum, less the frame: 300 available
// with a maximum of 200 and a frame of 20 leaves 180.
FlexFrame frame_of(const Node& s, const NodeSizing& z) {
    FlexFrame f;
    f.row = s.flex_direction == FlexDirection::Row;
    f.wrap = s.flex_wrap == FlexWrap::Wrap;
    f.inner_w = z.width ? Opt(*z.width - z.frame_width) : std::nullopt;
    f.inner_h = z.height ? Opt(*z.height - z.frame_height) : std::nullopt;
    const float avail_w =
        f.inner_w.value_or(std::min(z.available_width, z.max_width) - z.frame_width);
    const float avail_h =
        f.inner_h.value_or(std::min(z.available_height, z.max_height) - z.frame_height);
    f.main_def = f.row ? f.inner_w : f.inner_h;
    f.cross_def = f.row ? f.inner_h : f.inner_w;
    f.avail_main = f.row ? avail_w : avail_h;
    f.avail_cross = f.row ? avail_h : avail_w;
    // Gaps swap roles with the direction: in a row `column_gap` separates items and `row_gap`
    // separates lines. A gap that does not resolve counts as 0.
    f.main_gap = (f.row ? s.column_gap : s.row_gap).resolve(f.main_def).value_or(0.0f);
    f.cross_gap = (f.row ? s.row_gap : s.column_gap).resolve(f.cross_def).value_or(0.0f);
    return f;
}

AlignItems alignment(AlignSelf self, AlignItems parent) {
    return self == AlignSelf::Auto      ? parent
           : self == AlignSelf::Stretch ? AlignItems::Stretch
           : self == AlignSelf::Start   ? AlignItems::Start
           : self == AlignSelf::End     ? AlignItems::End
                                        : AlignItems::Center;
}

// Gaps lie only between items: three items with a gap of 10 take 20, one item or none takes 0.
float line_gaps(const Line& line, float gap) {
    return line.count > 1 ? gap * static_cast<float>(line.count - 1) : 0.0f;
}

// Fills lines greedily by hypothetical outer size. With 100 available and a gap of 10, items of
// 40, 40 and 30 break before the third, as 90 + 10 + 30 exceeds 100. The first item of a line is
// accepted whatever its size, so an oversized item gets a line to itself. The 0.001 absorbs
// rounding.
void break_lines(const std::vector<Item>& items, const FlexFrame& f, std::vector<Line>& lines) {
    Line line;
    float used = 0.0f;
    for (size_t i = 0; i < items.size(); ++i) {
        const float outer = items[i].hypo + items[i].margin_main;
        if (f.wrap && line.count > 0 && used + f.main_gap + outer > f.avail_main + 0.001f) {
            lines.push_back(line);
            line = {i, 0, 0.0f};
            used = 0.0f;
        }
        used += (line.count > 0 ? f.main_gap : 0.0f) + outer;
        ++line.count;
    }
    // A container without items still gets one empty line, so later steps find at least one.
    if (line.count > 0 || lines.empty()) lines.push_back(line);
}

// Grows or shrinks the items of one line into its space, freezing those that hit a limit.
void resolve_flexible_lengths(const LayoutTree& tree, std::vector<Item>& items, const Line& line,
                              const FlexFrame& f) {
    const float gaps = line_gaps(line, f.main_gap);
    float outer_sum = gaps;
    for (size_t i = line.first; i < line.first + line.count; ++i)
        outer_sum += items[i].hypo + items[i].margin_main;
    // With an open main size the items never grow: the space is their own sum, or the available
    // space if that is smaller. A sum of 300 with 200 available shrinks to 200; a sum of 150 stays
    // 150.
    const float space =
        f.main_def ? *f.main_def : std::min(outer_sum, std::max(f.avail_main, 0.0f));
    const bool grow = space > outer_sum;
    for (size_t i = line.first; i < line.first + line.count; ++i) {
        Item& it = items[i];
        const Node& cs = *tree.styles[it.node];
        it.target = it.hypo;
        // Items that cannot flex in the chosen direction keep their hypothetical size. A zero
        // basis has nothing to shrink, since shrinking is weighted by the basis.
        it.frozen = grow ? cs.flex_grow <= 0.0f : cs.flex_shrink <= 0.0f || it.basis <= 0.0f;
        if (space == outer_sum) it.frozen = true;
    }
    // A round that reaches the freezing step fixes at least one item, so `count + 1` rounds are
    // enough.
    for (size_t round = 0; round <= line.count; ++round) {
        float used = gaps;
        float factors = 0.0f;
        for (size_t i = line.first; i < line.first + line.count; ++i) {
            const Item& it = items[i];
            const Node& cs = *tree.styles[it.node];
            // Frozen items count at their settled size and the others at their basis, so the free
            // space is worked out afresh in each round.
            used += (it.frozen ? it.target : it.basis) + it.margin_main;
            // Shrinking is weighted by basis so that large items give up more: bases 300 and 100
            // with equal factors in a space of 300 become 225 and 75.
            if (!it.frozen) factors += grow ? cs.flex_grow : cs.flex_shrink * it.basis;
        }
        // Nothing flexible is left; this also keeps the division below from dividing by zero.
        if (factors <= 0.0f) break;
        const float free = space - used;
        float violation = 0.0f;
        for (size_t i = line.first; i < line.first + line.count; ++i) {
            Item& it = items[i];
            if (it.frozen) continue;
            const Node& cs = *tree.styles[it.node];
            const float factor = grow ? cs.flex_grow : cs.flex_shrink * it.basis;
            const float raw = it.basis + free * factor / factors;
            it.target = clamp_to(raw, it.min_main, it.max_main);
            violation += it.target - raw;
        }
        bool any_left = false;
        for (size_t i = line.first; i < line.first + line.count; ++i) {
            Item& it = items[i];
            if (it.frozen) continue;
            // A positive violation means the minimums took more than was shared out, so items at
            // their minimum freeze; a negative one freezes those at their maximum. Two items of
            // basis 100 shrink into 100, the first with a minimum of 80: both aim for 50, the
            // first is held at 80 and frozen, and the next round gives the second 20.
            const bool over = violation == 0.0f  ? true
                              : violation > 0.0f ? it.target <= it.min_main
                                                 : it.target >= it.max_main;
            if (over) it.frozen = true;
            any_left = any_left || !it.frozen;
        }
        if (!any_left) break;
    }
}

// Where the first item of a line starts and what goes between items, for `free` main space.
struct Spread {
    float start = 0.0f;
    float between = 0.0f;
};

// `between` already contains the gap. For three items, 60 free and a gap of 10, SpaceBetween gives
// 40 between; SpaceAround starts at 10 with 30 between; SpaceEvenly starts at 15 with 25 between.
// When items overflow, `free` is negative: the Space modes fall back to the start, while End and
// Center begin before the edge.
Spread justify(JustifyContent justify, float free, const Line& line, float gap) {
    Spread out{0.0f, gap};
    const auto n_items = static_cast<float>(line.count);
    switch (justify) {
        case JustifyContent::Start:
            break;
        case JustifyContent::End:
            out.start = free;
            break;
        case JustifyContent::Center:
            out.start = free / 2;
            break;
        case JustifyContent::SpaceBetween:
            if (line.count > 1 && free > 0) out.between += free / (n_items - 1);
            break;
        case JustifyContent::SpaceAround:
            if (free > 0) {
                out.start = free / n_items / 2;
                out.between += free / n_items;
            }
            break;
        case JustifyContent::SpaceEvenly:
            if (free > 0) {
                out.start = free / (n_items + 1);
                out.between += free / (n_items + 1);
            }
            break;
    }
    return out;
}

// The lines across the cross axis: where the first starts, what each line gains and what goes
// between lines. A single line takes the whole inner cross size instead.
struct LineSpread {
    Spread spread;
    float line_extra = 0.0f;
};

// Changes `lines` only when there is a single one. Negative free space still moves the start for
// End and Center, but Stretch and SpaceBetween treat it as 0.
LineSpread align_lines(AlignContent align, std::vector<Line>& lines, float inner_cross,
                       float cross_total, float gap) {
    LineSpread out{{0.0f, gap}, 0.0f};
    if (lines.size() > 1) {
        const float free = inner_cross - cross_total;
        switch (align) {
            case AlignContent::Start:
                break;
            case AlignContent::End:
                out.spread.start = free;
                break;
            case AlignContent::Center:
                out.spread.start = free / 2;
                break;
            case AlignContent::Stretch:
                out.line_extra = std::max(free, 0.0f) / static_cast<float>(lines.size());
                break;
            case AlignContent::SpaceBetween:
                out.spread.between += std::max(free, 0.0f) / static_cast<float>(lines.size() - 1);
                break;
        }
    } else if (!lines.empty()) {
        // The container can be larger than its content, for example through a minimum size, and
        // the items align within the whole of it.
        lines[0].cross = inner_cross;
    }
    return out;
}

// The flex items with their base and hypothetical main sizes (sizing the content-sized ones).
void flex_items(Solver& solver, const Node& s, const FlexFrame& f,
                const std::vector<uint32_t>& flow, std::vector<Item>& items) {
    const LayoutTree& tree = solver.tree;
    const bool row = f.row;
    for (const uint32_t c : flow) {
        const Node& cs = *tree.styles[c];
        Item it;
        it.node = c;
        // Margins on all four sides resolve against the inner width, the top and bottom ones
        // included.
        it.margin = resolve_sides(cs.margin, f.inner_w);
        it.margin_main = row ? it.margin.left + it.margin.right : it.margin.top + it.margin.bottom;
        it.margin_cross = row ? it.margin.top + it.margin.bottom : it.margin.left + it.margin.right;
        it.align = alignment(cs.align_self, s.align_items);
        const Val& cross_size = row ? cs.height : cs.width;
        it.known_cross = cross_size.resolve(f.cross_def);
        it.stretch = it.align == AlignItems::Stretch && cross_size.is_auto();
        // Without wrapping, the line's cross size is already known here, so a stretched item is
        // measured at its final cross size: 100 less margins of 10 gives 90, then its own limits
        // apply. Other stretched items wait for `place_lines`.
        if (it.stretch && !f.wrap && f.cross_def) {
            it.known_cross =
                clamp_between(*f.cross_def - it.margin_cross, row ? cs.min_height : cs.min_width,
                              row ? cs.max_height : cs.max_width, f.cross_def);
        }
        // The basis comes from `flex_basis`, else the item's main size, else its content; a value
        // that does not resolve falls through to the next.
        Opt basis = cs.flex_basis.resolve(f.main_def);
        if (!basis) basis = (row ? cs.width : cs.height).resolve(f.main_def);
        const bool content_basis = !basis;
        if (!basis) {
            const float offer_w =
                row ? f.avail_main - it.margin_main : f.avail_cross - it.margin_cross;
            const float offer_h =
                row ? f.avail_cross - it.margin_cross : f.avail_main - it.margin_main;
            // The main size is passed as unknown so that the child reports the size its content
            // wants. This only measures; the final size is not known yet.
            const Size sz = solver.compute(
                c,
                {row ? std::nullopt : it.known_cross, row ? it.known_cross : std::nullopt,
                 f.inner_w, f.inner_h, offer_w, offer_h},
                false);
            basis = row ? sz.width : sz.height;
        }
        it.basis = *basis;
        const bool clips_main = row ? cs.overflow.clips_x() : cs.overflow.clips_y();
        // The automatic minimum keeps content-sized items from shrinking below their content;
        // texts in a row may shrink, since they wrap.
        const float auto_min =
            content_basis && !clips_main && !(row && tree.measured[c]) ? it.basis : 0.0f;
        // A minimum set in the style replaces the automatic one, so an explicit 0 lets an item
        // shrink below its content.
        it.min_main = (row ? cs.min_width : cs.min_height).resolve(f.main_def).value_or(auto_min);
        it.max_main = (row ? cs.max_width : cs.max_height).resolve(f.main_def).value_or(INF);
        it.hypo = clamp_to(it.basis, it.min_main, it.max_main);
        items.push_back(it);
    }
}

// Sizes the items of a resolved line across; gives the line its cross size and returns its
// main size.
float size_line(Solver& solver, std::vector<Item>& items, Line& line, const FlexFrame& f) {
    const bool row = f.row;
    float line_main = line_gaps(line, f.main_gap);
    line.cross = 0.0f;
    for (size_t i = line.first; i < line.first + line.count; ++i) {
        Item& it = items[i];
        // The main size is now fixed at the flexed target, so the cross size that comes back is
        // the one for that length.
        const Size sz = solver.compute(
            it.node,
            {row ? Opt(it.target) : it.known_cross, row ? it.known_cross : Opt(it.target),
             f.inner_w, f.inner_h, row ? it.target : f.avail_cross - it.margin_cross,
             row ? f.avail_cross - it.margin_cross : it.target},
            false);
        it.cross = row ? sz.height : sz.width;
        line.cross = std::max(line.cross, it.cross + it.margin_cross);
        // Uses the target rather than the measured main size, in step with how `place_lines`
        // advances.
        line_main += it.target + it.margin_main;
    }
    return line_main;
}

// Performs every item at its final size and places it inside the container's padding box
// (`inner` is that box's size); widens the extent the items take.
void place_lines(Solver& solver, const Node& s, const FlexFrame& f, const Container& self,
                 Size inner, std::vector<Item>& items, std::vector<Line>& lines, float cross_total,
                 float& extent_w, float& extent_h) {
    const bool row = f.row;
    const Sides& border = self.border;
    const Sides& padding = self.padding;
    const float inner_main = row ? inner.width : inner.height;
    const float inner_cross = row ? inner.height : inner.width;
    // Must come before the loop, as it may replace the cross size of a single line.
    const LineSpread across =
        align_lines(s.align_content, lines, inner_cross, cross_total, f.cross_gap);
    float cross_pos = across.spread.start;
    for (Line& line : lines) {
        // Added before the items are placed, so that stretched and aligned items see the line's
        // full cross size.
        line.cross += across.line_extra;
        float outer_sum = line_gaps(line, f.main_gap);
        for (size_t i = line.first; i < line.first + line.count; ++i)
            outer_sum += items[i].target + items[i].margin_main;
        const Spread along = justify(s.justify_content, inner_main - outer_sum, line, f.main_gap);
        float pos = along.start;
        for (size_t i = line.first; i < line.first + line.count; ++i) {
            Item& it = items[i];
            Opt final_cross = it.known_cross;
            // The item could not be stretched earlier because the line's cross size was unknown;
            // now it fills the line less its margins, within its own limits.
            if (it.stretch && !it.known_cross) {
                const Node& cs = *solver.tree.styles[it.node];
                final_cross =
                    clamp_between(line.cross - it.margin_cross, row ? cs.min_height : cs.min_width,
                                  row ? cs.max_height : cs.max_width, f.cross_def);
            }
            if (!final_cross) final_cross = it.cross;
            // The performing call, with both sizes given. It comes after the measuring calls
            // because only now are the two lengths final.
            const Size sz = solver.compute(
                it.node,
                {row ? Opt(it.target) : final_cross, row ? final_cross : Opt(it.target), f.inner_w,
                 f.inner_h, row ? it.target : *final_cross, row ? *final_cross : it.target},
                true);
            it.cross = row ? sz.height : sz.width;
            // What the line leaves beside the item: a line of 100, an item of 40 and margins of 10
            // leave 50, so Center moves it by 25. An item larger than its line makes this negative
            // and shifts End and Center back past the line's start.
            const float free_cross = line.cross - it.cross - it.margin_cross;
            float offset = 0.0f;
            if (it.align == AlignItems::End) offset = free_cross;
            if (it.align == AlignItems::Center) offset = free_cross / 2;
            LayoutBox& b = solver.box_of(it.node);
            const float main_start = pos + (row ? it.margin.left : it.margin.top);
            const float cross_start = cross_pos + offset + (row ? it.margin.top : it.margin.left);
            // Item positions count from the content corner, so border and padding are added. The
            // extents below drop the border again, measuring from the padding box's corner, and
            // include the trailing margin.
            b.x = border.left + padding.left + (row ? main_start : cross_start);
            b.y = border.top + padding.top + (row ? cross_start : main_start);
            extent_w = std::max(extent_w, b.x - border.left + b.size.width + it.margin.right);
            extent_h = std::max(extent_h, b.y - border.top + b.size.height + it.margin.bottom);
            // `pos` stands before the item's leading margin, so the step covers both margins: a
            // target of 50, margins of 5 and 5 and 10 between advance it by 70.
            pos += it.target + it.margin_main + along.between;
        }
        cross_pos += line.cross + across.spread.between;
    }
}

}  // namespace

void Solver::flex(uint32_t n, const Node& s, NodeSizing& z, bool perform) {
    const FlexFrame f = frame_of(s, z);
    Scratch<uint32_t> absolute_list;
    Scratch<uint32_t> flow_list;
    Scratch<Item> item_list;
    Scratch<Line> line_list;
    std::vector<uint32_t>& absolute = *absolute_list;
    std::vector<Item>& items = *item_list;
    std::vector<Line>& lines = *line_list;
    // Absolutely positioned children are set apart here: they take no part in lines or in the
    // container's size and are handed to `place_children` at the end.
    in_flow_children(n, *flow_list, absolute);
    flex_items(*this, s, f, *flow_list, items);
    break_lines(items, f, lines);

    float content_main = 0.0f;
    for (Line& line : lines) {
        // Flexing must precede `size_line`, which measures at the resolved targets. The widest
        // line gives the content's main size.
        resolve_flexible_lengths(tree, items, line, f);
        content_main = std::max(content_main, size_line(*this, items, line, f));
    }
    if (lines.size() == 1 && f.cross_def) lines[0].cross = *f.cross_def;

    float cross_total = 0.0f;
    // Gaps count from the second line on: lines of 20 and 30 with a gap of 5 total 55.
    for (size_t l = 0; l < lines.size(); ++l)
        cross_total += lines[l].cross + (l > 0 ? f.cross_gap : 0.0f);
    // Only sizes still open are filled in, as content plus frame within the limits. Items are not
    // flexed again if a minimum makes the container larger: content of 100 under a minimum of 200
    // leaves 100 for `justify` to distribute.
    if (f.row) {
        if (!z.width) z.width = clamp_to(content_main + z.frame_width, z.min_width, z.max_width);
        if (!z.height)
            z.height = clamp_to(cross_total + z.frame_height, z.min_height, z.max_height);
    } else {
        if (!z.height)
            z.height = clamp_to(content_main + z.frame_height, z.min_height, z.max_height);
        if (!z.width) z.width = clamp_to(cross_total + z.frame_width, z.min_width, z.max_width);
    }
    // A measuring call needs only the sizes now stored in `z`; no boxes have been positioned by
    // this call.
    if (!perform) return;

    // Both sizes have been set by this point, either by the caller or from the content above.
    const Size inner{*z.width - z.frame_width, *z.height - z.frame_height};
    place_children(n, z, absolute, [&](const Container& self, float& extent_w, float& extent_h) {
        place_lines(*this, s, f, self, inner, items, lines, cross_total, extent_w, extent_h);
    });
}

}  // namespace dunavrel_engine::ui::detail
