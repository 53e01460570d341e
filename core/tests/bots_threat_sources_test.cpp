// The threats every bot shares: enemies by state, the ray path, trolleys, cage lifts, vents,
// the boss through the boss table, and the shared build against a fresh one.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/src/bots/bomb_value.hpp"
#include "core/src/bots/dynamite_forecast.hpp"
#include "core/src/bots/threat_map.hpp"
#include "core/src/bots/threat_sources.hpp"
#include "core/src/campaign/ray_path.hpp"
#include "core/src/maps/arena_tricks.hpp"
#include "core/src/match/step.hpp"
#include "core/src/modes/shared_rules.hpp"
#include "core/src/rules/dynamite.hpp"
#include "core/src/state/enemy_states.hpp"
#include "core/src/state/rng.hpp"
#include "core/src/state/units.hpp"
#include "core/tests/support/campaign_scene.hpp"
#include "core/tests/support/fake_boss.hpp"
#include "core/tests/support/threat_text.hpp"

using namespace dunavrel_core;
using namespace dunavrel_core::testing;

namespace {

// Puts one known threat into a small arena, builds a threat map from it and compares the danger
// windows of chosen cells with worked numbers written as "from-until" ticks, or "none". The enemy
// tests share a table of kinds and a helper that places an enemy, and campaign scenes get their
// table and boss set up before the level is played. Some tests then step a real match to see that
// the forecast agrees with what happens. The last ones compare a map built on the shared threat
// list with one built afresh, and check that forecasting leaves the game state and its random
// generator untouched.
ThreatMap map_for(const GameState& g, size_t player = 0) {
    return build_threat_map(g, player, std::nullopt, whole_window(g), profile_of(BotLevel::Hard));
}

// The enemy kinds of the tests, by index.
enum Kind : uint8_t {
    ROAMER,
    CHARGER,
    TOWER,
    STRAIGHT_TOWER,
    SPIDER,
    EEL,
    FROG,
    ECHO,
    SAPPER,
    CLOUD,
    IGNITER,
    STOWAWAY,
    MIMIC,
};

// The table is indexed by Kind and holds MIMIC + 1 = 13 entries, so a new kind has to go before
// MIMIC or the size must change with it. The size also matters to the case that uses kind 200:
// that number has to stay beyond the end of the table.
std::vector<EnemyDef> enemy_table() {
    const auto def = [](EnemyBrain brain) {
        EnemyDef d;
        d.cerebro = brain;
        return d;
    };
    std::vector<EnemyDef> t(MIMIC + 1);
    t[ROAMER] = def(EnemyBrain::Vagueia);
    t[CHARGER] = def(EnemyBrain::Investe);
    t[TOWER] = def(EnemyBrain::Torre);
    t[TOWER].alcance = 6;
    t[TOWER].action_ticks = 20;
    // This copies the tower after its reach and action time are set, so the two towers differ in
    // reto alone. Moving the copy above those assignments would give the straight tower default
    // values and break its expected windows.
    t[STRAIGHT_TOWER] = t[TOWER];
    t[STRAIGHT_TOWER].reto = true;
    t[SPIDER] = def(EnemyBrain::CaiDoTeto);
    t[EEL] = def(EnemyBrain::Nada);
    t[EEL].action_ticks = 20;
    t[FROG] = def(EnemyBrain::Salta);
    t[FROG].delay = 18;
    t[ECHO] = def(EnemyBrain::Copia);
    t[ECHO].copy_delay = 40;
    t[SAPPER] = def(EnemyBrain::Bombardeia);
    t[SAPPER].blast_power = 2;
    t[CLOUD] = def(EnemyBrain::Vagueia);
    t[CLOUD].escalda = 90;
    t[IGNITER] = def(EnemyBrain::Vagueia);
    t[IGNITER].lights_barrels = 1;
    t[STOWAWAY] = def(EnemyBrain::Vagueia);
    t[MIMIC] = def(EnemyBrain::Imita);
    return t;
}

// The enemy stands on the exact centre of its cell, so it belongs to one cell with no overlap to
// account for. The goal is stored as a cell, not in position units. Fields not passed in keep
// their defaults; the echo test sets target itself for that reason.
Enemy enemy_at(CellXY c, uint8_t kind, EnemyState state, Direction dir, uint16_t timer,
               CellXY goal) {
    Enemy e;
    e.x = cell_centre(c.x);
    e.y = cell_centre(c.y);
    e.kind = kind;
    e.state = static_cast<uint8_t>(state);
    e.dir = dir;
    e.timer = timer;
    e.goal_col = goal.x;
    e.goal_row = goal.y;
    return e;
}

}  // namespace

TEST(EnemyStates, NamesAndThePassiveSet) {
    // Ties the count to NestSpawn being the last state. A state added after it fails here until
    // the count, and this line, are brought up to date.
    EXPECT_EQ(static_cast<int>(EnemyState::NestSpawn) + 1, ENEMY_STATE_COUNT);
    EXPECT_EQ(static_cast<int>(EnemyState::Disguised), ENEMY_STATE_SLEEPING_MIMIC);
    std::vector<int> passive;
    // Runs through all 256 values a byte can hold, not just the named states, so a number beyond
    // the last state must come out as not passive. The int counter is needed because a uint8_t
    // would wrap at 255 and the loop would not end.
    for (int s = 0; s < 256; ++s) {
        if (passive_enemy_state(static_cast<uint8_t>(s))) passive.push_back(s);
    }
    EXPECT_EQ(passive, (std::vector<int>{11, 12, 13, 17, 18, 19, 22, 26, 29}));
}

