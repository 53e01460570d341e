// A link the server drops, in the game's own window: the home screen's status line tells of the
// loss while Play and Options still open. Real sockets; every wait is bounded.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "client/src/base/settings/settings.hpp"
#include "client/src/link/net/net.hpp"
#include "client/src/shell/menu/menu.hpp"
#include "client/tests/support/match_driver.hpp"
#include "tools/online_stand_in/game.hpp"

namespace dunavrel_client::online_menu {
namespace {

namespace engine = dunavrel_engine;
using dunavrel_protocol::ClientMsg;
using dunavrel_protocol::ServerMsg;
using testing::MatchDriver;

constexpr auto DEADLINE = std::chrono::seconds(10);

uint64_t screen(MatchDriver& driver) {
    return driver.world().resource<menu::MenuState>().screen.kind;
}

TEST(LinkLostGl, TheHomeScreenTellsOfTheLossAndItsScreensStillOpen) {
    ServerMsg::Welcome welcome;
    welcome.id = 3;
    dunavrel_stand_in::Options options;
    options.script = {dunavrel_stand_in::wait_for<ClientMsg::Hello>(),
                      dunavrel_stand_in::server_message(ServerMsg{welcome}),
                      dunavrel_stand_in::Step(dunavrel_stand_in::Step::Kind::Drop)};
    options.max_connections = 1;
    dunavrel_stand_in::StandIn stand_in(options);

    MatchDriver driver({{{"KOVARN_WINDOW", "1440x810"}}, true, std::nullopt});
    driver.frame();
    // What is checked is what the world holds: of the frames after the first only the last is
    // drawn.
    driver.drawing(false);
    driver.world().resource_mut<settings::Settings>()->lang = settings::Language::En;
    {
        auto net = driver.world().resource_mut<net::Net>();
        net->server_url = stand_in.game_address();
        net->rules.config.name = "Ana";
        net::start_server_link(*net, net::LINK_CONNECTING);
    }
    const auto until = std::chrono::steady_clock::now() + DEADLINE;
    while (!driver.world().resource<net::Net>().last_error &&
           std::chrono::steady_clock::now() < until)
        driver.frame();
    const net::Net& link = driver.world().resource<net::Net>();
    ASSERT_TRUE(link.last_error) << "the drop reached the link";
    EXPECT_EQ(link.last_error->kind, dunavrel_protocol::DisconnectKind::Lost);
    EXPECT_EQ(link.link_state, net::LINK_IDLE);
    driver.frames(40);

    const std::string notice = menu::online_error_text(settings::Language::En, *link.last_error);
    ASSERT_FALSE(notice.empty());
    const auto& signature = driver.world().resource<menu::MenuView>().signature;
    ASSERT_TRUE(signature);
    EXPECT_EQ(signature->kind, 0u);
    EXPECT_NE(signature->text.find(notice), std::string::npos) << "the home status line";

    // The screens of the menu do not wait for the link.
    menu::apply_menu_action(driver.world(), menu::row_of(menu::MenuRowKind::Play), 1, true);
    driver.frames(2);
    EXPECT_EQ(screen(driver), menu::screen_number(menu::ScreenKind::NewMatchScreen));
    menu::leave_menu_screen(driver.world());
    driver.frames(2);
    menu::apply_menu_action(driver.world(), menu::row_of(menu::MenuRowKind::Options), 1, true);
    driver.frame();
    driver.drawing(true);
    driver.frame();
    EXPECT_EQ(screen(driver), menu::screen_number(menu::ScreenKind::OptionsScreen));
}

}  // namespace
}  // namespace dunavrel_client::online_menu
