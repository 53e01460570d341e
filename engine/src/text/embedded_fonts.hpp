// The fonts compiled into the program (SIL Open Font Licence; licences beside them).
#pragma once

#include <cstdint>
#include <span>

namespace dunavrel_engine::text {

// Barlow Bold, the default UI font: TrueType bytes.
std::span<const uint8_t> barlow_bold_ttf();
// Russo One, the display font: TrueType bytes.
std::span<const uint8_t> russo_one_ttf();
// Barlow Medium, the face of the menu's quieter buttons: TrueType bytes.
std::span<const uint8_t> barlow_medium_ttf();

}  // namespace dunavrel_engine::text
