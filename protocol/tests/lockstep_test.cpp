// The strongest test of the match state: states sampled every 300 steps from the core's scripted
// matches (classic, deathmatch, gold rush, paint, a 32-player battle royale and every arena with
// a trick) go through the server's encoding and back, come out equal to what went in, and step
// on for 600 steps beside the original with the same inputs to the same state and events.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "core/src/maps/arena_tricks.hpp"
#include "core/src/match/step.hpp"
#include "core/src/rules/dynamite.hpp"
#include "core/src/state/game.hpp"
#include "core/src/state/rng.hpp"
#include "core/tests/support/br_script.hpp"
#include "core/tests/support/builders.hpp"
#include "core/tests/support/state_hash.hpp"
#include "core/tests/support/tick_builders.hpp"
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
    ASSERT_TRUE(decoded.has_value())
        << "step " << step << ": " << int(decoded.error().kind) << " at " << decoded.error().offset;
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

// ---- the core's golden scripts, played again and sampled ----

using namespace dunavrel_core::testing::keys;

// A tape of two players' inputs as per-step inputs; after its end both hold still. `poke`
// changes the state before a step the way the golden's fixture does.
Inputs tape_inputs(const std::vector<TapeEntry>& tape,
                   std::function<void(GameState&, uint32_t)> poke = {}) {
    std::vector<std::pair<uint8_t, uint8_t>> steps;
    for (const TapeEntry& e : tape) steps.insert(steps.end(), e.count, {e.in0, e.in1});
    return [steps, poke](GameState& g, uint32_t step) {
        if (poke) poke(g, step);
        const auto in = step < steps.size() ? steps[step] : std::pair<uint8_t, uint8_t>{0, 0};
        g.players[0].input = in.first;
        g.players[1].input = in.second;
    };
}

uint32_t tape_length(const std::vector<TapeEntry>& tape) {
    uint32_t n = 0;
    for (const TapeEntry& e : tape) n += e.count;
    return n;
}

// The scripted classic match: five rounds of sticks laid, crates broken and players caught.
std::vector<TapeEntry> classic_tape() {
    // Each round: out of the corner, lay, back, round the corner, the blast, back on the
    // corner, the last stick (or nothing), its fuse, settling and round over.
    const bool dies[5][2] = {
        {false, true}, {true, false}, {true, true}, {false, true}, {false, true}};
    std::vector<TapeEntry> tape;
    tape.reserve(5 * 10 + 1);
    for (const auto& d : dies) {
        tape.push_back({180, 0, 0});
        tape.push_back({24, R, L});
        tape.push_back({1, A, A});
        tape.push_back({24, L, R});
        tape.push_back({24, D, U});
        tape.push_back({200, 0, 0});
        tape.push_back({24, U, D});
        tape.push_back({1, uint8_t(d[0] ? A : 0), uint8_t(d[1] ? A : 0)});
        tape.push_back({149, 0, 0});
        tape.push_back({300, 0, 0});
    }
    tape.push_back({60, 0, 0});
    return tape;
}

TestMatch short_match(Mode mode, uint64_t seed) {
    TestMatch m;
    m.mode = mode;
    m.seed = seed;
    m.rules.time_secs = 30;
    m.rules.respawn_secs = 3;
    return m;
}

