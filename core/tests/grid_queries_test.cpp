// Grid and map queries: layout fallbacks, free cells, belts, speeds, trick set-up on the arenas.
#include <gtest/gtest.h>

#include "core/src/campaign/campaign_source.hpp"
#include "core/src/maps/builtin.hpp"
#include "core/src/maps/custom/registry.hpp"
#include "core/src/maps/trick_setup.hpp"
#include "core/src/state/game.hpp"
#include "core/src/state/game_map.hpp"
#include "core/src/state/grid_queries.hpp"
#include "core/src/state/units.hpp"
#include "core/tests/support/builders.hpp"

using namespace dunavrel_core;
using namespace dunavrel_core::testing;

namespace {

// Arena and mode are the only settings passed on; the rest of the match keeps the TestMatch
// defaults, so two games built here differ in nothing else that a test has to think about.
GameState on_arena(ArenaIndex arena, Mode mode = Mode::Classic) {
    TestMatch m;
    m.arena = arena;
    m.mode = mode;
    return make_match(m);
}

// Uses the enum value as the index into the built-in table, so the order of ArenaIndex and of the
// table must agree. The result has to stay a reference: the fallback checks compare addresses, and
// a copy with equal cells would still fail them.
const Layout& arena_layout(ArenaIndex a) {
    return builtin_arenas()[static_cast<size_t>(a)].layout;
}

// A catalogue with one level whose main layout is arena 1 and whose one variant is arena 2.
class OneLevel final : public CampaignSource {
  public:
    // The variants list counts from 0 while a game's layout_variant counts from 1, so Cristal sits
    // in variants[0] and is asked for as variant 1.
    OneLevel() {
        def.layout = arena_layout(ArenaIndex::Paiol);
        def.variants.push_back(arena_layout(ArenaIndex::Cristal));
    }
    bool loaded() const override { return true; }
    size_t level_count() const override { return 1; }
    // The pointer leads into this object, so it holds only while the source is alive. An index of
    // 1 or more gives null, matching level_count() of 1.
    const CampaignLevel* level(uint16_t i) const override { return i == 0 ? &def : nullptr; }
    std::span<const EnemyDef> enemies() const override { return {}; }
    std::vector<Cell> level_grid(const CampaignLevel&, uint8_t) const override { return {}; }
    // Public so that a test can compare the address of def.layout or def.variants[0] with the
    // layout a query returns.
    CampaignLevel def;
};

}  // namespace

TEST(GridQueries, OutsideTheGridIsWall) {
    const GameState g = on_arena(ArenaIndex::Galeria);
    // Valid columns run from 0 to width - 1 and valid rows from 0 to height - 1, so these are the
    // cells one step past each edge. The bounds must be checked on x and y, not on the flat index:
    // with a width of 15, (-1, 1) would work out as index 14, the last cell of row 0.
    for (const CellXY c : {CellXY{-1, 0}, CellXY{g.width, 0}, CellXY{0, -1}, CellXY{0, g.height}}) {
        EXPECT_EQ(game_cell(g, c.x, c.y).kind(), CELL_WALL);
        EXPECT_FALSE(cell_is_free(g, c.x, c.y));
    }
}

