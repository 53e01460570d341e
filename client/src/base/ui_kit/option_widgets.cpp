// The option widgets: card, colour tile, pedestal badge, key cap, text field box, page column.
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
using dunavrel_engine::render::linear_to_srgb;

// The figure of a colour tile: 8 sprites, 6.5 a second.
constexpr uint32_t FIGURE_FRAMES = 8;
// One pass through the 8 sprites takes 8 / 6.5, about 1.23 seconds.
constexpr float FIGURE_FPS = 6.5f;

// The text field box's frame, and the cap's picture and arrow.
constexpr uint64_t GLOW = assets::UI_FRAMES_3[0];  // 10603

// A text's node that keeps its whole width where the row is short of room.
ui::Node unshrinking() {
    // Used for the key cap's name and the field's content and caret, which are also set not to
    // wrap, so each stays whole on one line.
    ui::Node node;
    node.flex_shrink = 0.0f;
    return node;
}

ui::UiRect sides(float px) {
    return {ui::Val::px(px), ui::Val::px(px), ui::Val::px(px), ui::Val::px(px)};
}

LinearColor key_cap_label_colour() {
    return LinearColor::srgb(0.16f, 0.12f, 0.20f, 1.0f);
}
// The label's colour at alpha 0.85, so the arrow looks slightly softer than a name.
LinearColor key_cap_arrow_colour() {
    return LinearColor::srgb(0.16f, 0.12f, 0.20f, 0.85f);
}

}  // namespace

ui::Node placed_node(float left, float top, float width, float height) {
    ui::Node node;
    node.position_type = ui::PositionType::Absolute;
    node.left = ui::Val::px(left);
    node.top = ui::Val::px(top);
    node.width = ui::Val::px(width);
    node.height = ui::Val::px(height);
    return node;
}

// ---- Option card.

LinearColor option_card_background() {
    return LinearColor::srgb(22.0f / 255.0f, 30.0f / 255.0f, 48.0f / 255.0f, 1.0f);
}

LinearColor option_card_border(bool highlighted) {
    return highlighted ? kit_gold(0.85f) : LinearColor::srgb(1.0f, 1.0f, 1.0f, 0.07f);
}

dunavrel_engine::EntityCommands spawn_option_card(ChildCommands& parent,
                                                  std::optional<ui::Node> layout,
                                                  bool highlighted) {
    // The caller's layout is copied first and the card's padding, border and row gap are written
    // over it afterwards; in the other order the layout would undo them. Its remaining settings,
    // such as size and direction, stay as given.
    ui::Node node;
    if (layout) {
        node = *layout;
    } else {
        node.width = ui::Val::percent(100.0f);
    }
    node.padding = sides(4.0f);
    node.border = sides(1.0f);
    node.row_gap = ui::Val::px(3.0f);
    return parent.spawn(node, ui::BackgroundColor{option_card_background()},
                        ui::BorderColor::all(option_card_border(highlighted)));
}

// ---- Colour tile and pedestal badge.

TileParts colour_tile_parts(float width, float height, float scale) {
    TileParts parts;
    // The glow grows with the figure but stays 2 px narrower than the tile. The floor of 16 is
    // applied last and wins: in a tile 10 wide the glow is 16 and starts at -3, sticking out
    // equally on both sides.
    const float glow = std::max(std::min(22.0f + 16.0f * scale, width - 2.0f), 16.0f);
    parts.glow_left = std::round(std::floor((width - glow) / 2.0f));
    parts.glow_width = std::round(glow);
    parts.glow_height = std::round(std::max(height - 6.0f, 8.0f));
    parts.figure_width = 16.0f * scale;
    parts.figure_height = 24.0f * scale;
    parts.figure_left = std::floor((width - parts.figure_width) / 2.0f) - 1.0f;
    // The figure's lower edge lies 9 px above the tile's bottom, one pixel below the baseline that
    // spawn_colour_tile gives the badge, so its feet overlap the pedestal. A change to one of the
    // two numbers needs the other checked.
    parts.figure_top = height - 9.0f - parts.figure_height;
    return parts;
}

// The accent is held in linear light, so each channel is converted to sRGB, mixed, and turned back
// by the srgb constructor. A white opaque accent gives red 0.02 * 0.88 + 0.12 = 0.1376 and alpha
// 0.836 + 0.12 = 0.956.
LinearColor colour_tile_background(const LinearColor& accent) {
    // Mixed in sRGB: the base is (0.02, 0.015, 0.045, 0.95).
    const auto mix = [](float base, float towards) { return base * 0.88f + towards * 0.12f; };
    return LinearColor::srgb(mix(0.02f, linear_to_srgb(accent.r)),
                             mix(0.015f, linear_to_srgb(accent.g)),
                             mix(0.045f, linear_to_srgb(accent.b)), mix(0.95f, accent.a));
}

