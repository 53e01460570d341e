// The call for help over a downed crew member: a blinking, bobbing marker at the miner's drawn
// place, and a bubble rising from the miner every 18 ticks while effects are on.
#include <cmath>

#include "client/src/match/render_campaign/launch.hpp"

namespace dunavrel_client::render_campaign {

namespace engine = dunavrel_engine;
namespace er = dunavrel_engine::render;
namespace core = dunavrel_core;
using engine::Mut;
using engine::transform::Transform;
using engine::transform::Visibility;

namespace {

// Atlas indices: the marker alternates between SOS and the next one, and the bubble plays three
// from BUBBLE.
constexpr uint64_t SOS = 2772, BUBBLE = 2652;

// The bounds test makes a slot beyond the player list count as not downed, so its marker is
// hidden.
bool downed(const core::GameState& game, size_t i) {
    return i < game.players.size() && game.players[i].alive &&
           game.players[i].down_cause != core::DeathCauseKind::None;
}

}  // namespace

void update_downed_sos(engine::SystemCtx& ctx) {
    engine::World& world = ctx.world();
    const session::Match* match = inputs::running_match(world);
    if (match == nullptr || inputs::level(world) == nullptr) return;
    const core::GameState& game = match->game;
    const float t = inputs::real_seconds(world);
    bool emit = false;
    std::optional<uint32_t>& last = world.resource_mut<LaunchTicks>().bypass().sos;
    // Several frames can show the same tick, and the remembered tick lets just the first of them
    // emit. At tick 36 one frame launches and the next finds 36 stored. The tick is stored even
    // when nobody is down; with effects at 0 it stays as it was.
    if (inputs::effects(world) != 0 && (!last || *last != game.tick) && game.tick % 18 == 0) {
        emit = true;
        last = game.tick;
    }
    // The bob is rounded to quarter units and runs from 31.5 to 36.5 above the base: a sine of
    // 0.33 gives 0.825, rounded to 0.75, so 34.75.
    const float bob = std::round(std::sin(4.5f * t) * 2.5f * 4.0f) * 0.25f + 34.0f;
    // Three picture changes a second: 0.5 s gives step 1, the second picture. The max keeps a
    // negative time out of the unsigned cast, where the result would be undefined.
    const uint64_t frame = SOS + static_cast<uint64_t>(std::max(0.0f, std::floor(3.0f * t))) % 2;
    const auto* interp = world.get_resource<session::Interp>();
    const float a = inputs::alpha(world);
    const assets::GameAssets& game_assets = inputs::game_assets(world);
    engine::Commands commands = ctx.commands();
    const launch::Spawner spawn{commands, game_assets, t};
    world.query<const DownedSos, Sprite, Transform, Visibility>().each(
        [&](const DownedSos& m, Mut<Sprite> sprite, Mut<Transform> tf, Mut<Visibility> v) {
            const size_t i = m.slot;
            if (!downed(game, i)) return draw::show(v, false);
            const FixedXY now{game.players[i].x, game.players[i].y};
            // Players are matched by index; without Interp, or with a shorter list in it, the
            // blend gets no earlier position.
            const std::optional<FixedXY> before = interp != nullptr && i < interp->players.size()
                                                      ? std::optional<FixedXY>(interp->players[i])
                                                      : std::nullopt;
            const draw::Point base = draw::base_point(draw::blended_point(before, now, a));
            draw::move_to(tf, {base[0], base[1] + bob, 22.0f});
            sprites::set_sprite_frame(game_assets, sprite, frame);
            draw::show(v, true);
            // The decision was made once before the loop, so every downed player launches a bubble
            // in the same frame.
            if (!emit) return;
            // k is -1, 0 or 1 and sets both the sideways start and the drift. Player 1 at tick 36
            // gets (1 + 2) % 3 - 1 = -1, to the left, and at tick 54 gets 0, straight up.
            const int32_t k =
                static_cast<int32_t>((static_cast<uint32_t>(i) + game.tick / 18) % 3) - 1;
            launch::BitSpec bubble;
            bubble.picture = BUBBLE;
            bubble.frames = BitMotion{BUBBLE, 3};
            bubble.at = {base[0] + 4.0f * static_cast<float>(k), base[1] + 22.0f, 21.99f};
            bubble.vx = 10.0f * static_cast<float>(k);
            bubble.vy = 26.0f;
            bubble.life = 0.55f;
            // Gravity pulls vy down, so a negative value makes the bubble rise faster as it ages.
            bubble.gravity = -12.0f;
            bubble.alpha = 0.78f;
            spawn.bit(bubble);
        });
}

}  // namespace dunavrel_client::render_campaign
