// The boss framework: the fair-warning check of a 3-cell-wide charge lane across a 15 x 13 arena,
// and the ticks of each boss's fight as its pilot's tape plays it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "core/src/campaign/boss/escape_check.hpp"
#include "core/src/campaign/tape.hpp"
#include "core/src/tick.hpp"
#include "core/tests/support/boss_pilots/pilot.hpp"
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

// A boss's fight as its pilot's tape plays it: one whole replay per iteration, each step timed
// on its own, and the median and slowest steps of the last replay reported as counters
// (microseconds).
void BM_BossTapeTicks(benchmark::State& state, const char* boss) {
    const auto tape = check_tape(testing::boss_tape_text(boss));
    if (!tape) {
        state.SkipWithError(tape.error().c_str());
        return;
    }
    std::vector<double> step_us;
    for (auto _ : state) {
        std::optional<GameState> g = tape_game(*tape);
        if (!g) {
            state.SkipWithError("no game");
            return;
        }
        step_us.clear();
        for (const TapeRun& run : tape->botoes) {
            for (uint32_t i = 0; i < run.count; ++i) {
                g->players[0].input = run.inputs[0];
                const auto t0 = std::chrono::steady_clock::now();
                step_match(*g);
                const auto t1 = std::chrono::steady_clock::now();
                g->events.clear();
                step_us.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
            }
        }
        benchmark::DoNotOptimize(g->tick);
    }
    std::ranges::sort(step_us);
    if (step_us.empty()) return;
    state.counters["steps"] = static_cast<double>(step_us.size());
    state.counters["median_step_us"] = step_us[step_us.size() / 2];
    state.counters["slowest_step_us"] = step_us.back();
}
BENCHMARK_CAPTURE(BM_BossTapeTicks, perfuratriz, "perfuratriz")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BossTapeTicks, mao_do_poco, "mao-do-poco")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BossTapeTicks, maria_fumaca, "maria-fumaca")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BossTapeTicks, bagre, "bagre")->Unit(benchmark::kMillisecond);

}  // namespace
