// The match step of a four-player classic round under random input, and a whole-state copy.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>

#include "core/src/game.hpp"
#include "core/tests/support/builders.hpp"

namespace {

using namespace dunavrel_core;
using namespace dunavrel_core::testing;

GameState four_player_round() {
    TestMatch m;
    m.players = 4;
    m.seed = 0xbe7c'4a11ull;
    m.arena = ArenaIndex::Galeria;
    GameState g = make_match(m);
    finish_countdown(g);
    g.events.clear();
    return g;
}

// Input bytes from the benchmark's own generator, never the match's.
void random_inputs(GameState& g, std::mt19937_64& gen) {
    for (PlayerState& p : g.players) p.input = static_cast<uint8_t>(gen() & 0x3F);
}

bool in_play(const GameState& g) {
    return g.phase.tag == MatchPhaseTag::Playing || g.phase.tag == MatchPhaseTag::Settling;
}

void StepMatchFourPlayerClassic(benchmark::State& state) {
    const GameState start = four_player_round();
    GameState g = start;
    std::mt19937_64 gen(0x1234);
    for (auto _ : state) {
        random_inputs(g, gen);
        step_match(g);
        g.events.clear();
        if (!in_play(g)) {
            // The round is over: play it again from its first tick.
            state.PauseTiming();
            g = start;
            state.ResumeTiming();
        }
        benchmark::DoNotOptimize(g.tick);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(StepMatchFourPlayerClassic);

void GameStateCopy(benchmark::State& state) {
    GameState g = four_player_round();
    std::mt19937_64 gen(0x5678);
    // Mid-round, with dynamite and flames about.
    for (int i = 0; i < 200 && in_play(g); ++i) {
        random_inputs(g, gen);
        step_match(g);
    }
    for (auto _ : state) {
        GameState copy = g;
        benchmark::DoNotOptimize(copy);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(GameStateCopy);

}  // namespace
