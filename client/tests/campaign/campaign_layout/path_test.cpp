// The crew's route over small grids drawn as text: '.' a tunnel cell, anything else rock.
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

#include "client/src/campaign/campaign_layout/campaign_layout.hpp"

namespace dunavrel_client::campaign_layout {
namespace {

GridSet cells_of(std::initializer_list<std::string_view> rows) {
    GridSet set;
    int32_t y = 0;
    for (const std::string_view row : rows) {
        for (int32_t x = 0; x < static_cast<int32_t>(row.size()); ++x)
            if (row[static_cast<std::size_t>(x)] == '.') insert_grid_point(set, x, y);
        ++y;
    }
    return set;
}

TEST(MapPath, BreadthFirstOverTheTunnelsWithTiesByNeighbourOrder) {
    const GridSet open = cells_of({"...", "...", "..."});
    const GridSet walled = cells_of({
        ".....",
        ".#.#.",
        ".#...",
        "##.##",
    });
    struct Case {
        const char* name;
        const GridSet& cells;
        GridPoint start, goal;
        std::vector<GridPoint> route;
    };
    const Case cases[] = {
        // Of the six shortest routes, right before down: along the top row first.
        {"open square", open, {0, 0}, {2, 2}, {{1, 0}, {2, 0}, {2, 1}, {2, 2}}},
        // Left before down, up last.
        {"back up and left", open, {2, 2}, {0, 0}, {{1, 2}, {0, 2}, {0, 1}, {0, 0}}},
        {"round the rock",
         walled,
         {0, 2},
         {2, 3},
         {{0, 1}, {0, 0}, {1, 0}, {2, 0}, {2, 1}, {2, 2}, {2, 3}}},
        // The start need not be a tunnel cell; every later cell is one.
        {"from the rock", walled, {1, 1}, {2, 0}, {{2, 1}, {2, 0}}},
        {"start is goal", open, {1, 1}, {1, 1}, {}},
        {"no route", walled, {0, 0}, {4, 3}, {}},
        {"goal off the tunnels", open, {0, 0}, {5, 5}, {}},
    };
    for (const Case& c : cases) {
        const std::deque<GridPoint> route = find_map_path(c.cells, c.start, c.goal);
        EXPECT_EQ(std::vector<GridPoint>(route.begin(), route.end()), c.route) << c.name;
    }
}

}  // namespace
}  // namespace dunavrel_client::campaign_layout
