// What `sync_looks` reads of other modules, in one place: the running match, the saved looks,
// the clock, the atlas's counts, the room of the game-server link, and the seams of `looks.hpp` for
// the modules above (the online room, the shop's disabled list, the campaign's crew).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "client/src/base/assets/assets.hpp"
#include "client/src/base/common/common.hpp"
#include "client/src/base/settings/settings.hpp"
#include "client/src/link/net/net.hpp"
#include "client/src/match/looks/looks.hpp"
#include "client/src/match/session/session.hpp"
#include "engine/src/app/time.hpp"

namespace dunavrel_client::looks::inputs {

// The atlas's counts of miner races and skin sheets.
inline constexpr uint32_t MINER_RACES = assets::MINER_RACES;
inline constexpr uint32_t SKIN_SHEETS = assets::SKIN_SHEETS;
// The pictures a miner is drawn from: the skins' sheets and heads (the living, then the hurt),
// and each race's layers and card portraits.
inline constexpr uint32_t SKIN_FRAMES = assets::SKIN_FRAMES;
inline constexpr const auto& SKINS = assets::SKINS;
inline constexpr const auto& SKIN_PORTRAITS = assets::SKIN_PORTRAITS;
inline constexpr const auto& RACE_BODIES = assets::RACE_BODIES;
inline constexpr const auto& RACE_OUTFITS = assets::RACE_OUTFITS;
inline constexpr const auto& RACE_FACES = assets::RACE_FACES;
inline constexpr const auto& RACE_HATS = assets::RACE_HATS;
inline constexpr const auto& RACE_PORTRAITS = assets::RACE_EXTRAS;

// The look resources `sync_looks` keeps; none before the plugin made them.
inline const Outfits* outfits(const dunavrel_engine::World& world) {
    return world.get_resource<Outfits>();
}
inline const Races* races(const dunavrel_engine::World& world) {
    return world.get_resource<Races>();
}

inline const session::Match* running_match(const dunavrel_engine::World& world) {
    return world.get_resource<session::Match>();
}

// The looks the local player saved; none without settings.
inline std::optional<LookIds> saved_looks(const dunavrel_engine::World& world) {
    const auto* s = world.get_resource<settings::Settings>();
    if (s == nullptr) return std::nullopt;
    return LookIds{s->looks.skin, s->looks.dynamite, s->looks.celebration, s->looks.tombstone,
                   static_cast<uint8_t>(s->looks.race)};
}

// Nanoseconds since start-up on the frame clock.
inline uint64_t elapsed_nanos(const dunavrel_engine::World& world) {
    const auto* time = world.get_resource<dunavrel_engine::FrameTime>();
    return time != nullptr ? static_cast<uint64_t>(time->elapsed.count()) : 0;
}

// The online room's code; none outside a room (the online seed is then 0).
inline std::optional<std::string> room_code(const dunavrel_engine::World& world) {
    const auto* link = world.get_resource<net::Net>();
    if (link == nullptr || !net::room(*link)) return std::nullopt;
    return net::room(*link)->code;
}
// Who sits where in the running online match, with the looks the room lists for them.
inline Seating online_seating(const dunavrel_engine::World& world) {
    Seating seating;
    const session::OnlineSeat* online = session::online_seat(world);
    if (online == nullptr) return seating;
    for (const auto& name : online->names) seating.seated.push_back(name.has_value());
    for (const dunavrel_protocol::Looks& l : online->looks)
        seating.looks.push_back(
            LookIds{l.skin, l.dynamite, l.celebration, l.tombstone, static_cast<uint8_t>(l.race)});
    return seating;
}
inline std::vector<std::string> disabled_ids(const dunavrel_engine::World& world) {
    return common::seam_value<DisabledIds>(world).ids;
}
inline std::optional<Crew> campaign_crew(const dunavrel_engine::World& world) {
    return common::seam_value<CampaignCrew>(world).crew;
}

}  // namespace dunavrel_client::looks::inputs
