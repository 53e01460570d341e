// The Drill: the boss of the first depth, played from its data alone. Its moves are the five
// data-driven kinds: a telegraphed charge, an exposed rest, a rain of rocks, a summoning and a
// pause.
#pragma once

#include <cstdint>
#include <vector>

#include "core/src/campaign/boss/behaviour.hpp"

namespace dunavrel_core {

// The behaviour the boss table holds for the Drill's kind.
[[nodiscard]] const BossBehaviour& perfuratriz_behaviour();

// The cells a charge towards `dir` sweeps: from each cell of the body's front edge (left to
// right, or top to bottom) outwards until the grid's edge or a wall, cart, crystal, lever,
// switch or door (barrels and props are swept over).
[[nodiscard]] std::vector<CellXY> boss_attack_cells(const BossState& boss, const GameState& game,
                                                    Direction dir);

// The end of a summoning: tops the move's enemy kind up to its limit, each on a drawn floor cell
// off the border and the body and at least 4 cells from every living player, facing a drawn
// direction.
void summon_minions(GameState& game, const BossState& boss, const BossDef& def);

}  // namespace dunavrel_core
