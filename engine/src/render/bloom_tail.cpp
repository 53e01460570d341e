// The bloom chain's coarse levels and their sum, as the chain's shaders work them out.
#include "engine/src/render/bloom_tail.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace dunavrel_engine::render {
namespace {

// One texel read with its weight, along one axis.
struct Tap {
    uint32_t at = 0;
    float weight = 0;
};
// What one texel of a level reads of the level before it along one axis: two bilinear reads.
using Taps = std::array<Tap, 4>;

// A bilinear read of a level of `size` texels at the point u (0 its first texel's edge, 1 its
// last's), clamped to its outermost texel centres as the shaders clamp it, weighted by `weight`.
void read_at(float u, uint32_t size, float weight, Tap* into) {
    const float x =
        std::clamp(u * static_cast<float>(size) - 0.5f, 0.0f, static_cast<float>(size - 1));
    const float i = std::floor(x);
    const float f = x - i;
    const auto at = static_cast<uint32_t>(i);
    into[0] = {at, weight * (1.0f - f)};
    into[1] = {std::min(at + 1, size - 1), weight * f};
}

// The box of a level `to` texels long from one `from` long: two reads a texel of `from` either
// side of each texel's centre, spread over a quarter of its footprint when it is more than
// four texels of `from` wide.
std::vector<Taps> down_taps(uint32_t from, uint32_t to) {
    const auto f = static_cast<float>(from);
    const auto t = static_cast<float>(to);
    const float off = std::max(1.0f, f / t / 4.0f) / f;
    std::vector<Taps> taps(to);
    for (uint32_t d = 0; d < to; ++d) {
        const float p = (static_cast<float>(d) + 0.5f) / t;
        read_at(p - off, from, 0.5f, &taps[d][0]);
        read_at(p + off, from, 0.5f, &taps[d][2]);
    }
    return taps;
}

// The tent of taps one texel of `from` apart at each texel of a level `to` texels long, in its
// two-read form: along the axis the texels j - 1 .. j + 2 around the point (texel j plus a
// fraction f) weigh (1 - f, 2 - f, 1 + f, f) / 4, each pair one read placed by its weights.
std::vector<Taps> up_taps(uint32_t from, uint32_t to) {
    const auto n = static_cast<float>(from);
    const auto t = static_cast<float>(to);
    std::vector<Taps> taps(to);
    for (uint32_t d = 0; d < to; ++d) {
        const float q = (static_cast<float>(d) + 0.5f) / t * n - 0.5f;
        const float j = std::floor(q);
        const float f = q - j;
        const float a = (j - 0.5f + (2.0f - f) / (3.0f - 2.0f * f)) / n;
        const float b = (j + 1.5f + f / (1.0f + 2.0f * f)) / n;
        read_at(a, from, (3.0f - 2.0f * f) * 0.25f, &taps[d][0]);
        read_at(b, from, (1.0f + 2.0f * f) * 0.25f, &taps[d][2]);
    }
    return taps;
}

// The (1, 2, 1) / 4 tent along a level `size` texels long, clamped at its edges, with a texel
// before and after it that repeats its edge texel: a bilinear read of that at a point is the
// tent's four-tap up-sample there (a read past the first texel's centre mixes in the repeated
// texel as the clamped taps would).
std::vector<Taps> soften_taps(uint32_t size) {
    std::vector<Taps> taps(size + 2);
    taps[0] = {{{0, 1.0f}}};
    for (uint32_t i = 0; i < size; ++i)
        taps[i + 1] = {{{i > 0 ? i - 1 : 0, 0.25f}, {i, 0.5f}, {std::min(i + 1, size - 1), 0.25f}}};
    taps[size + 1] = {{{size - 1, 1.0f}}};
    return taps;
}

// `out` (`along_x.size()` x `along_y.size()` texels) from `in` (`width` x `height`), filtered
// along x and then along y; `across` holds the first step.
void filter(std::span<const float> in, uint32_t width, uint32_t height,
            const std::vector<Taps>& along_x, const std::vector<Taps>& along_y,
            std::vector<float>& across, std::vector<float>& out) {
    const size_t to_w = along_x.size();
    across.assign(to_w * height * 3, 0.0f);
    for (uint32_t y = 0; y < height; ++y) {
        const float* row = in.data() + size_t{y} * width * 3;
        float* o = across.data() + size_t{y} * to_w * 3;
        for (size_t x = 0; x < to_w; ++x)
            for (const Tap& tap : along_x[x])
                for (size_t c = 0; c < 3; ++c)
                    o[x * 3 + c] += row[size_t{tap.at} * 3 + c] * tap.weight;
    }
    out.assign(to_w * along_y.size() * 3, 0.0f);
    for (size_t y = 0; y < along_y.size(); ++y) {
        float* o = out.data() + y * to_w * 3;
        for (const Tap& tap : along_y[y]) {
            const float* row = across.data() + size_t{tap.at} * to_w * 3;
            for (size_t i = 0; i < to_w * 3; ++i) o[i] += row[i] * tap.weight;
        }
    }
}

}  // namespace

std::span<const float> BloomTail::sum(std::span<const float> rgb,
                                      std::span<const BloomLevelSize> sizes,
                                      std::span<const float> weights) {
    first_ = {};
    softened_.clear();
    if (sizes.empty() || sizes.size() != weights.size() ||
        rgb.size() != size_t{sizes[0].width} * sizes[0].height * 3)
        return {};
    const size_t n = sizes.size();
    levels_.resize(n);
    levels_[0].assign(rgb.begin(), rgb.end());
    for (size_t i = 1; i < n; ++i) {
        const BloomLevelSize& from = sizes[i - 1];
        const BloomLevelSize& to = sizes[i];
        filter(levels_[i - 1], from.width, from.height, down_taps(from.width, to.width),
               down_taps(from.height, to.height), across_, levels_[i]);
        // Light is never negative.
        for (float& v : levels_[i]) v = std::max(v, 0.0f);
    }
    for (float& v : levels_[n - 1]) v *= weights[n - 1];
    for (size_t i = n - 1; i-- > 0;) {
        const BloomLevelSize& from = sizes[i + 1];
        const BloomLevelSize& to = sizes[i];
        filter(levels_[i + 1], from.width, from.height, up_taps(from.width, to.width),
               up_taps(from.height, to.height), across_, up_);
        std::vector<float>& here = levels_[i];
        for (size_t k = 0; k < here.size(); ++k) here[k] = here[k] * weights[i] + up_[k];
    }
    first_ = sizes[0];
    return levels_[0];
}

std::span<const float> BloomTail::softened() {
    if (levels_.empty() || first_.width == 0) return {};
    if (softened_.empty())
        filter(levels_[0], first_.width, first_.height, soften_taps(first_.width),
               soften_taps(first_.height), across_, softened_);
    return softened_;
}

}  // namespace dunavrel_engine::render
