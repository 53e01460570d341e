// Battle-royale rules: the round set-up, zone events, radar, breath in the gas, downed players.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/src/maps/custom/br_round.hpp"
#include "core/src/maps/custom/registry.hpp"
#include "core/src/match/round_start.hpp"
#include "core/src/modes/battle_royale.hpp"
#include "core/src/modes/br_generate.hpp"
#include "core/src/modes/br_zone.hpp"
#include "core/src/rules/teams.hpp"
#include "core/src/state/game.hpp"
#include "core/src/state/rng.hpp"
#include "core/src/state/units.hpp"
#include "core/tests/support/builders.hpp"
#include "core/tests/support/tick_builders.hpp"

namespace dunavrel_core {
namespace {

using testing::count_events;
using testing::step_events;
using testing::TestMatch;

// Gives a round already past its countdown with no events pending, so a test counts only what its
// own steps cause. Slots equal players, and the default team of 1 means that a last breath kills
// instead of downing.
GameState br_match(uint8_t players, uint8_t team = 1, uint64_t seed = 3) {
    TestMatch m;
    m.mode = Mode::BattleRoyale;
    m.players = players;
    m.seed = seed;
    m.rules.team_size = team;
    m.rules.slots = players;
    GameState g = testing::make_match(m);
    testing::finish_countdown(g);
    g.events.clear();
    return g;
}

// The reference points into the state passed in. A test that copies its state has to call this
// again on the copy, or it would read and edit the first one.
BattleRoyaleState& br_of(GameState& g) {
    return std::get<BattleRoyaleState>(g.mode_state);
}

// Moves the player at once, without input or collision, and to the middle of the cell, so a single
// step finds him on exactly that cell.
void put_on(PlayerState& p, int32_t x, int32_t y) {
    p.x = cell_centre(x);
    p.y = cell_centre(y);
}

// Every player still and on an open cell inside the zone while the test looks at one of them.
void hold_everyone_inside(GameState& g, CellXY cell) {
    for (PlayerState& p : g.players) {
        put_on(p, cell.x, cell.y);
        p.input = 0;
    }
}

TEST(BrRound, SetUpIsTheGeneratedArenaAndItsSchedule) {
    TestMatch m;
    m.mode = Mode::BattleRoyale;
    m.players = 16;
    m.rules.slots = 16;
    GameState g = testing::make_match(m);
    ASSERT_EQ(g.players.size(), 16u);
    const uint64_t before = 77;
    // A known generator value right before the start lets the test run generate_br_layout again
    // from the same point. Equal values of rng afterwards prove that start_round makes no draw of
    // its own.
    g.rng = before;
    start_round(g);
    uint64_t rng = before;
    // Uses the match's own rules, since the layout may depend on them as well as on the 16
    // players.
    const GeneratedBrArena arena = generate_br_layout(rng, 16, g.rules);
    EXPECT_EQ(g.rng, rng) << "the round start draws only what the generator draws";
    EXPECT_EQ(g.width, 45);
    EXPECT_EQ(g.height, 45);
    EXPECT_TRUE(g.cells == arena.cells);
    EXPECT_EQ(g.spawns, arena.starts);
    const BattleRoyaleState& br = br_of(g);
    EXPECT_EQ(br.regions, arena.regions);
    EXPECT_EQ(br.zone_rects, arena.zone_rects);
    // Four rectangles (sides 45, 31 and 21, then the final zone) make three phases, one for each
    // move from a rectangle to the next.
    EXPECT_EQ(br.zone_phases, build_zone_phases(4));
    EXPECT_EQ(br.zone_phases.back().end, 16800u);
    EXPECT_EQ(br.eliminations, std::vector<Elimination>(16));
    EXPECT_FALSE(br.radar);
    for (size_t i = 0; i < g.players.size(); ++i) {
        EXPECT_EQ(g.players[i].x, cell_centre(arena.starts[i].x));
        EXPECT_EQ(g.players[i].breath, BREATH_FULL);
        EXPECT_EQ(g.players[i].zone_ticks, 0);
    }
}

// A 31 x 31 map with a wall border, one fixed wall at (5, 5) and one fixed crate at (10, 10); the
// rest is Random. It has exactly eight spawns, so a match of eight uses them all and the draw
// count below stays fixed.
CustomMap custom_br_map() {
    CustomMap map;
    map.kind = CustomMapKind::Br;
    map.id.bytes[0] = 0xB7;
    Layout& l = map.layout;
    l.width = 31;
    l.height = 31;
    l.cells.assign(31 * 31, LayoutCell{LayoutKind::Random});
    for (int32_t i = 0; i < 31; ++i) {
        // For each i these are the top row, the bottom row, the left column and the right column.
        // For i = 2 they are cells 2, 932, 62 and 92. Corners are written twice with the same
        // value.
        for (const int32_t at : {i, i + 30 * 31, i * 31, 30 + i * 31}) {
            l.cells[static_cast<size_t>(at)] = LayoutCell{LayoutKind::Wall};
        }
    }
    l.cells[5 + 5 * 31] = LayoutCell{LayoutKind::Wall};
    l.cells[10 + 10 * 31] = LayoutCell{LayoutKind::Crate};
    map.spawn_cells = {{1, 1}, {29, 1}, {1, 29}, {29, 29}, {15, 1}, {1, 15}, {29, 15}, {15, 29}};
    map.crate_percent = 0;
    return map;
}

TEST(BrRound, CustomMapTakesItsSpawnsCratesAndAnInwardChain) {
    const CustomMap map = custom_br_map();
    Rules rules = TestMatch::default_rules();
    uint64_t rng = 40;
    const GeneratedBrArena a = custom_br_arena(rng, map, 8, rules);
    // A second generator from the same start value replays the first draws, which shows that the
    // starts are picked before anything else is drawn.
    uint64_t picks = 40;
    EXPECT_EQ(a.starts, spread_pick(picks, map.spawn_cells, 8));
    // 8 picks, 815 unprotected Random cells, the bag shuffle (28), one final-zone pick and
    // two draws for the 21-cell square; one crate takes no shuffle draw.
    EXPECT_EQ(draws_between(40, rng), 8u + 815u + 28u + 3u);
    EXPECT_EQ(a.cells[5 + 5 * 31].kind(), CELL_WALL);
    EXPECT_EQ(a.cells[10 + 10 * 31].kind(), CELL_CRATE);
    EXPECT_EQ(a.cells[2 + 2 * 31].kind(), CELL_FLOOR) << "0 % crates on Random cells";
    EXPECT_TRUE(a.regions.empty());
    // Side 31 gives the squares 31 and 21, and the final zone makes three.
    ASSERT_EQ(a.zone_rects.size(), 3u);
    EXPECT_EQ(a.zone_rects.front(), (ZoneRect{0, 0, 31, 31}));
    EXPECT_EQ(a.zone_rects[1].w, 21);
    EXPECT_EQ(a.zone_rects.back().w, 15);

    // In teams of two the protected rooms keep crates away from both start cells.
    CustomMap full = map;
    // With every unprotected Random cell open to a crate, a start cell can be floor only because
    // it was protected, not by luck.
    full.crate_percent = 100;
    rules.team_size = 2;
    uint64_t rng2 = 41;
    const GeneratedBrArena teams = custom_br_arena(rng2, full, 8, rules);
    ASSERT_EQ(teams.starts.size(), 8u);
    for (const CellXY& c : teams.starts) {
        EXPECT_EQ(teams.cells[static_cast<size_t>(c.x + c.y * 31)].kind(), CELL_FLOOR);
    }

    // The round start plays the custom map the match chose and carries.
    TestMatch m;
    m.mode = Mode::BattleRoyale;
    m.players = 8;
    m.rules.slots = 8;
    GameState g = testing::make_match(m);
    g.custom_map = borrowed_custom_map(map);
    // The choice is written after make_match has returned, so start_round is called by hand to
    // make it count. The tag and the id are both set, and the id matches the map that g carries.
    g.map_choice.tag = MapChoiceTag::Custom;
    g.map_choice.custom = map.id;
    start_round(g);
    EXPECT_EQ(g.width, 31);
    EXPECT_TRUE(br_of(g).regions.empty());
    // Three rectangles, as in the chain above, give two phases.
    EXPECT_EQ(br_of(g).zone_phases.size(), 2u);
    EXPECT_EQ(g.cell_at(5, 5).kind(), CELL_WALL);
}

TEST(BrRules, ZoneEventsOnTheirTicks) {
    GameState g = br_match(16);
    // The final zone is 15 x 13, so 7 and 6 lead to its middle cell. Zones are nested, so this
    // cell is inside at every tick tried and no gas death adds events.
    const CellXY centre{br_of(g).zone_rects.back().x + 7, br_of(g).zone_rects.back().y + 6};
    struct Case {
        uint32_t tick;
        int revealed, advancing, final_zone, radar;
    };
    // 16 players: side 45, three phases ending at 8400, 13200 and 16800.
    for (const Case c : {Case{3600, 1, 0, 0, 0}, Case{2400, 0, 0, 0, 1}, Case{7200, 0, 1, 0, 1},
                         Case{8400, 1, 0, 0, 0}, Case{10200, 0, 0, 0, 1}, Case{12000, 0, 1, 0, 1},
                         Case{16800, 0, 0, 1, 0}, Case{17400, 0, 0, 0, 0}, Case{1, 0, 0, 0, 0}}) {
        // Each case works on a fresh copy, so jumping the clock back from 3600 to 2400 carries
        // nothing over.
        GameState s = g;
        hold_everyone_inside(s, centre);
        // A step raises the tick by one and raises the events of the new tick: starting at 3599
        // gives the reveal of 3600.
        s.tick = c.tick - 1;
        const std::vector<GameEvent> ev = step_events(s);
        EXPECT_EQ(count_events(ev, EventKind::ZoneRevealed), c.revealed) << c.tick;
        EXPECT_EQ(count_events(ev, EventKind::GasAdvancing), c.advancing) << c.tick;
        EXPECT_EQ(count_events(ev, EventKind::FinalZone), c.final_zone) << c.tick;
        EXPECT_EQ(count_events(ev, EventKind::Radar), c.radar) << c.tick;
        // Two cases have both events, 7200 and 12000, where a radar sweep falls on the tick the
        // shrink begins. The gas warning must come first in the list.
        if (c.advancing && c.radar) {
            const auto gas = std::find_if(ev.begin(), ev.end(), [](const GameEvent& e) {
                return e.kind == EventKind::GasAdvancing;
            });
            const auto radar = std::find_if(ev.begin(), ev.end(), [](const GameEvent& e) {
                return e.kind == EventKind::Radar;
            });
            EXPECT_LT(gas - ev.begin(), radar - ev.begin()) << c.tick;
        }
    }
}

TEST(BrRules, RadarRecordsTheLivingInSlotOrder) {
    GameState g = br_match(8);
    // Each player gets his own column, so a mark shows which slot it came from.
    for (size_t i = 0; i < g.players.size(); ++i)
        put_on(g.players[i], 13 + static_cast<int32_t>(i), 15);
    // Slot 2 leaves before the sweep. The list closes up instead of keeping a gap, so marks[2] is
    // slot 3, at x = 13 + 3 = 16.
    kill_player(g, 2, DeathCause{DeathCauseKind::Quit, NO_KILLER});
    g.events.clear();
    g.tick = 2399;
    step_events(g);
    const auto& radar = br_of(g).radar;
    ASSERT_TRUE(radar);
    EXPECT_EQ(radar->tick, 2400u);
    ASSERT_EQ(radar->marks.size(), 7u);
    EXPECT_EQ(radar->marks[0], (RadarMark{0, 13, 15}));
    EXPECT_EQ(radar->marks[2], (RadarMark{3, 16, 15}));
}

// A one-cell zone at (x, y) for the whole of a long first phase.
void pin_zone(GameState& g, CellXY cell) {
    BattleRoyaleState& br = br_of(g);
    // Start and target are the same rectangle, so the shrink moves nothing. Two rectangles make
    // one phase that ends at 8400; after that the zone stays put and only the drain changes, from
    // 15 to 40.
    br.zone_rects = {{cell.x, cell.y, 1, 1}, {cell.x, cell.y, 1, 1}};
    br.zone_phases = build_zone_phases(2);
}

TEST(BrRules, BreathLastsByTheDrainAndComesBackAfterSixtyTicksInside) {
    GameState g = br_match(8);
    const CellXY home = g.spawns[0];
    pin_zone(g, home);
    hold_everyone_inside(g, home);
    PlayerState& p = g.players[1];
    // Standing on the zone's last column is inside; one column further is outside.
    put_on(p, home.x + 1, home.y);
    g.tick = 100;
    step_events(g);
    EXPECT_EQ(p.breath, BREATH_FULL - 15);
    EXPECT_EQ(p.zone_ticks, 0);
    EXPECT_EQ(g.players[0].zone_ticks, 1);

    // A value well below full leaves room to see the gain. Sixty steps inside add nothing, and the
    // 61st adds 30.
    p.breath = 100;
    put_on(p, home.x, home.y);
    for (int t = 0; t < 60; ++t) step_events(g);
    EXPECT_EQ(p.breath, 100) << "no breath for the first 60 ticks inside";
    step_events(g);
    EXPECT_EQ(p.breath, 130);
    // The counter must stop at its maximum. Wrapping to 0 would make a player who never left wait
    // the sixty ticks again.
    p.zone_ticks = UINT16_MAX;
    step_events(g);
    EXPECT_EQ(p.zone_ticks, UINT16_MAX);

    // A full breath lasts 480 ticks at drain 15 (phase 0), 180 at 40 (after the last phase).
    for (const auto& [start_tick, lasts] : {std::pair<uint32_t, int>{100, 480}, {9000, 180}}) {
        GameState s = g;
        PlayerState& q = s.players[1];
        q.breath = BREATH_FULL;
        put_on(q, home.x + 1, home.y);
        s.tick = start_tick;
        int ticks = 0;
        // The bound keeps the test from hanging if the player never dies; the count then fails at
        // 1000.
        while (q.alive && ticks < 1000) {
            step_events(s);
            ++ticks;
        }
        EXPECT_EQ(ticks, lasts) << start_tick;
        EXPECT_EQ(q.death_cause.kind, DeathCauseKind::Gas);
        EXPECT_EQ(br_of(s).eliminations[1].out, 1u);
    }
}

TEST(BrRules, LastBreathGoesToTheDownOrKillRule) {
    GameState solo = br_match(8);
    const CellXY home = solo.spawns[0];
    pin_zone(solo, home);
    hold_everyone_inside(solo, home);
    put_on(solo.players[3], home.x, home.y + 1);
    // Exactly one tick of drain in phase 0. Breath has to be greater than the drain to survive, so
    // 15 is already too little.
    solo.players[3].breath = 15;
    solo.tick = 200;
    const std::vector<GameEvent> ev = step_events(solo);
    EXPECT_FALSE(solo.players[3].alive) << "15 > 15 is false: the last breath kills";
    EXPECT_EQ(count_events(ev, EventKind::PlayerDied), 1);
    EXPECT_EQ(count_events(ev, EventKind::PlayerDowned), 0);

    GameState duo = br_match(8, 2);
    const CellXY spot = duo.spawns[0];
    pin_zone(duo, spot);
    hold_everyone_inside(duo, spot);
    PlayerState& down = duo.players[2];
    put_on(down, spot.x, spot.y + 1);
    // The team-mate shares the cell in the gas, as a rescue needs him there. His own breath is
    // full and outlasts the loop below.
    put_on(duo.players[3], spot.x, spot.y + 1);
    down.breath = 10;
    duo.tick = 200;
    std::vector<GameEvent> first = step_events(duo);
    EXPECT_EQ(count_events(first, EventKind::PlayerDowned), 1);
    EXPECT_TRUE(down.alive);
    EXPECT_TRUE(down.downed());
    // The downed player gets a new supply of 180 ticks at the current drain, 15 x 180 = 2700, and
    // the step that downs him takes nothing from it.
    EXPECT_EQ(down.breath, 15 * 180);
    // The team-mate stays on the cell and brings him back up.
    int rescued = 0;
    // Ends at the first rescue. The bound of 200 is longer than the 180 ticks the downed player
    // has, so a rescue that comes too late shows up as a count of 0.
    for (int t = 0; t < 200 && rescued == 0; ++t) {
        rescued = count_events(step_events(duo), EventKind::PlayerRescued);
    }
    EXPECT_EQ(rescued, 1);
    EXPECT_FALSE(duo.players[2].downed());
}

TEST(BrRules, DownedInTheLastPhaseHasOneHundredEightyTicksOfGas) {
    GameState g = br_match(8, 2);
    BattleRoyaleState& br = br_of(g);
    const CellXY spot = g.spawns[0];
    // Three equal rectangles give two phases, and the second, from 8400 to 12000, drains 30. Tick
    // 10000 lies in it.
    br.zone_rects = {{spot.x, spot.y, 1, 1}, {spot.x, spot.y, 1, 1}, {spot.x, spot.y, 1, 1}};
    br.zone_phases = build_zone_phases(3);
    hold_everyone_inside(g, spot);
    PlayerState& p = g.players[4];
    put_on(p, spot.x + 1, spot.y);
    // Equal to the drain of this phase, so one step downs him. His new supply is 30 x 180 = 5400.
    p.breath = 30;
    g.tick = 10000;
    step_events(g);
    ASSERT_TRUE(p.downed());
    EXPECT_EQ(p.breath, 5400);
    int ticks = 0;
    // His team-mate stays one cell away, so nobody brings him up. The 180 steps end near tick
    // 10181, before the phase does, so the drain stays 30 throughout.
    while (p.alive && ticks < 400) {
        step_events(g);
        ++ticks;
    }
    EXPECT_EQ(ticks, 180);
}

}  // namespace
}  // namespace dunavrel_core
