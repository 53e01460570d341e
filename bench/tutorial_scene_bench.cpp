// The help pages' demo scenes: one call of the scene engine at the moment of all the scenes that
// draws the most items (the goal is at most 10 µs of CPU a call), and the walk over a whole loop
// at 30 samples a second that sizes a page's node pools.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "client/src/match/tutorial/tutorial.hpp"

namespace {

namespace tutorial = dunavrel_client::tutorial;

tutorial::ControlLabels keyboard() {
    return {{std::string("W"), std::string("S"), std::string("A"), std::string("D"),
             std::string("Space"), std::string("E")},
            0};
}

struct Moment {
    uint8_t kind = 0, variant = 0;
    float t = 0.0f;
    size_t items = 0;
};

// The moment of all the scenes, sampled at 30 a second, that draws the most items.
Moment busiest(const tutorial::ControlLabels& labels) {
    Moment most;
    for (uint8_t kind = 0; kind < 8; ++kind)
        for (uint8_t variant = 0; variant < (kind == 6 ? 9 : 1); ++variant) {
            const float loop = tutorial::scene_loop_seconds(kind, variant);
            for (int i = 0; static_cast<float>(i) / 30.0f < loop; ++i) {
                const float t = static_cast<float>(i) / 30.0f;
                const size_t n = tutorial::build_tutorial_scene(kind, variant, labels, t).size();
                if (n > most.items) most = {kind, variant, t, n};
            }
        }
    return most;
}

void BM_BusiestSceneCall(benchmark::State& state) {
    const tutorial::ControlLabels labels = keyboard();
    const Moment m = busiest(labels);
    for (auto _ : state) {
        auto items = tutorial::build_tutorial_scene(m.kind, m.variant, labels, m.t);
        benchmark::DoNotOptimize(items.data());
    }
    state.SetLabel("kind " + std::to_string(m.kind) + "/" + std::to_string(m.variant) + " at " +
                   std::to_string(m.t) + " s, " + std::to_string(m.items) + " items");
}
BENCHMARK(BM_BusiestSceneCall);

// One loop at 30 samples a second, as a page sizes its pools.
void BM_SceneLoop(benchmark::State& state) {
    const tutorial::ControlLabels labels = keyboard();
    const float loop = tutorial::scene_loop_seconds(4, 0);
    for (auto _ : state) {
        size_t most = 0;
        for (int i = 0; static_cast<float>(i) / 30.0f < loop; ++i)
            most = std::max(
                most,
                tutorial::build_tutorial_scene(4, 0, labels, static_cast<float>(i) / 30.0f).size());
        benchmark::DoNotOptimize(most);
    }
}
BENCHMARK(BM_SceneLoop);

}  // namespace
