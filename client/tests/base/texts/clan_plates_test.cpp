// The clan colours and emblems as a player meets them: the name the clan screen gives a colour
// and the plate the atlas paints for it agree, read from the painted picture's face; the name it
// gives an emblem and the symbol painted on the plate agree, read from the symbol's shape.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "client/src/base/texts/texts.hpp"
#include "tools/atlas/canvas.hpp"
#include "tools/atlas/catalogue.hpp"
#include "tools/atlas/paint.hpp"

namespace dunavrel_client::texts {
namespace {

namespace atlas = dunavrel_tools::atlas;

constexpr uint32_t FIRST_SYMBOL = 10455;
constexpr uint32_t FIRST_PLATE = 10463;

TEST(ClanPlates, EachColourNamePaintsAPlateOfThatColour) {
    using Face = std::function<bool(int r, int g, int b)>;
    const struct {
        std::string_view english;
        Face looks;
    } cases[] = {
        {"Gold", [](int r, int g, int b) { return r > b + 80 && g > b + 50 && r >= g; }},
        {"Red", [](int r, int g, int b) { return r > g + 80 && r > b + 80; }},
        {"Blue", [](int r, int g, int b) { return b > r + 80 && b > g + 40; }},
        {"Green", [](int r, int g, int b) { return g > r + 50 && g > b + 50; }},
        {"Purple", [](int r, int g, int b) { return r > g + 40 && b > g + 40; }},
        {"Orange", [](int r, int g, int b) { return r > g + 50 && g > b + 50; }},
        {"Pink", [](int r, int g, int b) { return r > g + 50 && b > g + 40 && r > b; }},
        {"White", [](int r, int g, int b) { return r > 180 && g > 180 && b > 180; }},
    };
    for (uint32_t color = 0; color < std::size(cases); ++color) {
        SCOPED_TRACE(::testing::Message() << "colour " << color);
        EXPECT_EQ(clan_colour_name(Language::En, color), cases[color].english);
        const uint32_t index = FIRST_PLATE + color;
        atlas::Canvas c(64, 64);
        atlas::paint_picture(c, atlas::picture_of(index, 0), index);
        const atlas::Rgba face = c.get(32, 40);  // below the light top
        EXPECT_TRUE(cases[color].looks(face.r, face.g, face.b))
            << cases[color].english << " painted as " << int{face.r} << "," << int{face.g} << ","
            << int{face.b};
    }
}

atlas::Canvas painted(uint32_t index) {
    atlas::Canvas c(64, 64);
    atlas::paint_picture(c, atlas::picture_of(index, 0), index);
    return c;
}

TEST(ClanPlates, EachEmblemNamePaintsItsSymbol) {
    using Points = std::vector<std::pair<int, int>>;
    // Points of the 64-pixel picture that show the symbol's white ink, and points left bare, that
    // together tell that symbol from the others.
    const struct {
        std::string_view english;
        Points ink;
        Points bare;
    } cases[] = {
        {"Pickaxe", {{32, 40}, {14, 20}, {50, 20}}, {{14, 40}, {50, 44}}},
        {"Dynamite", {{32, 50}, {28, 36}, {44, 10}}, {{14, 26}, {50, 26}, {20, 44}}},
        {"Fire", {{20, 40}, {33, 20}}, {{32, 44}, {12, 14}}},
        {"Bolt", {{30, 30}, {25, 50}}, {{14, 14}, {50, 50}}},
        {"Shield", {{20, 20}, {44, 24}}, {{31, 20}, {12, 50}}},
        {"Trophy", {{32, 50}, {32, 40}, {10, 20}}, {{22, 40}, {15, 20}}},
        {"Gate", {{13, 30}, {32, 30}, {20, 40}}, {{28, 30}, {28, 48}}},
        {"Lock", {{20, 50}, {32, 10}}, {{32, 20}, {32, 37}}},
    };
    const auto ink = [](const atlas::Rgba& p) { return p.a == 255 && p.r > 200 && p.b > 180; };
    for (uint32_t icon = 0; icon < std::size(cases); ++icon) {
        SCOPED_TRACE(::testing::Message() << "emblem " << icon << " " << cases[icon].english);
        EXPECT_EQ(clan_emblem_name(Language::En, icon), cases[icon].english);
        const atlas::Canvas c = painted(FIRST_SYMBOL + icon);
        for (const auto& [x, y] : cases[icon].ink)
            EXPECT_TRUE(ink(c.get(x, y))) << "no ink at " << x << "," << y;
        for (const auto& [x, y] : cases[icon].bare)
            EXPECT_EQ(c.get(x, y).a, 0) << "painted at " << x << "," << y;
    }
}

}  // namespace
}  // namespace dunavrel_client::texts
