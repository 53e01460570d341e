// What the launchers of bits and puffs share: the bundle of a new bit, a burst fanned out about
// a point, a puff on the floor, and the ticks the tick-guarded launchers last launched on.
#pragma once

#include <cstdint>
#include <optional>

#include "client/src/match/render_campaign/draw.hpp"
#include "engine/src/ecs/commands.hpp"

namespace dunavrel_client::render_campaign {

// The match tick each tick-guarded launcher last launched on; none after leaving a match, so
// that the first tick of the next one launches whatever its number.
struct LaunchTicks {
    std::optional<uint32_t> afterimages;
    std::optional<uint32_t> debris;
    std::optional<uint32_t> sos;
};

namespace launch {

using Colour = dunavrel_engine::render::LinearColor;

// One bit to spawn: its picture (the first of its frames), tint, anchor and place, and its
// motion.
struct BitSpec {
    uint64_t picture = 0;
    std::optional<BitMotion> frames;
    Colour colour = Colour::white();
    bool flip = false;
    dunavrel_engine::render::Vec2 anchor = dunavrel_engine::render::anchor::CENTER;
    dunavrel_engine::transform::Vec3 at{};
    float vx = 0.0f;
    float vy = 0.0f;
    float life = 0.0f;
    float gravity = 0.0f;
    float alpha = 1.0f;
};

// Where the launchers spawn: the command queue, the atlas pages and the real-clock seconds.
struct Spawner {
    dunavrel_engine::Commands& commands;
    const assets::GameAssets& game_assets;
    float now = 0.0f;

    void bit(const BitSpec& spec) const;
    // An animated bit: `count` frames from `first` over its life, no motion.
    void animation(uint64_t first, uint64_t count, float life, draw::Point at, float z, bool bottom,
                   float vx = 0.0f, float vy = 0.0f) const;
    // `n` chips fanned out about `centre` at base speed `speed`, pictures base, base + 1,
    // base + 2 in turn (or `frames` pictures from base), tinted or white.
    void burst(uint32_t n, float speed, uint64_t base, draw::Point centre,
               std::optional<Colour> tint, uint64_t frames = 3) const;
};

// Queues one dust puff standing on the world point `feet`, born `now`.
void spawn_poof(dunavrel_engine::Commands& commands, const assets::GameAssets& game_assets,
                float now, draw::Point feet);

}  // namespace launch
}  // namespace dunavrel_client::render_campaign
