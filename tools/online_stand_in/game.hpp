// The stand-in's game part: the rooms it holds and the frames of their matches, as steps of a
// connection's script. Every frame is written by the protocol's test encoders: room views,
// match starts, full states and deltas of a match the core steps, member drops, returns and
// leaves, moves to another room, rank updates and co-op campaign states.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "core/src/state/game.hpp"
#include "protocol/src/messages/client_msg.hpp"
#include "protocol/src/messages/server_msg.hpp"
#include "protocol/tests/support/sim_server.hpp"
#include "tools/online_stand_in/ranked_queue.hpp"
#include "tools/online_stand_in/ranked_result.hpp"
#include "tools/online_stand_in/stand_in.hpp"
#include "tools/online_stand_in/tick_clock.hpp"

namespace dunavrel_stand_in {

// The API's name of a mode ("Classic" for one it does not name).
std::string api_mode_name(dunavrel_core::Mode mode);

// Waits for the client's first message of kind M.
template <class M>
[[nodiscard]] Step wait_for() {
    const dunavrel_protocol::ClientMsg probe{M{}};
    return Step(Step::Kind::WaitFor, {}, static_cast<uint16_t>(probe.value.index()));
}

// A room of the stand-in: its code, settings and members as the server lists them.
class GameRoom {
  public:
    explicit GameRoom(std::string code, dunavrel_core::Mode mode = dunavrel_core::Mode::Classic);

    // A member in the seat (none: a member without one), connected and ready.
    GameRoom& seat(std::string name, std::optional<uint8_t> slot);
    GameRoom& ranked(bool on);
    GameRoom& searching(bool on);
    GameRoom& rules(const dunavrel_core::Rules& rules, bool bots);
    GameRoom& custom_map(const dunavrel_core::MapId& map);
    GameRoom& playing(bool on);
    GameRoom& drop(const std::string& name);
    GameRoom& back(const std::string& name);
    GameRoom& leave(const std::string& name);
    // The member the view is sent to.
    GameRoom& you(const std::string& name);

    [[nodiscard]] const dunavrel_protocol::RoomView& view() const { return view_; }
    // The room's view as one message.
    [[nodiscard]] Step step() const;

