// The match driver of the client tests: the game's own app, with its window (under Xvfb) or
// headless, an environment table (a setup's switches, `KOVARN_SEED`), keys pressed and released
// per frame, manual frames of exactly one fixed step, and captures of the window.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "client/src/app/app.hpp"
#include "client/src/common/common.hpp"
#include "client/src/input/input.hpp"
#include "client/src/pause/pause.hpp"
#include "client/src/session/session.hpp"
#include "client/src/settings/settings.hpp"
#include "client/src/tutorial/tutorial.hpp"
#include "client/tests/support/app_env.hpp"
#include "client/tests/support/key_event.hpp"
#include "engine/src/app/plugins.hpp"
#include "engine/src/app/state.hpp"
#include "engine/src/app/time.hpp"
#include "engine/src/input/input_plugin.hpp"
#include "engine/src/input/keyboard.hpp"
#include "engine/src/input/mouse.hpp"
#include "engine/src/input/touch.hpp"
#include "engine/src/render/render_plugin.hpp"
#include "engine/src/render/screenshot.hpp"
#include "engine/src/window/window.hpp"

namespace dunavrel_client::testing {

struct DriverOptions {
    // Switches of the run; the driver adds a private configuration folder and `KOVARN_TUTORIAL`
    // off unless given.
    std::map<std::string, std::string> env;
    // The game's app with its window; otherwise headless (settings, input, session, tutorial and
    // pause).
    bool window = false;
    // The local match setup to play, in place of the one the settings give.
    std::optional<session::MatchSetup> setup;
};

class MatchDriver {
  public:
    explicit MatchDriver(DriverOptions options) {
        namespace engine = dunavrel_engine;
        config_ = std::filesystem::path(::testing::TempDir()) /
                  ("dunavrel-driver-" + std::to_string(::getpid()) + "-" +
                   std::to_string(reinterpret_cast<uintptr_t>(this)));
        std::filesystem::remove_all(config_);
        std::filesystem::create_directories(config_);
        options.env.try_emplace("XDG_CONFIG_HOME", config_.string());
        options.env.try_emplace("HOME", config_.string());
        const auto env = app_env(options.env);
        // Nothing a test plays is saved.
        app.insert_resource(common::NoSave{});
        if (options.window) {
            app.add_plugins<&engine::manual_time_plugin>();
            app::build_app(app, env);
            // Software GL under a virtual display must not lower the picture mid-test.
            app.insert_resource(common::FixedQuality{});
        } else {
            app.add_plugins<&engine::headless_plugins, &engine::input::input_plugin>();
            app.world().resource_mut<engine::FixedTime>()->timestep = engine::FIXED_TIMESTEP;
            app.init_state(common::AppState::Menu);
            app.insert_resource(common::env::SharedEnv{env});
            app.insert_resource(common::env::tutorial_switches(env));
            app.add_plugins<&settings::plugin, &input::plugin, &session::plugin, &tutorial::plugin,
                            &pause::plugin>();
        }
        if (options.setup) app.insert_resource(*options.setup);
    }
    ~MatchDriver() {
        std::error_code ec;
        std::filesystem::remove_all(config_, ec);
    }
    MatchDriver(const MatchDriver&) = delete;
    MatchDriver& operator=(const MatchDriver&) = delete;

    dunavrel_engine::World& world() { return app.world(); }

    // One frame of exactly one fixed step (1/60 s).
    void frame() {
        app.update();
        started_ = true;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }

    // Key events for the next frame, as the window would deliver them.
    void press(dunavrel_engine::input::KeyCode key) { send_key(key, true); }
    void release(dunavrel_engine::input::KeyCode key) { send_key(key, false); }
    // Pressed in the next frame and released in the one after.
    void tap(dunavrel_engine::input::KeyCode key) {
        press(key);
        frame();
        release(key);
        frame();
    }

    // A finger event for the next frame, in logical window pixels, as the window would deliver
    // it.
    void touch(dunavrel_engine::input::TouchPhase phase, uint64_t id, float x, float y) {
        world().send(dunavrel_engine::input::TouchInput{phase, {x, y}, id});
    }

    // The cursor over the window at logical window pixels, and a left button event for the next
    // frame, as the window would deliver them.
    void cursor(float x, float y) {
        world().resource_mut<dunavrel_engine::window::Window>()->cursor_position =
            dunavrel_engine::input::Vec2{x, y};
    }
    void mouse(bool down) {
        world().send(dunavrel_engine::input::MouseButtonInput{
            dunavrel_engine::input::MouseButton::Left,
            down ? dunavrel_engine::input::ButtonState::Pressed
                 : dunavrel_engine::input::ButtonState::Released});
    }

    // Enters the match state as the menu's confirm does; the match is built in that frame.
    void start_match() {
        // The first frame enters the first state and makes no transition.
        if (!started_) frame();
        world().resource_mut<dunavrel_engine::NextState<common::AppState>>()->set(
            common::AppState::InMatch);
        frame();
    }
    const session::Match* match() { return world().get_resource<session::Match>(); }
    common::AppState state() {
        return world().resource<dunavrel_engine::State<common::AppState>>().value;
    }

    // Whether the window draws the frames that follow (window runs only). Software GL draws a
    // frame slowly, so a test steps the game and the menus without drawing and draws only the
    // few frames before its pictures; the frames step the same either way.
    void drawing(bool on) {
        namespace render = dunavrel_engine::render;
        if (!on) {
            if (const auto* r = world().get_resource<render::RendererState>()) {
                renderer_ = std::make_unique<render::RendererState>(*r);
                world().remove_resource<render::RendererState>();
            }
        } else if (renderer_ && !world().get_resource<render::RendererState>()) {
            world().insert_resource(*renderer_);
        }
    }

    // The window as drawn in the next frame (window runs only).
    dunavrel_engine::render::CapturedImage capture_window() {
        auto shots = world().resource_mut<dunavrel_engine::render::Screenshots>();
        shots->captured.clear();
        shots->capture(dunavrel_engine::render::RenderTarget::window());
        frame();
        auto& captured = world().resource_mut<dunavrel_engine::render::Screenshots>()->captured;
        EXPECT_EQ(captured.size(), 1u);
        return captured.empty() ? dunavrel_engine::render::CapturedImage{} : captured.back();
    }
    // The window as drawn in the next frame, saved as a PNG file.
    void save_window(const std::filesystem::path& path) {
        world().resource_mut<dunavrel_engine::render::Screenshots>()->save_window(path.string());
        frame();
    }

    dunavrel_engine::App app;

  private:
    void send_key(dunavrel_engine::input::KeyCode key, bool down) {
        world().send(key_event(key, down));
    }

    std::filesystem::path config_;
    bool started_ = false;
    std::unique_ptr<dunavrel_engine::render::RendererState> renderer_;
};

}  // namespace dunavrel_client::testing