TEST(GridQueries, GameMapDefFallbacks) {
    // The checks compare addresses rather than contents, which tells apart the arena's own layout,
    // a custom map and a campaign level even where their cells are equal.
    GameState g = on_arena(ArenaIndex::Termal);
    EXPECT_EQ(&game_map_def(g), &arena_layout(ArenaIndex::Termal));

    g.map_choice.tag = MapChoiceTag::Custom;
    g.map_choice.custom.bytes[0] = 0xAB;  // never registered
    // The tag asks for a custom map, but no map can be found under that id, so the lookup drops
    // back to the arena's layout instead of failing.
    EXPECT_EQ(&game_map_def(g), &arena_layout(ArenaIndex::Termal));

    CustomMap map;
    map.id.bytes[0] = 0xCD;
    map.layout = arena_layout(ArenaIndex::Ramal);
    // The map is copied into the shared object, so the expected address is that of the copy held
    // by the game, not of the local variable. Ramal cells in a Termal game make a wrong fallback
    // visible.
    g.custom_map = std::make_shared<const CustomMap>(map);
    // The choice must carry the same id as the attached map; the two are set as a pair wherever a
    // test installs a custom map.
    g.map_choice.custom = map.id;
    EXPECT_EQ(&game_map_def(g), &g.custom_map->layout);

    // Campaign: no catalogue level falls back to the arena; variants count from 1.
    g.mode_state = LevelState{};
    // The custom map and its choice are still in place here, so the Termal result expected below
    // also shows that campaign mode does not take its layout from them.
    g.mode = Mode::Campaign;
    const TestCampaign no_levels;
    g.campaign = borrowed_campaign(no_levels);
    EXPECT_EQ(&game_map_def(g), &arena_layout(ArenaIndex::Termal));
    const OneLevel source;
    g.campaign = borrowed_campaign(source);
    struct Case {
        uint8_t variant;
        const Layout* want;
    };
    // With one entry in the list, variant 0 is the main layout, variant 1 is variants[0], and
    // variant 2 is past the end and returns to the main layout.
    for (const Case c : {Case{0, &source.def.layout}, Case{1, &source.def.variants[0]},
                         Case{2, &source.def.layout}}) {
        g.layout_variant = c.variant;
        EXPECT_EQ(&game_map_def(g), c.want) << "variant " << int(c.variant);
    }
}

TEST(GridQueries, FreeCellsAndNearest) {
    GameState g = on_arena(ArenaIndex::Galeria);
    // Cells are stored row by row, so (x, y) is at x + y * width; with a width of 15, (1, 1) is
    // index 16.
    g.cells[static_cast<size_t>(1 + 1 * g.width)] = Cell::item(ItemKind::Kick);
    EXPECT_TRUE(cell_is_free(g, 1, 1)) << "an item cell is free";
    g.cells[static_cast<size_t>(2 + 1 * g.width)] = Cell::empty_crate();
    EXPECT_FALSE(cell_is_free(g, 2, 1)) << "a crate is not";
    Dynamite d;
    // Dynamite is placed in fine position units, not in cells, so the column and row go through
    // cell_centre first.
    d.x = cell_centre(1);
    d.y = cell_centre(2);
    g.dynamite.push_back(d);
    EXPECT_FALSE(cell_is_free(g, 1, 2)) << "resting dynamite blocks";
    // Only the kind of the same stick changes, so the different answer can come from nothing but
    // its being in flight.
    g.dynamite.back().kind = DynamiteKind::FlyUp;
    EXPECT_TRUE(cell_is_free(g, 1, 2)) << "flying dynamite does not";

    // The corner itself is a wall. The nearest open cell is (1, 1), which still holds the item
    // placed above and counts as free.
    EXPECT_EQ(nearest_free_cell(g, 0, 0), (CellXY{1, 1}));
    for (Cell& c : g.cells) c = Cell::wall();
    // The returned cell is a wall here, so a caller that needs a free cell has to check the result
    // with cell_is_free.
    EXPECT_EQ(nearest_free_cell(g, 4, 5), (CellXY{4, 5})) << "a full grid gives the asked cell";
}

