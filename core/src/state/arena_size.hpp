// The size of the standard arena.
#pragma once

#include <cstdint>

namespace dunavrel_core {

// The standard arena: every built-in arena, the gold-rush and paint grids, battle royale's final
// zone. Challenge maps may also be WIDE_ARENA_WIDTH wide.
inline constexpr int32_t ARENA_WIDTH = 15;
inline constexpr int32_t ARENA_HEIGHT = 13;
inline constexpr int32_t ARENA_CELLS = ARENA_WIDTH * ARENA_HEIGHT;
inline constexpr int32_t WIDE_ARENA_WIDTH = 21;

}  // namespace dunavrel_core
