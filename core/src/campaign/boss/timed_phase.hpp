// The timed phases the hand-coded bosses start, and a pause stretched by the difficulty.
#pragma once

#include <algorithm>
#include <cstdint>

#include "core/src/state/boss_state.hpp"
#include "core/src/state/saturating.hpp"

namespace dunavrel_core {

// A phase of at least one tick, its full length as long as its ticks.
[[nodiscard]] inline BossPhase timed_boss_phase(BossPhaseTag tag, uint32_t ticks) {
    const auto t = saturating_cast<uint16_t>(std::max<uint32_t>(ticks, 1));
    return BossPhase{tag, t, t};
}

// A pause of `d` ticks a quarter longer on Easy (0) and 15 % shorter on Hard (2), in 16 bits.
[[nodiscard]] inline uint16_t scaled_boss_pause(uint8_t difficulty, uint16_t d) {
    constexpr uint8_t easy = 0;
    constexpr uint8_t hard = 2;
    if (difficulty == easy) return static_cast<uint16_t>(d + d / 4);
    if (difficulty == hard) return static_cast<uint16_t>(d - static_cast<uint16_t>(d * 15u) / 100);
    return d;
}

}  // namespace dunavrel_core
