// The rules every screen shares: the tab step, the options page's sections, and the list rule of
// the plain lists.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "client/src/shell/screen_nav/screen_nav.hpp"

namespace dunavrel_client::screen_nav {
namespace {

// Codes below this one count for nothing in `tab_step`.
constexpr uint8_t PHONE_PREVIOUS_TAB = 6;

int sign(int value) {
    return (value > 0) - (value < 0);
}

}  // namespace

// Returns the index within `list`, not the row position stored there; the first match wins.
std::optional<std::size_t> place_in(std::span<const uint64_t> list, uint64_t focus) {
    const auto it = std::find(list.begin(), list.end(), focus);
    if (it == list.end()) return std::nullopt;
    return static_cast<std::size_t>(it - list.begin());
}

// The keys and shoulders together give at most one step, and so do all the phones. Two phones
// going back and one forward make -1; with E pressed as well the sum is 0 and the tab stays.
int tab_step(const TabPresses& presses, std::span<const uint8_t> phone_codes) {
    const int back = presses.q || presses.left_shoulder ? -1 : 0;
    const int forward = presses.e || presses.right_shoulder ? 1 : 0;
    int phones = 0;
    for (const uint8_t code : phone_codes) {
        if (code == PHONE_PREVIOUS_TAB) --phones;
        if (code > PHONE_PREVIOUS_TAB) ++phones;
    }
    return sign(back + forward + sign(phones));
}

std::optional<uint64_t> section_focus(std::span<const MenuRow> rows, uint64_t focus, int step) {
    const std::vector<menu::RowSection> sections = menu::group_row_sections(rows);
    if (sections.empty()) return std::nullopt;
    const auto count = static_cast<int>(sections.size());
    // A focus in no section counts as being in the first, so a step of 1 leads to the second.
    int section = 0;
    for (int s = 0; s < count; ++s) {
        const auto& at = sections[static_cast<std::size_t>(s)].positions;
        if (std::find(at.begin(), at.end(), focus) != at.end()) {
            section = s;
            break;
        }
    }
    // The remainder of a negative number is negative in C++, hence the added `count`: with 4
    // sections, step -1 from section 0 gives -1, then 3, the last one. Steps wrap at both ends.
    const auto& target =
        sections[static_cast<std::size_t>(((section + step) % count + count) % count)];
    if (target.positions.empty()) return std::nullopt;
    return target.positions.front();
}

// Left and right always become a step of the row here, so rules that move the focus sideways must
// be asked before this one.
NavOutcome list_focus_step(std::span<const MenuRow> rows, uint64_t focus, NavAction code) {
    switch (code) {
        case NavAction::Up:
            return MoveFocus{menu::step_menu_focus(rows, focus, -1)};
        case NavAction::Down:
            return MoveFocus{menu::step_menu_focus(rows, focus, 1)};
        case NavAction::Left:
            return StepRow{-1};
        case NavAction::Right:
            return StepRow{1};
        case NavAction::Confirm:
            return ActivateRow{};
        case NavAction::Back:
            break;
    }
    return DoNothing{};
}

}  // namespace dunavrel_client::screen_nav
