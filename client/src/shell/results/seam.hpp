// The seam's answers the overlay's build reads, through `Neighbours` (which must exist).
#pragma once

#include <cstdint>

#include "client/src/shell/results/results.hpp"

namespace dunavrel_client::results {

// During a boss rush, the finished level is not booked yet.
[[nodiscard]] bool rush_waits_for_booking(const dunavrel_engine::World& world);
[[nodiscard]] CampaignView campaign_view(const dunavrel_engine::World& world);
[[nodiscard]] OnlineView online_view(const dunavrel_engine::World& world);
[[nodiscard]] uint8_t map_play_origin(const dunavrel_engine::World& world);
// The rating module's after-match actions: the online one for a match with an online part,
// then the local one, which decides for itself.
void rate_after_match(dunavrel_engine::World& world, bool online);

}  // namespace dunavrel_client::results
