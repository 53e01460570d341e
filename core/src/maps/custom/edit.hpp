// Editing a custom map document: symmetric character writes, painting, flood fill, the line
// and rectangle tools, resizing, and adding actors.
#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <vector>

#include "core/src/maps/custom/doc.hpp"
#include "core/src/state/kinds.hpp"

namespace dunavrel_core {

// Each mode repeats a write at the cell's images under its transforms.
enum class SymmetryMode : uint8_t {
    None = 0,
    LeftRight,     // transforms 0, 1
    TopBottom,     // 0, 2
    BothMirrors,   // 0, 1, 2, 3
    HalfTurn,      // 0, 3
    QuarterTurns,  // 0, 4, 3, 5
};

// The transforms of a cell in a W x H grid, and of the direction characters written in it.
enum class CellTransform : uint8_t {
    Identity = 0,
    MirrorLeftRight,       // (W - 1 - x, y)
    MirrorTopBottom,       // (x, H - 1 - y)
    HalfTurn,              // (W - 1 - x, H - 1 - y)
    QuarterClockwise,      // (H - 1 - y, x)
    QuarterAnticlockwise,  // (y, W - 1 - x)
};

// `k` clockwise quarter turns of a character: crystals swap, belts and vents turn.
[[nodiscard]] char32_t rotate_char(char32_t c, int k);
// The character a transform makes of a character.
[[nodiscard]] char32_t transform_char(CellTransform t, char32_t c);
[[nodiscard]] CellXY transform_cell(CellTransform t, int32_t width, int32_t height, CellXY cell);

// The distinct images of a cell under the mode, in the mode's transform order (images may lie
// outside the grid when the grid is not square).
[[nodiscard]] std::vector<CellXY> symmetric_cells(SymmetryMode mode, int32_t width, int32_t height,
                                                  CellXY cell);
// Whether the mode can keep the map symmetric after writing `c` at the cell.
[[nodiscard]] bool symmetry_check(SymmetryMode mode, int32_t width, int32_t height, CellXY cell,
                                  char32_t c);

// One changed cell: the character before the operation and after it.
struct CellChange {
    char32_t old_char = 0;
    char32_t new_char = 0;
    int32_t x = 0;
    int32_t y = 0;
    friend bool operator==(const CellChange&, const CellChange&) = default;
};

// One editing operation in progress on a document, recording each cell once: its character
// from before the operation and its latest one.
class CellEdit {
  public:
    explicit CellEdit(CustomMapDoc& doc) : doc_(doc) {}

    [[nodiscard]] CustomMapDoc& doc() { return doc_; }
    // The records, in the order cells first changed.
    [[nodiscard]] const std::vector<CellChange>& records() const { return records_; }
    // The records whose character ended up other than it was.
    [[nodiscard]] std::vector<CellChange> changes() const;

    // Writes one cell and records it; nothing outside the grid.
    void write(CellXY cell, char32_t c);

  private:
    CustomMapDoc& doc_;
    std::vector<CellChange> records_;
    std::map<CellXY, size_t> index_;
};

// Writes one cell through the edit.
void edit_write_cell(CellEdit& edit, CellXY cell, char32_t c);

// Writes a character under a symmetry mode: images get their transformed characters, spawn
// digits stay one to a cell (a digit written over another swaps them) and every written spawn
// gets free exits. Nothing happens outside the grid or when the symmetry check refuses.
void set_cell_char(CellEdit& edit, CellXY cell, char32_t c, SymmetryMode mode);

// Writes the character at each cell in list order; gives the cells that changed.
[[nodiscard]] std::vector<CellChange> paint_cells(CustomMapDoc& doc, std::span<const CellXY> cells,
                                                  char32_t c, SymmetryMode mode);

// The cells holding the start cell's character connected to it by their sides, row-major.
[[nodiscard]] std::vector<CellXY> flood_fill_cells(const CustomMapDoc& doc, CellXY start);

// The cells of a line, each a side neighbour of the one before; on a tie the vertical step
// comes first.
[[nodiscard]] std::vector<CellXY> line_cells(CellXY from, CellXY to);
// The cells of a rectangle, filled or its outline, row by row.
[[nodiscard]] std::vector<CellXY> rect_cells(CellXY corner_a, CellXY corner_b, bool filled);

// Resizes the map around its centre: the new border is wall, inner cells come from the old
// inner cells they overlap (else "."). Actors, fixed items and returning switches move with the
// grid; those that fall outside are dropped. Gives the cells that differ position by position.
[[nodiscard]] std::vector<CellChange> resize_custom_map(CustomMapDoc& doc, int32_t new_width,
                                                        int32_t new_height);

// Appends an actor to a challenge map, unless the map is no challenge or the actor would bring
// a kind the legend has no key left for.
[[nodiscard]] bool add_actor(CustomMapDoc& doc, DocActor actor);

}  // namespace dunavrel_core
