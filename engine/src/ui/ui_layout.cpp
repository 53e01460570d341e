// The layout system: change checks, the tree walk, the solver, and the write-back of positions,
// clips, visibility and stacking order.
#include "engine/src/ui/ui_layout.hpp"

#include <algorithm>
#include <bit>
#include <functional>
#include <span>
#include <string_view>

#include "engine/src/text/font_library.hpp"
#include "engine/src/transform/transform.hpp"
#include "engine/src/ui/components.hpp"
#include "engine/src/ui/text_measure.hpp"
#include "engine/src/window/window.hpp"

namespace dunavrel_engine::ui {
namespace {

// Changes on entities that are not UI nodes (sprites with children, say) do not count.
template <class T>
bool any_changed(SystemCtx& ctx) {
    // Stops at the first match: it only asks whether there is one.
    auto q = ctx.query<const T>().template changed<T>().template with<Node>();
    return q.begin() != q.end();
}

bool layout_inputs_changed(SystemCtx& ctx) {
    // Every check runs, so that each query's window moves on together.
    bool changed = false;
    // The compound assignment evaluates its right side even when `changed` is already true; a
    // short-circuiting || would skip the later queries.
    changed |= any_changed<Node>(ctx);
    changed |= any_changed<Text>(ctx);
    changed |= any_changed<ScrollPosition>(ctx);
    changed |= any_changed<ZIndex>(ctx);
    changed |= any_changed<GlobalZIndex>(ctx);
    changed |= any_changed<transform::Visibility>(ctx);
    changed |= any_changed<Children>(ctx);
    changed |= ctx.resource_changed<UiSurface>();
    return changed;
}

// Runs after the solver and turns parent-relative boxes into absolute positions, clips and
// visibility. The vectors are indexed by node number, the same index as in the tree, `entities`
// and `boxes`.
struct Walk {
    World& world;
    UiLayoutState& state;
    std::vector<Vec2> positions;
    std::vector<std::optional<Rect>> clips;
    std::vector<uint8_t> visible;
    std::vector<uint32_t> stack;
    // Stacking contexts: (global z, nodes in painting order).
    std::vector<std::pair<int32_t, std::vector<uint32_t>>> contexts;

