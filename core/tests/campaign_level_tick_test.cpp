// The campaign stages of the tick on the test levels: objectives, the escape gas, exits and the
// win, failure and revives, the boss's dying countdown, switches and doors.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/src/campaign/escape_gas.hpp"
#include "core/src/campaign/level_tick.hpp"
#include "core/src/campaign/objectives.hpp"
#include "core/src/campaign/switches_doors.hpp"
#include "core/src/rules/teams.hpp"
#include "core/tests/support/fake_boss.hpp"
#include "core/tests/support/level_tapes.hpp"

namespace dunavrel_core {
namespace {

using testing::LevelScene;
using testing::ticks_of;

TEST(LevelObjectives, CompletionTests) {
    LevelScene s("cacada.toml");
    const struct {
        const char* name;
        Objective objective;
        // Bends a fresh scene into the state under test. It runs before the objective is swapped,
        // so it must touch the level's state and not its definition.
        std::function<void(LevelScene&)> setup;
        // Empty sets go either way: with no keys or no switches the objective is met, without
        // miners or targets it is not. Comparing a count with its total would not give both.
        bool met;
    } cases[] = {
        {"hunt with an enemy left", ObjCacada{}, [](LevelScene&) {}, false},
        {"hunt with none", ObjCacada{}, [](LevelScene& t) { t.level().enemies.clear(); }, true},
        {"keys: none to find", ObjChaves{}, [](LevelScene& t) { t.level().keys_total = 0; }, true},
        {"keys: one of two", ObjChaves{},
         [](LevelScene& t) {
             t.level().keys_total = 2;
             t.level().keys_found = 1;
         },
         false},
        {"keys: two of two", ObjChaves{},
         [](LevelScene& t) {
             t.level().keys_total = 2;
             t.level().keys_found = 2;
         },
         true},
        {"switches: none", ObjInterruptores{}, [](LevelScene& t) { t.level().switches.clear(); },
         true},
        {"switches: one off", ObjInterruptores{},
         [](LevelScene& t) {
             t.set_cell(4, 4, Cell::switch_cell(0));
             t.level().switches = {SwitchRecord{4, 4}};
         },
         false},
        {"switches: all lit", ObjInterruptores{},
         [](LevelScene& t) {
             // The record is the same as in the case above and just the cell differs, so whether a
             // switch is lit is read from the grid, through the record's coordinates.
             t.set_cell(4, 4, Cell::switch_cell(1));
             t.level().switches = {SwitchRecord{4, 4}};
         },
         true},
        {"switches: a record off the grid", ObjInterruptores{},
         [](LevelScene& t) { t.level().switches = {SwitchRecord{40, 4}}; }, false},
        {"boss fight", ObjChefe{}, [](LevelScene&) {}, false},
        {"rescue without miners", ObjResgate{}, [](LevelScene& t) { t.level().miners.clear(); },
         false},
        {"rescue with its miner delivered", ObjResgate{},
         [](LevelScene& t) {
             t.level().miners = {Miner{}};
             t.level().miners_delivered = 1;
         },
         true},
        {"survival: the elevator 299 ticks in", ObjSobreviver{},
         [](LevelScene& t) { t.level().elevator = {1, 299}; }, false},
        {"survival: the elevator 300 ticks in", ObjSobreviver{},
         [](LevelScene& t) { t.level().elevator = {1, 300}; }, true},
        {"demolition without targets", ObjDemolicao{},
         [](LevelScene& t) { t.level().targets_total = 0; }, false},
        {"demolition with every target gone", ObjDemolicao{},
         [](LevelScene& t) { t.level().targets_total = 1; }, true},
        {"gold: one of two banked", ObjOuro{2}, [](LevelScene& t) { t.level().nuggets_banked = 1; },
         false},
        {"gold: two of two banked", ObjOuro{2}, [](LevelScene& t) { t.level().nuggets_banked = 2; },
         true},
        {"escape", ObjFuga{}, [](LevelScene&) {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new scene for each case, because a setup may clear enemies or miners that a later case
        // relies on.
        LevelScene t("cacada.toml");
        c.setup(t);
        // A copy, so the objective can be replaced without touching the scene. The check must go
        // by the definition it is handed, not by the level the game was loaded from.
        CampaignLevel def = t.def();
        def.objective = c.objective;
        EXPECT_EQ(objective_met(t.game, def), c.met);
    }
    // The demolition level itself: its target stands under its crate until blown up.
    LevelScene d("demolicao.toml");
    EXPECT_EQ(d.level().targets_total, 1);
    EXPECT_FALSE(objective_met(d.game, d.def()));
    // The total stays 1 and only the cell changes, so the objective turns on no target being left
    // on the grid, not on a count of destroyed ones.
    d.set_cell(7, 1, Cell::floor());
    EXPECT_TRUE(objective_met(d.game, d.def()));
}

TEST(LevelObjectives, EscapeGasFrontAndBreath) {
    LevelScene s("fuga.toml");
    // The last two rows below rest on this width: the 21st column, reached at tick 1600, is the
    // whole level.
    ASSERT_EQ(s.game.width, 21);
    const struct {
        uint32_t tick;
        // One column at tick 600 and one more every 50 ticks: at 1599, (1599 - 600) / 50 gives 19,
        // plus the first makes 20.
        int32_t columns;
        // The event announces the first column only; at tick 650 the front moves on to two columns
        // without it.
        bool advancing;
    } fronts[] = {{599, 0, false}, {600, 1, true},    {649, 1, false},
                  {650, 2, false}, {1599, 20, false}, {1600, 21, false}};
    for (const auto& f : fronts) {
        SCOPED_TRACE(f.tick);
        s.game.tick = f.tick;
        // Only the first event is looked at below, so one left from an earlier row would be taken
        // for this one's.
        s.game.events.clear();
        // There is a front even at tick 599, with no columns yet. Asserted because the next line
        // dereferences it.
        ASSERT_TRUE(escape_front(s.game));
        EXPECT_EQ(escape_front(s.game)->columns, f.columns);
        escape_gas_step(s.game);
        EXPECT_EQ(!s.game.events.empty() && s.game.events[0].kind == EventKind::GasAdvancing,
                  f.advancing);
    }

    // Breath 25 in the gas: 5 after a tick, gone the next.
    LevelScene b("fuga.toml");
    // By now all 21 columns are filled, so the player's cell is in the gas wherever it lies.
    b.game.tick = 1600;
    b.put_player(0, 10, 6);
    // Each tick in the gas takes 20: 25 leaves 5 and the player lives, then 5 cannot cover the
    // next 20.
    b.game.players[0].breath = 25;
    escape_gas_step(b.game);
    EXPECT_EQ(b.game.players[0].breath, 5);
    EXPECT_TRUE(b.game.players[0].alive);
    escape_gas_step(b.game);
    EXPECT_FALSE(b.game.players[0].alive);
    EXPECT_EQ(b.game.players[0].death_cause.kind, DeathCauseKind::Gas);

    // Out of the gas the breath waits 60 clean ticks, then comes back 30 a tick.
    LevelScene r("fuga.toml");
    // Well before tick 600, so no column has gas and every step counts as a clean one.
    r.game.tick = 100;
    r.game.players[0].breath = 1000;
    for (int i = 0; i < 60; ++i) escape_gas_step(r.game);
    EXPECT_EQ(r.game.players[0].breath, 1000);
    // The 61st clean step is the first to give anything back.
    escape_gas_step(r.game);
    EXPECT_EQ(r.game.players[0].breath, 1030);
}

TEST(LevelExits, CountdownAndWin) {
    const CellXY exit{19, 6};
    const struct {
        const char* name;
        uint8_t players;
        int second_arrives;  // the tick after the first's at which player 1 steps on; 0 never
        bool second_downed;
        int won_at;  // ticks after the first reaches the exit (0: that tick)
    } cases[] = {
        {"a lone player wins that tick", 1, 0, false, 0},
        {"the second arriving 300 ticks later wins then", 2, 300, false, 300},
        {"without the second, 600 ticks later", 2, 0, false, 600},
        {"a downed second does not count", 2, 0, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LevelScene s("fuga.toml", c.players);
        // The escape objective is met from the start, so one tick is enough to open the exit.
        s.ticks(1);
        ASSERT_EQ(s.level().exit_open, 1);
        if (c.players > 1) {
            // Off the exit, so that the first player's arrival starts a countdown instead of
            // winning at once.
            s.put_player(1, 17, 3);
            if (c.second_downed) {
                s.game.players[1].down_cause = DeathCauseKind::Enemy;
                s.game.players[1].bleed_ticks = BLEED_TICKS;
            }
        }
        s.put_player(0, exit.x, exit.y);
        // Stays -1 if the level is never won, which matches no expected value.
        int won = -1;
        // The bound lies past the longest expected wait of 600, so a late win is reported with its
        // own tick and a missing one cannot loop forever.
        for (int t = 0; t <= 700 && won < 0; ++t) {
            // The player is moved before the tick runs, which is why arriving at 300 wins at 300
            // and not at 301. The test for 0 is needed because `t` starts there.
            if (c.second_arrives != 0 && t == c.second_arrives) s.put_player(1, exit.x, exit.y);
            const auto run = s.ticks(1);
            if (t == 0) {
                // The countdown is announced even when the level is won in the same tick.
                EXPECT_EQ(ticks_of(run, EventKind::ExitCountdown).size(), 1u);
            }
            if (s.level().outcome == LevelOutcome::Won) won = t;
        }
        EXPECT_EQ(won, c.won_at);
    }

    // An alternative exit counts only once revealed.
    LevelScene alt("saida.toml");
    alt.ticks(1);
    alt.put_player(0, 10, 6);
    EXPECT_TRUE(ticks_of(alt.ticks(5), EventKind::ExitCountdown).empty());
    EXPECT_EQ(alt.level().outcome, LevelOutcome::None);
    // Set by hand; in play the reveal follows the opening of the door above the exit.
    alt.level().alt_exit_revealed = 1;
    EXPECT_EQ(ticks_of(alt.ticks(1), EventKind::ExitCountdown).size(), 1u);
    EXPECT_EQ(alt.level().outcome, LevelOutcome::Won);
}

TEST(LevelFailure, LivesMarkersAndTheDyingBoss) {
    // With lives left the level fails after 1200 ticks without a standing level player.
    LevelScene lives("cacada.toml", 1, 2);
    // The death takes a life, 2 to 1, and leaves no marker, since markers belong to levels played
    // without lives.
    kill_player(lives.game, 0, {DeathCauseKind::Wall, NO_KILLER});
    EXPECT_EQ(lives.level().lives, 1);
    EXPECT_FALSE(lives.level().revive_markers[0].cell);
    // Cancels the pending respawn, so nobody stands up while the checks below are counted.
    lives.game.players[0].respawn_ticks = 0;
    // Runs 1199 times, each call counting one tick; the single call after the loop is the 1200th.
    for (int i = 1; i < 1200; ++i) failure_check(lives.game);
    EXPECT_EQ(lives.level().outcome, LevelOutcome::None);
    failure_check(lives.game);
    EXPECT_EQ(lives.level().outcome, LevelOutcome::Failed);

    // Without lives and no respawn to come it fails at once; the death leaves a marker.
    LevelScene none("cacada.toml", 1, 0);
    kill_player(none.game, 0, {DeathCauseKind::Wall, NO_KILLER});
    // The player was never moved, so the marker lies on the start cell.
    EXPECT_EQ(none.level().revive_markers[0].cell, (CellXY{1, 1}));
    EXPECT_EQ(none.game.players[0].respawn_ticks, 0);
    failure_check(none.game);
    EXPECT_EQ(none.level().outcome, LevelOutcome::Failed);

    // A partner on the marker for 240 ticks revives; stepping off at 239 starts over.
    LevelScene co("cacada.toml", 2, 0);
    // Moved away from the partner, so that the marker's cell belongs to this death alone.
    co.put_player(1, 4, 4);
    kill_player(co.game, 1, {DeathCauseKind::Wall, NO_KILLER});
    ASSERT_EQ(co.level().revive_markers[1].cell, (CellXY{4, 4}));
    co.put_player(0, 4, 4);
    for (int i = 0; i < 239; ++i) revive_markers_step(co.game);
    EXPECT_EQ(co.level().revive_markers[1].progress, 239);
    co.put_player(0, 5, 4);
    revive_markers_step(co.game);
    EXPECT_EQ(co.level().revive_markers[1].progress, 0);
    co.put_player(0, 4, 4);
    // Leaves the revive's own event as the only one, for the size check below.
    co.game.events.clear();
    for (int i = 0; i < 239; ++i) revive_markers_step(co.game);
    EXPECT_FALSE(co.game.players[1].alive);
    revive_markers_step(co.game);
    EXPECT_TRUE(co.game.players[1].alive);
    EXPECT_FALSE(co.level().revive_markers[1].cell);
    EXPECT_EQ(co.game.players[1].shield_ticks, REVIVE_SHIELD_TICKS);
    // The player comes back in the centre of the marker's cell.
    EXPECT_EQ(co.game.players[1].x, cell_centre(4));
    ASSERT_EQ(co.game.events.size(), 1u);
    EXPECT_EQ(co.game.events[0].kind, EventKind::PlayerRevived);

    // While the boss dies the level cannot fail, and its countdown wins it.
    testing::FakeBoss fake;
    LevelScene boss("cacada.toml", 1, 0);
    // Declared last of the three, so it is destroyed first, while the fake boss and the scene's
    // boss table it was given still exist.
    const testing::InstalledBoss installed(boss.source.bosses, BossKind::Perfuratriz, &fake);
    BossDef def;
    def.kind = BossKind::Perfuratriz;
    boss.def().boss = def;
    BossState state;
    // Three ticks of dying are left: after two the outcome is still open, and the third wins.
    state.phase = {BossPhaseTag::Morte, 3};
    boss.level().boss = state;
    // The only player dies with no lives, which failed the level at once in the `none` scene
    // above; here the dying boss holds that off.
    kill_player(boss.game, 0, {DeathCauseKind::Wall, NO_KILLER});
    boss.ticks(2);
    EXPECT_EQ(boss.level().outcome, LevelOutcome::None);
    boss.ticks(1);
    EXPECT_EQ(boss.level().outcome, LevelOutcome::Won);
    EXPECT_EQ(boss.level().sample_taken, 1);
}

TEST(LevelSwitches, DoorsAndReturningSwitches) {
    // A door 4 cells from the switch: powered 21 ticks after the lighting tick, open 30 later.
    LevelScene s("portas.toml");
    s.set_cell(7, 5, Cell::door());
    light_switch(s.game, 7, 1);
    ASSERT_EQ(s.level().door_links.size(), 1u);
    // The link and its delay are fixed when the switch is lit, before any tick has run.
    EXPECT_EQ(s.level().door_links[0].delay, 22);
    const auto run = s.ticks(60);
    EXPECT_EQ(ticks_of(run, EventKind::DoorPowered), (std::vector<int>{22}));
    // 52 less 22 gives the 30 ticks from power to open.
    EXPECT_EQ(ticks_of(run, EventKind::DoorOpened), (std::vector<int>{52}));
    EXPECT_EQ(s.game.cell_at(7, 5).kind(), CELL_FLOOR);
    // The level's own door is 3 columns and 5 rows away, 8 in all against 4, so the switch leaves
    // it shut.
    EXPECT_EQ(s.game.cell_at(10, 6).kind(), CELL_DOOR);

    // Equal distances: the upper door, then the left one.
    LevelScene eq("portas.toml");
    // All three doors are 4 steps from the switch, columns plus rows. The right one is placed
    // first, so the order of placing cannot be what decides: row 3 beats row 5, then column 5
    // beats column 9.
    eq.set_cell(9, 3, Cell::door());
    eq.set_cell(5, 3, Cell::door());
    eq.set_cell(7, 5, Cell::door());
    light_switch(eq.game, 7, 1);
    ASSERT_EQ(eq.level().door_links.size(), 1u);
    EXPECT_EQ(eq.level().door_links[0].door_x, 5);
    EXPECT_EQ(eq.level().door_links[0].door_y, 3);
    // Lit again: no second SwitchHit, no second door.
    eq.game.events.clear();
    light_switch(eq.game, 7, 1);
    EXPECT_TRUE(eq.game.events.empty());
    EXPECT_EQ(eq.level().door_links.size(), 1u);

    // `segundos` 15: the returning switch goes out 899 ticks after its lighting tick.
    LevelScene ret("interruptores.toml");
    light_switch(ret.game, 7, 9);
    // The second switch completes the pair and so meets the objective while the first one's time
    // has only begun.
    light_switch(ret.game, 7, 1);
    ret.game.events.clear();
    const auto lit = ret.ticks(901);
    std::vector<int> off;
    for (size_t i = 0; i < lit.size(); ++i) {
        for (const GameEvent& e : lit[i]) {
            // A switch going out is reported with the same event kind as one being lit, so the
            // handler of this event must look at the cell to tell them apart.
            if (e.kind == EventKind::SwitchHit) off.push_back(static_cast<int>(i));
        }
    }
    // The level's exit opened in the lighting tick, so the switch stays lit.
    EXPECT_TRUE(off.empty());
    LevelScene ret2("interruptores.toml");
    light_switch(ret2.game, 7, 9);
    // With just the returning switch lit, the objective stays unmet and its time can run out.
    const auto out = ret2.ticks(901);
    std::vector<int> at;
    for (size_t i = 0; i < out.size(); ++i) {
        for (const GameEvent& e : out[i]) {
            if (e.kind == EventKind::SwitchHit) at.push_back(static_cast<int>(i));
        }
    }
    // Counted from 0, so this is the 900th tick: 15 seconds of 60 ticks.
    EXPECT_EQ(at, (std::vector<int>{899}));
    // The grid must agree with the event: the cell holds the unlit value again.
    EXPECT_EQ(ret2.game.cell_at(7, 9).p0(), 0);
}

}  // namespace
}  // namespace dunavrel_core
