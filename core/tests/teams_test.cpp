// Elimination: downing in team play, rescue and bleed-out, wipe-outs, the kill and its drops.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "core/src/match/tick.hpp"
#include "core/src/rules/dynamite.hpp"
#include "core/src/rules/teams.hpp"
#include "core/src/state/rng.hpp"
#include "core/tests/support/tick_builders.hpp"

using namespace dunavrel_core;
using namespace dunavrel_core::testing;

namespace {

// The match most cases here start from. Team size 2 matters as much as the mode: with team size 1
// the same mode kills outright instead of downing.
TestMatch battle_royale_pairs() {
    TestMatch m;
    m.mode = Mode::BattleRoyale;
    m.players = 4;
    m.rules.team_size = 2;
    return m;
}

// Slots 0 and 1 are a team, 2 and 3 the other.
GameState pairs_on_a_row() {
    // Nine cells wide with the players on row 1 at x = 1, 3, 5 and 7, so a cell's index in
    // g.flames is x + y * 9; slot 0 stands on index 10, slot 1 on index 12.
    return playing_on({"#########", "#0.1.2.3#", "#.......#", "#########"}, battle_royale_pairs());
}

// Goes through down_or_kill_player, not kill_player, so the rules choose between downing and
// death. `by` is the slot that gets the credit.
void flame_kill(GameState& g, uint8_t slot, uint8_t by) {
    down_or_kill_player(g, slot, DeathCauseKind::Flame, by);
}

// Keeps the order of the events, so comparing the result with a list checks the drop order as well
// as the items.
std::vector<ItemKind> dropped(const std::vector<GameEvent>& events) {
    std::vector<ItemKind> out;
    for (const GameEvent& e : events) {
        if (e.kind == EventKind::ItemDropped) out.push_back(e.item());
    }
    return out;
}

}  // namespace

// Downing needs both a mode that allows it and, in battle royale, a team-mate: classic and
// deathmatch kill at once even with team_size 2. One hit by slot 2 on slot 0 decides each case.
TEST(DownOrKill, WhoIsDownedAndWhoDies) {
    struct Case {
        const char* name;
        Mode mode;
        uint8_t team_size;
        bool downed;
    };
    const Case cases[] = {
        {"battle royale, teams of two", Mode::BattleRoyale, 2, true},
        {"battle royale, alone", Mode::BattleRoyale, 1, false},
        {"campaign level", Mode::Campaign, 4, true},
        {"classic", Mode::Classic, 2, false},
        {"deathmatch", Mode::Deathmatch, 2, false},
    };
    for (const Case& c : cases) {
        TestMatch m;
        m.mode = c.mode;
        m.players = 4;
        m.rules.team_size = c.team_size;
        GameState g = playing_on({"#########", "#0.1.2.3#", "#########"}, m);
        flame_kill(g, 0, 2);
        // A downed player still counts as alive, so `alive` and `downed()` are expected to agree
        // after the hit; `alive` alone does not tell a standing player from a downed one.
        EXPECT_EQ(g.players[0].alive, c.downed) << c.name;
        EXPECT_EQ(g.players[0].downed(), c.downed) << c.name;
        EXPECT_EQ(count_events(g.events, EventKind::PlayerDowned), c.downed ? 1 : 0) << c.name;
        if (c.downed) {
            EXPECT_EQ(g.events[0], GameEvent::player_downed(0, OptSlot::some(2))) << c.name;
            EXPECT_EQ(g.players[0].bleed_ticks, 901) << c.name;
        }
    }
}

