// The local match frame: the classic benchmark scenario in the game's own app, the whole picture
// of a four-player match (arena sprites, effects and the HUD) in a 1440 x 810 window under Xvfb
// with Mesa's software GL; every boss fight stepped from its committed tape in the same window,
// with the campaign renderer, the bosses' looks, the campaign HUD and the boss cards, and the
// same fights without a window (the game's own systems alone, goal 4 ms); and the session's
// share of one step beside the core's.
// The goals: at most 4 ms of CPU per frame and 60 frames a second where the fill rate allows;
// the session's work per step, beyond the core's step, at most 20 us.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "client/src/app/app.hpp"
#include "client/src/common/common.hpp"
#include "client/src/hud/hud.hpp"
#include "client/src/input/input.hpp"
#include "client/src/session/session.hpp"
#include "client/src/settings/settings.hpp"
#include "core/src/campaign/program_campaign.hpp"
#include "core/src/campaign/tape.hpp"
#include "core/src/data/campaign_keys.hpp"
#include "core/src/match/step.hpp"
#include "engine/src/app/plugins.hpp"
#include "engine/src/app/state.hpp"
#include "engine/src/app/time.hpp"
#include "engine/src/ecs/query.hpp"
#include "engine/src/input/input_plugin.hpp"
#include "engine/src/render/assets.hpp"
#include "engine/src/render/image.hpp"
#include "engine/src/render/sprite.hpp"
#include "engine/src/window/window_plugin.hpp"

