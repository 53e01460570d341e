// The synthesizer's building blocks: mono float buffers at 44,100 Hz, oscillators with glides,
// filtered noise, crackle, filters, echo and the final levelling. Deterministic throughout.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace dunavrel_sound {

inline constexpr int RATE = 44100;

using Buffer = std::vector<float>;

size_t frames_of(float seconds);
Buffer silence(float seconds);

// xorshift64*: the one source of randomness, seeded per sound.
class Rng {
  public:
    explicit Rng(uint64_t seed) : s_(seed == 0 ? 0x9E3779B97F4A7C15ULL : seed) {}
    uint64_t next();
    float uniform();  // [0, 1)
    float bipolar();  // [-1, 1)

  private:
    uint64_t s_;
};

enum class Wave : uint8_t { Sine, Triangle, Square, Saw, Pulse };

// A tone from `start` for `dur` seconds; the pitch glides exponentially from f0 to f1. The
// envelope rises over `attack`, then falls as exp(-decay x t), and always closes with a short
// release so nothing clicks.
struct Tone {
    Wave wave = Wave::Sine;
    float f0 = 440.0f;
    float f1 = 440.0f;
    float start = 0.0f;
    float dur = 0.2f;
    float amp = 0.5f;
    float attack = 0.004f;
    float decay = 0.0f;
    float vibrato_hz = 0.0f;
    float vibrato = 0.0f;  // depth in semitones
};
void add_tone(Buffer& b, const Tone& t);

// Noise through a low-pass whose cutoff glides from lp0 to lp1 and a fixed high-pass; with
// `crackle` above 0 it is sparse impulses (that many per second) instead of hiss.
struct Noise {
    float start = 0.0f;
    float dur = 0.2f;
    float amp = 0.5f;
    float attack = 0.002f;
    float decay = 0.0f;
    float lp0 = 18000.0f;
    float lp1 = 18000.0f;
    float hp = 30.0f;
    float crackle = 0.0f;
    uint64_t seed = 1;
};
void add_noise(Buffer& b, const Noise& n);

// A struck metal or glass body: inharmonic partials of `f` (ratios), each dying on its own.
void add_strike(Buffer& b, float start, float f, float amp, float decay,
                const std::vector<float>& ratios);

// Two-pole state-variable filters over the whole buffer.
void lowpass(Buffer& b, float cutoff, float q = 0.707f);
void highpass(Buffer& b, float cutoff, float q = 0.707f);
void bandpass(Buffer& b, float centre, float q);
void echo(Buffer& b, float delay, float feedback, float mix);
// Soft saturation: warmth and weight for blasts.
void drive(Buffer& b, float amount);

// Mixes `part` into `b` from `start` seconds on, growing `b` when needed.
void mix_in(Buffer& b, const Buffer& part, float start, float gain = 1.0f);

// A look-ahead peak limiter: the gain is down before each peak and recovers over tens of ms, so
// no sample passes `ceiling` and loud transients are tamed without clipping.
void limit(Buffer& b, float ceiling);

// Sets the length to exactly `seconds`, removes DC, fades both ends over a few milliseconds
// (the first and last millisecond are near silence, so nothing clicks) and levels the sound to
// `loudness_db` (as `loudness_db` of measure.hpp measures it), limiting the peaks.
void finish(Buffer& b, float seconds, float loudness_db);
// The levelling step of `finish`: the gain to `loudness_db` and the limiter at `ceiling`, over
// again until the loudness settles.
void level(Buffer& b, float loudness_db, float ceiling);

float semitones(float n);  // frequency ratio of n semitones

}  // namespace dunavrel_sound
