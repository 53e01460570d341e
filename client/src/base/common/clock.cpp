// The clock texts of a span of play.
#include "client/src/base/common/clock.hpp"

#include <fmt/format.h>

namespace dunavrel_client::common {

// Splits whole seconds by integer division and pads every field but the first to two digits, so
// 3599 reads "59:59" in the long form and 3600 "1:00:00".
std::string clock_text(uint64_t secs) {
    return fmt::format("{}:{:02}", secs / 60, secs % 60);
}

std::string long_clock_text(uint64_t secs) {
    if (secs < 3600) return clock_text(secs);
    return fmt::format("{}:{:02}:{:02}", secs / 3600, (secs % 3600) / 60, secs % 60);
}

std::string hours_minutes_text(uint64_t secs) {
    return fmt::format("{}:{:02}", secs / 3600, (secs % 3600) / 60);
}

}  // namespace dunavrel_client::common
