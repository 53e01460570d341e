// What the map layout reads of others: the core's node queries and trick names, the regions' lamp
// colours, and the names of the atlas pictures it places.
#pragma once

#include <cstdint>

#include "client/src/base/common/common.hpp"
#include "core/src/campaign/level_build.hpp"
#include "core/src/campaign/node_queries.hpp"
#include "core/src/campaign/program_campaign.hpp"
#include "generated/atlas/sprite_ids.hpp"

namespace dunavrel_client::campaign_layout::inputs {

namespace assets = dunavrel_client::assets;

// The old mine's pieces, outside every region: the rails along a tunnel by its joins, the rock
// walls, the wall shades by which sides are walled, and its lamp.
inline constexpr uint64_t RAIL_FIRST = assets::TRACKS[0];
inline constexpr uint64_t ROCK_WALLS[3] = {assets::BORDER_WALLS[0], assets::BORDER_WALLS[1],
                                           assets::BORDER_WALLS[2]};
inline constexpr uint64_t SHADE_FIRST = assets::WALL_SHADOWS[0] - 1;  // shade v is FIRST + v
inline constexpr uint64_t MINE_LAMP = assets::MAP_MINE_LAMP[0];       // two frames
inline constexpr uint64_t REGION_BLOCKS = assets::MAP_REGION_BLOCKS[0];
inline constexpr uint64_t OVERLAY_FIRST = assets::MAP_OVERLAYS[0];

}  // namespace dunavrel_client::campaign_layout::inputs
