// The particle component and the six particle recipes (dust, smoke, steam, debris, sparks,
// droplets) every effect shares: one loop, one xorshift32 generator and one budget rule.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <numbers>
#include <optional>

#include "client/src/match/fx/inputs.hpp"
#include "engine/src/app/state.hpp"
#include "engine/src/ecs/commands.hpp"
#include "engine/src/render/math.hpp"
#include "engine/src/render/sprite.hpp"
#include "engine/src/transform/transform.hpp"

namespace dunavrel_client::fx {

using Vec2 = dunavrel_engine::render::Vec2;
using Color = dunavrel_engine::render::LinearColor;

// A flip-book: sprite `first` + k, k from 0 to `count` - 1, spread over the life.
struct Frames {
    size_t first = 0;
    size_t count = 1;
    friend bool operator==(const Frames&, const Frames&) = default;
};

// One particle: world units (16 a cell, y up), seconds, linear colours that may exceed 1.
// `update_particles` moves, fades, scales and animates it and despawns it at the end of its life.
struct Particle {
    std::optional<Frames> frames;
    std::optional<float> floor;  // the y it bounces on
    Vec2 pos;
    Vec2 vel;
    Vec2 accel;
    Color color_from;
    Color color_to;
    float scale_from = 1.0f;
    float scale_to = 1.0f;
    float drag = 0.0f;  // velocity damping per second
    float age = 0.0f;
    float life = 1.0f;     // greater than 0
    float fade_in = 0.0f;  // part of the life over which the alpha rises from 0
    // Above 0: the particle moves on in steps, `step_rate` a second of the frame clock, by one
    // step for each step the clock crossed since the last frame, and keeps its look in the frames
    // between; 0: it moves every frame by the frame's capped delta.
    float step_rate = 0.0f;
    friend bool operator==(const Particle&, const Particle&) = default;
};

// One step of the effects' xorshift32 and its unit draw in [0, 1).
inline uint32_t xorshift32(uint32_t& state) {
    uint32_t x = state;
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    state = x;
    return x;
}
inline float unit_draw(uint32_t& state) {
    return static_cast<float>(xorshift32(state) & 0xFFFFFFu) / 16777216.0f;
}
// A frame's seed of a system: value x multiplier, wrapping, lowest bit set (never 0).
inline uint32_t fx_seed(uint32_t value, uint32_t multiplier) {
    return (value * multiplier) | 1u;
}

// The live-particle cap of an effects level (0 minimal, 1 low, 2 high), the scale of an
// effect's nominal counts, and the room a system's run has with `live` particles alive.
inline uint64_t particle_cap(uint8_t effects) {
    return effects == 0 ? 0 : effects == 1 ? 220 : 700;
}
inline float count_scale(uint8_t effects) {
    return effects == 0 ? 0.0f : effects == 1 ? 0.35f : 1.0f;
}
// min(ceil(n x scale), n), in single precision.
inline uint64_t scaled_count(uint64_t n, float scale) {
    const float scaled = std::ceil(static_cast<float>(n) * scale);
    const uint64_t whole = scaled <= 0.0f ? uint64_t{0} : static_cast<uint64_t>(scaled);
    return whole < n ? whole : n;
}
inline uint64_t particle_room(uint8_t effects, size_t live) {
    const uint64_t cap = particle_cap(effects);
    return live >= cap ? 0 : cap - live;
}

// Quarter-unit snapping, half away from zero.
inline float snap_quarter(float v) {
    return std::round(4.0f * v) / 4.0f;
}

// What one system's run hands to the recipes: its commands, the atlas, the particles it may
// still create this frame and the generator's state.
struct SpawnContext {
    dunavrel_engine::Commands& commands;
    const assets::GameAssets& assets;
    uint64_t budget = 0;
    uint32_t rng = 1;

