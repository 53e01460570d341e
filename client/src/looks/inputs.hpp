// What `sync_looks` reads of other modules, in one place: the running match, the saved looks,
// the clock, and the seams of the modules not built yet (the online room, the shop's disabled
// list, the campaign's crew).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "client/src/looks/looks.hpp"
#include "client/src/session/session.hpp"
#include "client/src/settings/settings.hpp"
#include "engine/src/app/time.hpp"

namespace dunavrel_client::looks::inputs {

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

// The game-server link is not built yet: no room, so the online seed is 0.
inline std::optional<std::string> room_code(const dunavrel_engine::World&) {
    return std::nullopt;
}

// The online part of a match played through the server. The server link is not built yet, so
// no seat carries an identity or looks of its own.
inline Seating online_seating(const session::Match&) {
    return {};
}

// The shop is not built yet: nothing is disabled.
inline std::vector<std::string> disabled_ids(const dunavrel_engine::World&) {
    return {};
}

// The crew of an active campaign run and its chosen race. The campaign module is not built
// yet, so there is none.
struct Crew {
    std::vector<uint8_t> races;
    uint8_t chosen = 0;
};
inline std::optional<Crew> campaign_crew(const dunavrel_engine::World&,
                                         const dunavrel_core::GameState&) {
    return std::nullopt;
}

}  // namespace dunavrel_client::looks::inputs
