// Two client apps play a room through the online menu's own actions against the loopback
// stand-in: the host creates a room and copies its link, the guest joins with the code typed in
// lower case with a hyphen into the menu's field, the host changes the mode and the slots, both
// ready up and the host starts, and both show the match. The stand-in keeps the room messages it
// heard. Real sockets; every wait is bounded by wall time.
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
#include "client/src/online/online_menu/online_menu.hpp"
#include "client/src/shell/menu/menu.hpp"
#include "client/src/shell/text_input/text_input.hpp"
#include "client/tests/support/app_env.hpp"
#include "client/tests/support/app_frames.hpp"
#include "client/tests/support/online_harness.hpp"
#include "client/tests/support/room_hall.hpp"
#include "engine/src/app/state.hpp"
#include "tools/online_stand_in/game.hpp"

namespace dunavrel_client::online_menu::room_stand_in {
namespace {

namespace core = dunavrel_core;
namespace engine = dunavrel_engine;
using dunavrel_protocol::ClientMsg;
using dunavrel_protocol::RoomView;
using dunavrel_protocol::ServerMsg;

constexpr const char* ROOM_CODE = dunavrel_client::testing::RoomHall::CODE;
using dunavrel_client::testing::RoomHall;

struct Copied {
    std::vector<std::string> texts;
};

struct Player {
    Player(const std::string& address, const std::string& name) {
        env = dunavrel_client::testing::app_env({});
        dunavrel_client::testing::add_online_client_plugins(app, env);
        auto s = app.world().resource_mut<settings::Settings>();
        s->server_url = address;
        s->player_name = name;
        s->account_token.reset();
        app.world().init_resource<menu::MenuState>();
        app.world().init_resource<menu::Neighbours>();
        app.world().resource_mut<menu::Neighbours>()->open_text_input =
            &text_input::open_text_input;
        app.world().init_resource<Copied>();
        app.insert_resource(Clipboard{[](engine::World& w, const std::string& text) {
            w.resource_mut<Copied>()->texts.push_back(text);
            return true;
        }});
        app.add_plugin(&plugin, "online_menu");
        app.update();
    }
    ~Player() { net::close_server_link(*app.world().resource_mut<net::Net>()); }
    engine::World& world() { return app.world(); }
    const std::optional<RoomView>& room() { return world().resource<net::Net>().rules.room; }
    common::AppState state() { return world().resource<engine::State<common::AppState>>().get(); }
    core::env::Environment env = core::env::Environment::from_table({});
    engine::App app;
};

// Frames of every player until `done`, within ten seconds of wall time.
bool frames_until(const std::vector<Player*>& players, const std::function<bool()>& done) {
    std::vector<engine::App*> apps;
    for (Player* p : players) apps.push_back(&p->app);
    return dunavrel_client::testing::frames_of_apps_until(apps, done, std::chrono::seconds(10));
}

TEST(RoomStandIn, TwoClientsCreateJoinSetUpReadyAndPlay) {
    auto hall = std::make_shared<RoomHall>();
    dunavrel_stand_in::Options options;
    options.live = hall;
    options.max_connections = 2;
    dunavrel_stand_in::StandIn stand_in(options);

    Player host(stand_in.game_address(), "Ana");
    enter_room(host.world(), false);
    ASSERT_TRUE(frames_until({&host}, [&] { return host.room().has_value(); }));
    copy_room_link(host.world());
    const std::string address = "127.0.0.1:" + std::to_string(stand_in.port());
    EXPECT_EQ(host.world().resource<Copied>().texts,
              std::vector<std::string>{"http://" + address + "/s/" + ROOM_CODE});

    Player guest(stand_in.game_address(), "Bia");
    // The code typed into the menu's room-code field and confirmed, as a player writes it.
    text_input::open_text_input(guest.world(), menu::TextFieldKind::RoomCode,
                                menu::AfterCommit::Nothing);
    guest.world().resource_mut<menu::MenuState>()->text_edit->text = "kq-zw";
    text_input::commit_text_field(guest.world());
    ASSERT_TRUE(frames_until({&host, &guest}, [&] {
        return guest.room().has_value() && host.room()->members.size() == 2;
    }));

    change_room_mode(host.world(), 1);
    change_room_slots(host.world(), 1);
    ASSERT_TRUE(frames_until({&host, &guest}, [&] {
        return guest.room()->settings.mode == core::Mode::Deathmatch &&
               guest.room()->settings.rules.slots == 8;
    }));

    toggle_ready(guest.world());
    toggle_ready(host.world());
    ASSERT_TRUE(frames_until({&host, &guest}, [&] {
        const auto& members = host.room()->members;
        return members.size() == 2 && members[0].ready && members[1].ready;
    }));
    start_room_match(host.world());
    ASSERT_TRUE(frames_until({&host, &guest}, [&] {
        return host.state() == common::AppState::InMatch &&
               guest.state() == common::AppState::InMatch;
    })) << "both show the match";

    EXPECT_EQ(hall->settings().mode, core::Mode::Deathmatch);
    EXPECT_EQ(hall->heard(), (std::vector<uint8_t>{1, 2, 10, 10, 9, 9, 14}))
        << "create, join, two setting changes, two ready flags, the start";
}

}  // namespace
}  // namespace dunavrel_client::online_menu::room_stand_in
