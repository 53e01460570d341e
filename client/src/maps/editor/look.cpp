// What the edited scene shows at a cell: the tile lookup over the overlay, the grid and the
// crate sample; the sprites and tints of a cell; and the outline strips of a rectangle.
#include <cmath>

#include "client/src/maps/editor/canvas/canvas.hpp"
#include "client/src/maps/editor/editor.hpp"
#include "client/src/maps/editor/inputs.hpp"
#include "client/src/maps/editor/look.hpp"

namespace dunavrel_client::editor {
namespace {

using dunavrel_engine::render::LinearColor;

// Only '=' and '@' join; any other tile counts as a gap. The coordinates are signed and wide so
// that column 0 can ask for its neighbour at -1, which reads as '#' unless the overlay holds that
// cell.
bool joins_rail(const EditorDocument& doc, int64_t x, int64_t y) {
    const char32_t c = editor_tile_at(doc, static_cast<int32_t>(x), static_cast<int32_t>(y));
    return c == U'=' || c == U'@';
}

// 0 horizontal, 1 vertical, 2 up-right, 3 up-left, 4 down-right, 5 down-left.
uint32_t rail_piece(const EditorDocument& doc, uint32_t col, uint32_t row) {
    // Widened before the subtraction below: in uint32_t, 0 - 1 would wrap to a huge coordinate.
    const int64_t x = col;
    const int64_t y = row;
    const bool up = joins_rail(doc, x, y - 1);
    const bool down = joins_rail(doc, x, y + 1);
    const bool left = joins_rail(doc, x - 1, y);
    const bool right = joins_rail(doc, x + 1, y);
    // A straight run across wins over whatever lies above or below, so a four-way crossing draws
    // as horizontal.
    if (left && right) return 0;
    // With one side joined, both vertical neighbours make it vertical and a single one makes a
    // corner: left and up give 3, left and down give 5, left alone gives 0.
    if (left) return up && down ? 1 : up ? 3 : down ? 5 : 0;
    if (right) return up && !down ? 2 : up && down ? 1 : down ? 4 : 0;
    // No side neighbour: vertical, even for a rail piece standing alone.
    return 1;
}

// Depends on nothing but the cell's position, so a cell keeps its variant from one call to the
// next. The products wrap in unsigned arithmetic, and cell (0, 0) hashes to 0.
uint32_t cell_hash(uint32_t col, uint32_t row) {
    uint32_t h = (col * 0x9E3779B1u) ^ (row * 0x85EBCA77u);
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    return h;
}

// The themed sheet holds each special floor as a group of four variants, so offsets go in steps of
// 4 and v (0-3) picks within the group. Without a themed sheet, plain is returned and v has no
// effect.
SpriteIndex themed(const ThemeSprites& sprites, uint32_t v, uint32_t offset, SpriteIndex plain) {
    return sprites.themed_floor ? *sprites.themed_floor + v + offset : plain;
}

}  // namespace

char32_t editor_tile_at(const EditorDocument& doc, int32_t x, int32_t y) {
    // The overlay is asked before the bounds check and its answer is final: a '.' found there
    // stays '.', whatever the crate sample says.
    if (!doc.overlay.empty()) {
        const auto found = doc.overlay.find({x, y});
        if (found != doc.overlay.end()) return found->second;
    }
    // Must come before the casts below, which would turn a negative coordinate into a huge index.
    if (x < 0 || y < 0 || x >= doc.map.width || y >= doc.map.height) return U'#';
    const size_t index = static_cast<size_t>(x) + static_cast<size_t>(y) * doc.map.width;
    // Guards against a cell list shorter than width times height.
    if (index >= doc.map.cells.size()) return U'#';
    const char32_t c = doc.map.cells[index];
    if (c != U'.') return c;
    return doc.crate_sample && doc.crate_sample->contains({x, y}) ? U'b' : U'.';
}

std::optional<SpriteIndex> prop_sprite(char32_t c) {
    switch (c) {
        case U'o':
            return 2418;
        case U'/':
            return 2421;
        case U'\\':
            return 2422;
        case U'L':
            return 2425;
        case U'E':
            return 2427;
        case U'K':
            return 2663;
        case U'X':
            return 2664;
        case U'S':
            return 2671;
        case U'D':
            return 2676;
        case U'R':
            return 2761;
        case U'T':
            return 2774;
        case U'P':
            return 2786;
        case U'N':
            return 3676;
        case U'C':
            return 37;
        case U'G':
            return 89;
        default:
            return std::nullopt;
    }
}

// Takes the colour's three low bytes, lowest first as red, and lifts each into 0.5-1.0 so the
// sprite stays bright: byte 0 gives 0.5, 51 gives 0.6, 255 gives 1.0.
LinearColor spawn_miner_tint(char32_t spawn) {
    const uint32_t c = map_char_color(spawn, 255);
    const auto wash = [](uint32_t byte) { return 0.5f + 0.5f * float(byte & 255u) / 255.0f; };
    return LinearColor::srgb(wash(c), wash(c >> 8), wash(c >> 16), 1.0f);
}

// The tile comes from the document, while width and height serve only to tell border walls from
// inner ones.
CellLook editor_cell_look(const EditorDocument& doc, uint32_t width, uint32_t height, uint32_t col,
                          uint32_t row, const ThemeSprites& sprites) {
    const char32_t ch = editor_tile_at(doc, static_cast<int32_t>(col), static_cast<int32_t>(row));
    const uint32_t h = cell_hash(col, row);
    const uint32_t v = h & 3u;
    // Kept apart from look.floor so that the end of the function can tell whether a case replaced
    // the plain floor.
    const SpriteIndex start = sprites.floor + v;
    CellLook look;
    look.floor = start;
    // The checker's two greys, converted to linear light once.
    static const LinearColor EVEN = LinearColor::srgb(0.93f, 0.93f, 0.93f, 1.0f);
    static const LinearColor ODD = LinearColor::srgb(1.0f, 1.0f, 1.0f, 1.0f);
    look.floor_tint = (col + row) % 2 == 0 ? EVEN : ODD;
    const bool border = col == 0 || row == 0 || col + 1 == width || row + 1 == height;
    switch (ch) {
        case U'#':
            // The border picks among three variants; inside, about one wall in five takes the
            // alternate sprite.
            look.over = border ? sprites.border_wall + h % 3
                               : (h % 5 == 0 ? sprites.wall_alt : sprites.wall);
            break;
        case U'.':
            // A '.' that reaches this case is not in the crate sample, so its crate is drawn
            // faint; sampled cells arrive as 'b' and get the opaque one.
            look.over = v == 0 ? sprites.crate_alt : sprites.crate;
            static const LinearColor SAMPLED = LinearColor::srgb(1.0f, 1.0f, 1.0f, 0.45f);
            look.over_tint = SAMPLED;
            break;
        case U'b':
            look.over = v == 0 ? sprites.crate_alt : sprites.crate;
            break;
        case U'1':
        case U'2':
        case U'3':
        case U'4': {
            // The miner standing on the spawn, in a light wash of that player's colour.
            look.over = assets::MINER_BODY.first;
            look.over_tint = spawn_miner_tint(ch);
            break;
        }
        case U'A':
        case U'B':
            look.floor = 2458;
            look.over = 2434;
            static const LinearColor CAGE_B = LinearColor::srgb(0.75f, 0.8f, 1.0f, 1.0f);
            if (ch == U'B') look.over_tint = CAGE_B;
            break;
        case U'>':
            look.floor = 2437;
            break;
        case U'<':
            look.floor = 2437;
            // Both directions share one sprite, mirrored here; '^' does the same with 'v'
            // vertically.
            look.flip_x = true;
            break;
        case U'v':
            look.floor = 2441;
            break;
        case U'^':
            look.floor = 2441;
            look.flip_y = true;
            break;
        case U'~':
            look.floor = 2452;
            break;
        case U'=': {
            const uint32_t k = rail_piece(doc, col, row);
            // For piece 3 and variant 2 this is themed_floor + 14, or 2448 without a themed sheet.
            // The six pieces fill offsets 0-23, which is why '@' starts at 24.
            look.floor = themed(sprites, v, 4 * k, 2445 + k);
            break;
        }
        case U'@':
            look.floor = themed(sprites, v, 24, 2451);
            break;
        case U'n':
            look.floor = themed(sprites, v, 28, 2454);
            break;
        case U's':
            look.floor = themed(sprites, v, 32, 2455);
            break;
        case U'w':
            look.floor = themed(sprites, v, 36, 2456);
            break;
        case U'e':
            look.floor = themed(sprites, v, 40, 2457);
            break;
        default:
            // A character that is no prop leaves over empty, so just the checkered floor shows.
            look.over = prop_sprite(ch);
            break;
    }
    // Special floors are not checkered.
    if (look.floor != start) look.floor_tint = LinearColor::white();
    return look;
}

void push_rect_outline(const ScreenRect& rect, LinearColor colour, std::vector<TintedRect>& list,
                       float thickness) {
    const float x0 = rect.min_x;
    const float y0 = rect.min_y;
    const float x1 = rect.max_x;
    const float y1 = rect.max_y;
    const float hw = (x1 - x0) * 0.5f;
    const float hh = (y1 - y0) * 0.5f;
    // At most half the shorter side, so opposite strips don't overlap, but never under 0.5: a 10
    // by 4 rectangle asked for 3 gets 2. The floor is applied last, so it wins on rectangles
    // thinner than 1.
    const float t = std::fmax(std::fmin(std::fmin(thickness, hw), hh), 0.5f);
    // Sorts the corners, since on very thin rectangles y0 + t can pass y1 - t.
    const auto strip = [&](float ax, float ay, float bx, float by) {
        list.push_back(
            {colour, {std::fmin(ax, bx), std::fmin(ay, by), std::fmax(ax, bx), std::fmax(ay, by)}});
    };
    strip(x0, y0, x1, y0 + t);
    strip(x0, y1 - t, x1, y1);
    // The sides run between the top and bottom strips, so a translucent colour isn't laid twice on
    // the corners.
    strip(x0, y0 + t, x0 + t, y1 - t);
    strip(x1 - t, y0 + t, x1, y1 - t);
}

}  // namespace dunavrel_client::editor
