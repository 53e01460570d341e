// Where a new bloom is shown: only where it moves a shown byte by more than the step asked.
#include <gtest/gtest.h>

#include <limits>
#include <utility>
#include <vector>

#include "engine/src/render/bloom.hpp"
#include "engine/src/render/math.hpp"

namespace dunavrel_engine::render {
namespace {

constexpr uint32_t W = 32;
constexpr uint32_t H = 16;

std::vector<float> flat(float level) {
    return std::vector<float>(size_t{W} * H * 3, level);
}

void put(std::vector<float>& rgb, uint32_t x, uint32_t y, float level) {
    for (uint32_t c = 0; c < 3; ++c) rgb[(size_t{y} * W + x) * 3 + c] = level;
}

bool covers(const std::vector<BloomTexels>& rects, uint32_t x, uint32_t y) {
    for (const BloomTexels& r : rects)
        if (x >= r.x0 && x < r.x1 && y >= r.y0 && y < r.y1) return true;
    return false;
}

TEST(BloomSight, ANewBloomIsShownOnlyWhereItShowsDifferently) {
    BloomSight sight;
    EXPECT_FALSE(sight.knows_shown());
    std::vector<float> bloom = flat(0.2f);
    sight.made(W, H, bloom);
    EXPECT_FALSE(sight.knows_shown()) << "nothing shown yet";
    sight.show_all();
    ASSERT_TRUE(sight.knows_shown());

    // The same bloom again: nothing to show.
    sight.made(W, H, bloom);
    EXPECT_TRUE(sight.show_changes(0.4f).empty());

    // A bright change in one corner and a far smaller one over the rest (a glow's far reach):
    // the corner is shown, the rest is left as it was.
    std::vector<float> next = flat(0.2f + 1e-5f);
    put(next, 2, 3, 0.6f);
    sight.made(W, H, next);
    const std::vector<BloomTexels> shown = sight.show_changes(0.4f);
    ASSERT_FALSE(shown.empty());
    EXPECT_TRUE(covers(shown, 2, 3));
    EXPECT_FALSE(covers(shown, 20, 10));
    for (const BloomTexels& r : shown) {
        EXPECT_LT(r.x0, r.x1);
        EXPECT_LT(r.y0, r.y1);
        EXPECT_LE(r.x1, W);
        EXPECT_LE(r.y1, H);
    }
    // Shown now: the same bloom again shows nothing more.
    sight.made(W, H, next);
    EXPECT_TRUE(sight.show_changes(0.4f).empty());
}

TEST(BloomSight, SmallChangesAddUpUntilTheyShow) {
    // Each step brightens the bloom a little, too little to show; what is shown stays the old
    // bloom, so the steps add up and are shown once together they would move a byte.
    BloomSight sight;
    sight.made(W, H, flat(0.1f));
    sight.show_all();
    float shown_level = 0.1f;
    for (int step = 1; step <= 40; ++step) {
        const float level = 0.1f + 2e-4f * static_cast<float>(step);
        sight.made(W, H, flat(level));
        const bool any = !sight.show_changes(0.4f).empty();
        const float move = 255.0f * (linear_to_srgb(level) - linear_to_srgb(shown_level));
        if (any) {
            EXPECT_GT(move, 0.4f) << "step " << step;
            shown_level = level;
        } else {
            EXPECT_LE(move, 0.4f) << "step " << step;
        }
    }
    EXPECT_GT(shown_level, 0.1f) << "shown at last";
}

TEST(BloomSight, ChangesNearBlackShowSoonerThanOverBrightLight) {
    // The same change of the bloom moves a byte more over darkness than over light.
    for (const auto& [base, shows] : {std::pair{0.0f, true}, std::pair{0.8f, false}}) {
        BloomSight sight;
        sight.made(W, H, flat(base));
        sight.show_all();
        sight.made(W, H, flat(base + 3e-4f));
        EXPECT_EQ(!sight.show_changes(0.4f).empty(), shows) << base;
    }
    // A bloom of a new size, or one not a number, is never taken as shown.
    BloomSight sight;
    sight.made(W, H, flat(0.3f));
    sight.show_all();
    sight.made(W / 2, H, std::vector<float>(size_t{W / 2} * H * 3, 0.3f));
    EXPECT_FALSE(sight.knows_shown());
    sight.made(W, H, flat(0.3f));
    sight.show_all();
    std::vector<float> broken = flat(0.3f);
    put(broken, 5, 5, std::numeric_limits<float>::quiet_NaN());
    sight.made(W, H, broken);
    EXPECT_TRUE(covers(sight.show_changes(0.4f), 5, 5));
}

}  // namespace
}  // namespace dunavrel_engine::render
