// One busy battle-royale frame of the arena renderer without GL: 32 players (31 of them bots)
// some seconds into the round, the zone shrunk so that the 30 x 15 view straddles its edge and
// shows gas, the view scrolling a quarter unit a frame so that the pools move onto new cells.
// Timed: the render chain (the app's frame with its transform propagation) and the sprite
// hand-over (the engine's extraction and batching). The match step runs untimed.
// Goal: 2 ms of CPU or less per frame; the median of the repetitions is the figure.
// The second run adds the effects and tombstones at "High" with 700 particles alive (the cap, so
// the spawners draw but make nothing new), the step's events fed to them every frame.
#include <benchmark/benchmark.h>

#include <cmath>
#include <variant>

#include "client/src/assets/assets.hpp"
#include "client/src/camera/camera.hpp"
#include "client/src/common/common.hpp"
#include "client/src/fx/fx.hpp"
#include "client/src/render/render.hpp"
#include "client/src/session/session.hpp"
#include "client/src/settings/settings.hpp"
#include "client/src/tombstone/tombstone.hpp"
#include "core/src/game.hpp"
#include "core/src/modes/br_zone.hpp"
#include "core/src/new_game.hpp"
#include "engine/src/app/plugins.hpp"
#include "engine/src/app/state.hpp"
#include "engine/src/render/draw_list.hpp"
#include "engine/src/render/render_plugin.hpp"
#include "engine/src/transform/transform.hpp"

