// Menu navigation: the reader's de-duplication, and the stick, d-pad repeat and hold-back of
// the navigation system frame by frame.
#include <gtest/gtest.h>

#include "client/tests/match/input/devices.hpp"
#include "engine/src/app/state.hpp"

namespace dunavrel_client::input {
namespace {

namespace engine = dunavrel_engine;

using testing::GamepadButton;
using testing::InputRig;
using enum NavAction;

// Runs the reader on hand-made device state, with no app. Each row fills all four sources and
// expects one list without duplicates: keys and pad buttons in action order, whatever the order of
// presses, and the stick's actions behind them. With Backspace pressed and the stick giving right
// and back, the result is back, then right: the second back is dropped and the rest is not sorted
// again.
TEST(MenuNavRead, GivesEachActionOnce) {
    struct Case {
        const char* name;
        std::vector<KeyCode> keys;
        std::vector<GamepadButton> buttons;
        std::vector<uint8_t> phone;
        std::vector<NavAction> stick;
        std::vector<NavAction> want;
    };
    const Case cases[] = {
        {"three confirm keys",
         {KeyCode::Enter, KeyCode::NumpadEnter, KeyCode::Space},
         {},
         {},
         {},
         {Confirm}},
        {"two up keys", {KeyCode::KeyW, KeyCode::ArrowUp}, {}, {}, {}, {Up}},
        {"a key and the d-pad", {KeyCode::ArrowUp}, {GamepadButton::DPadUp}, {}, {}, {Up}},
        {"keys in action order",
         {KeyCode::Escape, KeyCode::KeyD, KeyCode::KeyS},
         {},
         {},
         {},
         {Down, Right, Back}},
        {"pad buttons",
         {},
         {GamepadButton::Select, GamepadButton::Start, GamepadButton::DPadLeft},
         {},
         {},
         {Left, Confirm, Back}},
        {"phone values from 6 are dropped", {}, {}, {6, 1, 7, 9, 4, 1}, {}, {Down, Confirm}},
        {"stick presses after the keys",
         {KeyCode::Backspace},
         {},
         {},
         {Right, Back},
         {Back, Right}},
        {"other keys are nothing", {KeyCode::KeyQ, KeyCode::Tab}, {}, {}, {}, {}},
    };
    for (const Case& c : cases) {
        ButtonInput<KeyCode> keys;
        for (KeyCode k : c.keys) keys.press(k);
        testing::Gamepads pads;
        Gamepad* pad = pads.get_mut(pads.connect(1, "pad"));
        for (GamepadButton b : c.buttons) pad->buttons.press(b);
        remote_pad::RemotePads phones;
        // Phone values are action numbers, 1 for down and 4 for confirm. From {6, 1, 7, 9, 4, 1}
        // the values 6, 7 and 9 are dropped as out of range and the last 1 as a repeat.
        phones.slots[0].nav = c.phone;
        MenuNav nav;
        // Stands for what the navigation system would have left for this frame.
        nav.actions = c.stick;
        const std::vector<const Gamepad*> list{pad};
        EXPECT_EQ(read_menu_nav(keys, list, &phones, &nav), c.want) << c.name;
    }
    // A key held on gives its action once.
    ButtonInput<KeyCode> keys;
    keys.press(KeyCode::KeyW);
    // The reader accepts an empty pad list and null for both the phones and the navigation state.
    EXPECT_EQ(read_menu_nav(keys, {}, nullptr, nullptr), std::vector<NavAction>{Up});
    // Removes the edge while W stays down. The reader goes by edges, so the held key gives nothing
    // now.
    keys.clear();
    EXPECT_TRUE(read_menu_nav(keys, {}, nullptr, nullptr).empty());
}

struct NavRig : InputRig {
    // The base class is built first, so the app and its `Gamepads` exist by the time the pad is
    // connected.
    NavRig() { pad_id = connect(1); }
    Gamepad& gamepad() { return pad(pad_id); }
    // One frame; the navigation actions the screens read in it.
    std::vector<NavAction> step(double secs = 1.0 / 64.0) {
        std::vector<NavAction> seen;
        engine::update_by(
            app, std::chrono::duration_cast<engine::Duration>(std::chrono::duration<double>(secs)));
        seen = read_menu_nav(world());
        keys().clear();
        pads().clear_edges();
        return seen;
    }
    const MenuNav& nav() { return world().resource<MenuNav>(); }
    engine::input::GamepadId pad_id = 0;
};

TEST(MenuNavSystem, AHeldDpadRepeatsAfterADelay) {
    NavRig rig;
    rig.gamepad().buttons.press(GamepadButton::DPadRight);
    // Frames of 1/64 s: the first repeat after 0.34 s (frame 22), then every 0.11 s (7 frames).
    std::vector<int> presses;
    for (int frame = 0; frame < 40; ++frame) {
        const auto seen = rig.step();
        EXPECT_LE(seen.size(), 1u);
        if (!seen.empty()) {
            EXPECT_EQ(seen[0], Right);
            presses.push_back(frame);
        }
    }
    // The repeats fall due at 0.34, 0.45 and 0.56 s after the press. Frames 22, 29 and 36 are the
    // first at or past those times, at about 0.344, 0.453 and 0.563 s. Time left over counts
    // towards the next repeat: a fresh 0.11 s from frame 22 would end just after frame 29 and move
    // that press to frame 30.
    EXPECT_EQ(presses, (std::vector<int>{0, 22, 29, 36}));
}

TEST(MenuNavSystem, ALongFrameGivesOneRepeat) {
    NavRig rig;
    rig.gamepad().buttons.press(GamepadButton::DPadDown);
    EXPECT_EQ(rig.step(), std::vector<NavAction>{Down});
    // Together 0.3 s, still under the first delay of 0.34 s.
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(rig.step(0.1).empty());
    // This frame ends 0.8 s after the press and passes several due times, but gives one action.
    // The missed ones are not made up for, as the short frame after it shows.
    EXPECT_EQ(rig.step(0.5), std::vector<NavAction>{Down});
    EXPECT_TRUE(rig.step(0.01).empty());
}

TEST(MenuNavSystem, TheStickHasAStartAndAReleaseRadius) {
    NavRig rig;
    struct Step {
        float x, y;
        std::vector<NavAction> want;
        // The direction the system holds after the frame: -1 for none, 0 for up, 3 for right.
        int8_t dir;
    };
    const Step script[] = {
        {0.5f, 0.0f, {}, -1},                              // below the start radius
        {0.56f, 0.0f, {Right}, 3},                         // one press
        {0.4f, 0.0f, {}, 3},                               // kept, no new press
        {0.3f, 0.0f, {}, -1},                              // released
        {0.6f, 0.6f, {Right}, 3},                          // a tie goes horizontal
        {0.0f, 0.0f, {}, -1},      {0.0f, 0.6f, {Up}, 0},  // the stick's y grows upwards
        {0.65f, 0.6f, {}, 0},                              // up held: 0.65 is not above 1.15 x 0.6
        {0.7f, 0.6f, {Right}, 3},                          // 0.7 is
    };
    // The rows run on one rig, and each starts from the direction the row before it left. That is
    // why 0.4 keeps right after 0.56, while 0.5 from rest starts nothing. In the last two rows the
    // limit for leaving up is 1.15 x 0.6 = 0.69, which lies between 0.65 and 0.7.
    for (const Step& s : script) {
        rig.gamepad().left_stick = {s.x, s.y};
        EXPECT_EQ(rig.step(), s.want) << s.x << "," << s.y;
        EXPECT_EQ(rig.nav().stick_dir, s.dir) << s.x << "," << s.y;
    }
}

TEST(MenuNavSystem, TheStrongerStickOfTwoPadsDecides) {
    NavRig rig;
    const auto other = rig.connect(2);
    // The weaker push is on the pad connected first, so the result shows that strength decides and
    // not order. The sticks are not combined either: up does not appear beside left.
    rig.gamepad().left_stick = {0.0f, 0.7f};
    rig.pad(other).left_stick = {-0.9f, 0.0f};
    EXPECT_EQ(rig.step(), std::vector<NavAction>{Left});
}

TEST(MenuNavSystem, TheSeamsOfOtherModulesHoldTheStickBackOrLetItThrough) {
    struct Case {
        const char* name;
        bool in_match;
        // Puts in the resource through which another module tells the navigation what is going on.
        // A focused text field wins over an open pause menu, as the last row shows.
        void (*seam)(engine::World&);
        bool moves;
    };
    const Case cases[] = {
        {"a menu", false, [](engine::World&) {}, true},
        {"a focused text field", false,
         [](engine::World& w) { w.insert_resource(TextFieldFocused{true}); }, false},
        {"a binding capture", false,
         [](engine::World& w) { w.insert_resource(BindingCapture{true}); }, false},
        {"live play", true, [](engine::World&) {}, false},
        {"the pause menu over the match", true,
         [](engine::World& w) { w.insert_resource(PauseOpen{true}); }, true},
        {"a halted match", true, [](engine::World& w) { w.insert_resource(MatchHalted{true}); },
         true},
        {"a focused text field over the pause menu", true,
         [](engine::World& w) {
             w.insert_resource(PauseOpen{true});
             w.insert_resource(TextFieldFocused{true});
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NavRig rig;
        rig.app.init_state(common::AppState::Menu);
        rig.step();
        if (c.in_match) {
            // The new state is only requested here; the step after it applies the change, so the
            // match has begun before the seam is set.
            rig.world().resource_mut<engine::NextState<common::AppState>>()->set(
                common::AppState::InMatch);
            rig.step();
        }
        c.seam(rig.world());
        // Pushed only now, so that the one step read below is the stick's first frame away from
        // rest. Pushed earlier, left could already be the held direction and would give no new
        // press.
        rig.gamepad().left_stick = {-0.9f, 0.0f};
        const auto seen = rig.step();
        EXPECT_EQ(seen, c.moves ? std::vector<NavAction>{Left} : std::vector<NavAction>{});
    }
}

TEST(MenuNavSystem, LivePlayHoldsTheSticksBack) {
    NavRig rig;
    rig.app.init_state(common::AppState::Menu);
    rig.step();
    rig.world().resource_mut<engine::NextState<common::AppState>>()->set(common::AppState::InMatch);
    // The default value means not halted: the stick is held back after it, as in live play.
    rig.world().insert_resource(MatchHalted{});
    rig.step();
    rig.gamepad().left_stick = {-0.9f, 0.0f};
    rig.gamepad().buttons.press(GamepadButton::DPadUp);
    EXPECT_EQ(rig.step(), std::vector<NavAction>{Up});
    // 30 frames are about 0.47 s, longer than the 0.34 s delay, so a repeat that got through would
    // show up here.
    for (int i = 0; i < 30; ++i) EXPECT_TRUE(rig.step().empty());
    // The d-pad's own press reached the reader; the stick and the repeats did not.
    rig.gamepad().buttons.release(GamepadButton::DPadUp);
    for (int i = 0; i < 30; ++i) EXPECT_TRUE(rig.step().empty());
    // Left is still tracked while it is held back. The end of the hold-back is therefore no fresh
    // push and gives no press at once.
    EXPECT_EQ(rig.nav().stick_dir, 2);

    // The match pauses (the session says so): nothing at once, the first repeat 0.34 s later
    // (frame 22 of 1/64 s).
    rig.world().insert_resource(MatchHalted{true});
    std::vector<int> presses;
    for (int frame = 0; frame < 25; ++frame)
        if (!rig.step().empty()) presses.push_back(frame);
    // Index 21 is the 22nd frame, which ends 22/64 s, about 0.344 s, after the halt. The long hold
    // before it did not count towards the delay, or the press would have come sooner.
    EXPECT_EQ(presses, std::vector<int>{21});
}

}  // namespace
}  // namespace dunavrel_client::input
