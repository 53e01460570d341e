// What the boss looks read of other modules, in one place: the running match and its drawing
// fraction, the effects level, the atlas pages and the audio module's cue seam.
#pragma once

#include <variant>

#include "client/src/base/assets/assets.hpp"
#include "client/src/base/settings/settings.hpp"
#include "client/src/base/sprites/sprites.hpp"
#include "client/src/match/audio/audio.hpp"
#include "client/src/match/session/session.hpp"

namespace dunavrel_client::render_chefes::inputs {

inline const session::Match* running_match(const dunavrel_engine::World& world) {
    return world.get_resource<session::Match>();
}

// The drawing fraction between the last two steps; 1 (the current positions) without one.
inline float alpha(const dunavrel_engine::World& world) {
    const auto* interp = world.get_resource<session::Interp>();
    return interp != nullptr ? interp->alpha : 1.0f;
}

// Whether the player's effects level is High, which adds the white flash of a fresh hit.
inline bool hit_glow(const dunavrel_engine::World& world) {
    const auto* s = world.get_resource<settings::Settings>();
    return s != nullptr && s->effects == settings::EffectsLevel::High;
}

// The atlas pages; an empty record while they are not loaded.
inline const assets::GameAssets& game_assets(const dunavrel_engine::World& world) {
    return assets::game_or_empty(world.get_resource<assets::GameAssets>());
}

}  // namespace dunavrel_client::render_chefes::inputs
