// The strongest test of the match state: states sampled every 300 steps from the core's scripted
// matches (classic, deathmatch, gold rush, paint, a 32-player battle royale and every arena with
// a trick) go through the server's encoding and back, come out equal to what went in, and step
// on for 600 steps beside the original with the same inputs to the same state and events.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "core/src/game.hpp"
#include "core/src/rng.hpp"
#include "core/tests/support/br_script.hpp"
#include "core/tests/support/builders.hpp"
#include "core/tests/support/state_hash.hpp"
#include "core/tests/support/trick_arena.hpp"
#include "protocol/src/state/game_state.hpp"
#include "protocol/tests/support/field_diff.hpp"
#include "protocol/tests/support/state_encoder.hpp"

using namespace dunavrel_core;
using namespace dunavrel_core::testing;
using namespace dunavrel_protocol;
using namespace dunavrel_protocol::testing;

namespace {

constexpr uint32_t SAMPLE_EVERY = 300;
constexpr uint32_t SIDE_BY_SIDE = 600;

// Writes the step's inputs; called once per step with the step number.
using Inputs = std::function<void(GameState&, uint32_t)>;

// What the wire leaves out, as a received state has it: the payload bytes of cells without
// one, and battle royale's start cells (drawn again at each round start, read nowhere else).
GameState as_received(GameState g) {
    for (Cell& c : g.cells) c = wire_normalised(c);
    if (g.mode == Mode::BattleRoyale) g.spawns.clear();
    return g;
}

struct Lockstep {
    int samples = 0;
    int with_events = 0;
};

void check_sample(const GameState& sampled, uint32_t step, const Inputs& inputs, Lockstep& seen) {
    GameState original = as_received(sampled);
    WireWriter w;
    encode_game_state(w, original);
    const std::vector<uint8_t> wire = w.take();
    auto decoded = decode_server_state(wire);
    ASSERT_TRUE(decoded.has_value()) << "step " << step << ": " << int(decoded.error().kind)
                                     << " at " << decoded.error().offset;
    GameState copy = std::move(*decoded);
    ASSERT_TRUE(copy == original) << "step " << step << ", fields" << field_diff(copy, original);
    ++seen.samples;
    seen.with_events += original.events.empty() ? 0 : 1;

    std::vector<GameEvent> events_a;
    std::vector<GameEvent> events_b;
    for (uint32_t i = 0; i < SIDE_BY_SIDE; ++i) {
        original.events.clear();
        copy.events.clear();
        inputs(original, step + 1 + i);
        inputs(copy, step + 1 + i);
        step_match(original);
        step_match(copy);
        events_a.insert(events_a.end(), original.events.begin(), original.events.end());
        events_b.insert(events_b.end(), copy.events.begin(), copy.events.end());
    }
    EXPECT_EQ(state_hash(copy), state_hash(original)) << "from step " << step;
    EXPECT_EQ(events_hash(events_b), events_hash(events_a)) << "from step " << step;
}

// Plays `steps` steps (or to the match's end) and checks a sample every 300 of them.
Lockstep run(GameState g, uint32_t steps, const Inputs& inputs) {
    Lockstep seen;
    for (uint32_t step = 0; step < steps && g.phase.tag != MatchPhaseTag::MatchOver; ++step) {
        g.events.clear();
        inputs(g, step);
        step_match(g);
        if (step % SAMPLE_EVERY == SAMPLE_EVERY - 1) {
            check_sample(g, step, inputs, seen);
            if (::testing::Test::HasFatalFailure()) return seen;
        }
    }
    return seen;
}

// Inputs held for a few steps each, drawn from the step number so both sides get the same.
Inputs seeded_inputs(uint64_t seed) {
    return [seed](GameState& g, uint32_t step) {
        for (size_t i = 0; i < g.players.size(); ++i) {
            uint64_t rng = seed ^ (uint64_t{step / 9} << 8) ^ (i * 0x9E37);
            g.players[i].input = static_cast<uint8_t>(below(rng, 64));
        }
    };
}

TEST(WireLockstep, EveryModeStepsOnFromItsDecodedState) {
    struct Case {
        Mode mode;
        ArenaIndex arena;
    };
    const Case cases[] = {
        {Mode::Classic, ArenaIndex::Galeria},
        {Mode::Deathmatch, ArenaIndex::Galeria},
        {Mode::GoldRush, ArenaIndex::Galeria},
        {Mode::Paint, ArenaIndex::Galeria},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "mode " << int(c.mode));
        TestMatch m;
        m.mode = c.mode;
        m.players = 4;
        m.arena = c.arena;
        m.seed = 0x5eedd1a7a4e1ull + static_cast<uint64_t>(c.mode);
        m.rules.time_secs = 60;
        m.rules.respawn_secs = 3;
        m.rules.sudden_death = true;
        const Lockstep seen = run(make_match(m), 6000, seeded_inputs(m.seed));
        if (HasFatalFailure()) return;
        EXPECT_GE(seen.samples, 8);
    }
}

TEST(WireLockstep, EachTrickArenaStepsOnFromItsDecodedState) {
    for (int arena = 1; arena < ARENA_COUNT; ++arena) {
        SCOPED_TRACE(::testing::Message() << "arena " << arena);
        GameState g = cleared_arena(static_cast<ArenaIndex>(arena), Mode::Classic, 4);
        const Lockstep seen = run(g, 2400, seeded_inputs(0xA7E4A + static_cast<uint64_t>(arena)));
        if (HasFatalFailure()) return;
        EXPECT_GE(seen.samples, 1);
    }
}

TEST(WireLockstep, TheBattleRoyaleRoundStepsOnFromItsDecodedState) {
    TestMatch m;
    m.mode = Mode::BattleRoyale;
    m.players = 32;
    m.seed = 2026;
    m.rules.team_size = 2;
    m.rules.slots = 32;
    GameState g = make_match(m);
    const Lockstep seen =
        run(g, 30000, [](GameState& s, uint32_t) { script_br_inputs(s, 0xB0A7); });
    if (HasFatalFailure()) return;
    EXPECT_GE(seen.samples, 5);
    EXPECT_GT(seen.with_events, 0);
}

}  // namespace
