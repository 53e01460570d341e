// The battle-royale HUD's chain of nine in a headless app: one frame of a 32-player match in
// teams of four, the viewed player's teammates about it, the zone's clock running and a death or
// a rescue in the feed every half second. The goal is a small share of the 4 ms a frame may
// spend on the CPU.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <vector>

#include "bench/support/royale_match.hpp"
#include "client/src/base/common/common.hpp"
#include "client/src/match/br_hud/br_hud.hpp"
#include "client/src/match/camera/camera.hpp"
#include "client/src/match/hud/hud.hpp"
#include "client/src/match/session/session.hpp"
#include "core/src/state/new_game.hpp"
#include "engine/src/app/plugins.hpp"
#include "engine/src/app/state.hpp"
#include "engine/src/app/time.hpp"
#include "engine/src/ecs/query.hpp"
#include "engine/src/ui/style.hpp"

namespace {

namespace engine = dunavrel_engine;
namespace client = dunavrel_client;
namespace core = dunavrel_core;

void BM_RoyaleHudFrame(benchmark::State& state) {
    engine::App app;
    app.add_plugins<&engine::headless_plugins>();
    dunavrel_bench::prepare_royale_world(app);
    engine::World& w = app.world();
    w.insert_resource(client::camera::View{{}, {}, {}, 30, 15, true});
    app.add_plugins<&client::br_hud::plugin>();
    app.update();

    dunavrel_bench::RoyaleMatch royale = dunavrel_bench::royale_match();
    core::GameState& game = royale.game;
    if (royale.downed) game.players[*royale.downed].bleed_ticks = 901;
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
