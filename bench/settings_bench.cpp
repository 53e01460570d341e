// Loading settings.json: what refusing a 50 MB file costs in time and in heap bytes. The heap
// counter is the peak of live bytes above what was live before the load.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <new>
#include <string>

#include "client/src/base/settings/settings.hpp"

namespace {

// Replaces the program's plain global new and delete so that their allocations move two shared
// counters, the bytes now live and their high-water mark. The benchmark resets the mark before
// each load and reads its rise afterwards. Its input is a temporary home folder that lasts as long
// as its HugeSettings object.
std::atomic<size_t> live_bytes{0};
std::atomic<size_t> peak_bytes{0};

void* counted(size_t n) {
    // malloc(0) may return null, which would pass for exhausted memory below.
    void* p = std::malloc(n == 0 ? 1 : n);
    if (p == nullptr) throw std::bad_alloc();
    // Adds the usable size, not n, since uncounted gets only the pointer and must subtract the
    // same amount.
    const size_t now = live_bytes += malloc_usable_size(p);
    size_t peak = peak_bytes.load();
    // A failed exchange reloads peak, so the loop ends once this value or a higher one is stored.
    while (now > peak && !peak_bytes.compare_exchange_weak(peak, now)) {
    }
    return p;
}

void uncounted(void* p) {
    if (p == nullptr) return;
    live_bytes -= malloc_usable_size(p);
    std::free(p);
}

// A configuration base folder whose client settings.json is a sparse 50 MB file.
struct HugeSettings {
    std::filesystem::path home = std::filesystem::temp_directory_path() /
                                 ("dunavrel-settings-bench-" + std::to_string(::getpid()));
    // Reads home, so it must be declared after it.
    std::map<std::string, std::string> vars{{"HOME", home.string()}, {"LANG", "pt_BR"}};

    HugeSettings() {
        const auto file = home / ".config" / "dunavrel" / "settings.json";
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << "{}";
        std::filesystem::resize_file(file, 50'000'000);
    }
    ~HugeSettings() { std::filesystem::remove_all(home); }
};

void BM_LoadHugeSettings(benchmark::State& state) {
    const HugeSettings files;
    const auto env = dunavrel_core::env::Environment::from_table(files.vars);
    size_t most = 0;
    for (auto _ : state) {
        peak_bytes = live_bytes.load();
        const size_t before = live_bytes;
        const auto settings = dunavrel_client::settings::load_settings(env);
        benchmark::DoNotOptimize(settings);
        // With 1,000 bytes live before and a peak of 5,000, the load counts as 4,000.
        most = std::max(most, peak_bytes.load() - before);
    }
    state.counters["peak_heap_bytes"] = static_cast<double>(most);
}
BENCHMARK(BM_LoadHugeSettings)->Unit(benchmark::kMillisecond);

}  // namespace

void* operator new(size_t n) {
    return counted(n);
}
void* operator new[](size_t n) {
    return counted(n);
}
void operator delete(void* p) noexcept {
    uncounted(p);
}
void operator delete[](void* p) noexcept {
    uncounted(p);
}
void operator delete(void* p, size_t) noexcept {
    uncounted(p);
}
void operator delete[](void* p, size_t) noexcept {
    uncounted(p);
}
