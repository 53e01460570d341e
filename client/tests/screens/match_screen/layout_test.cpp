// Where the picker's blocks and the rules page's groups stand for the panel size.
#include <gtest/gtest.h>

#include <string>

#include "client/src/screens/match_screen/match_screen.hpp"

namespace dunavrel_client::match_screen {
namespace {

struct PickerCase {
    std::string name;
    float width, height;
    bool touch;
    std::size_t rows;
    bool narrow, tall;
    float strip, map_height, players_height, x0, content_width;
};

TEST(PickerLayout, NarrowAndWideViewsPlaceEveryBlock) {
    const PickerCase cases[] = {
        // 399 is narrow: margins of 10, the mode line present, the map section 177 high as
        // the view is too short for the larger one; no players rows leave 72 for the players.
        {"399 narrow, short", 399, 400, false, 0, true, false, 56, 177, 72, 5, 389},
        {"narrow and tall enough for the 200 map", 360, 900, false, 2, true, false, 56, 200, 106, 5,
         350},
        // 400 is wide: margins of 12; with no players rows the body is at least 147 high.
        {"400 wide", 400, 270, false, 0, false, true, 56, 147, 93, 6, 388},
        {"a short wide view gives the 34-pixel strip", 480, 200, false, 2, false, false, 34, 99, 45,
         6, 468},
        {"a tall wide view gives the 56-pixel strip", 800, 450, false, 2, false, true, 56, 168, 114,
         120, 560},
        {"touch", 640, 360, true, 2, false, true, 56, 188, 128, 40, 560},
    };
    for (const PickerCase& c : cases) {
        SCOPED_TRACE(c.name);
        const PickerLayout l = picker_layout(c.width, c.height, c.touch, c.rows);
        EXPECT_EQ(l.narrow, c.narrow);
        EXPECT_EQ(l.tall, c.tall);
        EXPECT_EQ(l.b_present, c.narrow);
        EXPECT_FLOAT_EQ(l.a.height(), c.strip);
        EXPECT_FLOAT_EQ(l.c.height(), c.map_height);
        EXPECT_FLOAT_EQ(l.d.height(), c.players_height);
        EXPECT_FLOAT_EQ(l.x0, c.x0);
        EXPECT_FLOAT_EQ(l.content_width, c.content_width);
        EXPECT_LE(l.content_width, 560.0f);
        // The blocks never overlap: each starts below (or beside) the one before it.
        if (c.narrow) {
            EXPECT_LT(l.a.max_y, l.b.min_y);
            EXPECT_FLOAT_EQ(l.d.min_y, l.c.max_y + 4);
            EXPECT_FLOAT_EQ(l.f.min_y, l.e.max_y + 4);
        } else {
            EXPECT_LE(l.c.max_x + 4, l.d.min_x);
            EXPECT_FLOAT_EQ(l.f.max_y, l.c.max_y);
            EXPECT_FLOAT_EQ(l.e.max_y + 4, l.f.min_y);
            EXPECT_FLOAT_EQ(l.d.max_y + 4, l.e.min_y);
        }
    }
}

TEST(SettingsPageLayout, OneColumnBelow400TwoAbove560AtMost) {
    struct Case {
        float width;
        bool touch;
        bool narrow;
        float content, half;
        uint64_t tiles;
    };
    const Case cases[] = {
        {399, false, true, 389, 192, 15},  // one centred column of 389
        {400, false, false, 388, 192, 7},  // two columns of 192
        {2000, false, false, 560, 278, 10},
        {600, true, false, 560, 278, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        const SettingsPageLayout l = settings_page_layout(c.width, 300, c.touch);
        EXPECT_EQ(l.narrow, c.narrow);
        EXPECT_FLOAT_EQ(l.content_width, c.content);
        EXPECT_FLOAT_EQ(l.half, c.half);
        EXPECT_EQ(l.tiles_per_row, c.tiles);
        EXPECT_FLOAT_EQ(l.left.width(), c.half);
        EXPECT_FLOAT_EQ(l.right.max_x, l.x0 + c.content);
        EXPECT_FLOAT_EQ(l.content_bottom, c.touch ? 285 : 268);
    }
}

}  // namespace
}  // namespace dunavrel_client::match_screen
