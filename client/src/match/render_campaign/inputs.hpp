// What the campaign renderer reads of other modules, in one place: the running match and its
// drawing fraction, the effects level, the real clock, the atlas pages, the camera's follow and
// the arena renderer's set.
#pragma once

#include <span>
#include <variant>

#include "client/src/base/assets/assets.hpp"
#include "client/src/base/common/common.hpp"
#include "client/src/base/settings/settings.hpp"
#include "client/src/base/sprites/sprites.hpp"
#include "client/src/match/camera/camera.hpp"
#include "client/src/match/render/render.hpp"
#include "client/src/match/render_chefes/render_chefes.hpp"
#include "client/src/match/session/session.hpp"
#include "core/src/campaign/catalog.hpp"
#include "core/src/campaign/program_campaign.hpp"
#include "engine/src/app/time.hpp"

namespace dunavrel_client::render_campaign {

using sprites::Sprite;

namespace inputs {

inline const session::Match* running_match(const dunavrel_engine::World& world) {
    return world.get_resource<session::Match>();
}

inline bool online(const session::Match& match) {
    return match.online.has_value();
}

// The campaign part of the running match; none for an arena match or no match.
inline const dunavrel_core::LevelState* level(const dunavrel_engine::World& world) {
    const session::Match* match = running_match(world);
    return match != nullptr ? std::get_if<dunavrel_core::LevelState>(&match->game.mode_state)
                            : nullptr;
}

// The drawing fraction between the last two steps; 1 (the current positions) without one.
inline float alpha(const dunavrel_engine::World& world) {
    const auto* interp = world.get_resource<session::Interp>();
    return interp != nullptr ? interp->alpha : 1.0f;
}

// The effects level 0 minimal, 1 low, 2 high; low while no settings are loaded.
inline uint8_t effects(const dunavrel_engine::World& world) {
    const auto* s = world.get_resource<settings::Settings>();
    return static_cast<uint8_t>(s != nullptr ? s->effects : settings::EffectsLevel::Low);
}

// Real-clock seconds since start-up.
inline float real_seconds(const dunavrel_engine::World& world) {
    const auto* clock = world.get_resource<dunavrel_engine::RealTime>();
    return clock != nullptr ? dunavrel_engine::secs_f32(clock->elapsed) : 0.0f;
}

// The atlas pages; an empty record while they are not loaded.
inline const assets::GameAssets& game_assets(const dunavrel_engine::World& world) {
    return assets::game_or_empty(world.get_resource<assets::GameAssets>());
}

// The catalogue's enemy definitions by kind; none when the catalogue failed to load them.
inline std::span<const dunavrel_core::file::EnemyDef> enemy_table() {
    const auto& enemies = dunavrel_core::campaign_catalog().enemies;
    return enemies ? std::span<const dunavrel_core::file::EnemyDef>(*enemies)
                   : std::span<const dunavrel_core::file::EnemyDef>{};
}

}  // namespace inputs
}  // namespace dunavrel_client::render_campaign
