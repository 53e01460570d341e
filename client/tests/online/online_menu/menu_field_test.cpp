// The menu and the online menu on one record: what the player types in the menu's fields reaches
// the online menu's actions, and the room events the menu follows free the next create or join.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "client/src/shell/menu/menu.hpp"
#include "client/src/shell/menu_screen/menu_screen.hpp"
#include "client/src/shell/text_input/text_input.hpp"
#include "client/tests/online/online_menu/account_rig.hpp"
#include "client/tests/online/online_menu/rig.hpp"

namespace dunavrel_client::online_menu {
namespace {

namespace engine = dunavrel_engine;
using dunavrel_protocol::ClientMsg;
using dunavrel_protocol::RoomView;
using menu::AfterCommit;
using menu::ScreenKind;
using menu::TextEdit;
using menu::TextFieldKind;
using testing::last_of;

// The online menu's world with the menu's text fields and its room-event follower.
void add_menu_fields(engine::App& app) {
    // A message type is added only when the world lacks it, so the helper works on both rigs
    // whatever they have registered themselves.
    if (!app.world().has_message_type<audio::PlaySfx>()) app.add_message<audio::PlaySfx>();
    if (!app.world().has_message_type<net::NetEvent>()) app.add_message<net::NetEvent>();
    // The online menu reaches the text fields through this hook. It is set to the real function so
    // that a refused room code can open its field again.
    app.world().resource_mut<menu::Neighbours>()->open_text_input = &text_input::open_text_input;
}

// Puts a finished edit in the menu's record and commits it, which skips the key presses but runs
// the real commit. `AfterCommit::Nothing` keeps the commit from going on to a further step, so
// what follows comes from the field's kind.
void type_and_commit(engine::World& world, TextFieldKind kind, const std::string& text) {
    world.resource_mut<menu::MenuState>()->text_edit =
        TextEdit{text, 0.0f, false, AfterCommit::Nothing, kind};
    text_input::commit_text_field(world);
}

TEST(MenuFields, ATypedRoomCodeJoinsByItsNormalFormOrReopensTheField) {
    struct Case {
        std::string typed;
        std::string sent;  // empty: nothing goes out and the field opens again
    };
    // Spaces around the code and the dash are dropped and letters raised, so " ab-cd " goes out as
    // "ABCD". The refused ones are too short, too long, or four letters of which one is outside
    // ASCII.
    const std::vector<Case> cases = {
        {" ab-cd ", "ABCD"}, {"kq-zw", "KQZW"}, {"WXYZ", "WXYZ"},
        {"AB2", ""},         {"ABCDE", ""},     {"ÁBCD", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        testing::Rig rig;
        add_menu_fields(rig.app);
        rig.settings().player_name = "Ana";
        rig.link_up();
        type_and_commit(rig.world(), TextFieldKind::RoomCode, c.typed);
        const auto& edit = rig.menu().text_edit;
        if (c.sent.empty()) {
            EXPECT_TRUE(rig.sent().empty());
            ASSERT_TRUE(edit.has_value());
            EXPECT_EQ(edit->kind, TextFieldKind::RoomCode);
            // A refused code must not leave the menu waiting for a room, as no answer would ever
            // come to end the wait.
            EXPECT_FALSE(rig.online().awaiting_room);
        } else {
            const auto* join = last_of<ClientMsg::JoinRoom>(rig.sent());
            ASSERT_NE(join, nullptr);
            EXPECT_EQ(join->code, c.sent);
            // Exactly one message goes out, so the typed code is not also sent in its raw form.
            EXPECT_EQ(rig.sent().size(), 1u);
            EXPECT_TRUE(rig.online().awaiting_room);
        }
    }
}

TEST(MenuFields, ATypedSignInAddressAsksForTheCodeTrimmed) {
    testing::AccountRig rig;
    add_menu_fields(rig.app);
    rig.open(ScreenKind::SignInScreen);
    type_and_commit(rig.world(), TextFieldKind::Email, "  ana@mina.test ");
    ASSERT_EQ(rig.calls->size(), 1u);
    const std::string& body = rig.calls->front().body;
    // The quotes belong to the searched text: a space left on either side of the address would
    // stand between it and a quote and fail the match.
    EXPECT_NE(body.find("\"ana@mina.test\""), std::string::npos) << body;
    EXPECT_EQ(rig.online().login.email.find(' '), std::string::npos) << rig.online().login.email;
}

TEST(MenuFields, TheCopiedLinksToastShowsOnTheClockTheMenuReads) {
    testing::Rig rig;
    rig.room().code = "QRST";
    rig.set_frame_secs(0.5);  // the frame clock stops with the game; the menu reads real time
    rig.set_real_secs(100.0);
    copy_room_link(rig.world());
    // The toast is set at real time 100.0 and lasts three seconds, its end not included: still
    // shown at 102.9, gone at 103.0. Timed from the frame clock's 0.5 it would be long over by
    // 102.9.
    EXPECT_EQ(menu::shown_toast(rig.online(), 102.9), std::optional<uint8_t>(28));
    EXPECT_EQ(menu::shown_toast(rig.online(), 103.0), std::nullopt);
}

TEST(MenuFields, TheQueuesSecondsCountOnTheClockTheMenuReads) {
    testing::Rig rig;
    // The two clocks are set far apart so that a mix-up shows: a start taken from the frame clock
    // would lie at 500.0, after all the times read below.
    rig.set_frame_secs(500.0);
    rig.set_real_secs(40.0);
    join_ranked_queue(rig.world(), {0});
    ASSERT_TRUE(rig.online().ranked_search.has_value());
    const uint64_t queue = menu::screen_number(ScreenKind::RankedQueueScreen);
    menu_screen::SecondsFacts facts;
    facts.queue_joined_at = rig.online().ranked_search->started_at;
    // Whole seconds are shown, rounded down: joined at 40.0, the time 41.5 is 1.5 seconds later
    // and shows 1.
    for (const auto& [now, shown] : {std::pair{40.0, 0u}, {41.5, 1u}, {47.0, 7u}}) {
        facts.now = now;
        EXPECT_EQ(menu_screen::seconds_value(queue, facts), uint64_t{shown}) << now;
    }
}

// A room view, the room's end or a refusal each free the next create or join.
TEST(MenuFields, TheRoomEventsTheMenuFollowsFreeASecondCreate) {
    const std::vector<std::pair<std::string, net::NetEvent>> answers = {
        {"a room view", net::NetEvent{net::NetEvent::RoomUpdate{RoomView{}}}},
        {"the room's end", net::NetEvent{net::NetEvent::RoomLeft{}}},
        {"a refusal", net::NetEvent{net::NetEvent::Ended{dunavrel_protocol::DisconnectReason{
                          dunavrel_protocol::DisconnectKind::Server, {}}}}},
    };
    for (const auto& [name, answer] : answers) {
        SCOPED_TRACE(name);
        testing::Rig rig;
        add_menu_fields(rig.app);
        rig.settings().player_name = "Ana";
        rig.link_up();
        // The first create sets `awaiting_room`, which holds back another one until an answer
        // clears it.
        enter_room(rig.world(), false);
        ASSERT_TRUE(rig.online().awaiting_room);
        // The event is sent first and the follower run by hand after it, because it can only act
        // on events already in the world.
        rig.world().send(answer);
        (void)rig.world().run_system_cached<&menu::follow_room_events>();
        EXPECT_FALSE(rig.online().awaiting_room);
        // The room is cleared and the sent messages emptied, so the `CreateRoom` found below can
        // only come from the second call.
        rig.net().rules.room.reset();
        rig.sent().clear();
        enter_room(rig.world(), false);
        EXPECT_NE(last_of<ClientMsg::CreateRoom>(rig.sent()), nullptr) << "the second create";
    }
}

}  // namespace
}  // namespace dunavrel_client::online_menu
