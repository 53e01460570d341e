// Scripted deathmatch, gold-rush and paint rounds on their arenas: who wins, when overtime
// comes, and the hashes of the final state and of every event.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "core/src/match/step.hpp"
#include "core/src/state/events.hpp"
#include "core/src/state/game.hpp"
#include "core/src/state/units.hpp"
#include "core/tests/support/builders.hpp"
#include "core/tests/support/state_hash.hpp"
#include "core/tests/support/tick_builders.hpp"

using namespace dunavrel_core;
using namespace dunavrel_core::testing;

namespace {

using namespace dunavrel_core::testing::keys;

struct ModeRun {
    std::vector<GameEvent> events;
    GameState state;
    uint32_t overtime_at = 0;  // play tick at which overtime began; 0 when it did not
    std::optional<OptSlot> winner;
};

// Plays the tape from the first countdown; `poke` may change the state before a step (by
// step number) the way a test fixture sets a scene.
ModeRun play(TestMatch m, const std::vector<TapeEntry>& tape,
             const std::function<void(GameState&, uint32_t)>& poke = {}) {
    ModeRun run{{}, make_match(m), 0, {}};
    GameState& g = run.state;
    uint32_t step = 0;
    for (const TapeEntry& e : tape) {
        for (uint32_t i = 0; i < e.count; ++i, ++step) {
            if (poke) poke(g, step);
            g.players[0].input = e.in0;
            g.players[1].input = e.in1;
            step_match(g);
            for (const GameEvent& ev : g.events) {
                if (ev.kind == EventKind::Overtime) run.overtime_at = g.tick;
                if (ev.kind == EventKind::TimeUp && !run.winner) run.winner = g.phase.winner;
            }
            run.events.insert(run.events.end(), g.events.begin(), g.events.end());
            g.events.clear();
        }
    }
    return run;
}

TestMatch short_match(Mode mode, uint64_t seed) {
    TestMatch m;
    m.mode = mode;
    m.seed = seed;
    m.rules.time_secs = 30;
    m.rules.respawn_secs = 3;
    return m;
}

TEST(ModeGolden, DeathmatchTieGoesToOvertimeAndASelfKillDecidesIt) {
    // Nobody scores in time; in overtime slot 0 stands on his own stick: -1, and slot 1 leads.
    const std::vector<TapeEntry> tape = {
        {180, 0, 0}, {1800, 0, 0}, {10, 0, 0}, {1, A, 0}, {400, 0, 0},
    };
    const ModeRun run = play(short_match(Mode::Deathmatch, 0xd3a7'4a7c'0001ull), tape);
    EXPECT_EQ(run.overtime_at, 1800u);
    ASSERT_TRUE(run.winner);
    EXPECT_EQ(*run.winner, OptSlot::some(1));
    EXPECT_EQ(std::get<DeathmatchState>(run.state.mode_state).points[0], -1)
        << "the self-kill in overtime";
    EXPECT_EQ(state_hash(run.state), 0x9820'f8f5'e5e4'55e4ull);
    EXPECT_EQ(events_hash(run.events), 0xcba9'e6ef'fe77'50c4ull);
}

TEST(ModeGolden, GoldRushOvertimeEndsWithTheFirstBankedNugget) {
    // A tie at 0 banked goes to overtime; 600 ticks into it slot 0 is put on a bank cell with
    // two nuggets and wins on the 8th tick there.
    const std::vector<TapeEntry> tape = {{180, 0, 0}, {1800, 0, 0}, {900, 0, 0}};
    const auto poke = [](GameState& g, uint32_t step) {
        if (step != 180 + 1800 + 600) return;
        g.players[0].x = cell_centre(7);
        g.players[0].y = cell_centre(5);
        std::get<GoldRushState>(g.mode_state).bag[0] = 2;
    };
    const ModeRun run = play(short_match(Mode::GoldRush, 0x601d'0000'0002ull), tape, poke);
    EXPECT_EQ(run.overtime_at, 1800u);
    ASSERT_TRUE(run.winner);
    EXPECT_EQ(*run.winner, OptSlot::some(0));
    EXPECT_EQ(state_hash(run.state), 0x02a3'652f'c86d'c216ull);
    EXPECT_EQ(events_hash(run.events), 0xe075'bcd9'59d6'4e51ull);
}

TEST(ModeGolden, GoldRushTieThroughOvertimeHasNoWinner) {
    const std::vector<TapeEntry> tape = {{180, 0, 0}, {1800 + 3600 + 10, 0, 0}};
    const ModeRun run = play(short_match(Mode::GoldRush, 0x601d'0000'0003ull), tape);
    EXPECT_EQ(run.overtime_at, 1800u);
    ASSERT_TRUE(run.winner);
    EXPECT_EQ(*run.winner, OptSlot::none());
    EXPECT_EQ(state_hash(run.state), 0xc2a1'ed12'74a8'b9b1ull);
    EXPECT_EQ(events_hash(run.events), 0xb10b'60c8'2851'1fa2ull);
}

TEST(ModeGolden, PaintGoesToTheColourWithMoreCellsAndHasNoOvertime) {
    // Slot 0 blasts the floor around his corner and hides; slot 1 paints nothing.
    const std::vector<TapeEntry> tape = {
        {180, 0, 0}, {24, R, 0}, {1, A, 0}, {24, L, 0}, {24, D, 0}, {1960, 0, 0},
    };
    const ModeRun run = play(short_match(Mode::Paint, 0x9a17'0000'0004ull), tape);
    EXPECT_EQ(run.overtime_at, 0u);
    ASSERT_TRUE(run.winner);
    EXPECT_EQ(*run.winner, OptSlot::some(0));
    EXPECT_EQ(state_hash(run.state), 0xb769'dd91'53ad'5dbfull);
    EXPECT_EQ(events_hash(run.events), 0x932d'60a8'ea4e'4080ull);
}

}  // namespace
