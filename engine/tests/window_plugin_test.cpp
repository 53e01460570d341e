// The primary window under a real (virtual) display: opening, changes, cursor and closing.
#include "engine/src/window/window_plugin.hpp"

#include <SDL2/SDL.h>
#include <epoxy/gl.h>
#include <gtest/gtest.h>
#include <spdlog/sinks/ringbuffer_sink.h>

#include <chrono>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>

#include "engine/src/app/plugins.hpp"
#include "engine/src/ecs/log.hpp"
#include "engine/src/input/input_plugin.hpp"

namespace dunavrel_engine::window {
namespace {

// Every other field keeps WindowConfig's default, so a test that needs another present mode or a
// fixed window sets it on the result before opening.
WindowConfig sized(std::uint32_t width, std::uint32_t height, std::string title = "App") {
    WindowConfig config;
    config.title = std::move(title);
    config.width = width;
    config.height = height;
    return config;
}

// The window is opened while the plugins are added, not on the first update: callers look for it
// as soon as this returns. The config therefore has to be in the world before window_plugin is.
std::unique_ptr<App> windowed_app(WindowConfig config) {
    auto app = std::make_unique<App>();
    app->insert_resource(std::move(config));
    app->add_plugins<&headless_plugins, &window_plugin>();
    return app;
}

// Null when the window could not be opened, as there is then no WindowPlatform in the world. The
// pointer comes from the app's platform, so use it only while the app lives.
SDL_Window* native(App& app) {
    const WindowPlatform* platform = app.world().get_resource<WindowPlatform>();
    return platform != nullptr ? platform->sdl->native_window() : nullptr;
}

// The counter is the system's own and lasts from frame to frame: 1, 2, then 3 sends the exit. With
// == rather than >= it is sent once, even if the system runs again.
void exit_on_third_frame(SystemCtx& ctx) {
    if (++ctx.local<int>() == 3) ctx.send(AppExit::success());
}

// A resizable and a fixed window, each opened by a test process of its own as the program opens
// its one window: opened one after the other in one process, the second now and then found the
// virtual display gone and only SDL's offscreen driver left.
class WindowPluginOpening : public testing::TestWithParam<bool> {};

TEST_P(WindowPluginOpening, OpensAsConfiguredAndRunsUntilAnExit) {
    const bool resizable = GetParam();
    WindowConfig config = sized(640, 360, "Mine test");
    config.resizable = resizable;
    config.present_mode = PresentMode::AutoNoVsync;
    auto app = windowed_app(config);
    ASSERT_NE(native(*app), nullptr);
    // windowed_app never names input_plugin, so it has to come in with the plugins that are added
    // there.
    EXPECT_TRUE(app->has_plugin(&input::input_plugin));
    app->add_systems(Update, system<&exit_on_third_frame>());
    // The exit code of AppExit::success() is 0. The window and its GL context outlast run(), which
    // the checks below depend on.
    EXPECT_EQ(app->run(), 0);

    SDL_Window* w = native(*app);
    EXPECT_STREQ(SDL_GetWindowTitle(w), "Mine test");
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(w, &width, &height);
    EXPECT_EQ(width, 640);
    EXPECT_EQ(height, 360);
    EXPECT_EQ((SDL_GetWindowFlags(w) & SDL_WINDOW_RESIZABLE) != 0, resizable);
    int profile = 0;
    SDL_GL_GetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, &profile);
    EXPECT_EQ(profile, SDL_GL_CONTEXT_PROFILE_CORE);
    // epoxy gives the version as ten times the major number plus the minor, so 33 is OpenGL 3.3.
    // It reads the current context, as does the profile query above.
    EXPECT_GE(epoxy_gl_version(), 33);

    const Window& window = app->world().resource<Window>();
    EXPECT_EQ(window.title, "Mine test");
    EXPECT_EQ(window.width, 640u);
    EXPECT_EQ(window.height, 360u);
    EXPECT_EQ(window.physical_width, 640u);
    EXPECT_EQ(window.physical_height, 360u);
    EXPECT_EQ(window.scale_factor, 1.0f);
    EXPECT_EQ(window.resizable, resizable);
}

// Bool() runs the test with false and then true. The names end in Fixed and Resizable instead of 0
// and 1, so one case can be picked by name for its own process.
INSTANTIATE_TEST_SUITE_P(Windows, WindowPluginOpening, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "Resizable" : "Fixed");
                         });

