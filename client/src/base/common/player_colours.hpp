// The players' colours, sRGB: rows 0-3 the four players, rows 4-7 the further battle-royale
// teams. Outfits, rings, markers and the HUD tint with them (the arena's `player_colour_row`
// picks the row), and the crew's overalls on the campaign map. Data only.
#pragma once

#include <array>

namespace dunavrel_client::common {

inline constexpr std::array<std::array<float, 3>, 8> PLAYER_COLOURS = {{
    {0.84f, 0.25f, 0.25f},
    {0.24f, 0.47f, 0.86f},
    {0.27f, 0.67f, 0.31f},
    {0.66f, 0.33f, 0.78f},
    {244.0f / 255.0f, 142.0f / 255.0f, 36.0f / 255.0f},
    {36.0f / 255.0f, 188.0f / 255.0f, 198.0f / 255.0f},
    {244.0f / 255.0f, 128.0f / 255.0f, 186.0f / 255.0f},
    {228.0f / 255.0f, 230.0f / 255.0f, 238.0f / 255.0f},
}};

}  // namespace dunavrel_client::common
