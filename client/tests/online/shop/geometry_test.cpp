// The shop screen's layout numbers by window width and layout, and what the menu navigation
// reads of them.
#include <gtest/gtest.h>

#include "client/src/online/shop/shop.hpp"
#include "client/src/shell/options_screen/options_screen.hpp"
#include "client/src/shell/screen_nav/screen_nav.hpp"

namespace dunavrel_client::shop {
namespace {

// A row with narrow set stacks the shop: side and grid both take the full content width. Otherwise
// they stand side by side with 6 px between them, as in 148 + 6 + 234 = 388 at width 400. The
// switch lies between 399 and 400.
TEST(ShopGeometry, WidthsGiveTheirColumnsCardsAndColumns) {
    struct Case {
        float width;
        bool touch;
        bool narrow;
        float content;
        float left;
        float side;
        float grid;
        uint64_t columns;
        float card;
    };
    // Content is the window less its margins, capped at 560 and centred: (1440 - 560) / 2 = 440. A
    // card is the grid less its gaps, shared out and rounded down: (234 - 2 * 4) / 3 gives 75. The
    // wide touch row doesn't follow from that 4 px gap, which would give 66 and not 65.
    const Case cases[] = {
        {399, false, true, 389, 5, 389, 389, 4, 94},
        {400, false, false, 388, 6, 148, 234, 3, 75},
        {1440, false, false, 560, 440, 148, 406, 6, 64},
        {1440, true, false, 560, 440, 136, 418, 6, 65},
        {360, false, true, 350, 5, 350, 350, 4, 84},
        // A tiny window still gets two columns; the card width follows unchanged.
        {40, false, true, 30, 5, 30, 30, 2, 13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.width << (c.touch ? " touch" : ""));
        const ShopGeometry g = shop_panel_geometry(c.touch, c.width, 700.0f);
        // The floats are compared exactly, so the layout has to land on whole pixels and not
        // merely near them.
        EXPECT_EQ(g.narrow, c.narrow);
        EXPECT_EQ(g.content_width, c.content);
        EXPECT_EQ(g.left, c.left);
        EXPECT_EQ(g.side_width, c.side);
        EXPECT_EQ(g.grid_width, c.grid);
        EXPECT_EQ(g.columns, c.columns);
        EXPECT_EQ(g.card_width, c.card);
    }
}

TEST(ShopGeometry, TabsContentAndDetailScaleFollowTheLayout) {
    // The bottom margin is 32 px here, 600 - 568, and 15 px on touch, so touch leaves more height
    // for its taller cards.
    const ShopGeometry desk = shop_panel_geometry(false, 800.0f, 600.0f);
    EXPECT_EQ(desk.tab_height, 16.0f);
    EXPECT_EQ(desk.content_top, 51.0f);
    EXPECT_EQ(desk.content_bottom, 568.0f);
    EXPECT_EQ(desk.card_height, 80.0f);
    EXPECT_EQ(desk.gap, 4.0f);
    EXPECT_EQ(desk.detail_scale, 4.0f);

    const ShopGeometry touch = shop_panel_geometry(true, 800.0f, 600.0f);
    EXPECT_EQ(touch.tab_height, 24.0f);
    EXPECT_EQ(touch.content_bottom, 585.0f);
    EXPECT_EQ(touch.card_height, 92.0f);

    // A narrow window has the tallest tabs even without touch, and shows the detail at scale 3 at
    // a height where the wide layout uses 4.
    EXPECT_EQ(shop_panel_geometry(false, 360.0f, 600.0f).tab_height, 30.0f);
    EXPECT_EQ(shop_panel_geometry(false, 360.0f, 600.0f).detail_scale, 3.0f);
    // Content of 185 px (bottom 236, top 51) is short; 186 is not.
    EXPECT_EQ(shop_panel_geometry(false, 800.0f, 268.0f).detail_scale, 3.0f);
    EXPECT_EQ(shop_panel_geometry(false, 800.0f, 269.0f).detail_scale, 4.0f);
}

TEST(ShopGeometry, TheMenuNavigationReadsTheShopsAnswers) {
    dunavrel_engine::App app;
    // The plugin fills in function pointers of this resource, so the resource is put in the world
    // before the plugin is added.
    app.insert_resource(options_screen::Neighbours{});
    app.add_plugin(&plugin, "shop");
    const auto& nav = app.world().resource<options_screen::Neighbours>();
    // The checks below call through these pointers, so a missing one has to stop the test here.
    ASSERT_NE(nav.shop_panel_geometry, nullptr);
    EXPECT_EQ(nav.shop_panel_geometry(false, 1440.0f, 810.0f),
              (screen_nav::ShopGridShape{6, false}));
    EXPECT_EQ(nav.shop_panel_geometry(false, 360.0f, 810.0f), (screen_nav::ShopGridShape{4, true}));
    // The first number of an entry is its kind. The answer is the index of the focused entry, not
    // its last number: focus 1 holds {5, 0, 2} and gives 1.
    const std::vector<screen_nav::NavEntry> entries{{0, 0, 0}, {5, 0, 2}, {10, 0, 0}};
    EXPECT_EQ(nav.focus_item_kind_is_5(true, 1, entries), 1u);
    EXPECT_EQ(nav.focus_item_kind_is_5(false, 1, entries), std::nullopt);
    EXPECT_EQ(nav.focus_item_kind_is_5_alt(true, 2, entries), std::nullopt);
    EXPECT_EQ(nav.focus_item_kind_in_9_12(true, 2, entries), 2u);
    EXPECT_EQ(nav.focus_item_kind_in_9_12(true, 7, entries), std::nullopt) << "past the entries";
    EXPECT_FALSE(nav.shop_dialog_pending(app.world())) << "no toast until the friends' toasts";
}

}  // namespace
}  // namespace dunavrel_client::shop
