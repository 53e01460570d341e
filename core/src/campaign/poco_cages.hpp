// The Mão do Poço's cages as its arena lays them out: the upper ones in the niche under its
// body and the lower ones down in the arena, and the rows of the niche.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "core/src/state/boss_state.hpp"
#include "core/src/state/map_records.hpp"

namespace dunavrel_core {

struct PocoCages {
    std::vector<CellXY> upper;  // rows at most 3 below the body's lowest row
    std::vector<CellXY> lower;
};

// Every Cage cell of the layout, ordered by column and then by row, split at the body's lowest
// row + 3.
[[nodiscard]] PocoCages poco_cage_cells(const Layout& layout, const BossState& boss);

// The rows of the niche as (1, last): last is the lowest row of the upper cages, 3 without any.
[[nodiscard]] std::pair<int32_t, int32_t> poco_lowest_cage_row(const Layout& layout,
                                                               const BossState& boss);

}  // namespace dunavrel_core
