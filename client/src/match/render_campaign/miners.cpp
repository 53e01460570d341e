// The trapped miners of a rescue level: waiting with a call for help over the head, breaking
// free, following the players (dizzy with stars when stunned), blinking out at the exit.
#include <cmath>

#include "client/src/match/render_campaign/draw.hpp"

namespace dunavrel_client::render_campaign {

namespace engine = dunavrel_engine;
namespace core = dunavrel_core;
using draw::Point;
using engine::Mut;
using engine::transform::Transform;
using engine::transform::Visibility;

namespace {

// Compared with the miner's `state`. The body's picture and pose treat any other value as waiting,
// while the bubble needs exactly WAITING.
constexpr uint8_t WAITING = 0, FOLLOWING = 1, DELIVERED = 2;
// A delivered miner blinks this many ticks, then is gone.
constexpr uint16_t BLINK_TICKS = 50;

// What the four drawing passes need of one miner. `m` points into the level's own list, so a
// record must not outlive a change to that list; when `seen` returns a record, `m` is set.
struct SeenMiner {
    const core::Miner* m = nullptr;
    Point base{};
    bool moving = false;
    bool stunned = false;
};

// Gives none for a slot past the end of the list, which is how the unused sprites of the pool end
// up hidden.
std::optional<SeenMiner> seen(const core::LevelState& level, const Track& track, float alpha,
                              size_t k) {
    if (k >= level.miners.size()) return std::nullopt;
    SeenMiner s;
    s.m = &level.miners[k];
    const FixedXY now{s.m->x, s.m->y};
    const auto before = draw::recorded(track.miners, k);
    s.base = draw::base_point(draw::blended_point(before, now, alpha));
    // Compares the recorded position with the current one, not the blended point, so the answer
    // doesn't vary with the drawing fraction. A miner with no recorded position counts as still.
    s.moving = before && *before != now;
    s.stunned = s.m->stun != 0;
    return s;
}

// Ages 0 to 49 of a delivered miner are still drawn; from 50 on, body and shade hide.
bool gone(const SeenMiner& s) {
    return s.m->state == DELIVERED && s.m->age >= BLINK_TICKS;
}

// The order of the tests matters: delivered and waiting come before the stun, and the stun comes
// before breaking free, so a stunned follower looks dizzy even in its first ticks.
ActorFrame body_picture(const SeenMiner& s) {
    const uint32_t a = s.m->age;
    if (s.m->state == DELIVERED)
        return {static_cast<uint16_t>(assets::CAPTIVE_BLINK[(a & 8) != 0 ? 1 : 0]), false};
    if (s.m->state != FOLLOWING)
        return {static_cast<uint16_t>(assets::CAPTIVE_WAIT[a / 14 % 4]), false};
    if (s.stunned) return {static_cast<uint16_t>(assets::CAPTIVE_STUN[a / 10 % 2]), false};
    // Ages 0 to 23 at six ticks a picture keep the index within 0 to 3.
    if (a <= 23) return {static_cast<uint16_t>(assets::CAPTIVE_FREE[a / 6]), false};
    // Each facing has six pictures, two standing and then four walking; the side block is mirrored
    // for Left. Moving left at age 37 gives k = 2 + 7 % 4 = 5 and block 2, so entry 17, flipped.
    const uint32_t k = s.moving ? 2 + a / 5 % 4 : a / 24 % 2;
    const core::Direction d = s.m->heading;
    const uint32_t block = d == core::Direction::Up                                    ? 1
                           : d == core::Direction::Left || d == core::Direction::Right ? 2
                                                                                       : 0;
    return {static_cast<uint16_t>(assets::CAPTIVE_WALK[6 * block + k]), d == core::Direction::Left};
}

// Adds sway, squash and hop on top of the blended foot point. At effects level 0 the body stays
// upright and unscaled, yet a stunned miner still shakes.
draw::Pose body_pose(const SeenMiner& s, size_t k, uint8_t effects) {
    const float a = static_cast<float>(s.m->age);
    float sx = 1.0f, sy = 1.0f, rho = 0.0f, hop = 0.0f;
    if (effects != 0) {
        if (s.stunned && s.m->state == FOLLOWING) {
            rho = 0.09f * std::sin(0.35f * a);
        } else if (s.m->state == DELIVERED) {
            const float u = std::abs(std::sin(0.38f * a));
            sx = 1.0f - 0.06f * u;
            sy = 1.0f + 0.09f * u;
            hop = 2.5f * u;
        } else if (s.m->state == FOLLOWING && s.moving) {
            const float u = std::sin(0.38f * a);
            const core::Direction d = s.m->heading;
            // Subtracted from the swing below, so it shifts the range of the angle: -0.01 to 0.09
            // facing Left, -0.09 to 0.01 facing Right.
            const float lean = d == core::Direction::Left    ? -0.04f
                               : d == core::Direction::Right ? 0.04f
                                                             : 0.0f;
            sx = 1.0f + 0.05f * u;
            sy = 1.0f - 0.05f * u;
            hop = 0.8f * std::abs(u);
            rho = 0.05f * u - lean;
        } else if (s.m->state == FOLLOWING) {
            // The slot shifts the phase, so miners of equal age don't breathe in step.
            const float u = std::sin(1.3f * static_cast<float>(k) + 0.09f * a);
            sx = 1.0f - 0.02f * u;
            sy = 1.0f + 0.025f * u;
        } else {
            const float u = std::sin(0.22f * a + static_cast<float>(k));
            sx = 1.0f + 0.04f * u;
            sy = 1.0f - 0.04f * u;
            rho = 0.06f * u;
        }
    }
    // Shifts a stunned miner one unit on even ages, whatever its state.
    const float jx = s.stunned && s.m->age % 2 == 0 ? 1.0f : 0.0f;
    const float y = s.base[1] + hop;
    // z grows as y falls, so of two miners the one lower on the map gets the higher z; y = -160
    // gives about 10.02.
    return {{s.base[0] + jx, y, 10.0f - y / 8192.0f}, rho, sx, sy};
}

}  // namespace

// Refreshes the pooled sprites from the level, one pass per marker. Each pass excludes the other
// three markers, so no entity is written by two of them, and an entity carrying two markers would
// be skipped by all. `Track` must exist once a level does.
void update_campaign_miners(engine::SystemCtx& ctx) {
    engine::World& world = ctx.world();
    const core::LevelState* level = inputs::level(world);
    if (level == nullptr) return;
    const Track& track = world.resource<Track>();
    const float alpha = inputs::alpha(world);
    const uint8_t effects = inputs::effects(world);
    const float seconds = inputs::real_seconds(world);
    const assets::GameAssets& game_assets = inputs::game_assets(world);
    // All four passes resolve their slot through this, so body, shade, stars and bubble share the
    // same foot point.
    const auto at = [&](size_t k) { return seen(*level, track, alpha, k); };

    world.query<const MinerBody, Sprite, Transform, Visibility>()
        .without<MinerShade>()
        .without<MinerStar>()
        .without<MinerBubble>()
        .each([&](const MinerBody& body, Mut<Sprite> sprite, Mut<Transform> t, Mut<Visibility> v) {
            const std::optional<SeenMiner> s = at(body.slot);
            if (!s || gone(*s)) return draw::show(v, false);
            const ActorFrame pic = body_picture(*s);
            draw::paint(game_assets, sprite, pic.sprite, pic.flip,
                        engine::render::LinearColor::white());
            draw::place(t, body_pose(*s, body.slot, effects));
            draw::show(v, true);
        });
    world.query<const MinerShade, Transform, Visibility>()
        .without<MinerBody>()
        .without<MinerStar>()
        .without<MinerBubble>()
        .each([&](const MinerShade& shade, Mut<Transform> t, Mut<Visibility> v) {
            const std::optional<SeenMiner> s = at(shade.slot);
            if (!s || gone(*s)) return draw::show(v, false);
            // Uses the foot point rather than the body's pose, so the shade stays on the floor
            // while the body hops or shakes.
            draw::move_to(t, {s->base[0], s->base[1] + 1.0f, 2.5f});
            draw::show(v, true);
        });
    const uint64_t star = draw::star_picture(seconds);
    world.query<const MinerStar, Sprite, Transform, Visibility>()
        .without<MinerBody>()
        .without<MinerShade>()
        .without<MinerBubble>()
        .each([&](const MinerStar& m, Mut<Sprite> sprite, Mut<Transform> t, Mut<Visibility> v) {
            const std::optional<SeenMiner> s = at(m.slot);
            // A stun in any other state shows no stars, matching the order of choices in
            // `body_picture`.
            if (!s || s->m->state != FOLLOWING || !s->stunned) return draw::show(v, false);
            sprites::set_sprite_frame(game_assets, sprite, star);
            draw::move_to(t, draw::star_point(s->base, 24.0f, m.star, seconds));
            draw::show(v, true);
        });
    // Swaps the picture every 0.4 real seconds: at 0.5 s the floor is 1, the second picture; at 1
    // s it is 2, the first again.
    const uint64_t bubble =
        assets::CAPTIVE_BUBBLE[static_cast<int64_t>(std::floor(2.5f * seconds)) % 2 == 0 ? 0 : 1];
    // Computed once from the real clock, so all bubbles bob together, about 1.5 units either way.
    const float bob = draw::snap(1.5f * std::sin(3.0f * seconds));
    world.query<const MinerBubble, Sprite, Transform, Visibility>()
        .without<MinerBody>()
        .without<MinerShade>()
        .without<MinerStar>()
        .each([&](const MinerBubble& b, Mut<Sprite> sprite, Mut<Transform> t, Mut<Visibility> v) {
            const std::optional<SeenMiner> s = at(b.slot);
            // Needs no `gone` test, since a waiting miner is not a delivered one.
            if (!s || s->m->state != WAITING) return draw::show(v, false);
            sprites::set_sprite_frame(game_assets, sprite, bubble);
            draw::move_to(t, {s->base[0], s->base[1] + 28.0f + bob, 22.0f});
            draw::show(v, true);
        });
}

}  // namespace dunavrel_client::render_campaign
