// Speed of the bots: their senses (the threat map, the danger map, the bomb value) and whole
// ticks of matches that only bots play.
#include <benchmark/benchmark.h>

#include "core/src/bots/bomb_value.hpp"
#include "core/src/bots/threat_map.hpp"
#include "core/src/bots/threat_sources.hpp"
#include "core/src/match/step.hpp"
#include "core/src/rules/danger_map.hpp"
#include "core/src/state/game.hpp"
#include "core/tests/support/bot_soak.hpp"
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

// A match of bots alone, `warm` ticks into play: the sticks are down and the goals are set.
GameState bots_in_play(const TestMatch& m, uint32_t warm) {
    GameState g = make_match(m);
    finish_countdown(g);
    for (uint32_t i = 0; i < warm; ++i) step_match(g);
    g.events.clear();
    return g;
}

bool in_play(const GameState& g) {
    return g.phase.tag == MatchPhaseTag::Playing || g.phase.tag == MatchPhaseTag::Overtime ||
           g.phase.tag == MatchPhaseTag::Settling;
}

// One tick of the match per iteration; it starts again from `start` every `span` ticks or when
// the round is over, so that every iteration is a tick of play.
void step_bots(benchmark::State& state, const GameState& start, uint32_t span) {
    GameState g = start;
    uint32_t n = 0;
    for (auto _ : state) {
        step_match(g);
        g.events.clear();
        if (++n == span || !in_play(g)) {
            state.PauseTiming();
            g = start;
            n = 0;
            state.ResumeTiming();
        }
        benchmark::DoNotOptimize(g.tick);
    }
    state.SetItemsProcessed(state.iterations());
}

// Four bots of one level in classic: range(0) the arena (galeria 0 ... alagada 8), range(1)
// the level (Rookie 0 ... Hard 3).
void BM_BotTickClassic(benchmark::State& state) {
    const auto arena = static_cast<ArenaIndex>(state.range(0));
    const auto level = static_cast<BotLevel>(state.range(1));
    step_bots(state, bots_in_play(bot_match(Mode::Classic, arena, level, 0xB075), 300), 600);
}
BENCHMARK(BM_BotTickClassic)
    ->ArgsProduct({{0, 1, 2, 3, 4, 5, 6, 7, 8}, {0, 1, 2, 3}})
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// Thirty-two bots in battle royale from seed 2026: range(0) the team size.
void BM_BotTickBattleRoyale(benchmark::State& state) {
    const auto team = static_cast<uint8_t>(state.range(0));
    step_bots(state, bots_in_play(br_bot_match(team, 2026), 600), 1200);
}
BENCHMARK(BM_BotTickBattleRoyale)->Arg(1)->Arg(2)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
