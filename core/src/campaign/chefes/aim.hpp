// What the hand-coded bosses share: the way they turn to face a cell, how the difficulty
// stretches or shortens their timings, and their timed phases.
#pragma once

#include <cstdint>
#include <cstdlib>

#include "core/src/state/boss_state.hpp"
#include "core/src/state/kinds.hpp"

namespace dunavrel_core {

// The direction from one cell towards another: along the axis of the larger difference, so a
// tie between the two turns sideways.
[[nodiscard]] constexpr Direction direction_toward(CellXY from, CellXY to) {
    const int32_t dx = to.x - from.x;
    const int32_t dy = to.y - from.y;
    const int32_t ax = dx < 0 ? -dx : dx;
    const int32_t ay = dy < 0 ? -dy : dy;
    if (ax < ay) return dy >= 0 ? Direction::Down : Direction::Up;
    return dx >= 0 ? Direction::Right : Direction::Left;
}

// A timing at the difficulty (0 Easy, 1 Normal, 2 Hard): a quarter longer on Easy, 15 % shorter
// on Hard, in integer steps.
[[nodiscard]] constexpr uint16_t scaled_for_difficulty(uint16_t ticks, uint8_t difficulty) {
    if (difficulty == 0) return static_cast<uint16_t>(ticks + ticks / 4);
    if (difficulty == 2) return static_cast<uint16_t>(ticks - (ticks * 15u) / 100u);
    return ticks;
}

// A phase of `ticks` whose full length is the same.
[[nodiscard]] constexpr BossPhase timed_phase(BossPhaseTag tag, uint16_t ticks) {
    BossPhase p;
    p.tag = tag;
    p.ticks = ticks;
    p.total = ticks;
    return p;
}

}  // namespace dunavrel_core
