// Documents made from rows of map characters, for the editor's tests (made in doc_rig.cpp).
#pragma once

#include <string_view>
#include <vector>

#include "client/src/maps/editor/editor.hpp"
#include "core/src/maps/custom/doc.hpp"
#include "core/src/maps/custom/new.hpp"
#include "core/src/state/utf8.hpp"

namespace dunavrel_client::editor::testing {

namespace core = dunavrel_core;

core::CustomMapDoc map_of(std::vector<std::u32string_view> rows,
                          core::CustomMapKind kind = core::CustomMapKind::Arena);

EditorDocument doc_of(std::vector<std::u32string_view> rows,
                      core::CustomMapKind kind = core::CustomMapKind::Arena);

// A blank map of '.' cells.
EditorDocument blank_doc(int32_t width = 15, int32_t height = 13,
                         core::CustomMapKind kind = core::CustomMapKind::Arena);

inline char32_t at(const EditorDocument& doc, int32_t x, int32_t y) {
    return doc.map.cells[static_cast<size_t>(x + doc.map.width * y)];
}

}  // namespace dunavrel_client::editor::testing
