// Documents made from rows of map characters, for the editor's tests.
#pragma once

#include <string_view>
#include <vector>

#include "client/src/editor/editor.hpp"
#include "core/src/maps/custom/doc.hpp"
#include "core/src/maps/custom/new.hpp"
#include "core/src/utf8.hpp"

namespace dunavrel_client::editor::testing {

namespace core = dunavrel_core;

// The first row's length gives the width and the number of rows the height, so `rows` can't be
// empty and the rows must be equally long: the cells are joined row after row with no padding.
// Three rows of five make 15 cells, and column 2 of row 1 lands at 2 + 5 * 1 = 7, where `at` looks
// for it.
inline core::CustomMapDoc map_of(std::vector<std::u32string_view> rows,
                                 core::CustomMapKind kind = core::CustomMapKind::Arena) {
    core::CustomMapDoc map = core::new_blank_custom_map(
        kind, static_cast<int32_t>(rows.front().size()), static_cast<int32_t>(rows.size()));
    // The blank map comes with its cells filled; left in, they would push the rows past the end of
    // the grid.
    map.cells.clear();
    for (const std::u32string_view row : rows)
        map.cells.insert(map.cells.end(), row.begin(), row.end());
    return map;
}

inline EditorDocument doc_of(std::vector<std::u32string_view> rows,
                             core::CustomMapKind kind = core::CustomMapKind::Arena) {
    return new_editor_document(1, "Mina", "", map_of(std::move(rows), kind));
}

// A blank map of '.' cells.
inline EditorDocument blank_doc(int32_t width = 15, int32_t height = 13,
                                core::CustomMapKind kind = core::CustomMapKind::Arena) {
    return new_editor_document(1, "Mina", "", core::new_blank_custom_map(kind, width, height));
}

// No bounds check: on a map 15 wide, (15, 0) reads index 15, which is (0, 1).
inline char32_t at(const EditorDocument& doc, int32_t x, int32_t y) {
    return doc.map.cells[static_cast<size_t>(x + doc.map.width * y)];
}

}  // namespace dunavrel_client::editor::testing
