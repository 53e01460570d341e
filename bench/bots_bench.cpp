// Speed of the bots' senses: the threat map, the danger map and the bomb value.
#include <benchmark/benchmark.h>

#include "core/src/bots/bomb_value.hpp"
#include "core/src/bots/danger_map.hpp"
#include "core/src/bots/threat_map.hpp"
#include "core/src/bots/threat_sources.hpp"
#include "core/tests/support/trick_arena.hpp"

using namespace dunavrel_core;
using namespace dunavrel_core::testing;

namespace {

// Galeria in play with eight sticks of four owners lying about, some within each other's reach.
GameState galeria_with_sticks() {
    GameState g = cleared_arena(ArenaIndex::Galeria, Mode::Classic, 4);
    const CellXY at[] = {{3, 1}, {5, 1}, {1, 5}, {7, 5}, {9, 7}, {11, 9}, {13, 3}, {5, 11}};
    for (int i = 0; i < 8; ++i) {
        add_stick(g, at[i].x, at[i].y, static_cast<uint8_t>(i % 4), static_cast<uint8_t>(2 + i % 3),
                  static_cast<uint16_t>(40 + 13 * i));
    }
    return g;
}

// Ramal with both trolleys on the move and a stick by the rails.
GameState ramal_on_the_move() {
    GameState g = cleared_arena(ArenaIndex::Ramal, Mode::Classic, 4);
    for (Trolley& t : std::get<TrolleysState>(g.map).trolleys) t.countdown = 0;
    add_stick(g, 7, 4, 1, 3, 120);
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
    const GameState g = ramal_on_the_move();
    for (auto _ : state)
        benchmark::DoNotOptimize(
            build_threat_map(g, 0, std::nullopt, bot_window(g), profile_of(BotLevel::Hard)));
}
BENCHMARK(BM_ThreatMapRamal);

// The same with the shared part built once for all four bots of the tick.
void BM_ThreatMapRamalFourBotsShared(benchmark::State& state) {
    const GameState g = ramal_on_the_move();
    for (auto _ : state) {
        const std::vector<CellThreat> shared = bot_independent_threats(g);
        for (size_t p = 0; p < 4; ++p)
            benchmark::DoNotOptimize(build_threat_map(g, p, std::nullopt, bot_window(g),
                                                      profile_of(BotLevel::Hard), shared));
    }
}
BENCHMARK(BM_ThreatMapRamalFourBotsShared);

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
