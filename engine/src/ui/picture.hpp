// Nodes drawn ahead into a picture of their own, which a transform then moves as one.
#pragma once

#include <cstdint>

#include "engine/src/render/math.hpp"

namespace dunavrel_engine::ui {

// Draws the node and everything under it into a picture of its own, shown where the node is:
// a change of the node's transform (a shake, a slide) then moves the picture instead of
// building and drawing every node under it again. The picture holds the node's box grown by
// `margin` UI pixels each way, on whole physical pixels; what its nodes draw further out is not
// shown, and only the node's own clip cuts the picture. What they draw must fill the picture
// with opaque colour: it is shown opaque, hiding what lies under it.
struct UiPicture {
    render::Vec2 margin;
    friend bool operator==(const UiPicture&, const UiPicture&) = default;
};

// A node under a `UiPicture` node drawn over its picture instead of into it, with what lies
// under it: for what changes often (a flicker, a fading glow), which would otherwise draw the
// picture again at each change. It moves with the picture and is drawn after all of it, so it
// should come after the picture's other nodes in drawing order.
struct UiOverPicture {
    friend bool operator==(const UiOverPicture&, const UiOverPicture&) = default;
};

// The render layers of the nodes drawn into pictures, one a picture; a picture past the last
// is drawn as its nodes would be without it.
inline constexpr uint32_t UI_PICTURE_FIRST_LAYER = 20;
inline constexpr uint32_t UI_PICTURE_LAYERS = 11;

}  // namespace dunavrel_engine::ui
