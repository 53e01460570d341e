// Bomb value: the worked cases of each mode, belts, chains through barrels, campaign gains.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/src/bots/bomb_value.hpp"
#include "core/src/state/units.hpp"
#include "core/tests/support/campaign_scene.hpp"

using namespace dunavrel_core;
using namespace dunavrel_core::testing;

namespace {

BombValue value_at(const GameState& g, CellXY at, uint8_t power, std::vector<CellXY> targets = {}) {
    return bomb_value(g, 0, at.x, at.y, power, 0, targets, 0);
}

}  // namespace

TEST(BombValue, ClassicTargetAndCrates) {
    GameState g = playing_on({"###########", "#0.bb...1.#", "###########"});
    // Power 3 from (2, 1): the first crate stops the right arm; the left reaches (1, 1).
    EXPECT_EQ(value_at(g, {2, 1}, 3, {{1, 1}}), (BombValue{35 + 10, 1}));
    g.cells[cell_index(4, 1, g.width)] = Cell::floor();
    g.cells[cell_index(5, 1, g.width)] = Cell::empty_crate();
    // Crates at (3, 1) stop the arm: one crate; with pierce both go.
    EXPECT_EQ(bomb_value(g, 0, 2, 1, 4, 1, std::vector<CellXY>{{1, 1}}, 0), (BombValue{55, 2}));
}

TEST(BombValue, GoldRushVeinAndRivalBag) {
    TestMatch m;
    m.mode = Mode::GoldRush;
    GameState g = playing_on({"###########", "#0...1....#", "###########"}, m);
    std::get<GoldRushState>(g.mode_state).bag[1] = 6;
    // From (4, 1) the right arm reaches the rival at (5, 1), then stops at the vein crate.
    g.cells[cell_index(6, 1, g.width)] = Cell::vein_crate(3);
    EXPECT_EQ(value_at(g, {4, 1}, 2), (BombValue{10 + 30 + 48, 1}));
    g.players[1].shield_ticks = 10;
    EXPECT_EQ(value_at(g, {4, 1}, 2), (BombValue{10 + 30, 1}));
}

TEST(BombValue, PaintCells) {
    TestMatch m;
    m.mode = Mode::Paint;
    GameState g =
        playing_on({"###############", "#0............#", "#.............#", "#.............#",
                    "#.............#", "#.............#", "#.............#", "#.............#",
                    "#.............#", "#.............#", "#.............#", "#............1#",
                    "###############"},
                   m);
    auto& paint = std::get<PaintState>(g.mode_state);
    // Power 2 from (5, 5); the crate at (5, 6) stops the lower arm.
    paint.painted_cells[cell_index(4, 5, ARENA_WIDTH)] = {1, 1};
    paint.painted_cells[cell_index(6, 5, ARENA_WIDTH)] = {1, 2};
    paint.painted_cells[cell_index(5, 3, ARENA_WIDTH)] = {1, 0};  // own colour: nothing
    g.cells[cell_index(5, 6, g.width)] = Cell::empty_crate();
    // Four fresh, two of other colours, one crate; the crate count is not added.
    EXPECT_EQ(value_at(g, {5, 5}, 2), (BombValue{24 + 18 + 8, 1}));
    EXPECT_EQ(value_at(g, {5, 5}, 2, {{7, 5}}).value, 25u + 50);
}

TEST(BombValue, BeltCellIsWorthNothing) {
    DrawnArena arena(layout_with_row("#__>>>>__b____#"), ArenaIndex::Britagem);
    EXPECT_EQ(value_at(arena.game, {5, 6}, 5, {{8, 6}}), (BombValue{0, 0}));
}

TEST(BombValue, RivalInAHitBarrelsBlastCounts) {
    DrawnArena arena(layout_with_row("#___o_________#"), ArenaIndex::Paiol);
    GameState& g = arena.game;
    // Power 1 from (3, 6) reaches the barrel at (4, 6); its power-3 blast reaches (7, 6).
    EXPECT_EQ(value_at(g, {3, 6}, 1, {{7, 6}}).value, 35u);
    EXPECT_EQ(value_at(g, {3, 6}, 1, {{8, 6}}).value, 0u);
}

TEST(BombValue, CampaignGains) {
    struct Case {
        const char* name;
        std::string_view row;
        uint32_t value;
    };
    const Case cases[] = {
        {"target crate", "#___T_________#", 50 + 10},
        {"trapped miner beside a reached crate", "#___bR________#", 25 + 10},
        {"unlit switch", "#___S_________#", 45},
    };
    for (const Case& c : cases) {
        CampaignScene scene(layout_with_row(c.row), NO_TRICK);
        GameState& g = scene.arena.game;
        LevelState level;
        for (int32_t x = 0; x < g.width; ++x) {
            const char ch = c.row[static_cast<size_t>(x)];
            if (ch == 'T') {
                g.cells[cell_index(x, 6, g.width)] = Cell::empty_crate();
                level.targets_total = 1;
            } else if (ch == 'b') {
                g.cells[cell_index(x, 6, g.width)] = Cell::empty_crate();
            } else if (ch == 'R') {
                Miner miner;
                miner.x = cell_centre(x);
                miner.y = cell_centre(6);
                level.miners.push_back(miner);
            } else if (ch == 'S') {
                g.cells[cell_index(x, 6, g.width)] = Cell::switch_cell(0);
                SwitchRecord s;
                s.x = x;
                s.y = 6;
                level.switches.push_back(s);
            }
        }
        scene.play_level(level);
        EXPECT_EQ(value_at(g, {2, 6}, 3).value, c.value) << c.name;
    }
}

TEST(BombValue, WaterLowersThePowerOnAFloodedLevel) {
    CampaignScene scene(layout_with_row("#_b_~_b_______#"), ArenaIndex::Alagada);
    GameState& g = scene.arena.game;
    g.cells[cell_index(2, 6, g.width)] = Cell::empty_crate();
    g.cells[cell_index(6, 6, g.width)] = Cell::empty_crate();
    EXPECT_EQ(value_at(g, {4, 6}, 2).crates, 2u);  // not a campaign level: full power
    scene.play_level(LevelState{});
    EXPECT_EQ(value_at(g, {4, 6}, 2).crates, 0u);
    EXPECT_EQ(value_at(g, {4, 6}, 3).crates, 2u);
}
