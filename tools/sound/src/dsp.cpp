// The synthesizer's building blocks.
#include "tools/sound/src/dsp.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace dunavrel_sound {
namespace {

constexpr double TAU = 2.0 * std::numbers::pi;

float envelope(float t, float dur, float attack, float decay) {
    if (t < 0.0f || t >= dur) return 0.0f;
    float e = attack > 0.0f && t < attack ? t / attack : 1.0f;
    if (decay > 0.0f) e *= std::exp(-decay * t);
    const float release = std::min(0.012f, dur * 0.25f);
    if (dur - t < release) e *= (dur - t) / release;
    return e;
}

float wave_at(Wave w, double phase) {
    const double p = phase - std::floor(phase);
    switch (w) {
        case Wave::Sine:
            return static_cast<float>(std::sin(TAU * p));
        case Wave::Triangle:
            return static_cast<float>(p < 0.5 ? 4.0 * p - 1.0 : 3.0 - 4.0 * p);
        case Wave::Square:
            return p < 0.5 ? 0.7f : -0.7f;
        case Wave::Saw:
            return static_cast<float>(2.0 * p - 1.0) * 0.7f;
        case Wave::Pulse:
            return p < 0.25 ? 0.7f : -0.7f;
    }
    return 0.0f;
}

// Chamberlin state-variable filter; `mode` 0 low, 1 band, 2 high.
void svf(Buffer& b, float cutoff, float q, int mode) {
    const float f = 2.0f * static_cast<float>(
                               std::sin(std::numbers::pi * std::min(cutoff, RATE / 6.0f) / RATE));
    const float damp = 1.0f / std::max(q, 0.1f);
    float low = 0.0f;
    float band = 0.0f;
    for (float& x : b) {
        low += f * band;
        const float high = x - low - damp * band;
        band += f * high;
        x = mode == 0 ? low : mode == 1 ? band : high;
    }
}

}  // namespace

size_t frames_of(float seconds) {
    return static_cast<size_t>(std::lround(std::max(seconds, 0.0f) * RATE));
}

Buffer silence(float seconds) {
    return Buffer(frames_of(seconds), 0.0f);
}

uint64_t Rng::next() {
    s_ ^= s_ >> 12;
    s_ ^= s_ << 25;
    s_ ^= s_ >> 27;
    return s_ * 0x2545F4914F6CDD1DULL;
}

float Rng::uniform() {
    return static_cast<float>(next() >> 40) * (1.0f / 16777216.0f);
}

float Rng::bipolar() {
    return uniform() * 2.0f - 1.0f;
}

float semitones(float n) {
    return std::pow(2.0f, n / 12.0f);
}

void add_tone(Buffer& b, const Tone& t) {
    const size_t first = frames_of(t.start);
    const size_t n = frames_of(t.dur);
    if (b.size() < first + n) b.resize(first + n, 0.0f);
    double phase = 0.0;
    const double ratio = t.f1 / t.f0;
    for (size_t i = 0; i < n; ++i) {
        const float time = static_cast<float>(i) / RATE;
        const double k = n > 1 ? static_cast<double>(i) / static_cast<double>(n - 1) : 0.0;
        double f = t.f0 * std::pow(ratio, k);
        if (t.vibrato > 0.0f)
            f *= std::pow(2.0, t.vibrato / 12.0 * std::sin(TAU * t.vibrato_hz * time));
        b[first + i] += t.amp * envelope(time, t.dur, t.attack, t.decay) * wave_at(t.wave, phase);
        phase += f / RATE;
    }
}

void add_noise(Buffer& b, const Noise& s) {
    const size_t first = frames_of(s.start);
    const size_t n = frames_of(s.dur);
    if (b.size() < first + n) b.resize(first + n, 0.0f);
    Rng rng(s.seed);
    float low = 0.0f;
    float band = 0.0f;
    float hp_state = 0.0f;
    const float hp_a = std::exp(static_cast<float>(-TAU * s.hp / RATE));
    float ring = 0.0f;
    for (size_t i = 0; i < n; ++i) {
        const float time = static_cast<float>(i) / RATE;
        const float k = n > 1 ? static_cast<float>(i) / static_cast<float>(n - 1) : 0.0f;
        float x;
        if (s.crackle > 0.0f) {
            // A pop rings for a few samples; its size varies so the crackle sounds alive.
            if (rng.uniform() < s.crackle / RATE) ring = rng.bipolar() * (0.5f + rng.uniform());
            x = ring;
            ring *= 0.72f;
        } else {
            x = rng.bipolar();
        }
        const float cutoff = s.lp0 * std::pow(s.lp1 / s.lp0, k);
        const float f =
            2.0f *
            static_cast<float>(std::sin(std::numbers::pi * std::min(cutoff, RATE / 6.0f) / RATE));
        low += f * band;
        band += f * (x - low - 1.2f * band);
        // One-pole high-pass: the low-passed signal minus its slow part.
        hp_state = hp_a * hp_state + (1.0f - hp_a) * low;
        b[first + i] += s.amp * envelope(time, s.dur, s.attack, s.decay) * (low - hp_state);
    }
}

void add_strike(Buffer& b, float start, float f, float amp, float decay,
                const std::vector<float>& ratios) {
    for (size_t i = 0; i < ratios.size(); ++i) {
        Tone t;
        t.f0 = t.f1 = f * ratios[i];
        t.start = start;
        t.amp = amp / static_cast<float>(i + 1);
        t.attack = 0.001f;
        t.decay = decay * (1.0f + 0.6f * static_cast<float>(i));
        t.dur = std::min(6.0f / t.decay, 4.0f);
        add_tone(b, t);
    }
}

void lowpass(Buffer& b, float cutoff, float q) {
    svf(b, cutoff, q, 0);
}
void highpass(Buffer& b, float cutoff, float q) {
    svf(b, cutoff, q, 2);
}
void bandpass(Buffer& b, float centre, float q) {
    svf(b, centre, q, 1);
}

void echo(Buffer& b, float delay, float feedback, float mix) {
    const size_t d = std::max<size_t>(frames_of(delay), 1);
    Buffer wet(b.size(), 0.0f);
    for (size_t i = d; i < b.size(); ++i) wet[i] = (b[i - d] + wet[i - d]) * feedback;
    for (size_t i = 0; i < b.size(); ++i) b[i] += wet[i] * mix;
}

void drive(Buffer& b, float amount) {
    for (float& x : b) x = std::tanh(x * amount) / std::tanh(amount);
}

void finish(Buffer& b, float seconds, float peak) {
    b.resize(frames_of(seconds), 0.0f);
    // A gentle high-pass removes DC and sub-sonic drift.
    float prev_in = 0.0f;
    float prev_out = 0.0f;
    for (float& x : b) {
        const float y = 0.9985f * (prev_out + x - prev_in);
        prev_in = x;
        prev_out = y;
        x = y;
    }
    float max = 0.0f;
    for (const float x : b) max = std::max(max, std::abs(x));
    if (max > 0.0f)
        for (float& x : b) x *= peak / max;
    const size_t fade_in = std::min<size_t>(frames_of(0.002f), b.size() / 4);
    const size_t fade_out = std::min<size_t>(frames_of(0.01f), b.size() / 4);
    for (size_t i = 0; i < fade_in; ++i) b[i] *= static_cast<float>(i) / fade_in;
    for (size_t i = 0; i < fade_out; ++i) b[b.size() - 1 - i] *= static_cast<float>(i) / fade_out;
}

}  // namespace dunavrel_sound
