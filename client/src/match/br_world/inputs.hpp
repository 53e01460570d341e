// What the battle-royale world marks read of other modules, in one place: the running match,
// whom the view shows and where it stands, the real-time clock, the atlas and its two pictures,
// the players' colours and the sprite component.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "client/src/base/assets/assets.hpp"
#include "client/src/base/common/common.hpp"
#include "client/src/base/sprites/sprites.hpp"
#include "client/src/match/camera/camera.hpp"
#include "client/src/match/render/render.hpp"
#include "client/src/match/session/session.hpp"
#include "core/src/campaign/escape_gas.hpp"
#include "core/src/modes/br_zone.hpp"
#include "core/src/state/game.hpp"
#include "engine/src/app/time.hpp"
#include "engine/src/ecs/world.hpp"

namespace dunavrel_client::br_world::inputs {

using Sprite = sprites::Sprite;
using Spectate = camera::Spectate;

inline const session::Match* match(const dunavrel_engine::World& world) {
    return world.get_resource<session::Match>();
}

inline Spectate spectate(const dunavrel_engine::World& world) {
    const auto* s = world.get_resource<Spectate>();
    return s != nullptr ? *s : Spectate{};
}

// The player the view shows, by the camera's own rule.
inline uint64_t viewed_player(const dunavrel_core::GameState& game, const Spectate& spectate) {
    return camera::viewed_player(game, spectate);
}

// The view's corner and size in cells, by the camera.
using camera::ViewRect;
inline std::optional<ViewRect> view(const dunavrel_engine::World& world) {
    return camera::view_rect(world);
}

// Seconds of the real-time clock, which runs on while the match is paused.
inline float real_secs(const dunavrel_engine::World& world) {
    const auto* t = world.get_resource<dunavrel_engine::RealTime>();
    return t != nullptr ? dunavrel_engine::secs_f32(t->elapsed) : 0.0f;
}

inline const assets::GameAssets* game_assets(const dunavrel_engine::World& world) {
    return world.get_resource<assets::GameAssets>();
}
// The sprite of an atlas picture; without the atlas, the picture of an empty one.
inline Sprite atlas_sprite(const dunavrel_engine::World& world, uint64_t index) {
    const assets::GameAssets* found = game_assets(world);
    return assets::atlas_sprite(assets::game_or_empty(found), index);
}
inline constexpr uint64_t EDGE_ARROW_PICTURE = assets::EDGE_ARROW[0];  // points toward +x
inline constexpr uint64_t YOU_PICTURE = assets::YOU_MARKER[0];

// The team colours (sRGB), by team byte modulo 8.
inline constexpr const std::array<std::array<float, 3>, 8>& TEAM_COLOURS = render::PLAYER_COLOURS;
// The x of a player without a place on the board.
inline constexpr int32_t OFF_BOARD_X = render::OFF_BOARD;

// A level whose objective is the escape has a gas front.
inline bool has_escape_front(const dunavrel_core::GameState& game) {
    return dunavrel_core::escape_front(game).has_value();
}

}  // namespace dunavrel_client::br_world::inputs