    float draw() { return unit_draw(rng); }
    // Takes one unit of the budget; false (and nothing taken) when none is left.
    bool take() {
        if (budget == 0) return false;
        --budget;
        return true;
    }
};

// Spawns the particle entity (sprite, snapped transform, the particle, despawned with the match).
inline void spawn_particle(SpawnContext& ctx, uint64_t sprite_index, const Particle& p, float z) {
    dunavrel_engine::render::Sprite sprite = assets::atlas_sprite(ctx.assets, sprite_index);
    sprite.color = p.color_from;
    ctx.commands.spawn(sprite,
                       dunavrel_engine::transform::Transform::from_xyz(snap_quarter(p.pos.x),
                                                                       snap_quarter(p.pos.y), z),
                       p,
                       dunavrel_engine::DespawnOnExit<common::AppState>{common::AppState::InMatch});
}

inline constexpr float TAU = 2.0f * std::numbers::pi_v<float>;

inline Color with_alpha(Color c, float a) {
    return Color{c.r, c.g, c.b, a};
}

// One dust puff (no draw, no budget taken): the particle of every dust recipe.
inline void spawn_dust_puff(SpawnContext& ctx, Vec2 pos, Vec2 vel, float life) {
    Particle p;
    p.frames = Frames{assets::DUST[0], assets::DUST.count};
    p.pos = pos;
    p.vel = vel;
    p.color_from = {0.62f, 0.5f, 0.4f, 0.8f};
    p.color_to = with_alpha(p.color_from, 0.0f);
    p.drag = 4.0f;
    p.life = life;
    spawn_particle(ctx, assets::DUST[0], p, 22.0f);
}

// Dust thrown sideways and up: one puff per footstep (speed 14), 30 to 80 for landings,
// breaking blocks and cave-ins.
inline void spawn_dust(SpawnContext& ctx, uint64_t count, float x, float y, float speed) {
    for (uint64_t i = 0; i < count; ++i) {
        const float dx = 2.0f * ctx.draw() - 1.0f;
        const float dy = 0.5f * ctx.draw();
        const float u3 = ctx.draw();
        const float u4 = ctx.draw();
        if (!ctx.take()) continue;
        const float len = std::sqrt(dx * dx + dy * dy);
        const float v = speed * (0.3f + 0.7f * u3);
        spawn_dust_puff(ctx, {x, y},
                        len > 0.0f ? Vec2{dx / len * v, dy / len * v} : Vec2{0.0f, 0.0f},
                        0.3f + 0.3f * u4);
    }
}

// Puffs scattered over a disc of `radius`, drifting up; dark after blasts, light otherwise.
inline void spawn_smoke(SpawnContext& ctx, uint64_t count, bool dark, float x, float y,
                        float radius) {
    for (uint64_t i = 0; i < count; ++i) {
        const float theta = TAU * ctx.draw();
        const float u2 = ctx.draw();
        const float u3 = ctx.draw();
        const float u4 = ctx.draw();
        const float u5 = ctx.draw();
        if (!ctx.take()) continue;
        Particle p;
        p.frames = Frames{assets::PUFFS[0], assets::PUFFS.count};
        p.pos = {x + radius * u2 * std::cos(theta), y + radius * u2 * std::sin(theta)};
        p.vel = {-6.0f + 12.0f * u3, 10.0f + 12.0f * u4};
        p.color_from = dark ? Color{0.22f, 0.19f, 0.24f, 0.8f} : Color{0.55f, 0.52f, 0.6f, 0.7f};
        p.color_to = with_alpha(p.color_from, 0.0f);
        p.drag = 0.8f;
        p.life = (dark ? 1.4f : 0.8f) + 0.7f * u5;
        p.fade_in = dark ? 0.45f : 0.1f;
        spawn_particle(ctx, assets::PUFFS[0], p, 20.5f);
    }
}

// A jet along (dx, dy) (not normalised), spread sideways, pushed up: erupting vents.
inline void spawn_steam(SpawnContext& ctx, uint64_t count, float x, float y, float dx, float dy,
                        float speed) {
    for (uint64_t i = 0; i < count; ++i) {
        const float t = 0.7f * ctx.draw() - 0.35f;
        const float u2 = ctx.draw();
        const float u3 = ctx.draw();
        const float u4 = ctx.draw();
        const float theta = TAU * ctx.draw();
        const float u6 = ctx.draw();
        if (!ctx.take()) continue;
        const float k = speed * 0.5f * (1.0f + u2);
        Particle p;
        p.frames = Frames{assets::STEAM[0], assets::STEAM.count};
        p.pos = {x + 3.0f * u6 * std::cos(theta), y + 3.0f * u6 * std::sin(theta)};
        p.vel = {(dx - t * dy) * k, (dy + t * dx) * k + 8.0f + 16.0f * u3};
        p.accel = {0.0f, 18.0f};
        p.color_from = {0.9f, 0.94f, 1.0f, 0.75f};
        p.color_to = with_alpha(p.color_from, 0.0f);
        p.drag = 3.0f;
        p.life = 0.45f + 0.35f * u4;
        spawn_particle(ctx, assets::STEAM[0], p, 20.5f);
    }
}

// Chips thrown up that fall and settle on a floor 0 to 10 units below `floor_y`; `first_set`
// picks the rock chips (the first three pictures) over the other two.
inline void spawn_debris(SpawnContext& ctx, uint64_t count, bool first_set, float x, float y,
                         float floor_y) {
    for (uint64_t i = 0; i < count; ++i) {
        const float u1 = ctx.draw();
        const float u2 = ctx.draw();
        const float u3 = ctx.draw();
        const float u4 = ctx.draw();
        const float u5 = ctx.draw();
        if (!ctx.take()) continue;
        const uint64_t picture = first_set
                                     ? assets::CHIPS[static_cast<uint32_t>(3.0f * u1)]
                                     : assets::CHIPS[3 + static_cast<uint32_t>(2.0f * u1) % 2];
        Particle p;
        p.floor = floor_y - 10.0f * u5;
        p.pos = {x, y};
        p.vel = {-55.0f + 110.0f * u2, 40.0f + 70.0f * u3};
        p.accel = {0.0f, -340.0f};
        p.color_from = {1.0f, 1.0f, 1.0f, 1.0f};
        p.color_to = {1.0f, 1.0f, 1.0f, 0.0f};
        p.life = 0.7f + (1.2f - 0.7f) * u4;
        spawn_particle(ctx, picture, p, 23.0f);
    }
}

// Sparks in every direction that cool from `color` to orange-red while they fade.
inline void spawn_sparks(SpawnContext& ctx, uint64_t count, const Color& color, float x, float y,
                         float speed) {
    for (uint64_t i = 0; i < count; ++i) {
        const float theta = TAU * ctx.draw();
        const float u2 = ctx.draw();
        const float u3 = ctx.draw();
        const float u4 = ctx.draw();
        if (!ctx.take()) continue;
        const float v = speed * (0.4f + 0.6f * u2);
        Particle p;
        p.pos = {x, y};
        p.vel = {std::cos(theta) * v, std::sin(theta) * v};
        p.accel = {0.0f, -140.0f};
        p.color_from = color;
        p.color_to = {1.0f, 0.25f, 0.05f, 0.0f};
        p.drag = 2.5f;
        p.life = 0.25f + 0.35f * u3;
        spawn_particle(ctx, u4 >= 0.3f ? assets::SPARK_STREAK[0] : assets::SPARK_DOT[0], p, 26.0f);
    }
}

// Water droplets thrown up that bounce on a floor 0 to 3 units above `floor_y`.
inline void spawn_droplets(SpawnContext& ctx, uint64_t count, float x, float y, float floor_y) {
    for (uint64_t i = 0; i < count; ++i) {
        const float u1 = ctx.draw();
        const float u2 = ctx.draw();
        const float u3 = ctx.draw();
        const float u4 = ctx.draw();
        if (!ctx.take()) continue;
        Particle p;
        p.floor = floor_y + 3.0f * u3;
        p.pos = {x, y};
        p.vel = {-40.0f + 80.0f * u1, 40.0f + 50.0f * u2};
        p.accel = {0.0f, -300.0f};
        p.color_from = {0.75f, 0.9f, 1.1f, 0.9f};
        p.color_to = with_alpha(p.color_from, 0.0f);
        p.life = 0.35f + 0.2f * u4;
        spawn_particle(ctx, assets::DROPLET[0], p, 23.0f);
    }
}

}  // namespace dunavrel_client::fx
