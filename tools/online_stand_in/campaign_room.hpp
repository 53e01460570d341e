// The stand-in's campaign room: one co-op room of up to four players that the stand-in holds
// across its connections. Hosting (kind 1) opens it, joining adds members; the room's views and
// campaign states go to every member; the host's picks (kind 20) play the level from its
// committed tape and send the level's medals and result; highlights (21), bot counts (22) and
// steps (23) move the state on. Errors 22 and 23 answer a hosting request it refuses, and a
// switch sends states with another campaign fingerprint. Members of its own, with no connection,
// can sit in the room: after the hosting client, or opening it at once as its host.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/src/campaign/campaign_run.hpp"
#include "protocol/src/messages/client_msg.hpp"
#include "protocol/src/messages/server_msg.hpp"
#include "tools/online_stand_in/stand_in.hpp"

namespace dunavrel_stand_in {

struct CampaignRoomOptions {
    std::string code = "CAMP";
    bool campaign_off = false;       // hosting answered with error 22
    bool other_fingerprint = false;  // states carry another campaign's fingerprint
    // Where the committed tapes are, "<node>.fita" each.
    std::filesystem::path tapes;
    // The names the members go by, given in the order they come, round again when all are used.
    std::vector<std::string> names{"ana", "bia", "caio", "duda"};
    // Members of the stand-in's own (no connection), named like the others. Without `opened`
    // they sit down right after the hosting client; with it, the first opens the room at once
    // for that run, as its host, and the rest follow.
    size_t own_members = 0;
    std::optional<dunavrel_core::CampaignRun> opened;
    // Once hosted, the group reads this story before its map.
    std::optional<std::string> story;
};

class CampaignRoom : public Responder {
  public:
    explicit CampaignRoom(CampaignRoomOptions options);
    std::vector<Reply> on_message(size_t connection,
                                  const dunavrel_protocol::ClientMsg& msg) override;

    // The group's state as last sent.
    [[nodiscard]] const dunavrel_protocol::ServerMsg::CampaignState& state() const {
        return state_;
    }
    // Hosted once; it stays open to joins while the stand-in lives.
    [[nodiscard]] bool open() const { return hosted_; }

  private:
    struct Member {
        std::optional<size_t> connection;  // none: one of the stand-in's own
        std::string name;
    };
    void open_room(const dunavrel_core::CampaignRun& run);
    void seat(std::optional<size_t> connection);
    void host(size_t connection, const dunavrel_protocol::RoomSettings& settings,
              std::vector<Reply>& out);
    void join(size_t connection, const std::string& code, std::vector<Reply>& out);
    void leave(size_t connection, std::vector<Reply>& out);
    void pick(const std::string& node, std::vector<Reply>& out);
    void step(const dunavrel_protocol::ClientMsg::CampaignStep& step, std::vector<Reply>& out);
    bool is_host(size_t connection) const;
    void views(std::vector<Reply>& out) const;
    void states(std::vector<Reply>& out);
    void error(size_t connection, dunavrel_protocol::ServerErrorKind kind,
               std::vector<Reply>& out) const;

    CampaignRoomOptions options_;
    std::vector<Member> members_;  // the host first
    dunavrel_protocol::ServerMsg::CampaignState state_;
    size_t next_name_ = 0;
    bool hosted_ = false;
};

}  // namespace dunavrel_stand_in
