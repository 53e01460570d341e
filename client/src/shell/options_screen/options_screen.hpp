// The menu's key, gamepad and phone navigation: each frame the focus is repaired, the gate
// checked, the tab step (Q and E, the shoulders, the phones' tab codes) used by the screen, and
// every navigation code handed to the screen's rule or to the list rule; values change only in
// the row actions the queued commands run.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "client/src/base/settings/settings.hpp"
#include "client/src/base/ui_kit/ui_kit.hpp"
#include "client/src/link/api/api.hpp"
#include "client/src/match/input/input.hpp"
#include "client/src/shell/menu/menu.hpp"
#include "client/src/shell/menu_screen/menu_screen.hpp"
#include "engine/src/app/app.hpp"
#include "engine/src/ecs/commands.hpp"

namespace dunavrel_client::options_screen {

using dunavrel_engine::ChildCommands;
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
// An entry's name as the sound test shows it: a sound's as stored, a music track's without its
// "Music: " prefix and with its first letter upper-cased.
[[nodiscard]] std::string sound_test_label(texts::Language lang, uint64_t entry);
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

// ---- The answers of the friends, shop and online screens.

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

// Operations other modules install for the navigation, each named on the seam board; without a
// writer the answer is neutral: a friend row offers no actions, the shop's grid is one column
// and narrow below 400, no neighbour is of the kind asked, no dialog waits, G opens nothing, the
// online screen's entries and steps are none.
struct Neighbours {
    // The number of actions the friend or request row offers.
    std::size_t (*friend_row_actions)(const dunavrel_engine::World&, const MenuRow& row) = nullptr;

    // The shop panel's layout for the UI size flag and the menu view's size.
    ShopGridShape (*shop_panel_geometry)(bool large, float width, float height) = nullptr;
    // Opens the gift dialog for a cosmetic (its catalogue row).
    void (*open_gift_dialog)(dunavrel_engine::World&, uint64_t cosmetic) = nullptr;
    // The shop's queue of pending dialogs holds an entry.
    bool (*shop_dialog_pending)(const dunavrel_engine::World&) = nullptr;
    // Given whether the neighbour exists and its position among the entries: that position when
    // the previous neighbour is of entry kind 5, the next one is, or the previous one is of kinds
    // 9 to 12.
    std::optional<uint64_t> (*focus_item_kind_is_5)(bool exists, uint64_t position,
                                                    std::span<const NavEntry> entries) = nullptr;
    std::optional<uint64_t> (*focus_item_kind_is_5_alt)(
        bool exists, uint64_t position, std::span<const NavEntry> entries) = nullptr;
    std::optional<uint64_t> (*focus_item_kind_in_9_12)(bool exists, uint64_t position,
                                                       std::span<const NavEntry> entries) = nullptr;

