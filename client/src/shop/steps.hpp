// The steps the shop's files share.
#pragma once

#include <vector>

#include "client/src/shop/shop.hpp"

namespace dunavrel_client::shop {

// Appends each race the settings do not list yet, the miner (the free race) never.
void add_unlocked_races(dunavrel_engine::World& world, const std::vector<api::Race>& races);
// The server's error of a refused call; none for the other failures.
[[nodiscard]] const api::ApiError* server_error(const api::ApiFailure& failure);
// The replies of the season pass and of the campaign claims.
void apply_pass_reply(dunavrel_engine::World& world, const api::ApiEvent& event);
void apply_claim_reply(dunavrel_engine::World& world, const api::ApiEvent& event);

}  // namespace dunavrel_client::shop
