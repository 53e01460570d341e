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

#include "client/src/menu/menu.hpp"
#include "client/src/net/net.hpp"
#include "client/src/online_menu/online_menu.hpp"
#include "client/src/online_ui/online_ui.hpp"
#include "client/src/settings/settings.hpp"
#include "client/tests/online_menu/start_up_rig.hpp"
#include "client/tests/support/log_capture.hpp"
#include "client/tests/support/online_harness.hpp"
#include "tools/online_stand_in/game.hpp"

namespace dunavrel_client::online_menu {
namespace {

namespace core = dunavrel_core;
namespace engine = dunavrel_engine;
using dunavrel_protocol::ClientMsg;
using dunavrel_protocol::RoomView;
using dunavrel_protocol::ServerMsg;

constexpr const char* ROOM_CODE = "KQZW";

// The game server's rooms as far as two players need them: a welcome for each Hello, one room
// made by the first CreateRoom, members who join it by its code and mark themselves ready, and
// the host's start, which seats everyone and sends the match's first full state.
class RoomHall : public dunavrel_stand_in::LiveGame {
  public:
    void opened(size_t connection, std::shared_ptr<dunavrel_stand_in::LiveLink> link) override {
        const std::scoped_lock guard(lock_);
        links_[connection] = std::move(link);
    }
    void heard(size_t connection, const ClientMsg& msg) override {
        const std::scoped_lock guard(lock_);
        if (const auto* hello = std::get_if<ClientMsg::Hello>(&msg.value)) {
            names_[connection] = hello->name;
            ServerMsg::Welcome welcome;
            welcome.id = connection + 1;
            send(connection, dunavrel_stand_in::server_message(ServerMsg{welcome}).bytes);
        } else if (const auto* create = std::get_if<ClientMsg::CreateRoom>(&msg.value)) {
            room_.code = ROOM_CODE;
            room_.settings = create->settings;
            members_ = {connection};
            room_.members.clear();
            add_member(connection);
            broadcast_room();
        } else if (const auto* join = std::get_if<ClientMsg::JoinRoom>(&msg.value)) {
            if (join->code != ROOM_CODE || members_.empty()) return;
            members_.push_back(connection);
            add_member(connection);
            broadcast_room();
        } else if (const auto* ready = std::get_if<ClientMsg::SetReady>(&msg.value)) {
            for (size_t i = 0; i < members_.size(); ++i)
                if (members_[i] == connection) room_.members[i].ready = ready->ready;
            broadcast_room();
        } else if (std::holds_alternative<ClientMsg::StartMatch>(msg.value)) {
            start(connection);
        }
    }
    void ended(size_t) override {}

    bool started() {
        const std::scoped_lock guard(lock_);
        return started_;
    }
    // Shuts every connection without a Close frame, as a lost link.
    void drop_all() {
        const std::scoped_lock guard(lock_);
        for (auto& [connection, link] : links_) link->shut();
    }

  private:
    void send(size_t connection, const std::vector<uint8_t>& bytes) {
        if (auto found = links_.find(connection); found != links_.end()) found->second->send(bytes);
    }
    void add_member(size_t connection) {
        dunavrel_protocol::MemberView& m = room_.members.emplace_back();
        m.name = names_[connection];
        m.connected = true;
        m.slot = static_cast<uint8_t>(room_.members.size() - 1);
    }
    void broadcast_room() {
        for (size_t i = 0; i < members_.size(); ++i) {
            RoomView view = room_;
            view.you = static_cast<uint8_t>(i);
            send(members_[i],
                 dunavrel_stand_in::server_message(ServerMsg{ServerMsg::Room{view}}).bytes);
        }
    }
    void start(size_t connection) {
        if (started_ || members_.size() < 2 || members_[0] != connection) return;
        for (size_t i = 1; i < members_.size(); ++i)
            if (!room_.members[i].ready) return;
        started_ = true;
        room_.status = dunavrel_protocol::RoomStatus::Playing;
        const auto game =
            dunavrel_stand_in::live_match(core::Mode::Classic, 2, 0, 7, 3,
                                          {room_.members[0].name, room_.members[1].name})
                .game;
        for (size_t i = 0; i < members_.size(); ++i)
            send(members_[i], dunavrel_stand_in::match_started(static_cast<uint8_t>(i)).bytes);
        broadcast_room();
        for (size_t i = 0; i < members_.size(); ++i)
            send(members_[i], dunavrel_stand_in::full_state(game, 100).bytes);
    }

    std::mutex lock_;
    std::map<size_t, std::shared_ptr<dunavrel_stand_in::LiveLink>> links_;
    std::map<size_t, std::string> names_;
    std::vector<size_t> members_;  // connections, the host first
    RoomView room_;
    bool started_ = false;
};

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
    ASSERT_TRUE(frames_until({&host, &guest}, [&] {
        return host.net().last_error && guest.net().last_error &&
               host.state() == common::AppState::Menu && guest.state() == common::AppState::Menu;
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
}  // namespace dunavrel_client::online_menu
