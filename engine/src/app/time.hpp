// Clocks in integer nanoseconds: real time, frame time (pausable, capped) and the fixed step.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

namespace dunavrel_engine {

class App;
class SystemCtx;
class World;

using Duration = std::chrono::nanoseconds;

// 1/60 s rounded to the nanosecond; also the per-frame delta of film runs.
inline constexpr Duration FIXED_TIMESTEP{16'666'667};
inline constexpr Duration MAX_FRAME_DELTA{250'000'000};

// Seconds as a float: whole seconds plus nanoseconds / 10^9, each converted on its own.
float secs_f32(Duration d);
double secs_f64(Duration d);

// Time as it passes, never paused or capped.
struct RealTime {
    Duration delta{0};
    Duration elapsed{0};
    float delta_secs() const { return secs_f32(delta); }
    double elapsed_secs_f64() const { return secs_f64(elapsed); }
};

// The frame clock that gameplay follows: stops while paused; one frame's delta is capped at
// `max_delta`, so a long stall does not flood the fixed loop.
struct FrameTime {
    Duration delta{0};
    Duration elapsed{0};
    Duration max_delta = MAX_FRAME_DELTA;
    bool paused = false;
    float delta_secs() const { return secs_f32(delta); }
    double elapsed_secs_f64() const { return secs_f64(elapsed); }
};

// The fixed-step clock. Each frame adds the frame delta to `overstep`; the fixed schedules run
// once for every whole `timestep` in it. Inside them `elapsed` is the time of that step.
struct FixedTime {
    Duration timestep = FIXED_TIMESTEP;
    Duration overstep{0};
    Duration elapsed{0};
    // overstep / timestep, each taken in seconds as a float.
    float overstep_fraction() const { return secs_f32(overstep) / secs_f32(timestep); }
    float timestep_secs() const { return secs_f32(timestep); }
    double elapsed_secs_f64() const { return secs_f64(elapsed); }
};

// Where a frame's raw delta comes from: the steady clock (0 on the first frame), or a manual
// delta applied on every frame (headless apps, tests and film runs).
struct TimeSource {
    enum class Kind { Clock, Manual };
    Kind kind = Kind::Clock;
    Duration manual_delta = FIXED_TIMESTEP;
    std::optional<std::chrono::steady_clock::time_point> last_instant;
};

// First: advances the three clocks by this frame's delta.
void update_time(SystemCtx& ctx);

// Clocks driven by the steady clock.
void time_plugin(App& app);
// Clocks driven by TimeSource::manual_delta (default FIXED_TIMESTEP per frame).
void manual_time_plugin(App& app);

// From the next frame on, the clocks advance by exactly FIXED_TIMESTEP a frame (the films' fixed
// step); nothing without a TimeSource.
void use_fixed_step(World& world);

// Sets the manual delta (kept for later frames too) and runs one frame.
void update_by(App& app, Duration delta);

}  // namespace dunavrel_engine
