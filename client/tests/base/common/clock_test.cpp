// The clock texts of a span of play, at the edges of a minute and of an hour.
#include "client/src/base/common/clock.hpp"

#include <gtest/gtest.h>

#include <array>
#include <string_view>

namespace dunavrel_client::common {
namespace {

struct ClockCase {
    uint64_t secs;
    std::string_view clock, long_clock, hours_minutes;
};

constexpr std::array<ClockCase, 7> CASES{{
    {0, "0:00", "0:00", "0:00"},
    {59, "0:59", "0:59", "0:00"},
    {60, "1:00", "1:00", "0:01"},
    {125, "2:05", "2:05", "0:02"},
    {3599, "59:59", "59:59", "0:59"},
    {3600, "60:00", "1:00:00", "1:00"},
    {3725, "62:05", "1:02:05", "1:02"},
}};

TEST(ClockText, MinutesHoursAndTheirEdges) {
    for (const ClockCase& c : CASES) {
        SCOPED_TRACE(c.secs);
        EXPECT_EQ(clock_text(c.secs), c.clock);
        EXPECT_EQ(long_clock_text(c.secs), c.long_clock);
        EXPECT_EQ(hours_minutes_text(c.secs), c.hours_minutes);
    }
}

TEST(ClockText, WholeSecondsDropAStartedSecond) {
    EXPECT_EQ(whole_secs(0), 0u);
    EXPECT_EQ(whole_secs(59), 0u);
    EXPECT_EQ(whole_secs(60), 1u);
    EXPECT_EQ(whole_secs(216'000), 3600u);
}

}  // namespace
}  // namespace dunavrel_client::common
