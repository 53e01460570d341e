// The menu's key, gamepad and phone navigation: each frame the focus is repaired, the gate
// checked, the tab step (Q and E, the shoulders, the phones' tab codes) used by the screen, and
// every navigation code handed to the screen's rule or to the list rule; values change only in
// the row actions the queued commands run.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <variant>

#include "client/src/input/input.hpp"
#include "client/src/menu/menu.hpp"
#include "client/src/menu_screen/menu_screen.hpp"
#include "engine/src/app/app.hpp"
#include "engine/src/ecs/commands.hpp"

namespace dunavrel_client::options_screen {

using input::NavAction;
using menu::MenuRow;

// A resource: what the navigation remembers between frames.
struct MenuInputLocal {
    uint64_t controls_player = 0;  // the last player entry focused on the controls screen
    uint64_t trophy_milestone = 0;
    bool trophy_placed = false;
    bool trophy_loaded = false;
    bool trophy_moved = false;
};

// The tab step from this frame's presses: Q (else a left shoulder) -1, E (else a right
// shoulder) +1, and the phones' tab codes (6 -1, 7 and up +1), reduced to its sign.
struct TabPresses {
    bool q = false;
    bool e = false;
    bool left_shoulder = false;
    bool right_shoulder = false;
};
[[nodiscard]] int tab_step(const TabPresses& presses, std::span<const uint8_t> phone_codes);

// Whether a row takes the focus.
[[nodiscard]] bool row_selectable(const MenuRow& row);
// The focus after the repair: the first selectable row from min(focus, n - 1) on, cyclically
// (that start when none is); 0 for no rows.
[[nodiscard]] uint64_t repaired_focus(std::span<const MenuRow> rows, uint64_t focus);
// The first row of the options page's previous or next section; none when there is none.
[[nodiscard]] std::optional<uint64_t> section_focus(std::span<const MenuRow> rows, uint64_t focus,
                                                    int step);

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

// The options page's columns (sections 0 and 1 left, 2 and 3 right) in the wide layout: left
// and right on a row without a value move across at the same place, clamped; left from the
// server field to the left column's last row. None when the code goes on to the list rule.
[[nodiscard]] std::optional<NavOutcome> options_column_step(std::span<const MenuRow> rows,
                                                            uint64_t focus, NavAction code,
                                                            bool wide);

// The rule of the plain lists.
[[nodiscard]] NavOutcome list_focus_step(std::span<const MenuRow> rows, uint64_t focus,
                                         NavAction code);

// Once a frame in the menu (the menu's `run_options_screen`): the focus repaired, the gate, the
// tab step and the navigation codes; moves the focus and queues the row commands.
void run_options_input(dunavrel_engine::SystemCtx& ctx);

// ---- The options page (screen kind 15).

// The page's parts, marked for whoever looks the page over.
struct OptionsPageArea {
    bool one_column = false;
};
struct OptionsCard {
    uint8_t section = 0;
    bool highlighted = false;
};
struct OptionsRowBar {
    uint64_t position = 0;  // in the screen's rows
    bool focused = false;
    bool pressable = false;
};
struct LevelMeterBar {
    uint8_t index = 0;
    bool lit = false;
};

// The page: every section as a card with its rows, in one scrolling column on a narrow view,
// else Game and Audio on the left and Video and Online on the right. Reads the inputs only.
void build_options_page(dunavrel_engine::ChildCommands& parent,
                        const menu_screen::ScreenInputs& in);
// One section's card `width` wide, lit when it holds the shown focus.
void spawn_options_section(dunavrel_engine::ChildCommands& parent,
                           const menu_screen::ScreenInputs& in, uint8_t section,
                           std::span<const std::size_t> positions, float width);
// A card's content `width` wide: the section's title, its rows, and after Video's rows on the
// desktop the preview.
void fill_options_section(dunavrel_engine::ChildCommands& card, const menu_screen::ScreenInputs& in,
                          uint8_t section, float width, std::span<const std::size_t> positions);

// Seams: what holds the menu input back or changes its rule, from modules not built yet;
// false while absent.
// The crate opening shows; this device serves as another game's pad.
struct CrateOpening {
    bool on = false;
};
struct UsedAsController {
    bool on = false;
};
// The clan screen shows a loaded clan outside its join view (the online menu).
struct ClanShown {
    bool on = false;
};

// Inserts `MenuInputLocal`, installs `run_options_input` in the menu's seam and the options page
// among the screen builders, and declares the seams above.
void plugin(dunavrel_engine::App& app);

}  // namespace dunavrel_client::options_screen
