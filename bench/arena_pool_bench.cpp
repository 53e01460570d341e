// One busy battle-royale frame of the arena renderer without GL: 32 players (31 of them bots)
// some seconds into the round, the zone shrunk so that the 30 x 15 view straddles its edge and
// shows gas, the view scrolling a quarter unit a frame so that the pools move onto new cells;
// the miners, their layers, the dynamite, the markers and the lights drawn between steps
// (blend 0.5), at the High effects level.
// Timed: the render chain (the app's frame with its transform propagation) and the sprite
// hand-over (the engine's extraction and batching). The match step runs untimed.
// Goal: 2 ms of CPU or less per frame; the median of the repetitions is the figure.
// The same frame with 40 sticks pending (the bots' and more lit around the view) and the first
// player carrying the canary: the danger map and the warning tiles every frame. Same goal. The busy
// frame again with the effects and tombstones at "High" and 700 particles alive (the cap, so the
// spawners draw but make nothing new), the step's events fed to them every frame. Same goal. The
// battle-royale regions of a 63-wide arena built from nothing (once a round). Goal: 2 ms. The
// scenery's chain alone on cristal in the middle of a blast over its crystals, at "High": a steady
// frame (the key unchanged). Goal: 0.2 ms of CPU or less. The scenery's chain on ramal and on
// termal with four players in play, their trolleys rolling and their geysers steaming and blowing.
// Goal: 0.3 ms of CPU or less per frame. And the rebuild of the scenery of a 63 x
// 63 custom map full of crystals, props, stations, water, geysers and cages, on the propped mine's
// trick (measured; once per scene).
#include <benchmark/benchmark.h>

#include <cmath>
#include <stdexcept>
#include <utility>
#include <variant>

#include "client/src/base/assets/assets.hpp"
#include "client/src/base/br_scenery/br_scenery.hpp"
#include "client/src/base/common/common.hpp"
#include "client/src/base/settings/settings.hpp"
#include "client/src/match/camera/camera.hpp"
#include "client/src/match/fx/fx.hpp"
#include "client/src/match/render/render.hpp"
#include "client/src/match/render_maps/render_maps.hpp"
#include "client/src/match/session/session.hpp"
#include "client/src/match/tombstone/tombstone.hpp"
#include "core/src/maps/custom/registry.hpp"
#include "core/src/match/step.hpp"
#include "core/src/modes/br_zone.hpp"
#include "core/src/state/game.hpp"
#include "core/src/state/new_game.hpp"
#include "core/src/state/units.hpp"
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

// Lit sticks on free cells of the view's middle rows, fuses long enough to outlast the two
// seconds the frame repeats; the first player alive there with the canary.
void light_sticks(core::GameState& game, const core::ZoneRect& zone, size_t count) {
    core::PlayerState& viewer = game.players[0];
    viewer.alive = true;
    viewer.canary = 1;
    viewer.x = core::cell_centre(zone.x + 2);
    viewer.y = core::cell_centre(zone.y + 3);
    int32_t id = 1 << 20;
    for (int32_t r = zone.y - 2; r < zone.y + 10 && count > 0; ++r)
        for (int32_t c = zone.x - 6; c < zone.x + 20 && count > 0; c += 2) {
            if (game.cell_at(c, r).kind() != core::CELL_FLOOR) continue;
            core::Dynamite d;
            d.id = id++;
            d.x = core::cell_centre(c);
            d.y = core::cell_centre(r);
            d.fuse = 400;
            d.power = 3;
            d.owner = 1;
            game.dynamite.push_back(d);
            --count;
        }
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
        world.spawn(
            sprite, engine::transform::Transform::from_xyz(p.pos.x, p.pos.y, 26.0f), p,
            engine::DespawnOnExit<client::common::AppState>{client::common::AppState::InMatch});
    }
}

