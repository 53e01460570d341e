// Speed of the bots' senses: the threat map, the danger map and the bomb value.
#include <benchmark/benchmark.h>

#include "core/src/bots/bomb_value.hpp"
#include "core/src/bots/danger_map.hpp"
#include "core/src/bots/threat_map.hpp"
#include "core/tests/support/trick_arena.hpp"

using namespace dunavrel_core;
using namespace dunavrel_core::testing;

namespace {

// Galeria in play with eight sticks lying about.
GameState galeria_with_sticks() {
    GameState g = cleared_arena(ArenaIndex::Galeria, Mode::Classic, 4);
    for (int i = 0; i < 8; ++i) {
        const int32_t x = 1 + (i * 3) % 13;
        const int32_t y = 1 + (i * 5) % 11;
        if (g.cell_at(x, y).kind() == CELL_FLOOR)
            add_stick(g, x, y, static_cast<uint8_t>(i % 4), 3);
    }
    return g;
}

ThreatWindow bot_window(const GameState& g) {
    return {0, 0, g.width, g.height};
}

void BM_ThreatMapGaleria(benchmark::State& state) {
    const GameState g = galeria_with_sticks();
    for (auto _ : state)
        benchmark::DoNotOptimize(
            build_threat_map(g, 0, std::nullopt, bot_window(g), profile_of(BotLevel::Hard)));
}
BENCHMARK(BM_ThreatMapGaleria);

void BM_ThreatMapRamal(benchmark::State& state) {
    GameState g = cleared_arena(ArenaIndex::Ramal, Mode::Classic, 4);
    add_stick(g, 3, 3, 1, 3, 120);
    for (auto _ : state)
        benchmark::DoNotOptimize(
            build_threat_map(g, 0, std::nullopt, bot_window(g), profile_of(BotLevel::Hard)));
}
BENCHMARK(BM_ThreatMapRamal);

void BM_DangerMap(benchmark::State& state) {
    const GameState g = galeria_with_sticks();
    for (auto _ : state) benchmark::DoNotOptimize(danger_map(g));
}
BENCHMARK(BM_DangerMap);

void BM_BombValue(benchmark::State& state) {
    const GameState g = galeria_with_sticks();
    const CellXY targets[] = {{13, 11}, {1, 11}};
    for (auto _ : state) benchmark::DoNotOptimize(bomb_value(g, 0, 1, 3, 3, 0, targets, 60));
}
BENCHMARK(BM_BombValue);

}  // namespace
