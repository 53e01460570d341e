// Voiced sounds: harmonics of a glottal pitch shaped by vowel resonances. The characters' voice
// lines and the creatures' cries are both made of them.
#pragma once

#include <cstdint>

#include "tools/sound/src/dsp.hpp"

namespace dunavrel_sound {

// The first three resonances of a vowel, Hz.
struct Vowel {
    float f1, f2, f3;
};
namespace vowel {
inline constexpr Vowel A{730, 1090, 2440};
inline constexpr Vowel E{530, 1840, 2480};
inline constexpr Vowel I{300, 2200, 3000};
inline constexpr Vowel O{570, 840, 2410};
inline constexpr Vowel U{320, 870, 2240};
}  // namespace vowel

// How strongly a vowel passes frequency `f`; `scale` moves the resonances (smaller heads
// resonate higher).
float vowel_gain(float f, const Vowel& v, float scale);

// One cry of a creature: the pitch glides from `f0_from` to `f0_peak` (reached at `peak_at` of
// the length) and on to `f0_to`, the vowel moves from `from` to `to`.
struct Cry {
    float start = 0.0f;
    float dur = 0.3f;
    float amp = 0.5f;
    float f0_from = 200.0f;
    float f0_peak = 200.0f;
    float f0_to = 200.0f;
    float peak_at = 0.5f;
    Vowel from = vowel::A;
    Vowel to = vowel::A;
    float formants = 1.0f;  // resonance scale
    float attack = 0.02f;
    float release = 0.06f;
    float vibrato_hz = 0.0f;
    float vibrato = 0.0f;  // semitones
    float jitter = 0.0f;   // random pitch wander, a share of the pitch
    float flutter_hz = 0.0f;
    float flutter = 0.0f;  // depth of an amplitude rattle (a growl's fry), 0 to 1
    float breath = 0.0f;   // share of breath noise through the second resonance
    uint64_t seed = 1;
};
void add_cry(Buffer& b, const Cry& c);

}  // namespace dunavrel_sound
