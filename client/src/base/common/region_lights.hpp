// The colour the lamps of each region of the mine shine in, shared by the arena's lights and the
// campaign map's lamps so that a region's tunnels and its levels glow alike. Data only.
#pragma once

#include <array>
#include <cstdint>

namespace dunavrel_client::common {

// Red, green, blue: row 0 the old mine outside every region (scenery theme 255), then the
// regions 0-8 in the order of their trick kinds.
inline constexpr std::array<std::array<float, 3>, 10> REGION_LAMP_COLOURS = {{
    {1.0f, 0.72f, 0.38f},
    {1.0f, 0.67f, 0.27f},
    {0.35f, 0.78f, 0.94f},
    {1.0f, 0.75f, 0.24f},
    {1.0f, 0.71f, 0.35f},
    {1.0f, 0.31f, 0.27f},
    {0.75f, 0.88f, 1.0f},
    {1.0f, 0.47f, 0.16f},
    {0.43f, 1.0f, 0.71f},
    {1.0f, 0.86f, 0.35f},
}};

// The lamps' colour of a scenery theme or region 0-8; any other value is the old mine's.
constexpr const std::array<float, 3>& region_lamp_colour(uint8_t theme) {
    const std::size_t row = static_cast<uint8_t>(theme + 1);
    return row < REGION_LAMP_COLOURS.size() ? REGION_LAMP_COLOURS[row] : REGION_LAMP_COLOURS[0];
}

}  // namespace dunavrel_client::common
