// What the core's step relies on in a match state beyond the table checks of the decoder: a
// start cell for every player, paint lists of one entry a cell, and every signed position,
// cell, count and score small enough that the fixed-point arithmetic of a step cannot overflow.
// A decoded state that passes steps without a fault; the decoder refuses one that does not.
#pragma once

#include <cstdint>
#include <optional>

#include "core/src/state/game.hpp"

namespace dunavrel_protocol {

// The bound of every signed value of a state the step takes: positions are cells times 256,
// and a cell of at most 2^12 keeps every sum and product of two of them inside 32 bits.
inline constexpr int32_t STEPPABLE_VALUE_MAX = 1 << 20;
// The most players a battle-royale round starts (its generated arena has a start for each).
inline constexpr uint8_t STEPPABLE_ROYALE_PLAYERS = 32;

// The 1-based wire value of the first thing the step could not take, or none. `spawns` must
// already hold the round's start cells the core's way (`round_spawns`).
// Only the values whose bit (1 << (n - 1) for value n) is set in `values` are walked; the start
// cells are always checked.
inline constexpr uint32_t EVERY_STATE_VALUE = (1u << 26) - 1;
[[nodiscard]] std::optional<uint8_t> unsteppable_value(const dunavrel_core::GameState& game,
                                                       uint32_t values = EVERY_STATE_VALUE);

}  // namespace dunavrel_protocol
