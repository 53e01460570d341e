// The bloom chain's coarse levels worked out on the CPU. That they bloom as the chain's shaders
// do is checked against the drawn chain in render_gl_test.cpp; these check the sum's shape.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/src/render/bloom_tail.hpp"

namespace dunavrel_engine::render {
namespace {

// Feeds small float pictures, three channels a texel in row order, to BloomTail::sum and checks
// the shape of the result. The sum takes the finest level's light, the sizes of the levels from
// fine to coarse and one weight a level, and gives back a picture of the first size, or an empty
// one when these do not fit together. The helpers build an even level, read back its red channel,
// and make the glow of a single lit texel.
std::vector<float> level_of(const BloomLevelSize& size, float light) {
    return std::vector<float>(size_t{size.width} * size.height * 3, light);
}

float red_at(std::span<const float> rgb, const BloomLevelSize& size, uint32_t x, uint32_t y) {
    return rgb[(size_t{y} * size.width + x) * 3];
}

TEST(BloomTail, AnEvenLevelBloomsEvenlyByTheSumOfItsWeights) {
    struct Case {
        const char* what;
        std::vector<BloomLevelSize> sizes;
    };
    const std::vector<Case> cases = {
        {"halving evenly", {{64, 36}, {32, 18}, {16, 9}, {8, 4}, {4, 2}}},
        {"odd sizes", {{40, 22}, {20, 11}, {10, 5}, {5, 2}}},
        {"one level", {{7, 3}}},
    };
    for (const Case& c : cases) {
        std::vector<float> weights;
        float total = 0;
        for (size_t i = 0; i < c.sizes.size(); ++i) {
            // The weights differ by level so that a swapped or skipped one changes the total: five
            // levels give 0.05 + 0.07 + 0.09 + 0.11 + 0.13 = 0.45, and light of 2.5 must come out
            // as 1.125 at every texel, borders included.
            weights.push_back(0.05f + 0.02f * static_cast<float>(i));
            total += weights.back();
        }
        BloomTail tail;
        const std::vector<float> even = level_of(c.sizes[0], 2.5f);
        const std::span<const float> sum = tail.sum(even, c.sizes, weights);
        ASSERT_EQ(sum.size(), even.size()) << c.what;
        for (const float v : sum) ASSERT_NEAR(v, 2.5f * total, 1e-5f) << c.what;
    }
}

// Light at `x`, `y` of the first of `sizes`, and its sum.
std::vector<float> glow_of(const std::vector<BloomLevelSize>& sizes, uint32_t x, uint32_t y) {
    const BloomLevelSize& s = sizes[0];
    std::vector<float> rgb = level_of(s, 0.0f);
    for (uint32_t c = 0; c < 3; ++c) rgb[(size_t{y} * s.width + x) * 3 + c] = 50.0f;
    std::vector<float> weights;
    for (size_t i = 0; i < sizes.size(); ++i) weights.push_back(i == 0 ? 0.14f : 0.07f);
    BloomTail tail;
    const std::span<const float> sum = tail.sum(rgb, sizes, weights);
    // Copied into a vector, so that the result does not hang on the local tail, which ends here.
    return {sum.begin(), sum.end()};
}

TEST(BloomTail, ALitTexelGlowsFarAroundItselfFadingWithDistance) {
    const std::vector<BloomLevelSize> sizes = {{64, 36}, {32, 18}, {16, 9}, {8, 4}, {4, 2}};
    const BloomLevelSize& s = sizes[0];
    const std::vector<float> glow = glow_of(sizes, 20, 11);
    ASSERT_EQ(glow.size(), size_t{s.width} * s.height * 3);
    float last = red_at(glow, s, 20, 11);
    for (const uint32_t d : {1u, 4u, 12u, 30u}) {
        // The walk goes right along the lit row, to x 50 at the farthest, which stays inside the
        // 64 texels.
        const float here = red_at(glow, s, 20 + d, 11);
        EXPECT_LT(here, last) << "nearer is brighter, " << d << " texels off";
        last = here;
    }
    // The coarsest level spreads light over the whole picture.
    EXPECT_GT(red_at(glow, s, 63, 35), 0.0f);
}

TEST(BloomTail, MirroredLightBloomsMirrored) {
    // The taps sit alike on either side of each texel, at the edges too, where they are
    // clamped; odd sizes place them between texels.
    struct Case {
        const char* what;
        std::vector<BloomLevelSize> sizes;
        uint32_t x;
        uint32_t y;
    };
    const std::vector<Case> cases = {
        {"inside, halving evenly", {{64, 36}, {32, 18}, {16, 9}, {8, 4}, {4, 2}}, 20, 11},
        {"at a corner, odd sizes", {{41, 12}, {20, 6}, {10, 3}}, 0, 0},
        {"at an edge, odd sizes", {{83, 24}, {41, 12}, {20, 6}, {10, 3}}, 82, 9},
    };
    for (const Case& c : cases) {
        const BloomLevelSize& s = c.sizes[0];
        const std::vector<float> glow = glow_of(c.sizes, c.x, c.y);
        // Mirrored across both axes: light at 20, 11 of a 64 x 36 level moves to 43, 24.
        const std::vector<float> mirrored = glow_of(c.sizes, s.width - 1 - c.x, s.height - 1 - c.y);
        ASSERT_EQ(glow.size(), mirrored.size()) << c.what;
        float worst = 0;
        float most = 0;
        for (uint32_t y = 0; y < s.height; ++y)
            for (uint32_t x = 0; x < s.width; ++x) {
                most = std::max(most, red_at(glow, s, x, y));
                worst = std::max(worst,
                                 std::abs(red_at(glow, s, x, y) -
                                          red_at(mirrored, s, s.width - 1 - x, s.height - 1 - y)));
            }
        // Without this, a sum of all zeros would pass as perfectly mirrored.
        EXPECT_GT(most, 1.0f) << c.what;
        // The bound scales with the brightest texel, as rounding grows with the values summed.
        EXPECT_LE(worst, 1e-5f * most) << c.what;
    }
}

TEST(BloomTail, ALevelOfTheWrongSizeHasNoSum) {
    BloomTail tail;
    const std::vector<BloomLevelSize> sizes = {{8, 4}, {4, 2}};
    // Light for 8 x 5 texels is 120 floats where the first level needs 96; the next two calls give
    // one weight for two levels, then no levels at all.
    EXPECT_TRUE(tail.sum(level_of({8, 5}, 1.0f), sizes, std::vector<float>{1, 1}).empty());
    EXPECT_TRUE(tail.sum(level_of({8, 4}, 1.0f), sizes, std::vector<float>{1}).empty());
    EXPECT_TRUE(tail.sum({}, {}, {}).empty());
}

}  // namespace
}  // namespace dunavrel_engine::render
