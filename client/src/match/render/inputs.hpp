// What the arena renderer reads of other modules, in one place: the application state, the
// atlas pages, the view, the effects setting, the running match, its events and positions, the
// looks worn, the real clock and the battle-royale regions.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "client/src/base/assets/assets.hpp"
#include "client/src/base/br_scenery/br_scenery.hpp"
#include "client/src/base/common/common.hpp"
#include "client/src/base/settings/settings.hpp"
#include "client/src/base/sprites/sprites.hpp"
#include "client/src/match/camera/camera.hpp"
#include "client/src/match/looks/looks.hpp"
#include "client/src/match/render/tile_sets.hpp"
#include "client/src/match/session/session.hpp"
#include "core/src/state/game.hpp"
#include "engine/src/app/state.hpp"
#include "engine/src/app/time.hpp"

namespace dunavrel_client::render {

using sprites::Sprite;

namespace inputs {

inline bool in_match_state(const dunavrel_engine::World& world) {
    const auto* state = world.get_resource<dunavrel_engine::State<common::AppState>>();
    return state != nullptr && state->value == common::AppState::InMatch;
}

inline const session::Match* running_match(const dunavrel_engine::World& world) {
    return world.get_resource<session::Match>();
}

inline bool match_running(const dunavrel_engine::World& world) {
    return running_match(world) != nullptr;
}

// The view's top-left corner in arena pixels (16 a cell, y downward); the origin without one.
inline std::array<float, 2> view_scroll(const dunavrel_engine::World& world) {
    const auto* view = world.get_resource<camera::View>();
    return view != nullptr ? view->scroll : std::array<float, 2>{0.0f, 0.0f};
}

// The effects level 0 minimal, 1 low, 2 high; low while no settings are loaded.
inline uint8_t effects(const dunavrel_engine::World& world) {
    const auto* s = world.get_resource<settings::Settings>();
    return static_cast<uint8_t>(s != nullptr ? s->effects : settings::EffectsLevel::Low);
}

// This frame's match events; none without the session's frame record.
inline std::span<const dunavrel_core::GameEvent> frame_events(const dunavrel_engine::World& world) {
    return session::frame_events(world);
}

// The positions before the last step (the session inserts them with the match).
inline const session::Interp* interp(const dunavrel_engine::World& world) {
    return world.get_resource<session::Interp>();
}

// The looks worn in the match (the render plugin inserts them when absent).
inline const looks::Outfits* outfits(const dunavrel_engine::World& world) {
    return world.get_resource<looks::Outfits>();
}
inline const looks::Races* races(const dunavrel_engine::World& world) {
    return world.get_resource<looks::Races>();
}
inline const looks::Worn* worn(const dunavrel_engine::World& world) {
    return world.get_resource<looks::Worn>();
}

// Real-clock seconds since start-up, and the last frame's length.
inline float real_seconds(const dunavrel_engine::World& world) {
    const auto* clock = world.get_resource<dunavrel_engine::RealTime>();
    return clock != nullptr ? dunavrel_engine::secs_f32(clock->elapsed) : 0.0f;
}

// The battle-royale regions as the tile layers ask them: the theme of a cell (none for the
// plain look, and for a theme without a tile set of its own) and whether the cell was a wall of
// the arena's layout. Without the regions' record, walls on an odd column or row are the
// collapse's once it has begun.
struct Regions {
    const dunavrel_core::GameState* game = nullptr;
    const br_scenery::BrRegions* built = nullptr;
    [[nodiscard]] std::optional<uint8_t> theme_at(int32_t col, int32_t row) const {
        if (built == nullptr) return std::nullopt;
        const auto theme = br_scenery::theme_at(*built, col, row);
        if (theme && *theme >= THEME_COUNT) return std::nullopt;
        return theme;
    }
    [[nodiscard]] bool is_layout_wall(int32_t col, int32_t row) const {
        if (built != nullptr) return br_scenery::is_layout_wall(*built, col, row);
        return game == nullptr || game->wall_drop == 0 || (col % 2 == 0 && row % 2 == 0);
    }
};

// The regions of the running battle royale, kept by `init_br_regions`.
inline Regions br_regions(const dunavrel_engine::World& world,
                          const dunavrel_core::GameState& game) {
    return Regions{&game, world.get_resource<br_scenery::BrRegions>()};
}

}  // namespace inputs
}  // namespace dunavrel_client::render