TEST(GridQueries, BeltsAndStepTicks) {
    GameState g = on_arena(ArenaIndex::Britagem);
    EXPECT_EQ(belt_direction_at(g, 2, 3, false), Direction::Right);
    EXPECT_EQ(belt_direction_at(g, 5, 3, false), Direction::Down);
    EXPECT_EQ(belt_direction_at(g, 1, 1, false), Direction::None);
    struct Case {
        const char* name;
        int32_t x, y;
        Direction dir;
        int32_t want;
    };
    // A step is timed as two halves, and the base of 16 ticks gives 8 for each. Moving with the
    // belt costs 6 + 6 = 12, moving against it 16 + 16 = 32, and crossing it leaves 8 + 8 = 16,
    // the same as with no belt.
    const Case cases[] = {
        {"with the belt under both halves", 2, 3, Direction::Right, 12},
        {"against the belt", 3, 3, Direction::Left, 32},
        {"no belt at all", 1, 1, Direction::Right, 16},
        {"across the belt", 3, 3, Direction::Down, 8 + 8},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(move_step_ticks(g, c.x, c.y, c.dir, 16), c.want) << c.name;
    }
    // The layout still has a belt at (2, 3); only the live cell changes, so the query has to look
    // at both.
    g.cells[static_cast<size_t>(2 + 3 * g.width)] = Cell::wall();
    EXPECT_EQ(belt_direction_at(g, 2, 3, false), Direction::None) << "a wall covers the belt";
    // (3, 3) is asked about because (2, 3) is now covered by the wall and would give None in
    // classic mode too.
    g.mode = Mode::BattleRoyale;
    EXPECT_EQ(belt_direction_at(g, 3, 3, false), Direction::None);
}

TEST(GridQueries, SpeedOnWaterAndSlowCells) {
    GameState g = on_arena(ArenaIndex::Alagada);
    // A copy of the player is enough, as player_speed_at takes the player apart from the game;
    // changes to p leave g.players untouched.
    PlayerState p = g.players[0];
    p.x = cell_centre(5);  // row 1 of alagada: "#1_..~~#~~.._3#" has water at x = 5
    p.y = cell_centre(1);
    struct Case {
        uint8_t speed;
        CurseKind curse;
        int32_t want;
    };
    // 11 * 43692 / 65536 = 7; 6 would give 4, raised to 5 (a Slow curse gives 5 -> 3 -> 5).
    for (const Case c : {Case{0, CurseKind::None, 7}, Case{6, CurseKind::None, 15},
                         Case{0, CurseKind::Slow, 5}, Case{0, CurseKind::Fast, 21}}) {
        // Speed level 6 on water gives 15, which fits a dry speed of 23: 23 * 43692 / 65536 is
        // 15.3, cut to 15, while 22 would give 14 and 24 would give 16. The 6 in the note above is
        // a speed before water, not this level.
        p.speed = c.speed;
        p.curse = c.curse;
        EXPECT_EQ(player_speed_at(g, p), c.want) << int(c.speed);
    }
    // The loop leaves the Fast curse of its last case on p. It has to be cleared, or the dry cell
    // would be measured with the curse.
    p.curse = CurseKind::None;
    p.speed = 0;
    // Column 2 of the row quoted above is '_', so the water factor does not apply and the plain 11
    // remains.
    p.x = cell_centre(2);
    EXPECT_EQ(player_speed_at(g, p), 11) << "dry cell";
    // Having a down_cause is enough to bring the speed from 11 to 5, with no curse and on a dry
    // cell.
    p.down_cause = DeathCauseKind::Flame;
    EXPECT_EQ(player_speed_at(g, p), 5) << "downed";
}

