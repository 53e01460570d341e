// The cell grid a round of a campaign level or challenge map starts from.
#pragma once

#include <cstdint>
#include <vector>

#include "core/src/campaign/level.hpp"
#include "core/src/state/arena.hpp"

namespace dunavrel_core {

// The level's width * height game cells, row-major, for `n` level players (the match passes 1
// to 4, a preview 1). The crates of '.' cells and the hidden items come from the grid's own
// SplitMix64 seeded with `semente`; the match's generator is not touched. Fixed items and a
// sample off the layout are passed over.
[[nodiscard]] std::vector<Cell> instantiate_level_grid(const CampaignLevel& level, uint8_t n);

}  // namespace dunavrel_core
