// Held and edge sets of buttons, and key events applied to them.
#include "engine/src/input/button_input.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "engine/src/input/keyboard.hpp"

namespace dunavrel_engine::input {
namespace {

// Replays short scripts of presses, releases and frame ends on a button set and compares the held
// state with the two edge states. Op::Clear stands for the end of a frame: it drops the edges and
// leaves held buttons held. The last test feeds key events through apply_keyboard_input into two
// such sets at once, one by KeyCode and one by LogicalKey.
enum class Op { Press, Release, ReleaseAll, Clear };

TEST(ButtonInput, EdgesFollowTheHeldState) {
    const struct {
        const char* name;
        std::vector<Op> ops;
        // What button 7 must report after the last op of the script, not after each step.
        bool held, just_pressed, just_released;
    } cases[] = {
        {"press", {Op::Press}, true, true, false},
        {"press twice", {Op::Press, Op::Press}, true, true, false},
        {"tap within one frame", {Op::Press, Op::Release}, false, true, true},
        {"release unheld", {Op::Release}, false, false, false},
        {"held across a frame", {Op::Press, Op::Clear}, true, false, false},
        {"pressed again while held", {Op::Press, Op::Clear, Op::Press}, true, false, false},
        {"released next frame", {Op::Press, Op::Clear, Op::Release}, false, false, true},
        {"release then press", {Op::Press, Op::Clear, Op::Release, Op::Press}, true, true, true},
        {"release all", {Op::Press, Op::Clear, Op::ReleaseAll}, false, false, true},
        {"release all unheld", {Op::ReleaseAll}, false, false, false},
    };
    for (const auto& c : cases) {
        // A new set for each case, so no held button or edge carries over from the script before.
        ButtonInput<int> buttons;
        for (const Op op : c.ops) {
            switch (op) {
                case Op::Press:
                    buttons.press(7);
                    break;
                case Op::Release:
                    buttons.release(7);
                    break;
                case Op::ReleaseAll:
                    buttons.release_all();
                    break;
                case Op::Clear:
                    buttons.clear();
                    break;
            }
        }
        EXPECT_EQ(buttons.pressed(7), c.held) << c.name;
        EXPECT_EQ(buttons.just_pressed(7), c.just_pressed) << c.name;
        EXPECT_EQ(buttons.just_released(7), c.just_released) << c.name;
        // Button 8 is in no script; it must stay unpressed whatever happens to 7.
        EXPECT_FALSE(buttons.pressed(8)) << c.name;
    }
}

TEST(ButtonInput, SetsKeepArrivalOrderAndEdgesCanBeConsumed) {
    ButtonInput<int> buttons;
    buttons.press(3);
    buttons.press(1);
    buttons.press(2);
    // 3, 1, 2 is neither sorted nor reversed, so only a set that keeps arrival order passes.
    EXPECT_EQ(std::vector<int>(buttons.get_pressed().begin(), buttons.get_pressed().end()),
              (std::vector<int>{3, 1, 2}));
    EXPECT_TRUE(buttons.any_pressed({9, 1}));
    EXPECT_FALSE(buttons.all_pressed({1, 9}));
    // The first call takes the edge and reports true, the second finds none left. The button
    // itself stays held.
    EXPECT_TRUE(buttons.clear_just_pressed(1));
    EXPECT_FALSE(buttons.clear_just_pressed(1));
    EXPECT_FALSE(buttons.just_pressed(1));
    EXPECT_TRUE(buttons.pressed(1));
    // Unlike release_all, which leaves a release edge for held buttons, reset_all drops three held
    // buttons and records no release.
    buttons.reset_all();
    EXPECT_TRUE(buttons.get_pressed().empty());
    EXPECT_TRUE(buttons.get_just_released().empty());
}

KeyboardInput key_event(KeyCode key, const char* ch, ButtonState state, bool repeat = false) {
    return {key, LogicalKey::character(ch), state, repeat, std::nullopt};
}

TEST(ApplyKeyboardInput, RepeatsAndTextOnlyEventsLeaveTheSetsAlone) {
    ButtonInput<KeyCode> keys;
    ButtonInput<LogicalKey> logical;
    apply_keyboard_input(keys, logical, key_event(KeyCode::KeyQ, "a", ButtonState::Pressed));
    EXPECT_TRUE(keys.just_pressed(KeyCode::KeyQ));
    EXPECT_TRUE(logical.just_pressed(LogicalKey::character("a")));

    // Without clearing both sets, the edges of the first press would remain and the two empty
    // checks below would fail.
    keys.clear();
    logical.clear();
    apply_keyboard_input(keys, logical, key_event(KeyCode::KeyQ, "a", ButtonState::Pressed, true));
    apply_keyboard_input(keys, logical,
                         key_event(TEXT_ONLY_KEY, "\xe4\xb8\xad", ButtonState::Pressed));
    EXPECT_TRUE(keys.get_just_pressed().empty());
    EXPECT_TRUE(logical.get_just_pressed().empty());
    // The one held key is KeyQ from the first event; the text-only event added no key.
    EXPECT_EQ(keys.get_pressed().size(), 1u);

    apply_keyboard_input(keys, logical, key_event(KeyCode::KeyQ, "a", ButtonState::Released));
    EXPECT_TRUE(keys.just_released(KeyCode::KeyQ));
    EXPECT_TRUE(logical.just_released(LogicalKey::character("a")));
    EXPECT_TRUE(keys.get_pressed().empty());
}

}  // namespace
}  // namespace dunavrel_engine::input
