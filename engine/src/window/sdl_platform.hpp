// The SDL side of the primary window: video and controller set-up, the GL context, events.
#pragma once

#include <SDL2/SDL_gamecontroller.h>
#include <SDL2/SDL_video.h>

#include <cstdint>
#include <expected>
#include <memory>
#include <string>
#include <vector>

#include "engine/src/input/gamepad.hpp"
#include "engine/src/input/sdl_events.hpp"
#include "engine/src/window/window.hpp"

namespace dunavrel_engine::window {

struct WindowError {
    std::string reason;
};

// What one poll of the platform's event queue brought.
struct PlatformEvents {
    std::vector<input::InputMessage> input;
    std::vector<AppLifecycle> lifecycle;
    bool close_requested = false;
    bool focus_lost = false;
    // Touches that will never see their end (the window lost the focus or went away).
    bool touches_cancelled = false;
};

// Owns SDL's video and controller subsystems, the window, its OpenGL 3.3 core context and the
// opened game controllers. One per process.
class SdlPlatform {
  public:
    [[nodiscard]] static std::expected<std::unique_ptr<SdlPlatform>, WindowError> open(
        const WindowConfig& config);
    ~SdlPlatform();
    SdlPlatform(const SdlPlatform&) = delete;
    SdlPlatform& operator=(const SdlPlatform&) = delete;

    // The window resource as the window is now.
    Window describe() const;

    // Drains SDL's queue, keeping `window`'s sizes, scale, focus and cursor up to date.
    PlatformEvents poll(Window& window);

    // Applies what code changed in `window` since the last call.
    void apply(Window& window);

    void rumble(const input::Gamepads& pads, const input::GamepadRumble& request);

    // Clears the drawable to `color` and presents it.
    void clear_and_present(const ClearColor& color);

    SDL_Window* native_window() const { return window_; }

  private:
    SdlPlatform() = default;
    void read_sizes(Window& window) const;
    void open_controller(int device_index, PlatformEvents& out);
    void close_controller(std::int32_t instance_id, PlatformEvents& out);
    void set_swap_interval(PresentMode mode);

    struct Controller {
        std::int32_t instance_id;
        SDL_GameController* handle;
    };

    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    std::vector<Controller> controllers_;
    // What the window was last told, to apply only real changes.
    std::string applied_title_;
    bool applied_resizable_ = true;
    PresentMode applied_present_mode_ = PresentMode::Fifo;
    std::uint32_t applied_width_ = 0;
    std::uint32_t applied_height_ = 0;
};

}  // namespace dunavrel_engine::window
