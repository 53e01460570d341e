// Tests of the level thumbnails: the picture's size, the colour of each kind of cell and which
// rule wins, the enemies left out, a level that cannot be pictured, and the cache by level id.
#include <gtest/gtest.h>

#include "client/src/campaign/campaign_map/campaign_map.hpp"
#include "core/src/campaign/catalog.hpp"
#include "core/src/campaign/catalog_levels.hpp"
#include "core/src/campaign/program_campaign.hpp"

namespace dunavrel_client::campaign_map {
namespace {

namespace core = dunavrel_core;
namespace render = dunavrel_engine::render;
using K = core::LayoutKind;
using Rgb = std::array<uint8_t, 3>;

// Starts from the catalog's level 1-1, alters a copy, and compares the resulting thumbnails by
// pixel or by handle. The level is returned by value, so a test can rewrite cells, actors or the
// id without touching the catalog. The drawing tests call level_thumbnail_image and read the
// result in cell coordinates through colour_at, while the last test goes through level_thumbnail
// with its own Thumbs and image store. The expected sizes rest on 1-1 being 15 by 13 cells.
core::CampaignLevel level_1_1() {
    const auto level = core::campaign_level(core::campaign_catalog(), "1-1");
    EXPECT_TRUE(level.has_value());
    return **level;
}

// Takes a cell, not a pixel: cell (14, 12) starts at pixel (42, 36) and ends at (44, 38), the last
// one of a 45 by 39 picture. Opacity is checked here, which lets callers compare three channels.
Rgb colour_at(const render::Image& image, int32_t x, int32_t y) {
    // Every one of the cell's nine pixels is checked against its top-left one.
    const render::Rgba8 first = image.pixel(x * 3, y * 3);
    for (uint32_t dy = 0; dy < 3; ++dy)
        for (uint32_t dx = 0; dx < 3; ++dx)
            EXPECT_EQ(image.pixel(x * 3 + dx, y * 3 + dy), first) << x << "," << y;
    EXPECT_EQ(first[3], 255);
    return {first[0], first[1], first[2]};
}

// 15 cells of 3 pixels give 45, 13 cells give 39, and four bytes a pixel make 7020 bytes in all.
TEST(LevelThumbnail, ThreePixelsACellInSrgbNearest) {
    const render::Image image = level_thumbnail_image(level_1_1());
    EXPECT_EQ(image.width, 45u);
    EXPECT_EQ(image.height, 39u);
    EXPECT_EQ(image.data.size(), 45u * 39u * 4u);
    EXPECT_EQ(image.format, render::ImageFormat::Rgba8Srgb);
    EXPECT_EQ(image.sampler, render::Sampler::nearest());
}

TEST(LevelThumbnail, TheFirstRuleThatHoldsPicksTheColour) {
    core::CampaignLevel level = level_1_1();
    level.caixotes = 0;  // every Random cell stays floor
    level.atores.clear();
    level.itens_fixos.clear();
    level.amostra.reset();
    const int32_t w = level.layout.width;
    struct Case {
        const char* name;
        K kind;
        std::optional<core::Actor> actor;
        Rgb want;
    };
    // The cell is filled in later, when the case gets its column. A minimum of 2 players or a
    // hard-only mark is each enough to leave the enemy out, so that the colour beneath shows.
    const auto enemy = [](uint8_t min_players, uint8_t hard_only) {
        core::Actor a;
        a.min_players = min_players;
        a.hard_only = hard_only;
        return a;
    };
    const Case cases[] = {
        {"an enemy over a spawn", K::Spawn, enemy(1, 0), {236, 76, 76}},
        {"an enemy over an exit", K::Exit, enemy(1, 0), {236, 76, 76}},
        {"an enemy of two players leaves the spawn", K::Spawn, enemy(2, 0), {255, 214, 82}},
        {"a hard-only enemy leaves the exit", K::Exit, enemy(1, 1), {110, 240, 150}},
        {"a switch", K::Switch, std::nullopt, {120, 200, 255}},
        {"a door over its game cell", K::Door, std::nullopt, {196, 200, 216}},
        {"a wall", K::Wall, std::nullopt, {120, 116, 146}},
        {"a crate", K::Crate, std::nullopt, {158, 108, 62}},
        {"a barrel, whose game cell is no wall nor crate", K::Barrel, std::nullopt, {232, 112, 40}},
        {"water", K::Water, std::nullopt, {64, 136, 232}},
        {"a cage", K::Cage, std::nullopt, {196, 140, 240}},
        {"a random cell left empty", K::Random, std::nullopt, THUMB_FLOOR},
        {"a free cell", K::Free, std::nullopt, THUMB_FLOOR},
        {"a key, which no rule names, in its crate", K::Key, std::nullopt, {158, 108, 62}},
    };
    // One case per cell of the second row, so that they share one picture.
    int32_t x = 1;
    for (const Case& c : cases) {
        // Cells lie row by row, so with w = 15 the case at x = 3 is written to index 18, column 3
        // of row 1.
        level.layout.cells[static_cast<std::size_t>(w + x)] = core::LayoutCell{c.kind, 0};
        if (c.actor) {
            core::Actor a = *c.actor;
            a.cell = {x, 1};
            level.atores.push_back(a);
        }
        ++x;
    }
    // Fourteen cases starting at column 1 end with x = 15, which just fits. One more would spill
    // into the third row, and its colour would be looked up outside the picture.
    ASSERT_LE(x, w);
    const render::Image image = level_thumbnail_image(level);
    x = 1;
    for (const Case& c : cases) EXPECT_EQ(colour_at(image, x++, 1), c.want) << c.name;
}

TEST(LevelThumbnail, RandomCellsFollowTheLevelsOwnSeed) {
    core::CampaignLevel level = level_1_1();
    level.caixotes = 100;  // every Random cell not under an actor becomes a crate
    level.atores.clear();
    level.itens_fixos.clear();
    level.amostra.reset();
    const int32_t w = level.layout.width;
    level.layout.cells[static_cast<std::size_t>(w + 1)] = core::LayoutCell{K::Random, 0};
    EXPECT_EQ(colour_at(level_thumbnail_image(level), 1, 1), (Rgb{158, 108, 62}));
    EXPECT_EQ(level_thumbnail_image(level).data, level_thumbnail_image(level).data)
        << "the same level pictures the same";
}

TEST(LevelThumbnail, ALevelWhoseSizeDisagreesWithItsCellsIsDark) {
    core::CampaignLevel level = level_1_1();
    // 194 cells are left for a declared 15 by 13 = 195. The picture keeps the declared size and is
    // dark at both far corners.
    level.layout.cells.pop_back();
    const render::Image image = level_thumbnail_image(level);
    EXPECT_EQ(image.width, 45u);
    EXPECT_EQ(image.height, 39u);
    EXPECT_EQ(colour_at(image, 0, 0), THUMB_BROKEN);
    EXPECT_EQ(colour_at(image, 14, 12), THUMB_BROKEN);
    level.layout.width = 0;
    EXPECT_EQ(level_thumbnail_image(level).width, 3u) << "at least one cell";
}

TEST(LevelThumbnail, OnePicturePerLevelId) {
    Thumbs thumbs;
    render::Assets<render::Image> images;
    const core::CampaignLevel one = level_1_1();
    const auto first = level_thumbnail(one, thumbs, images);
    const auto again = level_thumbnail(one, thumbs, images);
    EXPECT_EQ(first, again);
    EXPECT_EQ(thumbs.by_level.size(), 1u);
    EXPECT_EQ(images.size(), 1u);
    core::CampaignLevel changed = one;
    // Index 16 is cell (1, 1) of a level 15 wide. The id is unchanged, so the earlier handle comes
    // back: an edit under the same id does not show while the entry stays in the cache.
    changed.layout.cells[16] = core::LayoutCell{K::Water, 0};
    EXPECT_EQ(level_thumbnail(changed, thumbs, images), first) << "keyed by the id alone";
    core::CampaignLevel other = one;
    other.id = "1-2";
    const auto second = level_thumbnail(other, thumbs, images);
    EXPECT_NE(second, first);
    EXPECT_EQ(thumbs.by_level.size(), 2u);
    EXPECT_EQ(images.size(), 2u);
    ASSERT_NE(images.get(second), nullptr);
    EXPECT_EQ(images.get(second)->width, 45u);
}

}  // namespace
}  // namespace dunavrel_client::campaign_map
