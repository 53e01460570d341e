// The shop's prices, dates and the questions of its two-step purchases.
#include "client/src/online/shop/inputs.hpp"
#include "client/src/online/shop/shop.hpp"
#include "client/src/online/shop/steps.hpp"

namespace dunavrel_client::shop {

using texts::ShopText;

// The time is given in seconds and only its day and month reach the text.
std::string look_prices_change_text(Lang lang, int64_t seconds) {
    return texts::fill_text(texts::shop_text(lang, ShopText::LookPricesChange),
                            texts::format_day_month(lang, seconds));
}

// The currency picks a whole sentence and not just a word, so each language can phrase the two
// questions freely.
std::string buy_confirm_text(Lang lang, uint32_t amount, bool diamonds) {
    return texts::fill_text(
        texts::shop_text(lang, diamonds ? ShopText::BuyForDiamonds : ShopText::BuyForCoins),
        std::to_string(amount));
}

// Expects a price already formatted as text, because a store's own price arrives as a string and
// not as a number.
std::string pay_confirm_text(Lang lang, std::string_view price) {
    return texts::fill_text(texts::shop_text(lang, ShopText::PayConfirm), price);
}

std::string gift_confirm_text(Lang lang, std::string_view name) {
    return texts::fill_text(texts::shop_text(lang, ShopText::GiftConfirm), name);
}

// Gives the text of a pack's price button. The states are tried in order: nothing to sell, an
// order being placed, then the price, which becomes a question once the player has pressed the
// pack.
std::string pack_price_label(Lang lang, const OnlineUi& online, size_t pack) {
    const std::optional<api::PacksView>& packs = online.diamond_packs;
    const ShopUi& shop = online.shop;
    // Empty text covers a missing or disabled pack list, a closed store channel and an index past
    // the end, so the element access below stays in range.
    if (!packs || !packs->enabled || !store_channel_open(shop, *packs) ||
        pack >= packs->packs.size())
        return {};
    const api::PackView& p = packs->packs[pack];
    // Comes before the price and the question, so a pack whose order is under way shows only the
    // ellipsis.
    if (shop.ordering_pack == p.key) return "…";
    std::string price;
    // On channel 1 the price comes from the store's own map, with an ellipsis until it is known.
    // Other channels format the amount and currency sent with the pack.
    if (shop.store_channel == 1) {
        const auto known = shop.store_prices.find(p.key);
        price = known == shop.store_prices.end() ? "…" : known->second;
    } else {
        price = texts::format_price_cents(lang, p.amount, p.currency);
    }
    // Matches by the pack's key and not its index, so the question stays with its pack if the list
    // changes order.
    if (shop.pending_order && shop.pending_order->pack == p.key)
        return pay_confirm_text(lang, price);
    return price;
}

// Returns nullopt when the packs have not loaded or carry no monthly limit, so the caller can
// leave the line out.
std::optional<std::string> minor_limit_text(Lang lang, const OnlineUi& online) {
    if (!online.diamond_packs || !online.diamond_packs->limit) return std::nullopt;
    const api::MonthLimit& limit = *online.diamond_packs->limit;
    // Fills the text in two steps: the whole limit first, then what is left of it. With 10000 and
    // 2500 cents, the amount for 10000 takes the first gap and the one for 2500 the second.
    const std::string cap = texts::fill_text(texts::shop_text(lang, ShopText::MinorLimit),
                                             texts::format_price_cents(lang, limit.cents, "brl"));
    return texts::fill_text(cap, texts::format_price_cents(lang, limit.left, "brl"));
}

}  // namespace dunavrel_client::shop
