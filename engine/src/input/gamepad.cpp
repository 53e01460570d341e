// Gamepad state, ids and the translation of SDL controller values.
#include "engine/src/input/gamepad.hpp"

#include <SDL2/SDL_gamecontroller.h>

#include <algorithm>
#include <array>
#include <utility>

namespace dunavrel_engine::input {
namespace {

// Keeps the connected gamepads and feeds them events whose raw SDL values can be translated by the
// helpers here. An event names its pad by native id; apply_gamepad_event finds the pad and updates
// its buttons, sticks or triggers, while other code looks pads up by the engine's own id. Triggers
// are kept twice, as an analog value and as a held button, and set_trigger keeps the two in step.
// The name table is indexed by the enum's value, so its order must follow GamepadButton.
constexpr std::array<std::string_view, GAMEPAD_BUTTON_COUNT> GAMEPAD_BUTTON_NAMES{
    "South",        "East",         "North",         "West",     "C",         "Z",    "LeftTrigger",
    "LeftTrigger2", "RightTrigger", "RightTrigger2", "Select",   "Start",     "Mode", "LeftThumb",
    "RightThumb",   "DPadUp",       "DPadDown",      "DPadLeft", "DPadRight",
};

// Catches a button added after DPadRight or a stale count, but not names in the wrong order or too
// few of them: missing entries would be empty strings.
static_assert(static_cast<std::size_t>(GamepadButton::DPadRight) + 1 == GAMEPAD_BUTTON_COUNT);

}  // namespace

// No range check: `button` must be a real enumerator.
std::string_view gamepad_button_name(GamepadButton button) {
    return GAMEPAD_BUTTON_NAMES[static_cast<std::size_t>(button)];
}

// Exact, case-sensitive match, the inverse of gamepad_button_name: "East" is entry 1 and gives the
// enumerator with value 1.
std::optional<GamepadButton> gamepad_button_from_name(std::string_view name) {
    for (std::size_t i = 0; i < GAMEPAD_BUTTON_COUNT; ++i) {
        if (GAMEPAD_BUTTON_NAMES[i] == name) return static_cast<GamepadButton>(i);
    }
    return std::nullopt;
}

// The two analog triggers report their travel even below the press threshold; other buttons give 0
// or 1.
float Gamepad::button_value(GamepadButton button) const {
    if (button == GamepadButton::LeftTrigger2) return left_trigger;
    if (button == GamepadButton::RightTrigger2) return right_trigger;
    return buttons.pressed(button) ? 1.0f : 0.0f;
}

// Opposite directions cancel out. Right and up together give (1, 1), which is longer than 1, so
// normalize it where length matters.
Vec2 Gamepad::dpad() const {
    return {button_value(GamepadButton::DPadRight) - button_value(GamepadButton::DPadLeft),
            button_value(GamepadButton::DPadUp) - button_value(GamepadButton::DPadDown)};
}

GamepadId Gamepads::connect(std::int32_t native_id, std::string name) {
    // Connecting a known device again returns its id and keeps its state and old name. After a
    // disconnect the same device gets a new id.
    if (const Gamepad* existing = find_native(native_id)) return existing->id;
    Gamepad pad;
    pad.id = next_id_++;
    pad.native_id = native_id;
    pad.name = std::move(name);
    // Ids only grow, so appending keeps the list sorted.
    pads_.push_back(std::move(pad));
    return pads_.back().id;
}

// Held buttons vanish with the pad, without just-released edges. Pointers to pads must not be kept
// across this call, as later pads shift down.
bool Gamepads::disconnect(std::int32_t native_id) {
    return std::erase_if(pads_, [&](const Gamepad& p) { return p.native_id == native_id; }) > 0;
}

Gamepad* Gamepads::find_native(std::int32_t native_id) {
    const auto it = std::ranges::find(pads_, native_id, &Gamepad::native_id);
    return it == pads_.end() ? nullptr : &*it;
}

const Gamepad* Gamepads::get(GamepadId id) const {
    // Binary search, valid because the list is sorted by id. With ids 1, 3 and 4, a search for 2
    // lands on 3, and the comparison turns that into null.
    const auto it = std::ranges::lower_bound(pads_, id, {}, &Gamepad::id);
    return it != pads_.end() && it->id == id ? &*it : nullptr;
}

Gamepad* Gamepads::get_mut(GamepadId id) {
    return const_cast<Gamepad*>(std::as_const(*this).get(id));
}

void Gamepads::clear_edges() {
    for (Gamepad& pad : pads_) pad.buttons.clear();
}

// Maps by position on the pad, so X is West and Y is North. LeftTrigger2 and RightTrigger2 are
// missing because SDL reports those as axes.
std::optional<GamepadButton> gamepad_button_from_sdl(int sdl_button) {
    switch (sdl_button) {
        case SDL_CONTROLLER_BUTTON_A:
            return GamepadButton::South;
        case SDL_CONTROLLER_BUTTON_B:
            return GamepadButton::East;
        case SDL_CONTROLLER_BUTTON_X:
            return GamepadButton::West;
        case SDL_CONTROLLER_BUTTON_Y:
            return GamepadButton::North;
        case SDL_CONTROLLER_BUTTON_BACK:
            return GamepadButton::Select;
        case SDL_CONTROLLER_BUTTON_GUIDE:
            return GamepadButton::Mode;
        case SDL_CONTROLLER_BUTTON_START:
            return GamepadButton::Start;
        case SDL_CONTROLLER_BUTTON_LEFTSTICK:
            return GamepadButton::LeftThumb;
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
            return GamepadButton::RightThumb;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            return GamepadButton::LeftTrigger;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            return GamepadButton::RightTrigger;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return GamepadButton::DPadUp;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return GamepadButton::DPadDown;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return GamepadButton::DPadLeft;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return GamepadButton::DPadRight;
        default:
            return std::nullopt;
    }
}

// -32768 divides to slightly below -1 and is clamped. The sign is kept, and SDL counts stick Y
// downwards.
float axis_from_sdl(std::int16_t value) {
    // The negative side has one step more than the positive one.
    return std::clamp(static_cast<float>(value) / 32767.0f, -1.0f, 1.0f);
}

// Any button other than LeftTrigger2 is taken as the right trigger.
void set_trigger(Gamepad& pad, GamepadButton trigger, float value) {
    float& stored = trigger == GamepadButton::LeftTrigger2 ? pad.left_trigger : pad.right_trigger;
    stored = std::clamp(value, 0.0f, 1.0f);
    // Between the two thresholds the button keeps its state, so a trigger resting near one does
    // not flicker. With thresholds of 0.6 and 0.4, say, 0.7 presses, 0.5 still holds and 0.3
    // releases.
    if (stored >= TRIGGER_PRESS_THRESHOLD) {
        pad.buttons.press(trigger);
    } else if (stored <= TRIGGER_RELEASE_THRESHOLD) {
        pad.buttons.release(trigger);
    }
}

void apply_gamepad_event(Gamepads& pads, const GamepadEvent& event) {
    if (event.kind == GamepadEventKind::Connected) {
        pads.connect(event.native_id, event.name);
        return;
    }
    if (event.kind == GamepadEventKind::Disconnected) {
        pads.disconnect(event.native_id);
        return;
    }
    Gamepad* pad = pads.find_native(event.native_id);
    // Input for a pad that is not connected is dropped; a Connected event has to come first.
    if (pad == nullptr) return;
    if (event.kind == GamepadEventKind::Button) {
        if (event.pressed) {
            pad->buttons.press(event.button);
        } else {
            pad->buttons.release(event.button);
        }
        return;
    }
    // Whatever kind is left counts as an axis event. Stick values are stored as given, without a
    // clamp or dead zone; trigger values are clamped in set_trigger.
    switch (event.axis) {
        case GamepadAxis::LeftStickX:
            pad->left_stick.x = event.value;
            break;
        case GamepadAxis::LeftStickY:
            pad->left_stick.y = event.value;
            break;
        case GamepadAxis::RightStickX:
            pad->right_stick.x = event.value;
            break;
        case GamepadAxis::RightStickY:
            pad->right_stick.y = event.value;
            break;
        case GamepadAxis::LeftTrigger:
            set_trigger(*pad, GamepadButton::LeftTrigger2, event.value);
            break;
        case GamepadAxis::RightTrigger:
            set_trigger(*pad, GamepadButton::RightTrigger2, event.value);
            break;
    }
}

}  // namespace dunavrel_engine::input
