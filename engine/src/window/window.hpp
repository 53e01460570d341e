// The primary window as systems see it: its settings, size, scale and cursor.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/src/input/vec2.hpp"

namespace dunavrel_engine::window {

using input::Vec2;

enum class PresentMode : std::uint8_t {
    Fifo,         // wait for vertical sync, frames in first-in first-out order
    AutoNoVsync,  // present at once, without waiting for vertical sync
};

// How the window opens; the window plugin's setting.
struct WindowConfig {
    std::string title = "App";
    std::string app_id;          // reverse-domain name the desktop groups the window under
    std::uint32_t width = 1280;  // logical pixels
    std::uint32_t height = 720;  // logical pixels
    bool resizable = true;
    PresentMode present_mode = PresentMode::Fifo;
    std::uint32_t min_width = 1;
    std::uint32_t min_height = 1;
    // SDL's offscreen and dummy video drivers, its fallback when there is no display, open
    // windows nobody sees; they are refused unless this asks for them (tests without a display).
    bool allow_offscreen = false;
    // Without vertical sync the loop keeps to the display's refresh rate; benchmarks that
    // measure how fast frames can come turn this off.
    bool paced = true;
};

// The primary window, a resource. Code may change `title`, `resizable`, `present_mode` and the
// logical size; the platform applies them at the end of the frame. The platform writes the
// sizes, the scale factor, the focus and the cursor position as the desktop reports them.
struct Window {
    std::string title;
    bool resizable = true;
    PresentMode present_mode = PresentMode::Fifo;
    std::uint32_t width = 0;            // logical pixels
    std::uint32_t height = 0;           // logical pixels
    std::uint32_t physical_width = 0;   // drawable pixels
    std::uint32_t physical_height = 0;  // drawable pixels
    float scale_factor = 1.0f;          // physical pixels per logical pixel
    bool focused = false;
    // Logical pixels, origin top left; none while the cursor is outside the window.
    std::optional<Vec2> cursor_position;
    // A move of the cursor that code asked for, applied by the platform at the end of the frame.
    std::optional<Vec2> cursor_warp;

    // Moves the cursor to `position` (logical pixels) at the end of this frame.
    void set_cursor_position(Vec2 position) {
        cursor_warp = position;
        cursor_position = position;
    }

    bool operator==(const Window&) const = default;
};

// The colour the window is cleared to before each frame is drawn; linear RGBA.
struct ClearColor {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    bool operator==(const ClearColor&) const = default;
};

// The application's lifecycle as the platform reports it.
enum class AppLifecycle : std::uint8_t { Idle, Running, WillSuspend, Suspended, WillResume };

// Present when a renderer draws and presents the frames; the window then leaves them to it.
struct RendererPresents {};

}  // namespace dunavrel_engine::window