  private:
    dunavrel_protocol::MemberView* find(const std::string& name);
    dunavrel_protocol::RoomView view_;
};

[[nodiscard]] Step match_started(uint8_t seat);
[[nodiscard]] Step room_left();
[[nodiscard]] Step full_state(const dunavrel_core::GameState& game, uint32_t tick);
// A delta from `base` (the state last sent whole or by delta at `base_tick`) to `next`.
[[nodiscard]] Step delta_state(const dunavrel_core::GameState& base, uint32_t base_tick,
                               const dunavrel_core::GameState& next, uint32_t tick);
[[nodiscard]] Step move_to_room(const std::string& code);
[[nodiscard]] Step rank_update(const dunavrel_protocol::ServerMsg::RankedResult& record);
[[nodiscard]] Step campaign_state(const dunavrel_protocol::ServerMsg::CampaignState& state);

// A match the stand-in steps with the core, every player's input held at 0: one full state,
// then `deltas` deltas of `ticks_apart` steps each, each against the one before.
[[nodiscard]] std::vector<Step> full_then_deltas(dunavrel_core::GameState game, uint32_t first_tick,
                                                 int deltas, int ticks_apart);

// ---- a match played live --------------------------------------------------------------------

// Who plays a seat of a live match: a client that connects, the core's bot (the game's player of
// that index is computer-driven), or a script of input bytes by tick.
enum class SeatKind : uint8_t { Client = 0, Bot, Scripted };
struct LiveSeat {
    std::string name;
    SeatKind kind = SeatKind::Client;
    std::function<uint8_t(uint32_t tick)> script{};  // for a scripted seat
};

struct LiveMatchOptions {
    dunavrel_core::GameState game;  // player i sits in seat i
    std::vector<LiveSeat> seats;
    std::string room_code = "SALA";
    // The match starts when the last client seat says Hello; otherwise by `start`.
    bool start_on_hello = true;
    // Steps itself 60 times a second on its own thread once started; otherwise only `run_ticks`
    // steps it (a test's clock).
    bool own_clock = false;
    // Lock step, in place of a clock: each keep-alive of a seated client is one tick of the
    // clock (a step once started), its states sent before the keep-alive's Pong, so that a
    // client which waits for each Pong hears every tick on a frame of its own. For one client.
    bool lock_step = false;
    uint32_t full_state_every = 60;  // ticks between the full states a client gets unasked
    // Before the match starts, a squad search that a seated client starts is answered with a
    // found match of the room's mode after this many ticks of the clock; the room then shows
    // as the found match's, ranked.
    uint32_t search_ticks = 90;
    // The room the lobby shows: its settings' rules are the match's, and `room_bots` its bots
    // flag; `found_on_hello` makes it a found ranked match from the first Hello on.
    bool room_bots = false;
    bool found_on_hello = false;
    // The ranked queue: a seated client's queue request is heard (the match should not start on
    // Hello), each queued client hears the queue's state every second of the clock, and once two
    // share a mode both hear of the found match; the ranked room then starts itself after
    // `ranked_start_ticks`.
    bool ranked_queue = false;
    uint32_t ranked_start_ticks = 120;
    // What a found (ranked) match's end brings; by default the result never comes.
    RankedResultScript ranked_result{};
    // Every Hello takes a free seat; otherwise a Hello only welcomes the player, who stays out of
    // the room (online, at home) until a CreateRoom or a JoinRoom of `room_code` seats them, and
    // a seated player's LeaveRoom before the start frees the seat again.
    bool seat_on_hello = true;
    // With seats taken on Hello: a Hello carrying an account token (a signed-in player's link,
    // open at home) only welcomes the player, who is seated by asking as above.
    bool accounts_ask = false;
    // The accounts the Hello tokens name, as the game server knows them: the welcome tells the
    // player's account, the player goes by its nick, and a seated player's invitation of a
    // friend goes to that friend's links. None: players go by the names their Hellos give and
    // invitations go nowhere.
    std::shared_ptr<api::ApiStandIn> accounts;
};

// The match of a classic or battle-royale room: `humans` seats for clients first, then `bots`
// bots, the mode's usual rules, a match of `minutes` that never ends on round wins, seated with
// the names given (the last ones repeated with a number when there are too few).
[[nodiscard]] LiveMatchOptions live_match(dunavrel_core::Mode mode, uint8_t humans, uint8_t bots,
                                          uint64_t seed, uint16_t minutes,
                                          const std::vector<std::string>& names);

// A match the stand-in steps with the core for its connections, on the protocol's simulated
// server match: every seat's latest input by sequence number, and to each connected client a
// full state, a delta or an event update a tick. A client's Hello seats it (a resume key it was
// given puts it back in its seat) and is answered with the welcome and the room; pause and
// resume requests of the match are the core's. Thread-safe.
class LiveMatch : public LiveGame {
  public:
    explicit LiveMatch(LiveMatchOptions options);
    ~LiveMatch() override;
    LiveMatch(const LiveMatch&) = delete;
    LiveMatch& operator=(const LiveMatch&) = delete;

    void opened(size_t connection, std::shared_ptr<LiveLink> link) override;
    void heard(size_t connection, const dunavrel_protocol::ClientMsg& msg) override;
    void ended(size_t connection) override;

    // Starts the match for the seated clients (the match start, the room in play).
    void start();
    // Steps n ticks when started, each followed by the states; the server's tick after them.
    uint32_t run_ticks(uint32_t n);
    // Every seated client gets a full state after the next step.
    void send_full_states();
    // Shuts the connection of a seat without a Close frame, as a lost link.
    void drop(size_t seat);

    [[nodiscard]] bool started() const;
    [[nodiscard]] uint32_t tick() const;
    [[nodiscard]] dunavrel_core::GameState game() const;
    [[nodiscard]] uint64_t hash_at(uint32_t tick) const;
    // Whether a client sits connected in the seat.
    [[nodiscard]] bool connected(size_t seat) const;
    // Whether a squad search is under way.
    [[nodiscard]] bool searching() const;
    // The sequence numbers of the seat's input messages, in the order heard.
    [[nodiscard]] std::vector<uint32_t> inputs_heard(size_t seat) const;

