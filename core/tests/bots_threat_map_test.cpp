// Threat windows: arrival margins, what each profile sees, chains, barrels, props, sudden death.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "core/src/bots/bot_profile.hpp"
#include "core/src/bots/threat_map.hpp"
#include "core/src/modes/shared_rules.hpp"
#include "core/tests/support/threat_text.hpp"
#include "core/tests/support/trick_arena.hpp"

using namespace dunavrel_core;
using namespace dunavrel_core::testing;

namespace {

// Player 0 at (1, 1), player 1 at (9, 1), an open row between.
GameState open_threat_row() {
    return playing_on({"###########", "#0.......1#", "###########"});
}

// Passes no planned stick, so any threat found comes from the game state itself. Taking the whole
// grid as the window lets the tests index any cell on it.
ThreatMap map_for(const GameState& g, const BotProfile& profile, size_t player = 0) {
    return build_threat_map(g, player, std::nullopt, whole_window(g), profile);
}

const BotProfile& normal() {
    return profile_of(BotLevel::Normal);
}

}  // namespace

TEST(ThreatMap, NothingThreatensAnEmptyArena) {
    const GameState g = open_threat_row();
    const ThreatMap m = map_for(g, normal());
    for (size_t i = 0; i < m.danger_from.size(); ++i) {
        EXPECT_EQ(m.danger_from[i], THREAT_NONE);
        // Arrival at tick 0 is the earliest possible, and THREAT_NONE must not be read as a danger
        // that has begun.
        EXPECT_FALSE(unsafe_at_arrival(m, i, 0));
        // The loop includes the wall cells, so blocked does not mark walls; code that needs to
        // know about them must look at the grid.
        EXPECT_EQ(m.blocked[i], 0);
    }
}

TEST(ThreatMap, ArrivalMargins) {
    struct Case {
        const char* name;
        bool powder;
        uint32_t last_unsafe;
    };
    // The stick goes off at 50 and burns for 32 ticks, or 80 with black powder. A cell is unsafe
    // from 32 ticks before the blast, at 18, until 8 after the flames: 82 + 8 = 90, or 130 + 8 =
    // 138.
    const Case cases[] = {{"plain", false, 90}, {"black powder", true, 138}};
    for (const Case& c : cases) {
        GameState g = open_threat_row();
        add_stick(g, 5, 1, 0, 2, 50);
        g.dynamite.back().powder = c.powder ? 1 : 0;
        const ThreatMap m = map_for(g, normal());
        const size_t at = *m.index_of({6, 1});
        EXPECT_FALSE(unsafe_at_arrival(m, at, 17)) << c.name;
        EXPECT_TRUE(unsafe_at_arrival(m, at, 18)) << c.name;
        EXPECT_TRUE(unsafe_at_arrival(m, at, c.last_unsafe)) << c.name;
        EXPECT_FALSE(unsafe_at_arrival(m, at, c.last_unsafe + 1)) << c.name;
        // Power 2 from column 5 ends at column 7, so column 8 is safe even at the very tick of the
        // blast.
        EXPECT_FALSE(unsafe_at_arrival(m, *m.index_of({8, 1}), 50)) << c.name;
    }
}

TEST(ThreatMap, WhatEachProfileSees) {
    struct Case {
        const char* name;
        uint8_t owner;
        uint8_t power;
        uint16_t age;
        bool remote;
        BotLevel level;
        CellXY probe;
        std::string window;
    };
    // The stick lies at (5, 1) with 100 ticks left, so a normal window reads 100-132. Capped at 2,
    // a rival's blast ends at column 3 and leaves column 2 free, while the bot's own power 5 still
    // reaches it. Remote charges ignore the fuse and have no end, since the moment of firing is
    // unknown.
    const Case cases[] = {
        {"rookie ignores a rival stick 30 ticks old",
         1,
         2,
         30,
         false,
         BotLevel::Rookie,
         {5, 1},
         "none"},
        {"rookie sees it at 52", 1, 2, 52, false, BotLevel::Rookie, {5, 1}, "100-132"},
        {"rookie caps rival power at 2", 1, 5, 60, false, BotLevel::Rookie, {2, 1}, "none"},
        {"rookie caps rival power: 2 cells still",
         1,
         5,
         60,
         false,
         BotLevel::Rookie,
         {3, 1},
         "100-132"},
        {"rookie sees its own power 5", 0, 5, 0, false, BotLevel::Rookie, {2, 1}, "100-132"},
        {"normal sees a rival stick at once, full power",
         1,
         5,
         0,
         false,
         BotLevel::Normal,
         {2, 1},
         "100-132"},
        {"rival remote: from 12, for good", 1, 2, 40, true, BotLevel::Normal, {5, 1}, "12-good"},
        {"own remote: 120", 0, 2, 40, true, BotLevel::Normal, {5, 1}, "120-good"},
    };
    for (const Case& c : cases) {
        GameState g = open_threat_row();
        add_stick(g, 5, 1, c.owner, c.power, 100);
        // Age is set apart from the fuse, so the cases can test when a stick is noticed without
        // moving the start of its window.
        g.dynamite.back().age = c.age;
        g.dynamite.back().remote = c.remote ? 1 : 0;
        const ThreatMap m = map_for(g, profile_of(c.level));
        EXPECT_EQ(threat_window_text(m, c.probe), c.window) << c.name;
    }
}

