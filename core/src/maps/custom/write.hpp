// The canonical text of a custom map: one key order, one spacing, no default-valued key.
#pragma once

#include <string>

#include "core/src/maps/custom/doc.hpp"

namespace dunavrel_core {

// The 62 legend keys the canonical text gives the distinct actor kinds, in order; further kinds
// get "?", and such a text does not read back (compiling refuses those documents).
inline constexpr std::string_view LEGEND_KEY_ALPHABET =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

// The canonical text of a document. Equal documents give byte-identical texts, and so do texts
// that read into equal documents. Never fails.
[[nodiscard]] std::string write_custom_map(const CustomMapDoc& doc);

}  // namespace dunavrel_core
