// The layout solver's input and output on a plain tree of styles, independent of the ECS.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "engine/src/ui/style.hpp"

namespace dunavrel_engine::ui {

struct Size {
    float width = 0.0f;
    float height = 0.0f;
    friend bool operator==(const Size&, const Size&) = default;
};

// Resolved sides in pixels.
struct Sides {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
    friend bool operator==(const Sides&, const Sides&) = default;
};

// Where layout put a node: its border box relative to the parent's border box (before any
// scrolling), its resolved border and padding, and the size of what its children take
// (from the padding box's top-left, padding included).
struct LayoutBox {
    float x = 0.0f;
    float y = 0.0f;
    Size size;
    Size content;
    Sides border;
    Sides padding;
};

// What a node is laid out within: the border-box size its parent gives it along each axis
// (a stretched cross size, a flexed length, a cell), the parent's inner size that percentages
// resolve against, and the space on offer along an axis whose size is not given (infinite: no
// bound).
struct Constraints {
    std::optional<float> known_width;
    std::optional<float> known_height;
    std::optional<float> parent_width;
    std::optional<float> parent_height;
    float available_width = 0.0f;
    float available_height = 0.0f;
    friend bool operator==(const Constraints&, const Constraints&) = default;
};

// What layout remembers of a node between runs: a few sizing results and its last placement,
// so that an unchanged subtree is neither sized nor placed again. Clear it when the node, its
// text or its children change (and then its ancestors' too).
struct NodeCache {
    static constexpr size_t WAYS = 4;
    std::array<Constraints, WAYS> keys{};
    std::array<Size, WAYS> sizes{};
    uint8_t used = 0;
    uint8_t next = 0;
    bool performed = false;
    Constraints perform_key;
    LayoutBox box;
    std::optional<float> text_width;  // a measured leaf: the width its text was placed at

    void clear() { *this = NodeCache{}; }
};

// The size a leaf's content takes, given the width it may use (none: as wide as it likes).
using MeasureFn = std::function<Size(uint32_t node, std::optional<float> max_width)>;

// A tree to lay out: node i has `styles[i]` and the children listed from `first_child[i]` for
// `child_count[i]` entries of `children`. Measured nodes are leaves whose size comes from
// `measure` (texts).
struct LayoutTree {
    std::vector<const Node*> styles;
    std::vector<uint32_t> first_child;
    std::vector<uint32_t> child_count;
    std::vector<uint32_t> children;
    std::vector<uint8_t> measured;
    std::vector<NodeCache*> caches;  // kept between runs by the caller; null: none

    uint32_t add(const Node* style, bool is_measured, NodeCache* cache = nullptr) {
        styles.push_back(style);
        caches.push_back(cache);
        first_child.push_back(0);
        child_count.push_back(0);
        measured.push_back(is_measured ? 1 : 0);
        return static_cast<uint32_t>(styles.size() - 1);
    }
    void clear() {
        styles.clear();
        first_child.clear();
        child_count.clear();
        children.clear();
        measured.clear();
        caches.clear();
    }
};

// Lays out every root in `roots` inside a viewport of `viewport` pixels (a root is placed like
// an absolutely positioned child of the viewport) and fills `boxes`, one per node.
void solve_layout(const LayoutTree& tree, std::span<const uint32_t> roots, Size viewport,
                  const MeasureFn& measure, std::vector<LayoutBox>& boxes);

}  // namespace dunavrel_engine::ui