dunavrel_engine::EntityCommands spawn_colour_tile(ChildCommands& parent, const Kit& kit,
                                                  uint64_t first_sprite, const LinearColor& accent,
                                                  float width, float height, float scale) {
    ui::Node box;
    box.width = ui::Val::px(width);
    box.height = ui::Val::px(height);
    box.border = sides(1.0f);
    box.flex_shrink = 0.0f;
    const TileParts parts = colour_tile_parts(width, height, scale);
    auto tile =
        parent.spawn(box, ui::BackgroundColor{colour_tile_background(accent)},
                     ui::BorderColor::all(with_alpha(accent, 0.5f)), ui::Pickable::ignore());
    // The children go in from back to front: the glow, then the pedestal, then the figure standing
    // on it. They are all placed absolutely, so none of them moves another and the order matters
    // only for what covers what.
    tile.with_children([&](ChildCommands& inside) {
        ui::ImageNode glow = inputs::atlas_image(kit.assets, GLOW);
        glow.color = accent;
        inside.spawn(placed_node(parts.glow_left, 0.0f, parts.glow_width, parts.glow_height),
                     std::move(glow), ui::Pickable::ignore());
        // The badge gets the figure's width as its base, so a larger scale also widens the
        // pedestal until the tile's own width limits it.
        spawn_badge_icon(inside, kit, accent, width, height - 10.0f, parts.figure_width, 7.0f);
        inside.spawn(placed_node(parts.figure_left, parts.figure_top, parts.figure_width,
                                 parts.figure_height),
                     inputs::atlas_image(kit.assets, first_sprite),
                     inputs::picture_animation(first_sprite, FIGURE_FRAMES, FIGURE_FPS),
                     ui::Pickable::ignore());
    });
    return tile;
}

// Each layer is as wide as the base plus a margin, or the node less a few pixels if that is
// smaller. With width 40, baseline 40, base 16 and size 7, the plate is 38 x 15 at (1, 33), and
// the stone and rim are both 36 x 15 at (2, 34).
std::array<BadgeLayer, 3> badge_layers(float width, float baseline, float base, float size) {
    const float w1 = std::round(std::min(width - 2.0f, base + 44.0f));
    const float h1 = std::round(std::max(2.1f * size, 12.0f));
    const float w2 = std::round(std::min(width - 4.0f, base + 30.0f));
    const float h2 = std::round(std::max(2.2f * size, 14.0f));
    const float left1 = std::floor((width - w1) / 2.0f);
    const float left2 = std::floor((width - w2) / 2.0f);
    // Less than half of each layer lies above the baseline, 42 % of the plate and 36 % of the
    // stone, so the figure seems to stand on the pedestal's upper face.
    const float top1 = std::floor(baseline - 0.42f * h1);
    const float top2 = std::floor(baseline - 0.36f * h2);
    // The array runs from back to front, and spawn_badge_icon spawns it in this order. The rim
    // shares the stone's rectangle, so the tinted picture lies exactly over the untinted one.
    return {BadgeLayer{assets::UI_FRAMES_3[1], true, left1, top1, w1, h1},
            BadgeLayer{assets::UI_FRAMES_3[2], false, left2, top2, w2, h2},
            BadgeLayer{assets::UI_FRAMES_3[3], true, left2, top2, w2, h2}};
}

void spawn_badge_icon(ChildCommands& parent, const Kit& kit, const LinearColor& colour, float width,
                      float baseline, float base, float size) {
    for (const BadgeLayer& layer : badge_layers(width, baseline, base, size)) {
        ui::ImageNode image = inputs::atlas_image(kit.assets, layer.sprite);
        if (layer.tinted) image.color = colour;
        parent.spawn(placed_node(layer.left, layer.top, layer.width, layer.height),
                     std::move(image), ui::Pickable::ignore());
    }
}

// ---- Key cap.

float key_cap_arrow_side(float height) {
    // A cap 11 high gets an arrow of 6; one 8 high would get 3 and is held at 5, and one 20 high
    // stops at 9.
    return std::clamp(height - 5.0f, 5.0f, 9.0f);
}

