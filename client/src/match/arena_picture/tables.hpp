// The painter's tables: the cave texture's tint by scenery theme, the skin sheet of each
// cosmetic row and the frame of each facing. Data only.
#pragma once

#include <array>
#include <cstdint>

#include "client/src/match/arena_picture/canvas.hpp"

namespace dunavrel_client::arena_picture {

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

// Cosmetic rows 61-105: the skin sheet each wears (rows 0-60 wear their own).
inline constexpr std::array<uint8_t, 45> LATER_BODY_SETS = {
    0, 1,  2,  3, 0, 1, 2, 3, 4, 5, 0,  1,  2,  3,  0,  1,  2, 3,  4,  5, 6, 7,  8,
    9, 10, 11, 0, 1, 2, 3, 6, 4, 4, 61, 62, 63, 64, 65, 66, 7, 12, 13, 8, 5, 67,
};

// The frame offset in a sheet by facing (up, down, left, right).
inline constexpr std::array<uint64_t, 4> FACING_FRAMES = {16, 0, 32, 32};

}  // namespace dunavrel_client::arena_picture
