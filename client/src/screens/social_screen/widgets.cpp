// The social screens' small builders: the shared pieces, the wide card button, the status line,
// and the friends list's scroll rule.
#include <algorithm>
#include <cmath>
#include <utility>

#include "client/src/screens/social_screen/inputs.hpp"
#include "client/src/screens/social_screen/parts.hpp"
#include "client/src/screens/social_screen/social_screen.hpp"
#include "client/src/screens/social_screen/words.hpp"

namespace dunavrel_client::social_screen {

namespace engine = dunavrel_engine;
namespace ui = dunavrel_engine::ui;

namespace parts {

// Takes the value made by presence_byte. The default covers 0, which spawn_social_row treats as
// offline, and also any value past 3, so an added state shows grey until it gets a case here.
LinearColor presence_colour(uint8_t presence) {
    switch (presence) {
        case 1:
            return ui_kit::palette::green();
        case 2:
            return gold();
        case 3:
            return focus_orange();
        default:
            return LinearColor::srgb(0.5f, 0.47f, 0.58f);
    }
}

// The byte is the position of the active alternative in `state`, so the order of those
// alternatives is part of the contract: reordering them would change the colours and the test for
// 0 that greys a badge.
uint8_t presence_byte(const api::Presence& presence) {
    return static_cast<uint8_t>(presence.state.index());
}

// Uses `size` as given, for callers that have already scaled it, as spawn_social_row does through
// row_sizes. NoWrap keeps the text on one line, so a long string runs past its parent or is
// clipped there instead of adding height.
EntityCommands spawn_fixed_line(ChildCommands& parent, std::string text, const LinearColor& colour,
                                float size) {
    ui::Text t = ui_kit::line_text(std::move(text), colour, size);
    t.linebreak = dunavrel_engine::text::LineBreak::NoWrap;
    return parent.spawn(ui::Node{}, std::move(t), ui::Pickable::ignore());
}

// For unscaled sizes: text_size adapts the size to the inputs first. Passing a size from row_sizes
// here would adapt it twice.
EntityCommands spawn_line(ChildCommands& parent, const ScreenInputs& in, std::string text,
                          const LinearColor& colour, float size) {
    return spawn_fixed_line(parent, std::move(text), colour, text_size(in, size));
}

EntityCommands spawn_wrapped(ChildCommands& parent, const ScreenInputs& in, std::string text,
                             const LinearColor& colour, float size, float max_width) {
    ui::Text t = ui_kit::line_text(std::move(text), colour, text_size(in, size));
    t.justify = dunavrel_engine::text::Justify::Center;
    t.linebreak = dunavrel_engine::text::LineBreak::WordBoundary;
    ui::Node n;
    // A caller that subtracts margins from a small view can arrive at a negative width; it becomes
    // 0 here.
    n.width = ui::Val::px(std::max(max_width, 0.0f));
    n.flex_shrink = 0.0f;
    return parent.spawn(n, std::move(t), ui::Pickable::ignore());
}

// The atlas node brings its own z-index and picking component, and both have to be spawned with it
// for the frame to keep its place in the stack and its pointer behaviour.
EntityCommands spawn_frame(ChildCommands& parent, const ScreenInputs& in, uint64_t sprite,
                           const LinearColor& tint, float scale) {
    assets::AtlasIconNode f = inputs::atlas_icon_node(in.assets, sprite, tint, scale);
    return parent.spawn(f.node, f.z_index, f.pickable, std::move(f.image));
}

EntityCommands spawn_picture(ChildCommands& parent, const ScreenInputs& in, uint64_t sprite,
                             float width, float height, const LinearColor& tint) {
    ui::ImageNode image = inputs::atlas_image(in.assets, sprite);
    image.color = tint;
    return parent.spawn(ui_kit::fixed_node(width, height), std::move(image),
                        ui::Pickable::ignore());
}

// Absolute with all four edges set, so it stretches to the parent's size less 1 px a side and
// takes no room among the siblings. It starts hidden, and the Glow component is what lets other
// code find it and show it.
void spawn_glow(ChildCommands& parent) {
    ui::Node glow;
    glow.position_type = ui::PositionType::Absolute;
    glow.left = glow.right = glow.top = glow.bottom = ui::Val::px(1.0f);
    glow.border = ui::UiRect::all(ui::Val::px(1.0f));
    parent.spawn(glow, ui::BorderColor::all(LinearColor{1.0f, 1.0f, 1.0f, 0.55f}), inputs::Glow{},
                 dunavrel_engine::transform::Visibility::Hidden, ui::Pickable::ignore());
}

ui::Node placed(const Rect& rect) {
    return ui_kit::placed_node(rect.left, rect.top, rect.width(), rect.height());
}

// Takes the free space along the parent's main axis, which pushes the siblings after it to the far
// end.
void spawn_spacer(ChildCommands& parent) {
    ui::Node n;
    n.flex_grow = 1.0f;
    parent.spawn(n, ui::Pickable::ignore());
}

// Each search starts again from the beginning, so a dash formed by joining the text around an
// erased one is removed too. DASH must not be empty: find would then match at 0 forever.
std::string without_dashes(std::string text) {
    for (std::size_t at = text.find(DASH); at != std::string::npos; at = text.find(DASH))
        text.erase(at, DASH.size());
    return text;
}

// The thin rule grows to fill what the title and counter leave of the width. An empty counter
// spawns nothing, and the rule then reaches the right edge.
void spawn_block_title(ChildCommands& parent, const ScreenInputs& in, float width,
                       std::string title, std::string counter) {
    ui::Node line = ui_kit::fixed_node(width, 8.0f);
    line.align_items = ui::AlignItems::Center;
    line.column_gap = ui::Val::px(3);
    parent.spawn(line, ui::Pickable::ignore()).with_children([&](ChildCommands& l) {
        spawn_line(l, in, std::move(title), panel_title(), 6.0f);
        ui::Node rule;
        rule.height = ui::Val::px(1);
        rule.flex_grow = 1.0f;
        l.spawn(rule, ui::BackgroundColor{with_alpha(panel_title(), 0.25f)},
                ui::Pickable::ignore());
        if (!counter.empty()) spawn_line(l, in, std::move(counter), steel(), 5.5f);
    });
}

// Compares whole rows from the start, so of two equal rows the first index is returned, and none
// when the row isn't in the current list.
std::optional<uint64_t> row_index(const ScreenInputs& in, const MenuRow& row) {
    for (std::size_t i = 0; i < in.rows.size(); ++i)
        if (in.rows[i] == row) return i;
    return std::nullopt;
}

// Hover alone, for nodes that handle presses themselves: spawn_social_row pairs it with its own
// observers, because a press there depends on which button was hit.
void observe_hover(EntityCommands& node, uint64_t index) {
    menu::observe_row_hover(node, index);
}

void observe_press(EntityCommands& node, const MenuRow& row, uint64_t index) {
    menu::observe_row_press(node, row, index);
}

void observe_row(EntityCommands& node, const MenuRow& row, uint64_t index) {
    menu::observe_row_pointer(node, row, index);
}

void spawn_status_line(ChildCommands& parent, const ScreenInputs& in,
                       std::optional<std::string> help, float x, float width) {
    ui_kit::StatusLine line;
    // Without a link status `line.link` keeps its default, and the line is still spawned with the
    // help text.
    if (in.link_status)
        line.link = ui_kit::LinkStatus{in.link_status->first, in.link_status->second};
    line.help = std::move(help);
    line.x = x;
    line.width = width;
    line.viewport_height = static_cast<float>(in.viewport.height);
    ui_kit::spawn_screen_status_line(parent, kit_of(in), inputs::icons_or_empty(in.icons), line);
}

}  // namespace parts

using namespace parts;

// A disabled button keeps one frame whether focused or not, and an unknown style counts as
// secondary.
uint64_t wide_button_frame(uint8_t style, bool focused) {
    switch (style) {
        case 1:
            return focused ? inputs::PRIMARY_FRAME_FOCUS : inputs::PRIMARY_FRAME;
        case 2:
            return inputs::DISABLED_FRAME;
        default:
            return focused ? inputs::SECONDARY_FRAME_FOCUS : inputs::SECONDARY_FRAME;
    }
}

void spawn_wide_button(ChildCommands& parent, const ScreenInputs& in, uint8_t style, bool focused,
                       std::string_view label, uint8_t glyph, float height) {
    ui::Node n;
    n.width = ui::Val::percent(100.0f);
    n.height = ui::Val::px(height);
    n.padding = {ui::Val::px(5), ui::Val::px(5), ui::Val::px(0), ui::Val::px(2)};
    n.column_gap = ui::Val::px(4);
    n.align_items = ui::AlignItems::Center;
    n.justify_content = ui::JustifyContent::Center;
    n.flex_shrink = 0.0f;
    ui::UiTransform look;
    // Focus enlarges the button in any style, so a disabled one still shows where the focus is
    // although its frame doesn't change.
    if (focused) look.scale = {1.03f, 1.03f};
    const LinearColor colour = style == 2 ? muted() : white();
    // The card under the button takes the pointer.
    parent.spawn(n, look, ui::Pickable::ignore()).with_children([&](ChildCommands& b) {
        spawn_frame(b, in, wide_button_frame(style, focused), white(), 4.0f);
        // The glyph takes the label's colour, so both grey out together when the button is
        // disabled.
        if (glyph != 255) {
            ui::ImageNode image = ui::ImageNode::from(inputs::icon_handle(in.icons, glyph));
            image.color = colour;
            b.spawn(ui_kit::fixed_node(8.0f, 8.0f), std::move(image), ui::Pickable::ignore());
        }
        spawn_line(b, in, std::string(label), colour, in.touch_layout ? 8.5f : 8.0f);
    });
}

// Returns a float because the result goes straight into pixel arithmetic. Rows without a social
// item compare unequal to Friend and are skipped.
float count_friend_rows(std::span<const MenuRow> rows, std::size_t n) {
    float count = 0.0f;
    for (std::size_t i = 0; i < std::min(n, rows.size()); ++i)
        if (social_item_kind(rows[i]) == ItemKind::Friend) count += 1.0f;
    return count;
}

// Where the first friend row starts in the scrolled content. In the wide layout the friends have a
// list of their own and start at 0. In the narrow one they follow the upper block: 3 rows of 22 px
// give 3 * 24 - 2 + 21 + 4 + 16 = 111, the 2 being the gap that the last row doesn't need. With no
// upper rows the start is a fixed 59.
float parts::friend_rows_top(const PanelGeometry& geometry, std::span<const MenuRow> rows) {
    if (!geometry.narrow) return 0.0f;
    float f = 0.0f;
    for (const MenuRow& each : rows)
        if (const auto e = social_item_kind(each); e && in_upper_block(*e)) f += 1.0f;
    const float s = geometry.row_height + 2.0f;
    return f > 0.0f ? f * s - 2.0f + 21.0f + 4.0f + 16.0f : 59.0f;
}

// Finds the focused row's top `y` in content coordinates, then moves the offset just far enough to
// leave 4 px around the row. A focus past the rows, or on a row outside the scrolled list, returns
// the offset unchanged.
float social_focus_offset(const PanelGeometry& geometry, std::span<const MenuRow> rows,
                          std::size_t focused, float offset) {
    if (focused >= rows.size()) return offset;
    const MenuRow& row = rows[focused];
    if (row == friends_menu::add_friend_row()) return geometry.narrow ? 0.0f : offset;
    const auto kind = social_item_kind(row);
    if (!kind) return offset;
    const float r = geometry.row_height;
    const float s = r + 2.0f;
    float y = 0.0f;
    if (in_upper_block(*kind)) {
        if (!geometry.narrow) return offset;
        float before = 0.0f;
        for (std::size_t i = 0; i < focused; ++i)
            if (const auto k = social_item_kind(rows[i]); k && in_upper_block(*k)) before += 1.0f;
        // The 16 px are the room above the first row: with 22 px rows, the third upper row starts
        // at 2 * 24 + 16 = 64.
        y = s * before + 16.0f;
    } else if (*kind == ItemKind::Friend) {
        y = s * count_friend_rows(rows, focused) + friend_rows_top(geometry, rows);
    } else {
        return offset;
    }
    const float visible = geometry.right_inner.bottom - geometry.right_inner.top;
    const float top = y - offset;
    float next = offset;
    if (top < 4.0f) {
        next = offset + top - 4.0f;
    } else {
        const float bottom = y + r - offset;
        // A row that can't fit with both margins is aligned by its top; otherwise the top and
        // bottom rules would pull the offset back and forth. For example, with 100 px visible,
        // offset 0 and a 22 px row at 96, the bottom is 118, so the offset becomes 118 - 96 = 22.
        if (bottom - top + 8.0f >= visible)
            next = offset + top - 4.0f;
        else if (bottom > visible - 4.0f)
            next = offset + bottom - (visible - 4.0f);
    }
    // Going back to the first row gives 0 - 4, which is raised to 0. There is no upper limit here.
    return std::max(next, 0.0f);
}

}  // namespace dunavrel_client::social_screen
