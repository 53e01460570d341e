// The shop's dates and the questions of its two-step purchases.
#include "client/src/shop/inputs.hpp"
#include "client/src/shop/shop.hpp"

namespace dunavrel_client::shop {

using texts::ShopText;

// Looks up a sentence in the given language and fills it with a single value, so the wording lives
// in the text tables and these functions just turn the value into text.
std::string look_prices_change_text(Lang lang, int64_t seconds) {
    return texts::fill_text(texts::shop_text(lang, ShopText::LookPricesChange),
                            texts::format_day_month(lang, seconds));
}

// The amount goes in as bare digits and the flag picks the sentence that names the currency: 250
// with diamonds set fills BuyForDiamonds with "250".
std::string buy_confirm_text(Lang lang, uint32_t amount, bool diamonds) {
    return texts::fill_text(
        texts::shop_text(lang, diamonds ? ShopText::BuyForDiamonds : ShopText::BuyForCoins),
        std::to_string(amount));
}

// The price arrives as finished text and is inserted as it stands; no currency or decimal
// formatting happens here.
std::string pay_confirm_text(Lang lang, std::string_view price) {
    return texts::fill_text(texts::shop_text(lang, ShopText::PayConfirm), price);
}

std::string gift_confirm_text(Lang lang, std::string_view name) {
    return texts::fill_text(texts::shop_text(lang, ShopText::GiftConfirm), name);
}

}  // namespace dunavrel_client::shop
