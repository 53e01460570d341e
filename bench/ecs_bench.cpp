// Speed of the ECS and app framework: iteration, spawn/despawn, a frame of many systems.
#include <benchmark/benchmark.h>

#include "engine/src/app/app.hpp"
#include "engine/src/ecs/world.hpp"

namespace dunavrel_engine {
namespace {

struct Pos {
    float x = 0, y = 0;
};
struct Vel {
    float x = 1, y = 2;
};

constexpr int ENTITIES = 10'000;

// Items are entities: the report's time per item is the cost of visiting one.
void iterate_two_components(benchmark::State& state) {
    World world;
    for (int i = 0; i < ENTITIES; ++i) world.spawn(Pos{}, Vel{});
    for (auto _ : state) {
        world.query<Pos, const Vel>().each([](Mut<Pos> p, const Vel& v) {
            Pos& pos = *p;
            pos.x += v.x;
            pos.y += v.y;
        });
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * ENTITIES);
}
BENCHMARK(iterate_two_components);

void iterate_two_components_range(benchmark::State& state) {
    World world;
    for (int i = 0; i < ENTITIES; ++i) world.spawn(Pos{}, Vel{});
    for (auto _ : state) {
        for (auto [e, p, v] : world.query<Pos, const Vel>()) {
            p->x += v.x;
            p->y += v.y;
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * ENTITIES);
}
BENCHMARK(iterate_two_components_range);

// A query driven by the smaller of two sets of different order: a sparse lookup per entity.
void iterate_two_components_shuffled(benchmark::State& state) {
    World world;
    std::vector<Entity> all;
    for (int i = 0; i < ENTITIES; ++i) all.push_back(world.spawn(Pos{}).id());
    for (int i = ENTITIES - 1; i >= 0; --i) world.insert(all[(i * 7919) % ENTITIES], Vel{});
    for (auto _ : state) {
        world.query<Pos, const Vel>().each([](Mut<Pos> p, const Vel& v) { p->x += v.x; });
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * ENTITIES);
}
BENCHMARK(iterate_two_components_shuffled);

void spawn_and_despawn(benchmark::State& state) {
    World world;
    std::vector<Entity> made(ENTITIES);
    for (auto _ : state) {
        for (int i = 0; i < ENTITIES; ++i) made[i] = world.spawn(Pos{}, Vel{}).id();
        for (const Entity e : made) world.despawn(e);
    }
    state.SetItemsProcessed(state.iterations() * ENTITIES);
}
BENCHMARK(spawn_and_despawn);

void trivial(SystemCtx& ctx) {
    ++ctx.local<int>();
}

void frame_of_500_systems(benchmark::State& state) {
    App app;
    for (int i = 0; i < 500; ++i) app.add_systems(Update, system<&trivial>());
    app.update();
    for (auto _ : state) app.update();
}
BENCHMARK(frame_of_500_systems)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace dunavrel_engine