void spawn_key_cap(ChildCommands& parent, const Kit& kit, KeyCapLabel label, bool lit, float height,
                   float text_size, std::optional<KeyCapLook> look) {
    // Without a look the floor is 2 px more than the height, so a one-letter cap comes out nearly
    // square, while a longer name widens it through the padding.
    const KeyCapLook shape = look.value_or(KeyCapLook{height + 2.0f, 4.0f});
    ui::Node node;
    node.height = ui::Val::px(height);
    node.min_width = ui::Val::px(shape.min_width);
    node.padding = {ui::Val::px(shape.side_padding), ui::Val::px(shape.side_padding),
                    ui::Val::px(1.0f), ui::Val::px(3.0f)};
    node.flex_shrink = 0.0f;
    node.justify_content = ui::JustifyContent::Center;
    node.align_items = ui::AlignItems::Center;
    // The callback holds the label and the sizes by reference and moves the name out, so it relies
    // on with_children running it before this function returns, and only once.
    parent.spawn(node, ui::Pickable::ignore()).with_children([&](ChildCommands& inside) {
        detail::spawn_frame(inside, kit, assets::KEY_CAP[0],
                            lit ? kit_gold() : LinearColor::white(), 3.0f);
        if (auto* arrow = std::get_if<KeyCapLabel::Arrow>(&label.form)) {
            const float side = key_cap_arrow_side(height);
            ui::Node picture;
            picture.width = ui::Val::px(side);
            picture.height = ui::Val::px(side);
            ui::UiTransform turn;
            // The label keeps degrees and the transform takes radians: 90 becomes pi / 2.
            turn.rotation = arrow->degrees * std::numbers::pi_v<float> / 180.0f;
            ui::ImageNode image = inputs::atlas_image(kit.assets, assets::ARROW[0]);
            image.color = key_cap_arrow_colour();
            inside.spawn(picture, std::move(image), turn, ui::Pickable::ignore());
            return;
        }
        // The arrow case has returned above and the variant has just two forms, so this get finds
        // a text. Another form added to the label needs its own branch before this line.
        auto& name = std::get<KeyCapLabel::Text>(label.form).name;
        inside.spawn(
            unshrinking(),
            make_text(std::move(name), key_cap_label_colour(), scaled_text_size(kit, text_size),
                      std::nullopt, text::LineBreak::NoWrap, text::Justify::Left),
            ui::Pickable::ignore());
    });
}

// ---- Text field box.

dunavrel_engine::EntityCommands spawn_text_field_box(ChildCommands& parent, const Kit& kit,
                                                     std::string content, bool editing,
                                                     float height) {
    ui::Node box;
    box.height = ui::Val::px(height);
    box.min_width = ui::Val::px(60.0f);
    box.padding = {ui::Val::px(4.0f), ui::Val::px(4.0f), ui::Val::px(0.0f), ui::Val::px(1.0f)};
    box.align_items = ui::AlignItems::Center;
    // The content is packed against the right edge, so the caret, spawned last, stays at that edge
    // and the text sits to its left.
    box.justify_content = ui::JustifyContent::End;
    box.flex_shrink = 0.0f;
    const float size = scaled_text_size(kit, 6.5f);
    auto field = parent.spawn(box, ui::Pickable::ignore());
    field.with_children([&](ChildCommands& inside) {
        detail::spawn_frame(inside, kit, detail::FIELD_FRAME,
                            editing ? kit_gold() : LinearColor::white(), 3.0f);
        // Empty content spawns no text node: the box then holds just its frame, and the caret
        // while editing. The minimum width keeps it from collapsing.
        if (!content.empty())
            inside.spawn(
                unshrinking(),
                make_text(std::move(content), editing ? LinearColor::white() : kit_gold(), size,
                          text_shadow(), text::LineBreak::NoWrap, text::Justify::Left),
                ui::Pickable::ignore());
        // The caret is a text of its own, so that its blink leaves the text as it is.
        if (editing)
            inside.spawn(unshrinking(),
                         make_text("_", LinearColor::white(), size, text_shadow(),
                                   text::LineBreak::NoWrap, text::Justify::Left),
                         wide_kit::Cursor{}, ui::Pickable::ignore());
    });
    return field;
}

// ---- Page column.

dunavrel_engine::EntityCommands spawn_page_column(ChildCommands& parent, const PageArea& panel,
                                                  bool one_column, float scroll_y,
                                                  const ui::Node& layout) {
    // The two forms use different arguments: this one takes only `layout` and ignores the panel
    // and the scroll offset, while the form below ignores `layout`.
    if (!one_column) {
        ui::Node node = layout;
        node.flex_direction = ui::FlexDirection::Column;
        node.row_gap = ui::Val::px(4.0f);
        return parent.spawn(node, ui::Pickable::ignore());
    }
    // `bottom` is an edge, not a height: a panel from 30 to 180 gives a column 150 high. That
    // fixed height is what makes longer content overflow and scroll.
    ui::Node node = placed_node(panel.left, panel.top, panel.width, panel.bottom - panel.top);
    node.flex_direction = ui::FlexDirection::Column;
    node.row_gap = ui::Val::px(4.0f);
    node.overflow = ui::Overflow{ui::OverflowAxis::Visible, ui::OverflowAxis::Scroll};
    node.flex_shrink = 1.0f;
    return parent.spawn(node, ui::ScrollPosition{scroll_y, 0.0f}, wide_kit::DragScroll{},
                        ui::Pickable::ignore());
}

// Made here, so that the files that include the header do not each build the label's variant.
KeyCapLabel KeyCapLabel::text(std::string name) {
    return {Text{std::move(name)}};
}
// The angle is stored as given, without being brought into 0 to 360, so labels of 0 and 360
// degrees compare as different although they look alike.
KeyCapLabel KeyCapLabel::arrow(float degrees) {
    return {Arrow{degrees}};
}

}  // namespace dunavrel_client::ui_kit
