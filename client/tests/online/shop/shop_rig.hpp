// A headless world for the shop: the online menu's account rig (settings, menu state, the API
// with its calls kept) with the campaign's saves and the shop's plugin over it. The bodies are in
// shop_rig.cpp, compiled once.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "client/src/campaign/campaign/campaign.hpp"
#include "client/src/online/shop/shop.hpp"
#include "client/tests/online/online_menu/account_rig.hpp"
#include "protocol/src/catalogue/cosmetics.hpp"

namespace dunavrel_client::shop::testing {

using online_menu::testing::refused;

struct ShopRig {
    ShopRig();
    online_menu::testing::AccountRig rig;

    dunavrel_engine::World& world() { return rig.world(); }
    OnlineUi& online() { return rig.online(); }
    ShopUi& shop() { return rig.online().shop; }
    settings::Settings& settings() { return rig.settings(); }
    ClaimState& claims();
    uint64_t last_number() { return rig.last_number(); }
    std::string notice();
    void reply(api::ApiRequest request, api::ApiResult result, uint64_t number);
    void fail(api::ApiRequest request, api::ApiFailure failure, uint64_t number);
    // The last call's path.
    std::string last_target();
    std::string last_body();
};

api::ApiResult shop_reply(api::ShopView view);

// An offer of catalogue row `row` in the row's own currency.
api::Offer offer_of(uint64_t row, uint32_t price, std::optional<uint32_t> full = std::nullopt);

}  // namespace dunavrel_client::shop::testing
