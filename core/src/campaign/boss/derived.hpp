// What follows from a boss's data and health: the stage in force and the cells of its body.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "core/src/campaign/boss/def.hpp"
#include "core/src/state/boss_state.hpp"
#include "core/src/state/kinds.hpp"

namespace dunavrel_core {

// The index of the stage in force at `health` of `max_health` (a maximum of 0 counts as 1): the
// last stage whose `vida_ate` is at least health * 100 / max, or the first when none is. 0 for
// an empty list.
[[nodiscard]] size_t stage_for_health(std::span<const StageDef> stages, uint32_t health,
                                      uint32_t max_health);
// The same for a running boss of that definition.
[[nodiscard]] size_t stage_for_health(const BossState& boss, const BossDef& def);

// The body's cells on each axis: (centre - size * 128) / 256 to (centre + size * 128 - 1) / 256,
// both rounded down; the centre fixed point, the size in cells. Empty for a size below 1.
struct BodyRange {
    int32_t col_min = 0;
    int32_t col_max = -1;
    int32_t row_min = 0;
    int32_t row_max = -1;
};
[[nodiscard]] BodyRange boss_body_bounds(int32_t x, int32_t y, int32_t width, int32_t height);

// The same cells listed row by row from the top, each row from the left.
[[nodiscard]] std::vector<CellXY> boss_body_cells(int32_t x, int32_t y, int32_t width,
                                                  int32_t height);

}  // namespace dunavrel_core
