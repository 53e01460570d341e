// The sound test's grid rule: the music tracks' grid over the sound effects' grid, walked by
// rows and columns and across from one grid to the other.
#include <algorithm>
#include <cstdint>
#include <optional>

#include "client/src/shell/screen_nav/screen_nav.hpp"

namespace dunavrel_client::screen_nav {
namespace {

constexpr uint64_t TRACKS = menu::MUSIC_ENTRIES;
constexpr uint64_t ENTRIES = menu::SOUND_TEST_ENTRIES;

}  // namespace

uint64_t sound_test_columns(float view_width) {
    const auto width = static_cast<uint32_t>(std::max(view_width, 0.0f));
    return menu_screen::options_geometry(menu_screen::Viewport{width, 0}, false).columns;
}

std::optional<NavOutcome> sound_test_step(uint64_t focus, NavAction code, uint64_t columns) {
    const uint64_t k = std::max<uint64_t>(columns, 1);
    if (focus >= ENTRIES) return std::nullopt;
    const bool music = focus < TRACKS;
    const uint64_t start = music ? 0 : TRACKS;
    const uint64_t length = music ? TRACKS : ENTRIES - TRACKS;
    const uint64_t d = focus - start;
    switch (code) {
        case NavAction::Up: {
            if (d >= k) return MoveFocus{focus - k};
            if (music) return DoNothing{};
            // The music grid's last row, in the same column.
            const uint64_t a = d % k;
            const uint64_t b = k >= TRACKS ? TRACKS - 1 : (TRACKS - 1) % k;
            return MoveFocus{a <= b ? TRACKS - 1 - (b - a) : TRACKS - 1};
        }
        case NavAction::Down: {
            if (d + k < length) return MoveFocus{focus + k};
            if (d / k < (length - 1) / k) return MoveFocus{start + length - 1};
            if (!music) return DoNothing{};
            return MoveFocus{std::min(TRACKS + d % k, ENTRIES - 1)};
        }
        case NavAction::Left:
            return focus > 0 ? NavOutcome{MoveFocus{focus - 1}} : NavOutcome{DoNothing{}};
        case NavAction::Right:
            return focus + 1 < ENTRIES ? NavOutcome{MoveFocus{focus + 1}} : NavOutcome{DoNothing{}};
        default:
            return std::nullopt;
    }
}

}  // namespace dunavrel_client::screen_nav
