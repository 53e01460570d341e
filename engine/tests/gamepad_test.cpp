// Gamepad ids and order, and raw gamepad events applied to the pads.
#include "engine/src/input/gamepad.hpp"

#include <SDL2/SDL_gamecontroller.h>
#include <gtest/gtest.h>

#include <vector>

namespace dunavrel_engine::input {
namespace {

// Feeds hand-made events and direct connects to a set of pads, then reads back ids, order,
// buttons, sticks and triggers. Pads are addressed by the native id that events carry, while the
// id handed out by connect marks one stay of a pad and changes when it comes back. Events act on
// the pads at once, and just-pressed edges stay until they are cleared. The name and SDL lookups
// at the end need no pad.
std::vector<std::int32_t> native_order(const Gamepads& pads) {
    std::vector<std::int32_t> out;
    for (const Gamepad& pad : pads.connected()) out.push_back(pad.native_id);
    return out;
}

TEST(Gamepads, IdsFollowArrivalAndAreNeverReused) {
    Gamepads pads;
    // Native ids arrive in falling order, 30 then 10, so a list sorted by native id would fail the
    // order check.
    const GamepadId a = pads.connect(30, "A");
    const GamepadId b = pads.connect(10, "B");
    EXPECT_LT(a, b);
    // Connecting a native id that is already present returns its current id and adds no second
    // pad.
    EXPECT_EQ(pads.connect(30, "A again"), a);
    EXPECT_EQ(native_order(pads), (std::vector<std::int32_t>{30, 10}));

    // A leaves: B moves to the front; A coming back goes behind B with a fresh id.
    EXPECT_TRUE(pads.disconnect(30));
    EXPECT_FALSE(pads.disconnect(30));
    EXPECT_EQ(native_order(pads), (std::vector<std::int32_t>{10}));
    EXPECT_EQ(pads.get(a), nullptr);
    const GamepadId a2 = pads.connect(30, "A");
    // Above b and therefore above a as well, so the id of the first stay cannot come to mean the
    // second.
    EXPECT_GT(a2, b);
    EXPECT_EQ(native_order(pads), (std::vector<std::int32_t>{10, 30}));
    ASSERT_NE(pads.get(b), nullptr);
    EXPECT_EQ(pads.get(b)->name, "B");
    EXPECT_EQ(pads.get_mut(a2)->native_id, 30);
}

// Sets just the fields a button event needs; the others keep their defaults.
GamepadEvent button(std::int32_t native, GamepadButton b, bool pressed) {
    GamepadEvent e;
    e.kind = GamepadEventKind::Button;
    e.native_id = native;
    e.button = b;
    e.pressed = pressed;
    return e;
}

GamepadEvent axis(std::int32_t native, GamepadAxis a, float value) {
    GamepadEvent e;
    e.kind = GamepadEventKind::Axis;
    e.native_id = native;
    e.axis = a;
    e.value = value;
    return e;
}

TEST(ApplyGamepadEvent, ButtonsSticksAndDpad) {
    Gamepads pads;
    // The kind is left at its default, which is a connection: the pad count below depends on it.
    GamepadEvent connected;
    connected.native_id = 5;
    connected.name = "Pad";
    apply_gamepad_event(pads, connected);
    ASSERT_EQ(pads.connected().size(), 1u);

    apply_gamepad_event(pads, button(5, GamepadButton::South, true));
    apply_gamepad_event(pads, button(5, GamepadButton::DPadLeft, true));
    apply_gamepad_event(pads, button(6, GamepadButton::North, true));  // no such pad
    apply_gamepad_event(pads, axis(5, GamepadAxis::LeftStickX, -0.5f));
    apply_gamepad_event(pads, axis(5, GamepadAxis::LeftStickY, 0.25f));
    apply_gamepad_event(pads, axis(5, GamepadAxis::RightStickY, -1.0f));
    const Gamepad& pad = pads.connected()[0];
    EXPECT_TRUE(pad.buttons.just_pressed(GamepadButton::South));
    EXPECT_FALSE(pad.buttons.pressed(GamepadButton::North));
    // Each axis event sets one component and leaves the other, so two events build this pair. The
    // values are exact in binary, which lets them be compared with ==.
    EXPECT_EQ(pad.left_stick, (Vec2{-0.5f, 0.25f}));
    EXPECT_EQ(pad.right_stick, (Vec2{0.0f, -1.0f}));
    EXPECT_EQ(pad.dpad(), (Vec2{-1.0f, 0.0f}));

    pads.clear_edges();
    // Only the edge goes; the button counts as held until a release arrives.
    EXPECT_FALSE(pads.connected()[0].buttons.just_pressed(GamepadButton::South));
    EXPECT_TRUE(pads.connected()[0].buttons.pressed(GamepadButton::South));

    GamepadEvent gone;
    gone.kind = GamepadEventKind::Disconnected;
    gone.native_id = 5;
    apply_gamepad_event(pads, gone);
    EXPECT_TRUE(pads.connected().empty());
}

// The button goes down somewhere above 0.7 and up to 0.75, and comes up from 0.65 to just below
// 0.7. Between the two it keeps its state: 0.7 is held after 0.75 but not after 0.65. The steps
// therefore share one pad and must stay in this order.
TEST(ApplyGamepadEvent, TriggersHoldTheirButtonWithHysteresis) {
    Gamepads pads;
    pads.connect(1, "Pad");
    const struct {
        float value;
        bool held;
    } steps[] = {{0.5f, false}, {0.75f, true}, {0.7f, true}, {0.65f, false},
                 {0.7f, false}, {1.0f, true},  {0.0f, false}};
    for (const auto& step : steps) {
        apply_gamepad_event(pads, axis(1, GamepadAxis::RightTrigger, step.value));
        const Gamepad& pad = pads.connected()[0];
        EXPECT_EQ(pad.buttons.pressed(GamepadButton::RightTrigger2), step.held) << step.value;
        // The analog value passes through unchanged, whether or not the button counts as held.
        EXPECT_EQ(pad.button_value(GamepadButton::RightTrigger2), step.value);
        EXPECT_FALSE(pad.buttons.pressed(GamepadButton::LeftTrigger2));
    }
}

TEST(GamepadButtonName, NamesRoundTripAndSdlButtonsMapByPosition) {
    // The cast needs the enumerators to run from 0 to the count without gaps.
    for (std::size_t i = 0; i < GAMEPAD_BUTTON_COUNT; ++i) {
        const auto b = static_cast<GamepadButton>(i);
        EXPECT_EQ(gamepad_button_from_name(gamepad_button_name(b)), b);
    }
    EXPECT_EQ(gamepad_button_name(GamepadButton::LeftTrigger2), "LeftTrigger2");
    EXPECT_EQ(gamepad_button_from_name("south"), std::nullopt);
    EXPECT_EQ(gamepad_button_from_sdl(SDL_CONTROLLER_BUTTON_A), GamepadButton::South);
    EXPECT_EQ(gamepad_button_from_sdl(SDL_CONTROLLER_BUTTON_B), GamepadButton::East);
    EXPECT_EQ(gamepad_button_from_sdl(SDL_CONTROLLER_BUTTON_X), GamepadButton::West);
    EXPECT_EQ(gamepad_button_from_sdl(SDL_CONTROLLER_BUTTON_Y), GamepadButton::North);
    EXPECT_EQ(gamepad_button_from_sdl(SDL_CONTROLLER_BUTTON_BACK), GamepadButton::Select);
    // SDL's shoulder is LeftTrigger here; the analog trigger below it is LeftTrigger2.
    EXPECT_EQ(gamepad_button_from_sdl(SDL_CONTROLLER_BUTTON_LEFTSHOULDER),
              GamepadButton::LeftTrigger);
    EXPECT_EQ(gamepad_button_from_sdl(SDL_CONTROLLER_BUTTON_DPAD_DOWN), GamepadButton::DPadDown);
    EXPECT_EQ(gamepad_button_from_sdl(SDL_CONTROLLER_BUTTON_TOUCHPAD), std::nullopt);
}

}  // namespace
}  // namespace dunavrel_engine::input
