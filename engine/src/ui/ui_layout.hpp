// The layout system: turns the trees of `Node`s into `ComputedNode`s, only when something that
// layout reads has changed.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/src/app/app.hpp"
#include "engine/src/text/text_layout.hpp"
#include "engine/src/ui/layout_tree.hpp"

namespace dunavrel_engine::ui {

// A resource: the layout system's working state. `layout_runs` counts the frames in which
// layout ran (a steady frame adds nothing); `dirty` forces the next run.
struct UiLayoutState {
    bool dirty = true;
    uint64_t layout_runs = 0;
    uint64_t text_shapes = 0;  // texts laid out anew (the rest came from the cache)

    // The laid-out text of an entity at the width layout gave it; null when it has none.
    const text::TextLayout* text_layout(Entity e) const;

    struct TextCache {
        uint32_t generation = UINT32_MAX;
        uint64_t changed = 0;
        std::optional<float> width;
        text::TextLayout layout;
        bool valid = false;
        bool unwrapped = false;  // the text fits: the layout is the natural one
    };
    std::vector<TextCache> texts;    // by entity index: the wrapped layout
    std::vector<TextCache> natural;  // by entity index: the unconstrained layout

    // Layout's memory of each node by entity index, kept between runs.
    struct NodeMemory {
        uint32_t generation = UINT32_MAX;
        NodeCache cache;
    };
    std::vector<NodeMemory> nodes;

    // Scratch, kept to avoid allocating every run.
    LayoutTree tree;
    std::vector<Entity> entities;
    std::vector<LayoutBox> boxes;
    std::vector<uint32_t> roots;
};

// PostUpdate, before transforms propagate: lays out when a node, text, scroll position,
// z-index, visibility or the surface changed, or a node was added, removed or moved.
void ui_layout(SystemCtx& ctx);

// Keeps `UiSurface` in step with the window and `UiScale`.
void sync_ui_surface(SystemCtx& ctx);

}  // namespace dunavrel_engine::ui