// Each case swaps in its own row 6 and traces from (2, 6) to the right. The start cell is not part
// of the result, and a crystal's own cell uses up one unit of length: with the crystal at column 7
// and length 6, five cells lead up to and include it and one is left for (7, 5).
TEST(RayPath, StraightBentAndStopped) {
    struct Case {
        const char* name;
        std::string row;  // row 6 of the arena; the ray starts at (2, 6) going right
        int32_t length;
        bool bend;
        // The cells are listed in the order the ray visits them, and the comparison is on the
        // whole vector, so a wrong order fails as well as a wrong set.
        std::vector<CellXY> cells;
    };
    // Row 6 of an open arena; '/' rising crystal turns a rightward ray up, '\' falling down.
    const std::vector<Case> cases = {
        {"open row, length 4", "#.............#", 4, true, {{3, 6}, {4, 6}, {5, 6}, {6, 6}}},
        {"stops before a wall", "#....#........#", 9, true, {{3, 6}, {4, 6}}},
        {"stops before a crate", "#...b.........#", 9, true, {{3, 6}}},
        {"rising crystal turns it up",
         "#....../......#",
         6,
         true,
         {{3, 6}, {4, 6}, {5, 6}, {6, 6}, {7, 6}, {7, 5}}},
        {"falling crystal turns it down",
         "#....\\........#",
         5,
         true,
         {{3, 6}, {4, 6}, {5, 6}, {5, 7}, {5, 8}}},
        {"a straight ray stops at a crystal", "#....\\........#", 5, false, {{3, 6}, {4, 6}}},
        {"length 0 is empty", "#.............#", 0, true, {}},
        {"length past 64 is 64 at most (the border stops it first)",
         "#.............#",
         500,
         true,
         {{3, 6},
          {4, 6},
          {5, 6},
          {6, 6},
          {7, 6},
          {8, 6},
          {9, 6},
          {10, 6},
          {11, 6},
          {12, 6},
          {13, 6}}},
    };
    for (const Case& c : cases) {
        // Twelve of the thirteen rows come from here and differ from the case's row only by the
        // closed top and bottom, so a bent ray has open floor above and below row 6.
        std::vector<std::string> rows(13, "#.............#");
        rows[0] = rows[12] = "###############";
        rows[6] = c.row;
        const GameState g = playing_on(rows);
        std::vector<CellXY> got;
        for (const RayPathCell& r : trace_ray_path(g, {2, 6}, Direction::Right, c.length, c.bend))
            got.push_back({r.col, r.row});
        EXPECT_EQ(got, c.cells) << c.name;
    }
    // The turn is recorded on the crystal's cell.
    std::vector<std::string> rows(13, "#.............#");
    rows[0] = rows[12] = "###############";
    rows[6] = "#...../.......#";
    // The crystal is at column 6, the fourth cell of the path, hence index 3. That entry arrives
    // going right and leaves going up; the next one has the same direction for both, as nothing
    // turns it there.
    const auto path = trace_ray_path(playing_on(rows), {2, 6}, Direction::Right, 5, true);
    ASSERT_EQ(path.size(), 5u);
    EXPECT_EQ(path[3], (RayPathCell{6, 6, Direction::Right, Direction::Up}));
    EXPECT_EQ(path[4], (RayPathCell{6, 5, Direction::Up, Direction::Up}));
}

// The ray has length 9 in an open row, so a shorter result can come only from a body in the way.
// The mimic on (6, 6) leaves columns 3, 4 and 5, which is three cells; the boss on (4, 6) leaves
// just column 3.
TEST(RayPath, ABossBodyAndASleepingMimicStopItOnACampaignLevel) {
    CampaignScene scene(layout_with_row("#_____________#"), NO_TRICK);
    GameState& g = scene.arena.game;
    LevelState level;
    level.enemies.push_back(enemy_at({6, 6}, MIMIC, EnemyState::Disguised, Direction::Up, 0, {}));
    scene.play_level(level);
    EXPECT_EQ(trace_ray_path(g, {2, 6}, Direction::Right, 9, true).size(), 3u);
    BossState boss;
    boss.kind = BossKind::Drusa;
    boss.phase.tag = BossPhaseTag::Mira;
    boss.x = cell_centre(4);
    boss.y = cell_centre(6);
    // The level is already in play, so the boss goes into the level held by the game's mode state.
    // Setting it on the local level variable is meant for the time before play_level.
    std::get<LevelState>(g.mode_state).boss = boss;
    EXPECT_EQ(trace_ray_path(g, {2, 6}, Direction::Right, 9, true).size(), 1u);
    // A boss in its death phase no longer blocks, so the ray runs on to the mimic and the length
    // returns to three. This shows the phase is looked at, not merely whether a boss is present.
    std::get<LevelState>(g.mode_state).boss->phase.tag = BossPhaseTag::Morte;
    EXPECT_EQ(trace_ray_path(g, {2, 6}, Direction::Right, 9, true).size(), 3u);
}

