// The menu's input systems: the binding capture, the room events and the status notice's expiry.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "client/src/shell/menu/systems.hpp"
#include "client/tests/shell/menu/menu_rig.hpp"
#include "engine/src/ecs/system_state.hpp"
#include "engine/src/input/button_input.hpp"
#include "engine/src/input/gamepad.hpp"
#include "engine/src/input/key_code.hpp"
#include "engine/src/input/mouse.hpp"

namespace dunavrel_client::menu {
namespace {

namespace core = dunavrel_core;
namespace engine = dunavrel_engine;
using dunavrel_engine::input::ButtonInput;
using dunavrel_engine::input::GamepadButton;
using dunavrel_engine::input::KeyCode;
using dunavrel_engine::input::MouseButton;
using testing::MenuRig;

constexpr uint64_t systems_screen(ScreenKind kind) {
    return screen_number(kind);
}

template <auto System>
void run(MenuRig& rig) {
    // ASSERT_TRUE needs a function that returns void, and on failure it leaves this helper but not
    // the test that called it.
    ASSERT_TRUE(rig.world.run_system_cached<System>().has_value());
}

// Adds empty key and mouse inputs to the shared rig. A gamepad set is put in by press_pad when a
// case calls for one.
struct CaptureRig : MenuRig {
    CaptureRig() {
        world.insert_resource(ButtonInput<KeyCode>{});
        world.insert_resource(ButtonInput<MouseButton>{});
    }
    // A capture started at 0 s and armed.
    void capturing(uint8_t device, uint8_t action, uint64_t player) {
        // The cases use device 0 for keys and 1 for the pad. Action is the slot to fill and player
        // the index into the settings' players. The last value, 1, marks the capture as armed,
        // without which a run would spend itself on arming and ignore the input.
        state().capture = BindingCapture{device, action, player, 0.0f, 1};
    }
    void press(KeyCode key) { world.resource_mut<ButtonInput<KeyCode>>()->press(key); }
    void press_pad(GamepadButton button) {
        // The set is built from scratch with one connected pad and one button held, and is then
        // moved into the world, so the button must be pressed before the move.
        engine::input::Gamepads pads;
        const auto id = pads.connect(7, "pad");
        pads.get_mut(id)->buttons.press(button);
        world.insert_resource(std::move(pads));
    }
};

TEST(CaptureBindingInput, TakesTheFirstKeyOrButtonAfterItArms) {
    using Keys = std::array<std::optional<KeyCode>, settings::KEY_SLOTS>;
    // A slot is optional because a key can be taken away from it. An unbound slot holds nullopt.
    struct Case {
        std::string name;
        std::function<void(CaptureRig&)> act;
        bool still_waiting;
        std::vector<uint8_t> sounds;
        std::function<void(CaptureRig&)> check;
    };
    // Some checks below capture this by reference, so it has to be declared before the cases and
    // outlive them.
    const Keys defaults = settings::Settings{}.players[0].keys;
    // Sound 18 goes with a binding that was taken, 19 with a capture that was cancelled or ran
    // out, and no sound with one that still waits. Input that can't be bound neither ends the
    // capture nor makes a sound, so the player can go on to press another key.
    const std::vector<Case> cases = {
        {"the arming frame ignores its key",
         [](CaptureRig& rig) {
             // Starts unarmed. The run arms the capture and drops the K held in that same frame.
             // Without this step, a key that is down when the capture starts would be bound at
             // once.
             rig.state().capture = BindingCapture{0, 4, 0, 0.0f, 0};
             rig.press(KeyCode::KeyK);
         },
         true,
         {},
         [&](CaptureRig& rig) {
             EXPECT_EQ(rig.state().capture->armed, 1);
             EXPECT_EQ(rig.settings().players[0].keys, defaults);
         }},
        {"a click cancels",
         [](CaptureRig& rig) {
             rig.capturing(0, 4, 0);
             rig.world.resource_mut<ButtonInput<MouseButton>>()->press(MouseButton::Left);
             // Both a click and a key are down, so the case also settles their order: the click is
             // handled first and K isn't bound.
             rig.press(KeyCode::KeyK);
         },
         false,
         {19},
         [&](CaptureRig& rig) { EXPECT_EQ(rig.settings().players[0].keys, defaults); }},
        {"5.0 s still waits",
         [](CaptureRig& rig) {
             rig.capturing(0, 4, 0);
             // The limit is exclusive. A capture begun at 0 s has waited exactly 5 s here and goes
             // on, while the next case, at 5.01 s, ends it.
             rig.at_time(5.0);
         },
         true,
         {},
         nullptr},
        {"past 5 s it ends",
         [](CaptureRig& rig) {
             rig.capturing(0, 4, 0);
             rig.at_time(5.01);
         },
         false,
         {19},
         nullptr},
        {"a key that cannot be bound is ignored",
         [](CaptureRig& rig) {
             rig.capturing(0, 4, 0);
             rig.press(static_cast<KeyCode>(engine::input::UNIDENTIFIED_KEY_BASE + 0x7ff0));
         },
         true,
         {},
         nullptr},
        {"a key taken from another player",
         [](CaptureRig& rig) {
             rig.capturing(0, 4, 2);
             // K sits in another player's slot 5 while the capture fills slot 4 of player 2. The
             // old holder must be found across players and slots and emptied, so that K isn't left
             // bound twice.
             rig.settings().players[1].keys[5] = KeyCode::KeyK;
             rig.press(KeyCode::KeyK);
         },
         false,
         {18},
         [](CaptureRig& rig) {
             EXPECT_EQ(rig.settings().players[1].keys[5], std::nullopt);
             EXPECT_EQ(rig.settings().players[2].keys[4], KeyCode::KeyK);
         }},
        {"South to slot 2 swaps with slot 0",
         [](CaptureRig& rig) {
             rig.capturing(1, 2, 0);
             // Slot 2 holds East and slot 0 holds South. Binding South to slot 2 hands East back
             // to slot 0. Pad buttons are swapped where keys are cleared, so no pad slot ends up
             // empty.
             rig.settings().players[0].pad = {GamepadButton::South, GamepadButton::West,
                                              GamepadButton::East, GamepadButton::North};
             rig.press_pad(GamepadButton::South);
         },
         false,
         {18},
         [](CaptureRig& rig) {
             const auto& pad = rig.settings().players[0].pad;
             EXPECT_EQ(pad[0], GamepadButton::East);
             EXPECT_EQ(pad[2], GamepadButton::South);
         }},
        {"a pad button not listened to is ignored",
         [](CaptureRig& rig) {
             rig.capturing(1, 2, 0);
             rig.press_pad(GamepadButton::DPadUp);
         },
         true,
         {},
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new rig for each case, since settings, sounds and the capture would otherwise carry
        // over into the next one.
        CaptureRig rig;
        c.act(rig);
        run<&capture_binding_input>(rig);
        EXPECT_EQ(rig.state().capture.has_value(), c.still_waiting);
        EXPECT_EQ(rig.sounds(), c.sounds);
        // Cases without further checks pass nullptr, which makes an empty std::function. Calling
        // an empty one throws, so it is tested first.
        if (c.check) c.check(rig);
    }
}

NetEvent room_event(core::Mode mode, bool ranked) {
    RoomView room;
    room.settings.mode = mode;
    room.ranked = ranked;
    return NetEvent{NetEvent::RoomUpdate{room}};
}
NetEvent kind_event(uint8_t kind) {
    switch (kind) {
        case net::EVENT_ROOM_LEFT:
            return NetEvent{NetEvent::RoomLeft{}};
        case net::EVENT_QUEUE:
            return NetEvent{NetEvent::Queue{}};
        // Any kind other than the two above becomes a Matched event, so a new kind needs its own
        // case here.
        default:
            return NetEvent{NetEvent::Matched{}};
    }
}
// The end of a session by a server error of that index.
NetEvent status_event(uint16_t code) {
    dunavrel_protocol::ServerError error;
    // The cast does no range check, so the code passed must be the index of an enumerator in
    // ServerErrorKind.
    error.kind = static_cast<dunavrel_protocol::ServerErrorKind>(code);
    return NetEvent{
        NetEvent::Ended{DisconnectReason{dunavrel_protocol::DisconnectKind::Server, error}}};
}

// Each case sets up a stack, sends one event and runs the system once. It then compares the top
// screen, the kinds beneath it from the bottom up, and the sounds played.
TEST(FollowRoomEvents, MovesTheScreensWithTheRoom) {
    struct Case {
        std::string name;
        std::function<void(MenuRig&)> before;
        NetEvent event;
        uint64_t screen;
        std::vector<uint64_t> history;
        std::vector<uint8_t> sounds;
    };
    auto on = [](ScreenKind kind, std::vector<uint64_t> below) {
        // The returned lambda runs after this call has ended, so it copies kind and below.
        // Captured by reference, they would dangle.
        return [=](MenuRig& rig) { rig.on(kind, below); };
    };
    const uint64_t LOBBY = systems_screen(ScreenKind::RoomLobbyScreen);
    // The bare numbers are screen kinds: 0 home, 3 PlayWithFriendsScreen, 4 the lobby, 6
    // RankedScreen, 7 RankedQueueScreen and 11 FriendsScreen. A room found from the queue takes
    // the queue's place, so {0, 6} stays as it was, while from RankedScreen the lobby is pushed
    // and {0} grows to {0, 6}. When the room goes, the lobby must leave the stack even if it is
    // covered: friends over {0, 3, 4} stays on top with {0, 3} beneath.
    const std::vector<Case> cases = {
        {"a ranked room on the queue replaces it",
         on(ScreenKind::RankedQueueScreen, {0, 6}),
         room_event(core::Mode::Classic, true),
         LOBBY,
         {0, 6},
         {18}},
        {"a ranked room on the ranked screen pushes it",
         on(ScreenKind::RankedScreen, {0}),
         room_event(core::Mode::Classic, true),
         LOBBY,
         {0, 6},
         {18}},
        {"a room of mode 5 is ignored",
         on(ScreenKind::PlayWithFriendsScreen, {0}),
         room_event(core::Mode::Campaign, false),
         3,
         {0},
         {}},
        {"a friends' room opens the lobby",
         on(ScreenKind::PlayWithFriendsScreen, {0}),
         room_event(core::Mode::Paint, false),
         LOBBY,
         {0, 3},
         {18}},
        {"a room while leaving is dropped",
         [](MenuRig& rig) {
             rig.on(ScreenKind::PlayWithFriendsScreen, {0});
             // A room update can still arrive after the player has chosen to leave. With this flag
             // set it is dropped, or it would open the lobby again.
             rig.online().left_room = true;
         },
         room_event(core::Mode::Paint, false),
         3,
         {0},
         {}},
        {"BadToken on friends over the lobby pops",
         [](MenuRig& rig) {
             rig.on(ScreenKind::FriendsScreen, {0, 3, 4});
             // The room still stands here, so the lobby beneath is a valid screen to return to.
             // The next case has no lobby under the friends screen and goes home with an empty
             // history.
             rig.in_room(0, 0);
         },
         status_event(14),
         LOBBY,
         {0, 3},
         {}},
        {"BadToken on friends alone goes home",
         on(ScreenKind::FriendsScreen, {0}),
         status_event(14),
         0,
         {},
         {}},
        {"an error on the lobby without a room goes to the tab",
         on(ScreenKind::RoomLobbyScreen, {0, 3}),
         status_event(3),
         3,
         {0},
         {19}},
        {"the room gone from the rules over the lobby",
         on(ScreenKind::RulesScreen, {0, 3, 4}),
         kind_event(net::EVENT_ROOM_LEFT),
         3,
         {0},
         {}},
        {"the room gone on friends over the lobby drops the lobby",
         on(ScreenKind::FriendsScreen, {0, 3, 4}),
         kind_event(net::EVENT_ROOM_LEFT),
         11,
         {0, 3},
         {}},
        {"a match found",
         on(ScreenKind::RankedQueueScreen, {0, 6}),
         kind_event(net::EVENT_MATCHED),
         7,
         {0, 6},
         {18}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MenuRig rig;
        // Every case starts with an account token, so its absence after a BadToken event shows
        // that the system removed it.
        rig.settings().account_token = "t";
        c.before(rig);
        rig.world.send(c.event);
        run<&follow_room_events>(rig);
        std::vector<uint64_t> history;
        for (const ScreenMark& mark : rig.state().history) history.push_back(mark.screen.kind);
        EXPECT_EQ(rig.state().screen.kind, c.screen);
        EXPECT_EQ(history, c.history);
        EXPECT_EQ(rig.sounds(), c.sounds);
        // Comparing whole events picks out the two BadToken cases without another field in Case.
        if (c.event == status_event(14)) {
            EXPECT_FALSE(rig.settings().account_token);
        }
    }
}

// A room the server forgot (its restart answers the resume with a fresh session) takes the
// lobby back to the rooms' tab, and the tab's notice says the server lost it, not the player.
TEST(FollowRoomEvents, ARoomLostInTheLobbyLeavesANoticeOfTheServer) {
    MenuRig rig;
    // The notice is compared word for word below, so the language is fixed and not left to the
    // default.
    rig.settings().lang = settings::Language::En;
    rig.on(ScreenKind::RoomLobbyScreen, {0, 3});
    rig.world.send(NetEvent{
        NetEvent::Ended{DisconnectReason{dunavrel_protocol::DisconnectKind::SeatLost, {}}}});
    run<&follow_room_events>(rig);
    EXPECT_EQ(rig.state().screen.kind, systems_screen(ScreenKind::PlayWithFriendsScreen));
    // Stops the test when there is no notice, because the lines after it dereference the optional.
    ASSERT_TRUE(rig.online().notice);
    EXPECT_EQ(rig.online().notice->text,
              "The server no longer knows your room (it may have restarted)");
    EXPECT_EQ(rig.online().notice->kind, online_ui::NOTICE_WARNING);
}

TEST(FollowRoomEvents, AQueueEndingPopsTheQueueScreen) {
    MenuRig rig;
    rig.on(ScreenKind::RankedQueueScreen, {0, 6});
    // A search is set as running, so that the check at the end sees it cleared by the event. The
    // default-built Queue event counts as the end of the queue.
    rig.online().ranked_search = online_ui::RankedSearch{{0}, 0.0f};
    rig.world.send(kind_event(net::EVENT_QUEUE));
    run<&follow_room_events>(rig);
    EXPECT_EQ(rig.state().screen.kind, systems_screen(ScreenKind::RankedScreen));
    EXPECT_FALSE(rig.online().ranked_search);
}

TEST(FollowRoomEvents, TheStatusNoticeClearsAfterSixSecondsUnchanged) {
    struct Step {
        double at;
        // Goes into the error's secs field. The same number gives an equal error and another
        // number a different one, which is how a step says whether the error changed.
        uint64_t payload;
        bool shown;
    };
    struct Case {
        std::string name;
        std::vector<Step> steps;
    };
    // The age counts from when the error last changed. Unchanged since 0 s, it is still shown at
    // 6.0 s and gone at 6.5 s. In the second case each change restarts the count, so at 12 s the
    // current error is new and stays, although the total is well over six seconds.
    const std::vector<Case> cases = {
        {"unchanged for 6.5 s", {{0.0, 1, true}, {6.0, 1, true}, {6.5, 1, false}}},
        {"changing every 4 s", {{0.0, 1, true}, {4.0, 2, true}, {8.0, 3, true}, {12.0, 4, true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One rig serves all the steps of a case, because the system has to remember between runs
        // which error it showed and since when.
        MenuRig rig;
        for (const Step& step : c.steps) {
            rig.at_time(step.at);
            dunavrel_protocol::ServerError cooldown;
            cooldown.kind = dunavrel_protocol::ServerErrorKind::QueueCooldown;
            cooldown.secs = static_cast<uint32_t>(step.payload);
            // Written again before every run, so an equal error that is reported anew must not
            // restart the count. At 6.5 s it has just been set, and its absence afterwards is the
            // system's own doing.
            rig.net().last_error =
                DisconnectReason{dunavrel_protocol::DisconnectKind::Server, cooldown};
            run<&follow_room_events>(rig);
            EXPECT_EQ(rig.online().shown_error.has_value(), step.shown) << step.at;
            // The shown copy and the error in net must go together. If the one in net stayed, the
            // next run would find it and could show it again.
            EXPECT_EQ(rig.net().last_error.has_value(), step.shown) << step.at;
        }
    }
}

}  // namespace
}  // namespace dunavrel_client::menu
