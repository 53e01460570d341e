// The account form widgets and the account widgets.
#include <algorithm>
#include <cmath>

#include "client/src/online/account_screens/account_screens.hpp"
#include "client/src/online/account_screens/inputs.hpp"
#include "client/src/online/account_screens/looks.hpp"
#include "engine/src/ecs/observer.hpp"

namespace dunavrel_client::account_screens {

namespace ui = dunavrel_engine::ui;
namespace text_ns = dunavrel_engine::text;

// Finds the position of `item` in `ctx.focus_rows`. The item's number is compared with the row's
// value, and the first match wins. The field, button, link and code spawners below call this first
// and spawn nothing on `nullopt`, so the list of focus rows decides which widgets exist.
std::optional<uint64_t> entry_index(const AccountScreenContext& ctx, AccountItem item) {
    const auto wanted = static_cast<uint64_t>(item);
    for (std::size_t i = 0; i < ctx.focus_rows.size(); ++i) {
        const MenuRow& row = ctx.focus_rows[i];
        // The kind is tested as well as the value, since a row of another kind may carry the same
        // number.
        if (row.kind == menu::MenuRowKind::OnlineOption && row.value == wanted) return i;
    }
    return std::nullopt;
}

// While text is being typed the focus is drawn even if `focus_shown` is false, so the field being
// edited stays marked.
bool focus_looks(const AccountScreenContext& ctx) {
    return ctx.focus_shown || ctx.text_entry;
}

// `index` must be a position in the `focus_rows` of the same context, as `entry_index` returns it;
// an item's number would compare wrongly.
bool is_focused(const AccountScreenContext& ctx, uint64_t index) {
    return focus_looks(ctx) && index == ctx.focused;
}

// Wrapping is switched off, so a long text runs on in one line instead of making its row taller.
// Shortening is left to the caller, as `spawn_player_block` does with the name.
ui::Text label_text(std::string content, const LinearColor& colour, float size) {
    ui::Text t = ui_kit::line_text(std::move(content), colour, size, text_ns::DEFAULT_FONT);
    t.linebreak = text_ns::LineBreak::NoWrap;
    return t;
}

dunavrel_engine::EntityCommands spawn_label(ChildCommands& parent, std::string content,
                                            const LinearColor& colour, float size,
                                            AccountPart part) {
    // The label ignores the pointer, which leaves hovering and pressing to the row or button that
    // holds it.
    return parent.spawn(ui::Node{}, label_text(std::move(content), colour, size),
                        ui::Pickable::ignore(), part);
}

void spawn_frame(ChildCommands& parent, const AccountScreenContext& ctx, uint64_t sprite,
                 const LinearColor& tint, float border) {
    // `f` is a local copy of the icon's parts: the image is moved out of it, while the node, z
    // index and pickable are still read from their own members.
    assets::AtlasIconNode f = inputs::atlas_icon_node(ctx.assets, sprite, tint, border);
    parent.spawn(f.node, f.z_index, f.pickable, std::move(f.image));
}

// The focused look is this factor and a different sprite or colour; the node's width and height
// stay as set. At 1.02 a row 200 px wide is drawn 204 px wide.
ui::UiTransform scaled(float factor) {
    ui::UiTransform t;
    t.scale = {factor, factor};
    return t;
}

// Makes the node a button that acts on the press and ties it to its menu row. `index` has to be
// the one `entry_index` gave for the same `item`: the row carries the item, the index carries the
// focus position, and the two must name one entry.
void bind_entry(dunavrel_engine::EntityCommands& node, AccountItem item, uint64_t index) {
    node.insert(ui::Button{ui::ActivateOn::Press});
    menu::observe_row_pointer(
        node, menu::row_of(menu::MenuRowKind::OnlineOption, 0, static_cast<uint64_t>(item)), index);
}

dunavrel_engine::EntityCommands spawn_screen_content_root(ChildCommands& parent,
                                                          const AccountScreenContext& ctx,
                                                          ui::Node style) {
    // The wide layout takes the caller's style untouched and does not scroll here.
    if (!ctx.narrow) return parent.spawn(style, AccountPart{AccountRole::ContentRoot});
    // `style` is a copy, so these changes don't reach the caller. Position, size and overflow are
    // replaced; the rest, such as direction and gaps, stays as the caller set it.
    style.position_type = ui::PositionType::Absolute;
    style.left = ui::Val::px(ctx.left);
    style.top = ui::Val::px(ctx.top);
    style.width = ui::Val::px(ctx.width);
    // `bottom` is a coordinate and not a height: a top of 40 and a bottom of 240 give a view 200
    // px high.
    style.height = ui::Val::px(ctx.bottom - ctx.top);
    style.overflow = ui::Overflow::scroll_y();
    // The scroll position starts from `ctx.scroll`, so building the screen anew doesn't by itself
    // throw the content back to the top.
    return parent.spawn(style, ui::ScrollPosition{ctx.scroll, 0.0f}, inputs::DragScroll{},
                        AccountPart{AccountRole::ContentRoot});
}

namespace {

// The row of a field or a link: the frame, the padding, the focus scale.
ui::Node entry_row_node(const AccountScreenContext& ctx, float width) {
    ui::Node row;
    row.width = ui::Val::px(width);
    // This is a minimum, so a row whose two lines need more space can grow.
    row.min_height = ui::Val::px(ctx.field_row_height);
    // Rows of 20 px or less get smaller third and fourth paddings: 1.5 + 2.5 = 4 px in place of 3
    // + 4 = 7 px, which gives 3 px back to the text.
    const bool tight = ctx.field_row_height <= 20.0f;
    row.padding = ui::UiRect{ui::Val::px(6.0f), ui::Val::px(4.0f), ui::Val::px(tight ? 1.5f : 3.0f),
                             ui::Val::px(tight ? 2.5f : 4.0f)};
    row.flex_direction = ui::FlexDirection::Row;
    row.align_items = ui::AlignItems::Center;
    row.justify_content = ui::JustifyContent::SpaceBetween;
    return row;
}

// Stacks the caption over a smaller second line. `focused` picks the colours of both, so the
// caller passes the same flag it used for the frame.
void spawn_two_lines(ChildCommands& parent, const AccountScreenContext& ctx, std::string label,
                     std::string_view second, bool focused) {
    ui::Node column;
    column.flex_direction = ui::FlexDirection::Column;
    column.flex_shrink = 1.0f;
    // The closure captures the parameters by reference and moves `label` out, so it relies on
    // `with_children` running it once, before this function returns.
    parent.spawn(column, ui::Pickable::ignore()).with_children([&](ChildCommands& col) {
        spawn_label(col, std::move(label), focused ? looks::white() : looks::pale(),
                    inputs::text_size(ctx, ctx.touch ? 7.5f : 7.0f),
                    AccountPart{AccountRole::Caption});
        // An empty second line spawns no node, so the column holds the caption alone.
        if (second.empty()) return;
        const float size = ctx.field_row_height <= 20.0f ? 5.0f : 5.5f;
        // The last value of the part, 1, tells this line from the caption above it, which has the
        // same role.
        spawn_label(col, std::string(second),
                    focused ? LinearColor::srgb(0.98f, 0.9f, 0.82f) : looks::steel(),
                    inputs::text_size(ctx, size), AccountPart{AccountRole::Caption, 0, 1});
    });
}

}  // namespace

// The row is bound as a whole, so the caption and the box lead to the same entry. The caption and
// value come from `item_texts`, while the hint under the caption comes from the caller.
void spawn_account_field(ChildCommands& parent, const AccountScreenContext& ctx, AccountItem item,
                         uint8_t field_kind, std::string_view hint, float width) {
    const auto index = entry_index(ctx, item);
    if (!index) return;
    const bool focused = is_focused(ctx, *index);
    // A form can hold several fields, so text entry alone isn't enough: the open field must also
    // be of this kind. Otherwise two boxes would look as if they were being typed in.
    const bool typing = ctx.text_entry && ctx.field && ctx.field->kind == field_kind;
    const account::RowText texts = inputs::item_texts(ctx, item);
    auto row = parent.spawn(entry_row_node(ctx, width), scaled(focused ? 1.02f : 1.0f),
                            AccountPart{AccountRole::Field, static_cast<uint8_t>(item)});
    bind_entry(row, item, *index);
    row.with_children([&](ChildCommands& r) {
        spawn_frame(r, ctx, focused ? looks::ROW_FOCUSED : looks::ROW, LinearColor::white(), 4.0f);
        spawn_two_lines(r, ctx, texts.label, hint, focused);
        // An item without a value shows an empty box.
        ui_kit::spawn_text_field_box(r, inputs::kit_of(ctx), texts.value.value_or(""), typing,
                                     ctx.touch ? 16.0f : 13.0f)
            .insert(AccountPart{AccountRole::FieldBox});
    });
}

// A request in flight changes the sprite and fades the label, and nothing else here: the button is
// still bound to its entry and still grows with the focus.
void spawn_primary_button(ChildCommands& parent, const AccountScreenContext& ctx, AccountItem item,
                          float width) {
    const auto index = entry_index(ctx, item);
    if (!index) return;
    const bool focused = is_focused(ctx, *index);
    const bool busy = inputs::request_in_flight(ctx);
    ui::Node node;
    node.width = ui::Val::px(width);
    node.height = ui::Val::px(ctx.touch ? 26.0f : 22.0f);
    node.justify_content = ui::JustifyContent::Center;
    node.align_items = ui::AlignItems::Center;
    auto button = parent.spawn(node, scaled(focused ? 1.03f : 1.0f),
                               AccountPart{AccountRole::PrimaryButton, static_cast<uint8_t>(item)});
    bind_entry(button, item, *index);
    // Busy is tested before focused, so a focused button keeps the busy sprite until the request
    // is over.
    const uint64_t sprite = busy      ? looks::PRIMARY_BUSY
                            : focused ? looks::PRIMARY_FOCUSED
                                      : looks::PRIMARY;
    button.with_children([&](ChildCommands& b) {
        spawn_frame(b, ctx, sprite, LinearColor::white(), 4.0f);
        ui::Text label =
            label_text(inputs::item_texts(ctx, item).label, looks::white(busy ? 0.55f : 1.0f),
                       inputs::text_size(ctx, 9.0f));
        label.justify = text_ns::Justify::Center;
        // The z index lifts the label above the frame spawned in the same button.
        b.spawn(ui::Node{}, std::move(label), ui::Pickable::ignore(), ui::ZIndex{1});
    });
}

// Unlike a field, a link takes both of its texts from the caller and ends in a chevron instead of
// a value box.
void spawn_link_row(ChildCommands& parent, const AccountScreenContext& ctx, AccountItem item,
                    std::string_view label, std::string_view second, float width) {
    const auto index = entry_index(ctx, item);
    if (!index) return;
    const bool focused = is_focused(ctx, *index);
    auto row = parent.spawn(entry_row_node(ctx, width), scaled(focused ? 1.02f : 1.0f),
                            AccountPart{AccountRole::LinkRow, static_cast<uint8_t>(item)});
    bind_entry(row, item, *index);
    row.with_children([&](ChildCommands& r) {
        spawn_frame(r, ctx, focused ? looks::ROW_FOCUSED : looks::ROW, LinearColor::white(), 4.0f);
        spawn_two_lines(r, ctx, std::string(label), second, focused);
        ui::ImageNode chevron = inputs::atlas_image(ctx.assets, looks::CHEVRON);
        chevron.color = focused ? looks::white() : looks::gold();
        ui::Node size;
        size.width = ui::Val::px(6.0f);
        size.height = ui::Val::px(6.0f);
        // Without this a long caption could squeeze the chevron below its 6 px.
        size.flex_shrink = 0.0f;
        r.spawn(size, std::move(chevron), ui::Pickable::ignore());
    });
}

// The six boxes are one entry: the row around them takes the focus and the press, and the boxes
// only display the text of the open field.
void spawn_code_boxes(ChildCommands& parent, const AccountScreenContext& ctx, AccountItem item,
                      bool danger) {
    const auto index = entry_index(ctx, item);
    if (!index) return;
    const bool focused = is_focused(ctx, *index);
    // With another field open, or none, `digits` stays empty and the six boxes are drawn blank.
    const bool code_open = ctx.field && ctx.field->kind == account::FIELD_LOGIN_CODE;
    const bool typing = ctx.text_entry && code_open;
    std::string digits;
    // Characters other than digits are skipped, so they take up no box: the text "12 3a" fills
    // three boxes with 1, 2 and 3.
    if (code_open)
        for (const char c : ctx.field->text)
            if (c >= '0' && c <= '9') digits += c;
    const LinearColor highlight = danger ? looks::danger() : looks::gold();
    ui::Node row;
    row.flex_direction = ui::FlexDirection::Row;
    row.column_gap = ui::Val::px(3.0f);
    row.border = ui::UiRect::all(ui::Val::px(1.0f));
    row.padding = ui::UiRect::all(ui::Val::px(2.0f));
    row.align_self = ui::AlignSelf::Center;
    LinearColor border = highlight;
    // The border keeps its width and turns transparent when unfocused. Removing it would change
    // the row's size whenever the focus comes or goes.
    if (!focused) border.a = 0.0f;
    auto node = parent.spawn(row, ui::BorderColor::all(border), scaled(focused ? 1.03f : 1.0f),
                             AccountPart{AccountRole::CodeRow, static_cast<uint8_t>(item)});
    bind_entry(node, item, *index);
    node.with_children([&](ChildCommands& r) {
        for (uint8_t i = 0; i < 6; ++i) {
            // The caret stands in the first free box: after "123" that is box 3, the fourth. With
            // six digits no `i` matches and there is no caret; digits past the sixth aren't drawn.
            const bool caret = typing && i == digits.size();
            ui::Node box;
            box.width = ui::Val::px(ctx.touch ? 22.0f : 18.0f);
            box.height = ui::Val::px(ctx.touch ? 24.0f : 20.0f);
            box.justify_content = ui::JustifyContent::Center;
            box.align_items = ui::AlignItems::Center;
            r.spawn(box, ui::Pickable::ignore(), AccountPart{AccountRole::CodeBox, 0, i})
                .with_children([&](ChildCommands& b) {
                    spawn_frame(b, ctx, looks::CODE_BOX, caret ? highlight : LinearColor::white(),
                                3.0f);
                    // The order keeps `digits[i]` in range: the digit is read only after `i` is
                    // known to be below the size.
                    std::string shown = i < digits.size() ? std::string(1, digits[i])
                                        : caret           ? std::string("_")
                                                          : std::string();
                    ui::Text t =
                        label_text(std::move(shown), looks::white(), inputs::text_size(ctx, 10.0f));
                    t.justify = text_ns::Justify::Center;
                    b.spawn(ui::Node{}, std::move(t), ui::Pickable::ignore(), ui::ZIndex{1});
                });
        }
    });
}

// The looks are chosen in the order muted, focused, danger, plain. A focused danger button
// therefore looks like any focused one, and a muted one stays grey even under the focus.
void spawn_account_button(ChildCommands& parent, const AccountScreenContext& ctx, AccountItem item,
                          std::string label, uint8_t font_key, ui::Node style, bool danger,
                          bool muted) {
    const auto index = entry_index(ctx, item);
    if (!index) return;
    const bool focused = is_focused(ctx, *index);
    uint64_t sprite = looks::ROW;
    LinearColor tint = looks::white();
    LinearColor colour = looks::pale();
    if (muted) {
        sprite = looks::PRIMARY_BUSY;
        // A muted danger button keeps its red tint while unfocused, so it can still be told from
        // other muted ones.
        if (danger && !focused) tint = LinearColor::srgb(1.0f, 0.62f, 0.6f);
        colour = looks::grey();
    } else if (focused) {
        sprite = looks::ROW_FOCUSED;
        colour = looks::white();
    } else if (danger) {
        tint = LinearColor::srgb(1.0f, 0.62f, 0.6f);
        colour = looks::danger();
    }
    // The caller's `style` gives the size and place; its two alignments are overwritten to centre
    // the label.
    style.justify_content = ui::JustifyContent::Center;
    style.align_items = ui::AlignItems::Center;
    auto button = parent.spawn(style, scaled(focused ? 1.03f : 1.0f),
                               AccountPart{AccountRole::ActionButton, static_cast<uint8_t>(item)});
    bind_entry(button, item, *index);
    button.with_children([&](ChildCommands& b) {
        spawn_frame(b, ctx, sprite, tint, 4.0f);
        ui::Text t =
            label_text(std::move(label), colour, inputs::text_size(ctx, ctx.touch ? 7.0f : 6.5f));
        t.justify = text_ns::Justify::Center;
        // This has to follow `label_text`, which sets the default font.
        t.font = inputs::menu_font(ctx, font_key);
        b.spawn(ui::Node{}, std::move(t), ui::Pickable::ignore(), ui::ZIndex{1});
    });
}

void spawn_player_block(ChildCommands& parent, const AccountScreenContext& ctx,
                        uint64_t first_sprite, const LinearColor& accent, std::string_view name,
                        const SecondLine& line) {
    // The roomy side panel has a 72 px tile at double scale, 12 px narrower than the panel: a
    // `side_width` of 100 gives 88 x 72.
    float tile_h = 72.0f, scale = 2.0f, tile_w = ctx.side_width - 12.0f;
    // Narrow is tested first, so its 56 x 56 tile holds whether or not the content is short. A
    // short panel keeps the panel's width and lowers only the height and scale.
    if (ctx.narrow) {
        tile_h = 56.0f;
        scale = 1.0f;
        tile_w = 56.0f;
    } else if (ctx.short_content) {
        tile_h = 54.0f;
        scale = 1.0f;
    }
    ui::Node block;
    block.width = ui::Val::percent(100.0f);
    block.align_items = ui::AlignItems::Center;
    block.flex_direction = ctx.narrow ? ui::FlexDirection::Row : ui::FlexDirection::Column;
    // Both gaps are set because the direction varies: the column gap parts tile and name when they
    // stand side by side, the row gap when they are stacked.
    block.row_gap = ui::Val::px(3.0f);
    block.column_gap = ui::Val::px(6.0f);
    parent.spawn(block, ui::Pickable::ignore(), AccountPart{AccountRole::PlayerBlock})
        .with_children([&](ChildCommands& b) {
            spawn_figure_tile(b, ctx, first_sprite, accent, tile_w, tile_h, scale);
            ui::Node column;
            column.flex_direction = ui::FlexDirection::Column;
            column.row_gap = ui::Val::px(2.0f);
            column.align_items = ctx.narrow ? ui::AlignItems::Start : ui::AlignItems::Center;
            b.spawn(column, ui::Pickable::ignore()).with_children([&](ChildCommands& c) {
                spawn_label(c, ui_kit::ellipsize(name, 16, false), looks::white(),
                            inputs::text_size(ctx, 10.0f), AccountPart{AccountRole::PlayerName});
                spawn_label(c, line.text, line.colour, inputs::text_size(ctx, line.size),
                            AccountPart{AccountRole::PlayerName, 0, 1});
            });
        });
}

// Adds the role `Figure` to the kit's colour tile, so that the tile can be found among the
// screen's nodes.
void spawn_figure_tile(ChildCommands& parent, const AccountScreenContext& ctx,
                       uint64_t first_sprite, const LinearColor& accent, float width, float height,
                       float scale) {
    ui_kit::spawn_colour_tile(parent, inputs::kit_of(ctx), first_sprite, accent, width, height,
                              scale)
        .insert(AccountPart{AccountRole::Figure});
}

}  // namespace dunavrel_client::account_screens
