// The layout solver's frame: per node, the cache, the lengths resolved against the constraints
// and the leaf measure; absolute placement; and the entry point over the roots.
#include "engine/src/ui/solver.hpp"

namespace dunavrel_engine::ui {
namespace detail {
namespace {

// Border and padding (which take percentages of the parent's width on both axes), the limits
// and the sizes that the style alone decides.
NodeSizing resolve_lengths(const Node& s, const Constraints& c, LayoutBox& box) {
    // Written straight into the caller's box, which is the node's own when performing and a
    // scratch one when sizing.
    box.border = resolve_sides(s.border, c.parent_width);
    box.padding = resolve_sides(s.padding, c.parent_width);
    NodeSizing z;
    z.frame_width = box.border.left + box.border.right + box.padding.left + box.padding.right;
    z.frame_height = box.border.top + box.border.bottom + box.padding.top + box.padding.bottom;
    // The minimum is never below border plus padding: with 2 of border and 8 of padding on each
    // side, a `min_width` of 10 becomes 20.
    z.min_width = std::max(s.min_width.resolve(c.parent_width).value_or(0.0f), z.frame_width);
    z.max_width = s.max_width.resolve(c.parent_width).value_or(INF);
    z.min_height = std::max(s.min_height.resolve(c.parent_height).value_or(0.0f), z.frame_height);
    z.max_height = s.max_height.resolve(c.parent_height).value_or(INF);
    z.available_width = c.available_width;
    z.available_height = c.available_height;
    // A size given by the parent is taken as it is; only the style's own size is clamped. What
    // neither decides stays empty for the leaf, grid or flex step to fill.
    z.width = c.known_width;
    z.height = c.known_height;
    if (!z.width)
        if (Opt v = s.width.resolve(c.parent_width))
            z.width = clamp_to(*v, z.min_width, z.max_width);
    if (!z.height)
        if (Opt v = s.height.resolve(c.parent_height))
            z.height = clamp_to(*v, z.min_height, z.max_height);
    return z;
}

void remember(NodeCache& set, const Constraints& key, Size size) {
    // The slots form a ring, so a fifth result overwrites the first. `next` runs 1, 2, 3, 0 while
    // `used` runs 1, 2, 3, 4 and then stays at 4.
    set.keys[set.next] = key;
    set.sizes[set.next] = size;
    set.next = static_cast<uint8_t>((set.next + 1) % NodeCache::WAYS);
    set.used = std::max<uint8_t>(set.used, set.next == 0 ? NodeCache::WAYS : set.next);
}

}  // namespace

// Returns the border-box size of a node. With `perform` false it only answers the question of
// size; with it true it also fills the node's box and places its children. The position is left to
// the caller, which sets `x` and `y` afterwards.
Size Solver::compute(uint32_t n, Constraints c, bool perform) {
    // The space on offer matters only along an axis whose size is not given.
    if (c.known_width) c.available_width = *c.known_width;
    // Done before the key is compared: a known height of 200 offered 500 or 300 gives the same
    // key, so both calls share one cached result.
    if (c.known_height) c.available_height = *c.known_height;
    NodeCache& set = *cache[n];
    if (!perform) {
        for (uint8_t i = 0; i < set.used; ++i)
            if (set.keys[i] == c) return set.sizes[i];
    } else if (set.performed && set.perform_key == c) {
        return set.box.size;  // placed at these inputs already: its subtree stands
    }
    const Node& s = *tree.styles[n];
    // Only performing writes the node's box: a sizing call at other inputs leaves what the last
    // placement found, so that a node placed at these inputs before can keep its subtree.
    LayoutBox sizing_box;
    LayoutBox& box = perform ? box_of(n) : sizing_box;
    NodeSizing z = resolve_lengths(s, c, box);
    if (tree.measured[n])
        measure_leaf(n, z, box, perform);
    else if (s.display == Display::Grid)
        grid(n, s, z, perform);
    else
        flex(n, s, z, perform);
    // Both sizes are dereferenced, so each of the three steps above must have filled in whatever
    // was still empty.
    const Size size{std::max(*z.width, 0.0f), std::max(*z.height, 0.0f)};
    if (perform) {
        box_of(n).size = size;
        set.performed = true;
        set.perform_key = c;
    }
    // Performed results are remembered too, so a later sizing call with the same inputs is
    // answered from the cache.
    remember(set, c, size);
    return size;
}

void Solver::measure_leaf(uint32_t n, NodeSizing& z, LayoutBox& box, bool perform) {
    // The text may use the inner width: with 120 on offer, no maximum and a frame of 20, the limit
    // is 100.
    const float limit = z.width ? *z.width - z.frame_width
                                : std::min(z.available_width, z.max_width) - z.frame_width;
    // A frame wider than the space gives a limit of 0, not a negative one; an unbounded limit
    // becomes no limit at all.
    const Opt width = finite(std::max(limit, 0.0f));
    const Size m = measure(n, width);
    if (perform) cache[n]->text_width = width;
    // Only an empty size is taken from the text; a width already decided stands even if the text
    // measures narrower or wider.
    if (!z.width) z.width = clamp_to(m.width + z.frame_width, z.min_width, z.max_width);
    if (!z.height) z.height = clamp_to(m.height + z.frame_height, z.min_height, z.max_height);
    box.content = {m.width + box.padding.left + box.padding.right,
                   m.height + box.padding.top + box.padding.bottom};
}

// Sorts the children into two lists, each in tree order. Hidden children go into neither, and
// clearing their cache drops the old box and makes them be laid out anew when shown again.
void Solver::in_flow_children(uint32_t n, std::vector<uint32_t>& flow,
                              std::vector<uint32_t>& absolute) {
    const uint32_t first = tree.first_child[n];
    const uint32_t count = tree.child_count[n];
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
}

void Solver::place_absolutes(const std::vector<uint32_t>& absolute, const Container& parent,
                             float& extent_w, float& extent_h) {
    for (uint32_t c : absolute) {
        place_absolute(c, parent);
        const LayoutBox& b = box_of(c);
        // Boxes are relative to the parent's border box, while the extent starts inside its
        // border: x 30, border 2 and width 50 reach 78. The extent only grows, so what the caller
        // passed in is kept.
        extent_w = std::max(extent_w, b.x - parent.border.left + b.size.width);
        extent_h = std::max(extent_h, b.y - parent.border.top + b.size.height);
    }
}

void Solver::place_absolute(uint32_t c, const Container& parent) {
    const Sides& border = parent.border;
    // Insets and percentages refer to the parent's padding box, its size without the border.
    const float cb_w = parent.size.width - border.left - border.right;
    const float cb_h = parent.size.height - border.top - border.bottom;
    const Node& cs = *tree.styles[c];
    const Sides margin = resolve_sides(cs.margin, cb_w);
    const Opt l = cs.left.resolve(cb_w);
    const Opt r = cs.right.resolve(cb_w);
    const Opt t = cs.top.resolve(cb_h);
    const Opt b = cs.bottom.resolve(cb_h);
    Opt cw = cs.width.resolve(cb_w);
    Opt ch = cs.height.resolve(cb_h);
    // Opposite insets set the size only when the style gives none: in 200, with left 10, right 20
    // and margins of 5, the width is 160.
    if (!cw && l && r) cw = std::max(cb_w - *l - *r - margin.left - margin.right, 0.0f);
    if (!ch && t && b) ch = std::max(cb_h - *t - *b - margin.top - margin.bottom, 0.0f);
    // Sized first, then performed at that size, like an item.
    Size sz = compute(
        c,
        {cw, ch, cb_w, cb_h, cb_w - margin.left - margin.right, cb_h - margin.top - margin.bottom},
        false);
    // Passing the settled size as known makes the children resolve against it. If the node was
    // last performed with these inputs, its subtree is not placed again.
    sz = compute(c, {sz.width, sz.height, cb_w, cb_h, sz.width, sz.height}, true);
    LayoutBox& box = box_of(c);
    // Left wins when both insets are set. With right alone, a parent 200 wide with a border of 2,
    // an inset of 10 and a box of 50 gives x 138. With neither, the box starts at the parent's
    // content corner.
    box.x = l   ? border.left + *l + margin.left
            : r ? parent.size.width - border.right - *r - margin.right - sz.width
                : border.left + parent.padding.left + margin.left;
    box.y = t   ? border.top + *t + margin.top
            : b ? parent.size.height - border.bottom - *b - margin.bottom - sz.height
                : border.top + parent.padding.top + margin.top;
}

}  // namespace detail

void solve_layout(const LayoutTree& tree, std::span<const uint32_t> roots, Size viewport,
                  const MeasureFn& measure, std::vector<LayoutBox>& boxes) {
    const size_t n = tree.styles.size();
    std::vector<NodeCache> local;
    detail::Solver solver{tree, measure, tree.caches};
    // The caller's list may be shorter than the tree or empty; the added entries are null and get
    // a local cache below.
    solver.cache.resize(n, nullptr);
    size_t missing = 0;
    for (const NodeCache* c : solver.cache) missing += c == nullptr ? 1 : 0;
    // Sized in one go before any address is taken: growing it in the loop would move the caches
    // and leave earlier pointers dangling.
    local.resize(missing);
    for (size_t i = 0, k = 0; i < n; ++i)
        if (solver.cache[i] == nullptr) solver.cache[i] = &local[k++];
    // A root is placed like an absolutely positioned child of the viewport.
    const detail::Container screen{viewport, {}, {}};
    for (uint32_t root : roots) {
        if (tree.styles[root]->display == Display::None) continue;
        solver.place_absolute(root, screen);
    }
    boxes.resize(n);
    // Every box is read from its cache, so a subtree that was skipped as unchanged still reports
    // its earlier placement.
    for (size_t i = 0; i < n; ++i) boxes[i] = solver.cache[i]->box;
}

}  // namespace dunavrel_engine::ui
