// The built-in atlas tables: the page table, every rectangle's place on its page, the sprite
// entries against the pages' lists, and the rows that other code relies on.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include "client/src/base/assets/atlas_tables.hpp"

namespace dunavrel_client::assets {
namespace {

// Holds the sprite tables to values written out here, so that a changed atlas shows up as a failed
// row. A sprite index leads through SPRITE_TABLE to a page and an entry, and that pair leads into
// SHEET_RECTS, while SPRITE_RECTS gives the same rectangle straight from the index. The first two
// tests check the pages and their rectangles, the next ties the index tables to them, and the rest
// pin single rows, consecutive runs and skin sheets.
struct PageRow {
    std::string_view name;
    uint32_t height;
    float scale;
    size_t rects;
    size_t indices;  // sprite indices naming the page
};

// A row's position is its page number, so the order matters as much as the values. Where indices
// exceed rects, several sprite indices show one rectangle: on world_base_0, 1929 indices share 533
// rectangles.
constexpr std::array<PageRow, PAGE_COUNT> EXPECTED_PAGES = {{
    {"ui_hd_0", 1384, 1.0f, 392, 392},
    {"world_base_0", 2019, 1.0f, 533, 1929},
    {"world_base_1", 2039, 1.0f, 651, 1003},
    {"world_base_2", 1178, 1.0f, 517, 517},
    {"lobby_heroes_0", 1735, 1.0f, 56, 56},
    {"tiles_regions_0", 1235, 1.0f, 531, 531},
    {"skins_pack_0", 2039, 1.0f, 651, 651},
    {"skins_pack_1", 2039, 1.0f, 651, 651},
    {"skins_pack_2", 2039, 1.0f, 651, 651},
    {"skins_pack_3", 2039, 1.0f, 651, 651},
    {"skins_pack_4", 2039, 1.0f, 651, 651},
    {"skins_pack_5", 2039, 1.0f, 651, 651},
    {"skins_pack_6", 2039, 1.0f, 651, 651},
    {"skins_pack_7", 292, 1.0f, 67, 67},
    {"campaign_enemies_0", 1858, 0.5f, 82, 82},
    {"campaign_enemies_1", 1972, 0.5f, 107, 107},
    {"campaign_enemies_2", 1924, 0.5f, 110, 110},
    {"campaign_enemies_3", 1981, 0.5f, 116, 116},
    {"campaign_enemies_4", 1933, 0.5f, 130, 130},
    {"campaign_enemies_5", 1950, 0.5f, 146, 146},
    {"campaign_enemies_6", 1992, 0.5f, 163, 163},
    {"campaign_enemies_7", 1631, 0.5f, 149, 149},
    {"boss_perfuratriz_0", 451, 1.0f, 20, 20},
    {"boss_estopim_0", 340, 1.0f, 51, 51},
    {"boss_drusa_0", 734, 1.0f, 58, 58},
    {"boss_mandibula_0", 1151, 1.0f, 34, 34},
    {"boss_cupim_rei_0", 1030, 1.0f, 54, 54},
    {"boss_maria_fumaca_0", 806, 1.0f, 58, 58},
    {"boss_mao_do_poco_0", 998, 1.0f, 43, 43},
    {"boss_salamandra_0", 1216, 1.0f, 67, 67},
    {"boss_bagre_0", 1107, 1.0f, 50, 50},
    {"boss_falso_coracao_0", 1125, 1.0f, 32, 32},
    {"boss_mae_kovarna_0", 1767, 1.0f, 20, 20},
    {"boss_mae_kovarna_1", 1767, 1.0f, 20, 20},
    {"boss_mae_kovarna_2", 516, 1.0f, 46, 46},
    {"story_0", 1798, 1.0f, 8, 8},
    {"story_1", 899, 1.0f, 4, 4},
}};

TEST(AtlasTables, PagesMatchThePageTable) {
    std::array<size_t, PAGE_COUNT> named{};
    for (const SpriteEntry& e : SPRITE_TABLE) {
        // A page out of range must end the test here, since the count below would write past the
        // end of named.
        ASSERT_LT(e.page, PAGE_COUNT);
        EXPECT_EQ(e.reserved, 0);
        ++named[e.page];
    }
    for (size_t p = 0; p < PAGE_COUNT; ++p) {
        SCOPED_TRACE(EXPECTED_PAGES[p].name);
        EXPECT_EQ(ATLAS_SHEETS[p].name, EXPECTED_PAGES[p].name);
        EXPECT_EQ(ATLAS_SHEETS[p].width, 2048u);
        EXPECT_EQ(ATLAS_SHEETS[p].height, EXPECTED_PAGES[p].height);
        EXPECT_EQ(ATLAS_SHEETS[p].scale, EXPECTED_PAGES[p].scale);
        EXPECT_EQ(SHEET_RECTS[p].size(), EXPECTED_PAGES[p].rects);
        EXPECT_EQ(named[p], EXPECTED_PAGES[p].indices);
    }
    // The indices column of EXPECTED_PAGES adds up to this same total, so a sprite added to a page
    // needs both numbers raised.
    EXPECT_EQ(SPRITE_TABLE.size(), 10620u);
}

TEST(AtlasTables, RectanglesLieInsideTheirPagesWithGapAndMargin) {
    for (size_t p = 0; p < PAGE_COUNT; ++p) {
        SCOPED_TRACE(ATLAS_SHEETS[p].name);
        const auto rects = SHEET_RECTS[p];
        bool corner = false;
        for (const SpriteRect& r : rects) {
            EXPECT_GE(r.x, 1);
            EXPECT_GE(r.y, 1);
            EXPECT_GT(r.width, 0);
            EXPECT_GT(r.height, 0);
            EXPECT_LE(uint32_t{r.x} + r.width, ATLAS_SHEETS[p].width);
            EXPECT_LE(uint32_t{r.y} + r.height, ATLAS_SHEETS[p].height);
            corner = corner || (r.x == 1 && r.y == 1);
        }
        // An empty list fails here as well, since the loop above would have passed it without a
        // check.
        EXPECT_TRUE(corner) << "no rectangle starts at (1, 1)";
        for (size_t i = 0; i < rects.size(); ++i)
            for (size_t j = i + 1; j < rects.size(); ++j) {
                const SpriteRect& a = rects[i];
                const SpriteRect& b = rects[j];
                // One clear texel must lie between two rectangles on at least one axis, hence the
                // + 1. Entries 387 and 2 of page 0 just pass: 1233 + 64 + 1 = 1298, where entry 2
                // begins.
                const bool apart = a.x + a.width + 1 <= b.x || b.x + b.width + 1 <= a.x ||
                                   a.y + a.height + 1 <= b.y || b.y + b.height + 1 <= a.y;
                ASSERT_TRUE(apart) << "entries " << i << " and " << j;
            }
    }
}

TEST(AtlasTables, SpriteRectsRepeatTheirPagesRectangles) {
    std::array<std::vector<bool>, PAGE_COUNT> used;
    for (size_t p = 0; p < PAGE_COUNT; ++p) used[p].assign(SHEET_RECTS[p].size(), false);
    for (size_t i = 0; i < SPRITE_COUNT; ++i) {
        const SpriteEntry e = SPRITE_TABLE[i];
        ASSERT_LT(e.sub, SHEET_RECTS[e.page].size()) << "index " << i;
        // SPRITE_RECTS holds a second copy of the rectangle, found without the page, so the two
        // tables must change together.
        EXPECT_EQ(SPRITE_RECTS[i], SHEET_RECTS[e.page][e.sub]) << "index " << i;
        // Several indices may set the same flag; only a flag that stays false fails the check
        // below.
        used[e.page][e.sub] = true;
    }
    for (size_t p = 0; p < PAGE_COUNT; ++p)
        EXPECT_TRUE(std::all_of(used[p].begin(), used[p].end(), [](bool u) { return u; }))
            << ATLAS_SHEETS[p].name << " has a rectangle no index shows";
}

struct NamedRow {
    uint32_t index;
    uint8_t page;
    uint16_t sub;
    SpriteRect rect;
};

TEST(AtlasTables, NamedRowsKeepTheirPlaces) {
    constexpr NamedRow ROWS[] = {
        {FLOORS[0], 3, 0, {1106, 568, 64, 64}},             // the first sprite index
        {UI_FRAMES[0], 0, 0, {196, 1270, 64, 64}},          // frame drawn nine-sliced
        {UI_FRAMES[2], 0, 2, {1298, 1270, 64, 48}},         // button frame
        {KEY_CAP[0], 0, 10, {1593, 1335, 40, 40}},          // screen-title frame
        {CREATURES_6[0], 20, 0, {1352, 1443, 160, 136}},    // default campaign creature
        {BOSS_PERFURATRIZ[8], 22, 8, {1738, 1, 192, 224}},  // first portrait of the first boss
        {UI_FRAMES_3[14], 0, 387, {1233, 1270, 64, 48}},    // the last of the UI's frames
    };
    // Page and entry are compared apart from the rectangle, so a failure tells whether an index
    // moved to another entry or its entry was packed elsewhere.
    for (const NamedRow& row : ROWS) {
        SCOPED_TRACE(row.index);
        EXPECT_EQ(SPRITE_TABLE[row.index].page, row.page);
        EXPECT_EQ(SPRITE_TABLE[row.index].sub, row.sub);
        EXPECT_EQ(SPRITE_RECTS[row.index], row.rect);
    }
}

struct IndexRun {
    uint32_t first, last;
    uint8_t page;
    uint16_t first_sub;
};

TEST(AtlasTables, RunsOtherModulesAddressByEntry) {
    // The frames in one sheet. The three miner runs start SHEET indices apart and each expects
    // entry 2 first, so the sets repeat the same entries.
    constexpr uint32_t SHEET = SKIN_FRAMES;
    constexpr IndexRun RUNS[] = {
        {FLOORS.first, RAILS.last(), 3, 0},  // the arena cells, floors to rails
        // Three sprite sets sharing one miner sheet.
        {MINER_SETS[0], MINER_SETS[SHEET - 1], 1, 2},
        {MINER_SETS[SHEET], MINER_SETS[2 * SHEET - 1], 1, 2},
        {MINER_SETS[2 * SHEET], MINER_SETS.last(), 1, 2},
        {BALLOON.first, BALLOON.last(), 3, 432},
        {PAINT_OVERLAYS.first, PAINT_OVERLAYS.last(), 3, 514},
        {BOSS_PERFURATRIZ.first, BOSS_PERFURATRIZ.last(), 22, 0},
        {LOBBY_HEROES.first, LOBBY_HEROES.last(), 4, 0},
    };
    for (const IndexRun& run : RUNS)
        for (uint32_t i = run.first; i <= run.last; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(SPRITE_TABLE[i].page, run.page);
            // The offset in the run equals the offset on the page: BOSS_PERFURATRIZ[8] must name
            // entry 0 + 8 = 8.
            EXPECT_EQ(SPRITE_TABLE[i].sub, run.first_sub + (i - run.first));
        }
}

TEST(AtlasTables, EachSkinSheetStartsOnItsPage) {
    // The first sheets open pages 6 to 11; sheets 6 to 8 open page 12, sheet 9 page 13, where
    // its 61st frame steps out to another page.
    const auto sheet = [](uint32_t s) { return SKINS[SKIN_FRAMES * s]; };
    for (uint32_t k = 0; k < 6; ++k) EXPECT_EQ(SPRITE_TABLE[sheet(k)].page, 6 + k) << "sheet " << k;
    EXPECT_EQ(SPRITE_TABLE[sheet(6)].page, 12);
    // One index before sheet 9 is the last frame of sheet 8, so this check and the one for sheet 6
    // fix both ends of the stretch on page 12.
    EXPECT_EQ(SPRITE_TABLE[sheet(9) - 1].page, 12);
    EXPECT_EQ(SPRITE_TABLE[sheet(9)].page, 13);
    // Offsets count from zero, so + 60 is the 61st frame; only its leaving page 13 is checked, not
    // where it goes.
    EXPECT_NE(SPRITE_TABLE[sheet(9) + 60].page, 13);
}

}  // namespace
}  // namespace dunavrel_client::assets
