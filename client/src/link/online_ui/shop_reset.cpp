// The shop state's resets.
#include "client/src/link/online_ui/online_ui.hpp"

namespace dunavrel_client::online_ui {

// Clears the armed confirmation for every scope, then lets the scope decide what else goes.
// Requests in flight, store prices and the exchange amount survive all four scopes, so a caller
// that wants them cleared must do it itself.
void reset_shop_ui(ShopUi& shop, ShopReset scope) {
    shop.confirm.reset();
    switch (scope) {
        case ShopReset::Selection:
            shop.notice.reset();
            return;
        case ShopReset::Tab:
            shop.notice.reset();
            shop.pending_order.reset();
            shop.pass.confirm.reset();
            return;
        // The notice and the pending order stay as they are here, unlike in the Tab and Leaving
        // scopes.
        case ShopReset::Failure:
            shop.after_exchange.reset();
            shop.ordering_pack.reset();
            return;
        case ShopReset::Leaving:
            shop.notice.reset();
            shop.tab = TAB_LOOKS;
            shop.rarity_filter = ALL_RARITIES;
            shop.kind_filter = 0;
            shop.ordering_pack.reset();
            shop.store_pack.reset();
            shop.pending_order.reset();
            shop.checkout_prompt = CheckoutPrompt{};
            shop.shortfall.reset();
            shop.after_exchange.reset();
            shop.gift_dialog = GiftDialog{};
            shop.pass.confirm.reset();
            shop.pass.show_past = false;
            return;
    }
}

}  // namespace dunavrel_client::online_ui
