// The jaw, played from its data: its cycle, its bites, the swallowed stick, the levers, its
// answers to the hits and the bots, and its fight from its level by the pilot's tape, by idle
// players and by bots.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/src/campaign/boss/hits.hpp"
#include "core/src/campaign/boss/level_boss.hpp"
#include "core/src/campaign/boss/table.hpp"
#include "core/src/campaign/chefes/mandibula/mandibula.hpp"
#include "core/src/campaign/chefes/mandibula/planner.hpp"
#include "core/src/maps/arena_tricks.hpp"
#include "core/src/rules/dynamite.hpp"
#include "core/src/state/game_map.hpp"
#include "core/tests/support/boss_pilots/fight_checks.hpp"
#include "core/tests/support/boss_pilots/mandibula_pilot.hpp"
#include "core/tests/support/boss_scene.hpp"
#include "core/tests/support/builders.hpp"
#include "core/tests/support/state_hash.hpp"

namespace dunavrel_core {
namespace {

const BossBehaviour& jaw() {
    return mandibula_behaviour();
}

// Cycle entries of every stage.
constexpr uint8_t FIRST_BITE = 1;
// The cycle has six entries, 0 to 5. Entries 0, 2 and 4 are pauses, 1 and 3 are bites, and 5 opens
// the mouth, so the entry after this one is the opening.
constexpr uint8_t LONG_PAUSE = 4;
constexpr uint8_t OPENING = 5;

// The jaw's level in play past its countdown, the intro over, the jaw resting in a pause, the
// player on its spawn.
struct JawScene : testing::BossScene {
    explicit JawScene(uint8_t people = 1) : BossScene("mandibula", {.people = people}) {
        boss().phase = {BossPhaseTag::Pausa, 100};
    }
    // The slot is dereferenced unchecked, which holds because this level's arena trick is the
    // belts.
    BeltsState& belts() { return *trick_slot<BeltsState>(game); }
    // Runs the jaw's own step and nothing of the match around it. The belts' lock therefore does
    // not run down here, and tests that need it gone clear it by hand.
    void tick() { jaw().tick_boss(game, boss(), def(), 1); }
    void ticks(int n) {
        for (int i = 0; i < n; ++i) tick();
    }
    // The jaw at its health, in the window of its stage, `elapsed` ticks in.
    void open(uint8_t health, uint16_t elapsed = 0) {
        // Health comes first because the stage is worked out from it, and the stage in turn picks
        // the opening entry whose duration is used. With health 5 and 40 ticks elapsed, a duration
        // of 270 leaves 230. `elapsed` must not exceed the duration, or the unsigned result wraps.
        boss().health = health;
        boss().stage = static_cast<uint8_t>(stage_for_health(boss(), def()));
        boss().cycle = OPENING;
        const auto* a = first_cycle_move<file::Abrir>(boss(), def());
        boss().phase = {BossPhaseTag::Aberta, static_cast<uint16_t>(a->duracao - elapsed),
                        a->duracao};
    }
    // The entry at `cycle` of the stage of `health` starts on the next tick.
    void start_at(uint8_t cycle, uint8_t health = 5) {
        boss().health = health;
        boss().stage = static_cast<uint8_t>(stage_for_health(boss(), def()));
        // The jaw steps to the following entry when a pause ends, so the scene stands one entry
        // earlier with one tick of pause left. For entry 0 this wraps to 255, and the step wraps
        // it back to 0.
        boss().cycle = static_cast<uint8_t>(cycle - 1);
        boss().phase = {BossPhaseTag::Pausa, 1};
        // Failed tries from an earlier entry would otherwise count towards skipping this one.
        jaw_failed_moves(boss()) = 0;
    }
    // A stick of the player in slot `owner` lying on the centre of the cell.
    Dynamite& stick(int32_t col, int32_t row, uint8_t owner = 0) {
        // The reference handed back points into the game's own list, so use it before another
        // stick is added.
        Dynamite d = new_stick(game, col, row);
        d.owner = owner;
        d.fuse = FUSE_TICKS;
        game.dynamite.push_back(d);
        return game.dynamite.back();
    }
};

TEST(Jaw, ArenaBodyAndMouth) {
    JawScene s;
    EXPECT_EQ(built_in_boss_behaviour(BossKind::Mandibula), &jaw());
    EXPECT_EQ(s.boss().health, 5);
    const JawMouth m = jaw_mouth(s.boss());
    EXPECT_EQ(m.point(), (CellXY{7, 4}));
    EXPECT_EQ(jaw_first_lever(s.game), (CellXY{1, 6}));
    // The 21 body cells, whatever the phase.
    for (const BossPhaseTag tag :
         {BossPhaseTag::Pausa, BossPhaseTag::Aberta, BossPhaseTag::Mordida, BossPhaseTag::Abre}) {
        s.boss().phase.tag = tag;
        // The count alone would also pass for a body in the wrong place. The two opposite corners
        // checked below pin it: columns 4 to 10 by rows 1 to 3 make 7 x 3 = 21 cells.
        int covered = 0;
        for (int32_t r = 0; r < s.game.height; ++r) {
            for (int32_t c = 0; c < s.game.width; ++c) covered += jaw().covers_cell(s.boss(), c, r);
        }
        EXPECT_EQ(covered, 21);
        EXPECT_TRUE(jaw().covers_cell(s.boss(), 4, 1));
        EXPECT_TRUE(jaw().covers_cell(s.boss(), 10, 3));
    }
    EXPECT_FALSE(jaw().contact_kills(s.boss()));
}

TEST(Jaw, TheMouthIsHurtOnlyWhileOpenAndEmpty) {
    struct Case {
        BossPhaseTag tag;
        bool swallowed;
        CellXY at;
        bool hurts;
    };
    const Case cases[] = {
        {BossPhaseTag::Aberta, false, {6, 3}, true},   {BossPhaseTag::Aberta, false, {8, 3}, true},
        {BossPhaseTag::Aberta, false, {5, 3}, false},  {BossPhaseTag::Aberta, false, {7, 2}, false},
        {BossPhaseTag::Aberta, true, {7, 3}, false},   {BossPhaseTag::Abre, false, {7, 3}, false},
        {BossPhaseTag::Mordida, false, {7, 3}, false}, {BossPhaseTag::Pausa, false, {7, 3}, false},
    };
    for (const Case& c : cases) {
        JawScene s;
        s.boss().phase = {c.tag, 100, 270};
        // A piece holds the stick's column, the ticks until its hit, its owner's slot and the
        // mouth row. Ten ticks left means the hit is still to come, so the mouth counts as full.
        if (c.swallowed) s.boss().pieces = {BossPiece{7, 10, 0, 3}};
        SCOPED_TRACE(::testing::Message() << boss_phase_name(c.tag) << " " << c.at.x << ","
                                          << c.at.y << " swallowed " << c.swallowed);
        EXPECT_EQ(jaw().hit_test(s.boss(), s.def(), c.at.x, c.at.y, HIT_CHARGE), c.hurts);
        // The cell test above and the real damage path must agree. A refused hit leaves the health
        // alone but still raises one BossImmune event, and an accepted hit raises none.
        damage_boss_at_cell(s.game, s.boss(), s.def(), 1, c.at.x, c.at.y, 0, HIT_BLAST);
        EXPECT_EQ(s.boss().health, c.hurts ? 4 : 5);
        EXPECT_EQ(s.count(EventKind::BossImmune), c.hurts ? 0u : 1u);
    }
}

TEST(Jaw, ASwallowedStickFreezesTheWindowAndHitsThirtyTicksLater) {
    JawScene s;
    s.open(5, 40);
    s.stick(6, 5, 0);  // not yet in the throat
    // The id is copied at once because the next stick goes into the same list. This stick is taken
    // before the one at column 6, which was added later, and its owner 2 shows that the piece
    // remembers who laid it.
    const int32_t id = s.stick(8, 4, 2).id;
    s.stick(6, 4, 0);  // a second one waits
    s.tick();
    EXPECT_EQ(s.game.dynamite.size(), 2u);
    EXPECT_FALSE(find_dynamite(s.game, id).has_value());
    ASSERT_EQ(s.boss().pieces.size(), 1u);
    EXPECT_EQ(s.boss().pieces[0], (BossPiece{8, SWALLOW_TICKS, 2, 3}));
    EXPECT_NE(std::ranges::find(s.game.events, GameEvent::boss_cue(BossKind::Mandibula, 2, 8, 3)),
              s.game.events.end());
    // Read after the swallowing tick, so it is the value the window must keep until the hit lands.
    const uint16_t frozen = s.boss().phase.ticks;
    // A blast on the mouth meanwhile is refused: the swallowed stick delivers the hit.
    damage_boss_at_cell(s.game, s.boss(), s.def(), 1, 7, 3, 0, HIT_BLAST);
    EXPECT_EQ(s.boss().health, 5);
    s.game.events.clear();
    // The hit is due on the 30th tick after the swallow. These 29 ticks stop just short of it, and
    // the single tick further down delivers it.
    s.ticks(29);
    EXPECT_EQ(s.boss().health, 5);
    EXPECT_EQ(s.boss().phase.ticks, frozen);
    EXPECT_EQ(s.game.dynamite.size(), 2u) << "one swallow at a time";
    s.tick();
    EXPECT_EQ(s.boss().health, 4);
    EXPECT_TRUE(s.boss().pieces.empty());
    EXPECT_EQ(s.count(EventKind::BossHit), 1u);
    // The hit closes the mouth and the cycle moves on past the window at once.
    EXPECT_NE(std::ranges::find(s.game.events, GameEvent::boss_cue(BossKind::Mandibula, 3, 7, 4)),
              s.game.events.end());
    // The remainder accepts both 0 and 6, since what matters is the entry and not whether the
    // counter has wrapped. Going from 5 health to 4 keeps stage 0, so the pause is that stage's
    // first one, 165 ticks.
    EXPECT_EQ(s.boss().cycle % 6, 0);
    EXPECT_EQ(s.boss().phase, (BossPhase{BossPhaseTag::Pausa, 165}));
}

TEST(Jaw, NoSwallowWhileUnhurtableOrOffCentre) {
    for (const bool unhurtable : {true, false}) {
        JawScene s;
        s.open(5, 10);
        s.boss().invulnerable = unhurtable ? 5 : 0;
        Dynamite& d = s.stick(7, 4);
        // Each pass breaks one condition alone: the first stick lies on the centre under an
        // unhurtable jaw, the second lies off the centre under a hurtable one.
        if (!unhurtable) d.y += 3;
        s.tick();
        EXPECT_TRUE(s.boss().pieces.empty());
        EXPECT_EQ(s.game.dynamite.size(), 1u);
    }
}

TEST(Jaw, StageZeroCycle) {
    JawScene s;
    s.put(0, 2, 10);
    s.start_at(0);
    s.tick();
    EXPECT_EQ(s.boss().phase, (BossPhase{BossPhaseTag::Pausa, 165}));
    s.start_at(FIRST_BITE);
    s.tick();
    EXPECT_EQ(s.boss().phase, (BossPhase{BossPhaseTag::Mordida, 75, 75}));
    ASSERT_EQ(s.boss().cells.size(), 6u);
    EXPECT_EQ(s.boss().cells.front(), (CellXY{2, 10})) << "the player's cell comes first";
    EXPECT_EQ(s.count(EventKind::BossAlert), 1u);
    const auto warned = jaw().warning_cells(s.game, s.boss());
    ASSERT_TRUE(warned.has_value());
    EXPECT_EQ(warned->ticks, 75);
    EXPECT_EQ(warned->total, 75);
    std::vector<DangerWindow> danger;
    jaw().add_danger_cells(s.game, s.boss(), danger);
    ASSERT_EQ(danger.size(), 6u);
    // The danger begins when the strike falls, 75 ticks from now, and lasts until tick 87, so a
    // cell is not yet free at the moment of the strike.
    EXPECT_EQ(danger[0].first, 75);
    EXPECT_EQ(danger[0].last, 87);
    // The strike downs the player who stayed, then the marks stay 50 ticks.
    s.game.events.clear();
    s.ticks(75);
    EXPECT_FALSE(s.game.players[0].standing());
    EXPECT_EQ(s.count(EventKind::BossCue), 6u);
    EXPECT_EQ(s.boss().cells.size(), 6u);
    EXPECT_EQ(s.boss().phase.tag, BossPhaseTag::Pausa) << "the next entry, a short pause";
    // The marked cells outlive the bite phase and are cleared during the pause that follows, so
    // cells being present does not mean that a bite is still coming.
    s.ticks(50);
    EXPECT_TRUE(s.boss().cells.empty());
    // The long pause and the opening.
    s.start_at(LONG_PAUSE);
    s.tick();
    EXPECT_EQ(s.boss().phase, (BossPhase{BossPhaseTag::Pausa, 270}));
    s.start_at(OPENING);
    s.game.events.clear();
    s.tick();
    EXPECT_EQ(s.boss().phase, (BossPhase{BossPhaseTag::Abre, 60, 60}));
    EXPECT_EQ(s.count(EventKind::BossWarning), 1u);
    s.ticks(60);
    EXPECT_EQ(s.boss().phase, (BossPhase{BossPhaseTag::Aberta, 270, 270}));
    EXPECT_EQ(s.count(EventKind::BossExposed), 1u);
    s.ticks(270);
    // The window ends in a pause of one tick, which lets the next entry start through the same
    // path as after any other pause.
    EXPECT_EQ(s.boss().phase, (BossPhase{BossPhaseTag::Pausa, 1}));
}

TEST(Jaw, TheMouthStaysShutWhileTheLeversMoveOrTheBeltsRunBack) {
    for (const bool levers : {true, false}) {
        JawScene s;
        s.start_at(OPENING);
        if (levers) {
            // Forty ticks remain, so the levers are still moving when the opening is tried on the
            // next tick. The other pass leaves them still and reverses the belts instead.
            jaw_lever_ticks(s.boss()) = 40;
        } else {
            s.belts().reversed = 1;
        }
        s.tick();
        EXPECT_EQ(s.boss().phase, (BossPhase{BossPhaseTag::Pausa, JAW_RETRY_TICKS}));
        EXPECT_EQ(jaw_failed_moves(s.boss()), 1);
        EXPECT_EQ(s.boss().cycle, OPENING) << "the same entry is tried again";
    }
}

TEST(Jaw, ABiteWithoutThreeFairCellsIsSkippedAfterEightPauses) {
    JawScene s;
    for (int32_t r = 1; r < s.game.height - 1; ++r) {
        for (int32_t c = 1; c < s.game.width - 1; ++c) {
            // Leaves (1, 10) and (2, 10) as the only plain floor inside the border, one cell short
            // of the three a bite needs.
            if (s.game.cell_at(c, r).kind() == CELL_FLOOR && !(r == 10 && c <= 2)) {
                s.game.cells[cell_index(c, r, s.game.width)] = Cell::empty_crate();
            }
        }
    }
    s.put(0, 1, 10);
    s.start_at(FIRST_BITE);
    int pauses = 0;
    // The loop ends once the cycle passes the bite. The limit of 400 ticks keeps a jaw that never
    // gives up from hanging the test, and the eight retry pauses must fit within it.
    for (int i = 0; i < 400 && s.boss().cycle <= FIRST_BITE; ++i) {
        // Read before the tick: one tick left means an entry is tried during it. Eight tries end
        // in a retry pause, and the ninth moves on to entry 2, which the check on the cycle leaves
        // out of the count.
        const bool starting = s.boss().phase.ticks == 1;
        s.tick();
        if (starting && s.boss().cycle == FIRST_BITE) {
            EXPECT_EQ(s.boss().phase, (BossPhase{BossPhaseTag::Pausa, JAW_RETRY_TICKS}));
            ++pauses;
        }
    }
    EXPECT_EQ(pauses, 8);
    EXPECT_EQ(s.boss().cycle, FIRST_BITE + 1);
    EXPECT_EQ(s.count(EventKind::BossAlert), 0u);
}

TEST(Jaw, StageOneReversesTheBeltsEightyTicksIntoTheWindow) {
    JawScene s;
    s.open(3);
    s.game.events.clear();
    // The levers take 60 ticks, so they must start 20 ticks into the window for the belts to turn
    // at 80. The 21st tick starts them and the 81st turns the belts.
    s.ticks(20);
    EXPECT_EQ(jaw_lever_ticks(s.boss()), 0);
    s.tick();
    EXPECT_EQ(jaw_lever_ticks(s.boss()), LEVER_MOVE_TICKS);
    EXPECT_NE(std::ranges::find(s.game.events, GameEvent::boss_cue(BossKind::Mandibula, 6, 1, 6)),
              s.game.events.end());
    s.ticks(59);
    EXPECT_EQ(s.belts().reversed, 0);
    s.tick();
    EXPECT_EQ(s.belts().reversed, 1);
    EXPECT_NE(std::ranges::find(s.game.events, GameEvent::at(EventKind::BeltsReversed, 1, 6)),
              s.game.events.end());
    // A reversed belt carries a stick away: no cell of it scores.
    EXPECT_EQ(jaw().bot_cell_score(s.game, s.boss(), s.def(), 7, 7), 0);
    // The window's end sets the belts back 60 ticks later.
    s.ticks(189);
    EXPECT_EQ(s.boss().phase, (BossPhase{BossPhaseTag::Pausa, 1}));
    EXPECT_EQ(jaw_lever_ticks(s.boss()), LEVER_MOVE_TICKS);
    EXPECT_EQ(jaw_lever_target(s.boss()), LEVERS_NORMAL);
    s.belts().lock = 0;  // the match step counts the lock down, not the jaw
    s.ticks(60);
    EXPECT_EQ(s.belts().reversed, 0);
}

TEST(Jaw, StageTwoBitesWithTheMouthOpen) {
    JawScene s;
    s.put(0, 2, 10);
    s.open(1);
    s.belts().lock = 0;
    s.ticks(75);
    EXPECT_EQ(jaw_bite_ticks(s.boss()), 0);
    // The levers moved at tick 5 and were done at 65; the bite is marked at 75.
    s.tick();
    // The bite has its own counter because the phase has to stay Aberta while it runs. It is
    // marked on the 76th tick and strikes on the 151st, 75 ticks later.
    EXPECT_EQ(jaw_bite_ticks(s.boss()), 75);
    EXPECT_EQ(s.boss().cells.front(), (CellXY{2, 10}));
    s.ticks(74);
    EXPECT_TRUE(s.game.players[0].standing());
    s.tick();
    EXPECT_FALSE(s.game.players[0].standing()) << "struck at tick 150";
    EXPECT_EQ(s.boss().phase.tag, BossPhaseTag::Aberta);
}

TEST(Jaw, AHitThatChangesTheStageStartsItsCycle) {
    JawScene s;
    s.open(4, 30);
    damage_boss_at_cell(s.game, s.boss(), s.def(), 1, 7, 3, 0, HIT_BLAST);
    EXPECT_EQ(s.boss().health, 3);
    EXPECT_EQ(s.boss().stage, 1);
    // The hit sets the new stage at once but leaves the cycle just before its start. The next tick
    // steps 255 round to 0 and begins stage 1 with its first pause.
    EXPECT_EQ(s.boss().cycle, 255);
    EXPECT_NE(std::ranges::find(s.game.events, GameEvent::boss_stage(1)), s.game.events.end());
    s.tick();
    EXPECT_EQ(s.boss().cycle, 0);
    EXPECT_EQ(s.boss().phase, (BossPhase{BossPhaseTag::Pausa, 165}));
}

TEST(Jaw, CellScoresForTheBots) {
    struct Case {
        const char* what;
        BossPhase phase;
        uint8_t cycle;
        CellXY at;
        // The cycle tells what a pause leads to: during entry 4 the opening is next, so 40 ticks
        // left already score, while during entry 0 a bite is next and the same 40 score nothing.
        int32_t score;
    };
    using T = BossPhaseTag;
    const Case cases[] = {
        {"row 7 with 141 window ticks left", {T::Aberta, 141, 270}, OPENING, {7, 7}, 260},
        {"row 7 with 140 left", {T::Aberta, 140, 270}, OPENING, {7, 7}, 0},
        {"in the throat", {T::Aberta, 50, 270}, OPENING, {6, 4}, 260},
        {"off the belts", {T::Aberta, 200, 270}, OPENING, {5, 7}, 0},
        {"while the mouth opens", {T::Abre, 30, 60}, OPENING, {8, 6}, 260},
        {"a pause before the opening", {T::Pausa, 40, 0}, LONG_PAUSE, {7, 7}, 260},
        {"a long wait before the opening", {T::Pausa, 200, 0}, LONG_PAUSE, {7, 7}, 0},
        {"a pause before a bite", {T::Pausa, 40, 0}, 0, {7, 7}, 0},
        {"a bite", {T::Mordida, 40, 75}, FIRST_BITE, {7, 7}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        JawScene s;
        s.boss().phase = c.phase;
        s.boss().cycle = c.cycle;
        EXPECT_EQ(jaw().bot_cell_score(s.game, s.boss(), s.def(), c.at.x, c.at.y), c.score);
    }
    JawScene s;
    // This leaves 260 ticks, well above the 141 that still score on row 7, so the zeros below come
    // from the belts and the swallowed stick alone.
    s.open(5, 10);
    s.belts().reversed = 1;
    EXPECT_EQ(jaw().bot_cell_score(s.game, s.boss(), s.def(), 7, 7), 0) << "reversed belts";
    s.belts().reversed = 0;
    s.boss().pieces = {BossPiece{7, 10, 0, 3}};
    EXPECT_EQ(jaw().bot_cell_score(s.game, s.boss(), s.def(), 7, 7), 0) << "one swallowed";
}

// The pilot's seed and the most steps it gets to win.
constexpr uint64_t MANDIBULA_PILOT_SEED = 11;

TEST(JawFight, ThePilotsTapeIsTheOneCommitted) {
    testing::expect_pilot_records_committed_tape("mandibula", testing::mandibula_pilot(),
                                                 MANDIBULA_PILOT_SEED);
}

TEST(JawFight, TheTapeBeatsTheJaw) {
    const auto replay = testing::replay_committed_boss_tape("mandibula");
    // The replay is optional, so the test must stop here before it is dereferenced.
    ASSERT_TRUE(replay.has_value());
    const testing::BossReplay& r = *replay;
    // Stage 0 after the intro: short pause, bite, short pause, bite, pause, opening.
    using T = BossPhaseTag;
    const std::vector<BossPhase> first = {
        {T::Entrada, 150},    {T::Pausa, 165}, {T::Mordida, 75, 75}, {T::Pausa, 165},
        {T::Mordida, 75, 75}, {T::Pausa, 270}, {T::Abre, 60, 60},    {T::Aberta, 270, 270}};
    ASSERT_GE(r.phases.size(), first.size());
    // Starts at 1, so the intro in the list is there for reading and is not compared. The size
    // check above keeps the indexing in range.
    for (size_t i = 1; i < first.size(); ++i) EXPECT_EQ(r.phases[i], first[i]) << i;
    // Health in percent as each stage begins. With 5 health, 60 is 3 left and 20 is 1 left.
    EXPECT_EQ(r.health_at_stage, (std::vector<uint8_t>{100, 60, 20}));
    // From stage 1 the jaw flips the belts itself, 80 ticks into its windows.
    EXPECT_GE(std::ranges::count(r.events, GameEvent::at(EventKind::BeltsReversed, 1, 6)), 2);
    // The hashes cover the whole end state and the whole event list. They tell that something
    // changed but not what, so look at the phase and stage checks first when they differ.
    EXPECT_EQ(testing::state_hash(r.end), 0x8a21a2691dfe8d0cu);
    EXPECT_EQ(testing::events_hash(r.events), 0x8300ec417e8fa66fu);
}

TEST(JawFight, FourIdlePlayersOnHardLose) {
    EXPECT_EQ(testing::idle_fight_outcome("mandibula", Difficulty::Hard, 4, 3, 60'000),
              LevelOutcome::Failed);
}

TEST(JawFight, FourBotsKeepMoving) {
    const testing::BotFight run =
        testing::watch_bots("mandibula", 5, testing::bot_watch_ticks(), 600);
    // Comparing with an empty list, rather than asking whether it is empty, makes a failure print
    // the stalls themselves.
    EXPECT_EQ(run.stalls, std::vector<std::string>{});
}

}  // namespace
}  // namespace dunavrel_core
