// The particle life model: one step of a particle and what it shows afterwards.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "client/src/match/fx/fx.hpp"

namespace dunavrel_client::fx {

// Ages, accelerates, damps, moves and bounces the particle by `dt` seconds; false when its life
// is over (t reached 1), in which case nothing else changed but its age.
bool advance_particle(Particle& p, float dt);

// What a living particle shows: its snapped translation, uniform scale, colour and, for a
// flip-book, its sprite index.
struct ParticleLook {
    float x = 0.0f;
    float y = 0.0f;
    float scale = 1.0f;
    Color color;
    std::optional<size_t> sprite;
};
ParticleLook particle_look(const Particle& p);

// The longest step a frame gives the particles.
inline constexpr float MAX_PARTICLE_STEP = 0.05f;

// The steps of `rate` a second whose starts the frame clock crossed from `last` to `now`
// seconds: floor(now x rate) - floor(last x rate), 0 when the clock did not move on.
uint32_t steps_crossed(float rate, float last, float now);

}  // namespace dunavrel_client::fx
