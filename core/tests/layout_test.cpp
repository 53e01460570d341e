// Layout text: the legend, the parse and its error messages, and the derived features.
#include "core/src/state/layout.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace dunavrel_core;

namespace {

// A plain 15-wide arena: wall border, the four spawns in the corners, crates inside.
std::vector<std::string> base_rows() {
    // The failure cases edit this grid by position, so moving a spawn or a wall here changes what
    // they test. The '.' cells parse as Random; a fixed crate would be 'b'.
    return {
        "###############", "#1_........._3#", "#_#.#.#.#.#.#_#", "#.............#",
        "#.#.#.#.#.#.#.#", "#.............#", "#.#.#.#.#.#.#.#", "#.............#",
        "#.#.#.#.#.#.#.#", "#.............#", "#_#.#.#.#.#.#_#", "#4_........._2#",
        "###############",
    };
}

// The break follows the last row as well, which is why a test can drop it with one pop_back.
std::string join(const std::vector<std::string>& rows, const std::string& eol = "\n") {
    std::string out;
    for (const std::string& r : rows) out += r + eol;
    return out;
}

// Rows with one cell of row y replaced by a UTF-8 string.
std::vector<std::string> with_cell(std::vector<std::string> rows, size_t x, size_t y,
                                   const std::string& s) {
    // x counts bytes, which equals the column only while the row holds plain ASCII. The rows come
    // in by value, so the caller's grid stays as it was.
    rows[y].replace(x, 1, s);
    return rows;
}

// Cells of a small grid drawn in legend characters.
std::vector<LayoutCell> cells_of(const std::vector<std::string>& rows) {
    std::vector<LayoutCell> out;
    for (const std::string& r : rows) {
        // value() throws on a character outside the legend, so a slip in a drawn grid fails the
        // test at once. The cast to unsigned char keeps bytes above 127 from turning negative.
        for (char c : r) out.push_back(legend_char_cell(static_cast<unsigned char>(c)).value());
    }
    return out;
}

}  // namespace

TEST(LayoutLegend, MapsEachCharacterToItsCell) {
    struct Case {
        char ch;
        LayoutKind kind;
        uint8_t param;
    };
    // A spawn's parameter is its digit less one. Belts and vents share one order for theirs, 0 to
    // 3 for up, down, left and right, so 'v' and 's' are both 1.
    const Case cases[] = {
        {'#', LayoutKind::Wall, 0},    {'.', LayoutKind::Random, 0},   {'_', LayoutKind::Free, 0},
        {'b', LayoutKind::Crate, 0},   {'1', LayoutKind::Spawn, 0},    {'2', LayoutKind::Spawn, 1},
        {'3', LayoutKind::Spawn, 2},   {'4', LayoutKind::Spawn, 3},    {'o', LayoutKind::Barrel, 0},
        {'/', LayoutKind::Crystal, 0}, {'\\', LayoutKind::Crystal, 1}, {'^', LayoutKind::Belt, 0},
        {'v', LayoutKind::Belt, 1},    {'<', LayoutKind::Belt, 2},     {'>', LayoutKind::Belt, 3},
        {'L', LayoutKind::Lever, 0},   {'E', LayoutKind::Prop, 0},     {'=', LayoutKind::Rail, 0},
        {'@', LayoutKind::Station, 0}, {'~', LayoutKind::Water, 0},    {'n', LayoutKind::Vent, 0},
        {'s', LayoutKind::Vent, 1},    {'w', LayoutKind::Vent, 2},     {'e', LayoutKind::Vent, 3},
        {'A', LayoutKind::Cage, 0},    {'B', LayoutKind::Cage, 1},     {'X', LayoutKind::Exit, 0},
        {'Y', LayoutKind::AltExit, 0}, {'S', LayoutKind::Switch, 0},   {'D', LayoutKind::Door, 0},
        {'K', LayoutKind::Key, 0},     {'R', LayoutKind::Miner, 0},    {'T', LayoutKind::Target, 0},
        {'N', LayoutKind::Nest, 0},    {'G', LayoutKind::Nugget, 0},   {'C', LayoutKind::Cart, 0},
    };
    for (const Case& c : cases) {
        const auto cell = legend_char_cell(static_cast<char32_t>(c.ch));
        ASSERT_TRUE(cell.has_value()) << c.ch;
        EXPECT_EQ(cell->kind, c.kind) << c.ch;
        EXPECT_EQ(cell->param, c.param) << c.ch;
    }
    // Nothing else maps, inside the table's range or outside it.
    int mapped = 0;
    for (char32_t ch = 0; ch < 0x400; ++ch) mapped += legend_char_cell(ch).has_value();
    // The table above has 36 rows and each was found, so a total of 36 below 0x400 leaves no room
    // for another character there.
    EXPECT_EQ(mapped, 36);
    // Letters count by case: 'X' and 'C' are in the legend while 'x' and 'c' are not. The last
    // value is the highest code point, far beyond the range scanned above.
    for (char32_t ch : {U' ', U'"', U'x', U'c', U'\x7f', U'é', U'\0', U'\U0010FFFF'}) {
        EXPECT_FALSE(legend_char_cell(ch).has_value()) << static_cast<uint32_t>(ch);
    }
}