void royale_frames(benchmark::State& state, size_t sticks, bool effects = false) {
    engine::App app;
    app.add_plugins<&engine::headless_plugins, &engine::render::render_plugin,
                    &client::render::plugin>();
    if (effects) {
        app.add_plugins<&client::fx::plugin, &client::tombstone::plugin>();
        app.insert_resource(client::camera::ScreenShake{});
        app.insert_resource(client::camera::CameraPunch{});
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
    app.world().insert_resource(
        client::camera::View{{}, {base_x, base_y}, {base_x, base_y}, VIEW_COLS, VIEW_ROWS, true});
    size_t alive_at_start = 0;
    for (const auto& p : game.players) alive_at_start += p.alive;
    const auto at_rest = [&] {
        size_t n = 0;
        for (const auto& d : game.dynamite) n += d.kind == core::DynamiteKind::AtRest;
        return n;
    };
    // Topped up to the count with the bots' own sticks included.
    if (sticks > at_rest()) light_sticks(game, zone, sticks - at_rest());
    const size_t pending = at_rest();
    const core::GameState start = game;
    client::settings::Settings high;
    high.effects = client::settings::EffectsLevel::High;
    app.world().insert_resource(high);
    app.world().insert_resource(client::camera::Lighting{});
    app.world().insert_resource(client::session::FrameEvents{});
    app.world().insert_resource(client::session::Interp{});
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
            // The positions before the step, drawn halfway to the new ones; the step's events.
            auto& interp = app.world().resource_mut<client::session::Interp>().bypass();
            interp.players.clear();
            for (const auto& p : g.players) interp.players.push_back({p.x, p.y});
            interp.entities.clear();
            for (const auto& d : g.dynamite) interp.entities[d.id] = {d.x, d.y};
            interp.alpha = 0.5f;
            core::step_match(g);
            app.world().resource_mut<client::session::FrameEvents>().bypass().events =
                std::move(g.events);
            g.events.clear();
            // The camera empties the light list every frame.
            app.world().resource_mut<client::camera::Lighting>().bypass().lights.clear();
            // Back and forth over three cells, a quarter unit a frame.
            const float dx =
                static_cast<float>(frame % 384 < 192 ? frame % 192 : 192 - frame % 192) * 0.25f;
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
        [&](const engine::transform::Visibility& v) {
            gas += v != engine::transform::Visibility::Hidden;
        });
    state.counters["gas_tiles"] = static_cast<double>(gas);
    state.counters["alive"] = static_cast<double>(alive_at_start);
    size_t miners = 0;
    app.world()
        .query<const engine::transform::Visibility>()
        .with<client::render::PlayerSprite>()
        .each([&](const engine::transform::Visibility& v) {
            miners += v != engine::transform::Visibility::Hidden;
        });
    state.counters["miners"] = static_cast<double>(miners);
    state.counters["dynamite"] =
        static_cast<double>(app.world().resource<client::render::BombSprites>().sprites.size());
    state.counters["lights"] =
        static_cast<double>(app.world().resource<client::camera::Lighting>().lights.size());
    if (effects)
        state.counters["particles"] =
            static_cast<double>(app.world().query<const client::fx::Particle>().count());
    if (sticks == 0) return;
    size_t warn = 0;
    app.world().query<const engine::transform::Visibility>().with<client::render::WarnTile>().each(
        [&](const engine::transform::Visibility& v) {
            warn += v != engine::transform::Visibility::Hidden;
        });
    state.counters["warn_tiles"] = static_cast<double>(warn);
    state.counters["pending_sticks"] = static_cast<double>(pending);
}

