// The input plugin: keyboard, mouse, touch and gamepad state updated from this frame's messages.
#pragma once

#include "engine/src/app/app.hpp"
#include "engine/src/input/button_input.hpp"
#include "engine/src/input/gamepad.hpp"
#include "engine/src/input/key_code.hpp"
#include "engine/src/input/keyboard.hpp"
#include "engine/src/input/mouse.hpp"
#include "engine/src/input/touch.hpp"

namespace dunavrel_engine::input {

// The PreUpdate set of the systems below; systems that read input state order after it.
struct InputSystems {};

// Registers the input messages and the resources `ButtonInput<KeyCode>`,
// `ButtonInput<LogicalKey>`, `ButtonInput<MouseButton>`, `Touches` and `Gamepads`, and the
// systems that update them once a frame. Works without a window: messages sent by code (or
// direct presses) drive the same state.
void input_plugin(App& app);

// PreUpdate, in InputSystems: clear last frame's edges, then apply this frame's messages.
void keyboard_input_system(SystemCtx& ctx);
void mouse_button_input_system(SystemCtx& ctx);
void touch_input_system(SystemCtx& ctx);
void gamepad_event_system(SystemCtx& ctx);

}  // namespace dunavrel_engine::input
