// The reward pictures: twelve crate pictures (four tiers closed, cracking and open), each its
// own; each race's reward picture a crew portrait of that race, each its own; the padlock.
#include <gtest/gtest.h>

#include <set>

#include "client/src/base/assets/assets.hpp"
#include "client/tests/base/assets/atlas_pages.hpp"
#include "tools/atlas/catalogue.hpp"

namespace dunavrel_client::assets {
namespace {

namespace atlas = dunavrel_tools::atlas;

TEST(RewardArt, CratesRacesAndThePadlockAreEachTheirOwnPicture) {
    std::set<uint64_t> crates;
    for (uint32_t k = 0; k < MINE_CRATES.count; ++k) crates.insert(picture_hash(MINE_CRATES[k]));
    EXPECT_EQ(crates.size(), 12u);
    std::set<uint64_t> races;
    for (uint32_t race = 0; race < MINER_RACES; ++race) {
        const uint32_t i = RACE_EXTRAS[race].last();
        EXPECT_EQ(i, 9963 + 161 * race);
        EXPECT_EQ(atlas::picture_of(i, SPRITE_TABLE[i].page).kind, atlas::Kind::RaceExtra);
        races.insert(picture_hash(i));
    }
    EXPECT_EQ(races.size(), 4u);
    EXPECT_EQ(crates.count(picture_hash(LOCK_ICON[0])), 0u);
}

}  // namespace
}  // namespace dunavrel_client::assets
