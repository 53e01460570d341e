// The rules' clock: ticks of play and the seconds they make.
#pragma once

#include <cstdint>

namespace dunavrel_core {

// Ticks of play in one second of the rules.
inline constexpr uint32_t TICKS_PER_SECOND = 60;

// Whole seconds that `ticks` still take, a started second counting whole (the clocks' rounding).
[[nodiscard]] constexpr uint32_t ceil_seconds(uint32_t ticks) {
    return (ticks + TICKS_PER_SECOND - 1) / TICKS_PER_SECOND;
}

}  // namespace dunavrel_core
