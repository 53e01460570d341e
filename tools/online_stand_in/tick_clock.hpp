// The clock of a room the stand-in steps in real time: a thread calling its tick 60 times a
// second until the clock goes, joined then.
#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>
#include <utility>

namespace dunavrel_stand_in {

class TickClock {
  public:
    // No thread: a room stepped by a test's clock.
    TickClock() = default;
    explicit TickClock(std::function<void()> tick) : tick_(std::move(tick)) {
        thread_ = std::thread([this] {
            using namespace std::chrono;
            const auto step = duration_cast<steady_clock::duration>(duration<double>(1.0 / 60.0));
            auto next = steady_clock::now();
            while (!stopping_) {
                next += step;
                std::this_thread::sleep_until(next);
                // A clock that fell behind (a loaded machine) catches up by skipping, not by
                // bursts.
                if (steady_clock::now() > next + 10 * step) next = steady_clock::now();
                tick_();
            }
        });
    }
    ~TickClock() { stop(); }
    TickClock(const TickClock&) = delete;
    TickClock& operator=(const TickClock&) = delete;

    // Ends the thread; the tick is not called again.
    void stop() {
        stopping_ = true;
        if (thread_.joinable()) thread_.join();
    }

  private:
    std::function<void()> tick_;
    std::atomic<bool> stopping_{false};
    std::thread thread_;
};

}  // namespace dunavrel_stand_in