    // Visits a node before its children, so a parent gets a lower stacking place than the
    // descendants in its context. The caller must have set the position, clip and visibility of
    // `n` already, because the children's are derived from them. The context is passed as an index
    // since the recursion may grow `contexts` and move its elements.
    void paint(uint32_t n, size_t context) {
        contexts[context].second.push_back(n);
        const LayoutTree& tree = state.tree;
        std::span<const uint32_t> kids(tree.children.data() + tree.first_child[n],
                                       tree.child_count[n]);
        // Siblings paint by local z-index, ties in child order; without one they keep that order.
        bool any_z = false;
        for (uint32_t c : kids) any_z = any_z || world.has<ZIndex>(state.entities[c]);
        std::vector<uint32_t> sorted;
        if (any_z) {
            sorted.assign(kids.begin(), kids.end());
            // A missing ZIndex counts as 0. Children with no index, -1 and 0 are painted second,
            // first, third.
            std::stable_sort(sorted.begin(), sorted.end(), [&](uint32_t a, uint32_t b) {
                const ZIndex* za = world.get<ZIndex>(state.entities[a]);
                const ZIndex* zb = world.get<ZIndex>(state.entities[b]);
                return (za ? za->value : 0) < (zb ? zb->value : 0);
            });
            // `kids` now points into `sorted`, which therefore has to live until the loop over the
            // children is done.
            kids = sorted;
        }
        const Node& style = *tree.styles[n];
        const LayoutBox& box = state.boxes[n];
        float scroll = 0.0f;
        float scroll_x = 0.0f;
        // The offset is clamped here as well because the component itself is corrected only after
        // the walk. With a box 100 high, borders of 1 above and below and content 250 high, the
        // furthest scroll is 250 - 98 = 152, so a stored 200 moves the children by 152.
        if (const ScrollPosition* sp = world.get<ScrollPosition>(state.entities[n])) {
            if (style.overflow.y == OverflowAxis::Scroll)
                scroll =
                    std::clamp(sp->y, 0.0f,
                               std::max(box.content.height -
                                            (box.size.height - box.border.top - box.border.bottom),
                                        0.0f));
            if (style.overflow.x == OverflowAxis::Scroll)
                scroll_x =
                    std::clamp(sp->x, 0.0f,
                               std::max(box.content.width -
                                            (box.size.width - box.border.left - box.border.right),
                                        0.0f));
        }
        // Overflow limits the children, not the node itself, whose own clip stays the one
        // inherited from its ancestors.
        std::optional<Rect> child_clip = clips[n];
        if (style.overflow.clips_x() || style.overflow.clips_y()) {
            const float big = 1e9f;
            Rect r{positions[n].x + box.border.left, positions[n].y + box.border.top,
                   box.size.width - box.border.left - box.border.right,
                   box.size.height - box.border.top - box.border.bottom};
            // An axis that doesn't clip is opened to a huge range, so that the intersection below
            // leaves the inherited limit on that axis as it was.
            if (!style.overflow.clips_x()) r = {-big, r.y, 2 * big, r.height};
            if (!style.overflow.clips_y()) r = {r.x, -big, r.width, 2 * big};
            child_clip = child_clip ? child_clip->intersect(r) : r;
        }
        for (uint32_t c : kids) {
            // Skipping the child skips its whole subtree. Those nodes never enter a context, which
            // is how the write-back recognises them.
            if (tree.styles[c]->display == Display::None) continue;
            const LayoutBox& cb = state.boxes[c];
            positions[c] = {positions[n].x + cb.x - scroll_x, positions[n].y + cb.y - scroll};
            clips[c] = child_clip;
            visible[c] =
                transform::shown(world.get<transform::Visibility>(state.entities[c]), visible[n]);
            // A global z-index moves the child and its descendants into a context of their own,
            // but position, clip and visibility still come from the parent.
            if (const GlobalZIndex* g = world.get<GlobalZIndex>(state.entities[c])) {
                contexts.push_back({g->value, {}});
                paint(c, contexts.size() - 1);
            } else {
                paint(c, context);
            }
        }
    }
};

NodeCache* memory_of(UiLayoutState& state, Entity e) {
    UiLayoutState::NodeMemory& m = state.nodes[e.index];
    // Memory is cleared lazily: it counts only if it belongs to this very entity and to the
    // current era. Raising the era thus discards every node's memory without a pass over them. The
    // tree keeps the returned pointer, so `nodes` must not be resized until the run is over.
    if (m.generation != e.generation || m.era != state.memory_era) {
        m.generation = e.generation;
        m.era = state.memory_era;
        m.cache.clear();
    }
    return &m.cache;
}

// Forgets what layout knew of `e` and of every ancestor, whose sizes may depend on it.
void forget(World& world, UiLayoutState& state, Entity e) {
    // Climbs to the topmost parent, clearing each level. As a result, a node that still has memory
    // has no changed node beneath it, which reuse_solved relies on.
    for (Entity at = e;;) {
        if (at.index < state.nodes.size()) state.nodes[at.index].cache.clear();
        const ChildOf* parent = world.get<ChildOf>(at);
        if (parent == nullptr) return;
        at = parent->parent;
    }
}

// Hashes of what a node's layout depends on; equal subtrees lay out alike at equal inputs.
class LayoutHash {
  public:
    void word(uint64_t w) { h_ = (std::rotl(h_, 5) ^ w) * 0x517cc1b727220a95ULL; }
    void real(float v) { word(std::bit_cast<uint32_t>(v)); }
    void val(const Val& v) {
        // The kind sits above the 32 value bits, so 10 px and 10 % hash differently.
        word((static_cast<uint64_t>(v.kind) << 32) | std::bit_cast<uint32_t>(v.value));
    }
    void rect(const UiRect& r) {
        val(r.left);
        val(r.right);
        val(r.top);
        val(r.bottom);
    }
    void text(std::string_view s) {
        word(s.size());
        word(std::hash<std::string_view>{}(s));
    }
    uint64_t value() const { return mix(h_); }

