// The kit's small widgets: stepper arrows, the story button, the tinted diamond, clan emblems
// and section captions.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "client/src/base/ui_kit/inputs.hpp"
#include "client/src/base/ui_kit/text_style.hpp"
#include "client/src/base/ui_kit/ui_kit.hpp"
#include "client/src/base/ui_kit/widget_parts.hpp"

namespace dunavrel_client::ui_kit {
namespace {

namespace ui = dunavrel_engine::ui;
namespace text = dunavrel_engine::text;
using detail::make_text;

}  // namespace

LinearColor kit_gold(float alpha) {
    return palette::gold(alpha);
}

LinearColor muted_text() {
    return palette::steel();
}

// Captions use one colour at two strengths: the icon and the label take it at the default alpha,
// the thin rule after them at 0.25.
LinearColor caption_colour(float alpha) {
    return LinearColor::srgb(0.95f, 0.80f, 0.45f, alpha);
}

// The atlas helper returns a node with its own z index and picking, so the four parts have to be
// spawned together. Callers spawn it inside the widget's box, beside the content it frames.
void detail::spawn_frame(ChildCommands& parent, const Kit& kit, uint64_t index,
                         const LinearColor& colour, float border) {
    assets::AtlasIconNode f = inputs::atlas_icon_node(kit.assets, index, colour, border);
    parent.spawn(f.node, f.z_index, f.pickable, std::move(f.image));
}

// The entity becomes a button that activates on the press itself. The command takes the whole
// world, so the observer doesn't call it: each press adds it to the command queue, and it runs
// when that queue is applied.
void detail::queue_on_activate(dunavrel_engine::EntityCommands& button, PressCommand command) {
    button.insert(ui::Button{ui::ActivateOn::Press});
    button.observe([command = std::move(command)](dunavrel_engine::Trigger<ui::Activate>&,
                                                  dunavrel_engine::SystemCtx& ctx) {
        // The command is copied into the queued closure, not moved: the observer keeps its own, so
        // the next press finds it intact.
        ctx.commands().add([command](dunavrel_engine::World& world) { command(world); });
    });
}

// The counterpart of queue_on_activate for an action that needs the trigger. The action is called
// inside the observer, while the trigger still exists, and gets the command queue instead of the
// world.
void detail::run_on_activate(dunavrel_engine::EntityCommands& button, PressAction action) {
    button.insert(ui::Button{ui::ActivateOn::Press});
    button.observe([action = std::move(action)](dunavrel_engine::Trigger<ui::Activate>& trigger,
                                                dunavrel_engine::SystemCtx& ctx) {
        dunavrel_engine::Commands commands = ctx.commands();
        action(trigger, commands);
    });
}

// The node that takes the press is larger than the arrow drawn in it: 26 x 24 around an 8 px arrow
// on touch, 9 x 9 around a 6 px one otherwise. `step` only turns the picture; the change of value
// is left to `on_press`.
void spawn_arrow_button(ChildCommands& parent, const Kit& kit, int8_t step, bool highlighted,
                        PressCommand on_press) {
    ui::Node node;
    node.width = ui::Val::px(kit.touch ? 26.0f : 9.0f);
    node.height = ui::Val::px(kit.touch ? 24.0f : 9.0f);
    node.justify_content = ui::JustifyContent::Center;
    node.align_items = ui::AlignItems::Center;
    ui::Node arrow;
    const float side = kit.touch ? 8.0f : 6.0f;
    arrow.width = ui::Val::px(side);
    arrow.height = ui::Val::px(side);
    ui::ImageNode image = inputs::atlas_image(kit.assets, assets::ARROW[0]);
    image.color = highlighted ? LinearColor::white() : LinearColor{1.0f, 0.85f, 0.40f, 0.8f};
    ui::UiTransform turn;
    // Unturned, the picture points up, so a quarter turn points it right and three quarters point
    // it left. A step of 0 counts as forward and points right.
    turn.rotation = step >= 0 ? std::numbers::pi_v<float> / 2 : 3 * std::numbers::pi_v<float> / 2;
    auto button = parent.spawn(node);
    button.with_children(
        [&](ChildCommands& inside) { inside.spawn(arrow, std::move(image), turn); });
    detail::queue_on_activate(button, std::move(on_press));
}

// The box has a fixed width, so a long label breaks between words and doesn't widen the button.
// The label ignores the pointer, which leaves the press to the node around it.
void spawn_icon_text(ChildCommands& parent, const Kit& kit, std::string label,
                     PressCommand on_press) {
    ui::Node node;
    node.width = ui::Val::px(66.0f);
    node.height = ui::Val::px(kit.touch ? 26.0f : 20.0f);
    node.justify_content = ui::JustifyContent::Center;
    node.align_items = ui::AlignItems::Center;
    auto button = parent.spawn(node);
    button.with_children([&](ChildCommands& inside) {
        detail::spawn_frame(inside, kit, assets::UI_FRAMES[2], LinearColor::white(), 4.0f);
        inside.spawn(ui::Node{},
                     make_text(std::move(label), LinearColor::white(), kit.touch ? 10.5f : 9.0f,
                               text_shadow(), text::LineBreak::WordBoundary, text::Justify::Left),
                     ui::Pickable::ignore());
    });
    detail::queue_on_activate(button, std::move(on_press));
}

// Two colours are replaced before they tint the diamond picture, the rest pass through. The
// comparison is exact, so only a colour built from the same sRGB numbers matches; one that is
// merely close is returned as it came.
LinearColor diamond_tint(const LinearColor& color) {
    LinearColor opaque = color;
    // The alpha is set to 1 for the comparison only, and the result takes the caller's: srgb(0.5,
    // 0.9, 1.0) at alpha 0.4 becomes white at 0.4, which shows the picture in its own colours.
    opaque.a = 1.0f;
    if (opaque == LinearColor::srgb(0.5f, 0.9f, 1.0f))
        return LinearColor{1.0f, 1.0f, 1.0f, color.a};
    if (opaque == LinearColor::srgb(1.0f, 0.55f, 0.5f))
        return LinearColor::srgb(1.0f, 0.48f, 0.48f, color.a);
    return color;
}

void spawn_tinted_icon(ChildCommands& parent, const Kit& kit, const LinearColor& color,
                       float size) {
    ui::Node node;
    node.width = ui::Val::px(size);
    node.height = ui::Val::px(size);
    ui::ImageNode image = inputs::atlas_image(kit.assets, assets::DIAMOND[0]);
    image.color = diamond_tint(color);
    parent.spawn(node, std::move(image), ui::Pickable::ignore());
}

// The symbol takes 64 % of the emblem's side, in whole pixels: 20 gives 12.8, so 13.
float emblem_symbol_side(float size) {
    return std::round(size * 0.64f);  // halves away from zero
}

void spawn_clan_emblem(ChildCommands& parent, const Kit& kit, uint8_t icon, uint8_t color,
                       float size) {
    ui::Node box;
    box.width = ui::Val::px(size);
    box.height = ui::Val::px(size);
    box.flex_shrink = 0.0f;
    box.justify_content = ui::JustifyContent::Center;
    box.align_items = ui::AlignItems::Center;
    ui::Node plate;
    // The plate is taken out of the flow so that it fills the box without pushing the symbol
    // aside; the symbol is then centred as the box's only child in the flow.
    plate.position_type = ui::PositionType::Absolute;
    plate.left = ui::Val::px(0.0f);
    plate.top = ui::Val::px(0.0f);
    plate.width = ui::Val::px(size);
    plate.height = ui::Val::px(size);
    ui::Node symbol;
    const float side = emblem_symbol_side(size);
    symbol.width = ui::Val::px(side);
    symbol.height = ui::Val::px(side);
    // Numbers past the last plate or symbol are held at 7, so an icon of 200 shows symbol 7 and
    // doesn't read beyond the table.
    const uint64_t plate_index = assets::CLAN_PLATES[std::min<uint32_t>(color, 7)];
    const uint64_t symbol_index = assets::CLAN_SYMBOLS[std::min<uint32_t>(icon, 7)];
    parent.spawn(box, ui::Pickable::ignore()).with_children([&](ChildCommands& inside) {
        inside.spawn(plate, inputs::atlas_image(kit.assets, plate_index), ui::Pickable::ignore());
        inside.spawn(symbol, inputs::atlas_image(kit.assets, symbol_index), ui::Pickable::ignore());
    });
}

void spawn_icon_caption(ChildCommands& parent, const Kit& kit, std::optional<uint64_t> icon,
                        std::string_view label, float width) {
    ui::Node row;
    row.width = ui::Val::px(width);
    row.height = ui::Val::px(8.0f);
    row.column_gap = ui::Val::px(3.0f);
    row.flex_shrink = 0.0f;
    row.align_items = ui::AlignItems::Center;
    parent.spawn(row, ui::Pickable::ignore()).with_children([&](ChildCommands& inside) {
        // Without an icon no node is spawned, so the label starts at the row's left edge with no
        // empty gap before it.
        if (icon) {
            ui::Node pic;
            pic.width = ui::Val::px(10.0f);
            pic.height = ui::Val::px(10.0f);
            pic.flex_shrink = 0.0f;
            ui::ImageNode image = inputs::atlas_image(kit.assets, *icon);
            image.color = caption_colour();
            inside.spawn(pic, std::move(image), ui::Pickable::ignore());
        }
        inside.spawn(ui::Node{},
                     make_text(std::string(label), caption_colour(), kit.touch ? 7.5f : 6.0f,
                               text_shadow(), text::LineBreak::NoWrap, text::Justify::Left),
                     ui::Pickable::ignore());
        ui::Node rule;
        rule.height = ui::Val::px(1.0f);
        // The rule takes the width that is left: in a row of 100 with an icon and a label 30 wide
        // it gets 100 - 10 - 3 - 30 - 3 = 54, and 67 without the icon.
        rule.flex_grow = 1.0f;
        inside.spawn(rule, ui::BackgroundColor{caption_colour(0.25f)}, ui::Pickable::ignore());
    });
}

}  // namespace dunavrel_client::ui_kit
