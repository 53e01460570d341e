// The shop's scroll rule and its remembered focus: a card kept in view by its row, the filter
// row and the narrow detail panel above the grid, the Diamonds and Pass entries, and the entry
// the screen highlights.
#include <gtest/gtest.h>

#include <vector>

#include "client/src/shell/menu_screen/menu_screen.hpp"
#include "client/src/shell/menu_screen/steps.hpp"
#include "protocol/src/catalogue/cosmetics_table.hpp"

namespace dunavrel_client::menu_screen {
namespace {

ShopGeometry wide_four() {
    ShopGeometry g;
    g.columns = 4;
    g.card_height = 80.0f;
    g.gap = 4.0f;
    g.content_top = 51.0f;
    g.content_bottom = 238.0f;
    return g;
}

std::vector<FocusEntry> cards(uint64_t n, bool filter) {
    std::vector<FocusEntry> out{FocusEntry{0, 0, 0}};
    if (filter) out.push_back(FocusEntry{1, 0, 0});
    for (uint64_t i = 0; i < n; ++i) out.push_back(FocusEntry{4, 0, i});
    return out;
}

TEST(ShopScroll, CardsByRow) {
    const ShopGeometry g = wide_four();
    const auto list = cards(12, false);
    // The fifth card of four columns is on row 1: top 80 + 4 + 3 = 87, bottom 167 in a view of
    // 187 (margin 4): in view from 0; from 200 it scrolls up to its top less the margin.
    EXPECT_EQ(shop_scroll(g, 0, list, 5, 0.0f, false), 0.0f);
    EXPECT_EQ(shop_scroll(g, 0, list, 5, 200.0f, false), 83.0f);
    // Row 2 (the ninth card) ends at 251: scrolled so it ends 4 above the view's foot.
    EXPECT_EQ(shop_scroll(g, 0, list, 9, 0.0f, false), 251.0f - 183.0f);
    // The filter row shortens the view by 16 (25 touch), the narrow panel by 116 more.
    const auto filtered = cards(12, true);
    EXPECT_EQ(shop_scroll(g, 0, filtered, 10, 0.0f, false), 251.0f - 167.0f);
    ShopGeometry narrow = g;
    narrow.narrow = true;
    narrow.touch = true;
    EXPECT_EQ(shop_scroll(narrow, 1, filtered, 10, 0.0f, false),
              keep_in_view(171.0f, 80.0f, 238.0f - 51.0f - 116.0f - 25.0f, 0.0f, 4.0f));
    // Off the item tabs, past the entries or on a header the offset stays.
    EXPECT_EQ(shop_scroll(g, 3, list, 9, 33.0f, false), 33.0f);
    EXPECT_EQ(shop_scroll(g, 0, list, 99, 33.0f, false), 33.0f);
    EXPECT_EQ(shop_scroll(g, 0, list, 0, 33.0f, false), 33.0f);
}

TEST(ShopScroll, DiamondsAndPassEntries) {
    ShopGeometry g = wide_four();
    g.narrow = true;
    const std::vector<FocusEntry> diamonds{{0, 0, 0}, {5, 0, 0}, {5, 0, 1},
                                           {5, 0, 2}, {6, 0, 0}, {7, 0, 0}};
    const float v = g.content_bottom - g.content_top;
    EXPECT_EQ(shop_scroll(g, 3, diamonds, 3, 0.0f, false),
              keep_in_view(2.0f * 44.0f, 40.0f, v, 0.0f, 4.0f));
    EXPECT_EQ(shop_scroll(g, 3, diamonds, 5, 0.0f, false),
              keep_in_view(3.0f * 44.0f + 12.0f + 76.0f, 76.0f, v, 0.0f, 4.0f));
    g.narrow = false;
    EXPECT_EQ(shop_scroll(g, 3, diamonds, 5, 10.0f, false), 10.0f);  // wide: no scrolling
    // The pass: kinds 9-12 count on the wide layout, 24 (34 large) and 16 high, 2 apart.
    const std::vector<FocusEntry> pass{{0, 0, 0},  {8, 0, 0},  {9, 0, 0}, {9, 1, 0},
                                       {10, 0, 0}, {12, 3, 0}, {12, 4, 0}};
    EXPECT_EQ(shop_scroll(g, 2, pass, 6, 0.0f, false),
              keep_in_view(26.0f * 2 + 18.0f + 26.0f, 24.0f, v, 0.0f, 4.0f));
    EXPECT_EQ(shop_scroll(g, 2, pass, 6, 0.0f, true),
              keep_in_view(36.0f * 2 + 18.0f + 36.0f, 34.0f, v, 0.0f, 4.0f));
}

TEST(ShopFocusMemory, ChoosesTheEntryToHighlight) {
    const std::vector<FocusEntry> list{{0, 0, 0}, {1, 0, 0}, {3, 0, 0}, {4, 0, 7}, {4, 0, 9}};
    ShopFocusFacts facts;
    // The focused grid entry first.
    EXPECT_EQ(remembered_shop_focus(list, 4, std::nullopt, facts), (ShopMemory{0, list[4]}));
    // Else the remembered entry of the tab, while the list holds it.
    const ShopMemory kept{0, FocusEntry{4, 0, 7}};
    EXPECT_EQ(remembered_shop_focus(list, 0, kept, facts), kept);
    const ShopMemory gone{0, FocusEntry{4, 0, 8}};
    EXPECT_EQ(remembered_shop_focus(list, 0, gone, facts), (ShopMemory{0, list[2]}));
    const ShopMemory other_tab{1, FocusEntry{4, 0, 9}};
    EXPECT_EQ(remembered_shop_focus(list, 0, other_tab, facts), (ShopMemory{0, list[2]}));
    // Else the worn item of the filter's kind.
    facts.worn_id = std::string(dunavrel_protocol::COSMETICS[9].id);
    EXPECT_EQ(remembered_shop_focus(list, 0, std::nullopt, facts), (ShopMemory{0, list[4]}));
    // No grid entry: nothing chosen.
    EXPECT_FALSE(remembered_shop_focus(std::vector<FocusEntry>{{0, 0, 0}}, 0, kept, facts));
}

}  // namespace
}  // namespace dunavrel_client::menu_screen