// The enemy stands on (5, 6) in every case. Its own body gives 0-24 and the cell it faces 0-30.
// Charge cells add 12 ticks for each step: the seventh, (12, 6), ends at 30 + 7 * 12 = 114. Where
// several dangers fall on one cell, the window spans them all, which is how the sapper's own cell
// gets 0-194 from its body and the later blast at 158-194.
TEST(EnemyThreats, WindowsByStateAndBrain) {
    struct Probe {
        CellXY cell;
        std::string window;
    };
    struct Case {
        const char* name;
        std::string row;  // row 6; the enemy stands on (5, 6)
        uint8_t kind;
        EnemyState state;
        Direction dir;
        uint16_t timer;
        CellXY goal;
        std::vector<Probe> probes;
    };
    // Timer based windows can be checked by hand. An aiming tower with timer 10 and 20 action
    // ticks ends at 10 + 20 + 4 = 34, and a firing one at 10 + 4 = 14. A landing runs from 4 ticks
    // before to 32 after: the shadow with timer 20 falls at 20 + 16 = 36, giving 32-68, and the
    // crouching frog lands at 10 + 18 = 28, giving 24-60. A start below zero becomes 0.
    const std::vector<Case> cases = {
        {"a roamer: its cell and the one it faces",
         "#_____________#",
         ROAMER,
         EnemyState::Roam,
         Direction::Right,
         0,
         {},
         {{{5, 6}, "0-24"}, {{6, 6}, "0-30"}, {{7, 6}, "none"}, {{4, 6}, "none"}}},
        {"a passive roamer threatens nothing",
         "#_____________#",
         ROAMER,
         EnemyState::Ceiling,
         Direction::Right,
         0,
         {},
         {{{5, 6}, "none"}, {{6, 6}, "none"}}},
        {"a kind the catalogue lacks still has a body",
         "#_____________#",
         200,
         EnemyState::Roam,
         Direction::Left,
         0,
         {},
         {{{5, 6}, "0-24"}, {{4, 6}, "0-30"}}},
        {"a charger warns: seven cells ahead, 12 ticks a cell",
         "#_____________#",
         CHARGER,
         EnemyState::ChargeWarn,
         Direction::Right,
         0,
         {},
         {{{5, 6}, "0-24"},
          {{6, 6}, "0-42"},
          {{7, 6}, "0-54"},
          {{11, 6}, "0-102"},
          {{12, 6}, "0-114"},
          {{13, 6}, "none"}}},
        {"a charge stops at a crate",
         "#________b____#",
         CHARGER,
         EnemyState::Charge,
         Direction::Right,
         0,
         {},
         {{{8, 6}, "0-66"}, {{9, 6}, "none"}, {{10, 6}, "none"}}},
        {"a tower aims: its ray from the timer on, no cell ahead",
         "#_____________#",
         TOWER,
         EnemyState::Aim,
         Direction::Right,
         10,
         {},
         {{{5, 6}, "0-24"}, {{6, 6}, "10-34"}, {{11, 6}, "10-34"}, {{12, 6}, "none"}}},
        {"a tower fires: its ray from now",
         "#_____________#",
         TOWER,
         EnemyState::Fire,
         Direction::Right,
         10,
         {},
         {{{6, 6}, "0-14"}, {{11, 6}, "0-14"}}},
        {"a tower's ray bent by a crystal",
         "#______/______#",
         TOWER,
         EnemyState::Aim,
         Direction::Right,
         10,
         {},
         {{{6, 6}, "10-34"},
          {{7, 6}, "10-34"},
          {{7, 5}, "10-34"},
          {{7, 2}, "10-34"},
          {{7, 1}, "none"},
          {{8, 6}, "none"}}},
        {"a straight tower's ray stops at the crystal",
         "#______/______#",
         STRAIGHT_TOWER,
         EnemyState::Aim,
         Direction::Right,
         10,
         {},
         {{{6, 6}, "10-34"}, {{7, 6}, "none"}, {{7, 5}, "none"}}},
        {"a spider's shadow: it falls 16 ticks after the timer",
         "#_____________#",
         SPIDER,
         EnemyState::Shadow,
         Direction::Down,
         20,
         {},
         {{{5, 6}, "32-68"}, {{5, 7}, "none"}}},
        {"a spider falling",
         "#_____________#",
         SPIDER,
         EnemyState::Falling,
         Direction::Down,
         2,
         {},
         {{{5, 6}, "0-34"}}},
        {"an eel surfaced: its bite cell until the action is done",
         "#_____________#",
         EEL,
         EnemyState::Surfaced,
         Direction::Right,
         10,
         {8, 6},
         {{{5, 6}, "0-24"}, {{6, 6}, "0-30"}, {{8, 6}, "0-34"}}},
        {"an eel biting",
         "#_____________#",
         EEL,
         EnemyState::Biting,
         Direction::Right,
         3,
         {8, 6},
         {{{8, 6}, "0-7"}}},
        {"an eel submerged threatens nothing",
         "#_____________#",
         EEL,
         EnemyState::Submerged,
         Direction::Right,
         3,
         {8, 6},
         {{{5, 6}, "none"}, {{8, 6}, "none"}}},
        {"a frog crouching: it lands after its delay",
         "#_____________#",
         FROG,
         EnemyState::Crouch,
         Direction::Right,
         10,
         {9, 6},
         {{{5, 6}, "0-24"}, {{9, 6}, "24-60"}}},
        {"a frog in the air: only where it comes down",
         "#_____________#",
         FROG,
         EnemyState::Leap,
         Direction::Right,
         12,
         {9, 6},
         {{{5, 6}, "none"}, {{9, 6}, "8-44"}}},
        {"a stowaway about to jump",
         "#_____________#",
         STOWAWAY,
         EnemyState::JumpWarn,
         Direction::Right,
         2,
         {8, 8},
         {{{5, 6}, "none"}, {{8, 8}, "0-34"}}},
        {"a sapper planting: the blast of its stick",
         "#_____________#",
         SAPPER,
         EnemyState::PlantWarn,
         Direction::Right,
         8,
         {},
         {{{5, 6}, "0-194"},
          {{6, 6}, "0-194"},
          {{7, 6}, "158-194"},
          {{5, 8}, "158-194"},
          {{8, 6}, "none"}}},
        {"a cloud warming up is no body yet, then scalds its cell",
         "#_____________#",
         CLOUD,
         EnemyState::ScaldWarn,
         Direction::Right,
         10,
         {},
         {{{5, 6}, "0-104"}, {{6, 6}, "none"}}},
        {"a cloud scalding",
         "#_____________#",
         CLOUD,
         EnemyState::Scald,
         Direction::Right,
         30,
         {},
         {{{5, 6}, "0-34"}, {{6, 6}, "0-30"}}},
        {"an igniter lights the barrels within three cells",
         "#_______o_____#",
         IGNITER,
         EnemyState::Roam,
         Direction::Up,
         0,
         {},
         {{{8, 9}, "0-30"}, {{11, 6}, "0-30"}, {{12, 6}, "none"}}},
        {"an igniter leaves a barrel four cells off",
         "#________o____#",
         IGNITER,
         EnemyState::Roam,
         Direction::Up,
         0,
         {},
         {{{9, 8}, "none"}, {{12, 6}, "none"}}},
        {"a mimic asleep touches no one",
         "#_____________#",
         MIMIC,
         EnemyState::Disguised,
         Direction::Right,
         0,
         {},
         {{{5, 6}, "none"}, {{6, 6}, "none"}}},
    };
    for (const Case& c : cases) {
        CampaignScene scene(layout_with_row(c.row), NO_TRICK);
        // The table has to be in place before the map is built, since reach, delays and blast
        // power are taken from the entry for the enemy's kind. Without it the towers, frog and
        // sapper would not have the numbers the windows are worked from.
        scene.campaign.enemy_table = enemy_table();
        GameState& g = scene.arena.game;
        for (int32_t x = 0; x < g.width; ++x) {
            const char ch = c.row[static_cast<size_t>(x)];
            // Cells marked 'b' are set to empty crates here, before the level is played. The
            // charge case depends on it: the crate on (9, 6) ends the danger at (8, 6), three
            // steps from the charger, with 30 + 3 * 12 = 66.
            if (ch == 'b') g.cells[cell_index(x, 6, g.width)] = Cell::empty_crate();
        }
        LevelState level;
        level.enemies.push_back(enemy_at({5, 6}, c.kind, c.state, c.dir, c.timer, c.goal));
        scene.play_level(level);
        // One map serves all the probes of a case, so the probes describe a single moment and
        // cannot affect each other.
        const ThreatMap m = map_for(g);
        for (const Probe& p : c.probes)
            EXPECT_EQ(threat_window_text(m, p.cell), p.window)
                << c.name << " at " << p.cell.x << "," << p.cell.y;
    }
}

