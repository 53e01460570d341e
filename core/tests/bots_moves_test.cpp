// The bots' route map and the walk they foresee for campaign enemies.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/src/bots/hostiles.hpp"
#include "core/src/state/new_game.hpp"
#include "core/tests/support/bot_scene.hpp"
#include "core/tests/support/bot_soak.hpp"
#include "core/tests/support/campaign_scene.hpp"
#include "core/tests/support/threat_text.hpp"

using namespace dunavrel_core;
using namespace dunavrel_core::testing;

namespace {

// Tests bot_route, bot_route_reaches and add_enemy_threats, the parts a bot uses to judge where it
// can walk and where campaign enemies will be. Two route tests start from the threat-free map
// built here, then add one threat or one stick, so a single obstacle explains the result. A third
// takes real threat maps from bot matches and compares the targeted search with the whole route
// map. The hostile tests carve a small level, place enemies and read back the cells reported. The
// vectors here are sized from the grid, so the window must span the whole grid for index_of to fit
// them.
ThreatMap open_threats(const GameState& g) {
    ThreatMap m;
    m.window = whole_window(g);
    const size_t n = static_cast<size_t>(g.width * g.height);
    m.danger_from.assign(n, THREAT_NONE);
    m.danger_until.assign(n, THREAT_NONE);
    m.blocked.assign(n, 0);
    return m;
}

// From a centred start the first step takes ceil(128 / 17) = 8 ticks, each further one 16; the
// third cell is reached at 24.
TEST(BotRoute, EntersACellWhoseThreatEndedNineTicksBeforeArrivalNotEight) {
    struct Case {
        uint32_t until;
        bool enters;
    };
    // The threats end at ticks 15 and 16, and the bot would arrive at 24. Fifteen leaves nine
    // clear ticks and the cell opens; sixteen leaves eight and it stays shut, so a threat still
    // counts eight ticks after its end.
    for (const Case c : {Case{24 - 9, true}, Case{24 - 8, false}}) {
        const GameState g = bots_on({"#######", "#0....#", "#######", "#1#####", "#######"}, 2);
        ThreatMap m = open_threats(g);
        const size_t i = *m.index_of({3, 1});
        m.danger_from[i] = 0;
        m.danger_until[i] = c.until;
        const BotRoute r = bot_route(g, 0, mover_of(g, 0), m, false);
        EXPECT_EQ(r.arrival_at({2, 1}), 8u);
        EXPECT_EQ(r.reaches({3, 1}), c.enters) << c.until;
        // The corridor is one cell wide, so a shut (3, 1) cuts off (4, 1) as well. It also shows
        // that the route does not count waiting in (2, 1) until the danger has passed.
        EXPECT_EQ(r.reaches({4, 1}), c.enters) << "the corridor beyond";
        if (c.enters) {
            EXPECT_EQ(r.arrival_at({3, 1}), 24u);
            EXPECT_EQ(r.first_step[*r.index_of({4, 1})], static_cast<uint8_t>(Direction::Right));
        }
    }
}

TEST(BotRoute, BootsWalkOverRestingDynamite) {
    for (const bool boots : {false, true}) {
        GameState g = bots_on({"#######", "#0....#", "#######", "#1#####", "#######"}, 2);
        g.players[0].boots = boots ? 1 : 0;
        add_stick(g, 3, 1, 1, 1, 150);
        // The map passed in holds no threat, so the blast of the stick plays no part. What
        // separates the two runs is whether the stick's body bars the corridor.
        const BotRoute r = bot_route(g, 0, mover_of(g, 0), open_threats(g), false);
        EXPECT_EQ(r.reaches({4, 1}), boots);
    }
}

// A campaign level whose rows 3-11 are walls but for the cells given; a roaming walker at
// (5, 6) facing right covers 9 x 150 / 256 = 5 cells in 150 ticks.
struct Walk {
    const char* name;
    std::vector<CellXY> open;
    std::vector<CellXY> hostiles;
};

// Starts from 13 rows of 15 walls, opens the top row with the four starts, then carves the given
// cells. The coordinates are not checked, so they must lie inside 15 x 13.
std::string level_text(const std::vector<CellXY>& open) {
    std::vector<std::string> rows(13, std::string(15, '#'));
    rows[1] = "#1_2_3_4______#";
    for (const CellXY c : open) rows[static_cast<size_t>(c.y)][static_cast<size_t>(c.x)] = '_';
    std::string text;
    for (const std::string& r : rows) text += r + "\n";
    return text;
}

// The search that stops at its target answers as the whole route map does, for every cell of
// the window, on bots' matches over every classic arena (cage lifts, water, belts, dynamite
// laid and going off), with and without curses allowed.
TEST(BotRoute, TheSearchStoppedAtATargetReachesWhatTheWholeMapReaches) {
    for (const ArenaIndex arena : builtin_maps_for_mode(Mode::Classic)) {
        GameState g = make_match(bot_match(Mode::Classic, arena, BotLevel::Hard, 0xB07));
        int compared = 0;
        for (uint32_t step = 1; step <= 720 && g.phase.tag != MatchPhaseTag::MatchOver; ++step) {
            step_match(g);
            g.events.clear();
            // Samples the match every 90 steps, at most eight times an arena, because each sample
            // runs a search for every cell of the window.
            if (step % 90 != 0) continue;
            for (size_t i = 0; i < g.players.size(); ++i) {
                const PlayerState& p = g.players[i];
                if (!p.alive) continue;
                const ThreatWindow window = bot_window(g, {cell_of(p.x), cell_of(p.y)});
                const ThreatMap threats =
                    build_threat_map(g, i, std::nullopt, window, bot_profile(g, i));
                const Mover mover{p.x, p.y, player_speed_at(g, p)};
                for (const bool curse : {true, false}) {
                    const BotRoute whole = bot_route(g, i, mover, threats, curse);
                    // The loops go one cell past the window on each side, so targets outside it
                    // must get the same answer from both searches too.
                    for (int32_t y = window.y - 1; y <= window.y + window.h; ++y) {
                        for (int32_t x = window.x - 1; x <= window.x + window.w; ++x) {
                            ASSERT_EQ(bot_route_reaches(g, i, mover, threats, curse, {x, y}),
                                      whole.reaches({x, y}))
                                << "arena " << static_cast<int>(arena) << " step " << step
                                << " slot " << i << " cell (" << x << ", " << y << ")";
                            // Adds up the reached cells, not the comparisons made. If nothing were
                            // ever reached, the two searches would agree trivially, and the check
                            // after the loop would fail.
                            compared += whole.reaches({x, y});
                        }
                    }
                }
            }
        }
        EXPECT_GT(compared, 0) << "arena " << static_cast<int>(arena);
    }
}

TEST(BotHostiles, EnemyWalkIsForeseenPastABendUpToAJunctionOrADeadEnd) {
    // The expected lists hold the walker's own cell and the cell where the foreseen walk ends, not
    // those between. In the bend, five steps from (5, 6) end at (7, 9), although (7, 10) is open.
    // With no way out both would be the same cell, and it is listed once.
    const Walk walks[] = {
        {"a bend", {{5, 6}, {6, 6}, {7, 6}, {7, 7}, {7, 8}, {7, 9}, {7, 10}}, {{5, 6}, {7, 9}}},
        {"a junction", {{5, 6}, {6, 6}, {7, 6}, {7, 5}, {7, 7}}, {{5, 6}, {7, 6}}},
        {"a dead end", {{5, 6}, {6, 6}, {7, 6}}, {{5, 6}, {7, 6}}},
        {"no way out", {{5, 6}}, {{5, 6}}},
    };
    for (const Walk& w : walks) {
        CampaignScene scene(level_text(w.open), NO_TRICK);
        EnemyDef walker;
        walker.cerebro = EnemyBrain::Vagueia;
        walker.speed = 9;
        scene.campaign.enemy_table.push_back(walker);
        LevelState level;
        Enemy e;
        e.x = cell_centre(5);
        e.y = cell_centre(6);
        e.dir = Direction::Right;
        e.health = 1;
        level.enemies.push_back(e);
        scene.play_level(level);
        std::vector<CellXY> hostiles;
        add_enemy_threats(scene.arena.game, hostiles);
        EXPECT_EQ(hostiles, w.hostiles) << w.name;
    }
}

TEST(BotHostiles, HurtAndHiddenEnemiesAreNoThreat) {
    const std::vector<CellXY> open = {{5, 6}, {6, 6}};
    for (const uint8_t state : {uint8_t{11}, uint8_t{26}}) {
        CampaignScene scene(level_text(open), NO_TRICK);
        scene.campaign.enemy_table.push_back(EnemyDef{});
        LevelState level;
        Enemy e;
        e.x = cell_centre(5);
        e.y = cell_centre(6);
        e.state = state;
        level.enemies.push_back(e);
        // The first enemy is already stored as a copy, so e can be reused. Clearing the state
        // leaves hurt as the one reason to skip the second enemy; otherwise the state could hide a
        // broken hurt check.
        e.state = 0;
        e.hurt = 40;
        level.enemies.push_back(e);
        scene.play_level(level);
        std::vector<CellXY> hostiles;
        add_enemy_threats(scene.arena.game, hostiles);
        EXPECT_TRUE(hostiles.empty()) << int{state};
    }
}

}  // namespace
