// What the design files share: short constructors of the building blocks and the kinds of
// sound each file renders.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/sound/src/designs.hpp"
#include "tools/sound/src/dsp.hpp"

namespace dunavrel_sound {

// The partials of struck iron, for add_strike.
inline const std::vector<float> IRON = {1.0f, 2.76f, 5.40f, 8.93f, 13.34f};

Tone tone(Wave w, float f0, float f1, float start, float dur, float amp, float decay = 0.0f);
Noise noise(float start, float dur, float amp, float lp0, float lp1, float decay, uint64_t seed);

// A dull low impact from `start`, `L` seconds long; `p` scales its pitch.
void thud(Buffer& b, float start, float L, float p, uint64_t seed);

// Kind::Blast, by variant (blasts.cpp).
void render_blast(Buffer& b, const Design& d, uint64_t seed);
// The creatures' kinds (creatures.cpp).
void render_creature(Buffer& b, const Design& d, uint64_t seed);

}  // namespace dunavrel_sound
