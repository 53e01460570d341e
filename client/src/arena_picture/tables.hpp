// The painter's colour and sprite tables: the player and team colours, the cave texture's tint
// and the corner lights' colour of each scenery theme, and the body sheet of each cosmetic row.
// Data only.
#pragma once

#include <array>
#include <cstdint>

#include "client/src/arena_picture/canvas.hpp"

namespace dunavrel_client::arena_picture {

// sRGB; the first four are also the slot colours of the modes other than battle royale.
inline constexpr std::array<Rgb, 8> TEAM_COLOURS = {{
    {0.84f, 0.25f, 0.25f},
    {0.24f, 0.47f, 0.86f},
    {0.27f, 0.67f, 0.31f},
    {0.66f, 0.33f, 0.78f},
    {244.0f / 255.0f, 142.0f / 255.0f, 36.0f / 255.0f},
    {36.0f / 255.0f, 188.0f / 255.0f, 198.0f / 255.0f},
    {244.0f / 255.0f, 128.0f / 255.0f, 186.0f / 255.0f},
    {228.0f / 255.0f, 230.0f / 255.0f, 238.0f / 255.0f},
}};

// sRGB multipliers of the cave texture, by theme 0-8 (paiol ... coracao).
inline constexpr std::array<Rgb, 9> CAVE_TINTS = {{
    {1.1f, 0.93f, 0.84f},
    {0.82f, 1.04f, 1.15f},
    {0.95f, 0.98f, 1.06f},
    {1.08f, 0.95f, 0.84f},
    {0.9f, 0.96f, 1.1f},
    {0.88f, 1.02f, 0.94f},
    {1.16f, 0.86f, 0.78f},
    {0.8f, 1.0f, 1.08f},
    {1.05f, 0.86f, 1.14f},
}};

// The corner lights' colour: row 0 no theme, row t + 1 theme t.
inline constexpr std::array<Rgb, 10> THEME_LIGHTS = {{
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

// Cosmetic rows 61-105: the skin sheet each wears (rows 0-60 wear their own).
inline constexpr std::array<uint8_t, 45> LATER_BODY_SETS = {
    0, 1,  2,  3, 0, 1, 2, 3, 4, 5, 0,  1,  2,  3,  0,  1,  2, 3,  4,  5, 6, 7,  8,
    9, 10, 11, 0, 1, 2, 3, 6, 4, 4, 61, 62, 63, 64, 65, 66, 7, 12, 13, 8, 5, 67,
};

// The frame offset in a sheet by facing (up, down, left, right).
inline constexpr std::array<uint64_t, 4> FACING_FRAMES = {16, 0, 32, 32};

}  // namespace dunavrel_client::arena_picture