    // SplitMix64's finaliser: spreads the bits before the hash is combined further.
    static uint64_t mix(uint64_t z) {
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }

  private:
    uint64_t h_ = 0x243f6a8885a308d3ULL;
};

// Covers what the solver can see of a node. A match of hashes is taken as equality without
// comparing the nodes, so a new style field that affects layout must be added here. Z-index,
// scroll position and visibility are left out because they matter only in the walk.
uint64_t node_hash(const Node& s, const Text* t, const render::Assets<text::Font>* fonts) {
    LayoutHash h;
    h.word(static_cast<uint64_t>(s.display) | static_cast<uint64_t>(s.position_type) << 8 |
           static_cast<uint64_t>(s.flex_direction) << 16 |
           static_cast<uint64_t>(s.flex_wrap) << 24 |
           static_cast<uint64_t>(s.justify_content) << 32 |
           static_cast<uint64_t>(s.align_items) << 40 | static_cast<uint64_t>(s.align_self) << 48 |
           static_cast<uint64_t>(s.align_content) << 56);
    h.word(static_cast<uint64_t>(s.overflow.x) | static_cast<uint64_t>(s.overflow.y) << 8 |
           static_cast<uint64_t>(s.grid_template_columns.size()) << 16);
    for (const Val* v :
         {&s.width, &s.height, &s.min_width, &s.min_height, &s.max_width, &s.max_height,
          &s.flex_basis, &s.left, &s.right, &s.top, &s.bottom, &s.row_gap, &s.column_gap})
        h.val(*v);
    h.real(s.flex_grow);
    h.real(s.flex_shrink);
    h.rect(s.margin);
    h.rect(s.padding);
    h.rect(s.border);
    for (const GridTrack& g : s.grid_template_columns)
        h.word((static_cast<uint64_t>(g.kind) << 32) | std::bit_cast<uint32_t>(g.value));
    if (t != nullptr) {
        h.word(static_cast<uint64_t>(t->font.index) << 32 | t->font.generation);
        // The font's version is part of the hash, so a subtree solved with an earlier version of
        // the font is not matched.
        h.word(fonts != nullptr ? fonts->version(t->font) : 0);
        h.real(t->size);
        h.word(static_cast<uint64_t>(t->linebreak) | uint64_t{1} << 8);
        h.text(t->text);
        h.word(t->spans.size());
        for (const TextSpan& span : t->spans) h.text(span.text);
    }
    return h.value();
}

struct Collector {
    World& world;
    UiLayoutState& state;
    const render::Assets<text::Font>* fonts;

