// Editing custom maps: symmetric writes and spawn digits, painting, flood fill, the line and
// rectangle tools, and resizing.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/src/maps/custom/edit.hpp"
#include "core/src/maps/custom/new.hpp"

namespace dunavrel_core {
namespace {

// Runs the map editing functions on small documents and compares both the resulting grid and the
// list of changes they return. Documents are edited in place, and the change lists give the old
// and new character of each position, so a test can check the two against each other. Positions
// and lists are written out by hand, which makes their order part of the check. Symmetric
// painting, spawn digits and resizing get the closest look because one call there touches several
// cells.
CustomMapDoc blank(int32_t w = 15, int32_t h = 13) {
    return new_blank_custom_map(CustomMapKind::Arena, w, h);
}

// Writes straight into the grid, past the editing functions: no symmetry, no moving of spawn
// digits and no exits are applied. The cell must lie inside the grid.
void put(CustomMapDoc& doc, CellXY c, char32_t ch) {
    doc.cells[static_cast<size_t>(c.y * doc.width + c.x)] = ch;
}

// Scans row by row, which fixes the order in which expected cells have to be listed.
std::vector<CellXY> cells_holding(const CustomMapDoc& doc, char32_t ch) {
    std::vector<CellXY> out;
    for (int32_t y = 0; y < doc.height; ++y) {
        for (int32_t x = 0; x < doc.width; ++x) {
            if (doc.char_at(x, y) == ch) out.push_back({x, y});
        }
    }
    return out;
}

// One write each; `expected` lists the cells that end up changed, in record order.
TEST(CustomMapEdit, SymmetryWrites) {
    using enum SymmetryMode;
    struct Case {
        const char* name;
        CustomMapDoc doc;
        CellXY cell;
        char32_t ch;
        SymmetryMode mode;
        std::vector<CellChange> expected;
    };
    // The two digits are put in without exits, so the cases using this map can show the exits
    // being added, even when a digit is painted over itself.
    CustomMapDoc with_spawns = blank();
    put(with_spawns, {1, 1}, U'1');
    put(with_spawns, {13, 11}, U'2');
    // On 15 x 13 a left-right mirror sends x to 14 - x and a top-bottom mirror sends y to 12 - y,
    // so (2, 5) pairs with (12, 5). A cell on an axis is its own partner. The write is dropped if
    // the character would have to differ there: `<` in column 7 would also have to be `>`, and a
    // spawn on the centre would need two digits. `^` in column 7, or a barrel or `/` on the
    // centre, stays the same and is written once.
    const Case cases[] = {
        {"mirror a belt",
         blank(),
         {2, 5},
         U'<',
         LeftRight,
         {{U'.', U'<', 2, 5}, {U'.', U'>', 12, 5}}},
        {"mirror a spawn: renumbered, with exits",
         blank(),
         {1, 1},
         U'1',
         LeftRight,
         {{U'.', U'1', 1, 1},
          {U'.', U'3', 13, 1},
          {U'.', U'_', 2, 1},
          {U'.', U'_', 1, 2},
          {U'.', U'_', 12, 1},
          {U'.', U'_', 13, 2}}},
        {"vents turn top-bottom",
         blank(),
         {3, 2},
         U'n',
         TopBottom,
         {{U'.', U'n', 3, 2}, {U'.', U's', 3, 10}}},
        {"both mirrors pair the cages",
         blank(),
         {3, 3},
         U'A',
         BothMirrors,
         {{U'.', U'A', 3, 3}, {U'.', U'A', 11, 3}, {U'.', U'B', 3, 9}, {U'.', U'B', 11, 9}}},
        {"both mirrors: a belt across the middle column", blank(), {7, 4}, U'<', BothMirrors, {}},
        {"both mirrors: a belt along the middle column",
         blank(),
         {7, 4},
         U'^',
         BothMirrors,
         {{U'.', U'^', 7, 4}, {U'.', U'v', 7, 8}}},
        {"both mirrors: a belt on the centre", blank(), {7, 6}, U'^', BothMirrors, {}},
        {"half turn: a spawn on the centre", blank(), {7, 6}, U'1', HalfTurn, {}},
        {"half turn: a barrel on the centre, once",
         blank(),
         {7, 6},
         U'o',
         HalfTurn,
         {{U'.', U'o', 7, 6}}},
        {"half turn: a crystal on the centre",
         blank(),
         {7, 6},
         U'/',
         HalfTurn,
         {{U'.', U'/', 7, 6}}},
        {"half turn: a belt on the centre", blank(), {7, 6}, U'>', HalfTurn, {}},
        {"outside the grid", blank(), {15, 0}, U'o', None, {}},
        {"a digit over another swaps them",
         with_spawns,
         {1, 1},
         U'2',
         None,
         {{U'2', U'1', 13, 11},
          {U'1', U'2', 1, 1},
          {U'.', U'_', 2, 1},
          {U'.', U'_', 1, 2},
          {U'.', U'_', 12, 11},
          {U'.', U'_', 13, 10}}},
        {"a digit moved away leaves a random cell",
         with_spawns,
         {5, 5},
         U'1',
         None,
         {{U'1', U'.', 1, 1}, {U'.', U'1', 5, 5}, {U'.', U'_', 6, 5}, {U'.', U'_', 5, 6}}},
        {"a digit onto itself only adds exits",
         with_spawns,
         {1, 1},
         U'1',
         None,
         {{U'.', U'_', 2, 1}, {U'.', U'_', 1, 2}}},
    };
    for (const Case& c : cases) {
        // paint_cells changes the document it is given, so each case works on its own copy.
        CustomMapDoc doc = c.doc;
        const std::vector<CellXY> cells = {c.cell};
        const std::vector<CellChange> changes = paint_cells(doc, cells, c.ch, c.mode);
        EXPECT_EQ(changes, c.expected) << c.name;
        // The list has to agree with the grid: each change names the character the cell finally
        // holds.
        for (const CellChange& ch : changes)
            EXPECT_EQ(doc.char_at(ch.x, ch.y), ch.new_char) << c.name;
    }
}

// A 1 at (1, 1) has three partners, but only the one opposite, at (11, 11), becomes 2. The other
// two keep the digit 1, so the map ends with three of them. The grid is square, so a quarter turn
// always lands inside it.
TEST(CustomMapEdit, QuarterTurnsRenumberOnlyUnderTheHalfTurn) {
    CustomMapDoc doc = blank(13, 13);
    const std::vector<CellXY> cells = {{1, 1}};
    (void)paint_cells(doc, cells, U'1', SymmetryMode::QuarterTurns);
    EXPECT_EQ(cells_holding(doc, U'1'), (std::vector<CellXY>{{1, 1}, {11, 1}, {1, 11}}));
    EXPECT_EQ(cells_holding(doc, U'2'), (std::vector<CellXY>{{11, 11}}));
    // The painted cell comes first, then its partners clockwise. On the centre the four positions
    // coincide and are listed once.
    EXPECT_EQ(symmetric_cells(SymmetryMode::QuarterTurns, 13, 13, {1, 1}),
              (std::vector<CellXY>{{1, 1}, {11, 1}, {11, 11}, {1, 11}}));
    EXPECT_EQ(symmetric_cells(SymmetryMode::BothMirrors, 15, 13, {7, 6}),
              (std::vector<CellXY>{{7, 6}}));
}

TEST(CustomMapEdit, EditRecordsKeepTheFirstOldCharacter) {
    CustomMapDoc doc = blank();
    const std::vector<CellXY> twice = {{3, 3}, {3, 3}};
    EXPECT_EQ(paint_cells(doc, twice, U'o', SymmetryMode::None),
              (std::vector<CellChange>{{U'.', U'o', 3, 3}}));
    // Continues from the barrel painted above, so the old character of (3, 3) is now `o` and not
    // `.`.
    CellEdit edit(doc);
    edit_write_cell(edit, {3, 3}, U'b');
    edit_write_cell(edit, {4, 3}, U'b');
    edit_write_cell(edit, {3, 3}, U'o');
    // The record of a cell keeps the character from before its first write and takes the new one
    // from its last. (3, 3) went from `o` to `b` and back, so it stays in records() but drops out
    // of changes().
    EXPECT_EQ(edit.records(), (std::vector<CellChange>{{U'o', U'o', 3, 3}, {U'.', U'b', 4, 3}}));
    EXPECT_EQ(edit.changes(), (std::vector<CellChange>{{U'.', U'b', 4, 3}}));
}

// The number is a count of clockwise quarter turns, and a negative one turns the other way: belts
// go ^ > v <, so one step back from `<` is `v`. Vents go n, e, s, w in the same manner. Characters
// without a direction stay as they are.
TEST(CustomMapEdit, CharacterTurns) {
    EXPECT_EQ(rotate_char(U'^', 1), U'>');
    EXPECT_EQ(rotate_char(U'^', 2), U'v');
    EXPECT_EQ(rotate_char(U'n', 3), U'w');
    EXPECT_EQ(rotate_char(U'/', 1), U'\\');
    EXPECT_EQ(rotate_char(U'<', -1), U'v');
    EXPECT_EQ(rotate_char(U'o', 1), U'o');
    EXPECT_EQ(transform_char(CellTransform::HalfTurn, U'/'), U'/');
    EXPECT_EQ(transform_char(CellTransform::MirrorLeftRight, U'e'), U'w');
    EXPECT_EQ(transform_char(CellTransform::MirrorTopBottom, U'\\'), U'/');
    EXPECT_EQ(transform_char(CellTransform::QuarterAnticlockwise, U'>'), U'^');
}

TEST(CustomMapEdit, FloodFillListsCellsRowByRow) {
    const CustomMapDoc doc = new_custom_map_template(CustomMapKind::Arena, 15, 13);
    const std::vector<CellXY> border = flood_fill_cells(doc, {0, 0});
    // Two full rows of 15 and two cells in each of the 11 rows between them: 30 + 22 = 52.
    EXPECT_EQ(border.size(), 52u);  // the border only: no pillar touches it
    EXPECT_TRUE(std::is_sorted(border.begin(), border.end(), [](CellXY a, CellXY b) {
        return a.y != b.y ? a.y < b.y : a.x < b.x;
    }));
    // Row 0 takes indexes 0 to 14, so the next two entries are the left and right ends of row 1.
    EXPECT_EQ(border[15], (CellXY{0, 1}));
    EXPECT_EQ(border[16], (CellXY{14, 1}));

    // The fill spreads through shared sides only: from (2, 3) it reaches (4, 1) along row 2, but
    // not (1, 1), which touches (2, 2) just at a corner. The result is ordered by row, not by
    // distance from the start.
    CustomMapDoc shape = blank(6, 5);
    for (const CellXY c :
         {CellXY{4, 1}, CellXY{4, 2}, CellXY{3, 2}, CellXY{2, 2}, CellXY{2, 3}, CellXY{1, 1}}) {
        put(shape, c, U'o');
    }
    EXPECT_EQ(flood_fill_cells(shape, {2, 3}),
              (std::vector<CellXY>{{4, 1}, {2, 2}, {3, 2}, {4, 2}, {2, 3}}));
    EXPECT_TRUE(flood_fill_cells(shape, {6, 0}).empty());
}

TEST(CustomMapEdit, LinesAndRectangles) {
    struct Case {
        CellXY from, to;
        std::vector<CellXY> cells;
    };
    // Each step moves along one axis, so a line has |dx| + |dy| + 1 cells and no diagonal gaps:
    // (0, 0) to (2, 1) takes 4. No map is involved, so negative positions are allowed.
    const Case lines[] = {
        {{0, 0}, {2, 1}, {{0, 0}, {1, 0}, {1, 1}, {2, 1}}},
        {{0, 0}, {1, 1}, {{0, 0}, {0, 1}, {1, 1}}},  // the vertical step first on a tie
        {{2, 1}, {0, 0}, {{2, 1}, {1, 1}, {1, 0}, {0, 0}}},
        {{3, 3}, {3, 3}, {{3, 3}}},
        {{0, 0}, {0, -2}, {{0, 0}, {0, -1}, {0, -2}}},
    };
    for (const Case& c : lines) EXPECT_EQ(line_cells(c.from, c.to), c.cells);

    // The two corners may come in either order, and the last argument chooses filled or outline. A
    // rectangle one cell wide lists each cell once, although its left and right sides are the
    // same.
    EXPECT_EQ(rect_cells({3, 4}, {3, 1}, false),
              (std::vector<CellXY>{{3, 1}, {3, 2}, {3, 3}, {3, 4}}));
    EXPECT_EQ(
        rect_cells({2, 2}, {0, 0}, false),
        (std::vector<CellXY>{{0, 0}, {1, 0}, {2, 0}, {0, 1}, {2, 1}, {0, 2}, {1, 2}, {2, 2}}));
    EXPECT_EQ(rect_cells({1, 5}, {0, 4}, true),
              (std::vector<CellXY>{{0, 4}, {1, 4}, {0, 5}, {1, 5}}));
}

// Places things where a change of width shows: w - 2 is the last inner column and w - 1 the
// border, beside others near the left edge.
CustomMapDoc challenge_for_resize(int32_t w) {
    CustomMapDoc doc = new_custom_map_template(CustomMapKind::Desafio, w, 13);
    DesafioPart& p = *doc.desafio;
    p.atores = {
        {"rato", 3, 3, false, 1}, {"rato", w - 2, 5, false, 1}, {"morcego", 1, 11, true, 2}};
    p.itens_fixos = {{"fogo", {1, 1}}, {"vida", {w - 1, 6}}};
    p.objetivo = DocInterruptores{{{2, 4}, {w - 2, 4}}, 10};
    return doc;
}

// The old grid moves right by half of the extra width, rounded up: 15 to 21 shifts by 3, so the
// actor at (13, 5) goes to (16, 5), and 15 to 16 shifts by 1. From 16 to 15 nothing shifts and
// column 15 is lost with the item on it. The actor at (14, 5) stays, even though that column is
// now border, because things are dropped only when they fall off the grid.
TEST(CustomMapEdit, ResizeKeepsTheGridCentred) {
    struct Case {
        const char* name;
        int32_t from_width, to_width, to_height;
        std::vector<DocActor> actors;
        std::vector<DocFixedItem> items;
        std::vector<CellXY> returning;
        std::string row1;
    };
    const Case cases[] = {
        {"15 to 21: three columns right",
         15,
         21,
         13,
         {{"rato", 6, 3, false, 1}, {"rato", 16, 5, false, 1}, {"morcego", 4, 11, true, 2}},
         {{"fogo", {4, 1}}, {"vida", {17, 6}}},
         {{5, 4}, {16, 4}},
         "#...1_........._3...#"},
        {"15 to 16: the extra column on the left",
         15,
         16,
         13,
         {{"rato", 4, 3, false, 1}, {"rato", 14, 5, false, 1}, {"morcego", 2, 11, true, 2}},
         {{"fogo", {2, 1}}, {"vida", {15, 6}}},
         {{3, 4}, {14, 4}},
         "#.1_........._3#"},
        {"16 to 15: the right column goes",
         16,
         15,
         13,
         {{"rato", 3, 3, false, 1}, {"rato", 14, 5, false, 1}, {"morcego", 1, 11, true, 2}},
         {{"fogo", {1, 1}}},
         {{2, 4}, {14, 4}},
         "#1_.........._#"},
        {"0 x 0: nothing left", 15, 0, 0, {}, {}, {}, ""},
    };
    for (const Case& c : cases) {
        CustomMapDoc doc = challenge_for_resize(c.from_width);
        const CustomMapDoc before = doc;
        const std::vector<CellChange> changes = resize_custom_map(doc, c.to_width, c.to_height);
        EXPECT_EQ(doc.width, c.to_width) << c.name;
        EXPECT_EQ(doc.height, c.to_height) << c.name;
        EXPECT_EQ(doc.cells.size(), static_cast<size_t>(c.to_width * c.to_height)) << c.name;
        EXPECT_EQ(doc.desafio->atores, c.actors) << c.name;
        EXPECT_EQ(doc.desafio->itens_fixos, c.items) << c.name;
        EXPECT_EQ(std::get<DocInterruptores>(doc.desafio->objetivo).voltam, c.returning) << c.name;
        // A map of height 0 has no row 1 to read.
        if (c.to_height > 0) {
            EXPECT_EQ(doc.row_text(1), c.row1) << c.name;
        }
        // The changes compare the same position before and after.
        std::vector<CellChange> expected;
        for (int32_t y = 0; y < c.to_height; ++y) {
            for (int32_t x = 0; x < c.to_width; ++x) {
                // When the map grows, x runs past the old width, so a new column is compared with
                // what char_at gives outside the old grid.
                if (before.char_at(x, y) != doc.char_at(x, y)) {
                    expected.push_back({before.char_at(x, y), doc.char_at(x, y), x, y});
                }
            }
        }
        EXPECT_EQ(changes, expected) << c.name;
    }
}

TEST(CustomMapEdit, ResizeWallsTheNewBorder) {
    CustomMapDoc doc = blank(5, 5);
    put(doc, {1, 1}, U'o');
    (void)resize_custom_map(doc, 3, 3);
    // Offsets (1, 1): the new inner cell looks at old (2, 2); the old (1, 1) falls on the border.
    EXPECT_EQ(doc.cells,
              (std::vector<char32_t>{U'#', U'#', U'#', U'#', U'.', U'#', U'#', U'#', U'#'}));
}

TEST(CustomMapEdit, ActorsUpToTheLegendKeys) {
    CustomMapDoc doc = new_blank_custom_map(CustomMapKind::Desafio, 15, 13);
    for (int i = 0; i < 62; ++i) {
        EXPECT_TRUE(add_actor(doc, {std::string("e") + std::to_string(i), 1, 1, false, 1}));
    }
    EXPECT_FALSE(add_actor(doc, {"e62", 1, 1, false, 1}));
    EXPECT_FALSE(add_actor(doc, {"e0", 1, 1, true, 1}));  // a new kind too
    // The 62 places are for kinds, so a second plain e0 still fits. With the two refusals leaving
    // the list alone, 63 actors are stored.
    EXPECT_TRUE(add_actor(doc, {"e0", 2, 2, false, 1}));  // a kind already there
    EXPECT_EQ(doc.desafio->atores.size(), 63u);
    CustomMapDoc arena = blank();
    // An arena has no challenge part to hold actors, so the call refuses.
    EXPECT_FALSE(add_actor(arena, {"rato", 1, 1, false, 1}));
}

}  // namespace
}  // namespace dunavrel_core