// Slot 0 goes down with a stick in his hands, a remote stick on the floor and a dig under way, and
// all three must be let go. The sticks stay in play.
TEST(DownOrKill, DowningPutsDynamiteDownAndShieldsFromTheFlame) {
    GameState g = pairs_on_a_row();
    // A held stick is recorded twice, by its kind and by the player's `holding` with the stick's
    // id. Both sides are set up here and both must be undone by the downing, or one would point at
    // a state the other has left.
    const int32_t held = add_stick(g, 1, 1, 0);
    g.dynamite.back().kind = DynamiteKind::Held;
    g.players[0].holding = {1, held};
    const int32_t remote = add_stick(g, 4, 2, 0);
    g.dynamite.back().remote = 1;
    // The flame on slot 0's own cell, 1 + 1 * 9 = 10, has 25 ticks left. That is more than the
    // shield of 10 set below, so the shield rises to 25.
    g.flames[1 + 1 * 9].burn = 25;
    g.players[0].shield_ticks = 10;
    g.players[0].dig_ticks = 7;
    flame_kill(g, 0, 2);
    const PlayerState& p = g.players[0];
    EXPECT_EQ(p.shield_ticks, 25) << "protected while the flame burns";
    EXPECT_EQ(p.holding.tag, 0u);
    EXPECT_EQ(g.dynamite[0].kind, DynamiteKind::AtRest);
    // Found by id rather than by position, since the id is what add_stick returned. The stick
    // loses its remote mark but remains in the list.
    EXPECT_EQ(g.dynamite[find_dynamite(g, remote).value()].remote, 0);
    EXPECT_EQ(p.dig_ticks, 0);
    EXPECT_EQ(p.down_by, 2);

    TestMatch m;
    m.mode = Mode::Campaign;
    m.players = 2;
    GameState c = playing_on({"#####", "#0.1#", "#####"}, m);
    // The last argument is 0 here, yet the event names nobody: with an enemy as the cause it is
    // not read as slot 0. No flame burns on the cell either, so the shield of 60 comes from the
    // campaign rule alone.
    down_or_kill_player(c, 0, DeathCauseKind::Enemy, 0);
    EXPECT_TRUE(c.players[0].downed());
    EXPECT_EQ(c.players[0].shield_ticks, 60) << "at least 60 on a campaign level";
    EXPECT_EQ(c.events[0], GameEvent::player_downed(0, OptSlot::none()));
}

// Breath is 180 times the drain, up to 7200: a drain of 20 gives 3600, 40 gives exactly 7200, and
// 400 would give 72000 but is held at 7200.
TEST(DownOrKill, GasDownsWithBreathForTheCurrentDrain) {
    struct Case {
        uint16_t drain;
        uint16_t breath;
    };
    for (const Case c : {Case{40, 7200}, Case{20, 3600}, Case{400, 7200}}) {
        GameState g = pairs_on_a_row();
        auto& br = std::get<BattleRoyaleState>(g.mode_state);
        // The two phases carry different drains so that picking the wrong one shows. The second,
        // with the later tick, must be used: the first one's 15 would give 15 * 180 = 2700, which
        // no case expects.
        br.zone_phases = {ZonePhase{0, 0, 0, g.tick, 0, 15},
                          ZonePhase{0, 0, 0, g.tick + 100, 0, c.drain}};
        // A flame burns on the victim's cell although gas is the cause. The shield must stay 0, so
        // it is the cause that decides on flame protection, not the flame being there.
        g.flames[1 + 1 * 9].burn = 25;
        down_or_kill_player(g, 0, DeathCauseKind::Gas, 0);
        EXPECT_EQ(g.players[0].breath, c.breath) << c.drain;
        EXPECT_EQ(g.players[0].shield_ticks, 0) << "gas gives no flame protection";
        EXPECT_EQ(g.events[0], GameEvent::player_downed(0, OptSlot::none()));
    }
}

