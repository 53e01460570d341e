// The SDL side of the primary window: video and controller set-up, the GL context, events.
#pragma once

#include <SDL2/SDL_gamecontroller.h>
#include <SDL2/SDL_video.h>

#include <chrono>
#include <cstdint>
#include <expected>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/src/input/gamepad.hpp"
#include "engine/src/input/sdl_events.hpp"
#include "engine/src/window/frame_pacer.hpp"
#include "engine/src/window/part_copy.hpp"
#include "engine/src/window/still_rest.hpp"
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
// opened game controllers. One per process. Refuses SDL's offscreen and dummy video drivers
// (no display: a window there shows nothing) unless the config allows them.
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

    // Shows the drawn frame. Without vertical sync (refused by the driver, or not asked for)
    // it then waits for the next beat of the display's refresh rate, so that the loop does not
    // spin. `next_change` is how soon the frame expects its picture to change by itself
    // (`StillRest::shown`).
    // Paced without vertical sync and with more frames to come, the frame is handed to the
    // driver to finish drawing and is shown by `show_queued` at the start of the next frame's
    // drawing: the next frame's work before it runs while the driver draws (a software
    // rasteriser draws on its own threads). A frame the loop may rest after is shown at once.
    // Returns how long the swap itself took, the wait for the next beat left out.
    std::chrono::steady_clock::duration present(std::chrono::steady_clock::duration next_change =
                                                    std::chrono::steady_clock::duration::max());

    // Whether `present_part` may be used: the driver copies parts of the back buffer and the
    // platform paces the frames (a copy has no vertical sync to wait on).
    [[nodiscard]] bool presents_part() const { return part_copier_.has_value() && self_paced_; }
    // Whether the back buffer holds the picture shown: the last frame was shown by
    // `present_part`, not by a swap, which leaves the back buffer undefined.
    [[nodiscard]] bool back_buffer_kept() const { return back_kept_; }
    // Shows only the rectangles `parts` of the drawn frame, in the drawable's pixels with row 0
    // at the bottom (cut to the drawable); the back buffer keeps the whole picture. Paced and
    // timed as `present`; with no rectangle it shows nothing and only waits for the next beat.
    std::chrono::steady_clock::duration present_part(
        std::span<const PartRect> parts, std::chrono::steady_clock::duration next_change =
                                             std::chrono::steady_clock::duration::max());

    // Shows a frame `present` or `present_part` left queued, if any; returns how long that
    // took (waiting for the driver to finish the frame among it).
    std::chrono::steady_clock::duration show_queued();
    // Whether a frame waits for `show_queued`.
    [[nodiscard]] bool has_queued() const { return queued_.has_value(); }

    // Waits for the next beat without showing anything new: for a frame whose picture did
    // not change, which has no swap to wait on. When `StillRest` allows it, a window that keeps
    // to the display's beat (not one asked to present at once) rests instead: until an event
    // arrives, `rest_within` has passed or `LONGEST_REST` has, whichever comes first (and so
    // after a present, in place of its wait). `rest_within` is also when the frame expects its
    // picture to change by itself.
    void wait_for_next_frame(std::chrono::steady_clock::duration rest_within =
                                 std::chrono::steady_clock::duration::max());
    // The longest rest: what changes by itself without saying when (a reply from the network,
    // a page decoded on a worker) is seen at most this late.
    static constexpr std::chrono::milliseconds LONGEST_REST{100};

    // True once after the desktop showed the window again, when what the window showed may
    // be gone and must be drawn anew (a new size is seen by the renderer itself).
    [[nodiscard]] bool take_redraw_request() { return std::exchange(redraw_requested_, false); }

    // Whether `present` paces the frames itself, and at what period.
    [[nodiscard]] bool self_paced() const { return self_paced_; }
    [[nodiscard]] FramePacer::Clock::duration pace_period() const { return pacer_.period(); }

    SDL_Window* native_window() const { return window_; }

  private:
    SdlPlatform() = default;
    void read_sizes(Window& window) const;
    void open_controller(int device_index, PlatformEvents& out);
    void close_controller(std::int32_t instance_id, PlatformEvents& out);
    void set_swap_interval(PresentMode mode);
    // The time since `start`, then the wait for the next beat when the platform paces, or the
    // rest `rest` allows.
    std::chrono::steady_clock::duration paced_since(
        FramePacer::Clock::time_point start, bool may_rest,
        std::chrono::steady_clock::duration next_change);
    // When `may_rest` and the picture keeps to the display's beat: rests until an event
    // arrives, `rest_within` has passed or `LONGEST_REST` has, if that is longer than `wait`.
    // False when it did not rest.
    bool rest(bool may_rest, std::chrono::steady_clock::duration wait,
              std::chrono::steady_clock::duration rest_within);
    // Whether a frame presented now may be shown at the start of the next one.
    [[nodiscard]] bool may_queue(bool may_rest) const;
    // Shows the rectangles `parts` of the back buffer, the whole buffer swapped when `whole`.
    void show(bool whole, std::span<const PartRect> parts);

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
    bool pacing_allowed_ = true;
    bool self_paced_ = false;
    bool redraw_requested_ = true;
    FramePacer pacer_{FramePacer::period_of(0)};
    std::optional<PartCopier> part_copier_;
    bool back_kept_ = false;
    StillRest still_{FramePacer::period_of(0)};
    // A frame drawn and not shown yet: swapped whole, or its rectangles copied out.
    struct Queued {
        bool whole = true;
        std::vector<PartRect> parts;
    };
    std::optional<Queued> queued_;
};

}  // namespace dunavrel_engine::window
