// New custom maps: blank maps, templates, built-in copies and battle-royale maps.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/src/maps/builtin_texts.hpp"
#include "core/src/maps/custom/new.hpp"
#include "core/src/maps/custom/read.hpp"

namespace dunavrel_core {
namespace {

// Gives the grid as one string per row, so that expected maps can be written as pictures and a
// mismatch prints readably. A document with no rows gives an empty list.
std::vector<std::string> rows_of(const CustomMapDoc& doc) {
    std::vector<std::string> rows;
    for (int32_t y = 0; y < doc.height; ++y) rows.push_back(doc.row_text(y));
    return rows;
}

TEST(NewCustomMap, BlankMaps) {
    struct Case {
        const char* name;
        int32_t width, height;
        std::vector<std::string> rows;
        size_t cells;
    };
    // Every cell on an edge is a wall, so a map one cell wide or high is all walls. Sides of 0 or
    // below give no cells instead of an error or a huge allocation.
    const Case cases[] = {
        {"walled", 4, 3, {"####", "#..#", "####"}, 12},
        {"one column", 1, 3, {"#", "#", "#"}, 3},
        {"one row", 3, 1, {"###"}, 3},
        {"empty", 0, 0, {}, 0},
        {"negative sides", -1, -1, {}, 0},
    };
    for (const Case& c : cases) {
        const CustomMapDoc doc = new_blank_custom_map(CustomMapKind::Arena, c.width, c.height);
        EXPECT_EQ(doc.cells.size(), c.cells) << c.name;
        // Without cells only the cell count is checked, so the test says nothing about the rows of
        // such a document.
        if (c.cells > 0) {
            EXPECT_EQ(rows_of(doc), c.rows) << c.name;
        }
        EXPECT_EQ(doc.versao, 1u) << c.name;
        EXPECT_EQ(doc.caixotes, 75u) << c.name;
        // 255 is also what the reader gives for a text without `tema`.
        EXPECT_EQ(doc.tema, 255) << c.name;
        EXPECT_FALSE(doc.desafio) << c.name;
    }
    // The kind alone decides whether the challenge part exists: battle-royale maps have none, just
    // like arenas.
    EXPECT_FALSE(new_blank_custom_map(CustomMapKind::Br, 31, 31).desafio);
    const CustomMapDoc challenge = new_blank_custom_map(CustomMapKind::Desafio, 15, 13);
    ASSERT_TRUE(challenge.desafio);
    // Starts from the type's own defaults and sets only what a new challenge fills in. Comparing
    // the whole part therefore also proves that the other fields, such as the actors and the
    // music, stay at their defaults.
    DesafioPart expected;
    expected.objetivo = DocCacada{};
    expected.semente = 1;
    expected.tempo = 120;
    expected.alvo = 90;
    EXPECT_EQ(*challenge.desafio, expected);
}

TEST(NewCustomMap, TemplateAt15x13IsGaleria) {
    const CustomMapDoc doc = new_custom_map_template(CustomMapKind::Arena, 15, 13);
    // The expected cells come from the built-in text itself, so the template has to follow when
    // that arena is redrawn; the two literal rows below would need an edit as well.
    const auto galeria = split_layout_rows(BUILTIN_ARENA_TEXTS[0].text);
    EXPECT_EQ(doc.cells, fill_layout_from_rows(galeria));
    EXPECT_EQ(rows_of(doc)[1], "#1_........._3#");
    EXPECT_EQ(rows_of(doc)[10], "#_#.#.#.#.#.#_#");
}

TEST(NewCustomMap, WideTemplateAndSmallOnes) {
    const CustomMapDoc wide = new_custom_map_template(CustomMapKind::Desafio, 21, 13);
    // The corners move with the width: row 1 is the border, a digit, a free cell, 15 floor cells,
    // then the same mirrored, 21 in all.
    EXPECT_EQ(rows_of(wide)[1], "#1_..............._3#");
    EXPECT_EQ(rows_of(wide)[2], "#_#.#.#.#.#.#.#.#.#_#");
    EXPECT_EQ(rows_of(wide)[11], "#4_..............._2#");
    // Below 4 cells a side, the free cells fall back to the border and the corners overlap.
    EXPECT_EQ(rows_of(new_custom_map_template(CustomMapKind::Arena, 3, 3)),
              (std::vector<std::string>{"#_#", "_2#", "###"}));
}

TEST(NewCustomMap, BattleRoyaleTemplateHasPillarsOnly) {
    const CustomMapDoc doc = new_custom_map_template(CustomMapKind::Br, 31, 31);
    // Runs over the inside only, 1 to 29. Pillars stand where both coordinates are even: (2, 2) is
    // a wall, (3, 2) and (2, 3) are floor. A corner digit or a '_' would fail, as this template
    // has neither.
    for (int32_t y = 1; y < 30; ++y) {
        for (int32_t x = 1; x < 30; ++x) {
            const bool pillar = x % 2 == 0 && y % 2 == 0;
            EXPECT_EQ(doc.char_at(x, y), pillar ? U'#' : U'.') << x << "," << y;
        }
    }
}

TEST(NewCustomMap, BuiltinCopies) {
    struct Case {
        ArenaIndex arena;
        uint32_t caixotes;
        uint8_t tema;
    };
    const Case cases[] = {{ArenaIndex::Galeria, 75, 255},
                          {ArenaIndex::Paiol, 78, 0},
                          {ArenaIndex::Ramal, 85, 4},
                          {ArenaIndex::Alagada, 92, 7}};
    for (const Case& c : cases) {
        const CustomMapDoc doc = custom_map_from_builtin(c.arena);
        // The enum value is also the index into BUILTIN_ARENA_TEXTS, so the two must keep the same
        // order.
        const auto i = static_cast<size_t>(c.arena);
        EXPECT_EQ(doc.caixotes, c.caixotes) << i;
        EXPECT_EQ(doc.tema, c.tema) << i;
        EXPECT_EQ(doc.kind, CustomMapKind::Arena) << i;
        EXPECT_EQ(doc.width, 15) << i;
        EXPECT_EQ(doc.height, 13) << i;
        EXPECT_EQ(doc.cells, fill_layout_from_rows(split_layout_rows(BUILTIN_ARENA_TEXTS[i].text)))
            << i;
        EXPECT_FALSE(doc.desafio) << i;
    }
}

TEST(NewCustomMap, BattleRoyaleSides) {
    // The sides are 31, 45, 55 and 63, and a wish goes to the nearest one. 38, 50 and 59 lie
    // exactly halfway and take the smaller: 38 is 7 away from both 31 and 45 and gives 31, while
    // 39 gives 45. Wishes beyond either end take the end side.
    const std::pair<int32_t, int32_t> cases[] = {{0, 31},  {38, 31}, {39, 45},  {50, 45},
                                                 {59, 55}, {60, 63}, {100, 63}, {-5, 31}};
    for (const auto& [wished, side] : cases) EXPECT_EQ(br_custom_map_side(wished), side) << wished;
}

TEST(NewCustomMap, BattleRoyaleFromAGeneratedLayout) {
    BrLayout g;
    g.width = 5;
    g.height = 3;
    for (const char c : std::string_view("######...#######")) {
        // The string has 16 characters for 15 cells; the size check drops the last one.
        if (g.cells.size() < 15) g.cells.push_back(c == '#' ? Cell::wall() : Cell::floor());
    }
    // Index 11 is column 1 of row 2 (2 * 5 + 1), a crate set into the bottom wall.
    g.cells[11] = Cell::empty_crate();
    // The second room and the second well reach outside the 5 x 3 grid, and the conversion has to
    // ignore those parts.
    g.rects = {{1, 1, 2, 1}, {2, 1, 9, 9}};
    g.wells = {{3, 1}, {7, 7}};
    const CustomMapDoc doc = custom_map_from_br_layout(g);
    EXPECT_EQ(doc.kind, CustomMapKind::Br);
    EXPECT_EQ(doc.caixotes, 65u);
    // Row 1: the rooms turn floor (1, 1) and (2, 1) into '_', and the well at (3, 1) wins over the
    // room it lies in. Walls inside a room stay, as (4, 1) shows. Row 2: the crate at (1, 2),
    // outside both rooms, becomes plain floor, because a document holds a crate amount and not
    // crate positions.
    EXPECT_EQ(rows_of(doc), (std::vector<std::string>{"#####", "#__P#", "#.###"}));
}

TEST(NewCustomMap, BattleRoyaleFromTheGenerator) {
    const auto generated = new_battle_royale_custom_map(45, 1);
    ASSERT_TRUE(generated) << generated.error();
    EXPECT_EQ(generated->kind, CustomMapKind::Br);
    ASSERT_EQ(generated->width, 45);
    ASSERT_EQ(generated->height, 45);
    const std::vector<std::string> rows = rows_of(*generated);
    size_t wells = 0;
    size_t room_cells = 0;
    for (const std::string& row : rows) {
        wells += static_cast<size_t>(std::count(row.begin(), row.end(), 'P'));
        room_cells += static_cast<size_t>(std::count(row.begin(), row.end(), '_'));
    }
    EXPECT_EQ(wells, 16u);       // one start cell for each of the side's 16 players
    EXPECT_GE(room_cells, 49u);  // at least the 7 x 7 central room
    // The generator must leave the outer rows closed, with no room or start cell cut into them.
    EXPECT_EQ(rows.front(), std::string(45, '#'));
    EXPECT_EQ(rows.back(), std::string(45, '#'));
    // Same side and seed, same map: the result may not depend on a clock, a global random state or
    // the first call.
    const auto again = new_battle_royale_custom_map(45, 1);
    ASSERT_TRUE(again);
    EXPECT_EQ(rows_of(*again), rows);
}

}  // namespace
}  // namespace dunavrel_core
