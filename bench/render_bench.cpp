// Sprite throughput: 8,000 atlas sprites from 4 pages, their depths reshuffled every frame.
// BM_SpriteSubmission times the renderer's CPU side without GL (transform propagation, the
// extraction, the z sort and the batches); BM_SpriteFrame times whole frames in a 1440 x 810
// window (run it under Xvfb), with the frames per second as a counter, for sprites one cell
// (16 units, as the game draws them) and one unit wide, which tells the fill of a software
// rasterizer apart from the submission. BM_BloomChain times the bloom of a 1440 x 810 picture,
// its small levels worked out on the CPU (1) or every level drawn (0); BM_BloomTail the CPU's
// part of it alone.
#include <benchmark/benchmark.h>

#include <random>

#include "engine/src/app/plugins.hpp"
#include "engine/src/render/bloom.hpp"
#include "engine/src/render/bloom_tail.hpp"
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

// A 1440 x 810 window of the software rasteriser, or none.
bool open_window(App& app, benchmark::State& state) {
    window::WindowConfig config;
    config.width = 1440;
    config.height = 810;
    config.resizable = false;
    config.present_mode = window::PresentMode::AutoNoVsync;
    config.paced = false;
    app.insert_resource(config);
    app.add_plugins<&headless_plugins, &window::window_plugin, &render_plugin>();
    if (app.world().contains_resource<RendererState>()) return true;
    state.SkipWithError("no window or GL context (run under Xvfb)");
    return false;
}

void BM_SpriteFrame(benchmark::State& state) {
    App app;
    if (!open_window(app, state)) return;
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

// The game's bloom over a dark picture with a few hundred bright spots.
Bloom game_bloom() {
    Bloom bloom;
    bloom.intensity = 0.07f;
    bloom.low_frequency_boost = 0.6f;
    bloom.prefilter_threshold = 0.95f;
    bloom.threshold_softness = 0.35f;
    bloom.composite = BloomComposite::Additive;
    return bloom;
}

void BM_BloomChain(benchmark::State& state) {
    App app;
    if (!open_window(app, state)) return;
    app.update();
    constexpr uint32_t W = 1440;
    constexpr uint32_t H = 810;
    std::vector<float> rgba(size_t{W} * H * 4, 0.05f);
    std::mt19937 rng(3);
    std::uniform_int_distribution<uint32_t> x(0, W - 8);
    std::uniform_int_distribution<uint32_t> y(0, H - 8);
    for (int spot = 0; spot < 300; ++spot) {
        const uint32_t x0 = x(rng);
        const uint32_t y0 = y(rng);
        for (uint32_t v = y0; v < y0 + 6; ++v)
            for (uint32_t u = x0; u < x0 + 6; ++u)
                for (uint32_t c = 0; c < 3; ++c) rgba[(size_t{v} * W + u) * 4 + c] = 3.0f;
    }
    GpuTexture picture;
    picture.ensure_target(W, H, ImageFormat::Rgba16Float, Sampler::linear());
    glBindTexture(GL_TEXTURE_2D, picture.texture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, W, H, GL_RGBA, GL_FLOAT, rgba.data());
    GLuint vao = 0;
    glGenVertexArrays(1, &vao);
    {
        BloomPass pass;
        if (!pass.init(vao)) {
            state.SkipWithError("no bloom shaders");
        } else {
            Bloom bloom = game_bloom();
            // A scale a hair off one draws every level of the chain.
            if (state.range(0) == 0) bloom.scale = Vec2{1.0f, 1.000001f};
            for (auto _ : state) {
                pass.run(picture, bloom);
                glFinish();
            }
        }
    }
    glDeleteVertexArrays(1, &vao);
    picture.release();
}
BENCHMARK(BM_BloomChain)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_BloomTail(benchmark::State& state) {
    // The chain of a 1440 x 810 window from its first level of 64 x 36 texels.
    const std::vector<BloomLevelSize> sizes = {{64, 36}, {32, 18}, {16, 9}, {8, 4}, {4, 2}};
    const std::vector<float> weights = {0.07f, 0.07f, 0.07f, 0.07f, 0.11f};
    std::vector<float> level(size_t{64} * 36 * 3);
    std::mt19937 rng(5);
    std::uniform_real_distribution<float> light(0.0f, 2.0f);
    for (float& v : level) v = light(rng);
    BloomTail tail;
    for (auto _ : state) benchmark::DoNotOptimize(tail.sum(level, sizes, weights).data());
}
BENCHMARK(BM_BloomTail)->Unit(benchmark::kMicrosecond);

}  // namespace
