// The direction tables every enemy rule turns by, indexed by direction 0-3 (up, down, left,
// right). Steps and reversal are the core's own (dir_dx, dir_dy, opposite).
#pragma once

#include <array>
#include <cstdint>

#include "core/src/state/kinds.hpp"

namespace dunavrel_core {

inline constexpr std::array<Direction, 4> CLOCKWISE_TURN{Direction::Right, Direction::Left,
                                                         Direction::Up, Direction::Down};
inline constexpr std::array<Direction, 4> COUNTER_CLOCKWISE_TURN{Direction::Left, Direction::Right,
                                                                 Direction::Down, Direction::Up};

// Whether the tables have an entry for the byte (None and stray bytes have none).
[[nodiscard]] constexpr bool has_direction_entry(Direction d) {
    return static_cast<uint8_t>(d) < 4;
}

// None for a byte without an entry.
[[nodiscard]] constexpr Direction turn_clockwise(Direction d) {
    return has_direction_entry(d) ? CLOCKWISE_TURN[static_cast<uint8_t>(d)] : Direction::None;
}
[[nodiscard]] constexpr Direction turn_counter_clockwise(Direction d) {
    return has_direction_entry(d) ? COUNTER_CLOCKWISE_TURN[static_cast<uint8_t>(d)]
                                  : Direction::None;
}

// The two directions across a direction: left then right of a vertical one, up then down of a
// horizontal one.
[[nodiscard]] constexpr std::array<Direction, 2> perpendicular_pair(Direction d) {
    return is_vertical(d) ? std::array{Direction::Left, Direction::Right}
                          : std::array{Direction::Up, Direction::Down};
}

}  // namespace dunavrel_core
