// What the arena renderer reads of other modules, in one place: the application state, the
// atlas pages, the view, the effects setting, the running match and its events, the scenery's
// tile sets and the battle-royale regions.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "client/src/assets/assets.hpp"
#include "client/src/camera/camera.hpp"
#include "client/src/common/common.hpp"
#include "client/src/render_maps/render_maps.hpp"
#include "client/src/session/session.hpp"
#include "client/src/settings/settings.hpp"
#include "client/src/sprites/sprites.hpp"
#include "core/src/game.hpp"
#include "engine/src/app/state.hpp"

namespace dunavrel_client::render {

using render_maps::ThemeTileSet;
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

// This frame's match events, in step order; none while the session keeps no frame record.
inline std::span<const dunavrel_core::GameEvent> frame_events(const dunavrel_engine::World& world) {
    const auto* frame = world.get_resource<session::FrameEvents>();
    if (frame == nullptr) return {};
    return frame->events;
}

// The battle-royale regions as the tile layers ask them: the theme of a cell (none for the
// plain look) and whether the regions' wall grid holds a wall there (every wall of the arena as
// it was built, while there is no grid).
struct Regions {
    const dunavrel_core::GameState* game = nullptr;
    [[nodiscard]] std::optional<uint8_t> theme_at(int32_t, int32_t) const { return std::nullopt; }
    [[nodiscard]] bool is_layout_wall(int32_t, int32_t) const { return true; }
};

// The regions of the running battle royale. The regions module does not exist yet: they answer
// as empty regions do, every cell in the plain look and the layout's own walls.
inline Regions br_regions(const dunavrel_engine::World&, const dunavrel_core::GameState& game) {
    return Regions{&game};
}

}  // namespace inputs
}  // namespace dunavrel_client::render
