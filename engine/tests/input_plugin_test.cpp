// The input plugin in a headless app: messages of a frame become held and edge state.
#include "engine/src/input/input_plugin.hpp"

#include <gtest/gtest.h>

#include "engine/src/app/plugins.hpp"

namespace dunavrel_engine::input {
namespace {

// Runs a real app without a window and checks how queued input messages turn into state. A test
// sends messages, calls update once for a frame, then reads the resources; nothing sent shows
// before that update. Edges such as just pressed last for the frame whose messages caused them,
// while held state lasts until a release or a loss of focus. Each test gets its own app, so no key
// carries over between tests.
class InputPluginTest : public ::testing::Test {
  protected:
    InputPluginTest() { app.add_plugins<&headless_plugins, &input_plugin>(); }

    template <class M>
    void send(M message) {
        app.world().send(std::move(message));
    }
    const ButtonInput<KeyCode>& keys() { return app.world().resource<ButtonInput<KeyCode>>(); }
    const ButtonInput<LogicalKey>& logical() {
        return app.world().resource<ButtonInput<LogicalKey>>();
    }

    App app;
};

// The logical key is simply named after the physical one, so KeyW gives the named key "KeyW" and
// not the character a real layout would produce. Tests can then look both up by one name.
KeyboardInput key(KeyCode code, ButtonState state, bool repeat = false) {
    return {code, LogicalKey::named(key_code_name(code)), state, repeat, std::nullopt};
}

TEST_F(InputPluginTest, KeyEdgesLastOneFrameAndHeldKeysStay) {
    send(key(KeyCode::KeyW, ButtonState::Pressed));
    send(key(KeyCode::Space, ButtonState::Pressed));
    send(key(KeyCode::Space, ButtonState::Released));
    app.update();
    EXPECT_TRUE(keys().just_pressed(KeyCode::KeyW));
    EXPECT_TRUE(keys().pressed(KeyCode::KeyW));
    EXPECT_TRUE(logical().pressed(LogicalKey::named("KeyW")));
    // A tap shorter than a frame is still seen as pressed and released.
    EXPECT_TRUE(keys().just_pressed(KeyCode::Space));
    EXPECT_TRUE(keys().just_released(KeyCode::Space));
    EXPECT_FALSE(keys().pressed(KeyCode::Space));

    // A repeat of a key already held must not raise a second press edge.
    send(key(KeyCode::KeyW, ButtonState::Pressed, true));
    app.update();
    EXPECT_TRUE(keys().pressed(KeyCode::KeyW));
    EXPECT_FALSE(keys().just_pressed(KeyCode::KeyW));
    // No message about Space came in this frame, so its edge was cleared by the update itself.
    EXPECT_FALSE(keys().just_released(KeyCode::Space));

    send(key(KeyCode::KeyW, ButtonState::Released));
    app.update();
    EXPECT_TRUE(keys().just_released(KeyCode::KeyW));
    EXPECT_TRUE(keys().get_pressed().empty());
    EXPECT_TRUE(logical().get_pressed().empty());
}

TEST_F(InputPluginTest, LosingTheKeyboardReleasesEveryKey) {
    send(key(KeyCode::ArrowUp, ButtonState::Pressed));
    send(key(KeyCode::ShiftLeft, ButtonState::Pressed));
    app.update();
    // No release is sent for either key: this one message has to let go of both, in the physical
    // and in the logical state.
    send(KeyboardFocusLost{});
    app.update();
    EXPECT_TRUE(keys().get_pressed().empty());
    EXPECT_TRUE(keys().just_released(KeyCode::ArrowUp));
    EXPECT_TRUE(keys().just_released(KeyCode::ShiftLeft));
    EXPECT_TRUE(logical().get_pressed().empty());
}

// Guards change detection: clearing edges when there are none must not mark the resource as
// changed, or whatever watches its tick would react on every frame. The first update records the
// press, the second clears its edge, and the third has nothing to do.
TEST_F(InputPluginTest, AQuietFrameLeavesKeyStateUnchanged) {
    send(key(KeyCode::KeyA, ButtonState::Pressed));
    app.update();
    app.update();  // clears the edge: a change
    const Tick before = app.world().resource_ticks<ButtonInput<KeyCode>>()->changed;
    app.update();
    EXPECT_EQ(app.world().resource_ticks<ButtonInput<KeyCode>>()->changed, before);
    EXPECT_TRUE(keys().pressed(KeyCode::KeyA));
}

TEST_F(InputPluginTest, MouseTouchAndGamepadMessagesReachTheirState) {
    send(MouseButtonInput{MouseButton::Left, ButtonState::Pressed});
    send(TouchInput{TouchPhase::Started, {10, 20}, 7});
    GamepadEvent connected;
    connected.native_id = 3;
    connected.name = "Pad";
    send(connected);
    // Sent after the connection because a button event for an unknown pad is dropped. Its button
    // field keeps the default, which the check below shows to be South.
    GamepadEvent south;
    south.kind = GamepadEventKind::Button;
    south.native_id = 3;
    south.pressed = true;
    send(south);
    app.update();

    const World& w = app.world();
    EXPECT_TRUE(w.resource<ButtonInput<MouseButton>>().just_pressed(MouseButton::Left));
    EXPECT_TRUE(w.resource<Touches>().just_pressed(7));
    ASSERT_EQ(w.resource<Gamepads>().connected().size(), 1u);
    EXPECT_TRUE(w.resource<Gamepads>().connected()[0].buttons.just_pressed(GamepadButton::South));

    send(TouchInput{TouchPhase::Moved, {12, 20}, 7});
    app.update();
    EXPECT_FALSE(w.resource<ButtonInput<MouseButton>>().just_pressed(MouseButton::Left));
    EXPECT_TRUE(w.resource<ButtonInput<MouseButton>>().pressed(MouseButton::Left));
    ASSERT_NE(w.resource<Touches>().get_pressed(7), nullptr);
    // The touch went from (10, 20) to (12, 20) in this frame, hence (2, 0).
    EXPECT_EQ(w.resource<Touches>().get_pressed(7)->delta(), (Vec2{2, 0}));
    EXPECT_FALSE(w.resource<Gamepads>().connected()[0].buttons.just_pressed(GamepadButton::South));
    EXPECT_TRUE(w.resource<Gamepads>().connected()[0].buttons.pressed(GamepadButton::South));
}

}  // namespace
}  // namespace dunavrel_engine::input