TEST(TrickSetup, StatesByArena) {
    for (ArenaIndex a : {ArenaIndex::Galeria, ArenaIndex::Paiol, ArenaIndex::Cristal}) {
        EXPECT_TRUE(std::holds_alternative<NoTrick>(on_arena(a).map));
    }
    EXPECT_TRUE(std::holds_alternative<BeltsState>(on_arena(ArenaIndex::Britagem).map));
    EXPECT_TRUE(std::holds_alternative<PropsState>(on_arena(ArenaIndex::Escorada).map));
    EXPECT_TRUE(std::holds_alternative<VentsState>(on_arena(ArenaIndex::Termal).map));
    EXPECT_TRUE(std::holds_alternative<WaterState>(on_arena(ArenaIndex::Alagada).map));

    // The game is kept in a named variable because the trolley list below refers into it; the
    // temporaries used above end with their statements.
    const GameState ramal = on_arena(ArenaIndex::Ramal);
    const auto& trolleys = std::get<TrolleysState>(ramal.map).trolleys;
    ASSERT_EQ(trolleys.size(), 2u);
    EXPECT_EQ(trolleys[0], (Trolley{cell_centre(7), cell_centre(3), 90, Direction::Right, 0}));
    EXPECT_EQ(trolleys[1], (Trolley{cell_centre(7), cell_centre(9), 90, Direction::Left, 0}));

    const GameState gaiolas = on_arena(ArenaIndex::Gaiolas);
    const auto& lifts = std::get<CagesState>(gaiolas.map).lifts;
    ASSERT_EQ(lifts.size(), 2u);
    EXPECT_EQ(lifts[0].ends, (std::array<CellXY, 2>{CellXY{7, 2}, CellXY{7, 10}}));
    EXPECT_EQ(lifts[1].ends, (std::array<CellXY, 2>{CellXY{2, 6}, CellXY{12, 6}}));
    EXPECT_EQ(lifts[0].state, CageLoad::Idle);
    // The call is false on the lift end (7, 2) and true on (7, 3), which is an end of neither
    // lift.
    EXPECT_FALSE(special_map_cell(gaiolas, 7, 2));
    EXPECT_TRUE(special_map_cell(gaiolas, 7, 3));
    // (12, 6) is the second end of the second lift, so the index reported is 1. The check of (2,
    // 6) below finds a lift at its first end, and (3, 6), one cell along, finds none.
    EXPECT_TRUE(cage_lift_ready(gaiolas, 12, 6).ready);
    EXPECT_EQ(cage_lift_ready(gaiolas, 12, 6).lift, 1u);
    EXPECT_EQ(lift_state_at(gaiolas, 2, 6)->state, 0);
    EXPECT_FALSE(lift_state_at(gaiolas, 3, 6).has_value());
}

TEST(TrickSetup, CageGroupsEndAtTheFirstOddGroup) {
    // Three cages of group 0 end the list before group 1 is looked at.
    std::string text =
        "###############\n#1_.........A3#\n#_.A........._#\n#.............#\n"
        "#.............#\n#.....A.......#\n#.B.........B.#\n#.............#\n"
        "#.............#\n#.............#\n#_..........._#\n#4_........._2#\n"
        "###############\n";
    // The parser accepts three cages of one group and does not count them; it is new_trick_state
    // that turns the groups into lifts.
    auto layout = parse_map_text(text);
    ASSERT_TRUE(layout.has_value()) << layout.error();
    CustomMap map;
    map.id.bytes[0] = 0x61;
    map.layout = *layout;
    GameState g = on_arena(ArenaIndex::Gaiolas);
    g.custom_map = std::make_shared<const CustomMap>(map);
    g.map_choice.tag = MapChoiceTag::Custom;
    g.map_choice.custom = map.id;
    // Group 1 has a proper pair at (2, 6) and (12, 6), yet the list stays empty. The arena
    // argument picks the kind of state, while the cells are read from the custom layout in g.
    EXPECT_TRUE(std::get<CagesState>(new_trick_state(g, ArenaIndex::Gaiolas)).lifts.empty());

    // A station with no track to its right, in the left half, starts upwards.
    text =
        "###############\n#1_........._3#\n#_@.........._#\n#.............#\n"
        "#.............#\n#.............#\n#.............#\n#.............#\n"
        "#.............#\n#.............#\n#_..........@_#\n#4_........._2#\n"
        "###############\n";
    layout = parse_map_text(text);
    ASSERT_TRUE(layout.has_value()) << layout.error();
    // A new id goes with the new layout, and both the attached copy and the choice are renewed
    // below. Changing the local map alone would leave the game on the earlier copy.
    map.id.bytes[0] = 0x62;
    map.layout = *layout;
    g.custom_map = std::make_shared<const CustomMap>(map);
    g.map_choice.custom = map.id;
    // The game was built on Gaiolas, but the arena argument asks for trolleys. The list is taken
    // by value because the state it comes from is a temporary.
    const auto t = std::get<TrolleysState>(new_trick_state(g, ArenaIndex::Ramal)).trolleys;
    ASSERT_EQ(t.size(), 2u);
    // The stations are at (2, 2) and (12, 10) and the map has no rails. The one in the left half
    // starts upwards, the one in the right half downwards.
    EXPECT_EQ(t[0].dir, Direction::Up);
    EXPECT_EQ(t[1].dir, Direction::Down);
}

