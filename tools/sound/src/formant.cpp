// Voiced sounds from harmonics weighted by vowel resonances.
#include "tools/sound/src/formant.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace dunavrel_sound {
namespace {

// A bell that peaks at 1 and falls to a half one `width` away from `centre`. It never reaches
// zero, so distant harmonics still sound faintly.
float resonance(float f, float centre, float width) {
    const float x = (f - centre) / width;
    return 1.0f / (1.0f + x * x);
}

Vowel blend(const Vowel& a, const Vowel& b, float k) {
    return {a.f1 + (b.f1 - a.f1) * k, a.f2 + (b.f2 - a.f2) * k, a.f3 + (b.f3 - a.f3) * k};
}

}  // namespace

// The widths scale with the centres, so a shifted vowel keeps its proportions. The sum can pass 1:
// A at 730 Hz and scale 1 gives 1 + 0.07 + 0.003.
float vowel_gain(float f, const Vowel& v, float scale) {
    return resonance(f, v.f1 * scale, 90.0f * scale) +
           0.7f * resonance(f, v.f2 * scale, 120.0f * scale) +
           0.35f * resonance(f, v.f3 * scale, 170.0f * scale);
}

void add_cry(Buffer& b, const Cry& c) {
    constexpr double TAU = 2.0 * std::numbers::pi;
    const size_t first = frames_of(c.start);
    const size_t n = frames_of(c.dur);
    if (b.size() < first + n) b.resize(first + n, 0.0f);
    Rng rng(c.seed);
    double phase = 0.0;
    float wander = 0.0f;
    float low = 0.0f;
    float band = 0.0f;
    // At most half the cry: 0.08 s with a release of 0.06 fades over 0.04.
    const float release = std::min(c.release, c.dur * 0.5f);
    for (size_t i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / RATE;
        const float k = n > 1 ? static_cast<float>(i) / static_cast<float>(n - 1) : 0.0f;
        // Exponential glides up to the peak and down from it.
        const float f0_base =
            k < c.peak_at
                ? c.f0_from * std::pow(c.f0_peak / c.f0_from, k / c.peak_at)
                : c.f0_peak * std::pow(c.f0_to / c.f0_peak,
                                       (k - c.peak_at) / std::max(1.0f - c.peak_at, 1e-3f));
        // Moves 0.2% of the way to a fresh random value each sample, so the pitch drifts instead
        // of buzzing. The draw happens even without jitter, which keeps the breath noise of a seed
        // the same.
        wander += (rng.bipolar() * c.jitter - wander) * 0.002f;
        float f0 = f0_base * (1.0f + wander * 4.0f);
        if (c.vibrato > 0.0f)
            f0 *= std::pow(
                2.0f, c.vibrato / 12.0f * static_cast<float>(std::sin(TAU * c.vibrato_hz * t)));
        float env = c.attack > 0.0f ? std::min(1.0f, t / c.attack) : 1.0f;
        if (c.dur - t < release) env *= (c.dur - t) / release;
        if (c.flutter > 0.0f)
            env *= 1.0f -
                   c.flutter * 0.5f * (1.0f + static_cast<float>(std::sin(TAU * c.flutter_hz * t)));
        const Vowel v = blend(c.from, c.to, k);
        float voiced = 0.0f;
        // Harmonics stop below 6000 Hz, far under half the sample rate: 200 Hz gets 29. `f0` must
        // stay above zero or the loop would not end.
        for (int h = 1; static_cast<float>(h) * f0 < 6000.0f; ++h) {
            const float fh = static_cast<float>(h) * f0;
            voiced += vowel_gain(fh, v, c.formants) / std::pow(static_cast<float>(h), 0.6f) *
                      static_cast<float>(std::sin(phase * h));
        }
        // Summing the phase keeps the wave continuous while the pitch glides, and all harmonics
        // locked to it.
        phase += TAU * f0 / RATE;
        // Breath: noise through the second resonance.
        const float bf = 2.0f * std::sin(static_cast<float>(std::numbers::pi) *
                                         std::min(v.f2 * c.formants, RATE / 6.0f) / RATE);
        // The 7350 Hz cap above holds `bf` to at most 1, which keeps this filter stable.
        low += bf * band;
        band += bf * (rng.bipolar() - low - 0.3f * band);
        // Full breath halves the voice but doesn't silence it.
        b[first + i] += c.amp * env * (voiced * (1.0f - c.breath * 0.5f) + band * c.breath * 1.5f);
    }
}

}  // namespace dunavrel_sound
