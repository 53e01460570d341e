// Two client apps play a room through the online menu's own actions against the loopback
// stand-in: the host creates a room and copies its link, the guest joins with the code typed in
// lower case with a hyphen, the host changes the mode and the slots, both ready up and the host
// starts, and both show the match. The stand-in keeps the room messages it heard. Real sockets;
// every wait is bounded by wall time.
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
#include "client/src/settings/settings.hpp"
#include "client/tests/support/app_env.hpp"
#include "client/tests/support/online_harness.hpp"
#include "engine/src/app/state.hpp"
#include "tools/online_stand_in/game.hpp"

namespace dunavrel_client::online_menu {
namespace {

namespace core = dunavrel_core;
namespace engine = dunavrel_engine;
using dunavrel_protocol::ClientMsg;
using dunavrel_protocol::RoomView;
using dunavrel_protocol::ServerMsg;

// The hall compares join codes with this exact spelling, so a code typed any other way has to be
// normalised by the client before it is sent.
constexpr const char* ROOM_CODE = "KQZW";

// One room as the game server keeps it for two players: its welcome for each Hello, the room of
// the first CreateRoom, a join by its code, the host's settings, the ready flags and the host's
// start, which seats both and sends the match's first full state. It keeps the kinds of the
// room messages it heard, in order.
class RoomHall : public dunavrel_stand_in::LiveGame {
  public:
    // Keeps the link under its connection number, the key by which names_ and members_ also know a
    // player. The lock guards all of the hall's state, since the test reads it through heard() and
    // settings() while the match runs.
    void opened(size_t connection, std::shared_ptr<dunavrel_stand_in::LiveLink> link) override {
        const std::scoped_lock guard(lock_);
        links_[connection] = std::move(link);
    }
    // Holds the lock for the whole message, so the private helpers rely on it and must not lock
    // again: std::mutex is not recursive. A branch that changes the room falls through to the
    // broadcast at the end; the others return first.
    void heard(size_t connection, const ClientMsg& msg) override {
        const std::scoped_lock guard(lock_);
        if (const auto* hello = std::get_if<ClientMsg::Hello>(&msg.value)) {
            // Stored now because add_member reads it later; a connection that never said Hello
            // would join with an empty name.
            names_[connection] = hello->name;
            ServerMsg::Welcome welcome;
            welcome.id = connection + 1;
            send(connection, dunavrel_stand_in::server_message(ServerMsg{welcome}).bytes);
            return;
        }
        // These come at a pace set by frames and time, so recording them would make the exact list
        // checked at the end vary from run to run.
        if (std::holds_alternative<ClientMsg::KeepAlive>(msg.value) ||
            std::holds_alternative<ClientMsg::Input>(msg.value))
            return;
        // The number is the position of the alternative in ClientMsg, so reordering that variant
        // changes the expected list. It is recorded before any check, so a refused join or start
        // is kept too.
        heard_.push_back(static_cast<uint8_t>(msg.value.index()));
        if (const auto* create = std::get_if<ClientMsg::CreateRoom>(&msg.value)) {
            room_.code = ROOM_CODE;
            room_.settings = create->settings;
            // members_ and room_.members run in parallel: index i is the same player in both, and
            // index 0 is the host. Whatever adds to one must add to the other.
            members_ = {connection};
            room_.members.clear();
            add_member(connection);
        } else if (const auto* join = std::get_if<ClientMsg::JoinRoom>(&msg.value)) {
            // A wrong code, or a join before any room exists, gets no answer at all.
            if (join->code != ROOM_CODE || members_.empty()) return;
            members_.push_back(connection);
            add_member(connection);
        } else if (const auto* update = std::get_if<ClientMsg::UpdateRoom>(&msg.value)) {
            if (members_.empty() || members_[0] != connection) return;
            room_.settings = update->settings;
            // New settings clear the guests' ready flags but leave the host's, as the loop starts
            // at 1. A guest who was ready must say so again.
            for (size_t i = 1; i < room_.members.size(); ++i) room_.members[i].ready = false;
        } else if (const auto* ready = std::get_if<ClientMsg::SetReady>(&msg.value)) {
            for (size_t i = 0; i < members_.size(); ++i)
                if (members_[i] == connection) room_.members[i].ready = ready->ready;
        } else if (std::holds_alternative<ClientMsg::StartMatch>(msg.value)) {
            // start() sends its own broadcast between its other messages, so the one below is
            // skipped.
            return start(connection);
        } else {
            return;
        }
        broadcast_room();
    }
    void ended(size_t) override {}

    // Returns a copy made under the lock, so the caller can compare it while more messages arrive.
    std::vector<uint8_t> heard() {
        const std::scoped_lock guard(lock_);
        return heard_;
    }
    dunavrel_protocol::RoomSettings settings() {
        const std::scoped_lock guard(lock_);
        return room_.settings;
    }

