// The battle-royale HUD's chain of nine in a headless app: one frame of a 32-player match in
// teams of four, the viewed player's teammates about it, the zone's clock running and a death or
// a rescue in the feed every half second. The goal is a small share of the 4 ms a frame may
// spend on the CPU.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <vector>

#include "client/src/assets/assets.hpp"
#include "client/src/br_hud/br_hud.hpp"
#include "client/src/camera/camera.hpp"
#include "client/src/common/common.hpp"
#include "client/src/hud/hud.hpp"
#include "client/src/session/session.hpp"
#include "client/src/settings/settings.hpp"
#include "core/src/new_game.hpp"
#include "engine/src/app/plugins.hpp"
#include "engine/src/app/state.hpp"
#include "engine/src/app/time.hpp"
#include "engine/src/ecs/query.hpp"
#include "engine/src/render/assets.hpp"
#include "engine/src/render/image.hpp"
#include "engine/src/ui/style.hpp"

namespace {

namespace engine = dunavrel_engine;
namespace client = dunavrel_client;
namespace core = dunavrel_core;

void BM_RoyaleHudFrame(benchmark::State& state) {
    engine::App app;
    app.add_plugins<&engine::headless_plugins>();
    app.init_state(client::common::AppState::Menu);
    engine::World& w = app.world();
    w.init_resource<engine::render::Assets<engine::render::Image>>();
    w.init_resource<engine::render::Assets<engine::render::AtlasLayout>>();
    client::assets::start_game_assets(w);
    w.insert_resource(client::settings::default_settings());
    w.insert_resource(client::session::FrameEvents{});
    w.insert_resource(client::camera::Spectate{});
    w.insert_resource(client::camera::View{{}, {}, {}, 30, 15, true});
    app.add_plugins<&client::br_hud::plugin>();
    app.update();

    core::MatchSetup setup;
    setup.mode = core::Mode::BattleRoyale;
    setup.players = 32;
    setup.bots = 31;
    setup.rules.team_size = 4;
    core::GameState game = core::new_game(setup, 42);
    game.phase = core::MatchPhase::playing();
    // The viewed player's three teammates: one beside it, one downed near it, one far away.
    const auto& me = game.players[0];
    std::vector<std::size_t> mates;
    for (std::size_t i = 1; i < game.players.size(); ++i)
        if (game.players[i].team == me.team) mates.push_back(i);
    const int32_t offsets[][2] = {{2, 1}, {-3, 2}, {40, -3}};
    for (std::size_t k = 0; k < mates.size() && k < 3; ++k) {
        game.players[mates[k]].x = me.x + offsets[k][0] * 256;
        game.players[mates[k]].y = me.y + offsets[k][1] * 256;
    }
    if (mates.size() > 1) {
        game.players[mates[1]].down_cause = core::DeathCauseKind::Flame;
        game.players[mates[1]].bleed_ticks = 901;
    }
    w.insert_resource(client::session::Match{std::move(game), {0}});
    w.resource_mut<engine::NextState<client::common::AppState>>()->set(
        client::common::AppState::InMatch);
    w.spawn(engine::ui::Node{}, client::hud::HudFrame{});
    app.update();

    uint32_t frame = 0;
    for (auto _ : state) {
        auto match = w.resource_mut<client::session::Match>();
        ++match->game.tick;
        ++match->game.steps;
        if (frame % 30 == 0) {
            const auto victim = static_cast<uint8_t>(4 + frame / 30 % 20);
            w.resource_mut<client::session::FrameEvents>()->events = {
                core::GameEvent::player_died(victim, {core::DeathCauseKind::Flame, 5}),
                core::GameEvent::player_rescued(1, 2)};
        }
        engine::update_by(app, std::chrono::microseconds(16'667));
        w.resource_mut<client::session::FrameEvents>()->events.clear();
        ++frame;
    }
    // What the frames kept up: the team panel's rows and the death feed's rows standing.
    std::size_t rows = 0, feed = 0;
    w.query<const client::br_hud::TeamRow>().each([&](const client::br_hud::TeamRow&) { ++rows; });
    w.query<const client::br_hud::DeathRow>().each(
        [&](const client::br_hud::DeathRow&) { ++feed; });
    state.counters["team_rows"] = static_cast<double>(rows);
    state.counters["feed_rows"] = static_cast<double>(feed);
}
BENCHMARK(BM_RoyaleHudFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