// The echo has two sources of danger: its body on (5, 9), facing down, and the trail it will
// follow on row 3. They are kept on different rows so that no probe mixes the two.
TEST(EnemyThreats, AnEchoWalksItsPlayersTrail) {
    CampaignScene scene(layout_with_row("#_____________#"), NO_TRICK);
    scene.campaign.enemy_table = enemy_table();
    GameState& g = scene.arena.game;
    LevelState level;
    Enemy echo = enemy_at({5, 9}, ECHO, EnemyState::Roam, Direction::Down, 0, {});
    // The target picks the position ring, so it must match the ring filled below. Player 1 is used
    // and not player 0, for whom the map is built, which shows that one player's echo is a danger
    // to another.
    echo.target = 1;
    level.enemies.push_back(echo);
    // Player 1 walked row 3 from (1, 3), five recorded positions a cell: 60 positions.
    for (int i = 0; i < 60; ++i)
        level.position_rings[1].push_back({cell_centre(1 + i / 5), cell_centre(3)});
    scene.play_level(level);
    // The last of the 60 positions has index 59, so 40 back is index 19, in cell 1 + 19 / 5 = 4.
    // The expected windows follow every sixth position: index 25 is cell 6, 31 is cell 7, and so
    // on to 55 in cell 12. Cells 5 and 11 fall between two samples and stay "none". Each window is
    // 8 ticks either side of its sample, so cell 7 at tick 12 gets 4-20.
    const ThreatMap m = map_for(g);
    // Copy delay 40: it stands where the player was 40 positions ago, then walks on.
    const std::pair<CellXY, std::string> probes[] = {
        {{4, 3}, "0-8"},    {{5, 3}, "none"},  {{6, 3}, "0-14"},   {{7, 3}, "4-20"},
        {{8, 3}, "10-26"},  {{9, 3}, "16-32"}, {{10, 3}, "22-38"}, {{11, 3}, "none"},
        {{12, 3}, "28-44"}, {{5, 9}, "0-24"},  {{5, 10}, "0-30"},
    };
    for (const auto& [cell, window] : probes)
        EXPECT_EQ(threat_window_text(m, cell), window) << cell.x << "," << cell.y;

    // A target that names no player's ring gives no trail.
    std::get<LevelState>(g.mode_state).enemies[0].target = -1;
    // The map is built again because the earlier one was taken before the target changed. (6, 3)
    // had a window from the trail and from nothing else, so "none" proves that the trail is gone.
    EXPECT_EQ(threat_window_text(map_for(g), {6, 3}), "none");
}

