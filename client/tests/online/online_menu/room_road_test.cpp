// Two players' whole programs, windowless, against the stand-in as the server people play on
// (127.0.0.1, a free port, plain ws and http): Ana presses the home screen's room card, makes a
// room on the play-with-friends screen and sets a short match; Bruno types its code into the
// code field; he gets ready, Ana starts, the match plays on the server's clock to its results,
// and from them both come back to the room, whose Start says what holds it and opens once Bruno
// is ready again. Real sockets; every wait is bounded.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "client/src/base/settings/settings.hpp"
#include "client/src/link/net/net.hpp"
#include "client/src/link/online_ui/online_ui.hpp"
#include "client/src/online/online_menu/online_menu.hpp"
#include "client/src/screens/lobby_screen/lobby_screen.hpp"
#include "client/src/shell/menu/menu.hpp"
#include "client/src/shell/results/results.hpp"
#include "client/tests/support/api_stand_in.hpp"
#include "client/tests/support/program_app.hpp"
#include "client/tests/support/signed_in_window.hpp"
#include "engine/src/input/keyboard.hpp"
#include "protocol/src/rooms/rules.hpp"

namespace dunavrel_client::online_menu {
namespace {

namespace engine = dunavrel_engine;
using common::AppState;
using engine::input::KeyCode;
using menu::MenuRowKind;
using menu::screen_number;
using menu::ScreenKind;
using testing::ProgramApp;

constexpr uint64_t HOME = screen_number(ScreenKind::HomeScreen);
constexpr uint64_t FRIENDS_ROOMS = screen_number(ScreenKind::PlayWithFriendsScreen);
constexpr uint64_t LOBBY = screen_number(ScreenKind::RoomLobbyScreen);

// A signed-in player's program, laid out on a window of its own size, its server the stand-in.
struct Player {
    Player(const std::string& address, const std::string& token)
        : program({{"KOVARN_SERVER", address}}, true, testing::LaidOut{1440, 810}) {
        program.frame();
        auto s = world().resource_mut<settings::Settings>();
        s->lang = settings::Language::En;
        s->server_url = address;
        s->account_token = token;
    }
    engine::World& world() { return program.world(); }
    const net::Net& net() { return world().resource<net::Net>(); }
    const online_ui::OnlineUi& online() { return world().resource<online_ui::OnlineUi>(); }
    uint64_t screen() { return world().resource<menu::MenuState>().screen.kind; }
    const dunavrel_protocol::RoomView* room() {
        const auto& r = net::room(net());
        return r ? &*r : nullptr;
    }
    void tap(KeyCode key) {
        program.key(key, true);
        program.frame();
        program.key(key, false);
        program.frame();
    }
    void tap_named(KeyCode key, const char* name) {
        world().send(testing::named_key(key, name, true));
        program.frame();
        world().send(testing::named_key(key, name, false));
        program.frame();
    }
    void row(MenuRowKind kind) {
        menu::apply_menu_action(world(), menu::row_of(kind), 1, true);
        program.frames(2);
    }
    bool results_shown() {
        size_t n = 0;
        world().query<const results::ResultsOverlay>().each(
            [&](engine::Entity, const results::ResultsOverlay&) { ++n; });
        return n > 0;
    }
    ProgramApp program;
};

// Frames of both players until `done` holds; at most thirty seconds of wall time (the server's
// clock plays the match in real time).
bool frames_until(Player& a, Player& b, const std::function<bool()>& done) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (std::chrono::steady_clock::now() < until) {
        a.program.frame();
        b.program.frame();
        if (done()) return true;
        std::this_thread::yield();
    }
    return false;
}

// From the home screen, the room card pressed with the keys.
void press_room_card(Player& p) {
    ASSERT_EQ(p.screen(), HOME);
    ASSERT_TRUE(testing::focus_home_room_card(p.world(), [&](KeyCode key) { p.tap(key); }));
    p.tap(KeyCode::Enter);
    ASSERT_EQ(p.screen(), FRIENDS_ROOMS);
}

// A paint match that its clock ends within a few seconds.
dunavrel_protocol::RoomSettings short_paint(dunavrel_protocol::RoomSettings s) {
    s.mode = dunavrel_core::Mode::Paint;
    s.rules.time_secs = 3;
    s.rules.wins_to_match = 1;
    s.bots = false;
    return s;
}

TEST(RoomRoad, TheHomeCardsRoomIsJoinedByItsTypedCodePlayedAndComesBackWithStartEnabled) {
    const testing::PeopleStandIn server;
    const std::string address = server.stand_in->game_address();
    Player ana(address, server.accounts->token_of(0));
    Player bruno(address, server.accounts->token_of(1));
    ASSERT_TRUE(frames_until(ana, bruno,
                             [&] {
                                 return ana.net().welcome_text == "Ana Mineira" &&
                                        bruno.net().welcome_text == "Bruno";
                             }))
        << "both signed in, each on a link of its own: "
        << ana.net().welcome_text.value_or("(none)") << " / "
        << bruno.net().welcome_text.value_or("(none)");

    // Ana: the room card, then a new room, whose lobby opens; she makes its match a short one.
    press_room_card(ana);
    ana.row(MenuRowKind::CreateRoom);
    ASSERT_TRUE(frames_until(ana, bruno, [&] { return ana.room() && ana.screen() == LOBBY; }));
    const std::string code = ana.room()->code;
    ASSERT_EQ(code.size(), 4u);
    send_room_settings(ana.world(), short_paint(ana.room()->settings));
    ASSERT_TRUE(frames_until(
        ana, bruno, [&] { return ana.room()->settings.mode == dunavrel_core::Mode::Paint; }));

    // Bruno: the room card, the code field, the code typed as a player types it, and Enter.
    press_room_card(bruno);
    bruno.row(MenuRowKind::RoomCodeField);
    ASSERT_TRUE(bruno.world().resource<menu::MenuState>().text_edit) << "the code field opened";
    for (const char c : code) {
        bruno.world().send(testing::typed_text(
            std::string(1, static_cast<char>(std::tolower(static_cast<unsigned char>(c))))));
        bruno.program.frame();
    }
    EXPECT_EQ(bruno.world().resource<menu::MenuState>().text_edit->text, code);
    bruno.tap_named(KeyCode::Enter, "Enter");
    ASSERT_TRUE(frames_until(ana, bruno, [&] {
        return bruno.room() && bruno.screen() == LOBBY && ana.room()->members.size() == 2;
    })) << "Bruno is in Ana's room";
    EXPECT_EQ(bruno.room()->code, code);
    EXPECT_FALSE(menu::start_room_match_enabled(ana.net())) << "Bruno is not ready yet";
    EXPECT_EQ(lobby_screen::lobby_waiting_text(settings::Language::En, *ana.room()),
              "Waiting for 1 player to get ready");

    // Ready, and the host's start: both play the match until its results.
    bruno.row(MenuRowKind::Ready);
    ASSERT_TRUE(
        frames_until(ana, bruno, [&] { return menu::start_room_match_enabled(ana.net()); }));
    ana.row(MenuRowKind::StartRoomMatch);
    ASSERT_TRUE(frames_until(ana, bruno, [&] {
        return ana.program.state() == AppState::InMatch &&
               bruno.program.state() == AppState::InMatch;
    })) << "both in the match";
    ASSERT_TRUE(frames_until(ana, bruno, [&] {
        return ana.results_shown() && bruno.results_shown();
    })) << "the match ended on its clock and both see the results";

    // Past the results' guard second, each takes the first option with Enter.
    ana.program.frames(70);
    bruno.program.frames(70);
    for (Player* p : {&ana, &bruno}) p->tap_named(KeyCode::Enter, "Enter");
    ASSERT_TRUE(frames_until(ana, bruno, [&] {
        return ana.program.state() == AppState::Menu && bruno.program.state() == AppState::Menu &&
               ana.screen() == LOBBY && bruno.screen() == LOBBY && ana.room() && bruno.room() &&
               ana.room()->status == dunavrel_protocol::RoomStatus::Lobby;
    })) << "both back in the room, which waits in its lobby";
    EXPECT_EQ(ana.room()->code, code);
    EXPECT_EQ(ana.room()->members.size(), 2u);
    // What holds the start now is Bruno's ready flag, which the match cleared, not the match.
    EXPECT_FALSE(menu::start_room_match_enabled(ana.net()));
    EXPECT_EQ(lobby_screen::lobby_waiting_text(settings::Language::En, *ana.room()),
              "Waiting for 1 player to get ready");
    // Bruno's own view of the room must have his flag cleared too before he toggles it: the
    // server's update may reach Ana a frame before him.
    ASSERT_TRUE(frames_until(ana, bruno, [&] {
        return bruno.room() && std::ranges::none_of(bruno.room()->members, [](const auto& m) {
                   return m.name == "Bruno" && m.ready;
               });
    }));
    bruno.row(MenuRowKind::Ready);
    ASSERT_TRUE(frames_until(ana, bruno, [&] { return menu::start_room_match_enabled(ana.net()); }))
        << "Start opens once Bruno is ready again";
    EXPECT_TRUE(dunavrel_protocol::room_can_start(*ana.room()));
}

}  // namespace
}  // namespace dunavrel_client::online_menu
