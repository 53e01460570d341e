// The wall clock, for the few things the player's files stamp with the time of day.
#pragma once

#include <chrono>
#include <cstdint>

namespace dunavrel_client::common {

// Whole seconds since the Unix epoch; 0 before it.
[[nodiscard]] inline uint64_t unix_secs() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const auto secs = std::chrono::duration_cast<std::chrono::seconds>(now).count();
    return secs > 0 ? static_cast<uint64_t>(secs) : 0;
}

}  // namespace dunavrel_client::common
