// The menu's screen system: every frame it works out what the current screen shows, and only
// when that differs from the screen on display it builds the screen anew, its panel under the
// top bar and the key-hint footer along the bottom.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "client/src/base/map_thumb/map_thumb.hpp"
#include "client/src/base/settings/settings.hpp"
#include "client/src/base/texts/texts.hpp"
#include "client/src/base/ui_kit/ui_kit.hpp"
#include "client/src/link/online_ui/online_ui.hpp"
#include "client/src/match/arena_picture/arena_picture.hpp"
#include "client/src/match/session/session.hpp"
#include "client/src/match/touch/touch.hpp"
#include "client/src/shell/menu/menu.hpp"
#include "engine/src/app/app.hpp"
#include "engine/src/ecs/commands.hpp"
#include "engine/src/ecs/world.hpp"

// Exported with this header: the layout records, the shop's layout and the screen signature.
#include "client/src/shell/menu_screen/geometry.hpp"
#include "client/src/shell/menu_screen/shop_geometry.hpp"
#include "client/src/shell/menu_screen/signature.hpp"

namespace dunavrel_client::assets {
struct GameAssets;
}
namespace dunavrel_client::editor::icons {
struct Icons;
}

namespace dunavrel_client::menu_screen {

using Lang = settings::Language;
using menu::MenuRow;
// The menu's scroll offset and the drag that moves it, the touch module's.
using touch::ScrollDrag;
using ui_kit::ChildCommands;

inline constexpr uint8_t DEVICE_KEYBOARD = 0;
inline constexpr uint8_t DEVICE_GAMEPAD = 1;
inline constexpr uint8_t DEVICE_TOUCH = 2;

// ---- The records handed to the builders.

// What the row texts, the status line and most builders share.
struct MenuViewContext {
    const std::optional<menu::TextEdit>* text_edit = nullptr;
    const menu::Net* net = nullptr;
    const online_ui::OnlineUi* online = nullptr;
    const settings::Settings* settings = nullptr;
    float now = 0.0f;               // real-time seconds
    bool rules_over_lobby = false;  // the rules page lies on the room lobby
    bool signed_in = false;         // the settings hold an account token
};

// One key of a footer group: a key cap's text, or an arrow turned by `degrees` (0 up, 90
// right, 180 down, 270 left).
struct KeyLabel {
    std::string cap;
    std::optional<float> arrow_degrees;
    friend bool operator==(const KeyLabel&, const KeyLabel&) = default;
};
// One group of the footer: its keys, then the word that says what they do.
struct KeyHint {
    std::vector<KeyLabel> keys;
    texts::BaseText word = texts::BaseText::HintSelect;
    friend bool operator==(const KeyHint&, const KeyHint&) = default;
};

// A screen entry carried by a row: its kind, a sub byte and a payload (the empty entry has
// kind 0).
struct FocusEntry {
    uint8_t kind = 0;
    uint8_t sub = 0;
    uint64_t payload = 0;
    friend bool operator==(const FocusEntry&, const FocusEntry&) = default;
};
// The shop tab a remembered entry belongs to, and the entry.
struct ShopMemory {
    uint8_t tab = 0;
    FocusEntry entry;
    friend bool operator==(const ShopMemory&, const ShopMemory&) = default;
};

// What the account screens (kinds 5, 9 and 10) read beyond the shared inputs: the online menu's
// record (with `MenuViewContext::text_edit` and `net` the menu's state triple), the content
// rectangle under the top bar, the short flag (the content less than 200 high) and the width of
// the wide layout's side column.
struct AccountFields {
    const online_ui::OnlineUi* online = nullptr;
    float left = 0, width = 0, top = 0, bottom = 0;
    bool short_content = false;
    float side_width = 150.0f;
    // The status line over the content: its text and style byte.
    std::optional<std::pair<std::string, uint8_t>> status;
};

// The layout of a plain list page.
struct MenuListLayout {
    menu::MenuScreen screen;
    std::optional<menu::BindingCapture> capture;
    float panel_width = 200.0f;
    float row_font = 16.0f;
    float row_gap = 8.0f;
    float padding = 3.0f;
    bool text_field_open = false;
    bool read_only_rules = false;
    bool wide = false;
    friend bool operator==(const MenuListLayout&, const MenuListLayout&) = default;
};

// The header player chip of the top bars and the home screen.
using Chip = ui_kit::Chip;

// Everything a rebuild hands the dispatcher; receivers read and never write. The pointed-to
// records are the world's own and outlive the call.
struct ScreenInputs {
    bool is_home = false;
    Lang language = Lang::En;
    MenuViewContext view;
    Viewport viewport;
    const assets::GameAssets* assets = nullptr;
    Chip chip;
    std::vector<MenuRow> rows;
    uint64_t focus = 0;
    uint8_t pad_count = 0;
    menu::MenuScreen screen;
    const menu::MenuState* menu = nullptr;
    session::MatchSetup match_options;
    const settings::Settings* settings = nullptr;
    uint8_t input_device = DEVICE_KEYBOARD;
    const editor::icons::Icons* icons = nullptr;
    const menu::MapCache* maps = nullptr;
    const dunavrel_core::CustomMapSet* known_maps = &session::NO_KNOWN_MAPS;  // never null
    const custom_meta::CustomMeta* map_names = &custom_meta::NO_MAP_NAMES;    // never null
    const arena_picture::ArenaPictures* pictures = nullptr;
    uint8_t music = 255;  // the sound test's track, 255 none
    ShopGeometry shop_geometry;
    std::vector<FocusEntry> focus_entries;
    std::vector<FocusEntry> shop_entries;
    uint64_t shop_focus = 0;
    std::optional<ShopMemory> shop_memory;
    ScrollDrag scroll;
    bool touch_layout = false;
    bool online_kind = false;
    bool clan_loaded = false;  // the player's clan record and its details are loaded
    BoardGeometry board_geometry;
    // The link's status line of the screen: its text and style byte.
    std::optional<std::pair<std::string, uint8_t>> link_status;
    std::vector<FocusEntry> actions;
    OnlineGeometry online_geometry;
    bool account_kind = false;
    AccountFields account;
    bool text_input_open = false;
    bool options_kind = false;
    OptionsGeometry options_geometry;
    std::optional<menu::BindingCapture> capture;
    const map_thumb::MapThumbs* map_thumbs = nullptr;
    bool touch_layout_copy = false;
    float list_height = 0.0f;
    MenuListLayout list_layout;
    std::vector<std::string> labels;
    std::vector<menu::RowTexts> row_texts;  // the labels' parts: title and value
    // What the menu's list panel words its rows with; absent in inputs made without a world,
    // whose list page then shows the prepared labels.
    const menu::RowContext* row_ctx = nullptr;
    std::optional<std::string> prompt;
    std::vector<KeyHint> hints;
    // The home screen's seams, read by the dispatcher since its builder has no world.
    std::optional<std::pair<std::string, uint8_t>> home_status;
    uint32_t friend_requests = 0;
};

// What a top bar of the dispatcher shows.
struct TopBarSpec {
    std::string title;
    std::vector<std::string> crumbs;
    std::string back_key;
    std::optional<uint64_t> badge;
    bool with_chip = true;
    friend bool operator==(const TopBarSpec&, const TopBarSpec&) = default;
};

// A screen's builder: fills the screen root from the inputs.
using ScreenBuilder = std::function<void(ChildCommands& root, const ScreenInputs& in)>;
using TopBarBuilder =
    std::function<void(ChildCommands& root, const ScreenInputs& in, const TopBarSpec& bar)>;
// A screen's scroll rule: the new offset of its list from the inputs and the current offset.
using ScrollRule = std::function<float(const ScreenInputs& in, float offset)>;

// A resource: the builders of the screens. An empty builder is a screen whose module has not
// landed; its kind shows the plain list page of its rows. The top bar, the list page and the
// footer are filled by the plugin; tests install recording fakes.
struct ScreenBuilders {
    // One builder a screen kind, named after it.
    ScreenBuilder home;
    ScreenBuilder new_match;
    ScreenBuilder rules;
    ScreenBuilder play_with_friends;
    ScreenBuilder room_lobby;
    ScreenBuilder sign_in;
    ScreenBuilder ranked;
    ScreenBuilder ranked_queue;
    ScreenBuilder leaderboard;
    ScreenBuilder profile;
    ScreenBuilder account;
    ScreenBuilder friends;
    ScreenBuilder shop;
    ScreenBuilder clan;  // with the player's clan loaded
    ScreenBuilder trophy_road;
    ScreenBuilder display_options;
    ScreenBuilder controls;
    ScreenBuilder player_controls;
    ScreenBuilder sound_test;  // also any kind past the last
    TopBarBuilder top_bar;
    ScreenBuilder list_page;
    ScreenBuilder footer;
    // The friends screen's scroll rule, run when its focus moves; empty keeps the offset.
    ScrollRule friends_scroll;
    // The clan screen's, for its list of join requests and members while the clan is loaded.
    ScrollRule clan_scroll;
};
// The builders this module provides: the kit's top bar, the list page and the footer; every
// screen builder empty.
[[nodiscard]] ScreenBuilders default_screen_builders();

// ---- The steps of a rebuild, each on its own.

// The row's label: its title, or "title: value".
[[nodiscard]] std::string row_label(const menu::RowTexts& texts);

// What the chip reads.
struct ChipFacts {
    Lang lang = Lang::En;
    const settings::Settings* settings = nullptr;
    const menu::Net* net = nullptr;
    const online_ui::OnlineUi* online = nullptr;
    bool account_offline = false;
    std::optional<uint32_t> profile_coins;  // the signed-in profile's, when loaded
    std::optional<int32_t> profile_diamonds;
    std::optional<uint32_t> account_coins;  // the account record's
    std::optional<int32_t> account_diamonds;
    std::optional<int32_t> best_points;  // the best points among the mode ratings with games
    std::optional<ui_kit::ClanEmblem> clan;
};
[[nodiscard]] Chip screen_chip(const ChipFacts& facts);

// The leaderboard's rule: keeps the focused entry (of the screen's `entries`) in view, in the
// one scrolling column of the narrow layout or in the wide layout's list of ranked rows.
[[nodiscard]] float leaderboard_scroll_offset(const BoardGeometry& geometry,
                                              const online_ui::BoardUi* board,
                                              std::span<const FocusEntry> entries, uint64_t focus,
                                              float offset);
// The scroll step of a rebuild: reads and clears the request flag, moves the offset by the
// screen's rule (the friends screen's from the builders, when given).
void scroll_step(ScrollDrag& scroll, const ScreenInputs& in,
                 const ScreenBuilders* builders = nullptr);

// ---- The system.

// Once a frame in the menu: the slide-in, then, when what the screen shows has changed, the
// screen built anew.
void rebuild_menu_screen(dunavrel_engine::World& world);

// Seams: facts other modules write, neutral while absent.
// The incoming friend requests that the home's friends shortcut counts (the friend lists).
struct FriendRequests {
    uint32_t count = 0;
};
// The time the player joined the ranked queue (the online menu).
struct QueueJoinedAt {
    std::optional<float> at;
};
// The online menu's account-offline flag and whether the player's clan is loaded.
struct AccountOffline {
    bool on = false;
};
struct ClanLoaded {
    bool on = false;
};
// The shop's own focus list (a dialog or prompt) is open.
struct ShopDialogOpen {
    bool on = false;
};
// What the shop's scroll rule and its remembered focus read of the shop beside its layout: the
// entries of its listing (while a dialog's rows stand in the menu), the index of the active
// filter and the id of the item worn in a kind; none without a writer.
struct ShopFacts {
    std::vector<FocusEntry> (*listing)(const dunavrel_engine::World& world) = nullptr;
    uint8_t (*filter_index)(const dunavrel_engine::World& world) = nullptr;
    std::optional<std::string> (*worn_id)(const dunavrel_engine::World& world,
                                          uint8_t kind) = nullptr;
};

// The shop entry to highlight: the focused grid entry, else the remembered one of the tab when
// the list still holds it, else the worn item of the active filter's kind (that kind's usual
// item when nothing of it is worn), else the first grid entry; none when the list has no grid
// entry.
struct ShopFocusFacts {
    uint8_t tab = 0;
    uint8_t filter_index = 0;
    std::optional<std::string> worn_id;  // the signed-in player's, in the filter's kind
};
[[nodiscard]] std::optional<ShopMemory> remembered_shop_focus(
    std::span<const FocusEntry> entries, uint64_t focus, const std::optional<ShopMemory>& memory,
    const ShopFocusFacts& facts);

// Inserts the builders, the drag-scroll state (unless the touch plugin did) and the system's
// state, hands the screen system to the menu's chain and declares the seams above. Added after
// the menu's plugin.
void plugin(dunavrel_engine::App& app);

}  // namespace dunavrel_client::menu_screen
