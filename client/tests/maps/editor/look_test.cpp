// What the edited scene shows: the tile at a cell over the overlay, grid and crate sample; the
// sprites and tints of a cell; the outline strips of a rectangle.
#include <gtest/gtest.h>

#include <set>

#include "client/src/maps/editor/editor.hpp"
#include "client/src/maps/editor/look.hpp"
#include "client/tests/maps/editor/doc_rig.hpp"

namespace dunavrel_client::editor {
namespace {

using dunavrel_engine::render::LinearColor;

// A 9x7 scene, the first string being row 0. The expected sprites and tiles below depend on these
// exact positions, so moving a character breaks the tables.
EditorDocument scene_doc() {
    return testing::doc_of({U"#########", U"###._...#", U"#.4.=...#", U"#.~..==.#", U"#.=.....#",
                            U"#@=.....#", U"#########"});
}

// The coordinates are signed because some rows look left of the grid and above it.
struct TileCase {
    const char* name;
    int32_t x;
    int32_t y;
    char32_t tile;
};

class TileLookup : public ::testing::TestWithParam<TileCase> {};

// The overlay wins over everything, even outside the map. Next, a cell without a stored tile reads
// as a wall, and last the sample turns a '.' cell into a crate.
TEST_P(TileLookup, LayersTheOverlayTheGridAndTheSample) {
    EditorDocument doc = scene_doc();
    doc.overlay = {{{0, 0}, U'o'}, {{-2, -2}, U'b'}};
    // (4, 1) is in the sample on purpose: it holds '_', which stays free even when sampled. (5, 1)
    // is '.' but not sampled, so it stays as it is.
    doc.crate_sample = std::set<CellXY>{{3, 1}, {4, 1}};
    // Leaves 61 cells of 63, so (8, 6) is inside the map's size but past the end of the list. The
    // lookup has to check the list too.
    doc.map.cells.resize(doc.map.cells.size() - 2);  // the last two cells are missing
    EXPECT_EQ(editor_tile_at(doc, GetParam().x, GetParam().y), GetParam().tile);
}

INSTANTIATE_TEST_SUITE_P(
    Table, TileLookup,
    ::testing::Values(TileCase{"LeftOfTheGrid", -1, 3, U'#'},
                      TileCase{"RightOfTheGrid", 9, 0, U'#'}, TileCase{"BelowTheGrid", 0, 7, U'#'},
                      TileCase{"OverlayOnAWall", 0, 0, U'o'},
                      TileCase{"OverlayOutside", -2, -2, U'b'},
                      TileCase{"SampledCrate", 3, 1, U'b'}, TileCase{"UnsampledCrate", 5, 1, U'.'},
                      TileCase{"FreeFloorNeverSampled", 4, 1, U'_'},
                      TileCase{"MissingCell", 8, 6, U'#'}, TileCase{"Spawn", 2, 2, U'4'}),
    [](const auto& info) { return std::string(info.param.name); });

// Round, far apart numbers let an expected sprite show where it came from: 202 is the border's 200
// with variant 2, 101 is the floor's 100 with variant 1, and 301 is the second inner wall.
constexpr ThemeSprites PLAIN{std::nullopt, 100, 200, 300, 301, 400, 401, 0};

// An empty `over` means nothing is drawn on top of the floor, as for water and rails, whose own
// sprite is the floor.
struct LookCase {
    const char* name;
    uint32_t col;
    uint32_t row;
    std::optional<SpriteIndex> over;
    SpriteIndex floor;
    bool checkered;  // the floor keeps the checkerboard's tint
};

class CellLooks : public ::testing::TestWithParam<LookCase> {};

// Rails look at their neighbours: (6, 3) has one on its left and is horizontal, while the lone one
// at (4, 2) is vertical. A station counts as a neighbour too, since (2, 5) becomes a corner from
// the rail above it and the station on its left.
TEST_P(CellLooks, PickSpritesByTileAndCellHash) {
    const LookCase& c = GetParam();
    const CellLook look = editor_cell_look(scene_doc(), 9, 7, c.col, c.row, PLAIN);
    EXPECT_EQ(look.over, c.over);
    EXPECT_EQ(look.floor, c.floor);
    if (c.checkered) {
        // Cells whose column and row add up to an even number are darker: (1, 1) gets 0.93 and (2,
        // 1) gets 1.0.
        const float grey = (c.col + c.row) % 2 == 0 ? 0.93f : 1.0f;
        EXPECT_EQ(look.floor_tint, LinearColor::srgb(grey, grey, grey, 1.0f));
    } else {
        EXPECT_EQ(look.floor_tint, LinearColor::white());
    }
}

// The hash of (1, 1) is a multiple of 5, that of (2, 1) is not; (0, 5) gives border variant 2
// and (3, 6) variant 0.
INSTANTIATE_TEST_SUITE_P(
    Table, CellLooks,
    ::testing::Values(LookCase{"WallOnTheBorder", 0, 5, 202, 101, true},
                      LookCase{"WallOnTheLastRow", 3, 6, 200, 102, true},
                      LookCase{"InnerWallAlternate", 1, 1, 301, 101, true},
                      LookCase{"InnerWall", 2, 1, 300, 102, true},
                      LookCase{"Spawn4", 2, 2, 148, 103, true},
                      LookCase{"Water", 2, 3, std::nullopt, 2452, false},
                      LookCase{"LoneRailIsVertical", 4, 2, std::nullopt, 2446, false},
                      LookCase{"RailLeftOnlyIsHorizontal", 6, 3, std::nullopt, 2445, false},
                      LookCase{"RailUpAndLeftIsACorner", 2, 5, std::nullopt, 2448, false},
                      LookCase{"Station", 1, 5, std::nullopt, 2451, false},
                      LookCase{"FreeFloor", 4, 1, std::nullopt, 103, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The four spawns share one sprite and only the tint tells the players apart.
TEST(CellLooks, EachSpawnShowsAMinerInItsPlayersColour) {
    const EditorDocument doc = testing::doc_of({U"1234"});
    std::set<std::array<float, 3>> tints;
    for (uint32_t col = 0; col < 4; ++col) {
        const CellLook look = editor_cell_look(doc, 4, 1, col, 0, PLAIN);
        EXPECT_EQ(look.over, SpriteIndex{148});
        // The set drops equal colours, so a size of 4 below proves that no two players share one.
        tints.insert({look.over_tint.r, look.over_tint.g, look.over_tint.b});
    }
    EXPECT_EQ(tints.size(), 4u);
    // Player 1's red is the strongest channel of its wash.
    const CellLook first = editor_cell_look(doc, 4, 1, 0, 0, PLAIN);
    EXPECT_GT(first.over_tint.r, first.over_tint.g);
}

// With no sample a '.' cell shows its crate at 0.45 opacity. Once the cell is in the sample the
// crate is drawn in full.
TEST(CellLooks, RandomCratesAreFaintUntilSampledAndThemedRailsTakeTheirVariant) {
    EditorDocument doc = scene_doc();
    const CellLook faint = editor_cell_look(doc, 9, 7, 3, 1, PLAIN);
    EXPECT_EQ(faint.over, SpriteIndex{400});
    EXPECT_EQ(faint.over_tint, LinearColor::srgb(1.0f, 1.0f, 1.0f, 0.45f));
    doc.crate_sample = std::set<CellXY>{{3, 1}};
    EXPECT_EQ(editor_cell_look(doc, 9, 7, 3, 1, PLAIN).over_tint, LinearColor::white());

    ThemeSprites themed = PLAIN;
    themed.themed_floor = 1000;
    EXPECT_EQ(editor_cell_look(doc, 9, 7, 6, 3, themed).floor, 1001u);  // variant 1, piece 0
    // A theme stores four variants for each rail piece. The plain corner, 2448, is three after the
    // horizontal 2445, so it is piece 3 and starts at 3 * 4 = 12, with variant 3 added.
    EXPECT_EQ(editor_cell_look(doc, 9, 7, 2, 5, themed).floor, 1000u + 3 + 12);
}

// The thickness asked for and the thickness that should be drawn.
struct OutlineCase {
    const char* name;
    float thickness;
    float t;
};

class Outlines : public ::testing::TestWithParam<OutlineCase> {};

// The rectangle is 10 by 4, so half of its shorter side is 2 and no strip may be thicker. A
// request below 0.5 is raised to 0.5.
TEST_P(Outlines, AreFourStripsNoThickerThanHalfTheRectangle) {
    // The list starts with one entry, to show that the strips are added after it and do not
    // replace it.
    std::vector<TintedRect> list(1);
    push_rect_outline({10, 20, 20, 24}, LinearColor::black(), list, GetParam().thickness);
    ASSERT_EQ(list.size(), 5u);
    const float t = GetParam().t;
    EXPECT_EQ(list[1].rect, (ScreenRect{10, 20, 20, 20 + t}));
    EXPECT_EQ(list[2].rect, (ScreenRect{10, 24 - t, 20, 24}));
    // The side strips begin below the top one and end above the bottom one, so no corner is
    // painted twice with a see-through colour. At thickness 2 they have no height left but are
    // still added.
    EXPECT_EQ(list[3].rect, (ScreenRect{10, 20 + t, 10 + t, 24 - t}));
    EXPECT_EQ(list[4].rect, (ScreenRect{20 - t, 20 + t, 20, 24 - t}));
    EXPECT_EQ(list[4].colour, LinearColor::black());
}

// Not a number compares false with everything, so it needs its own row: it has to end at the limit
// of 2 and not reach the rectangles.
INSTANTIATE_TEST_SUITE_P(Table, Outlines,
                         ::testing::Values(OutlineCase{"HalfTheHeight", 3.0f, 2.0f},
                                           OutlineCase{"AtLeastAHalf", 0.1f, 0.5f},
                                           OutlineCase{"NotANumber", std::nanf(""), 2.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace dunavrel_client::editor
