// What the results podium shows of the atlas: the plain miner's sets (the standing loop and
// the cheer) with the match's outfit layer that the player colour tints over them, each look's
// sheet, the celebrations, the emote pictures and their balloons are painted as what they stand
// for, the miners at a miner's size, one picture per frame.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "client/src/base/assets/atlas_tables.hpp"
#include "tools/atlas/catalogue.hpp"

namespace dunavrel_client::assets {
namespace {

namespace atlas = dunavrel_tools::atlas;
using atlas::Kind;

constexpr uint32_t IDLE_FRAMES = 8;
constexpr uint32_t CHEER_FIRST = 54;
constexpr uint32_t CHEER_FRAMES = 6;

// The frames of a set that the podium draws.
std::vector<uint32_t> podium_frames() {
    std::vector<uint32_t> frames;
    for (uint32_t f = 0; f < IDLE_FRAMES; ++f) frames.push_back(f);
    for (uint32_t f = CHEER_FIRST; f < CHEER_FIRST + CHEER_FRAMES; ++f) frames.push_back(f);
    return frames;
}

TEST(AtlasPodium, ColourSetsAndLookSheetsStandAndCheer) {
    struct Set {
        uint32_t first;
        Kind kind;
        uint32_t variant;  // of its frame 0
    };
    // The plain miner's sets follow its first picture a sheet apart, and show one set of
    // pictures.
    std::vector<Set> sets;
    for (uint32_t k = 0; k < MINER_SETS.count / SKIN_FRAMES; ++k) {
        EXPECT_EQ((MINER_SETS[SKIN_FRAMES * k] - MINER_BODY[0]) % SKIN_FRAMES, 0u);
        sets.push_back({MINER_SETS[SKIN_FRAMES * k], Kind::MinerBody, 0});
    }
    sets.push_back({RACE_OUTFITS[0][0], Kind::RaceOutfit, 0});
    for (const uint32_t sheet : {0u, 1u, 30u, SKIN_SHEETS - 1})
        sets.push_back({SKINS[SKIN_FRAMES * sheet], Kind::SkinMiner, SKIN_FRAMES * sheet});
    for (const Set& set : sets) {
        std::set<std::pair<uint32_t, uint32_t>> places;
        for (const uint32_t f : podium_frames()) {
            const uint32_t i = set.first + f;
            SCOPED_TRACE(i);
            const SpriteEntry e = SPRITE_TABLE[i];
            const atlas::Picture pic = atlas::picture_of(i, e.page);
            EXPECT_EQ(pic.kind, set.kind);
            EXPECT_EQ(pic.variant, set.variant + f);
            EXPECT_EQ(SPRITE_RECTS[i].width, 64);
            EXPECT_EQ(SPRITE_RECTS[i].height, 96);
            places.insert({e.page, e.sub});
        }
        EXPECT_EQ(places.size(), podium_frames().size())
            << "one picture per frame of " << set.first;
    }
}

TEST(AtlasPodium, CelebrationsEmotePicturesAndBalloons) {
    struct Span {
        uint32_t first, count;
        Kind kind;
    };
    for (const Span& s :
         {Span{CELEBRATIONS[0], 36, Kind::Celebration}, Span{BALLOON[0], 14, Kind::Balloon},
          Span{EMOTE_BALLOONS[0], 28, Kind::EmoteBalloon}})
        for (uint32_t i = s.first; i < s.first + s.count; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(atlas::picture_of(i, SPRITE_TABLE[i].page).kind, s.kind);
        }
    EXPECT_EQ(CELEBRATIONS[0], 9749u);
    EXPECT_EQ(BALLOON[0], 9785u);
    EXPECT_EQ(EMOTE_BALLOONS[0], 10483u);
}

}  // namespace
}  // namespace dunavrel_client::assets
