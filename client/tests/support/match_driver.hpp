// The match driver of the client tests: the game's own app, with its window (under Xvfb) or
// headless, an environment table (a setup's switches, `KOVARN_SEED`), keys pressed and released
// per frame, manual frames of exactly one fixed step, and captures of the window.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "client/src/base/common/common.hpp"
#include "client/src/match/session/session.hpp"
#include "engine/src/app/app.hpp"
#include "engine/src/input/keyboard.hpp"
#include "engine/src/input/touch.hpp"
#include "engine/src/render/screenshot.hpp"

namespace dunavrel_engine::render {
struct RendererState;
}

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
    explicit MatchDriver(DriverOptions options);
    ~MatchDriver();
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
    void touch(dunavrel_engine::input::TouchPhase phase, uint64_t id, float x, float y);

    // The cursor over the window at logical window pixels, and a left button event for the next
    // frame, as the window would deliver them.
    void cursor(float x, float y);
    void mouse(bool down);

    // Enters the match state as the menu's confirm does; the match is built in that frame.
    void start_match();
    const session::Match* match() { return world().get_resource<session::Match>(); }
    common::AppState state() {
        return world().resource<dunavrel_engine::State<common::AppState>>().value;
    }

    // Whether the window draws the frames that follow (window runs only). Software GL draws a
    // frame slowly, so a test steps the game and the menus without drawing and draws only the
    // few frames before its pictures; the frames step the same either way.
    void drawing(bool on);

    // The window as drawn in the next frame (window runs only).
    dunavrel_engine::render::CapturedImage capture_window();
    // The window as drawn in the next frame, saved as a PNG file.
    void save_window(const std::filesystem::path& path);

    dunavrel_engine::App app;

  private:
    void send_key(dunavrel_engine::input::KeyCode key, bool down);

    std::filesystem::path config_;
    bool started_ = false;
    std::unique_ptr<dunavrel_engine::render::RendererState> renderer_;
};

}  // namespace dunavrel_client::testing
