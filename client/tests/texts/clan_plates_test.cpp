// The clan colours as a player meets them: the name the clan screen gives a colour and the plate
// the atlas paints for it agree, read from the painted picture's face.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string_view>

#include "client/src/texts/texts.hpp"
#include "tools/atlas/canvas.hpp"
#include "tools/atlas/catalogue.hpp"
#include "tools/atlas/paint.hpp"

namespace dunavrel_client::texts {
namespace {

namespace atlas = dunavrel_tools::atlas;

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

}  // namespace
}  // namespace dunavrel_client::texts
