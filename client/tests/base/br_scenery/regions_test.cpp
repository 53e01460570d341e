// The battle-royale regions: seed rooms, labels and noise seeds, the value noise, the region of
// a cell, the layout walls during the collapse, the custom-map themes and the build key.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/src/base/br_scenery/br_scenery.hpp"
#include "client/src/base/br_scenery/seeds.hpp"
#include "core/src/maps/custom/registry.hpp"
#include "core/src/state/game.hpp"

namespace dunavrel_client::br_scenery {
namespace {

namespace core = dunavrel_core;

// A square battle-royale arena of plain floor with the given lit rooms.
core::GameState royale(int32_t side, std::vector<ZoneRect> lit = {}) {
    // Each cell starts as floor, so a test's walls are just those it adds with put_wall. The lit
    // rooms go into the battle-royale mode state, which later tests edit in place through
    // std::get; that call throws if the state holds another mode.
    core::GameState g;
    g.width = g.height = side;
    g.cells.assign(static_cast<size_t>(side * side), core::Cell::floor());
    core::BattleRoyaleState br;
    br.regions = std::move(lit);
    g.mode = core::Mode::BattleRoyale;
    g.mode_state = br;
    return g;
}

void put_wall(core::GameState& g, int32_t c, int32_t r) {
    g.cells[core::cell_index(c, r, g.width)] = core::Cell::wall();
}

// With side 31 the corner rooms sit at 7 and 23, mirrored about the middle cell 15 (7 + 23 = 30).
// The labels step by three modulo eight: 0, 3, 6, then 9, which wraps to 1.
TEST(BrSeeds, CornerRoomsOfAnEmptyArena) {
    const SeedRooms s = seed_rooms({}, 31);
    EXPECT_EQ(s.rooms,
              (std::vector<ZoneRect>{{7, 7, 1, 1}, {23, 7, 1, 1}, {7, 23, 1, 1}, {23, 23, 1, 1}}));
    EXPECT_EQ(s.labels, (std::vector<uint8_t>{0, 3, 6, 1}));
    EXPECT_EQ(s.seed1, 17u);
    EXPECT_EQ(s.seed2, 148u);
}

// The corners are numbered in the order of the empty arena: P0 (7, 7), P1 (23, 7), P2 (7, 23), P3
// (23, 23). The walk starts at P2 and wraps past P3 to P0. The rooms must keep this order, because
// labels are matched to rooms by position.
TEST(BrSeeds, OneLitRoomStartsFromItsCornerAndSkipsTheNearOne) {
    EXPECT_EQ(mix(3, 4) & 3u, 2u);
    EXPECT_EQ(mix(4, 3) % 8u, 2u);
    const std::vector<ZoneRect> lit{{3, 4, 3, 3}};
    const SeedRooms s = seed_rooms(lit, 31);
    // From P2 (7, 23), then P3 (23, 23); P0 (7, 7) lies within 7 of the lit room; then P1.
    EXPECT_EQ(s.rooms,
              (std::vector<ZoneRect>{{3, 4, 3, 3}, {7, 23, 1, 1}, {23, 23, 1, 1}, {23, 7, 1, 1}}));
    // The same step of three from another start: 2, 5, 8 wraps to 0, 11 wraps to 3.
    EXPECT_EQ(s.labels, (std::vector<uint8_t>{2, 5, 0, 3}));
    // Both seeds shift by the same 464 from the empty arena's 17 and 148, so they stay 131 apart.
    EXPECT_EQ(s.seed1, 481u);
    EXPECT_EQ(s.seed2, 612u);
}

// Four rooms are already the full count, so the lit ones come back unchanged and in order, with
// one label each.
TEST(BrSeeds, FourLitRoomsAddNoCorner) {
    const std::vector<ZoneRect> lit{{2, 2, 3, 3}, {20, 2, 3, 3}, {2, 20, 3, 3}, {20, 20, 3, 3}};
    EXPECT_EQ(seed_rooms(lit, 31).rooms, lit);
    EXPECT_EQ(seed_rooms(lit, 31).labels.size(), 4u);
}

TEST(BrNoise, LatticeAndDisplacement) {
    // The expected values and the bounds below fit n / 500 - 1 with n from 0 to 999: n = 46 gives
    // -0.908, n = 346 gives -0.308 and n = 999 gives 0.998. The sweep includes negative
    // coordinates, where a remainder that kept its sign would drop below -1.
    EXPECT_NEAR(lattice_value(17, 0, 0), -0.908f, 1e-6f);
    EXPECT_NEAR(lattice_value(17, 1, 0), -0.308f, 1e-6f);
    // Every lattice value lies in [-1, 0.998].
    for (int32_t a = -40; a < 40; a += 7)
        for (int32_t b = -40; b < 40; b += 5) {
            const float v = lattice_value(148, a, b);
            EXPECT_GE(v, -1.0f);
            EXPECT_LE(v, 0.998f);
        }
    // The noise scaled by 2.4 is a shift in cells. The middle cell (15, 15) moves to about (14.46,
    // 15.74), which decides its label in the build test below.
    EXPECT_NEAR(2.4f * value_noise(17, 0, 0), -2.18f, 0.01f);
    EXPECT_NEAR(2.4f * value_noise(148, 0, 0), -0.11f, 0.01f);
    EXPECT_NEAR(15.0f + 2.4f * value_noise(17, 15, 15), 14.46f, 0.01f);
    EXPECT_NEAR(15.0f + 2.4f * value_noise(148, 15, 15), 15.74f, 0.01f);
}

TEST(BrRegionsBuild, LabelsOfAnEmptyArena) {
    BrRegions r;
    build_br_regions(r, royale(31));
    ASSERT_EQ(r.side, 31);
    ASSERT_EQ(r.regions.size(), 31u * 31u);
    struct Case {
        std::string name;
        int32_t col, row;
        uint8_t label;
    };
    // The middle is equally far from all four corner rooms until the noise shifts it. At (14.46,
    // 15.74) it is nearer to column 7 than 23 (7.46 against 8.54) and nearer to row 23 than 7
    // (7.26 against 8.74), so room (7, 23) wins with label 6. Swapping the two seeds between the
    // axes would give room (23, 7) and label 3.
    for (const Case& c : std::vector<Case>{{"top left", 0, 0, 0},
                                           {"middle", 15, 15, 6},
                                           {"top right", 27, 3, 3},
                                           {"bottom right", 30, 30, 1},
                                           {"a seed room", 23, 23, 1}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(theme_at(r, c.col, c.row), c.label);
    }
    // The labels are one flat array of 31 x 31, so each axis needs its own bound: one of these two
    // lookups would otherwise land inside the array, at index 31.
    EXPECT_EQ(theme_at(r, 31, 0), std::nullopt);
    EXPECT_EQ(theme_at(r, 0, 31), std::nullopt);
}

TEST(BrRegionsBuild, TheMarginOfALitRoomTakesItsLabelWithoutNoise) {
    // The room covers columns 12 to 15 and rows 12 to 14. Its margin of one cell therefore reaches
    // columns 11 and 16 and rows 11 to 15, corners included.
    const std::vector<ZoneRect> lit{{12, 12, 4, 3}};
    BrRegions r;
    build_br_regions(r, royale(31, lit));
    // Computed apart from the build, with the same rooms and side, to supply the expected labels.
    // Lit rooms come first, so labels[0] belongs to the lit room.
    const SeedRooms s = seed_rooms(lit, 31);
    for (int32_t y = 11; y <= 15; ++y) {
        EXPECT_EQ(theme_at(r, 11, y), s.labels[0]) << y;  // one column left
        EXPECT_EQ(theme_at(r, 16, y), s.labels[0]) << y;  // one column right
    }
    // Two columns left the nearest room decides: the same as the rule without the margin.
    EXPECT_EQ(theme_at(r, 10, 13), region_label(s, 0, 10, 13));
    // Labels stay within the eight themes everywhere.
    for (const uint8_t label : r.regions) EXPECT_LT(label, 8);
}

TEST(BrRegionsBuild, WallsDuringTheCollapse) {
    core::GameState g = royale(31);
    // The second rectangle is the zone that counts here: columns and rows 2 to 11, so 12 is the
    // first one outside.
    std::get<core::BattleRoyaleState>(g.mode_state).zone_rects = {{0, 0, 31, 31}, {2, 2, 10, 10}};
    for (int32_t c = 0; c < 31; ++c)
        for (const int32_t row : {0, 1, 8, 12, 30}) put_wall(g, c, row);
    // Set before the build, because the walls are sorted into layout and fallen ones when the
    // regions are built, not when they are looked up.
    g.wall_drop = 5;
    BrRegions r;
    build_br_regions(r, g);
    struct Case {
        std::string name;
        int32_t col, row;
        bool layout;
    };
    // During the collapse a wall outside the zone belongs to the layout wherever it stands. Inside
    // the zone (6, 8) counts, with both coordinates even, while (7, 8) does not. Cell (7, 9) has
    // no wall at all, so it is never a layout wall.
    for (const Case& c : std::vector<Case>{{"a pillar in the zone", 6, 8, true},
                                           {"odd column in the zone", 7, 8, false},
                                           {"left of the zone", 1, 8, true},
                                           {"column 0", 0, 8, true},
                                           {"right of the zone", 12, 8, true},
                                           {"the last column", 30, 8, true},
                                           {"row 0", 7, 0, true},
                                           {"row 1, above the zone", 7, 1, true},
                                           {"row 12, below the zone", 7, 12, true},
                                           {"row 30", 7, 30, true},
                                           {"not a wall", 7, 9, false}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(is_layout_wall(r, c.col, c.row), c.layout);
    }
    // Before the collapse every wall belongs to the layout.
    g.wall_drop = 0;
    // This needs a fresh object: the build key leaves out wall_drop, so building into r again
    // would keep the answers made during the collapse.
    BrRegions before;
    build_br_regions(before, g);
    EXPECT_TRUE(is_layout_wall(before, 7, 8));
    // Row 8 is wall from end to end, so only the column bounds can make these two false.
    EXPECT_FALSE(is_layout_wall(before, -1, 8));
    EXPECT_FALSE(is_layout_wall(before, 31, 8));
}

TEST(BrRegionsBuild, ACustomMapThemesTheWholeArena) {
    core::CustomMap themed;
    themed.id.bytes[0] = 0x29;
    themed.theme = 3;
    core::GameState g = royale(31);
    g.map_choice.tag = core::MapChoiceTag::Custom;
    g.map_choice.custom = themed.id;
    {
        // The state refers to the local map instead of holding its own: the change of theme
        // further down reaches the second build without another call here. The map has to outlive
        // the state's use of it.
        g.custom_map = core::borrowed_custom_map(themed);
        BrRegions r;
        build_br_regions(r, g);
        // One theme for the whole arena needs no label per cell. The lookup answers from theme_key
        // but still checks the bounds, so column 31 has no theme.
        EXPECT_TRUE(r.regions.empty());
        EXPECT_EQ(r.theme_key, 3);
        EXPECT_EQ(theme_at(r, 0, 0), 3);
        EXPECT_EQ(theme_at(r, 30, 30), 3);
        EXPECT_EQ(theme_at(r, 31, 30), std::nullopt);
        themed.theme = NO_THEME;
        BrRegions plain;
        build_br_regions(plain, g);
        EXPECT_EQ(theme_at(plain, 5, 5), std::nullopt);
    }
    // A map the state does not carry counts as none: the regions apply.
    g.custom_map.reset();
    // The map choice still says Custom at this point; only the map itself is gone.
    BrRegions unknown;
    build_br_regions(unknown, g);
    EXPECT_EQ(unknown.theme_key, REGIONS_APPLY);
    EXPECT_EQ(unknown.regions.size(), 31u * 31u);
}

TEST(BrRegionsBuild, TheSameKeyKeepsTheBuildAndAnotherMatchEmptiesIt) {
    core::GameState g = royale(31);
    BrRegions r;
    build_br_regions(r, g);
    const BrRegions first = r;
    // Cells and the collapse counter are not part of the key.
    put_wall(g, 3, 3);
    g.wall_drop = 9;
    build_br_regions(r, g);
    EXPECT_EQ(r, first);
    // The wall at (3, 3) was placed after the build, so the kept build does not know it.
    EXPECT_FALSE(is_layout_wall(r, 3, 3));
    // A new round's lit rooms rebuild it.
    g.wall_drop = 0;
    // The lit rooms are part of the key, so this change makes the next call rebuild and read the
    // cells again. Only then does the wall at (3, 3) show up.
    std::get<core::BattleRoyaleState>(g.mode_state).regions = {{3, 4, 3, 3}};
    build_br_regions(r, g);
    EXPECT_EQ(r.lit_rects.size(), 1u);
    EXPECT_TRUE(is_layout_wall(r, 3, 3));
    // A classic match empties it, and emptying twice changes nothing.
    core::GameState classic;
    build_br_regions(r, classic);
    // Emptying resets every compared field, the key included, so nothing of the earlier match
    // answers a lookup.
    EXPECT_EQ(r, BrRegions{});
    EXPECT_EQ(theme_at(r, 0, 0), std::nullopt);
    EXPECT_FALSE(is_layout_wall(r, 0, 0));
    build_br_regions(r, classic);
    EXPECT_EQ(r, BrRegions{});
}

}  // namespace
}  // namespace dunavrel_client::br_scenery
