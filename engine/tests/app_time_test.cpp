// Clocks and the fixed loop under manual time.
#include "engine/src/app/time.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/src/app/plugins.hpp"

namespace dunavrel_engine {
namespace {

// Feeds an app frame lengths chosen by hand, then checks how many fixed steps follow, in which
// order they run and what the clocks read afterwards. Four small systems write their traces into
// one shared resource, which the setup adds to the app together with them. An update runs the
// schedules, and the test then reads the trace and the clocks back from the world. As time is
// handed in, leftovers can be compared to the nanosecond.
struct Steps {
    int count = 0;
    std::vector<std::string> order;
    std::vector<int64_t> elapsed_ns;
};
void fixed_pre(SystemCtx& c) {
    c.world().resource_mut<Steps>()->order.push_back("pre");
}
// Stores the fixed clock as a step sees it, not as the frame leaves it, so two steps in one frame
// give two different values.
void fixed_step(SystemCtx& c) {
    Mut<Steps> s = c.world().resource_mut<Steps>();
    ++s->count;
    s->order.push_back("step");
    s->elapsed_ns.push_back(c.world().resource<FixedTime>().elapsed.count());
}
void fixed_post(SystemCtx& c) {
    c.world().resource_mut<Steps>()->order.push_back("post");
}
void time_update(SystemCtx& c) {
    c.world().resource_mut<Steps>()->order.push_back("update");
}

void time_setup(App& app) {
    app.add_plugins<&headless_plugins>();
    app.init_resource<Steps>();
    app.add_systems(FixedPreUpdate, system<&fixed_pre>());
    app.add_systems(FixedUpdate, system<&fixed_step>());
    app.add_systems(FixedPostUpdate, system<&fixed_post>());
    app.add_systems(Update, system<&time_update>());
}

constexpr int64_t STEP = 16'666'667;

TEST(AppTime, FixedLoopRunsOneStepPerWholeTimestep) {
    struct Case {
        const char* name;
        std::vector<int64_t> deltas_ns;
        std::vector<int> steps;  // per frame
        int64_t overstep_ns;     // after the last frame
    };
    // At 120 Hz two frames give 16'666'668 ns, one step and 1 ns over, so four frames leave 2. The
    // capped second counts as 250'000'000 ns: 14 steps take 233'333'338 and the remaining
    // 16'666'662 is 5 ns short of a fifteenth.
    const Case cases[] = {
        {"exactly 60 Hz", {STEP, STEP, STEP}, {1, 1, 1}, 0},
        {"120 Hz", {8'333'334, 8'333'334, 8'333'334, 8'333'334}, {0, 1, 0, 1}, 2},
        {"30 Hz", {2 * STEP, 2 * STEP}, {2, 2}, 0},
        {"nothing passes", {0, 0}, {0, 0}, 0},
        {"a long frame is capped at 250 ms", {1'000'000'000}, {14}, 250'000'000 - 14 * STEP},
        {"200 ms is under the cap", {200'000'000}, {11}, 200'000'000 - 11 * STEP},
        {"the remainder carries over", {STEP - 1, 1, STEP + 5}, {0, 1, 1}, 5},
    };
    for (const Case& c : cases) {
        App app;
        time_setup(app);
        std::vector<int> steps;
        for (const int64_t d : c.deltas_ns) {
            // The counter runs on through the whole case, so the difference gives this frame's
            // steps.
            const int before = app.world().resource<Steps>().count;
            update_by(app, Duration{d});
            steps.push_back(app.world().resource<Steps>().count - before);
        }
        EXPECT_EQ(steps, c.steps) << c.name;
        EXPECT_EQ(app.world().resource<FixedTime>().overstep.count(), c.overstep_ns) << c.name;
    }
}

TEST(AppTime, FixedSchedulesRunInOrderWithTheStepsElapsedTime) {
    App app;
    time_setup(app);
    // Two whole steps and 3 ns: both rounds of the fixed schedules must end before Update runs
    // once.
    update_by(app, Duration{2 * STEP + 3});
    const Steps& s = app.world().resource<Steps>();
    EXPECT_EQ(s.order,
              (std::vector<std::string>{"pre", "step", "post", "pre", "step", "post", "update"}));
    EXPECT_EQ(s.elapsed_ns, (std::vector<int64_t>{STEP, 2 * STEP}));
    const FixedTime& fixed = app.world().resource<FixedTime>();
    EXPECT_FLOAT_EQ(fixed.overstep_fraction(), 3e-9f / (STEP * 1e-9f));
}

TEST(AppTime, PausingStopsFrameAndFixedTimeButNotRealTime) {
    App app;
    time_setup(app);
    update_by(app, Duration{STEP});
    app.world().resource_mut<FrameTime>()->paused = true;
    // Five steps' worth lies under the 250 ms cap, so the missing steps come from the pause alone.
    update_by(app, Duration{5 * STEP});
    EXPECT_EQ(app.world().resource<Steps>().count, 1);
    EXPECT_EQ(app.world().resource<FrameTime>().delta.count(), 0);
    EXPECT_EQ(app.world().resource<FrameTime>().elapsed.count(), STEP);
    EXPECT_EQ(app.world().resource<RealTime>().delta.count(), 5 * STEP);
    EXPECT_EQ(app.world().resource<RealTime>().elapsed.count(), 6 * STEP);
    // Real time is never capped either.
    update_by(app, Duration{2'000'000'000});
    EXPECT_DOUBLE_EQ(app.world().resource<RealTime>().elapsed_secs_f64(), 2.0 + 6 * STEP * 1e-9);
}

TEST(AppTime, SecondsAreWholeSecondsPlusNanoseconds) {
    EXPECT_EQ(secs_f32(Duration{1'500'000'000}), 1.0f + 0.5f);
    EXPECT_EQ(secs_f32(Duration{STEP}), static_cast<float>(STEP) / 1e9f);
    // A float near 3 would lose the single nanosecond; a double keeps it.
    EXPECT_EQ(secs_f64(Duration{3'000'000'001}), 3.0 + 1e-9);
}

}  // namespace
}  // namespace dunavrel_engine