// A second hit on a downed player finishes him, but the cause stored at the downing replaces the
// new one. Slot 2 gets the kill whether slot 3 or the gas strikes last.
TEST(DownOrKill, TheFirstBomberKeepsTheCredit) {
    struct Case {
        const char* name;
        DeathCauseKind second;
        uint8_t second_by;
    };
    const Case cases[] = {
        {"hit again by another player's flame", DeathCauseKind::Flame, 3},
        {"then the gas", DeathCauseKind::Gas, 0},
    };
    for (const Case& c : cases) {
        GameState g = pairs_on_a_row();
        flame_kill(g, 0, 2);
        g.events.clear();
        down_or_kill_player(g, 0, c.second, c.second_by);
        EXPECT_FALSE(g.players[0].alive) << c.name;
        EXPECT_EQ(g.players[0].death_cause, (DeathCause{DeathCauseKind::Flame, 2})) << c.name;
        EXPECT_EQ(g.players[2].kills, 1) << c.name;
        EXPECT_EQ(g.players[3].kills, 0) << c.name;
    }
}

// A rescue takes 120 steps while the bleeding goes on. From 121, 119 steps leave 2 and the last
// leaves 1, so the rescue completes; from 120 the last step brings the bleeding to 0 as the rescue
// would finish, and death wins the tie.
TEST(RescueStep, BleedAndRescue) {
    struct Case {
        const char* name;
        uint16_t bleed_at_start;
        bool rescued;
    };
    const Case cases[] = {
        {"rescue begun at 121 completes", 121, true},
        {"rescue begun at 120 comes too late", 120, false},
    };
    for (const Case& c : cases) {
        GameState g = pairs_on_a_row();
        flame_kill(g, 0, 2);
        g.players[0].bleed_ticks = c.bleed_at_start;
        // Copying x is enough, as both players stand on the same row.
        g.players[1].x = g.players[0].x;  // the team-mate stands on his cell
        g.events.clear();
        for (int i = 0; i < 119; ++i) rescue_step(g);
        EXPECT_TRUE(g.players[0].downed()) << c.name;
        EXPECT_EQ(g.players[0].rescue_ticks, 119) << c.name;
        EXPECT_EQ(g.players[0].bleed_ticks, c.bleed_at_start - 119) << c.name;
        // Pressed only for the deciding step: a rescued player must come back with prev_input
        // equal to this input.
        g.players[0].input = INPUT_LEFT;
        rescue_step(g);
        // The events were cleared before the first of the 120 steps, so this also shows that the
        // 119 steps before raised none.
        ASSERT_EQ(g.events.size(), 1u) << c.name;
        if (c.rescued) {
            EXPECT_TRUE(g.players[0].standing()) << c.name;
            EXPECT_EQ(g.events[0], GameEvent::player_rescued(0, 1)) << c.name;
            EXPECT_EQ(g.players[0].shield_ticks, 60) << c.name;
            EXPECT_EQ(g.players[0].prev_input, INPUT_LEFT) << c.name;
        } else {
            EXPECT_FALSE(g.players[0].alive) << c.name;
            EXPECT_EQ(g.events[0], GameEvent::player_died(0, {DeathCauseKind::Flame, 2})) << c.name;
        }
    }
}

// Rescue progress is not kept: one step away from the cell drops 50 to 0. The bleeding ran through
// all 51 steps, leaving 901 - 51 = 850, and when it runs out the death is charged to the one who
// downed him.
TEST(RescueStep, ProgressResetsOffTheCellAndBleedOutKills) {
    GameState g = pairs_on_a_row();
    flame_kill(g, 0, 2);
    g.players[1].x = g.players[0].x;
    for (int i = 0; i < 50; ++i) rescue_step(g);
    EXPECT_EQ(g.players[0].rescue_ticks, 50);
    g.players[1].x += 256;  // steps off
    rescue_step(g);
    EXPECT_EQ(g.players[0].rescue_ticks, 0);
    EXPECT_EQ(g.players[0].bleed_ticks, 901 - 51) << "bleeding goes on during a rescue";
    while (g.players[0].alive) rescue_step(g);
    EXPECT_EQ(g.players[0].death_cause, (DeathCause{DeathCauseKind::Flame, 2}));
}

