// Questions the views ask about the campaign's enemies.
#pragma once

#include <cstdint>

namespace dunavrel_core {

struct GameState;

// The enemy kind that stands in for a wall: its cell casts a wall's shadow.
inline constexpr uint8_t ENEMY_KIND_WALL_LIKE = 27;

// Whether an enemy of kind 27 stands on the cell (its fixed-point position lies in it); false
// outside campaign games.
[[nodiscard]] bool enemy_kind27_at(const GameState& game, int32_t col, int32_t row);

}  // namespace dunavrel_core
