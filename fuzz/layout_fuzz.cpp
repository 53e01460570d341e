// The layout text: a parsed layout keeps every promise of its type, and its features are what
// the grid derivation gives for its cells.
#include <cstdint>

#include "core/src/state/layout.hpp"
#include "fuzz/check.hpp"

// Takes the input as a map text and, if it parses, checks the sizes first, since the later steps
// index by them, then each spawn against its cell, and last the features against a fresh
// derivation.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace dunavrel_core;
    const auto layout = parse_map_text(dunavrel_fuzz::text_of(data, size));
    if (!layout) {
        FUZZ_CHECK(!layout.error().empty(), "a refusal has a message");
        return 0;
    }
    const auto cells = static_cast<size_t>(layout->width) * static_cast<size_t>(layout->height);
    FUZZ_CHECK(layout->width > 0 && layout->height > 0, "a layout has cells");
    FUZZ_CHECK(layout->cells.size() == cells && layout->features.size() == cells,
               "width * height cells and features");
    for (size_t k = 0; k < layout->spawns.size(); ++k) {
        const CellXY at = layout->spawns[k];
        FUZZ_CHECK(at.x >= 0 && at.x < layout->width && at.y >= 0 && at.y < layout->height,
                   "spawns inside the layout");
        // Cells lie row by row: in a layout 10 wide, a spawn at (3, 2) is cell 23. The bounds
        // check above keeps this index inside the vector.
        const LayoutCell cell = layout->cells[static_cast<size_t>(at.x + at.y * layout->width)];
        // As the cell's number must equal k, no two spawns can share a cell.
        FUZZ_CHECK(cell.kind == LayoutKind::Spawn && cell.param == k, "spawn k at a spawn k cell");
    }
    const auto features = layout_grid(layout->width, layout->height, layout->cells);
    FUZZ_CHECK(features && *features == layout->features, "features derive from the cells");
    return 0;
}
