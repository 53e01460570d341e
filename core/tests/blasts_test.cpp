// Blasts: arm geometry, chain order, crates breaking, flame ageing, damage and its killer.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "core/src/match/step.hpp"
#include "core/src/match/tick.hpp"
#include "core/src/rules/blasts.hpp"
#include "core/src/rules/dynamite.hpp"
#include "core/src/state/grid_queries.hpp"
#include "core/tests/support/tick_builders.hpp"

using namespace dunavrel_core;
using namespace dunavrel_core::testing;

namespace {

// "x,y" and an effect letter per entry: o open, i item burnt, c crate, s special, x crystal.
std::string arm_text(const std::vector<BlastEntry>& arm) {
    // The letter is picked by the effect's numeric value, so this string has to keep the order of
    // the enumerators. A new effect needs its letter at the matching place.
    static constexpr char LETTERS[] = "oicsxe";
    std::string out;
    for (const BlastEntry& e : arm) {
        if (!out.empty()) out += ' ';
        out += std::to_string(e.x) + "," + std::to_string(e.y) +
               LETTERS[static_cast<size_t>(e.effect)];
    }
    return out;
}

// Rows of a 9 x 7 arena around a blast at (4, 3).
using Drawing = std::array<std::string_view, 7>;

GameState arena_of(const Drawing& rows) {
    return playing_on({rows[0], rows[1], rows[2], rows[3], rows[4], rows[5], rows[6]});
}

}  // namespace

// The arms do not list the blast's own cell. The fixed rows below limit the down arm: from (2, 3)
// with power 4 it still lists just (2, 4) and (2, 5), because row 6 is wall.
TEST(BlastArms, Geometry) {
    // Rows 1 to 3 of the arena; the wall row above and the three rows below never change.
    using Rows = std::array<std::string_view, 3>;
    struct Case {
        const char* name;
        Rows rows;
        CellXY at;
        uint8_t power;
        bool pierce;
        std::array<std::string, 4> arms;  // up, down, left, right
    };
    const Rows open = {"#0......#", "#.......#", "#.......#"};
    // In the case that comes back to its crate, the right arm from (3, 3) pierces (4, 3), turns up
    // at (5, 3), left at (5, 2) and down at (4, 2). The next cell is (4, 3) again, so the arm ends
    // after 4 entries although its power is 8; going on would list (4, 4) and (4, 5).
    const Case cases[] = {
        {"power 2 beside the walls", open, {1, 1}, 2, false, {"", "1,2o 1,3o", "", "2,1o 3,1o"}},
        {"power 0: four empty arms", open, {4, 3}, 0, false, {"", "", "", ""}},
        {"two crates without pierce: only the first",
         {"#0......#", "#.......#", "#...bb..#"},
         {2, 3},
         4,
         false,
         {"2,2o 2,1o", "2,4o 2,5o", "1,3o", "3,3o 4,3c"}},
        {"two crates with pierce: both, and on to the power",
         {"#0......#", "#.......#", "#..bb...#"},
         {2, 3},
         4,
         true,
         {"2,2o 2,1o", "2,4o 2,5o", "1,3o", "3,3c 4,3c 5,3o 6,3o"}},
        {"a rising crystal turns the arm",
         {"#0../...#", "#.......#", "#.......#"},
         {4, 3},
         6,
         false,
         {"4,2o 4,1x 5,1o 6,1o 7,1o", "4,4o 4,5o", "3,3o 2,3o 1,3o", "5,3o 6,3o 7,3o"}},
        {"crystals bring a piercing arm back to the crate it listed",
         {"#0......#", "#.../\\..#", "#...b/..#"},
         {3, 3},
         8,
         true,
         {"3,2o 3,1o", "3,4o 3,5o", "2,3o 1,3o", "4,3c 5,3x 5,2x 4,2x"}},
        {"keys and samples stay, other items burn; the arm goes on",
         {"#0......#", "#.......#", "#.ksi...#"},
         {1, 3},
         4,
         false,
         {"1,2o 1,1o", "1,4o 1,5o", "", "2,3o 3,3o 4,3i 5,3o"}},
        {"lever and switch stop the arm; a piercing blast passes barrels and props",
         {"#0..L...#", "#...o...#", "#.SP....#"},
         {4, 3},
         4,
         true,
         {"4,2s 4,1s", "4,4o 4,5o", "3,3s 2,3s", "5,3o 6,3o 7,3o"}},
        {"cart, door and a wall end an arm with no entry",
         {"#0......#", "#...C...#", "#..D.#..#"},
         {4, 3},
         3,
         false,
         {"", "4,4o 4,5o", "", ""}},
    };
    // Special cells differ in what they do to a piercing arm. The prop at (3, 3) is listed and
    // passed, but the switch at (2, 3) is listed and ends the arm, so (1, 3) is missing although
    // power 4 would reach it.
    for (const Case& c : cases) {
        GameState g = arena_of(
            {"#########", c.rows[0], c.rows[1], c.rows[2], "#.......#", "#......1#", "#########"});
        const BlastArms arms = blast_arms(g, c.at.x, c.at.y, c.power, c.pierce);
        for (size_t a = 0; a < 4; ++a) EXPECT_EQ(arm_text(arms[a]), c.arms[a]) << c.name << a;
    }
}