  private:
    void send(size_t connection, const std::vector<uint8_t>& bytes) {
        if (auto found = links_.find(connection); found != links_.end()) found->second->send(bytes);
    }
    void add_member(size_t connection) {
        dunavrel_protocol::MemberView& m = room_.members.emplace_back();
        m.name = names_[connection];
        m.connected = true;
    }
    // Each member gets a separate copy of the room whose `you` is their own index: 0 for the host,
    // 1 for the guest.
    void broadcast_room() {
        for (size_t i = 0; i < members_.size(); ++i) {
            RoomView view = room_;
            view.you = static_cast<uint8_t>(i);
            send(members_[i],
                 dunavrel_stand_in::server_message(ServerMsg{ServerMsg::Room{view}}).bytes);
        }
    }
    // Ignored without a reply unless it comes from the host, with at least two members and every
    // flag set, the host's own included. started_ makes a second start do nothing.
    void start(size_t connection) {
        if (started_ || members_.size() < 2 || members_[0] != connection) return;
        for (const auto& m : room_.members)
            if (!m.ready) return;
        started_ = true;
        room_.status = dunavrel_protocol::RoomStatus::Playing;
        const auto game =
            dunavrel_stand_in::live_match(core::Mode::Classic, 2, 0, 7, 3,
                                          {room_.members[0].name, room_.members[1].name})
                .game;
        // Each client hears of its seat first, which is its member index, then of the room as
        // playing, then the full state.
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
    std::vector<uint8_t> heard_;
};

// Lives in the world as a resource, so the clipboard function needs no captures to reach it.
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
        app.world().init_resource<Copied>();
        app.insert_resource(Clipboard{[](engine::World& w, const std::string& text) {
            w.resource_mut<Copied>()->texts.push_back(text);
            return true;
        }});
        app.add_plugin(&plugin, "online_menu");
        // Runs one frame before the test calls any menu action on this world.
        app.update();
    }
    // Runs while app is still alive, as members are destroyed only after this body.
    ~Player() { net::close_server_link(*app.world().resource_mut<net::Net>()); }
    engine::World& world() { return app.world(); }
    // Empty until the first Room message arrives, so wait for a value before dereferencing it.
    const std::optional<RoomView>& room() { return world().resource<net::Net>().rules.room; }
    common::AppState state() { return world().resource<engine::State<common::AppState>>().get(); }
    // Declared before app, so it is destroyed after it.
    core::env::Environment env = core::env::Environment::from_table({});
    engine::App app;
};

// Frames of every player until `done`, within ten seconds of wall time.
bool frames_until(const std::vector<Player*>& players, const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < deadline) {
        // Every app advances before `done` is asked, because one player's progress can depend on
        // the other's frames.
        for (Player* p : players) p->app.update();
        if (done()) return true;
    }
    return false;
}

TEST(RoomStandIn, TwoClientsCreateJoinSetUpReadyAndPlay) {
    auto hall = std::make_shared<RoomHall>();
    dunavrel_stand_in::Options options;
    options.live = hall;
    options.max_connections = 2;
    // Declared before the players, so it outlasts both of their links.
    dunavrel_stand_in::StandIn stand_in(options);

    Player host(stand_in.game_address(), "Ana");
    enter_room(host.world(), false);
    ASSERT_TRUE(frames_until({&host}, [&] { return host.room().has_value(); }));
    copy_room_link(host.world());
    const std::string address = "127.0.0.1:" + std::to_string(stand_in.port());
    EXPECT_EQ(host.world().resource<Copied>().texts,
              std::vector<std::string>{"http://" + address + "/s/" + ROOM_CODE});

    Player guest(stand_in.game_address(), "Bia");
    // The hall accepts only "KQZW", so the guest getting a room at all shows that "kq-zw" was
    // normalised on the way.
    guest.world().resource_mut<OnlineUi>()->room_code = "kq-zw";
    enter_room(guest.world(), true);
    ASSERT_TRUE(frames_until({&host, &guest}, [&] {
        return guest.room().has_value() && host.room()->members.size() == 2;
    }));

    change_room_mode(host.world(), 1);
    change_room_slots(host.world(), 1);
    // Waits on the guest's copy, which proves both changes went through the hall. Readying up
    // earlier would be undone by a late settings change.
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
    // Sent once, and the hall drops a start while a flag is missing, hence the wait for both flags
    // above.
    start_room_match(host.world());
    ASSERT_TRUE(frames_until({&host, &guest}, [&] {
        return host.state() == common::AppState::InMatch &&
               guest.state() == common::AppState::InMatch;
    })) << "both show the match";

    EXPECT_EQ(hall->settings().mode, core::Mode::Deathmatch);
    // A repeated or lost action would change this list. The two ready flags may arrive in either
    // order, since both are recorded as 9.
    EXPECT_EQ(hall->heard(), (std::vector<uint8_t>{1, 2, 10, 10, 9, 9, 14}))
        << "create, join, two setting changes, two ready flags, the start";
}

}  // namespace
}  // namespace dunavrel_client::online_menu
