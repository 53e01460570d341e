// The room lobby after a match, in the game's own window, against the stand-in as the server
// people play on (127.0.0.1, a free port, plain ws and http): the seed's first account presses
// the home screen's room card, makes a room, sets a short paint match with bots, starts it,
// watches it to its results and goes back to the room, which waits in its lobby with Start open
// again. With DUNAVREL_LOBBY_SHOTS naming a folder the lobby is pictured there
// (lobby-after-match.png). Every wait is bounded.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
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
#include "client/tests/support/match_driver.hpp"
#include "client/tests/support/signed_in_window.hpp"
#include "engine/src/input/keyboard.hpp"

namespace dunavrel_client::online_menu {
namespace {

namespace engine = dunavrel_engine;
using common::AppState;
using engine::input::KeyCode;
using menu::MenuRowKind;
using menu::screen_number;
using menu::ScreenKind;
using testing::MatchDriver;

// Frames until `done` holds, at most thirty seconds of wall time: the server plays the match on
// its own clock.
bool frames_until(MatchDriver& driver, const std::function<bool()>& done) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (std::chrono::steady_clock::now() < until) {
        driver.frame();
        if (done()) return true;
        std::this_thread::yield();
    }
    return false;
}

TEST(LobbyShots, TheRoomAfterAMatchWaitsInItsLobbyWithStartOpen) {
    const testing::PeopleStandIn server;
    MatchDriver driver(
        {{{"KOVARN_WINDOW", "1440x810"}, {"KOVARN_SEED", "42"}}, true, std::nullopt});
    driver.frame();
    engine::World& world = driver.world();
    {
        auto s = world.resource_mut<settings::Settings>();
        s->lang = settings::Language::En;
        s->server_url = server.stand_in->game_address();
        s->account_token = server.accounts->token_of(0);
    }
    driver.drawing(false);
    const net::Net& net = world.resource<net::Net>();
    const auto screen = [&] { return world.resource<menu::MenuState>().screen.kind; };
    ASSERT_TRUE(frames_until(driver, [&] { return net.welcome_text == "Ana Mineira"; }));

    ASSERT_TRUE(testing::focus_home_room_card(world, [&](KeyCode key) { driver.tap(key); }));
    driver.tap(KeyCode::Enter);
    ASSERT_EQ(screen(), screen_number(ScreenKind::PlayWithFriendsScreen));
    menu::apply_menu_action(world, menu::row_of(MenuRowKind::CreateRoom), 1, true);
    ASSERT_TRUE(frames_until(driver, [&] {
        return net::room(net) && screen() == screen_number(ScreenKind::RoomLobbyScreen);
    }));
    dunavrel_protocol::RoomSettings paint = net::room(net)->settings;
    paint.mode = dunavrel_core::Mode::Paint;
    paint.rules.time_secs = 3;
    paint.rules.wins_to_match = 1;
    paint.bots = true;
    send_room_settings(world, paint);
    ASSERT_TRUE(frames_until(driver, [&] {
        return net::room(net)->settings.mode == dunavrel_core::Mode::Paint &&
               menu::start_room_match_enabled(net);
    }));

    menu::apply_menu_action(world, menu::row_of(MenuRowKind::StartRoomMatch), 1, true);
    ASSERT_TRUE(frames_until(driver, [&] {
        size_t shown = 0;
        world.query<const results::ResultsOverlay>().each(
            [&](engine::Entity, const results::ResultsOverlay&) { ++shown; });
        return driver.state() == AppState::InMatch && shown > 0;
    })) << "the match ended on its clock in the results";
    driver.frames(70);  // past the results' guard second
    driver.world().send(testing::named_key(KeyCode::Enter, "Enter", true));
    driver.frame();
    driver.world().send(testing::named_key(KeyCode::Enter, "Enter", false));
    ASSERT_TRUE(frames_until(driver, [&] {
        return driver.state() == AppState::Menu &&
               screen() == screen_number(ScreenKind::RoomLobbyScreen) && net::room(net) &&
               net::room(net)->status == dunavrel_protocol::RoomStatus::Lobby;
    })) << "back in the room, which waits in its lobby";
    EXPECT_TRUE(menu::start_room_match_enabled(net)) << "a room with bots starts again at once";

    const char* dir = std::getenv("DUNAVREL_LOBBY_SHOTS");
    if (dir == nullptr) return;
    const std::filesystem::path file = std::filesystem::path(dir) / "lobby-after-match.png";
    driver.drawing(true);
    driver.frames(30);
    driver.save_window(file);
    EXPECT_TRUE(std::filesystem::exists(file));
}

}  // namespace
}  // namespace dunavrel_client::online_menu