// Power counts the cells walked, not the distance from the centre: the right arm spends 2 on (5,
// 3) and the crystal at (6, 3), and its last 2 on (6, 4) and (6, 5) after the turn.
TEST(BlastArms, CrystalDirectionsAndBlockingDynamite) {
    GameState g = arena_of({
        "#########",
        "#0......#",
        "#.......#",
        "#.......#",
        "#.......#",
        "#......1#",
        "#########",
    });
    g.cells[6 + 3 * 9] = Cell::crystal(CrystalSlant::Falling);
    add_stick(g, 4, 2, 1);
    const BlastArms arms = blast_arms(g, 4, 3, 4, false);
    EXPECT_EQ(arm_text(arms[0]), "4,2o") << "a stick ends the arm after its cell";
    // The next lines index entries 1 and 2 of this arm, so a shorter arm has to stop the test
    // here.
    ASSERT_EQ(arm_text(arms[3]), "5,3o 6,3x 6,4o 6,5o");
    EXPECT_EQ(arms[3][1].incoming, Direction::Right);
    EXPECT_EQ(arms[3][1].outgoing, Direction::Down) << "falling: right turns down";
    EXPECT_EQ(arms[3][2].incoming, Direction::Down);

    const BlastCells cells = blast_cells(g, 4, 3, 4, false);
    ASSERT_FALSE(cells.cells.empty());
    EXPECT_EQ(cells.cells[0], (CellXY{4, 3})) << "the centre first";
    EXPECT_EQ(cells.cells.size(), 1 + 1 + 2 + 3 + 4u);
    EXPECT_TRUE(cells.special.empty());
}

TEST(BlastCells, DistinctCellsAndSpecials) {
    // The up arm turns right, then down over (6, 3), which the right arm reaches too.
    GameState g = arena_of({
        "#########",
        "#0../.\\.#",
        "#.......#",
        "#.o....L#",
        "#.......#",
        "#......1#",
        "#########",
    });
    const BlastCells c = blast_cells(g, 4, 3, 8, true);
    EXPECT_EQ(c.cells[0], (CellXY{4, 3}));
    EXPECT_EQ(std::count(c.cells.begin(), c.cells.end(), CellXY{6, 3}), 1) << "no repeats";
    // The centre gives 1 cell, up 8, down 2, left 3 and right 2, which makes 16. The right arm
    // walks (5, 3), (6, 3) and (7, 3), but (6, 3) is counted with the up arm already. Special
    // cells stay in this list as well as in their own.
    EXPECT_EQ(c.cells.size(), 1 + 8 + 2 + 3 + 2u);
    EXPECT_EQ(c.special, (std::vector<CellXY>{{2, 3}, {7, 3}}));
}

