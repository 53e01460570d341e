// The match step of a four-player classic round under random input, and a whole-state copy.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>

#include "core/src/match/step.hpp"
#include "core/src/modes/br_generate.hpp"
#include "core/src/state/game.hpp"
#include "core/tests/support/br_script.hpp"
#include "core/tests/support/builders.hpp"

namespace {

using namespace dunavrel_core;
using namespace dunavrel_core::testing;

GameState four_player_round(ArenaIndex arena = ArenaIndex::Galeria) {
    TestMatch m;
    m.players = 4;
    m.seed = 0xbe7c'4a11ull;
    m.arena = arena;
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

// Steps the round under random input, playing it again from its first tick once it is over.
void step_round(benchmark::State& state, const GameState& start) {
    GameState g = start;
    std::mt19937_64 gen(0x1234);
    for (auto _ : state) {
        random_inputs(g, gen);
        step_match(g);
        g.events.clear();
        if (!in_play(g)) {
            state.PauseTiming();
            g = start;
            state.ResumeTiming();
        }
        benchmark::DoNotOptimize(g.tick);
    }
    state.SetItemsProcessed(state.iterations());
}

void StepMatchFourPlayerClassic(benchmark::State& state) {
    step_round(state, four_player_round());
}
BENCHMARK(StepMatchFourPlayerClassic);

// The same round on each built-in arena, by index (galeria 0 ... alagada 8), tricks running.
void StepMatchFourPlayerClassicOnArena(benchmark::State& state) {
    step_round(state, four_player_round(static_cast<ArenaIndex>(state.range(0))));
}
BENCHMARK(StepMatchFourPlayerClassicOnArena)->DenseRange(0, ARENA_COUNT - 1);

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

// Generating the 32-player battle-royale arena (side 63), from a fresh generator each time.
void GenerateBattleRoyaleArena32(benchmark::State& state) {
    const Rules rules = TestMatch::default_rules();
    uint64_t seed = 0x5eed;
    for (auto _ : state) {
        uint64_t rng = seed++;
        GeneratedBrArena arena = generate_br_layout(rng, 32, rules);
        benchmark::DoNotOptimize(arena.cells.data());
    }
}
BENCHMARK(GenerateBattleRoyaleArena32)->Unit(benchmark::kMicrosecond);

GameState br_round_32() {
    TestMatch m;
    m.mode = Mode::BattleRoyale;
    m.players = 32;
    m.seed = 2026;
    m.rules.team_size = 2;
    m.rules.slots = 32;
    GameState g = make_match(m);
    finish_countdown(g);
    g.events.clear();
    return g;
}

// One tick of a 32-player battle-royale round in teams of two under the test script.
void StepMatchBattleRoyale32(benchmark::State& state) {
    const GameState start = br_round_32();
    GameState g = start;
    for (auto _ : state) {
        script_br_inputs(g, 0xB0A7);
        step_match(g);
        g.events.clear();
        if (!in_play(g)) {
            state.PauseTiming();
            g = start;
            state.ResumeTiming();
        }
        benchmark::DoNotOptimize(g.tick);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(StepMatchBattleRoyale32)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
