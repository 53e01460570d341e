// The layout records of the online, leaderboard and option screens, and the viewport they are
// worked out for. Included through menu_screen.hpp.
#pragma once

#include <cstdint>

namespace dunavrel_client::menu_screen {

// The layout of the online and ranked-queue screens (kinds 6 and 7).
struct OnlineGeometry {
    float width = 0, height = 0, cell_width = 0, card_height = 0, x0 = 0, content_width = 0;
    float title_height = 31, avail = 0, side_width = 0, list_width = 0, gap = 0, row_height = 0;
    float extra_height = 0;
    bool touch = false, narrow = false, touch_wide = false;
    friend bool operator==(const OnlineGeometry&, const OnlineGeometry&) = default;
};

// The layout of the leaderboard (kind 8).
struct BoardGeometry {
    float width = 0, height = 0, x0 = 0, content_width = 0, title_height = 31;
    float column_width = 0, column_head = 0, avail = 0, left_width = 0, board_x = 0;
    float board_width = 0, row_font = 0, row_padding = 0, list_font = 0;
    bool touch = false, narrow = false;
    friend bool operator==(const BoardGeometry&, const BoardGeometry&) = default;
};

// The layout of the option pages (kinds 15 and 18): the panel runs from `title_height` down to
// `panel_bottom`; the options page's rows are `row_height` high, the sound test's grid cells
// `cell_height`, `columns` to a grid row.
struct OptionsGeometry {
    float width = 0, height = 0;
    uint32_t columns = 1;
    float cell_width = 0, list_font = 0, x0 = 0, content_width = 0, title_height = 31;
    float avail = 0, size_a = 0, size_b = 0;
    bool touch = false, narrow = false;
    float panel_bottom = 0, row_height = 19, cell_height = 14;
    friend bool operator==(const OptionsGeometry&, const OptionsGeometry&) = default;
};

// The viewport in UI pixels, whole numbers.
struct Viewport {
    uint32_t width = 0;
    uint32_t height = 0;
    friend bool operator==(const Viewport&, const Viewport&) = default;
};

// The geometry records.
[[nodiscard]] OnlineGeometry online_geometry(Viewport viewport, bool touch);
[[nodiscard]] BoardGeometry board_geometry(Viewport viewport, bool touch);
[[nodiscard]] OptionsGeometry options_geometry(Viewport viewport, bool touch);

}  // namespace dunavrel_client::menu_screen