TEST(WireLockstep, TheGoldenMatchesStepOnFromTheirDecodedStates) {
    struct Case {
        const char* name;
        TestMatch match;
        std::vector<TapeEntry> tape;
        std::function<void(GameState&, uint32_t)> poke;
    };
    TestMatch classic;
    classic.seed = 0x5eedd1a7a4e1ull;
    classic.rules.wins_to_match = 3;
    const Case cases[] = {
        {"classic", classic, classic_tape(), {}},
        {"deathmatch",
         short_match(Mode::Deathmatch, 0xd3a74a7c0001ull),
         {{180, 0, 0}, {1800, 0, 0}, {10, 0, 0}, {1, A, 0}, {400, 0, 0}},
         {}},
        {"gold rush, a banked nugget in overtime",
         short_match(Mode::GoldRush, 0x601d00000002ull),
         {{180, 0, 0}, {1800, 0, 0}, {900, 0, 0}},
         [](GameState& g, uint32_t step) {
             if (step != 180 + 1800 + 600) return;
             g.players[0].x = cell_centre(7);
             g.players[0].y = cell_centre(5);
             std::get<GoldRushState>(g.mode_state).bag[0] = 2;
         }},
        {"gold rush, a tie",
         short_match(Mode::GoldRush, 0x601d00000003ull),
         {{180, 0, 0}, {1800 + 3600 + 10, 0, 0}},
         {}},
        {"paint",
         short_match(Mode::Paint, 0x9a1700000004ull),
         {{180, 0, 0}, {24, R, 0}, {1, A, 0}, {24, L, 0}, {24, D, 0}, {1960, 0, 0}},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Lockstep seen =
            run(make_match(c.match), tape_length(c.tape), tape_inputs(c.tape, c.poke));
        if (HasFatalFailure()) return;
        EXPECT_GE(seen.samples, 5);
    }
}

// The golden trick scenes: sticks and players placed so that each trick acts.
void set_up_trick(GameState& g, ArenaIndex arena) {
    switch (arena) {
        case ArenaIndex::Paiol:
            add_stick(g, 7, 1, 1, 1, 1);
            break;
        case ArenaIndex::Cristal:
            add_stick(g, 4, 6, 0, 3, 10);
            break;
        case ArenaIndex::Britagem:
            add_stick(g, 7, 2, 1, 1, 40);
            add_stick(g, 3, 3, 0, 2, 140);
            bomb_trick_effects(g, g.dynamite.back().id);
            put_player(g, 0, 3, 4);
            break;
        case ArenaIndex::Escorada:
            add_stick(g, 6, 3, 1, 2, 10);
            put_player(g, 0, 5, 5);
            break;
        case ArenaIndex::Ramal:
            add_stick(g, 11, 6, 1, 1, 400);
            put_player(g, 0, 11, 7);
            break;
        case ArenaIndex::Gaiolas:
            put_player(g, 0, 6, 2);
            add_stick(g, 2, 5, 1, 2, 200);
            kick_dynamite(g, 0, Direction::Down);
            break;
        case ArenaIndex::Termal:
            put_player(g, 0, 6, 2);
            add_stick(g, 8, 2, 1, 2, 300);
            break;
        case ArenaIndex::Alagada:
            put_player(g, 0, 3, 5);
            add_stick(g, 1, 4, 1, 3, 120);
            kick_dynamite(g, 0, Direction::Down);
            break;
        default:
            break;
    }
}

TEST(WireLockstep, TheGoldenTrickScenesStepOnFromTheirDecodedStates) {
    struct Case {
        ArenaIndex arena;
        uint8_t in0;
    };
    const Case cases[] = {
        {ArenaIndex::Paiol, 0},    {ArenaIndex::Cristal, 0}, {ArenaIndex::Britagem, R},
        {ArenaIndex::Escorada, U}, {ArenaIndex::Ramal, 0},   {ArenaIndex::Gaiolas, R},
        {ArenaIndex::Termal, 0},   {ArenaIndex::Alagada, R},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "arena " << int(c.arena));
        GameState g = cleared_arena(c.arena);
        set_up_trick(g, c.arena);
        // The scene runs from its set-up; the sample is taken every 300 steps of it.
        const uint8_t in0 = c.in0;
        const Inputs inputs = [in0](GameState& s, uint32_t) {
            s.players[0].input = s.tick < 240 ? in0 : 0;
        };
        const Lockstep seen = run(g, 900, inputs);
        if (HasFatalFailure()) return;
        EXPECT_GE(seen.samples, 3);
    }
}

}  // namespace
