// SplitMix64: reference values, draw counting and the shuffle's draw rule.
#include "core/src/state/rng.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

using namespace dunavrel_core;

TEST(SplitMix64, ReferenceValuesFromSeedZero) {
    // The published SplitMix64 sequence for seed 0.
    uint64_t s = 0;
    EXPECT_EQ(next_u64(s), 0xE220A8397B1DCDAFull);
    EXPECT_EQ(next_u64(s), 0x6E789E6AA1B965F4ull);
    EXPECT_EQ(next_u64(s), 0x06C45D188009454Full);
    // The state is a plain counter: each draw adds the increment once, and the returned number is
    // mixed from it. That is what lets draws_between turn two states into a number of draws.
    EXPECT_EQ(s, 3 * SPLITMIX_INCREMENT);
}

TEST(SplitMix64, ReferenceValuesFromSeed1234567) {
    uint64_t s = 1234567;
    const std::array<uint64_t, 5> want = {6457827717110365317ull, 3203168211198807973ull,
                                          9817491932198370423ull, 4593380528125082431ull,
                                          16408922859458223821ull};
    for (uint64_t w : want) EXPECT_EQ(next_u64(s), w);
}

TEST(SplitMix64, DrawsBetweenCountsSteps) {
    // The largest seed makes the very first addition wrap around, so the count has to hold modulo
    // 2^64. The check stands before the draw, which also covers n = 0, two equal states.
    for (uint64_t seed : {0ull, 1ull, 0xFFFFFFFFFFFFFFFFull, 0x123456789ABCDEFull}) {
        uint64_t s = seed;
        for (int n = 0; n < 50; ++n) {
            EXPECT_EQ(draws_between(seed, s), static_cast<uint64_t>(n));
            (void)next_u64(s);
        }
    }
}

TEST(SplitMix64, BelowZeroAnswersZeroAfterOneDraw) {
    // A count built from data that came over the network may be 0: no division by zero.
    uint64_t s = 77;
    EXPECT_EQ(below(s, 0), 0u);
    EXPECT_EQ(draws_between(77, s), 1u);
    // A count of 1 can only answer 0 as well, yet it still draws. Equal states afterwards mean the
    // stream position does not depend on the count.
    uint64_t t = 77;
    EXPECT_EQ(below(t, 1), 0u);
    EXPECT_EQ(s, t) << "the same one draw as any other count";
}

TEST(SplitMix64, ShuffleDrawsLengthMinusOne) {
    struct Case {
        size_t len;
        uint64_t draws;
    };
    // Lengths 0 and 1 both take no draw, so the length minus one must not wrap around for an empty
    // span.
    for (Case c : {Case{0, 0}, Case{1, 0}, Case{2, 1}, Case{7, 6}}) {
        std::vector<int> v(c.len);
        for (size_t i = 0; i < c.len; ++i) v[i] = static_cast<int>(i);
        uint64_t s = 99;
        shuffle(s, std::span<int>(v));
        EXPECT_EQ(draws_between(99, s), c.draws) << "len " << c.len;
        // Sorting a copy must give back 0 to len - 1, which proves that the shuffle neither loses
        // nor repeats an entry.
        std::vector<int> sorted = v;
        std::sort(sorted.begin(), sorted.end());
        for (size_t i = 0; i < c.len; ++i) EXPECT_EQ(sorted[i], static_cast<int>(i));
    }
}

// The swaps run from the last entry down, and entry 0 needs none. Walking upwards would use the
// same number of draws but give another order for the same seed, so the direction is part of the
// rule.
TEST(SplitMix64, ShuffleSwapsEntryIWithBelowIPlusOne) {
    std::vector<int> v = {10, 20, 30};
    uint64_t s = 5, t = 5;
    shuffle(s, std::span<int>(v));
    std::vector<int> w = {10, 20, 30};
    const auto j2 = below(t, 3);
    std::swap(w[2], w[j2]);
    const auto j1 = below(t, 2);
    std::swap(w[1], w[j1]);
    EXPECT_EQ(v, w);
}
