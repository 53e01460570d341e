// The frame pacer's beat and the still picture's rests, followed on made-up times.
#include "engine/src/window/frame_pacer.hpp"
#include "engine/src/window/still_rest.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace dunavrel_engine::window {
namespace {

using std::chrono::milliseconds;
using Clock = FramePacer::Clock;

// Steps two timing objects through fixed tables of made-up moments and compares every answer, so
// no test sleeps or reads a real clock. The pacer is asked after each present how long to wait;
// the rest tracker is told of each frame, changed or still, and answers whether the loop may rest.
// Both remember earlier calls, so the rows of a table form one history: moving, adding or dropping
// a row changes what the later rows should expect.
TEST(FramePacer, PeriodFollowsTheRefreshRateWithSixtyWhenUnknown) {
    EXPECT_EQ(FramePacer::period_of(60), std::chrono::nanoseconds(16'666'666));
    EXPECT_EQ(FramePacer::period_of(0), FramePacer::period_of(60));
    EXPECT_EQ(FramePacer::period_of(-1), FramePacer::period_of(60));
    EXPECT_EQ(FramePacer::period_of(144), std::chrono::nanoseconds(6'944'444));
    EXPECT_EQ(FramePacer::period_of(50), milliseconds(20));
}

// Each step: when a present ends (ms after the first), and the wait the pacer asks for.
TEST(FramePacer, KeepsOneFramePerBeatCatchesASmallOverrunUpAndRestartsAfterALargeOne) {
    struct Step {
        const char* what;
        int present_ms;
        int wait_ms;
    };
    // With a 20 ms beat, the present at 63 is 3 ms past the beat at 60 and waits 17, to 80. The
    // next beat is 100, so the present at 125 is 25 ms late and becomes the new beat; 131 then
    // waits 14, to 145. A smaller overrun moves nothing: 209 is 4 ms past 205, and 216 still waits
    // 9, to 225.
    const std::vector<Step> steps = {
        {"the first present goes at once and starts the beat", 0, 0},
        {"the frame after it, drawn in 5 ms, waits the rest of its beat", 5, 15},
        {"a frame that drew for 5 ms waits the rest", 25, 15},
        {"a frame on time waits a whole beat", 40, 20},
        {"a late wake-up shortens the next wait", 63, 17},
        {"a frame a whole beat or more late goes at once", 125, 0},
        {"and the beat starts again from it", 131, 14},
        {"a present right on the beat goes at once", 165, 0},
        {"then a whole beat", 165, 20},
        {"a frame 4 ms over its beat goes at once", 209, 0},
        {"and the beats stay where they were, so a quick frame catches up", 216, 9},
        {"frames a little over and a little under keep the beat: over", 248, 0},
        {"under", 260, 5},
        {"a frame over its beat, 15 ms behind", 300, 0},
        {"one more over puts it a whole beat behind: the beat restarts", 326, 0},
        {"from that present", 329, 17},
    };
    FramePacer pacer(milliseconds(20));
    const Clock::time_point start{};
    for (const Step& s : steps) {
        // One call per row, since a call moves the beat on: the two rows at 165 get 0 and then 20.
        EXPECT_EQ(pacer.wait_after(start + milliseconds(s.present_ms)), milliseconds(s.wait_ms))
            << s.what;
    }
}

// Each step: a frame at `at_ms` that showed something new or not, the change it expects next
// (ms from it; -1 for never, 0 for any moment) and whether the loop may rest after it.
struct StillStep {
    const char* what;
    int at_ms;
    bool shown;
    int next_ms;
    bool rests;
};

void follow(const std::vector<StillStep>& steps) {
    StillRest still(milliseconds(10));
    const Clock::time_point start{};
    for (const StillStep& s : steps) {
        // The longest duration stands for never, as a negative number of milliseconds would name a
        // moment in the past.
        const Clock::duration next =
            s.next_ms < 0 ? Clock::duration::max() : Clock::duration(milliseconds(s.next_ms));
        const Clock::time_point at = start + milliseconds(s.at_ms);
        EXPECT_EQ(s.shown ? still.shown(at, next) : still.still(at, next), s.rests) << s.what;
    }
}

TEST(StillRest, KeepsTheBeatAfterAChangeNobodyAnnouncedThenRests) {
    std::vector<StillStep> steps = {{"a change that says nothing of the next", 0, true, -1, false}};
    // Stops one short of BEATS, because the still frame that completes the count is the first
    // allowed to rest and has its own row.
    for (int beat = 1; beat < static_cast<int>(StillRest::BEATS); ++beat)
        steps.push_back({"a still beat soon after it", beat * 10, false, -1, false});
    steps.push_back({"the last still beat rests", 60, false, -1, true});
    steps.push_back({"and so does every one after it", 160, false, -1, true});
    steps.push_back({"until a change nobody announced", 170, true, -1, false});
    steps.push_back({"which keeps the beat again", 180, false, -1, false});
    follow(steps);
}

TEST(StillRest, AnAnnouncedStepRestsFromItsFirstStillFrame) {
    std::vector<StillStep> steps = {{"the screen opens", 0, true, 125, false}};
    // Each still frame names the same moment again, 125, by counting down to it. The announcement
    // does not shorten the first beats: the opening itself was announced by nothing, so the full
    // count must pass.
    for (int beat = 1; beat <= static_cast<int>(StillRest::BEATS); ++beat)
        steps.push_back({"its first beats", beat * 10, false, 125 - beat * 10,
                         beat == static_cast<int>(StillRest::BEATS)});
    // A change counts as announced when it comes close to the moment last named. The frame at 135
    // names 250, and 252 passes; the one at 262 names 377, and 372 passes at half a 10 ms beat
    // early. The one at 382 names 497, so a change at 400 is a surprise.
    const std::vector<StillStep> then = {
        {"the step shows when it was announced, and rests", 125, true, 125, true},
        {"and so does a still frame after it", 135, false, 115, true},
        {"a step shown a little late", 252, true, 125, true},
        {"still rests after it", 262, false, 115, true},
        {"half a beat early is the announced step", 372, true, 125, true},
        {"so it rests too", 382, false, 115, true},
        {"a change before the announced moment was not announced", 400, true, 100, false},
        {"so the beat is kept after it", 410, false, 90, false},
    };
    steps.insert(steps.end(), then.begin(), then.end());
    follow(steps);
}

TEST(StillRest, InputHeldOrNeverAnnouncesNoMoment) {
    std::vector<StillStep> steps = {{"the screen opens", 0, true, 100, false}};
    // Beats before 50 ms name the moment 100; from 50 on they pass 0. The full count of still
    // beats still ends in a rest.
    for (int beat = 1; beat <= static_cast<int>(StillRest::BEATS); ++beat)
        steps.push_back({"its first beats", beat * 10, false, beat * 10 < 50 ? 100 - beat * 10 : 0,
                         beat == static_cast<int>(StillRest::BEATS)});
    const std::vector<StillStep> then = {
        {"a key held: a change at any moment is not one announced", 70, true, 0, false},
        {"the beat is kept", 80, false, -1, false},
    };
    steps.insert(steps.end(), then.begin(), then.end());
    follow(steps);
}

}  // namespace
}  // namespace dunavrel_engine::window
