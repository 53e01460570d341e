// Scripted runs on the eight arenas with tricks, pinned by the hashes of state and events.
#include <gtest/gtest.h>

#include <vector>

#include "core/src/maps/arena_tricks.hpp"
#include "core/src/rules/dynamite.hpp"
#include "core/tests/support/state_hash.hpp"
#include "core/tests/support/trick_arena.hpp"

using namespace dunavrel_core;
using namespace dunavrel_core::testing;

namespace {

// One row for each arena. `shows` keeps the hashes meaningful: without it, hashes recorded from a
// run in which the trick did not act would match just as well.
struct Scenario {
    ArenaIndex arena;
    EventKind shows;  // the trick's own event, which the run must contain
    uint32_t steps;   // match steps after the set-up
    uint8_t in0;      // player 0's input for the whole run
    uint64_t state;   // golden hashes
    uint64_t events;
};

// Sticks and players placed so that each trick acts within the run.
void set_up(GameState& g, ArenaIndex arena) {
    // Each placing must let its trick act before the row's `steps` run out, so the two have to be
    // changed together.
    switch (arena) {
        case ArenaIndex::Paiol:
            add_stick(g, 7, 1, 1, 1, 1);
            break;
        case ArenaIndex::Cristal:
            add_stick(g, 4, 6, 0, 3, 10);
            break;
        case ArenaIndex::Britagem:
            // Next to the lever at (7, 3), so the belts turn on step 40 of 200, with plenty of the
            // run left on reversed belts.
            add_stick(g, 7, 2, 1, 1, 40);
            add_stick(g, 3, 3, 0, 2, 140);
            // Takes the id of the stick added just above. Another stick added in between would be
            // picked instead.
            bomb_trick_effects(g, g.dynamite.back().id);
            put_player(g, 0, 3, 4);
            break;
        case ArenaIndex::Escorada:
            // The blast on step 10 hits the prop at (4, 3), which falls 66 ticks later on step 76,
            // well within the 120. Player 0 walks up from (5, 5) towards the buried row in the
            // meantime.
            add_stick(g, 6, 3, 1, 2, 10);
            put_player(g, 0, 5, 5);
            break;
        case ArenaIndex::Ramal:
            // A fuse of 400 is longer than the 300 steps, so the stick is not used up by its own
            // fuse before it can board.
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
        // Arenas without a case are left as they are; the table below names only arenas that have
        // one.
        default:
            break;
    }
}

TEST(TrickGolden, EachArenaRunsItsTrickTheSameWay) {
    const Scenario scenarios[] = {
        {ArenaIndex::Paiol, EventKind::BarrelLit, 90, 0, 0xfce34c80e05428e2ull,
         0x46467f369757e456ull},
        {ArenaIndex::Cristal, EventKind::CrystalHit, 60, 0, 0xf44090d2ab3b3128ull,
         0x3eb360db7c6f2a9full},
        {ArenaIndex::Britagem, EventKind::BeltsReversed, 200, INPUT_RIGHT, 0x63bd53c17fd12445ull,
         0x9540978ae8e50f23ull},
        {ArenaIndex::Escorada, EventKind::Collapse, 120, INPUT_UP, 0xcbfbc056d7ef07bfull,
         0xb3fc35f3f8b51059ull},
        {ArenaIndex::Ramal, EventKind::BombBoarded, 300, 0, 0xee60e2b7641b968cull,
         0x3293618c43996e42ull},
        {ArenaIndex::Gaiolas, EventKind::CageArrived, 150, INPUT_RIGHT, 0x2141072d8a8dbda1ull,
         0xf17bef64e4715ec3ull},
        {ArenaIndex::Termal, EventKind::PlayerLaunched, 300, 0, 0x9a48292af1d867c5ull,
         0xfe22fd16dd788f73ull},
        {ArenaIndex::Alagada, EventKind::BombWetted, 200, INPUT_RIGHT, 0xf298a8586a88889full,
         0xe9f0d44113fb7f57ull},
    };
    for (const Scenario& s : scenarios) {
        GameState g = cleared_arena(s.arena);
        set_up(g, s.arena);
        std::vector<GameEvent> events;
        for (uint32_t i = 0; i < s.steps; ++i) {
            // Both players hold still after the first moves; player 0 walks when told.
            g.players[0].input = g.tick < 240 ? s.in0 : 0;
            const std::vector<GameEvent> step = step_events(g);
            // Each step returns only its own events, so they are joined here in order for a hash
            // over the whole run.
            events.insert(events.end(), step.begin(), step.end());
        }
        const auto name = static_cast<int>(s.arena);
        // A failed check does not end the loop, so one run reports every arena that differs.
        // `name` is the arena's number in the enum.
        EXPECT_GT(count_events(events, s.shows), 0) << name;
        // This hash sees only the final state, the next one what happened on the way: a difference
        // that evens out by the end can still show in the events. A change of rules that touches
        // these runs needs both values recorded again.
        EXPECT_EQ(state_hash(g), s.state) << name;
        EXPECT_EQ(events_hash(events), s.events) << name;
    }
}

}  // namespace
