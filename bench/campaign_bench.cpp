// Building a 21 x 13 level from its file, and the grid a round of it starts from.
#include <benchmark/benchmark.h>

#include <string>

#include "core/src/campaign/level_build.hpp"
#include "core/src/campaign/level_grid.hpp"
#include "core/tests/support/level_fixture.hpp"

namespace {

using namespace dunavrel_core;

void BM_BuildLevel21x13(benchmark::State& state) {
    const std::string text = testing::wide_level_text();
    const EnemyTable enemies = testing::fixture_enemies();
    for (auto _ : state) {
        auto level = build_level(text, enemies);
        benchmark::DoNotOptimize(level);
    }
}
BENCHMARK(BM_BuildLevel21x13)->Unit(benchmark::kMicrosecond);

void BM_LevelGrid21x13(benchmark::State& state) {
    const auto level = build_level(testing::wide_level_text(), testing::fixture_enemies());
    if (!level) {
        state.SkipWithError(level.error().c_str());
        return;
    }
    const auto players = static_cast<uint8_t>(state.range(0));
    for (auto _ : state) {
        auto grid = instantiate_level_grid(*level, players);
        benchmark::DoNotOptimize(grid);
    }
}
BENCHMARK(BM_LevelGrid21x13)->Arg(1)->Arg(4)->Unit(benchmark::kMicrosecond);

}  // namespace
