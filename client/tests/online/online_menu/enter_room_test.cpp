// Creating and joining rooms: the code typed, the guest's name, the request on its way, the
// settings of a new room; and the room link on the clipboard.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>

#include "client/tests/online/online_menu/rig.hpp"
#include "client/tests/support/log_capture.hpp"

namespace dunavrel_client::online_menu {
namespace {

using dunavrel_protocol::ClientMsg;
using testing::last_of;
using testing::Rig;

// Records the text fields asked for.
struct FieldLog {
    std::vector<menu::TextFieldKind> opened;
};

// Swaps the menu's text field hook for one that notes the kind in the rig's own world. It must run
// before the call under test. The action to run after the commit is dropped, so an opened field
// never leads to a second request here.
void record_fields(Rig& rig) {
    rig.world().init_resource<FieldLog>();
    rig.world().resource_mut<menu::Neighbours>()->open_text_input =
        [](dunavrel_engine::World& w, menu::TextFieldKind kind, menu::AfterCommit) {
            w.resource_mut<FieldLog>()->opened.push_back(kind);
        };
}

TEST(EnterRoom, AJoinSendsTheCodeInItsCanonicalFormAndABadCodeOpensTheField) {
    struct Case {
        const char* typed;
        const char* sent;  // nullptr: the field opens and nothing goes out
    };
    // Spaces and the dash fall away and letters become capitals, so " ab-cd " is sent as ABCD.
    // Three or five characters are refused, and so is Á, which is not folded to A.
    const Case cases[] = {
        {" ab-cd ", "ABCD"}, {"wxyz", "WXYZ"},  {"AB2", nullptr},
        {"ABCDE", nullptr},  {"ÁBCD", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Rig rig;
        record_fields(rig);
        rig.settings().player_name = "Ana";
        // With the link up, an empty list of sent messages comes from the refused code and not
        // from a missing connection.
        rig.link_up();
        rig.online().room_code = c.typed;
        enter_room(rig.world(), true);
        const auto& opened = rig.world().resource<FieldLog>().opened;
        if (c.sent == nullptr) {
            EXPECT_TRUE(rig.sent().empty());
            EXPECT_EQ(opened, std::vector<menu::TextFieldKind>{menu::TextFieldKind::RoomCode});
            // A refused code must leave this flag down: while it is set enter_room sends nothing,
            // and the player could not try again with a corrected code.
            EXPECT_FALSE(rig.online().awaiting_room);
            continue;
        }
        ASSERT_NE(last_of<ClientMsg::JoinRoom>(rig.sent()), nullptr);
        EXPECT_EQ(last_of<ClientMsg::JoinRoom>(rig.sent())->code, c.sent);
        EXPECT_TRUE(opened.empty());
        EXPECT_TRUE(rig.online().awaiting_room);
    }
}

TEST(EnterRoom, NothingMoreGoesOutWhileARequestIsOnItsWay) {
    for (const bool join : {true, false}) {
        SCOPED_TRACE(join);
        Rig rig;
        rig.settings().player_name = "Ana";
        rig.link_up();
        rig.online().room_code = "ABCD";
        // Name, code and link are all in order, so this flag alone holds the request back, for a
        // join and for a new room alike.
        rig.online().awaiting_room = true;
        enter_room(rig.world(), join);
        EXPECT_TRUE(rig.sent().empty());
    }
}

TEST(EnterRoom, AGuestWithoutAUsableNameGetsTheNameFieldFirst) {
    Rig rig;
    record_fields(rig);
    // Spaces alone count as no name. A new room needs no code, so the name is the one thing left
    // to ask for.
    rig.settings().player_name = "   ";
    rig.link_up();
    enter_room(rig.world(), false);
    EXPECT_TRUE(rig.sent().empty());
    EXPECT_EQ(rig.world().resource<FieldLog>().opened,
              std::vector<menu::TextFieldKind>{menu::TextFieldKind::PlayerName});
}

TEST(EnterRoom, ANewRoomTakesTheSetupsModeRulesAndACheckedMap) {
    Rig rig;
    rig.settings().player_name = "Ana";
    rig.link_up();
    rig.choices().mode = dunavrel_core::Mode::BattleRoyale;
    rig.choices().rules[dunavrel_core::Mode::BattleRoyale].team_size = 4;
    // A fixed map that does not pass the check for this setup: the mode and the team size of 4 go
    // out as chosen, while the map falls back to the default MapChoice.
    rig.choices().maps[dunavrel_core::Mode::BattleRoyale] = dunavrel_core::MapChoice{
        dunavrel_core::MapChoiceTag::Fixed, dunavrel_core::ArenaIndex::Termal, {}};
    enter_room(rig.world(), false);
    const auto* create = last_of<ClientMsg::CreateRoom>(rig.sent());
    ASSERT_NE(create, nullptr);
    EXPECT_EQ(create->settings.mode, dunavrel_core::Mode::BattleRoyale);
    EXPECT_EQ(create->settings.rules.team_size, 4);
    EXPECT_EQ(create->settings.map, dunavrel_core::MapChoice{});
    EXPECT_TRUE(create->settings.bots);
    EXPECT_FALSE(create->settings.campaign.has_value());
}

TEST(RoomLink, KeepsHostAndPortAndIsSecureOnlyForASecureAddress) {
    // The scheme decides between https and http, the port stays, and a path such as /ws gives way
    // to /s/ and the code. A bare host counts as not secure.
    const std::pair<const char*, const char*> cases[] = {
        {"wss://h:8443/ws", "https://h:8443/s/ABCD"},
        {"ws://h:7000", "http://h:7000/s/ABCD"},
        {"h", "http://h/s/ABCD"},
        {"https://h", ""},  // the link refuses it: no link
    };
    for (const auto& [address, link] : cases)
        EXPECT_EQ(room_link(address, "ABCD"), link) << address;
}

TEST(RoomLink, GoesToTheClipboardWithItsToastOrTheFailureToast) {
    Rig rig;
    rig.settings().server_url = "wss://mina.example:8443/ws";
    rig.room().code = "QRST";
    rig.set_frame_secs(0.5);
    // The clock differs from the frame's 0.5 seconds, so a toast_at of 4.5 shows that the toast is
    // stamped with the elapsed time.
    rig.world().resource_mut<dunavrel_engine::RealTime>()->elapsed =
        std::chrono::duration_cast<dunavrel_engine::Duration>(std::chrono::duration<double>(4.5));
    copy_room_link(rig.world());
    EXPECT_EQ(rig.world().resource<testing::ClipboardLog>().texts,
              std::vector<std::string>{"https://mina.example:8443/s/QRST"});
    EXPECT_EQ(rig.online().toast, 28);
    EXPECT_DOUBLE_EQ(rig.online().toast_at, 4.5);

    rig.world().resource_mut<testing::ClipboardLog>()->refuse = true;
    // The capture has to exist before the call whose lines it collects; the count of newlines then
    // proves that the failure logs a single line.
    const dunavrel_client::testing::LogCapture log("dunavrel_client::online_menu");
    copy_room_link(rig.world());
    EXPECT_EQ(rig.online().toast, 31);
    const std::string lines = log.text();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), 1) << lines;
    EXPECT_NE(lines.find("warning the room link did not go to the clipboard"), std::string::npos)
        << lines;

