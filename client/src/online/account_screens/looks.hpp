// The account screens' own looks: the palette, the atlas sprites they draw, and the helpers the
// widgets and screens share.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "client/src/online/account_screens/account_screens.hpp"
#include "client/src/online/account_screens/inputs.hpp"

namespace dunavrel_client::account_screens {

using ui_kit::palette::league_colour;

namespace looks {

inline constexpr uint64_t ROW = 138;
inline constexpr uint64_t ROW_FOCUSED = 139;
inline constexpr uint64_t CHEVRON = 147;
inline constexpr uint64_t PRIMARY = assets::UI_FRAMES_2[0];
inline constexpr uint64_t PRIMARY_FOCUSED = assets::UI_FRAMES_2[1];
inline constexpr uint64_t PRIMARY_BUSY = assets::UI_FRAMES_2[2];
inline constexpr uint64_t INTRO_FRAME = assets::UI_FRAMES_2[3];
inline constexpr uint64_t CODE_BOX = assets::UI_FRAMES_2[5];
inline constexpr uint64_t SMALL_BADGES =
    assets::LEAGUES[0];                    // a league's small badge is this + league
inline constexpr float COLUMN_GAP = 4.0f;  // between a screen's columns and cards

using ui_kit::palette::gold;
using ui_kit::palette::pale;
using ui_kit::palette::sky;
using ui_kit::palette::steel;
using ui_kit::palette::white;

inline LinearColor grey(float alpha = 1.0f) {
    return LinearColor::srgb(0.478f, 0.525f, 0.62f, alpha);
}
inline LinearColor danger() {
    return LinearColor::srgb(1.0f, 0.48f, 0.42f);
}
inline LinearColor done_green() {
    return LinearColor::srgb(0.32f, 0.88f, 0.52f);
}

// The narrow layout's column of cards, and a card in it as wide as the column.
inline dunavrel_engine::ui::Node card_column() {
    dunavrel_engine::ui::Node n;
    n.flex_direction = dunavrel_engine::ui::FlexDirection::Column;
    n.row_gap = dunavrel_engine::ui::Val::px(COLUMN_GAP);
    return n;
}
inline dunavrel_engine::ui::Node column_wide() {
    dunavrel_engine::ui::Node n;
    n.width = dunavrel_engine::ui::Val::percent(100.0f);
    n.flex_shrink = 0.0f;
    return n;
}

// An option card's layout with its content stacked: the caller's, else the parent's width.
inline dunavrel_engine::ui::Node stacked_card(std::optional<dunavrel_engine::ui::Node> style) {
    dunavrel_engine::ui::Node n = style.value_or(column_wide());
    n.flex_direction = dunavrel_engine::ui::FlexDirection::Column;
    return n;
}

}  // namespace looks

// The index of the item's entry among the focus rows; none when it is not focusable here.
[[nodiscard]] std::optional<uint64_t> entry_index(const AccountScreenContext& ctx,
                                                  AccountItem item);
// Focus looks apply when the focus is shown or a text field is open; the entry at `index` is
// then drawn focused when it is the focused one.
[[nodiscard]] bool focus_looks(const AccountScreenContext& ctx);
[[nodiscard]] bool is_focused(const AccountScreenContext& ctx, uint64_t index);
// A one-line text that takes no pointer, marked with its part.
dunavrel_engine::EntityCommands spawn_label(ChildCommands& parent, std::string content,
                                            const LinearColor& colour, float size,
                                            AccountPart part);
// The atlas sprite as the nine-slice frame that fills its parent.
void spawn_frame(ChildCommands& parent, const AccountScreenContext& ctx, uint64_t sprite,
                 const LinearColor& tint, float border);
// An atlas picture `width` x `height` at `alpha`, taking no pointer.
void spawn_picture(ChildCommands& parent, const AccountScreenContext& ctx, uint64_t sprite,
                   float width, float height, float alpha);
// The status line in the strip under the content: a centre message (kind 2) or a banner, red
// for an error (any kind but 0).
void spawn_status_strip(ChildCommands& parent, const AccountScreenContext& ctx);
// The player's figure in the kit's colour tile of the accent colour, marked as the figure.
void spawn_figure_tile(ChildCommands& parent, const AccountScreenContext& ctx,
                       uint64_t first_sprite, const LinearColor& accent, float width, float height,
                       float scale);

}  // namespace dunavrel_client::account_screens