TEST(LayoutLegend, CellEqualityComparesOnlyMeaningfulParameters) {
    EXPECT_EQ((LayoutCell{LayoutKind::Wall, 7}), (LayoutCell{LayoutKind::Wall, 0}));
    EXPECT_EQ((LayoutCell{LayoutKind::Door, 1}), (LayoutCell{LayoutKind::Door, 2}));
    EXPECT_NE((LayoutCell{LayoutKind::Wall, 0}), (LayoutCell{LayoutKind::Free, 0}));
    // These are the kinds to which the legend gives more than one parameter, so for them the
    // parameter is part of the cell's identity. For a wall or a door it is ignored.
    for (LayoutKind k : {LayoutKind::Spawn, LayoutKind::Crystal, LayoutKind::Belt, LayoutKind::Vent,
                         LayoutKind::Cage}) {
        EXPECT_NE((LayoutCell{k, 0}), (LayoutCell{k, 1})) << static_cast<int>(k);
        EXPECT_EQ((LayoutCell{k, 1}), (LayoutCell{k, 1})) << static_cast<int>(k);
    }
}

TEST(LayoutParse, FailuresGiveTheirMessages) {
    std::vector<std::string> twelve = base_rows();
    twelve.pop_back();
    std::vector<std::string> fourteen = base_rows();
    fourteen.push_back("###############");
    std::vector<std::string> wide_first = base_rows();
    wide_first[0] += "#";
    std::vector<std::string> short_and_unknown = base_rows();
    short_and_unknown[5] = "#...x.........";  // 14 columns and an unknown char
    std::vector<std::string> wide_then_narrow = base_rows();
    // The first twelve rows grow to 21 and row 12 stays at 15. The first row sets the width the
    // others must match, so the last one is at fault.
    for (size_t y = 0; y < 12; ++y) wide_then_narrow[y] += "######";
    std::vector<std::string> two_belt_feeds = base_rows();
    // The belt at (2, 3) carries down and the one at (1, 4) carries right, so both feed (2, 4).
    two_belt_feeds[3] = "#.v...........#";
    two_belt_feeds[4] = "#>v.#.#.#.#.#.#";
    // The grid now has a second '2' and, after the next line, no '4'. The expected message shows
    // which of the two is reported first.
    std::vector<std::string> twice_and_missing = with_cell(base_rows(), 5, 5, "2");
    twice_and_missing[11][1] = '_';  // drops the 4 as well

    struct Case {
        const char* name;
        std::string text;
        std::string error;
    };
    // Bytes that are not valid UTF-8 read as the replacement character. A cut-off sequence such as
    // E2 82 counts as one column, but each byte of an encoded surrogate counts as its own, so
    // replacing one cell with ED A0 80 makes the row 15 - 1 + 3 = 17 wide and the width check
    // fires before the character is looked at.
    const Case cases[] = {
        {"empty text", "", "0 fileiras, esperava 13"},
        {"twelve rows", join(twelve), "12 fileiras, esperava 13"},
        {"fourteen rows", join(fourteen), "14 fileiras, esperava 13"},
        {"first row of 16", join(wide_first), "fileira 0 tem 16 colunas, esperava 15 ou 21"},
        {"short row checked before its chars", join(short_and_unknown),
         "fileira 5 tem 14 colunas, esperava 15"},
        {"row narrower than a 21-wide first row", join(wide_then_narrow),
         "fileira 12 tem 15 colunas, esperava 21"},
        {"space", join(with_cell(base_rows(), 3, 2, " ")), "caractere ' ' desconhecido em (3, 2)"},
        {"lower-case x", join(with_cell(base_rows(), 5, 7, "x")),
         "caractere 'x' desconhecido em (5, 7)"},
        {"two-byte char counts as one column", join(with_cell(base_rows(), 4, 3, "é")),
         "caractere 'é' desconhecido em (4, 3)"},
        {"four-byte char", join(with_cell(base_rows(), 4, 3, "\xF0\x9F\x92\xA3")),
         "caractere '\xF0\x9F\x92\xA3' desconhecido em (4, 3)"},
        {"tab", join(with_cell(base_rows(), 1, 4, "\t")), "caractere '\\t' desconhecido em (1, 4)"},
        {"lone carriage return", join(with_cell(base_rows(), 2, 5, "\r")),
         "caractere '\\r' desconhecido em (2, 5)"},
        {"nul", join(with_cell(base_rows(), 2, 5, std::string(1, '\0'))),
         "caractere '\\0' desconhecido em (2, 5)"},
        {"quote", join(with_cell(base_rows(), 2, 5, "'")),
         "caractere '\\'' desconhecido em (2, 5)"},
        {"double quote", join(with_cell(base_rows(), 2, 5, "\"")),
         "caractere '\"' desconhecido em (2, 5)"},
        {"delete", join(with_cell(base_rows(), 6, 1, "\x7f")),
         "caractere '\\u{7f}' desconhecido em (6, 1)"},
        {"no-break space", join(with_cell(base_rows(), 6, 1, "\xC2\xA0")),
         "caractere '\\u{a0}' desconhecido em (6, 1)"},
        {"combining mark", join(with_cell(base_rows(), 6, 1, "\xCC\x81")),
         "caractere '\\u{301}' desconhecido em (6, 1)"},
        {"invalid byte", join(with_cell(base_rows(), 6, 1, "\xFF")),
         "caractere '\xEF\xBF\xBD' desconhecido em (6, 1)"},
        {"truncated sequence is one column", join(with_cell(base_rows(), 6, 1, "\xE2\x82")),
         "caractere '\xEF\xBF\xBD' desconhecido em (6, 1)"},
        {"encoded surrogate", join(with_cell(base_rows(), 13, 9, "\xED\xA0\x80")),
         "fileira 9 tem 17 colunas, esperava 15"},
        {"repeated spawn", join(with_cell(base_rows(), 5, 5, "2")), "largada 2 repetida"},
        {"repeat reported before missing", join(twice_and_missing), "largada 2 repetida"},
        {"missing spawn", join(with_cell(base_rows(), 13, 11, "_")), "faltam largadas (1 a 4)"},
        {"belt fed twice", join(two_belt_feeds), "esteira em (2, 4) recebe de mais de uma esteira"},
    };
    for (const Case& c : cases) {
        const auto got = parse_map_text(c.text);
        // The failure is asserted first because error() has a meaning only when the parse did not
        // succeed.
        ASSERT_FALSE(got.has_value()) << c.name;
        // The whole text is compared, so any change of wording, position or escaping in the parser
        // has to be made here too.
        EXPECT_EQ(got.error(), c.error) << c.name;
    }
}