// A downed player depends on a standing team-mate. When slot 1 dies slot 0 goes with him, without
// a new hit and long before his bleeding ends.
TEST(RescueStep, LastStandingMemberFallsAndTheTeamIsWipedOut) {
    GameState g = pairs_on_a_row();
    flame_kill(g, 0, 2);
    g.events.clear();
    // Cell (3, 1) is index 12, where slot 1 stands. A whole tick is stepped below, since the
    // damage and the wipe-out must both happen within it.
    g.flames[3 + 1 * 9] = Flame{1u << 3, 20, 16, 3, 0};  // slot 1 stands in slot 3's flame
    const auto ev = step_events(g);
    EXPECT_FALSE(g.players[1].alive);
    EXPECT_FALSE(g.players[0].alive) << "wiped out in the same tick";
    std::vector<GameEvent> deaths;
    for (const GameEvent& e : ev) {
        if (e.kind == EventKind::PlayerDied) deaths.push_back(e);
    }
    // The order is part of the rule: first the death that emptied the team, then the downed
    // member, each with its own cause. Slot 0 stays credited to slot 2 although slot 3 ended the
    // team.
    EXPECT_EQ(deaths, (std::vector<GameEvent>{
                          GameEvent::player_died(1, {DeathCauseKind::Flame, 3}),
                          GameEvent::player_died(0, {DeathCauseKind::Flame, 2}),
                      }));
    const auto& br = std::get<BattleRoyaleState>(g.mode_state);
    EXPECT_EQ(br.eliminations[0], (Elimination{1, g.tick}));
    EXPECT_EQ(br.eliminations[1], (Elimination{1, g.tick}));
}

// kill_player is called directly, so nobody is downed first. Flame and collapse credit their
// owner, a wall does not, and an owner of 31 matches no player in this match and is ignored.
TEST(KillPlayer, CountersAndModeConsequences) {
    struct Case {
        const char* name;
        Mode mode;
        DeathCause cause;
        uint16_t victim_self_kills;
        uint16_t slot1_kills;
        int32_t slot0_points;
        int32_t slot1_points;
    };
    const Case cases[] = {
        {"own blast: a self kill, a point lost",
         Mode::Deathmatch,
         {DeathCauseKind::Flame, 0},
         1,
         0,
         -1,
         0},
        {"a rival's blast: his kill and point",
         Mode::Deathmatch,
         {DeathCauseKind::Flame, 1},
         0,
         1,
         0,
         1},
        {"a collapse counts like a blast",
         Mode::Deathmatch,
         {DeathCauseKind::Collapse, 1},
         0,
         1,
         0,
         1},
        {"a wall counts for nobody", Mode::Deathmatch, {DeathCauseKind::Wall, 1}, 0, 0, 0, 0},
        {"an owner that is no player", Mode::Deathmatch, {DeathCauseKind::Flame, 31}, 0, 0, 0, 0},
        {"classic keeps no points", Mode::Classic, {DeathCauseKind::Flame, 1}, 0, 1, 0, 0},
    };
    for (const Case& c : cases) {
        TestMatch m;
        m.mode = c.mode;
        m.rules.respawn_secs = 3;
        GameState g = playing_on({"#####", "#0.1#", "#####"}, m);
        g.players[0].curse = CurseKind::Slow;
        g.players[0].curse_ticks = 40;
        // A shield left on the victim does not stop kill_player; it is wiped together with the
        // curse.
        g.players[0].shield_ticks = 3;
        // The rival starts on a streak of 2, so one credited kill makes his best streak 3, while
        // an uncredited death leaves it at 0.
        g.players[1].streak = 2;
        kill_player(g, 0, c.cause);
        const PlayerState& v = g.players[0];
        EXPECT_FALSE(v.alive) << c.name;
        EXPECT_EQ(v.deaths, 1) << c.name;
        EXPECT_EQ(v.self_kills, c.victim_self_kills) << c.name;
        EXPECT_EQ(v.curse, CurseKind::None) << c.name;
        EXPECT_EQ(v.curse_ticks, 0) << c.name;
        EXPECT_EQ(v.shield_ticks, 0) << c.name;
        EXPECT_EQ(g.players[1].kills, c.slot1_kills) << c.name;
        EXPECT_EQ(g.players[1].best_streak, c.slot1_kills ? 3 : 0) << c.name;
        // Three seconds at 60 ticks each make 180. Classic gets 0 even though respawn_secs is set
        // there too.
        EXPECT_EQ(v.respawn_ticks, c.mode == Mode::Deathmatch ? 180 : 0) << c.name;
        if (const auto* dm = std::get_if<DeathmatchState>(&g.mode_state)) {
            EXPECT_EQ(dm->points[0], c.slot0_points) << c.name;
            EXPECT_EQ(dm->points[1], c.slot1_points) << c.name;
            // A lost point raises a Scored event just as a won one does, so the case with -1 also
            // expects one.
            const int scored = c.slot0_points != 0 || c.slot1_points != 0 ? 1 : 0;
            EXPECT_EQ(count_events(g.events, EventKind::Scored), scored) << c.name;
        }
        ASSERT_FALSE(g.events.empty()) << c.name;
        EXPECT_EQ(g.events[0].kind, EventKind::PlayerDied) << c.name;
        g.events.clear();
        kill_player(g, 0, c.cause);
        EXPECT_TRUE(g.events.empty()) << c.name << ": a dead player is not killed again";
    }
    GameState g = playing_on({"#####", "#0.1#", "#####"});
    // The owner passed is 0, a real slot, but quitting must not credit anyone, so it is stored as
    // NO_KILLER.
    kill_player(g, 1, {DeathCauseKind::Quit, 0});
    EXPECT_EQ(g.players[1].death_cause, (DeathCause{DeathCauseKind::Quit, NO_KILLER}));
}

