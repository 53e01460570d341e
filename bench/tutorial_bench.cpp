// The help pages in a headless app: building a topic page (its scene sampled over a loop to size
// the pools, 330 evaluations for the Classic scene's 11 s) and one steady frame of the three
// systems that draw the scene, light the steps and hop the icons. The goals: a rebuild within
// 4 ms of CPU, a frame within 0.2 ms.
#include <benchmark/benchmark.h>

#include <chrono>

#include "client/src/base/assets/assets.hpp"
#include "client/src/base/common/common.hpp"
#include "client/src/base/settings/settings.hpp"
#include "client/src/match/tutorial/tutorial.hpp"
#include "engine/src/app/plugins.hpp"
#include "engine/src/app/time.hpp"
#include "engine/src/render/assets.hpp"
#include "engine/src/render/image.hpp"

namespace {

namespace engine = dunavrel_engine;
namespace client = dunavrel_client;
namespace tutorial = client::tutorial;

struct Rig {
    Rig() {
        app.add_plugins<&engine::headless_plugins>();
        engine::World& w = app.world();
        w.init_resource<engine::render::Assets<engine::render::Image>>();
        w.init_resource<engine::render::Assets<engine::render::AtlasLayout>>();
        client::assets::start_game_assets(w);
        w.insert_resource(client::common::env::TutorialSwitches{});
        settings = client::settings::default_settings();
        match.game.rules.items = dunavrel_core::Items::Normal;
        match.local_players = {0};
        state.pages = {{0, 0}, {5, 0}};
        state.open = true;
        w.insert_resource(state);
        in.assets = &w.resource<client::assets::GameAssets>();
        in.settings = &settings;
        in.match = &match;
        in.tutorial = &state;
        in.text = tutorial::build_tutorial_page_text(state.pages[0], match, settings, 0, nullptr);
        app.add_systems(engine::Update,
                        engine::chain(engine::system<&tutorial::update_tutorial_vignette>(),
                                      engine::system<&tutorial::animate_step_lights>(),
                                      engine::system<&tutorial::bob_tutorial_icons>()));
    }
    engine::Entity build() {
        auto commands = app.world().commands();
        auto panel = commands.spawn(engine::ui::Node{});
        panel.with_children(
            [&](engine::ChildCommands& p) { tutorial::build_tutorial_screen(p, in); });
        app.world().flush();
        return panel.id();
    }
    engine::App app;
    client::settings::Settings settings;
    client::session::Match match;
    tutorial::Tutorial state;
    tutorial::ScreenInputs in;
};

void BM_TopicPageRebuild(benchmark::State& bench) {
    Rig rig;
    for (auto _ : bench) {
        const engine::Entity panel = rig.build();
        bench.PauseTiming();
        rig.app.world().despawn(panel);
        bench.ResumeTiming();
    }
}
BENCHMARK(BM_TopicPageRebuild)->Unit(benchmark::kMillisecond);

void BM_SteadyFrame(benchmark::State& bench) {
    Rig rig;
    (void)rig.build();
    // The items page's icons hop in the same frame as a topic page's scene in this measure.
    rig.state.pages = {{tutorial::PAGE_ITEMS, 0}};
    rig.in.text =
        tutorial::build_tutorial_page_text(rig.state.pages[0], rig.match, rig.settings, 0, nullptr);
    (void)rig.build();
    float t = 0.0f;
    for (auto _ : bench) {
        t += 1.0f / 60.0f;
        rig.app.world().resource_mut<engine::RealTime>()->elapsed =
            std::chrono::duration_cast<engine::Duration>(std::chrono::duration<double>(t));
        rig.app.update();
    }
}
BENCHMARK(BM_SteadyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
