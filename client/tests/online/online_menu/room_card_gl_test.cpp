// The home screen's room card in the game's own window, against the stand-in's API on 127.0.0.1
// over https: with the keys and with the pointer it opens the play-with-friends screen, signed in
// (the account comes back and its request no longer holds the later ones) and signed out (the
// screen's sign-in leads to the sign-in screen and back). Every wait is a bounded count of frames.
#include <gtest/gtest.h>

#include <chrono>

#include "client/src/base/settings/settings.hpp"
#include "client/src/link/online_ui/online_ui.hpp"
#include "client/src/shell/menu/menu.hpp"
#include "client/tests/support/api_stand_in.hpp"
#include "client/tests/support/match_driver.hpp"
#include "client/tests/support/signed_in_window.hpp"
#include "engine/src/input/keyboard.hpp"
#include "tools/online_stand_in/stand_in.hpp"

namespace dunavrel_client::online_menu::room_card {
namespace {

namespace engine = dunavrel_engine;
using engine::input::KeyCode;
using menu::screen_number;
using menu::ScreenKind;
using testing::MatchDriver;

uint64_t screen(MatchDriver& driver) {
    return driver.world().resource<menu::MenuState>().screen.kind;
}

// Frames until `done` holds, at most ten seconds of wall time: the API's replies come from
// another thread.
template <typename Done>
bool settle(MatchDriver& driver, Done done) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done() && std::chrono::steady_clock::now() < until) driver.frame();
    return done();
}

enum class Press : uint8_t { Keys, Pointer };

// From the home screen: the room card pressed as a player does.
void press_room_card(MatchDriver& driver, Press how) {
    driver.frames(3);
    const auto card = testing::home_room_card(driver.world());
    ASSERT_TRUE(card) << "the home screen shows the room card";
    if (how == Press::Pointer) {
        driver.cursor(card->centre.x, card->centre.y);
        driver.frame();
        driver.mouse(true);
        driver.frame();
        driver.mouse(false);
        driver.frames(2);
        return;
    }
    ASSERT_TRUE(
        testing::focus_home_room_card(driver.world(), [&](KeyCode key) { driver.tap(key); }));
    driver.tap(KeyCode::Enter);
    driver.frames(2);
}

TEST(RoomCardGl, SignedInTheCardOpensTheRoomsScreenAndItsRequestEnds) {
    for (const Press how : {Press::Keys, Press::Pointer}) {
        SCOPED_TRACE(how == Press::Keys ? "keys" : "pointer");
        dunavrel_client::testing::SignedInWindow window("1440x810", false);
        MatchDriver& driver = window.driver;
        press_room_card(driver, how);
        EXPECT_EQ(screen(driver), screen_number(ScreenKind::PlayWithFriendsScreen));
        EXPECT_TRUE(settle(driver, [&] { return window.online().account.has_value(); }))
            << "the screen asked for the account";

        // A request of the menu goes out and comes back afterwards: nothing holds it.
        window.online_mut().pending_request.reset();
        menu::send_menu_request(driver.world(), api::ApiRequest::GetAccount{});
        ASSERT_TRUE(window.online().pending_request.has_value()) << "the next request went out";
        EXPECT_TRUE(settle(driver, [&] { return !window.online().pending_request; }))
            << "its reply ends it, on the rooms' screen";

        // Back leads home, and the card opens the screen again.
        driver.tap(KeyCode::Escape);
        driver.frames(2);
        ASSERT_EQ(screen(driver), screen_number(ScreenKind::HomeScreen));
        press_room_card(driver, how);
        EXPECT_EQ(screen(driver), screen_number(ScreenKind::PlayWithFriendsScreen));
    }
}

TEST(RoomCardGl, SignedOutTheCardOpensTheRoomsScreenWithItsSignIn) {
    for (const Press how : {Press::Keys, Press::Pointer}) {
        SCOPED_TRACE(how == Press::Keys ? "keys" : "pointer");
        const dunavrel_client::testing::TlsApiStandIn server;
        MatchDriver driver({{{"KOVARN_WINDOW", "1440x810"}}, true, std::nullopt});
        driver.frame();
        {
            auto settings = driver.world().resource_mut<settings::Settings>();
            settings->lang = settings::Language::En;
            settings->server_url = server.stand_in.game_address("127.0.0.1");
        }
        driver.world().resource_mut<api::Api>()->fetch =
            dunavrel_client::testing::trusted_fetch(server.stand_in);
        driver.drawing(false);
        driver.frames(10);
        press_room_card(driver, how);
        ASSERT_EQ(screen(driver), screen_number(ScreenKind::PlayWithFriendsScreen));

        // The screen's sign-in opens the sign-in screen; going back returns to the rooms.
        menu::apply_menu_action(driver.world(), menu::row_of(menu::MenuRowKind::SignIn), 1, true);
        driver.frames(2);
        ASSERT_EQ(screen(driver), screen_number(ScreenKind::SignInScreen));
        // The focused e-mail field takes the first key typed, though A also steps left.
        if (how == Press::Keys) {
            engine::input::KeyboardInput a = testing::typed_text("a");
            a.key_code = KeyCode::KeyA;
            driver.world().send(a);
            driver.frame();
            driver.release(KeyCode::KeyA);
            driver.frame();
            const auto& edit = driver.world().resource<menu::MenuState>().text_edit;
            ASSERT_TRUE(edit) << "the field opened";
            EXPECT_EQ(edit->kind, menu::TextFieldKind::Email);
            EXPECT_EQ(edit->text, "a");
            // Escape, as the window names it, closes the field.
            driver.world().send(testing::named_key(KeyCode::Escape, "Escape", true));
            driver.frame();
            driver.release(KeyCode::Escape);
            driver.frames(2);
            ASSERT_FALSE(driver.world().resource<menu::MenuState>().text_edit);
        }
        driver.tap(KeyCode::Escape);
        driver.frames(2);
        EXPECT_EQ(screen(driver), screen_number(ScreenKind::PlayWithFriendsScreen));
        EXPECT_TRUE(settle(driver, [&] {
            return !driver.world().resource<online_ui::OnlineUi>().pending_request;
        }));
    }
}

}  // namespace
}  // namespace dunavrel_client::online_menu::room_card
