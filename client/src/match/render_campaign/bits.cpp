// The campaign's short-lived sprites: bits that fly, fall, play their frames and fade, and dust
// puffs that play three frames on the floor; both spawned per effect, despawned when their time
// is up, and never more than 512 of each alive (the oldest leave first).
#include <algorithm>
#include <cmath>
#include <vector>

#include "client/src/match/render_campaign/launch.hpp"
#include "engine/src/app/state.hpp"

namespace dunavrel_client::render_campaign {

namespace engine = dunavrel_engine;
namespace er = dunavrel_engine::render;
using engine::Mut;
using engine::transform::Transform;

namespace {

// Goes on every bit and puff spawned here, so those still alive are despawned when the match state
// is left.
constexpr engine::DespawnOnExit<common::AppState> MATCH_SCOPED{common::AppState::InMatch};
constexpr float POOF_LIFE = 0.3f;
// Longest time step used for motion. After a stall of 0.4 s a bit moves as if 0.05 s had passed,
// while its age, taken from the clock, still counts the whole stall.
constexpr float MAX_STEP = 0.05f;

// A sprite that outlived this frame's age test, kept as a candidate for the cap.
struct Aged {
    float born;
    engine::Entity entity;
};

// Despawns the oldest of `alive` beyond `cap`, earliest born (then earliest spawned) first.
void cap_oldest(engine::Commands& commands, std::vector<Aged>& alive, size_t cap) {
    // Returning here also guarantees a surplus of at least 1, which the `surplus - 1` below relies
    // on.
    if (alive.size() <= cap) return;
    const auto surplus = static_cast<std::ptrdiff_t>(alive.size() - cap);
    // The bits of one burst share a birth time, so the entity breaks the tie and keeps the order
    // strict.
    const auto older = [](const Aged& a, const Aged& b) {
        return a.born != b.born ? a.born < b.born : a.entity < b.entity;
    };
    // A partial sort is enough: with 515 alive and a cap of 512, the three oldest end up in front,
    // in no particular order among themselves.
    std::nth_element(alive.begin(), alive.begin() + (surplus - 1), alive.end(), older);
    for (auto it = alive.begin(); it != alive.begin() + surplus; ++it)
        commands.entity(it->entity).despawn();
}

}  // namespace

namespace launch {

// Both animations and bursts end here. Birth is stamped with the spawner's `now`, from which
// update_campaign_bits later works out the age.
void Spawner::bit(const BitSpec& spec) const {
    Sprite sprite = assets::atlas_sprite(game_assets, spec.picture);
    sprite.anchor = spec.anchor;
    sprite.color = spec.colour;
    sprite.flip_x = spec.flip;
    commands.spawn(sprite, Transform::from_xyz(spec.at.x, spec.at.y, spec.at.z),
                   Bit{spec.frames, spec.vx, spec.vy, now, spec.life, spec.gravity, spec.alpha},
                   MATCH_SCOPED);
}

// The `count` pictures from `first` on are spread evenly over `life`: 4 pictures in 0.8 s show for
// 0.2 s each. With `bottom` the point is where the picture stands, otherwise its middle.
void Spawner::animation(uint64_t first, uint64_t count, float life, draw::Point at, float z,
                        bool bottom, float vx, float vy) const {
    BitSpec spec;
    spec.picture = first;
    spec.frames = BitMotion{first, count};
    spec.anchor = bottom ? er::anchor::BOTTOM_CENTER : er::anchor::CENTER;
    spec.at = {at[0], at[1], z};
    spec.vx = vx;
    spec.vy = vy;
    spec.life = life;
    bit(spec);
}

// The bits spread evenly round a circle with no random numbers, so equal arguments give an equal
// burst. An `n` of 0 spawns nothing and never reaches the division.
void Spawner::burst(uint32_t n, float speed, uint64_t base, draw::Point centre,
                    std::optional<Colour> tint, uint64_t frames) const {
    for (uint32_t i = 0; i < n; ++i) {
        // Runs 0, 2, 4, 1, 3 and repeats, giving speed factors 0.7, 0.85, 1.0, 0.775 and 0.925, so
        // neighbouring bits separate.
        const float k = static_cast<float>(7 * i % 5);
        const float s = speed * (0.7f + 0.3f * (k * 0.25f));
        const float angle = (static_cast<float>(i) + 0.3f) * 6.2831855f / static_cast<float>(n);
        BitSpec spec;
        // With `frames` set, the bits take successive pictures in turn; 0 gives them all the base
        // picture and avoids a modulo by zero.
        spec.picture = base + (frames != 0 ? i % frames : 0);
        if (tint) spec.colour = *tint;
        spec.at = {centre[0], centre[1], 21.98f};
        spec.vx = s * std::cos(angle);
        // The circle is flattened and pushed upwards: the vertical speed runs from -0.1 to 1.5
        // times `s`, before gravity pulls the bits down.
        spec.vy = s * (0.8f * std::sin(angle) + 0.7f);
        spec.life = 0.45f + 0.08f * static_cast<float>(i % 3);
        spec.gravity = 150.0f;
        bit(spec);
    }
}

void spawn_poof(engine::Commands& commands, const assets::GameAssets& game_assets, float now,
                draw::Point feet) {
    Sprite sprite = assets::atlas_sprite(game_assets, assets::STEAM[0]);
    sprite.anchor = er::anchor::BOTTOM_CENTER;
    // The factor is 1/8192, as in the enemies' body depth, so lower feet are drawn further in
    // front. The extra 0.01 puts the puff before a body standing on the same spot.
    const float z = -feet[1] * 0.00012207031f + 10.0f + 0.01f;
    commands.spawn(sprite, Transform::from_xyz(feet[0], feet[1], z), Poof{now}, MATCH_SCOPED);
}

}  // namespace launch

void update_campaign_bits(engine::SystemCtx& ctx) {
    engine::World& world = ctx.world();
    const auto* clock = world.get_resource<engine::RealTime>();
    const float now = inputs::real_seconds(world);
    // Without a clock the step is 0: the bits hold still.
    const float dt = std::min(clock != nullptr ? clock->delta_secs() : 0.0f, MAX_STEP);
    const assets::GameAssets& game_assets = inputs::game_assets(world);
    engine::Commands commands = ctx.commands();
    std::vector<Aged>& alive = ctx.local<std::vector<Aged>>();
    alive.clear();
    world.query<Bit, Sprite, Transform>().each(
        [&](engine::Entity e, Mut<Bit> bit, Mut<Sprite> sprite, Mut<Transform> t) {
            // Edited without marking; the mark is set further down, only for bits that live on.
            Bit& b = bit.bypass();
            // A life of 0 makes this infinite or not a number; the negated comparisons below catch
            // both.
            const float u = (now - b.born) / b.life;
            // A life of 0 or less gives no age fraction below 1: gone at once.
            if (!(b.life > 0.0f) || !(u < 1.0f)) {
                commands.entity(e).despawn();
                return;
            }
            // Only survivors are listed, so the cap never despawns a bit that has already expired.
            alive.push_back({b.born, e});
            b.vy -= b.gravity * dt;
            bit.mark_changed();
            engine::transform::Vec3 at = t.get().translation;
            at.x += b.vx * dt;
            at.y += b.vy * dt;
            t.set_if_neq(&Transform::translation, at);
            if (b.frames && b.frames->count != 0) {
                // With 4 pictures at age 0.6 this is step 2. A negative age is raised to 0 before
                // the unsigned conversion, and the step is held at the last picture below.
                const auto step = static_cast<uint64_t>(
                    std::max(0.0f, std::floor(static_cast<float>(b.frames->count) * u)));
                sprites::set_sprite_frame(game_assets, sprite,
                                          b.frames->first + std::min(step, b.frames->count - 1));
            }
            er::LinearColor c = sprite.get().color;
            // The fade starts slowly: at half its life a bit still has 75% of its own alpha.
            c.a = (1.0f - u * u) * b.alpha;
            sprite.set_if_neq(&Sprite::color, c);
        });
    cap_oldest(commands, alive, MAX_BITS);
}

// Puffs neither move nor fade; they only change picture and leave.
void update_campaign_poofs(engine::SystemCtx& ctx) {
    engine::World& world = ctx.world();
    const float now = inputs::real_seconds(world);
    const assets::GameAssets& game_assets = inputs::game_assets(world);
    engine::Commands commands = ctx.commands();
    std::vector<Aged>& alive = ctx.local<std::vector<Aged>>();
    alive.clear();
    world.query<const Poof, Sprite>().each(
        [&](engine::Entity e, const Poof& p, Mut<Sprite> sprite) {
            const float u = (now - p.born) / POOF_LIFE;
            if (u >= 1.0f) {
                commands.entity(e).despawn();
                return;
            }
            alive.push_back({p.born, e});
            // Three pictures over 0.3 s give 0.1 s each: at age 0.5 the second one shows.
            const auto step = static_cast<uint64_t>(std::max(0.0f, std::floor(3.0f * u)));
            sprites::set_sprite_frame(game_assets, sprite,
                                      assets::STEAM[0] + std::min<uint64_t>(step, 2));
        });
    cap_oldest(commands, alive, MAX_POOFS);
}

}  // namespace dunavrel_client::render_campaign