    // Adds `e` and its subtree in depth-first order, parent first. The tree and the lists in
    // `state` grow in step, so one index serves them all and a subtree fills a contiguous range.
    // The entity must have a Node, as the style is dereferenced unchecked.
    void collect(Entity e) {
        const Node* style = world.get<Node>(e);
        const Text* text = world.get<Text>(e);
        const uint32_t n = state.tree.add(style, text != nullptr, memory_of(state, e));
        state.entities.push_back(e);
        state.subtree_hashes.push_back(0);
        state.subtree_sizes.push_back(1);
        uint64_t hash = node_hash(*style, text, fonts);
        const Children* kids = world.get<Children>(e);
        if (kids != nullptr) {
            // Children are appended after the whole subtree of each earlier sibling, so the child
            // list of `n` is sized first and laid out in one block.
            uint32_t count = 0;
            for (Entity c : *kids) count += world.has<Node>(c) ? 1 : 0;
            const auto first = static_cast<uint32_t>(state.tree.children.size());
            state.tree.first_child[n] = first;
            state.tree.child_count[n] = count;
            // The block is reserved before recursing because the children append blocks of their
            // own. For a root with children A and B, where A has a child A1, the nodes are root 0,
            // A 1, A1 2, B 3, and the child list becomes 1, 3, 2.
            state.tree.children.resize(first + count);
            uint32_t i = 0;
            for (Entity c : *kids) {
                if (!world.has<Node>(c)) continue;
                // The child's index is the current length of `entities`, since the call to collect
                // adds it next.
                const auto child = static_cast<uint32_t>(state.entities.size());
                state.tree.children[first + i++] = child;
                collect(c);
                // Each child's finished hash is mixed into the running one, so the order of
                // siblings matters.
                hash =
                    LayoutHash::mix(hash ^ (state.subtree_hashes[child] + 0x9e3779b97f4a7c15ULL));
            }
        }
        state.subtree_hashes[n] = LayoutHash::mix(hash + count_word(n));
        // Everything added since `n` belongs to its subtree. In the example above A ends with 3
        // entities collected, giving it a size of 3 - 1 = 2.
        state.subtree_sizes[n] = static_cast<uint32_t>(state.entities.size()) - n;
    }

