// The buses, the pitch of a note and the room.
#include "tools/sound/src/music/instruments.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace dunavrel_sound::music {

void Bus::reserve_frames(size_t n) {
    l.assign(n, 0.0f);
    r.assign(n, 0.0f);
}

float midi_hz(float n) {
    return 440.0f * std::pow(2.0f, (n - 69.0f) / 12.0f);
}

namespace {

// The room's delays, tuned in frames at 44.1 kHz, at the mix's rate.
template <size_t N>
std::array<size_t, N> at_mix_rate(const std::array<size_t, N>& tuned) {
    std::array<size_t, N> out{};
    for (size_t i = 0; i < N; ++i)
        out[i] =
            static_cast<size_t>(std::lround(static_cast<double>(tuned[i]) * MIX_RATE / 44100.0));
    return out;
}

// The resampler's kernel: ZERO_CROSSINGS lobes of sinc each side, a Kaiser window, PHASES
// fractional positions.
constexpr int ZERO_CROSSINGS = 16;
constexpr size_t TAPS = 2 * ZERO_CROSSINGS;
constexpr size_t PHASES = 1024;
constexpr double KAISER_BETA = 7.0;

double bessel_i0(double x) {
    double sum = 1.0;
    double term = 1.0;
    for (int k = 1; k < 40; ++k) {
        term *= (x / (2.0 * k)) * (x / (2.0 * k));
        sum += term;
    }
    return sum;
}

// Row p holds the taps for an output that falls p / PHASES of a frame past input frame i:
// tap j weighs input frame i - ZERO_CROSSINGS + 1 + j. Each row sums to 1.
std::vector<float> sinc_kernel(double cutoff) {
    std::vector<float> k((PHASES + 1) * TAPS);
    const double norm = bessel_i0(KAISER_BETA);
    for (size_t p = 0; p <= PHASES; ++p) {
        const double frac = static_cast<double>(p) / PHASES;
        double sum = 0.0;
        std::array<double, TAPS> row{};
        for (size_t j = 0; j < TAPS; ++j) {
            const double x = static_cast<double>(j) - (ZERO_CROSSINGS - 1) - frac;
            const double u = x / ZERO_CROSSINGS;
            const double w =
                std::abs(u) >= 1.0 ? 0.0 : bessel_i0(KAISER_BETA * std::sqrt(1.0 - u * u)) / norm;
            const double a = std::numbers::pi * cutoff * x;
            const double sinc = x == 0.0 ? 1.0 : std::sin(a) / a;
            row[j] = sinc * w;
            sum += row[j];
        }
        for (size_t j = 0; j < TAPS; ++j) k[p * TAPS + j] = static_cast<float>(row[j] / sum);
    }
    return k;
}

}  // namespace

std::vector<float> resample_stereo(const std::vector<float>& in, size_t from, size_t to,
                                   bool circular) {
    std::vector<float> out(to * 2, 0.0f);
    if (from == 0 || to == 0) return out;
    // Just under the lower of the two rates' halves, so no image of the input survives.
    const double cutoff = 0.95 * std::min(1.0, static_cast<double>(to) / static_cast<double>(from));
    const std::vector<float> kernel = sinc_kernel(cutoff);
    const auto frame = [&](int64_t i) -> int64_t {
        const auto n = static_cast<int64_t>(from);
        if (circular) return ((i % n) + n) % n;
        return i < 0 || i >= n ? -1 : i;
    };
    for (size_t o = 0; o < to; ++o) {
        // The exact position in the input, in whole frames and 1/PHASES of one.
        const uint64_t num = static_cast<uint64_t>(o) * from;
        const auto base = static_cast<int64_t>(num / to);
        const uint64_t rem = num % to;
        const size_t phase = static_cast<size_t>((rem * PHASES + to / 2) / to);
        const float* taps = kernel.data() + phase * TAPS;
        const int64_t first = base - (ZERO_CROSSINGS - 1);
        // Four running sums a side, added in a fixed order: the same result on every build,
        // without one long chain of dependent additions.
        std::array<float, 4> l{};
        std::array<float, 4> r{};
        const bool inside =
            first >= 0 && first + static_cast<int64_t>(TAPS) <= static_cast<int64_t>(from);
        if (inside) {
            const float* x = in.data() + 2 * first;
            for (size_t j = 0; j < TAPS; j += 4) {
                for (size_t k = 0; k < 4; ++k) {
                    l[k] += taps[j + k] * x[2 * (j + k)];
                    r[k] += taps[j + k] * x[2 * (j + k) + 1];
                }
            }
        } else {
            for (size_t j = 0; j < TAPS; ++j) {
                const int64_t i = frame(first + static_cast<int64_t>(j));
                if (i < 0) continue;
                l[j % 4] += taps[j] * in[2 * static_cast<size_t>(i)];
                r[j % 4] += taps[j] * in[2 * static_cast<size_t>(i) + 1];
            }
        }
        out[2 * o] = (l[0] + l[1]) + (l[2] + l[3]);
        out[2 * o + 1] = (r[0] + r[1]) + (r[2] + r[3]);
    }
    return out;
}

void reverb(const Bus& in, Bus& out, float size, float damp, float mix) {
    // Four combs and two all-passes per side, tuned apart so the sides decorrelate.
    static const std::array<size_t, 4> COMB_L = at_mix_rate<4>({1557, 1617, 1491, 1422});
    static const std::array<size_t, 4> COMB_R = at_mix_rate<4>({1580, 1640, 1514, 1445});
    static const std::array<size_t, 2> AP_L = at_mix_rate<2>({556, 441});
    static const std::array<size_t, 2> AP_R = at_mix_rate<2>({579, 464});
    const float feedback = 0.7f + 0.26f * size;
    const float d = 0.15f + 0.5f * damp;
    const auto run = [&](const std::vector<float>& x, std::vector<float>& y,
                         const std::array<size_t, 4>& combs, const std::array<size_t, 2>& aps) {
        std::array<std::vector<float>, 4> cb;
        std::array<float, 4> store{};
        std::array<size_t, 4> ci{};
        for (size_t i = 0; i < 4; ++i) cb[i].assign(combs[i], 0.0f);
        std::array<std::vector<float>, 2> ab;
        std::array<size_t, 2> ai{};
        for (size_t i = 0; i < 2; ++i) ab[i].assign(aps[i], 0.0f);
        const size_t n = std::min(x.size(), y.size());
        for (size_t f = 0; f < n; ++f) {
            const float input = x[f] * 0.03f;
            float acc = 0.0f;
            for (size_t i = 0; i < 4; ++i) {
                const float o = cb[i][ci[i]];
                store[i] = o * (1.0f - d) + store[i] * d;
                cb[i][ci[i]] = input + store[i] * feedback;
                if (++ci[i] == cb[i].size()) ci[i] = 0;
                acc += o;
            }
            for (size_t i = 0; i < 2; ++i) {
                const float b = ab[i][ai[i]];
                const float o = -acc + b;
                ab[i][ai[i]] = acc + b * 0.5f;
                if (++ai[i] == ab[i].size()) ai[i] = 0;
                acc = o;
            }
            y[f] += acc * mix;
        }
    };
    run(in.l, out.l, COMB_L, AP_L);
    run(in.r, out.r, COMB_R, AP_R);
}

}  // namespace dunavrel_sound::music
