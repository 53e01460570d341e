// Building a 21 x 13 level from its file, the grid a round of it starts from, one tick of its
// enemies, and loading the whole campaign catalogue with every level built.
#include <benchmark/benchmark.h>

#include <string>

#include "core/src/campaign/catalog_levels.hpp"
#include "core/src/campaign/enemies/step_enemies.hpp"
#include "core/src/campaign/level_build.hpp"
#include "core/src/campaign/level_grid.hpp"
#include "core/src/campaign/program_campaign.hpp"
#include "core/src/match/step.hpp"
#include "core/src/state/units.hpp"
#include "core/tests/support/enemy_scene.hpp"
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

// What a program pays once when it starts the campaign: the built-in files parsed and every
// level of the catalogue built.
void BM_LoadBuiltInCampaign(benchmark::State& state) {
    size_t levels = 0;
    for (auto _ : state) {
        const auto campaign = load_campaign(std::nullopt);
        levels = campaign->level_count();
        benchmark::DoNotOptimize(campaign);
    }
    state.counters["levels"] = static_cast<double>(levels);
}
BENCHMARK(BM_LoadBuiltInCampaign)->Unit(benchmark::kMillisecond);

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

namespace {

// One enemy tick of 24 enemies of mixed brains on a 21 x 13 level, two players pacing, after a
// second of warming up so that the enemies are spread over their cycles.
void BM_StepEnemies24Mixed21x13(benchmark::State& state) {
    testing::EnemyScene scene("largo.toml", 2, 0xBE7C);
    GameState& game = scene.game;
    if (std::get<LevelState>(game.mode_state).enemies.size() != 24) {
        state.SkipWithError("the fixture level should hold 24 enemies");
        return;
    }
    int tick = 0;
    const auto pace = [&] {
        const int32_t lap = tick % 128;
        const int32_t along = lap < 64 ? lap : 128 - lap;
        game.players[0].x = cell_centre(1) + along * 48;
        game.players[0].y = cell_centre(7);
        game.players[1].x = cell_centre(19) - along * 48;
        game.players[1].y = cell_centre(9);
        ++tick;
    };
    for (int i = 0; i < 60; ++i) {
        pace();
        game.events.clear();
        step_enemies(game);
    }
    for (auto _ : state) {
        pace();
        game.events.clear();
        step_enemies(game);
        benchmark::DoNotOptimize(game.rng);
    }
}
BENCHMARK(BM_StepEnemies24Mixed21x13)->Unit(benchmark::kMicrosecond);

}  // namespace

#include "core/src/campaign/switches_doors.hpp"
#include "core/tests/support/level_tapes.hpp"

namespace {

// One whole step of a 21 x 13 rescue level: 24 enemies, six miners following a pacing leader,
// four switches lit and their doors on the way. The match starts over every 3,000 steps, so
// that sudden death never comes.
void BM_StepMatchLevel21x13(benchmark::State& state) {
    testing::LevelScene scene("banca.toml", 2, 3, 0xCA4);
    GameState& game = scene.game;
    auto& level = std::get<LevelState>(game.mode_state);
    if (level.enemies.size() != 24 || level.miners.size() != 6 || level.switches.size() != 4) {
        state.SkipWithError("the fixture level should hold 24 enemies, 6 miners, 4 switches");
        return;
    }
    for (size_t i = 0; i < level.miners.size(); ++i) {
        level.miners[i].state = 1;
        level.miners[i].chain = static_cast<uint8_t>(i + 1);
    }
    level.miners_freed = 6;
    for (const SwitchRecord s : std::vector<SwitchRecord>(level.switches)) {
        light_switch(game, s.x, s.y);
    }
    const GameState start = game;
    int tick = 0;
    const auto pace = [&] {
        const int32_t lap = tick % 256;
        const int32_t along = lap < 128 ? lap : 256 - lap;
        game.players[0].x = cell_centre(1) + along * 36;
        game.players[0].y = cell_centre(7);
        game.players[1].x = cell_centre(19) - along * 36;
        game.players[1].y = cell_centre(9);
        for (PlayerState& p : game.players) p.shield_ticks = 2;
        ++tick;
    };
    for (int i = 0; i < 60; ++i) {
        pace();
        step_match(game);
        game.events.clear();
    }
    for (auto _ : state) {
        if (tick % 3000 == 0) {
            state.PauseTiming();
            game = start;
            state.ResumeTiming();
        }
        pace();
        step_match(game);
        game.events.clear();
        benchmark::DoNotOptimize(game.rng);
    }
    const auto& now = std::get<LevelState>(game.mode_state);
    state.counters["enemies"] = static_cast<double>(now.enemies.size());
    state.counters["playing"] = game.phase.tag == MatchPhaseTag::Playing ? 1 : 0;
    state.counters["tick"] = game.tick;
}
BENCHMARK(BM_StepMatchLevel21x13)->Unit(benchmark::kMicrosecond);

}  // namespace

