// Mouse buttons, motion and wheel messages.
#pragma once

#include <cstdint>

#include "engine/src/input/keyboard.hpp"
#include "engine/src/input/vec2.hpp"

namespace dunavrel_engine::input {

enum class MouseButton : std::uint8_t { Left, Right, Middle, Back, Forward };

// One button event, in the order the platform delivered them.
struct MouseButtonInput {
    MouseButton button = MouseButton::Left;
    ButtonState state = ButtonState::Pressed;
};

// Relative motion of the mouse since the previous message, in logical window pixels.
struct MouseMotion {
    Vec2 delta;
};

// The cursor's new place over the window, in logical window pixels, origin top left.
struct CursorMoved {
    Vec2 position;
};

enum class MouseScrollUnit : std::uint8_t {
    Line,   // amounts count lines (wheel notches)
    Pixel,  // amounts count logical pixels (touchpads and smooth wheels)
};

// One wheel movement; y > 0 scrolls forward (away from the user), x > 0 to the right.
struct MouseWheel {
    MouseScrollUnit unit = MouseScrollUnit::Line;
    float x = 0.0f;
    float y = 0.0f;
};

}  // namespace dunavrel_engine::input
