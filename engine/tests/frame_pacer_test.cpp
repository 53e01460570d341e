// The frame pacer's beat, followed on made-up times.
#include "engine/src/window/frame_pacer.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace dunavrel_engine::window {
namespace {

using std::chrono::milliseconds;
using Clock = FramePacer::Clock;

TEST(FramePacer, PeriodFollowsTheRefreshRateWithSixtyWhenUnknown) {
    EXPECT_EQ(FramePacer::period_of(60), std::chrono::nanoseconds(16'666'666));
    EXPECT_EQ(FramePacer::period_of(0), FramePacer::period_of(60));
    EXPECT_EQ(FramePacer::period_of(-1), FramePacer::period_of(60));
    EXPECT_EQ(FramePacer::period_of(144), std::chrono::nanoseconds(6'944'444));
    EXPECT_EQ(FramePacer::period_of(50), milliseconds(20));
}

// Each step: when a present ends (ms after the first), and the wait the pacer asks for.
TEST(FramePacer, KeepsOneFramePerBeatAndRestartsTheBeatAfterAnOverrun) {
    struct Step {
        const char* what;
        int present_ms;
        int wait_ms;
    };
    const std::vector<Step> steps = {
        {"the first present starts the beat", 0, 20},
        {"a frame that drew for 5 ms waits the rest", 25, 15},
        {"a frame on time waits a whole beat", 40, 20},
        {"a late wake-up shortens the next wait", 63, 17},
        {"a frame that missed its beat goes at once", 105, 0},
        {"and the beat starts again from it", 111, 14},
        {"a present right on the beat goes at once", 145, 0},
        {"then a whole beat", 145, 20},
    };
    FramePacer pacer(milliseconds(20));
    const Clock::time_point start{};
    for (const Step& s : steps) {
        EXPECT_EQ(pacer.wait_after(start + milliseconds(s.present_ms)), milliseconds(s.wait_ms))
            << s.what;
    }
}

}  // namespace
}  // namespace dunavrel_engine::window