#include "core/src/campaign/check/check_layout.hpp"
#include "core/src/campaign/check/check_play.hpp"

namespace {

// Both stages of the level checker on a 21 x 13 escape level with 24 enemies and crates: the
// play stage's reach fill, escape and blast tests, cheapest path and route on a one-player game.
void BM_CheckLevel21x13Fuga24(benchmark::State& state) {
    testing::LevelScene scene("fuga_cheia.toml", 1, 3, 0xC4EC);
    if (std::get<LevelState>(scene.game.mode_state).enemies.size() != 24) {
        state.SkipWithError("the fixture level should hold 24 enemies");
        return;
    }
    std::vector<LevelIssue> issues;
    for (auto _ : state) {
        issues.clear();
        check_level_layout(scene.def(), issues);
        check_level_play(*program_campaign(), scene.def(), &scene.game, issues);
        benchmark::DoNotOptimize(issues.data());
    }
    state.counters["issues"] = static_cast<double>(issues.size());
}
BENCHMARK(BM_CheckLevel21x13Fuga24)->Unit(benchmark::kMillisecond);

}  // namespace

#include <chrono>

#include "core/src/campaign/check/check_catalog_level.hpp"
#include "core/src/match/tape_replay.hpp"
#include "core/tests/support/campaign_content.hpp"

namespace {

// Every built-in level file checked and its victory tape replayed, one pass over all of them;
// the slowest level's checker is reported beside it, in milliseconds.
void BM_CheckAndReplayContent(benchmark::State& state) {
    const std::vector<std::string> ids = testing::all_content_level_ids();
    std::vector<Tape> tapes;
    for (const std::string& id : ids) {
        auto tape = check_tape(testing::content_tape_text(id));
        if (!tape) {
            state.SkipWithError((id + ": " + tape.error()).c_str());
            return;
        }
        tapes.push_back(std::move(*tape));
    }
    double slowest = 0;
    std::string slowest_id;
    size_t won = 0;
    for (auto _ : state) {
        won = 0;
        for (size_t i = 0; i < ids.size(); ++i) {
            const auto start = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(check_catalog_level(program_campaign(), ids[i]));
            const std::chrono::duration<double, std::milli> took =
                std::chrono::steady_clock::now() - start;
            if (took.count() > slowest) {
                slowest = took.count();
                slowest_id = ids[i];
            }
            ReplayWatch watch;
            if (run_tape(program_campaign(), tapes[i], TAPE_REPLAY_MAX_STEPS, watch).outcome ==
                LevelOutcome::Won)
                ++won;
        }
    }
    state.counters["levels"] = static_cast<double>(ids.size());
    state.counters["won"] = static_cast<double>(won);
    state.counters["slowest_check_ms"] = slowest;
    state.SetLabel("slowest check: " + slowest_id);
}
BENCHMARK(BM_CheckAndReplayContent)->Unit(benchmark::kSecond)->Iterations(3);

}  // namespace
