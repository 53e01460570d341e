// The synthesizer's building blocks.
#include "tools/sound/src/dsp.hpp"

#include <algorithm>
#include <cmath>
#include <deque>
#include <numbers>

#include "tools/sound/src/measure.hpp"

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

// A cookbook low-pass biquad: unlike the state-variable filters it holds up near the top of the
// band.
void top_lowpass(Buffer& b, float cutoff) {
    const double w = 2.0 * std::numbers::pi * cutoff / RATE;
    const double alpha = std::sin(w) / (2.0 * std::numbers::sqrt2 / 2.0);
    const double c = std::cos(w);
    const double a0 = 1.0 + alpha;
    const double b0 = (1.0 - c) / 2.0 / a0;
    const double b1 = (1.0 - c) / a0;
    const double a1 = -2.0 * c / a0;
    const double a2 = (1.0 - alpha) / a0;
    double x1 = 0.0, x2 = 0.0, y1 = 0.0, y2 = 0.0;
    for (float& x : b) {
        const double y = b0 * x + b1 * x1 + b0 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        x = static_cast<float>(y);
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

void mix_in(Buffer& b, const Buffer& part, float start, float gain) {
    const size_t first = frames_of(start);
    if (b.size() < first + part.size()) b.resize(first + part.size(), 0.0f);
    for (size_t i = 0; i < part.size(); ++i) b[first + i] += part[i] * gain;
}

void limit(Buffer& b, float ceiling) {
    const size_t look = frames_of(0.004f);
    const float release = 1.0f - std::exp(-1.0f / (0.05f * RATE));
    // The gain each sample needs, held over the look-ahead window (a sliding minimum)...
    std::vector<float> need(b.size());
    for (size_t i = 0; i < b.size(); ++i)
        need[i] = std::abs(b[i]) > ceiling ? ceiling / std::abs(b[i]) : 1.0f;
    std::vector<float> held(b.size());
    std::deque<size_t> window;
    for (size_t i = b.size(); i-- > 0;) {
        while (!window.empty() && need[window.back()] >= need[i]) window.pop_back();
        window.push_back(i);
        if (window.front() > i + look) window.pop_front();
        held[i] = need[window.front()];
    }
    // ...released slowly, then averaged over the same window, which brings it down smoothly
    // ahead of each peak and never above what the peak needs.
    float g = 1.0f;
    for (float& h : held) {
        g = std::min(h, g + (1.0f - g) * release);
        h = g;
    }
    double sum = 0.0;
    for (size_t i = 0; i < b.size(); ++i) {
        sum += held[i];
        if (i >= look) sum -= held[i - look];
        const size_t n = std::min(i + 1, look);
        b[i] *= std::min(static_cast<float>(sum / static_cast<double>(n)), held[i]);
    }
}

void finish(Buffer& b, float seconds, float loudness) {
    // A hard attack spreads a little noise ahead of itself in the encoder; a moment of silence
    // before it keeps the first millisecond quiet.
    b.insert(b.begin(), frames_of(0.003f), 0.0f);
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
    // The encoder drops the top of the band; dropping it here first keeps the level set below
    // the level heard.
    top_lowpass(b, 14000.0f);
    // Cubic fades: the first and the last millisecond stay tens of dB down.
    const size_t fade_in = std::min<size_t>(frames_of(0.005f), b.size() / 4);
    const size_t fade_out = std::min<size_t>(frames_of(0.04f), b.size() / 4);
    for (size_t i = 0; i < fade_in; ++i) {
        const float k = static_cast<float>(i) / static_cast<float>(fade_in);
        b[i] *= k * k * k;
    }
    for (size_t i = 0; i < fade_out; ++i) {
        const float k = static_cast<float>(i) / static_cast<float>(fade_out);
        b[b.size() - 1 - i] *= k * k * k;
    }
    constexpr float CEILING = 0.89f;  // -1 dB: room for the encoder's overshoot
    level(b, loudness, CEILING);
}

void level(Buffer& b, float loudness, float ceiling) {
    // Limiting lowers the loudness a little, so level again until it settles.
    for (int pass = 0; pass < 8; ++pass) {
        const float error = loudness - loudness_db(b, RATE);
        if (std::abs(error) < 0.05f) break;
        const float gain = std::pow(10.0f, error / 20.0f);
        for (float& x : b) x *= gain;
        limit(b, ceiling);
    }
}

}  // namespace dunavrel_sound