TEST(LayoutParse, BlankLinesAndLineBreaksDoNotChangeTheLayout) {
    const auto want = parse_map_text(join(base_rows()));
    ASSERT_TRUE(want.has_value()) << want.error();

    std::vector<std::string> spaced = base_rows();
    // The insertions run from the bottom up, so 6 and 3 still count rows of the base grid;
    // starting at the top would shift the later positions.
    spaced.insert(spaced.begin() + 6, "   \t ");
    spaced.insert(spaced.begin() + 3, "\xE3\x80\x80\xC2\xA0\xE2\x80\xA8");  // U+3000 U+00A0 U+2028
    spaced.insert(spaced.begin(), "");
    // Vertical tab and form feed count as blank too. Only a line made wholly of white space is
    // skipped: a space or a lone carriage return inside a row is an unknown character.
    spaced.push_back("\x0b\x0c");
    std::string no_final_break = join(base_rows());
    no_final_break.pop_back();

    struct Case {
        const char* name;
        std::string text;
    };
    const Case cases[] = {
        {"blank lines before, between and after", "\n\n" + join(spaced) + "\n \n"},
        {"carriage returns", join(base_rows(), "\r\n")},
        {"mixed breaks and blank CRLF lines", "\r\n" + join(spaced, "\r\n")},
        {"no final line feed", no_final_break},
    };
    for (const Case& c : cases) {
        const auto got = parse_map_text(c.text);
        ASSERT_TRUE(got.has_value()) << c.name << ": " << got.error();
        // Whole layouts are compared, so blank lines must not shift the row numbers of the cells
        // or spawns either.
        EXPECT_EQ(*got, *want) << c.name;
    }
}

