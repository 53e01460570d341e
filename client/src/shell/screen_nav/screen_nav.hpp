// The menus' navigation rules, screen by screen: where each navigation code (up, down, left,
// right, confirm, back) and each tab step takes the focus over the rows a screen shows, as plain
// functions of the rows, the focus and the layout; the list rule for every other screen.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <variant>
#include <vector>

#include "client/src/link/api/api.hpp"
#include "client/src/match/input/input.hpp"
#include "client/src/shell/menu/menu.hpp"
#include "client/src/shell/menu_screen/menu_screen.hpp"

namespace dunavrel_client::screen_nav {

using input::NavAction;
using menu::MenuRow;

// The tab step from this frame's presses: Q (else a left shoulder) -1, E (else a right
// shoulder) +1, and the phones' tab codes (6 -1, 7 and up +1), reduced to its sign.
struct TabPresses {
    bool q = false;
    bool e = false;
    bool left_shoulder = false;
    bool right_shoulder = false;
};
[[nodiscard]] int tab_step(const TabPresses& presses, std::span<const uint8_t> phone_codes);

// The first row of the options page's previous or next section; none when there is none.
[[nodiscard]] std::optional<uint64_t> section_focus(std::span<const MenuRow> rows, uint64_t focus,
                                                    int step);

// Where `focus` stands in a list of row positions, if it is there.
[[nodiscard]] std::optional<std::size_t> place_in(std::span<const uint64_t> list, uint64_t focus);

// What a screen rule makes of one navigation code.
struct MoveFocus {
    uint64_t focus = 0;
    friend bool operator==(const MoveFocus&, const MoveFocus&) = default;
};
struct StepRow {
    int8_t step = 0;
    friend bool operator==(const StepRow&, const StepRow&) = default;
};
struct ActivateRow {
    friend bool operator==(const ActivateRow&, const ActivateRow&) = default;
};
struct DoNothing {
    friend bool operator==(const DoNothing&, const DoNothing&) = default;
};
using NavOutcome = std::variant<DoNothing, MoveFocus, StepRow, ActivateRow>;

// The home screen's cards: the regular layout, or the compact one (touch, view taller than wide).
[[nodiscard]] NavOutcome home_focus_step(std::span<const MenuRow> rows, uint64_t focus,
                                         NavAction code, bool compact);
// The clan screen's head and members, while the clan is loaded and not in its join view: the
// regular layout, or the compact one.
[[nodiscard]] NavOutcome clan_focus_step(std::span<const MenuRow> rows, uint64_t focus,
                                         NavAction code, bool compact);
// The item toggles of the rules page, `columns` tiles to a grid row: none when the code goes on
// to the list rule.
[[nodiscard]] std::optional<NavOutcome> item_toggle_step(std::span<const MenuRow> rows,
                                                         uint64_t focus, NavAction code,
                                                         uint64_t columns);
// The rules page's tiles to a grid row for the menu view's width and the input device.
[[nodiscard]] uint64_t item_columns(float view_width, bool touch);
// The sound test's entries to a grid row for the menu view's width (as its screen lays them).
[[nodiscard]] uint64_t sound_test_columns(float view_width);
// The sound test's two grids, `columns` entries to a row (focus f is entry f): up and down by a
// row, across from one grid to the other in the same column; left and right by one entry,
// across the grids too. None (the list rule) for confirm.
[[nodiscard]] std::optional<NavOutcome> sound_test_step(uint64_t focus, NavAction code,
                                                        uint64_t columns);

// The options page's columns (sections 0 and 1 left, 2 and 3 right) in the wide layout: left
// and right on a row without a value move across at the same place, clamped; left from the
// server field to the left column's last row. None when the code goes on to the list rule.
[[nodiscard]] std::optional<NavOutcome> options_column_step(std::span<const MenuRow> rows,
                                                            uint64_t focus, NavAction code,
                                                            bool wide);

// The controls screen (kind 16) in the wide layout: the four player entries along the top, the
// bar of restore defaults, phone controllers and use as controller under them; up from the bar
// returns to `controls_player` (capped at 3). The player controls page (kind 17): up and down
// through the key rows then the gamepad rows, wrapping; left and right on the gamepad choice step
// it, and in the wide layout cross between the key rows and the gamepad rows at the same place.
// None when the code goes on to the list rule (as every code on any other screen does).
[[nodiscard]] std::optional<NavOutcome> controls_focus_step(std::span<const MenuRow> rows,
                                                            uint64_t focus, NavAction code,
                                                            bool wide, uint64_t controls_player);
[[nodiscard]] std::optional<NavOutcome> player_controls_focus_step(std::span<const MenuRow> rows,
                                                                   uint64_t focus, NavAction code,
                                                                   bool wide);
[[nodiscard]] std::optional<NavOutcome> controls_screens_step(uint64_t screen,
                                                              std::span<const MenuRow> rows,
                                                              uint64_t focus, NavAction code,
                                                              bool wide, uint64_t controls_player);

// The account screen's columns in the wide layout (the sign-out block left, the account card
// right): up and down within a column, stopping at its ends; left from the card and right from
// the block to the other column's row at the same place, clamped. None when the code goes on to
// the list rule.
[[nodiscard]] std::optional<NavOutcome> account_column_step(std::span<const MenuRow> rows,
                                                            uint64_t focus, NavAction code,
                                                            bool wide);

// ---- The entries the shop, online and leaderboard screens are walked by.

// A shop entry as the navigation walks it: a shop row's tag (the low byte of its value) as the
// kind, its second byte and its argument; every other row is an entry of kind 0. An online or
// leaderboard entry: an online-option row's action code as the kind and its index as payload.
using NavEntry = menu_screen::FocusEntry;

// What the navigation reads of the shop panel's layout: the item grid's columns (0 counts as 1)
// and the narrow layout.
struct ShopGridShape {
    uint32_t columns = 1;
    bool narrow = false;
    friend bool operator==(const ShopGridShape&, const ShopGridShape&) = default;
};

// ---- The screens walked as they are drawn: on these a code no rule takes does nothing and
// confirm activates the focused row.

// The actions of the focused friend or request row: how many, and the selected one (used
// clamped to the last; with none, no action steps).
struct FriendActions {
    std::size_t count = 0;
    uint8_t selected = 0;
};
// The social screen: the guest name, open room and join by code on the left, the sign-in,
// friends and friend entries on the right.
[[nodiscard]] NavOutcome social_focus_step(std::span<const MenuRow> rows, uint64_t focus,
                                           NavAction code, FriendActions actions);
// The friends screen: the add-friend row, the friends, the requests.
[[nodiscard]] NavOutcome friends_focus_step(std::span<const MenuRow> rows, uint64_t focus,
                                            NavAction code, FriendActions actions);
// The first row of the previous or next of the friends screen's sections present; none off a
// section or when that is the focused row.
[[nodiscard]] std::optional<uint64_t> friends_tab_focus(std::span<const MenuRow> rows,
                                                        uint64_t focus, int step);

// The room lobby's focusable rows by line and column, then row position.
struct LobbyPlace {
    uint8_t line = 0;
    uint8_t column = 0;
    uint64_t position = 0;
    friend bool operator==(const LobbyPlace&, const LobbyPlace&) = default;
};
[[nodiscard]] std::vector<LobbyPlace> lobby_order(std::span<const MenuRow> rows);
[[nodiscard]] NavOutcome lobby_focus_step(std::span<const MenuRow> rows, uint64_t focus,
                                          NavAction code);

// The trophy road: the milestone the first focus goes to (signed in: the first reached and not
// claimed; else, or without one, the first not reached; else the last), and its row (row 0
// without one).
[[nodiscard]] std::optional<uint64_t> trophy_first_milestone(const api::TrophyRoadView& road,
                                                             bool signed_in);
[[nodiscard]] uint64_t trophy_first_focus(std::span<const MenuRow> rows,
                                          const api::TrophyRoadView& road, bool signed_in);
// The milestone row three milestones on per tab step, clamped to the ends.
[[nodiscard]] std::optional<uint64_t> trophy_tab_focus(std::span<const MenuRow> rows,
                                                       uint64_t focus, int step);
// The head and milestones: across the road in the wide layout, one column in the narrow one.
// `remembered` is the milestone that last held the focus.
[[nodiscard]] NavOutcome trophy_focus_step(std::span<const MenuRow> rows, uint64_t focus,
                                           NavAction code, bool wide, uint64_t remembered);

// The shop's entries, one per row.
[[nodiscard]] std::vector<NavEntry> shop_entries(std::span<const MenuRow> rows);
// The shop's neighbour checks (see `Neighbours`); a missing one answers no.
struct ShopChecks {
    using Check = std::optional<uint64_t> (*)(bool exists, uint64_t position,
                                              std::span<const NavEntry> entries);
    Check previous_is_5 = nullptr;
    Check next_is_5 = nullptr;
    Check previous_in_9_12 = nullptr;
};
// The shop by the focused entry's kind: the bar, the item grid `shape.columns` wide, the packs,
// the pass and its missions.
[[nodiscard]] NavOutcome shop_focus_step(std::span<const NavEntry> entries, uint64_t focus,
                                         NavAction code, ShopGridShape shape,
                                         const ShopChecks& checks);
// The entry the gift key gifts: the cosmetic of a focused item card.
[[nodiscard]] std::optional<uint64_t> gift_target(std::span<const NavEntry> entries,
                                                  uint64_t focus);

// The leaderboard's entries (see `NavEntry`): the head, the season, the tabs, the list, the own
// row and the pages. A move names an entry index.
[[nodiscard]] NavOutcome leaderboard_focus_step(std::span<const NavEntry> entries, uint64_t focused,
                                                NavAction code, bool narrow);
// The entries of the online and leaderboard screens: one for each online-option row, in row
// order, its kind the row's value and its payload the row's second value.
[[nodiscard]] std::vector<NavEntry> action_entries(std::span<const MenuRow> rows);
// The positions of the rows the online and leaderboard entries come from.
[[nodiscard]] std::vector<uint64_t> action_entry_rows(std::span<const MenuRow> rows);

// The rule of the plain lists.
[[nodiscard]] NavOutcome list_focus_step(std::span<const MenuRow> rows, uint64_t focus,
                                         NavAction code);

}  // namespace dunavrel_client::screen_nav
