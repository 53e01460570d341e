// Keys of the map editor's texts.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>

namespace dunavrel_client::texts {

enum class EditorText : uint8_t {
    DraftLimit = 0,
    CopySuffix,  // put in parentheses after the name of a remixed map
    DraftDidNotOpen,
};

// One past the last key; a key added at the end takes its place here.
inline constexpr std::size_t EDITOR_TEXT_COUNT =
    std::to_underlying(EditorText::DraftDidNotOpen) + 1;

}  // namespace dunavrel_client::texts
