// The phone-pad screens' shared node pieces.
#include "client/src/online/remote_pad_ui/parts.hpp"

#include <utility>

#include "engine/src/ecs/observer.hpp"
#include "engine/src/ui/picking.hpp"

namespace dunavrel_client::remote_pad_ui::parts {

// Makes the colours and nodes that the two pad screens are put together from. Colours are given as
// bytes and divided by 255, so 255 becomes 1.0 and 51 becomes 0.2. Each spawn function adds
// children to the parent it is handed and returns nothing; spawn_button builds on the other two,
// with a backdrop and a label inside a pressable node.
LinearColor rgba8(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    return LinearColor::srgb(r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f);
}
LinearColor gold() {
    return rgba8(255, 212, 76);
}
LinearColor pale() {
    return rgba8(236, 242, 252);
}
LinearColor muted() {
    return rgba8(168, 182, 210);
}

void spawn_label(ChildCommands& parent, const ui_kit::Kit& kit, std::string content, float size,
                 const LinearColor& colour, bool display_shadow, bool scaled,
                 std::optional<float> max_width) {
    ui::Text text;
    text.text = std::move(content);
    text.font = inputs::display_font(kit.assets);
    text.size = scaled ? ui_kit::scaled_text_size(kit, size) : size;
    text.color = colour;
    text.shadow = display_shadow ? ui_kit::display_shadow() : ui_kit::text_shadow();
    ui::Node node;
    // A width limit brings wrapping at words and centring with it; without one the text stays on a
    // single line however long it is.
    if (max_width) {
        text.linebreak = dunavrel_engine::text::LineBreak::WordBoundary;
        text.justify = dunavrel_engine::text::Justify::Center;
        node.max_width = ui::Val::px(*max_width);
    } else {
        text.linebreak = dunavrel_engine::text::LineBreak::NoWrap;
    }
    // The label is left out of picking, so a press on the text reaches the button under it.
    parent.spawn(node, std::move(text), ui::Pickable::ignore());
}

ui::Node full_screen_root() {
    ui::Node root;
    root.position_type = ui::PositionType::Absolute;
    root.width = ui::Val::percent(100.0f);
    root.height = ui::Val::percent(100.0f);
    root.align_items = ui::AlignItems::Center;
    root.justify_content = ui::JustifyContent::Center;
    return root;
}

void spawn_backdrop(ChildCommands& parent, const ui_kit::Kit& kit, uint64_t sprite, float scale) {
    assets::AtlasIconNode f =
        assets::atlas_icon_node(kit.assets, sprite, LinearColor::white(), scale);
    parent.spawn(f.node, f.z_index, f.pickable, std::move(f.image));
}

void spawn_button(ChildCommands& parent, const ui_kit::Kit& kit, const ButtonSpec& spec,
                  std::function<void(dunavrel_engine::World&)> command) {
    ui::Node node;
    node.width = spec.width;
    node.height = ui::Val::px(spec.height);
    // The extra space below lifts the label: 1 above and 3 below put its centre one pixel over the
    // button's.
    node.padding = {ui::Val::px(8.0f), ui::Val::px(8.0f), ui::Val::px(1.0f), ui::Val::px(3.0f)};
    node.flex_direction = ui::FlexDirection::Row;
    node.align_items = ui::AlignItems::Center;
    node.justify_content = ui::JustifyContent::Center;
    auto button = parent.spawn(node, ui::Button{ui::ActivateOn::Press});
    // The observer owns the command and hands a copy to the queue at each activation, so the
    // button can be pressed again.
    button.observe([command = std::move(command)](dunavrel_engine::Trigger<ui::Activate>&,
                                                  dunavrel_engine::SystemCtx& ctx) {
        // Queued instead of run on the spot, because the command needs the whole world while the
        // observer is still running inside it.
        ctx.commands().add(command);
    });
    button.with_children([&](ChildCommands& c) {
        spawn_backdrop(c, kit, spec.sprite, 4.0f);
        spawn_label(c, kit, spec.label, spec.label_size, spec.label_colour);
    });
}

}  // namespace dunavrel_client::remote_pad_ui::parts
