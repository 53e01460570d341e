// Decoding whole match states as the snapshot store receives them, and the online sync's own
// work. Goals: decoding and applying a full state under 20 µs (four players) and 60 µs (a
// 32-player battle royale); applying one tick's delta under 5 µs; rebuilding a prediction 20
// ticks ahead under 100 µs for a round in play.
#include <benchmark/benchmark.h>

#include <vector>

#include "core/src/match/step.hpp"
#include "core/src/state/game.hpp"
#include "core/src/state/rng.hpp"
#include "core/tests/support/br_script.hpp"
#include "core/tests/support/builders.hpp"
#include "protocol/src/state/game_state.hpp"
#include "protocol/src/sync/prediction.hpp"
#include "protocol/src/sync/snapshot_store.hpp"
#include "protocol/tests/support/patch_writer.hpp"
#include "protocol/tests/support/state_encoder.hpp"
#include "protocol/tests/support/sync_scenes.hpp"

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

// The same round with the four holding still: ten seconds in, still in play.
GameState classic_in_play() {
    TestMatch m;
    m.players = 4;
    m.seed = 0xBE7C;
    GameState g = make_match(m);
    for (int step = 0; step < 180 + 600; ++step) step_match(g);
    return g;
}

// A 32-player battle royale fifteen seconds into its round, by the scripted players.
GameState royale_in_play() {
    TestMatch m;
    m.mode = Mode::BattleRoyale;
    m.players = 32;
    m.seed = 2026;
    m.rules.team_size = 1;
    m.rules.slots = 32;
    GameState g = make_match(m);
    for (int step = 0; step < 180 + 900; ++step) {
        script_br_inputs(g, 0xB0A7);
        g.events.clear();
        step_match(g);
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

using dunavrel_protocol::ServerMsg;
using dunavrel_protocol::SyncState;

// A new tick each time, so the store runs full and drops its oldest as in a match.
void apply_full(benchmark::State& state, const GameState& g) {
    ServerMsg::FullState msg{0, 0, {}, wire_of(g)};
    SyncState sync = dunavrel_protocol::new_sync_state(0);
    for (auto _ : state) {
        ++msg.tick;
        auto got = dunavrel_protocol::apply_full_snapshot(sync, msg, msg.tick);
        benchmark::DoNotOptimize(got);
    }
    state.counters["bytes"] = static_cast<double>(msg.state.size());
}

void BM_ApplyFullSnapshot(benchmark::State& state) {
    apply_full(state, classic_mid_round());
}
BENCHMARK(BM_ApplyFullSnapshot)->Unit(benchmark::kMicrosecond);

// The largest state of a match: 32 players and the battle-royale grid. Goal: under 60 µs.
void BM_ApplyFullSnapshotRoyale32(benchmark::State& state) {
    apply_full(state, royale_in_play());
}
BENCHMARK(BM_ApplyFullSnapshotRoyale32)->Unit(benchmark::kMicrosecond);

// One tick of a campaign level there and back: each delta's base is the one before it.
void BM_ApplyDeltaSnapshot(benchmark::State& state) {
    using dunavrel_protocol::testing::state_bytes;
    const dunavrel_protocol::testing::CampaignRoom room(3);
    GameState a = room.game();
    dunavrel_protocol::testing::step_for(a, 240, INPUT_RIGHT);
    GameState b = a;
    dunavrel_protocol::testing::step_for(b, 1, INPUT_RIGHT);
    const std::vector<uint8_t> wire_a = state_bytes(a);
    const std::vector<uint8_t> wire_b = state_bytes(b);
    ServerMsg::Delta deltas[2] = {
        {0,
         0,
         {},
         0,
         dunavrel_protocol::fnv1a_32(wire_b),
         dunavrel_protocol::testing::write_state_patch(wire_a, wire_b)},
        {0,
         0,
         {},
         0,
         dunavrel_protocol::fnv1a_32(wire_a),
         dunavrel_protocol::testing::write_state_patch(wire_b, wire_a)},
    };
    SyncState sync = dunavrel_protocol::new_sync_state(0);
    (void)dunavrel_protocol::apply_full_snapshot(sync, {1, 0, {}, wire_a}, 0.0);
    uint32_t tick = 1;
    for (auto _ : state) {
        ServerMsg::Delta& d = deltas[tick % 2 == 1 ? 0 : 1];
        d.base_tick = tick;
        d.tick = ++tick;
        auto request = dunavrel_protocol::apply_delta_snapshot(sync, d, tick);
        if (request) state.SkipWithError("the delta did not apply");
    }
    state.counters["patch bytes"] = static_cast<double>(deltas[0].patch.size());
    state.counters["state bytes"] = static_cast<double>(wire_b.size());
}
BENCHMARK(BM_ApplyDeltaSnapshot)->Unit(benchmark::kMicrosecond);

// A round re-stepped from a confirmed state to the 20 ticks it was ahead: the four-player round
// over by then, the same round in play, and the 32-player battle royale.
void rebuild_prediction_20(benchmark::State& state, const GameState& g, bool in_play) {
    if (in_play && g.phase.tag != MatchPhaseTag::Playing) state.SkipWithError("not in play");
    SyncState sync = dunavrel_protocol::new_sync_state(0);
    dunavrel_protocol::push_snapshot(sync, {g, {}, g.steps, false}, 0.0);
    dunavrel_protocol::rebuild_prediction(sync);
    for (uint32_t i = 0; i < 20; ++i) {
        sync.input_log.push_back({g.steps + 1 + i, static_cast<uint8_t>(i / 5 % 2 ? INPUT_UP : 0)});
        dunavrel_core::step_match(*sync.predicted);
    }
    for (auto _ : state) {
        sync.dirty = true;
        dunavrel_protocol::rebuild_prediction(sync);
        benchmark::DoNotOptimize(sync.predicted);
    }
    if (sync.predicted->steps != g.steps + 20) state.SkipWithError("the prediction moved");
}

void BM_RebuildPrediction20(benchmark::State& state) {
    rebuild_prediction_20(state, classic_mid_round(), false);
}
BENCHMARK(BM_RebuildPrediction20)->Unit(benchmark::kMicrosecond);

void BM_RebuildPrediction20InPlay(benchmark::State& state) {
    rebuild_prediction_20(state, classic_in_play(), true);
}
BENCHMARK(BM_RebuildPrediction20InPlay)->Unit(benchmark::kMicrosecond);

void BM_RebuildPrediction20Royale32(benchmark::State& state) {
    rebuild_prediction_20(state, royale_in_play(), true);
}
BENCHMARK(BM_RebuildPrediction20Royale32)->Unit(benchmark::kMicrosecond);

}  // namespace
