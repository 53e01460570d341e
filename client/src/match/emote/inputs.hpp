// What the emotes read of other modules: the running match and its positions, the settings'
// controls and looks, the devices, the races, the atlas, the real-time clock and the game-server
// link; and the seams of `emote.hpp` for the relayed emotes and the friend list.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <spdlog/spdlog.h>

#include "client/src/base/assets/assets.hpp"
#include "client/src/base/common/common.hpp"
#include "client/src/base/settings/settings.hpp"
#include "client/src/base/sprites/sprites.hpp"
#include "client/src/link/net/net.hpp"
#include "client/src/link/remote_pad/remote_pad.hpp"
#include "client/src/match/audio/audio.hpp"
#include "client/src/match/emote/emote.hpp"
#include "client/src/match/input/input.hpp"
#include "client/src/match/looks/looks.hpp"
#include "client/src/match/render/render.hpp"
#include "client/src/match/session/session.hpp"
#include "engine/src/app/time.hpp"
#include "engine/src/ecs/system.hpp"
#include "engine/src/ecs/world.hpp"
#include "engine/src/input/button_input.hpp"
#include "engine/src/input/key_code.hpp"
#include "protocol/src/catalogue/cosmetics.hpp"
#include "protocol/src/messages/client_msg.hpp"

namespace dunavrel_client::emote::inputs {

using dunavrel_engine::input::ButtonInput;
using dunavrel_engine::input::KeyCode;

inline const session::Match* match(const dunavrel_engine::World& world) {
    return world.get_resource<session::Match>();
}

// The positions before the last step; none outside the session's plugin.
inline const session::Interp* interp(const dunavrel_engine::World& world) {
    return world.get_resource<session::Interp>();
}

inline float real_secs(const dunavrel_engine::World& world) {
    const auto* t = world.get_resource<dunavrel_engine::RealTime>();
    return t != nullptr ? dunavrel_engine::secs_f32(t->elapsed) : 0.0f;
}

inline const assets::GameAssets* game_assets(const dunavrel_engine::World& world) {
    return world.get_resource<assets::GameAssets>();
}

// The races of the match's players; empty when the looks are not filled.
inline std::vector<uint8_t> races(const dunavrel_engine::World& world) {
    const auto* r = world.get_resource<looks::Races>();
    return r != nullptr ? r->by_player : std::vector<uint8_t>{};
}

// The equipped emotes of the signed-in player (the settings' looks).
inline std::vector<std::string> own_emotes(const dunavrel_engine::World& world) {
    const auto* s = world.get_resource<settings::Settings>();
    return s != nullptr ? s->looks.emotes : std::vector<std::string>{};
}

// The emote list of a seat's member record in an online match; a seat nobody's looks cover has
// the empty list (the four free emotes).
inline std::vector<std::string> member_emotes(const dunavrel_engine::World& world,
                                              std::size_t seat) {
    const session::OnlineSeat* online = session::online_seat(world);
    if (online == nullptr || seat >= online->looks.size()) return {};
    return online->looks[seat].emotes;
}
// The account names by seat of an online match; none for a local one.
inline std::vector<std::optional<std::string>> seat_names(const dunavrel_engine::World& world) {
    const auto* match = world.get_resource<session::Match>();
    const auto names = match != nullptr ? session::seat_names_of(*match) : std::nullopt;
    return names ? std::vector<std::optional<std::string>>(names->begin(), names->end())
                 : std::vector<std::optional<std::string>>{};
}

// The seams of `emote.hpp`.
inline std::optional<std::vector<std::string>> friend_names(const dunavrel_engine::World& world) {
    return common::seam_value<FriendNames>(world).names;
}

// The game-server link: the emotes it relayed since this system last read its events, and the
// one send of an emote.
inline std::vector<RelayedEmote> relayed_emotes(dunavrel_engine::SystemCtx& ctx) {
    std::vector<RelayedEmote> out;
    if (ctx.world().message_store<net::NetEvent>() == nullptr) return out;
    for (const net::NetEvent& event : ctx.read<net::NetEvent>()) {
        if (const auto* e = std::get_if<net::NetEvent::Emote>(&event.value))
            out.push_back(RelayedEmote{e->player, e->id});
    }
    return out;
}
inline void send_to_server(dunavrel_engine::World& world,
                           const dunavrel_protocol::ClientMsg::Emote& m) {
    auto link = world.get_resource_mut<net::Net>();
    if (!link) {
        spdlog::debug("emote {} not sent: no game-server link", m.emote);
        return;
    }
    net::send_to_server(*link, dunavrel_protocol::ClientMsg{m});
}

}  // namespace dunavrel_client::emote::inputs
