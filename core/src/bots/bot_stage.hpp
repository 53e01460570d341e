// The bot stage of the tick: every living bot, in slot order, writes its input byte and its
// memory for the player stage to read.
#pragma once

#include <cstdint>

namespace dunavrel_core {

struct GameState;

void bot_stage(GameState& game);

// The input byte with up and down, left and right traded, as the Reverse curse trades them.
[[nodiscard]] constexpr uint8_t swap_directions(uint8_t input) {
    const auto bit = [input](int b) { return (input >> b) & 1; };
    return static_cast<uint8_t>((input & 0xF0) | bit(0) << 1 | bit(1) | bit(2) << 3 | bit(3) << 2);
}

}  // namespace dunavrel_core
