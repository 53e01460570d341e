// Sprite throughput: 8,000 atlas sprites from 4 pages, their depths reshuffled every frame.
// BM_SpriteSubmission times the renderer's CPU side without GL (transform propagation, the
// extraction, the z sort and the batches); BM_SpriteFrame times whole frames in a 1440 x 810
// window (run it under Xvfb), with the frames per second as a counter, for sprites one cell
// (16 units, as the game draws them) and one unit wide, which tells the fill of a software
// rasterizer apart from the submission.
#include <benchmark/benchmark.h>

#include <random>

#include "engine/src/app/plugins.hpp"
#include "engine/src/render/camera.hpp"
#include "engine/src/render/draw_list.hpp"
#include "engine/src/render/render_plugin.hpp"
#include "engine/src/render/render_stats.hpp"
#include "engine/src/render/sprite.hpp"
#include "engine/src/render/transform.hpp"
#include "engine/src/window/window_plugin.hpp"

namespace {

using namespace dunavrel_engine;
using namespace dunavrel_engine::render;

constexpr int SPRITES = 8000;
constexpr int PAGES = 4;

struct Reshuffle {
    std::mt19937 rng{12345};
};

// Gives every sprite a new depth, so the sort works from scratch each frame.
void reshuffle_depths(SystemCtx& ctx) {
    std::mt19937& rng = ctx.local<Reshuffle>().rng;
    std::uniform_real_distribution<float> z(0.0f, 30.0f);
    ctx.query<const Sprite, Transform>().each(
        [&](const Sprite&, Mut<Transform> t) { t->translation.z = z(rng); });
}

void build_scene(App& app, float size) {
    World& world = app.world();
    std::mt19937 rng(7);
    std::vector<Handle<Image>> pages;
    std::vector<Handle<AtlasLayout>> layouts;
    for (int p = 0; p < PAGES; ++p) {
        Image page = Image::filled(1024, 1024, {static_cast<uint8_t>(60 * p), 180, 90, 255});
        pages.push_back(world.resource_mut<Assets<Image>>()->add(std::move(page)));
        AtlasLayout layout{1024, 1024, {}};
        for (uint32_t y = 0; y < 8; ++y)
            for (uint32_t x = 0; x < 8; ++x) layout.add({x * 128 + 1, y * 128 + 1, 126, 126});
        layouts.push_back(world.resource_mut<Assets<AtlasLayout>>()->add(std::move(layout)));
    }
    std::uniform_real_distribution<float> px(-240.0f, 240.0f);
    std::uniform_real_distribution<float> py(-135.0f, 135.0f);
    std::uniform_int_distribution<int> page(0, PAGES - 1);
    std::uniform_int_distribution<uint32_t> frame(0, 63);
    for (int i = 0; i < SPRITES; ++i) {
        const int p = page(rng);
        Sprite s;
        s.image = pages[p];
        s.atlas = TextureAtlas{layouts[p], frame(rng)};
        s.texel_scale = size / 126.0f;
        s.color = {1.2f, 1.0f, 0.9f, 1.0f};
        s.flip_x = (i & 1) != 0;
        world.spawn(s, Transform::from_xyz(px(rng), py(rng), 0.0f));
    }
    Camera camera;
    world.spawn(camera, OrthographicProjection{1.0f / 3.0f});
    app.add_systems(PostUpdate, system<&reshuffle_depths>().before<TransformSystems>());
}

void BM_SpriteSubmission(benchmark::State& state) {
    App app;
    app.add_plugins<&headless_plugins, &render_plugin>();
    build_scene(app, 16.0f);
    app.update();
    DrawList list;
    std::vector<SpriteInstance> instances;
    std::vector<DrawBatch> batches;
    for (auto _ : state) {
        app.update();
        list.extract(app.world());
        list.batches_for(RenderLayers{}, instances, batches);
        benchmark::DoNotOptimize(batches.data());
    }
    state.counters["batches"] = static_cast<double>(batches.size());
    state.counters["sprites"] = static_cast<double>(instances.size());
}
BENCHMARK(BM_SpriteSubmission)->Unit(benchmark::kMillisecond);

void BM_SpriteFrame(benchmark::State& state) {
    App app;
    window::WindowConfig config;
    config.width = 1440;
    config.height = 810;
    config.resizable = false;
    config.present_mode = window::PresentMode::AutoNoVsync;
    config.paced = false;
    app.insert_resource(config);
    app.add_plugins<&headless_plugins, &window::window_plugin, &render_plugin>();
    if (!app.world().contains_resource<RendererState>()) {
        state.SkipWithError("no window or GL context (run under Xvfb)");
        return;
    }
    build_scene(app, static_cast<float>(state.range(0)));
    app.update();
    for (auto _ : state) app.update();
    const RenderStats& stats = app.world().resource<RenderStats>();
    state.counters["fps"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["draw_calls"] = stats.draw_calls;
    state.counters["sprites"] = stats.sprites;
}
BENCHMARK(BM_SpriteFrame)->Arg(16)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