// The forecast is compared with a real match, not with fixed numbers. One trolley is already
// moving and the other sets off after a few ticks, so both a start on the first tick and one
// during the look ahead are covered.
TEST(TrickThreats, TrolleysCoverEveryCellTheyRunOver) {
    GameState g = cleared_arena(ArenaIndex::Ramal);
    // This is a reference into g, so changing a countdown changes the state the next map is built
    // from. The copy stepped further down is separate and does not move these trolleys.
    auto& trolleys = std::get<TrolleysState>(g.map).trolleys;
    ASSERT_EQ(trolleys.size(), 2u);
    trolleys[0].countdown = 0;
    trolleys[1].countdown = 5;
    const ThreatMap m = map_for(g);
    // Step the match itself and check each tick's trolley cells against the map.
    GameState sim = g;
    int checked = 0;
    for (uint32_t k = 1; k <= TROLLEY_LOOK_TICKS; ++k) {
        step_match(sim);
        for (const Trolley& t : std::get<TrolleysState>(sim.map).trolleys) {
            // A trolley that is still counting down or has been stopped is not running anyone
            // over, so its cell need not be in the map at that tick.
            if (t.countdown != 0 || t.stopped != 0) continue;
            const CellXY c{cell_of(t.x), cell_of(t.y)};
            const size_t i = *m.index_of(c);
            // Tick k must lie inside the cell's window. The test asks for cover and not for an
            // exact fit, since windows are padded and a cell passed more than once has a single
            // window spanning all the passes.
            EXPECT_LE(m.danger_from[i], k) << c.x << "," << c.y << " tick " << k;
            EXPECT_GE(m.danger_until[i], k) << c.x << "," << c.y << " tick " << k;
            ++checked;
        }
    }
    // Guards against an empty pass: if the trolleys stayed still or were stopped, the loop would
    // compare nothing and the test would still succeed.
    EXPECT_GT(checked, 100);
    EXPECT_EQ(threat_window_text(m, {1, 1}), "none");
    // The first cell the moving trolley stands on is marked from tick 1, padded back to 0.
    EXPECT_EQ(danger_from_at(m, {cell_of(trolleys[0].x), cell_of(trolleys[0].y)}), 0u);

    // Trolleys waiting at their stations the whole look threaten nothing.
    trolleys[0].countdown = 90 + 180;
    // At 270 ticks both countdowns outlast the look ahead, so no cell at all may carry a threat.
    // Both have to be set, as either trolley alone would mark its track.
    trolleys[1].countdown = 90 + 180;
    const ThreatMap waiting = map_for(g);
    for (const uint32_t from : waiting.danger_from) EXPECT_EQ(from, THREAT_NONE);
}

TEST(TrickThreats, ACagedStickGoesOffAtTheFarEnd) {
    GameState g = cleared_arena(ArenaIndex::Gaiolas);
    // The lift end at (7, 2) takes a stick that comes to rest on it; the other end is (7, 10).
    const int32_t id = add_stick(g, 7, 2, 1, 2, 40);
    // The trick is applied by hand because no match step has run yet. The assert after it makes
    // sure the stick really is in the cage; otherwise the windows below would describe an ordinary
    // stick at (7, 2).
    bomb_trick_effects(g, id);
    ASSERT_EQ(g.dynamite[*find_dynamite(g, id)].kind, DynamiteKind::InCage);
    const ThreatMap m = map_for(g);
    // 45 + 15 ride ticks, one more as the ride starts this tick, then the fuse's 39.
    EXPECT_EQ(threat_window_text(m, {7, 10}), "100-132");
    EXPECT_EQ(threat_window_text(m, {7, 8}), "100-132");
    EXPECT_EQ(threat_window_text(m, {7, 4}), "none");
    // Both ends of the lift count as blocked while the stick is in the cage, but the cells between
    // them stay open to walk on.
    EXPECT_EQ(m.blocked[*m.index_of({7, 2})], 1);
    EXPECT_EQ(m.blocked[*m.index_of({7, 10})], 1);
    EXPECT_EQ(m.blocked[*m.index_of({7, 3})], 0);

    // A tick later, as the bots see it, the forecast tick is the one the match sets it off in.
    step_match(g);
    const ThreatMap next = map_for(g);
    EXPECT_EQ(threat_window_text(next, {7, 10}), "98-130");
    uint32_t went_off = 0;
    for (uint32_t k = 1; k <= 200 && went_off == 0; ++k) {
        // Events are cleared before each step so that an explosion found in the list belongs to
        // step k. The loop stops at the first hit at (7, 10), and a value still at 0 after 200
        // steps means it did not go off there.
        g.events.clear();
        step_match(g);
        for (const GameEvent& e : g.events) {
            if (e.kind == EventKind::Explosion && e.x == 7 && e.y == 10) went_off = k;
        }
    }
    EXPECT_EQ(went_off, 98u);
}

