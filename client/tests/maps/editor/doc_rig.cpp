/*
 * Builds the editor tests' documents from rows of characters or from a bare size, always by way of
 * a blank map so that the parts a kind needs are already there.
 */
#include "client/tests/maps/editor/doc_rig.hpp"

namespace dunavrel_client::editor::testing {

// rows must not be empty, and each must be as long as the first, which sets the width.
core::CustomMapDoc map_of(std::vector<std::u32string_view> rows, core::CustomMapKind kind) {
    core::CustomMapDoc map = core::new_blank_custom_map(
        kind, static_cast<int32_t>(rows.front().size()), static_cast<int32_t>(rows.size()));
    // The blank map comes with its cells filled; without the clear, the rows would be added after
    // them.
    map.cells.clear();
    for (const std::u32string_view row : rows)
        map.cells.insert(map.cells.end(), row.begin(), row.end());
    return map;
}

EditorDocument doc_of(std::vector<std::u32string_view> rows, core::CustomMapKind kind) {
    return new_editor_document(1, "Mina", "", map_of(std::move(rows), kind));
}

EditorDocument blank_doc(int32_t width, int32_t height, core::CustomMapKind kind) {
    return new_editor_document(1, "Mina", "", core::new_blank_custom_map(kind, width, height));
}

}  // namespace dunavrel_client::editor::testing
