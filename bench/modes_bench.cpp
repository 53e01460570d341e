// Speed of the shared mode rules that scan the whole arena: the respawn choice and the spill.
#include <benchmark/benchmark.h>

#include "core/src/modes/shared_rules.hpp"
#include "core/src/rules/teams.hpp"
#include "core/src/state/game.hpp"
#include "core/tests/support/builders.hpp"
#include "core/tests/support/tick_builders.hpp"

using namespace dunavrel_core;
using namespace dunavrel_core::testing;

namespace {

// A deathmatch on galeria with slot 1 dead and eight sticks lying about.
GameState crowded_deathmatch() {
    TestMatch m;
    m.mode = Mode::Deathmatch;
    m.players = 4;
    GameState g = make_match(m);
    finish_countdown(g);
    for (int i = 0; i < 8; ++i) add_stick(g, 1 + (i * 3) % 13, 1 + (i * 5) % 11, 0, 3, 150);
    g.players[1].alive = false;
    return g;
}

void BM_ChooseRespawnCell(benchmark::State& state) {
    GameState g = crowded_deathmatch();
    for (auto _ : state) benchmark::DoNotOptimize(choose_respawn_cell(g, 1));
}
BENCHMARK(BM_ChooseRespawnCell);

void BM_GoldRushDeathSpill(benchmark::State& state) {
    TestMatch m;
    m.mode = Mode::GoldRush;
    GameState base = make_match(m);
    finish_countdown(base);
    std::get<GoldRushState>(base.mode_state).bag[0] = 10;
    for (auto _ : state) {
        GameState g = base;
        kill_player(g, 0, DeathCause{DeathCauseKind::Wall, NO_KILLER});
        benchmark::DoNotOptimize(g.cells.data());
    }
}
BENCHMARK(BM_GoldRushDeathSpill);

}  // namespace