// From tick 200 the eruption at 240 is 40 ticks off and the one at 480 is 280 off. The windows
// start one later, at 41 and 281, and are two ticks long, much shorter than those of a blast.
TEST(TrickThreats, VentsThrowAtTheirNextEruption) {
    GameState g = cleared_arena(ArenaIndex::Termal);
    g.tick = 200;
    const ThreatMap m = map_for(g);
    // Phase 0 erupts at 240, phase 1 at 480.
    EXPECT_EQ(threat_window_text(m, {6, 2}), "41-42");
    EXPECT_EQ(threat_window_text(m, {8, 10}), "41-42");
    EXPECT_EQ(threat_window_text(m, {7, 4}), "281-282");
    EXPECT_EQ(threat_window_text(m, {7, 5}), "none");
}

TEST(BossThreats, AFakeBossesCellsMergeInWhileItLives) {
    FakeBoss fake;
    // Each entry is a column, a row and a first and last tick. Two entries share (4, 4) to show
    // merging: 5-20 and 30-40 become 5-40, with the gap between them counted as danger. The entry
    // starting at -6 shows that a start in the past becomes 0.
    fake.danger = {{4, 4, 5, 20}, {4, 4, 30, 40}, {9, 3, -6, 12}};
    CampaignScene scene(layout_with_row("#_____________#"), NO_TRICK);
    InstalledBoss installed(scene.campaign.bosses, BossKind::Drusa, &fake);
    scene.give_level_a_boss(BossKind::Drusa);
    GameState& g = scene.arena.game;
    LevelState level;
    BossState boss;
    boss.kind = BossKind::Drusa;
    boss.phase.tag = BossPhaseTag::Mira;
    // The boss stands on (12, 10), well away from the probed cells, so what is seen there comes
    // from the fake's danger list and not from its position.
    boss.x = cell_centre(12);
    boss.y = cell_centre(10);
    level.boss = boss;
    scene.play_level(level);
    const ThreatMap m = map_for(g);
    EXPECT_EQ(threat_window_text(m, {4, 4}), "5-40");
    EXPECT_EQ(threat_window_text(m, {9, 3}), "0-12");
    EXPECT_EQ(threat_window_text(m, {5, 4}), "none");
    // The fake still reports the same cells, so "none" on (4, 4) means the living phase is checked
    // before its answer is used.
    std::get<LevelState>(g.mode_state).boss->phase.tag = BossPhaseTag::Morte;
    EXPECT_EQ(threat_window_text(map_for(g), {4, 4}), "none");
}

// The stick is placed on (4, 6) with power 2 each time, and the row decides what lies under it: a
// belt, a track or plain floor. The fake's three answers are distinct numbers, so the result tells
// which one was used.
TEST(BossThreats, BombValueAsksTheBossOnBeltsTracksAndBlasts) {
    FakeBoss fake;
    fake.cell_score = 77;
    fake.attack_bonus = 15;
    fake.reach_ticks = 50;
    struct Case {
        const char* name;
        ArenaIndex trick;
        std::string row;
        BossPhaseTag phase;
        int32_t ticks;
        BombValue value;
    };
    // The fake reaches the track cell in 50 ticks. With 60 ticks ahead it is there in time and the
    // value is 1; with 40 it is not and the value is 0. On open floor the crate on (6, 6) is two
    // cells from the stick and so within its power, giving 10, and the bonus of 15 is added to
    // that.
    const Case cases[] = {
        {"belt: the boss's cell score",
         ArenaIndex::Britagem,
         "#__>>>>_______#",
         BossPhaseTag::Mira,
         60,
         {77, 0}},
        {"belt during the intro: nothing",
         ArenaIndex::Britagem,
         "#__>>>>_______#",
         BossPhaseTag::Entrada,
         60,
         {0, 0}},
        {"track the boss reaches in time",
         ArenaIndex::Ramal,
         "#__===========#",
         BossPhaseTag::Mira,
         60,
         {1, 0}},
        {"track it does not reach in time",
         ArenaIndex::Ramal,
         "#__===========#",
         BossPhaseTag::Mira,
         40,
         {0, 0}},
        {"open floor: the attack bonus on top",
         NO_TRICK,
         "#_____b_______#",
         BossPhaseTag::Mira,
         60,
         {10 + 15, 1}},
    };
    for (const Case& c : cases) {
        CampaignScene scene(layout_with_row(c.row), c.trick);
        InstalledBoss installed(scene.campaign.bosses, BossKind::Estopim, &fake);
        scene.give_level_a_boss(BossKind::Estopim);
        GameState& g = scene.arena.game;
        // Turns (6, 6) into an empty crate in the open floor case. In the others the cell is
        // assigned to itself, so the belt or track already there is kept.
        g.cells[cell_index(6, 6, g.width)] =
            c.row[6] == 'b' ? Cell::empty_crate() : g.cells[cell_index(6, 6, g.width)];
        LevelState level;
        BossState boss;
        boss.kind = BossKind::Estopim;
        boss.phase.tag = c.phase;
        boss.x = cell_centre(12);
        boss.y = cell_centre(2);
        level.boss = boss;
        scene.play_level(level);
        EXPECT_EQ(bomb_value(g, 0, 4, 6, 2, 0, {}, c.ticks), c.value) << c.name;
    }
}