void BM_BusyRoyaleFrame(benchmark::State& state) {
    royale_frames(state, 0);
}
BENCHMARK(BM_BusyRoyaleFrame)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_BusyRoyaleFrameWithEffects(benchmark::State& state) {
    royale_frames(state, 0, true);
}
BENCHMARK(BM_BusyRoyaleFrameWithEffects)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_RoyaleFrameWith40PendingSticks(benchmark::State& state) {
    royale_frames(state, 40);
}
BENCHMARK(BM_RoyaleFrameWith40PendingSticks)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_BuildBrRegions63(benchmark::State& state) {
    core::MatchSetup setup;
    setup.mode = core::Mode::BattleRoyale;
    setup.players = 32;
    setup.bots = 31;
    const core::GameState game = core::new_game(setup, 11);
    for (auto _ : state) {
        client::br_scenery::BrRegions regions;
        client::br_scenery::build_br_regions(regions, game);
        benchmark::DoNotOptimize(regions.regions.data());
    }
    state.counters["width"] = static_cast<double>(game.width);
    state.counters["lit_rooms"] =
        static_cast<double>(std::get<core::BattleRoyaleState>(game.mode_state).regions.size());
}
BENCHMARK(BM_BuildBrRegions63)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// An app with the scenery alone, in a match of `game` at "High".
void scenery_app(engine::App& app, core::GameState game) {
    app.add_plugins<&engine::headless_plugins, &client::render_maps::plugin>();
    app.init_state(client::common::AppState::Menu);
    app.world().init_resource<engine::render::Assets<engine::render::Image>>();
    app.world().init_resource<engine::render::Assets<engine::render::AtlasLayout>>();
    client::assets::start_game_assets(app.world());
    app.update();
    client::settings::Settings high;
    high.effects = client::settings::EffectsLevel::High;
    app.world().insert_resource(high);
    app.world().insert_resource(client::camera::Lighting{});
    app.world().insert_resource(client::session::Interp{});
    app.world().insert_resource(client::session::Match{std::move(game), {0}});
    app.world().resource_mut<engine::NextState<client::common::AppState>>()->set(
        client::common::AppState::InMatch);
    app.update();
}

// Flames over every crystal and its neighbours, joined, half burnt.
void blast_over_crystals(core::GameState& game) {
    for (int32_t r = 0; r < game.height; ++r)
        for (int32_t c = 0; c < game.width; ++c) {
            if (game.cell_at(c, r).kind() != core::CELL_CRYSTAL) continue;
            for (const auto& [dc, dr] : {std::pair{0, 0}, {0, -1}, {0, 1}, {-1, 0}, {1, 0}})
                if (game.in_grid(c + dc, r + dr))
                    game.flames[core::cell_index(c + dc, r + dr, game.width)] =
                        core::Flame{.burn = 20, .shape = 15};
        }
}

void BM_SceneryChainOnCristalMidBlast(benchmark::State& state) {
    core::MatchSetup setup;
    setup.players = 4;
    setup.bots = 3;
    setup.map_choice.builtin = core::ArenaIndex::Cristal;
    core::GameState game = core::new_game(setup, 11);
    blast_over_crystals(game);
    engine::App app;
    scenery_app(app, std::move(game));
    app.update();
    for (auto _ : state) {
        state.PauseTiming();
        app.world().resource_mut<client::camera::Lighting>().bypass().lights.clear();
        state.ResumeTiming();
        app.update();
    }
    state.counters["pieces"] =
        static_cast<double>(app.world().query<const client::render_maps::MapPiece>().count());
    state.counters["lights"] =
        static_cast<double>(app.world().resource<client::camera::Lighting>().lights.size());
}
BENCHMARK(BM_SceneryChainOnCristalMidBlast)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// The scenery's chain alone on a trick arena with four players (three bots) in play at "High",
// the match stepped untimed before each frame and drawn halfway between the steps, replaying
// the same eight seconds (a geyser's whole cycle) from the round's fifth second.
void scenery_frames(benchmark::State& state, core::ArenaIndex arena) {
    core::MatchSetup setup;
    setup.players = 4;
    setup.bots = 3;
    setup.map_choice.builtin = arena;
    setup.rules = client::session::default_rules_for(core::Mode::Classic);
    core::GameState game = core::new_game(setup, 11);
    while (game.phase.tag == core::MatchPhaseTag::Countdown) core::step_match(game);
    for (int i = 0; i < 300; ++i) core::step_match(game);
    const core::GameState start = game;
    engine::App app;
    scenery_app(app, std::move(game));
    uint32_t frame = 0;
    size_t shown = 0;
    for (auto _ : state) {
        state.PauseTiming();
        {
            core::GameState& g = app.world().resource_mut<client::session::Match>().bypass().game;
            if (frame++ % 480 == 0) g = start;
            auto& interp = app.world().resource_mut<client::session::Interp>().bypass();
            interp.players.clear();
            for (const auto& p : g.players) interp.players.push_back({p.x, p.y});
            interp.alpha = 0.5f;
            core::step_match(g);
            g.events.clear();
            app.world().resource_mut<client::camera::Lighting>().bypass().lights.clear();
        }
        state.ResumeTiming();
        app.update();
        state.PauseTiming();
        app.world()
            .query<const engine::transform::Visibility>()
            .with<client::render_maps::MapPiece>()
            .each([&](const engine::transform::Visibility& v) {
                shown += v != engine::transform::Visibility::Hidden;
            });
        state.ResumeTiming();
    }
    state.counters["pieces"] =
        static_cast<double>(app.world().query<const client::render_maps::MapPiece>().count());
    state.counters["shown_per_frame"] =
        frame == 0 ? 0.0 : static_cast<double>(shown) / static_cast<double>(frame);
}

