// The particle life model, and the system that steps every particle once a frame, or in the
// frame clock's steps.
#include <algorithm>
#include <cmath>
#include <optional>

#include "client/src/match/fx/frame.hpp"
#include "client/src/match/fx/life.hpp"
#include "engine/src/app/time.hpp"

namespace dunavrel_client::fx {

namespace engine = dunavrel_engine;
using engine::Mut;
using engine::transform::Transform;

bool advance_particle(Particle& p, float dt) {
    p.age += dt;
    if (p.age / p.life >= 1.0f) return false;
    p.vel.x += p.accel.x * dt;
    p.vel.y += p.accel.y * dt;
    const float k = std::max(1.0f - p.drag * dt, 0.0f);
    p.vel.x *= k;
    p.vel.y *= k;
    p.pos.x += p.vel.x * dt;
    p.pos.y += p.vel.y * dt;
    if (p.floor && *p.floor > p.pos.y) {
        p.pos.y = *p.floor;
        p.vel.y *= -0.35f;
        p.vel.x *= 0.6f;
        // Too slow to rebound visibly: it lies where it fell until its life ends.
        if (std::abs(p.vel.y) < 12.0f) {
            p.vel = {0.0f, 0.0f};
            p.accel = {0.0f, 0.0f};
        }
    }
    return true;
}

uint32_t steps_crossed(float rate, float last, float now) {
    const float crossed = std::floor(now * rate) - std::floor(last * rate);
    if (!(crossed > 0.0f)) return 0;  // NaN too
    return crossed < 4294967295.0f ? static_cast<uint32_t>(crossed) : UINT32_MAX;
}

ParticleLook particle_look(const Particle& p) {
    const float t = p.age / p.life;
    ParticleLook look;
    look.x = snap_quarter(p.pos.x);
    look.y = snap_quarter(p.pos.y);
    look.scale = p.scale_from + (p.scale_to - p.scale_from) * t;
    // An ease-in: the birth colour holds for most of the life and turns quickly at the end.
    const float w = t * t;
    const auto ease = [w](float from, float to) { return from * (1.0f - w) + to * w; };
    look.color = {ease(p.color_from.r, p.color_to.r), ease(p.color_from.g, p.color_to.g),
                  ease(p.color_from.b, p.color_to.b), ease(p.color_from.a, p.color_to.a)};
    if (p.fade_in > 0.0f) look.color.a *= std::min(t / p.fade_in, 1.0f);
    if (p.frames && p.frames->count > 0) {
        const float product = t * static_cast<float>(p.frames->count);
        const size_t k = product > 0.0f ? static_cast<size_t>(product) : 0;
        look.sprite = p.frames->first + std::min(k, p.frames->count - 1);
    }
    return look;
}

namespace {

// The frame clock's reading in the last frame, so that no step is counted twice; unset before
// the first frame.
struct LastFrameClock {
    std::optional<float> secs;
};

}  // namespace

void update_particles(engine::SystemCtx& ctx) {
    engine::World& world = ctx.world();
    const session::Match* match = inputs::running_match(world);
    const float frame = world.resource<engine::RealTime>().delta_secs();
    // Particles freeze with a paused match but are still drawn.
    const bool paused = match != nullptr && match->game.paused;
    const float dt = paused ? 0.0f : std::min(frame, MAX_PARTICLE_STEP);
    const auto* frame_time = world.get_resource<engine::FrameTime>();
    const float now = frame_time != nullptr ? engine::secs_f32(frame_time->elapsed) : 0.0f;
    LastFrameClock& clock = ctx.local<LastFrameClock>();
    const float last = clock.secs.value_or(now);
    clock.secs = now;
    const assets::GameAssets* game_assets = inputs::game_assets(world);
    engine::Commands commands = ctx.commands();
    world.query<Particle, Sprite, Transform>().each(
        [&](engine::Entity e, Mut<Particle> particle, Mut<Sprite> sprite, Mut<Transform> t) {
            bool alive = true;
            if (const float rate = particle.get().step_rate; rate > 0.0f) {
                const uint32_t steps = paused ? 0 : steps_crossed(rate, last, now);
                // Between its steps the particle keeps its look and is not touched.
                if (steps == 0) return;
                for (uint32_t k = 0; k < steps && alive; ++k)
                    alive = advance_particle(*particle, 1.0f / rate);
            } else {
                alive = advance_particle(*particle, dt);
            }
            if (!alive) {
                commands.entity(e).despawn();
                return;
            }
            const ParticleLook look = particle_look(particle.get());
            const Transform& shown = t.get();
            if (shown.translation.x != look.x || shown.translation.y != look.y) {
                t->translation.x = look.x;
                t->translation.y = look.y;
            }
            if (std::abs(t.get().scale.x - look.scale) > 0.001f)
                t->scale = {look.scale, look.scale, 1.0f};
            sprite->color = look.color;
            if (look.sprite) {
                if (game_assets != nullptr)
                    sprites::set_sprite_frame(*game_assets, sprite, *look.sprite);
            }
        });
}

}  // namespace dunavrel_client::fx
