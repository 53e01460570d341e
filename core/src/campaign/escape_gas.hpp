// The escape gas of a `fuga` level: from which side it comes and how many columns it holds.
#pragma once

#include <cstdint>
#include <optional>

namespace dunavrel_core {

struct GameState;

struct EscapeFront {
    uint8_t side = 0;     // 0 from the left edge, 1 from the right
    int32_t columns = 0;  // columns the gas holds now, at most the grid width
    friend bool operator==(const EscapeFront&, const EscapeFront&) = default;
};

// Present only on a campaign level whose objective is `fuga` and whose definition is found.
[[nodiscard]] std::optional<EscapeFront> escape_front(const GameState& game);

// Whether column `col` already lies in the gas of `front`.
[[nodiscard]] constexpr bool column_in_gas(const EscapeFront& front, int32_t col, int32_t width) {
    return front.side == 0 ? col < front.columns : col >= width - front.columns;
}

// Whether the escape gas covers column `col` of the game's grid now.
[[nodiscard]] bool in_escape_gas(const GameState& game, int32_t col);

}  // namespace dunavrel_core
