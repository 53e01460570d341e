// What a card shows of one item: the entry preview, the offer state, the picture at a pixel
// scale, the currency icon beside prices and the tag pinned to a card's corner.
#include <algorithm>
#include <cmath>

#include "client/src/online/shop_screen/inputs.hpp"
#include "client/src/online/shop_screen/shop_screen.hpp"

namespace dunavrel_client::shop_screen {
namespace engine = dunavrel_engine;
namespace ui = dunavrel_engine::ui;
using dunavrel_protocol::COSMETIC_COUNT;
using dunavrel_protocol::COSMETICS;

namespace {

// Looks the id up in the cosmetics table and turns its slot into a sprite index counted from
// TAUNTS. The slot is capped at 13, the same cap entry_preview() uses for emotes, so a later slot
// repeats the last picture instead of running on into other sprites. An id that is not in the
// table gives no sprite.
std::optional<uint64_t> taunt_sprite_of(std::string_view id) {
    const auto row = dunavrel_protocol::cosmetic_index(id);
    if (!row) return std::nullopt;
    return inputs::TAUNTS + std::min<uint64_t>(dunavrel_protocol::kind_slot(*row), 13);
}

// Builds the preview for "wearing nothing special" in one cosmetic kind. Celebration, frame and
// tombstone leave the parameter empty on purpose: item_picture_size() and spawn_item_card() read
// an empty parameter as the plain variant. The rarity is not set here, unlike for a real item.
std::optional<EntryPreview> usual_preview(Lang lang, uint8_t kind) {
    using inputs::ShopText;
    EntryPreview p;
    ShopText name = ShopText::UsualSkin;
    switch (kind) {
        case dunavrel_protocol::SKIN:
            p.kind = PreviewKind::Look;
            p.parameter = inputs::USUAL_LOOK;
            break;
        case dunavrel_protocol::DYNAMITE:
            p.kind = PreviewKind::Dynamite;
            p.parameter = inputs::USUAL_DYNAMITE;
            name = ShopText::UsualDynamite;
            break;
        case dunavrel_protocol::CELEBRATION:
            p.kind = PreviewKind::Celebration;
            name = ShopText::UsualCelebration;
            break;
        case dunavrel_protocol::FRAME:
            p.kind = PreviewKind::Frame;
            name = ShopText::NoFrame;
            break;
        case dunavrel_protocol::EMOTE:
            p.kind = PreviewKind::Taunt;
            p.parameter = taunt_sprite_of(dunavrel_protocol::FREE_EMOTES[0]);
            // The wheel is pictured by the first free emote. If that id has no row there is
            // nothing to draw, so the whole preview is dropped.
            if (!p.parameter) return std::nullopt;
            name = ShopText::UsualWheel;
            break;
        case dunavrel_protocol::TOMBSTONE:
            p.kind = PreviewKind::Tombstone;
            name = ShopText::NoTombstone;
            break;
        default:
            return std::nullopt;
    }
    p.name = std::string(inputs::shop_text(lang, name));
    return p;
}

// Overwrites width and height but keeps the rest of the style, so callers use the style for
// placement and any size they put in it is lost.
ui::Node card_sized(ui::Node style, float width, float height) {
    style.width = ui::Val::px(width);
    style.height = ui::Val::px(height);
    return style;
}

// An absolute node stretched over its whole parent, used to lay a second picture exactly on top of
// the first without taking part in its layout.
ui::Node filling() {
    ui::Node n;
    n.position_type = ui::PositionType::Absolute;
    n.left = ui::Val::px(0.0f);
    n.top = ui::Val::px(0.0f);
    n.width = ui::Val::percent(100.0f);
    n.height = ui::Val::percent(100.0f);
    return n;
}

ui::ImageNode animated_image(const assets::GameAssets* assets, uint64_t first) {
    return inputs::atlas_image(assets, first);
}

// Celebrations are scaled by a whole number one step below the card's scale, and at least 1: a
// scale of 3 gives 2, 2.5 gives 1 and 1 gives 1. kind_width() in offer_card.cpp repeats this
// formula, so the two must change together.
float celebration_unit(float s) {
    return std::floor(std::max(s - 1.0f, 1.0f));
}

}  // namespace

// Resolves a listing entry to what the card draws. For a usual look, sub holds the cosmetic kind;
// for an item, payload is the row in COSMETICS and is checked against the table size before it is
// used as an index. Other entries, such as tab headers, have no preview. Each slot is capped so
// that it stays within the sprites of its own kind.
std::optional<EntryPreview> entry_preview(Lang lang, const ShopEntry& entry) {
    if (entry.kind == EntryKind::UsualLook) return usual_preview(lang, entry.sub);
    if (entry.kind != EntryKind::Item || entry.payload >= COSMETIC_COUNT) return std::nullopt;
    const uint64_t row = entry.payload;
    const auto& def = COSMETICS[row];
    const uint64_t style = dunavrel_protocol::kind_slot(row);
    EntryPreview p;
    switch (def.kind) {
        case dunavrel_protocol::SKIN:
            p.kind = PreviewKind::Look;
            // Looks lie in strips of LOOK_STRIP sprites, so slot 2 starts at LOOK_STRIPS + 2 *
            // LOOK_STRIP.
            p.parameter = inputs::LOOK_STRIPS + inputs::LOOK_STRIP * std::min<uint64_t>(style, 67);
            break;
        case dunavrel_protocol::DYNAMITE:
            p.kind = PreviewKind::Dynamite;
            // Each dynamite takes three consecutive frames, matching the count of 3 given to
            // UiAnim in spawn_item_card(): slot 2 starts at DYNAMITES + 6, and slot 4 or above at
            // DYNAMITES + 12.
            p.parameter = inputs::DYNAMITES + 3 * std::min<uint64_t>(style, 4);
            break;
        case dunavrel_protocol::CELEBRATION:
            p.kind = PreviewKind::Celebration;
            // Here the parameter is the table row and not a sprite index as for the other kinds;
            // spawn_item_card() does the conversion.
            p.parameter = row;
            break;
        case dunavrel_protocol::FRAME:
            p.kind = PreviewKind::Frame;
            p.parameter = inputs::FRAMES + std::min<uint64_t>(style, 8);
            break;
        case dunavrel_protocol::EMOTE:
            p.kind = PreviewKind::Taunt;
            p.parameter = inputs::TAUNTS + std::min<uint64_t>(style, 13);
            break;
        case dunavrel_protocol::TOMBSTONE:
            p.kind = PreviewKind::Tombstone;
            p.parameter = inputs::TOMBSTONES + std::min<uint64_t>(style, 3);
            break;
        default:
            return std::nullopt;
    }
    p.rarity = def.tier;
    // A row without a name in this language still gets a card, labelled with a question mark.
    const auto name = dunavrel_protocol::cosmetic_name(def.id, static_cast<size_t>(lang));
    p.name = name ? std::string(*name) : std::string("?");
    return p;
}

// The order of the checks decides the result. Equipped comes before owned, since a worn item would
// otherwise show as merely owned, and owned comes before the sale check, so an item that is no
// longer listed still shows as the player's own.
OfferState offer_state(const online_ui::OnlineUi& online, uint64_t row) {
    if (row >= COSMETIC_COUNT) return offer::Unavailable{};
    const auto& def = COSMETICS[row];
    const bool listed = def.for_sale != 0;
    // Until the shop view has arrived neither ownership nor price is known, so a listed item is
    // unavailable for now and an unlisted one is not for sale.
    if (!online.shop_view) return listed ? OfferState{offer::Unavailable{}} : offer::NotForSale{};
    const api::ShopView& view = *online.shop_view;
    if (shop::is_equipped(view, def.kind, def.id)) return offer::Equipped{};
    if (dunavrel_protocol::owns_cosmetic(view.owned, def.id)) return offer::Owned{};
    if (!listed) return offer::NotForSale{};
    const api::Offer* o = shop::find_owned_item(view, def.id);
    if (o == nullptr) return offer::Unavailable{};
    // A purchase awaiting confirmation counts only while row, currency and price all still match
    // the offer. If it was armed at 500 and the offer now says 450, the card falls back to ForSale
    // and the player has to confirm the new price.
    const auto& armed = online.shop.confirm;
    if (armed && armed->kind == online_ui::ShopDialogKind::Purchase && armed->item == row &&
        armed->currency == o->currency && armed->amount == o->price)
        return offer::BuyPending{o->currency, o->price};
    // The diamond balance can be below zero, which the balance chip shows in red. Comparing as
    // signed 64-bit values keeps a balance of -5 below every price instead of letting it turn into
    // a huge unsigned number.
    const bool affordable =
        o->currency == api::Currency::Diamonds
            ? static_cast<int64_t>(view.diamonds) >= static_cast<int64_t>(o->price)
            : view.coins >= o->price;
    return offer::ForSale{o->currency, o->price, affordable};
}

// Items go through offer_state(). Every other entry is treated as a usual look, which is never
// bought: it is either owned or, when nothing is worn in the kind named by sub, equipped. Without
// a shop view it counts as owned.
OfferState entry_state(const online_ui::OnlineUi& online, const ShopEntry& entry) {
    if (entry.kind == EntryKind::Item) return offer_state(online, entry.payload);
    if (!online.shop_view) return offer::Owned{};
    const api::ShopView& v = *online.shop_view;
    bool worn_usual = false;
    switch (entry.sub) {
        case dunavrel_protocol::SKIN:
            worn_usual = !v.equipped;
            break;
        case dunavrel_protocol::DYNAMITE:
            worn_usual = !v.dynamite;
            break;
        case dunavrel_protocol::CELEBRATION:
            worn_usual = !v.celebration;
            break;
        case dunavrel_protocol::FRAME:
            worn_usual = !v.frame;
            break;
        case dunavrel_protocol::EMOTE:
            // Emotes are a list and not a single worn id, so the usual wheel is in use only when
            // that list is empty.
            worn_usual = v.emotes.empty();
            break;
        case dunavrel_protocol::TOMBSTONE:
            worn_usual = !v.tombstone;
            break;
        default:
            break;
    }
    return worn_usual ? OfferState{offer::Equipped{}} : offer::Owned{};
}

// Gives the pixel size of the picture at scale s. spawn_item_card() sizes its node with it and the
// offer card centres by it, so both stay in step.
PictureSize item_picture_size(const EntryPreview& p, float s) {
    switch (p.kind) {
        case PreviewKind::Look:
            return {16.0f * s, 24.0f * s};
        case PreviewKind::Frame:
            // A real frame is square, while the empty one is drawn with the flatter button sprite:
            // at scale 2 that is 48 by 48 against 48 by 32.
            return {24.0f * s, (p.parameter ? 24.0f : 16.0f) * s};
        case PreviewKind::Celebration: {
            const float c = 32.0f * celebration_unit(s);
            return {c, c};
        }
        default:
            return {16.0f * s, 16.0f * s};
    }
}

// Spawns the picture as a child of parent, sized by item_picture_size(); the caller's style only
// places it. The fast flag picks the livelier animation. Every node ignores picking, so the
// picture does not take presses meant for the card or button under it.
void spawn_item_card(const EntryPreview& p, ChildCommands& parent, const assets::GameAssets* assets,
                     bool fast, ui::Node style, float s) {
    const PictureSize size = item_picture_size(p, s);
    const ui::Node node = card_sized(std::move(style), size.width, size.height);
    switch (p.kind) {
        case PreviewKind::Look: {
            // A look's strip holds two runs of eight frames; fast starts at the second one, so
            // frames 8 to 15 play instead of 0 to 7.
            const uint64_t first = p.parameter.value_or(inputs::USUAL_LOOK) + (fast ? 8 : 0);
            parent.spawn(node, animated_image(assets, first),
                         menu_ui::UiAnim{static_cast<uint32_t>(first), 8, fast ? 12.5f : 6.5f},
                         ui::Pickable::ignore());
            return;
        }
        case PreviewKind::Dynamite: {
            const uint64_t first = p.parameter.value_or(inputs::USUAL_DYNAMITE);
            parent.spawn(node, animated_image(assets, first),
                         menu_ui::UiAnim{static_cast<uint32_t>(first), 3, fast ? 8.0f : 4.0f},
                         ui::Pickable::ignore());
            return;
        }
        // The frame sprite is the outer box and a centre of 8 * s pixels sits in its middle: at
        // scale 3, a 24 pixel centre in a box 72 pixels wide. Without a parameter the plain button
        // sprite stands in for the frame.
        case PreviewKind::Frame: {
            ui::Node box = node;
            box.justify_content = ui::JustifyContent::Center;
            box.align_items = ui::AlignItems::Center;
            parent
                .spawn(box, inputs::atlas_image(assets, p.parameter.value_or(inputs::BUTTON)),
                       ui::Pickable::ignore())
                .with_children([&](ChildCommands& c) {
                    ui::Node centre;
                    centre.width = ui::Val::px(8.0f * s);
                    centre.height = ui::Val::px(8.0f * s);
                    c.spawn(centre, inputs::atlas_image(assets, inputs::FRAME_CENTRE),
                            ui::Pickable::ignore());
                });
            return;
        }
        case PreviewKind::Taunt:
            parent.spawn(node, inputs::atlas_image(assets, p.parameter.value_or(inputs::TAUNTS)),
                         ui::Pickable::ignore());
            return;
        case PreviewKind::Celebration: {
            const float k = celebration_unit(s);
            // Slows miner and effect by the same factor, so their rates of 9 and 8 become 4.5 and
            // 4 when the card is not fast.
            const float v = fast ? 1.0f : 0.5f;
            parent.spawn(node, ui::Pickable::ignore()).with_children([&](ChildCommands& c) {
                ui::Node miner;
                miner.width = ui::Val::px(16.0f * k);
                miner.height = ui::Val::px(24.0f * k);
                c.spawn(miner, animated_image(assets, inputs::JUMPING_MINER),
                        menu_ui::UiAnim{static_cast<uint32_t>(inputs::JUMPING_MINER), 6, 9.0f * v},
                        ui::Pickable::ignore());
                // The usual celebration is the jumping miner alone, with no effect over him.
                if (!p.parameter) return;
                // The row is checked before kind_slot() sees it, and one outside the table falls
                // back to the first effect. Each effect takes six frames, so slot 3 starts at
                // CELEBRATIONS + 18. The effect is spawned after the miner and fills the whole
                // box, so it is drawn over him.
                const uint64_t style =
                    *p.parameter < COSMETIC_COUNT ? dunavrel_protocol::kind_slot(*p.parameter) : 0;
                const uint64_t first = *p.parameter < COSMETIC_COUNT
                                           ? inputs::CELEBRATIONS + 6 * std::min<uint64_t>(style, 5)
                                           : inputs::CELEBRATIONS;
                c.spawn(filling(), animated_image(assets, first),
                        menu_ui::UiAnim{static_cast<uint32_t>(first), 6, 8.0f * v},
                        ui::Pickable::ignore());
            });
            return;
        }
        case PreviewKind::Tombstone:
            // The NO_TOMBSTONE sprite is the base in both cases; a chosen tombstone is laid over
            // it as a child.
            parent
                .spawn(node, inputs::atlas_image(assets, inputs::NO_TOMBSTONE),
                       ui::Pickable::ignore())
                .with_children([&](ChildCommands& c) {
                    if (p.parameter)
                        c.spawn(filling(), inputs::atlas_image(assets, *p.parameter),
                                ui::Pickable::ignore());
                });
            return;
    }
}

// Both currencies take the same colour and size, so an icon can follow its price text. The diamond
// comes from the shared icon kit, the coin from the atlas with the colour as a tint.
void spawn_currency_icon(ChildCommands& parent, const assets::GameAssets* assets, bool diamond,
                         const LinearColor& colour, float size) {
    if (diamond) {
        ui_kit::spawn_tinted_icon(parent, ui_kit::Kit{false, assets}, colour, size);
        return;
    }
    ui::Node n;
    n.width = ui::Val::px(size);
    n.height = ui::Val::px(size);
    ui::ImageNode image = inputs::atlas_image(assets, inputs::COIN);
    image.color = colour;
    parent.spawn(n, std::move(image), ui::Pickable::ignore());
}

void spawn_corner_tag(ChildCommands& parent, const ShopContext& ctx, std::string text,
                      const LinearColor& colour) {
    ui::Node tag;
    tag.position_type = ui::PositionType::Absolute;
    tag.left = ui::Val::px(4.0f);
    // The negative offset lifts the tag 4 pixels above the parent's top edge. Being absolute, it
    // does not move the card's other children.
    tag.top = ui::Val::px(-4.0f);
    tag.padding =
        ui::UiRect{ui::Val::px(3.0f), ui::Val::px(3.0f), ui::Val::px(1.0f), ui::Val::px(1.0f)};
    parent
        .spawn(tag, ui::BackgroundColor{LinearColor::srgb(0.04f, 0.03f, 0.07f, 0.8f)},
               ui::Pickable::ignore())
        .with_children([&](ChildCommands& c) {
            c.spawn(ui::Node{}, shop_text(ctx, std::move(text), colour, 5.0f),
                    ui::Pickable::ignore());
        });
}

// Percentage saved against the former price, rounded to a whole number: 750 instead of 1000 gives
// 25. A missing or zero former price gives none, which also keeps the division defined.
std::optional<uint32_t> discount_percent(const api::Offer& offer) {
    if (!offer.full || *offer.full == 0) return std::nullopt;
    const double former = *offer.full;
    const double cut = std::round(100.0 * (former - offer.price) / former);
    // Drops savings that round to zero, such as 999 instead of 1000, and prices above the former
    // one, such as 1200 instead of 1000, which gives -20. It has to come before the cast, because
    // a negative value cannot be converted to an unsigned integer.
    if (cut <= 0.0) return std::nullopt;
    return static_cast<uint32_t>(cut);
}

}  // namespace dunavrel_client::shop_screen
