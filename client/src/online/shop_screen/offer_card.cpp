// The offer card: the framed picture of one item on a dark square tinted by its colour, with
// the pedestal badge at its foot, the item (a look as its stage figure), the twinkles and the
// caption; and the bonus line of a diamond pack's badge.
#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "client/src/online/shop_screen/inputs.hpp"
#include "client/src/online/shop_screen/shop_screen.hpp"

namespace dunavrel_client::shop_screen {
namespace ui = dunavrel_engine::ui;

namespace {

// Halves away from zero.
float round_half_out(float v) {
    return std::round(v);
}

ui::Node at(float left, float top, float width, float height) {
    return ui_kit::placed_node(left, top, width, height);
}

// Width of the picture by kind, which must agree with the width from item_picture_size(). At scale
// 3 a frame is 72 pixels wide, a celebration 64 and the other kinds 48.
float kind_width(const EntryPreview& p, float s) {
    switch (p.kind) {
        case PreviewKind::Frame:
            return 24.0f * s;
        case PreviewKind::Celebration:
            return 32.0f * std::floor(std::max(s - 1.0f, 1.0f));
        default:
            return 16.0f * s;
    }
}

// Wrapping is turned off because the caption strip has a fixed height; a second line would run
// down into the picture.
ui::Text caption_text(std::string text, const LinearColor& colour, float size, bool large) {
    ui::Text t = ui_kit::line_text(std::move(text), colour, ui_kit::scaled_text_size(size, large));
    t.linebreak = dunavrel_engine::text::LineBreak::NoWrap;
    return t;
}

}  // namespace

// Adds up 24 * scale for the tallest look or frame, 9 pixels of foot and a top strip of 22 with a
// caption or 6 without. Scale 3 gives 103 or 87.
float offer_card_height(float scale, bool caption) {
    return 24.0f * scale + 9.0f + (caption ? 22.0f : 6.0f);
}

// Spawns the layers from back to front: tinted square, backdrop, twinkles, badge, item, caption.
// The children are placed by absolute pixels worked out from size and h, so a change to the card's
// height formula moves all of them.
void spawn_offer_card(ChildCommands& parent, const assets::GameAssets* assets,
                      const EntryPreview& preview, const LinearColor& colour, bool twinkle,
                      const std::optional<Caption>& caption, float size, float scale, bool large) {
    const float s = scale;
    // The top strip, with the same two values as in offer_card_height(); the twinkles are placed
    // below it.
    const float t = caption ? 22.0f : 6.0f;
    const float h = offer_card_height(s, caption.has_value());
    // The badge is at least 16 * s wide. This matters for celebrations, whose scale is rounded
    // down: at 2.5 the picture is 32 pixels wide and the badge 40.
    const float b = std::max(16.0f * s, kind_width(preview, s));
    const PictureSize pic = item_picture_size(preview, s);

    ui::Node card;
    card.width = ui::Val::px(size);
    card.height = ui::Val::px(h);
    card.border = ui::UiRect::all(ui::Val::px(1.0f));
    // Keeps the card at its full width or height when its container runs short of space, since the
    // children's fixed positions would no longer fit a squeezed card.
    card.flex_shrink = 0.0f;
    const LinearColor back = ui_kit::mix_srgb(LinearColor::srgb(0.02f, 0.015f, 0.045f, 0.95f),
                                              ui_kit::with_alpha(colour, 0.95f), 0.12f);
    parent
        .spawn(card, ui::BackgroundColor{back},
               ui::BorderColor::all(ui_kit::with_alpha(colour, 0.5f)), ui::Pickable::ignore(),
               ShopPart{ShopRole::Card, 0})
        .with_children([&](ChildCommands& c) {
            // The backdrop reaches 13 pixels past the badge on each side but stays inside the
            // card's borders, and is never under 16 wide. A badge of 48 on a card of 100 gives 74,
            // starting at floor(26 / 2) = 13.
            const float fw = std::max(std::min(b + 26.0f, size - 2.0f), 16.0f);
            ui::ImageNode backdrop = inputs::atlas_image(assets, inputs::CARD_BACKDROP);
            backdrop.color = colour;
            c.spawn(at(std::floor((size - fw) / 2.0f), 0.0f, round_half_out(fw),
                       round_half_out(std::max(h - 6.0f, 8.0f))),
                    std::move(backdrop), ui::Pickable::ignore());
            if (twinkle) {
                const std::array<std::pair<float, float>, 4> dots = {{{8.0f, t + 4.0f},
                                                                      {size - 16.0f, t + 12.0f},
                                                                      {14.0f, 0.6f * h},
                                                                      {size - 22.0f, 0.5f * h}}};
                ui_kit::spawn_twinkles(c, dots);
            }
            ui_kit::spawn_badge_icon(c, ui_kit::Kit{large, assets}, colour, size, h - 10.0f, b,
                                     8.0f);
            const float left = std::floor((size - pic.width) / 2.0f);
            const float top = h - 9.0f - pic.height;
            // A look gets a Stage component instead of the UiAnim loop that spawn_item_card()
            // would give it, which is why it is spawned here and not there.
            if (preview.kind == PreviewKind::Look) {
                const uint64_t sprite = preview.parameter.value_or(inputs::USUAL_LOOK);
                c.spawn(at(left, top, pic.width, pic.height), inputs::atlas_image(assets, sprite),
                        Stage{sprite}, ui::Pickable::ignore());
            } else {
                // The zero width and height are placeholders that spawn_item_card() replaces with
                // the real size; only left and top count.
                spawn_item_card(preview, c, assets, true, at(left, top, 0.0f, 0.0f), s);
            }
            if (!caption) return;
            ui::Node column;
            column.position_type = ui::PositionType::Absolute;
            column.left = ui::Val::px(2.0f);
            column.right = ui::Val::px(2.0f);
            column.top = ui::Val::px(2.0f);
            column.flex_direction = ui::FlexDirection::Column;
            column.align_items = ui::AlignItems::Center;
            c.spawn(column, ui::Pickable::ignore()).with_children([&](ChildCommands& cc) {
                cc.spawn(ui::Node{}, caption_text(caption->name, caption->colour, 9.0f, large),
                         ui::Pickable::ignore());
                // An empty rarity adds no second line, so the name stands alone.
                if (!caption->rarity.empty())
                    cc.spawn(ui::Node{},
                             caption_text(caption->rarity,
                                          LinearColor::srgb(168.0f / 255.0f, 182.0f / 255.0f,
                                                            210.0f / 255.0f),
                                          6.0f, large),
                             ui::Pickable::ignore());
            });
        });
}

// Kind 0 is a pack sold once, and its value is ignored. Kind 1 announces the doubling on a first
// purchase and otherwise the extra diamonds, so a value of 50 is filled into the BonusDiamonds
// text. Any other kind reads the value as a percentage, whether or not it is a first purchase.
std::string pack_bonus_label(Lang lang, uint32_t kind, uint32_t value, bool first_purchase) {
    using inputs::ShopText;
    if (kind == 0) return std::string(inputs::shop_text(lang, ShopText::OnceOnly));
    if (kind == 1 && first_purchase)
        return std::string(inputs::shop_text(lang, ShopText::DoubleOnFirstBuy));
    const ShopText pattern = kind == 1 ? ShopText::BonusDiamonds : ShopText::BonusPercent;
    return texts::fill_text(inputs::shop_text(lang, pattern), std::to_string(value));
}

}  // namespace dunavrel_client::shop_screen
