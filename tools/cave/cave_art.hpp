// The cave texture's painter: tileable rock in the game's stone palette, lit from the top left.
#pragma once

#include <cstdint>
#include <vector>

namespace dunavrel_tools::cave {

// RGBA8 rows from the top, side x side, wrapping seamlessly on both axes. The same seed
// paints the same pixels.
std::vector<uint8_t> paint_cave(uint32_t side, uint64_t seed);

}  // namespace dunavrel_tools::cave
