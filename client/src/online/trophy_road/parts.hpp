// The small node builders the trophy road's screen and cards share.
#pragma once

#include <string>
#include <string_view>

#include "client/src/online/trophy_road/inputs.hpp"

namespace dunavrel_client::trophy_road::parts {

namespace ui = dunavrel_engine::ui;

inline ui::Node centred(ui::Node node) {
    node.align_items = ui::AlignItems::Center;
    node.justify_content = ui::JustifyContent::Center;
    return node;
}

// A frame picture drawn nine-sliced over its whole parent, behind the parent's other children.
inline void frame(ChildCommands& parent, const assets::GameAssets& game, uint64_t sprite,
                  const LinearColor& tint, float scale) {
    assets::AtlasIconNode f = assets::atlas_icon_node(game, sprite, tint, scale);
    parent.spawn(f.node, f.z_index, f.pickable, std::move(f.image));
}
inline void picture(ChildCommands& parent, const assets::GameAssets& game, uint64_t sprite, float w,
                    float h, const LinearColor& tint = LinearColor::white()) {
    ui::ImageNode image = assets::atlas_image(game, sprite);
    image.color = tint;
    ui::Node node = ui_kit::sized_node(w, h);
    node.flex_shrink = 0.0f;
    parent.spawn(node, std::move(image), ui::Pickable::ignore());
}
// A one-line text in the UI font, left alone by the pointer; `centre` centres its lines.
inline void text(ChildCommands& parent, const assets::GameAssets& game, std::string_view content,
                 const LinearColor& colour, float size, const ui::TextShadow& shadow,
                 bool centre = false) {
    ui::Text t = ui_kit::line_text(std::string(content), colour, size, game.display_font);
    t.shadow = shadow;
    if (centre) t.justify = dunavrel_engine::text::Justify::Center;
    parent.spawn(ui::Node{}, std::move(t), ui::Pickable::ignore());
}

inline const LinearColor CARD_RING = LinearColor::srgb(1.0f, 0.9725f, 0.8392f, 0.9608f);
// The ring round a focused widget, over its other children.
inline void focus_ring(ChildCommands& parent, const LinearColor& colour) {
    ui::Node ring;
    ring.position_type = ui::PositionType::Absolute;
    ring.left = ring.right = ring.top = ring.bottom = ui::Val::px(0.0f);
    ring.border = ui::UiRect::all(ui::Val::px(1.5f));
    parent.spawn(ring, ui::BorderColor::all(colour), ui::ZIndex{1}, ui::Pickable::ignore());
}

}  // namespace dunavrel_client::trophy_road::parts
