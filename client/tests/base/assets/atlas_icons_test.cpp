// The menus' icon run: the symbols each entry stands for (gear, rules, trophy, map, play,
// friends, shop, crate, diamond, coin, lock, clan crest, back, ...), drawn in a fixed order, so
// the run holds many distinct pictures rather than a few repeated by chance; each symbol fills a
// fair share of its cell and carries the dark outline the interface draws around its pictures.
// The campaign menu's pictures are its own and tell their states apart.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <set>
#include <span>
#include <vector>

#include "client/src/base/assets/atlas_tables.hpp"
#include "client/tests/base/assets/atlas_pages.hpp"
#include "engine/src/render/image.hpp"

namespace dunavrel_client::assets {
namespace atlas_icons {

namespace render = dunavrel_engine::render;

// The picture's pixels, transparent ones as zero.
std::vector<uint32_t> icon_pixels(uint32_t index) {
    const render::Image& page = atlas_page_image(SPRITE_TABLE[index].page);
    const SpriteRect r = SPRITE_RECTS[index];
    std::vector<uint32_t> out;
    for (uint32_t y = 0; y < r.height; ++y)
        for (uint32_t x = 0; x < r.width; ++x) {
            const auto p = page.pixel(r.x + x, r.y + y);
            out.push_back(p[3] < 128 ? 0u : (uint32_t{p[0]} << 16 | uint32_t{p[1]} << 8 | p[2]));
        }
    return out;
}

bool dark_outline(uint32_t rgb) {
    return rgb != 0 && (rgb >> 16) < 0x30 && (rgb >> 8 & 0xff) < 0x30 && (rgb & 0xff) < 0x38;
}

TEST(AtlasIcons, TheIconRunDrawsManyDistinctOutlinedSymbols) {
    ASSERT_EQ(UI_ICONS.count, 219u);
    std::set<std::vector<uint32_t>> distinct;
    for (uint32_t k = 0; k < UI_ICONS.count; ++k) {
        SCOPED_TRACE(k);
        const auto px = icon_pixels(UI_ICONS[k]);
        size_t opaque = 0, outline = 0;
        std::set<uint32_t> colours;
        for (const uint32_t p : px) {
            opaque += p != 0 ? 1 : 0;
            outline += dark_outline(p) ? 1 : 0;
            if (p != 0) colours.insert(p);
        }
        EXPECT_GE(opaque, px.size() / 8) << "a speck, not a symbol";
        EXPECT_LE(opaque, px.size() * 4 / 5) << "a block, not a symbol";
        EXPECT_GE(outline, opaque / 20);
        EXPECT_GE(colours.size(), 2u) << "a flat silhouette";
        distinct.insert(px);
    }
    // 45 symbols over the run's 219 entries; a hash over a handful of pictures gave 28.
    EXPECT_GE(distinct.size(), 45u);
    // The order repeats: an entry shows what the entry 45 before it shows.
    EXPECT_EQ(icon_pixels(UI_ICONS[3]), icon_pixels(UI_ICONS[48]));
    EXPECT_NE(icon_pixels(UI_ICONS[3]), icon_pixels(UI_ICONS[5]));
}

// Every sprite index that names the same atlas entry as `index`, itself included.
std::vector<uint32_t> sharing_entry(uint32_t index) {
    std::vector<uint32_t> out;
    for (uint32_t i = 0; i < SPRITE_COUNT; ++i)
        if (SPRITE_TABLE[i].page == SPRITE_TABLE[index].page &&
            SPRITE_TABLE[i].sub == SPRITE_TABLE[index].sub)
            out.push_back(i);
    return out;
}

TEST(AtlasIcons, TheCampaignMenusPicturesAreItsOwnAndTellTheirStatesApart) {
    // The save slots' mine entrances: on entries of their own, at the 44 x 24 shape they are
    // shown at, opaque pictures, each one different.
    std::set<std::vector<uint32_t>> entrances;
    for (uint32_t k = 0; k < CAMPAIGN_SLOT_PICTURES.count; ++k) {
        const uint32_t i = CAMPAIGN_SLOT_PICTURES[k];
        SCOPED_TRACE(i);
        EXPECT_EQ(sharing_entry(i), std::vector<uint32_t>{i});
        EXPECT_EQ(SPRITE_RECTS[i].width * 24, SPRITE_RECTS[i].height * 44);
        EXPECT_EQ(opaque_texels(i), uint32_t{SPRITE_RECTS[i].width} * SPRITE_RECTS[i].height);
        entrances.insert(icon_pixels(i));
    }
    EXPECT_EQ(entrances.size(), CAMPAIGN_SLOT_PICTURES.count);
    // Each plain picture against its highlighted one: the cards, the Start button, the switch.
    for (const auto& [plain, lit] : {std::pair{2468u, 2469u}, {2465u, 2466u}, {2471u, 2472u}}) {
        SCOPED_TRACE(plain);
        EXPECT_NE(icon_pixels(plain), icon_pixels(lit));
        EXPECT_GT(opaque_texels(plain), 0u);
    }
    // The switch is wider than tall, as it is shown.
    EXPECT_GT(SPRITE_RECTS[2471].width, SPRITE_RECTS[2471].height);
}

}  // namespace atlas_icons
}  // namespace dunavrel_client::assets