// Sticks that are due behave like a stack: A and B are collected in that order, B is taken first,
// its blast puts C on top, and A comes last.
TEST(ResolveBlasts, ChainsResolveLastCollectedFirst) {
    // A and B burn out together; B's arm reaches C, which goes off before A.
    GameState g = arena_of({
        "#########",
        "#0......#",
        "#.......#",
        "#.......#",
        "#.......#",
        "#......1#",
        "#########",
    });
    add_stick(g, 1, 3, 0, 1, 1);   // A
    add_stick(g, 6, 3, 1, 2, 1);   // B
    // Power 2 carries the up arm through (6, 2) to C at (6, 1). C has 99 ticks of fuse left, so
    // its explosion in this step comes from the chain.
    add_stick(g, 6, 1, 0, 1, 99);  // C
    const auto ev = step_events(g);
    std::vector<CellXY> order;
    for (const GameEvent& e : ev) {
        if (e.kind == EventKind::Explosion) order.push_back({e.x, e.y});
    }
    EXPECT_EQ(order, (std::vector<CellXY>{{6, 3}, {6, 1}, {1, 3}}));
    EXPECT_TRUE(g.dynamite.empty());
    // B's up arm and C's down arm both burn (6, 2). Owner bits and shape bits are merged, while
    // last_owner is overwritten by the later blast.
    const Flame joined = flame_at(g, 6, 2);
    EXPECT_EQ(joined.owners, 0b11u) << "both blasts burn between B and C";
    EXPECT_EQ(joined.last_owner, 0) << "C wrote it last";
    EXPECT_EQ(joined.shape, 1 | 2) << "joined up and down";
    EXPECT_EQ(flame_at(g, 6, 3).shape & FLAME_SHAPE_CENTRE, FLAME_SHAPE_CENTRE);
}

// A blast over a burning cell keeps the larger burn time and adds its owner bit. Old flames age
// before the blast writes in the same step: the old one drops from 50 to 49 and stays, while the
// new flame at (4, 3) still shows its full 32.
TEST(ResolveBlasts, BurnRuleKeepsTheLongerFlame) {
    GameState g = arena_of({
        "#########",
        "#0......#",
        "#.......#",
        "#.......#",
        "#.......#",
        "#......1#",
        "#########",
    });
    g.flames[5 + 3 * 9] = Flame{1u << 1, 50, 0, 1, 1};
    const int32_t plain = add_stick(g, 4, 3, 0, 1, 1);
    step_match(g);
    EXPECT_FALSE(find_dynamite(g, plain));
    Flame f = flame_at(g, 5, 3);
    EXPECT_EQ(f.burn, 50 - 1) << "a 32-tick flame does not shorten a longer one";
    EXPECT_EQ(f.powder, 1);
    EXPECT_EQ(f.owners, 0b11u);
    EXPECT_EQ(flame_at(g, 4, 3).burn, 32);

    // A powder stick lights 80 ticks of flame instead of 32. Its flag is set on the last stick in
    // the list, the one just added, before the step that sets it off.
    const int32_t powder = add_stick(g, 4, 5, 0, 1, 1);
    g.dynamite.back().powder = 1;
    step_match(g);
    EXPECT_FALSE(find_dynamite(g, powder));
    EXPECT_EQ(flame_at(g, 4, 5).burn, 80);
    EXPECT_EQ(flame_at(g, 4, 5).powder, 1);
}

TEST(Flames, AgeingClearsAFlameThatGoesOut) {
    GameState g = arena_of({
        "#########",
        "#0......#",
        "#.......#",
        "#.......#",
        "#.......#",
        "#......1#",
        "#########",
    });
    // The first step lowers burn from 2 to 1 and changes nothing else. The second brings it to 0
    // and clears owners, shape and powder too, so the owners of a dead flame cannot mix into the
    // next one.
    g.flames[3 + 3 * 9] = Flame{0b101u, 2, 16 | 4, 2, 1};
    step_game(g);
    EXPECT_EQ(flame_at(g, 3, 3), (Flame{0b101u, 1, 16 | 4, 2, 1}));
    step_game(g);
    EXPECT_EQ(flame_at(g, 3, 3), (Flame{0, 0, 0, 2, 0})) << "the last owner stays";
}

