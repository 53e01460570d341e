// The boss framework: the fair-warning check of a 3-cell-wide charge lane across a 15 x 13 arena,
// and the ticks of each boss's fight as its pilot's tape plays it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "core/src/campaign/boss/escape_check.hpp"
#include "core/src/campaign/boss/level_boss.hpp"
#include "core/src/campaign/campaign_run.hpp"
#include "core/src/campaign/chefes/falso_coracao/falso_coracao.hpp"
#include "core/src/campaign/chefes/mae_kovarna/modules.hpp"
#include "core/src/campaign/chefes/mae_kovarna/planner.hpp"
#include "core/src/campaign/program_campaign.hpp"
#include "core/src/campaign/tape.hpp"
#include "core/src/match/step.hpp"
#include "core/src/match/tick.hpp"
#include "core/src/state/level_state.hpp"
#include "core/src/state/units.hpp"
#include "core/tests/support/boss_pilots/pilot.hpp"
#include "core/tests/support/campaign_scene.hpp"

namespace {

using namespace dunavrel_core;

void BM_EscapeCheckThreeWideStrip(benchmark::State& state) {
    testing::DrawnArena arena(testing::layout_with_row("#_____________#"), NO_TRICK);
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
        std::optional<GameState> g = tape_game(program_campaign(), *tape);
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
BENCHMARK_CAPTURE(BM_BossTapeTicks, salamandra, "salamandra")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BossTapeTicks, falso_coracao, "falso-coracao")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BossTapeTicks, mandibula, "mandibula")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BossTapeTicks, cupim_rei, "cupim-rei")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BossTapeTicks, estopim, "estopim")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BossTapeTicks, drusa, "drusa")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BossTapeTicks, bagre, "bagre")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BossTapeTicks, mae_kovarna, "mae-kovarna")->Unit(benchmark::kMillisecond);

// One beat of the false heart placed on its level: rings, corridors and the escape check.
void BM_HeartBeatPlacement(benchmark::State& state) {
    CampaignRun run = new_campaign_run(*program_campaign(), Difficulty::Normal, false, 1);
    std::optional<GameState> g = tape_game(
        program_campaign(), new_attempt(*program_campaign(), "falso-coracao", run, 1, 0, 7));
    if (!g || !std::get<LevelState>(g->mode_state).boss) {
        state.SkipWithError("no heart");
        return;
    }
    const BossState start = *std::get<LevelState>(g->mode_state).boss;
    const BeatParams beat{75, 30, 3, 3, 3, 1};
    for (auto _ : state) {
        BossState boss = start;
        const bool placed = falso_coracao_plan_move(*g, boss, beat);
        g->events.clear();
        benchmark::DoNotOptimize(placed);
    }
}
BENCHMARK(BM_HeartBeatPlacement)->Unit(benchmark::kMicrosecond);

// The final hall with its four players unshielded, the boss out of its intro.
GameState kovarna_hall() {
    const CampaignRun run = new_campaign_run(*program_campaign(), Difficulty::Normal, false, 4);
    GameState g = *tape_game(program_campaign(),
                             new_attempt(*program_campaign(), "mae-kovarna", run, 4, 0, 11));
    for (PlayerState& p : g.players) p.shield_ticks = 0;
    std::get<LevelState>(g.mode_state).boss->phase = {BossPhaseTag::Pausa, 100, 100};
    return g;
}

// A swap from one module of the first form to the other: the neutral hall, the changed cells
// and their check, the install and the first move of the new visit.
void BM_KovarnaModuleSwap(benchmark::State& state) {
    GameState g = kovarna_hall();
    BossState& boss = *std::get<LevelState>(g.mode_state).boss;
    const BossDef& def = *level_boss_def(g);
    install_module(g, boss, ArenaIndex::Paiol, 0);
    bool britagem = true;
    for (auto _ : state) {
        boss.aux_c = 0;
        start_module_swap(g, boss, def, britagem ? ArenaIndex::Britagem : ArenaIndex::Paiol);
        benchmark::DoNotOptimize(boss.cells.data());
        finish_module_swap(g, boss, def, 1);
        g.events.clear();
        britagem = !britagem;
    }
}
BENCHMARK(BM_KovarnaModuleSwap)->Unit(benchmark::kMicrosecond);

// The check of the largest loose-cell plan the hall allows, with a player on four of its cells.
void BM_KovarnaPlanLargestScatter(benchmark::State& state) {
    GameState g = kovarna_hall();
    const BossState& boss = *std::get<LevelState>(g.mode_state).boss;
    std::vector<CellXY> candidates = kovarna_base_candidates(g, boss);
    const auto count = static_cast<int>(candidates.size());
    const auto picked = scatter_cells(g, boss, std::move(candidates), count, 1000, false);
    if (!picked) {
        state.SkipWithError("no scatter");
        return;
    }
    for (size_t i = 0; i < g.players.size(); ++i) {
        const CellXY c = (*picked)[i * picked->size() / g.players.size()];
        g.players[i].x = cell_centre(c.x);
        g.players[i].y = cell_centre(c.y);
    }
    state.counters["cells"] = static_cast<double>(picked->size());
    for (auto _ : state) {
        const bool fair = kovarna_plan_move(g, boss, *picked, 300);
        benchmark::DoNotOptimize(fair);
    }
}
BENCHMARK(BM_KovarnaPlanLargestScatter)->Unit(benchmark::kMicrosecond);

}  // namespace
