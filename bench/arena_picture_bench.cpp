// The menus' pictures: one arena picture painted with its pages already decoded, the decoding of
// the pages it needs, the ten built-in thumbnails, storing a finished picture on the main thread,
// and the resident memory at its peak while the painter thread paints twelve pictures.
#include <benchmark/benchmark.h>

#include <fstream>
#include <string>

#include "client/src/base/map_thumb/map_thumb.hpp"
#include "client/src/match/arena_picture/arena_picture.hpp"
#include "core/src/maps/builtin.hpp"
#include "engine/src/app/plugins.hpp"

namespace {

namespace arena_picture = dunavrel_client::arena_picture;
namespace map_thumb = dunavrel_client::map_thumb;
namespace core = dunavrel_core;
namespace engine = dunavrel_engine;
namespace render = dunavrel_engine::render;

// A line of /proc/self/status in MiB: "VmRSS:" now, "VmHWM:" at the peak.
double status_mib(const std::string& field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field, 0) == 0) return std::stod(line.substr(field.size())) / 1024.0;
    return 0.0;
}

arena_picture::ArenaPictureKey key_of(uint8_t arena, uint8_t lighting = 2) {
    arena_picture::ArenaPictureKey key;
    key.map.builtin = static_cast<core::ArenaIndex>(arena);
    key.lighting = lighting;
    key.humans = 2;
    key.bots = 2;
    key.cosmetic = 7;
    return key;
}

// First, before any other benchmark has decoded a page: the peak is the painter's own.
void BM_PaintTwelveOnThePainterThread(benchmark::State& state) {
    double peak = 0.0;
    for (auto _ : state) {
        engine::App app;
        app.add_plugins<&engine::headless_plugins, &map_thumb::plugin, &arena_picture::plugin>();
        app.update();
        const auto& pictures = app.world().resource<arena_picture::ArenaPictures>();
        for (uint8_t i = 0; i < 12; ++i)
            benchmark::DoNotOptimize(
                arena_picture::request_arena_picture(pictures, key_of(i % 9, i / 9)));
        arena_picture::finish_arena_pictures(app.world());
        peak = status_mib("VmHWM:");
    }
    state.counters["peak_rss_mib"] = peak;
}
BENCHMARK(BM_PaintTwelveOnThePainterThread)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_PaintOnePicture(benchmark::State& state) {
    arena_picture::PageCache pages(SIZE_MAX);
    const render::Image cave = *arena_picture::decode_cave_texture();
    const auto key = key_of(static_cast<uint8_t>(state.range(0)));
    benchmark::DoNotOptimize(
        arena_picture::paint_arena_picture(pages, arena_picture::page_image(cave), key));
    for (auto _ : state)
        benchmark::DoNotOptimize(
            arena_picture::paint_arena_picture(pages, arena_picture::page_image(cave), key));
}
BENCHMARK(BM_PaintOnePicture)->DenseRange(0, 8)->Unit(benchmark::kMillisecond);

void BM_DecodeAPicturesPages(benchmark::State& state) {
    const std::vector<uint32_t> used = arena_picture::arena_picture_pages(key_of(1));
    for (auto _ : state) {
        arena_picture::PageCache pages(SIZE_MAX);
        for (const uint32_t p : used) benchmark::DoNotOptimize(pages.page(p));
    }
    state.counters["pages"] = static_cast<double>(used.size());
}
BENCHMARK(BM_DecodeAPicturesPages)->Unit(benchmark::kMillisecond);

void BM_DecodeTheCaveTexture(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(arena_picture::decode_cave_texture());
}
BENCHMARK(BM_DecodeTheCaveTexture)->Unit(benchmark::kMillisecond);

void BM_PaintTheTenThumbnails(benchmark::State& state) {
    const auto& arenas = core::builtin_arenas();
    for (auto _ : state) {
        for (size_t i = 0; i < arenas.size(); ++i)
            benchmark::DoNotOptimize(map_thumb::paint_thumb_job(
                {{}, &arenas[i].layout, static_cast<uint8_t>(static_cast<uint8_t>(i) - 1)}));
        benchmark::DoNotOptimize(map_thumb::paint_thumb_job({{}, nullptr, 255}));
    }
}
BENCHMARK(BM_PaintTheTenThumbnails)->Unit(benchmark::kMicrosecond);

// Every store goes under one handle, so the picture it replaces is freed (outside the timing):
// the store holds one picture however many times it runs.
void BM_StoreAFinishedPicture(benchmark::State& state) {
    render::Assets<render::Image> images;
    arena_picture::ArenaPictures pictures;
    pictures.handles = images.provider();
    render::Image finished = render::Image::filled(arena_picture::PICTURE_WIDTH,
                                                   arena_picture::PICTURE_HEIGHT, {9, 9, 9, 255});
    const auto key = key_of(0);
    const auto handle = images.reserve();
    for (auto _ : state) {
        state.PauseTiming();
        render::Image copy = finished;
        if (render::Image* stored = images.get_mut_untracked(handle)) *stored = render::Image{};
        state.ResumeTiming();
        arena_picture::store_arena_picture(pictures, images, key, handle, std::move(copy));
    }
    benchmark::DoNotOptimize(images.size());
    state.counters["rss_mib"] = status_mib("VmRSS:");
}
BENCHMARK(BM_StoreAFinishedPicture)->Unit(benchmark::kMicrosecond);

}  // namespace
