// The input mode: the switch it starts from and the evidence that changes it.
#include <gtest/gtest.h>

#include "client/src/base/ui_kit/ui_kit.hpp"
#include "client/tests/match/input/devices.hpp"

namespace dunavrel_client::input {
namespace {

namespace engine = dunavrel_engine;

using testing::GamepadButton;
using testing::InputRig;

TEST(InputMode, StartsFromTheTouchSwitch) {
    struct Case {
        const char* name;
        std::optional<std::string> value;
        InputMode mode;
    };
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
        if (c.value) vars["KOVARN_TOUCH"] = *c.value;
        InputRig rig(vars);
        EXPECT_EQ(rig.mode(), c.mode) << c.name;
        // The touch layout starts with the mode, before any input changes it.
        EXPECT_EQ(rig.world().resource<ui_kit::TouchLayout>().on, c.mode == InputMode::Touch)
            << c.name;
    }
    // The DUNAVREL_ name is read first.
    InputRig renamed({{"DUNAVREL_TOUCH", "0"}, {"KOVARN_TOUCH", "1"}});
    EXPECT_EQ(renamed.mode(), InputMode::KeyboardMouse);
}

// What happens in one frame, as bits.
enum Evidence : unsigned {
    KEY = 1,      // KeyW
    ESCAPE = 2,   // Escape
    UNKNOWN = 4,  // a key without a name
    PAD = 8,      // a pad button
    TOUCH = 16,   // a touch starts
    CLICK = 32,   // a mouse button
    PHONE = 64,   // a phone sent input
};

TEST(InputMode, FollowsTheEvidenceOfTheFrame) {
    struct Case {
        const char* name;
        InputMode from;
        unsigned evidence;
        InputMode to;
    };
    using enum InputMode;
    const Case cases[] = {
        {"escape alone keeps the pad", Gamepad, ESCAPE, Gamepad},
        {"escape alone keeps touch", Touch, ESCAPE, Touch},
        {"a key without a name keeps the pad", Gamepad, UNKNOWN, Gamepad},
        {"a key leaves the pad", Gamepad, KEY, KeyboardMouse},
        {"escape and a key leave the pad", Gamepad, KEY | ESCAPE, KeyboardMouse},
        {"key and pad give the pad", KeyboardMouse, KEY | PAD, Gamepad},
        {"key and touch give touch", KeyboardMouse, KEY | TOUCH, Touch},
        {"pad and touch give touch", Gamepad, PAD | TOUCH, Touch},
        {"a click leaves touch", Touch, CLICK, KeyboardMouse},
        {"a phone counts as a pad", KeyboardMouse, PHONE, Gamepad},
        {"a phone does not leave touch", Touch, PHONE, Touch},
        {"nothing keeps the mode", Touch, 0, Touch},
    };
    for (const Case& c : cases) {
        InputRig rig;
        const auto id = rig.connect(7);
        rig.world().resource_mut<InputMode>().bypass() = c.from;
        if (c.evidence & KEY) rig.keys().press(KeyCode::KeyW);
        if (c.evidence & ESCAPE) rig.keys().press(KeyCode::Escape);
        if (c.evidence & UNKNOWN) rig.keys().press(engine::input::unidentified_key(0x1a2));
        if (c.evidence & PAD) rig.pad(id).buttons.press(GamepadButton::West);
        if (c.evidence & TOUCH) rig.touch_start();
        if (c.evidence & CLICK) rig.click();
        if (c.evidence & PHONE)
            rig.world().resource_mut<remote_pad::RemotePads>().bypass().menu_pad_input = true;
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
    EXPECT_EQ(rig.mode(), InputMode::Gamepad);
}

// Counts the frames in which the mode resource was marked changed.
struct ModeWrites {
    int count = 0;
};
void count_mode_writes(engine::SystemCtx& ctx) {
    ++ctx.resource_mut<ModeWrites>()->count;
}

TEST(InputMode, TheModeAndTheTouchLayoutAreWrittenOnAChangeOnly) {
    InputRig rig;
    rig.world().insert_resource(ModeWrites{});
    rig.app.add_systems(engine::Last, engine::system<&count_mode_writes>().run_if(
                                          engine::resource_changed<InputMode>()));
    rig.frame();
    const int first = rig.world().resource<ModeWrites>().count;
    auto layout = [&] { return rig.world().resource<ui_kit::TouchLayout>().on; };
    rig.touch_start();
    rig.frame();
    EXPECT_TRUE(layout());
    // Set by hand: a frame without a change of mode does not write it.
    rig.world().resource_mut<ui_kit::TouchLayout>().bypass().on = false;
    rig.touch_start();
    rig.frame();
    EXPECT_FALSE(layout());
    EXPECT_EQ(rig.world().resource<ModeWrites>().count, first + 1);
    rig.click();
    rig.frame();
    EXPECT_EQ(rig.mode(), InputMode::KeyboardMouse);
    EXPECT_FALSE(layout());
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
    EXPECT_EQ(rig.world().resource<MenuNav>().stick_dir, -1);
}

}  // namespace
}  // namespace dunavrel_client::input
