// The layout system: turns the trees of `Node`s into `ComputedNode`s, only when something that
// layout reads has changed.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/src/app/app.hpp"
#include "engine/src/text/text_layout.hpp"
#include "engine/src/ui/layout_tree.hpp"

namespace dunavrel_engine::ui {

// A resource: the layout system's working state. `layout_runs` counts the frames in which
// layout ran (a steady frame adds nothing); `dirty` forces the next run.
struct UiLayoutState {
    bool dirty = true;
    uint64_t removals_seen = 0;  // of the components layout reads, by the storages' counts
    uint64_t layout_runs = 0;
    uint64_t text_shapes = 0;  // texts laid out anew (the rest came from the cache)

    // The laid-out text of an entity at the width layout gave it; null when it has none.
    const text::TextLayout* text_layout(Entity e) const;

    // Laid-out texts by what they are (font, size, breaking, width, spans), shared by every
    // entity that shows the same text: a screen built anew finds its texts here.
    struct ShapedText {
        std::shared_ptr<const text::TextLayout> layout;
        uint64_t last_run = 0;
    };
    std::map<std::string, ShapedText, std::less<>> shaped;
    uint64_t shaped_in_use = 0;  // entries the current run has used
    // Drops the shared texts that the last two runs did not use, once there are many.
    void forget_unused_texts();

    struct TextCache {
        uint32_t generation = UINT32_MAX;
        uint64_t changed = 0;
        uint64_t font_version = 0;
        std::optional<float> width;
        std::shared_ptr<const text::TextLayout> layout;
        bool valid = false;
    };
    std::vector<TextCache> texts;    // by entity index: the layout at the width layout gave it
    std::vector<TextCache> natural;  // by entity index: the unconstrained layout

    // Layout's memory of each node by entity index, kept between runs.
    struct NodeMemory {
        uint32_t generation = UINT32_MAX;
        uint64_t era = 0;  // the `memory_era` it was made in; an older one is forgotten
        NodeCache cache;
    };
    std::vector<NodeMemory> nodes;
    // Moved on where everything laid out so far is forgotten, so that no memory is wiped
    // before a node is met again (most of a rebuilt screen's are never met: new entities).
    uint64_t memory_era = 1;

    // Each node's subtree by what decides its layout (styles, texts, fonts, order), and how many
    // nodes it holds, in the tree's order.
    std::vector<uint64_t> subtree_hashes;
    std::vector<uint32_t> subtree_sizes;
    // The last run's tree: a subtree built anew just as it was takes its old nodes' memory, so a
    // rebuilt screen is not solved again where nothing in it changed.
    struct Solved {
        std::vector<uint64_t> hashes;
        std::vector<uint32_t> sizes;
        std::vector<NodeCache> caches;
        std::vector<uint32_t> table;  // open addressing by hash: tree index + 1, 0 empty
    };
    Solved solved;
    uint64_t subtrees_reused = 0;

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
