// The gas front of an escape level: the side it comes from and the columns it has taken.
#pragma once

#include <cstdint>

namespace dunavrel_core {

struct GameState;

enum class EscapeSide : uint8_t { Left = 0, Right = 1, None = 2 };

struct EscapeFront {
    EscapeSide side = EscapeSide::None;
    int32_t columns = 0;  // 0 before the gas starts; at most the arena's width
    friend bool operator==(const EscapeFront&, const EscapeFront&) = default;
};

// The front at the game's tick; side None outside escape levels.
[[nodiscard]] EscapeFront escape_front(const GameState& game);

// Whether the escape gas covers column `x`.
[[nodiscard]] bool in_escape_gas(const GameState& game, int32_t x);

}  // namespace dunavrel_core
