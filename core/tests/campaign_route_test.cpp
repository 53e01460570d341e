// The route search on an open 15 x 13 level: ties, solid targets, exits, and legs that stop.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/src/campaign/check/route.hpp"
#include "core/src/modes/shared_rules.hpp"
#include "core/tests/support/check_scene.hpp"

namespace dunavrel_core {
namespace {

using namespace testing;

std::string open_layout() {
    std::string text = "###############\n#1...........2#\n";
    for (int i = 0; i < 9; ++i) text += "#.............#\n";
    text += "#3...........4#\n###############\n";
    return text;
}

class RouteSearch : public ::testing::Test {
  protected:
    // A scene on the open layout with `edits`, the route starting at the centre (7, 6).
    std::unique_ptr<PlayScene> scene(std::initializer_list<CellEdit> edits) {
        CampaignLevel level = clean_level(test_layout(edited_layout(open_layout(), edits)));
        level.atores.clear();
        auto s = std::make_unique<PlayScene>(level, campaign);
        EXPECT_TRUE(s->game);
        s->game->spawns[0] = {7, 6};
        return s;
    }
    CheckCampaign campaign;
};

using Cells = std::vector<CellXY>;

TEST_F(RouteSearch, EqualPathsFollowTheSearchOrderUpDownLeftRight) {
    struct Case {
        const char* name;
        std::initializer_list<CellEdit> edits;
        CellXY wall;
        Cells expected;
    };
    const Case cases[] = {
        // Round a wall at (8, 6) to the exit at (9, 6): over the top, not underneath.
        {"up before down", {{9, 6, 'X'}}, {8, 6}, {{7, 5}, {7, 6}, {8, 5}, {9, 5}, {9, 6}}},
        // Round a wall at (7, 7) to the exit at (7, 8): by the left, not the right.
        {"left before right", {{7, 8, 'X'}}, {7, 7}, {{6, 6}, {6, 7}, {6, 8}, {7, 6}, {7, 8}}},
        // A switch is stood beside: the cell below the start comes before the one to its right.
        {"down before right", {{8, 7, 'S'}}, {0, 0}, {{7, 6}, {7, 7}, {8, 7}}},
        {"up before left", {{6, 5, 'S'}}, {0, 0}, {{6, 5}, {7, 5}, {7, 6}}},
    };
    for (const Case& c : cases) {
        auto s = scene(c.edits);
        s->set(c.wall.x, c.wall.y, Cell::wall());
        EXPECT_EQ(route_cells(*s->game), c.expected) << c.name;
    }
}

TEST_F(RouteSearch, TargetsInTheirOrderWithSolidOnesStoodBeside) {
    auto s = scene({{9, 3, 'K'}, {3, 9, 'S'}, {11, 9, 'R'}});
    const Cells targets = route_targets(*s->game);
    EXPECT_EQ(targets, (Cells{{9, 3}, {3, 9}, {11, 9}}));  // keys, switches, miners
    const Cells route = route_cells(*s->game);
    for (const CellXY& t : targets) {
        EXPECT_TRUE(std::ranges::binary_search(route, t)) << t.x << "," << t.y;
    }
    // The switch is appended, not walked onto: only one of its neighbours is on the route.
    const int beside = static_cast<int>(std::ranges::count_if(
        route, [](CellXY c) { return std::abs(c.x - 3) + std::abs(c.y - 9) == 1; }));
    EXPECT_EQ(beside, 1);
    EXPECT_TRUE(std::ranges::is_sorted(route));
    EXPECT_EQ(std::ranges::adjacent_find(route), route.end());
}

TEST_F(RouteSearch, AnAlternativeExitOnlyOnceUncoveredAndNoExitsInBattleRoyale) {
    auto s = scene({{9, 6, 'Y'}});
    EXPECT_EQ(route_cells(*s->game), (Cells{{7, 6}}));
    std::get<LevelState>(s->game->mode_state).alt_exit_revealed = 1;
    EXPECT_EQ(route_cells(*s->game), (Cells{{7, 6}, {8, 6}, {9, 6}}));

    auto royale = scene({{9, 6, 'X'}});
    EXPECT_EQ(route_cells(*royale->game), (Cells{{7, 6}, {8, 6}, {9, 6}}));
    royale->game->mode = Mode::BattleRoyale;
    EXPECT_EQ(route_cells(*royale->game), (Cells{{7, 6}}));
}

TEST_F(RouteSearch, AWalledInTargetStopsTheLegsButNotTheExits) {
    // The key at (11, 6) is nearest; the one at (3, 6) is walled in; the exit path starts at the
    // end of the last leg, as if the walled key were not there.
    auto walled = scene({{11, 6, 'K'}, {3, 6, 'K'}, {7, 10, 'X'}});
    for (const CellXY c : {CellXY{2, 6}, CellXY{4, 6}, CellXY{3, 5}, CellXY{3, 7}}) {
        walled->set(c.x, c.y, Cell::wall());
    }
    auto alone = scene({{11, 6, 'K'}, {7, 10, 'X'}});
    const Cells route = route_cells(*walled->game);
    EXPECT_EQ(route, route_cells(*alone->game));
    EXPECT_TRUE(std::ranges::binary_search(route, CellXY{11, 6}));
    EXPECT_TRUE(std::ranges::binary_search(route, CellXY{7, 10}));
    EXPECT_FALSE(std::ranges::binary_search(route, CellXY{3, 6}));
}

TEST_F(RouteSearch, NoTargetsAndNoExitGiveTheStartAndNoStartGivesNothing) {
    auto s = scene({});
    EXPECT_EQ(route_cells(*s->game), (Cells{{7, 6}}));
    s->game->spawns.clear();
    EXPECT_EQ(route_cells(*s->game), Cells{});
    GameState arena = make_match({});
    EXPECT_EQ(route_targets(arena), Cells{});
}

TEST_F(RouteSearch, GoldOwedAddsThePilesAndTheCarts) {
    CampaignLevel level =
        clean_level(test_layout(edited_layout(open_layout(), {{9, 9, 'G'}, {3, 3, 'C'}})));
    level.objective = ObjOuro{1};
    PlayScene s(level, campaign);
    ASSERT_TRUE(s.game);
    s.set(9, 9, Cell::gold(2));
    EXPECT_EQ(route_targets(*s.game), (Cells{{9, 9}, {3, 3}}));
    std::get<LevelState>(s.game->mode_state).nuggets_banked = 1;
    EXPECT_EQ(route_targets(*s.game), (Cells{{9, 9}}));
}

TEST_F(RouteSearch, SuddenDeathSparesTheRouteOfACampaignLevel) {
    auto s = scene({{11, 3, 'K'}, {7, 10, 'X'}});
    GameState& game = *s->game;
    game.rules.sudden_death = true;
    game.rules.time_secs = 5;
    game.phase.tag = MatchPhaseTag::Playing;
    game.tick = 5 * TICKS_PER_SECOND - 1;
    sudden_death(game);
    const auto& level = std::get<LevelState>(game.mode_state);
    EXPECT_TRUE(level.spared_cells.empty());
    game.tick += 1;
    sudden_death(game);
    EXPECT_EQ(level.spared_cells, route_cells(game));
    EXPECT_TRUE(std::ranges::binary_search(level.spared_cells, CellXY{11, 3}));
    EXPECT_TRUE(std::ranges::binary_search(level.spared_cells, CellXY{7, 10}));
}

}  // namespace
}  // namespace dunavrel_core
