// SDL events translated into input messages, without a window.
#include "engine/src/input/sdl_events.hpp"

#include <gtest/gtest.h>

#include <cstring>

namespace dunavrel_engine::input {
namespace {

// Feeds hand-built SDL events through translate_sdl_event and checks the input messages that come
// out, with no window or device involved. The two builders fill in plain event structs; translate
// passes a list of them in order, with one window size, and collects the results in one vector.
// The tests run from keys and text through mouse, touch and gamepad axes to events that yield
// nothing.
SDL_Event key(Uint32 type, SDL_Scancode scancode, SDL_Keycode sym, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.scancode = scancode;
    e.key.keysym.sym = sym;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

SDL_Event text(const char* typed) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    // strncpy pads a short text with zeros, and the limit keeps the copy off the buffer's last
    // byte.
    std::strncpy(e.text.text, typed, sizeof e.text.text - 1);
    return e;
}

std::vector<InputMessage> translate(std::initializer_list<SDL_Event> events,
                                    Vec2 window = {1440, 810}) {
    std::vector<InputMessage> out;
    // One vector serves the whole list, so order counts: a text event can complete a press that an
    // earlier event put there.
    for (const SDL_Event& e : events) translate_sdl_event(e, window, out);
    return out;
}

TEST(TranslateSdlEvent, KeyPressCarriesTheTextTypedAfterIt) {
    const auto out = translate({key(SDL_KEYDOWN, SDL_SCANCODE_Q, SDLK_a), text("A"),
                                key(SDL_KEYDOWN, SDL_SCANCODE_Q, SDLK_a, true), text("A"),
                                key(SDL_KEYUP, SDL_SCANCODE_Q, SDLK_a),
                                key(SDL_KEYDOWN, SDL_SCANCODE_RETURN, SDLK_RETURN)});
    // Six events give four messages: both text events are folded into the press just before them.
    ASSERT_EQ(out.size(), 4u);
    const auto& press = std::get<KeyboardInput>(out[0]);
    EXPECT_EQ(press.key_code, KeyCode::KeyQ);  // an AZERTY "a" sits on the Q key
    // The logical key follows the keycode, which depends on the layout; the key code above follows
    // the scancode, the physical position.
    EXPECT_EQ(press.logical_key, LogicalKey::character("a"));
    // The capital comes from the text event, since the keycode alone stands for a lower-case
    // letter.
    EXPECT_EQ(press.text, "A");
    EXPECT_FALSE(press.repeat);
    const auto& repeat = std::get<KeyboardInput>(out[1]);
    EXPECT_TRUE(repeat.repeat);
    EXPECT_EQ(repeat.text, "A");
    const auto& release = std::get<KeyboardInput>(out[2]);
    EXPECT_EQ(release.state, ButtonState::Released);
    EXPECT_EQ(release.text, std::nullopt);
    EXPECT_EQ(std::get<KeyboardInput>(out[3]).text, std::nullopt);
}

TEST(TranslateSdlEvent, TextWithoutAKeyComesAsATextOnlyPress) {
    const auto out =
        translate({key(SDL_KEYUP, SDL_SCANCODE_A, SDLK_a), text("\xe4\xb8\xad"), text("!")});
    // A release cannot take text, so the first text opens a press of its own and the second is
    // appended to that: three events, two messages.
    ASSERT_EQ(out.size(), 2u);
    const auto& typed = std::get<KeyboardInput>(out[1]);
    EXPECT_EQ(typed.key_code, TEXT_ONLY_KEY);
    EXPECT_EQ(typed.text, "\xe4\xb8\xad!");
}

TEST(TranslateSdlEvent, MouseButtonsMotionAndWheel) {
    SDL_Event down{};
    down.type = SDL_MOUSEBUTTONDOWN;
    down.button.button = SDL_BUTTON_X1;
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 100;
    motion.motion.y = 40;
    motion.motion.xrel = -3;
    motion.motion.yrel = 2;
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.preciseY = 1.5f;
    wheel.wheel.preciseX = -0.5f;
    wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    SDL_Event from_touch = down;
    // SDL gives this id to mouse events it makes from touches. Such a press must be dropped, or
    // one tap would count as both a finger and a mouse button.
    from_touch.button.which = SDL_TOUCH_MOUSEID;

    const auto out = translate({down, motion, wheel, from_touch});
    // One message for the button, two for the motion (delta, then position), one for the wheel,
    // none for the touch press.
    ASSERT_EQ(out.size(), 4u);
    EXPECT_EQ(std::get<MouseButtonInput>(out[0]).button, MouseButton::Back);
    EXPECT_EQ(std::get<MouseMotion>(out[1]).delta, (Vec2{-3, 2}));
    EXPECT_EQ(std::get<CursorMoved>(out[2]).position, (Vec2{100, 40}));
    const auto& w = std::get<MouseWheel>(out[3]);
    EXPECT_EQ(w.unit, MouseScrollUnit::Line);
    // The flipped direction reverses both wheel axes: 1.5 becomes -1.5 and -0.5 becomes 0.5.
    EXPECT_EQ(w.y, -1.5f);
    EXPECT_EQ(w.x, 0.5f);
}

TEST(TranslateSdlEvent, FingersAreScaledToLogicalWindowPixels) {
    SDL_Event e{};
    e.type = SDL_FINGERDOWN;
    e.tfinger.fingerId = 12;
    e.tfinger.x = 0.5f;
    e.tfinger.y = 0.25f;
    SDL_Event up = e;
    up.type = SDL_FINGERUP;
    const auto out = translate({e, up}, {800, 600});
    ASSERT_EQ(out.size(), 2u);
    const auto& began = std::get<TouchInput>(out[0]);
    EXPECT_EQ(began.phase, TouchPhase::Started);
    EXPECT_EQ(began.id, 12u);
    // SDL reports fingers as fractions of the window: 0.5 of 800 is 400, 0.25 of 600 is 150.
    EXPECT_EQ(began.position, (Vec2{400, 150}));
    EXPECT_EQ(std::get<TouchInput>(out[1]).phase, TouchPhase::Ended);
}

TEST(TranslateSdlEvent, StickYIsFlippedToPointUp) {
    // SDL's stick y grows downwards, so -32768 must come out as +1, while x and the trigger keep
    // their sign. The raw range is lopsided, yet both ends must reach 1 in size: 32767 / 32768
    // falls short by about 0.00003, more than EXPECT_FLOAT_EQ lets through.
    const struct {
        Uint8 axis;
        Sint16 value;
        GamepadAxis expected_axis;
        float expected;
    } cases[] = {
        {SDL_CONTROLLER_AXIS_LEFTY, -32768, GamepadAxis::LeftStickY, 1.0f},
        {SDL_CONTROLLER_AXIS_LEFTY, 32767, GamepadAxis::LeftStickY, -1.0f},
        {SDL_CONTROLLER_AXIS_RIGHTY, 0, GamepadAxis::RightStickY, 0.0f},
        {SDL_CONTROLLER_AXIS_LEFTX, 32767, GamepadAxis::LeftStickX, 1.0f},
        {SDL_CONTROLLER_AXIS_LEFTX, -32768, GamepadAxis::LeftStickX, -1.0f},
        {SDL_CONTROLLER_AXIS_TRIGGERLEFT, 32767, GamepadAxis::LeftTrigger, 1.0f},
    };
    for (const auto& c : cases) {
        SDL_Event e{};
        e.type = SDL_CONTROLLERAXISMOTION;
        e.caxis.which = 3;
        e.caxis.axis = c.axis;
        e.caxis.value = c.value;
        const auto out = translate({e});
        ASSERT_EQ(out.size(), 1u);
        const auto& pad = std::get<GamepadEvent>(out[0]);
        EXPECT_EQ(pad.native_id, 3);
        EXPECT_EQ(pad.axis, c.expected_axis);
        EXPECT_FLOAT_EQ(pad.value, c.expected) << int{c.axis} << " " << c.value;
    }
}

TEST(TranslateSdlEvent, OtherEventsAddNothing) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_Event pad_button{};
    pad_button.type = SDL_CONTROLLERBUTTONDOWN;
    pad_button.cbutton.button = SDL_CONTROLLER_BUTTON_TOUCHPAD;
    EXPECT_TRUE(translate({quit, pad_button}).empty());
}

}  // namespace
}  // namespace dunavrel_engine::input