TEST(WindowPlugin, CodeChangesReachTheWindowAtTheEndOfTheFrame) {
    auto app = windowed_app(sized(320, 200, "Before"));
    app->update();
    {
        // The Mut lives in a scope of its own, so that it is gone before the update reads the
        // resource.
        Mut<Window> window = app->world().resource_mut<Window>();
        window->title = "After";
        window->resizable = false;
        window->width = 400;
        window->height = 300;
        window->present_mode = PresentMode::AutoNoVsync;
    }
    app->update();
    SDL_Window* w = native(*app);
    EXPECT_STREQ(SDL_GetWindowTitle(w), "After");
    EXPECT_EQ(SDL_GetWindowFlags(w) & SDL_WINDOW_RESIZABLE, 0u);
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(w, &width, &height);
    EXPECT_EQ(width, 400);
    EXPECT_EQ(height, 300);
    EXPECT_EQ(app->world().resource<Window>().present_mode, PresentMode::AutoNoVsync);
    // The native window has its new size after the update above; the physical size in the resource
    // is looked at only after one more.
    app->update();
    EXPECT_EQ(app->world().resource<Window>().physical_width, 400u);
}

TEST(WindowPlugin, SetCursorPositionMovesThePointer) {
    auto app = windowed_app(sized(320, 200));
    app->update();
    app->world().resource_mut<Window>()->set_cursor_position({120, 80});
    // The resource shows the new position at once, while the pointer itself is looked at only
    // after the update.
    EXPECT_EQ(app->world().resource<Window>().cursor_position, (Vec2{120, 80}));
    app->update();
    // Global coordinates: other windows on the display may lie over this one.
    int window_x = 0;
    int window_y = 0;
    SDL_GetWindowPosition(native(*app), &window_x, &window_y);
    int x = 0;
    int y = 0;
    SDL_GetGlobalMouseState(&x, &y);
    EXPECT_EQ(x - window_x, 120);
    EXPECT_EQ(y - window_y, 80);
    // The request waits in cursor_warp until a frame has carried it out, and must be gone then, or
    // a later frame could move the pointer again.
    EXPECT_FALSE(app->world().resource<Window>().cursor_warp.has_value());
}

TEST(WindowPlugin, ACloseRequestEndsTheApp) {
    auto app = windowed_app(sized(320, 200));
    app->update();
    EXPECT_FALSE(app->exit_requested().has_value());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // SDL copies the event into its queue, so a local is enough; the next update takes it from
    // there.
    SDL_PushEvent(&quit);
    app->update();
    ASSERT_TRUE(app->exit_requested().has_value());
    EXPECT_TRUE(app->exit_requested()->is_success());
}

TEST(WindowPlugin, KeysFromTheDisplayBecomeKeyState) {
    auto app = windowed_app(sized(320, 200));
    app->update();
    SDL_Event down{};
    down.type = SDL_KEYDOWN;
    // The event names the app's own window, as a key press from the display would.
    down.key.windowID = SDL_GetWindowID(native(*app));
    down.key.keysym.scancode = SDL_SCANCODE_LEFT;
    down.key.keysym.sym = SDLK_LEFT;
    SDL_PushEvent(&down);
    app->update();
    // just_pressed tells of the frame that took the event, so it is checked before another update.
    EXPECT_TRUE(app->world().resource<input::ButtonInput<input::KeyCode>>().just_pressed(
        input::KeyCode::ArrowLeft));
}

// What the frame says of its next change, from what its systems asked of `StillWake`.
TEST(WindowPlugin, TheNextChangeIsWhatTheFrameAskedUnlessInputIsHeld) {
    using std::chrono::milliseconds;
    using Duration = std::chrono::steady_clock::duration;
    const float inf = std::numeric_limits<float>::infinity();
    // `within` is in seconds, as StillWake takes it, and `next` is the wait expected from it: 0.25
    // gives 250 ms. Past times and NaN give zero, so the loop goes on at once, while infinity and
    // 1.0e7 seconds, some 115 days, give the longest duration there is.
    struct Case {
        const char* what;
        float within;
        bool key_held;
        Duration next;
    };
    const Case cases[] = {
        {"nothing asked", inf, false, Duration::max()},
        {"a step a quarter of a second away", 0.25f, false, milliseconds(250)},
        {"a step further than a second", 2.5f, false, milliseconds(2500)},
        {"far enough to be never", 1.0e7f, false, Duration::max()},
        {"at once", 0.0f, false, Duration::zero()},
        {"a time already past", -1.0f, false, Duration::zero()},
        {"no time at all", std::numeric_limits<float>::quiet_NaN(), false, Duration::zero()},
        {"a key held down keeps the beat", 0.25f, true, Duration::zero()},
    };
    for (const Case& c : cases) {
        // A new app for each case, so a key held in one is not still down in the next.
        App app;
        app.add_plugins<&headless_plugins, &input::input_plugin>();
        app.insert_resource(StillWake{c.within});
        if (c.key_held)
            app.world().resource_mut<input::ButtonInput<input::KeyCode>>()->press(
                input::KeyCode::Space);
        const Duration next = next_change(app.world());
        // The smaller is taken from the larger, so the gap is never negative, and two
        // Duration::max() values give zero. The microsecond allows for rounding from float
        // seconds.
        EXPECT_LE(next > c.next ? next - c.next : c.next - next, std::chrono::microseconds(1))
            << c.what;
    }
}

