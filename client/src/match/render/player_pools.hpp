// The sprites a match spawns for its players' pools, apart from the arena's tile pools: each
// kind of sprite is a spawn of its own, and the two files compile side by side.
#pragma once

#include "client/src/match/render/render.hpp"
#include "engine/src/app/state.hpp"

namespace dunavrel_client::render {

// Sprites that live as long as the match.
inline constexpr dunavrel_engine::DespawnOnExit<common::AppState> MATCH_SCOPED{
    common::AppState::InMatch};

// The atlas sprite `index`, anchored at `anchor`.
inline Sprite anchored_sprite(const assets::GameAssets& game_assets, uint64_t index,
                              dunavrel_engine::render::Vec2 anchor) {
    Sprite s = assets::atlas_sprite(game_assets, index);
    s.anchor = anchor;
    return s;
}

// Each player's layers (hidden until their sync systems show them), the winner's celebration
// and the collapse dust.
void spawn_player_sprites(dunavrel_engine::Commands& commands, const assets::GameAssets& a);

}  // namespace dunavrel_client::render
