// The input module: the device used last, the input byte of each local player with its press
// latch, and the menu-navigation actions every screen reads.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "client/src/base/settings/settings.hpp"
#include "client/src/link/remote_pad/remote_pad.hpp"
#include "core/src/state/game_types.hpp"
#include "engine/src/app/app.hpp"
#include "engine/src/input/button_input.hpp"
#include "engine/src/input/gamepad.hpp"
#include "engine/src/input/key_code.hpp"

namespace dunavrel_client::input {

using dunavrel_engine::input::ButtonInput;
using dunavrel_engine::input::Gamepad;
using dunavrel_engine::input::KeyCode;
using settings::PlayerControls;

// The kind of device the player used last, a resource.
enum class InputMode : uint8_t { KeyboardMouse = 0, Gamepad = 1, Touch = 2 };

// Bits of the input byte, one byte per local player and match step: the core's.
using dunavrel_core::INPUT_ACTION;
using dunavrel_core::INPUT_DETONATOR;
using dunavrel_core::INPUT_DOWN;
using dunavrel_core::INPUT_LEFT;
using dunavrel_core::INPUT_RIGHT;
using dunavrel_core::INPUT_UP;
inline constexpr uint8_t INPUT_DIRECTIONS = INPUT_UP | INPUT_DOWN | INPUT_LEFT | INPUT_RIGHT;
inline constexpr uint8_t INPUT_BITS = INPUT_DIRECTIONS | INPUT_ACTION | INPUT_DETONATOR;
inline constexpr std::size_t MAX_LOCAL_PLAYERS = 4;

// Actions as numbered in the controls: 0-3 directions, 4 bomb, 5 detonate, 6 pause, 7 taunt.
inline constexpr uint8_t ACTION_BOMB = 4;
inline constexpr uint8_t ACTION_DETONATE = 5;

// Presses kept between match steps, so that a press shorter than a step still reaches one.
struct PressLatch {
    std::array<uint8_t, MAX_LOCAL_PLAYERS> latched{};     // input bits per local player slot
    std::array<uint8_t, MAX_LOCAL_PLAYERS> stick_dirs{};  // direction bits each left stick holds
    friend bool operator==(const PressLatch&, const PressLatch&) = default;
};

// The on-screen touch controls of local player slot 0; written by the touch controls only.
struct TouchPad {
    uint8_t bomb = 0;      // the bomb button is held
    uint8_t detonate = 0;  // the detonate button is held
    uint8_t extra = 0;
    uint8_t pause = 0;             // the pause button was pressed
    std::optional<uint8_t> emote;  // picked on the emote wheel
    uint8_t dirs = 0;              // direction bits held on the pad
    uint8_t pressed = 0;           // bits first pressed this frame (bomb, detonate)
    friend bool operator==(const TouchPad&, const TouchPad&) = default;
};

// A menu-navigation action.
enum class NavAction : uint8_t { Up = 0, Down, Left, Right, Confirm, Back };

// Stick and d-pad state of the menu navigation between frames; `actions` holds this frame's
// stick and repeat presses. Directions: -1 none, else the value of the `NavAction`.
struct MenuNav {
    std::vector<NavAction> actions;
    float repeat_timer = 0.0f;  // seconds to the next repeat
    bool stick_moved = false;   // a stick entered a new direction this frame
    int8_t stick_dir = -1;
    int8_t held_dir = -1;
    friend bool operator==(const MenuNav&, const MenuNav&) = default;
};

// The initial mode: `KOVARN_TOUCH` set to anything but "0", the empty text included, is touch.
[[nodiscard]] InputMode initial_input_mode(const dunavrel_core::env::Environment& env);

// The connected gamepads in ascending id order; a player's gamepad index is a place in it.
[[nodiscard]] std::vector<const Gamepad*> connected_gamepads(const dunavrel_engine::World& world);

// The player's taunt key or (with a pad at the player's index) taunt button is held now.
[[nodiscard]] bool taunt_pressed(const ButtonInput<KeyCode>& keys, const PlayerControls& controls,
                                 std::span<const Gamepad* const> pads);

// The input bytes of the first min(count, 4) local players, slot 0 first; takes each slot's
// latched presses. Count 0 gives nothing and leaves the latch alone.
[[nodiscard]] std::vector<uint8_t> pack_local_inputs(
    std::size_t count, const ButtonInput<KeyCode>& keys, std::span<const Gamepad* const> pads,
    std::span<const PlayerControls, MAX_LOCAL_PLAYERS> controls, const TouchPad& touch,
    const remote_pad::RemotePads* phones, PressLatch& latch);
// The same over the world's devices, controls and latch.
[[nodiscard]] std::vector<uint8_t> pack_local_inputs(dunavrel_engine::World& world,
                                                     std::size_t count);

// The local player slots among the first min(count, 4) whose pause was just pressed, ascending.
[[nodiscard]] std::vector<uint8_t> pause_pressed_players(
    std::size_t count, const ButtonInput<KeyCode>& keys, std::span<const Gamepad* const> pads,
    std::span<const PlayerControls, MAX_LOCAL_PLAYERS> controls, const TouchPad& touch,
    const remote_pad::RemotePads* phones);
[[nodiscard]] std::vector<uint8_t> pause_pressed_players(const dunavrel_engine::World& world,
                                                         std::size_t count);

// Whether player slot 0 just pressed `action` (ACTION_BOMB or ACTION_DETONATE).
[[nodiscard]] bool action_just_pressed(const ButtonInput<KeyCode>& keys,
                                       std::span<const Gamepad* const> pads,
                                       std::span<const PlayerControls, MAX_LOCAL_PLAYERS> controls,
                                       uint8_t touch_pressed, const remote_pad::RemotePads* phones,
                                       uint8_t action);
[[nodiscard]] bool action_just_pressed(const dunavrel_engine::World& world, uint8_t action);

// This frame's navigation actions, each at most once: keys, pad buttons, stick and repeat
// presses, phone navigation. Changes nothing, so any number of screens may ask.
[[nodiscard]] std::vector<NavAction> read_menu_nav(const ButtonInput<KeyCode>& keys,
                                                   std::span<const Gamepad* const> pads,
                                                   const remote_pad::RemotePads* phones,
                                                   const MenuNav* nav);
[[nodiscard]] std::vector<NavAction> read_menu_nav(const dunavrel_engine::World& world);

// Seams: what holds the menu navigation back, written by the modules that own it. Each reads as
// false while its writer is absent.
// A text field is focused (the menu writes it): a stick or key does not move the menu focus.
struct TextFieldFocused {
    bool on = false;
};
// The controls screen waits for a key to bind (the menu writes it).
struct BindingCapture {
    bool on = false;
};
// The pause menu shows over the match (the pause writes it).
struct PauseOpen {
    bool on = false;
};
// The running match is paused or over (the session writes it).
struct MatchHalted {
    bool on = false;
};
// The tutorial's help pages show over the match (the tutorial writes it).
struct TutorialPageShowing {
    bool on = false;
};
// The map-rating question, the crate opening and this device used as another game's pad show.
struct MapRatingShowing {
    bool on = false;
};
struct CrateOpening {
    bool on = false;
};
struct LocalControllerActive {
    bool on = false;
};

// PreUpdate, after the framework's input, no order among them.
void update_menu_nav(dunavrel_engine::SystemCtx& ctx);
void update_input_mode(dunavrel_engine::SystemCtx& ctx);
void latch_presses(dunavrel_engine::SystemCtx& ctx);

// Inserts the resources (the phone-pad session included) and the three systems, and declares
// the seams above (their writers write them in PreUpdate before `update_menu_nav`).
void plugin(dunavrel_engine::App& app);

}  // namespace dunavrel_client::input