TEST(ThreatMap, ChainsOnlyForChainAwareProfiles) {
    struct Case {
        const char* name;
        BotLevel level;
        std::string window;
    };
    const Case cases[] = {{"normal", BotLevel::Normal, "20-52"},
                          {"rookie", BotLevel::Rookie, "150-182"}};
    for (const Case& c : cases) {
        GameState g = open_threat_row();
        // The early stick covers columns 1 to 5 and so reaches the second one. A chain-aware
        // profile moves that blast from 150 to 20, giving 20-52; the rookie keeps 150-182.
        add_stick(g, 3, 1, 0, 2, 20);
        add_stick(g, 5, 1, 0, 2, 150);
        const ThreatMap m = map_for(g, profile_of(c.level));
        // Cell 7 is in the late stick's blast only; a chain brings its end forward too.
        EXPECT_EQ(threat_window_text(m, {7, 1}), c.window) << c.name;
    }
}

TEST(ThreatMap, BarrelHitAtFortyReadsFromSixtyOneForEveryProfile) {
    // Rookie is included although it does not foresee chains between sticks: the barrel's delayed
    // blast must be seen without that ability.
    for (const BotLevel level : {BotLevel::Rookie, BotLevel::Hard}) {
        GameState g = playing_on({"#############", "#0.........1#", "#############"});
        g.cells[cell_index(5, 1, g.width)] = Cell::barrel();
        add_stick(g, 3, 1, 0, 2, 40);
        const ThreatMap m = map_for(g, profile_of(level));
        // The stick burns 40-72 and the barrel, 21 ticks after being hit, 61-93. Overlapping
        // windows merge into one from the earliest start to the latest end.
        EXPECT_EQ(threat_window_text(m, {4, 1}), "40-93");  // both blasts
        EXPECT_EQ(threat_window_text(m, {8, 1}), "61-93");
    }
}

TEST(ThreatMap, PropCollapseWindowAfterTheBlast) {
    DrawnArena arena(R"(###############
#1___________3#
#_____________#
#_____________#
#_____________#
#_____________#
#______E______#
#_____________#
#_____________#
#_____________#
#_____________#
#4___________2#
###############
)",
                     ArenaIndex::Escorada);
    GameState& g = arena.game;
    add_stick(g, 5, 6, 0, 2, 40);
    const ThreatMap m = map_for(g, normal());
    // The blast reaches the prop at 40; the ceiling comes down over its 3 x 3 block.
    EXPECT_EQ(threat_window_text(m, {6, 5}), "106-110");
    EXPECT_EQ(threat_window_text(m, {8, 7}), "106-110");
    EXPECT_EQ(threat_window_text(m, {4, 6}), "40-72");
    // Column 9 is past both the blast, which ends at 7, and the block, which ends at 8.
    EXPECT_EQ(threat_window_text(m, {9, 6}), "none");
}

TEST(ThreatMap, FlamesBurnFromNow) {
    GameState g = open_threat_row();
    g.flames[cell_index(4, 1, g.width)].burn = 17;
    // A flame already burning starts at 0, and its remaining burn is the end of the window.
    EXPECT_EQ(threat_window_text(map_for(g, normal()), {4, 1}), "0-17");
}

TEST(ThreatMap, SuddenDeathDropsEveryTenTicksForGood) {
    GameState g = cleared_arena(ArenaIndex::Galeria);
    g.rules.sudden_death = true;
    // The rule and the tick are set before the drops and the map are requested, so both describe
    // the same moment.
    g.tick = sudden_death_start(g);
    const std::vector<CellXY> drops = next_wall_drops(g, 8);
    // Stops the test if fewer drops come back, since the loop below would then check less than it
    // claims. The first window is 0-good and the eighth 70-good; a fallen wall stays, so there is
    // no end.
    ASSERT_EQ(drops.size(), 8u);
    const ThreatMap m = map_for(g, normal());
    for (size_t i = 0; i < drops.size(); ++i)
        EXPECT_EQ(threat_window_text(m, drops[i]), std::to_string(10 * i) + "-good") << i;
}

TEST(ThreatMap, WindowPastTheGridHoldsNothingOutside) {
    GameState g = open_threat_row();
    add_stick(g, 1, 1, 0, 3, 30);
    // The window spans columns and rows -2 to 3, while the grid has rows 0 to 2 and starts at
    // column 0. Cells off the grid still have entries in the map and must stay free of threats
    // instead of reading outside the grid.
    const ThreatMap m = build_threat_map(g, 0, std::nullopt, {-2, -2, 6, 6}, normal());
    EXPECT_EQ(threat_window_text(m, {0, 1}), "none");
    EXPECT_EQ(threat_window_text(m, {-1, 1}), "none");
    EXPECT_EQ(threat_window_text(m, {2, 1}), "30-62");
    for (const uint8_t b : m.blocked) EXPECT_EQ(b, 0);
}

TEST(ThreatMap, PlannedStickUsesTheBotsOwnFuse) {
    GameState g = open_threat_row();
    const ThreatMap plain =
        build_threat_map(g, 0, PlannedDynamite{5, 1, 1, false}, whole_window(g), normal());
    // No stick is on the grid; the threat comes from the planned one alone, with a fuse of 150 and
    // 32 ticks of flame.
    EXPECT_EQ(threat_window_text(plain, {6, 1}), "150-182");
    // Both effects are read from the player who would lay the stick: the curse cuts the fuse to
    // 60, and powder stretches the flames to 80 ticks, hence 60-140.
    g.players[0].curse = CurseKind::ShortFuse;
    g.players[0].powder = 1;
    const ThreatMap cursed =
        build_threat_map(g, 0, PlannedDynamite{5, 1, 1, false}, whole_window(g), normal());
    EXPECT_EQ(threat_window_text(cursed, {6, 1}), "60-140");
}
