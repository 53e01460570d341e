// The bosses as the atlas tool painted them: every picture on an entry of its own boss, none
// shared between two bosses, none blank, and neighbouring frames of one boss told apart where
// the game animates them.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string_view>
#include <utility>

#include "client/src/base/assets/atlas_tables.hpp"
#include "client/tests/base/assets/atlas_pages.hpp"
#include "tools/atlas/boss_art.hpp"

namespace dunavrel_client::assets {
namespace {

namespace atlas = dunavrel_tools::atlas;

TEST(BossArt, NoPictureIsSharedBetweenTwoBossesAndNoneIsBlank) {
    std::map<uint64_t, std::string_view> owner;
    size_t pictures = 0;
    for (const atlas::BossArtRun& run : atlas::BOSS_ART)
        for (uint32_t i = run.first; i <= run.last; ++i) {
            SCOPED_TRACE(::testing::Message() << run.boss << " " << i);
            EXPECT_GT(opaque_texels(i), 30u);
            const auto [at, fresh] = owner.emplace(picture_hash(i), run.boss);
            pictures += fresh;
            if (!fresh) {
                EXPECT_EQ(at->second, run.boss);
            }
        }
    EXPECT_GE(pictures, 200u);
}

// No index outside a boss's art names the atlas entry of one of its pictures, so that painting
// the boss changes no other picture (a world picture, another boss's frame).
TEST(BossArt, EveryBossPictureLiesOnAnEntryOfItsOwnBoss) {
    std::map<std::pair<uint8_t, uint16_t>, std::string_view> boss_of_entry;
    for (const atlas::BossArtRun& run : atlas::BOSS_ART)
        for (uint32_t i = run.first; i <= run.last; ++i)
            boss_of_entry[{SPRITE_TABLE[i].page, SPRITE_TABLE[i].sub}] = run.boss;
    for (uint32_t i = 0; i < SPRITE_COUNT; ++i) {
        const auto at = boss_of_entry.find({SPRITE_TABLE[i].page, SPRITE_TABLE[i].sub});
        if (at != boss_of_entry.end()) {
            EXPECT_EQ(atlas::boss_art_of(i), at->second) << "index " << i;
        }
    }
}

// Frames the looks show one after another, by first index and count.
TEST(BossArt, TheAnimatedRunsChangeFromFrameToFrame) {
    struct Run {
        uint32_t first;
        uint32_t count;
    };
    const Run runs[] = {
        {2707, 3}, {2713, 3}, {2719, 3},                                    // the drill bits
        {4047, 4}, {4055, 4}, {4059, 4}, {4077, 4},  {4085, 6}, {4091, 5},  // Estopim
        {4112, 4}, {4134, 4}, {4141, 6},                                    // Drusa
        {4158, 4}, {4164, 3}, {4167, 3}, {4172, 6},                         // Mandíbula
        {4453, 4}, {4457, 3}, {4464, 8},                                    // Falso-Coração
        {4481, 4}, {4508, 4}, {4515, 8}, {4523, 10}, {4533, 4},             // Mãe-Kovarna
        {4187, 4}, {4199, 4}, {4203, 4}, {4222, 6},  {4235, 4},             // Cupim-Rei
        {4241, 4}, {4267, 5}, {4272, 5}, {4277, 3},  {4291, 6},             // Maria-Fumaça
        {4322, 4}, {4326, 3}, {4331, 6}, {4337, 3},  {4307, 4},             // Mão do Poço
        {4342, 4}, {4354, 4}, {4368, 4}, {4391, 6},  {4397, 4}, {4401, 3},  // Salamandra
        {4406, 4}, {4410, 4}, {4414, 3}, {4429, 4},  {4437, 6}, {4443, 4},  // Bagre
        {2694, 8},                                                          // the arrows
    };
    for (const Run& run : runs)
        for (uint32_t i = run.first; i + 1 < run.first + run.count; ++i)
            EXPECT_NE(picture_hash(i), picture_hash(i + 1)) << i;
}

}  // namespace
}  // namespace dunavrel_client::assets
