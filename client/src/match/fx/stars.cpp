// The stars that circle stunned miners: a fixed pool of three per player slot, placed on a flat
// ellipse above each stunned player and hidden otherwise.
#include <cmath>
#include <numbers>

#include "client/src/match/fx/frame.hpp"
#include "client/src/match/fx/stars.hpp"
#include "engine/src/app/time.hpp"

namespace dunavrel_client::fx {

namespace engine = dunavrel_engine;
using engine::Mut;
using engine::transform::Transform;
using engine::transform::Visibility;

StarPlace star_place(int32_t px, int32_t py, size_t star, float seconds) {
    const float cx = static_cast<float>(px) / 16.0f;
    const float cy = 14.0f - static_cast<float>(py) / 16.0f;
    const float angle =
        7.0f * seconds + static_cast<float>(star) * 2.0f * std::numbers::pi_v<float> / 3.0f;
    const float sn = std::sin(angle);
    // Behind what stands between the two depths on the upper half, in front of it below.
    return {snap_quarter(cx + 7.0f * std::cos(angle)), snap_quarter(cy + 2.5f * sn),
            sn > 0.0f ? 10.0f : 25.8f};
}

void spawn_stun_stars(engine::SystemCtx& ctx) {
    const assets::GameAssets* found = inputs::game_assets(ctx.world());
    const assets::GameAssets& a = assets::game_or_empty(found);
    engine::Commands commands = ctx.commands();
    Sprite star = assets::atlas_sprite(a, assets::STAR[0]);
    star.color = Color::white();
    for (size_t player = 0; player < STAR_SLOTS; ++player)
        for (size_t k = 0; k < 3; ++k)
            commands.spawn(star, Transform::from_xyz(0.0f, 0.0f, 25.8f), Visibility::Hidden,
                           StunStar{player, k},
                           engine::DespawnOnExit<common::AppState>{common::AppState::InMatch});
}

void sync_stun_stars(engine::SystemCtx& ctx) {
    engine::World& world = ctx.world();
    const session::Match* match = inputs::running_match(world);
    if (match == nullptr) return;
    const auto& players = match->game.players;
    // One clock for every star, so all trios turn together.
    const float seconds = engine::secs_f32(world.resource<engine::RealTime>().elapsed);
    world.query<const StunStar, Transform, Visibility>().each(
        [&](const StunStar& s, Mut<Transform> t, Mut<Visibility> v) {
            const bool shown = s.player < players.size() && players[s.player].alive &&
                               players[s.player].stun_ticks != 0;
            if (!shown) {
                v.set_if_neq(Visibility::Hidden);
                return;
            }
            const StarPlace at =
                star_place(players[s.player].x, players[s.player].y, s.star, seconds);
            t->translation = {at.x, at.y, at.z};
            *v = Visibility::Inherited;
        });
}

}  // namespace dunavrel_client::fx