namespace {

namespace engine = dunavrel_engine;
namespace client = dunavrel_client;

// A throwaway configuration folder, so the player's settings are neither read nor written.
std::map<std::string, std::string> bench_env(std::map<std::string, std::string> vars) {
    const auto home = std::filesystem::temp_directory_path() / "dunavrel-match-frame-bench";
    std::filesystem::create_directories(home);
    vars["XDG_CONFIG_HOME"] = home.string();
    vars["HOME"] = home.string();
    vars.try_emplace("KOVARN_SEED", "42");
    return vars;
}

bool in_match(engine::App& app) {
    return app.world().resource<engine::State<client::common::AppState>>().value ==
           client::common::AppState::InMatch;
}

// The classic benchmark scenario as the program runs it: four bots, started from the menu.
void BM_ClassicBenchFrame(benchmark::State& state) {
    engine::App app;
    app.add_plugins<&engine::manual_time_plugin>();
    client::app::build_app(app, dunavrel_core::env::Environment::from_table(bench_env(
                                    {{"KOVARN_BENCH", ""}, {"KOVARN_WINDOW", "1440x810"}})));
    if (!app.world().contains_resource<engine::window::WindowPlatform>()) {
        state.SkipWithError("no window (run under Xvfb)");
        return;
    }
    for (int i = 0; i < 300 || !in_match(app); ++i) app.update();
    const auto start = std::chrono::steady_clock::now();
    const uint32_t steps = app.world().resource<client::session::Match>().game.steps;
    for (auto _ : state) app.update();
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const auto frames = static_cast<double>(state.iterations());
    state.counters["fps"] = frames / wall;
    state.counters["steps_per_frame"] =
        (app.world().resource<client::session::Match>().game.steps - steps) / frames;
    // The HUD is part of the picture measured: its four cards exist.
    state.counters["hud_cards"] =
        static_cast<double>(app.world().query<const client::hud::Card>().count());
    state.SetLabel("one iteration = one frame; time = CPU ms per frame");
}

bool over(const dunavrel_core::GameState& game);

// A boss fight's tape: its first state and its inputs step by step; none when it does not read.
struct BossTape {
    dunavrel_core::GameState start;
    std::vector<std::array<uint8_t, 4>> inputs;
    uint8_t people = 1;
};
std::optional<BossTape> boss_tape(std::size_t boss) {
    const std::string id(dunavrel_core::data::BOSS_KIND_IDS[boss]);
    std::ifstream in(std::filesystem::path(DUNAVREL_BOSS_TAPES_DIR) / (id + ".tape"),
                     std::ios::binary);
    const auto tape = dunavrel_core::check_tape(
        std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
    auto start =
        tape ? dunavrel_core::tape_game(dunavrel_core::program_campaign(), *tape) : std::nullopt;
    if (!start) return std::nullopt;
    BossTape out{std::move(*start), {}, tape->pessoas};
    for (const dunavrel_core::TapeRun& run : tape->botoes)
        out.inputs.insert(out.inputs.end(), std::max<uint32_t>(run.count, 1), run.inputs);
    return out;
}

// Plays the fight in the app, one step a frame with the tape's inputs, from its first step again
// when the tape runs out.
void play_boss_fight(benchmark::State& state, engine::App& app, const BossTape& tape) {
    // No local players: the tape holds the people's inputs.
    app.world().insert_resource(client::session::Match{tape.start, {}, std::nullopt});
    app.world().resource_mut<engine::NextState<client::common::AppState>>()->set(
        client::common::AppState::InMatch);
    app.update();
    std::size_t step = 0;
    for (auto _ : state) {
        auto& game = app.world().resource_mut<client::session::Match>().bypass().game;
        if (step == tape.inputs.size() || over(game)) {
            state.PauseTiming();
            game = tape.start;
            step = 0;
            state.ResumeTiming();
        }
        for (std::size_t k = 0; k < tape.people && k < game.players.size(); ++k)
            game.players[k].input = tape.inputs[step][k];
        ++step;
        app.update();
    }
    state.SetLabel(std::string(dunavrel_core::data::BOSS_KIND_IDS[state.range(0)]));
}

// A boss fight as the game shows it: the tape's level in the 1440 x 810 window, the whole frame
// with its drawing. Argument: the boss index.
void BM_BossFightFrame(benchmark::State& state) {
    const auto tape = boss_tape(static_cast<std::size_t>(state.range(0)));
    if (!tape) {
        state.SkipWithError("the boss's tape does not read");
        return;
    }
    engine::App app;
    app.add_plugins<&engine::manual_time_plugin>();
    client::app::build_app(app, dunavrel_core::env::Environment::from_table(bench_env(
                                    {{"KOVARN_WINDOW", "1440x810"}, {"KOVARN_BOSS_CARD", ""}})));
    if (!app.world().contains_resource<engine::window::WindowPlatform>()) {
        state.SkipWithError("no window (run under Xvfb)");
        return;
    }
    for (int i = 0; i < 30; ++i) app.update();
    play_boss_fight(state, app, *tape);
}

// The same fight without a window: the game's own systems alone (the session's step, the
// campaign renderer and the bosses' looks, the HUDs and the boss cards), no drawing.
void BM_BossFightSystems(benchmark::State& state) {
    const auto tape = boss_tape(static_cast<std::size_t>(state.range(0)));
    if (!tape) {
        state.SkipWithError("the boss's tape does not read");
        return;
    }
    const auto env = dunavrel_core::env::Environment::from_table(bench_env({}));
    engine::App app;
    app.insert_resource(client::common::NoSave{});
    app.add_plugins<&engine::headless_plugins, &engine::input::input_plugin>();
    app.world().resource_mut<engine::FixedTime>()->timestep = engine::FIXED_TIMESTEP;
    app.world().init_resource<engine::render::Assets<engine::render::Image>>();
    app.world().init_resource<engine::render::Assets<engine::render::AtlasLayout>>();
    app.init_state(client::common::AppState::Menu);
    app.insert_resource(client::common::env::SharedEnv{env});
    app.insert_resource(client::common::env::tutorial_switches(env));
    client::app::add_module_plugins(app);
    app.update();
    play_boss_fight(state, app, *tape);
}

// A windowless app with the session: one frame of exactly one local step (a keyboard player and
// three bots), so that the time is the session's systems around the core's step.
struct SessionApp {
    SessionApp() {
        const auto env = dunavrel_core::env::Environment::from_table(bench_env({}));
        app.insert_resource(client::common::NoSave{});
        app.add_plugins<&engine::headless_plugins, &engine::input::input_plugin>();
        app.world().resource_mut<engine::FixedTime>()->timestep = engine::FIXED_TIMESTEP;
        app.init_state(client::common::AppState::Menu);
        app.insert_resource(client::common::env::SharedEnv{env});
        app.add_plugins<&client::settings::plugin, &client::input::plugin,
                        &client::session::plugin>();
        client::session::MatchSetup setup;
        setup.humans = 1;
        setup.bots = 3;
        app.insert_resource(setup);
        app.update();
        app.world().resource_mut<engine::NextState<client::common::AppState>>()->set(
            client::common::AppState::InMatch);
        for (int i = 0; i < 200; ++i) app.update();
    }
    engine::App app;
};

bool over(const dunavrel_core::GameState& game) {
    return game.phase.tag == dunavrel_core::MatchPhaseTag::MatchOver;
}

// Both runs play the same match from the same state and start it again when it is over, so
// that they measure play, not the finished match.
void BM_SessionFrameOneStep(benchmark::State& state) {
    SessionApp s;
    const dunavrel_core::GameState start = s.app.world().resource<client::session::Match>().game;
    for (auto _ : state) {
        s.app.update();
        if (over(s.app.world().resource<client::session::Match>().game)) {
            state.PauseTiming();
            s.app.world().resource_mut<client::session::Match>()->game = start;
            state.ResumeTiming();
        }
    }
    state.SetLabel("one iteration = one frame of one step, session and core");
}

void BM_CoreStepAlone(benchmark::State& state) {
    SessionApp s;
    const dunavrel_core::GameState start = s.app.world().resource<client::session::Match>().game;
    dunavrel_core::GameState game = start;
    for (auto _ : state) {
        dunavrel_core::step_match(game);
        game.events.clear();
        if (over(game)) {
            state.PauseTiming();
            game = start;
            state.ResumeTiming();
        }
    }
    state.SetLabel("one iteration = one core step of the same match");
}

}  // namespace

BENCHMARK(BM_ClassicBenchFrame)->Unit(benchmark::kMillisecond)->MinTime(3.0);
BENCHMARK(BM_BossFightFrame)
    ->Unit(benchmark::kMillisecond)
    ->DenseRange(0, dunavrel_core::BOSS_KIND_COUNT - 1)
    ->MinTime(1.0);
BENCHMARK(BM_BossFightSystems)
    ->Unit(benchmark::kMillisecond)
    ->DenseRange(0, dunavrel_core::BOSS_KIND_COUNT - 1)
    ->MinTime(1.0);
BENCHMARK(BM_SessionFrameOneStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CoreStepAlone)->Unit(benchmark::kMicrosecond);
