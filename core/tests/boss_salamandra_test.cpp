// The steam salamander: its posts and strips on the shipped arena, its planner's timings,
// refusals and vent anchor, its hurt rule and queries, and its fight from its level by the
// scripted pilot's tape, by idle players and by bots.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/src/campaign/boss/hits.hpp"
#include "core/src/campaign/boss/level_boss.hpp"
#include "core/src/campaign/chefes/salamandra/salamandra.hpp"
#include "core/src/maps/arena_tricks.hpp"
#include "core/src/match/tick.hpp"
#include "core/src/state/game_map.hpp"
#include "core/src/state/grid_queries.hpp"
#include "core/src/state/units.hpp"
#include "core/tests/support/boss_pilots/fight_checks.hpp"
#include "core/tests/support/boss_pilots/salamandra_pilot.hpp"
#include "core/tests/support/boss_scene.hpp"
#include "core/tests/support/builders.hpp"
#include "core/tests/support/state_hash.hpp"

namespace dunavrel_core {
namespace {

using V = std::vector<CellXY>;

// The salamander's level in play past its countdown, the boss on its first post between moves
// and the player out of every strip.
struct SalamanderScene : testing::BossScene {
    // The base class's `def()` must be named in full here, because the copy held in `def` hides
    // it. Tests edit that copy and hand it to the planner, so the level's own definition stays as
    // loaded. The 500-tick pause keeps the boss from starting a move before a test asks for one.
    SalamanderScene() : BossScene("salamandra"), def(BossScene::def()) {
        boss().phase = {BossPhaseTag::Pausa, 500, 500};
        put(0, 1, 10);
    }
    const BossBehaviour& salamander() { return salamandra_behaviour(); }
    // Moves the body without a leap. Position is kept in fine units, so the cell goes through
    // `cell_centre`, and `facing` and `heading` are turned together so that they cannot disagree.
    void stand_at(CellXY post, Direction facing) {
        boss().x = cell_centre(post.x);
        boss().y = cell_centre(post.y);
        boss().facing = boss().heading = facing;
    }
    // Calls the planner directly, so a test sees the phase it chose before any tick has counted it
    // down.
    void plan(uint8_t difficulty = 1) { salamandra_plan_move(game, boss(), def, difficulty); }
    void tick() { salamandra_tick(game, boss(), def, 1); }
    // The cycle's entry `at` of stage 0 replaced by a move of our own.
    void use_move(size_t at, file::MoveDef move) {
        // Overwrites one name in the cycle and leaves its neighbours alone, so `at` must be an
        // entry that stage 0 already has. Pointing `cycle` at it makes the next `plan()` read this
        // move.
        def.stages[0].ciclo[at] = "ours";
        def.moves["ours"] = std::move(move);
        boss().cycle = static_cast<uint8_t>(at);
    }
    BossDef def;  // the level's, for a test to change
};

TEST(SalamanderGeometry, TheShippedPostsFaceTheirVents) {
    SalamanderScene s;
    const std::vector<SalamandraPost> posts = salamandra_posts(game_map_def(s.game), s.def);
    // In each row the second cell lies two cells ahead of the post and the third two cells behind
    // it: from (7, 3) facing Down these are (7, 5) and (7, 1).
    EXPECT_EQ(posts, (std::vector<SalamandraPost>{
                         {{7, 3}, {7, 5}, {7, 1}, Direction::Down},
                         {{11, 7}, {9, 7}, {13, 7}, Direction::Left},
                         {{3, 7}, {5, 7}, {1, 7}, Direction::Right},
                     }));
    EXPECT_FALSE(salamandra_post_at(game_map_def(s.game), 7, 7).has_value())
        << "no vent two cells from the middle";
    EXPECT_EQ(s.boss().facing, Direction::Down) << "the start post turns the body to its vent";
}

TEST(SalamanderGeometry, TheBreathFromTheRightPostSkipsSolidCellsAndGoesOn) {
    SalamanderScene s;
    s.stand_at({11, 7}, Direction::Left);
    // The wall stands in the middle of the strip, so a breath that stopped at the first solid cell
    // would lose columns 6 and 5 as well.
    s.game.cells[cell_index(7, 7, s.game.width)] = Cell::wall();
    V want;
    // The body covers columns 10 to 12, so the strip starts at column 9 and its 5 columns end at
    // column 5. Three rows make 15 cells, 14 without the wall. The vectors are compared in order:
    // nearest column first, then top row to bottom.
    for (int32_t col = 9; col >= 5; --col) {
        for (int32_t row = 6; row <= 8; ++row) {
            if (col != 7 || row != 7) want.push_back({col, row});
        }
    }
    EXPECT_EQ(salamandra_breath_cells(s.game, s.boss(), 5), want);
}

TEST(SalamanderPlanner, APauseFollowsTheDifficulty) {
    // A pause of 60 ticks is scaled by the difficulty: 60 * 1.25 = 75, 60 unchanged, and 60 * 0.85
    // = 51. Both the remaining and the total ticks carry the scaled value.
    const std::vector<std::pair<uint8_t, uint16_t>> cases = {{0, 75}, {1, 60}, {2, 51}};
    for (const auto& [difficulty, ticks] : cases) {
        SalamanderScene s;
        s.use_move(0, file::Pausa{60});
        s.plan(difficulty);
        EXPECT_EQ(s.boss().phase, (BossPhase{BossPhaseTag::Pausa, ticks, ticks}))
            << "difficulty " << int{difficulty};
    }
}

TEST(SalamanderPlanner, TheFirstLeapsGoRoundThePostsAndTurnTheBody) {
    SalamanderScene s;
    s.use_move(0, file::Salto{75, 60, 24});
    // With a single entry in the cycle each call of `plan()` finds the leap again, however the
    // cycle index moves on.
    s.def.stages[0].ciclo = {"ours"};
    std::vector<std::pair<CellXY, Direction>> landed;
    for (int leap = 0; leap < 3; ++leap) {
        s.plan();
        ASSERT_EQ(s.boss().phase.tag, BossPhaseTag::Agacha);
        // The bound is the crouch of 75 ticks plus the flight of 60. A landing that comes late
        // leaves the loop in another phase and fails the assertion below.
        for (int t = 0; t < 75 + 60 && s.boss().phase.tag != BossPhaseTag::Pousa; ++t) s.tick();
        ASSERT_EQ(s.boss().phase, (BossPhase{BossPhaseTag::Pousa, 24, 24}));
        landed.push_back({{cell_of(s.boss().x), cell_of(s.boss().y)}, s.boss().facing});
        // Drops the 24 ticks of landing rest, so the next leap is planned at once from the post
        // just reached. The body goes from (7, 3) to post 1, then 2, then back to 0.
        s.boss().phase = {BossPhaseTag::Pausa, 500, 500};
    }
    EXPECT_EQ(landed, (std::vector<std::pair<CellXY, Direction>>{
                          {{11, 7}, Direction::Left},
                          {{3, 7}, Direction::Right},
                          {{7, 3}, Direction::Down},
                      }));
}

TEST(SalamanderPlanner, TheLandingStrikesTheBlockAndSetsOffSticksThere) {
    SalamanderScene s;
    // The landing block is the 3x3 around (11, 7), columns 10 to 12 and rows 6 to 8. The player
    // stands on its lower edge and the stick at (10, 6) lies in its corner, so a blow on the
    // centre cell alone would miss both.
    s.put(0, 11, 8);
    s.game.players[0].helmet = true;
    s.game.dynamite.push_back(Dynamite{});
    Dynamite& d = s.game.dynamite.back();
    d.kind = DynamiteKind::AtRest;
    d.x = cell_centre(10);
    d.y = cell_centre(6);
    d.fuse = 100;
    d.owner = 0;
    d.id = 42;
    s.boss().point = CellXY{11, 7};
    // One tick of the flight is left, so the single `tick()` below is the landing. `point` holds
    // the target of the leap and has to be set before it.
    s.boss().phase = {BossPhaseTag::Salto, 1, 60};
    s.tick();
    EXPECT_FALSE(s.game.players[0].helmet) << "the helmet takes the blow";
    EXPECT_TRUE(s.game.players[0].standing());
    // The fuse falls from 100 straight to 0 in one tick, which an ordinary countdown could not do.
    EXPECT_EQ(s.game.dynamite.back().fuse, 0);
    EXPECT_FALSE(s.boss().point.has_value());
    EXPECT_FALSE(s.salamander().covers_cell(s.boss(), 11, 7) &&
                 s.boss().phase.tag == BossPhaseTag::Salto);
}

TEST(SalamanderPlanner, TwoSteamCellsAreRefusedAndEightRefusalsSkipTheMove) {
    SalamanderScene s;
    for (int32_t row = 1; row < s.game.height - 1; ++row) {
        for (int32_t col = 1; col < s.game.width - 1; ++col) {
            // Only (1, 10), where the player stands, and (13, 10) stay floor. The border is left
            // out of the loops, and cells that are not floor keep their kind.
            const bool kept = (col == 1 || col == 13) && row == 10;
            if (s.game.cell_at(col, row).kind() == CELL_FLOOR && !kept) {
                s.game.cells[cell_index(col, row, s.game.width)] = Cell::empty_crate();
            }
        }
    }
    s.use_move(1, file::Bolas{6, 75});
    s.plan();
    // A refusal is a pause of 30 ticks with the cycle index left in place, so the same move is
    // tried again when the pause ends. `aux_c` counts the refusals.
    EXPECT_EQ(s.boss().phase, (BossPhase{BossPhaseTag::Pausa, 30, 30}));
    EXPECT_EQ(s.boss().aux_c, 1);
    // The count starts at 1 because `plan()` above was already refused once.
    int refusals = 1;
    while (s.boss().cycle == 1 && refusals < 20) {
        // Cutting the pause to its last tick makes each pass of the loop one new attempt. Seven
        // more passes leave the cycle at 1 and bring the count to 8; the next one moves it to 2
        // and is not counted. The limit of 20 ends the loop if the move is never skipped.
        s.boss().phase.ticks = 1;
        s.tick();
        if (s.boss().cycle == 1) ++refusals;
    }
    EXPECT_EQ(refusals, 8);
    EXPECT_EQ(s.boss().cycle, 2);
}

TEST(SalamanderVents, TheAnchorMakesTheLandingVentEruptInsideTheColdWindow) {
    SalamanderScene s;
    EXPECT_EQ(salamandra_vent_cycle(s.boss(), s.def).period, 480u);
    EXPECT_EQ(salamandra_vent_cycle(s.boss(), s.def).offset, 240u) << "no anchor yet";
    s.game.tick = 1000;
    s.boss().cycle = 3;  // the leap before the cooling
    // Planning the leap sets the anchor, so the vent cycle has to be read after this call. Read
    // before it, the offset would still be the default 240.
    s.plan();
    ASSERT_EQ(s.boss().phase.tag, BossPhaseTag::Agacha);
    const SpawnCycle c = salamandra_vent_cycle(s.boss(), s.def);
    const VentCycle cycle{c.period, c.offset};
    // The cold begins after the crouch, the flight and the landing rest: 1000 + 75 + 60 + 24 =
    // 1159. The vent then erupts 100 ticks later, at 1259, well inside a cold window of 270 ticks.
    const uint32_t cold_starts = 1000 + 75 + 60 + 24;
    // The leap goes to post 1, whose vent (9, 7) has an even column + row.
    EXPECT_EQ(ticks_to_eruption(cycle, 0, cold_starts), 100u);
}

TEST(SalamanderHurt, OnlyTheRearEdgeWhileColdAndUnlocked) {
    SalamanderScene s;
    s.boss().phase = {BossPhaseTag::Fria, 200, 270};
    const BossBehaviour& b = s.salamander();
    // The body is 3x3 around (7, 3) and faces Down, so its rear edge is row 2. The centre and the
    // front row refuse the same blast.
    EXPECT_TRUE(b.hit_test(s.boss(), s.def, 7, 2, HIT_BLAST)) << "the top row faces the niche";
    EXPECT_FALSE(b.hit_test(s.boss(), s.def, 7, 3, HIT_BLAST));
    EXPECT_FALSE(b.hit_test(s.boss(), s.def, 7, 4, HIT_BLAST));
    s.stand_at({11, 7}, Direction::Left);
    // Facing Left from (11, 7) the rear edge is column 12, and column 10 is the front.
    EXPECT_TRUE(b.weak_spot_at(s.boss(), s.def, 12, 6));
    EXPECT_FALSE(b.weak_spot_at(s.boss(), s.def, 10, 7));
    // The flag locks the weak spot even though the phase is still cold, so the cell that counted
    // two lines above no longer does.
    s.boss().flag_a = 1;
    EXPECT_FALSE(b.weak_spot_at(s.boss(), s.def, 12, 6));
}

TEST(SalamanderHurt, AHitWhileHotBreathingOrSteamingIsRefused) {
    for (const BossPhaseTag tag :
         {BossPhaseTag::Esquenta, BossPhaseTag::Sopro, BossPhaseTag::Bolas}) {
        SalamanderScene s;
        s.boss().phase = {tag, 50, 60};
        s.boss().flag_a = 1;
        const uint8_t before = s.boss().health;
        // Cell (7, 2) is on the rear edge, which takes damage in the cold, so the place of the hit
        // is not what refuses it. A refused hit costs no health but still reports one event.
        damage_boss_at_cell(s.game, s.boss(), s.def, 1, 7, 2, 0, HIT_BLAST);
        EXPECT_EQ(s.boss().health, before) << boss_phase_name(tag);
        EXPECT_EQ(s.count(EventKind::BossImmune), 1u) << boss_phase_name(tag);
    }
}

TEST(SalamanderHurt, AColdHitCrossingSixtyPercentStartsStageOneWithALeap) {
    SalamanderScene s;
    // One point above the threshold, with the division rounding down, so a hit of 1 lands at or
    // just under 60 percent. With a maximum of 10 this would be 7 falling to 6.
    s.boss().health = static_cast<uint8_t>(s.boss().max_health * 60 / 100 + 1);
    s.boss().phase = {BossPhaseTag::Fria, 200, 270};
    damage_boss_at_cell(s.game, s.boss(), s.def, 1, 7, 2, 0, HIT_BLAST);
    // The crossing cuts the cold short: 200 ticks were left, yet the body goes straight to heating
    // for 60.
    EXPECT_EQ(s.boss().phase, (BossPhase{BossPhaseTag::Esquenta, 60, 60}));
    EXPECT_EQ(s.boss().stage, 1);
    EXPECT_EQ(s.count(EventKind::BossStage), 1u);
    // The sixtieth tick both ends the heating and plans the first move of stage 1, so the crouch
    // is already there when the loop ends.
    for (int t = 0; t < 60; ++t) s.tick();
    EXPECT_EQ(s.boss().cycle, 0);
    EXPECT_EQ(s.def.stages[1].ciclo[0], "salamandra_salta");
    EXPECT_EQ(s.boss().phase.tag, BossPhaseTag::Agacha);
}

TEST(SalamanderQueries, TheBreathIsWarnedBeforeTheFireAndDangerousDuringIt) {
    SalamanderScene s;
    s.stand_at({11, 7}, Direction::Left);
    s.boss().cycle = 2;
    s.plan();
    // The 110 ticks are 80 of warning followed by 30 of fire.
    ASSERT_EQ(s.boss().phase, (BossPhase{BossPhaseTag::Sopro, 110, 110}));
    const auto w = s.salamander().warning_cells(s.game, s.boss());
    ASSERT_TRUE(w.has_value());
    EXPECT_EQ(w->ticks, 80);
    EXPECT_EQ(w->total, 80);
    std::vector<DangerWindow> danger;
    s.salamander().add_danger_cells(s.game, s.boss(), danger);
    ASSERT_EQ(danger.size(), s.boss().cells.size());
    // Danger windows count from now: the fire reaches a cell in 80 ticks and leaves it at 110.
    // There is one window for each breath cell.
    EXPECT_EQ(danger[0].first, 80);
    EXPECT_EQ(danger[0].last, 110);
    // With 30 ticks left the warning is used up and the fire begins, so there is nothing more to
    // warn of.
    s.boss().phase.ticks = 30;
    EXPECT_FALSE(s.salamander().warning_cells(s.game, s.boss()).has_value());
}

TEST(SalamanderQueries, InTheAirItCoversNothing) {
    SalamanderScene s;
    EXPECT_TRUE(s.salamander().covers_cell(s.boss(), 7, 3));
    // Halfway through the flight the position still reads (7, 3), so it is the phase that empties
    // the cell.
    s.boss().phase = {BossPhaseTag::Salto, 30, 60};
    EXPECT_FALSE(s.salamander().covers_cell(s.boss(), 7, 3));
}

TEST(SalamanderQueries, TheTimingTestWantsTheThrowAndTheBlastInTheWindow) {
    // Each refused case below differs from the accepted one in a single value: the second
    // argument, the forecast's kind, or its start of 100 ticks.
    const ColdForecast soon{1, 100, 270, COLD_SOON};
    EXPECT_TRUE(salamandra_timer_window(soon, 100, 480, 0));
    EXPECT_FALSE(salamandra_timer_window(soon, 60, 480, 0)) << "thrown before it is armed";
    EXPECT_FALSE(salamandra_timer_window({1, 100, 270, COLD_LATER}, 100, 480, 0));
    EXPECT_FALSE(salamandra_timer_window({1, 200, 270, COLD_SOON}, 100, 480, 0))
        << "it would go off before the cold window";
    EXPECT_EQ(salamandra_scan_next(soon, 150, 480), 8) << "the eruption 80 ticks after laying";
}

constexpr uint64_t SALAMANDRA_PILOT_SEED = 11;

TEST(SalamanderFightFromItsLevel, ThePilotsTapeIsTheOneCommitted) {
    // Records the pilot afresh and compares it with the stored tape. A change to the pilot, the
    // seed or the rules it plays under can make the two differ.
    testing::expect_pilot_records_committed_tape("salamandra", testing::salamandra_pilot(),
                                                 SALAMANDRA_PILOT_SEED);
}

TEST(SalamanderFightFromItsLevel, TheTapeBeatsTheSalamander) {
    const auto replay = testing::replay_committed_boss_tape("salamandra");
    ASSERT_TRUE(replay.has_value());
    const testing::BossReplay& r = *replay;
    // Stage 0: steam balls, leap, breath, leap, cold.
    const std::vector<BossPhaseTag> tags = r.tags();
    const std::vector<BossPhaseTag> stage0 = {
        BossPhaseTag::Entrada, BossPhaseTag::Bolas, BossPhaseTag::Agacha, BossPhaseTag::Salto,
        BossPhaseTag::Pousa,   BossPhaseTag::Sopro, BossPhaseTag::Agacha, BossPhaseTag::Salto,
        BossPhaseTag::Pousa,   BossPhaseTag::Fria};
    // The tags are cut to the length of `stage0` below, which would run past the end if the fight
    // had fewer phases.
    ASSERT_GE(tags.size(), stage0.size());
    EXPECT_EQ(std::vector<BossPhaseTag>(tags.begin(), tags.begin() + stage0.size()), stage0);
    EXPECT_EQ(r.phases.back().tag, BossPhaseTag::Morte);
    // The hashes pin the end state and the whole run of events, so a change in behaviour shows
    // here even when the tape still wins.
    EXPECT_EQ(testing::state_hash(r.end), 0x7b7d47cb9b111e4cu);
    EXPECT_EQ(testing::events_hash(r.events), 0x972b3ae1ce1b339cu);
}

// The landing blocks and the breath strips of stage 0 never reach the spawn rows; its opening
// steam balls fall on the players' own cells, and idle players lose to them.
TEST(SalamanderFightFromItsLevel, FourIdlePlayersOnHardFallToTheSteamBalls) {
    const testing::IdleRun run = testing::idle_fight("salamandra", Difficulty::Hard, 4, 3, 60'000);
    EXPECT_EQ(run.outcome, LevelOutcome::Failed);
    // Returns the first matching event, or `end()` when there is none. The iterators come from one
    // list in order of time, so comparing two of them compares when the events happened.
    const auto first = [&](auto match) { return std::ranges::find_if(run.events, match); };
    const auto died = first([](const GameEvent& e) { return e.kind == EventKind::PlayerDied; });
    const auto salamander_cue = [&](SalamandraCue c) {
        return first([c](const GameEvent& e) {
            return e.kind == EventKind::BossCue && e.cue() == static_cast<uint8_t>(c);
        });
    };
    // Needed before the comparisons: without a death `died` would be `end()`, and the last check
    // would pass on any warning at all. A landing or a breath that never came is also `end()` and
    // counts as later than the death.
    ASSERT_NE(died, run.events.end());
    EXPECT_LT(died, salamander_cue(SalamandraCue::Lands)) << "before the first landing";
    EXPECT_LT(died, salamander_cue(SalamandraCue::Fire)) << "before the first breath";
    EXPECT_LT(salamander_cue(SalamandraCue::Warns), died) << "after the steam is warned";
}

TEST(SalamanderFightFromItsLevel, FourBotsKeepMoving) {
    // Comparing with an empty list, not just its size, prints the stalls themselves when the test
    // fails.
    EXPECT_EQ(testing::watch_bots("salamandra", 5, testing::bot_watch_ticks(), 600).stalls,
              std::vector<std::string>{});
}

}  // namespace
}  // namespace dunavrel_core
