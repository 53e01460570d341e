// A game server's rooms as far as two players need them, for tests that drive client apps
// against the loopback stand-in: a welcome for each Hello, one room made by the first
// CreateRoom, members who join it by its code, the host's settings (which clear the others'
// ready flags), the ready flags and the host's start once every guest is ready, which seats
// everyone and sends the match's first full state. It keeps the kinds of the room messages it
// heard, in order, and can drop every link as a lost connection.
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "tools/online_stand_in/game.hpp"

namespace dunavrel_client::testing {

class RoomHall : public dunavrel_stand_in::LiveGame {
  public:
    static constexpr const char* CODE = "KQZW";

    void opened(size_t connection, std::shared_ptr<dunavrel_stand_in::LiveLink> link) override {
        const std::scoped_lock guard(lock_);
        links_[connection] = std::move(link);
    }
    void heard(size_t connection, const dunavrel_protocol::ClientMsg& msg) override {
        using dunavrel_protocol::ClientMsg;
        using dunavrel_protocol::ServerMsg;
        const std::scoped_lock guard(lock_);
        if (const auto* hello = std::get_if<ClientMsg::Hello>(&msg.value)) {
            names_[connection] = hello->name;
            ServerMsg::Welcome welcome;
            welcome.id = connection + 1;
            send(connection, dunavrel_stand_in::server_message(ServerMsg{welcome}).bytes);
            return;
        }
        if (std::holds_alternative<ClientMsg::KeepAlive>(msg.value) ||
            std::holds_alternative<ClientMsg::Input>(msg.value))
            return;
        heard_.push_back(static_cast<uint8_t>(msg.value.index()));
        if (const auto* create = std::get_if<ClientMsg::CreateRoom>(&msg.value)) {
            room_.code = CODE;
            room_.settings = create->settings;
            members_ = {connection};
            room_.members.clear();
            add_member(connection);
        } else if (const auto* join = std::get_if<ClientMsg::JoinRoom>(&msg.value)) {
            if (join->code != CODE || members_.empty()) return;
            members_.push_back(connection);
            add_member(connection);
        } else if (const auto* update = std::get_if<ClientMsg::UpdateRoom>(&msg.value)) {
            if (members_.empty() || members_[0] != connection) return;
            room_.settings = update->settings;
            for (size_t i = 1; i < room_.members.size(); ++i) room_.members[i].ready = false;
        } else if (const auto* ready = std::get_if<ClientMsg::SetReady>(&msg.value)) {
            for (size_t i = 0; i < members_.size(); ++i)
                if (members_[i] == connection) room_.members[i].ready = ready->ready;
        } else if (std::holds_alternative<ClientMsg::StartMatch>(msg.value)) {
            return start(connection);
        } else {
            return;
        }
        broadcast_room();
    }
    void ended(size_t) override {}

    std::vector<uint8_t> heard() {
        const std::scoped_lock guard(lock_);
        return heard_;
    }
    dunavrel_protocol::RoomSettings settings() {
        const std::scoped_lock guard(lock_);
        return room_.settings;
    }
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
        using dunavrel_protocol::ServerMsg;
        for (size_t i = 0; i < members_.size(); ++i) {
            dunavrel_protocol::RoomView view = room_;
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
            dunavrel_stand_in::live_match(dunavrel_core::Mode::Classic, 2, 0, 7, 3,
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
    dunavrel_protocol::RoomView room_;
    bool started_ = false;
    std::vector<uint8_t> heard_;
};

}  // namespace dunavrel_client::testing
