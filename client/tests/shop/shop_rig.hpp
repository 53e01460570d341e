// A headless world for the shop: the online menu's account rig (settings, menu state, the API
// with its calls kept) with the campaign's saves and the shop's plugin over it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "client/src/campaign/campaign.hpp"
#include "client/src/shop/shop.hpp"
#include "client/tests/online_menu/account_rig.hpp"
#include "protocol/src/catalogue/cosmetics.hpp"

namespace dunavrel_client::shop::testing {

using online_menu::testing::refused;

struct ShopRig {
    ShopRig() {
        rig.world().init_resource<campaign::Campaign>();
        rig.app.add_plugin(&plugin, "shop");
    }
    online_menu::testing::AccountRig rig;

    dunavrel_engine::World& world() { return rig.world(); }
    OnlineUi& online() { return rig.online(); }
    ShopUi& shop() { return rig.online().shop; }
    settings::Settings& settings() { return rig.settings(); }
    ClaimState& claims() { return *world().resource_mut<ClaimState>(); }
    uint64_t last_number() { return rig.last_number(); }
    std::string notice() { return shop().notice ? shop().notice->text : std::string("(none)"); }
    void reply(api::ApiRequest request, api::ApiResult result, uint64_t number) {
        apply_shop_reply(world(), api::ApiEvent{std::move(request), std::move(result), number});
    }
    void fail(api::ApiRequest request, api::ApiFailure failure, uint64_t number) {
        reply(std::move(request), api::failed(std::move(failure)), number);
    }
    // The last call's path.
    std::string last_target() {
        const auto targets = rig.targets();
        return targets.empty() ? std::string("(none)") : targets.back();
    }
    std::string last_body() { return rig.calls->empty() ? std::string() : rig.calls->back().body; }
};

inline api::ApiResult shop_reply(api::ShopView view) {
    return api::ApiResult{api::ApiResult::ShopReply{std::move(view)}};
}

// An offer of catalogue row `row` in the row's own currency.
inline api::Offer offer_of(uint64_t row, uint32_t price,
                           std::optional<uint32_t> full = std::nullopt) {
    const dunavrel_protocol::CosmeticDef& def = dunavrel_protocol::COSMETICS[row];
    return api::Offer{std::string(def.id),
                      def.currency == dunavrel_protocol::DIAMONDS ? api::Currency::Diamonds
                                                                  : api::Currency::Coins,
                      price, full};
}

}  // namespace dunavrel_client::shop::testing