// Items come out in a fixed order and are cut at 8. A player starts with fire 2, bombs 1 and speed
// 0, and only what lies above that is dropped.
TEST(KillPlayer, PowerUpDropOrderAndLimit) {
    struct Case {
        const char* name;
        Mode mode;
        void (*kit)(PlayerState&);
        std::vector<ItemKind> items;
    };
    using enum ItemKind;
    const Case cases[] = {
        {"classic drops nothing", Mode::Classic, [](PlayerState& p) { p.kick = 1; }, {}},
        {"the base levels drop nothing", Mode::Deathmatch, [](PlayerState&) {}, {}},
        {"only the first 8 of 12",
         Mode::Deathmatch,
         [](PlayerState& p) {
             // Seven single items, then two fires, two bombs and one speed make 12. Only the first
             // fire still fits within the limit of 8.
             p.kick = p.glove = p.powder = p.pickaxe = p.boots = p.helmet = p.canary = 1;
             p.fire = 4;
             p.bombs = 3;
             p.speed = 1;
         },
         {Kick, Glove, BlackPowder, Pickaxe, Boots, Helmet, Canary, FireUp}},
        {"the detonator is dropped before the drill",
         Mode::Deathmatch,
         [](PlayerState& p) {
             // With both set only the detonator appears in the list. One bomb and two speeds
             // follow, four items in all, so the limit plays no part in this case.
             p.remote = p.pierce = 1;
             p.bombs = 2;
             p.speed = 2;
         },
         {Remote, BombUp, SpeedUp, SpeedUp}},
        {"fire at the cap: one full fire",
         Mode::Deathmatch,
         [](PlayerState& p) { p.fire = 8; },
         {FullFire}},
        {"battle royale caps fire at 6",
         Mode::BattleRoyale,
         [](PlayerState& p) { p.fire = 6; },
         {FullFire}},
        {"below the cap: one fire per level",
         Mode::BattleRoyale,
         [](PlayerState& p) { p.fire = 5; },
         {FireUp, FireUp, FireUp}},
    };
    for (const Case& c : cases) {
        TestMatch m;
        m.mode = c.mode;
        GameState g = playing_on(
            {
                "###########",
                "#.........#",
                "#.........#",
                "#.........#",
                "#....0....#",
                "#.........#",
                "#.........#",
                "#........1#",
                "###########",
            },
            m);
        c.kit(g.players[0]);
        // Saved before the kill to count the random draws. Shuffling 25 cells takes 24, and a kill
        // with nothing to drop must take none, or every later random result in the match would
        // shift.
        const uint64_t rng = g.rng;
        kill_player(g, 0, {DeathCauseKind::Wall, 0});
        EXPECT_EQ(dropped(g.events), c.items) << c.name;
        // All 25 cells within three steps are free floor.
        EXPECT_EQ(draws_between(rng, g.rng), c.items.empty() ? 0u : 24u) << c.name;
        EXPECT_EQ(g.cell_holds.size(), c.items.size()) << c.name;
        for (const GameEvent& e : g.events) {
            if (e.kind != EventKind::ItemDropped) continue;
            EXPECT_LE(std::abs(e.x - 5) + std::abs(e.y - 4), 3) << c.name;
            EXPECT_EQ(e.from_x, 5) << c.name;
            EXPECT_EQ(e.from_y, 4) << c.name;
            EXPECT_EQ(g.cell_at(e.x, e.y), Cell::item(e.item())) << c.name;
        }
        // Each dropped item holds its cell for 180 ticks from the tick of the death.
        for (const CellHold& h : g.cell_holds) EXPECT_EQ(h.until, g.tick + 180) << c.name;
    }
}

