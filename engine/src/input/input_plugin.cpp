// The input plugin: keyboard, mouse, touch and gamepad state updated from this frame's messages.
#include "engine/src/input/input_plugin.hpp"

namespace dunavrel_engine::input {

// Keeps the state of keyboard, mouse buttons, touches and gamepads in app resources, updated once
// a frame from queued messages. The plugin registers the messages and resources, then four
// PreUpdate systems, one per device. Each system notes whether last frame left edges behind,
// clears them, applies the new messages in order, and calls mark_changed() only if there was
// something to clear or apply. MouseMotion, CursorMoved, MouseWheel and GamepadRumble are only
// registered here; no system below reads them.
void input_plugin(App& app) {
    app.add_message<KeyboardInput>()
        .add_message<KeyboardFocusLost>()
        .add_message<MouseButtonInput>()
        .add_message<MouseMotion>()
        .add_message<CursorMoved>()
        .add_message<MouseWheel>()
        .add_message<TouchInput>()
        .add_message<GamepadEvent>()
        .add_message<GamepadRumble>()
        .init_resource<ButtonInput<KeyCode>>()
        .init_resource<ButtonInput<LogicalKey>>()
        .init_resource<ButtonInput<MouseButton>>()
        .init_resource<Touches>()
        .init_resource<Gamepads>();
    app.add_systems(PreUpdate,
                    group(system<&keyboard_input_system>(), system<&mouse_button_input_system>(),
                          system<&touch_input_system>(), system<&gamepad_event_system>())
                        .in_set<InputSystems>());
}

// Each system clears the edges without marking the resource changed, so that a frame without
// input leaves the state unchanged for change detection.

void keyboard_input_system(SystemCtx& ctx) {
    Mut<ButtonInput<KeyCode>> keys = ctx.resource_mut<ButtonInput<KeyCode>>();
    Mut<ButtonInput<LogicalKey>> logical = ctx.resource_mut<ButtonInput<LogicalKey>>();
    // Has to be read before the clear() calls, which empty these sets. A key pressed in one frame
    // counts as a change in the next frame too, even with no new message, because its just-pressed
    // entry goes away then.
    const bool had_edges =
        !keys.get().get_just_pressed().empty() || !keys.get().get_just_released().empty() ||
        !logical.get().get_just_pressed().empty() || !logical.get().get_just_released().empty();
    keys.bypass().clear();
    logical.bypass().clear();
    bool touched = had_edges;
    for (const KeyboardInput& event : ctx.read<KeyboardInput>()) {
        apply_keyboard_input(keys.bypass(), logical.bypass(), event);
        touched = true;
    }
    // Keys let go while another window had the keyboard never report a release.
    if (!ctx.read<KeyboardFocusLost>().empty()) {
        // Runs after the event loop, so a key pressed in the same frame as the focus loss is let
        // go as well.
        keys.bypass().release_all();
        logical.bypass().release_all();
        touched = true;
    }
    // One flag covers both resources, so a change to either marks both.
    if (touched) {
        keys.mark_changed();
        logical.mark_changed();
    }
}

void mouse_button_input_system(SystemCtx& ctx) {
    Mut<ButtonInput<MouseButton>> buttons = ctx.resource_mut<ButtonInput<MouseButton>>();
    bool touched =
        !buttons.get().get_just_pressed().empty() || !buttons.get().get_just_released().empty();
    buttons.bypass().clear();
    for (const MouseButtonInput& event : ctx.read<MouseButtonInput>()) {
        if (event.state == ButtonState::Pressed) {
            buttons.bypass().press(event.button);
        } else {
            buttons.bypass().release(event.button);
        }
        // Set for any message, even one that repeats the state the button already has.
        touched = true;
    }
    if (touched) buttons.mark_changed();
}

void touch_input_system(SystemCtx& ctx) {
    Mut<Touches> touches = ctx.resource_mut<Touches>();
    // A reference to the live state, not a copy, so `touched` must be worked out before clear()
    // runs.
    const Touches& before = touches.get();
    // Unlike the buttons, a non-empty iter() is enough here, so the resource can be marked in a
    // frame that brings no touch message.
    bool touched = !before.iter().empty() || !before.iter_just_pressed().empty() ||
                   !before.iter_just_released().empty() || !before.iter_just_cancelled().empty();
    touches.bypass().clear();
    for (const TouchInput& event : ctx.read<TouchInput>()) {
        touches.bypass().process(event);
        touched = true;
    }
    if (touched) touches.mark_changed();
}

void gamepad_event_system(SystemCtx& ctx) {
    Mut<Gamepads> pads = ctx.resource_mut<Gamepads>();
    bool touched = false;
    for (const Gamepad& pad : pads.get().connected()) {
        // Edges on a single pad are enough to mark the whole `Gamepads` resource.
        touched |=
            !pad.buttons.get_just_pressed().empty() || !pad.buttons.get_just_released().empty();
    }
    pads.bypass().clear_edges();
    for (const GamepadEvent& event : ctx.read<GamepadEvent>()) {
        apply_gamepad_event(pads.bypass(), event);
        touched = true;
    }
    if (touched) pads.mark_changed();
}

}  // namespace dunavrel_engine::input
