// The widgets both setup pages build with: texts with the setup shadow, pictures and plates, the
// row observers, the group panel, the option row and the hint bar.
#include <algorithm>
#include <array>
#include <numbers>

#include "client/src/screens/match_screen/inputs.hpp"
#include "client/src/screens/match_screen/match_screen.hpp"
#include "client/src/screens/match_screen/parts.hpp"

namespace dunavrel_client::match_screen {
namespace {

namespace engine = dunavrel_engine;
namespace ui = dunavrel_engine::ui;
namespace text = dunavrel_engine::text;

// Supplies the shared building blocks of the setup pages, from single texts and pictures up to a
// whole option row. For a row, data runs from the menu row to its index, then to its toggle state
// and an OptionRowLook, and only then to nodes; the look decides in one place whether arrows, a
// switch or a press are offered. Decorative children ignore the pointer, so hover and press belong
// to the row's outer node. The observers are attached after the children, with the index found at
// the start.
bool room_rule_kind(uint8_t k) {
    return k == 42 || (k >= 44 && k <= 53);
}

// The menu's toggle query dereferences net and online and reads the settings, so all of them must
// be present. If one is missing, the row is treated as an ordinary row without a switch.
uint8_t toggle_of(const SetupPageContext& ctx, const MenuRow& row) {
    if (ctx.settings == nullptr || ctx.net == nullptr || ctx.online == nullptr)
        return menu::NOT_A_TOGGLE;
    return menu::menu_row_toggle_state(row, ctx.settings->flashes, ctx.options, *ctx.net,
                                       *ctx.online);
}

}  // namespace

float large_rule(float size, bool touch) {
    return ui_kit::scaled_text_size(size, touch);
}

// The touch layout picks look.large and the other layout look.size; neither is scaled here.
// Without wrap the text stays on one line, and max_width then only limits the node, so long text
// needs both.
engine::EntityCommands spawn_setup_text(ChildCommands& parent, bool touch, std::string content,
                                        const TextLook& look) {
    ui::Text t = ui_kit::line_text(std::move(content), look.colour, touch ? look.large : look.size);
    t.linebreak = look.wrap ? text::LineBreak::WordBoundary : text::LineBreak::NoWrap;
    t.justify = look.centred ? text::Justify::Center : text::Justify::Left;
    ui::Node node;
    if (look.max_width) node.max_width = ui::Val::px(*look.max_width);
    return parent.spawn(node, std::move(t), ui::Pickable::ignore());
}

void observe_hover(engine::EntityCommands& node, uint64_t index) {
    menu::observe_row_hover(node, index);
}

void observe_press(engine::EntityCommands& node, const MenuRow& row, uint64_t index) {
    menu::observe_row_press(node, row, index);
}

ui::Node placed(const Rect& rect) {
    ui::Node node;
    node.position_type = ui::PositionType::Absolute;
    node.left = ui::Val::px(rect.min_x);
    node.top = ui::Val::px(rect.min_y);
    node.width = ui::Val::px(rect.width());
    node.height = ui::Val::px(rect.height());
    return node;
}

// The fixed size and zero shrink keep the box from being squeezed by its neighbours. The 1-pixel
// border is part of the look callers reckon with: the item tile's strike bar subtracts it on both
// sides.
ui::Node framed_box(float width, float height) {
    ui::Node node;
    node.width = ui::Val::px(width);
    node.height = ui::Val::px(height);
    node.border = ui::UiRect::all(ui::Val::px(1.0f));
    node.justify_content = ui::JustifyContent::Center;
    node.align_items = ui::AlignItems::Center;
    node.flex_shrink = 0.0f;
    return node;
}

// Node, z index, pointer behaviour and image all come from atlas_icon_node and are spawned
// together; leaving one out would lose part of how the plate is set up.
void spawn_plate(ChildCommands& parent, const assets::GameAssets* assets, uint64_t sprite,
                 const LinearColor& tint, float border) {
    assets::AtlasIconNode f = inputs::atlas_icon_node(assets, sprite, tint, border);
    parent.spawn(f.node, f.z_index, f.pickable, std::move(f.image));
}

engine::EntityCommands spawn_picture(ChildCommands& parent, const assets::GameAssets* assets,
                                     uint64_t sprite, float width, float height,
                                     const LinearColor& tint) {
    ui::Node node;
    node.width = ui::Val::px(width);
    node.height = ui::Val::px(height);
    node.flex_shrink = 0.0f;
    ui::ImageNode image = inputs::atlas_image(assets, sprite);
    image.color = tint;
    return parent.spawn(node, std::move(image), ui::Pickable::ignore());
}

// Derives the controls from three facts. An editable value row gets arrows, and is pressable as a
// whole only on touch; an editable switch has no arrows but is pressable everywhere; a row that is
// not editable gets neither. Focus is left at its default here, and the overload taking the
// context fills it in.
OptionRowLook option_row_look(const MenuRow& row, uint8_t toggle, bool editable, bool touch) {
    OptionRowLook look;
    look.toggle = toggle;
    look.editable = editable;
    const bool is_switch = toggle != menu::NOT_A_TOGGLE;
    look.arrows = editable && !is_switch && menu::is_value_row(row);
    look.pressable = editable && (is_switch || touch);
    return look;
}

OptionRowLook option_row_look(const SetupPageContext& ctx, const MenuRow& row, uint64_t index,
                              uint8_t toggle) {
    // The lock affects only the kinds listed in room_rule_kind. Other rows, kind 43 among them,
    // stay editable while the rules are locked.
    const bool editable = !(ctx.rules_locked && room_rule_kind(static_cast<uint8_t>(row.kind)));
    OptionRowLook look = option_row_look(row, toggle, editable, ctx.touch_layout);
    look.focused = ctx.focused(index);
    return look;
}

engine::EntityCommands spawn_setup_group_panel(ChildCommands& parent, std::optional<Rect> rect,
                                               bool focus_inside) {
    ui::Node node;
    if (rect) {
        node = placed(*rect);
        // A placed panel may shrink, while one in a column keeps its full content height and takes
        // the column's width.
        node.flex_shrink = 1.0f;
    } else {
        node.width = ui::Val::percent(100.0f);
        node.flex_shrink = 0.0f;
    }
    node.flex_direction = ui::FlexDirection::Column;
    node.align_items = ui::AlignItems::Center;
    node.padding = ui::UiRect::all(ui::Val::px(4.0f));
    node.border = ui::UiRect::all(ui::Val::px(1.0f));
    node.row_gap = ui::Val::px(3.0f);
    const LinearColor border = focus_inside ? colours::gold(0.85f) : colours::white(0.07f);
    return parent.spawn(node,
                        ui::BackgroundColor{LinearColor::srgb(0.0862745f, 0.117647f, 0.188235f)},
                        ui::BorderColor::all(border));
}

void spawn_match_option_row(ChildCommands& parent, const SetupPageContext& ctx, const MenuRow& row,
                            std::optional<std::string_view> help, float width, float min_height) {
    const auto found = ctx.row_index(row);
    // A row that the menu does not currently offer is skipped, so callers can ask for a row
    // without checking first.
    if (!found) return;
    const uint64_t index = *found;
    const OptionRowLook look = option_row_look(ctx, row, index, toggle_of(ctx, row));
    const menu::RowTexts texts =
        index < ctx.row_texts.size() ? ctx.row_texts[index] : menu::RowTexts{};
    const bool touch = ctx.touch_layout;
    // The size is scaled here once and then given as both the normal and the large size, so
    // spawn_setup_text uses it as it is in either layout.
    const float label_size = large_rule(touch ? 7.5f : 7.0f, touch);

    ui::Node node;
    node.width = ui::Val::px(width);
    node.min_height = ui::Val::px(min_height);
    node.align_items = ui::AlignItems::Center;
    node.justify_content = ui::JustifyContent::SpaceBetween;
    node.column_gap = ui::Val::px(4.0f);
    node.flex_shrink = 0.0f;
    // A row with help text gets more vertical padding: 3 and 4 in place of 0 and 2.
    node.padding = ui::UiRect{ui::Val::px(6.0f), ui::Val::px(4.0f), ui::Val::px(help ? 3.0f : 0.0f),
                              ui::Val::px(help ? 4.0f : 2.0f)};
    ui::UiTransform scale;
    if (look.focused) scale.scale = {1.02f, 1.02f};
    auto entity = look.pressable ? parent.spawn(node, scale, ui::Button{ui::ActivateOn::Press})
                                 : parent.spawn(node, scale);
    entity.with_children([&](ChildCommands& inside) {
        spawn_plate(inside, ctx.assets, look.focused ? inputs::ROW_FRAME_FOCUS : inputs::ROW_FRAME,
                    colours::white(), 4.0f);
        ui::Node side;
        side.flex_direction = ui::FlexDirection::Column;
        side.row_gap = ui::Val::px(1.0f);
        side.flex_shrink = 1.0f;
        inside.spawn(side, ui::Pickable::ignore()).with_children([&](ChildCommands& labels) {
            TextLook label{label_size, label_size,
                           look.focused ? colours::white() : colours::light()};
            spawn_setup_text(labels, touch, texts.label, label);
            if (help && !help->empty()) {
                // The help wraps 60 short of the row's width, which leaves room for the value or
                // switch beside it.
                TextLook line{5.5f, 7.0f, look.focused ? colours::focused_help() : colours::muted(),
                              true, width - 60.0f};
                spawn_setup_text(labels, touch, std::string(*help), line);
            }
        });
        // A row with neither a value nor a switch ends with its labels, so no empty box takes up
        // space next to them.
        if (!texts.value && look.toggle == menu::NOT_A_TOGGLE) return;
        ui::Node value_side;
        value_side.column_gap = ui::Val::px(3.0f);
        value_side.align_items = ui::AlignItems::Center;
        value_side.flex_shrink = 0.0f;
        inside.spawn(value_side, ui::Pickable::ignore()).with_children([&](ChildCommands& values) {
            if (look.toggle != menu::NOT_A_TOGGLE) {
                spawn_picture(
                    values, ctx.assets,
                    look.toggle == menu::TOGGLE_ON ? inputs::SWITCH_ON : inputs::SWITCH_OFF, 18.0f,
                    10.0f, look.editable ? colours::white() : colours::white(0.5f));
                // A switch replaces the value text and the arrows altogether. Any state other than
                // TOGGLE_ON is drawn as off.
                return;
            }
            const LinearColor colour = look.focused    ? colours::white()
                                       : look.editable ? colours::gold()
                                                       : colours::grey();
            const ui_kit::Kit kit{touch, ctx.assets};
            const auto arrow = [&](int8_t step) {
                ui_kit::spawn_arrow_button(values, kit, step, look.focused,
                                           [row, index, step](engine::World& w) {
                                               menu::press_row_arrow(w, row, index, step);
                                           });
            };
            if (look.arrows) arrow(-1);
            spawn_setup_text(values, touch, texts.value.value_or(""),
                             TextLook{label_size, label_size, colour});
            if (look.arrows) arrow(1);
        });
    });
    // Every drawn row reports hover, even a locked one. The press observer follows the same flag
    // as the Button above.
    observe_hover(entity, index);
    if (look.pressable) observe_press(entity, row, index);
}

void spawn_setup_hint_bar(ChildCommands& parent, const SetupPageContext& ctx, float left,
                          float width) {
    const std::optional<std::string> hint = setup_hint_text(ctx);
    // No hint or an empty one draws nothing, not even an empty bar.
    if (!hint || hint->empty()) return;
    // The inset lifts the message off the bottom edge: at a height of 300 it is placed at 300 - 21
    // - 11 = 268, or at 285 on touch.
    const float inset = ctx.touch_layout ? 4.0f : 21.0f;
    const ui_kit::Kit kit{ctx.touch_layout, ctx.assets};
    ui_kit::spawn_center_message(
        parent, kit, ui_kit::MessageRect{left, width, ctx.height - inset - 11.0f, ctx.height},
        *hint, colours::muted());
}

}  // namespace dunavrel_client::match_screen
