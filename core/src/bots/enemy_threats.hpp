// The windows in which the campaign's enemies make cells deadly.
#pragma once

#include <vector>

#include "core/src/bots/threat_sources.hpp"

namespace dunavrel_core {

// Appends, for every enemy of a campaign level, the cells its state threatens and when:
// bodies and the cells ahead, a charge's run, a sapper's stick, a tower's ray, a dropper's fall,
// barrels an igniter lights, an echo's replayed trail, and the cells a scald, a bite or a leap
// comes down on. Nothing outside campaign levels.
void enemy_threat_windows(const GameState& game, std::vector<CellThreat>& out);

}  // namespace dunavrel_core
