// What the Diamonds tab reads of the store: the packs on sale now, the waiting order, the
// balance warning and the wide layout's card width.
#include <cmath>

#include "client/src/online/shop_screen/tab_values.hpp"

namespace dunavrel_client::shop_screen {

using online_ui::OnlineUi;

std::span<const api::PackView> usable_packs(const OnlineUi& online) {
    if (!shop::packs_available(online)) return {};
    return online.diamond_packs->packs;
}

bool pack_order_waits(const OnlineUi& online, size_t pack) {
    const auto packs = usable_packs(online);
    const auto& order = online.shop.pending_order;
    return order && pack < packs.size() && order->pack == packs[pack].key;
}

std::optional<BalanceWarning> balance_warning(Lang lang, const OnlineUi& online) {
    if (!online.shop_view) return std::nullopt;
    const int32_t d = online.shop_view->diamonds;
    if (d < 0) return BalanceWarning{shop::negative_diamonds_text(lang, d), true};
    if (d >= int32_t{shop::EXCHANGE_STEP}) return std::nullopt;
    return BalanceWarning{texts::fill_text(texts::shop_text(lang, texts::ShopText::ExchangeMinimum),
                                           std::to_string(shop::EXCHANGE_STEP)),
                          false};
}

float large_card_width(float content_width, float gap, size_t packs) {
    if (packs == 0) return 0.0f;
    const float n = static_cast<float>(packs);
    return std::floor((content_width - 12.0f - gap * (n - 1.0f)) / n);
}

}  // namespace dunavrel_client::shop_screen
