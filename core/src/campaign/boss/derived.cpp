// What follows from a boss's data and health: the stage in force and the cells of its body.
#include "core/src/campaign/boss/derived.hpp"

#include <algorithm>

#include "core/src/state/units.hpp"

namespace dunavrel_core {
namespace {

// Rounds towards minus infinity, for positions left of or above the grid too.
constexpr int32_t floor_cell(int64_t v) {
    return static_cast<int32_t>(v >= 0 ? v / CELL_UNITS : -((-v + CELL_UNITS - 1) / CELL_UNITS));
}

}  // namespace

size_t stage_for_health(std::span<const StageDef> stages, uint32_t health, uint32_t max_health) {
    const uint64_t percent =
        static_cast<uint64_t>(health) * 100 / std::max<uint32_t>(max_health, 1);
    size_t in_force = 0;
    for (size_t i = 0; i < stages.size(); ++i) {
        if (stages[i].vida_ate >= percent) in_force = i;
    }
    return in_force;
}

size_t stage_for_health(const BossState& boss, const BossDef& def) {
    return stage_for_health(def.stages, boss.health, boss.max_health);
}

BodyRange boss_body_bounds(int32_t x, int32_t y, int32_t width, int32_t height) {
    if (width < 1 || height < 1) return {};
    const int64_t hw = static_cast<int64_t>(width) * (CELL_UNITS / 2);
    const int64_t hh = static_cast<int64_t>(height) * (CELL_UNITS / 2);
    return {floor_cell(x - hw), floor_cell(x + hw - 1), floor_cell(y - hh), floor_cell(y + hh - 1)};
}

std::vector<CellXY> boss_body_cells(int32_t x, int32_t y, int32_t width, int32_t height) {
    const BodyRange r = boss_body_bounds(x, y, width, height);
    std::vector<CellXY> cells;
    for (int32_t row = r.row_min; row <= r.row_max; ++row) {
        for (int32_t col = r.col_min; col <= r.col_max; ++col) cells.push_back({col, row});
    }
    return cells;
}

}  // namespace dunavrel_core
