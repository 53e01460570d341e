// The live match's social side: each player's presence from the room and the connections, the
// room taken and left by asking, a seated player's invitations of friends, and the invitations
// and social notices a test sends over a player's link.
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "core/src/maps/custom/id.hpp"
#include "core/src/maps/custom/read.hpp"
#include "protocol/src/catalogue/season.hpp"
#include "protocol/tests/support/message_encoder.hpp"
#include "tools/online_stand_in/game.hpp"

namespace dunavrel_stand_in {
namespace {

// Sends the message to every connection that said Hello as `nick`; whether there was one.
bool send_to_nick(const std::map<size_t, std::string>& names,
                  const std::map<size_t, std::shared_ptr<LiveLink>>& links, const std::string& nick,
                  const dunavrel_protocol::ServerMsg& msg) {
    bool sent = false;
    for (const auto& [connection, name] : names) {
        const auto link = links.find(connection);
        // A nick may have several connections, and one whose name is known but which has no link
        // is passed over.
        if (name != nick || link == links.end()) continue;
        // The send stands left of the ||, so each matching connection gets the message; the other
        // way round, the first success would skip the sends after it.
        sent = link->second->send(dunavrel_protocol::testing::server_frame(msg)) || sent;
    }
    return sent;
}

}  // namespace

// Looks for a seat first and falls back on bare connections, so a seated player is reported as
// Playing or Lobby and not merely Online. Takes lock_ itself, so it must not be called with that
// lock held.
api::Presence LiveMatch::presence_of(const std::string& nick) const {
    const std::scoped_lock guard(lock_);
    api::Presence out;
    const std::string mode = api_mode_name(options_.game.mode);
    for (const Seat& s : seats_) {
        if (!s.connection) continue;
        const auto name = names_.find(*s.connection);
        if (name == names_.end() || name->second != nick) continue;
        // Once the match has started, only the state and mode are filled in; the room code and the
        // head counts go out only while the room is still a lobby.
        if (started_) {
            out.state = api::Presence::State::Playing;
            out.mode = mode;
            return out;
        }
        out.state = api::Presence::State::Lobby;
        out.code = options_.room_code;
        out.mode = mode;
        out.capacity = static_cast<uint32_t>(seats_.size());
        // A seat of another kind than Client counts as filled, a Client seat only while it has a
        // connection. With four seats, one connected client, one seat of another kind and two
        // vacant Client seats, capacity is 4 and members is 2.
        for (const Seat& other : seats_)
            if (other.seat.kind != SeatKind::Client || other.connection) ++out.members;
        return out;
    }
    // Reached when no seat belongs to the nick. The name alone is not enough: its connection must
    // still have a link.
    for (const auto& [connection, name] : names_)
        if (name == nick && links_.contains(connection)) {
            out.state = api::Presence::State::Online;
            return out;
        }
    return out;
}

// Returns true when the message was dealt with here and false when the caller should go on with
// it. It takes no lock although it reads and changes seats_ and links_, so the caller must already
// hold lock_.
bool LiveMatch::room_heard_locked(size_t connection, const dunavrel_protocol::ClientMsg& msg) {
    using dunavrel_protocol::ClientMsg;
    using dunavrel_protocol::ServerMsg;
    Seat* seat = seat_of(connection);
    if (seat == nullptr) {
        // The Pong carries back the ms of the KeepAlive. This covers connections without a seat
        // only; a seated one's KeepAlive falls through to the false below.
        if (const auto* alive = std::get_if<ClientMsg::KeepAlive>(&msg.value)) {
            const auto link = links_.find(connection);
            if (link != links_.end())
                (void)link->second->send(dunavrel_protocol::testing::server_frame(
                    ServerMsg{ServerMsg::Pong{alive->ms}}));
            return true;
        }
        const auto* join = std::get_if<ClientMsg::JoinRoom>(&msg.value);
        // The one room there is: made by the first CreateRoom, or joined by its code.
        const bool asks = std::holds_alternative<ClientMsg::CreateRoom>(msg.value) ||
                          (join != nullptr && join->code == options_.room_code);
        if (!asks && join == nullptr) return false;
        // After the start, a CreateRoom or a JoinRoom with the right code still counts as handled,
        // but gives no seat and gets no answer here.
        if (asks && !started_) seat_locked(connection, std::nullopt, false);
        if (!asks) {
            // A code of no room here is answered, so that the client may try another.
            ServerMsg::Error unknown;
            unknown.error.kind = dunavrel_protocol::ServerErrorKind::RoomNotFound;
            const auto link = links_.find(connection);
            if (link != links_.end())
                (void)link->second->send(
                    dunavrel_protocol::testing::server_frame(ServerMsg{unknown}));
        }
        return true;
    }
    if (!std::holds_alternative<ClientMsg::LeaveRoom>(msg.value)) return false;
    // Leaving a started match is swallowed: the seat keeps its connection and no RoomLeft is sent.
    if (started_) return true;
    seat->connection.reset();
    seat->taken = false;
    // The link is moved out so that the vacated seat no longer holds it, while this local copy can
    // still carry RoomLeft to the player who left.
    const std::shared_ptr<LiveLink> link = std::move(seat->link);
    if (link)
        (void)link->send(
            dunavrel_protocol::testing::server_frame(ServerMsg{ServerMsg::RoomLeft{}}));
    send_room();
    return true;
}

// Handles RoomMap and RoomMapPick alike, since both bring a map body, and returns false for other
// messages. Like room_heard_locked, it relies on the caller holding lock_.
bool LiveMatch::room_map_heard_locked(const dunavrel_protocol::ClientMsg& msg) {
    using dunavrel_protocol::ClientMsg;
    using dunavrel_protocol::ServerMsg;
    const std::string* body = nullptr;
    if (const auto* map = std::get_if<ClientMsg::RoomMap>(&msg.value)) body = &map->body;
    if (const auto* pick = std::get_if<ClientMsg::RoomMapPick>(&msg.value)) body = &pick->body;
    if (body == nullptr) return false;
    const auto doc = dunavrel_core::read_custom_map(*body);
    // A body that does not parse is consumed without an answer, and room_map_ keeps its earlier
    // value.
    if (!doc) return true;
    ServerMsg::MapData data;
    // The key is computed from the parsed map, while the body is passed on exactly as it was
    // received.
    data.key = dunavrel_core::custom_map_id(*doc);
    data.body = *body;
    data.name = "Mapa da sala";
    room_map_ = data;
    // The map data is sent to the connected seats before send_room runs.
    for (Seat& s : seats_)
        if (s.connection) send_to(s, ServerMsg{data});
    send_room();
    return true;
}

// Works in two locked stages with the friend lookup between them, so lock_ is not held during the
// call into accounts. What the first stage learned may be stale by the second. Each failed
// condition ends the call silently.
void LiveMatch::invite_friend(size_t connection, int64_t friend_id) {
    if (!options_.accounts) return;
    std::optional<int64_t> sender;
    {
        const std::scoped_lock guard(lock_);
        const auto id = account_ids_.find(connection);
        if (seat_of(connection) == nullptr || id == account_ids_.end()) return;
        sender = id->second;
    }
    // Only a friend of the sender hears of the room.
    const auto to = options_.accounts->friend_nick(*sender, friend_id);
    if (!to) return;
    const std::scoped_lock guard(lock_);
    const auto from = names_.find(connection);
    // Checked again because the player may have left the seat, or the connection ended, while the
    // lock was released.
    if (seat_of(connection) == nullptr || from == names_.end()) return;
    const dunavrel_protocol::ServerMsg msg{
        dunavrel_protocol::ServerMsg::Invite{options_.room_code, from->second, options_.game.mode}};
    (void)send_to_nick(names_, links_, *to, msg);
}

// Sends the invitation with `from` as given, checking neither friendship nor a seat, unlike
// invite_friend. False means that no linked connection of that nick took it.
bool LiveMatch::send_invite(const std::string& to, const std::string& from) {
    const dunavrel_protocol::ServerMsg msg{
        dunavrel_protocol::ServerMsg::Invite{options_.room_code, from, options_.game.mode}};
    const std::scoped_lock guard(lock_);
    return send_to_nick(names_, links_, to, msg);
}

bool LiveMatch::send_social(const std::string& to, const dunavrel_protocol::SocialNote& note) {
    const dunavrel_protocol::ServerMsg msg{dunavrel_protocol::ServerMsg::Social{note}};
    const std::scoped_lock guard(lock_);
    return send_to_nick(names_, links_, to, msg);
}

}  // namespace dunavrel_stand_in
