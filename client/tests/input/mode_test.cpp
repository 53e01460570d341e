// The input mode: the switch it starts from and the evidence that changes it.
#include <gtest/gtest.h>

#include "client/src/ui_kit/ui_kit.hpp"
#include "client/tests/input/devices.hpp"

namespace dunavrel_client::input {
namespace {

namespace engine = dunavrel_engine;

using testing::GamepadButton;
using testing::InputRig;

// Each case gets its own rig, because the switch is read from the variables the rig is built with.
TEST(InputMode, StartsFromTheTouchSwitch) {
    struct Case {
        const char* name;
        std::optional<std::string> value;
        InputMode mode;
    };
    // Only an unset variable and the exact text "0" start on the keyboard. "00" and "false" both
    // start on touch, so the value is compared as text and not read as a number or a yes/no word.
    const Case cases[] = {
        {"unset", std::nullopt, InputMode::KeyboardMouse},
        {"zero", "0", InputMode::KeyboardMouse},
        {"empty", "", InputMode::Touch},
        {"one", "1", InputMode::Touch},
        {"double zero", "00", InputMode::Touch},
        {"false", "false", InputMode::Touch},
    };
    for (const Case& c : cases) {
        std::map<std::string, std::string> vars;
        // The key is added only when the case has a value, since an absent variable and a present
        // one are different cases.
        if (c.value) vars["KOVARN_TOUCH"] = *c.value;
        InputRig rig(vars);
        EXPECT_EQ(rig.mode(), c.mode) << c.name;
    }
    // The DUNAVREL_ name is read first.
    InputRig renamed({{"DUNAVREL_TOUCH", "0"}, {"KOVARN_TOUCH", "1"}});
    // Had the KOVARN_ name won, its "1" would have given Touch, so this result shows which of the
    // two names decided.
    EXPECT_EQ(renamed.mode(), InputMode::KeyboardMouse);
}

TEST(InputMode, FollowsTheEvidenceOfTheFrame) {
    struct Case {
        const char* name;
        InputMode from;
        std::vector<KeyCode> keys;
        bool pad_button = false;
        bool touch = false;
        bool click = false;
        InputMode to;
    };
    // Read together, the rows rank the evidence: touch beats the pad and the pad beats a key.
    // Escape and an unidentified key count for nothing, so a mode survives them.
    const Case cases[] = {
        {"escape alone keeps the pad",
         InputMode::Gamepad,
         {KeyCode::Escape},
         false,
         false,
         false,
         InputMode::Gamepad},
        {"escape alone keeps touch",
         InputMode::Touch,
         {KeyCode::Escape},
         false,
         false,
         false,
         InputMode::Touch},
        {"an unidentified key keeps the pad",
         InputMode::Gamepad,
         {engine::input::unidentified_key(0x1a2)},
         false,
         false,
         false,
         InputMode::Gamepad},
        {"a key leaves the pad",
         InputMode::Gamepad,
         {KeyCode::KeyW},
         false,
         false,
         false,
         InputMode::KeyboardMouse},
        {"key and pad give the pad",
         InputMode::KeyboardMouse,
         {KeyCode::KeyW},
         true,
         false,
         false,
         InputMode::Gamepad},
        {"key and touch give touch",
         InputMode::KeyboardMouse,
         {KeyCode::KeyW},
         false,
         true,
         false,
         InputMode::Touch},
        {"pad and touch give touch", InputMode::Gamepad, {}, true, true, false, InputMode::Touch},
        {"a click leaves touch",
         InputMode::Touch,
         {},
         false,
         false,
         true,
         InputMode::KeyboardMouse},
        {"nothing keeps the mode", InputMode::Touch, {}, false, false, false, InputMode::Touch},
    };
    for (const Case& c : cases) {
        InputRig rig;
        // A pad is connected in every case, even where no pad button is pressed, so a connection
        // alone must not switch the mode: the last row stays on Touch with the pad present.
        const auto id = rig.connect(7);
        // The starting mode is written before the inputs, so that the one frame below weighs them
        // all at once against it.
        rig.world().resource_mut<InputMode>().bypass() = c.from;
        for (KeyCode k : c.keys) rig.keys().press(k);
        if (c.pad_button) rig.pad(id).buttons.press(GamepadButton::West);
        if (c.touch) rig.touch_start();
        if (c.click) rig.click();
        rig.frame();
        EXPECT_EQ(rig.mode(), c.to) << c.name;
    }
}

TEST(InputMode, AStickMovingIntoADirectionIsPadEvidence) {
    InputRig rig;
    const auto id = rig.connect(3);
    rig.pad(id).left_stick = {0.9f, 0.0f};
    rig.frame();
    // The navigation sees the stick move in the same frame or the next, in no set order.
    rig.frame();
    // The rig starts on the keyboard and no button was pressed, so only the stick can have brought
    // this mode.
    EXPECT_EQ(rig.mode(), InputMode::Gamepad);
}

TEST(InputMode, TheTouchLayoutFollowsAChangeOnly) {
    InputRig rig;
    // The lambda looks the resource up again on each call, so it sees what the latest frame wrote.
    auto layout = [&] { return rig.world().resource<ui_kit::TouchLayout>().on; };
    rig.touch_start();
    rig.frame();
    EXPECT_TRUE(layout());
    // Set by hand: a frame without a change of mode does not write it.
    rig.world().resource_mut<ui_kit::TouchLayout>().bypass().on = false;
    // The mode is already Touch here, so this second touch is evidence without a change, and the
    // hand-set false must survive the frame.
    rig.touch_start();
    rig.frame();
    EXPECT_FALSE(layout());
    rig.click();
    rig.frame();
    EXPECT_EQ(rig.mode(), InputMode::KeyboardMouse);
    EXPECT_FALSE(layout());
    // The click above left touch, so this touch is a real change again and turns the layout back
    // on over the hand-set value.
    rig.touch_start();
    rig.frame();
    EXPECT_TRUE(layout());
}

TEST(InputMode, StartValuesBeforeAnyInput) {
    InputRig rig;
    EXPECT_EQ(rig.world().resource<PressLatch>(), PressLatch{});
    EXPECT_EQ(rig.world().resource<MenuNav>(), MenuNav{});
    EXPECT_EQ(rig.world().resource<TouchPad>(), TouchPad{});
    EXPECT_EQ(rig.world().resource<remote_pad::RemotePads>(), remote_pad::RemotePads{});
    // Comparing with a fresh MenuNav passes whatever its defaults are, so this line pins the value
    // itself.
    EXPECT_EQ(rig.world().resource<MenuNav>().stick_dir, -1);
}

}  // namespace
}  // namespace dunavrel_client::input
