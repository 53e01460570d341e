// The Diamonds tab: the packs on sale (a scrolling column of cards when narrow, a row of large
// cards when wide), the notes about them, the exchange and advert rows and the balance warning.
#include "client/src/online/shop_screen/tab_parts.hpp"

namespace dunavrel_client::shop_screen {

namespace ui = dunavrel_engine::ui;
using namespace parts;
using texts::ShopText;

namespace {

// Copies the looked-up text into a string of its own, because the text helpers here take a
// std::string they can move from.
std::string word(Lang lang, ShopText key) {
    return std::string(texts::shop_text(lang, key));
}

// The notes above the packs: the first-purchase double, the monthly limit of the young.
std::vector<std::string> pack_notes(const TabCtx& ctx, std::span<const api::PackView> packs) {
    // The order of the pushes is the order on screen: the first-purchase note, then the limit.
    // Either may be missing, and with neither the vector is empty and the callers' loops draw
    // nothing.
    std::vector<std::string> notes;
    if (any_bonus(packs)) notes.push_back(word(ctx.lang, ShopText::FirstPurchaseNote));
    if (auto limit = shop::minor_limit_text(ctx.lang, *ctx.online)) notes.push_back(*limit);
    return notes;
}

void warning_text(ChildCommands& parent, const TabCtx& ctx,
                  const std::optional<BalanceWarning>& warning, float width) {
    // balance_warning gives no value until the shop view is loaded, and none once the balance
    // reaches EXCHANGE_STEP. A balance below zero comes with debt set and is drawn in red; from
    // zero up to the step it is the grey hint about the minimum.
    if (!warning) return;
    wrap_text(parent, ctx, warning->text, warning->debt ? DEBT_RED : LABEL_GREY, 6.0f, width);
}

ui::Node body_node(const TabCtx& ctx) {
    // The height is derived from the two edges, so a content_top of 40 and a content_bottom of 200
    // give a body 160 high. Both layouts start from this node and then set their own padding and
    // gaps.
    ui::Node node =
        placed(ctx.left, ctx.content_top, ctx.content_width, ctx.content_bottom - ctx.content_top);
    node.flex_direction = ui::FlexDirection::Column;
    node.align_items = ui::AlignItems::Center;
    return node;
}

// Two positions must not be mixed up here: `index` is the entry's place in ctx.listing, used for
// focus and presses, while `pack` is its place in `packs`. Neither is checked, so the caller has
// to pass both within range.
void large_pack_card(ChildCommands& parent, const TabCtx& ctx, uint64_t index, size_t pack,
                     std::span<const api::PackView> packs, float width) {
    const api::PackView& p = packs[pack];
    const bool focused = ctx.entry_focused(index);
    ui::Node card = column(1.0f);
    card.align_items = ui::AlignItems::Center;
    card.width = ui::Val::px(width);
    card.height = ui::Val::px(104.0f);
    card.padding = pad(5.0f, 5.0f, 6.0f, 6.0f);
    // Keeps the computed width even when the row is tight, since the price button below is sized
    // from the same number.
    card.flex_shrink = 0.0f;
    if (focused) card.top = ui::Val::px(-2.0f);
    auto node = parent.spawn(card, ui::Button{ui::ActivateOn::Press});
    node.with_children([&](ChildCommands& inside) {
        // The focused picture must directly follow the plain one in the atlas, because it is
        // reached by adding 1.
        layer(inside, ctx, focused ? PEDESTAL_FACE + 1 : PEDESTAL_FACE, 8.0f);
        ui::Node box = centred(ui::Node{});
        box.width = ui::Val::percent(100.0f);
        box.height = ui::Val::px(40.0f);
        box.flex_shrink = 0.0f;
        box.border = ui::UiRect::all(ui::Val::px(1.0f));
        inside
            .spawn(box, ui::BackgroundColor{LinearColor::srgb(0.04f, 0.07f, 0.17f, 0.75f)},
                   ui::BorderColor::all(ui_kit::with_alpha(SKY, focused ? 0.95f : 0.5f)),
                   ui::Pickable::ignore())
            .with_children([&](ChildCommands& pile) {
                const PileSize size = pile_size(PileCard::Large, p.diamonds);
                spawn_diamond_pile(pile, ctx, size.rows, size.icon);
                const std::vector<Badge> badges = pack_badges(packs, pack);
                // A large card has room for one tag, so just the first badge is drawn and the
                // order given by pack_badges decides which one wins. Kind 0 is tinted SKY and
                // other kinds GOLD.
                if (!badges.empty())
                    ui_kit::spawn_tag_text(pile, ctx.kit, badge_text(ctx.lang, badges[0], true),
                                           badges[0].kind == 0 ? SKY : GOLD, false);
            });
        text(inside, ctx, std::to_string(p.diamonds), WHITE, 11.0f);
        // One line is written in either case, the bonus or the plain word for diamonds, so cards
        // with and without a bonus keep the same stack of rows.
        if (p.bonus != 0)
            text(inside, ctx,
                 texts::fill_text(texts::shop_text(ctx.lang, texts::ShopText::BonusDiamonds),
                                  std::to_string(p.bonus)),
                 GOLD, 6.0f);
        else
            text(inside, ctx, word(ctx.lang, ShopText::DiamondsWord), SKY, 6.0f);
        // An empty node that grows takes up the height left in the 104 px card and pushes the
        // price button to the bottom edge, which lines the buttons up across the row.
        ui::Node spacer;
        spacer.flex_grow = 1.0f;
        inside.spawn(spacer, ui::Pickable::ignore());
        // The 10 px taken off are the card's left and right padding of 5 each. The label and the
        // waiting check look the pack up by position in ctx.online, which works because `packs` is
        // a view of that same list.
        spawn_price_button(inside, ctx, ctx.touch,
                           shop::pack_price_label(ctx.lang, *ctx.online, pack),
                           pack_order_waits(*ctx.online, pack), focused, width - 10.0f);
    });
    // The listing entry and its index go to the observers together, so a press acts on the entry
    // this card was drawn for.
    observe_entry(node, ctx.listing[index], index);
}

void narrow_tab(ChildCommands& parent, const TabCtx& ctx, std::span<const api::PackView> packs,
                const std::optional<BalanceWarning>& warning) {
    const float w = ctx.content_width;
    ui::Node col = body_node(ctx);
    col.padding = pad(0.0f, 0.0f, 3.0f, 3.0f);
    col.row_gap = ui::Val::px(ctx.gap);
    // The column may grow taller than the panel, so it scrolls vertically and takes its offset
    // from ctx.scroll when it is built.
    col.overflow = ui::Overflow::scroll_y();
    parent.spawn(col, ui::BackgroundColor{PANEL_DARK}, ui::ScrollPosition{ctx.scroll, 0.0f})
        .with_children([&](ChildCommands& inside) {
            // Without packs there is no first purchase to advertise, but the monthly limit still
            // applies and is shown alone.
            if (!packs.empty())
                for (std::string& note : pack_notes(ctx, packs))
                    wrap_text(inside, ctx, std::move(note), GOLD, 6.0f, w - 16.0f);
            else if (auto limit = shop::minor_limit_text(ctx.lang, *ctx.online))
                wrap_text(inside, ctx, *limit, GOLD, 6.0f, w - 16.0f);
            // Walks the whole listing rather than the packs, because build_pack_card needs the
            // listing index for focus; the payload names the pack.
            for (uint64_t i = 0; i < ctx.listing.size(); ++i)
                if (ctx.listing[i].kind == EntryKind::Pack)
                    build_pack_card(inside, ctx, i, ctx.listing[i].payload, packs, w - 8.0f,
                                    ctx.entry_focused(i));
            // An empty strip 6 px high that sets the packs apart from the rows below, on top of
            // the usual row gap.
            inside.spawn(sized(1.0f, 6.0f), ui::Pickable::ignore());
            build_exchange_row(inside, ctx, w - 8.0f);
            warning_text(inside, ctx, warning, w - 16.0f);
            build_rewarded_ad_row(inside, ctx, w - 8.0f);
        });
}

void wide_tab(ChildCommands& parent, const TabCtx& ctx, std::span<const api::PackView> packs,
              const std::optional<BalanceWarning>& warning) {
    const float w = ctx.content_width;
    const size_t n = packs.size();
    ui::Node panel = body_node(ctx);
    panel.padding = ui::UiRect::all(ui::Val::px(6.0f));
    panel.row_gap = ui::Val::px(6.0f);
    // With packs the content starts at the top; without them the few remaining rows are centred
    // vertically in the panel.
    panel.justify_content = n == 0 ? ui::JustifyContent::Center : ui::JustifyContent::Start;
    parent.spawn(panel, ui::BackgroundColor{PANEL_DARK}).with_children([&](ChildCommands& inside) {
        if (n > 0) {
            // Splits the row evenly after taking off the panel's padding and the gaps. With w 400,
            // a gap of 6 and 4 packs it is (400 - 12 - 18) / 4 = 92.5, rounded down to 92 so that
            // the cards never add up to more than the row.
            const float card = large_card_width(w, ctx.gap, n);
            inside.spawn(line(ctx.gap)).with_children([&](ChildCommands& row) {
                for (uint64_t i = 0; i < ctx.listing.size(); ++i)
                    if (ctx.listing[i].kind == EntryKind::Pack && ctx.listing[i].payload < n)
                        large_pack_card(row, ctx, i, ctx.listing[i].payload, packs, card);
            });
            for (std::string& note : pack_notes(ctx, packs))
                wrap_text(inside, ctx, std::move(note), GOLD, 6.0f, w - 12.0f);
            // The hint is picked by adding the channel to WebCheckoutHint, so the three hints must
            // stay next to each other in ShopText and in channel order. The cap sends a channel of
            // 5, say, to the third hint instead of an unrelated text.
            const auto channel = std::min<uint8_t>(ctx.online->shop.store_channel, 2);
            wrap_text(inside, ctx,
                      word(ctx.lang, static_cast<ShopText>(
                                         std::to_underlying(ShopText::WebCheckoutHint) + channel)),
                      LABEL_GREY, 6.0f, w - 12.0f);
        } else {
            wrap_text(inside, ctx, word(ctx.lang, ShopText::DiamondsNote), SOFT_WHITE, 6.0f,
                      w - 12.0f);
        }
        // With packs the rows span the panel inside its padding; alone they are capped at 300. A w
        // of 500 gives 488 in the first case and 300 in the second.
        const float rows = n > 0 ? w - 12.0f : std::min(w - 12.0f, 300.0f);
        const bool ads = std::ranges::any_of(
            ctx.listing, [](const ShopEntry& e) { return e.kind == EntryKind::RewardedAd; });
        if (ads) {
            // Both rows share one line with a single gap between them: 388 wide with a gap of 6
            // gives 191 each.
            const float half = std::floor((rows - ctx.gap) / 2.0f);
            inside.spawn(line(ctx.gap)).with_children([&](ChildCommands& pair) {
                build_exchange_row(pair, ctx, half);
                build_rewarded_ad_row(pair, ctx, half);
            });
        } else {
            build_exchange_row(inside, ctx, rows);
        }
        warning_text(inside, ctx, warning, w - 24.0f);
    });
}

}  // namespace

void build_diamonds_tab(ChildCommands& parent, const TabCtx& ctx) {
    const std::optional<BalanceWarning> warning = balance_warning(ctx.lang, *ctx.online);
    const std::span<const api::PackView> packs = usable_packs(*ctx.online);
    if (ctx.narrow)
        narrow_tab(parent, ctx, packs, warning);
    else
        wide_tab(parent, ctx, packs, warning);
}

}  // namespace dunavrel_client::shop_screen
