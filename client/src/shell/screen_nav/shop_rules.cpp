// The moves of the shop and the leaderboard, over the entries their rows carry: the shop's bar,
// item grid, packs and pass; the board's head, tabs, list and pages.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "client/src/shell/screen_nav/moves.hpp"
#include "client/src/shell/screen_nav/screen_nav.hpp"

namespace dunavrel_client::screen_nav {
namespace {

using K = menu::MenuRowKind;

using moves::move_or_stay;

// The lowest matching index wins, so a kind that occurs several times is reached at its first
// entry. The pick is given the kind alone, not the payload.
std::optional<uint64_t> first_entry_where(std::span<const NavEntry> entries, auto&& pick) {
    for (uint64_t i = 0; i < entries.size(); ++i)
        if (pick(entries[i].kind)) return i;
    return std::nullopt;
}

// A neighbour check of the shop; a missing one answers no.
std::optional<uint64_t> ask(ShopChecks::Check check, bool exists, uint64_t position,
                            std::span<const NavEntry> entries) {
    // With no check set, the neighbour is refused even when it exists. The caller then either
    // stays put or, for kinds 9 to 12, falls back to the bar.
    if (check == nullptr) return std::nullopt;
    // A missing neighbour arrives as position 0, so the exists flag is the one thing that tells it
    // apart from a real entry 0.
    const auto found = check(exists, position, entries);
    // The answer comes from a callback, so an index past the end is dropped here before it can
    // become a focus.
    if (found && *found >= entries.size()) return std::nullopt;
    return found;
}

// The grid: the run of item entries (kinds 3 and 4) from the first one.
struct Grid {
    // Index of the first item among all entries, not within the grid. The valid positions run from
    // start to start + length - 1.
    uint64_t start = 0;
    uint64_t length = 0;
};
// Finds the first item and counts on until another kind breaks the run. Items after such a gap are
// not part of the grid. When a grid is returned its length is at least 1, because the entry at
// start has already matched.
std::optional<Grid> item_grid(std::span<const NavEntry> entries) {
    const auto item = [](uint8_t k) { return k == 3 || k == 4; };
    const auto start = first_entry_where(entries, item);
    if (!start) return std::nullopt;
    Grid g{*start, 0};
    while (g.start + g.length < entries.size() && item(entries[g.start + g.length].kind))
        ++g.length;
    return g;
}

// Treats the run of items as rows of k cells, filled left to right. With start 5, length 7 and 3
// columns, the rows are entries 5 to 7, 8 to 10, and 11 alone.
NavOutcome grid_step(std::span<const NavEntry> entries, uint64_t focus, NavAction code,
                     uint64_t columns) {
    const auto grid = item_grid(entries);
    // An item beyond the first run has no place in this grid, so every direction leaves it where
    // it is. The check also keeps the unsigned subtraction below from wrapping.
    if (!grid || focus < grid->start || focus >= grid->start + grid->length) return DoNothing{};
    // A column count of 0 is raised to 1, since k divides below.
    const uint64_t k = std::max<uint64_t>(columns, 1);
    const uint64_t d = focus - grid->start;
    const uint64_t last = grid->start + grid->length - 1;
    switch (code) {
        case NavAction::Up:
            // From the first row, Up leaves the grid for the entry just before it, whatever the
            // column. In the example, entry 9 goes up to 6, and 6 goes up to 4.
            if (d >= k) return MoveFocus{focus - k};
            if (grid->start > 0) return MoveFocus{grid->start - 1};
            return DoNothing{};
        case NavAction::Down:
            // A cell straight below is taken when there is one. Otherwise a shorter last row is
            // still reached at its final cell: from entry 9, d is 4 and 4 + 3 is not below 7, but
            // row 1 lies above row 2, so focus goes to 11. From the last row nothing moves.
            if (d + k < grid->length) return MoveFocus{focus + k};
            if (d / k < (grid->length - 1) / k) return MoveFocus{last};
            return DoNothing{};
        case NavAction::Left:
            // Left and Right follow the run and not the row, so they wrap over row ends: Left from
            // entry 8 lands on 7. They stop at the two ends of the grid.
            if (focus > grid->start) return MoveFocus{focus - 1};
            return DoNothing{};
        case NavAction::Right:
            if (focus < last) return MoveFocus{focus + 1};
            return DoNothing{};
        default:
            return DoNothing{};
    }
}

// The leaderboard's action codes.
constexpr uint8_t BOARD_HEAD = 13;
// These codes are compared with NavEntry::kind. The shop rules use the same numeric range for
// kinds of their own, so the two sets of entries must not be mixed.
constexpr uint8_t BOARD_SEASON = 14;
constexpr uint8_t BOARD_TAB = 15;
constexpr uint8_t BOARD_ROW = 16;
constexpr uint8_t BOARD_OWN = 17;
constexpr uint8_t BOARD_PAGES = 18;

// Finds the first entry with the code, and with the given payload when one is passed. Without a
// value any payload matches, which suits the codes that are looked up singly.
std::optional<uint64_t> board_entry(std::span<const NavEntry> entries, uint8_t code,
                                    std::optional<uint64_t> value = std::nullopt) {
    for (uint64_t i = 0; i < entries.size(); ++i)
        if (entries[i].kind == code && (!value || entries[i].payload == *value)) return i;
    return std::nullopt;
}

}  // namespace

// ---- The shop.

std::vector<NavEntry> shop_entries(std::span<const MenuRow> rows) {
    // One entry is made for each row, so an entry's index is also its row's index. Rows that are
    // not shop options get a default entry as a placeholder; leaving them out would shift every
    // later focus.
    std::vector<NavEntry> out;
    out.reserve(rows.size());
    for (const MenuRow& row : rows) {
        if (row.kind == K::ShopOption)
            out.push_back(NavEntry{static_cast<uint8_t>(row.value & 0xFF), row.sub, row.value2});
        else
            out.push_back(NavEntry{});
    }
    return out;
}

// Picks the move from the kind of the focused entry, the direction and the layout. Targets are
// optional indices, and move_or_stay turns them into an outcome. Grid items are handed on to
// grid_step, and some sideways or upward moves first ask the neighbour checks.
NavOutcome shop_focus_step(std::span<const NavEntry> entries, uint64_t focus, NavAction code,
                           ShopGridShape shape, const ShopChecks& checks) {
    // Confirm is answered before the bounds check, so it activates whatever the focus value is.
    if (code == NavAction::Confirm) return ActivateRow{};
    if (focus >= entries.size()) return DoNothing{};
    const auto previous = focus > 0 ? std::optional<uint64_t>(focus - 1) : std::nullopt;
    const auto next =
        focus + 1 < entries.size() ? std::optional<uint64_t>(focus + 1) : std::nullopt;
    // The bar is entered at its first kind 0 entry, not at the one the focus left earlier.
    const auto bar = first_entry_where(entries, [](uint8_t k) { return k == 0; });
    const bool narrow = shape.narrow;
    const uint8_t kind = entries[focus].kind;
    const bool up = code == NavAction::Up;
    const bool down = code == NavAction::Down;
    const bool left = code == NavAction::Left;
    const bool right = code == NavAction::Right;
    switch (kind) {
        case 0:
        case 1:
        case 6:
            // The three kinds differ only in Up: kind 0 stays, kind 1 goes to the bar, and kind 6
            // goes to the entry before it.
            if (up)
                return kind == 0 ? NavOutcome{DoNothing{}}
                                 : move_or_stay(kind == 1 ? bar : previous);
            if (down) return move_or_stay(next);
            // Up and Down have returned by now, so what is left changes the row's own value: Left
            // gives -1, any other code gives 1.
            return StepRow{static_cast<int8_t>(left ? -1 : 1)};
        case 2:
            return up ? move_or_stay(bar) : NavOutcome{DoNothing{}};
        case 3:
        case 4:
            return grid_step(entries, focus, code, shape.columns);
        case 5:
            if (up) return move_or_stay(bar);
            // Down jumps over the remaining kind 5 entries to the first kind 6.
            if (down)
                return move_or_stay(first_entry_where(entries, [](uint8_t k) { return k == 6; }));
            if (left)
                return move_or_stay(
                    ask(checks.previous_is_5, previous.has_value(), previous.value_or(0), entries));
            // Reached for Right, as the other directions have returned. The check decides whether
            // the next entry belongs to the same group, which keeps focus from sliding into
            // another part of the shop.
            return move_or_stay(ask(checks.next_is_5, next.has_value(), next.value_or(0), entries));
        case 7:
            // In the narrow layout Left does nothing here; in the wide one it acts like Up.
            if (up || (left && !narrow)) return move_or_stay(previous);
            return DoNothing{};
        case 8:
            if (up) return move_or_stay(bar);
            if (down) return move_or_stay(next);
            // Kind 8 and kinds 9 to 12 are linked sideways only in the wide layout. Right goes to
            // the first of 9 to 12, and Left from any of those comes back to the first kind 8.
            if (right && !narrow)
                return move_or_stay(
                    first_entry_where(entries, [](uint8_t k) { return k >= 9 && k <= 12; }));
            return DoNothing{};
        case 9:
        case 10:
        case 11:
        case 12:
            if (up) {
                if (narrow) return move_or_stay(previous);
                // In the wide layout Up goes to the previous entry only if the check accepts it;
                // otherwise it goes to the bar. The narrow layout takes the previous entry
                // unasked.
                const auto pass = ask(checks.previous_in_9_12, previous.has_value(),
                                      previous.value_or(0), entries);
                return move_or_stay(pass ? pass : bar);
            }
            if (down) return move_or_stay(next);
            if (left && !narrow)
                return move_or_stay(first_entry_where(entries, [](uint8_t k) { return k == 8; }));
            return DoNothing{};
        default:
            // These kinds form a plain sequence: Up and Left go back one entry, the other
            // directions go on one.
            if (kind >= 13 && kind <= 21) return move_or_stay(up || left ? previous : next);
            return DoNothing{};
    }
}

// Only a kind 4 entry yields a target, which is its payload. Kind 3 shares the grid with it but
// gives none, as does a focus past the end.
std::optional<uint64_t> gift_target(std::span<const NavEntry> entries, uint64_t focus) {
    if (focus >= entries.size() || entries[focus].kind != 4) return std::nullopt;
    return entries[focus].payload;
}

// ---- The leaderboard.

std::vector<NavEntry> action_entries(std::span<const MenuRow> rows) {
    // Unlike shop_entries, this skips the other rows, so an entry's index is not its row's index.
    // action_entry_rows supplies the way back.
    std::vector<NavEntry> out;
    for (const MenuRow& row : rows)
        if (row.kind == K::OnlineOption)
            out.push_back(NavEntry{static_cast<uint8_t>(row.value), 0, row.value2});
    return out;
}

// Uses the same filter and order as action_entries, and the two must stay in step. If only rows 1
// and 3 are online options, the result is {1, 3}, and focus 1 among the entries means row 3.
std::vector<uint64_t> action_entry_rows(std::span<const MenuRow> rows) {
    std::vector<uint64_t> out;
    for (uint64_t i = 0; i < rows.size(); ++i)
        if (rows[i].kind == K::OnlineOption) out.push_back(i);
    return out;
}

// Works on entry indices, not row indices. The parts of the board are looked up anew on every
// call, so absent ones simply drop out of the routes below.
NavOutcome leaderboard_focus_step(std::span<const NavEntry> entries, uint64_t focused,
                                  NavAction code, bool narrow) {
    if (code == NavAction::Confirm) return ActivateRow{};
    if (focused >= entries.size()) return DoNothing{};
    std::vector<uint64_t> tabs;
    // The tabs are walked in payload order 1, 0, 2, wherever they stand among the entries. With
    // payloads 0, 1, 2 at entries 2, 3, 4, the list is {3, 2, 4}, so Right from entry 3 goes to 2.
    // A missing tab is left out.
    for (const uint64_t value : {uint64_t{1}, uint64_t{0}, uint64_t{2}})
        if (const auto tab = board_entry(entries, BOARD_TAB, value)) tabs.push_back(*tab);
    std::vector<uint64_t> list;
    for (uint64_t i = 0; i < entries.size(); ++i)
        if (entries[i].kind == BOARD_ROW) list.push_back(i);
    const auto own = board_entry(entries, BOARD_OWN);
    const auto pages = board_entry(entries, BOARD_PAGES);
    const auto head = board_entry(entries, BOARD_HEAD);
    const auto season = board_entry(entries, BOARD_SEASON);
    const auto all_tab = board_entry(entries, BOARD_TAB, 0);
    // The way into the list area: the first row, else the own row, else the pages.
    const std::optional<uint64_t> first = !list.empty() ? std::optional<uint64_t>(list.front())
                                          : own         ? own
                                                        : pages;
    const std::optional<uint64_t> last_tab =
        tabs.empty() ? std::nullopt : std::optional<uint64_t>(tabs.back());
    // Up from the own row without a list, and from the pages without either.
    const auto above_list = narrow ? all_tab : head;
    switch (entries[focused].kind) {
        case BOARD_HEAD:
            // The narrow layout goes through the season entry on its way down, while the wide one
            // goes straight to the list area.
            if (code == NavAction::Down) return move_or_stay(narrow ? season : first);
            if (code == NavAction::Left || code == NavAction::Right)
                return StepRow{static_cast<int8_t>(code == NavAction::Left ? -1 : 1)};
            return DoNothing{};
        case BOARD_SEASON:
            if (code == NavAction::Up) return move_or_stay(head);
            if (code == NavAction::Down) return move_or_stay(all_tab ? all_tab : first);
            // Every code other than Up, Down and Confirm steps the season, with Left alone going
            // back.
            return StepRow{static_cast<int8_t>(code == NavAction::Left ? -1 : 1)};
        case BOARD_TAB: {
            if (code == NavAction::Up) return move_or_stay(season);
            if (code == NavAction::Down)
                return narrow ? move_or_stay(first) : NavOutcome{DoNothing{}};
            // A tab whose payload is not 0, 1 or 2, or a second tab with the same payload, is not
            // in the list and does not move sideways.
            const auto at = place_in(tabs, focused);
            if (!at) return DoNothing{};
            if (code == NavAction::Left)
                return *at > 0 ? NavOutcome{MoveFocus{tabs[*at - 1]}} : NavOutcome{DoNothing{}};
            if (*at + 1 < tabs.size()) return MoveFocus{tabs[*at + 1]};
            // In the wide layout the list area follows the last tab, so Right carries on into it.
            // Left from the list area returns to that same last tab.
            return narrow ? NavOutcome{DoNothing{}} : move_or_stay(first);
        }
        case BOARD_ROW: {
            // The list holds every entry of this kind, so the focused one is found and the
            // fallback 0 is not needed in practice.
            const std::size_t at = place_in(list, focused).value_or(0);
            if (code == NavAction::Up) {
                if (at > 0) return MoveFocus{list[at - 1]};
                // Above the first row, the narrow layout has the tabs, or the season when there is
                // no tab with payload 0. The wide layout goes to the head.
                if (narrow) return move_or_stay(all_tab ? all_tab : season);
                return move_or_stay(head);
            }
            if (code == NavAction::Down) {
                if (at + 1 < list.size()) return MoveFocus{list[at + 1]};
                return move_or_stay(own ? own : pages);
            }
            if (code == NavAction::Left && !narrow) return move_or_stay(last_tab);
            return DoNothing{};
        }
        case BOARD_OWN:
            if (code == NavAction::Up)
                return move_or_stay(!list.empty() ? std::optional<uint64_t>(list.back())
                                                  : above_list);
            if (code == NavAction::Down) return move_or_stay(pages);
            if (code == NavAction::Left && !narrow) return move_or_stay(last_tab);
            return DoNothing{};
        case BOARD_PAGES:
            if (code == NavAction::Up) {
                // Up retraces the area from below: the own row, then the last list row, then
                // whatever stands above the list.
                if (own) return MoveFocus{*own};
                if (!list.empty()) return MoveFocus{list.back()};
                return move_or_stay(above_list);
            }
            if (code == NavAction::Left || code == NavAction::Right)
                return StepRow{static_cast<int8_t>(code == NavAction::Left ? -1 : 1)};
            return DoNothing{};
        default:
            return DoNothing{};
    }
}

}  // namespace dunavrel_client::screen_nav
