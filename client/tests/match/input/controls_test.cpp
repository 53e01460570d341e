// Local player controls: the input byte from keys, pads, the touch pad and phones, the latch
// that keeps short presses, the pause presses and the first player's spectate presses.
#include <gtest/gtest.h>

#include "client/tests/match/input/devices.hpp"

namespace dunavrel_client::input {
namespace {

namespace engine = dunavrel_engine;

using testing::GamepadButton;
using testing::InputRig;

// The four players' default controls, each on the pad of its own index.
std::array<PlayerControls, MAX_LOCAL_PLAYERS> controls() {
    return settings::default_controls();
}

// Device state held by value, with no app or systems. `run` hands it to the packing overload that
// takes each device as an argument, so a test sets fields and reads the bytes at once. The latch
// lives here between `run` calls, so held stick directions and latched presses carry from one call
// to the next.
struct Pack {
    ButtonInput<KeyCode> keys;
    testing::Gamepads pads;
    std::array<PlayerControls, MAX_LOCAL_PLAYERS> players = controls();
    TouchPad touch;
    std::optional<remote_pad::RemotePads> phones;
    PressLatch latch;

    // Connects the pad on first use and finds it again after that. The order of first calls sets
    // the pad's index: `pad(1)` then `pad(2)` gives indexes 0 and 1, whatever the native numbers
    // are.
    Gamepad& pad(int32_t native) {
        if (Gamepad* p = pads.find_native(native)) return *p;
        return *pads.get_mut(pads.connect(native, "pad"));
    }
    std::vector<uint8_t> run(std::size_t count) {
        // The list is built anew on each call, because a connect or disconnect between calls
        // changes which pads there are and their indexes. The pointers go into `pads`, so they
        // must not outlive this call.
        std::vector<const Gamepad*> list;
        for (const Gamepad& p : pads.connected()) list.push_back(&p);
        return pack_local_inputs(count, keys, list, players, touch, phones ? &*phones : nullptr,
                                 latch);
    }
};

TEST(LocalControls, StickConversionKeepsAHeldDirectionWithALighterPush) {
    struct Case {
        const char* name;
        uint8_t held;
        float x, y;
        uint8_t bits;
    };
    // In order: the radius that starts a direction, the one that keeps it, and the full push that
    // a new direction needs while another is held. The push (0.3, -0.3) is about 0.42 long, under
    // 0.45, so up is not added; (0.5, -0.5) is about 0.71 long and adds it. The y here grows
    // downwards, the other way round from a pad's `left_stick`, where positive y gives up.
    const remote_pad::StickRadii radii{0.30f, 0.22f, 0.45f};
    const Case cases[] = {
        {"below the start radius", 0, 0.25f, 0.0f, 0},
        {"past it", 0, 0.5f, 0.0f, INPUT_RIGHT},
        {"held, lighter push", INPUT_RIGHT, 0.25f, 0.05f, INPUT_RIGHT},
        {"held, below the keep radius", INPUT_RIGHT, 0.2f, 0.0f, 0},
        {"held, no new direction under full", INPUT_RIGHT, 0.3f, -0.3f, INPUT_RIGHT},
        {"held, a new one at full", INPUT_RIGHT, 0.5f, -0.5f, INPUT_RIGHT | INPUT_UP},
        {"a diagonal from rest", 0, 0.7f, 0.7f, INPUT_RIGHT | INPUT_DOWN},
        {"at rest", 0, 0.0f, 0.0f, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(remote_pad::stick_to_directions(c.held, radii, c.x, c.y), c.bits) << c.name;
}

TEST(LocalControls, PackTable) {
    struct Case {
        const char* name;
        // A lambda without captures converts to this function pointer, so each row can change the
        // fresh `Pack` it is given.
        void (*setup)(Pack&);
        std::size_t count;
        std::vector<uint8_t> bytes;
    };
    const Case cases[] = {
        {"keys of two players",
         [](Pack& p) {
             // The first two keys are player 1's and the last two player 2's. The result has one
             // byte per player, in slot order.
             p.keys.press(KeyCode::KeyW);
             p.keys.press(KeyCode::KeyE);
             p.keys.press(KeyCode::ArrowLeft);
             p.keys.press(KeyCode::Enter);
         },
         2,
         {INPUT_UP | INPUT_DETONATOR, INPUT_LEFT | INPUT_ACTION}},
        {"d-pad left beats the stick right",
         [](Pack& p) {
             // The d-pad replaces the stick instead of joining it. If both were merged, the byte
             // would hold left and right together.
             p.pad(1).buttons.press(GamepadButton::DPadLeft);
             p.pad(1).left_stick = {1.0f, 0.0f};
         },
         1,
         {INPUT_LEFT}},
        {"full tilt at 45 degrees sets two bits",
         [](Pack& p) { p.pad(1).left_stick = {0.7071f, 0.7071f}; },
         1,
         {INPUT_UP | INPUT_RIGHT}},
        {"pad buttons",
         [](Pack& p) {
             p.pad(1).buttons.press(GamepadButton::South);
             p.pad(1).buttons.press(GamepadButton::East);
         },
         1,
         {INPUT_ACTION | INPUT_DETONATOR}},
        {"taunt with right and bomb lays dynamite only",
         [](Pack& p) {
             // With Q held, the direction and the bomb are not simply added up as their own bits:
             // three keys are down and the byte is a single bit.
             p.keys.press(KeyCode::KeyQ);
             p.keys.press(KeyCode::KeyD);
             p.keys.press(KeyCode::Space);
         },
         1,
         {0x10}},
        {"taunt on the pad",
         [](Pack& p) {
             // The stick is full up, which alone would set the up bit. North takes it out, and
             // without a bomb press the byte stays 0.
             p.pad(1).buttons.press(GamepadButton::North);
             p.pad(1).left_stick = {0.0f, 1.0f};
         },
         1,
         {0}},
        {"count 6 is 4", [](Pack&) {}, 6, {0, 0, 0, 0}},
        {"count 0 is nothing", [](Pack& p) { p.latch.latched = {INPUT_ACTION, 0, 0, 0}; }, 0, {}},
        {"touch reaches slot 0 only",
         [](Pack& p) {
             // Both fields go to the first player. The second byte stays 0 although two players
             // are packed.
             p.touch.bomb = 1;
             p.touch.dirs = INPUT_DOWN;
         },
         2,
         {INPUT_ACTION | INPUT_DOWN, 0}},
        {"a phone in slot 2 steers player 3 only, six bits",
         [](Pack& p) {
             p.phones.emplace();
             // The slot number is the player's index, so slot 2 fills the third byte. The held
             // byte is masked: 0xff comes out as `INPUT_BITS`, and the two top bits never reach
             // the packed input.
             p.phones->slots[2].held = 0xff;
         },
         4,
         {0, 0, INPUT_BITS, 0}},
        {"a pad index past the list reads no pad",
         [](Pack& p) {
             // Two pads are connected, so the valid indexes are 0 and 1, and index 2 finds
             // nothing. Player 1 gets 0 and does not fall back to another pad; player 2 still
             // reads index 1. The first pad's press goes to nobody.
             p.players[0].gamepad = 2;
             p.pad(1).buttons.press(GamepadButton::South);
             p.pad(2).buttons.press(GamepadButton::South);
         },
         2,
         {0, INPUT_ACTION}},
    };
    for (const Case& c : cases) {
        // A new `Pack` for each row, since the latch would otherwise bring the previous row's
        // stick directions along.
        Pack p;
        c.setup(p);
        // Copied after the setup, because the row with count 0 fills the latch there.
        const PressLatch before = p.latch;
        EXPECT_EQ(p.run(c.count), c.bytes) << c.name;
        // Packing for no players must not use up a latched press; it has to wait for a call that
        // really makes a byte for its player.
        if (c.count == 0) {
            EXPECT_EQ(p.latch, before) << c.name;
        }
    }
}

TEST(LocalControls, TheStickStartsAtThirtyHundredthsAndKeepsToTwentyTwo) {
    Pack p;
    Gamepad& pad = p.pad(1);
    // The order of the rows matters. A tilt of 0.25 gives up after 0.31, because the direction is
    // already held, but 0 after 0.21, because it was let go. All rows therefore share one `Pack`.
    const std::pair<float, uint8_t> script[] = {
        {0.29f, 0}, {0.31f, INPUT_UP}, {0.25f, INPUT_UP}, {0.21f, 0}, {0.25f, 0}};
    for (const auto& [tilt, bits] : script) {
        pad.left_stick = {0.0f, tilt};
        EXPECT_EQ(p.run(1), std::vector<uint8_t>{bits}) << tilt;
        // The latch is where the held direction is remembered for the next call, so it has to
        // match the byte just packed.
        EXPECT_EQ(p.latch.stick_dirs[0], bits) << tilt;
    }
}

TEST(LocalControls, APadDisconnectingShiftsTheIndexes) {
    Pack p;
    p.pad(10).buttons.press(GamepadButton::South);
    p.pad(20).buttons.press(GamepadButton::East);
    EXPECT_EQ(p.run(2), (std::vector<uint8_t>{INPUT_ACTION, INPUT_DETONATOR}));
    // Pad 20 moves from index 1 to index 0. Player 1 now gets its East press, and player 2 has no
    // pad left and gets 0. Code that keeps an index over a disconnect would read another pad.
    ASSERT_TRUE(p.pads.disconnect(10));
    EXPECT_EQ(p.run(2), (std::vector<uint8_t>{INPUT_DETONATOR, 0}));
}

TEST(LocalControls, ATapBetweenStepsReachesExactlyOneByte) {
    InputRig rig;
    // Pressed and released within one frame that runs no step: only the edge is left.
    rig.keys().press(KeyCode::Space);
    rig.keys().release(KeyCode::Space);
    rig.frame();
    EXPECT_EQ(rig.world().resource<PressLatch>().latched[0], INPUT_ACTION);
    // The first call takes the press out of the latch and the second finds nothing, so a tap acts
    // in one step even when several steps are packed in a row.
    EXPECT_EQ(pack_local_inputs(rig.world(), 1), std::vector<uint8_t>{INPUT_ACTION});
    EXPECT_EQ(pack_local_inputs(rig.world(), 1), std::vector<uint8_t>{0});
}

TEST(LocalControls, TheLatchGathersKeysPadsTouchAndPhones) {
    InputRig rig;
    // The only pad, so it has index 0 and belongs to player 1; the native number 4 plays no part
    // in that.
    const auto pad = rig.connect(4);
    rig.world().resource_mut<TouchPad>().bypass().pressed = INPUT_DETONATOR;
    auto& phones = rig.world().resource_mut<remote_pad::RemotePads>().bypass();
    // The two bits of 0xc0 lie outside the input bits. They are dropped on the way into the latch,
    // and just left arrives in slot 3.
    phones.slots[3].pressed = 0xc0 | INPUT_LEFT;
    rig.keys().press(KeyCode::Enter);                 // player 2's bomb
    rig.pad(pad).buttons.press(GamepadButton::East);  // player 1's detonate
    rig.frame();
    const PressLatch& latch = rig.world().resource<PressLatch>();
    EXPECT_EQ(latch.latched,
              (std::array<uint8_t, 4>{INPUT_DETONATOR, INPUT_ACTION, 0, INPUT_LEFT}));
    // The latch empties the phone's presses as it reads them. If they stayed, the next frame would
    // latch the same press again.
    EXPECT_EQ(rig.world().resource<remote_pad::RemotePads>().slots[3].pressed, 0);
    // A key held on is the packing's, not the latch's.
    rig.world().resource_mut<TouchPad>().bypass().pressed = 0;
    (void)pack_local_inputs(rig.world(), 4);
    // The packing just above emptied the latch, and `frame` cleared the edges. Enter and East are
    // still down, but without a new edge two more frames latch nothing.
    rig.frame();
    rig.frame();
    EXPECT_EQ(rig.world().resource<PressLatch>().latched, (std::array<uint8_t, 4>{}));
    // The held key and button still reach the bytes, since the packing reads the held state itself
    // besides the latch.
    EXPECT_EQ(pack_local_inputs(rig.world(), 2),
              (std::vector<uint8_t>{INPUT_DETONATOR, INPUT_ACTION}));
}

TEST(LocalControls, PausePressesAndSpectatePresses) {
    struct Case {
        const char* name;
        void (*setup)(Pack&);
        // Indexes of the players who pressed pause, counted from 0 and rising, whichever device
        // each press came from.
        std::vector<uint8_t> paused;
        bool bomb;
        bool detonate;
    };
    const Case cases[] = {
        {"nothing", [](Pack&) {}, {}, false, false},
        {"touch pause and player 3's key",
         [](Pack& p) {
             // Touch pause counts for player 1 and the P key for player 3, hence 0 and 2.
             p.touch.pause = 1;
             p.keys.press(KeyCode::KeyP);
         },
         {0, 2},
         false,
         false},
        {"a phone and a pad",
         [](Pack& p) {
             p.phones.emplace();
             // The phone in slot 3 is set before the pads, yet the result is 0, 1, 3: the order
             // follows the players and not the devices.
             p.phones->slots[3].pause_requested = true;
             p.pad(1).buttons.press(GamepadButton::Start);
             p.pad(2).buttons.press(GamepadButton::Start);
         },
         {0, 1, 3},
         false,
         false},
        {"player 1's bomb key", [](Pack& p) { p.keys.press(KeyCode::Space); }, {}, true, false},
        {"player 2's keys do not count",
         [](Pack& p) { p.keys.press(KeyCode::Enter); },
         {},
         false,
         false},
        {"player 1's pad",
         [](Pack& p) { p.pad(1).buttons.press(GamepadButton::East); },
         {},
         false,
         true},
        {"touch and phone presses",
         [](Pack& p) {
             // Touch and phone slot 0 both count for the first player, each for its own action.
             // The phone field is `pressed_now`, not the `pressed` that the latch empties.
             p.touch.pressed = INPUT_ACTION;
             p.phones.emplace();
             p.phones->slots[0].pressed_now = INPUT_DETONATOR;
         },
         {},
         true,
         true},
    };
    for (const Case& c : cases) {
        Pack p;
        c.setup(p);
        std::vector<const Gamepad*> list;
        for (const Gamepad& g : p.pads.connected()) list.push_back(&g);
        // Null when the row has no phones. The pointer is to const, so neither function can use up
        // a phone's press through it.
        const remote_pad::RemotePads* phones = p.phones ? &*p.phones : nullptr;
        EXPECT_EQ(pause_pressed_players(4, p.keys, list, p.players, p.touch, phones), c.paused)
            << c.name;
        EXPECT_EQ(
            action_just_pressed(p.keys, list, p.players, p.touch.pressed, phones, ACTION_BOMB),
            c.bomb)
            << c.name;
        EXPECT_EQ(
            action_just_pressed(p.keys, list, p.players, p.touch.pressed, phones, ACTION_DETONATE),
            c.detonate)
            << c.name;
    }
    // With one local player, the P key belongs to a player who is not in the count, so only the
    // touch pause is reported, as index 0.
    Pack online;
    online.keys.press(KeyCode::KeyP);
    online.touch.pause = 1;
    EXPECT_EQ(pause_pressed_players(1, online.keys, {}, online.players, online.touch, nullptr),
              std::vector<uint8_t>{0});
}

TEST(LocalControls, ConnectedPadsAreInIdOrder) {
    InputRig rig;
    const auto a = rig.connect(9);
    const auto b = rig.connect(2);
    const auto list = connected_gamepads(rig.world());
    // Stops the test on a wrong size, since the two lines below would read past the end of a
    // shorter list.
    ASSERT_EQ(list.size(), 2u);
    // The pad with native number 9 was connected first and comes first: the order is that of the
    // ids given on connect, not of the native numbers.
    EXPECT_EQ(list[0]->id, a);
    EXPECT_EQ(list[1]->id, b);
}

// With the framework's own input systems: a key that goes down and up within one frame still
// reaches the latch in that frame, because the module runs after them.
TEST(LocalControls, TheLatchRunsAfterTheFrameworksInput) {
    engine::App app;
    app.add_plugins<&engine::headless_plugins, &engine::input::input_plugin, &plugin>();
    using engine::input::ButtonState;
    using engine::input::KeyboardInput;
    KeyboardInput press;
    // A copy, so both messages name the same key and differ just in their state.
    press.key_code = KeyCode::KeyE;
    KeyboardInput release = press;
    release.state = ButtonState::Released;
    app.world().send(press);
    app.world().send(release);
    app.update();
    EXPECT_EQ(app.world().resource<PressLatch>().latched[0], INPUT_DETONATOR);
    // Takes the press out of the latch. The update after this one has no new edge, so the latch
    // must then stay empty.
    EXPECT_EQ(pack_local_inputs(app.world(), 1), std::vector<uint8_t>{INPUT_DETONATOR});
    app.update();
    EXPECT_EQ(app.world().resource<PressLatch>().latched[0], 0);
}

}  // namespace
}  // namespace dunavrel_client::input
