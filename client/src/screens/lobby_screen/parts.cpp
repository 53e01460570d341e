// The lobby builders' shared pieces.
#include "client/src/screens/lobby_screen/parts.hpp"

#include <utility>

namespace dunavrel_client::lobby_screen::parts {
namespace {

namespace engine = dunavrel_engine;

// Small spawners and node makers that the lobby's panels are put together from; they keep no state
// and take what they need from their parameters. Texts, pictures and icons are spawned as ignored
// by picking, which leaves the pointer to the button around them. A button goes through three
// steps: make its node, spawn it, then attach the observers with the row's index on the page.
ui::TextShadow heavy_shadow() {
    return ui::TextShadow{LinearColor::srgb(0.0705882f, 0.0588235f, 0.109804f, 1.0f), {1.0f, 1.0f}};
}

}  // namespace

EntityCommands text(ChildCommands& parent, std::string content, const LinearColor& colour,
                    float size) {
    ui::Text t = ui_kit::line_text(std::move(content), colour, size);
    // Without this a label too long for its box could break onto a second line; the line stays
    // single and may run past the edge instead.
    t.linebreak = dunavrel_engine::text::LineBreak::NoWrap;
    return parent.spawn(ui::Node{}, std::move(t), ui::Pickable::ignore());
}

EntityCommands heavy_text(ChildCommands& parent, std::string content, const LinearColor& colour,
                          float size) {
    ui::Text t = ui_kit::line_text(std::move(content), colour, size);
    t.linebreak = dunavrel_engine::text::LineBreak::NoWrap;
    t.shadow = heavy_shadow();
    return parent.spawn(ui::Node{}, std::move(t), ui::Pickable::ignore());
}

void frame(ChildCommands& parent, const LobbyInputs& in, uint64_t sprite, const LinearColor& tint,
           float scale) {
    assets::AtlasIconNode f = inputs::atlas_icon_node(in.screen->assets, sprite, tint, scale);
    parent.spawn(f.node, f.z_index, f.pickable, std::move(f.image));
}

EntityCommands picture(ChildCommands& parent, const LobbyInputs& in, uint64_t sprite, float width,
                       float height, const LinearColor& tint) {
    ui::ImageNode image = inputs::atlas_image(in.screen->assets, sprite);
    image.color = tint;
    return parent.spawn(ui_kit::fixed_node(width, height), std::move(image),
                        ui::Pickable::ignore());
}

EntityCommands icon(ChildCommands& parent, const LobbyInputs& in, uint8_t kind, float side,
                    const LinearColor& tint) {
    ui::ImageNode image = ui::ImageNode::from(inputs::icon_handle(in.screen->icons, kind));
    image.color = tint;
    return parent.spawn(ui_kit::fixed_node(side, side), std::move(image), ui::Pickable::ignore());
}

ui::Node placed(const Box& box) {
    return ui_kit::placed_node(box.x0, box.y0, box.width(), box.height());
}

ui::Node button_node() {
    ui::Node n;
    n.padding = {ui::Val::px(5), ui::Val::px(5), ui::Val::px(0), ui::Val::px(2)};
    n.column_gap = ui::Val::px(4.0f);
    n.align_items = ui::AlignItems::Center;
    n.justify_content = ui::JustifyContent::Center;
    return n;
}

ui::Node placed_button(const Box& box) {
    ui::Node n = button_node();
    // Position and size alone are copied, so the padding, gap and centring of button_node stay. A
    // box from (10, 20) to (90, 38) gives left 10, top 20, width 80 and height 18.
    const ui::Node at = placed(box);
    n.position_type = at.position_type;
    n.left = at.left;
    n.top = at.top;
    n.width = at.width;
    n.height = at.height;
    return n;
}

EntityCommands spawn_button(ChildCommands& parent, const ui::Node& node, bool focused,
                            float scale) {
    ui::UiTransform look;
    // The focus scale sits in the transform, so the node's width and height stay as the caller
    // gave them.
    if (focused) look.scale = {scale, scale};
    return parent.spawn(node, look, ui::Button{ui::ActivateOn::Press});
}

void observe_hover(EntityCommands& node, uint64_t index) {
    menu::observe_row_hover(node, index);
}

void observe_press(EntityCommands& node, const menu::MenuRow& row, uint64_t index) {
    menu::observe_row_press(node, row, index);
}

void observe_row(EntityCommands& node, const menu::MenuRow& row, uint64_t index) {
    menu::observe_row_pointer(node, row, index);
}

// Looks in row_texts first, then falls back to the plain label with no second text. With 5
// row_texts and 8 labels, index 3 comes from row_texts, index 6 from labels, and index 9 gives
// empty texts without reading past either list.
menu::RowTexts row_texts(const LobbyInputs& in, uint64_t index) {
    const auto& s = *in.screen;
    if (index < s.row_texts.size()) return s.row_texts[index];
    if (index < s.labels.size()) return menu::RowTexts{s.labels[index], std::nullopt};
    return {};
}

}  // namespace dunavrel_client::lobby_screen::parts
