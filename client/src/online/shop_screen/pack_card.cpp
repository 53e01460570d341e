// The card of one diamond pack on the list: its pile, its diamonds, its badges and its price.
#include <fmt/format.h>

#include "client/src/online/shop_screen/tab_parts.hpp"

namespace dunavrel_client::shop_screen {

namespace ui = dunavrel_engine::ui;
using namespace parts;

// The kinds are those set by pack_badges: 0 for once only, 1 for a bonus and 2 for extra value in
// percent.
std::string badge_text(Lang lang, const Badge& badge, bool first_purchase) {
    return pack_bonus_label(lang, badge.kind, badge.value, first_purchase);
}

void spawn_price_button(ChildCommands& parent, const TabCtx& ctx, bool tall, std::string label,
                        bool armed, bool focused, float width) {
    ui::Node button = centred(sized(width, tall ? 20.0f : 15.0f));
    button.flex_shrink = 0.0f;
    button.padding.bottom = ui::Val::px(2.0f);
    parent.spawn(button, ui::Pickable::ignore()).with_children([&](ChildCommands& inside) {
        // Adding 1 to either face number selects its focused variant, so the two faces of a state
        // must stay next to each other.
        layer(inside, ctx, (armed ? ARMED_FACE : PLAIN_FACE) + (focused ? 1 : 0), 4.0f);
        text(inside, ctx, std::move(label), armed || focused ? WHITE : GOLD, 7.0f);
    });
}

namespace {

// Both callers check that pack is below packs.size() before they come here, because packs[pack] is
// read unchecked. The card's own node carries the Button and the entry observer; the parts inside
// are spawned with Pickable::ignore().
void pack_card(ChildCommands& parent, const TabCtx& ctx, uint64_t index, const ShopEntry& entry,
               size_t pack, std::span<const api::PackView> packs, float width, bool focused) {
    const api::PackView& p = packs[pack];
    ui::Node card = line(6.0f);
    card.width = ui::Val::px(width);
    card.height = ui::Val::px(40.0f);
    card.flex_shrink = 0.0f;
    card.padding = pad(6.0f, 6.0f, 3.0f, 4.0f);
    auto node = parent.spawn(card, ui::Button{ui::ActivateOn::Press});
    node.with_children([&](ChildCommands& inside) {
        layer(inside, ctx, focused ? PLAIN_FACE + 1 : PLAIN_FACE, 4.0f);
        ui::Node pile_box = centred(ui::Node{});
        pile_box.width = ui::Val::px(46.0f);
        pile_box.flex_shrink = 0.0f;
        inside.spawn(pile_box, ui::Pickable::ignore()).with_children([&](ChildCommands& box) {
            const PileSize size = pile_size(PileCard::List, p.diamonds);
            spawn_diamond_pile(box, ctx, size.rows, size.icon);
        });
        ui::Node texts = column(1.0f);
        texts.flex_grow = 1.0f;
        inside.spawn(texts, ui::Pickable::ignore()).with_children([&](ChildCommands& col) {
            text(col, ctx,
                 texts::fill_text(texts::shop_text(ctx.lang, texts::ShopText::PackDiamonds),
                                  std::to_string(p.diamonds)),
                 WHITE, 7.5f);
            const std::vector<Badge> badges = pack_badges(packs, pack);
            // This return leaves only the text column's lambda, so a pack without badges still
            // gets its price button.
            if (badges.empty()) return;
            std::vector<std::string> words;
            // A once-only pack with a bonus yields two badges, shown as one line with a dot
            // between them.
            for (const Badge& b : badges) words.push_back(badge_text(ctx.lang, b, false));
            text(col, ctx, fmt::format("{}", fmt::join(words, " · ")), GOLD, 6.0f);
        });
        // The touch layout takes the 20 px button instead of the 15 px one. The button looks armed
        // while an order for this very pack is waiting.
        spawn_price_button(inside, ctx, ctx.touch,
                           shop::pack_price_label(ctx.lang, *ctx.online, pack),
                           pack_order_waits(*ctx.online, pack), focused, 78.0f);
    });
    observe_entry(node, entry, index);
}

}  // namespace

// The index is the card's place in ctx.listing, while pack is its place in packs; the two need not
// be equal. When the index lies past the listing, an entry is built from the pack number, so the
// card still has one to observe.
void build_pack_card(ChildCommands& parent, const TabCtx& ctx, uint64_t index, size_t pack,
                     std::span<const api::PackView> packs, float width, bool focused) {
    if (pack >= packs.size()) return;
    const ShopEntry entry = index < ctx.listing.size()
                                ? ctx.listing[index]
                                : ShopEntry{EntryKind::Pack, 0, static_cast<uint64_t>(pack)};
    pack_card(parent, ctx, index, entry, pack, packs, width, focused);
}

// Inside a dialog the row does not refer to ctx.listing, so the entry is always built here with
// the DialogPack kind. Everything else is drawn as on the list.
void build_dialog_pack_card(ChildCommands& parent, const TabCtx& ctx, uint64_t row, size_t pack,
                            std::span<const api::PackView> packs, float width, bool focused) {
    if (pack >= packs.size()) return;
    pack_card(parent, ctx, row, ShopEntry{EntryKind::DialogPack, 0, static_cast<uint64_t>(pack)},
              pack, packs, width, focused);
}

}  // namespace dunavrel_client::shop_screen
