// The rules page's item toggles: a grid of tiles inside the page's list, which up, down, left
// and right walk by rows and columns, entered from the item list row and left at its ends.
#include <algorithm>
#include <cmath>

#include "client/src/shell/screen_nav/screen_nav.hpp"

namespace dunavrel_client::screen_nav {
namespace {

using K = menu::MenuRowKind;

}  // namespace

// Whole cells that fit in the column: a narrow content column of width 200 gives floor(193 / 25) =
// 7, or floor(193 / 29) = 6 for touch. The minimum of 1 also keeps a negative width from reaching
// the unsigned cast.
uint64_t item_columns(float view_width, bool touch) {
    const menu_screen::ContentColumn content = menu_screen::content_column(view_width);
    const float column = content.narrow ? content.width : std::floor((content.width - 4.0f) * 0.5f);
    const float cell = touch ? 29.0f : 25.0f;
    return static_cast<uint64_t>(std::max(1.0f, std::floor((column - 7.0f) / cell)));
}

std::optional<NavOutcome> item_toggle_step(std::span<const MenuRow> rows, uint64_t focus,
                                           NavAction code, uint64_t columns) {
    const auto first = std::find_if(rows.begin(), rows.end(),
                                    [](const MenuRow& row) { return row.kind == K::Item; });
    if (first == rows.end() || focus >= rows.size()) return std::nullopt;
    // The grid is the unbroken run of Item rows from `g`, `r` long. `r` is at least 1 because
    // `first` is an Item, so `last` cannot wrap below zero.
    const auto g = static_cast<uint64_t>(first - rows.begin());
    uint64_t r = 0;
    while (g + r < rows.size() && rows[g + r].kind == K::Item) ++r;
    // Zero columns would divide by zero below.
    const uint64_t k = std::max<uint64_t>(columns, 1);
    const uint64_t last = g + r - 1;

    if (rows[focus].kind == K::ItemPreset) {
        if (code == NavAction::Down || code == NavAction::Confirm) return MoveFocus{g};
        return std::nullopt;
    }
    if (focus >= g && focus <= last) {
        const uint64_t d = focus - g;
        switch (code) {
            case NavAction::Confirm:
                return ActivateRow{};
            case NavAction::Up:
                if (d >= k) return MoveFocus{focus - k};
                return g > 0 ? NavOutcome{MoveFocus{g - 1}} : NavOutcome{DoNothing{}};
            case NavAction::Down:
                // With g = 5, r = 7 and k = 3 the grid rows are 5-7, 8-10 and 11. Down from 9
                // finds no tile beneath but a further grid row, so it goes to 11; down from 11
                // leaves for row 12.
                if (d + k < r) return MoveFocus{focus + k};
                if (d / k < (r - 1) / k) return MoveFocus{last};
                if (last + 1 < rows.size()) return MoveFocus{last + 1};
                return MoveFocus{menu::step_menu_focus(rows, focus, 1)};
            case NavAction::Left:
                return focus > g ? NavOutcome{MoveFocus{focus - 1}} : NavOutcome{DoNothing{}};
            case NavAction::Right:
                return focus < last ? NavOutcome{MoveFocus{focus + 1}} : NavOutcome{DoNothing{}};
            default:
                return std::nullopt;
        }
    }
    // Coming back up enters the last grid row at its first column: with g = 5, r = 8, k = 3, row
    // 13 leads to 5 + 7 - 1 = 11.
    if (focus == last + 1 && code == NavAction::Up) return MoveFocus{g + (r - 1) - ((r - 1) % k)};
    return std::nullopt;
}

}  // namespace dunavrel_client::screen_nav