void BM_SceneryChainOnRamal(benchmark::State& state) {
    scenery_frames(state, core::ArenaIndex::Ramal);
}
BENCHMARK(BM_SceneryChainOnRamal)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_SceneryChainOnTermal(benchmark::State& state) {
    scenery_frames(state, core::ArenaIndex::Termal);
}
BENCHMARK(BM_SceneryChainOnTermal)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// A 63 x 63 map: a crystal, a prop, a station, water, a geyser or a cage on most free cells.
core::CustomMap scenery_map_63() {
    constexpr int32_t SIDE = 63;
    core::CustomMap map;
    map.id.bytes = {0x63, 0x63};
    map.layout.width = SIDE;
    map.layout.height = SIDE;
    for (int32_t r = 0; r < SIDE; ++r)
        for (int32_t c = 0; c < SIDE; ++c) {
            char ch = '_';
            if (r == 0 || c == 0 || r == SIDE - 1 || c == SIDE - 1 || (r % 2 == 0 && c % 2 == 0))
                ch = '#';
            else if (r % 2 == 1 && c % 2 == 1)
                ch = "/E~nA"[(c / 2 + 3 * (r / 2)) % 5];
            else if (r % 8 == 3 && c % 2 == 0)
                ch = '@';
            map.layout.cells.push_back(core::legend_char_cell(static_cast<char32_t>(ch)).value());
        }
    auto features = core::layout_grid(SIDE, SIDE, map.layout.cells);
    if (!features) throw std::runtime_error("belts fed twice");
    map.layout.features = std::move(*features);
    return map;
}

void BM_SceneryRebuildOnA63CustomMap(benchmark::State& state) {
    const core::CustomMap map = scenery_map_63();
    core::MatchSetup setup;
    setup.players = 4;
    core::GameState game = core::new_game(setup, 11);
    game.map_choice.tag = core::MapChoiceTag::Custom;
    game.map_choice.custom = map.id;
    game.custom_map = core::borrowed_custom_map(map);
    game.arena = core::ArenaIndex::Escorada;
    game.width = map.layout.width;
    game.height = map.layout.height;
    game.cells.assign(map.layout.cells.size(), core::Cell::floor());
    for (size_t i = 0; i < map.layout.cells.size(); ++i) {
        const core::LayoutKind k = map.layout.cells[i].kind;
        if (k == core::LayoutKind::Wall) game.cells[i] = core::Cell::wall();
        if (k == core::LayoutKind::Crystal)
            game.cells[i] = core::Cell::crystal(core::CrystalSlant{});
        if (k == core::LayoutKind::Prop) game.cells[i] = core::Cell::prop();
    }
    game.flames.assign(game.cells.size(), core::Flame{});
    engine::App app;
    scenery_app(app, std::move(game));
    for (auto _ : state) {
        state.PauseTiming();
        app.world().resource_mut<client::render_maps::MapScene>().bypass().choice_tag = 255;
        state.ResumeTiming();
        app.update();
    }
    state.counters["pieces"] =
        static_cast<double>(app.world().query<const client::render_maps::MapPiece>().count());
}
BENCHMARK(BM_SceneryRebuildOnA63CustomMap)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
