// The frame-rate governor: its four-second windows, the ladder of touch settings, and the system
// on a headless app with manual frame times, with and without the quality marker.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <vector>

#include "client/src/base/common/common.hpp"
#include "client/src/base/settings/settings.hpp"
#include "client/src/match/camera/camera.hpp"
#include "client/src/match/input/input.hpp"
#include "client/src/match/touch/touch.hpp"
#include "engine/src/app/plugins.hpp"
#include "engine/src/app/time.hpp"
#include "engine/src/input/input_plugin.hpp"

namespace dunavrel_client::touch {
namespace {

namespace engine = dunavrel_engine;
using settings::EffectsLevel;
using settings::ResolutionPreset;

// Seconds at which `measure` asks for a step, over `secs` of frames `dt` long from the start.
std::vector<float> steps_at(float dt, float secs) {
    GovernorWindow window;
    std::vector<float> at;
    const int frames = static_cast<int>(secs / dt);
    for (int i = 1; i <= frames; ++i) {
        const float elapsed = static_cast<float>(i) * dt;
        if (window.measure(elapsed, dt)) at.push_back(elapsed);
    }
    return at;
}

TEST(Governor, TwoSlowWindowsAfterTheFirstTwelveSecondsCostOneStep) {
    // 20 frames a second: windows end at 16 and 20 s (the first step), 24 and 28 s (the next).
    const std::vector<float> at = steps_at(0.05f, 30.0f);
    ASSERT_EQ(at.size(), 2u);
    EXPECT_NEAR(at[0], 20.0f, 0.15f);
    EXPECT_NEAR(at[1], 28.0f, 0.25f);
    // Nothing at all during the first twelve seconds, however slow.
    EXPECT_TRUE(steps_at(0.2f, 11.9f).empty());
    // A fast device never steps down.
    EXPECT_TRUE(steps_at(1.0f / 60.0f, 60.0f).empty());
}

TEST(Governor, ExactlyTwentyEightFramesASecondIsNotSlow) {
    // 112 frames in exactly 4 s, in frame lengths that add up without rounding.
    GovernorWindow window;
    std::vector<float> frames(96, 0.03125f);
    frames.insert(frames.end(), 16, 0.0625f);
    for (int w = 0; w < 3; ++w)
        for (const float dt : frames) EXPECT_FALSE(window.measure(20.0f, dt));
    EXPECT_EQ(window.slow_windows, 0u);
    // One frame fewer in the same time is slow.
    std::vector<float> fewer(94, 0.03125f);
    fewer.insert(fewer.end(), 17, 0.0625f);
    for (const float dt : fewer) window.measure(20.0f, dt);
    EXPECT_EQ(window.slow_windows, 1u);
}

TEST(Governor, ALongFrameResetsTheWindow) {
    GovernorWindow window;
    for (int i = 0; i < 40; ++i) window.measure(20.0f, 0.05f);
    EXPECT_EQ(window.window_frames, 40u);
    EXPECT_FALSE(window.measure(20.0f, 0.3f));
    EXPECT_EQ(window.window_frames, 0u);
    EXPECT_EQ(window.window_time, 0.0f);
    EXPECT_EQ(window.slow_windows, 0u);
    // A frame of exactly a quarter second still counts.
    window.measure(20.0f, 0.25f);
    EXPECT_EQ(window.window_frames, 1u);
}

TEST(Governor, TheLadderOfTouchSettings) {
    struct Rung {
        EffectsLevel effects;
        std::optional<ResolutionPreset> resolution;
    };
    struct Case {
        const char* name;
        Rung from;
        std::vector<Rung> steps;
    };
    using enum EffectsLevel;
    const Case cases[] = {
        {"from High with no resolution",
         {High, std::nullopt},
         {{Low, ResolutionPreset::High},
          {Low, ResolutionPreset::Medium},
          {Low, ResolutionPreset::Low},
          {Minimal, ResolutionPreset::Low}}},
        {"from Low with no resolution",
         {Low, std::nullopt},
         {{Low, ResolutionPreset::Medium},
          {Low, ResolutionPreset::Low},
          {Minimal, ResolutionPreset::Low}}},
        {"from High at a low resolution",
         {High, ResolutionPreset::Low},
         {{Low, ResolutionPreset::Low}, {Minimal, ResolutionPreset::Low}}},
        {"from Minimal with no resolution",
         {Minimal, std::nullopt},
         {{Minimal, ResolutionPreset::Medium}, {Minimal, ResolutionPreset::Low}}},
    };
    for (const Case& c : cases) {
        settings::Settings s;
        s.effects = c.from.effects;
        s.resolution = c.from.resolution;
        for (std::size_t k = 0; k < c.steps.size(); ++k) {
            EXPECT_TRUE(lower_touch_quality(s)) << c.name << " step " << k;
            EXPECT_EQ(s.effects, c.steps[k].effects) << c.name << " step " << k;
            EXPECT_EQ(s.resolution, c.steps[k].resolution) << c.name << " step " << k;
        }
        // The bottom of the ladder changes nothing.
        const settings::Settings bottom = s;
        EXPECT_FALSE(lower_touch_quality(s)) << c.name;
        EXPECT_EQ(s, bottom) << c.name;
    }
}

// A device at 20 frames a second for `secs`, in the given mode, with or without the marker.
struct SlowDevice {
    SlowDevice(input::InputMode mode, bool fixed) {
        app.add_plugins<&engine::headless_plugins, &engine::input::input_plugin>();
        app.insert_resource(settings::Settings{});
        app.insert_resource(camera::WorldRenderScale{});
        app.insert_resource(mode);
        if (fixed) app.insert_resource(common::FixedQuality{});
        app.add_plugins<&plugin>();
        app.world().resource_mut<settings::Settings>()->effects = EffectsLevel::High;
    }
    void run(float secs) {
        for (int i = 0; i < static_cast<int>(secs * 20.0f); ++i)
            engine::update_by(app, std::chrono::milliseconds(50));
    }
    uint8_t level() { return app.world().resource<camera::WorldRenderScale>().level; }
    const settings::Settings& settings() { return app.world().resource<settings::Settings>(); }
    engine::App app;
};

TEST(Governor, LowersTheRenderScaleThenTheTouchSettings) {
    SlowDevice touch(input::InputMode::Touch, false);
    touch.run(11.0f);
    EXPECT_EQ(touch.level(), 0);
    touch.run(10.0f);  // 21 s: the first pair of slow windows
    EXPECT_EQ(touch.level(), 1);
    touch.run(8.0f);
    EXPECT_EQ(touch.level(), 2);
    EXPECT_EQ(touch.settings().effects, EffectsLevel::High);
    touch.run(8.0f);
    EXPECT_EQ(touch.settings().effects, EffectsLevel::Low);
    EXPECT_EQ(touch.settings().resolution, ResolutionPreset::High);

    // Off touch only the render scale goes down.
    SlowDevice keyboard(input::InputMode::KeyboardMouse, false);
    keyboard.run(60.0f);
    EXPECT_EQ(keyboard.level(), 2);
    EXPECT_EQ(keyboard.settings().effects, EffectsLevel::High);
    EXPECT_FALSE(keyboard.settings().resolution);

    // With the quality marker nothing changes, the render scale included.
    SlowDevice fixed(input::InputMode::Touch, true);
    fixed.run(60.0f);
    EXPECT_EQ(fixed.level(), 0);
    EXPECT_EQ(fixed.settings().effects, EffectsLevel::High);
    EXPECT_FALSE(fixed.settings().resolution);
}

}  // namespace
}  // namespace dunavrel_client::touch