TEST(WindowPlugin, AWindowTheDisplayRefusesEndsTheAppWithAnError) {
    // 4294967295 is the largest 32-bit unsigned value and would turn into -1 as an int.
    const struct {
        const char* what;
        std::uint32_t width, height;
    } cases[] = {
        {"wider than the display allows", 100000, 600},
        {"taller than the display allows", 800, 100000},
        {"too large for SDL's int sizes", 4294967295u, 1},
    };
    for (const auto& c : cases) {
        auto app = windowed_app(sized(c.width, c.height));
        EXPECT_FALSE(app->world().contains_resource<WindowPlatform>()) << c.what;
        // Without a window run() has to come back with 1 rather than loop.
        EXPECT_EQ(app->run(), 1) << c.what;
    }
}

// An environment variable set for a test's length and put back as it was.
class EnvFor {
  public:
    // The old value is copied before setenv, which may invalidate what getenv returned. A null
    // `value` removes the variable.
    EnvFor(const char* name, const char* value) : name_(name) {
        if (const char* was = std::getenv(name)) kept_ = was;
        if (value != nullptr)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    // An empty `kept_` means the variable was not set at all, which is not the same as set to an
    // empty string, so it is removed again.
    ~EnvFor() {
        if (kept_)
            setenv(name_, kept_->c_str(), 1);
        else
            unsetenv(name_);
    }
    EnvFor(const EnvFor&) = delete;
    EnvFor& operator=(const EnvFor&) = delete;

  private:
    // Only the pointer is kept, so the name must outlive the object; the tests pass literals.
    const char* name_;
    std::optional<std::string> kept_;
};

// SDL's offscreen driver is what SDL falls back to without a display; here it is asked for.
TEST(WindowPlugin, TheOffscreenDriverOpensOnlyWhenAskedFor) {
    const EnvFor driver("SDL_VIDEODRIVER", "offscreen");
    {
        auto app = windowed_app(sized(320, 200));
        EXPECT_FALSE(app->world().contains_resource<WindowPlatform>());
        EXPECT_EQ(app->run(), 1);
    }
    {
        WindowConfig config = sized(320, 200);
        config.allow_offscreen = true;
        auto app = windowed_app(config);
        EXPECT_NE(native(*app), nullptr);
    }
}

// A busy desktop now and then fails one opening: a display that is named but does not answer
// is tried a few times before the app ends with the error.
TEST(WindowPlugin, ANamedDisplayThatDoesNotAnswerIsTriedAgainBeforeTheError) {
    const auto log = logger("dunavrel_engine::window");
    // Holds the latest 16 lines; more than that would push out the oldest, and the count of
    // retries could fall short.
    const auto sink = std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(16);
    std::unique_ptr<App> app;
    {
        const EnvFor display("DISPLAY", ":32765");  // no server there
        // Removed so that SDL cannot reach a Wayland display instead of the X one named above.
        const EnvFor wayland("WAYLAND_DISPLAY", nullptr);
        log->sinks().push_back(sink);
        app = windowed_app(sized(320, 200));
        // The logger is shared by the whole process, so the sink comes off again. pop_back takes
        // the last one, which is ours as long as nothing adds another meanwhile.
        log->sinks().pop_back();
    }
    EXPECT_FALSE(app->world().contains_resource<WindowPlatform>());
    EXPECT_EQ(app->run(), 1);
    int retries = 0;
    std::string last;
    // The lines come oldest first, so `last` ends as the newest.
    for (const std::string& line : sink->last_formatted()) {
        if (line.find("trying again") != std::string::npos) ++retries;
        last = line;
    }
    EXPECT_EQ(retries, 3);
    EXPECT_NE(last.find("no display to show it on"), std::string::npos) << last;
}

TEST(WindowPlugin, PacesItsFramesWithoutVerticalSync) {
    WindowConfig config = sized(320, 200);
    config.present_mode = PresentMode::AutoNoVsync;
    auto app = windowed_app(config);
    const SdlPlatform& sdl = *app->world().resource<WindowPlatform>().sdl;
    EXPECT_TRUE(sdl.self_paced());
    // The mode starts zeroed, so a failed query gives a rate of 0, which is also SDL's value for
    // an unknown rate.
    const int hz = [&] {
        SDL_DisplayMode mode{};
        SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(sdl.native_window()), &mode);
        return mode.refresh_rate;
    }();
    // The expected period is worked out from the display's own rate, so the test holds on
    // whichever display it runs.
    EXPECT_EQ(sdl.pace_period(), FramePacer::period_of(hz));
}

}  // namespace
}  // namespace dunavrel_engine::window
