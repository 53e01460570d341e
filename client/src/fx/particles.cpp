// The particle life model, and the system that steps every particle once a frame.
#include <algorithm>
#include <cmath>

#include "client/src/fx/frame.hpp"
#include "client/src/fx/life.hpp"
#include "engine/src/app/time.hpp"

namespace dunavrel_client::fx {

namespace engine = dunavrel_engine;
using engine::Mut;
using engine::transform::Transform;

// Steps each particle once a frame and writes the result to its sprite and transform.
// update_particles picks the time step, advance_particle ages and moves the particle, and
// particle_look derives what is drawn from the new state. The look is taken only after a
// successful step, when age / life is below 1. Velocity changes before position, so a frame's
// acceleration and drag already act on that frame's movement.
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
    // fade_in is a share of the life, not seconds: with 0.2, a particle at t = 0.1 shows half its
    // alpha.
    if (p.fade_in > 0.0f) look.color.a *= std::min(t / p.fade_in, 1.0f);
    if (p.frames && p.frames->count > 0) {
        const float product = t * static_cast<float>(p.frames->count);
        // Half way through 8 frames the product is 4, giving sprite first + 4. The min below keeps
        // the index on the last frame even if rounding brings the product up to the count.
        const size_t k = product > 0.0f ? static_cast<size_t>(product) : 0;
        look.sprite = p.frames->first + std::min(k, p.frames->count - 1);
    }
    return look;
}

void update_particles(engine::SystemCtx& ctx) {
    engine::World& world = ctx.world();
    const session::Match* match = inputs::running_match(world);
    const float frame = world.resource<engine::RealTime>().delta_secs();
    // Particles freeze with a paused match but are still drawn.
    const float dt =
        match != nullptr && match->game.paused ? 0.0f : std::min(frame, MAX_PARTICLE_STEP);
    const assets::GameAssets* game_assets = inputs::game_assets(world);
    engine::Commands commands = ctx.commands();
    world.query<Particle, Sprite, Transform>().each(
        [&](engine::Entity e, Mut<Particle> particle, Mut<Sprite> sprite, Mut<Transform> t) {
            Particle& p = *particle;
            if (!advance_particle(p, dt)) {
                // The despawn goes through the commands because the query is still walking the
                // entities. Returning here leaves the sprite and transform of the ended particle
                // as they were.
                commands.entity(e).despawn();
                return;
            }
            const ParticleLook look = particle_look(p);
            const Transform& now = t.get();
            // Compared after snapping, so a particle that moved too little to reach a new snapped
            // spot leaves its translation unwritten.
            if (now.translation.x != look.x || now.translation.y != look.y) {
                t->translation.x = look.x;
                t->translation.y = look.y;
            }
            if (std::abs(t.get().scale.x - look.scale) > 0.001f)
                t->scale = {look.scale, look.scale, 1.0f};
            sprite->color = look.color;
            if (look.sprite) {
                // Without loaded assets the sprite keeps its current frame, while colour, position
                // and scale are still updated.
                if (game_assets != nullptr)
                    sprites::set_sprite_frame(*game_assets, sprite, *look.sprite);
            }
        });
}

}  // namespace dunavrel_client::fx