    // An address the link refuses gives no link: nothing is copied, and the row says so.
    rig.world().resource_mut<testing::ClipboardLog>()->refuse = false;
    // The first address has a scheme that is not a WebSocket one, the second carries a user name
    // before the host.
    for (const char* address : {"https://mina.example", "wss://ana@mina.example/ws"}) {
        SCOPED_TRACE(address);
        rig.settings().server_url = address;
        // The refused copy above left toast 31 standing, so it is cleared; otherwise the check
        // would pass without a new toast.
        rig.online().toast = online_ui::NO_TOAST;
        const dunavrel_client::testing::LogCapture refused("dunavrel_client::online_menu");
        copy_room_link(rig.world());
        EXPECT_EQ(rig.online().toast, 31);
        // The one text is still the first link: neither the refusing clipboard nor these addresses
        // added another.
        EXPECT_EQ(rig.world().resource<testing::ClipboardLog>().texts.size(), 1u);
        EXPECT_NE(refused.text().find("no room link: the server address does not read"),
                  std::string::npos);
    }

    // No room is set up in this rig, so there is nothing to link to and the call leaves no toast,
    // not even the one for failure.
    Rig outside;
    copy_room_link(outside.world());
    EXPECT_EQ(outside.online().toast, online_ui::NO_TOAST);
}

TEST(EnsurePlayerName, AGuestWithoutANameGetsANumberedOneAndOthersKeepTheirs) {
    Rig rig;
    rig.settings().player_name = "   ";
    ensure_player_name(rig.world());
    // The whole name must match: the number has four digits and no leading zero, so it lies
    // between 1000 and 9999.
    EXPECT_TRUE(std::regex_match(rig.settings().player_name, std::regex("Zovuruz [1-9][0-9]{3}")))
        << rig.settings().player_name;

    Rig signed_in;
    signed_in.settings().player_name = " ";
    // The account token is what makes the difference: the name is just as blank as the guest's,
    // yet it is left untouched.
    signed_in.settings().account_token = "t";
    ensure_player_name(signed_in.world());
    EXPECT_EQ(signed_in.settings().player_name, " ");
}

}  // namespace
}  // namespace dunavrel_client::online_menu
