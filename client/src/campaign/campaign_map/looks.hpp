// How the map's nodes and signs show for a run: markers, lights, labels, requirement icons and
// medals; the depth signs' names.
#pragma once

#include <cstdint>
#include <vector>

#include "client/src/campaign/campaign_map/campaign_map.hpp"
#include "core/src/campaign/campaign_run.hpp"
#include "core/src/campaign/files/campaign_map.hpp"

namespace dunavrel_client::campaign_map {

// What the looks read beyond the map and the run.
struct LookContext {
    uint8_t lang = 1;
    bool gold = false;  // the gold ending is earned: the final boss goes by its own name
};

[[nodiscard]] NodeLook node_look(const dunavrel_core::MineMap& map,
                                 const dunavrel_core::CampaignRun& run,
                                 const campaign_layout::NodePiece& piece, const LookContext& ctx);
[[nodiscard]] SignLook sign_look(const dunavrel_core::MineMap& map,
                                 const dunavrel_core::CampaignRun& run,
                                 const campaign_layout::SignPiece& piece, uint8_t lang);

}  // namespace dunavrel_client::campaign_map
