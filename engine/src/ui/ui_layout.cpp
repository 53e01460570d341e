// The layout system: change checks, the tree walk, the solver, and the write-back of positions,
// clips, visibility and stacking order.
#include "engine/src/ui/ui_layout.hpp"

#include <algorithm>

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
    auto q = ctx.query<const T>().template changed<T>().template with<Node>();
    return q.begin() != q.end();
}

bool layout_inputs_changed(SystemCtx& ctx) {
    // Every check runs, so that each query's window moves on together.
    bool changed = false;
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

struct Walk {
    World& world;
    UiLayoutState& state;
    std::vector<Vec2> positions;
    std::vector<std::optional<Rect>> clips;
    std::vector<uint8_t> visible;
    std::vector<uint32_t> stack;
    // Stacking contexts: (global z, nodes in painting order).
    std::vector<std::pair<int32_t, std::vector<uint32_t>>> contexts;

    void paint(uint32_t n, size_t context) {
        contexts[context].second.push_back(n);
        const LayoutTree& tree = state.tree;
        std::vector<uint32_t> kids(
            tree.children.begin() + tree.first_child[n],
            tree.children.begin() + tree.first_child[n] + tree.child_count[n]);
        // Siblings paint by local z-index, ties in child order; without one they keep that order.
        bool any_z = false;
        for (uint32_t c : kids) any_z = any_z || world.has<ZIndex>(state.entities[c]);
        if (any_z)
            std::stable_sort(kids.begin(), kids.end(), [&](uint32_t a, uint32_t b) {
                const ZIndex* za = world.get<ZIndex>(state.entities[a]);
                const ZIndex* zb = world.get<ZIndex>(state.entities[b]);
                return (za ? za->value : 0) < (zb ? zb->value : 0);
            });
        const Node& style = *tree.styles[n];
        const LayoutBox& box = state.boxes[n];
        float scroll = 0.0f;
        float scroll_x = 0.0f;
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
        std::optional<Rect> child_clip = clips[n];
        if (style.overflow.clips_x() || style.overflow.clips_y()) {
            const float big = 1e9f;
            Rect r{positions[n].x + box.border.left, positions[n].y + box.border.top,
                   box.size.width - box.border.left - box.border.right,
                   box.size.height - box.border.top - box.border.bottom};
            if (!style.overflow.clips_x()) r = {-big, r.y, 2 * big, r.height};
            if (!style.overflow.clips_y()) r = {r.x, -big, r.width, 2 * big};
            child_clip = child_clip ? child_clip->intersect(r) : r;
        }
        for (uint32_t c : kids) {
            if (tree.styles[c]->display == Display::None) continue;
            const LayoutBox& cb = state.boxes[c];
            positions[c] = {positions[n].x + cb.x - scroll_x, positions[n].y + cb.y - scroll};
            clips[c] = child_clip;
            visible[c] =
                transform::shown(world.get<transform::Visibility>(state.entities[c]), visible[n]);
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
    if (m.generation != e.generation) {
        m.generation = e.generation;
        m.cache.clear();
    }
    return &m.cache;
}

// Forgets what layout knew of `e` and of every ancestor, whose sizes may depend on it.
void forget(World& world, UiLayoutState& state, Entity e) {
    for (Entity at = e;;) {
        if (at.index < state.nodes.size()) state.nodes[at.index].cache.clear();
        const ChildOf* parent = world.get<ChildOf>(at);
        if (parent == nullptr) return;
        at = parent->parent;
    }
}

void collect(World& world, UiLayoutState& state, Entity e) {
    const Node* style = world.get<Node>(e);
    const uint32_t n = state.tree.add(style, world.has<Text>(e), memory_of(state, e));
    state.entities.push_back(e);
    const Children* kids = world.get<Children>(e);
    if (kids == nullptr) return;
    // Children are appended after the whole subtree of each earlier sibling, so the child list
    // of `n` is sized first and laid out in one block.
    uint32_t count = 0;
    for (Entity c : *kids) count += world.has<Node>(c) ? 1 : 0;
    const auto first = static_cast<uint32_t>(state.tree.children.size());
    state.tree.first_child[n] = first;
    state.tree.child_count[n] = count;
    state.tree.children.resize(first + count);
    uint32_t i = 0;
    for (Entity c : *kids) {
        if (!world.has<Node>(c)) continue;
        state.tree.children[first + i++] = static_cast<uint32_t>(state.entities.size());
        collect(world, state, c);
    }
}

}  // namespace

void sync_ui_surface(SystemCtx& ctx) {
    const window::Window* window = ctx.get_resource<window::Window>();
    if (window == nullptr || window->width == 0) return;
    const float scale = ctx.get_resource<UiScale>() ? ctx.resource<UiScale>().factor : 1.0f;
    UiSurface surface;
    surface.size = {static_cast<float>(window->width) / scale,
                    static_cast<float>(window->height) / scale};
    surface.pixels_per_unit = window->scale_factor * scale;
    ctx.resource_mut<UiSurface>().set_if_neq(surface);
}

void ui_layout(SystemCtx& ctx) {
    World& world = ctx.world();
    UiLayoutState& state = ctx.resource_mut<UiLayoutState>().bypass();
    const bool changed = layout_inputs_changed(ctx);
    if (!changed && !state.dirty) return;
    ++state.layout_runs;

    uint32_t max_index = 0;
    world.query<const Node>().each(
        [&](Entity e, const Node&) { max_index = std::max(max_index, e.index + 1); });
    if (state.nodes.size() < max_index) state.nodes.resize(max_index);
    // Structure changes and a new surface invalidate everything; other changes only the
    // changed nodes and their ancestors.
    if (state.dirty || ctx.resource_changed<UiSurface>()) {
        for (auto& m : state.nodes) m.cache.clear();
    } else {
        for (auto [e, n] : ctx.query<const Node>().changed<Node>()) forget(world, state, e);
        for (auto [e, t] : ctx.query<const Text>().changed<Text>()) forget(world, state, e);
        for (auto [e, c] : ctx.query<const Children>().changed<Children>()) forget(world, state, e);
    }
    state.dirty = false;

    state.tree.clear();
    state.entities.clear();
    state.roots.clear();
    std::vector<Entity> roots;
    world.query<const Node>().each([&](Entity e, const Node&) {
        const ChildOf* parent = world.get<ChildOf>(e);
        if (parent == nullptr || !world.has<Node>(parent->parent)) roots.push_back(e);
    });
    std::sort(roots.begin(), roots.end());
    for (Entity r : roots) {
        state.roots.push_back(static_cast<uint32_t>(state.entities.size()));
        collect(world, state, r);
    }

    const UiSurface& surface = ctx.resource<UiSurface>();
    TextMeasurer measurer(world, state);
    const MeasureFn measure = [&](uint32_t n, std::optional<float> width) {
        return measurer.measure(state.entities[n], width);
    };
    solve_layout(state.tree, state.roots, surface.size, measure, state.boxes);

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
        walk.contexts.push_back({g ? g->value : 0, {}});
        walk.paint(r, walk.contexts.size() - 1);
    }
    std::stable_sort(walk.contexts.begin(), walk.contexts.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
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
        computed.set_if_neq(value);
        if (Mut<ScrollPosition> scroll = world.get_mut<ScrollPosition>(e)) {
            const ScrollPosition clamped{std::clamp(scroll.get().y, 0.0f, value.max_scroll_y()),
                                         std::clamp(scroll.get().x, 0.0f, value.max_scroll_x())};
            scroll.set_if_neq(clamped);
        }
    }
}

}  // namespace dunavrel_engine::ui
