// The not-enough-balance dialog: what is bought, by how much the balance falls short, and the
// way out the shortfall allows: buy now, exchange diamonds and buy, the packs that cover the
// missing diamonds, or where coins and diamonds come from.
#include <cmath>

#include "client/src/online/shop_screen/tab_parts.hpp"

namespace dunavrel_client::shop_screen {

namespace ui = dunavrel_engine::ui;
using namespace parts;
using texts::ShopText;

namespace {

std::string word(Lang lang, ShopText key) {
    return std::string(texts::shop_text(lang, key));
}

// The cheapest pack whose diamonds and bonus reach `need`; ties to fewer diamonds, then the
// earlier pack.
std::optional<size_t> covering_pack(std::span<const api::PackView> packs, uint32_t need) {
    // Holds an index, not a pack, so the result can be compared directly with the loop index of
    // the cards.
    std::optional<size_t> best;
    for (size_t i = 0; i < packs.size(); ++i) {
        const api::PackView& p = packs[i];
        // Widened to 64 bits before adding, so a large pack plus its bonus does not wrap at 32
        // bits and look too small. With a need of 120, a pack of 100 + 10 is skipped and one of
        // 100 + 20 is accepted.
        if (uint64_t{p.diamonds} + p.bonus < need) continue;
        // Both comparisons are strict, so a full tie keeps the pack found first. Of two packs at
        // the same amount giving 100 + 50 and 120 + 30, the first wins for its fewer plain
        // diamonds.
        if (!best || p.amount < packs[*best].amount ||
            (p.amount == packs[*best].amount && p.diamonds < packs[*best].diamonds))
            best = i;
    }
    // Empty when no pack is large enough on its own; no card is then marked as sufficient.
    return best;
}

// `row` is the card's place among the dialog's focus entries and `pack` its index in `packs`; the
// two differ as soon as other entries come first. `pack` is used unchecked and must be below the
// size of `packs`.
void small_pack_card(ChildCommands& parent, const TabCtx& ctx, uint64_t row, size_t pack,
                     std::span<const api::PackView> packs, float width, bool suggested,
                     bool compact) {
    const api::PackView& p = packs[pack];
    const bool focused = ctx.row_focused(EntryKind::DialogPack, pack);
    ui::Node card = column(2.0f);
    card.align_items = ui::AlignItems::Center;
    card.width = ui::Val::px(width);
    card.height = ui::Val::px(small_card_height(compact));
    card.padding = pad(3.0f, 3.0f, 8.0f, 4.0f);
    // The border has the same width on every card and is merely transparent on those not
    // suggested, so the mark does not change the layout.
    card.border = ui::UiRect::all(ui::Val::px(1.0f));
    card.flex_shrink = 0.0f;
    if (focused) card.top = ui::Val::px(-2.0f);
    auto node =
        parent.spawn(card, ui::Button{ui::ActivateOn::Press},
                     ui::BorderColor::all(suggested ? GREEN : LinearColor::srgb(0, 0, 0, 0)));
    node.with_children([&](ChildCommands& inside) {
        layer(inside, ctx, focused ? PEDESTAL_FACE + 1 : PEDESTAL_FACE, 8.0f);
        if (suggested) {
            ui::Node tag;
            // Taken out of the column's flow and raised over the top edge, so a suggested card
            // keeps its contents level with its neighbours'.
            tag.position_type = ui::PositionType::Absolute;
            tag.top = ui::Val::px(-5.0f);
            tag.padding = pad(3.0f, 3.0f, 1.0f, 1.0f);
            inside
                .spawn(tag, ui::BackgroundColor{LinearColor::srgb(0.12f, 0.36f, 0.18f, 1.0f)},
                       ui::Pickable::ignore())
                .with_children([&](ChildCommands& t) {
                    text(t, ctx, word(ctx.lang, ShopText::EnoughForPurchase), WHITE, 5.0f);
                });
        }
        ui::Node box = centred(ui::Node{});
        box.height = ui::Val::px(22.0f);
        inside.spawn(box, ui::Pickable::ignore()).with_children([&](ChildCommands& pile) {
            // The pile is sized by the plain diamonds, while the number beneath it adds the bonus:
            // a pack of 100 + 20 draws the pile for 100 and reads 120.
            const PileSize size = pile_size(PileCard::Small, p.diamonds);
            spawn_diamond_pile(pile, ctx, size.rows, size.icon);
        });
        text(inside, ctx, std::to_string(uint64_t{p.diamonds} + p.bonus), WHITE, 8.5f);
        // Takes up the spare height, which pushes the price button to the bottom of the card.
        ui::Node spacer;
        spacer.flex_grow = 1.0f;
        inside.spawn(spacer, ui::Pickable::ignore());
        spawn_price_button(inside, ctx, ctx.touch,
                           shop::pack_price_label(ctx.lang, *ctx.online, pack),
                           pack_order_waits(*ctx.online, pack), focused, width - 6.0f);
    });
    // The entry carries the pack's index, which tells the cards apart; the row goes along
    // separately.
    observe_entry(node, ShopEntry{EntryKind::DialogPack, 0, static_cast<uint64_t>(pack)}, row);
}

// `diamonds` is only displayed. The entry attached to the button is a plain FinishPurchase without
// an amount, the same kind the Buy button of a covered purchase uses.
void exchange_button(ChildCommands& parent, const TabCtx& ctx, uint64_t row, uint32_t diamonds) {
    const bool focused = ctx.row_focused(EntryKind::FinishPurchase);
    ui::Node node = line(3.0f);
    node.padding = pad(6.0f, 6.0f, 1.0f, 3.0f);
    auto button = parent.spawn(node, ui::Button{ui::ActivateOn::Press});
    button.with_children([&](ChildCommands& inside) {
        layer(inside, ctx, focused ? ARMED_FACE + 1 : ARMED_FACE, 4.0f);
        const bool en = ctx.lang == Lang::En;
        const bool pt = ctx.lang == Lang::Pt;
        text(inside, ctx, word(ctx.lang, ShopText::Exchange), WHITE, 7.5f);
        ui_kit::spawn_tinted_icon(inside, ctx.kit, SKY, 8.0f);
        text(inside, ctx, std::to_string(diamonds), WHITE, 7.5f);
        // Spanish is the fallback for a language that is neither English nor Portuguese.
        text(inside, ctx, en ? "and buy" : pt ? "e comprar" : "y comprar", WHITE, 7.5f);
    });
    observe_entry(button, ShopEntry{EntryKind::FinishPurchase, 0, 0}, row);
}

}  // namespace

// The order matters: the balances give the plan, the plan and the presence of packs give the
// dialog's width, and the box's inner width then sizes the contents. Without a shortfall target
// nothing is spawned.
void build_shortfall_dialog(ChildCommands& parent, const TabCtx& ctx) {
    const auto& target = ctx.online->shop.shortfall;
    if (!target) return;
    const Balances have = balances(*ctx.online);
    const ShortfallPlan plan = shortfall_plan(*target, have.coins, have.diamonds);
    // The indices into this span are used for the DialogPack rows, the price labels and the
    // suggestion alike, so it must not be filtered or reordered here.
    const std::span<const api::PackView> packs = usable_packs(*ctx.online);
    const bool with_packs = !packs.empty();
    const DialogBox box = dialog_box(shortfall_width(plan, ctx.narrow, with_packs),
                                     ctx.window_width, ctx.window_height);
    const float inner = box.inner();
    dialog_panel(parent, ctx, box, [&](ChildCommands& panel) {
        text(panel, ctx, word(ctx.lang, ShopText::NotEnoughBalance), GOLD, 10.0f);
        // The summary has its own mode and gap in the plan, separate from `plan.mode` and
        // `plan.short_by`, which drive the switch below.
        build_purchase_summary(panel, ctx, *target, plan.summary_mode, plan.summary_gap, inner);
        const auto note = [&](ShopText key, const LinearColor& colour) {
            ui_kit::spawn_text_2(panel, ctx.kit, word(ctx.lang, key), colour, inner);
        };
        switch (plan.mode) {
            case ShortMode::Covered:
                note(ShopText::BalanceCoversNow, SOFT_WHITE);
                // A button is built only if its entry is among the dialog's focus entries. The row
                // is also the index into `focus_entries`, so it cannot be used before this check.
                if (auto row = ctx.dialog_row(EntryKind::FinishPurchase))
                    spawn_dialog_button(panel, ctx, *row, ctx.focus_entries[*row],
                                        word(ctx.lang, ShopText::Buy), std::min(inner, 220.0f),
                                        true, ctx.row_focused(EntryKind::FinishPurchase));
                break;
            case ShortMode::Exchange:
                note(ShopText::ExchangeForMissing, LABEL_GREY);
                if (auto row = ctx.dialog_row(EntryKind::FinishPurchase))
                    exchange_button(panel, ctx, *row, plan.exchange);
                break;
            case ShortMode::Short:
                if (with_packs) {
                    text(panel, ctx, word(ctx.lang, ShopText::BuyDiamondsToComplete), WHITE, 8.0f);
                    ui_kit::spawn_text_2(
                        panel, ctx.kit,
                        texts::fill_text(
                            online_ui::localized_text(ctx.lang, "Para completar: {} diamantes",
                                                      "To complete it: {} diamonds",
                                                      "Para completar: {} diamantes"),
                            std::to_string(plan.short_by)),
                        LABEL_GREY, inner);
                    // Shown in addition to the amount to complete, since a negative balance is
                    // part of what the player has to make up for.
                    if (have.diamonds < 0)
                        ui_kit::spawn_text_2(panel, ctx.kit,
                                             shop::negative_diamonds_text(ctx.lang, have.diamonds),
                                             DEBT_RED, inner);
                    // Chosen among all usable packs, before those without a focus row are left
                    // out. If the chosen pack has no row, no card gets the mark.
                    const auto suggested = covering_pack(packs, plan.short_by);
                    std::vector<std::pair<uint64_t, size_t>> shown;
                    for (size_t i = 0; i < packs.size(); ++i)
                        if (auto row = ctx.dialog_row(EntryKind::DialogPack, i))
                            shown.emplace_back(*row, i);
                    // Narrow windows stack full-width cards and put the mark on a text line above
                    // the card; otherwise the cards share one row and carry the mark as a tag.
                    if (ctx.narrow) {
                        for (auto [row, i] : shown) {
                            if (suggested == i)
                                text(panel, ctx, word(ctx.lang, ShopText::EnoughForPurchase), GREEN,
                                     6.0f);
                            build_dialog_pack_card(panel, ctx, row, i, packs, inner,
                                                   ctx.row_focused(EntryKind::DialogPack, i));
                        }
                    } else if (!shown.empty()) {
                        // Divides by the number of packs, not of shown cards, with 4 px between
                        // neighbours. For an inner width of 330 and 4 packs: (330 - 12) / 4 =
                        // 79.5, floored to 79, and 4 x 79 + 12 = 328 still fits. A card without a
                        // row leaves its space free.
                        const auto n = static_cast<float>(packs.size());
                        const float card = std::floor((inner - 4.0f * (n - 1.0f)) / n);
                        panel.spawn(line(4.0f)).with_children([&](ChildCommands& row) {
                            for (auto [at, i] : shown)
                                small_pack_card(row, ctx, at, i, packs, card, suggested == i,
                                                box.compact);
                        });
                    }
                    if (ctx.online->diamond_packs && ctx.online->diamond_packs->test)
                        note(ShopText::TestModeShort, LIGHT_BLUE);
                } else if (plan.diamonds) {
                    note(ShopText::DiamondsSource, SOFT_WHITE);
                } else {
                    note(ShopText::CoinsSourceLong, SOFT_WHITE);
                    // The exchange hint needs at least 10 diamonds: a balance of 10 shows it, 9 or
                    // a negative one does not.
                    if (have.diamonds >= 10) note(ShopText::ExchangeInDiamondsTab, LABEL_GREY);
                }
                // The branch with packs has already written this line beside its amounts, so the
                // test on `with_packs` keeps it from appearing twice.
                if (plan.mode == ShortMode::Short && !with_packs && have.diamonds < 0)
                    ui_kit::spawn_text_2(panel, ctx.kit,
                                         shop::negative_diamonds_text(ctx.lang, have.diamonds),
                                         DEBT_RED, inner);
                break;
        }
        if (auto row = ctx.dialog_row(EntryKind::CancelShortfall)) {
            // With no packs to offer, a short purchase has only this button, so it reads as an
            // acknowledgement and takes the flag the Buy button sets. The entry stays
            // CancelShortfall under either label.
            const bool got_it = plan.mode == ShortMode::Short && !with_packs;
            spawn_dialog_button(panel, ctx, *row, ctx.focus_entries[*row],
                                word(ctx.lang, got_it ? ShopText::GotIt : ShopText::Cancel), 120.0f,
                                got_it, ctx.row_focused(EntryKind::CancelShortfall));
        }
    });
}

}  // namespace dunavrel_client::shop_screen
