// The summary of what a dialog is about to buy: a preview, the name, the price, what the player
// has and, when short, how much is missing.
#include "client/src/online/shop_screen/inputs.hpp"
#include "client/src/online/shop_screen/tab_parts.hpp"
#include "protocol/src/catalogue/cosmetics.hpp"

namespace dunavrel_client::shop_screen {

namespace ui = dunavrel_engine::ui;
using namespace parts;

namespace {

// Fallback accent for an item id outside the catalogue: the preview box is still tinted and
// bordered, but with this grey instead of a tier's colour.
const LinearColor NO_RARITY = LinearColor::srgb(0.62f, 0.6f, 0.7f, 1.0f);
const LinearColor PREVIEW_DARK = LinearColor::srgb(0.047f, 0.063f, 0.110f, 0.843f);

}  // namespace

// The preview is optional, so an item that yields none leaves the caller's box empty. The id
// travels as the entry's last field, with 0 in the middle one.
void spawn_summary_item(ChildCommands& parent, const TabCtx& ctx, uint64_t item) {
    const auto preview = entry_preview(ctx.lang, ShopEntry{EntryKind::Item, 0, item});
    if (preview) spawn_item_card(*preview, parent, ctx.kit.assets, false, ui::Node{}, 2.0f);
}

// Lays out one row: a preview box of fixed width, then a text column taking the rest. `mode` and
// `missing` matter only to the last line of that column; everything else comes from `purchase` and
// the balances in `ctx.online`.
void build_purchase_summary(ChildCommands& parent, const TabCtx& ctx,
                            const online_ui::TopUpTarget& purchase, uint8_t mode, uint32_t missing,
                            float width) {
    const bool track = purchase.kind == online_ui::TopUpKind::PaidTrack;
    // The bound check must come before the table is indexed: an id equal to COSMETIC_COUNT is
    // already past the end and leaves `def` null. For the paid track the item field is not read at
    // all.
    const bool known = !track && purchase.item < dunavrel_protocol::COSMETIC_COUNT;
    const dunavrel_protocol::CosmeticDef* def =
        known ? &dunavrel_protocol::COSMETICS[purchase.item] : nullptr;
    // The paid track is priced in diamonds from its own constant, so the currency and price
    // carried by `purchase` are ignored for it.
    const bool diamonds = track || purchase.currency == api::Currency::Diamonds;
    const uint32_t price = track ? season_pass::PAID_TRACK_DIAMONDS : purchase.price;
    const LinearColor accent = track ? GOLD : def ? rarity_colour(def->tier) : NO_RARITY;
    const LinearColor name_colour = track || def ? accent : WHITE;
    // Stays empty for an unknown item; its text node is spawned all the same, above the price.
    std::string name;
    if (track)
        name = std::string(texts::shop_text(ctx.lang, texts::ShopText::PaidTrack));
    else if (def)
        name = shop::cosmetic_name(ctx.lang, def->id);
    const Balances have = balances(*ctx.online);

    ui::Node summary = line(8.0f);
    summary.width = ui::Val::px(width);
    parent.spawn(summary, ui::Pickable::ignore()).with_children([&](ChildCommands& inside) {
        const bool frame = def && def->kind == dunavrel_protocol::FRAME;
        ui::Node box = sized(frame ? 54.0f : 44.0f, 56.0f);
        // Keeps the box at its full width when a long name presses on the row.
        box.flex_shrink = 0.0f;
        box.padding.bottom = ui::Val::px(3.0f);
        box.border = ui::UiRect::all(ui::Val::px(1.0f));
        box.justify_content = ui::JustifyContent::Center;
        box.align_items = ui::AlignItems::Center;
        inside
            .spawn(box,
                   ui::BackgroundColor{
                       ui_kit::with_alpha(ui_kit::mix_srgb(PREVIEW_DARK, accent, 0.12f), 0.843f)},
                   ui::BorderColor::all(ui_kit::with_alpha(accent, 0.95f)), ui::Pickable::ignore())
            .with_children([&](ChildCommands& preview) {
                // The return leaves only this lambda, and the text column is still built. The gold
                // icon below therefore serves the paid track and also an item missing from the
                // catalogue.
                if (def) {
                    spawn_summary_item(preview, ctx, purchase.item);
                    return;
                }
                ui::ImageNode image;
                image.image = inputs::icon_handle(ctx.icons, 38);
                image.color = GOLD;
                preview.spawn(sized(27.0f, 27.0f), std::move(image), ui::Pickable::ignore());
            });
        ui::Node texts = column(2.0f);
        texts.flex_grow = 1.0f;
        inside.spawn(texts, ui::Pickable::ignore()).with_children([&](ChildCommands& col) {
            text(col, ctx, name, name_colour, 9.0f);
            col.spawn(line(3.0f), ui::Pickable::ignore()).with_children([&](ChildCommands& row) {
                // Follows the purchase's currency, whereas the balance row further down shows
                // coins and diamonds together whatever is being bought.
                if (diamonds)
                    ui_kit::spawn_tinted_icon(row, ctx.kit, SKY, ctx.size(8.0f));
                else
                    picture(row, ctx, COIN_SPRITE, ctx.size(8.0f), ctx.size(8.0f));
                text(row, ctx, std::to_string(price), GOLD, 8.0f);
            });
            col.spawn(line(3.0f), ui::Pickable::ignore()).with_children([&](ChildCommands& row) {
                const LinearColor light = LinearColor::srgb(0.925f, 0.949f, 0.988f, 1.0f);
                // Diamonds are signed and may be negative. A balance of -30 is printed with its
                // minus sign, and both icon and number turn red; coins are unsigned and need no
                // such case.
                const bool debt = have.diamonds < 0;
                text(row, ctx, std::string(texts::shop_text(ctx.lang, texts::ShopText::YouHave)),
                     LABEL_GREY, 6.5f);
                picture(row, ctx, COIN_SPRITE, 7.0f, 7.0f);
                text(row, ctx, std::to_string(have.coins), light, 6.5f);
                ui_kit::spawn_tinted_icon(row, ctx.kit, debt ? DEBT_RED : SKY, 7.0f);
                text(row, ctx, std::to_string(have.diamonds), debt ? DEBT_RED : light, 6.5f);
            });
            // Mode 2 is the one value that leaves out the shortage line, and `missing` is then
            // unused. In other modes the amount is worded for the currency of the price.
            if (mode != 2)
                text(col, ctx, short_by_text(ctx.lang, diamonds, missing),
                     LinearColor::srgb(1.0f, 0.62f, 0.55f, 1.0f), 8.0f);
        });
    });
}

}  // namespace dunavrel_client::shop_screen