namespace {

// A train that pulls every resting stick one cell right each 16 ticks.
void pull_right(GameState& scratch) {
    // Pulls depend on the tick of the scratch state, so the test sets the starting tick to 0. Tick
    // 0 passes this check as well; the two pulls the test expects in 40 ticks are those at 16 and
    // 32, not one at the start.
    if (scratch.tick % 16 != 0) return;
    for (Dynamite& d : scratch.dynamite) {
        // Positions are in units, so a whole cell is CELL_UNITS. Sticks in another state, such as
        // one in a cage, are left where they are.
        if (d.kind == DynamiteKind::AtRest) d.x += CELL_UNITS;
    }
}

}  // namespace

// The same stick is forecast with no mover, with the mover of the level's boss, and with a mover
// installed for a different boss. Only the second may shift it.
TEST(BossThreats, TheForecastAsksTheBossForItsTrainMover) {
    FakeBoss fake;
    CampaignScene scene(layout_with_row("#_____________#"), NO_TRICK);
    scene.give_level_a_boss(BossKind::MariaFumaca);
    GameState& g = scene.arena.game;
    g.tick = 0;
    LevelState level;
    BossState boss;
    boss.kind = BossKind::MariaFumaca;
    boss.phase.tag = BossPhaseTag::Mira;
    boss.x = cell_centre(12);
    boss.y = cell_centre(10);
    level.boss = boss;
    scene.play_level(level);
    add_stick(g, 2, 6, 1, 1, 40);
    EXPECT_EQ(train_danger_for_bot(g, 0, 40), (CellXY{2, 6})) << "no train: it stays";
    {
        // The boss is installed for the length of this block. Leaving the block takes the mover
        // away again, which the last check relies on: with it still in place, the stick would be
        // forecast at (4, 6) there too.
        InstalledBoss installed(scene.campaign.bosses, BossKind::MariaFumaca, &fake, pull_right);
        // Pulled at ticks 16 and 32 of the 40 ahead.
        EXPECT_EQ(train_danger_for_bot(g, 0, 40), (CellXY{4, 6}));
        const ThreatMap m = map_for(g);
        // The stick goes off where it will be after two pulls. With power 1, the blast at (4, 6)
        // covers (5, 6) from tick 40 to 72, but not (2, 6), the cell where the stick lies now.
        EXPECT_EQ(threat_window_text(m, {5, 6}), "40-72");
        EXPECT_EQ(threat_window_text(m, {2, 6}), "none");
    }
    // Another boss's mover is not asked.
    InstalledBoss other(scene.campaign.bosses, BossKind::Drusa, &fake, pull_right);
    EXPECT_EQ(train_danger_for_bot(g, 0, 40), (CellXY{2, 6}));
}

// Building on the shared list must give the same map as building without it, or bots would act
// differently depending on how their map was made. Three scenes, four players and three windows
// give 36 comparisons.
TEST(SharedThreats, OneBuildPerTickServesEveryBot) {
    struct Scene {
        const char* name;
        GameState game;
    };
    std::vector<Scene> scenes;
    {
        GameState g = cleared_arena(ArenaIndex::Ramal, Mode::Classic, 4);
        std::get<TrolleysState>(g.map).trolleys[0].countdown = 0;
        // The stick, the flame and the moving trolley put three sources in one scene, so merging
        // the shared list with the rest is tested too.
        add_stick(g, 7, 4, 1, 3, 70);
        g.flames[cell_index(2, 1, g.width)].burn = 9;
        scenes.push_back({"ramal with a trolley on the move", std::move(g)});
    }
    {
        GameState g = cleared_arena(ArenaIndex::Galeria, Mode::Classic, 4);
        g.rules.sudden_death = true;
        // The start is asked for after sudden death is switched on, and three ticks are added so
        // that the scene is already past that point.
        g.tick = sudden_death_start(g) + 3;
        add_stick(g, 3, 3, 2, 2, 30);
        scenes.push_back({"galeria in sudden death", std::move(g)});
    }
    {
        GameState g = cleared_arena(ArenaIndex::Termal, Mode::Classic, 4);
        // Ten ticks before the eruption at 240, with a stick on (6, 2), one of the cells the vent
        // test expects to be hit, so two threats meet on one cell.
        g.tick = 230;
        add_stick(g, 6, 2, 0, 2, 90);
        scenes.push_back({"termal before an eruption", std::move(g)});
    }
    // The whole 15 by 13 arena, a part inside it, and a window that starts at a negative cell and
    // reaches past the far edges, so the shared list has to be cut to the window just as a fresh
    // build is.
    const ThreatWindow windows[] = {{0, 0, 15, 13}, {3, 2, 7, 7}, {-4, -4, 25, 25}};
    for (const Scene& s : scenes) {
        const std::vector<CellThreat> shared = bot_independent_threats(s.game);
        for (size_t p = 0; p < s.game.players.size(); ++p) {
            for (const ThreatWindow& w : windows) {
                // The player number doubles as the bot level, so the four players go through four
                // different profiles. Those with even numbers also plan a stick at (5, 5), which
                // belongs to one bot and so must not end up in the shared list.
                const BotProfile& profile = profile_of(static_cast<BotLevel>(p));
                const std::optional<PlannedDynamite> planned =
                    p % 2 == 0 ? std::optional(PlannedDynamite{5, 5, 2, false}) : std::nullopt;
                EXPECT_TRUE(build_threat_map(s.game, p, planned, w, profile, shared) ==
                            build_threat_map(s.game, p, planned, w, profile))
                    << s.name << " player " << p;
            }
        }
    }
}

