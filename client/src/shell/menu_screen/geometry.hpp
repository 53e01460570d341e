// The page frame the online, leaderboard and option screens share, their layout records built
// on it, and the viewport they are worked out for. Included through menu_screen.hpp.
#pragma once

#include <cstdint>

namespace dunavrel_client::menu_screen {

// The centred content column of a menu view `view_width` wide: one column (`narrow`) below the
// wide layout's width, 10 (narrow) or 12 narrower than the view and never wider than 560, from
// `left`.
struct ContentColumn {
    float left = 0, width = 0;
    bool narrow = false;
    friend bool operator==(const ContentColumn&, const ContentColumn&) = default;
};
[[nodiscard]] ContentColumn content_column(float view_width);

// The frame every online, leaderboard and option page is laid out in: the view `width` by
// `height`, the content column `content_width` wide from `x0` (at most 560, centred), the title
// band `title_height` high, `avail` the height between the top bar and the footer, and the
// input's and the view's kind.
struct PageFrame {
    float width = 0, height = 0, x0 = 0, content_width = 0, title_height = 31, avail = 0;
    bool touch = false, narrow = false;
    friend bool operator==(const PageFrame&, const PageFrame&) = default;
};

// The layout of the online and ranked-queue screens (kinds 6 and 7).
struct OnlineGeometry : PageFrame {
    float cell_width = 0, card_height = 0, side_width = 0, list_width = 0, gap = 0;
    float row_height = 0, extra_height = 0;
    bool touch_wide = false;
    friend bool operator==(const OnlineGeometry&, const OnlineGeometry&) = default;
};

// The layout of the leaderboard (kind 8).
struct BoardGeometry : PageFrame {
    float column_width = 0, column_head = 0, left_width = 0, board_x = 0;
    float board_width = 0, row_font = 0, row_padding = 0, list_font = 0;
    friend bool operator==(const BoardGeometry&, const BoardGeometry&) = default;
};

// The layout of the option pages (kinds 15 and 18): the panel runs from `title_height` down to
// `panel_bottom`; the options page's rows are `row_height` high, the sound test's grid cells
// `cell_height`, `columns` to a grid row.
struct OptionsGeometry : PageFrame {
    uint32_t columns = 1;
    float cell_width = 0, list_font = 0, size_a = 0, size_b = 0;
    float panel_bottom = 0, row_height = 19, cell_height = 14;
    friend bool operator==(const OptionsGeometry&, const OptionsGeometry&) = default;
};

// The viewport in UI pixels, whole numbers.
struct Viewport {
    uint32_t width = 0;
    uint32_t height = 0;
    friend bool operator==(const Viewport&, const Viewport&) = default;
};

// The page frame and the geometry records, each in its frame.
[[nodiscard]] PageFrame page_frame(Viewport viewport, bool touch);
[[nodiscard]] OnlineGeometry online_geometry(Viewport viewport, bool touch);
[[nodiscard]] BoardGeometry board_geometry(Viewport viewport, bool touch);
[[nodiscard]] OptionsGeometry options_geometry(Viewport viewport, bool touch);

}  // namespace dunavrel_client::menu_screen
