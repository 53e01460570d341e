// The social screens: the play-with-friends screen (the menu's screen kind 3) with its two room
// cards, the friends panel and, for a guest, the name strip; and the friends screen (kind 11)
// with the add-friend box, the invitations and requests and the friends list. Both are rebuilt
// whole by the menu's screen system and keep no state; every press goes through a menu row. The
// social rows, the person badge, the wide card button and the friends list's scroll rule live
// here too.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "client/src/base/ui_kit/ui_kit.hpp"
#include "client/src/online/friends_menu/friends_menu.hpp"
#include "client/src/shell/menu/menu.hpp"
#include "client/src/shell/menu_screen/menu_screen.hpp"
#include "engine/src/app/app.hpp"

namespace dunavrel_client::social_screen {

using Lang = menu_screen::Lang;
using menu::MenuRow;
using menu_screen::ChildCommands;
using menu_screen::ScreenInputs;
using ui_kit::LinearColor;

// A rectangle by its edges, in UI pixels; always normalised (left <= right, top <= bottom).
struct Rect {
    float left = 0, top = 0, right = 0, bottom = 0;
    [[nodiscard]] float width() const { return right - left; }
    [[nodiscard]] float height() const { return bottom - top; }
    friend bool operator==(const Rect&, const Rect&) = default;
};
// The rectangle of two corners, the smaller coordinate first.
[[nodiscard]] Rect normalised_rect(float x0, float y0, float x1, float y1);

// ---- The play-with-friends screen.

// Its rectangles; the name strip only for a guest.
struct SocialLayout {
    Rect create_card, join_card;
    std::optional<Rect> name_strip;
    Rect friends_panel;
    float left = 0, width = 0;  // the content column
    bool narrow = false;
    friend bool operator==(const SocialLayout&, const SocialLayout&) = default;
};
// The layout of a `width` x `height` view; `roomy` is the touch layout's larger controls.
[[nodiscard]] SocialLayout social_layout(float width, float height, bool roomy, bool signed_in);

// Which card: its row, texts and badge.
enum class RoomCardKind : uint8_t { Create = 0, Join };
struct RoomCard {
    RoomCardKind kind = RoomCardKind::Create;
    MenuRow row;
    std::string title, subtitle;
    uint64_t badge = 0;
    Rect rect;
};
[[nodiscard]] RoomCard room_card(RoomCardKind kind, Lang lang, const Rect& rect);
// The height of a card's picture box.
[[nodiscard]] float card_picture_height(float card_height, bool roomy);

// What the join card's four boxes show.
struct CodeBoxes {
    std::string text;  // the code, or the edit buffer while typing
    bool editing = false;
    // Per box: its character ("" none), gold frame, and whether the caret stands in it.
    struct Box {
        std::string letter;
        bool gold = false;
        bool caret = false;
        friend bool operator==(const Box&, const Box&) = default;
    };
    std::vector<Box> boxes;  // four
    std::string button_label;
    uint8_t button_style = 0;  // 0 secondary, 1 primary, 2 disabled
};
// `typing` is the room-code field's edit buffer while it is typed into; `view_buffer` the menu
// view's room-code buffer when that is the view's input; `stored` the remembered code.
[[nodiscard]] CodeBoxes code_boxes(Lang lang, const std::optional<std::string>& typing,
                                   const std::optional<std::string>& view_buffer,
                                   std::string_view stored);

// The player's avatar code: 32 and up for a worn character skin, else 0.
[[nodiscard]] uint8_t own_avatar_code(const std::optional<std::string>& skin);

// The friends panel's plan, signed in: the rows that fit, the online friends given information
// rows (those not already shown by a Join row), and the texts of the header and the footer.
struct PanelPlan {
    uint32_t fit = 0;  // the rows that fit
    std::vector<const api::Friend*> info_rows;
    uint32_t online = 0, offline = 0;
    std::optional<std::string> online_count;  // none without a friend list
    std::optional<std::string> summary;       // none without a friend list
    std::string empty_text;                   // shown when there are no rows at all
};
[[nodiscard]] PanelPlan social_panel_plan(Lang lang, std::span<const MenuRow> rows,
                                          const std::optional<api::FriendsView>& friends,
                                          float panel_height, bool roomy);

// The social rows of the play-with-friends screen, signed in, between the two cards and "All
// friends": the first two kept invitations, then friends in open rooms with a free seat, in
// display order, while the screen holds fewer than six rows.
[[nodiscard]] std::vector<MenuRow> social_panel_rows(const online_ui::OnlineUi& online);

// Builds the play-with-friends screen under the root.
void build_social_screen(ChildCommands& root, const ScreenInputs& in);

// ---- The social rows and the person badge.

// Item kinds of a social row's payload.
using friends_menu::ItemKind;
using friends_menu::SocialItem;
// The item kind of a menu row; none for a row that carries no social item.
[[nodiscard]] std::optional<ItemKind> social_item_kind(const MenuRow& row);

// The width of a row button labelled `label` (the label size after the text rule).
[[nodiscard]] float row_button_width(std::string_view label, float label_size, bool roomy);
// The text budget of a row `width` wide whose shown buttons are `button_widths` wide.
[[nodiscard]] float row_text_budget(float width, std::span<const float> button_widths);
// The character budgets of the name and detail lines.
[[nodiscard]] unsigned name_budget(float budget, float name_size);
[[nodiscard]] unsigned detail_budget(float budget, float detail_size);

// The row sizes by the large-text flag and the roomy layout.
struct RowSizes {
    float name = 7.0f, detail = 5.5f, label = 6.5f;
};
[[nodiscard]] RowSizes row_sizes(bool roomy, bool large);

// One social row: `variant` 0 the friends screen's requests, 1 the social screen's panel, 2 the
// friends screen's friends.
void spawn_social_row(ChildCommands& parent, const ScreenInputs& in, uint64_t index,
                      const MenuRow& row, uint8_t variant, float width, float height);
// The 16 x 16 face in a ring.
void spawn_friend_badge(ChildCommands& parent, const ui_kit::Kit& kit, uint64_t user_id,
                        const LinearColor& ring, bool offline);

// ---- Widgets.

// The full-width button of the cards: style 0 secondary, 1 primary, 2 disabled; `glyph` an
// icon of the editor's set drawn before the label, 255 none. It takes no pointer: the card does.
void spawn_wide_button(ChildCommands& parent, const ScreenInputs& in, uint8_t style, bool focused,
                       std::string_view label, uint8_t glyph, float height);
// The frame sprite of a wide button.
[[nodiscard]] uint64_t wide_button_frame(uint8_t style, bool focused);

// ---- The friends screen.

// The rectangles of the friends screen.
struct PanelGeometry {
    float left = 0, width = 0;
    Rect add_box, left_list, right_list, right_inner;
    float row_height = 22;
    bool narrow = false;
    friend bool operator==(const PanelGeometry&, const PanelGeometry&) = default;
};
[[nodiscard]] PanelGeometry social_panel_geometry(float width, float height, bool roomy);

// The number of friend rows among the first `n` rows (never past the rows).
[[nodiscard]] float count_friend_rows(std::span<const MenuRow> rows, std::size_t n);
// The scroll offset that keeps the focused row of the friends screen in view.
[[nodiscard]] float social_focus_offset(const PanelGeometry& geometry,
                                        std::span<const MenuRow> rows, std::size_t focused,
                                        float offset);

// The visible window of a list of `count` rows that shows `fit` of them around position `at`:
// its first position and its length.
struct RowWindow {
    std::size_t first = 0, shown = 0;
    friend bool operator==(const RowWindow&, const RowWindow&) = default;
};
[[nodiscard]] RowWindow row_window(std::size_t count, std::size_t fit, std::size_t at);
// The rows of a list `height` high, `row_height` a row.
[[nodiscard]] std::size_t list_fit(float height, float row_height);
// The counter of a block's title: "first-last / total" when rows are hidden, else the total
// (nothing for none).
[[nodiscard]] std::string block_counter(std::size_t count, const RowWindow& window);

// Builds the friends screen under the root.
void build_friends_panel(ChildCommands& root, const ScreenInputs& in);

// Installs the two builders and the friends screen's scroll rule in the menu's builders. Added
// after the menu screen's plugin.
void plugin(dunavrel_engine::App& app);

}  // namespace dunavrel_client::social_screen
