// The enemy cast as the atlas tool painted it: no picture shared between two kinds, every frame
// of a run unlike its neighbours, and a kind's views from the front, from behind and from the
// side unlike each other.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <set>

#include "client/src/assets/atlas_tables.hpp"
#include "client/tests/assets/atlas_pages.hpp"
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

TEST(EnemyCast, EveryKindHasItsRuns) {
    std::set<int> kinds;
    for (const atlas::CastRun& run : atlas::ENEMY_CAST) kinds.insert(static_cast<int>(run.foe));
    EXPECT_EQ(kinds.size(), atlas::FOE_KINDS + 1);
}

}  // namespace
}  // namespace dunavrel_client::assets
