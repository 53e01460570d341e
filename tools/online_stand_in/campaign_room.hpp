// The stand-in's campaign room: one co-op room of up to four players that the stand-in holds
// across its connections, played live. Hosting (kind 1) opens it, joining adds members; the
// room's views and campaign states go to every member; the host's picks (kind 20) start the
// node's level as a match on the core, each member in its seat with its own inputs and a state
// every tick, and its end sends the level's medals and result; highlights (21), bot counts (22)
// and steps (23) move the state on. Errors 22 and 23 answer a hosting request it refuses, and a
// switch sends states with another campaign fingerprint. Members of its own, with no connection,
// can sit in the room: after the hosting client, or opening it at once as its host. Every loop
// is bounded and its clock thread joined when it goes.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "core/src/campaign/campaign_run.hpp"
#include "core/src/state/game.hpp"
#include "protocol/src/messages/client_msg.hpp"
#include "protocol/src/messages/server_msg.hpp"
#include "protocol/tests/support/sim_server.hpp"
#include "tools/online_stand_in/stand_in.hpp"
#include "tools/online_stand_in/tick_clock.hpp"

namespace dunavrel_stand_in {

struct CampaignRoomOptions {
    std::string code = "CAMP";
    bool campaign_off = false;       // hosting answered with error 22
    bool other_fingerprint = false;  // states carry another campaign's fingerprint
    // The names the members go by, given in the order they come, round again when all are used.
    std::vector<std::string> names{"ana", "bia", "caio", "duda"};
    // Members of the stand-in's own (no connection), named like the others. Without `opened`
    // they sit down right after the hosting client; with it, the first opens the room at once
    // for that run, as its host, and the rest follow. In a level they stand still.
    size_t own_members = 0;
    std::optional<dunavrel_core::CampaignRun> opened;
    // Once hosted, the group reads this story before its map.
    std::optional<std::string> story;
    // Steps a level in play 60 times a second on a thread of its own; otherwise only
    // `run_ticks` steps it (a test's clock).
    bool own_clock = true;
    uint64_t seed = 0xC0DE;  // of the levels' matches
    // Ticks a level plays before it counts as lost (a group that walked away from it).
    uint32_t level_ticks = 60 * 60 * 15;
};

class CampaignRoom : public LiveGame {
  public:
    explicit CampaignRoom(CampaignRoomOptions options);
    ~CampaignRoom() override;
    CampaignRoom(const CampaignRoom&) = delete;
    CampaignRoom& operator=(const CampaignRoom&) = delete;

    void opened(size_t connection, std::shared_ptr<LiveLink> link) override;
    void heard(size_t connection, const dunavrel_protocol::ClientMsg& msg) override;
    void ended(size_t connection) override;

    // Steps the level in play n ticks, its states sent; for a room without a clock.
    void run_ticks(uint32_t n);
    // The group's state as last sent.
    [[nodiscard]] dunavrel_protocol::ServerMsg::CampaignState state() const;
    // Hosted once; it stays open to joins while the stand-in lives.
    [[nodiscard]] bool open() const;
    // The level in play, while there is one.
    [[nodiscard]] std::optional<dunavrel_core::GameState> level() const;
    // Changes the level in play as its players would (a test's hand); false without one.
    bool change_level(const std::function<void(dunavrel_core::GameState&)>& change);

  private:
    struct Member {
        std::optional<size_t> connection;  // none: one of the stand-in's own
        std::string name;
        std::optional<uint8_t> seat;  // in the level in play
    };
    struct Level {
        dunavrel_protocol::testing::SimMatch match;
        std::string node;
        uint32_t ticks = 0;
    };
    void on_message(size_t connection, const dunavrel_protocol::ClientMsg& msg);
    void open_room(const dunavrel_core::CampaignRun& run);
    void seat(std::optional<size_t> connection);
    void host(size_t connection, const dunavrel_protocol::RoomSettings& settings);
    void join(size_t connection, const std::string& code);
    void leave(size_t connection, bool told);
    void pick(const std::string& node);
    void step_level();
    void finish_level(bool won);
    void step(const dunavrel_protocol::ClientMsg::CampaignStep& step);
    bool is_host(size_t connection) const;
    Member* member_of(size_t connection);
    void views();
    void states();
    void send(size_t connection, const dunavrel_protocol::ServerMsg& msg);
    void error(size_t connection, dunavrel_protocol::ServerErrorKind kind);

    CampaignRoomOptions options_;
    mutable std::mutex lock_;
    std::map<size_t, std::shared_ptr<LiveLink>> links_;
    std::vector<Member> members_;  // the host first
    dunavrel_protocol::ServerMsg::CampaignState state_;
    std::optional<Level> level_;
    size_t next_name_ = 0;
    uint64_t rng_;
    bool hosted_ = false;
    std::optional<TickClock> clock_;  // last: it stops before the rest goes
};

}  // namespace dunavrel_stand_in
