// Translation of SDL's input events into the engine's input messages.
#include "engine/src/input/sdl_events.hpp"

#include <SDL2/SDL_mouse.h>
#include <SDL2/SDL_touch.h>

#include <optional>

namespace dunavrel_engine::input {
namespace {

// Turns one SDL event at a time into engine input messages appended to the caller's list.
// translate_sdl_event switches on the event type, and the helpers map SDL's button and axis
// numbers, giving none for those the engine has no value for, which drops the event. Text is the
// one case that looks back: it is joined to the key press at the end of the list, so the list must
// still hold that press when its text arrives.
std::optional<MouseButton> mouse_button_from_sdl(std::uint8_t button) {
    switch (button) {
        case SDL_BUTTON_LEFT:
            return MouseButton::Left;
        case SDL_BUTTON_RIGHT:
            return MouseButton::Right;
        case SDL_BUTTON_MIDDLE:
            return MouseButton::Middle;
        case SDL_BUTTON_X1:
            return MouseButton::Back;
        case SDL_BUTTON_X2:
            return MouseButton::Forward;
        default:
            return std::nullopt;
    }
}

// Maps sticks and triggers alike; the caller flips the stick y axes afterwards.
std::optional<GamepadAxis> gamepad_axis_from_sdl(std::uint8_t axis) {
    switch (axis) {
        case SDL_CONTROLLER_AXIS_LEFTX:
            return GamepadAxis::LeftStickX;
        case SDL_CONTROLLER_AXIS_LEFTY:
            return GamepadAxis::LeftStickY;
        case SDL_CONTROLLER_AXIS_RIGHTX:
            return GamepadAxis::RightStickX;
        case SDL_CONTROLLER_AXIS_RIGHTY:
            return GamepadAxis::RightStickY;
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
            return GamepadAxis::LeftTrigger;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
            return GamepadAxis::RightTrigger;
        default:
            return std::nullopt;
    }
}

// Adds typed text to the last message if that is a key press, else sends it as a press of its own.
// Key down for A followed by the text "a" gives one message with text "a"; after a release or a
// mouse message, or on an empty list, the same text becomes a TEXT_ONLY_KEY press.
void attach_text(const char* text, std::vector<InputMessage>& out) {
    if (!out.empty()) {
        if (auto* key = std::get_if<KeyboardInput>(&out.back());
            key != nullptr && key->state == ButtonState::Pressed) {
            // An input method may deliver one press's text in several pieces.
            key->text = key->text.value_or(std::string{}) + text;
            return;
        }
    }
    // This is a press as well, so a further piece of text arriving next is appended to its `text`,
    // while its logical key keeps the first piece.
    out.emplace_back(KeyboardInput{TEXT_ONLY_KEY, LogicalKey::character(text), ButtonState::Pressed,
                                   false, std::string{text}});
}

}  // namespace

// Appends nothing, one message or, for mouse motion, two. `window_size` is used only to place
// touches.
void translate_sdl_event(const SDL_Event& event, Vec2 window_size, std::vector<InputMessage>& out) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const bool down = event.type == SDL_KEYDOWN;
            // The text starts as none and is filled in by attach_text if a text event follows. A
            // release never carries the repeat flag.
            out.emplace_back(KeyboardInput{key_code_from_scancode(event.key.keysym.scancode),
                                           logical_key_from_sdl_keycode(event.key.keysym.sym),
                                           down ? ButtonState::Pressed : ButtonState::Released,
                                           down && event.key.repeat != 0, std::nullopt});
            break;
        }
        case SDL_TEXTINPUT:
            // Empty text is skipped, since it would otherwise turn "no text" into an empty string
            // or add a press that types nothing.
            if (event.text.text[0] != '\0') attach_text(event.text.text, out);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // Touches are reported as touches; SDL's mouse copies of them would count twice.
            if (event.button.which == SDL_TOUCH_MOUSEID) break;
            const auto button = mouse_button_from_sdl(event.button.button);
            if (!button) break;
            out.emplace_back(MouseButtonInput{*button, event.type == SDL_MOUSEBUTTONDOWN
                                                           ? ButtonState::Pressed
                                                           : ButtonState::Released});
            break;
        }
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) break;
            // One SDL event holds both the relative motion and the new position, which are sent as
            // separate messages.
            out.emplace_back(MouseMotion{
                {static_cast<float>(event.motion.xrel), static_cast<float>(event.motion.yrel)}});
            out.emplace_back(CursorMoved{
                {static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)}});
            break;
        case SDL_MOUSEWHEEL: {
            if (event.wheel.which == SDL_TOUCH_MOUSEID) break;
            // With flipped scrolling SDL reports the amounts with opposite sign, so multiplying by
            // -1 restores the usual direction: -2 becomes 2.
            const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            out.emplace_back(MouseWheel{MouseScrollUnit::Line, event.wheel.preciseX * flip,
                                        event.wheel.preciseY * flip});
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const TouchPhase phase = event.type == SDL_FINGERDOWN ? TouchPhase::Started
                                     : event.type == SDL_FINGERUP ? TouchPhase::Ended
                                                                  : TouchPhase::Moved;
            // SDL gives finger positions as fractions of the window: x = 0.25 in a window 800 wide
            // becomes 200. The cast of the id to unsigned keeps distinct ids distinct.
            out.emplace_back(
                TouchInput{phase,
                           {event.tfinger.x * window_size.x, event.tfinger.y * window_size.y},
                           static_cast<std::uint64_t>(event.tfinger.fingerId)});
            break;
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            const auto button = gamepad_button_from_sdl(event.cbutton.button);
            if (!button) break;
            GamepadEvent pad;
            pad.kind = GamepadEventKind::Button;
            // In button and axis events `which` is the joystick's instance id, the id by which
            // `Gamepads` finds a pad.
            pad.native_id = event.cbutton.which;
            pad.button = *button;
            pad.pressed = event.type == SDL_CONTROLLERBUTTONDOWN;
            out.emplace_back(std::move(pad));
            break;
        }
        case SDL_CONTROLLERAXISMOTION: {
            const auto axis = gamepad_axis_from_sdl(event.caxis.axis);
            if (!axis) break;
            GamepadEvent pad;
            pad.kind = GamepadEventKind::Axis;
            pad.native_id = event.caxis.which;
            pad.axis = *axis;
            pad.value = axis_from_sdl(event.caxis.value);
            // SDL's stick y grows downwards; the engine's grows upwards.
            if (*axis == GamepadAxis::LeftStickY || *axis == GamepadAxis::RightStickY) {
                // Negated as a float, after scaling, because -32768 has no positive counterpart in
                // 16 bits.
                pad.value = -pad.value;
            }
            out.emplace_back(std::move(pad));
            break;
        }
        // Controller connection and removal events also end here, so no Connected or Disconnected
        // message comes from this function.
        default:
            break;
    }
}

}  // namespace dunavrel_engine::input
