// The exchange row of the Diamonds tab: the amount the player turns into coins, its arrows,
// the coins it gives and the row's button.
#include "client/src/online/shop_screen/inputs.hpp"
#include "client/src/online/shop_screen/tab_parts.hpp"

namespace dunavrel_client::shop_screen {

using online_ui::OnlineUi;
using texts::ShopText;

// Derives what the row shows from the shop state on each call and stores nothing, so the face,
// label and arrows agree when they are given the same result.
ExchangeValues exchange_values(const OnlineUi& online) {
    ExchangeValues v;
    v.amount = shop::exchange_amount_of(online);
    // Needs a loaded shop view and a balance of at least one EXCHANGE_STEP; a balance exactly
    // equal to the step is enough.
    v.available = online.shop_view && online.shop_view->diamonds >= int32_t{shop::EXCHANGE_STEP};
    // The amount is widened first, so the product is computed in 64 bits.
    v.coins = uint64_t{v.amount} * shop::EXCHANGE_STEP;
    const auto& confirm = online.shop.confirm;
    // The amount has to match as well as the kind. If the amount changes after the question was
    // asked, the row falls back to unarmed and does not ask about a stale number.
    v.armed = confirm && confirm->kind == online_ui::ShopDialogKind::Exchange &&
              confirm->amount == v.amount;
    return v;
}

// The order of the checks is the priority: an unavailable row looks off even when focused, and
// focus hides the difference between armed and plain.
uint64_t exchange_face(const ExchangeValues& v, bool focused) {
    if (!v.available) return OFF_FACE;
    if (focused) return ARMED_FACE + 1;
    return v.armed ? ARMED_FACE : PLAIN_FACE;
}

std::string exchange_button_text(Lang lang, const OnlineUi& online, const ExchangeValues& v) {
    // Checked before the shop view, so an open question keeps its text. The inner call fills in
    // the amount and the outer one the coins, so the text must have its two places in that order.
    if (v.armed) {
        const std::string q(texts::shop_text(lang, ShopText::ExchangeQuestion));
        return texts::fill_text(texts::fill_text(q, std::to_string(v.amount)),
                                std::to_string(v.coins));
    }
    if (!online.shop_view) return {};
    return std::string(texts::shop_text(lang, ShopText::Exchange));
}

ActionRowFrame action_row_frame(float width, float share) {
    // Rows below 280 get true and the width less 16, so 270 gives 254. From 280 up the second
    // value is a share of the width: 300 with a share of 0.42 gives 126.
    if (width < 280.0f) return {true, width - 16.0f};
    return {false, share * width};
}

}  // namespace dunavrel_client::shop_screen

// ---- The rows' nodes.

namespace dunavrel_client::shop_screen {

namespace ui = dunavrel_engine::ui;
using namespace parts;

namespace {

std::optional<uint64_t> listing_index(const TabCtx& ctx, EntryKind kind) {
    // Returns the first match, or no value, which build_exchange_row takes as a sign to draw no
    // row.
    for (uint64_t i = 0; i < ctx.listing.size(); ++i)
        if (ctx.listing[i].kind == kind) return i;
    return std::nullopt;
}

}  // namespace

// Draws the look of a button only: its node ignores the pointer and no observer is attached here.
// `enabled` just fades the label, so it blocks nothing by itself.
void spawn_row_button(ChildCommands& parent, const TabCtx& ctx, bool tall, uint64_t face,
                      std::string label, bool enabled) {
    ui::Node button = centred(ui::Node{});
    button.height = ui::Val::px(tall ? 22.0f : 16.0f);
    button.margin.left = ui::Val::px(4.0f);
    button.padding = pad(8.0f, 8.0f, 0.0f, 2.0f);
    parent.spawn(button, ui::Pickable::ignore()).with_children([&](ChildCommands& inside) {
        layer(inside, ctx, face, 4.0f);
        text(inside, ctx, std::move(label), enabled ? WHITE : ui_kit::with_alpha(WHITE, 0.55f),
             7.0f);
    });
}

void build_exchange_row(ChildCommands& parent, const TabCtx& ctx, float width) {
    const auto index = listing_index(ctx, EntryKind::Exchange);
    if (!index) return;
    const online_ui::OnlineUi& online = *ctx.online;
    const ExchangeValues v = exchange_values(online);
    const std::string title(texts::shop_text(ctx.lang, texts::ShopText::ExchangeForCoins));
    const std::string about(texts::shop_text(ctx.lang, texts::ShopText::ExchangeNote));
    // Made once, before the row is built, so that both arrows can carry their own copy of it.
    const menu::MenuRow row = inputs::shop_row(ctx.listing[*index]);
    action_row(
        parent, ctx, width, 0.42f, *index, title, about, [&](ChildCommands& actions, bool focused) {
            // The arrows go away while the question is open, so the amount being confirmed cannot
            // be stepped from here, and also when there is too little to exchange.
            const bool arrows = v.available && !v.armed;
            const uint64_t at = *index;
            const auto arrow = [&](int8_t step) {
                if (!arrows) return;
                // The handler runs later, when this call's locals are gone, so it captures the
                // row, index and step by value and gets the world as its argument.
                ui_kit::spawn_arrow_button(actions, ctx.kit, step, focused,
                                           [row, at, step](dunavrel_engine::World& w) {
                                               menu::press_row_arrow(w, row, at, step);
                                           });
            };
            // The spawn order is the reading order: back arrow, diamonds, equals sign, coins,
            // forward arrow, button.
            arrow(-1);
            ui_kit::spawn_tinted_icon(actions, ctx.kit, v.available ? SKY : OFF_GREY, 9.0f);
            text(actions, ctx, std::to_string(v.amount), v.available ? WHITE : OFF_GREY, 8.0f);
            text(actions, ctx, "=", LABEL_GREY, 7.0f);
            picture(actions, ctx, COIN_SPRITE, 9.0f, 9.0f, v.available ? WHITE : OFF_GREY);
            text(actions, ctx, std::to_string(v.coins), v.available ? GOLD : OFF_GREY, 8.0f);
            arrow(1);
            spawn_row_button(actions, ctx, ctx.touch, exchange_face(v, focused),
                             exchange_button_text(ctx.lang, online, v), v.available);
        });
}

}  // namespace dunavrel_client::shop_screen
