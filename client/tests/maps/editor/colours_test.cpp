// The flat colours of the layout characters and the map pictures painted from them.
#include <gtest/gtest.h>

#include <cstring>

#include "client/src/maps/editor/canvas/canvas.hpp"
#include "client/src/maps/editor/editor.hpp"

namespace dunavrel_client::editor {
namespace {

// The expected bytes are written red, green, blue, alpha.
struct ColourCase {
    const char* name;
    char32_t c;
    uint8_t theme;
    std::array<uint8_t, 4> bytes;
};

class MapCharColour : public ::testing::TestWithParam<ColourCase> {};

// The colour is one 32-bit number with red in its lowest byte: 150, 144, 170, 255 is 0xFFAA9096.
// Copying its memory gives that order only on a little-endian machine.
TEST_P(MapCharColour, GivesTheBytesRedFirst) {
    const uint32_t colour = map_char_color(GetParam().c, GetParam().theme);
    std::array<uint8_t, 4> bytes{};
    std::memcpy(bytes.data(), &colour, 4);  // the little-endian order pictures take
    EXPECT_EQ(bytes, GetParam().bytes);
}

// The same character can change with the theme: '#' differs between 255 and 8. A theme with no
// colours of its own, such as 40, gives the same wall as 255. Characters without a colour come out
// magenta, so they stand out in a picture instead of passing for a tile.
INSTANTIATE_TEST_SUITE_P(
    Table, MapCharColour,
    ::testing::Values(ColourCase{"WallGaleria", U'#', 255, {150, 144, 170, 255}},
                      ColourCase{"WallCoracao", U'#', 8, {160, 132, 190, 255}},
                      ColourCase{"CratePaiol", U'.', 0, {114, 76, 71, 255}},
                      ColourCase{"FloorAlagada", U'_', 7, {46, 63, 74, 255}},
                      ColourCase{"FixedCrateTermal", U'b', 6, {191, 121, 75, 255}},
                      ColourCase{"WallOfAnUnknownTheme", U'#', 40, {150, 144, 170, 255}},
                      ColourCase{"SpawnOne", U'1', 3, {214, 64, 64, 255}},
                      ColourCase{"SpawnFour", U'4', 255, {168, 84, 199, 255}},
                      ColourCase{"Crystal", U'\\', 1, {110, 225, 255, 255}},
                      ColourCase{"Belt", U'^', 2, {204, 190, 64, 255}},
                      ColourCase{"Geyser", U'w', 6, {120, 240, 210, 255}},
                      ColourCase{"Water", U'~', 7, {64, 136, 232, 255}},
                      ColourCase{"OtherExitIsMagenta", U'Y', 255, {255, 0, 255, 255}},
                      ColourCase{"QuestionIsMagenta", U'?', 4, {255, 0, 255, 255}}),
    [](const auto& info) { return std::string(info.param.name); });

// Rows follow each other without padding, four bytes a pixel: in a picture 9 wide, (1, 1) starts
// at (9 + 1) * 4 = 40. Nothing checks the bounds, so tests assert the size first.
std::array<uint8_t, 4> pixel_at(const MapPicture& p, uint32_t x, uint32_t y) {
    const size_t at = (size_t{y} * p.width + x) * 4;
    return {p.pixels[at], p.pixels[at + 1], p.pixels[at + 2], p.pixels[at + 3]};
}

// Takes the bytes out by shifts, lowest first, so the result doesn't depend on the machine's byte
// order.
std::array<uint8_t, 4> bytes_of(uint32_t colour) {
    return {static_cast<uint8_t>(colour), static_cast<uint8_t>(colour >> 8),
            static_cast<uint8_t>(colour >> 16), static_cast<uint8_t>(colour >> 24)};
}

TEST(MapPicture, ShortRowsAreCompletedWithWalls) {
    // The grid is 3 by 2 cells, and at scale 3 the picture is 9 by 6 pixels. The second row lacks
    // two cells, which must be painted as '#', not left blank or read past the row's end.
    const std::vector<std::u32string> rows = {U"#.#", U"#"};
    const MapPicture p = paint_map_picture(rows, 255, 3);
    ASSERT_EQ(p.width, 9u);
    ASSERT_EQ(p.height, 6u);
    ASSERT_EQ(p.pixels.size(), 9u * 6u * 4u);
    const auto wall = bytes_of(map_char_color(U'#', 255));
    const auto crate = bytes_of(map_char_color(U'.', 255));
    for (uint32_t y = 0; y < 6; ++y)
        for (uint32_t x = 0; x < 9; ++x) {
            // The single '.' is cell (1, 0), which covers pixels 3 to 5 across and 0 to 2 down.
            const bool is_crate = y < 3 && x >= 3 && x < 6;
            EXPECT_EQ(pixel_at(p, x, y), is_crate ? crate : wall) << x << "," << y;
        }
}

TEST(MapPicture, OnePixelPerCellAtScaleOne) {
    std::vector<std::u32string> rows(13, std::u32string(15, U'_'));
    // Marks the very last cell, so a swap of rows and columns or an offset of one would show. The
    // neighbour checked below must still be floor.
    rows[12][14] = U'2';
    const MapPicture p = paint_map_picture(rows, 0, 1);
    EXPECT_EQ(p.width, 15u);
    EXPECT_EQ(p.height, 13u);
    // 15 * 13 * 4 bytes.
    EXPECT_EQ(p.pixels.size(), 780u);
    EXPECT_EQ(pixel_at(p, 14, 12), bytes_of(map_char_color(U'2', 0)));
    EXPECT_EQ(pixel_at(p, 13, 12), bytes_of(map_char_color(U'_', 0)));
}

}  // namespace
}  // namespace dunavrel_client::editor
