// The match state as a value: copies step alike, the hash sees every field, seeds decide rounds.
#include <gtest/gtest.h>

#include "core/src/campaign/level.hpp"
#include "core/src/match/step.hpp"
#include "core/src/state/game.hpp"
#include "core/src/state/rng.hpp"
#include "core/tests/support/builders.hpp"
#include "core/tests/support/state_hash.hpp"

using namespace dunavrel_core;
using namespace dunavrel_core::testing;

namespace {

// A scripted run: every step writes inputs derived from the step number, takes the events and
// folds them into one stream hash.
uint64_t run(GameState& g, int steps) {
    std::vector<GameEvent> all;
    for (int i = 0; i < steps; ++i) {
        for (PlayerState& p : g.players) {
            // The input depends only on the step number and the slot, so two states run side by
            // side get the same script. The mask keeps the low six bits: at step 10 a human in
            // slot 1 gets 70 + 3 = 73, which becomes 9.
            if (p.is_human()) p.input = static_cast<uint8_t>((i * 7 + p.slot * 3) & 0x3F);
        }
        if (i == 400) (void)pause_match(g, 0);
        if (i == 420) (void)resume_match(g);
        if (i == 600) player_quits(g, 1);
        step_match(g);
        // Copy before clearing, or the step's events would be lost. The clear also keeps them out
        // of the next step's share and out of the state hash taken after the run.
        all.insert(all.end(), g.events.begin(), g.events.end());
        g.events.clear();
    }
    return events_hash(all);
}

}  // namespace

// The copy is taken before the first step and the original always runs first, so storage shared
// between the two would show up as a difference. Each call restarts the input script at step 0
// while the match goes on, giving 1500 steps in ten chunks; the first mismatch stops the test and
// places the split within 150 steps.
TEST(GameStateValue, CopySteppedAlongsideMatchesHashForHash) {
    TestMatch m;
    m.players = 4;
    m.bots = 2;
    m.seed = 0xDEADBEEF;
    GameState original = make_match(m);
    GameState copy = original;
    ASSERT_EQ(state_hash(copy), state_hash(original));
    for (int chunk = 0; chunk < 10; ++chunk) {
        const uint64_t a = run(original, 150);
        const uint64_t b = run(copy, 150);
        ASSERT_EQ(a, b) << "chunk " << chunk;
        ASSERT_EQ(state_hash(original), state_hash(copy)) << "chunk " << chunk;
        // Equality is checked beside the hash, so a field that the hash missed would still be
        // caught here.
        ASSERT_EQ(original, copy) << "chunk " << chunk;
    }
    // Without this, a match stuck in its countdown could pass with hardly any play compared.
    EXPECT_NE(original.phase.tag, MatchPhaseTag::Countdown);
}

// Each case makes one small change, and both the hash and the equality operator must notice it.
TEST(GameStateValue, HashSeesNestedFieldsVariantsAndLists) {
    const GameState base = make_match({});
    const uint64_t h = state_hash(base);
    struct Case {
        const char* name;
        void (*change)(GameState&);
    };
    const Case cases[] = {
        {"player field", [](GameState& g) { g.players[1].breath -= 1; }},
        {"optional cell", [](GameState& g) { g.players[0].dig_cell = CellXY{1, 1}; }},
        {"bot goal", [](GameState& g) { g.players[1].bot_memory.goal.deadline = 3; }},
        {"crate content",
         [](GameState& g) {
             // Only the first crate is refilled. A grid with no crate would leave the state as it
             // was and fail the case, so the default match must hold one.
             for (Cell& c : g.cells) {
                 if (c.kind() == CELL_CRATE) {
                     c = Cell::crate_with_gold(3);
                     return;
                 }
             }
         }},
        {"flame", [](GameState& g) { g.flames[20].burn = 1; }},
        {"dynamite list", [](GameState& g) { g.dynamite.push_back(Dynamite{}); }},
        {"event", [](GameState& g) { g.events.push_back(GameEvent::unit(EventKind::Radar)); }},
        {"mode variant", [](GameState& g) { g.mode_state = DeathmatchState{}; }},
        {"trick variant", [](GameState& g) { g.map = WaterState{}; }},
        {"module slot", [](GameState& g) { g.module_map = TrickState{}; }},
        {"rng", [](GameState& g) { (void)next_u64(g.rng); }},
        {"phase payload", [](GameState& g) { g.phase.ticks -= 1; }},
        {"rules", [](GameState& g) { g.rules.curses = !g.rules.curses; }},
        {"arena", [](GameState& g) { g.arena = ArenaIndex::Alagada; }},
    };
    for (const Case& c : cases) {
        // A fresh copy for each case keeps an earlier change from hiding a field that goes unseen.
        GameState g = base;
        c.change(g);
        EXPECT_NE(state_hash(g), h) << c.name;
        EXPECT_NE(g, base) << c.name;
    }
}

TEST(GameStateValue, CampaignRecordsHashAndCompare) {
    GameState g = make_match({});
    LevelState level;
    level.boss = BossState{};
    level.enemies.push_back(Enemy{});
    // The variant takes a copy of the level, so the edits below go through std::get; changing the
    // local record would not touch the game.
    g.mode_state = level;
    const uint64_t h = state_hash(g);
    std::get<LevelState>(g.mode_state).boss->phase.ticks -= 1;
    EXPECT_NE(state_hash(g), h);
    // Undoing the change must bring the old hash back, which shows that it follows the values
    // alone.
    std::get<LevelState>(g.mode_state).boss->phase.ticks += 1;
    EXPECT_EQ(state_hash(g), h);
    std::get<LevelState>(g.mode_state).position_rings[2].push_back({5, 6});
    EXPECT_NE(state_hash(g), h);

    // The level definition record is a plain value too.
    CampaignLevel a;
    a.objective = ObjFuga{1, 5, 30};
    CampaignLevel b = a;
    EXPECT_EQ(a, b);
    b.objective = ObjOuro{12};
    EXPECT_NE(a, b);
}

TEST(GameStateValue, RoundGridFollowsTheSeed) {
    TestMatch m;
    m.seed = 42;
    const GameState a = make_match(m);
    const GameState b = make_match(m);
    EXPECT_EQ(state_hash(a), state_hash(b));
    m.seed = 43;
    const GameState c = make_match(m);
    // Only the cells are compared, because a whole-state hash could differ through the random
    // generator alone and say nothing of the grid.
    EXPECT_NE(a.cells, c.cells);
}

TEST(BossPhaseNames, FirstAndLastTags) {
    EXPECT_EQ(boss_phase_name(BossPhaseTag::Entrada), "entrada");
    EXPECT_EQ(boss_phase_name(BossPhaseTag::Morte), "morte");
    EXPECT_EQ(boss_phase_name(BossPhaseTag::Braco), "braco");
    // Pins the tag's number, so a tag put in ahead that shifts it fails here.
    EXPECT_EQ(static_cast<int>(BossPhaseTag::Braco), 65);
}