// Closeness is measured in steps across the grid, not by a walkable path: (3, 1) lies behind the
// stick and (1, 3) behind the flame, yet both may take an item.
TEST(KillPlayer, DropsOnlyOnFreeFloorNearby) {
    TestMatch m;
    m.mode = Mode::Deathmatch;
    GameState g = playing_on(
        {
            "#########",
            "#0..#####",
            "#.g######",
            "#..######",
            "#########",
            "#......1#",
            "#########",
        },
        m);
    PlayerState& p = g.players[0];
    // Five items are owed, the four here and one fire for level 3, but only four cells are free.
    // The fire is last in the drop order, so it is the one left out.
    p.kick = p.glove = p.remote = p.helmet = 1;
    p.fire = 3;
    add_stick(g, 2, 1, 1);         // blocking dynamite
    g.flames[1 + 2 * 9].burn = 9;  // a live flame
    // Left: the victim's own cell, (3, 1), (1, 3) and (2, 3); not the gold, the stick, the
    // flame or the walls.
    const uint64_t rng = g.rng;
    kill_player(g, 0, {DeathCauseKind::Wall, 0});
    EXPECT_EQ(dropped(g.events), (std::vector<ItemKind>{ItemKind::Kick, ItemKind::Glove,
                                                        ItemKind::Remote, ItemKind::Helmet}));
    EXPECT_EQ(draws_between(rng, g.rng), 3u) << "four candidates shuffled";
    std::vector<CellXY> cells;
    for (const GameEvent& e : g.events) {
        if (e.kind == EventKind::ItemDropped) cells.push_back({e.x, e.y});
    }
    for (const CellXY c : cells) {
        const bool allowed = (c == CellXY{1, 1}) || (c == CellXY{3, 1}) || (c == CellXY{1, 3}) ||
                             (c == CellXY{2, 3});
        EXPECT_TRUE(allowed) << c.x << "," << c.y;
    }
}

// kill_player ignores a player who is already dead, so slot 2 has to be set alive by hand for the
// second call to do anything. The record must keep tick 77, not 90.
TEST(KillPlayer, BattleRoyaleRecordsOnlyTheFirstDeath) {
    GameState g = pairs_on_a_row();
    g.tick = 77;
    kill_player(g, 2, {DeathCauseKind::Gas, 0});
    auto& br = std::get<BattleRoyaleState>(g.mode_state);
    EXPECT_EQ(br.eliminations[2], (Elimination{1, 77}));
    g.players[2].alive = true;  // as if back in play
    g.tick = 90;
    kill_player(g, 2, {DeathCauseKind::Gas, 0});
    EXPECT_EQ(br.eliminations[2], (Elimination{1, 77}));
}