TEST(Flames, ABrokenCrateOpens36TicksAfterTheHit) {
    GameState g = arena_of({
        "#########",
        "#0......#",
        "#.......#",
        "#...B...#",
        "#.......#",
        "#......1#",
        "#########",
    });
    add_stick(g, 3, 3, 0, 1, 1);
    const auto hit = step_events(g);
    ASSERT_EQ(count_events(hit, EventKind::BlockDestroyed), 1);
    // The tick is read after the step that hit, so t is the tick of the hit itself. Reading it
    // before that step would shift both checks below by one.
    const uint32_t t = g.tick;
    EXPECT_TRUE(is_breaking_crate(g.cell_at(4, 3)));
    EXPECT_EQ(flame_at(g, 4, 3).burn, 0) << "a crate's cell takes no flame";
    while (g.tick < t + 35) step_match(g);
    EXPECT_TRUE(is_breaking_crate(g.cell_at(4, 3))) << "still breaking in tick t + 35";
    step_match(g);
    EXPECT_EQ(g.cell_at(4, 3), Cell::item(ItemKind::BombUp)) << "open in tick t + 36";
}

// The last owner gets the kill unless that is the victim; then the lowest other owner bit is
// taken. For owners 0b1001 with slot 0 last, bit 3 is the one rival, so slot 3 is the killer. With
// no other bit the victim is its own killer and the death counts in self_kills.
TEST(FlameDamage, KillerOfAFlameKill) {
    struct Case {
        const char* name;
        uint32_t owners;
        uint8_t last_owner;
        uint8_t killer;
    };
    const Case cases[] = {
        {"a rival wrote last", 0b0101, 2, 2},
        {"own blast last: the lowest other owner", 0b1111, 0, 1},
        {"own blast last, a higher rival", 0b1001, 0, 3},
        {"only its own blast: itself", 0b0001, 0, 0},
    };
    for (const Case& c : cases) {
        TestMatch m;
        m.players = 4;
        GameState g =
            playing_on({"#########", "#0.....1#", "#.......#", "#2.....3#", "#########"}, m);
        g.flames[1 + 1 * 9] = Flame{c.owners, 20, 16, c.last_owner, 0};
        flame_damage(g);
        const PlayerState& p = g.players[0];
        EXPECT_FALSE(p.alive) << c.name;
        EXPECT_EQ(p.death_cause, (DeathCause{DeathCauseKind::Flame, c.killer})) << c.name;
        EXPECT_EQ(p.self_kills, c.killer == 0 ? 1 : 0) << c.name;
        if (c.killer != 0) {
            EXPECT_EQ(g.players[c.killer].kills, 1) << c.name;
        }
        ASSERT_EQ(g.events.size(), 1u) << c.name;
        EXPECT_EQ(g.events[0], GameEvent::player_died(0, {DeathCauseKind::Flame, c.killer}))
            << c.name;
    }
}

// The arm from (2, 1) runs on past the players it hits and burns the whole row. Slots 0 and 1 die,
// slot 2 loses its helmet and slot 3's shield holds. Slot 0 has killed one rival, which is too few
// for a multi-kill.
TEST(FlameDamage, MultiKillHelmetsAndProtection) {
    TestMatch m;
    m.players = 4;
    GameState g = playing_on({"#########", "#0.1.2.3#", "#.......#", "#########"}, m);
    g.players[2].helmet = 1;
    g.players[3].shield_ticks = 5;
    add_stick(g, 2, 1, 0, 8, 1);
    const auto ev = step_events(g);
    EXPECT_FALSE(g.players[0].alive) << "its own blast";
    EXPECT_FALSE(g.players[1].alive);
    EXPECT_TRUE(g.players[2].alive) << "the helmet takes the hit";
    EXPECT_EQ(g.players[2].helmet, 0);
    EXPECT_EQ(g.players[2].shield_ticks, 120 - 1) << "then the shield counts down once";
    EXPECT_TRUE(g.players[3].alive) << "protected";
    EXPECT_EQ(count_events(ev, EventKind::HelmetBroken), 1);
    EXPECT_EQ(count_events(ev, EventKind::MultiKill), 0) << "a self-kill is not a kill";
    for (int i = 0; i < 40; ++i) step_match(g);
    EXPECT_TRUE(g.players[2].alive) << "the shield outlasts the 32-tick flame";

    // Two rivals die in the flames of slot 3 in one tick.
    GameState h = playing_on({"#########", "#0.1.2.3#", "#.......#", "#########"}, m);
    h.flames[1 + 1 * 9] = Flame{1u << 3, 20, 16, 3, 0};
    h.flames[3 + 1 * 9] = Flame{1u << 3, 20, 16, 3, 0};
    const auto hev = step_events(h);
    ASSERT_EQ(count_events(hev, EventKind::MultiKill), 1);
    EXPECT_EQ(hev.back(), GameEvent::multi_kill(3, 2));
    EXPECT_EQ(h.players[3].kills, 2);
}

