// The flat colours of the layout characters, by theme, and the flat pictures of whole maps
// painted from them.
#include <algorithm>
#include <array>

#include "client/src/maps/editor/canvas/canvas.hpp"
#include "client/src/maps/editor/editor.hpp"

namespace dunavrel_client::editor {
namespace {

// Maps layout characters to packed colours and paints whole maps from them. Four characters take
// their colour from a table row chosen by the theme, and the others have one colour in every
// theme. The picture painter calls the character lookup for each cell and unpacks the result into
// bytes, so both agree on a packed layout with red lowest.
struct Rgb {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
};

// Each channel is widened before its shift, so alpha can reach the top byte without signed
// overflow: {1, 2, 3} packs to 0xFF030201.
constexpr uint32_t pack_rgb(Rgb c) {
    return uint32_t{c.r} | (uint32_t{c.g} << 8) | (uint32_t{c.b} << 16) | (uint32_t{255} << 24);
}

// Wall, random crate, free floor, fixed crate; rows by theme byte + 1 (galeria first).
struct ThemeColours {
    Rgb wall;
    Rgb crate;
    Rgb floor;
    Rgb fixed_crate;
};
// The order of the rows is the lookup itself: moving one gives its colours to another theme byte.
constexpr std::array<ThemeColours, 10> THEME_COLOURS = {{
    {{150, 144, 170}, {112, 80, 52}, {62, 54, 80}, {184, 126, 66}},    // galeria
    {{154, 143, 166}, {114, 76, 71}, {69, 55, 59}, {182, 119, 108}},   // paiol
    {{151, 139, 195}, {79, 85, 113}, {60, 51, 101}, {126, 135, 175}},  // cristal
    {{143, 148, 168}, {125, 74, 48}, {56, 59, 69}, {200, 117, 73}},    // britagem
    {{155, 145, 149}, {108, 82, 55}, {66, 57, 55}, {172, 129, 83}},    // escorada
    {{153, 145, 155}, {93, 84, 80}, {64, 56, 62}, {150, 133, 122}},    // ramal
    {{137, 147, 190}, {98, 86, 58}, {54, 58, 81}, {157, 135, 88}},     // gaiolas
    {{172, 126, 205}, {120, 76, 50}, {67, 52, 78}, {191, 121, 75}},    // termal
    {{125, 156, 173}, {100, 85, 57}, {46, 63, 74}, {160, 134, 87}},    // alagada
    {{160, 132, 190}, {122, 98, 60}, {62, 48, 82}, {200, 160, 84}},    // coracao
}};

constexpr Rgb MAGENTA{255, 0, 255};

}  // namespace

uint32_t map_char_color(char32_t c, uint8_t theme) {
    // These four characters must match the cases of the switch below, whose default stands for 'b'
    // alone.
    const bool theme_char = c == U'#' || c == U'.' || c == U'_' || c == U'b';
    if (theme_char) {
        // An unknown theme byte takes the default theme's colours.
        const size_t row = (static_cast<size_t>(theme) + 1) % 256;
        // Adding 1 modulo 256 turns byte 255 into row 0, 0 into row 1 and 8 into row 9; byte 9
        // gives row 10, past the table, and falls back to row 0.
        const ThemeColours& t = THEME_COLOURS[row < THEME_COLOURS.size() ? row : 0];
        switch (c) {
            case U'#':
                return pack_rgb(t.wall);
            case U'.':
                return pack_rgb(t.crate);
            case U'_':
                return pack_rgb(t.floor);
            default:
                return pack_rgb(t.fixed_crate);
        }
    }
    // Set first, so a character without a case below keeps magenta and shows up plainly in the
    // picture.
    Rgb colour = MAGENTA;
    switch (c) {
        case U'/':
        case U'\\':
            colour = {110, 225, 255};
            break;
        case U'1':
            colour = {214, 64, 64};
            break;
        case U'2':
            colour = {61, 120, 219};
            break;
        case U'3':
            colour = {69, 171, 79};
            break;
        case U'4':
            colour = {168, 84, 199};
            break;
        case U'<':
        case U'>':
        case U'^':
        case U'v':
            colour = {204, 190, 64};
            break;
        case U'=':
            colour = {122, 134, 156};
            break;
        case U'@':
            colour = {232, 238, 248};
            break;
        case U'A':
        case U'B':
            colour = {196, 140, 240};
            break;
        case U'C':
            colour = {190, 200, 215};
            break;
        case U'D':
            colour = {150, 110, 70};
            break;
        case U'E':
            colour = {240, 214, 150};
            break;
        case U'G':
            colour = {255, 230, 90};
            break;
        case U'K':
            colour = {255, 210, 60};
            break;
        case U'L':
            colour = {238, 70, 100};
            break;
        case U'N':
            colour = {170, 90, 220};
            break;
        case U'P':
            colour = {40, 220, 200};
            break;
        case U'R':
            colour = {90, 160, 255};
            break;
        case U'S':
            colour = {255, 120, 150};
            break;
        case U'T':
            colour = {255, 80, 60};
            break;
        case U'X':
            colour = {120, 230, 120};
            break;
        case U'e':
        case U'n':
        case U's':
        case U'w':
            colour = {120, 240, 210};
            break;
        case U'o':
            colour = {232, 112, 40};
            break;
        case U'~':
            colour = {64, 136, 232};
            break;
        default:
            break;
    }
    return pack_rgb(colour);
}

// Paints the top pixel line of each row of cells and then copies it downwards, so colours are
// looked up once per cell whatever the scale. No rows, or only empty ones, give an empty pixel
// buffer.
MapPicture paint_map_picture(std::span<const std::u32string> rows, uint8_t theme, uint32_t scale) {
    MapPicture picture;
    // A scale of 0 counts as 1.
    scale = std::max<uint32_t>(scale, 1);
    size_t cells_wide = 0;
    for (const std::u32string& row : rows) cells_wide = std::max(cells_wide, row.size());
    picture.width = static_cast<uint32_t>(cells_wide) * scale;
    picture.height = static_cast<uint32_t>(rows.size()) * scale;
    // The first factor is size_t, so the byte count is not computed in 32 bits where size_t is
    // wider.
    picture.pixels.resize(size_t{picture.width} * picture.height * 4);
    const uint32_t wall = map_char_color(U'#', theme);
    size_t at = 0;
    for (const std::u32string& row : rows) {
        // One line of pixels, repeated for the cell's height.
        const size_t line_start = at;
        for (size_t x = 0; x < cells_wide; ++x) {
            // The index is tested against this row's own length, since cells_wide comes from the
            // longest row.
            const uint32_t colour = x < row.size() ? map_char_color(row[x], theme) : wall;
            for (uint32_t k = 0; k < scale; ++k) {
                // Shifting instead of copying the integer's memory keeps the order R, G, B, A on
                // any machine's byte order.
                picture.pixels[at++] = static_cast<uint8_t>(colour);
                picture.pixels[at++] = static_cast<uint8_t>(colour >> 8);
                picture.pixels[at++] = static_cast<uint8_t>(colour >> 16);
                picture.pixels[at++] = static_cast<uint8_t>(colour >> 24);
            }
        }
        // With 3 cells at scale 2 the line is 6 pixels, 24 bytes, and is copied once more.
        const size_t line_bytes = at - line_start;
        // Starts at 1 because the first line is already painted. The source ends where the first
        // copy begins, so the ranges never overlap, and `at` ends each row at the start of the
        // next.
        for (uint32_t k = 1; k < scale; ++k) {
            std::copy_n(picture.pixels.begin() + static_cast<std::ptrdiff_t>(line_start),
                        line_bytes, picture.pixels.begin() + static_cast<std::ptrdiff_t>(at));
            at += line_bytes;
        }
    }
    return picture;
}

}  // namespace dunavrel_client::editor
