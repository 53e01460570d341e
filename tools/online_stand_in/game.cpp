// The stand-in's rooms and match frames, over the protocol's test encoders.
#include "tools/online_stand_in/game.hpp"

#include <algorithm>
#include <utility>

#include "core/src/match/step.hpp"
#include "protocol/src/sync/state_patch.hpp"
#include "protocol/tests/support/patch_writer.hpp"
#include "protocol/tests/support/sync_scenes.hpp"

namespace dunavrel_stand_in {

namespace {

using dunavrel_protocol::MemberView;
using dunavrel_protocol::ServerMsg;

Step message(ServerMsg::Room msg) {
    return server_message(ServerMsg{std::move(msg)});
}

}  // namespace

GameRoom::GameRoom(std::string code, dunavrel_core::Mode mode) {
    view_.code = std::move(code);
    view_.settings.mode = mode;
}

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

GameRoom& GameRoom::custom_map(const dunavrel_core::MapId& map) {
    view_.settings.map.tag = dunavrel_core::MapChoiceTag::Custom;
    view_.settings.map.custom = map;
    return *this;
}

GameRoom& GameRoom::playing(bool on) {
    view_.status =
        on ? dunavrel_protocol::RoomStatus::Playing : dunavrel_protocol::RoomStatus::Lobby;
    return *this;
}

MemberView* GameRoom::find(const std::string& name) {
    const auto it = std::ranges::find(view_.members, name, &MemberView::name);
    return it == view_.members.end() ? nullptr : &*it;
}

GameRoom& GameRoom::drop(const std::string& name) {
    if (MemberView* m = find(name)) m->connected = false;
    return *this;
}

GameRoom& GameRoom::back(const std::string& name) {
    if (MemberView* m = find(name)) m->connected = true;
    return *this;
}

GameRoom& GameRoom::leave(const std::string& name) {
    std::erase_if(view_.members, [&](const MemberView& m) { return m.name == name; });
    return *this;
}

GameRoom& GameRoom::you(const std::string& name) {
    const auto it = std::ranges::find(view_.members, name, &MemberView::name);
    if (it != view_.members.end()) view_.you = static_cast<uint8_t>(it - view_.members.begin());
    return *this;
}

Step GameRoom::step() const {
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

}  // namespace dunavrel_stand_in