namespace {

namespace engine = dunavrel_engine;
namespace core = dunavrel_core;
namespace client = dunavrel_client;

constexpr uint32_t VIEW_COLS = 30;
constexpr uint32_t VIEW_ROWS = 15;

core::GameState busy_royale() {
    core::MatchSetup setup;
    setup.mode = core::Mode::BattleRoyale;
    setup.players = 32;
    setup.bots = 31;
    core::GameState game = core::new_game(setup, 11);
    // Past the countdown and some seconds of play: sticks, flames and broken crates about.
    for (int i = 0; i < 180 + 600; ++i) core::step_match(game);
    return game;
}

// The zone a square in the arena's middle, so that gas lies all around it.
void shrink_zone(core::GameState& game) {
    auto& br = std::get<core::BattleRoyaleState>(game.mode_state);
    const int32_t side = std::max<int32_t>(game.width / 3, 4);
    br.zone_rects = {core::ZoneRect{(game.width - side) / 2, (game.height - side) / 2, side, side}};
    br.zone_phases.clear();
}

// 700 particles over the view that outlive the run: sparks, smoke and chips, some bouncing.
void live_particles(engine::World& world, float left, float top) {
    for (uint32_t k = 0; k < 700; ++k) {
        client::fx::Particle p;
        p.pos = {left + static_cast<float>(k * 37 % (VIEW_COLS * 16)),
                 -top - static_cast<float>(k * 53 % (VIEW_ROWS * 16))};
        p.vel = {static_cast<float>(k % 17) - 8.0f, static_cast<float>(k % 13) * 3.0f};
        p.accel = {0.0f, k % 3 == 0 ? -140.0f : 0.0f};
        if (k % 3 == 0) p.floor = p.pos.y - 12.0f;
        p.drag = 0.8f;
        p.life = 1.0e6f;
        p.color_from = {3.2f, 2.2f, 1.0f, 1.0f};
        p.color_to = {1.0f, 0.25f, 0.05f, 0.0f};
        if (k % 4 == 0) p.frames = client::fx::Frames{client::assets::PUFFS[0], 4};
        engine::render::Sprite sprite = client::assets::atlas_sprite(
            world.resource<client::assets::GameAssets>(), client::assets::SPARK_STREAK[0]);
        world.spawn(sprite, engine::transform::Transform::from_xyz(p.pos.x, p.pos.y, 26.0f), p,
                    engine::DespawnOnExit<client::common::AppState>{
                        client::common::AppState::InMatch});
    }
}

void busy_frame(benchmark::State& state, bool effects) {
    engine::App app;
    app.add_plugins<&engine::headless_plugins, &engine::render::render_plugin, &client::render::plugin>();
    if (effects) {
        app.add_plugins<&client::fx::plugin, &client::tombstone::plugin>();
        client::settings::Settings settings = client::settings::default_settings();
        settings.effects = client::settings::EffectsLevel::High;
        app.insert_resource(settings);
        app.insert_resource(client::camera::ScreenShake{});
        app.insert_resource(client::camera::CameraPunch{});
        app.insert_resource(client::camera::Lighting{});
        app.insert_resource(client::session::FrameEvents{});
    }
    app.init_state(client::common::AppState::Menu);
    client::assets::start_game_assets(app.world());
    client::assets::finish_page_loading(app.world());
    app.update();

    core::GameState game = busy_royale();
    shrink_zone(game);
    const core::ZoneRect zone = core::zone_rect_at(game, game.tick);
    // The view's left edge a few cells left of the zone: gas on its left, the zone on its right.
    const float base_x = static_cast<float>((zone.x - 6) * 16);
    const float base_y = static_cast<float>((zone.y - 4) * 16);
    app.world().insert_resource(client::camera::View{{}, {base_x, base_y}, {base_x, base_y},
                                                     VIEW_COLS, VIEW_ROWS, true});
    size_t alive_at_start = 0;
    for (const auto& p : game.players) alive_at_start += p.alive;
    const core::GameState start = game;
    app.world().insert_resource(client::session::Match{std::move(game), {0}});
    app.world().resource_mut<engine::NextState<client::common::AppState>>()->set(
        client::common::AppState::InMatch);
    app.update();
    app.update();
    if (effects) live_particles(app.world(), base_x, base_y);

    engine::render::DrawList list;
    std::vector<engine::render::SpriteInstance> instances;
    std::vector<engine::render::DrawBatch> batches;
    uint32_t frame = 0;
    for (auto _ : state) {
        state.PauseTiming();
        {
            core::GameState& g = app.world().resource_mut<client::session::Match>().bypass().game;
            // Two seconds of play, then the same two seconds again: the frame stays busy.
            if (frame % 120 == 0) g = start;
            core::step_match(g);
            if (effects)
                app.world().resource_mut<client::session::FrameEvents>()->events =
                    std::move(g.events);
            g.events.clear();
            // Back and forth over three cells, a quarter unit a frame.
            const float dx = static_cast<float>(frame % 384 < 192 ? frame % 192 : 192 - frame % 192) * 0.25f;
            auto view = app.world().resource_mut<client::camera::View>();
            view->scroll = {base_x + dx, base_y};
            view->scroll_smooth = view->scroll;
            ++frame;
        }
        state.ResumeTiming();
        app.update();
        list.extract(app.world());
        list.batches_for(engine::render::RenderLayers{}, instances, batches);
        benchmark::DoNotOptimize(batches.data());
    }
    state.counters["sprites"] = static_cast<double>(list.sprite_count());
    state.counters["batches"] = static_cast<double>(batches.size());
    size_t gas = 0;
    app.world().query<const engine::transform::Visibility>().with<client::render::GasTile>().each(
        [&](const engine::transform::Visibility& v) { gas += v != engine::transform::Visibility::Hidden; });
    state.counters["gas_tiles"] = static_cast<double>(gas);
    state.counters["alive"] = static_cast<double>(alive_at_start);
    state.counters["particles"] =
        static_cast<double>(app.world().query<const client::fx::Particle>().count());
}
void BM_BusyRoyaleFrame(benchmark::State& state) { busy_frame(state, false); }
void BM_BusyRoyaleFrameWithEffects(benchmark::State& state) { busy_frame(state, true); }
BENCHMARK(BM_BusyRoyaleFrame)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_BusyRoyaleFrameWithEffects)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
