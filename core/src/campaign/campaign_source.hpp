// What the match core reads of the campaign catalogue: its levels, enemies and level grids.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "core/src/arena.hpp"
#include "core/src/campaign/enemy_def.hpp"
#include "core/src/campaign/level.hpp"

namespace dunavrel_core {

class CampaignSource {
  public:
    virtual ~CampaignSource() = default;
    // False when the catalogue holds a load error instead of campaign data.
    [[nodiscard]] virtual bool loaded() const = 0;
    [[nodiscard]] virtual size_t level_count() const = 0;
    // The built level at an index; nullptr past the end or when the level fails to build.
    [[nodiscard]] virtual const CampaignLevel* level(uint16_t index) const = 0;
    // The enemy table, indexed by enemy kind.
    [[nodiscard]] virtual std::span<const EnemyDef> enemies() const = 0;
    // The level's grid for a number of level players (width * height cells, row-major).
    [[nodiscard]] virtual std::vector<Cell> level_grid(const CampaignLevel& level,
                                                       uint8_t level_players) const = 0;
};

// The source in use: the installed one, else the process-wide catalogue (campaign_catalog).
[[nodiscard]] const CampaignSource& campaign_source();

// Installs a source (it must outlive its use); nullptr goes back to the catalogue.
void set_campaign_source(const CampaignSource* source);

}  // namespace dunavrel_core
