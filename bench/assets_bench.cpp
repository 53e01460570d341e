// Start-up of the game assets: decoding the 37 atlas pages (and the backgrounds) into the image
// store, and the same followed by the first frame, which uploads them to the GPU and lets the
// main-memory copies go. Reports the resident memory after each run.
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

#include "client/src/base/assets/assets.hpp"
#include "engine/src/app/plugins.hpp"
#include "engine/src/render/render_plugin.hpp"
#include "engine/src/text/text_plugin.hpp"
#include "engine/src/window/window_plugin.hpp"

namespace {

namespace assets = dunavrel_client::assets;
namespace render = dunavrel_engine::render;

// Resident set size of this process in MiB.
double resident_mib() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;
    return 0.0;
}

void BM_DecodePages(benchmark::State& state) {
    double rss = 0.0;
    for (auto _ : state) {
        dunavrel_engine::World world;
        world.init_resource<render::Assets<render::Image>>();
        world.init_resource<render::Assets<render::AtlasLayout>>();
        assets::GameAssets built = assets::build_game_assets(world);
        benchmark::DoNotOptimize(built.pages.size());
        rss = resident_mib();
    }
    state.counters["rss_mib"] = rss;
}
BENCHMARK(BM_DecodePages)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

void BM_StartUpWithUpload(benchmark::State& state) {
    double rss = 0.0;
    for (auto _ : state) {
        dunavrel_engine::App app;
        dunavrel_engine::window::WindowConfig config;
        config.width = 640;
        config.height = 360;
        config.present_mode = dunavrel_engine::window::PresentMode::AutoNoVsync;
        config.paced = false;
        app.insert_resource(config);
        app.add_plugins<&dunavrel_engine::headless_plugins, &dunavrel_engine::window::window_plugin,
                        &render::render_plugin, &dunavrel_engine::text::text_plugin,
                        &assets::plugin>();
        if (!app.world().contains_resource<render::RendererState>()) {
            state.SkipWithError("no GL display");
            break;
        }
        assets::finish_page_loading(app.world());
        app.update();  // uploads every page
        app.update();  // drops the main-memory copies
        rss = resident_mib();
    }
    state.counters["rss_mib"] = rss;
}
BENCHMARK(BM_StartUpWithUpload)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

}  // namespace
