// The enemy cast as the atlas tool painted it: no picture shared between two kinds, every frame
// of a run unlike its neighbours, and a kind's views from the front, from behind and from the
// side unlike each other.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <set>

#include "client/src/base/assets/atlas_tables.hpp"
#include "client/tests/base/assets/atlas_pages.hpp"
#include "tools/atlas/enemy_cast.hpp"

namespace dunavrel_client::assets {
namespace {

namespace atlas = dunavrel_tools::atlas;

bool blank(uint32_t index) {
    const SpriteRect r = SPRITE_RECTS[index];
    return opaque_texels(index) < r.width * r.height / 60;
}

TEST(EnemyCast, NoPictureIsSharedBetweenTwoKinds) {
    std::map<uint64_t, atlas::Foe> owner;
    for (const atlas::CastRun& run : atlas::ENEMY_CAST)
        for (uint32_t i = run.first; i < uint32_t{run.first} + run.count; ++i) {
            SCOPED_TRACE(::testing::Message() << run.name << " " << i);
            EXPECT_FALSE(blank(i));
            const auto [at, fresh] = owner.emplace(picture_hash(i), run.foe);
            if (!fresh) {
                EXPECT_EQ(static_cast<int>(at->second), static_cast<int>(run.foe));
            }
        }
}

TEST(EnemyCast, NeighbouringFramesOfARunDiffer) {
    for (const atlas::CastRun& run : atlas::ENEMY_CAST) {
        const uint32_t block = run.facing == 0 ? run.count : run.facing;
        for (uint32_t i = run.first; i + 1 < uint32_t{run.first} + run.count; ++i) {
            if ((i + 1 - run.first) % block == 0) continue;  // the next facing's first frame
            EXPECT_NE(picture_hash(i), picture_hash(i + 1)) << run.name << " " << i;
        }
    }
}

TEST(EnemyCast, TheThreeFacingsOfARunDiffer) {
    size_t runs = 0;
    for (const atlas::CastRun& run : atlas::ENEMY_CAST) {
        if (run.facing == 0) continue;
        ++runs;
        ASSERT_EQ(run.count, 3 * run.facing) << run.name;
        for (uint32_t k = 0; k < run.facing; ++k) {
            const std::set<uint64_t> views = {picture_hash(run.first + k),
                                              picture_hash(run.first + run.facing + k),
                                              picture_hash(run.first + 2 * run.facing + k)};
            EXPECT_EQ(views.size(), 3u) << run.name << " frame " << k;
        }
    }
    EXPECT_GE(runs, 40u);
}

// The share of texels, of those either picture covers, where two pictures of the same size
// differ.
double differing_share(uint32_t a, uint32_t b) {
    const auto& pa = atlas_page_image(SPRITE_TABLE[a].page);
    const auto& pb = atlas_page_image(SPRITE_TABLE[b].page);
    const SpriteRect ra = SPRITE_RECTS[a], rb = SPRITE_RECTS[b];
    EXPECT_EQ(ra.width, rb.width);
    EXPECT_EQ(ra.height, rb.height);
    uint32_t covered = 0, differ = 0;
    for (uint32_t y = 0; y < std::min(ra.height, rb.height); ++y)
        for (uint32_t x = 0; x < std::min(ra.width, rb.width); ++x) {
            const auto u = pa.pixel(ra.x + x, ra.y + y), v = pb.pixel(rb.x + x, rb.y + y);
            if (u[3] == 0 && v[3] == 0) continue;
            ++covered;
            differ += u != v;
        }
    return covered > 0 ? static_cast<double>(differ) / covered : 0.0;
}

// A creature's gallop is its own motion, not its walk again: every frame of the run, from
// every side, differs from the walk's frame at the same step, and no two steps of the walk
// are one picture.
TEST(EnemyCast, TheHoundGallopsUnlikeItWalks) {
    const atlas::CastRun* walk = nullptr;
    const atlas::CastRun* run = nullptr;
    for (const atlas::CastRun& r : atlas::ENEMY_CAST) {
        if (r.foe != atlas::Foe::Hound) continue;
        if (r.motion == atlas::Motion::Walk) walk = &r;
        if (r.motion == atlas::Motion::Fast) run = &r;
    }
    ASSERT_NE(walk, nullptr);
    ASSERT_NE(run, nullptr);
    ASSERT_EQ(walk->count, run->count);
    for (uint32_t side = 0; side < 3; ++side) {
        std::set<uint64_t> steps;
        for (uint32_t k = 0; k < walk->facing; ++k) {
            const uint32_t i = walk->first + side * walk->facing + k;
            steps.insert(picture_hash(i));
            EXPECT_GE(differing_share(i, run->first + side * run->facing + k), 0.2)
                << "side " << side << " step " << k;
        }
        EXPECT_EQ(steps.size(), walk->facing) << "side " << side;
    }
}

TEST(EnemyCast, EveryKindHasItsRuns) {
    std::set<int> kinds;
    for (const atlas::CastRun& run : atlas::ENEMY_CAST) kinds.insert(static_cast<int>(run.foe));
    EXPECT_EQ(kinds.size(), atlas::FOE_KINDS + 1);
}

}  // namespace
}  // namespace dunavrel_client::assets