    // The social side (social.cpp). Where the player who said Hello as `nick` is: seated in the
    // room (its lobby before the start, playing its mode after), connected without a seat
    // (online), or not connected (offline).
    [[nodiscard]] api::Presence presence_of(const std::string& nick) const;
    // An invitation from `from` to this room, sent to the connection that said Hello as `to`;
    // whether such a connection was there.
    bool send_invite(const std::string& to, const std::string& from);
    // A social notice (a request, an acceptance, a gift or coins) sent the same way.
    bool send_social(const std::string& to, const dunavrel_protocol::SocialNote& note);

  private:
    struct Seat {
        LiveSeat seat;
        std::optional<size_t> connection;
        std::shared_ptr<LiveLink> link;
        std::vector<uint32_t> inputs;
        bool taken = false;  // a client was seated here once
        std::array<uint8_t, 16> key{};
    };
    void send_to(Seat& seat, const dunavrel_protocol::ServerMsg& msg);
    void send_room();
    void start_locked();
    void step_locked();
    // A tick of the clock: a step once started, the wait before.
    void tick_locked();
    // A tick of the clock before the start: the squad search's wait.
    void wait_locked();
    // The search ends: every seated player hears of the found match, then of the room.
    void find_match_locked();
    // The found match's message for `mode`: the one form both the search and the queue send.
    [[nodiscard]] dunavrel_protocol::ServerMsg found_message(dunavrel_core::Mode mode) const;
    Seat* seat_of(size_t connection);
    // The ranked queue's part of a message and of a tick before the start (ranked_queue.cpp).
    void queue_heard_locked(size_t connection, const dunavrel_protocol::ClientMsg& msg);
    // Seats the connection (its link known, not yet seated), welcoming it when it came by its
    // Hello; the Hello's resume key gives back the seat it had.
    void seat_locked(size_t connection, const std::optional<std::array<uint8_t, 16>>& resume,
                     bool hello);
    // The resume key a connection is welcomed with where seats are taken by asking; the seat it
    // takes is then resumed by it.
    [[nodiscard]] static std::array<uint8_t, 16> asked_seat_key(size_t connection);
    // When seats are taken by asking: a room message (a CreateRoom or JoinRoom of a player
    // not seated, a seated one's LeaveRoom) or an unseated player's keep-alive, carried out;
    // whether it was one (social.cpp).
    bool room_heard_locked(size_t connection, const dunavrel_protocol::ClientMsg& msg);
    // The invitation of a seated player to the friend (social.cpp); asks the accounts outside
    // the lock, as their friends list asks this match for presences under theirs.
    void invite_friend(size_t connection, int64_t friend_id);
    // A custom map sent for the room before its start (a community map's or a draft's text):
    // announced to every member and made the room's map; whether it was one (social.cpp).
    bool room_map_heard_locked(const dunavrel_protocol::ClientMsg& msg);
    void queue_tick_locked();
    void send_queue_locked(size_t connection);

    mutable std::mutex lock_;
    LiveMatchOptions options_;
    dunavrel_protocol::testing::SimMatch match_;
    std::vector<Seat> seats_;
    std::map<size_t, std::shared_ptr<LiveLink>> links_;  // by connection, seated or not
    std::map<size_t, std::string> names_;    // by connection, the name its Hello gave or its nick
    std::map<size_t, int64_t> account_ids_;  // by connection, the account its token names
    bool started_ = false;
    bool searching_ = false;
    bool found_ = false;  // the search found its match: the room is that match's
    uint32_t search_left_ = 0;
    std::optional<dunavrel_protocol::ServerMsg::MapData> room_map_;  // the room's custom map
    RankedQueue queue_;
    std::optional<uint32_t> start_left_;  // the found ranked room's wait before it starts
    RankedResultClock ranked_clock_;
    std::optional<TickClock> clock_;  // last: it stops before the rest goes
};

}  // namespace dunavrel_stand_in