// With teams of 2, slot 1 is a mate of slot 0 but a rival of slot 2. Slot 2 wrote its flame last,
// yet the credit goes to the rival's bit, 1. Being downed leaves alive true, so the checks also
// need standing() and downed().
TEST(FlameDamage, TeamMatesFlamesDoNotHurtInBattleRoyale) {
    TestMatch m;
    m.mode = Mode::BattleRoyale;
    m.players = 4;
    m.rules.team_size = 2;
    GameState g = playing_on({"#########", "#0.1.2.3#", "#########"}, m);
    g.flames[1 + 1 * 9] = Flame{1u << 1, 20, 16, 1, 0};  // slot 1 is slot 0's team-mate
    g.flames[5 + 1 * 9] = Flame{1u << 1 | 1u << 2, 20, 16, 2, 0};
    flame_damage(g);
    EXPECT_TRUE(g.players[0].standing()) << "a team-mate's flame only";
    EXPECT_TRUE(g.players[2].alive);
    EXPECT_TRUE(g.players[2].downed()) << "its own flame with a rival's: downed by the rival";
    EXPECT_EQ(g.players[2].down_by, 1);
}

// A crate, a stick, a flame or a wall makes a cell not free, while the cells drawn g and i count
// as free. The last case shows that a cell off the grid gives false.
TEST(CellFreeNoFlame, Cases) {
    GameState g = playing_on({"#######", "#0.bgi#", "#1....#", "#######"});
    add_stick(g, 2, 2, 1);
    g.flames[3 + 2 * 7].burn = 4;
    struct Case {
        int32_t x;
        int32_t y;
        bool free;
    };
    for (const Case c :
         {Case{2, 1, true}, Case{3, 1, false}, Case{4, 1, true}, Case{5, 1, true},
          Case{2, 2, false}, Case{3, 2, false}, Case{0, 1, false}, Case{-1, 1, false}}) {
        EXPECT_EQ(cell_free_no_flame(g, c.x, c.y), c.free) << c.x << "," << c.y;
    }
}

// Distance runs from x = 1: the lever at x = 3 is 2 cells away and within power 2, the one at x =
// 4 is 3 away and out of reach. The empty event list shows that the query sets nothing off.
TEST(GridQueries, BlastReachesLever) {
    struct Case {
        const char* name;
        std::string_view row;  // the stick sits at (1, 1)
        uint8_t power;
        bool pierce;
        bool reaches;
    };
    const Case cases[] = {
        {"lever in reach", "#0.L..1#", 2, false, true},
        {"lever beyond the power", "#0..L.1#", 2, false, false},
        {"behind a crate", "#0bL..1#", 3, false, false},
        {"behind a crate, piercing", "#0bL..1#", 3, true, true},
        {"a barrel is special but no lever", "#0o...1#", 3, false, false},
    };
    for (const Case& c : cases) {
        GameState g = playing_on({"########", c.row, "########"});
        add_stick(g, 1, 1, 0, c.power);
        g.dynamite.back().pierce = c.pierce ? 1 : 0;
        EXPECT_EQ(blast_reaches_lever(g, g.dynamite.back()), c.reaches) << c.name;
        EXPECT_TRUE(g.events.empty()) << c.name;
    }
}
