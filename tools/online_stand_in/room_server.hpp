// The stand-in as a game server for people: rooms made and joined by typeable codes, each
// seating every member up to its mode's seats; the host's start plays the match live on the
// core (each member's input into its seat, a state to each member every tick), the results'
// continue takes a member back to the room; invitations, social notices and presences by the
// accounts' nicknames. Every loop is bounded and its clock thread joined when it goes.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "protocol/src/messages/client_msg.hpp"
#include "protocol/src/messages/server_msg.hpp"
#include "protocol/tests/support/sim_server.hpp"
#include "tools/online_stand_in/api/api_stand_in.hpp"
#include "tools/online_stand_in/stand_in.hpp"
#include "tools/online_stand_in/tick_clock.hpp"

namespace dunavrel_stand_in {

struct RoomServerOptions {
    // The accounts the Hello tokens name: a player goes by its account's nickname, invitations
    // reach friends. None: players go by the names their Hellos give.
    std::shared_ptr<api::ApiStandIn> accounts;
    // Steps the rooms in play 60 times a second on a thread of its own; otherwise only
    // `run_ticks` steps them (a test's clock).
    bool own_clock = true;
    uint64_t seed = 0xD0BA;  // of the room codes and the matches
    size_t max_rooms = 64;
    // Ticks a finished match keeps sending its last state before the room is back in its
    // lobby (its players see the results meanwhile; each one's continue goes back at once).
    uint32_t over_ticks = 120;
};

class RoomServer : public LiveGame {
  public:
    explicit RoomServer(RoomServerOptions options);
    ~RoomServer() override;
    RoomServer(const RoomServer&) = delete;
    RoomServer& operator=(const RoomServer&) = delete;

    void opened(size_t connection, std::shared_ptr<LiveLink> link) override;
    void heard(size_t connection, const dunavrel_protocol::ClientMsg& msg) override;
    void ended(size_t connection) override;

    // Steps every room in play n ticks (with their states sent); for a server without a clock.
    void run_ticks(uint32_t n);
    // The codes of the rooms open now, in code order.
    [[nodiscard]] std::vector<std::string> codes() const;
    // The match of the room, while it has one.
    [[nodiscard]] std::optional<dunavrel_core::GameState> game_of(const std::string& code) const;

    // Where the player of nickname `nick` is: in a room's lobby, playing, connected (online) or
    // not (offline).
    [[nodiscard]] api::Presence presence_of(const std::string& nick) const;
    // The notice sent to every link of the player of nickname `to`; whether there was one.
    bool send_social(const std::string& to, const dunavrel_protocol::SocialNote& note);

  private:
    struct Player {
        std::shared_ptr<LiveLink> link;
        std::string name;
        std::optional<int64_t> account;
        bool welcomed = false;
        std::array<uint8_t, 16> key{};
        std::optional<std::string> room;
    };
    struct Member {
        std::optional<size_t> connection;  // none: lost during the match, its seat kept
        std::string name;
        std::array<uint8_t, 16> key{};
        bool ready = false;
        std::optional<uint8_t> seat;  // in the match under way
        bool in_results = false;      // the match ended and it has not continued yet
    };
    struct Room {
        std::string code;
        dunavrel_protocol::RoomSettings settings;
        std::vector<Member> members;
        size_t host = 0;  // index in `members`
        std::optional<dunavrel_protocol::testing::SimMatch> match;
        uint32_t over_for = 0;  // ticks since the match ended
    };

    void send(size_t connection, const dunavrel_protocol::ServerMsg& msg);
    void error(size_t connection, dunavrel_protocol::ServerErrorKind kind);
    [[nodiscard]] dunavrel_protocol::RoomView view_of(const Room& room, size_t you) const;
    void send_room(Room& room);
    Room* room_of(size_t connection);
    Member* member_of(Room& room, size_t connection);
    [[nodiscard]] std::string new_code();
    [[nodiscard]] std::array<uint8_t, 16> new_key();

    void hello(size_t connection, const dunavrel_protocol::ClientMsg::Hello& hello,
               const std::optional<std::pair<int64_t, std::string>>& account);
    void create(size_t connection, dunavrel_protocol::RoomSettings settings);
    void join(size_t connection, const std::string& code);
    void leave(size_t connection, bool told);
    void start(size_t connection);
    void results_continue(size_t connection);
    void in_match(Room& room, Member& member, const dunavrel_protocol::ClientMsg& msg);
    void invite(size_t connection, const std::string& to);
    void step(Room& room);

    mutable std::mutex lock_;
    RoomServerOptions options_;
    std::map<size_t, Player> players_;
    std::map<std::string, Room> rooms_;
    uint64_t rng_;
    std::optional<TickClock> clock_;  // last: it stops before the rest goes
};

// The server tells each notice of the API's calls to the other player's links, and the API asks
// it where each friend is.
void tell_accounts(api::ApiStandIn& api, const std::shared_ptr<RoomServer>& server);

}  // namespace dunavrel_stand_in
