// The stand-in's rooms and match frames, over the protocol's test encoders.
#include "tools/online_stand_in/game.hpp"

#include <algorithm>
#include <chrono>
#include <utility>
#include <variant>

#include "core/src/match/step.hpp"
#include "core/src/state/new_game.hpp"
#include "protocol/src/catalogue/season.hpp"
#include "protocol/src/sync/state_patch.hpp"
#include "protocol/tests/support/message_encoder.hpp"
#include "protocol/tests/support/patch_writer.hpp"
#include "protocol/tests/support/sync_scenes.hpp"

namespace dunavrel_stand_in {

namespace {

using dunavrel_protocol::MemberView;
using dunavrel_protocol::ServerMsg;

Step message(ServerMsg::Room msg) {
    return server_message(ServerMsg{std::move(msg)});
}

// The answer to a connection's Hello: its id, the key that resumes its seat and its account.
ServerMsg welcome_of(size_t connection, const std::array<uint8_t, 16>& key, bool resumed,
                     std::optional<std::pair<int64_t, std::string>> account) {
    ServerMsg::Welcome welcome;
    welcome.id = connection + 1;
    welcome.key = key;
    welcome.resumed = resumed;
    welcome.account = std::move(account);
    return ServerMsg{std::move(welcome)};
}

}  // namespace

std::string api_mode_name(dunavrel_core::Mode mode) {
    using dunavrel_protocol::API_MODE_NAMES;
    // A mode beyond the table of names falls back to "Classic" instead of reading past its end.
    const auto index = static_cast<size_t>(mode);
    return std::string(index < API_MODE_NAMES.size() ? API_MODE_NAMES[index] : "Classic");
}

GameRoom::GameRoom(std::string code, dunavrel_core::Mode mode) {
    view_.code = std::move(code);
    view_.settings.mode = mode;
}

// The setters change the view in place and return the room, so calls can be chained. A new member
// is connected and ready from the start; without a slot it is in the room but in no seat.
GameRoom& GameRoom::seat(std::string name, std::optional<uint8_t> slot) {
    MemberView m;
    m.name = std::move(name);
    m.slot = slot;
    m.connected = true;
    m.ready = true;
    view_.members.push_back(std::move(m));
    return *this;
}

GameRoom& GameRoom::ranked(bool on) {
    view_.ranked = on;
    return *this;
}

GameRoom& GameRoom::searching(bool on) {
    view_.searching = on;
    return *this;
}

GameRoom& GameRoom::rules(const dunavrel_core::Rules& rules, bool bots) {
    view_.settings.rules = rules;
    view_.settings.bots = bots;
    return *this;
}

GameRoom& GameRoom::custom_map(const dunavrel_core::MapId& map) {
    // The tag and the map go together: the tag says that the custom map is the one in use.
    view_.settings.map.tag = dunavrel_core::MapChoiceTag::Custom;
    view_.settings.map.custom = map;
    return *this;
}

GameRoom& GameRoom::playing(bool on) {
    view_.status =
        on ? dunavrel_protocol::RoomStatus::Playing : dunavrel_protocol::RoomStatus::Lobby;
    return *this;
}

// Finds the first member of that name, so drop() and back() touch only that one when names repeat.
// The pointer holds until the member list changes.
MemberView* GameRoom::find(const std::string& name) {
    const auto it = std::ranges::find(view_.members, name, &MemberView::name);
    return it == view_.members.end() ? nullptr : &*it;
}

// The member stays in the list, marked as away, so the positions of the others do not move;
// leave() takes it out instead.
GameRoom& GameRoom::drop(const std::string& name) {
    if (MemberView* m = find(name)) m->connected = false;
    return *this;
}

GameRoom& GameRoom::back(const std::string& name) {
    if (MemberView* m = find(name)) m->connected = true;
    return *this;
}

GameRoom& GameRoom::leave(const std::string& name) {
    // Removes every member of that name. `you` is a position in this list and is not moved along,
    // so you() belongs after the last change of members.
    std::erase_if(view_.members, [&](const MemberView& m) { return m.name == name; });
    return *this;
}

GameRoom& GameRoom::you(const std::string& name) {
    const auto it = std::ranges::find(view_.members, name, &MemberView::name);
    // A name that is not in the room leaves `you` as it was.
    if (it != view_.members.end()) view_.you = static_cast<uint8_t>(it - view_.members.begin());
    return *this;
}

Step GameRoom::step() const {
    // Copies the view as it is now; changing the room later does not alter a step already made.
    return message(ServerMsg::Room{view_});
}

Step match_started(uint8_t seat) {
    return server_message(ServerMsg{ServerMsg::MatchStart{seat, std::nullopt}});
}

Step room_left() {
    return server_message(ServerMsg{ServerMsg::RoomLeft{}});
}

Step full_state(const dunavrel_core::GameState& game, uint32_t tick) {
    return server_message(ServerMsg{
        ServerMsg::FullState{tick, 0, {}, dunavrel_protocol::testing::state_bytes(game)}});
}

Step delta_state(const dunavrel_core::GameState& base, uint32_t base_tick,
                 const dunavrel_core::GameState& next, uint32_t tick) {
    // The patch is worked out between the encoded bytes of the two states, not their fields. The
    // message names the base tick it applies to and carries a hash of the target bytes, against
    // which the patched result can be checked.
    const auto from = dunavrel_protocol::testing::state_bytes(base);
    const auto to = dunavrel_protocol::testing::state_bytes(next);
    return server_message(
        ServerMsg{ServerMsg::Delta{tick,
                                   0,
                                   {},
                                   base_tick,
                                   dunavrel_protocol::fnv1a_32(to),
                                   dunavrel_protocol::testing::write_state_patch(from, to)}});
}

Step move_to_room(const std::string& code) {
    return server_message(ServerMsg{ServerMsg::ServerNote{code}});
}

Step rank_update(const ServerMsg::RankedResult& record) {
    return server_message(ServerMsg{record});
}

Step campaign_state(const ServerMsg::CampaignState& state) {
    return server_message(ServerMsg{state});
}

std::vector<Step> full_then_deltas(dunavrel_core::GameState game, uint32_t first_tick, int deltas,
                                   int ticks_apart) {
    // Each delta builds on the state just before it, so the steps must be played in order. With
    // first_tick 100, three deltas and 2 ticks apart: a full state at 100, then 102 on 100, 104 on
    // 102 and 106 on 104.
    std::vector<Step> out{full_state(game, first_tick)};
    uint32_t tick = first_tick;
    for (int i = 0; i < deltas; ++i) {
        dunavrel_core::GameState next = game;
        dunavrel_protocol::testing::step_for(next, ticks_apart);
        const uint32_t next_tick = tick + static_cast<uint32_t>(ticks_apart);
        out.push_back(delta_state(game, tick, next, next_tick));
        game = std::move(next);
        tick = next_tick;
    }
    return out;
}

// ---- a match played live --------------------------------------------------------------------

LiveMatchOptions live_match(dunavrel_core::Mode mode, uint8_t humans, uint8_t bots, uint64_t seed,
                            uint16_t minutes, const std::vector<std::string>& names) {
    dunavrel_core::MatchSetup setup;
    setup.mode = mode;
    // Players are the total, bots included: two humans and two bots make four.
    setup.players = static_cast<uint8_t>(humans + bots);
    setup.bots = bots;
    // Kept in 16 bits, so 5 minutes become 300 seconds and 1092 minutes are the most that fit.
    setup.rules.time_secs = static_cast<uint16_t>(minutes * 60);
    setup.rules.wins_to_match = 255;
    setup.rules.respawn_secs = 3;
    setup.rules.slots = setup.players;
    setup.rules.team_size = 1;
    setup.rules.bot_level = dunavrel_core::BotLevel::Normal;
    LiveMatchOptions out;
    out.game = dunavrel_core::new_game(setup, seed);
    for (size_t i = 0; i < out.game.players.size(); ++i) {
        LiveSeat seat;
        // Humans take the first seats and bots the rest.
        seat.kind = i < humans ? SeatKind::Client : SeatKind::Bot;
        // Past the end of the list, the last name is used again with the seat's number: "ana" and
        // "bia" over four seats give "ana", "bia", "bia 3" and "bia 4".
        seat.name = i < names.size() ? names[i]
                    : names.empty()  ? "mineiro " + std::to_string(i + 1)
                                     : names.back() + " " + std::to_string(i + 1);
        out.seats.push_back(std::move(seat));
    }
    return out;
}

// match_ and ranked_clock_ are built from options_, so options_ must be declared before them in
// the class. options_.game stays as the match began; the running game is in match_.
LiveMatch::LiveMatch(LiveMatchOptions options)
    : options_(std::move(options)),
      match_(options_.game, options_.game.players.size(), options_.full_state_every,
             dunavrel_core::on_campaign_level(options_.game)),
      ranked_clock_(options_.ranked_result) {
    for (size_t i = 0; i < options_.game.players.size(); ++i) {
        Seat seat;
        // A player for whom the options name no seat gets a default one.
        seat.seat = i < options_.seats.size() ? options_.seats[i] : LiveSeat{};
        seat.key.fill(0x5A);
        // Makes the keys differ from seat to seat: seat 0 starts with 1, seat 1 with 2. A resume
        // finds its seat by the whole key.
        seat.key[0] = static_cast<uint8_t>(i + 1);
        seats_.push_back(std::move(seat));
    }
    // In lock step there is no thread either; ticks then come from the client's KeepAlives or from
    // run_ticks.
    if (!options_.own_clock || options_.lock_step) return;
    clock_.emplace([this] {
        const std::scoped_lock guard(lock_);
        tick_locked();
    });
}

LiveMatch::~LiveMatch() {
    // The clock's callback uses the seats and the match, so it is stopped before they are
    // destroyed.
    clock_.reset();
}

// Null for a connection that holds no seat, such as one that has only said Hello where seats are
// taken by asking.
LiveMatch::Seat* LiveMatch::seat_of(size_t connection) {
    for (Seat& s : seats_)
        if (s.connection == connection) return &s;
    return nullptr;
}

void LiveMatch::send_to(Seat& seat, const ServerMsg& msg) {
    if (seat.link) (void)seat.link->send(dunavrel_protocol::testing::server_frame(msg));
}

void LiveMatch::send_room() {
    // Built anew from the seats at each send, so no change of state has to be carried over into an
    // older view.
    GameRoom room(options_.room_code, options_.game.mode);
    for (size_t i = 0; i < seats_.size(); ++i) {
        // Where seats are taken by asking, a client seat no one took is no member yet.
        const Seat& s = seats_[i];
        if (!options_.seat_on_hello && s.seat.kind == SeatKind::Client && !s.taken) continue;
        room.seat(s.seat.name, static_cast<uint8_t>(i));
    }
    for (const Seat& s : seats_)
        if (s.seat.kind == SeatKind::Client && !s.connection) room.drop(s.seat.name);
    room.rules(options_.game.rules, options_.room_bots);
    if (room_map_) room.custom_map(room_map_->key);
    room.playing(started_);
    room.ranked(found_);
    room.searching(searching_);
    for (Seat& s : seats_) {
        if (!s.connection) continue;
        // `you` is a position among the members listed, not a seat number: if seat 0 is left out
        // as not taken, the client in seat 1 is listed at position 0 with slot 1.
        room.you(s.seat.name);
        send_to(s, ServerMsg{ServerMsg::Room{room.view()}});
    }
}

void LiveMatch::opened(size_t connection, std::shared_ptr<LiveLink> link) {
    const std::scoped_lock guard(lock_);
    links_[connection] = std::move(link);
}

void LiveMatch::heard(size_t connection, const dunavrel_protocol::ClientMsg& msg) {
    using dunavrel_protocol::ClientMsg;
    if (const auto* invite = std::get_if<ClientMsg::InviteFriend>(&msg.value)) {
        invite_friend(connection, invite->friend_id);
        return;
    }
    const auto* hello = std::get_if<ClientMsg::Hello>(&msg.value);
    // The token's account, asked before the lock (see `invite_friend`).
    std::optional<std::pair<int64_t, std::string>> account;
    if (hello != nullptr && hello->token && options_.accounts)
        account = options_.accounts->account_of_token(*hello->token);
    const std::scoped_lock guard(lock_);
    if (hello != nullptr) {
        // A second Hello from a connection already seated changes nothing.
        if (seat_of(connection) != nullptr) return;
        // The account's name wins over the one the client gives in its Hello.
        names_[connection] = account ? account->second : hello->name;
        if (account) account_ids_[connection] = account->first;
        // Only a seat that was taken before can be resumed, so the key of a free seat is no way
        // into it.
        const bool resuming = hello->resume && std::ranges::any_of(seats_, [&](const Seat& s) {
                                  return s.taken && s.key == *hello->resume;
                              });
        // With accounts_ask on, a client that sends a token waits to ask for its seat, even where
        // others are seated at Hello; a valid resume key still seats it at once.
        const bool asks = options_.accounts_ask && hello->token;
        if ((options_.seat_on_hello && !asks) || resuming)
            return seat_locked(connection, hello->resume, true);
        const auto link = links_.find(connection);
        if (link == links_.end()) return;
        (void)link->second->send(dunavrel_protocol::testing::server_frame(
            welcome_of(connection, asked_seat_key(connection), false, account)));
        return;
    }
    // A true answer means the message is dealt with; anything else goes on to the seat's own
    // handling.
    if ((!options_.seat_on_hello || options_.accounts_ask) && room_heard_locked(connection, msg))
        return;
    Seat* seat = seat_of(connection);
    if (seat == nullptr) return;
    if (!started_ && room_map_heard_locked(msg)) return;
    // seat points into seats_, so the distance from its start is the seat number the match uses.
    const size_t index = static_cast<size_t>(seat - seats_.data());
    if (const auto* input = std::get_if<ClientMsg::Input>(&msg.value))
        seat->inputs.push_back(input->seq);
    if (const auto* alive = std::get_if<ClientMsg::KeepAlive>(&msg.value)) {
        // In lock step each KeepAlive plays one tick. The tick comes before the Pong, so a client
        // that has its Pong has already been sent that tick's messages.
        if (options_.lock_step) tick_locked();
        send_to(*seat, ServerMsg{ServerMsg::Pong{alive->ms}});
    }
    if (std::holds_alternative<ClientMsg::Pause>(msg.value))
        (void)dunavrel_core::pause_match(match_.game_mut(), static_cast<uint8_t>(index));
    if (std::holds_alternative<ClientMsg::Resume>(msg.value))
        (void)dunavrel_core::resume_match(match_.game_mut());
    // Ignored once a match is found or started, and during a search, so that a repeated request
    // does not set the countdown back.
    if (std::holds_alternative<ClientMsg::StartSearch>(msg.value) && !started_ && !found_ &&
        !searching_) {
        searching_ = true;
        search_left_ = options_.search_ticks;
        send_room();
    }
    if (std::holds_alternative<ClientMsg::StopSearch>(msg.value) && searching_) {
        searching_ = false;
        send_room();
    }
    queue_heard_locked(connection, msg);
    // Reached also by messages handled above: an Input is noted for inputs_heard and still goes to
    // the match.
    match_.hear(index, msg);
}

// Worked out from the connection number alone, so the welcome and the later seating arrive at the
// same key without storing it. The number goes in lowest byte first: connection 258 gives 2, then
// 1, then zeros up to the width of size_t, and the filler after that.
std::array<uint8_t, 16> LiveMatch::asked_seat_key(size_t connection) {
    std::array<uint8_t, 16> key{};
    key.fill(0xA5);
    for (size_t i = 0; i < sizeof(connection); ++i)
        key[i] = static_cast<uint8_t>(connection >> (8 * i));
    return key;
}

void LiveMatch::seat_locked(size_t connection, const std::optional<std::array<uint8_t, 16>>& resume,
                            bool hello) {
    // A taken seat with the resume key comes first, otherwise the first free client seat; bots and
    // scripted seats are never given out. A key that matches nothing is treated like no key.
    Seat* seat = nullptr;
    bool resumed = false;
    for (Seat& s : seats_) {
        if (resume && *resume == s.key && s.taken) {
            seat = &s;
            resumed = true;
            break;
        }
    }
    if (seat == nullptr)
        for (Seat& s : seats_)
            if (s.seat.kind == SeatKind::Client && !s.taken) {
                seat = &s;
                break;
            }
    const auto link = links_.find(connection);
    // With every client seat taken the connection gets no seat and no message from here.
    if (seat == nullptr || link == links_.end()) return;
    if (seat->link) seat->link->shut();  // the seat's old connection, not yet seen gone
    // From here on the old connection's end no longer finds this seat, so a late ended() for it
    // cannot clear the new link.
    seat->connection = connection;
    seat->link = link->second;
    seat->taken = true;
    if (hello) {
        std::optional<std::pair<int64_t, std::string>> account;
        if (const auto id = account_ids_.find(connection); id != account_ids_.end())
            account.emplace(id->second, names_[connection]);
        send_to(*seat, welcome_of(connection, seat->key, resumed, std::move(account)));
    } else {
        // Taken by asking: the key the connection's welcome gave resumes this seat.
        seat->key = asked_seat_key(connection);
    }
    // The room view goes out from find_match_locked, so the path ends here and start_on_hello is
    // not looked at.
    if (options_.found_on_hello && !found_) {
        find_match_locked();
        return;
    }
    const size_t index = static_cast<size_t>(seat - seats_.data());
    send_room();
    if (started_) {
        // Back in the seat, or late to it: the match as it stands now, without waiting for the
        // next step.
        if (!resumed)
            send_to(*seat, ServerMsg{ServerMsg::MatchStart{static_cast<uint8_t>(index), {}}});
        // The client may not hold the state a delta would build on, so the match is asked for a
        // full one before the message is made.
        match_.want_full(index);
        dunavrel_protocol::testing::SentKind kind{};
        send_to(*seat, match_.state_message(index, kind));
        return;
    }
    // Coming back to a seat does not start a match that has not begun.
    if (resumed) return;
    // Only client seats are waited for, and each must be connected now, not merely taken once.
    const bool all = std::ranges::all_of(seats_, [](const Seat& s) {
        return s.seat.kind != SeatKind::Client || s.connection.has_value();
    });
    if (all && options_.start_on_hello) start_locked();
}

// Forgets the connection but leaves the seat taken, so it is kept for whoever comes back with its
// key. The others see the member as disconnected.
void LiveMatch::ended(size_t connection) {
    const std::scoped_lock guard(lock_);
    links_.erase(connection);
    names_.erase(connection);
    account_ids_.erase(connection);
    queue_.leave(connection);
    if (Seat* seat = seat_of(connection)) {
        seat->connection.reset();
        seat->link.reset();
        send_room();
    }
}

void LiveMatch::start() {
    const std::scoped_lock guard(lock_);
    start_locked();
}

void LiveMatch::start_locked() {
    // Makes a second start harmless, whether it comes from start() or from the last client sitting
    // down.
    if (started_) return;
    started_ = true;
    for (size_t i = 0; i < seats_.size(); ++i)
        if (seats_[i].connection)
            send_to(seats_[i], ServerMsg{ServerMsg::MatchStart{static_cast<uint8_t>(i), {}}});
    // Sent after started_ is set, so the view says the room is playing.
    send_room();
}

void LiveMatch::step_locked() {
    // A script is asked for the step about to be played: with 41 steps done it gets 42. Its input
    // has to be set before match_.step() to count in that step.
    const uint32_t next = match_.game().steps + 1;
    for (size_t i = 0; i < seats_.size(); ++i)
        if (seats_[i].seat.kind == SeatKind::Scripted && seats_[i].seat.script)
            match_.set_input(i, seats_[i].seat.script(next));
    match_.step();
    for (size_t i = 0; i < seats_.size(); ++i) {
        if (!seats_[i].connection) continue;
        dunavrel_protocol::testing::SentKind kind{};
        // Made seat by seat, as the match decides for each one what state it gets.
        send_to(seats_[i], match_.state_message(i, kind));
    }
    const bool over = match_.game().phase.tag == dunavrel_core::MatchPhaseTag::MatchOver;
    // The ranked clock is moved on at every step, over or not, and when it yields a result, that
    // goes to each connected seat.
    if (const auto result = ranked_clock_.tick(found_, over))
        for (Seat& s : seats_)
            if (s.connection) send_to(s, ServerMsg{*result});
}

// A tick before the match starts. With search_ticks = 3 the count goes 2, 1, 0 and the match is
// found on the third tick; with 0 it is found on the first.
void LiveMatch::wait_locked() {
    queue_tick_locked();
    if (!searching_) return;
    if (search_left_ > 0) --search_left_;
    if (search_left_ > 0) return;
    find_match_locked();
}

ServerMsg LiveMatch::found_message(dunavrel_core::Mode mode) const {
    ServerMsg::MatchFound found;
    found.mode = mode;
    found.ticket = "stand-in " + options_.room_code;
    return ServerMsg{std::move(found)};
}

void LiveMatch::find_match_locked() {
    // Both flags change before the room is sent, so the view that follows MatchFound shows a
    // ranked room that no longer searches. The match itself is not started here.
    searching_ = false;
    found_ = true;
    const ServerMsg found = found_message(options_.game.mode);
    for (Seat& s : seats_)
        if (s.connection) send_to(s, found);
    send_room();
}

// Expects lock_ to be held, like the other methods named _locked; the clock, run_ticks and lock
// step all come through here.
void LiveMatch::tick_locked() {
    if (started_)
        step_locked();
    else
        wait_locked();
}

uint32_t LiveMatch::run_ticks(uint32_t n) {
    const std::scoped_lock guard(lock_);
    for (uint32_t i = 0; i < n; ++i) tick_locked();
    // The match's step count, not the ticks run: ticks spent waiting for a start do not add to it.
    return match_.game().steps;
}

bool LiveMatch::searching() const {
    const std::scoped_lock guard(lock_);
    return searching_;
}

void LiveMatch::send_full_states() {
    const std::scoped_lock guard(lock_);
    // Only marks the seats; the full states go out with the next step.
    for (size_t i = 0; i < seats_.size(); ++i) match_.want_full(i);
}

void LiveMatch::drop(size_t seat) {
    const std::scoped_lock guard(lock_);
    // Shuts the link but leaves the seat's fields alone; they are cleared when ended() is called
    // for the connection.
    if (seat < seats_.size() && seats_[seat].link) seats_[seat].link->shut();
}

bool LiveMatch::started() const {
    const std::scoped_lock guard(lock_);
    return started_;
}

uint32_t LiveMatch::tick() const {
    const std::scoped_lock guard(lock_);
    return match_.game().steps;
}

dunavrel_core::GameState LiveMatch::game() const {
    const std::scoped_lock guard(lock_);
    // A copy, so the caller can read it while the match goes on.
    return match_.game();
}

uint64_t LiveMatch::hash_at(uint32_t tick) const {
    const std::scoped_lock guard(lock_);
    return match_.hash_at(tick);
}

bool LiveMatch::connected(size_t seat) const {
    const std::scoped_lock guard(lock_);
    return seat < seats_.size() && seats_[seat].connection.has_value();
}

std::vector<uint32_t> LiveMatch::inputs_heard(size_t seat) const {
    const std::scoped_lock guard(lock_);
    // Sequence numbers in the order they arrived, repeats included; empty for a seat that does not
    // exist.
    return seat < seats_.size() ? seats_[seat].inputs : std::vector<uint32_t>{};
}

}  // namespace dunavrel_stand_in
