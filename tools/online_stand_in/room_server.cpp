// The stand-in's rooms for people: codes, members, the host's start, the live match and the way
// back from its results.
#include "tools/online_stand_in/room_server.hpp"

#include <algorithm>
#include <chrono>
#include <utility>
#include <variant>

#include "core/src/match/step.hpp"
#include "core/src/state/new_game.hpp"
#include "core/src/state/rng.hpp"
#include "protocol/src/catalogue/season.hpp"
#include "protocol/src/names/names.hpp"
#include "protocol/src/rooms/rules.hpp"
#include "protocol/tests/support/message_encoder.hpp"
#include "tools/online_stand_in/game.hpp"

namespace dunavrel_stand_in {
namespace {

using dunavrel_core::Mode;
using dunavrel_protocol::ClientMsg;
using dunavrel_protocol::RoomStatus;
using dunavrel_protocol::ServerErrorKind;
using dunavrel_protocol::ServerMsg;

constexpr size_t CODE_LENGTH = 4;

// The players a room's mode seats: the slots in battle royale, four in the other modes.
size_t seats_of(const dunavrel_protocol::RoomSettings& settings) {
    // Slot counts outside the range are pulled to its nearest end: 1 seats 2 players, 50 seats 32.
    if (settings.mode == Mode::BattleRoyale) return std::clamp<size_t>(settings.rules.slots, 2, 32);
    return 4;
}

bool match_over(const dunavrel_core::GameState& game) {
    return game.phase.tag == dunavrel_core::MatchPhaseTag::MatchOver;
}

}  // namespace

RoomServer::RoomServer(RoomServerOptions options)
    : options_(std::move(options)), rng_(options_.seed) {
    // The clock starts last, in the body, because its thread may call `run_ticks` at once and
    // needs the lock and the rooms already built.
    if (!options_.own_clock) return;
    clock_.emplace([this] { run_ticks(1); });
}

RoomServer::~RoomServer() {
    // No lock is held here: the clock's callback takes `lock_`, so waiting for its thread while
    // holding it could block forever.
    clock_.reset();
}

// Callers hold `lock_`. A message to an unknown connection, or to one without a link, is dropped,
// so callers need not check that the client is still there.
void RoomServer::send(size_t connection, const ServerMsg& msg) {
    const auto player = players_.find(connection);
    if (player == players_.end() || !player->second.link) return;
    (void)player->second.link->send(dunavrel_protocol::testing::server_frame(msg));
}

void RoomServer::error(size_t connection, ServerErrorKind kind) {
    ServerMsg::Error out;
    out.error.kind = kind;
    if (kind == ServerErrorKind::VersionMismatch)
        out.error.server = dunavrel_protocol::PROTOCOL_VERSION;
    send(connection, ServerMsg{out});
}

std::string RoomServer::new_code() {
    using dunavrel_protocol::CODE_ALPHABET;
    // A code already in use is drawn again; the code of a closed room may come back. Each draw
    // advances `rng_`, which the keys and match seeds also use, so what one seed yields depends on
    // the order of the calls.
    for (;;) {
        std::string code;
        for (size_t i = 0; i < CODE_LENGTH; ++i)
            code += CODE_ALPHABET[dunavrel_core::below(rng_, CODE_ALPHABET.size())];
        if (!rooms_.contains(code)) return code;
    }
}

std::array<uint8_t, 16> RoomServer::new_key() {
    std::array<uint8_t, 16> key{};
    // Two 64-bit draws fill the 16 bytes, lowest byte first: a draw of 0x0102030405060708 puts
    // 0x08 in the first byte and 0x01 in the eighth.
    for (size_t i = 0; i < key.size(); i += 8) {
        const uint64_t draw = dunavrel_core::next_u64(rng_);
        for (size_t b = 0; b < 8; ++b) key[i + b] = static_cast<uint8_t>(draw >> (8 * b));
    }
    return key;
}

// The pointer leads into the map and stays valid while other rooms come and go, until this room is
// erased, which `leave` does when nobody connected remains.
RoomServer::Room* RoomServer::room_of(size_t connection) {
    const auto player = players_.find(connection);
    if (player == players_.end() || !player->second.room) return nullptr;
    const auto room = rooms_.find(*player->second.room);
    return room == rooms_.end() ? nullptr : &room->second;
}

// The pointer leads into the members' vector, so adding or erasing a member makes it invalid.
RoomServer::Member* RoomServer::member_of(Room& room, size_t connection) {
    for (Member& m : room.members)
        if (m.connection == connection) return &m;
    return nullptr;
}

dunavrel_protocol::RoomView RoomServer::view_of(const Room& room, size_t you) const {
    dunavrel_protocol::RoomView view;
    view.code = room.code;
    view.settings = room.settings;
    // A finished match is still held while its results show, but the room already counts as a
    // lobby then.
    view.status =
        room.match && !match_over(room.match->game()) ? RoomStatus::Playing : RoomStatus::Lobby;
    view.host = static_cast<uint8_t>(room.host);
    view.you = static_cast<uint8_t>(you);
    // No member has a team of its own here. `start` builds the same empty list, so with the same
    // settings and members the slots shown in the lobby are the seats the match gives.
    std::vector<std::optional<uint8_t>> teams(room.members.size());
    const auto order = dunavrel_protocol::room_slot_order(
        room.settings, teams, static_cast<uint8_t>(room.members.size()));
    for (size_t i = 0; i < room.members.size(); ++i) {
        const Member& m = room.members[i];
        dunavrel_protocol::MemberView member;
        member.name = m.name;
        member.ready = m.ready;
        member.connected = m.connection.has_value();
        // A seat in the match comes first; otherwise the slot is the one the lobby order would
        // give, or none if that order is shorter than the member list.
        member.slot =
            m.seat ? m.seat : (i < order.size() ? std::optional<uint8_t>(order[i]) : std::nullopt);
        view.members.push_back(std::move(member));
    }
    return view;
}

void RoomServer::send_room(Room& room) {
    for (size_t i = 0; i < room.members.size(); ++i) {
        const Member& m = room.members[i];
        // A member still on the results hears of the room once it continues.
        if (!m.connection || m.in_results) continue;
        // Each member gets its own view, since `you` is its index in the list.
        send(*m.connection, ServerMsg{ServerMsg::Room{view_of(room, i)}});
    }
}

void RoomServer::opened(size_t connection, std::shared_ptr<LiveLink> link) {
    const std::scoped_lock guard(lock_);
    // This creates the player's entry. Until a Hello is accepted it stays unwelcomed, and `heard`
    // ignores nearly everything it sends.
    players_[connection].link = std::move(link);
}

void RoomServer::heard(size_t connection, const ClientMsg& msg) {
    // The accounts are asked before the lock: they ask this server for presences under theirs.
    std::optional<std::pair<int64_t, std::string>> account;
    const auto* hi = std::get_if<ClientMsg::Hello>(&msg.value);
    if (hi != nullptr && hi->token && options_.accounts)
        account = options_.accounts->account_of_token(*hi->token);
    std::optional<std::string> invited;
    if (const auto* invite = std::get_if<ClientMsg::InviteFriend>(&msg.value)) {
        // The lock is taken twice, to read the account and then to send, and is free while the
        // accounts are asked. If the connection ends in between, `invite` finds no room and its
        // error is dropped with the missing player.
        std::optional<int64_t> from;
        {
            const std::scoped_lock guard(lock_);
            const auto player = players_.find(connection);
            if (player != players_.end()) from = player->second.account;
        }
        // Without accounts, or for a player without one, `invited` stays empty and the answer is
        // NotFriends.
        if (from && options_.accounts)
            invited = options_.accounts->friend_nick(*from, invite->friend_id);
        const std::scoped_lock guard(lock_);
        if (!invited) return error(connection, ServerErrorKind::NotFriends);
        return this->invite(connection, *invited);
    }

    const std::scoped_lock guard(lock_);
    const auto player = players_.find(connection);
    if (player == players_.end()) return;
    // Hello is handled before the welcome check because it is the message that sets `welcomed`.
    if (hi != nullptr) return hello(connection, *hi, account);
    if (!player->second.welcomed) return;
    if (const auto* alive = std::get_if<ClientMsg::KeepAlive>(&msg.value))
        return send(connection, ServerMsg{ServerMsg::Pong{alive->ms}});
    if (const auto* create = std::get_if<ClientMsg::CreateRoom>(&msg.value))
        return this->create(connection, create->settings);
    if (const auto* code = std::get_if<ClientMsg::JoinRoom>(&msg.value))
        return join(connection, code->code);
    if (std::holds_alternative<ClientMsg::JoinQueue>(msg.value) ||
        std::holds_alternative<ClientMsg::StartSearch>(msg.value))
        return error(connection, ServerErrorKind::Unavailable);
    if (std::holds_alternative<ClientMsg::StopSearch>(msg.value)) return;

    Room* room = room_of(connection);
    Member* member = room != nullptr ? member_of(*room, connection) : nullptr;
    // Outside a room only these four requests get an error; other messages that reach this point
    // are ignored without an answer.
    if (member == nullptr) {
        if (std::holds_alternative<ClientMsg::LeaveRoom>(msg.value) ||
            std::holds_alternative<ClientMsg::SetReady>(msg.value) ||
            std::holds_alternative<ClientMsg::StartMatch>(msg.value) ||
            std::holds_alternative<ClientMsg::UpdateRoom>(msg.value))
            error(connection, ServerErrorKind::NotInRoom);
        return;
    }
    if (std::holds_alternative<ClientMsg::LeaveRoom>(msg.value)) return leave(connection, true);
    if (std::holds_alternative<ClientMsg::StartMatch>(msg.value)) return start(connection);
    if (std::holds_alternative<ClientMsg::ResultsContinue>(msg.value))
        return results_continue(connection);
    // Read before the match hears the message, so the lobby part below is decided by the state the
    // message arrived in. While a finished match is still held, a seated member's message goes to
    // both: the match hears it, and a SetReady also counts for the lobby.
    const bool playing = room->match && !match_over(room->match->game());
    if (room->match && member->seat) in_match(*room, *member, msg);
    if (playing) return;
    if (const auto* ready = std::get_if<ClientMsg::SetReady>(&msg.value)) {
        member->ready = ready->ready;
        return send_room(*room);
    }
    if (const auto* update = std::get_if<ClientMsg::UpdateRoom>(&msg.value)) {
        // The host is an index, so the member's address is compared with that of the entry at this
        // index.
        if (&room->members[room->host] != member)
            return error(connection, ServerErrorKind::NotHost);
        if (update->settings.mode == Mode::Campaign)
            return error(connection, ServerErrorKind::CampaignOff);
        room->settings = dunavrel_protocol::sanitize_room_settings(update->settings);
        // New settings ask everyone to be ready again.
        for (Member& m : room->members)
            if (&m != member) m.ready = false;
        return send_room(*room);
    }
}

void RoomServer::hello(size_t connection, const ClientMsg::Hello& hi,
                       const std::optional<std::pair<int64_t, std::string>>& account) {
    Player& player = players_[connection];
    // A refused Hello returns before `welcomed` is set, so the client may send another on the same
    // connection. Once one is accepted, a later valid Hello changes nothing.
    if (hi.version != dunavrel_protocol::PROTOCOL_VERSION)
        return error(connection, ServerErrorKind::VersionMismatch);
    // A token that names no account is refused only when there are accounts to ask; without them
    // it is ignored and the player goes by the Hello's name.
    if (hi.token && !account && options_.accounts)
        return error(connection, ServerErrorKind::BadToken);
    if (player.welcomed) return;
    player.welcomed = true;
    player.name = account ? account->second : (hi.name.empty() ? "mineiro" : hi.name);
    if (account) player.account = account->first;
    player.key = new_key();
    ServerMsg::Welcome welcome;
    // Ids start at 1: connection 0 becomes id 1.
    welcome.id = connection + 1;
    welcome.account = account;
    // A seat kept since the link was lost in a match is taken back by its key.
    if (hi.resume) {
        for (auto& [code, room] : rooms_) {
            for (size_t i = 0; i < room.members.size(); ++i) {
                Member& m = room.members[i];
                // Only a seat without a connection can be taken back. If no such seat has the key,
                // the loops run out and the client gets an ordinary Welcome with its new key.
                if (m.connection || m.key != *hi.resume) continue;
                m.connection = connection;
                player.room = code;
                // The player takes over the seat's old key, so the same key works again if this
                // link is lost too.
                player.key = m.key;
                welcome.key = m.key;
                welcome.resumed = true;
                send(connection, ServerMsg{welcome});
                send_room(room);
                if (room.match && m.seat) {
                    // The full state is asked for before the message is built, because `step`
                    // sends nothing to a lost member and the client has missed the updates in
                    // between.
                    room.match->want_full(*m.seat);
                    dunavrel_protocol::testing::SentKind kind{};
                    send(connection, room.match->state_message(*m.seat, kind));
                }
                return;
            }
        }
    }
    welcome.key = player.key;
    send(connection, ServerMsg{welcome});
}

void RoomServer::create(size_t connection, dunavrel_protocol::RoomSettings settings) {
    // The refusals come before `new_code`, so a refused request draws nothing from `rng_`.
    if (room_of(connection) != nullptr) return error(connection, ServerErrorKind::AlreadyInRoom);
    if (settings.mode == Mode::Campaign) return error(connection, ServerErrorKind::CampaignOff);
    if (rooms_.size() >= options_.max_rooms)
        return error(connection, ServerErrorKind::TooManyRooms);
    Player& player = players_[connection];
    Room room;
    room.code = new_code();
    room.settings = dunavrel_protocol::sanitize_room_settings(std::move(settings));
    // The creator is the first member, and `host` starts at index 0, so it is the host.
    room.members.push_back(Member{connection, player.name, player.key, false, {}, false});
    player.room = room.code;
    // The map's key is copied from `room.code` before the room itself is moved, because a pair
    // builds its first part first.
    auto [at, _] = rooms_.emplace(room.code, std::move(room));
    send_room(at->second);
}

void RoomServer::join(size_t connection, const std::string& typed) {
    std::string code = typed;
    // Codes match in either case: "abcd" finds the room "ABCD". Only the letters a to z change.
    for (char& c : code)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (Room* in = room_of(connection)) {
        // Joining the room one is already in is no error; it just sends the room again.
        if (in->code == code) return send_room(*in);
        return error(connection, ServerErrorKind::AlreadyInRoom);
    }
    const auto found = rooms_.find(code);
    if (found == rooms_.end()) return error(connection, ServerErrorKind::RoomNotFound);
    Room& room = found->second;
    // This tests for any held match, finished or not, so newcomers must wait until the results are
    // over and the match is dropped.
    if (room.match) return error(connection, ServerErrorKind::MatchInProgress);
    if (room.members.size() >= seats_of(room.settings))
        return error(connection, ServerErrorKind::RoomFull);
    Player& player = players_[connection];
    room.members.push_back(Member{connection, player.name, player.key, false, {}, false});
    player.room = room.code;
    send_room(room);
}

void RoomServer::leave(size_t connection, bool told) {
    // The room is looked up before the player's `room` is cleared, since `room_of` finds it
    // through that field. `told` is true when the client asked to leave and false when its link
    // ended.
    Room* room = room_of(connection);
    players_[connection].room.reset();
    if (told) send(connection, ServerMsg{ServerMsg::RoomLeft{}});
    if (room == nullptr) return;
    const auto at =
        std::ranges::find(room->members, std::optional<size_t>(connection), &Member::connection);
    if (at == room->members.end()) return;
    const auto index = static_cast<size_t>(at - room->members.begin());
    const bool playing = room->match && !match_over(room->match->game());
    if (playing && !told) {
        // Lost during the match: the seat waits for the key to come back.
        at->connection.reset();
    } else {
        // Whoever asks to leave loses the place even during a match, and so does a member whose
        // link ends outside one.
        room->members.erase(at);
        // The host index follows the shift. With host 2, a leaver at 0 moves it to 1. If the host
        // itself leaves from index 0 of 3, index 0 now names the next member; if it leaves from
        // index 2 of 3, the index drops to 1.
        if (room->host > index || (room->host == index && room->host >= room->members.size()))
            room->host = room->host > 0 ? room->host - 1 : 0;
    }
    const bool anyone = std::ranges::any_of(
        room->members, [](const Member& m) { return m.connection.has_value(); });
    // Kept seats alone do not hold a room open: once the last connected member goes, the room and
    // its match are erased and the keys of the lost members find nothing. `room` must not be used
    // after the erase.
    if (!anyone) {
        rooms_.erase(room->code);
        return;
    }
    // The host's place passes on to the first member still connected.
    if (!room->members[room->host].connection)
        for (size_t i = 0; i < room->members.size(); ++i)
            if (room->members[i].connection) {
                room->host = i;
                break;
            }
    send_room(*room);
}

void RoomServer::start(size_t connection) {
    // `heard` calls this only for a member of a room, so the pointer is not null.
    Room& room = *room_of(connection);
    if (room.members[room.host].connection != connection)
        return error(connection, ServerErrorKind::NotHost);
    if (room.match && !match_over(room.match->game()))
        return error(connection, ServerErrorKind::MatchInProgress);
    if (!dunavrel_protocol::room_can_start(view_of(room, room.host)))
        return error(connection, ServerErrorKind::NotReady);
    dunavrel_core::MatchSetup setup;
    setup.mode = room.settings.mode;
    setup.rules = room.settings.rules;
    setup.map_choice = room.settings.map;
    const size_t humans = room.members.size();
    // With bots, a four-seat mode and 2 people give 4 seats and 2 bots; without bots, 2 seats and
    // none. Taking the larger number keeps the subtraction below from wrapping if there are more
    // members than seats.
    const size_t seats = room.settings.bots ? std::max(seats_of(room.settings), humans) : humans;
    setup.players = static_cast<uint8_t>(seats);
    setup.bots = static_cast<uint8_t>(seats - humans);
    const auto game = dunavrel_core::new_game(setup, dunavrel_core::next_u64(rng_));
    // The client keeps a base for deltas only on a campaign level: any other match is followed
    // by partial updates between its full states.
    room.match.emplace(game, game.players.size(), 60, game.mode == dunavrel_core::Mode::Campaign);
    room.over_for = 0;
    std::vector<std::optional<uint8_t>> teams(humans);
    const auto order =
        dunavrel_protocol::room_slot_order(room.settings, teams, static_cast<uint8_t>(humans));
    for (size_t i = 0; i < humans; ++i) {
        Member& m = room.members[i];
        m.seat = i < order.size() ? order[i] : static_cast<uint8_t>(i);
        // A finished match may still be held when the next one starts, so members on its results
        // are pulled into the new match. Clearing this also lets `send_room` reach them.
        m.in_results = false;
        if (m.connection) send(*m.connection, ServerMsg{ServerMsg::MatchStart{*m.seat, {}}});
    }
    send_room(room);
}

void RoomServer::in_match(Room& room, Member& member, const ClientMsg& msg) {
    // The caller has checked that the room holds a match and the member a seat; both are used here
    // without a test.
    const uint8_t seat = *member.seat;
    if (std::holds_alternative<ClientMsg::Pause>(msg.value))
        (void)dunavrel_core::pause_match(room.match->game_mut(), seat);
    if (std::holds_alternative<ClientMsg::Resume>(msg.value))
        (void)dunavrel_core::resume_match(room.match->game_mut());
    if (const auto* emote = std::get_if<ClientMsg::Emote>(&msg.value)) {
        // Everyone connected gets the emote, the sender included.
        for (const Member& m : room.members)
            if (m.connection) send(*m.connection, ServerMsg{ServerMsg::Emote{seat, emote->emote}});
    }
    if (seat < room.match->clients()) room.match->hear(seat, msg);
}

void RoomServer::results_continue(size_t connection) {
    Room& room = *room_of(connection);
    // A continue sent during play is ignored, so nobody can give up a seat this way before the
    // match is over.
    if (room.match && !match_over(room.match->game())) return;
    Member& member = *member_of(room, connection);
    member.in_results = false;
    member.ready = false;
    member.seat.reset();
    // The match is dropped early only when nobody is left on the results. A member whose link was
    // lost is marked too and cannot continue, so then `step` drops the match when its time runs
    // out.
    const bool all_back =
        std::ranges::none_of(room.members, [](const Member& m) { return m.in_results; });
    if (all_back) room.match.reset();
    send_room(room);
}

void RoomServer::invite(size_t connection, const std::string& to) {
    Room* room = room_of(connection);
    if (room == nullptr) return error(connection, ServerErrorKind::NotInRoom);
    const ServerMsg msg{
        ServerMsg::Invite{room->code, players_[connection].name, room->settings.mode}};
    bool sent = false;
    // A player may have several connections under one name, and each gets the invitation. The
    // inviter's own connection is skipped, and FriendOffline is the answer only if none was
    // reached.
    for (const auto& [other, player] : players_)
        if (player.welcomed && player.name == to && other != connection) {
            send(other, msg);
            sent = true;
        }
    if (!sent) error(connection, ServerErrorKind::FriendOffline);
}

void RoomServer::step(Room& room) {
    // The room must hold a match. The reference dies with the `reset` below, which is why that
    // branch returns at once.
    auto& match = *room.match;
    const bool was_over = match_over(match.game());
    // With 120 ticks, the 120 steps after the one that ended the match still send its state, and
    // the 121st drops it and sends the room.
    if (was_over && ++room.over_for > options_.over_ticks) {
        // The match is over: the room waits for its players again, those still on the results
        // find it when they come back.
        for (Member& m : room.members) {
            m.in_results = false;
            m.ready = false;
            m.seat.reset();
        }
        room.match.reset();
        return send_room(room);
    }
    match.step();
    const bool over = match_over(match.game());
    for (Member& m : room.members) {
        if (!m.seat) continue;
        // Marked once, on the tick that ends the match, and before the connection check, so lost
        // members count as well. Members who have continued have no seat and were skipped above.
        if (over && !was_over) m.in_results = true;
        if (!m.connection) continue;
        dunavrel_protocol::testing::SentKind kind{};
        send(*m.connection, match.state_message(*m.seat, kind));
    }
}

void RoomServer::run_ticks(uint32_t n) {
    // The lock is held for all n ticks, so no message comes in between them. `step` may drop a
    // match but never erases a room, so the loop over the map stays valid.
    const std::scoped_lock guard(lock_);
    for (uint32_t i = 0; i < n; ++i)
        for (auto& [code, room] : rooms_)
            if (room.match) step(room);
}

std::vector<std::string> RoomServer::codes() const {
    const std::scoped_lock guard(lock_);
    std::vector<std::string> out;
    for (const auto& [code, room] : rooms_) out.push_back(code);
    return out;
}

std::optional<dunavrel_core::GameState> RoomServer::game_of(const std::string& code) const {
    const std::scoped_lock guard(lock_);
    const auto room = rooms_.find(code);
    if (room == rooms_.end() || !room->second.match) return std::nullopt;
    // The state is returned as a copy, so the caller can read it after the lock is released while
    // the match goes on.
    return room->second.match->game();
}

api::Presence RoomServer::presence_of(const std::string& nick) const {
    const std::scoped_lock guard(lock_);
    api::Presence out;
    for (const auto& [connection, player] : players_) {
        if (!player.welcomed || player.name != nick) continue;
        out.state = api::Presence::State::Online;
        const auto room = player.room ? rooms_.find(*player.room) : rooms_.end();
        // A connection without a room only records Online, and the search goes on, since another
        // connection of the same name may be in a room. The first one found in a room decides the
        // answer.
        if (room == rooms_.end()) continue;
        const Room& r = room->second;
        out.mode = api_mode_name(r.settings.mode);
        // A player in a match is reported with the mode alone; the code and the member counts are
        // filled in only for a lobby.
        if (r.match && !match_over(r.match->game())) {
            out.state = api::Presence::State::Playing;
            return out;
        }
        out.state = api::Presence::State::Lobby;
        out.code = r.code;
        out.members = static_cast<uint32_t>(r.members.size());
        out.capacity = static_cast<uint32_t>(seats_of(r.settings));
        return out;
    }
    return out;
}

bool RoomServer::send_social(const std::string& to, const dunavrel_protocol::SocialNote& note) {
    const std::scoped_lock guard(lock_);
    bool sent = false;
    for (const auto& [connection, player] : players_)
        if (player.welcomed && player.name == to) {
            send(connection, ServerMsg{ServerMsg::Social{note}});
            sent = true;
        }
    return sent;
}

void RoomServer::ended(size_t connection) {
    const std::scoped_lock guard(lock_);
    // The player is erased last, because `leave` finds the room through the player's entry.
    // Passing false keeps the seat if a match is being played.
    leave(connection, false);
    players_.erase(connection);
}

void tell_accounts(api::ApiStandIn& api, const std::shared_ptr<RoomServer>& server) {
    using api::Notice;
    // The API keeps these callbacks and the server may own the API through its options, so a
    // shared pointer here would keep both alive forever. Each call locks the weak one; once the
    // server is gone, presences come back with their default values and notices are dropped.
    const std::weak_ptr<RoomServer> weak = server;
    api.set_presence_source([weak](int64_t, const std::string& nick) {
        const auto game = weak.lock();
        return game ? game->presence_of(nick) : api::Presence{};
    });
    api.set_notice_sink([weak](const Notice& notice) {
        const auto game = weak.lock();
        if (!game) return;
        using dunavrel_protocol::SocialNoteKind;
        dunavrel_protocol::SocialNote note;
        // A notice that is neither a request nor an acceptance is passed on as a gift, so a new
        // kind would need its own case here.
        note.kind = notice.kind == Notice::Kind::Request    ? SocialNoteKind::Request
                    : notice.kind == Notice::Kind::Accepted ? SocialNoteKind::Accepted
                                                            : SocialNoteKind::Gift;
        note.nick = notice.from;
        note.skin = notice.skin;
        (void)game->send_social(notice.to, note);
    });
}

}  // namespace dunavrel_stand_in