    // The online screen: the entry a code (0 up, 1 down, 2 left, 3 right) leads to from the
    // focused one in the narrow or wide layout.
    std::optional<uint64_t> (*online_focus_step)(std::span<const NavEntry> entries,
                                                 uint64_t focused, uint8_t code,
                                                 bool narrow) = nullptr;
};

// Clears the online menu's status line (nothing changes when there is none).
void clear_menu_notice(dunavrel_engine::World& world);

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
// The gift key, once a frame on the shop: G, or a gamepad's West button, just pressed on a
// focused item card queues the opening of its gift dialog; a gamepad's press opens nothing while
// the shop has a dialog waiting.
void queue_gift_key(dunavrel_engine::Commands commands, const dunavrel_engine::World& world,
                    std::span<const NavEntry> entries, uint64_t focus);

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

// ---- The controls screen (kind 16) and one player's controls page (kind 17).

// Their parts, marked for whoever looks the pages over.
struct ControlsCard {
    uint64_t player = 0;
    bool focused = false;
    bool stacked = false;
};
struct ControlsFigure {};
struct ControlsActionRow {
    menu::MenuRowKind kind = menu::MenuRowKind::RestoreControls;
    bool lit = false;
};
struct PlayerControlsCard {
    uint64_t player = 0;
    bool compact = false;
};
struct BindingCard {
    uint8_t section = 0;  // 53 keyboard, 54 gamepad
    bool highlighted = false;
};
struct BindingRow {
    uint64_t position = 0;  // in the screen's rows
    bool focused = false;
    bool waiting = false;  // the capture pending is this row's
};
struct BindingHintBar {
    bool capturing = false;
};

// What a key cap shows for a bound key: the arrow keys as arrows, any other key by its name.
[[nodiscard]] ui_kit::KeyCapLabel binding_cap_label(settings::Language lang,
                                                    std::optional<settings::KeyCode> key);

inline constexpr uint8_t KEYBOARD_SECTION = 53;
inline constexpr uint8_t GAMEPAD_SECTION = 54;

// The controls screen: a card for each player entry the rows hold, side by side over the bar of
// action rows, or all in one scrolling column on a narrow view; the focused entry's hint under
// the panel.
void build_controls_screen(ChildCommands& parent, const menu_screen::ScreenInputs& in);
// The sound test: the header bar with the track in play and the list of the two grids.
void build_sound_test_screen(ChildCommands& parent, const menu_screen::ScreenInputs& in);
// Player `player`'s card in `layout` (nothing when the rows hold no entry for the player):
// colour, figure, arrow keys, action keys and gamepad; `stacked` lays it out as one line.
void spawn_player_controls_summary(ChildCommands& parent, const menu_screen::ScreenInputs& in,
                                   uint64_t player, const dunavrel_engine::ui::Node& layout,
                                   bool stacked);
// The row of the first entry of `kind` (restore defaults, phone controllers, use as controller)
// in `layout`; nothing when the rows hold none or the kind is another.
void spawn_controls_action_row(ChildCommands& parent, const menu_screen::ScreenInputs& in,
                               menu::MenuRowKind kind, const dunavrel_engine::ui::Node& layout);

// Player `player`'s page: the player card, the keyboard card and the gamepad card with the hint
// bar under it, as three columns or, on a narrow view, one scrolling column.
void build_player_controls_screen(ChildCommands& parent, const menu_screen::ScreenInputs& in,
                                  uint64_t player);
// The page's player card in the caller's `layout`: figure, name, colour and gamepad; `compact`
// puts the texts beside the figure. A player past the fourth looks like the fourth and has no
// gamepad.
void spawn_controls_player_card(ChildCommands& parent, const ui_kit::Kit& kit,
                                const settings::Settings& settings, uint64_t player,
                                const dunavrel_engine::ui::Node& layout, bool compact);
// A card of binding rows: `section` (the keyboard's or the gamepad's) titled, then one row for
// each of `positions` in the screen's rows (past the rows, skipped). `width` wide.
void spawn_binding_section(ChildCommands& parent, const menu_screen::ScreenInputs& in,
                           uint8_t section, std::span<const std::size_t> positions,
                           std::optional<dunavrel_engine::ui::Node> layout, float width);
// The card that says how to rebind, or, while a capture is pending, what the game waits for.
void spawn_binding_hint_bar(ChildCommands& parent, const menu_screen::ScreenInputs& in,
                            float width);

// Seams: what holds the menu input back or changes its rule, written by other modules; false
// while absent.
// This device serves as another game's pad.
struct UsedAsController {
    bool on = false;
};
// The clan screen shows a loaded clan outside its join view (the online menu).
struct ClanShown {
    bool on = false;
};

// ---- The Video preview: a looping blast that shows what flashes, effects and shake do.

// On the preview box: the Video settings it was built with.
struct Preview {
    bool flashes = false;
    uint8_t effects = 0;  // 0 minimal, 1 light, 2 full
    uint8_t shake = 0;    // 0 ..10
    friend bool operator==(const Preview&, const Preview&) = default;
};

// On each node the preview's animation drives.
struct Piece {
    enum class Kind : uint32_t {
        Stage = 0,  // holds everything that shakes
        Dynamite = 1,
        BlastCell = 2,  // `part`: 5 left end, 1 arm, 0 centre, 6 right end
        Miner = 3,
        Flash = 4,  // over the whole box
        Glow = 5,
        Spark = 6,  // flies along (`dx`, `dy`)
    };
    Kind kind = Kind::Stage;
    uint32_t part = 0;
    float dx = 0.0f;
    float dy = 0.0f;
    friend bool operator==(const Piece&, const Piece&) = default;
};

// The scene loops every 2.8 s; the blast goes off 1.6 s in.
inline constexpr float PREVIEW_LOOP_SECS = 2.8f;
inline constexpr float PREVIEW_BLAST_SECS = 1.6f;

// Update, in the menu: shows, moves and colours every `Piece` from the real-time clock and the
// first `Preview`; writes only what differs.
void animate_options_preview(dunavrel_engine::SystemCtx& ctx);

// The miner's sprite for the worn `skin`: a character look's first walking picture, else 148.
[[nodiscard]] uint64_t preview_miner_sprite(const std::optional<std::string>& skin);

// The preview box, 50 high and `width` wide, as the last child of the Video card: the stage with
// floor, blocks, glows, miner, dynamite, blast and sparks, the flash and the caption. None on the
// touch layout.
void spawn_options_preview(ChildCommands& card, const ui_kit::Kit& kit,
                           const settings::Settings& settings, float width);

// ---- Value widgets of the options page's rows.

// The three-way choice strip of `row` (at `position` in the screen's rows): the current option
// framed, gold (white when `focused`), the others muted. Pressing option i moves the focus to
// the row and steps it by i - `current`.
void spawn_choice_strip(ChildCommands& parent, const ui_kit::Kit& kit, const MenuRow& row,
                        uint64_t position, const std::array<std::string, 3>& options,
                        uint8_t current, bool focused);
// The arrow at a row's right end that opens a further screen, white when `focused`, else gold.
dunavrel_engine::EntityCommands spawn_chevron(ChildCommands& parent, const ui_kit::Kit& kit,
                                              bool focused);

// Inserts `MenuInputLocal`, installs `run_options_input` in the menu's seam and the options page
// among the screen builders, declares the seams above and adds `animate_options_preview`.
void plugin(dunavrel_engine::App& app);

}  // namespace dunavrel_client::options_screen
