// The buses, the pitch of a note and the room.
#include "tools/sound/src/music/instruments.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace dunavrel_sound::music {

void Bus::reserve_frames(size_t n) {
    l.assign(n, 0.0f);
    r.assign(n, 0.0f);
}

float midi_hz(float n) {
    return 440.0f * std::pow(2.0f, (n - 69.0f) / 12.0f);
}

void reverb(const Bus& in, Bus& out, float size, float damp, float mix) {
    // Four combs and two all-passes per side, tuned apart so the sides decorrelate.
    static constexpr std::array<size_t, 4> COMB_L = {1557, 1617, 1491, 1422};
    static constexpr std::array<size_t, 4> COMB_R = {1580, 1640, 1514, 1445};
    static constexpr std::array<size_t, 2> AP_L = {556, 441};
    static constexpr std::array<size_t, 2> AP_R = {579, 464};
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
