// The steps the shop's files share.
#pragma once

#include <vector>

#include "client/src/online/shop/shop.hpp"

namespace dunavrel_client::shop {

// Appends each race the settings do not list yet, the miner (the free race) never.
void add_unlocked_races(dunavrel_engine::World& world, const std::vector<api::Race>& races);
// The server's error of a refused call; none for the other failures.
[[nodiscard]] const api::ApiError* server_error(const api::ApiFailure& failure);
// Whether this client's store channel sells: the app store's when it is ready and the packs
// allow it, else the web checkout's.
[[nodiscard]] inline bool store_channel_open(const ShopUi& shop, const api::PacksView& packs) {
    return shop.store_channel == 1 ? packs.play && shop.app_store_ready : packs.web;
}
// The replies of the season pass and of the campaign claims.
void apply_pass_reply(dunavrel_engine::World& world, const api::ApiEvent& event);
void apply_claim_reply(dunavrel_engine::World& world, const api::ApiEvent& event);

}  // namespace dunavrel_client::shop
