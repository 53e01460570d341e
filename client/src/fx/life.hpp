// The particle life model: one step of a particle and what it shows afterwards.
#pragma once

#include <cstddef>
#include <optional>

#include "client/src/fx/fx.hpp"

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

}  // namespace dunavrel_client::fx
