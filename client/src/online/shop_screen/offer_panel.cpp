// The detail panel of the selected item: its card, name and rarity, description, the weekly
// offer, the note on its kind, the action button in the item's state, the gift button and,
// signed out, where coins come from.
#include <algorithm>

#include "client/src/online/shop_screen/inputs.hpp"
#include "client/src/online/shop_screen/shop_screen.hpp"

namespace dunavrel_client::shop_screen {
namespace engine = dunavrel_engine;
namespace ui = dunavrel_engine::ui;
using dunavrel_protocol::COSMETIC_COUNT;
using dunavrel_protocol::COSMETICS;
using inputs::ShopText;

namespace {

// Label for the moments when the button has no action to name: while a shop request is running,
// and while the item's state is unavailable.
const char* const WAITING = "…";

LinearColor caption_grey() {
    return LinearColor::srgb(168.0f / 255.0f, 182.0f / 255.0f, 210.0f / 255.0f);
}

// The gate to the catalogue for the helpers below. Usual looks, other entry kinds and an index
// past the end give null, so each caller tests the result before use. The pointer refers to an
// element of the static table; nobody owns or frees it.
const dunavrel_protocol::CosmeticDef* catalogue_row(const ShopEntry& e) {
    if (e.kind != EntryKind::Item || e.payload >= COSMETIC_COUNT) return nullptr;
    return &COSMETICS[e.payload];
}

// Catalogue items bring their own description, looked up by id and language number. An entry
// without a catalogue row falls through to the table of usual looks, and a sub outside that table
// gives an empty text.
std::string description_of(const ShopContext& ctx, const ShopEntry& e) {
    if (const auto* def = catalogue_row(e))
        return std::string(
            dunavrel_protocol::cosmetic_description(def->id, static_cast<size_t>(ctx.language)));
    // Indexed by ShopEntry::sub, so the order must follow its numbering: sub 3 is the entry for
    // wearing no frame and takes NoFrameDescription.
    static constexpr std::array<ShopText, 6> USUAL = {
        ShopText::UsualSkinDescription,        ShopText::UsualDynamiteDescription,
        ShopText::UsualCelebrationDescription, ShopText::NoFrameDescription,
        ShopText::UsualWheelDescription,       ShopText::NoTombstoneDescription};
    return e.sub < USUAL.size() ? inputs::word(ctx, USUAL[e.sub]) : std::string();
}

// Rarities above 3 have no label, and the early return also keeps the key arithmetic within the
// four consecutive texts after and including RarityCommon. The empty string is a signal: the
// narrow layout spawns no rarity line for it.
std::string rarity_label_of(const ShopContext& ctx, const ShopEntry& e, uint8_t rarity) {
    if (rarity > 3) return {};
    std::string label = inputs::word(
        ctx, static_cast<ShopText>(static_cast<uint8_t>(ShopText::RarityCommon) + rarity));
    const auto* def = catalogue_row(e);
    // Only a catalogue item that is for sale in diamonds gets the addition. One of rarity 1 reads
    // as the second rarity's name, a dot and the Showcase note; the same item priced in another
    // currency shows the rarity alone.
    if (def != nullptr && def->for_sale != 0 && def->currency == dunavrel_protocol::DIAMONDS)
        label += " · " + inputs::word(ctx, ShopText::ShowcaseExclusive);
    return label;
}

// An empty result means that no line is spawned, so the panel has no blank gap for kinds without a
// note.
std::optional<std::string> kind_note_of(const ShopContext& ctx, const ShopEntry& e) {
    const auto* def = catalogue_row(e);
    if (def == nullptr) return std::nullopt;
    // The flag is tested before the kind and hides the kind's note: a flagged dynamite shows the
    // parody text and not the one on dynamite.
    if (def->flag != 0) return inputs::word(ctx, ShopText::ParodyNote);
    switch (def->kind) {
        case dunavrel_protocol::DYNAMITE:
            return inputs::word(ctx, ShopText::DynamiteNote);
        case dunavrel_protocol::EMOTE:
            return inputs::word(ctx, ShopText::WheelHoldsFour);
        case dunavrel_protocol::TOMBSTONE:
            return inputs::word(ctx, ShopText::TombstoneNote);
        default:
            return std::nullopt;
    }
}

// The weekly-offer line of a catalogue item on a reduced weekly offer the player does not own.
std::optional<std::string> weekly_line_of(const ShopContext& ctx, const ShopEntry& e) {
    const auto* def = catalogue_row(e);
    const auto& view = ctx.online->shop_view;
    // offers_end_at is optional and is read further down, so it is checked along with the view.
    // Without an end date there is no weekly line.
    if (def == nullptr || !view || !view->offers_end_at) return std::nullopt;
    if (dunavrel_protocol::owns_cosmetic(view->owned, def->id)) return std::nullopt;
    const api::Offer* o = shop::find_owned_item(*view, def->id);
    // A reduced offer is recognised by its full price being present. An offer without one is at
    // its usual price, and the read of *o->full below depends on this test.
    if (o == nullptr || !o->full) return std::nullopt;
    // The end is a moment, while the text names a day. Taking one day off gives the last day on
    // which the offer still runs: an end at the very start of the 8th is shown as the 7th.
    const std::string day =
        texts::format_day_month(ctx.language, *view->offers_end_at - inputs::DAY_SECS);
    // Each call fills in one value, so the nesting sets the order: first the full price, then the
    // day. The translated texts have to take the two in that sequence.
    return texts::fill_text(texts::fill_text(inputs::shop_text(ctx.language, ShopText::WeeklyOffer),
                                             std::to_string(*o->full)),
                            day);
}

// For texts that may run over several lines. The caller must put the text in a node with a limited
// width, as the panel does with max_width, or there is nothing for it to wrap at.
ui::Text wrapped(const ShopContext& ctx, std::string text, const LinearColor& colour, float size,
                 bool centred) {
    ui::Text t = shop_text(ctx, std::move(text), colour, size);
    t.linebreak = dunavrel_engine::text::LineBreak::WordBoundary;
    t.justify =
        centred ? dunavrel_engine::text::Justify::Center : dunavrel_engine::text::Justify::Left;
    return t;
}

ui::Text one_line(const ShopContext& ctx, std::string text, const LinearColor& colour, float size) {
    ui::Text t = shop_text(ctx, std::move(text), colour, size);
    t.linebreak = dunavrel_engine::text::LineBreak::NoWrap;
    return t;
}

// The gift button needs a catalogue item sold for diamonds, a current offer for it, gifts left in
// the shop view and no request under way. If one of these fails the button is left out altogether
// rather than greyed. Ownership is not tested here.
bool gift_offered(const ShopContext& ctx, const ShopEntry& e) {
    const auto* def = catalogue_row(e);
    const auto& view = ctx.online->shop_view;
    if (def == nullptr || !view || !view->gifts_left) return false;
    if (def->for_sale == 0 || def->currency != dunavrel_protocol::DIAMONDS) return false;
    return shop::find_owned_item(*view, def->id) != nullptr && !ctx.online->shop.shop_request;
}

}  // namespace

// Decides label, face and behaviour of the button without spawning anything. The checks run from
// the general to the particular: signed out, then a running request, then the state of this item.
// An earlier answer hides the later ones, so their order is part of the result.
ActionButton action_button(const ShopContext& ctx, const ShopEntry& selected) {
    const bool focused = entry_focused(ctx, selected);
    // The focused face is the id right after the plain one, hence PRIMARY + 1 or BUTTON + 1.
    // UNAVAILABLE is used without this offset, so a disabled button looks the same with or without
    // focus.
    const uint64_t lit = focused ? 1 : 0;
    ActionButton b;
    // Each return passes through here so that pressable cannot be forgotten. It requires the item
    // to be in the current listing as well, because the press is reported by listing index. The
    // braces at the calls give label, face, disabled and price_row in that order.
    const auto finish = [&](ActionButton out) {
        out.pressable = !out.disabled && listing_index(ctx, selected).has_value();
        return out;
    };
    // Comes before the item's state is looked at: signed out, each item offers signing in, and the
    // button stays enabled so that it can be pressed for that.
    if (!ctx.signed_in)
        return finish(
            {inputs::word(ctx, ShopText::SignInToBuy), inputs::PRIMARY + lit, false, false});
    // The request is not tied to an item here, so while one runs the button waits whichever item
    // is selected. This keeps a second purchase from being started from this button.
    if (ctx.online->shop.shop_request) return finish({WAITING, inputs::UNAVAILABLE, true, false});
    const OfferState state = entry_state(*ctx.online, selected);
    if (std::holds_alternative<offer::Equipped>(state)) {
        b = {inputs::word(ctx, ShopText::InUse), inputs::UNAVAILABLE, true, false};
        b.dot = true;
        return finish(b);
    }
    if (std::holds_alternative<offer::Unavailable>(state))
        return finish({WAITING, inputs::UNAVAILABLE, true, false});
    if (std::holds_alternative<offer::NotForSale>(state))
        return finish({inputs::word(ctx, ShopText::Prize), inputs::UNAVAILABLE, true, false});
    // The confirmation text already contains the price and the currency, so no price row is asked
    // for; otherwise the amount would stand on the button twice.
    if (const auto* armed = std::get_if<offer::BuyPending>(&state))
        return finish({shop::buy_confirm_text(ctx.language, armed->price,
                                              armed->currency == api::Currency::Diamonds),
                       inputs::PRIMARY + lit, false, false});
    // An item the player cannot afford stays pressable and only loses the stronger PRIMARY face.
    // With focus that means PRIMARY + 1 if affordable and BUTTON + 1 if not. The true at the end
    // asks for the price beside the label.
    if (const auto* sale = std::get_if<offer::ForSale>(&state))
        return finish({inputs::word(ctx, ShopText::Buy),
                       (sale->affordable ? inputs::PRIMARY : inputs::BUTTON) + lit, false, true});
    // Reached by the states not handled above, which in practice means an owned item that is not
    // in use.
    return finish({inputs::word(ctx, ShopText::Use), inputs::BUTTON + lit, false, false});
}

// Lays the panel out in one of two forms. Narrow, it is a row with a 92 px card on the left and
// the texts on the right; otherwise a column with the card above the texts. The container decides
// place and outer size. An entry without a preview spawns nothing.
void build_offer_panel(ChildCommands& parent, const ShopContext& ctx, const ShopEntry& selected,
                       ui::Node container) {
    const auto preview = entry_preview(ctx.language, selected);
    if (!preview) return;
    const Geometry& g = ctx.geometry;
    const bool large = g.touch;
    const LinearColor a = rarity_colour(preview->rarity);
    const LinearColor name_colour = rarity_name_colour(preview->rarity);
    const std::string rarity = rarity_label_of(ctx, selected, preview->rarity);
    // The container's width is usable for sums only when it is given in pixels; for other units
    // the side width of the geometry stands in.
    const float w =
        container.width.kind == ui::Val::Kind::Px ? container.width.value : g.side_width;
    // The 12 px are padding 5 and border 1 on both sides. The narrow form also gives up the 92 px
    // card and the 6 px gap: w = 320 leaves 320 - 12 - 92 - 6 = 210, while a wide panel of 150
    // leaves 138. Keep these in step with the padding, border and gap set below.
    const float column_width = g.narrow ? w - 12.0f - 92.0f - 6.0f : w - 12.0f;

    ui::Node panel = container;
    panel.padding = ui::UiRect::all(ui::Val::px(5.0f));
    panel.border = ui::UiRect::all(ui::Val::px(1.0f));
    panel.row_gap = ui::Val::px(3.0f);
    panel.column_gap = ui::Val::px(6.0f);
    panel.align_items = ui::AlignItems::Center;
    panel.flex_direction = g.narrow ? ui::FlexDirection::Row : ui::FlexDirection::Column;
    parent
        .spawn(
            panel,
            ui::BackgroundColor{LinearColor::srgb(22.0f / 255.0f, 30.0f / 255.0f, 48.0f / 255.0f)},
            ui::BorderColor::all(ui_kit::with_alpha(a, 0.35f)), ui::Pickable::ignore(),
            ShopPart{ShopRole::Detail, selected.payload})
        .with_children([&](ChildCommands& c) {
            std::optional<Caption> caption;
            // In the wide form name and rarity are written on the card as its caption. In the
            // narrow form the caption stays empty and the text column starts with them instead, so
            // they appear once in either case.
            if (!g.narrow) caption = Caption{rarity, preview->name, name_colour};
            spawn_offer_card(c, ctx.assets, *preview, a, preview->rarity == 3, caption,
                             g.narrow ? 92.0f : w - 12.0f, g.detail_scale, large);

            ui::Node column;
            column.width = ui::Val::px(column_width);
            column.flex_grow = 1.0f;
            column.flex_direction = ui::FlexDirection::Column;
            column.row_gap = ui::Val::px(2.0f);
            if (g.narrow) {
                // Gives the narrow column a definite height, which the growing spacer needs to
                // push the button to the bottom.
                column.height = ui::Val::percent(100.0f);
                column.align_items = ui::AlignItems::Start;
            } else {
                column.align_items = ui::AlignItems::Center;
            }
            c.spawn(column, ui::Pickable::ignore()).with_children([&](ChildCommands& t) {
                const bool centred = !g.narrow;
                ui::Node text_box;
                text_box.max_width = ui::Val::px(column_width);
                if (g.narrow) {
                    t.spawn(text_box, wrapped(ctx, preview->name, name_colour, 9.0f, false),
                            ui::Pickable::ignore());
                    if (!rarity.empty())
                        t.spawn(ui::Node{}, one_line(ctx, rarity, caption_grey(), 6.0f),
                                ui::Pickable::ignore());
                }
                // Limits the description to a fixed height and cuts off the rest, so a long
                // translation cannot push the action button out of the panel. With flex_shrink at
                // zero the box is not squeezed further when space is short. The touch limit is the
                // usual 15 px times 1.25.
                ui::Node desc_box = text_box;
                desc_box.max_height = ui::Val::px(large ? 18.75f : 15.0f);
                desc_box.overflow = ui::Overflow::clip();
                desc_box.flex_shrink = 0.0f;
                t.spawn(desc_box, ui::Pickable::ignore()).with_children([&](ChildCommands& d) {
                    ui::Node inner;
                    inner.max_width = ui::Val::px(column_width);
                    d.spawn(inner,
                            wrapped(ctx, description_of(ctx, selected),
                                    LinearColor::srgb(0.82f, 0.79f, 0.88f), 6.0f, centred),
                            ui::Pickable::ignore());
                });
                if (auto weekly = weekly_line_of(ctx, selected))
                    t.spawn(text_box, wrapped(ctx, std::move(*weekly), gold(), 6.0f, centred),
                            ui::Pickable::ignore());
                if (auto note = kind_note_of(ctx, selected))
                    t.spawn(text_box,
                            wrapped(ctx, std::move(*note), LinearColor::srgb(0.55f, 0.52f, 0.62f),
                                    5.0f, centred),
                            ui::Pickable::ignore());
                // Takes up the height left over, so the buttons sit at the bottom however many of
                // the optional lines above were spawned.
                ui::Node spacer;
                spacer.min_height = ui::Val::px(1.0f);
                spacer.flex_grow = 1.0f;
                t.spawn(spacer, ui::Pickable::ignore());

                const ActionButton ab = action_button(ctx, selected);
                const bool focused = entry_focused(ctx, selected);
                ui::Node bn;
                bn.width = ui::Val::px(column_width);
                bn.height = ui::Val::px(g.touch ? 24.0f : 18.0f);
                bn.padding.top = ui::Val::px(1.0f);
                bn.padding.bottom = ui::Val::px(3.0f);
                bn.column_gap = ui::Val::px(3.0f);
                bn.justify_content = ui::JustifyContent::Center;
                bn.align_items = ui::AlignItems::Center;
                bn.flex_shrink = 0.0f;
                ui::UiTransform scale;
                // Focus enlarges the button by 3 percent through the transform, leaving the node's
                // own width and height unchanged.
                scale.scale = {focused ? 1.03f : 1.0f, focused ? 1.03f : 1.0f};
                auto button =
                    t.spawn(bn, scale, ShopPart{ShopRole::ActionButton, selected.payload});
                button.with_children([&](ChildCommands& bc) {
                    inputs::spawn_layer(bc, inputs::atlas_icon_node(ctx.assets, ab.face,
                                                                    LinearColor::white(), 4.0f));
                    if (ab.dot) {
                        ui::Node dot;
                        dot.width = ui::Val::px(7.0f);
                        dot.height = ui::Val::px(7.0f);
                        ui::ImageNode image;
                        image.image = inputs::icon_handle(ctx.icons, 31);
                        image.color = LinearColor::srgb(0.45f, 0.9f, 0.5f);
                        bc.spawn(dot, std::move(image), ui::Pickable::ignore());
                    }
                    bc.spawn(ui::Node{},
                             one_line(ctx, ab.label,
                                      ab.disabled ? LinearColor::srgb(1.0f, 1.0f, 1.0f, 0.55f)
                                                  : LinearColor::white(),
                                      7.5f),
                             ui::Pickable::ignore());
                    if (!ab.price_row) return;
                    // ActionButton carries no price, so the state is read again here. ctx has not
                    // changed since action_button ran, so this is the same ForSale; the null test
                    // guards the access should the two ever disagree.
                    const OfferState state = entry_state(*ctx.online, selected);
                    const auto* sale = std::get_if<offer::ForSale>(&state);
                    if (sale == nullptr) return;
                    ui::Node gap;
                    gap.width = ui::Val::px(2.0f);
                    bc.spawn(gap, ui::Pickable::ignore());
                    const bool diamond = sale->currency == api::Currency::Diamonds;
                    // Only the icon turns grey when the price is out of reach; the digits stay
                    // white. On the grid's cards the digits go grey as well.
                    const LinearColor tint = !sale->affordable ? disabled_grey()
                                             : diamond         ? sky()
                                                               : LinearColor::white();
                    spawn_currency_icon(bc, ctx.assets, diamond, tint, 8.0f);
                    bc.spawn(ui::Node{},
                             one_line(ctx, std::to_string(sale->price), LinearColor::white(), 7.5f),
                             ui::Pickable::ignore());
                });
                // pressable already includes a successful listing_index, which is why the result
                // can be dereferenced without a test. Otherwise the node gets neither Button nor
                // observer and is only a picture of a button.
                if (ab.pressable) {
                    button.insert(ui::Button{ui::ActivateOn::Press});
                    menu::observe_row_press(button, inputs::shop_row(selected),
                                            *listing_index(ctx, selected));
                }
                if (gift_offered(ctx, selected)) {
                    // Copied from the action button's node so that width, gaps and alignment stay
                    // equal; only the height and the bottom padding are smaller.
                    ui::Node gn = bn;
                    gn.height = ui::Val::px(g.touch ? 20.0f : 14.0f);
                    gn.padding.bottom = ui::Val::px(2.0f);
                    t.spawn(gn, ui::Button{ui::ActivateOn::Press},
                            ShopPart{ShopRole::GiftButton, selected.payload})
                        .observe([row = selected.payload](engine::Trigger<ui::Activate>&,
                                                          engine::SystemCtx& sys) {
                            shop::gift_button_click(sys.commands(), row);
                        })
                        .with_children([&](ChildCommands& gc) {
                            inputs::spawn_layer(
                                gc, inputs::atlas_icon_node(ctx.assets, inputs::BUTTON,
                                                            LinearColor::white(), 4.0f));
                            gc.spawn(ui::Node{},
                                     one_line(ctx, inputs::word(ctx, ShopText::GiveAsGift),
                                              LinearColor::white(), 6.5f),
                                     ui::Pickable::ignore());
                        });
                }
                // Signed out, the shown action is to sign in, so the hint on coins stands below it
                // as the last line of the column.
                if (!ctx.signed_in)
                    t.spawn(text_box,
                            wrapped(ctx, inputs::word(ctx, ShopText::CoinsSourceShort),
                                    caption_grey(), 5.5f, centred),
                            ui::Pickable::ignore());
            });
        });
}

}  // namespace dunavrel_client::shop_screen
