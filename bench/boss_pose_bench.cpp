// The boss looks' pose of one frame, for each of the six bosses drawn as their own creatures:
// the boss level started with one player, three seconds into the fight, posed between steps
// (blend 0.5) with the hit glow allowed, the game tick moving on each time so that every
// animation turns. Timed: `pose_boss` alone. Goal: 5 µs of CPU or less per pose.
#include <benchmark/benchmark.h>

#include <optional>
#include <string>
#include <variant>

#include "client/src/match/render_chefes/render_chefes.hpp"
#include "core/src/campaign/campaign_run.hpp"
#include "core/src/campaign/level_starts.hpp"
#include "core/src/campaign/program_campaign.hpp"
#include "core/src/match/step.hpp"
#include "core/src/state/game.hpp"

namespace {

namespace core = dunavrel_core;
namespace chefes = dunavrel_client::render_chefes;

const char* const BOSSES[] = {"perfuratriz", "estopim",       "drusa",
                              "mandibula",   "falso-coracao", "mae-kovarna"};

void BM_BossPose(benchmark::State& state) {
    const char* id = BOSSES[state.range(0)];
    std::optional<core::GameState> game =
        core::start_campaign_level(core::program_campaign(), core::CampaignRun{}, id, 1, 0, 9);
    if (!game) {
        state.SkipWithError("no boss level");
        return;
    }
    for (int i = 0; i < 180 + 150; ++i) core::step_match(*game);
    const auto& level = std::get<core::LevelState>(game->mode_state);
    if (!level.boss) {
        state.SkipWithError("no boss");
        return;
    }
    const std::optional<std::array<int32_t, 2>> before =
        std::array<int32_t, 2>{level.boss->x - 20, level.boss->y};
    for (auto _ : state) {
        ++game->tick;
        benchmark::DoNotOptimize(chefes::pose_boss(*game, before, 0.5f, true));
    }
    state.SetLabel(id);
}
BENCHMARK(BM_BossPose)->DenseRange(0, 5);

}  // namespace
