// The atlas pages the generator fills: name, size, scale, rectangle count and the cell size its
// pictures are drawn at, plus the few rectangles whose places are fixed. Data only.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace dunavrel_tools::atlas {

inline constexpr uint32_t PAGE_WIDTH = 2048;

struct PageSpec {
    std::string_view name;
    uint32_t height;
    float scale;  // 1, or 0.5 for the campaign enemies drawn at twice the density
    uint16_t rects;
    uint16_t cell_w;  // size of an ordinary picture of the page, in page pixels
    uint16_t cell_h;
};

inline constexpr auto PAGES = std::to_array<PageSpec>({
    {"ui_hd_0", 1384, 1.0f, 392, 64, 64},
    {"world_base_0", 2019, 1.0f, 533, 64, 96},
    {"world_base_1", 2039, 1.0f, 651, 64, 96},
    {"world_base_2", 1178, 1.0f, 517, 64, 64},
    {"lobby_heroes_0", 1735, 1.0f, 56, 200, 240},
    {"tiles_regions_0", 1235, 1.0f, 531, 64, 64},
    {"skins_pack_0", 2039, 1.0f, 651, 64, 96},
    {"skins_pack_1", 2039, 1.0f, 651, 64, 96},
    {"skins_pack_2", 2039, 1.0f, 651, 64, 96},
    {"skins_pack_3", 2039, 1.0f, 651, 64, 96},
    {"skins_pack_4", 2039, 1.0f, 651, 64, 96},
    {"skins_pack_5", 2039, 1.0f, 651, 64, 96},
    {"skins_pack_6", 2039, 1.0f, 651, 64, 96},
    {"skins_pack_7", 292, 1.0f, 67, 64, 96},
    {"campaign_enemies_0", 1858, 0.5f, 82, 128, 136},
    {"campaign_enemies_1", 1972, 0.5f, 107, 128, 136},
    {"campaign_enemies_2", 1924, 0.5f, 110, 128, 136},
    {"campaign_enemies_3", 1981, 0.5f, 116, 128, 136},
    {"campaign_enemies_4", 1933, 0.5f, 130, 128, 136},
    {"campaign_enemies_5", 1950, 0.5f, 146, 128, 136},
    {"campaign_enemies_6", 1992, 0.5f, 163, 128, 136},
    {"campaign_enemies_7", 1631, 0.5f, 149, 128, 136},
    {"boss_perfuratriz_0", 451, 1.0f, 20, 192, 224},
    {"boss_estopim_0", 340, 1.0f, 51, 112, 112},
    {"boss_drusa_0", 734, 1.0f, 58, 144, 144},
    {"boss_mandibula_0", 1151, 1.0f, 34, 224, 224},
    {"boss_cupim_rei_0", 1030, 1.0f, 54, 176, 176},
    {"boss_maria_fumaca_0", 806, 1.0f, 58, 152, 152},
    {"boss_mao_do_poco_0", 998, 1.0f, 43, 192, 192},
    {"boss_salamandra_0", 1216, 1.0f, 67, 176, 176},
    {"boss_bagre_0", 1107, 1.0f, 50, 200, 200},
    {"boss_falso_coracao_0", 1125, 1.0f, 32, 240, 240},
    {"boss_mae_kovarna_0", 1767, 1.0f, 20, 336, 336},
    {"boss_mae_kovarna_1", 1767, 1.0f, 20, 336, 336},
    {"boss_mae_kovarna_2", 516, 1.0f, 46, 120, 120},
    {"story_0", 1798, 1.0f, 8, 800, 448},
    {"story_1", 899, 1.0f, 4, 800, 448},
});

struct FixedRect {
    uint8_t page;
    uint16_t entry;
    uint16_t x, y, w, h;
};

// Pictures whose rectangles other code relies on by position and size.
inline constexpr auto FIXED_RECTS = std::to_array<FixedRect>({
    {0, 0, 196, 1270, 64, 64},
    {0, 2, 1298, 1270, 64, 48},
    {0, 10, 1593, 1335, 40, 40},
    {0, 387, 1233, 1270, 64, 48},
    {3, 0, 1106, 568, 64, 64},
    {20, 0, 1352, 1443, 160, 136},
    {22, 8, 1738, 1, 192, 224},
});

}  // namespace dunavrel_tools::atlas
