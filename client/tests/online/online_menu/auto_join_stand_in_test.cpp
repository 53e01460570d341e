// Two client apps go online by themselves against the loopback stand-in: the host creates a
// room, the guest joins it with the code the host logged, both ready up and the host starts, so
// both show the match with no input; then the server drops every link, the menu tells of the
// loss and each player's own link opens again after its retry time. Real sockets; every wait is
// bounded.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "client/src/base/settings/settings.hpp"
#include "client/src/link/net/net.hpp"
#include "client/src/link/online_ui/online_ui.hpp"
#include "client/src/online/online_menu/online_menu.hpp"
#include "client/src/shell/menu/menu.hpp"
#include "client/tests/online/online_menu/start_up_rig.hpp"
#include "client/tests/support/log_capture.hpp"
#include "client/tests/support/online_harness.hpp"
#include "client/tests/support/room_hall.hpp"
#include "tools/online_stand_in/game.hpp"

namespace dunavrel_client::online_menu::auto_join_stand_in {
namespace {

namespace core = dunavrel_core;
namespace engine = dunavrel_engine;
using dunavrel_protocol::ClientMsg;
using dunavrel_protocol::RoomView;
using dunavrel_protocol::ServerMsg;

constexpr const char* ROOM_CODE = dunavrel_client::testing::RoomHall::CODE;
using dunavrel_client::testing::RoomHall;

struct Player {
    Player(const std::string& address, testing::Vars vars) {
        app_env = dunavrel_client::testing::app_env(vars);
        dunavrel_client::testing::add_online_client_plugins(app, app_env);
        app.world().resource_mut<settings::Settings>()->server_url = address;
        app.world().init_resource<menu::MenuState>();
        app.world().init_resource<menu::Neighbours>();
        app.add_plugin(&plugin, "online_menu");
    }
    ~Player() { net::close_server_link(*app.world().resource_mut<net::Net>()); }
    const net::Net& net() { return app.world().resource<net::Net>(); }
    common::AppState state() {
        return app.world().resource<engine::State<common::AppState>>().get();
    }
    double clock() { return app.world().resource<engine::RealTime>().elapsed_secs_f64(); }
    core::env::Environment app_env = core::env::Environment::from_table({});
    engine::App app;
};

bool frames_until(const std::vector<Player*>& players, const std::function<bool()>& done) {
    std::vector<engine::App*> apps;
    for (Player* p : players) apps.push_back(&p->app);
    return testing::frames_until(apps, done);
}

TEST(AutoJoinStandIn, TwoClientsCreateJoinReadyAndPlayThenLoseTheLinkAndGetItBack) {
    auto hall = std::make_shared<RoomHall>();
    dunavrel_stand_in::Options options;
    options.live = hall;
    // The two players' links; after the drop every attempt is refused, so the resume gives up.
    options.max_connections = 2;
    dunavrel_stand_in::StandIn stand_in(options);

    dunavrel_client::testing::LogCapture log(testing::LOGGER);
    Player host(stand_in.game_address(),
                {{"KOVARN_ONLINE_AUTOJOIN", "create"}, {"KOVARN_ACCOUNT_TOKEN", "conta-ana"}});
    ASSERT_TRUE(frames_until({&host}, [&] {
        return log.text().find("código da sala: ") != std::string::npos;
    })) << log.text();
    const std::string text = log.text();
    const std::string code = text.substr(text.find("código da sala: ") + 17, 4);
    EXPECT_EQ(code, ROOM_CODE);

    Player guest(stand_in.game_address(), {{"KOVARN_ONLINE_AUTOJOIN", "join"},
                                           {"KOVARN_ROOM_CODE", code},
                                           {"KOVARN_ACCOUNT_TOKEN", "conta-bia"}});
    ASSERT_TRUE(frames_until({&host, &guest}, [&] {
        return host.state() == common::AppState::InMatch &&
               guest.state() == common::AppState::InMatch;
    })) << "both show the match with no input";
    EXPECT_TRUE(hall->started());
    // The test clock outruns the sockets, so the start may have gone out again a second later.
    EXPECT_GE(host.app.world().resource<AutoJoin>().starts, 1u);
    EXPECT_EQ(guest.app.world().resource<AutoJoin>().starts, 0u);

    hall->drop_all();
    // The host's own link down too: by the time the guest is back, the host's account link may
    // already have tried again (and been refused), and its retry time is the one to wait for.
    ASSERT_TRUE(frames_until({&host, &guest}, [&] {
        return host.net().last_error && guest.net().last_error &&
               host.state() == common::AppState::Menu && guest.state() == common::AppState::Menu &&
               host.net().link_state == net::LINK_IDLE;
    })) << "the resume gave up and the players are back in the menu";
    for (Player* p : {&host, &guest}) {
        const net::Net& link = p->net();
        const auto lang = p->app.world().resource<settings::Settings>().lang;
        const auto line = net::online_status_text(
            lang,
            net::StatusView{link, std::nullopt, false,
                            menu::online_error_text(lang, *link.last_error)},
            0);
        ASSERT_TRUE(line);
        EXPECT_EQ(line->style, net::StatusStyle::Error);
        EXPECT_EQ(line->text, menu::online_error_text(lang, *link.last_error))
            << "the home status line";
    }
    const double retry = host.net().retry_at;
    ASSERT_TRUE(frames_until({&host}, [&] {
        return host.net().keep_open && host.net().link_state != net::LINK_IDLE;
    })) << "the player's own link opens again";
    EXPECT_GE(host.clock(), retry);
}

}  // namespace
}  // namespace dunavrel_client::online_menu::auto_join_stand_in
