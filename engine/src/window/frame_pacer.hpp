// The beat that holds the frame loop to the display's rate when vertical sync does not.
#pragma once

#include <chrono>

namespace dunavrel_engine::window {

// Without vertical sync a swap returns at once and the loop would spin, redrawing a still
// picture as fast as the CPU allows. The pacer keeps a beat of one frame per `period` and says,
// after each present, how long to wait for the next beat. Time is handed in, so the beat can be
// followed without a clock.
class FramePacer {
  public:
    using Clock = std::chrono::steady_clock;

    explicit FramePacer(Clock::duration period) : period_(period) {}

    // The period of a display that refreshes `hz` times a second; 60 Hz when unknown (0 or less).
    [[nodiscard]] static Clock::duration period_of(int hz) {
        return std::chrono::duration_cast<Clock::duration>(std::chrono::seconds(1)) /
               (hz > 0 ? hz : 60);
    }

    [[nodiscard]] Clock::duration period() const { return period_; }

    // Called after a present at `now`: the wait before the next frame starts. Beats follow the
    // ideal times, so a late wake-up shortens the next wait, and a frame that overran its beat by
    // less than a beat goes at once with the beats kept where they were: a quicker frame after it
    // catches the lost time up, and frames that take about a beat, some a little more and some a
    // little less, keep the display's rate. A frame a whole beat or more late restarts the beat
    // at `now` instead of rushing frames out to catch up. The first present goes at once and
    // starts the beat: there is no frame before it to keep a beat with, and the frame after it
    // shows it (a frame handed to the driver is shown as the next one starts).
    [[nodiscard]] Clock::duration wait_after(Clock::time_point now) {
        if (!started_) {
            started_ = true;
            next_ = now;
            return Clock::duration::zero();
        }
        next_ += period_;
        if (next_ <= now) {
            if (now - next_ >= period_) next_ = now;
            return Clock::duration::zero();
        }
        return next_ - now;
    }

  private:
    Clock::duration period_;
    // The start of the next beat, once the first present has set the beat going.
    Clock::time_point next_{};
    bool started_ = false;
};

}  // namespace dunavrel_engine::window
