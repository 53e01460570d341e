// The controls screens' moves: the player entries over the action bar of the controls screen,
// and the key rows beside the gamepad rows of a player's page.
#include <algorithm>
#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "client/src/shell/screen_nav/moves.hpp"
#include "client/src/shell/screen_nav/screen_nav.hpp"

namespace dunavrel_client::screen_nav {
namespace {

using K = menu::MenuRowKind;
using menu::screen_number;
using menu::ScreenKind;

using moves::first_of;
using moves::move_or_stay;

// Caps the remembered player when focus moves up from the bar, so a larger number such as 7 leads
// to entry 3.
constexpr uint64_t LAST_CONTROLS_PLAYER = 3;

}  // namespace

// An empty result means that none of these rules apply, while DoNothing means the move was handled
// and focus stays. The first covers the narrow layout, Confirm, and a focus that is out of range
// or on some other row.
std::optional<NavOutcome> controls_focus_step(std::span<const MenuRow> rows, uint64_t focus,
                                              NavAction code, bool wide, uint64_t controls_player) {
    if (!wide || code == NavAction::Confirm || focus >= rows.size()) return std::nullopt;
    // Holds the row positions of the actions that are present, in this fixed order and not in row
    // order. Left and right on the bar walk this list, so an absent action is simply stepped over.
    std::vector<uint64_t> bar;
    for (const K kind : {K::RestoreControls, K::PhonePads, K::UseAsPad})
        if (const auto at = first_of(rows, kind)) bar.push_back(*at);
    const MenuRow& row = rows[focus];
    if (row.kind == K::PlayerControls) {
        // The player number the row carries, not its position in the rows. Neighbours are looked
        // up by number, and 0 is tested before subtracting because the unsigned value would wrap.
        const uint64_t p = row.value;
        switch (code) {
            case NavAction::Down:
                return move_or_stay(bar.empty() ? std::nullopt : std::optional{bar.front()});
            case NavAction::Left:
                return move_or_stay(p == 0 ? std::nullopt
                                           : first_of(rows, K::PlayerControls, p - 1));
            case NavAction::Right:
                return move_or_stay(first_of(rows, K::PlayerControls, p + 1));
            default:
                return DoNothing{};
        }
    }
    const std::optional<std::size_t> at = place_in(bar, focus);
    if (!at) return std::nullopt;
    switch (code) {
        case NavAction::Up:
            // Going up returns to the player given by controls_player, not to whichever entry lies
            // above the focused action.
            return move_or_stay(
                first_of(rows, K::PlayerControls, std::min(controls_player, LAST_CONTROLS_PLAYER)));
        case NavAction::Left:
            return move_or_stay(*at == 0 ? std::nullopt : std::optional{bar[*at - 1]});
        case NavAction::Right:
            return move_or_stay(*at + 1 < bar.size() ? std::optional{bar[*at + 1]} : std::nullopt);
        default:
            return DoNothing{};
    }
}

// Up and down run through one loop, all key rows and then all gamepad rows, in either layout. Only
// crossing between the two columns needs the wide one.
std::optional<NavOutcome> player_controls_focus_step(std::span<const MenuRow> rows, uint64_t focus,
                                                     NavAction code, bool wide) {
    if (code == NavAction::Confirm) return std::nullopt;
    std::vector<uint64_t> keys;
    std::vector<uint64_t> pad;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].kind == K::KeyBinding) keys.push_back(i);
        if (rows[i].kind == K::PlayerGamepad || rows[i].kind == K::PadBinding) pad.push_back(i);
    }
    // Positions below keys.size() are key rows and the rest are gamepad rows, which the sideways
    // moves rely on to turn a position into a column index.
    std::vector<uint64_t> order = keys;
    order.insert(order.end(), pad.begin(), pad.end());
    const std::optional<std::size_t> at = place_in(order, focus);
    if (!at) return std::nullopt;
    const std::size_t n = order.size();
    const K kind = rows[focus].kind;
    switch (code) {
        case NavAction::Up:
            // Adding n before subtracting keeps the unsigned value from wrapping at the top: with
            // n = 5 and position 0, (0 + 5 - 1) % 5 = 4, the last row.
            return MoveFocus{order[(*at + n - 1) % n]};
        case NavAction::Down:
            return MoveFocus{order[(*at + 1) % n]};
        case NavAction::Left:
        case NavAction::Right: {
            const bool right = code == NavAction::Right;
            // Left and right change this row's value in both layouts, so focus can't cross to the
            // keys from here. The check has to come before the wide one.
            if (kind == K::PlayerGamepad) return StepRow{static_cast<int8_t>(right ? 1 : -1)};
            if (!wide) return DoNothing{};
            // Crosses to the same position in the other column, clamped to its end: from key 6
            // with five gamepad rows, focus lands on gamepad row 4.
            if (kind == K::KeyBinding && right && !pad.empty())
                return MoveFocus{pad[std::min(*at, pad.size() - 1)]};
            // The position counts the keys first, so they are subtracted to get the place within
            // the gamepad column: with 8 keys, position 10 is gamepad row 2 and leads to key 2.
            if (kind == K::PadBinding && !right && !keys.empty())
                return MoveFocus{keys[std::min(*at - keys.size(), keys.size() - 1)]};
            return DoNothing{};
        }
        default:
            return std::nullopt;
    }
}

// Picks the rules by screen number. Any other screen gets an empty result, and controls_player
// matters only to the first of the two screens.
std::optional<NavOutcome> controls_screens_step(uint64_t screen, std::span<const MenuRow> rows,
                                                uint64_t focus, NavAction code, bool wide,
                                                uint64_t controls_player) {
    if (screen == screen_number(ScreenKind::ControlsScreen))
        return controls_focus_step(rows, focus, code, wide, controls_player);
    if (screen == screen_number(ScreenKind::PlayerControlsScreen))
        return player_controls_focus_step(rows, focus, code, wide);
    return std::nullopt;
}

}  // namespace dunavrel_client::screen_nav
