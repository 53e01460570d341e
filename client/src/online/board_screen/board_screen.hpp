// The leaderboard (the menu's screen kind 8): the strip of board tabs (the overall board and one
// per ranked mode), the season selector, the podium of the three best players, the ranked rows of
// the page, the player's own row when the page does not show it, the page selector and the link's
// status. Every control is the face of one of the screen's entries: hovering it focuses the entry,
// pressing it runs the entry's row; the board and the page change in the online menu's record.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/src/base/settings/settings.hpp"
#include "client/src/base/ui_kit/ui_kit.hpp"
#include "client/src/link/api/api.hpp"
#include "client/src/link/online_ui/online_ui.hpp"
#include "client/src/shell/menu_screen/menu_screen.hpp"
#include "engine/src/app/app.hpp"
#include "engine/src/ecs/world.hpp"

namespace dunavrel_client::assets {
struct GameAssets;
}
namespace dunavrel_client::editor::icons {
struct Icons;
}
namespace dunavrel_client::net {
struct Net;
}

namespace dunavrel_client::board_screen {

using Lang = settings::Language;
using menu_screen::BoardGeometry;
using menu_screen::FocusEntry;
using ui_kit::ChildCommands;

// The screen's entry kinds.
inline constexpr uint8_t ENTRY_TABS = 13;
inline constexpr uint8_t ENTRY_SEASON = 14;
inline constexpr uint8_t ENTRY_PODIUM = 15;
inline constexpr uint8_t ENTRY_ROW = 16;
inline constexpr uint8_t ENTRY_OWN_ROW = 17;
inline constexpr uint8_t ENTRY_PAGE = 18;

// ---- The board tabs.

inline constexpr uint8_t TAB_COUNT = 6;
// The tab of a board: 0 the overall board, 1-5 the modes 0-4.
[[nodiscard]] uint8_t board_tab(uint8_t board);
// A tab's label; the battle royale's tab reads "BR" when `room` is below 13 characters of `size`.
[[nodiscard]] std::string_view board_tab_label(Lang lang, uint8_t tab, float room, float size);
// The width of a tab and its label's size and room in a strip of the geometry.
struct TabLayout {
    float width = 0.0f;
    float label_size = 0.0f;
    float label_room = 0.0f;
    friend bool operator==(const TabLayout&, const TabLayout&) = default;
};
[[nodiscard]] TabLayout tab_layout(const BoardGeometry& geometry);

// A board tab pressed (focus value `focus`, tab `tab`): the focus moves to the tabs; another tab
// than the board shown moves the board there, asks for its first page and plays sound 17.
void board_tab_command(dunavrel_engine::World& world, uint64_t focus, int32_t tab);

// ---- What the blocks read.

// Assembled once a build and handed to every block and to the podium.
struct BoardInputs {
    std::vector<FocusEntry> entries;  // the screen's entries
    uint64_t focus = 0;               // an index into them
    const assets::GameAssets* assets = nullptr;
    const editor::icons::Icons* icons = nullptr;
    const online_ui::OnlineUi* online = nullptr;  // none: nothing loaded
    const net::Net* net = nullptr;
    float scroll = 0.0f;  // the drag scroll's offset
    BoardGeometry geometry;
    Lang language = Lang::En;
    bool focus_shown = true;          // false with the touch layout, which draws no focus
    std::optional<std::string> nick;  // the player's name on the boards (`own_nick`)
};
[[nodiscard]] BoardInputs board_inputs(const menu_screen::ScreenInputs& in);

// The index of the first entry of `kind` (with `payload` when given); none without one.
[[nodiscard]] std::optional<uint64_t> entry_index(const BoardInputs& in, uint8_t kind,
                                                  std::optional<uint64_t> payload = std::nullopt);
// The name the player goes by on the boards: the account's nick, else the link's name; none.
[[nodiscard]] std::optional<std::string> own_nick(const BoardInputs& in);

// ---- The selectors' texts.

// The season selector's label and whether it steps (two seasons or more).
struct SelectorText {
    std::string label;
    bool left = false;
    bool right = false;
    friend bool operator==(const SelectorText&, const SelectorText&) = default;
};
[[nodiscard]] SelectorText season_selector(Lang lang, const online_ui::BoardUi& board);
// "Page p/n" with n at least 1 (1 with no page loaded); left from page 2, right before the last.
[[nodiscard]] SelectorText page_selector(Lang lang, const online_ui::BoardUi& board);

// ---- The blocks.

// A row with a label between two arrows (spacers where an arrow is off), for entry `kind`;
// nothing for the podium's and the rows' kinds or when no entry has the kind.
void spawn_board_stepper_row(ChildCommands& parent, const BoardInputs& in, uint8_t kind,
                             std::string label, bool left, bool right, float width);
void spawn_board_season_row(ChildCommands& parent, const BoardInputs& in, float width);
// The page's rows below the podium, or the board's message when the podium holds rows.
void spawn_board_rows(ChildCommands& parent, const BoardInputs& in, float width);
// What the board says in place of its rows: "Loading…" while a page is asked for, the error of a
// page that did not come, "Nobody here yet" without rows; none when it shows rows. It stands on
// the podium while the podium has nobody, else in the rows' place: shown once.
[[nodiscard]] std::optional<std::string> board_message(Lang lang, const online_ui::BoardUi& board);
// One ranked row for entry `kind` (16 with the row's index, or 17 the own row).
void spawn_board_row_card(ChildCommands& parent, const BoardInputs& in, uint8_t kind,
                          uint64_t index, const api::BoardRow& row, float width);
// A divider and the own row.
void spawn_board_own_row(ChildCommands& parent, const BoardInputs& in, const api::BoardRow& row,
                         float width);

// ---- The podium and the league emblems.

// The podium, `width` x `height`: the three best of the board on their pedestals, second, first
// and third from the left; a message and empty places while there are none.
void build_board_screen(ChildCommands& parent, const BoardInputs& in, float width, float height);
// A league's emblem (`league` 0-6) with a pip for each division step below the top league,
// `scale` times its 24 px (32 for the top league); faded when `dim`.
void spawn_league_emblem(ChildCommands& parent, const assets::GameAssets* game, uint8_t league,
                         uint8_t division, bool dim, float scale);

// ---- The screen.

// Kind 8's builder, installed in `menu_screen::ScreenBuilders::leaderboard`.
void build_leaderboard_screen(ChildCommands& root, const menu_screen::ScreenInputs& in);

// The roles of the screen's nodes, for the screen's tests and tools.
enum class BoardRole : uint8_t {
    TabStrip,
    Tab,
    BoardColumn,  // the narrow layout's scrolling column
    LeftColumn,
    RowList,  // the wide layout's scrolling list
    Stepper,
    RowCard,
    Divider,
    Message,
    Podium,
    Place,
    PlaceCard,
    Pedestal,
    Emblem,
    Pips,
    Status,
};
// Marks a node with its role and, for tabs, places, rows and steppers, its entry kind and value.
struct BoardPart {
    BoardRole role = BoardRole::Tab;
    uint64_t value = 0;
};

// Installs the builder (after the menu screen's plugin).
void plugin(dunavrel_engine::App& app);

}  // namespace dunavrel_client::board_screen