TEST(LayoutParse, BuildsCellsSpawnsAndSizes) {
    const auto narrow = parse_map_text(join(base_rows()));
    ASSERT_TRUE(narrow.has_value()) << narrow.error();
    EXPECT_EQ(narrow->width, 15);
    EXPECT_EQ(narrow->height, 13);
    EXPECT_EQ(narrow->cells.size(), 195u);
    // Features run parallel to cells: the same index x + y * width serves both lists.
    EXPECT_EQ(narrow->features.size(), 195u);
    EXPECT_EQ(narrow->cells[2 + 2 * 15].kind, LayoutKind::Wall);
    EXPECT_EQ(narrow->cells[3 + 3 * 15].kind, LayoutKind::Random);
    // Spawns are listed by their digit, not by where they stand in the text, so '2' at the bottom
    // right comes before '3' at the top right.
    EXPECT_EQ((narrow->spawns), (std::array<CellXY, 4>{{{1, 1}, {13, 11}, {13, 1}, {1, 11}}}));

    std::vector<std::string> rows = base_rows();
    // Columns 7 to 12 are repeated, taking each row from 15 to 21. Column 13 moves to 19, which is
    // where the right-hand spawns are expected below.
    for (std::string& r : rows) r.insert(7, r.substr(7, 6));
    const auto wide = parse_map_text(join(rows));
    ASSERT_TRUE(wide.has_value()) << wide.error();
    EXPECT_EQ(wide->width, 21);
    EXPECT_EQ(wide->cells.size(), 273u);
    EXPECT_EQ((wide->spawns), (std::array<CellXY, 4>{{{1, 1}, {19, 11}, {19, 1}, {1, 11}}}));
}

TEST(LayoutGrid, BeltUpstreamIsTheFirstFeederOrTheReverse) {
    // A chain (0,0) -> (1,0) -> (2,0) -> (2,1); (0,2) and (2,2) have no feeder, and (2,1)
    // carrying away from (2,2) does not feed it.
    const std::vector<std::string> rows = {">>v", "#_<", "^_v"};
    const auto got = layout_grid(3, 3, cells_of(rows));
    ASSERT_TRUE(got.has_value());
    const auto belt = [](Direction own, Direction up) {
        return LayoutFeature{FeatureTag::Belt, static_cast<uint8_t>(own), static_cast<uint8_t>(up)};
    };
    // Where nothing feeds a belt, its upstream side is the reverse of its own direction, as at (0,
    // 0): it carries right, so left. The bends show a real feeder: (2, 1) carries left, whose
    // reverse is right, but it is fed from above and so gives Up.
    const std::vector<LayoutFeature> want = {
        belt(Direction::Right, Direction::Left),
        belt(Direction::Right, Direction::Left),
        belt(Direction::Down, Direction::Left),
        {},
        {},
        belt(Direction::Left, Direction::Up),
        belt(Direction::Up, Direction::Down),
        {},
        belt(Direction::Down, Direction::Up),
    };
    EXPECT_EQ(*got, want);
}

