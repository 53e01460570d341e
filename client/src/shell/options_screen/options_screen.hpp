// The menu's key, gamepad and phone navigation: each frame the focus is repaired, the gate
// checked, the tab step (Q and E, the shoulders, the phones' tab codes) used by the screen, and
// every navigation code handed to the screen's rule (`screen_nav`) or to the list rule; values
// change only in the row actions the queued commands run. Also the options page, the controls
// pages, the sound test and the Video preview.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "client/src/base/settings/settings.hpp"
#include "client/src/base/ui_kit/ui_kit.hpp"
#include "client/src/match/input/input.hpp"
#include "client/src/shell/menu/menu.hpp"
#include "client/src/shell/menu_screen/menu_screen.hpp"
#include "client/src/shell/screen_nav/screen_nav.hpp"
#include "engine/src/app/app.hpp"
#include "engine/src/ecs/commands.hpp"

namespace dunavrel_client::options_screen {

using dunavrel_engine::ChildCommands;
using input::NavAction;
using menu::MenuRow;
using screen_nav::NavEntry;

// A resource: what the navigation remembers between frames.
struct MenuInputLocal {
    uint64_t controls_player = 0;  // the last player entry focused on the controls screen
    uint64_t trophy_milestone = 0;
    bool trophy_placed = false;
    bool trophy_loaded = false;
    bool trophy_moved = false;
};

// An entry's name as the sound test shows it: a sound's as stored, a music track's without its
// "Music: " prefix and with its first letter upper-cased.
[[nodiscard]] std::string sound_test_label(texts::Language lang, uint64_t entry);

// Operations other modules install for the navigation, each named on the seam board; without a
// writer the answer is neutral: a friend row offers no actions, the shop's grid is one column
// and narrow below 400, no neighbour is of the kind asked, no dialog waits, G opens nothing, the
// online screen's entries and steps are none.
struct Neighbours {
    // The number of actions the friend or request row offers.
    std::size_t (*friend_row_actions)(const dunavrel_engine::World&, const MenuRow& row) = nullptr;

    // The shop panel's layout for the UI size flag and the menu view's size.
    screen_nav::ShopGridShape (*shop_panel_geometry)(bool large, float width,
                                                     float height) = nullptr;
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

// The gift key, once a frame on the shop: G, or a gamepad's West button, just pressed on a
// focused item card queues the opening of its gift dialog; a gamepad's press opens nothing while
// the shop has a dialog waiting.
void queue_gift_key(dunavrel_engine::Commands commands, const dunavrel_engine::World& world,
                    std::span<const NavEntry> entries, uint64_t focus);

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
