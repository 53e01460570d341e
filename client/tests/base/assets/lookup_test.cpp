// The sprite lookups over a page list of stand-in handles: page resolution and its fallbacks,
// world sizes, nine-slice frames, and the stale test and retargeting of UI images.
#include <gtest/gtest.h>

#include "client/src/base/assets/assets.hpp"

namespace dunavrel_client::assets {
namespace {

using render::AtlasLayout;
using render::Handle;
using render::Image;

// Calls the lookups on a hand-made GameAssets, so no picture is decoded and a handle's number
// alone tells which page was picked. The page count given to stand_in_assets sets the case: all
// pages, one, or none, as before loading. The AtlasLookup tests check what an index resolves to,
// and the AtlasStale tests when a UI image needs changing and what set_atlas_image then writes.
constexpr uint32_t FIRST = FLOORS[0];          // the first sprite index, on page 3
constexpr uint32_t CREATURE = CREATURES_6[0];  // 160 x 136 on a page of scale 0.5

// Pages whose handles are their page numbers (images) and 100 + page (layouts).
GameAssets stand_in_assets(size_t pages) {
    // The page count must not pass PAGE_COUNT, as each page reads its row of ATLAS_SHEETS. A texel
    // measures 0.25 at scale 1, so a page of scale 0.5 gets 0.125.
    GameAssets a;
    for (uint32_t p = 0; p < pages; ++p)
        a.pages.push_back({Handle<Image>{p, 0}, Handle<AtlasLayout>{100 + p, 0},
                           0.25f * ATLAS_SHEETS[p].scale, ATLAS_SHEETS[p].scale});
    // The fallback for an empty page list takes numbers that no page or layout has, so a test can
    // tell it from page 0.
    a.sheet = Handle<Image>{77, 0};
    a.sheet_layout = Handle<AtlasLayout>{177, 0};
    return a;
}

struct SpriteCase {
    const char* name;
    uint64_t index;
    size_t pages;
    uint32_t image;
    uint32_t layout;
    uint32_t sub;
    float texel_scale;
};

TEST(AtlasLookup, SpritesResolveTheirPageOrFallBack) {
    // An index past the table, or on a page not in the list, falls back to page 0. The 1 << 40 row
    // also guards the index's width: cut to 32 bits it would be 0, a valid index.
    constexpr SpriteCase CASES[] = {
        {"first index", FIRST, PAGE_COUNT, 3, 103, 0, 0.25f},
        {"enemy page at half scale", CREATURE, PAGE_COUNT, 20, 120, 0, 0.125f},
        {"past the table", SPRITE_COUNT, PAGE_COUNT, 0, 100, 0, 0.25f},
        {"far past the table", uint64_t{1} << 40, PAGE_COUNT, 0, 100, 0, 0.25f},
        {"page not loaded", FIRST, 1, 0, 100, 0, 0.25f},
        {"no pages at all", UI_FRAMES[0], 0, 77, 177, 0, 0.25f},
    };
    for (const SpriteCase& c : CASES) {
        SCOPED_TRACE(c.name);
        const GameAssets assets = stand_in_assets(c.pages);
        const render::Sprite sprite = atlas_sprite(assets, c.index);
        EXPECT_EQ(sprite.image.index, c.image);
        ASSERT_TRUE(sprite.atlas.has_value());
        EXPECT_EQ(sprite.atlas->layout.index, c.layout);
        EXPECT_EQ(sprite.atlas->index, c.sub);
        EXPECT_EQ(sprite.texel_scale, c.texel_scale);
        EXPECT_EQ(sprite.color, render::LinearColor::white());
        EXPECT_FALSE(sprite.flip_x || sprite.flip_y || sprite.custom_size);

        const ui::ImageNode image = atlas_image(assets, c.index);
        EXPECT_EQ(image.image, sprite.image);
        EXPECT_EQ(image.atlas, sprite.atlas);
        EXPECT_FALSE(image.nine_slice.has_value());
    }
}

TEST(AtlasLookup, WorldSizesComeFromTheTables) {
    EXPECT_EQ(sprite_world_size(FIRST), std::make_pair(16.0f, 16.0f));
    // 160 * 0.125 = 20 and 136 * 0.125 = 17. No assets are passed, so the size does not depend on
    // which pages are loaded.
    EXPECT_EQ(sprite_world_size(CREATURE), std::make_pair(20.0f, 17.0f));
    EXPECT_EQ(sprite_world_size(UI_FRAMES[2]), std::make_pair(16.0f, 12.0f));
    EXPECT_EQ(sprite_world_size(SPRITE_COUNT), std::make_pair(16.0f, 16.0f));
}

TEST(AtlasLookup, IconNodeSlicesByBorderAndPageScale) {
    const GameAssets assets = stand_in_assets(PAGE_COUNT);
    const render::LinearColor tint{0.5f, 0.25f, 1.0f, 0.75f};
    const AtlasIconNode frame = atlas_icon_node(assets, UI_FRAMES[0], tint, 4.0f);
    EXPECT_EQ(frame.node.position_type, ui::PositionType::Absolute);
    for (const ui::Val v : {frame.node.left, frame.node.right, frame.node.top, frame.node.bottom})
        EXPECT_EQ(v, ui::Val::px(0.0f));
    EXPECT_EQ(frame.node.width, ui::Val::automatic());
    EXPECT_EQ(frame.z_index.value, -1);
    EXPECT_EQ(frame.pickable, ui::Pickable::ignore());
    EXPECT_EQ(frame.image.color, tint);
    ASSERT_TRUE(frame.image.nine_slice.has_value());
    // The border of 4 is stored in texels: 4 / 0.25 = 16 here and 4 / 0.125 = 32 on the half-scale
    // page. Multiplying by corner_scale gives 4 again.
    EXPECT_EQ(frame.image.nine_slice->border, (ui::Sides{16.0f, 16.0f, 16.0f, 16.0f}));
    EXPECT_EQ(frame.image.nine_slice->corner_scale, 0.25f);

    const AtlasIconNode enemy = atlas_icon_node(assets, CREATURE, tint, 4.0f);
    EXPECT_EQ(enemy.image.nine_slice->border.left, 32.0f);
    EXPECT_EQ(enemy.image.nine_slice->corner_scale, 0.125f);
}

TEST(AtlasStale, BeforeThePagesLoadOnlyTheIndexCounts) {
    const GameAssets loading = stand_in_assets(0);
    ui::ImageNode with_atlas;
    with_atlas.atlas = render::TextureAtlas{Handle<AtlasLayout>{5, 0}, 0};
    EXPECT_FALSE(atlas_image_stale(loading, with_atlas, FLOORS[0]));
    EXPECT_TRUE(atlas_image_stale(loading, with_atlas, FLOORS[1]));
    set_atlas_image(loading, with_atlas, FLOORS[1]);
    EXPECT_EQ(with_atlas.atlas->index, 1u);
    // With no page to take them from, the layout and the image stay as they were; only the entry
    // number moves on.
    EXPECT_EQ(with_atlas.atlas->layout.index, 5u);
    EXPECT_TRUE(with_atlas.image.is_null());

    ui::ImageNode bare;
    // A node without an atlas has no entry number to compare, so before loading it is not stale
    // and setting it adds nothing.
    EXPECT_FALSE(atlas_image_stale(loading, bare, FLOORS[1]));
    set_atlas_image(loading, bare, FLOORS[1]);
    EXPECT_FALSE(bare.atlas.has_value());
}

TEST(AtlasStale, AfterThePagesLoadTheWholePictureCounts) {
    const GameAssets assets = stand_in_assets(PAGE_COUNT);
    ui::ImageNode shown = atlas_image(assets, CREATURE);
    EXPECT_FALSE(atlas_image_stale(assets, shown, CREATURE));
    shown.color = render::LinearColor{0.2f, 0.3f, 0.4f, 1.0f};
    shown.flip_x = true;
    EXPECT_FALSE(atlas_image_stale(assets, shown, CREATURE));

    ui::ImageNode bare;
    EXPECT_TRUE(atlas_image_stale(assets, bare, CREATURE));

    // Another page: image and layout follow, colour and flips stay.
    EXPECT_TRUE(atlas_image_stale(assets, shown, FIRST));
    // Both sprites are entry 0 of their pages, 20 and 3, so the entry number alone would show no
    // change.
    set_atlas_image(assets, shown, FIRST);
    EXPECT_EQ(shown.image.index, 3u);
    EXPECT_EQ(shown.atlas->layout.index, 103u);
    EXPECT_EQ(shown.atlas->index, 0u);
    EXPECT_TRUE(shown.flip_x);
    EXPECT_EQ(shown.color.r, 0.2f);
    EXPECT_FALSE(atlas_image_stale(assets, shown, FIRST));
}

}  // namespace
}  // namespace dunavrel_client::assets
