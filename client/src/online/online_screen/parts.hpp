// The online screens' colours and small node helpers, shared by their builders.
#pragma once

#include <string>
#include <utility>

#include "client/src/online/online_screen/inputs.hpp"
#include "client/src/online/online_screen/online_screen.hpp"

namespace dunavrel_client::online_screen::parts {

namespace ui = dunavrel_engine::ui;
namespace engine = dunavrel_engine;

using ui_kit::palette::gold;
using ui_kit::palette::green;
using ui_kit::palette::pale;
using ui_kit::palette::sky;
using ui_kit::palette::steel;
using ui_kit::palette::white;

// A one-line text with the standard shadow, its base size raised by the large-text rule.
inline ui::Text text(const OnlineScreenContext& ctx, std::string content, const LinearColor& colour,
                     float size) {
    return ui_kit::line_text(std::move(content), colour,
                             ui_kit::scaled_text_size(size, ctx.large()));
}
inline void spawn_text(ChildCommands& parent, const OnlineScreenContext& ctx, std::string content,
                       const LinearColor& colour, float size) {
    parent.spawn(ui::Node{}, text(ctx, std::move(content), colour, size), ui::Pickable::ignore());
}
inline ui::Node placed(float left, float top, float width, float height) {
    ui::Node node = ui_kit::fixed_node(width, height);
    node.position_type = ui::PositionType::Absolute;
    node.left = ui::Val::px(left);
    node.top = ui::Val::px(top);
    return node;
}
inline ui::Node column(float gap = 0.0f) {
    ui::Node node;
    node.flex_direction = ui::FlexDirection::Column;
    node.row_gap = ui::Val::px(gap);
    return node;
}
inline ui::Node centred_row(float gap = 0.0f) {
    ui::Node node;
    node.align_items = ui::AlignItems::Center;
    node.column_gap = ui::Val::px(gap);
    return node;
}
// An atlas picture `width` x `height`.
inline engine::EntityCommands spawn_picture(ChildCommands& parent, const OnlineScreenContext& ctx,
                                            uint64_t sprite, float width, float height,
                                            const LinearColor& tint = white()) {
    ui::ImageNode image = inputs::atlas_image(ctx.assets, sprite);
    image.color = tint;
    return parent.spawn(ui_kit::fixed_node(width, height), std::move(image),
                        ui::Pickable::ignore());
}
// A nine-slice frame filling its parent.
inline engine::EntityCommands spawn_frame(ChildCommands& parent, const OnlineScreenContext& ctx,
                                          uint64_t sprite, float border) {
    assets::AtlasIconNode f = inputs::atlas_icon_node(ctx.assets, sprite, white(), border);
    return parent.spawn(f.node, f.z_index, f.pickable, std::move(f.image));
}
// The card frame, pulsing when focused.
inline void spawn_card_frame(ChildCommands& parent, const OnlineScreenContext& ctx, bool focused) {
    auto frame =
        spawn_frame(parent, ctx, focused ? inputs::CARD_FRAME_FOCUS : inputs::CARD_FRAME, 8.0f);
    if (focused) frame.insert(inputs::Pulse{});
}

// The menu's two observers on the face of entry `index`: pointing at it focuses the entry,
// pressing it runs the entry's row.
inline void observe_entry(engine::EntityCommands& button, const FocusItem& item, uint64_t index) {
    menu::observe_row_pointer(button, inputs::entry_row(item.kind, item.payload), index);
}

// The mode's icon and name in a row.
void spawn_mode_title(ChildCommands& parent, const OnlineScreenContext& ctx, uint8_t mode,
                      bool focused, float icon);
// A chosen card's check box and label.
void spawn_mode_select_toggle(ChildCommands& parent, const OnlineScreenContext& ctx, uint8_t mode,
                              bool selected, bool any, ui::Val width, float height);
void build_squad_card(ChildCommands& parent, const OnlineScreenContext& ctx, float width);

}  // namespace dunavrel_client::online_screen::parts