    uint64_t count_word(uint32_t n) const { return state.tree.child_count[n]; }
};

size_t table_slot(uint64_t hash, size_t mask) {
    return static_cast<size_t>(hash) & mask;
}

// Gives each node built anew whose subtree matches one of the last run the memory of that
// subtree's nodes; the rest are left to the solver.
void reuse_solved(UiLayoutState& state, uint32_t n) {
    const NodeCache& own = *state.tree.caches[n];
    if (own.used != 0 || own.performed) return;  // it remembers its own subtree
    const UiLayoutState::Solved& old = state.solved;
    if (!old.table.empty()) {
        const uint64_t hash = state.subtree_hashes[n];
        const uint32_t size = state.subtree_sizes[n];
        // The table's length is a power of two, so the mask wraps the probe around. At most half
        // the slots are taken, so the search always reaches an empty one.
        const size_t mask = old.table.size() - 1;
        for (size_t slot = table_slot(hash, mask); old.table[slot] != 0; slot = (slot + 1) & mask) {
            // Slots hold the node index plus one, as 0 marks an empty slot.
            const uint32_t i = old.table[slot] - 1;
            if (old.hashes[i] != hash || old.sizes[i] != size) continue;
            // Both subtrees are stored depth first with the same shape, so the k-th node of one
            // corresponds to the k-th of the other. The memory is copied because the node it came
            // from may be a different entity.
            for (uint32_t k = 0; k < size; ++k) *state.tree.caches[n + k] = old.caches[i + k];
            ++state.subtrees_reused;
            return;
        }
    }
    // No match for the whole subtree, so each child is tried on its own; one changed leaf still
    // lets its unchanged siblings be reused.
    const LayoutTree& tree = state.tree;
    for (uint32_t k = 0; k < tree.child_count[n]; ++k)
        reuse_solved(state, tree.children[tree.first_child[n] + k]);
}

// Keeps this run's tree for the next: every node's memory and a table of its subtrees.
void keep_solved(UiLayoutState& state) {
    // Has to come after reuse_solved, which compares this run's hashes with the table replaced
    // here.
    UiLayoutState::Solved& kept = state.solved;
    const size_t count = state.entities.size();
    // The run's own lists are rebuilt from scratch next time, so they are handed over.
    kept.hashes.swap(state.subtree_hashes);
    kept.sizes.swap(state.subtree_sizes);
    kept.caches.resize(count);
    // Copied by value, because the live memories may be cleared before the next run looks at
    // these.
    for (size_t i = 0; i < count; ++i) kept.caches[i] = *state.tree.caches[i];
    // For 20 nodes the size goes 16, 32, 64, the first power of two that is at least 40.
    size_t slots = 16;
    while (slots < 2 * count) slots *= 2;
    kept.table.assign(slots, 0);
    const size_t mask = slots - 1;
    for (size_t i = 0; i < count; ++i) {
        size_t slot = table_slot(kept.hashes[i], mask);
        while (kept.table[slot] != 0) slot = (slot + 1) & mask;
        // Equal subtrees are all entered, in successive free slots; a lookup takes the first it
        // meets.
        kept.table[slot] = static_cast<uint32_t>(i + 1);
    }
}

}  // namespace

void sync_ui_surface(SystemCtx& ctx) {
    const window::Window* window = ctx.get_resource<window::Window>();
    // A window of zero width leaves the last surface in place.
    if (window == nullptr || window->width == 0) return;
    const float scale = ctx.get_resource<UiScale>() ? ctx.resource<UiScale>().factor : 1.0f;
    UiSurface surface;
    // A larger UI scale leaves fewer units to lay out in: a width of 1920 at scale 1.5 is 1280
    // units, and each unit covers 1.5 times as many pixels.
    surface.size = {static_cast<float>(window->width) / scale,
                    static_cast<float>(window->height) / scale};
    surface.pixels_per_unit = window->scale_factor * scale;
    // Written only when different, because a changed surface makes ui_layout discard every node's
    // memory.
    ctx.resource_mut<UiSurface>().set_if_neq(surface);
}

void ui_layout(SystemCtx& ctx) {
    World& world = ctx.world();
    UiLayoutState& state = ctx.resource_mut<UiLayoutState>().bypass();
    const bool changed = layout_inputs_changed(ctx);
    // A removal, or a node given a parent (which changes some Children too, so a frame with no
    // change needs no look), makes this run lay out everything. Removals leave no trace for
    // change detection, so the storages' counts tell of them.
    const bool removed =
        world.removed_since<Node, Text, ChildOf, ScrollPosition, ZIndex, GlobalZIndex,
                            transform::Visibility>(state.removals_seen);
    if (removed || (changed && any_changed<ChildOf>(ctx))) state.dirty = true;
    if (!changed && !state.dirty) return;
    ++state.layout_runs;

    uint32_t max_index = 0;
    world.query<const Node>().each(
        [&](Entity e, const Node&) { max_index = std::max(max_index, e.index + 1); });
    // Done before anything is collected: the tree will hold pointers into this vector, and
    // memory_of indexes it without a check.
    if (state.nodes.size() < max_index) state.nodes.resize(max_index);
    // Structure changes and a new surface invalidate everything; other changes only the
    // changed nodes and their ancestors.
    if (state.dirty || ctx.resource_changed<UiSurface>()) {
        ++state.memory_era;
    } else {
        // Changes of scroll position, z-index or visibility also start a run but clear nothing
        // here, since the solver doesn't use them.
        for (auto [e, n] : ctx.query<const Node>().changed<Node>()) forget(world, state, e);
        for (auto [e, t] : ctx.query<const Text>().changed<Text>()) forget(world, state, e);
        for (auto [e, c] : ctx.query<const Children>().changed<Children>()) forget(world, state, e);
    }
    state.dirty = false;

    state.tree.clear();
    state.entities.clear();
    state.roots.clear();
    state.subtree_hashes.clear();
    state.subtree_sizes.clear();
    std::vector<Entity> roots;
    world.query<const Node>().each([&](Entity e, const Node&) {
        const ChildOf* parent = world.get<ChildOf>(e);
        // A node whose parent is no UI node is a root as well.
        if (parent == nullptr || !world.has<Node>(parent->parent)) roots.push_back(e);
    });
    // Gives roots of equal z a painting order that doesn't depend on how the query visits them.
    std::sort(roots.begin(), roots.end());
    Collector collector{world, state, world.get_resource<render::Assets<text::Font>>()};
    for (Entity r : roots) {
        state.roots.push_back(static_cast<uint32_t>(state.entities.size()));
        collector.collect(r);
    }
    // Must run before the solver, which then finds the copied memories in place.
    for (uint32_t r : state.roots) reuse_solved(state, r);

    const UiSurface& surface = ctx.resource<UiSurface>();
    TextMeasurer measurer(world, state);
    const MeasureFn measure = [&](uint32_t n, std::optional<float> width) {
        return measurer.measure(state.entities[n], width);
    };
    solve_layout(state.tree, state.roots, surface.size, measure, state.boxes);
    // Each text keeps the layout at the width it was placed at, for drawing; a reused subtree's
    // texts find theirs in the shared cache.
    for (uint32_t n = 0; n < state.tree.styles.size(); ++n)
        if (state.tree.measured[n] && state.tree.caches[n]->performed)
            measurer.layout(state.entities[n], state.tree.caches[n]->text_width);
    state.forget_unused_texts();
    keep_solved(state);

    const size_t count = state.entities.size();
    Walk walk{world,
              state,
              std::vector<Vec2>(count),
              std::vector<std::optional<Rect>>(count),
              std::vector<uint8_t>(count, 1),
              {},
              {}};
    for (uint32_t r : state.roots) {
        if (state.tree.styles[r]->display == Display::None) continue;
        walk.positions[r] = {state.boxes[r].x, state.boxes[r].y};
        walk.visible[r] =
            transform::shown(world.get<transform::Visibility>(state.entities[r]), true);
        const GlobalZIndex* g = world.get<GlobalZIndex>(state.entities[r]);
        // Each visible root opens a context, at z 0 unless it has a global index.
        walk.contexts.push_back({g ? g->value : 0, {}});
        walk.paint(r, walk.contexts.size() - 1);
    }
    // The sort is stable, so contexts of equal z stay in the order they were opened: a nested one
    // paints after the context it left and before the next root's.
    std::stable_sort(walk.contexts.begin(), walk.contexts.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    // UINT32_MAX marks nodes the walk never reached. Contexts holding nodes 2, 5 and then 0, 1
    // number them 0, 1, 2, 3 in that order.
    std::vector<uint32_t> order(count, UINT32_MAX);
    uint32_t next = 0;
    for (const auto& context : walk.contexts)
        for (uint32_t n : context.second) order[n] = next++;

    for (size_t n = 0; n < count; ++n) {
        const Entity e = state.entities[n];
        Mut<ComputedNode> computed = world.get_mut<ComputedNode>(e);
        if (!computed) continue;
        const LayoutBox& box = state.boxes[n];
        ComputedNode value;
        if (order[n] != UINT32_MAX) {
            value.position = walk.positions[n];
            value.size = box.size;
            value.content_size = box.content;
            value.border = box.border;
            value.padding = box.padding;
            value.clip = walk.clips[n];
            value.stack_index = order[n];
            value.visible = walk.visible[n] != 0;
        } else {
            value.visible = false;  // display: none, itself or an ancestor
        }
        // Unchanged results are not written, so they don't show up as changes elsewhere.
        computed.set_if_neq(value);
        if (Mut<ScrollPosition> scroll = world.get_mut<ScrollPosition>(e)) {
            // Brings a stored offset back into range after the content shrank or the box grew. It
            // is written only when it differs, since a changed ScrollPosition is itself a reason
            // for layout to run.
            const ScrollPosition clamped{std::clamp(scroll.get().y, 0.0f, value.max_scroll_y()),
                                         std::clamp(scroll.get().x, 0.0f, value.max_scroll_x())};
            scroll.set_if_neq(clamped);
        }
    }
}

}  // namespace dunavrel_engine::ui
