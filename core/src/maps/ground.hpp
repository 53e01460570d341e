// The palette names of the layout characters, layout cell names, and the ground comparison a
// layout variant must pass.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/src/state/layout.hpp"

namespace dunavrel_core {

// The palette name of a layout character in language 0 Portuguese, 1 English, 2 (and above)
// Spanish; "?" for a character outside the palette.
[[nodiscard]] std::string_view legend_char_name(uint8_t language, char32_t c);

// A layout cell as messages name it: "Free", "Belt(2)" (the parameter for the kinds that have
// one).
[[nodiscard]] std::string layout_cell_name(LayoutCell cell);

// None when `variant` only changes the ground of `base` (same size, same spawns, each cell of
// the same ground class, crystals unturned); else the message of the first difference.
[[nodiscard]] std::optional<std::string> same_ground_as(const Layout& base, const Layout& variant);

}  // namespace dunavrel_core