// The fake counts how often it is asked for its danger cells. The shared build asks once, maps
// built on that list do not ask again, and a fresh build asks once for itself.
TEST(SharedThreats, TheBossIsAskedOncePerSharedBuild) {
    FakeBoss fake;
    fake.danger = {{4, 4, 5, 20}};
    CampaignScene scene(layout_with_row("#_____________#"), NO_TRICK);
    InstalledBoss installed(scene.campaign.bosses, BossKind::Drusa, &fake);
    scene.give_level_a_boss(BossKind::Drusa);
    scene.campaign.enemy_table = enemy_table();
    GameState& g = scene.arena.game;
    LevelState level;
    BossState boss;
    boss.kind = BossKind::Drusa;
    boss.phase.tag = BossPhaseTag::Mira;
    level.boss = boss;
    level.enemies.push_back(enemy_at({8, 8}, CHARGER, EnemyState::Charge, Direction::Left, 0, {}));
    scene.play_level(level);
    const std::vector<CellThreat> shared = bot_independent_threats(g);
    EXPECT_EQ(fake.danger_calls, 1);
    for (size_t p = 0; p < g.players.size(); ++p) {
        const ThreatMap once = build_threat_map(g, p, std::nullopt, whole_window(g),
                                                profile_of(BotLevel::Normal), shared);
        EXPECT_TRUE(once == build_threat_map(g, p, std::nullopt, whole_window(g),
                                             profile_of(BotLevel::Normal)));
    }
    // One call from the shared build plus one fresh build for each player. A higher number would
    // mean that maps given the shared list still go to the boss.
    EXPECT_EQ(fake.danger_calls, 1 + static_cast<int>(g.players.size()));
}

// Forecasting runs inside a match that must play out the same way from the same state, so it may
// neither draw random numbers nor leave a mark on the game. The scene mixes belts, a barrel, a
// crystal, a boss, enemies and sticks to bring in many sources at once.
TEST(SharedThreats, EnemiesAndTheBossDrawNothingAndChangeNothing) {
    FakeBoss fake;
    fake.danger = {{4, 4, 5, 20}};
    fake.cell_score = 3;
    CampaignScene scene(layout_with_row("#__>>>__o__/__#"), ArenaIndex::Britagem);
    InstalledBoss installed(scene.campaign.bosses, BossKind::Drusa, &fake, pull_right);
    scene.give_level_a_boss(BossKind::Drusa);
    scene.campaign.enemy_table = enemy_table();
    GameState& g = scene.arena.game;
    LevelState level;
    BossState boss;
    boss.kind = BossKind::Drusa;
    boss.phase.tag = BossPhaseTag::Mira;
    level.boss = boss;
    // Thirteen kinds in six states make 78 pairs, and the check against MAX_ENEMIES keeps the list
    // within its limit. The column follows the kind, 1 to 13, and the row the state, 2 to 9, so
    // every enemy stands inside the border.
    for (uint8_t k = ROAMER; k <= MIMIC; ++k) {
        for (const EnemyState s : {EnemyState::Roam, EnemyState::Charge, EnemyState::Aim,
                                   EnemyState::Shadow, EnemyState::Crouch, EnemyState::Leap}) {
            if (level.enemies.size() < MAX_ENEMIES)
                level.enemies.push_back(enemy_at({1 + k, 2 + static_cast<int>(s) % 8}, k, s,
                                                 Direction::Right, 9, {7, 7}));
        }
    }
    // The last enemy is pointed at player 0, whose ring is filled just below with positions in
    // column 3, rows 1 to 9.
    level.enemies.back().target = 0;
    for (int i = 0; i < 50; ++i)
        level.position_rings[0].push_back({cell_centre(3), cell_centre(i % 9 + 1)});
    scene.play_level(level);
    add_stick(g, 4, 6, 0, 2, 90);
    add_stick(g, 9, 9, 1, 3, 40);
    // The copy is taken after the level is in play and the sticks are added, so any difference at
    // the end comes from the forecasts alone. Of the two bomb values, (4, 6) lies on the belt and
    // (7, 7) on the floor beyond row 6, so different branches are run.
    const GameState before = g;
    const uint64_t rng = g.rng;
    (void)build_threat_map(g, 0, PlannedDynamite{5, 5, 2, false}, whole_window(g),
                           profile_of(BotLevel::Hard));
    (void)bomb_value(g, 0, 4, 6, 2, 0, {}, 60);
    (void)bomb_value(g, 0, 7, 7, 2, 0, {}, 60);
    // The draws are counted apart from the comparison of the states, so a failure here points
    // straight at the random generator.
    EXPECT_EQ(draws_between(rng, g.rng), 0u);
    EXPECT_TRUE(g == before);
}
