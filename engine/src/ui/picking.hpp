// Pointer picking of UI nodes: hover, press and release, buttons, pointer events and focus.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/src/app/app.hpp"
#include "engine/src/render/math.hpp"

namespace dunavrel_engine::ui {

// How a node takes the pointer. Without the component a node blocks what lies below it and
// can be hovered.
struct Pickable {
    bool should_block_lower = true;
    bool is_hoverable = true;
    // Neither blocks nor hovers: the pointer goes through to what lies below.
    static constexpr Pickable ignore() { return {false, false}; }
    friend bool operator==(const Pickable&, const Pickable&) = default;
};

// The pointer's relation to a node, for nodes that carry it (written only on change).
enum class Interaction : uint8_t { None, Hovered, Pressed };

enum class ActivateOn : uint8_t { Press, Release };

// A node that fires `Activate` when pressed, or when released over it after a press on it.
struct Button {
    ActivateOn activate_on = ActivateOn::Release;
    friend bool operator==(const Button&, const Button&) = default;
};

// On the button a press began on, until the release. Removing it cancels the press: no
// activation on release and no pressed look.
struct Pressed {};

// A node that takes focus when pressed.
struct Focusable {};

// The focused node (a resource); a press outside every focusable node clears it.
struct UiFocus {
    std::optional<Entity> focused;
    friend bool operator==(const UiFocus&, const UiFocus&) = default;
};

// The pointer in UI pixels (a resource). Fed from the mouse and the first touch when the input
// plugin is present; code and tests may write it.
struct UiPointer {
    std::optional<render::Vec2> position;
    bool pressed = false;
    // Pressed and let go again within this frame (a quick click or tap): one whole click.
    bool clicked = false;
    friend bool operator==(const UiPointer&, const UiPointer&) = default;
};

// Pointer events, targeted at the topmost hoverable node and bubbling to its ancestors.
struct PointerOver {
    static constexpr bool bubbles = true;
};
struct PointerOut {
    static constexpr bool bubbles = true;
};
struct PointerPress {
    static constexpr bool bubbles = true;
};
struct PointerRelease {
    static constexpr bool bubbles = true;
};
// Targeted at a `Button` when it activates.
struct Activate {};

// The nodes under the pointer this frame, topmost first (a resource, for systems and tests).
struct UiHovered {
    std::vector<Entity> entities;
};

// PreUpdate, after the input systems: mouse and touch into `UiPointer`.
void read_pointer(SystemCtx& ctx);
// PreUpdate, after `read_pointer`: hit tests against last frame's layout, then events,
// `Interaction`, `Pressed` and focus.
void ui_picking(SystemCtx& ctx);

}  // namespace dunavrel_engine::ui
