// Battle-royale arena generation: sides, layout properties over many seeds, helpers and draws.
#include <gtest/gtest.h>

#include <set>

#include "core/src/modes/battle_royale.hpp"
#include "core/src/modes/br_generate.hpp"
#include "core/src/state/rng.hpp"
#include "core/tests/support/builders.hpp"

namespace dunavrel_core {
namespace {

using testing::TestMatch;

// Generates battle-royale arenas from fixed seeds and checks what must hold for each: size, closed
// border, room spacing, no solid wall blocks, open corridors, reachable rooms and starts. A small
// view over the generated cells answers what is at a position and treats everything outside as
// wall. Tests that look at the layout alone use a helper that hides the generator state, while
// those about repeatability or draw counts call the generator directly and keep that state. The
// last tests try the building blocks, such as team rooms, item lists and the wall check, on inputs
// small enough to work out by hand.
struct Arena {
    const GeneratedBrArena& a;
    [[nodiscard]] uint8_t kind(int32_t x, int32_t y) const {
        // Reading outside the arena gives a wall and not a bad index. The flood fill further down
        // depends on this when it looks at neighbours without checking the bounds itself.
        if (x < 0 || y < 0 || x >= a.width || y >= a.height) return CELL_WALL;
        return a.cells[static_cast<size_t>(x + y * a.width)].kind();
    }
    [[nodiscard]] bool wall(int32_t x, int32_t y) const { return kind(x, y) == CELL_WALL; }
};

// The generator state is a local copy of the seed, so equal arguments give equal arenas and calls
// do not affect each other. The state after generation is lost, so this helper does not suit tests
// that count draws.
GeneratedBrArena generate(uint64_t seed, uint8_t players, uint8_t team = 1) {
    Rules rules = TestMatch::default_rules();
    rules.team_size = team;
    uint64_t rng = seed;
    return generate_br_layout(rng, players, rules);
}

TEST(BrGenerate, SideGrowsWithThePlayers) {
    // Two and eight players both give 31, so small matches share a smallest side, and nine is the
    // first count here to go beyond it. All the expected sides are odd, which leaves a single
    // middle cell.
    const std::pair<uint8_t, int32_t> cases[] = {{2, 31},  {8, 31},  {9, 33},
                                                 {16, 45}, {24, 55}, {32, 63}};
    for (const auto& [players, side] : cases) {
        EXPECT_EQ(br_side_for(players), side) << int{players};
        const GeneratedBrArena a = generate(5, players);
        EXPECT_EQ(a.width, side);
        EXPECT_EQ(a.height, side);
        EXPECT_EQ(a.cells.size(), static_cast<size_t>(side * side));
        EXPECT_EQ(a.starts.size(), players);
    }
}

TEST(BrGenerate, SmallArenaCentralRoomTakesNoDraw) {
    const GeneratedBrArena a = generate(11, 8);
    ASSERT_FALSE(a.regions.empty());
    // On a side of 31 the middle cell is 15, and a 5 by 5 room from 13 to 17 is centred on it. The
    // room is also first in the list, which the reachability check relies on when it starts from
    // regions[0].
    EXPECT_EQ(a.regions[0], (ZoneRect{13, 13, 5, 5}));
}

TEST(BrGenerate, LayoutPropertiesHoldOverManySeeds) {
    for (const uint8_t players : {uint8_t{8}, uint8_t{16}, uint8_t{24}, uint8_t{32}}) {
        for (uint64_t seed = 0; seed < 40; ++seed) {
            const GeneratedBrArena g =
                generate(seed * 7919 + players, players, seed % 3 == 0 ? 2 : 1);
            const Arena a{g};
            const int32_t s = g.width;
            for (int32_t i = 0; i < s; ++i) {
                ASSERT_TRUE(a.wall(i, 0) && a.wall(i, s - 1) && a.wall(0, i) && a.wall(s - 1, i))
                    << "border, seed " << seed;
            }
            for (int32_t y = 0; y + 1 < s; ++y) {
                for (int32_t x = 0; x + 1 < s; ++x) {
                    // The border counts here too, so two wall cells side by side may not lie
                    // against it. The loops stop one short of the far edge because each step looks
                    // one cell right and one down.
                    const bool block = a.wall(x, y) && a.wall(x + 1, y) && a.wall(x, y + 1) &&
                                       a.wall(x + 1, y + 1);
                    ASSERT_FALSE(block) << x << "," << y << " seed " << seed;
                }
            }
            for (size_t i = 0; i < g.regions.size(); ++i) {
                const ZoneRect& r = g.regions[i];
                for (int32_t y = r.y; y < r.y + r.h; ++y) {
                    for (int32_t x = r.x; x < r.x + r.w; ++x) {
                        ASSERT_NE(a.kind(x, y), CELL_CRATE) << "crate in a room";
                    }
                }
                for (size_t j = 0; j < i; ++j) {
                    const ZoneRect& o = g.regions[j];
                    // Larger arenas keep rooms further apart: side 31 uses a gap of 3, while 45,
                    // 55 and 63 use 4.
                    const int32_t gap = s >= 34 ? 4 : 3;
                    // Two rooms are too close only if they are near on both axes. With a gap of 3
                    // and a room on columns 1 to 5, another starting at column 8 still meets it
                    // and one at 9 does not, which leaves columns 6, 7 and 8 free.
                    const bool meet = r.x <= o.x + o.w - 1 + gap && r.x + r.w - 1 >= o.x - gap &&
                                      r.y <= o.y + o.h - 1 + gap && r.y + r.h - 1 >= o.y - gap;
                    ASSERT_FALSE(meet) << "rooms " << j << " and " << i;
                }
            }
            for (const CellXY& c : g.starts) ASSERT_FALSE(a.wall(c.x, c.y));
        }
    }
}

TEST(BrGenerate, NoWallOnACorridorAndNoCorridorCratesSideBySide) {
    for (uint64_t seed = 0; seed < 60; ++seed) {
        uint64_t rng = seed;
        std::vector<uint8_t> corridor;
        // Odd seeds make arenas for 32 players and even ones for 16. The last argument is optional
        // and receives one byte per cell, nonzero where a corridor runs, in the same order as the
        // cells.
        const GeneratedBrArena g =
            generate_br_layout(rng, seed % 2 ? 32 : 16, TestMatch::default_rules(), &corridor);
        const Arena a{g};
        const int32_t s = g.width;
        ASSERT_EQ(corridor.size(), g.cells.size());
        size_t corridor_cells = 0;
        for (int32_t y = 0; y < s; ++y) {
            for (int32_t x = 0; x < s; ++x) {
                if (!corridor[static_cast<size_t>(x + y * s)]) continue;
                ++corridor_cells;
                ASSERT_FALSE(a.wall(x, y)) << x << "," << y << " seed " << seed;
                if (a.kind(x, y) != CELL_CRATE) continue;
                // Looking right and down is enough, as a pair side by side is found from its left
                // or upper cell. The wall check above comes first, so with a closed border these
                // lookups do not run past the edge.
                const bool right =
                    corridor[static_cast<size_t>(x + 1 + y * s)] && a.kind(x + 1, y) == CELL_CRATE;
                const bool below_too = corridor[static_cast<size_t>(x + (y + 1) * s)] &&
                                       a.kind(x, y + 1) == CELL_CRATE;
                ASSERT_FALSE(right || below_too) << x << "," << y << " seed " << seed;
            }
        }
        // Without this, an empty corridor mask would pass all the checks in the loop.
        EXPECT_GT(corridor_cells, 0u);
        // Every room's door and every start cell stay reachable from the central room.
        std::vector<uint8_t> seen(g.cells.size(), 0);
        std::vector<CellXY> stack;
        // The door is the middle of the room moved to an odd column and row. A room at column 10
        // with width 4 has its middle at 12, which becomes 13; the central room at 13 with width 5
        // gives 15 and stays.
        const auto door = [](const ZoneRect& r) {
            int32_t x = r.x + r.w / 2;
            int32_t y = r.y + r.h / 2;
            if (x % 2 == 0) ++x;
            if (y % 2 == 0) ++y;
            return CellXY{x, y};
        };
        const CellXY hub = door(g.regions[0]);
        stack.push_back(hub);
        seen[static_cast<size_t>(hub.x + hub.y * s)] = 1;
        while (!stack.empty()) {
            const CellXY c = stack.back();
            stack.pop_back();
            for (const Direction d : DIRECTIONS) {
                const int32_t nx = c.x + dir_dx(d);
                const int32_t ny = c.y + dir_dy(d);
                // Only walls stop the fill, so crates count as passable. The wall test has to come
                // first: for a cell outside the arena it is true and the seen table is not read.
                if (a.wall(nx, ny) || seen[static_cast<size_t>(nx + ny * s)]) continue;
                // Cells are marked when pushed, not when taken off the stack, so a cell goes on it
                // once even if several neighbours reach it.
                seen[static_cast<size_t>(nx + ny * s)] = 1;
                stack.push_back({nx, ny});
            }
        }
        for (const ZoneRect& r : g.regions) {
            const CellXY d = door(r);
            EXPECT_TRUE(seen[static_cast<size_t>(d.x + d.y * s)]) << "door cut off, seed " << seed;
        }
        for (const CellXY& c : g.starts) {
            EXPECT_TRUE(seen[static_cast<size_t>(c.x + c.y * s)]) << "start cut off, seed " << seed;
        }
    }
}

TEST(BrGenerate, SameSeedSameArenaAndSameGeneratorState) {
    for (const uint8_t players : {uint8_t{8}, uint8_t{32}}) {
        uint64_t a = 99;
        uint64_t b = 99;
        const Rules rules = TestMatch::default_rules();
        const GeneratedBrArena x = generate_br_layout(a, players, rules);
        const GeneratedBrArena y = generate_br_layout(b, players, rules);
        // Equal end states mean that both runs drew the same amount, so whatever is drawn after
        // the arena stays in step too. Seed 100 is there to show that the seed matters at all.
        EXPECT_EQ(a, b);
        EXPECT_EQ(x.starts, y.starts);
        EXPECT_EQ(x.regions, y.regions);
        EXPECT_EQ(x.zone_rects, y.zone_rects);
        EXPECT_TRUE(x.cells == y.cells);
        const GeneratedBrArena other = generate(100, players);
        EXPECT_FALSE(other.cells == x.cells);
    }
}

TEST(BrGenerate, ItemsOffLeaveEveryCrateEmpty) {
    Rules rules = TestMatch::default_rules();
    size_t with_items = 0;
    // Both runs start from 8, so the item rule is the one thing that differs between them. The
    // first run shows that crates normally do hold items, without which the second would prove
    // little.
    uint64_t rng = 8;
    for (const Cell& c : generate_br_layout(rng, 16, rules).cells) {
        with_items += c.kind() == CELL_CRATE && c.p0() == CRATE_ITEM;
    }
    EXPECT_GT(with_items, 20u);
    rules.items = Items::None;
    rng = 8;
    size_t crates = 0;
    for (const Cell& c : generate_br_layout(rng, 16, rules).cells) {
        if (c.kind() != CELL_CRATE) continue;
        ++crates;
        EXPECT_EQ(c.p0(), CRATE_EMPTY);
    }
    // The contents are checked inside the loop, so this makes sure there were plenty of crates to
    // check.
    EXPECT_GT(crates, 100u);
}

TEST(BrGenerate, StartCellsGroupTeams) {
    const GeneratedBrArena g = generate(4, 32, 2);
    ASSERT_EQ(g.starts.size(), 32u);
    std::set<std::pair<int32_t, int32_t>> distinct;
    // Team mates sit next to each other in the list, so a step of two takes one team at a time.
    // Partners must share a row and be one column apart, and the set shows that the 16 pairs have
    // no cell in common.
    for (size_t i = 0; i < g.starts.size(); i += 2) {
        const CellXY a = g.starts[i];
        const CellXY b = g.starts[i + 1];
        EXPECT_EQ(a.y, b.y);
        EXPECT_EQ(std::abs(a.x - b.x), 1);
        distinct.insert({a.x, a.y});
        distinct.insert({b.x, b.y});
    }
    EXPECT_EQ(distinct.size(), 32u);
}

TEST(BrGenerate, TeamRoomsLeadTowardTheCentre) {
    // The middle of a 31 by 31 arena is (15, 15), so from (3, 3) the cells go right and down, and
    // from (27, 27) left and up. The start cells come first in the room, followed by further cells
    // that give the team space to move.
    const TeamRoom two = cells_toward_centre(31, 31, 3, 3, 2);
    EXPECT_EQ(two.starts, (std::vector<CellXY>{{3, 3}, {4, 3}}));
    EXPECT_EQ(two.room, (std::vector<CellXY>{{3, 3}, {4, 3}, {3, 4}, {5, 3}}));
    const TeamRoom four = cells_toward_centre(31, 31, 27, 27, 4);
    EXPECT_EQ(four.starts, (std::vector<CellXY>{{27, 27}, {26, 27}, {27, 26}, {25, 27}}));
    EXPECT_EQ(four.room.back(), (CellXY{24, 27}));
}

TEST(BrGenerate, SpreadPickDrawsOncePerPickAndGoesFar) {
    const std::vector<CellXY> points{{1, 1}, {2, 1}, {29, 29}, {15, 15}};
    uint64_t rng = 0;
    const std::vector<CellXY> picked = spread_pick(rng, points, 3);
    // One draw for each of the three picks. The exact number matters because everything drawn
    // later from the same generator would shift with it.
    EXPECT_EQ(draws_between(0, rng), 3u);
    ASSERT_EQ(picked.size(), 3u);
    std::set<std::pair<int32_t, int32_t>> got;
    for (const CellXY& c : picked) got.insert({c.x, c.y});
    EXPECT_EQ(got.size(), 3u);
    uint64_t none = 5;
    // With no points to choose from, the result is empty and the generator is left at 5, whatever
    // count was asked for.
    EXPECT_TRUE(spread_pick(none, std::vector<CellXY>{}, 4).empty());
    EXPECT_EQ(none, 5u);
    uint64_t many = 5;
    EXPECT_EQ(spread_pick(many, std::vector<CellXY>{{3, 3}}, 4).size(), 4u) << "points repeat";
}

TEST(BrGenerate, CrateItemsScaleWithTheCratesAndShuffleEvenUnused) {
    Rules rules = TestMatch::default_rules();
    uint64_t rng = 1;
    // 29 items; 200 crates give 200 * 29 * 24 / 3300 = 42: one whole bag and 13 more.
    const std::vector<ItemKind> items = crate_item_list(rng, 200, rules);
    EXPECT_EQ(items.size(), 42u);
    // Shuffling 29 items takes 28 draws. The whole bag adds none, so the count does not depend on
    // how many bags fit.
    EXPECT_EQ(draws_between(1, rng), 28u);
    rng = 1;
    // 4 * 29 * 24 / 3300 is below 1 and rounds down to no items. With items switched off, further
    // down, nothing is shuffled and the state stays at 1.
    EXPECT_TRUE(crate_item_list(rng, 4, rules).empty());
    EXPECT_EQ(draws_between(1, rng), 28u) << "the copy is shuffled although none is used";
    rules.items = Items::None;
    rng = 1;
    EXPECT_TRUE(crate_item_list(rng, 500, rules).empty());
    EXPECT_EQ(rng, 1u);
}

TEST(BrGenerate, WallAllowedKeepsWaysOpen) {
    // A 9 x 9 open box with its border: the centre may take a wall, a cell that would close
    // a 2 x 2 block or cut a neighbour off may not.
    const int32_t w = 9;
    std::vector<Cell> cells(static_cast<size_t>(w * w), Cell::floor());
    for (int32_t i = 0; i < w; ++i) {
        for (const size_t at : {static_cast<size_t>(i), static_cast<size_t>(i + (w - 1) * w),
                                static_cast<size_t>(i * w), static_cast<size_t>(w - 1 + i * w)}) {
            cells[at] = Cell::wall();
        }
    }
    std::vector<uint8_t> corridor(cells.size(), 0);
    const std::vector<ZoneRect> none;
    // The centre is allowed on the untouched box, so each refusal of (4, 4) below comes from the
    // one thing changed before it.
    EXPECT_TRUE(wall_allowed(cells, corridor, none, w, w, 4, 4));
    EXPECT_FALSE(wall_allowed(cells, corridor, none, w, w, 1, 4)) << "too near the border";
    corridor[static_cast<size_t>(4 + 4 * w)] = 1;
    EXPECT_FALSE(wall_allowed(cells, corridor, none, w, w, 4, 4)) << "corridor";
    // The mask is cleared so that the next refusal is due to the room alone. That room covers
    // columns and rows 3 to 5, with (4, 4) in its middle.
    corridor = std::vector<uint8_t>(cells.size(), 0);
    const std::vector<ZoneRect> room{{3, 3, 3, 3}};
    EXPECT_FALSE(wall_allowed(cells, corridor, room, w, w, 4, 4)) << "room";
    cells[static_cast<size_t>(3 + 3 * w)] = Cell::wall();
    cells[static_cast<size_t>(4 + 3 * w)] = Cell::wall();
    cells[static_cast<size_t>(3 + 4 * w)] = Cell::wall();
    // With (3, 3), (4, 3) and (3, 4) already walls, a wall on (4, 4) would complete a solid
    // square.
    EXPECT_FALSE(wall_allowed(cells, corridor, none, w, w, 4, 4)) << "2 x 2 block";
    // Walls at (2, 3) and (4, 3) leave (3, 3) one way out besides (3, 2).
    std::vector<Cell> lane(cells.size(), Cell::floor());
    for (size_t i = 0; i < lane.size(); ++i) lane[i] = cells[i];
    // Takes out the three walls of the square, so the only inner walls left are the two set next
    // and a refusal cannot come from a 2 x 2 block.
    lane[static_cast<size_t>(3 + 3 * w)] = Cell::floor();
    lane[static_cast<size_t>(4 + 3 * w)] = Cell::floor();
    lane[static_cast<size_t>(3 + 4 * w)] = Cell::floor();
    lane[static_cast<size_t>(2 + 3 * w)] = Cell::wall();
    lane[static_cast<size_t>(4 + 3 * w)] = Cell::wall();
    // A wall on (3, 2) would close the top of (3, 3), whose left and right are already walls, and
    // leave (3, 4) as its single exit. The cell asked about is itself free; it is refused for what
    // it does to its neighbour.
    EXPECT_FALSE(wall_allowed(lane, corridor, none, w, w, 3, 2)) << "(3, 3) keeps one way out";
}

}  // namespace
}  // namespace dunavrel_core
