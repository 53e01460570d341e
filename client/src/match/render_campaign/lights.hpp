// The campaign's lights of a frame, and the boss's own, for `feed_campaign_lights` and its tests.
#pragma once

#include <span>
#include <vector>

#include "client/src/match/render_campaign/inputs.hpp"

namespace dunavrel_client::render_campaign {

// Appends the level's lights in their order: exits, the elevator's beacon, enemies, objective
// cells, a stunned boss's rear, the boss's own.
void campaign_lights(const dunavrel_core::GameState& game, const dunavrel_core::LevelState& level,
                     std::span<const dunavrel_core::file::EnemyDef> table,
                     std::vector<camera::Light>& out);

}  // namespace dunavrel_client::render_campaign
