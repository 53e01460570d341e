// Connected gamepads: buttons, d-pad, sticks, triggers, and their stable ids.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/src/input/button_input.hpp"
#include "engine/src/input/vec2.hpp"

namespace dunavrel_engine::input {

// Buttons by their place on the standard layout.
enum class GamepadButton : std::uint8_t {
    South,
    East,
    North,
    West,
    C,
    Z,
    LeftTrigger,    // left shoulder button
    LeftTrigger2,   // left analogue trigger, held past a threshold
    RightTrigger,   // right shoulder button
    RightTrigger2,  // right analogue trigger, held past a threshold
    Select,
    Start,
    Mode,
    LeftThumb,
    RightThumb,
    DPadUp,
    DPadDown,
    DPadLeft,
    DPadRight,
};

inline constexpr std::size_t GAMEPAD_BUTTON_COUNT = 19;

// The button's name, spelled as its enumerator ("South", "DPadUp").
std::string_view gamepad_button_name(GamepadButton button);
std::optional<GamepadButton> gamepad_button_from_name(std::string_view name);

// Ids grow with every connection and are never reused, so sorting by id gives the order in
// which the connected pads arrived, and that order holds while the same pads stay connected.
using GamepadId = std::uint64_t;

// One connected gamepad.
struct Gamepad {
    GamepadId id = 0;
    std::int32_t native_id = -1;  // the platform's instance id
    std::string name;
    ButtonInput<GamepadButton> buttons;
    Vec2 left_stick;             // each axis in [-1, 1]; y > 0 is up
    Vec2 right_stick;            // each axis in [-1, 1]; y > 0 is up
    float left_trigger = 0.0f;   // [0, 1]
    float right_trigger = 0.0f;  // [0, 1]

    // How far a button is pushed in [0, 1]: the analogue value of the two triggers, 0 or 1
    // for every other button.
    float button_value(GamepadButton button) const;

    // The d-pad as a vector: right minus left, up minus down.
    Vec2 dpad() const;
};

// Every connected gamepad, in ascending id order.
class Gamepads {
  public:
    // Adds the pad with platform id `native_id`; a pad already connected keeps its id.
    GamepadId connect(std::int32_t native_id, std::string name);

    // Removes the pad with platform id `native_id`; false when it was not connected.
    bool disconnect(std::int32_t native_id);

    Gamepad* find_native(std::int32_t native_id);
    const Gamepad* get(GamepadId id) const;
    Gamepad* get_mut(GamepadId id);

    std::span<const Gamepad> connected() const { return pads_; }
    std::span<Gamepad> connected_mut() { return pads_; }

    // Forgets every pad's just-pressed and just-released buttons.
    void clear_edges();

  private:
    std::vector<Gamepad> pads_;
    GamepadId next_id_ = 0;
};

// A request to rumble a pad; zero strengths stop it. Sent as a message by any system.
struct GamepadRumble {
    GamepadId gamepad = 0;
    float strong_motor = 0.0f;  // [0, 1], the low-frequency motor
    float weak_motor = 0.0f;    // [0, 1], the high-frequency motor
    std::uint32_t duration_ms = 0;
};

enum class GamepadAxis : std::uint8_t {
    LeftStickX,
    LeftStickY,  // y > 0 is up
    RightStickX,
    RightStickY,  // y > 0 is up
    LeftTrigger,
    RightTrigger,
};

enum class GamepadEventKind : std::uint8_t { Connected, Disconnected, Button, Axis };

// One raw gamepad event from the platform, applied to `Gamepads` by the input systems.
struct GamepadEvent {
    GamepadEventKind kind = GamepadEventKind::Connected;
    std::int32_t native_id = -1;
    std::string name;                             // Connected only
    GamepadButton button = GamepadButton::South;  // Button only
    bool pressed = false;                         // Button only
    GamepadAxis axis = GamepadAxis::LeftStickX;   // Axis only
    float value = 0.0f;  // Axis only, already in the engine's range and orientation
};

// Applies one event: connection, disconnection, a button or an axis of a connected pad.
void apply_gamepad_event(Gamepads& pads, const GamepadEvent& event);

// Trigger values at which the trigger buttons become held and stop being held.
inline constexpr float TRIGGER_PRESS_THRESHOLD = 0.75f;
inline constexpr float TRIGGER_RELEASE_THRESHOLD = 0.65f;

// The button of an SDL game-controller button (SDL_GameControllerButton); none for the ones
// without a place on the standard layout.
std::optional<GamepadButton> gamepad_button_from_sdl(int sdl_button);

// An SDL axis value (-32768 to 32767) as [-1, 1].
float axis_from_sdl(std::int16_t value);

// Moves a trigger to `value` and holds or releases its button with hysteresis.
void set_trigger(Gamepad& pad, GamepadButton trigger, float value);

}  // namespace dunavrel_engine::input