TEST(GridQueries, LayoutScans) {
    // Of the 15 * 13 = 195 cells, 113 are open, which leaves 82 that are not.
    EXPECT_EQ(open_cell_count(arena_layout(ArenaIndex::Galeria)), 113);
    const Layout& cristal = arena_layout(ArenaIndex::Cristal);
    int walls = 0, crystals = 0;
    for (LayoutCell c : cristal.cells) {
        walls += c.kind == LayoutKind::Wall;
        crystals += c.kind == LayoutKind::Crystal;
    }
    // Without at least one crystal, the sum below would hold even if crystals were counted as open
    // cells.
    EXPECT_GT(crystals, 0);
    EXPECT_EQ(open_cell_count(cristal), 195 - walls - crystals);
    EXPECT_EQ(prop_cells(arena_layout(ArenaIndex::Escorada)).size(), 8u);
    EXPECT_EQ(vent_cells(arena_layout(ArenaIndex::Termal)).size(), 12u);
    // The list starts with the asked cell, then gives its right and lower neighbours; (0, 1) and
    // (1, 0) are left out as walls.
    EXPECT_EQ(non_wall_cells(arena_layout(ArenaIndex::Galeria), 1, 1),
              (std::vector<CellXY>{{1, 1}, {2, 1}, {1, 2}}));
    // Spawn parameters count from 0, so 2 is the spawn drawn as '3', in the top right corner.
    EXPECT_EQ(cells_equal_to(arena_layout(ArenaIndex::Galeria), LayoutCell{LayoutKind::Spawn, 2}),
              (std::vector<CellXY>{{13, 1}}));
}

TEST(GridQueries, BossCellChangesOnProps) {
    GameState g = on_arena(ArenaIndex::Escorada);
    const CellXY prop = prop_cells(game_map_def(g))[0];
    auto& props = std::get<PropsState>(g.map);
    // A hit already under way on this prop must go when the cell is cleared, or it would linger
    // for a prop that is no longer there.
    props.hit.push_back({prop.x, prop.y, 66, 0});
    clear_cell_kind13(g, prop.x, prop.y);
    EXPECT_EQ(g.cell_at(prop.x, prop.y).kind(), CELL_FLOOR);
    EXPECT_TRUE(props.hit.empty());
    ASSERT_EQ(props.rebuild.size(), 1u);
    // Clearing does not remove the prop for good: its cell is queued once for rebuilding, with a
    // count of 1800.
    EXPECT_EQ(props.rebuild[0], (PropRebuild{prop.x, prop.y, 1800}));

    fill_cell(g, prop.x, prop.y);
    EXPECT_EQ(g.cell_at(prop.x, prop.y).kind(), CELL_CRATE);
    // Rubble is a bit set in 64-bit words over the row-by-row index. With a width of 15, cell (10,
    // 4) is index 70, which is bit 6 of word 1.
    const auto i = static_cast<size_t>(prop.x + prop.y * g.width);
    EXPECT_TRUE((props.rubble[i / 64] >> (i % 64)) & 1u);
    fill_cell(g, 0, 0);  // a wall stays a wall
    EXPECT_EQ(g.cell_at(0, 0).kind(), CELL_WALL);
}
