// When the loop may rest while the picture stays still, rather than keep the display's beat.
#pragma once

#include <chrono>

namespace dunavrel_engine::window {

// What changes by itself without saying when (an animation that does not announce its steps,
// what an input set going) is caught by keeping the display's beat for `BEATS` still frames
// after a frame that showed something nobody announced: whatever changes at least that often
// keeps the beat. A frame that shows its change at or after the moment the frame before it
// announced (`StillWake`) restarts no count, so a screen whose only motion is announced rests
// from the step's own frame until its next step instead of running six beats at the display's
// rate. Time is handed in, so the rule can be followed without a clock.
class StillRest {
  public:
    using Clock = std::chrono::steady_clock;

    // Still frames at the display's beat after a change nobody announced.
    static constexpr unsigned BEATS = 6;

    explicit StillRest(Clock::duration period) : period_(period) {}

    // A frame presented at `now` showed something new. `next_change` is how soon after it the
    // frame's systems expect the picture to change by itself: `max` for never, zero or less
    // for any moment (input held), neither of which announces a moment. Whether the loop may
    // rest after it: an announced step needs no still frame after it to find that nothing else
    // moves.
    [[nodiscard]] bool shown(Clock::time_point now, Clock::duration next_change) {
        // Half a beat early still counts: the frame that shows a step is timed from its start.
        if (now + period_ / 2 < expected_) beats_ = 0;
        expect(now, next_change);
        return beats_ >= BEATS;
    }

    // A frame at `now` showed nothing new, `next_change` as for `shown`: whether the loop may
    // rest now.
    [[nodiscard]] bool still(Clock::time_point now, Clock::duration next_change) {
        if (beats_ < BEATS) ++beats_;
        expect(now, next_change);
        return beats_ >= BEATS;
    }

  private:
    void expect(Clock::time_point now, Clock::duration next_change) {
        const bool announced =
            next_change > Clock::duration::zero() && next_change < Clock::time_point::max() - now;
        expected_ = announced ? now + next_change : Clock::time_point::max();
    }

    Clock::duration period_;
    // When the picture was last said to change next; `max` when no moment was announced.
    Clock::time_point expected_ = Clock::time_point::max();
    unsigned beats_ = 0;  // still frames since a change nobody announced, up to BEATS
};

}  // namespace dunavrel_engine::window
