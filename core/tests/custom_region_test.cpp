// Regions of a map (copy, mirror, turn, paste), palette names and the ground comparison.
#include <gtest/gtest.h>

#include "core/src/maps/builtin.hpp"
#include "core/src/maps/custom/new.hpp"
#include "core/src/maps/custom/region.hpp"
#include "core/src/maps/ground.hpp"

namespace dunavrel_core {
namespace {

// Checks the region helpers on small grids written as strings, then the palette names and the
// ground comparison between two layouts. The region tests pass rows joined into one string with a
// width and height, and compare whole regions or whole lists of cell changes, so order matters as
// much as content. The last test edits copies of a built-in arena one cell or field at a time and
// compares the message that comes back, with no message meaning the variant is accepted.
MapRegion region(int32_t w, int32_t h, std::u32string_view cells) {
    return MapRegion{{cells.begin(), cells.end()}, w, h};
}

TEST(CustomMapRegion, CopyClampsToTheGrid) {
    CustomMapDoc doc = new_blank_custom_map(CustomMapKind::Arena, 5, 4);
    // Index 6 is (1, 1) on a grid 5 wide, since 1 * 5 + 1 = 6.
    doc.cells[6] = U'o';
    EXPECT_EQ(copy_region(doc, {2, 2}, {-3, -1}), region(3, 3, U"####o.#.."));
    EXPECT_EQ(copy_region(doc, {3, 3}, {9, 9}), region(2, 1, U"##"));
    // Both corners lie right of the grid, so the width clamps to 0 while the height stays 3; the
    // region is empty but keeps that height.
    EXPECT_EQ(copy_region(doc, {6, 0}, {9, 2}), (MapRegion{{}, 0, 3}));
}

TEST(CustomMapRegion, MirrorAndTurnCarryTheDirections) {
    const MapRegion r = region(3, 2, U"<^/.v\\");
    // Cells swap places and symbols change too: row `<^/` is reversed to `/^<`, then each sideways
    // or diagonal symbol flips, giving `\^>`.
    EXPECT_EQ(mirror_region(r, true), region(3, 2, U"\\^>/v."));
    EXPECT_EQ(mirror_region(r, false), region(3, 2, U".^/<v\\"));
    // Clockwise: (i, j) goes to (height - 1 - j, i).
    EXPECT_EQ(rotate_region(r), region(2, 3, U".^<>/\\"));
    EXPECT_EQ(rotate_region(rotate_region(rotate_region(rotate_region(r)))), r);
}

TEST(CustomMapRegion, PasteWritesEveryCellInsideTheMap) {
    CustomMapDoc doc = new_blank_custom_map(CustomMapKind::Arena, 7, 5);
    const MapRegion r = region(2, 2, U"o#.>");
    // The region's `#` lands on the border cell (6, 3), already `#`, so it yields no entry; the
    // list holds real changes.
    EXPECT_EQ(
        paste_region(doc, r, {5, 3}, SymmetryMode::None),
        (std::vector<CellChange>{{U'.', U'o', 5, 3}, {U'#', U'.', 5, 4}, {U'#', U'>', 6, 4}}));
    // On a map 7 wide, column x is paired with 6 - x, and the twin follows its cell in the list.
    // The `>` at (2, 2) becomes `<` at (4, 2).
    EXPECT_EQ(paste_region(doc, r, {1, 1}, SymmetryMode::LeftRight),
              (std::vector<CellChange>{{U'.', U'o', 1, 1},
                                       {U'.', U'o', 5, 1},
                                       {U'.', U'#', 2, 1},
                                       {U'.', U'#', 4, 1},
                                       {U'.', U'>', 2, 2},
                                       {U'.', U'<', 4, 2}}));
    EXPECT_TRUE(paste_region(doc, MapRegion{{}, 3, 0}, {1, 1}, SymmetryMode::None).empty());
}

TEST(CustomMapPalette, NamesInThreeLanguages) {
    EXPECT_EQ(legend_char_name(0, U'~'), "Água rasa");
    EXPECT_EQ(legend_char_name(1, U'~'), "Shallow water");
    EXPECT_EQ(legend_char_name(2, U'~'), "Agua poco profunda");
    // An index past the three languages falls back to Spanish.
    EXPECT_EQ(legend_char_name(7, U'P'), "Pozo de salida");
    EXPECT_EQ(legend_char_name(0, U'\\'), "Cristal \\");
    EXPECT_EQ(legend_char_name(1, U'Y'), "?");
    EXPECT_EQ(custom_map_kind_by_name("br"), CustomMapKind::Br);
    EXPECT_FALSE(custom_map_kind_by_name("Arena"));
}

// "(x, y): ", the head of a ground message.
std::string at(CellXY c) {
    std::string out = "(";
    out += std::to_string(c.x);
    out += ", ";
    out += std::to_string(c.y);
    out += "): ";
    return out;
}

TEST(CustomMapGround, VariantsMayOnlyChangeTheGround) {
    const Layout& base = builtin_arenas()[2].layout;  // cristal
    const auto variant = [&](CellXY cell, LayoutCell to) {
        Layout v = base;
        v.cells[static_cast<size_t>(cell.y * v.width + cell.x)] = to;
        return v;
    };
    // The scan has no end check, so this arena must hold a crystal; the floor scan below likewise
    // needs a random cell.
    size_t crystal = 0;
    while (base.cells[crystal].kind != LayoutKind::Crystal) ++crystal;
    const CellXY crystal_cell{static_cast<int32_t>(crystal % 15),
                              static_cast<int32_t>(crystal / 15)};
    const LayoutCell turned{LayoutKind::Crystal,
                            static_cast<uint8_t>(1 - base.cells[crystal].param)};
    size_t floor = 0;
    while (base.cells[floor].kind != LayoutKind::Random) ++floor;
    const CellXY floor_cell{static_cast<int32_t>(floor % 15), static_cast<int32_t>(floor / 15)};

    // Just the width changes, so the cell list no longer fits it; the sizes have to be compared
    // before cells are.
    Layout wide = base;
    wide.width = 21;
    Layout moved = base;
    moved.spawns[0] = {2, 1};
    struct Case {
        const char* name;
        Layout variant;
        std::optional<std::string> message;
    };
    const Case cases[] = {
        {"unchanged", base, std::nullopt},
        {"floor to water", variant(floor_cell, {LayoutKind::Water, 0}), std::nullopt},
        {"size", wide, "21×13, o desenho tem 15×13"},
        {"spawns", moved, "as largadas mudaram de lugar"},
        {"floor to crate", variant(floor_cell, {LayoutKind::Crate, 0}),
         at(floor_cell) + "só o terreno pode mudar, e aqui Random virou Crate"},
        {"crystal turned", variant(crystal_cell, turned),
         at(crystal_cell) + "só o terreno pode mudar, e aqui " +
             layout_cell_name(base.cells[crystal]) + " virou " + layout_cell_name(turned)},
    };
    for (const Case& c : cases) EXPECT_EQ(same_ground_as(base, c.variant), c.message) << c.name;

    Layout crates = base;
    size_t crate = 0;
    while (crate < crates.cells.size() && crates.cells[crate].kind != LayoutKind::Crate) ++crate;
    // Fixed crate to key counts as unchanged ground, unlike floor to crate above. The check is
    // skipped when the arena has no fixed crate.
    if (crate < crates.cells.size()) {
        Layout keyed = crates;
        keyed.cells[crate] = {LayoutKind::Key, 0};
        EXPECT_EQ(same_ground_as(crates, keyed), std::nullopt);
    }
    EXPECT_EQ(layout_cell_name({LayoutKind::Belt, 2}), "Belt(2)");
    EXPECT_EQ(layout_cell_name({LayoutKind::AltExit, 0}), "AltExit");
}

}  // namespace
}  // namespace dunavrel_core
