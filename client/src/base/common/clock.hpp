// The wall clock, for the few things the player's files stamp with the time of day, and the
// clock texts of a span of play.
#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "core/src/state/ticks.hpp"

namespace dunavrel_client::common {

// Whole seconds since the Unix epoch; 0 before it.
[[nodiscard]] inline uint64_t unix_secs() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const auto secs = std::chrono::duration_cast<std::chrono::seconds>(now).count();
    return secs > 0 ? static_cast<uint64_t>(secs) : 0;
}

// The whole seconds of play in `ticks`, a started second not counted.
[[nodiscard]] constexpr uint64_t whole_secs(uint64_t ticks) {
    return ticks / dunavrel_core::TICKS_PER_SECOND;
}

// "m:ss": the minutes in full and the seconds of `secs` (125 is "2:05", an hour "60:00").
[[nodiscard]] std::string clock_text(uint64_t secs);

// "m:ss" under an hour, "h:mm:ss" from an hour on (3725 is "1:02:05").
[[nodiscard]] std::string long_clock_text(uint64_t secs);

// "h:mm": the hours in full and the minutes of `secs`, the seconds dropped (3725 is "1:02").
[[nodiscard]] std::string hours_minutes_text(uint64_t secs);

}  // namespace dunavrel_client::common
