// An automated run's staging frame: up to 40 match steps toward the shot's tick with its events
// dropped, and the moment test the timeline runs every frame, on a four-player classic match and
// on a campaign level of a boss.
#include <benchmark/benchmark.h>

#include "client/src/automation/autoshot/autoshot.hpp"
#include "core/src/state/new_game.hpp"
#include "core/tests/support/boss_scene.hpp"

namespace {

namespace autoshot = dunavrel_client::autoshot;
namespace core = dunavrel_core;

core::GameState classic() {
    core::MatchSetup setup;
    setup.mode = core::Mode::Classic;
    setup.players = 4;
    setup.bots = 4;
    setup.rules = dunavrel_client::session::rules_for_mode(dunavrel_client::session::MatchSetup{},
                                                           core::Mode::Classic);
    core::GameState game = core::new_game(setup, 3);
    game.phase = core::MatchPhase::playing();
    return game;
}

// One frame of the fast-forward: 40 steps, the match rebuilt whenever its shot tick is reached.
void BM_StageFrame(benchmark::State& state) {
    const core::GameState start = classic();
    core::GameState game = start;
    autoshot::Autoshot shot;
    shot.tick = 100'000;  // never reached: every frame steps its full 40
    for (auto _ : state) {
        autoshot::stage_match(shot, {}, game);
        if (game.phase.tag != core::MatchPhaseTag::Playing) game = start;
        benchmark::DoNotOptimize(game.tick);
    }
    state.SetItemsProcessed(state.iterations() * autoshot::STAGING_STEPS_PER_FRAME);
}
BENCHMARK(BM_StageFrame)->Unit(benchmark::kMicrosecond);

// The moment test of a boss level, as the timeline asks it every frame while it waits.
void BM_BossMomentTest(benchmark::State& state) {
    core::testing::BossScene scene("cupim-rei");
    const autoshot::ShotMoment moment = autoshot::parse_shot_moment("boss:aviso:2");
    for (auto _ : state)
        benchmark::DoNotOptimize(autoshot::shot_moment_reached(moment, scene.game));
}
BENCHMARK(BM_BossMomentTest);

}  // namespace
