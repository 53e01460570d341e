// The boss framework: the fair-warning check of a 3-cell-wide charge lane across a 15 x 13 arena.
#include <benchmark/benchmark.h>

#include <vector>

#include "core/src/campaign/boss/escape_check.hpp"
#include "core/tests/support/campaign_scene.hpp"

namespace {

using namespace dunavrel_core;

void BM_EscapeCheckThreeWideStrip(benchmark::State& state) {
    testing::DrawnArena arena(testing::layout_with_row("#_____________#"), TrickNumber::None);
    // The lane a 3 x 3 body on (7, 3) sweeps charging down: columns 6-8, rows 5-11.
    std::vector<CellXY> lane;
    for (int32_t row = 5; row <= 11; ++row) {
        for (int32_t col = 6; col <= 8; ++col) lane.push_back({col, row});
    }
    // The body's own cells are not walked through.
    const BlockedCell body = [](int32_t col, int32_t row) {
        return col >= 6 && col <= 8 && row >= 2 && row <= 4;
    };
    for (auto _ : state) {
        const bool fair = boss_move_escape_check(arena.game, {lane, 105}, body);
        benchmark::DoNotOptimize(fair);
    }
}
BENCHMARK(BM_EscapeCheckThreeWideStrip)->Unit(benchmark::kMicrosecond);

}  // namespace
