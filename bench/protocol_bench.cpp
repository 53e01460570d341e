// Decoding whole match states as the snapshot store receives them. Goal: under 20 µs each (the
// store's budget for decoding and applying one state).
#include <benchmark/benchmark.h>

#include <vector>

#include "core/src/game.hpp"
#include "core/src/rng.hpp"
#include "core/tests/support/builders.hpp"
#include "protocol/src/state/game_state.hpp"
#include "protocol/tests/support/state_encoder.hpp"

namespace {

using namespace dunavrel_core;
using namespace dunavrel_core::testing;

// A 4-player classic round ten seconds into play: sticks, flames and broken crates about.
GameState classic_mid_round() {
    TestMatch m;
    m.players = 4;
    m.seed = 0xBE7C;
    GameState g = make_match(m);
    uint64_t rng = 5;
    for (int step = 0; step < 180 + 600; ++step) {
        for (PlayerState& p : g.players) p.input = static_cast<uint8_t>(below(rng, 64));
        step_match(g);
        if (g.phase.tag != MatchPhaseTag::Playing && step > 200) break;
    }
    return g;
}

// A boss level mid-fight: the Bagre with its pieces, enemies and the level's lists.
GameState boss_level() {
    GameState g = classic_mid_round();
    g.mode = Mode::Campaign;
    LevelState level;
    level.level_players = 4;
    for (int i = 0; i < 12; ++i) {
        Enemy e;
        e.serial = static_cast<uint16_t>(i);
        e.x = cell_centre(1 + i % 13);
        e.y = cell_centre(1 + i % 11);
        level.enemies.push_back(e);
    }
    BossState boss;
    boss.kind = BossKind::Bagre;
    boss.pieces.resize(3);
    for (int i = 0; i < 24; ++i) boss.cells.push_back({i % 15, i / 15});
    level.boss = boss;
    for (auto& ring : level.position_rings) ring.assign(200, FixedPos{3000, 2000});
    g.mode_state = level;
    return g;
}

std::vector<uint8_t> wire_of(const GameState& g) {
    dunavrel_protocol::WireWriter w;
    dunavrel_protocol::testing::encode_game_state(w, g);
    return w.take();
}

void decode(benchmark::State& state, const std::vector<uint8_t>& wire) {
    for (auto _ : state) {
        auto got = dunavrel_protocol::decode_server_state(wire);
        benchmark::DoNotOptimize(got);
    }
    state.counters["bytes"] = static_cast<double>(wire.size());
}

void BM_DecodeClassicState(benchmark::State& state) {
    decode(state, wire_of(classic_mid_round()));
}
BENCHMARK(BM_DecodeClassicState)->Unit(benchmark::kMicrosecond);

void BM_DecodeBossLevelState(benchmark::State& state) {
    decode(state, wire_of(boss_level()));
}
BENCHMARK(BM_DecodeBossLevelState)->Unit(benchmark::kMicrosecond);

}  // namespace
