// Components of UI nodes: what layout computed, scrolling, stacking, transforms, colours,
// images and texts.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/src/render/assets.hpp"
#include "engine/src/render/image.hpp"
#include "engine/src/render/math.hpp"
#include "engine/src/render/sprite.hpp"
#include "engine/src/text/font.hpp"
#include "engine/src/text/text_layout.hpp"
#include "engine/src/ui/layout_tree.hpp"

namespace dunavrel_engine::ui {

using render::LinearColor;
using render::Vec2;

// A rectangle in UI pixels from the top-left of the UI surface.
struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    bool contains(Vec2 p) const {
        return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height;
    }
    Rect intersect(const Rect& o) const {
        const float x0 = std::max(x, o.x);
        const float y0 = std::max(y, o.y);
        const float x1 = std::min(x + width, o.x + o.width);
        const float y1 = std::min(y + height, o.y + o.height);
        return {x0, y0, std::max(x1 - x0, 0.0f), std::max(y1 - y0, 0.0f)};
    }
    friend bool operator==(const Rect&, const Rect&) = default;
};

// Written by layout (only when it changes); systems read it. `position` is the border box's
// top-left on the UI surface with every ancestor's scroll applied; `content_size` is what the
// children take from the padding box's corner; `clip` the area left visible by clipping
// ancestors (none when nothing clips); `stack_index` the place in drawing order (0 at the back).
struct ComputedNode {
    Vec2 position;
    Size size;
    Size content_size;
    Sides border;
    Sides padding;
    std::optional<Rect> clip;
    uint32_t stack_index = 0;
    bool visible = true;  // hidden visibility, inherited; hidden nodes keep their place

    Rect rect() const { return {position.x, position.y, size.width, size.height}; }
    // How far a vertical scroll can go.
    float max_scroll_y() const {
        return std::max(content_size.height - (size.height - border.top - border.bottom), 0.0f);
    }
    // How far a horizontal scroll can go.
    float max_scroll_x() const {
        return std::max(content_size.width - (size.width - border.left - border.right), 0.0f);
    }
    friend bool operator==(const ComputedNode&, const ComputedNode&) = default;
};

// The scroll offsets of a node whose overflow scrolls on that axis (pixels, clamped by layout
// to 0 ..max_scroll_y and 0 ..max_scroll_x).
struct ScrollPosition {
    float y = 0.0f;
    float x = 0.0f;
    friend bool operator==(const ScrollPosition&, const ScrollPosition&) = default;
};

// Drawing order among siblings (larger in front); ties keep child order.
struct ZIndex {
    int32_t value = 0;
    friend bool operator==(const ZIndex&, const ZIndex&) = default;
};

// Lifts a node and its subtree out of its parent's stacking into the surface-wide order
// (roots count as 0; larger in front).
struct GlobalZIndex {
    int32_t value = 0;
    friend bool operator==(const GlobalZIndex&, const GlobalZIndex&) = default;
};

// Drawing transform about the node's centre; layout and picking ignore it.
struct UiTransform {
    Vec2 translation;
    float rotation = 0.0f;  // radians, clockwise on screen
    Vec2 scale{1.0f, 1.0f};
    friend bool operator==(const UiTransform&, const UiTransform&) = default;
};

struct BackgroundColor {
    LinearColor color{0.0f, 0.0f, 0.0f, 0.0f};
    friend bool operator==(const BackgroundColor&, const BackgroundColor&) = default;
};

struct BorderColor {
    LinearColor left{0.0f, 0.0f, 0.0f, 0.0f};
    LinearColor right{0.0f, 0.0f, 0.0f, 0.0f};
    LinearColor top{0.0f, 0.0f, 0.0f, 0.0f};
    LinearColor bottom{0.0f, 0.0f, 0.0f, 0.0f};
    static BorderColor all(LinearColor c) { return {c, c, c, c}; }
    friend bool operator==(const BorderColor&, const BorderColor&) = default;
};

// Corner radii in pixels.
struct BorderRadius {
    float top_left = 0.0f;
    float top_right = 0.0f;
    float bottom_right = 0.0f;
    float bottom_left = 0.0f;
    static BorderRadius all(float r) { return {r, r, r, r}; }
    friend bool operator==(const BorderRadius&, const BorderRadius&) = default;
};

// Nine-slice drawing: the picture's edges (`border`, in texels) keep their size times
// `corner_scale`; the middle stretches.
struct NineSlice {
    Sides border;
    float corner_scale = 1.0f;
    friend bool operator==(const NineSlice&, const NineSlice&) = default;
};

// A picture filling the node's padding box: a whole image or an atlas frame.
struct ImageNode {
    render::Handle<render::Image> image;
    std::optional<render::TextureAtlas> atlas;
    LinearColor color = LinearColor::white();
    bool flip_x = false;
    bool flip_y = false;
    std::optional<NineSlice> nine_slice;

    static ImageNode from(render::Handle<render::Image> image) {
        ImageNode n;
        n.image = image;
        return n;
    }
    friend bool operator==(const ImageNode&, const ImageNode&) = default;
};

struct TextShadow {
    LinearColor color{0.0f, 0.0f, 0.0f, 1.0f};
    Vec2 offset{0.0f, 1.0f};  // pixels, y down
    friend bool operator==(const TextShadow&, const TextShadow&) = default;
};

// A further run of a text in its own colour (same font and size).
struct TextSpan {
    std::string text;
    LinearColor color = LinearColor::white();
    friend bool operator==(const TextSpan&, const TextSpan&) = default;
};

// A text leaf: the node takes the size of its laid-out text.
struct Text {
    std::string text;
    text::FontHandle font = text::DEFAULT_FONT;
    float size = 12.0f;  // pixels
    LinearColor color = LinearColor::white();
    std::optional<TextShadow> shadow;
    text::LineBreak linebreak = text::LineBreak::WordBoundary;
    text::Justify justify = text::Justify::Left;
    std::vector<TextSpan> spans;
    friend bool operator==(const Text&, const Text&) = default;
};

// The scale of every UI pixel in logical window pixels (a resource; 1 by default).
struct UiScale {
    float factor = 1.0f;
    friend bool operator==(const UiScale&, const UiScale&) = default;
};

// The UI surface in UI pixels; follows the window (its logical size over `UiScale`) when there
// is one, else whatever code sets.
struct UiSurface {
    Size size{1280.0f, 720.0f};
    float pixels_per_unit = 1.0f;  // physical pixels per UI pixel, for sharp glyphs
    friend bool operator==(const UiSurface&, const UiSurface&) = default;
};

// Render layer of the UI draws and the UI camera.
inline constexpr uint32_t UI_RENDER_LAYER = 31;

}  // namespace dunavrel_engine::ui
