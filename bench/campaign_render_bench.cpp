// The campaign renderer's chain on its busiest level: the campaign level (not a test level)
// with the most enemies at its start on Hard with four players, scanned from the catalogue, a
// few seconds into play, its enemy list topped up to the pool's 24 with copies of its own, the
// miners and riders as the level has them; drawn between steps (blend 0.5) at the High effects
// level, with a boss's death burst every frame over the 512 bits that may live at once. Timed:
// the app's frame with the chain of twenty-four (the match step runs untimed).
// Goal: 1 ms of CPU or less per frame.
#include <benchmark/benchmark.h>

#include <string>
#include <variant>

#include "client/src/base/assets/assets.hpp"
#include "client/src/base/common/common.hpp"
#include "client/src/base/settings/settings.hpp"
#include "client/src/match/render_campaign/render_campaign.hpp"
#include "client/src/match/session/session.hpp"
#include "core/src/campaign/catalog.hpp"
#include "core/src/campaign/level_starts.hpp"
#include "core/src/campaign/program_campaign.hpp"
#include "core/src/match/step.hpp"
#include "core/src/state/game.hpp"
#include "core/src/state/units.hpp"
#include "engine/src/app/plugins.hpp"
#include "engine/src/app/state.hpp"
#include "engine/src/transform/transform.hpp"

namespace {

namespace engine = dunavrel_engine;
namespace core = dunavrel_core;
namespace client = dunavrel_client;

bool test_level(const std::string& id) {
    return id.starts_with("teste") || id.starts_with("truque") || id.starts_with("zoo");
}

struct Busiest {
    std::string id;
    core::GameState game;
    size_t enemies = 0;
};

Busiest busiest_level() {
    core::CampaignRun run;
    run.difficulty = core::Difficulty::Hard;
    run.people = 4;
    Busiest best;
    for (const core::LevelEntry& entry : core::campaign_catalog().levels) {
        if (test_level(entry.id())) continue;
        auto game = core::start_campaign_level(core::program_campaign(), run, entry.id(), 4, 0, 7);
        if (!game) continue;
        for (int i = 0; i < 240; ++i) core::step_match(*game);
        // Counted before the game moves into the record.
        const size_t enemies = std::get<core::LevelState>(game->mode_state).enemies.size();
        if (enemies > best.enemies) best = {entry.id(), std::move(*game), enemies};
    }
    return best;
}

void BM_CampaignChainFrame(benchmark::State& state) {
    engine::App app;
    app.add_plugins<&engine::headless_plugins, &client::render_campaign::plugin>();
    app.init_state(client::common::AppState::Menu);
    app.world().init_resource<engine::render::Assets<engine::render::Image>>();
    app.world().init_resource<engine::render::Assets<engine::render::AtlasLayout>>();
    client::assets::start_game_assets(app.world());
    client::assets::finish_page_loading(app.world());
    app.update();

    Busiest busiest = busiest_level();
    if (busiest.enemies == 0) {
        state.SkipWithError("no campaign level with enemies");
        return;
    }
    auto& level = std::get<core::LevelState>(busiest.game.mode_state);
    for (size_t k = 0; level.enemies.size() < client::render_campaign::ENEMY_SLOTS; ++k) {
        core::Enemy copy = level.enemies[k];
        copy.serial = static_cast<uint16_t>(1000 + k);
        copy.age += static_cast<uint32_t>(k * 7);
        level.enemies.push_back(copy);
    }
    const core::GameState start = busiest.game;
    client::settings::Settings high;
    high.effects = client::settings::EffectsLevel::High;
    app.world().insert_resource(high);
    // A boss for the death burst, set on the drawn state only (the step runs without it).
    core::BossState boss;
    boss.x = core::cell_centre(7);
    boss.y = core::cell_centre(5);
    app.world().insert_resource(
        client::session::FrameEvents{{core::GameEvent::unit(core::EventKind::BossDied)}});
    app.world().insert_resource(client::session::Interp{{}, {}, 0.5f});
    // Online, so that the benchmark's own record of the step stands in for the recorder.
    app.world().insert_resource(client::session::Match{start, {0}, client::session::OnlineSeat{}});
    app.world().resource_mut<engine::NextState<client::common::AppState>>()->set(
        client::common::AppState::InMatch);
    engine::update_by(app, std::chrono::nanoseconds{0});
    {
        const auto& game_assets = app.world().resource<client::assets::GameAssets>();
        for (size_t k = 0; k < client::render_campaign::MAX_BITS; ++k)
            app.world().spawn(client::assets::atlas_sprite(game_assets, 2649 + k % 3),
                              engine::transform::Transform::from_xyz(0, 0, 21.98f),
                              client::render_campaign::Bit{std::nullopt, 10.0f, 30.0f, 0.0f, 1.0e6f,
                                                           150.0f, 1.0f});
    }

    uint32_t frame = 0;
    for (auto _ : state) {
        state.PauseTiming();
        {
            core::GameState& g = app.world().resource_mut<client::session::Match>().bypass().game;
            if (frame % 120 == 0) g = start;
            client::render_campaign::rebuild_entity_index(
                g, app.world().resource_mut<client::render_campaign::Track>().bypass());
            std::get<core::LevelState>(g.mode_state).boss.reset();
            core::step_match(g);
            g.events.clear();
            std::get<core::LevelState>(g.mode_state).boss = boss;
            ++frame;
        }
        state.ResumeTiming();
        app.update();
    }
    size_t shown = 0;
    app.world()
        .query<const engine::transform::Visibility>()
        .with<client::render_campaign::EnemyBody>()
        .each([&](const engine::transform::Visibility& v) {
            shown += v != engine::transform::Visibility::Hidden;
        });
    state.counters["enemies"] =
        static_cast<double>(std::get<core::LevelState>(start.mode_state).enemies.size());
    state.counters["bodies_shown"] = static_cast<double>(shown);
    size_t bits = 0;
    app.world().query<const client::render_campaign::Bit>().each(
        [&](const client::render_campaign::Bit&) { ++bits; });
    state.counters["bits"] = static_cast<double>(bits);
    state.SetLabel(busiest.id);
}
BENCHMARK(BM_CampaignChainFrame)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

}  // namespace
