// The layout solver's private parts: the per-node sizing step shared by flex and grid, and the
// helpers both use. Only the ui library's layout files include it.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "engine/src/ui/layout_tree.hpp"
#include "engine/src/ui/style.hpp"

namespace dunavrel_engine::ui::detail {

inline constexpr float INF = std::numeric_limits<float>::infinity();

using Opt = std::optional<float>;

inline float clamp_to(float v, float lo, float hi) {
    // A minimum beats a maximum, as in CSS.
    return std::max(lo, std::min(v, hi));
}

// `v` held within a child's own minimum and maximum, resolved against `base`.
inline float clamp_between(float v, const Val& lo, const Val& hi, Opt base) {
    return clamp_to(v, lo.resolve(base).value_or(0.0f), hi.resolve(base).value_or(INF));
}

inline Sides resolve_sides(const UiRect& r, Opt base) {
    return {r.left.resolve(base).value_or(0.0f), r.right.resolve(base).value_or(0.0f),
            r.top.resolve(base).value_or(0.0f), r.bottom.resolve(base).value_or(0.0f)};
}

inline Opt finite(float v) {
    return v < INF ? Opt(v) : std::nullopt;
}

// A vector lent from a free list for the length of one call: the solver recurses through every
// node, and with these it allocates only when its nesting grows deeper than before.
template <class T>
class Scratch {
  public:
    Scratch() {
        std::vector<std::vector<T>>& spare = free_list();
        if (!spare.empty()) {
            v_ = std::move(spare.back());
            spare.pop_back();
        }
        v_.clear();
    }
    ~Scratch() { free_list().push_back(std::move(v_)); }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;
    std::vector<T>& operator*() { return v_; }

  private:
    static std::vector<std::vector<T>>& free_list() {
        thread_local std::vector<std::vector<T>> spare;
        return spare;
    }
    std::vector<T> v_;
};

// A node's own lengths resolved against its constraints: the border-box size where it is known
// already (the flex or grid step fills in the rest), its limits, the space on offer, and the
// border plus padding along each axis.
struct NodeSizing {
    Opt width;
    Opt height;
    float min_width = 0.0f;
    float max_width = INF;
    float min_height = 0.0f;
    float max_height = INF;
    float available_width = 0.0f;
    float available_height = 0.0f;
    float frame_width = 0.0f;   // border + padding, left and right
    float frame_height = 0.0f;  // border + padding, top and bottom
};

// The parent of absolutely positioned children once it has its size: they are placed from its
// border box and inset from its padding box.
struct Container {
    Size size;
    Sides border;
    Sides padding;
};

// Sizing calls (`perform` false) only find a node's size and are cached; each node is then
// performed once, with its final size, which places its children.
struct Solver {
    const LayoutTree& tree;
    const MeasureFn& measure;
    std::vector<NodeCache*> cache;

    LayoutBox& box_of(uint32_t n) { return cache[n]->box; }

    // The border-box size of `n` within `c`; performing also places its children.
    Size compute(uint32_t n, Constraints c, bool perform);
    // The steps of `compute` between resolving the node's lengths and remembering its size.
    void measure_leaf(uint32_t n, NodeSizing& z, LayoutBox& box, bool perform);
    void flex(uint32_t n, const Node& s, NodeSizing& z, bool perform);
    void grid(uint32_t n, const Node& s, NodeSizing& z, bool perform);

    // The children laid out in flow, in order; hidden children drop their cached layout and
    // absolutely positioned ones go to `absolute`, to be placed once the parent has its size.
    void in_flow_children(uint32_t n, std::vector<uint32_t>& flow, std::vector<uint32_t>& absolute);
    void place_absolute(uint32_t c, const Container& parent);
    // Places each of `absolute` and widens the extent of what the parent's children take.
    void place_absolutes(const std::vector<uint32_t>& absolute, const Container& parent,
                         float& extent_w, float& extent_h);

    // The last step of flex and grid, once `n` has its size: `place_flow(self, extent_w,
    // extent_h)` performs and places the children in flow and widens their extent; then the
    // absolute ones are placed and the size of what the children take is recorded.
    template <class F>
    void place_children(uint32_t n, const NodeSizing& z, const std::vector<uint32_t>& absolute,
                        F&& place_flow) {
        LayoutBox& box = box_of(n);
        const Container self{{*z.width, *z.height}, box.border, box.padding};
        float extent_w = 0.0f;
        float extent_h = 0.0f;
        place_flow(self, extent_w, extent_h);
        place_absolutes(absolute, self, extent_w, extent_h);
        box.content = {extent_w + self.padding.right, extent_h + self.padding.bottom};
    }
};

}  // namespace dunavrel_engine::ui::detail