TEST(LayoutGrid, ListsEveryBeltFedTwiceInRowMajorOrder) {
    // (1,1) is fed from above and from the left; (2,2) from above, the left and the right.
    const std::vector<std::string> rows = {"_v__", ">>v_", "_>v<", "____"};
    const auto got = layout_grid(4, 4, cells_of(rows));
    ASSERT_FALSE(got.has_value());
    // A cell is listed once however many belts feed it, so (2, 2) with three feeders appears a
    // single time. On failure the full list comes back rather than the first clash.
    EXPECT_EQ(got.error(), (std::vector<CellXY>{{1, 1}, {2, 2}}));
}

TEST(LayoutGrid, TracksVentsCagesWaterAndExits) {
    const std::vector<std::string> rows = {"_=_s", "=@=e", "~=AB", "XY#_"};
    const auto got = layout_grid(4, 4, cells_of(rows));
    ASSERT_TRUE(got.has_value());
    // Reads the flat result by column and row; the 4 is the width of this grid.
    const auto at = [&](int x, int y) { return (*got)[static_cast<size_t>(x + y * 4)]; };
    // The first value is a sum over neighbours that carry track: 1 above, 2 below, 4 left and 8
    // right. The station at (1, 1) has all of them, 1 + 2 + 4 + 8 = 15, and its second value of 1
    // marks a station, where a rail has 0.
    EXPECT_EQ(at(1, 1), (LayoutFeature{FeatureTag::Track, 15, 1}));
    // The rail at (1, 0) has track only below it, in the station, so stations count as track for
    // their neighbours.
    EXPECT_EQ(at(1, 0), (LayoutFeature{FeatureTag::Track, 2, 0}));
    EXPECT_EQ(at(0, 1), (LayoutFeature{FeatureTag::Track, 8, 0}));
    EXPECT_EQ(at(2, 1), (LayoutFeature{FeatureTag::Track, 4, 0}));
    EXPECT_EQ(at(1, 2), (LayoutFeature{FeatureTag::Track, 1, 0}));
    EXPECT_EQ(at(3, 0),
              (LayoutFeature{FeatureTag::Vent, 1, static_cast<uint8_t>(Direction::Down)}));
    EXPECT_EQ(at(3, 1),
              (LayoutFeature{FeatureTag::Vent, 0, static_cast<uint8_t>(Direction::Right)}));
    EXPECT_EQ(at(0, 2), (LayoutFeature{FeatureTag::Water, 0, 0}));
    // For cages the first value is the group, 0 for 'A' and 1 for 'B'; for exits it tells 'X' from
    // 'Y'.
    EXPECT_EQ(at(2, 2), (LayoutFeature{FeatureTag::Cage, 0, 0}));
    EXPECT_EQ(at(3, 2), (LayoutFeature{FeatureTag::Cage, 1, 0}));
    EXPECT_EQ(at(0, 3), (LayoutFeature{FeatureTag::Exit, 0, 0}));
    EXPECT_EQ(at(1, 3), (LayoutFeature{FeatureTag::Exit, 1, 0}));
    // Free cells and walls carry no feature and must keep the default value.
    for (CellXY c : {CellXY{0, 0}, CellXY{2, 0}, CellXY{2, 3}, CellXY{3, 3}}) {
        EXPECT_EQ(at(c.x, c.y), LayoutFeature{}) << c.x << "," << c.y;
    }
}

TEST(LayoutGrid, StationBetweenTwoRailsHasMaskTwelve) {
    const auto got = layout_grid(3, 1, cells_of({"=@="}));
    ASSERT_TRUE(got.has_value());
    // Left and right give 4 + 8 = 12. The cells above and below lie outside this one-row grid and
    // add nothing, as does the missing left neighbour of the rail at (0, 0), whose mask is 8
    // alone.
    EXPECT_EQ((*got)[1], (LayoutFeature{FeatureTag::Track, 12, 1}));
    EXPECT_EQ((*got)[0], (LayoutFeature{FeatureTag::Track, 8, 0}));
}
