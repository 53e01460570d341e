// Where the blocks of the two setup pages stand, from the panel size alone.
#include <algorithm>
#include <cmath>

#include "client/src/screens/match_screen/match_screen.hpp"

namespace dunavrel_client::match_screen {
// Computes the block rectangles of both setup pages by plain arithmetic, without touching any
// node. A narrow column stacks the blocks, while a wide one sets them side by side. Sizes are in
// UI pixels, with 31 kept free at the top and 11 plus a touch-dependent inset at the bottom.
PickerLayout picker_layout(float width, float height, bool touch, std::size_t player_rows) {
    PickerLayout l;
    l.width = width;
    l.height = height;
    l.touch = touch;
    const float b = touch ? 4.0f : 21.0f;
    const float f = touch ? 28.0f : 26.0f;
    const float e = touch ? 24.0f : 20.0f;
    const float r = touch ? 22.0f : 15.0f;
    const float q = touch ? 184.0f : 170.0f;
    l.row_height = r;
    const menu_screen::ContentColumn col = menu_screen::content_column(width);
    l.narrow = col.narrow;
    l.content_width = col.width;
    l.x0 = col.left;
    const auto n = static_cast<float>(player_rows);
    const float avail = height - b - 42.0f;
    const float x0 = col.left, cw = col.width;
    if (l.narrow) {
        const float m = (r + 2.0f) * n + 72.0f;
        // s is the whole stack except block c: 56 and 18 for a and b, five gaps of 4, then m, e
        // and f. Block c gets 200 px when there is room to spare, otherwise 177.
        const float s = m + e + f + 94.0f;
        const float p = avail >= s + 210.0f ? 200.0f : 177.0f;
        const float y0 = std::floor(std::max((avail - s - p) / 2.0f, 0.0f)) + 31.0f;
        l.a = {x0, y0, x0 + cw, y0 + 56.0f};
        l.b = {x0, y0 + 60.0f, x0 + cw, y0 + 78.0f};
        l.b_present = true;
        l.c = {x0, y0 + 82.0f, x0 + cw, y0 + 82.0f + p};
        l.d = {x0, l.c.max_y + 4.0f, x0 + cw, l.c.max_y + 4.0f + m};
        l.e = {x0, l.d.max_y + 4.0f, x0 + cw, l.d.max_y + 4.0f + e};
        l.f = {x0, l.e.max_y + 4.0f, x0 + cw, l.e.max_y + 4.0f + f};
        l.tall = false;
        return l;
    }
    const float g = std::max((r + 2.0f) * n + 70.0f + e + f, 147.0f);
    // Without touch, 4 rows give g = 184. A height of 300 leaves avail = 237, which reaches 236
    // but not 244, so the page is tall and h is 48.
    l.tall = avail >= g + 52.0f;
    const float h = avail >= g + 60.0f ? 56.0f : (l.tall ? 48.0f : 34.0f);
    const float body =
        std::floor(std::min(avail - h - 4.0f, std::max((r + 2.0f) * n + 88.0f + e + f, 147.0f)));
    const float y0 = std::floor(std::max((avail - h - 4.0f - body) / 2.0f, 0.0f)) + 31.0f;
    l.a = {x0, y0, x0 + cw, y0 + h};
    const float y1 = y0 + h + 4.0f, y2 = y1 + body;
    l.c = {x0, y1, x0 + cw - q - 4.0f, y2};
    const float right = x0 + cw - q;
    // The right column is laid from the bottom up: f and e have fixed heights, and d takes what
    // remains.
    l.f = {right, y2 - f, x0 + cw, y2};
    l.e = {right, l.f.min_y - 4.0f - e, x0 + cw, l.f.min_y - 4.0f};
    l.d = {right, y1, x0 + cw, l.e.min_y - 4.0f};
    l.b_present = false;
    return l;
}

SettingsPageLayout settings_page_layout(float width, float height, bool touch) {
    SettingsPageLayout l;
    l.width = width;
    l.height = height;
    l.touch = touch;
    const menu_screen::ContentColumn col = menu_screen::content_column(width);
    l.narrow = col.narrow;
    l.content_width = col.width;
    l.half = std::floor((col.width - 4.0f) * 0.5f);
    l.x0 = col.left;
    l.tile = touch ? 26.0f : 22.0f;
    l.row_height = touch ? 26.0f : 25.0f;
    l.bottom_inset = touch ? 4.0f : 21.0f;
    const float column = l.narrow ? col.width : l.half;
    // A column of 207 px with 22 px tiles gives 200 / 25 = 8. The lower bound of 1 rules out a
    // zero count.
    l.tiles_per_row =
        static_cast<uint64_t>(std::max(1.0f, std::floor((column - 7.0f) / (l.tile + 3.0f))));
    l.content_top = 31.0f;
    l.content_bottom = height - l.bottom_inset - 11.0f;
    l.left = {l.x0, 31.0f, l.x0 + l.half, l.content_bottom};
    // Measured from the right edge, so an odd pixel goes to the gap: a width of 301 gives halves
    // of 148 with 5 between them.
    l.right = {l.x0 + col.width - l.half, 31.0f, l.x0 + col.width, l.content_bottom};
    return l;
}

}  // namespace dunavrel_client::match_screen
