// The window plugin: opens the primary window, brings its events into the world each frame,
// applies changes made to it and presents the frame.
#pragma once

#include <chrono>
#include <memory>

#include "engine/src/app/app.hpp"
#include "engine/src/window/sdl_platform.hpp"
#include "engine/src/window/still_wake.hpp"
#include "engine/src/window/window.hpp"

namespace dunavrel_engine::window {

// The PreUpdate set that turns the platform's events into messages and window state; the
// input systems run after it.
struct WindowEvents {};

// The platform behind the primary window, a resource; absent when the window failed to open.
struct WindowPlatform {
    std::unique_ptr<SdlPlatform> sdl;
};

// Opens the window at once, as the `WindowConfig` resource says (inserted before this plugin;
// defaults otherwise), so that plugins added later find the OpenGL context current. Inserts
// `Window`, `ClearColor` (unless present) and `WindowPlatform`, registers `AppLifecycle`
// messages and adds the input plugin when it is missing. A window that cannot open is logged
// and ends the app with an error exit. A close request from the desktop sends `AppExit`.
// Until a renderer takes over, each frame is cleared to the `ClearColor` and presented.
void window_plugin(App& app);

// PreUpdate, in WindowEvents: drains the platform's events into messages and `Window`.
void pump_window_events(SystemCtx& ctx);
// Last: applies changes to `Window`, rumbles pads as asked, clears and presents the frame.
void apply_window_changes(SystemCtx& ctx);
void rumble_gamepads(SystemCtx& ctx);
void present_frame(SystemCtx& ctx);

// How soon the frame expects its picture to change by itself, as `StillWake` says: what the
// renderer hands to `SdlPlatform::present` and `wait_for_next_frame`, so that a still picture
// rests up to it. Zero while a key, button or finger is held down, which keeps the beat: what
// it repeats is timed by the frames; `max` when nothing asked.
[[nodiscard]] std::chrono::steady_clock::duration next_change(const World& world);

}  // namespace dunavrel_engine::window
