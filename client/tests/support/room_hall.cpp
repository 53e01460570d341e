/*
 * Plays the server's side of a single room: client messages change the room, and its members are
 * sent the new view. heard() does the work under lock_, and the helpers send(), add_member(),
 * broadcast_room() and start() take no lock themselves, relying on heard() to hold it. members_
 * and room_.members run in parallel, index i being the same player in both, and index 0 is the
 * host. A client says hello before it creates or joins a room, since its name is taken from there.
 */
#include "client/tests/support/room_hall.hpp"

#include <utility>
#include <variant>

namespace dunavrel_client::testing {

void RoomHall::opened(size_t connection, std::shared_ptr<dunavrel_stand_in::LiveLink> link) {
    const std::scoped_lock guard(lock_);
    links_[connection] = std::move(link);
}

void RoomHall::heard(size_t connection, const dunavrel_protocol::ClientMsg& msg) {
    using dunavrel_protocol::ClientMsg;
    using dunavrel_protocol::ServerMsg;
    const std::scoped_lock guard(lock_);
    if (const auto* hello = std::get_if<ClientMsg::Hello>(&msg.value)) {
        names_[connection] = hello->name;
        ServerMsg::Welcome welcome;
        // Connection 0 gets id 1, connection 1 gets id 2.
        welcome.id = connection + 1;
        send(connection, dunavrel_stand_in::server_message(ServerMsg{welcome}).bytes);
        return;
    }
    // Routine traffic is dropped before the record, so heard() lists just the messages that
    // concern the room.
    if (std::holds_alternative<ClientMsg::KeepAlive>(msg.value) ||
        std::holds_alternative<ClientMsg::Input>(msg.value))
        return;
    // Recorded as the index of the message's variant alternative, before it is judged: a refused
    // request shows up in the record too.
    heard_.push_back(static_cast<uint8_t>(msg.value.index()));
    if (const auto* create = std::get_if<ClientMsg::CreateRoom>(&msg.value)) {
        room_.code = CODE;
        room_.settings = create->settings;
        // Both lists are emptied and refilled together to keep their indexes matched.
        members_ = {connection};
        room_.members.clear();
        add_member(connection);
    } else if (const auto* join = std::get_if<ClientMsg::JoinRoom>(&msg.value)) {
        // A wrong code, or a room nobody has created, gets no reply at all.
        if (join->code != CODE || members_.empty()) return;
        members_.push_back(connection);
        add_member(connection);
    } else if (const auto* update = std::get_if<ClientMsg::UpdateRoom>(&msg.value)) {
        if (members_.empty() || members_[0] != connection) return;
        room_.settings = update->settings;
        // New settings withdraw the guests' readiness, so they must agree again before a start.
        // The host's flag is left alone, as start() does not read it.
        for (size_t i = 1; i < room_.members.size(); ++i) room_.members[i].ready = false;
    } else if (const auto* ready = std::get_if<ClientMsg::SetReady>(&msg.value)) {
        for (size_t i = 0; i < members_.size(); ++i)
            if (members_[i] == connection) room_.members[i].ready = ready->ready;
    } else if (std::holds_alternative<ClientMsg::StartMatch>(msg.value)) {
        // start() sends its own room view, so the broadcast below is skipped.
        return start(connection);
    } else {
        return;
    }
    broadcast_room();
}

std::vector<uint8_t> RoomHall::heard() {
    const std::scoped_lock guard(lock_);
    // Hands out a copy, which the test can read while further messages arrive.
    return heard_;
}

dunavrel_protocol::RoomSettings RoomHall::settings() {
    const std::scoped_lock guard(lock_);
    return room_.settings;
}

bool RoomHall::started() {
    const std::scoped_lock guard(lock_);
    return started_;
}

void RoomHall::drop_all() {
    const std::scoped_lock guard(lock_);
    // Only the links are shut; the room and its members stay as they were.
    for (auto& [connection, link] : links_) link->shut();
}

void RoomHall::send(size_t connection, const std::vector<uint8_t>& bytes) {
    // A connection without a stored link is passed over silently.
    if (auto found = links_.find(connection); found != links_.end()) found->second->send(bytes);
}

void RoomHall::add_member(size_t connection) {
    dunavrel_protocol::MemberView& m = room_.members.emplace_back();
    m.name = names_[connection];
    m.connected = true;
    // The member is already in the list, so the first gets slot 0 and the second slot 1.
    m.slot = static_cast<uint8_t>(room_.members.size() - 1);
}

void RoomHall::broadcast_room() {
    using dunavrel_protocol::ServerMsg;
    for (size_t i = 0; i < members_.size(); ++i) {
        // Each member gets its own copy, because `you` holds the receiver's index and differs
        // between them.
        dunavrel_protocol::RoomView view = room_;
        view.you = static_cast<uint8_t>(i);
        send(members_[i],
             dunavrel_stand_in::server_message(ServerMsg{ServerMsg::Room{view}}).bytes);
    }
}

void RoomHall::start(size_t connection) {
    // Only the host can start, once, and with at least two members, which also makes the two names
    // read below valid indexes. With one guest, that guest's ready flag alone decides.
    if (started_ || members_.size() < 2 || members_[0] != connection) return;
    for (size_t i = 1; i < members_.size(); ++i)
        if (!room_.members[i].ready) return;
    started_ = true;
    room_.status = dunavrel_protocol::RoomStatus::Playing;
    const auto game = dunavrel_stand_in::live_match(dunavrel_core::Mode::Classic, 2, 0, 7, 3,
                                                    {room_.members[0].name, room_.members[1].name})
                          .game;
    // Members hear that the match started, with their own index, then get the room view showing it
    // as playing, and last the full state.
    for (size_t i = 0; i < members_.size(); ++i)
        send(members_[i], dunavrel_stand_in::match_started(static_cast<uint8_t>(i)).bytes);
    broadcast_room();
    for (size_t i = 0; i < members_.size(); ++i)
        send(members_[i], dunavrel_stand_in::full_state(game, 100).bytes);
}

}  // namespace dunavrel_client::testing
