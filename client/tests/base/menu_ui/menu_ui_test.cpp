// The pulse and the frame animation of the menus' pictures, with manual time.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <limits>

#include "client/src/base/assets/assets.hpp"
#include "client/src/base/common/common.hpp"
#include "client/src/base/menu_ui/menu_ui.hpp"
#include "client/tests/support/ui_app.hpp"
#include "engine/src/app/state.hpp"
#include "engine/src/app/time.hpp"
#include "engine/src/window/still_wake.hpp"

namespace dunavrel_client::menu_ui {
namespace {

namespace ui = dunavrel_engine::ui;
using common::AppState;
using dunavrel_engine::Entity;
using dunavrel_engine::render::LinearColor;
using std::chrono::nanoseconds;

// How many image nodes were marked changed in the last frame.
struct ChangedImages {
    // Overwritten by every run of count_changed_images, never added to, so a test reads the figure
    // of the latest step alone.
    size_t count = 0;
};

// Runs in the Last schedule, after the frame's other work, so that a node written earlier in the
// same frame is already marked when it is counted.
void count_changed_images(dunavrel_engine::SystemCtx& ctx) {
    size_t n = 0;
    // The node is read as const, because the count must not itself touch what it measures.
    for (auto item : ctx.query<const ui::ImageNode>().changed<ui::ImageNode>()) {
        (void)item;
        ++n;
    }
    ctx.resource_mut<ChangedImages>()->count = n;
}

// An app in the Menu state with the plugin under test and the change counter. ChangedImages has to
// be inserted before the first step, since the counting system uses the resource without checking
// that it exists.
struct AnimApp : test_support::UiApp {
    AnimApp() {
        app.init_state(AppState::Menu);
        app.add_plugins<&plugin>();
        app.world().insert_resource(ChangedImages{});
        app.add_systems(dunavrel_engine::Last, dunavrel_engine::system<&count_changed_images>());
    }
    // Each entity gets a node and an image, plus whatever the test passes in; with no arguments it
    // is a plain picture, useful as a control.
    Entity spawn(auto&&... components) {
        return world().spawn(ui::Node{}, ui::ImageNode{}, components...).id();
    }
    void step(nanoseconds delta) { dunavrel_engine::update_by(app, delta); }
    // The app's own elapsed time rather than a sum kept by the test, so an expected brightness is
    // computed from the clock the app has really reached.
    float t() {
        return dunavrel_engine::secs_f32(world().resource<dunavrel_engine::FrameTime>().elapsed);
    }
    size_t changed() { return world().resource<ChangedImages>().count; }
};

// First checks the function alone against the curve, then checks that the same value reaches a
// picture's colour through the app.
TEST(MenuUiPulse, BrightnessFollowsTheClockInSteps) {
    // At the start of each step the curve's own value, held until the next step.
    const float step = 1.0f / PULSE_STEPS;
    // Step numbers, not seconds: k times the step length is the moment at which step k begins.
    for (const float k : {0.0f, 1.0f, 5.0f, 6.0f, 11.0f, 12.0f, 37.0f}) {
        SCOPED_TRACE(k);
        const float s = k * step;
        const float curve = std::fabs(std::sin(s * 3.2f)) * 0.18f + 0.82f;
        EXPECT_NEAR(pulse_brightness(s), curve, 1e-6f);
        // Nine tenths into a step is still the same step. Exact equality holds only because the
        // time is brought back to the step's start before the curve is taken.
        EXPECT_EQ(pulse_brightness(s + 0.9f * step), pulse_brightness(s));
    }
    // The sine is zero at time 0, which leaves just the 0.82 floor.
    EXPECT_FLOAT_EQ(pulse_brightness(0.0f), 0.82f);
    // Between 0.82 and 1 over the whole cycle.
    for (int i = 0; i < 120; ++i) {
        // Samples run from 0 to 1.19 s. The absolute sine repeats after pi / 3.2, about 0.98 s, so
        // a full cycle is covered.
        const float g = pulse_brightness(static_cast<float>(i) * 0.01f);
        EXPECT_GE(g, 0.82f);
        EXPECT_LE(g, 1.0f);
    }

    AnimApp a;
    const Entity pic = a.spawn(Pulse{});
    // Has no Pulse, so it must keep the plain white it was spawned with.
    const Entity other = a.spawn();
    // A frame of zero length still runs the systems, which gives the picture its colour for time
    // 0.
    a.step(nanoseconds{0});
    EXPECT_EQ(a.get<ui::ImageNode>(pic).color, LinearColor::srgb(0.82f, 0.82f, 0.82f, 1.0f));
    EXPECT_EQ(a.get<ui::ImageNode>(other).color, LinearColor::white());
    // Half a second later (two frames: one frame's delta is capped at a quarter second) the
    // picture shows the step of 0.5 s, near its brightest.
    a.step(nanoseconds{250'000'000});
    a.step(nanoseconds{250'000'000});
    const LinearColor bright = a.get<ui::ImageNode>(pic).color;
    // At 0.5 s the sine's argument is 1.6, close to pi / 2: 0.9996 * 0.18 + 0.82 is about 0.9999.
    const float g = pulse_brightness(0.5f);
    EXPECT_GT(g, 0.99f);
    EXPECT_EQ(bright, LinearColor::srgb(g, g, g, 1.0f));
}

TEST(MenuUiPulse, AStillFrameMarksNothingAndAMatchHoldsThePulse) {
    AnimApp a;
    const Entity pic = a.spawn(Pulse{});
    // A tenth of a step.
    const nanoseconds tenth{static_cast<int64_t>(1e8 / PULSE_STEPS)};
    // 1.2 steps in, past the first boundary. This frame also takes up the marks left by spawning,
    // so the next one can be judged alone.
    a.step(12 * tenth);
    a.step(nanoseconds{0});
    EXPECT_EQ(a.changed(), 0u);  // same time, same colour: nothing marked
    // Frames within one step mark nothing either; the next step marks the picture.
    a.step(3 * tenth);  // 1.5 steps, in the second step
    a.step(3 * tenth);  // 1.8 steps
    EXPECT_EQ(a.changed(), 0u);
    a.step(3 * tenth);  // 2.1 steps: the third step
    EXPECT_EQ(a.changed(), 1u);
    const LinearColor held = a.get<ui::ImageNode>(pic).color;
    // The new state is only requested here; the following step carries it out.
    a.world().resource_mut<dunavrel_engine::NextState<AppState>>()->set(AppState::InMatch);
    a.step(nanoseconds{200'000'000});
    a.step(nanoseconds{200'000'000});
    // 0.4 s went by during the match, yet the colour is the one from before it.
    EXPECT_EQ(a.get<ui::ImageNode>(pic).color, held);
    a.world().resource_mut<dunavrel_engine::NextState<AppState>>()->set(AppState::Editor);
    a.step(nanoseconds{200'000'000});
    // Out of the match the pulse picks up at the current clock time, not where it was held.
    const float g = pulse_brightness(a.t());
    EXPECT_EQ(a.get<ui::ImageNode>(pic).color, LinearColor::srgb(g, g, g, 1.0f));
}

// Checks the time to the next step as plain arithmetic, then the wake that the app asks for when
// several things are moving.
TEST(MenuUiPulse, AStillScreenIsWokenForThePulsesAndTheAnimationsNextStep) {
    struct Case {
        float t;
        float rate;
        float want;
    };
    // Infinity stands for no wake wanted.
    const float inf = std::numeric_limits<float>::infinity();
    // At 0.1 s and 8 steps a second the next boundary is 0.125 s, so 0.025 s remain. Exactly on a
    // boundary the answer is a whole step, not zero. A zero rate or a NaN time has no next step.
    for (const Case& c : std::vector<Case>{{0.0f, 8.0f, 0.125f},
                                           {0.1f, 8.0f, 0.025f},
                                           {0.125f, 8.0f, 0.125f},
                                           {2.9f, 2.0f, 0.1f},
                                           {1.0f, 0.0f, inf},
                                           {std::nanf(""), 8.0f, inf}}) {
        SCOPED_TRACE(::testing::Message() << c.t << " at " << c.rate);
        // Infinity needs its own check, because the difference of two infinities is NaN and
        // EXPECT_NEAR would fail on it.
        if (std::isinf(c.want))
            EXPECT_TRUE(std::isinf(secs_to_next_step(c.t, c.rate)));
        else
            EXPECT_NEAR(secs_to_next_step(c.t, c.rate), c.want, 1e-5f);
    }

    AnimApp a;
    a.world().insert_resource(dunavrel_engine::window::StillWake{});
    // Reads the wake and puts it back to infinity, so that a request from one frame cannot be
    // taken for the next frame's.
    const auto within = [&] {
        const float w = a.world().resource<dunavrel_engine::window::StillWake>().within;
        a.world().resource_mut<dunavrel_engine::window::StillWake>()->within = inf;
        return w;
    };
    a.step(nanoseconds{30'000'000});
    EXPECT_TRUE(std::isinf(within())) << "nothing pulses or plays: no wake";
    a.spawn(Pulse{});
    a.step(nanoseconds{30'000'000});
    // The clock stands at 0.06 s after two steps, and the pulse next changes at 0.125 s.
    EXPECT_NEAR(within(), 0.125f - 0.06f, 1e-4f);
    // A frame animation at 20 frames a second asks for its next frame sooner.
    a.spawn(UiAnim{0, 4, 20.0f});
    a.step(nanoseconds{30'000'000});
    // At 0.09 s the animation's next frame is due at 0.1 s and the pulse's step at 0.125 s; the
    // nearer one decides.
    EXPECT_NEAR(within(), 0.1f - 0.09f, 1e-4f);
}

TEST(MenuUiAnim, FramesFollowTheClock) {
    AnimApp a;
    const assets::GameAssets& game = a.world().resource<assets::GameAssets>();
    // Starts at picture 10, runs through 4 pictures and shows 8 a second, so 10 to 13 and round
    // again.
    const Entity anim = a.spawn(UiAnim{10, 4, 8.0f});
    const Entity none = a.spawn(UiAnim{10, 0, 8.0f});
    const Entity backwards = a.spawn(UiAnim{10, 4, -8.0f});
    a.step(nanoseconds{0});
    // Each pass adds 0.125 s, exactly one frame at 8 a second; the fifth is back at 10. The
    // pictures with no frames or a negative rate stay on their first.
    for (const uint64_t expected : {10u, 11u, 12u, 13u, 10u, 11u}) {
        SCOPED_TRACE(a.t());
        EXPECT_TRUE(a.shows(anim, expected));
        EXPECT_TRUE(a.shows(none, 10));
        EXPECT_TRUE(a.shows(backwards, 10));
        a.step(nanoseconds{125'000'000});
    }
    // Only the image node's picture is written; its colour stays.
    a.world().get_mut<ui::ImageNode>(anim)->color = LinearColor{0.5f, 0.5f, 0.5f, 1.0f};
    // The loop ended at 0.75 s on picture 12. This step reaches 0.875 s, the seventh frame, and 7
    // % 4 = 3 gives picture 13.
    a.step(nanoseconds{125'000'000});
    EXPECT_EQ(a.get<ui::ImageNode>(anim).color, (LinearColor{0.5f, 0.5f, 0.5f, 1.0f}));
    EXPECT_FALSE(assets::atlas_image_stale(game, a.get<ui::ImageNode>(anim), 13));
}

TEST(MenuUiAnim, OnlyARealChangeMarksTheImageAndEveryStateAnimates) {
    AnimApp a;
    const Entity anim = a.spawn(UiAnim{10, 4, 8.0f});
    a.step(nanoseconds{0});
    a.step(nanoseconds{50'000'000});  // still frame 10
    EXPECT_EQ(a.changed(), 0u);
    // 0.15 * 8 = 1.2, so one whole frame has passed, where 0.05 * 8 = 0.4 was still none.
    a.step(nanoseconds{100'000'000});  // 0.15 s: frame 11
    EXPECT_EQ(a.changed(), 1u);
    a.world().resource_mut<dunavrel_engine::NextState<AppState>>()->set(AppState::InMatch);
    a.step(nanoseconds{125'000'000});
    // Unlike the pulse, the animation goes on during a match: 0.275 * 8 = 2.2 gives the third
    // picture.
    EXPECT_TRUE(a.shows(anim, 12));
}

// Calls anim_frame directly with values that would not fit a plain conversion from float to
// integer.
TEST(MenuUiAnim, TheCountSaturates) {
    struct Row {
        const char* name;
        UiAnim anim;
        float t;
        uint64_t frame;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // The wrap row has 0.5 * 8 = 4 frames, and 4 % 4 = 0 returns to the first picture. An infinite
    // rate ends at the same largest count as 1e30, so both rows expect 10 + 3.
    const Row rows[] = {
        {"start", {10, 4, 8}, 0.0f, 10},
        {"wraps", {10, 4, 8}, 0.5f, 10},
        {"negative fps", {10, 4, -8}, 3.0f, 10},
        {"NaN fps", {10, 4, nan}, 3.0f, 10},
        {"no frames", {10, 0, 8}, 3.0f, 10},
        {"beyond the count: the largest, 2^64 - 1, whose remainder by 4 is 3",
         {10, 4, 1e30f},
         1.0f,
         13},
        {"infinite", {10, 4, inf}, 1.0f, 13},
        {"one frame", {7, 1, 30}, 12.3f, 7},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(anim_frame(r.anim, r.t), r.frame);
    }
}

}  // namespace
}  // namespace dunavrel_client::menu_ui
