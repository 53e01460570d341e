// The mother of the mine, second half: its tick with impacts, core window and hands, its hits,
// molts and defeat, its warnings and advice to the bots, and its whole fight from its level by
// the pilot's tape, by idle players and by bots.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/src/campaign/boss/hits.hpp"
#include "core/src/campaign/boss/level_boss.hpp"
#include "core/src/campaign/boss/table.hpp"
#include "core/src/campaign/campaign_run.hpp"
#include "core/src/campaign/chefes/mae_kovarna/mae_kovarna.hpp"
#include "core/src/campaign/chefes/mae_kovarna/modules.hpp"
#include "core/src/campaign/chefes/mae_kovarna/records.hpp"
#include "core/src/campaign/tape.hpp"
#include "core/src/maps/arena_tricks.hpp"
#include "core/src/match/step.hpp"
#include "core/src/rules/dynamite.hpp"
#include "core/src/state/level_state.hpp"
#include "core/tests/support/boss_pilots/fight_checks.hpp"
#include "core/tests/support/boss_pilots/mae_kovarna_pilot.hpp"
#include "core/tests/support/boss_scene.hpp"
#include "core/tests/support/builders.hpp"
#include "core/tests/support/state_hash.hpp"

namespace dunavrel_core {
namespace {

using namespace kovarna_phase;
using Ar = ArenaIndex;

// Tests that go through this reach the boss the way the general boss code does, by its interface;
// the kovarna_ functions are called directly.
const BossBehaviour& mother() {
    return mae_kovarna_behaviour();
}

// The final hall past its countdown, the boss resting in a pause in the neutral hall, the
// players unshielded at their starts.
struct MotherScene : testing::BossScene {
    explicit MotherScene(uint8_t people = 1) : BossScene("mae-kovarna", {.people = people}) {
        boss().phase = {Pause, 100, 100};
    }
    void install(ArenaIndex trick) {
        // A trick without a module in the level's definition gives null here and is installed with
        // variant 0, which also lets a test install NO_TRICK.
        const ModuleDef* m = module_of(def(), trick);
        install_module(game, boss(), trick, m ? m->variant : 0);
        // Installing may raise events of its own. Dropping them lets a test count from zero.
        game.events.clear();
    }
    // The core of the installed module open, `elapsed` ticks in, at its visit's last entry.
    void open_core(uint16_t total = 240, uint16_t elapsed = 0) {
        // Call this after install(), because the move list belongs to the installed module. On the
        // list's last entry the visit ends with this core, so what follows is the swap to another
        // module and not one more attack.
        boss().cycle = static_cast<uint8_t>(module_move_list(boss(), def()).size() - 1);
        // Phases count down, so open_core(240, 10) leaves 230 of 240 ticks.
        boss().phase = {Core, static_cast<uint16_t>(total - elapsed), total};
    }
    // The boss's tick alone: fuses do not burn and players do not move, so a fuse that changes was
    // changed by the boss.
    void tick() { kovarna_tick(game, boss(), def(), 1); }
    void ticks(int n) {
        for (int i = 0; i < n; ++i) tick();
    }
    void hit(CellXY at, HitKind kind) {
        // The source is 0, so the hit counts as the first player's and passes as an owned one.
        damage_boss_at_cell(game, boss(), def(), 1, at.x, at.y, 0, kind);
    }
    Dynamite& stick(int32_t col, int32_t row, DynamiteKind kind = DynamiteKind::AtRest,
                    uint8_t owner = 0) {
        Dynamite d = new_stick(game, col, row);
        d.kind = kind;
        d.owner = owner;
        d.fuse = FUSE_TICKS;
        d.power = 2;
        game.dynamite.push_back(d);
        // The reference points into the vector and may dangle after the next stick is added. Use
        // it at once, or keep the id as the hot springs test does.
        return game.dynamite.back();
    }
    bool cue(uint8_t c, CellXY where) const {
        // A cue matches only with the right number and the exact cell, so the tests also pin where
        // it is shown.
        return std::ranges::find(game.events, GameEvent::boss_cue(BossKind::MaeKovarna, c, where.x,
                                                                  where.y)) != game.events.end();
    }
    size_t pieces(KovarnaPieceKind kind) const {
        return static_cast<size_t>(
            std::ranges::count_if(std::get<LevelState>(game.mode_state).boss->pieces,
                                  [&](const BossPiece& p) { return piece_is(p, kind); }));
    }
};

// The core is three cells wide in row 5. Row 6 is already outside it, which several tests use as
// their near miss.
constexpr CellXY CORE_LEFT{6, 5};
constexpr CellXY CORE_MIDDLE{7, 5};
constexpr CellXY CORE_RIGHT{8, 5};
// Cues that concern the whole boss are given at this one cell, just below the middle of the core,
// wherever the hit landed.
constexpr CellXY CUE_CELL{7, 6};

// --- Hits ------------------------------------------------------------------------------------

TEST(KovarnaHits, EachModuleCountsItsOwnKindOfHit) {
    MotherScene s;
    // Compares addresses: the table must hand out this very object, not an equal one.
    EXPECT_EQ(built_in_boss_behaviour(BossKind::MaeKovarna), &mother());
    EXPECT_EQ(kovarna_core_cells(s.boss()),
              (std::array<CellXY, 3>{CORE_LEFT, CORE_MIDDLE, CORE_RIGHT}));
    struct Case {
        uint16_t trick;
        std::array<bool, 4> counts;  // kinds 0 to 3
    };
    const Case cases[] = {
        {0, {true, true, true, true}},    {1, {false, true, false, false}},
        {2, {true, true, true, true}},    {3, {true, true, true, true}},
        {4, {false, false, true, false}}, {5, {false, false, false, true}},
        {6, {false, false, false, true}}, {7, {false, false, false, true}},
        {8, {true, true, true, true}},    {12, {true, true, true, true}},
    };
    for (const Case& c : cases) {
        // The hit test takes the module from this field, so setting it is enough. A real
        // installation would also change the hall, which this table does not need.
        s.boss().aux_a = c.trick;
        for (HitKind kind = 0; kind < 4; ++kind) {
            SCOPED_TRACE(::testing::Message() << "trick " << c.trick << " kind " << int(kind));
            // Set again for each kind, because the end of the loop body leaves the phase in Crack.
            s.boss().phase = {Core, 100, 240};
            EXPECT_EQ(mother().hit_test(s.boss(), s.def(), CORE_MIDDLE.x, CORE_MIDDLE.y, kind),
                      c.counts[kind]);
            EXPECT_FALSE(mother().hit_test(s.boss(), s.def(), 5, 5, kind)) << "beside the core";
            EXPECT_FALSE(mother().hit_test(s.boss(), s.def(), 7, 6, kind)) << "below the core";
            s.boss().phase = {Crack, 30, 60};
            EXPECT_FALSE(mother().hit_test(s.boss(), s.def(), CORE_MIDDLE.x, CORE_MIDDLE.y, kind))
                << "the core is shut";
            // The weak spot follows the same window as the hit test: while the core is shut there
            // is none to point at.
            EXPECT_FALSE(mother().weak_spot_at(s.boss(), s.def(), CORE_MIDDLE.x, CORE_MIDDLE.y));
        }
    }
}

TEST(KovarnaHits, AnOrdinaryBlastOnThePowderCoreIsImmuneAndTheBarrelHits) {
    MotherScene s;
    s.install(Ar::Paiol);
    s.open_core();
    s.hit(CORE_MIDDLE, HIT_BLAST);
    EXPECT_EQ(s.count(EventKind::BossImmune), 1u);
    // A refused hit costs no health and, as the phase check shows, does not close the window
    // either, so the right kind can still land in the same opening.
    EXPECT_EQ(s.boss().health, 10);
    EXPECT_EQ(s.boss().phase.tag, Core);
    // The barrel of the fixture, lit by a stick below it, goes off in front of the open core.
    s.game.events.clear();
    // With one tick of fuse the stick goes off at once, and its blast is what sets off the barrel.
    s.stick(7, 9).fuse = 1;
    bool hit = false;
    for (int i = 0; i < 60 && !hit; ++i) {
        // Needs the full match step: the blast, the barrel it lights and the hit on the boss pass
        // through the match's dynamite rules, which the boss's tick alone does not run.
        step_match(s.game);
        hit = s.count(EventKind::BossHit) > 0;
        // Events are cleared after each step without a hit and kept on the step that has one, so
        // the count refers to that step alone.
        if (!hit) s.game.events.clear();
    }
    ASSERT_TRUE(hit);
    EXPECT_EQ(s.boss().health, 8) << "a barrel's charge costs two";
    EXPECT_EQ(s.boss().phase.tag, Shift) << "the hit swaps to the other module";
    // During a swap this field holds the module that is coming in.
    EXPECT_EQ(s.boss().aux_f, static_cast<uint16_t>(Ar::Britagem));
    // The core is shut now: a second hit in the same window is impossible.
    EXPECT_FALSE(mother().hit_test(s.boss(), s.def(), CORE_MIDDLE.x, CORE_MIDDLE.y, HIT_CHARGE));
}

TEST(KovarnaHits, SpecialBlastsOfTheCartTheCageAndTheGeyser) {
    MotherScene s;
    s.install(Ar::Ramal);
    // On the rail spur a stick counts when it rides the cart. The next one, at rest in the cell
    // beside, does not.
    EXPECT_TRUE(kovarna_special_blast_at(s.game, s.boss(), s.stick(5, 6, DynamiteKind::OnTrolley)));
    EXPECT_FALSE(kovarna_special_blast_at(s.game, s.boss(), s.stick(4, 6)));
    s.game.dynamite.clear();
    s.install(Ar::Gaiolas);
    // With the cages it is the place that counts: a stick at rest on (2, 8) is special, one cell
    // to the right it is not.
    EXPECT_TRUE(kovarna_special_blast_at(s.game, s.boss(), s.stick(2, 8)));
    EXPECT_FALSE(kovarna_special_blast_at(s.game, s.boss(), s.stick(3, 8)));
    s.game.dynamite.clear();
    // The hot springs track every stick seen in flight, until it is gone.
    s.install(Ar::Termal);
    // The id is kept instead of the reference, since adding the next stick may move the vector.
    const int32_t flying = s.stick(7, 9, DynamiteKind::FlyUp).id;
    s.stick(3, 9);
    s.tick();
    EXPECT_EQ(s.pieces(KovarnaPieceKind::TrackedCharge), 1u);
    // The stick has landed but stays tracked. Having flown is what makes its blast special, so the
    // second stick, which stayed on the floor all along, does not qualify.
    s.game.dynamite[0].kind = DynamiteKind::AtRest;
    s.tick();
    EXPECT_TRUE(kovarna_special_blast_at(s.game, s.boss(), s.game.dynamite[0]));
    EXPECT_FALSE(kovarna_special_blast_at(s.game, s.boss(), s.game.dynamite[1]));
    // Once the stick is gone, its piece must go on the next tick, or the list would keep a record
    // of a stick that no longer exists.
    std::erase_if(s.game.dynamite, [&](const Dynamite& d) { return d.id == flying; });
    s.tick();
    EXPECT_EQ(s.pieces(KovarnaPieceKind::TrackedCharge), 0u);
    // Other modules have no special blast, and track nothing.
    s.install(Ar::Paiol);
    s.stick(7, 10, DynamiteKind::FlyUp);
    s.tick();
    EXPECT_EQ(s.pieces(KovarnaPieceKind::TrackedCharge), 0u);
    EXPECT_FALSE(kovarna_special_blast_at(s.game, s.boss(), s.game.dynamite.back()));
}

TEST(KovarnaHits, ThePropsReportTheLeftmostCoreCellOnce) {
    MotherScene s;
    s.install(Ar::Escorada);
    const auto at = [&](std::vector<CellXY> cells) {
        return mother().blast_hit_cell(s.boss(), cells);
    };
    // The order of the blast's cells does not matter: the middle cell comes first in the list, yet
    // the left one is reported. A single answer keeps a blast across two core cells from counting
    // as two hits.
    EXPECT_EQ(at({CORE_MIDDLE, CORE_LEFT, {7, 6}}), CORE_LEFT);
    EXPECT_EQ(at({{7, 6}, CORE_RIGHT, CORE_MIDDLE}), CORE_MIDDLE);
    EXPECT_EQ(at({CORE_RIGHT}), CORE_RIGHT);
    EXPECT_EQ(at({{5, 5}, {7, 6}}), std::nullopt);
    EXPECT_EQ(at({}), std::nullopt);
    s.install(Ar::Cristal);
    // The same core cell gives nothing with another module installed, so there the ordinary path
    // for hits applies.
    EXPECT_EQ(at({CORE_LEFT}), std::nullopt) << "only with the props";
}

TEST(KovarnaHits, AHandTakesTheBlastAndCoversItsCells) {
    MotherScene s;
    s.install(Ar::Gaiolas);
    s.open_core();
    // A hand is stored by its top left cell and covers two by two: this one holds columns 2 and 3
    // of rows 9 and 10. The third number is the ticks it still rests.
    s.boss().pieces.push_back(boss_piece_of({2, 9, 40, KovarnaPieceKind::Hand}));
    s.boss().pieces.push_back(boss_piece_of({10, 9, 40, KovarnaPieceKind::Hand}));
    EXPECT_TRUE(mother().covers_cell(s.boss(), 3, 10));
    EXPECT_TRUE(mother().covers_cell(s.boss(), 10, 9));
    EXPECT_FALSE(mother().covers_cell(s.boss(), 4, 10));
    EXPECT_TRUE(mother().covers_cell(s.boss(), 4, 1)) << "the body";
    // The core is open and the blast is special, but it strikes a cell under the left hand. The
    // hand takes it: the mother loses no health, no immunity is reported, and that hand lifts.
    s.hit({3, 10}, HIT_SPECIAL);
    EXPECT_EQ(s.boss().health, 10);
    EXPECT_EQ(s.count(EventKind::BossImmune), 0u);
    EXPECT_TRUE(s.cue(18, {3, 10}));
    ASSERT_EQ(s.pieces(KovarnaPieceKind::Hand), 1u);
    EXPECT_EQ(s.boss().pieces.back().a, 10) << "the other hand stays";
    EXPECT_FALSE(mother().covers_cell(s.boss(), 3, 10));
}

TEST(KovarnaHits, FormsChangeAtSixtySixAndThirtyThreePercentThroughTheMolt) {
    struct Case {
        uint8_t health_before, stage_before, health_after, stage_after;
    };
    // With a full health of 10, 7 is 70 percent and keeps the first form while 6 is 60 and falls
    // below 66. In the same way 4 is 40 percent and stays, 3 is 30 and crosses 33.
    for (const Case c : {Case{8, 0, 7, 0}, Case{7, 0, 6, 1}, Case{4, 1, 3, 2}, Case{5, 1, 4, 1}}) {
        SCOPED_TRACE(::testing::Message() << int(c.health_before) << " to " << int(c.health_after));
        MotherScene s;
        s.boss().stage = c.stage_before;
        // Both modules accept an ordinary blast, so the hit below costs one point in each case.
        s.install(c.stage_before == 0 ? Ar::Cristal : Ar::Britagem);
        s.boss().health = c.health_before;
        s.open_core();
        // Put there to be removed: a molt must not carry a resting hand into the next form.
        s.boss().pieces.push_back(boss_piece_of({2, 9, 40, KovarnaPieceKind::Hand}));
        s.hit(CORE_MIDDLE, HIT_BLAST);
        EXPECT_EQ(s.boss().health, c.health_after);
        EXPECT_EQ(s.boss().stage, c.stage_after);
        EXPECT_TRUE(s.boss().cells.empty() || s.boss().phase.tag == Shift);
        // Without a form change the hit gives its own cue and goes straight into the swap, with no
        // stage event and no molt.
        if (c.stage_after == c.stage_before) {
            EXPECT_TRUE(s.cue(6, CUE_CELL));
            EXPECT_EQ(s.boss().phase.tag, Shift);
            EXPECT_EQ(s.count(EventKind::BossStage), 0u);
            continue;
        }
        EXPECT_TRUE(s.cue(7, CUE_CELL));
        EXPECT_EQ(s.count(EventKind::BossStage), 1u);
        EXPECT_EQ(s.boss().phase, (BossPhase{Molt, 180, 180}));
        EXPECT_EQ(s.boss().aux_a, 0) << "the hall turns neutral";
        EXPECT_EQ(s.pieces(KovarnaPieceKind::Hand), 0u);
        // Kind 255 stands for no advice. In the molt there is no module to advise on.
        EXPECT_EQ(mother().bot_hint(s.game, s.boss(), s.def(), 0).kind, 255);
        // The molt lasts its 180 ticks in full: after 179 it still holds, and the next tick starts
        // the swap.
        s.ticks(179);
        EXPECT_EQ(s.boss().phase.tag, Molt);
        s.tick();
        EXPECT_EQ(s.boss().phase.tag, Shift);
        // Each form begins with a fixed module, whichever one was in the hall when the hit landed.
        const Ar first = c.stage_after == 1 ? Ar::Ramal : Ar::Britagem;
        EXPECT_EQ(s.boss().aux_f, static_cast<uint16_t>(first));
    }
}

TEST(KovarnaHits, DefeatSetsLaunchedPlayersDownAndDiesForSixSeconds) {
    MotherScene s;
    s.install(Ar::Termal);
    s.boss().health = 1;
    s.open_core();
    s.boss().pieces.push_back(boss_piece_of({2, 9, 40, KovarnaPieceKind::Hand}));
    s.game.players[0].ground = Ground::Launched;
    // 40 units right of the cell's centre and, below, 90 above it. Both are under half a cell, 128
    // units, so the player still belongs to (3, 7) and must be set down on its centre. Left
    // launched, he would depend on a module that has just been removed.
    s.game.players[0].x = cell_centre(3) + 40;
    s.game.players[0].y = cell_centre(7) - 90;
    s.hit(CORE_MIDDLE, HIT_SPECIAL);
    EXPECT_EQ(s.count(EventKind::BossDied), 1u);
    EXPECT_EQ(s.boss().phase.tag, Dying);
    EXPECT_EQ(s.boss().phase.ticks, KOVARNA_DYING_TICKS);
    EXPECT_TRUE(s.cue(8, CUE_CELL));
    EXPECT_TRUE(s.boss().pieces.empty());
    // The defeat also takes the module away, so the boss dies in the neutral hall.
    EXPECT_EQ(s.boss().aux_a, 0);
    EXPECT_EQ(s.game.players[0].ground, Ground::OnFloor);
    EXPECT_EQ(s.game.players[0].x, cell_centre(3));
    EXPECT_EQ(s.game.players[0].y, cell_centre(7));
}

TEST(KovarnaHits, TheGeysersKeepTheirOwnCycleOnlyWithTheHotSprings) {
    MotherScene s;
    EXPECT_EQ(mother().boss_spawn_cycle(s.boss(), s.def()), std::nullopt);
    s.install(Ar::Termal);
    const auto cycle = mother().boss_spawn_cycle(s.boss(), s.def());
    ASSERT_TRUE(cycle.has_value());
    EXPECT_EQ(cycle->period, 140u);
    EXPECT_EQ(cycle->offset, 0u);
    // Starting the swap is enough to end the cycle. It does not wait for the incoming module to be
    // in place.
    start_module_swap(s.game, s.boss(), s.def(), Ar::Ramal);
    EXPECT_EQ(mother().boss_spawn_cycle(s.boss(), s.def()), std::nullopt) << "neutral in a swap";
}

// --- The tick ----------------------------------------------------------------------------------

TEST(KovarnaTick, TheThirdFormsCoreSendsItsTentaclesAtTickFortyFive) {
    MotherScene s;
    s.boss().stage = 2;
    s.install(Ar::Britagem);
    // 3 of 10 fits the third form, so the health and the stage set above agree.
    s.boss().health = 3;
    s.open_core();
    s.put(0, 3, 9);
    // The attack is due at 45 elapsed ticks, which the forty-sixth call is the first to see. After
    // 45 calls its clock is therefore still 0.
    s.ticks(45);
    EXPECT_EQ(s.boss().aux_e, 0);
    s.tick();
    // The clock holds the whole attack: 75 ticks of warning and 14 of damage make 89.
    ASSERT_EQ(s.boss().aux_e, 89);
    EXPECT_EQ(s.count(EventKind::BossWarning), 1u);
    const std::vector<CellXY> cells = s.boss().cells;
    ASSERT_FALSE(cells.empty());
    EXPECT_LE(cells.size(), 6u);
    EXPECT_EQ(cells.front(), (CellXY{3, 9})) << "the player's cell first";
    // Two rows below the core are left out, so tentacles do not rise on the cells right in front
    // of it.
    for (const CellXY c : cells) EXPECT_FALSE(c.x >= 6 && c.x <= 8 && c.y >= 6 && c.y <= 7);
    const auto shown = mother().warning_cells(s.game, s.boss());
    ASSERT_TRUE(shown.has_value());
    EXPECT_EQ(shown->ticks, 75);
    s.game.events.clear();
    s.ticks(75);
    // 89 less the 75 ticks of warning leaves 14, the impact itself. The cue for the last cell has
    // a number 32 above that of the first.
    EXPECT_EQ(s.boss().aux_e, 14);
    EXPECT_TRUE(s.cue(15, cells.front()));
    EXPECT_TRUE(s.cue(47, cells.back()));
    EXPECT_EQ(s.game.players[0].alive && !s.game.players[0].downed(), true)
        << "no harm on the impact's own tick";
    s.tick();
    EXPECT_TRUE(!s.game.players[0].alive || s.game.players[0].downed()) << "then 14 of damage";
    // The impact tick, the one after it and these 13 use up the clock. Only then are the cells
    // cleared, and the core's own window has run on throughout.
    s.ticks(13);
    EXPECT_EQ(s.boss().aux_e, 0);
    EXPECT_TRUE(s.boss().cells.empty());
    EXPECT_EQ(s.boss().phase.tag, Core);
}

TEST(KovarnaTick, AHandRestingSixtyTicksLiftsOnTheSixtieth) {
    MotherScene s;
    s.install(Ar::Gaiolas);
    s.boss().cycle = 0;  // the grab of the visit
    // Two hands of four cells each, the top left cell first, which is also where each hand piece
    // is placed.
    s.boss().cells = {{2, 9}, {3, 9}, {2, 10}, {3, 10}, {10, 9}, {11, 9}, {10, 10}, {11, 10}};
    // The impact comes 75 ticks into the move, when 26 of 101 are left. Starting at 27, the first
    // tick brings nothing and the second brings both hands.
    s.boss().phase = {Grab, 27, 101};
    const int32_t lit = s.stick(11, 10).id;
    s.tick();
    EXPECT_EQ(s.pieces(KovarnaPieceKind::Hand), 0u);
    s.tick();
    ASSERT_EQ(s.pieces(KovarnaPieceKind::Hand), 2u);
    EXPECT_TRUE(s.cue(12, {2, 9}));
    EXPECT_TRUE(s.cue(44, {3, 9}));
    EXPECT_EQ(s.boss().pieces[0], boss_piece_of({2, 9, 60, KovarnaPieceKind::Hand}));
    // The fuse is cut to 0, and since the boss's tick does not burn fuses the stick is still in
    // the list to be looked at.
    EXPECT_EQ(s.game.dynamite[*find_dynamite(s.game, lit)].fuse, 0)
        << "a stick under a hand goes off";
    s.game.events.clear();
    // The hand tick just made starts the 60. After 59 more both still rest, and the next one lifts
    // them, each with its own cue.
    s.ticks(59);
    EXPECT_EQ(s.pieces(KovarnaPieceKind::Hand), 2u);
    s.tick();
    EXPECT_EQ(s.pieces(KovarnaPieceKind::Hand), 0u);
    EXPECT_TRUE(s.cue(18, {2, 9}));
    EXPECT_TRUE(s.cue(18, {10, 9}));
}

TEST(KovarnaTick, RubbleFallsOnlyInTheOpenAndNeverPastFourCrates) {
    MotherScene s;
    s.install(Ar::Escorada);
    s.put(0, 9, 10);
    s.stick(11, 10);
    // The cells are handled in this order, and it matters at the end: (3, 9) becomes a crate
    // first, and (4, 8), which touches it at a corner, is then refused.
    s.boss().cells = {{1, 9}, {5, 6}, {3, 9}, {9, 10}, {11, 10}, {4, 8}};
    s.boss().phase = {Rain, 26, 101};
    s.tick();
    // A rock falls on all six cells, including the five that keep no rubble. What stays on the
    // floor is a separate decision.
    EXPECT_EQ(s.count(EventKind::BossRock), 6u);
    EXPECT_EQ(s.at(1, 9).kind(), CELL_FLOOR) << "beside a wall";
    EXPECT_EQ(s.at(5, 6).kind(), CELL_FLOOR) << "beside the body";
    EXPECT_EQ(s.at(3, 9), Cell::empty_crate());
    EXPECT_EQ(s.at(9, 10).kind(), CELL_FLOOR) << "on the player";
    EXPECT_EQ(s.at(11, 10).kind(), CELL_FLOOR) << "on a stick";
    EXPECT_EQ(s.game.dynamite[0].fuse, 0) << "which goes off";
    EXPECT_EQ(s.at(4, 8).kind(), CELL_FLOOR) << "beside the new crate";
    // With four crates standing anywhere no rubble falls.
    MotherScene f;
    f.install(Ar::Escorada);
    // Placed along the top row, away from the target. (3, 9) took a crate in the first half, so
    // now the number of crates is what keeps it empty.
    for (const int32_t col : {1, 2, 12, 13}) f.set(col, 1, Cell::empty_crate());
    f.boss().cells = {{3, 9}};
    f.boss().phase = {Rain, 26, 101};
    f.tick();
    EXPECT_EQ(f.at(3, 9).kind(), CELL_FLOOR);
}

TEST(KovarnaTick, BarrelsLandOnlyOnFreeFloorOrItems) {
    MotherScene s;
    s.install(Ar::Paiol);
    s.put(0, 3, 9);
    // The helmet takes the blow, so the player is struck and still stands on the cell when the
    // barrel is to be set down.
    s.game.players[0].helmet = 1;
    s.set(4, 10, Cell::item(ItemKind::FireUp));
    s.set(10, 10, Cell::empty_crate());
    s.stick(11, 10);
    s.boss().cells = {{3, 9}, {4, 10}, {10, 10}, {11, 10}, {2, 10}};
    // 20 of 95 ticks left is again 75 elapsed, so this single tick is the landing.
    s.boss().phase = {Kegs, 20, 95};
    s.tick();
    EXPECT_TRUE(s.cue(9, {3, 9}));
    EXPECT_EQ(s.count(EventKind::HelmetBroken), 1u) << "struck";
    EXPECT_NE(s.at(3, 9).kind(), CELL_BARREL) << "not on the player's cell";
    // An item gives way to the barrel, whereas the crate in (10, 10) stays as it was.
    EXPECT_EQ(s.at(4, 10).kind(), CELL_BARREL);
    EXPECT_EQ(s.at(10, 10), Cell::empty_crate());
    EXPECT_EQ(s.at(11, 10).kind(), CELL_FLOOR) << "not on a stick";
    EXPECT_EQ(s.at(2, 10).kind(), CELL_BARREL);
}

TEST(KovarnaTick, AnArmTipLeavingTheHallIsRemovedAndThePhaseRunsOn) {
    MotherScene s;
    s.install(Ar::Britagem);
    s.boss().cells = {{12, 8}, {13, 8}};
    // The tip starts 250 units into a cell of 256, at the right edge, so its next step carries it
    // out.
    s.boss().pieces.push_back(boss_piece_of(
        {15 * CELL_UNITS + 250, cell_centre(8), uint8_t{3}, KovarnaPieceKind::ArmTip}));
    s.boss().phase = {Arm, 40, 200};
    s.tick();
    EXPECT_EQ(s.pieces(KovarnaPieceKind::ArmTip), 0u);
    EXPECT_TRUE(s.boss().cells.empty());
    // Losing the tip does not end the move: the phase counts from 40 to 39 as usual and the
    // recovery is still to be waited out.
    EXPECT_EQ(s.boss().phase, (BossPhase{Arm, 39, 200}));
    // With fewer than 17 ticks left the tip goes wherever it is; a player in reach is struck.
    s.put(0, 3, 8);
    // 20 units left of the player's centre, well within reach, so the tick both strikes him and
    // removes the tip for lack of time.
    s.boss().pieces.push_back(
        boss_piece_of({cell_centre(3) - 20, cell_centre(8), uint8_t{3}, KovarnaPieceKind::ArmTip}));
    s.boss().phase = {Arm, 16, 200};
    s.tick();
    EXPECT_TRUE(!s.game.players[0].alive || s.game.players[0].downed());
    EXPECT_EQ(s.pieces(KovarnaPieceKind::ArmTip), 0u);
    EXPECT_EQ(s.boss().phase.tag, Arm);
}

TEST(KovarnaTick, AttackCellsStayShownThroughTheDamageWindow) {
    MotherScene s;
    s.install(Ar::Cristal);
    s.boss().cells = {{3, 9}, {4, 9}};
    // Shards: recovery 30, impact at 44.
    struct Case {
        uint16_t ticks;
        bool shown;
        uint16_t left;
    };
    // The 119 ticks hold 75 of warning down to 44, then damage down to 30. The time left is ticks
    // minus 44 and stops at 0, so at 31 the cells are still shown with nothing left to wait.
    for (const Case c : {Case{119, true, 75}, Case{45, true, 1}, Case{44, true, 0},
                         Case{31, true, 0}, Case{30, false, 0}}) {
        s.boss().phase = {Shards, c.ticks, 119};
        const auto w = mother().warning_cells(s.game, s.boss());
        ASSERT_EQ(w.has_value(), c.shown) << c.ticks;
        // Bots read the danger from here, so it has to appear and vanish together with the warning
        // that people see.
        std::vector<DangerWindow> danger;
        mother().add_danger_cells(s.game, s.boss(), danger);
        EXPECT_EQ(danger.size(), c.shown ? 2u : 0u);
        if (!c.shown) continue;
        EXPECT_EQ(w->ticks, c.left);
        EXPECT_EQ(w->total, 75);
        EXPECT_EQ(danger[0].first, c.left);
        // The window reaches 16 ticks past the impact, which takes in the whole damage time.
        EXPECT_EQ(danger[0].last, c.left + 16);
    }
    // In a swap the danger is the incoming fixture, for the 4 ticks from the swap's end.
    start_module_swap(s.game, s.boss(), s.def(), Ar::Paiol);
    ASSERT_EQ(s.boss().phase.tag, Shift);
    std::vector<DangerWindow> danger;
    mother().add_danger_cells(s.game, s.boss(), danger);
    // Three cells, the fixture of the module coming in. Anyone standing there when the swap ends
    // after 120 ticks would be caught.
    ASSERT_EQ(danger.size(), 3u);
    EXPECT_EQ(danger[0].col, 6);
    EXPECT_EQ(danger[0].row, 8);
    EXPECT_EQ(danger[0].first, 120);
    EXPECT_EQ(danger[0].last, 124);
}

// --- Advice --------------------------------------------------------------------------------------

// The hall with four bots.
struct BotsScene : MotherScene {
    BotsScene() : MotherScene(4) {
        // The kind of goal in this memory tells bots and people apart: GOAL_NONE marks a bot
        // without a goal, and a later test writes CONTROL_HUMAN to turn a player into a person.
        for (PlayerState& p : game.players) p.bot_memory.goal.kind = GOAL_NONE;
    }
    // In the answers below, kind 0 means walk to the given cell, 1 means drop a stick here and 255
    // means no advice.
    BotAdvice hint(uint8_t player) { return mother().bot_hint(game, boss(), def(), player); }
};

TEST(KovarnaAdvice, OneBotIsAdvisedAtATime) {
    BotsScene s;
    s.install(Ar::Paiol);
    s.open_core(240, 10);
    EXPECT_NE(s.hint(0).kind, 255);
    // The advice goes to the first standing bot by index and the others get nothing, so four bots
    // do not crowd the same spot with four sticks.
    for (uint8_t i = 1; i < 4; ++i) EXPECT_EQ(s.hint(i).kind, 255) << int(i);
    s.game.players[0].down_cause = DeathCauseKind::BossMove;
    EXPECT_EQ(s.hint(0).kind, 255);
    EXPECT_NE(s.hint(1).kind, 255) << "the next standing bot";
    // Player 1 was the advised one until now. As a person he is skipped, and the advice moves on
    // to player 2.
    s.game.players[1].bot_memory.goal.kind = CONTROL_HUMAN;
    EXPECT_EQ(s.hint(1).kind, 255) << "a person is not advised";
    EXPECT_NE(s.hint(2).kind, 255);
    // Nobody is advised while the boss is unhurtable, in its molt or in the neutral hall.
    s.boss().invulnerable = 30;
    EXPECT_EQ(s.hint(2).kind, 255);
    s.boss().invulnerable = 0;
    s.boss().phase = {Molt, 100, 180};
    EXPECT_EQ(s.hint(2).kind, 255);
    // The neutral hall has no fixture to use, so there is nothing to advise even with the boss
    // hurtable and at rest.
    s.install(NO_TRICK);
    s.boss().phase = {Pause, 30, 30};
    EXPECT_EQ(s.hint(2).kind, 255);
}

TEST(KovarnaAdvice, TheCartDropFromEighteenTicksIntoTheCrackToThirtyIntoTheCore) {
    BotsScene s;
    s.install(Ar::Ramal);
    s.put(0, 5, 6);
    struct Case {
        BossPhaseTag tag;
        uint16_t elapsed;
        bool drop;
    };
    for (const Case c : {Case{Crack, 17, false}, Case{Crack, 18, true}, Case{Core, 0, true},
                         Case{Core, 30, true}, Case{Core, 31, false}}) {
        // The lengths of the two phases, needed to turn elapsed ticks into ticks left: 18 into the
        // crack is 42 of 60.
        const uint16_t total = c.tag == Crack ? 60 : 300;
        s.boss().phase = {c.tag, static_cast<uint16_t>(total - c.elapsed), total};
        EXPECT_EQ(bot_should_place(s.game, s.boss(), s.def(), Ar::Ramal, {5, 6}), c.drop)
            << boss_phase_name(c.tag) << " " << c.elapsed;
        // The bot already stands on the drop cell. Outside the span it is still given a cell to be
        // at, so kind 0 and not 255.
        EXPECT_EQ(s.hint(0).kind, c.drop ? 1 : 0);
    }
    s.boss().phase = {Carts, 15, 300};
    // The step from (5, 7) to (5, 6) is advised from 15 ticks before the carts end. With the 18
    // ticks of crack that follow, the bot has 33 before it may drop.
    EXPECT_TRUE(bot_should_walk(s.game, s.boss(), s.def(), Ar::Ramal, {5, 7}, {5, 6}));
    s.boss().phase = {Carts, 16, 300};
    EXPECT_FALSE(bot_should_walk(s.game, s.boss(), s.def(), Ar::Ramal, {5, 7}, {5, 6}));
}

TEST(KovarnaAdvice, ADropNeedsSixteenTicksOfWindowAtEitherEnd) {
    BotsScene s;
    s.install(Ar::Paiol);
    // The barrels, then the core: its crack 60 ticks after the barrels end. The barrel's blast
    // lands 171 ticks after the drop.
    s.boss().cycle = 0;
    s.boss().cells = {{3, 9}};
    struct Case {
        uint16_t ticks;
        bool drop;
    };
    // With 95 ticks left the core opens in 155 and the blast lands at 171, exactly 16 into the
    // window. With 96 it would land 15 in, one too early. With 30 it opens in 90 and lasts until
    // 330, so plenty remains.
    for (const Case c : {Case{101, false}, Case{96, false}, Case{95, true}, Case{30, true}}) {
        s.boss().phase = {Kegs, c.ticks, 155};
        const auto f = kovarna_core_forecast(s.game, s.boss(), s.def());
        ASSERT_TRUE(f.has_value());
        // The rest of the barrels plus the 60 ticks of crack.
        EXPECT_EQ(f->open, c.ticks + 60u);
        EXPECT_EQ(f->lasts, 240u);
        EXPECT_EQ(bot_should_place(s.game, s.boss(), s.def(), Ar::Paiol, {7, 9}), c.drop)
            << c.ticks;
    }
    // Late in the window too little is left.
    s.open_core(240, 230);
    EXPECT_FALSE(bot_should_place(s.game, s.boss(), s.def(), Ar::Paiol, {7, 9}));
    // 190 ticks remain here and the blast takes 171 of them, which leaves 19, above the 16
    // required. At 230 elapsed just 10 remained, and the blast would come after the core had shut.
    s.open_core(240, 50);
    EXPECT_TRUE(bot_should_place(s.game, s.boss(), s.def(), Ar::Paiol, {7, 9}));
    // The bot at its wait cell is told to go and drop, then to drop.
    s.put(0, 7, 10);
    EXPECT_EQ(s.hint(0).kind, 0);
    EXPECT_EQ(s.hint(0).col, 7);
    EXPECT_EQ(s.hint(0).row, 9);
    s.put(0, 7, 9);
    EXPECT_EQ(s.hint(0).kind, 1);
    // A stick of its own down: off to the side.
    s.stick(7, 9, DynamiteKind::AtRest, 0);
    EXPECT_EQ(s.hint(0).kind, 0);
    EXPECT_EQ(s.hint(0).col, 2);
    EXPECT_EQ(s.hint(0).row, 10);
}

TEST(KovarnaAdvice, FallingCeilingsAndHandsAheadSuppressTheDrop) {
    BotsScene s;
    s.install(Ar::Escorada);
    s.boss().cycle = 0;
    s.boss().cells = {{3, 9}};
    // One tick before the ceiling comes down. A stick laid now could be set off by it, so the drop
    // waits until the impact at 26.
    s.boss().phase = {Rain, 27, 101};
    EXPECT_FALSE(bot_should_place(s.game, s.boss(), s.def(), Ar::Escorada, {7, 8}));
    s.boss().phase = {Rain, 26, 101};
    EXPECT_TRUE(bot_should_place(s.game, s.boss(), s.def(), Ar::Escorada, {7, 8}));
    // Form 1 plays every move of the module: a second ceiling is still to come.
    s.boss().stage = 1;
    s.boss().phase = {Rain, 20, 101};
    EXPECT_FALSE(bot_should_place(s.game, s.boss(), s.def(), Ar::Escorada, {7, 8}));
}

TEST(KovarnaAdvice, SpotsAvoidHandsWarnedCellsAndSticks) {
    BotsScene s;
    s.install(Ar::Paiol);
    // Each spot pairs a cell to wait on with the cell to drop on.
    const std::vector<BombSpot> spots = {{{7, 10}, {7, 9}}, {{6, 10}, {6, 9}}, {{8, 10}, {8, 9}}};
    EXPECT_EQ(pick_bomb_spot(spots, {7, 11}, s.game, s.boss()), spots[0]);
    // From (9, 11) the third spot wins by distance. On equal distance the earlier one in the list
    // stays, as with the first two remaining spots below.
    EXPECT_EQ(pick_bomb_spot(spots, {9, 11}, s.game, s.boss()), spots[2]) << "strictly nearer";
    s.boss().cells = {{7, 9}};
    // Warns the drop cell of the first spot. The other two are equally far from (7, 11), so the
    // second, first in the list, is taken.
    EXPECT_EQ(pick_bomb_spot(spots, {7, 11}, s.game, s.boss()), spots[1]);
    // The hand covers columns 5 and 6 of rows 8 and 9, and with them (6, 9), the drop cell of the
    // second spot.
    s.boss().pieces.push_back(boss_piece_of({5, 8, 40, KovarnaPieceKind::Hand}));
    EXPECT_EQ(pick_bomb_spot(spots, {7, 11}, s.game, s.boss()), spots[2]);
    s.stick(8, 9);
    // All three spots are now blocked in three different ways, and the answer is no spot instead
    // of the least bad one.
    EXPECT_EQ(pick_bomb_spot(spots, {7, 11}, s.game, s.boss()), std::nullopt);
    // The geysers' row: a geyser about to blow is no place to drop.
    s.install(Ar::Termal);
    s.boss().cells.clear();
    s.boss().pieces.clear();
    s.game.dynamite.clear();
    // Which of the three cells is free depends on the geysers just installed, so the test asks for
    // at least one of them.
    EXPECT_TRUE(bot_row10_cell_free(s.boss(), s.game, 7) ||
                bot_row10_cell_free(s.boss(), s.game, 6) ||
                bot_row10_cell_free(s.boss(), s.game, 8));
    s.boss().cells = {{6, 10}, {7, 10}, {8, 10}};
    for (const int32_t col : {6, 7, 8}) EXPECT_FALSE(bot_row10_cell_free(s.boss(), s.game, col));
}

// --- The whole fight
// ------------------------------------------------------------------------------

constexpr uint64_t KOVARNA_FIGHT_PILOT_SEED = 11;
// More than the ten minutes the other pilots get.
constexpr uint32_t PILOT_MAX_STEPS = 40'000;

TEST(KovarnaFight, ThePilotsTapeIsTheOneCommitted) {
    // The pilot plays live and must produce the stored tape again. The longer limit is passed on
    // because this fight has three forms and may need it.
    testing::expect_pilot_records_committed_tape("mae-kovarna", testing::mae_kovarna_pilot(),
                                                 KOVARNA_FIGHT_PILOT_SEED, PILOT_MAX_STEPS);
}

TEST(KovarnaFight, TheTapeBeatsTheMotherThroughItsThreeForms) {
    const auto tape = testing::committed_boss_tape("mae-kovarna");
    ASSERT_TRUE(tape.has_value());
    // The modules as they go in, and the tick of the boss's death and of the win.
    std::vector<uint16_t> installed;
    uint32_t died = 0;
    // The callback sees the state after each step, which the plain replay further down does not
    // keep. That is how modules are caught as they go in.
    const testing::TapeFight fight = testing::replay_tape_fight(*tape, [&](const GameState& g) {
        const auto& level = std::get<LevelState>(g.mode_state);
        if (!level.boss) return;
        const uint16_t trick = level.boss->aux_a;
        // The field is 0 in the neutral hall and is skipped, and a value equal to the last one
        // noted is not added again, so the list holds changes of module and not ticks.
        if (trick != 0 && (installed.empty() || installed.back() != trick)) {
            installed.push_back(trick);
        }
        // Stays 0 until the event is first seen, then keeps that tick.
        if (died == 0 &&
            std::ranges::find(g.events, GameEvent::unit(EventKind::BossDied)) != g.events.end()) {
            died = g.tick;
        }
    });
    const testing::BossReplay r = testing::replay_boss_tape(*tape);
    testing::expect_tape_beats_boss(*tape, r.end, r.events);
    ASSERT_NE(died, 0u);
    const auto dying = std::ranges::find(r.phases, Dying, &BossPhase::tag);
    ASSERT_NE(dying, r.phases.end());
    EXPECT_EQ(dying->ticks, KOVARNA_DYING_TICKS);
    // The default route: powder store and crusher, then rail spur and hot springs, then the
    // crusher and the hot springs again.
    const auto n = [](Ar t) { return static_cast<uint16_t>(t); };
    // Guards the slices and the access to index 5 below, which would otherwise read past the end.
    ASSERT_GE(installed.size(), 6u);
    EXPECT_EQ(std::vector<uint16_t>(installed.begin(), installed.begin() + 3),
              (std::vector<uint16_t>{n(Ar::Paiol), n(Ar::Britagem), n(Ar::Paiol)}));
    EXPECT_EQ(std::vector<uint16_t>(installed.begin() + 3, installed.begin() + 5),
              (std::vector<uint16_t>{n(Ar::Ramal), n(Ar::Termal)}));
    EXPECT_EQ(installed[5], n(Ar::Britagem));
    // For the last form the test fixes the first module and the choice of two, but not how often
    // they alternate, since that depends on how the hits fall.
    for (size_t i = 5; i < installed.size(); ++i) {
        EXPECT_TRUE(installed[i] == n(Ar::Britagem) || installed[i] == n(Ar::Termal)) << i;
    }
    // Each form change went through the molt.
    EXPECT_EQ(r.health_at_stage, (std::vector<uint8_t>{100, 50, 30}));
    const std::vector<BossPhaseTag> tags = r.tags();
    EXPECT_EQ(std::ranges::count(tags, Molt), 2);
    const std::vector<BossPhase> first = {{BossPhaseTag::Entrada, 150},
                                          {Shift, 120, 120},
                                          {Kegs, 95, 95},
                                          {Crack, 60, 60},
                                          {Core, 240, 240}};
    ASSERT_GE(r.phases.size(), first.size());
    // The comparison starts at index 1, so the Entrada entry just holds its place. The lengths are
    // the ones the advice tests count with: barrels 95, crack 60, core 240.
    for (size_t i = 1; i < first.size(); ++i) EXPECT_EQ(r.phases[i], first[i]) << i;
    // As with the other tapes, any change to the rules, the draws or the events moves these two
    // values, even when the fight is still won.
    EXPECT_EQ(testing::state_hash(r.end), 0x361fd8b8c9248dceu);
    EXPECT_EQ(testing::events_hash(r.events), 0xd7e78f23c3ff346au);
    // The fight was replayed twice by different helpers. Ending on the same tick shows that both
    // saw the same run, so the modules noted from one can be set beside the phases of the other.
    EXPECT_EQ(fight.end.tick, r.end.tick);
}

TEST(KovarnaFight, FourIdlePlayersOnHardLose) {
    // A fight that reaches the 60,000 steps undecided fails too, because nothing but Failed is
    // accepted.
    EXPECT_EQ(testing::idle_fight_outcome("mae-kovarna", Difficulty::Hard, 4, 3, 60'000),
              LevelOutcome::Failed);
}

TEST(KovarnaFight, FourBotsKeepMovingAndReachTheCore) {
    const testing::BotFight run =
        testing::watch_bots("mae-kovarna", 5, testing::bot_watch_ticks(), 600);
    EXPECT_EQ(run.stalls, std::vector<std::string>{});
    // Moving about is not enough: at least one BossHit shows that the advice brings the bots to an
    // open core with the right kind of blast.
    EXPECT_GE(std::ranges::count_if(
                  run.events, [](const GameEvent& e) { return e.kind == EventKind::BossHit; }),
              1);
}

}  // namespace
}  // namespace dunavrel_core
