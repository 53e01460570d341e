// Records the core itself produces, through the test encoder and back: players, sticks and
// events sampled every few steps from seeded matches of every mode and built-in arena, and
// from the scripted battle-royale round of the core's goldens.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/src/match/step.hpp"
#include "core/src/state/game.hpp"
#include "core/src/state/rng.hpp"
#include "core/tests/support/br_script.hpp"
#include "core/tests/support/builders.hpp"
#include "protocol/src/records/entities.hpp"
#include "protocol/src/records/events.hpp"
#include "protocol/src/records/players.hpp"
#include "protocol/tests/support/field_diff.hpp"
#include "protocol/tests/support/wire_encoder.hpp"

using namespace dunavrel_core;
using namespace dunavrel_core::testing;
using namespace dunavrel_protocol;
using namespace dunavrel_protocol::testing;

namespace {

// Totals added up by reference over many round trips, so that a test can demand at its end that
// enough was really sampled. A match that stalled early would otherwise pass with next to nothing
// compared.
struct Sampled {
    size_t players = 0;
    size_t entities = 0;
    size_t events = 0;
};

// Every player and stick of the state, and the step's events, decode to what went in.
void round_trip_state(const GameState& g, Sampled& seen) {
    // The three lists share one buffer with nothing between them, so the reads below must follow
    // the order of these writes. A list that takes one byte too many or too few spoils the next
    // one, or shows in the last check on what remains.
    WireWriter w;
    encode_player_list(w, g.players);
    encode_entity_records(w, g.dynamite);
    encode_event_list(w, g.events);
    const std::vector<uint8_t> wire = w.take();
    WireReader r(wire);
    const auto players = decode_player_list(r);
    ASSERT_TRUE(players.has_value()) << "at " << players.error().offset;
    for (size_t i = 0; i < g.players.size(); ++i)
        ASSERT_TRUE((*players)[i] == g.players[i])
            << "player " << i << " at tick " << g.tick << ", fields"
            << field_diff((*players)[i], g.players[i]);
    const auto entities = decode_entity_records(r);
    ASSERT_TRUE(entities.has_value());
    // Asserted before the loop, because the loop indexes the decoded sticks by the size of the
    // original list.
    ASSERT_EQ(entities->size(), g.dynamite.size());
    for (size_t i = 0; i < g.dynamite.size(); ++i)
        ASSERT_TRUE((*entities)[i] == g.dynamite[i])
            << "stick " << i << " at tick " << g.tick << ", fields"
            << field_diff((*entities)[i], g.dynamite[i]);
    // The event decoder does not read its own length: the count comes first from the same reader
    // and is passed in.
    const auto events = decode_event_list(r, r.read_count());
    ASSERT_TRUE(events.has_value());
    ASSERT_EQ(*events, g.events) << "at tick " << g.tick;
    EXPECT_EQ(r.remaining(), 0u);
    seen.players += g.players.size();
    seen.entities += g.dynamite.size();
    seen.events += g.events.size();
}

// Seeded inputs held for a few steps each, the way hands press keys.
void run_seeded(TestMatch m, uint32_t steps, Sampled& seen) {
    GameState g = make_match(m);
    // The input stream starts from the match seed, so the same TestMatch replays the same keys and
    // a failing tick can be reached again.
    uint64_t rng = m.seed ^ 0xD1CE;
    std::vector<uint8_t> held(g.players.size(), 0);
    for (uint32_t step = 0; step < steps && g.phase.tag != MatchPhaseTag::MatchOver; ++step) {
        for (size_t i = 0; i < g.players.size(); ++i) {
            // Each player gets a new mask from 0 to 63 only when a draw below 12 gives 0, which
            // holds a mask for about twelve steps on average.
            if (below(rng, 12) == 0) held[i] = static_cast<uint8_t>(below(rng, 64));
            g.players[i].input = held[i];
        }
        step_match(g);
        // Quiet steps are sampled one in five, but a step with events is sampled whatever its
        // number, since its events are cleared right after.
        if (step % 5 == 0 || !g.events.empty()) round_trip_state(g, seen);
        // An ASSERT inside the helper leaves only the helper, so the loop has to look for the
        // failure itself or it would report the same fault on every later step.
        if (::testing::Test::HasFatalFailure()) return;
        g.events.clear();
    }
}

TEST(WireCoreSamples, EveryModeAndArenaRoundTrips) {
    Sampled seen;
    for (Mode mode : {Mode::Classic, Mode::Deathmatch, Mode::GoldRush, Mode::Paint}) {
        for (int arena = 0; arena < ARENA_COUNT; ++arena) {
            SCOPED_TRACE(::testing::Message() << "mode " << int(mode) << " arena " << arena);
            TestMatch m;
            m.mode = mode;
            m.players = 4;
            m.arena = static_cast<ArenaIndex>(arena);
            // Arena and mode both move the seed: arena 2 adds 62, and the mode's own value comes
            // on top.
            m.seed = 0x5eed + static_cast<uint64_t>(arena) * 31 + static_cast<uint64_t>(mode);
            run_seeded(m, 2400, seen);
            if (HasFatalFailure()) return;
        }
    }
    EXPECT_GT(seen.entities, 1000u);
    EXPECT_GT(seen.events, 1000u);
}

TEST(WireCoreSamples, TheBattleRoyaleRoundRoundTrips) {
    TestMatch m;
    m.mode = Mode::BattleRoyale;
    m.players = 32;
    m.seed = 2026;
    m.rules.team_size = 2;
    m.rules.slots = 32;
    GameState g = make_match(m);
    finish_countdown(g);
    // Drops what the countdown left, so the first sample holds only events from the round itself.
    g.events.clear();
    Sampled seen;
    // The step limit ends the loop even if the script never brings the round to a finish.
    for (uint32_t step = 0; step < 20000 && g.phase.tag != MatchPhaseTag::RoundOver &&
                            g.phase.tag != MatchPhaseTag::MatchOver;
         ++step) {
        script_br_inputs(g, 0xB0A7);
        step_match(g);
        if (step % 10 == 0 || !g.events.empty()) round_trip_state(g, seen);
        if (HasFatalFailure()) return;
        g.events.clear();
    }
    // While the list holds its 32 players, 313 samples are enough to pass this floor.
    EXPECT_GT(seen.players, 10000u);
    EXPECT_GT(seen.events, 100u);
}

}  // namespace
