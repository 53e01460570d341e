// The stand-in's campaign room, over the protocol's test encoders and the core's tape replay.
#include "tools/online_stand_in/campaign_room.hpp"

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <string_view>
#include <utility>

#include "core/src/campaign/program_campaign.hpp"
#include "core/src/campaign/run_progress.hpp"
#include "core/src/campaign/tape.hpp"
#include "core/src/campaign/tape_replay.hpp"

namespace dunavrel_stand_in {

namespace {

namespace core = dunavrel_core;
using dunavrel_protocol::ClientMsg;
using dunavrel_protocol::ServerMsg;

// The stage kinds of a campaign state.
constexpr uint8_t STAGE_MAP = 0;
constexpr uint8_t STAGE_STORY = 1;
constexpr uint8_t STAGE_LEVEL = 3;
constexpr uint8_t STAGE_RESULT = 4;
// Step codes 3 and 4 answer a result.
constexpr uint8_t STEP_RESULT = 3;
constexpr size_t ROOM_SEATS = 4;
// The frames of a story the group reads.
const std::vector<uint8_t> STORY_FRAMES = {0, 1, 2};
constexpr uint32_t TAPE_CEILING = core::TAPE_REPLAY_MAX_STEPS;

std::optional<core::Tape> read_tape(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    auto tape = core::check_tape(text);
    if (!tape) return std::nullopt;
    return std::move(*tape);
}

}  // namespace

CampaignRoom::CampaignRoom(CampaignRoomOptions options) : options_(std::move(options)) {
    if (options_.names.empty()) options_.names = {"ana"};
    if (options_.opened && options_.own_members > 0) {
        open_room(*options_.opened);
        for (size_t i = 1; i < options_.own_members; ++i) seat(std::nullopt);
    }
}

void CampaignRoom::open_room(const core::CampaignRun& run) {
    hosted_ = true;
    seat(std::nullopt);
    state_ = {};
    state_.run = run;
    state_.node = state_.run.node;
    state_.stage.kind = STAGE_MAP;
    state_.catalog_hash = core::campaign_catalog().data_fingerprint;
    if (options_.other_fingerprint) state_.catalog_hash ^= 0x5A5A;
    if (options_.story) {
        state_.stage.kind = STAGE_STORY;
        state_.stage.text = *options_.story;
        state_.stage.bytes = STORY_FRAMES;
    }
}

void CampaignRoom::seat(std::optional<size_t> connection) {
    members_.push_back({connection, options_.names[next_name_++ % options_.names.size()]});
}

std::vector<Reply> CampaignRoom::on_message(size_t connection, const ClientMsg& msg) {
    std::vector<Reply> out;
    if (const auto* create = std::get_if<ClientMsg::CreateRoom>(&msg.value)) {
        if (create->settings.mode == core::Mode::Campaign) host(connection, create->settings, out);
    } else if (const auto* join = std::get_if<ClientMsg::JoinRoom>(&msg.value)) {
        this->join(connection, join->code, out);
    } else if (std::holds_alternative<ClientMsg::LeaveRoom>(msg.value)) {
        leave(connection, out);
    } else if (const auto* go = std::get_if<ClientMsg::CampaignGoDown>(&msg.value)) {
        if (is_host(connection)) pick(go->choice, out);
    } else if (const auto* select = std::get_if<ClientMsg::CampaignSelect>(&msg.value)) {
        if (is_host(connection)) {
            state_.node = select->choice;
            states(out);
        }
    } else if (const auto* bots = std::get_if<ClientMsg::CampaignRequest>(&msg.value)) {
        if (is_host(connection)) {
            state_.byte = bots->value;
            states(out);
        }
    } else if (const auto* step = std::get_if<ClientMsg::CampaignStep>(&msg.value)) {
        this->step(*step, out);
    }
    return out;
}

void CampaignRoom::host(size_t connection, const dunavrel_protocol::RoomSettings& settings,
                        std::vector<Reply>& out) {
    if (options_.campaign_off)
        return error(connection, dunavrel_protocol::ServerErrorKind::CampaignOff, out);
    if (!settings.campaign || open())
        return error(connection, dunavrel_protocol::ServerErrorKind::BadCampaign, out);
    open_room(*settings.campaign);
    members_.back().connection = connection;
    for (size_t i = 0; i < options_.own_members && members_.size() < ROOM_SEATS; ++i)
        seat(std::nullopt);
    views(out);
    states(out);
}

void CampaignRoom::join(size_t connection, const std::string& code, std::vector<Reply>& out) {
    if (!open() || code != options_.code)
        return error(connection, dunavrel_protocol::ServerErrorKind::RoomNotFound, out);
    if (members_.size() >= ROOM_SEATS)
        return error(connection, dunavrel_protocol::ServerErrorKind::RoomFull, out);
    seat(connection);
    views(out);
    states(out);
}

void CampaignRoom::leave(size_t connection, std::vector<Reply>& out) {
    const auto it = std::ranges::find(members_, connection, &Member::connection);
    if (it == members_.end()) return;
    members_.erase(it);
    out.push_back({connection, server_message(ServerMsg{ServerMsg::RoomLeft{}})});
    views(out);
}

// The level played from its committed tape: the level step, the medals, then the result.
void CampaignRoom::pick(const std::string& node, std::vector<Reply>& out) {
    state_.stage = {};
    state_.stage.kind = STAGE_LEVEL;
    state_.stage.text = node;
    state_.node = node;
    states(out);
    bool won = false;
    if (const auto tape = read_tape(options_.tapes / (node + ".fita"))) {
        core::ReplayWatch watch;
        won = core::run_tape(core::program_campaign(), *tape, TAPE_CEILING, watch).outcome ==
              core::LevelOutcome::Won;
    }
    if (won) {
        const core::Medals medals{true, false, false};
        state_.run.cleared.insert(node);
        state_.run.medals[node] = medals;
        core::unlock_node_exits(*core::program_campaign(), state_.run, node);
        for (const Member& m : members_) {
            if (!m.connection) continue;
            out.push_back(
                {*m.connection, server_message(ServerMsg{ServerMsg::StatusNote{
                                    node, medals.cleared, medals.target, medals.sample}})});
        }
    }
    state_.stage = {};
    state_.stage.kind = STAGE_RESULT;
    state_.stage.text = node;
    state_.stage.flag = won;
    states(out);
}

void CampaignRoom::step(const ClientMsg::CampaignStep& step, std::vector<Reply>& out) {
    if (step.counter != state_.counter) return;  // an answer to an older state
    if (state_.stage.kind == STAGE_RESULT && step.code < STEP_RESULT) return;
    if (state_.stage.kind == STAGE_MAP || state_.stage.kind == STAGE_LEVEL) return;
    state_.stage = {};
    state_.stage.kind = STAGE_MAP;
    states(out);
}

bool CampaignRoom::is_host(size_t connection) const {
    return !members_.empty() && members_.front().connection == connection;
}

void CampaignRoom::views(std::vector<Reply>& out) const {
    dunavrel_protocol::RoomView view;
    view.code = options_.code;
    view.settings.mode = core::Mode::Campaign;
    view.settings.campaign = state_.run;
    for (size_t i = 0; i < members_.size(); ++i) {
        dunavrel_protocol::MemberView m;
        m.name = members_[i].name;
        m.slot = static_cast<uint8_t>(i);
        m.connected = true;
        m.ready = true;
        view.members.push_back(std::move(m));
    }
    view.host = 0;
    for (size_t i = 0; i < members_.size(); ++i) {
        if (!members_[i].connection) continue;
        view.you = static_cast<uint8_t>(i);
        out.push_back({*members_[i].connection, server_message(ServerMsg{ServerMsg::Room{view}})});
    }
}

void CampaignRoom::states(std::vector<Reply>& out) {
    ++state_.counter;
    for (const Member& m : members_)
        if (m.connection) out.push_back({*m.connection, server_message(ServerMsg{state_})});
}

void CampaignRoom::error(size_t connection, dunavrel_protocol::ServerErrorKind kind,
                         std::vector<Reply>& out) const {
    dunavrel_protocol::ServerError e{};
    e.kind = kind;
    out.push_back({connection, server_message(ServerMsg{ServerMsg::Error{e}})});
}

}  // namespace dunavrel_stand_in
