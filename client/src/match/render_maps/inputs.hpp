// What the scenery reads of other modules, in one place: the application state, the atlas
// pages, the running match and its blend between steps, the effects setting, the real clock,
// the arena renderer's cell frames and flame stages, and the light list.
#pragma once

#include <cstdint>
#include <optional>

#include "client/src/base/assets/assets.hpp"
#include "client/src/base/common/common.hpp"
#include "client/src/base/settings/settings.hpp"
#include "client/src/base/sprites/sprites.hpp"
#include "client/src/match/camera/camera.hpp"
#include "client/src/match/render/render.hpp"
#include "client/src/match/session/session.hpp"
#include "engine/src/app/time.hpp"
#include "engine/src/transform/transform.hpp"

namespace dunavrel_client::render_maps {

// The names the scenery's files share.
namespace engine = dunavrel_engine;
namespace er = dunavrel_engine::render;
namespace core = dunavrel_core;
namespace a = assets;
using engine::Mut;
using engine::transform::Transform;
using engine::transform::Visibility;
using sprites::Sprite;

namespace inputs {

inline const session::Match* running_match(const dunavrel_engine::World& world) {
    return world.get_resource<session::Match>();
}

inline const assets::GameAssets* game_assets(const dunavrel_engine::World& world) {
    return world.get_resource<assets::GameAssets>();
}

// What a drawing system needs: the running match and the game's pictures; none without either.
struct Drawing {
    const dunavrel_core::GameState& game;
    const assets::GameAssets& assets;
};
inline std::optional<Drawing> drawing(const dunavrel_engine::World& world) {
    const session::Match* match = running_match(world);
    const assets::GameAssets* pictures = game_assets(world);
    if (match == nullptr || pictures == nullptr) return std::nullopt;
    return Drawing{match->game, *pictures};
}

// The effects level 0 minimal, 1 low, 2 high; low while no settings are loaded.
inline uint8_t effects(const dunavrel_engine::World& world) {
    const auto* s = world.get_resource<settings::Settings>();
    return static_cast<uint8_t>(s != nullptr ? s->effects : settings::EffectsLevel::Low);
}

// How far the drawing is between the last two steps; 1 (the current positions) without it.
inline float blend(const dunavrel_engine::World& world) {
    const auto* interp = world.get_resource<session::Interp>();
    return interp != nullptr ? interp->alpha : 1.0f;
}

// Real-clock seconds since start-up; it runs on while the match is paused.
inline float real_seconds(const dunavrel_engine::World& world) {
    const auto* clock = world.get_resource<dunavrel_engine::RealTime>();
    return clock != nullptr ? dunavrel_engine::secs_f32(clock->elapsed) : 0.0f;
}

}  // namespace inputs
}  // namespace dunavrel_client::render_maps
