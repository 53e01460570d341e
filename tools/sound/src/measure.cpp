// Loudness and profile of a clip: K-weighting, gated block levels and the spectral centroid.
#include "tools/sound/src/measure.hpp"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

namespace dunavrel_sound {
namespace {

constexpr double BLOCK_SECONDS = 0.02;
constexpr double GATE_DB = 20.0;      // below the loudest block, a block is not active
constexpr double SILENCE_DB = -70.0;  // below this, never active
constexpr size_t FFT_SIZE = 1024;

struct Biquad {
    double b0, b1, b2, a1, a2;  // normalised by a0
    double x1 = 0.0, x2 = 0.0, y1 = 0.0, y2 = 0.0;

    double step(double x) {
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }
};

// The two stages of the K-weighting, from the cookbook formulas so that any rate works.
Biquad high_shelf(double rate) {
    const double a = std::pow(10.0, 4.0 / 40.0);
    const double w = 2.0 * std::numbers::pi * 1500.0 / rate;
    const double alpha = std::sin(w) / (2.0 * std::numbers::sqrt2 / 2.0);
    const double c = std::cos(w);
    const double s = 2.0 * std::sqrt(a) * alpha;
    const double a0 = (a + 1) - (a - 1) * c + s;
    return {a * ((a + 1) + (a - 1) * c + s) / a0, -2 * a * ((a - 1) + (a + 1) * c) / a0,
            a * ((a + 1) + (a - 1) * c - s) / a0, 2 * ((a - 1) - (a + 1) * c) / a0,
            ((a + 1) - (a - 1) * c - s) / a0};
}

Biquad high_pass(double rate) {
    const double w = 2.0 * std::numbers::pi * 38.0 / rate;
    const double alpha = std::sin(w) / (2.0 * 0.5);
    const double c = std::cos(w);
    const double a0 = 1 + alpha;
    return {(1 + c) / 2 / a0, -(1 + c) / a0, (1 + c) / 2 / a0, -2 * c / a0, (1 - alpha) / a0};
}

// Mean squares of the K-weighted clip in blocks; a last partial block counts by its own length.
std::vector<double> block_powers(std::span<const float> mono, int rate) {
    Biquad shelf = high_shelf(rate);
    Biquad pass = high_pass(rate);
    const size_t block = std::max<size_t>(1, static_cast<size_t>(BLOCK_SECONDS * rate));
    std::vector<double> out;
    double sum = 0.0;
    size_t n = 0;
    for (const float x : mono) {
        const double y = pass.step(shelf.step(x));
        sum += y * y;
        if (++n == block) {
            out.push_back(sum / static_cast<double>(n));
            sum = 0.0;
            n = 0;
        }
    }
    if (n > 0) out.push_back(sum / static_cast<double>(n));
    return out;
}

double db_of(double power) {
    return power > 0.0 ? 10.0 * std::log10(power) : -200.0;
}

std::vector<bool> active_blocks(const std::vector<double>& powers) {
    double loudest = 0.0;
    for (const double p : powers) loudest = std::max(loudest, p);
    const double gate = std::max(db_of(loudest) - GATE_DB, SILENCE_DB);
    std::vector<bool> out;
    for (const double p : powers) out.push_back(db_of(p) >= gate);
    return out;
}

}  // namespace

void fft(std::vector<std::complex<double>>& a) {
    const size_t n = a.size();
    for (size_t i = 1, j = 0; i < n; ++i) {
        size_t bit = n >> 1;
        for (; (j & bit) != 0; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(a[i], a[j]);
    }
    for (size_t len = 2; len <= n; len <<= 1) {
        const double angle = -2.0 * std::numbers::pi / static_cast<double>(len);
        const std::complex<double> step(std::cos(angle), std::sin(angle));
        for (size_t i = 0; i < n; i += len) {
            std::complex<double> w(1.0, 0.0);
            for (size_t k = 0; k < len / 2; ++k) {
                const auto u = a[i + k];
                const auto v = a[i + k + len / 2] * w;
                a[i + k] = u + v;
                a[i + k + len / 2] = u - v;
                w *= step;
            }
        }
    }
}

float loudness_target_db(Family family) {
    // The match's effects and voices share one level; emotes and the menus' clips sit a step
    // under it, so that they never cover the match.
    switch (family) {
        case Family::Effects:
        case Family::Voices:
            return -16.0f;
        case Family::Emotes:
        case Family::Synth:
            return -18.0f;
    }
    return -16.0f;
}

float loudness_db(std::span<const float> mono, int rate) {
    const std::vector<double> powers = block_powers(mono, rate);
    const std::vector<bool> active = active_blocks(powers);
    double sum = 0.0;
    size_t n = 0;
    for (size_t i = 0; i < powers.size(); ++i)
        if (active[i]) {
            sum += powers[i];
            ++n;
        }
    return static_cast<float>(n > 0 ? db_of(sum / static_cast<double>(n)) : -200.0);
}

Profile profile(std::span<const float> mono, int rate) {
    const std::vector<double> powers = block_powers(mono, rate);
    const std::vector<bool> active = active_blocks(powers);
    const size_t block = std::max<size_t>(1, static_cast<size_t>(BLOCK_SECONDS * rate));
    Profile out;
    size_t first = powers.size();
    size_t last = 0;
    size_t loudest = 0;
    for (size_t i = 0; i < powers.size(); ++i) {
        if (!active[i]) continue;
        first = std::min(first, i);
        last = i;
        if (powers[i] > powers[loudest]) loudest = i;
    }
    if (first == powers.size()) return out;
    const size_t span = last - first + 1;
    const size_t end_frame = std::min(mono.size(), (last + 1) * block);
    out.active_seconds = static_cast<float>(end_frame - first * block) / static_cast<float>(rate);
    out.peak_at =
        span > 1 ? static_cast<float>(loudest - first) / static_cast<float>(span - 1) : 0.0f;
    const size_t quarter = std::max<size_t>(1, span / 4);
    double head = 0.0;
    double tail = 0.0;
    for (size_t i = 0; i < quarter; ++i) {
        head += powers[first + i];
        tail += powers[last - i];
    }
    out.decay_db = static_cast<float>(db_of(head) - db_of(tail));
    for (size_t k = 0; k < ENVELOPE_POINTS; ++k) {
        const size_t at = first + (span - 1) * k / (ENVELOPE_POINTS - 1);
        out.envelope[k] =
            static_cast<float>(std::max(db_of(powers[at]) - db_of(powers[loudest]), -30.0));
    }

    // Centroid and pitch over Hann-windowed frames that start inside the active span.
    std::vector<double> window(FFT_SIZE);
    for (size_t i = 0; i < FFT_SIZE; ++i)
        window[i] = 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * static_cast<double>(i) /
                                         static_cast<double>(FFT_SIZE));
    double weighted = 0.0;
    double energy = 0.0;
    double pitch_sum = 0.0;
    double pitch_weight = 0.0;
    std::vector<std::complex<double>> bins(FFT_SIZE);
    std::vector<std::complex<double>> lags(2 * FFT_SIZE);
    for (size_t at = first * block; at < end_frame; at += FFT_SIZE / 2) {
        for (size_t i = 0; i < FFT_SIZE; ++i)
            bins[i] = at + i < mono.size() ? mono[at + i] * window[i] : 0.0;
        std::fill(lags.begin(), lags.end(), 0.0);
        std::copy(bins.begin(), bins.end(), lags.begin());
        fft(bins);
        double frame_energy = 0.0;
        for (size_t k = 1; k < FFT_SIZE / 2; ++k) {
            const double e = std::norm(bins[k]);
            weighted += e * static_cast<double>(k) * rate / static_cast<double>(FFT_SIZE);
            frame_energy += e;
        }
        energy += frame_energy;
        // The autocorrelation is the transform of the power spectrum (zero-padded so that it
        // does not wrap).
        fft(lags);
        for (auto& x : lags) x = std::norm(x);
        fft(lags);
        const double r0 = lags[0].real();
        if (r0 <= 0.0) continue;
        const size_t min_lag = static_cast<size_t>(rate / 1500.0);
        const size_t max_lag = std::min(FFT_SIZE / 2, static_cast<size_t>(rate / 60.0));
        // Past the first dip, so that the slow swing of low noise is not taken for a period.
        size_t lag = 1;
        while (lag < max_lag && lags[lag].real() > 0.0) ++lag;
        double best = 0.0;
        for (lag = std::max(lag, min_lag); lag <= max_lag; ++lag) {
            // Undo the taper of a finite frame, which shortens the overlap at long lags.
            const double overlap = 1.0 - static_cast<double>(lag) / FFT_SIZE;
            best = std::max(best, lags[lag].real() / r0 / overlap);
        }
        pitch_sum += std::min(best, 1.0) * frame_energy;
        pitch_weight += frame_energy;
    }
    out.centroid_hz = energy > 0.0 ? static_cast<float>(weighted / energy) : 0.0f;
    out.pitched = pitch_weight > 0.0 ? static_cast<float>(pitch_sum / pitch_weight) : 0.0f;
    return out;
}

}  // namespace dunavrel_sound
