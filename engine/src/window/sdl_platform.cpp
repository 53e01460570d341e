// The SDL side of the primary window: video and controller set-up, the GL context, events.
#include "engine/src/window/sdl_platform.hpp"

#include <SDL2/SDL.h>
#include <dlfcn.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <future>
#include <limits>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "engine/src/ecs/log.hpp"
#include "engine/src/window/gl_driver.hpp"
#include "engine/src/window/glx_warm_up.hpp"

namespace dunavrel_engine::window {
namespace {

constexpr Uint32 SUBSYSTEMS = SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS;
// Openings of a named display before it counts as gone.
constexpr int OPEN_ATTEMPTS = 4;

WindowError sdl_error(const char* what) {
    return {std::string{what} + ": " + SDL_GetError()};
}

// Drivers that open windows nobody sees: SDL falls back to them when there is no display.
bool shows_nothing(std::string_view driver) {
    return driver == "offscreen" || driver == "dummy";
}

// The refresh rate of the display the window is on; 0 when the display does not say.
int refresh_rate_of(SDL_Window* window) {
    SDL_DisplayMode mode{};
    const int display = SDL_GetWindowDisplayIndex(window);
    if (display < 0 || SDL_GetCurrentDisplayMode(display, &mode) != 0) return 0;
    return mode.refresh_rate;
}

AppLifecycle lifecycle_of(Uint32 type) {
    switch (type) {
        case SDL_APP_WILLENTERBACKGROUND:
            return AppLifecycle::WillSuspend;
        case SDL_APP_DIDENTERBACKGROUND:
            return AppLifecycle::Suspended;
        case SDL_APP_WILLENTERFOREGROUND:
            return AppLifecycle::WillResume;
        default:
            return AppLifecycle::Running;
    }
}

// Where Mesa looks for its drivers when the player names no folder of their own: "dri" beside
// its GLX library; none when that library is not there.
std::string mesa_driver_folder(void* glx) {
    std::array<char, PATH_MAX> origin{};
    if (glx == nullptr || dlinfo(glx, RTLD_DI_ORIGIN, origin.data()) != 0) return {};
    return std::string(origin.data()) + "/dri";
}

// Opens the GL library SDL opens, Mesa's GLX side and the software rasteriser's driver from the
// first folder Mesa's loader would look in that has it, as that loader opens it (the hardware
// drivers of a Mesa build are the same file under other names). The handles are kept: the
// libraries stay in the process for its whole run anyway.
void load_gl_driver() {
    // Local, as SDL and the GL dispatcher open them: their names are not put before others'.
    dlopen("libGL.so.1", RTLD_NOW | RTLD_LOCAL);
    void* const glx = dlopen("libGLX_mesa.so.0", RTLD_NOW | RTLD_LOCAL);
    std::vector<std::string> folders;
    // The player's folders stand instead of Mesa's own, as they do for Mesa; a program running
    // with raised rights ignores them, like Mesa.
    if (const char* named = secure_getenv("LIBGL_DRIVERS_PATH"); named != nullptr) {
        const std::string_view list = named;
        for (size_t start = 0; start <= list.size();) {
            const size_t end = std::min(list.find(':', start), list.size());
            if (end > start) folders.emplace_back(list.substr(start, end - start));
            start = end + 1;
        }
    } else if (std::string own = mesa_driver_folder(glx); !own.empty()) {
        folders.push_back(std::move(own));
    }
    for (const std::string& folder : folders)
        if (dlopen((folder + "/swrast_dri.so").c_str(), RTLD_NOW | RTLD_GLOBAL) != nullptr) break;
    warm_up_glx();
}

// The driver's loading, started once by `begin_loading_gl_driver`; the program's end waits for
// it, should the window never have opened.
std::future<void>& gl_driver_loading() {
    static std::future<void> loading;
    return loading;
}

std::uint16_t motor_strength(float value) {
    return static_cast<std::uint16_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 65535.0f));
}

}  // namespace

void begin_loading_gl_driver() {
    std::future<void>& loading = gl_driver_loading();
    if (!loading.valid()) loading = std::async(std::launch::async, &load_gl_driver);
}

void wait_for_gl_driver() {
    if (std::future<void>& loading = gl_driver_loading(); loading.valid()) loading.wait();
}

std::expected<std::unique_ptr<SdlPlatform>, WindowError> SdlPlatform::open(
    const WindowConfig& config) {
    const auto log = logger("dunavrel_engine::window");
    if (!config.app_id.empty()) {
        // SDL takes the window class from these variables on X11 and Wayland; a value the
        // user set already wins.
        SDL_setenv("SDL_VIDEO_X11_WMCLASS", config.app_id.c_str(), 0);
        SDL_setenv("SDL_VIDEO_WAYLAND_WMCLASS", config.app_id.c_str(), 0);
        SDL_SetHint(SDL_HINT_APP_NAME, config.app_id.c_str());
    }
    // A game that grabs the screen saver's switch would keep laptops awake in menus.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // A display that is named but does not answer leaves SDL only a driver that shows nothing.
    // A busy desktop now and then fails one opening (a loaded virtual display does, one in a
    // few hundred): with a display named and no driver asked for, it is tried again a few times.
    const bool retry_display =
        (SDL_getenv("DISPLAY") != nullptr || SDL_getenv("WAYLAND_DISPLAY") != nullptr) &&
        SDL_getenv("SDL_VIDEODRIVER") == nullptr;
    for (int attempt = 1;; ++attempt) {
        if (SDL_InitSubSystem(SUBSYSTEMS) != 0) return std::unexpected(sdl_error("SDL_Init"));
        const char* driver = SDL_GetCurrentVideoDriver();
        if (driver == nullptr || !shows_nothing(driver) || config.allow_offscreen) break;
        const std::string name = driver;
        SDL_QuitSubSystem(SUBSYSTEMS);
        if (!retry_display || attempt == OPEN_ATTEMPTS)
            return std::unexpected(WindowError{
                "no display to show it on (SDL offered only its \"" + name +
                "\" video driver, which shows nothing; is DISPLAY or WAYLAND_DISPLAY set?)"});
        log->warn("the display did not answer; trying again");
        std::this_thread::sleep_for(std::chrono::milliseconds{100 * attempt});
    }

    // SDL takes sizes as int and would turn a larger one into its 1x1 minimum.
    constexpr auto INT_SIZE = static_cast<std::uint32_t>(std::numeric_limits<int>::max());
    if (config.width > INT_SIZE || config.height > INT_SIZE) {
        SDL_QuitSubSystem(SUBSYSTEMS);
        return std::unexpected(WindowError{"a window of " + std::to_string(config.width) + "x" +
                                           std::to_string(config.height) + " is too large"});
    }

    std::unique_ptr<SdlPlatform> platform{new SdlPlatform()};
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // Nothing is depth-tested or stencilled (sprites are ordered by their z). A window without
    // those buffers spares a software rasteriser their tiles: Mesa's llvmpipe fills a window of
    // 1440 x 810 from a texture in well under half the time without them.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_SHOWN;
    if (config.resizable) flags |= SDL_WINDOW_RESIZABLE;
    const auto create = [&] {
        return SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                SDL_WINDOWPOS_CENTERED, static_cast<int>(config.width),
                                static_cast<int>(config.height), flags);
    };
    // A window that can encode sRGB as it stores saves the renderer encoding each pixel itself;
    // a display without one gets the plain kind.
    SDL_GL_SetAttribute(SDL_GL_FRAMEBUFFER_SRGB_CAPABLE, 1);
    // An OpenGL window starts GLX, which must not run beside the driver's set-up.
    wait_for_gl_driver();
    platform->window_ = create();
    if (platform->window_ == nullptr) {
        SDL_GL_SetAttribute(SDL_GL_FRAMEBUFFER_SRGB_CAPABLE, 0);
        platform->window_ = create();
    }
    // From here on the platform's destructor undoes whatever was set up.
    if (platform->window_ == nullptr) return std::unexpected(sdl_error("SDL_CreateWindow"));
    SDL_SetWindowMinimumSize(platform->window_, static_cast<int>(std::max(config.min_width, 1u)),
                             static_cast<int>(std::max(config.min_height, 1u)));

    platform->context_ = SDL_GL_CreateContext(platform->window_);
    if (platform->context_ == nullptr) return std::unexpected(sdl_error("SDL_GL_CreateContext"));
    SDL_GL_MakeCurrent(platform->window_, platform->context_);
    const int hz = refresh_rate_of(platform->window_);
    platform->pacer_ = FramePacer{FramePacer::period_of(hz)};
    platform->still_ = StillRest{platform->pacer_.period()};
    platform->pacing_allowed_ = config.paced;
    platform->set_swap_interval(config.present_mode);

    platform->applied_title_ = config.title;
    platform->applied_resizable_ = config.resizable;
    platform->applied_present_mode_ = config.present_mode;
    int w = 0;
    int h = 0;
    SDL_GetWindowSize(platform->window_, &w, &h);
    platform->applied_width_ = static_cast<std::uint32_t>(w);
    platform->applied_height_ = static_cast<std::uint32_t>(h);

    platform->part_copier_ = find_part_copier(platform->window_);

    const int gl = epoxy_gl_version();
    log->info("window {}x{} \"{}\", OpenGL {}.{}, {}{}", w, h, config.title, gl / 10, gl % 10,
              reinterpret_cast<const char*>(glGetString(GL_RENDERER)),
              platform->part_copier_ ? ", shows changed parts alone" : "");
    return platform;
}

SdlPlatform::~SdlPlatform() {
    show_queued();
    for (const Controller& c : controllers_) SDL_GameControllerClose(c.handle);
    if (context_ != nullptr) SDL_GL_DeleteContext(context_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SUBSYSTEMS);
}

Window SdlPlatform::describe() const {
    Window window;
    window.title = applied_title_;
    window.resizable = applied_resizable_;
    window.present_mode = applied_present_mode_;
    window.focused = (SDL_GetWindowFlags(window_) & SDL_WINDOW_INPUT_FOCUS) != 0;
    read_sizes(window);
    return window;
}

void SdlPlatform::read_sizes(Window& window) const {
    int w = 0;
    int h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    int pw = 0;
    int ph = 0;
    SDL_GL_GetDrawableSize(window_, &pw, &ph);
    window.width = static_cast<std::uint32_t>(std::max(w, 0));
    window.height = static_cast<std::uint32_t>(std::max(h, 0));
    window.physical_width = static_cast<std::uint32_t>(std::max(pw, 0));
    window.physical_height = static_cast<std::uint32_t>(std::max(ph, 0));
    window.scale_factor = w > 0 ? static_cast<float>(pw) / static_cast<float>(w) : 1.0f;
}

PlatformEvents SdlPlatform::poll(Window& window) {
    PlatformEvents out;
    const Uint32 own_id = SDL_GetWindowID(window_);
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        switch (event.type) {
            case SDL_QUIT:
                out.close_requested = true;
                break;
            case SDL_WINDOWEVENT:
                if (event.window.windowID != own_id) break;
                switch (event.window.event) {
                    case SDL_WINDOWEVENT_CLOSE:
                        out.close_requested = true;
                        break;
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                        read_sizes(window);
                        applied_width_ = window.width;
                        applied_height_ = window.height;
                        break;
                    // The desktop may have dropped what the window showed.
                    case SDL_WINDOWEVENT_EXPOSED:
                    case SDL_WINDOWEVENT_SHOWN:
                    case SDL_WINDOWEVENT_RESTORED:
                        redraw_requested_ = true;
                        break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                        window.focused = true;
                        break;
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        window.focused = false;
                        out.focus_lost = true;
                        out.touches_cancelled = true;
                        break;
                    case SDL_WINDOWEVENT_LEAVE:
                        window.cursor_position.reset();
                        break;
                    default:
                        break;
                }
                break;
            case SDL_APP_WILLENTERBACKGROUND:
            case SDL_APP_DIDENTERBACKGROUND:
            case SDL_APP_WILLENTERFOREGROUND:
            case SDL_APP_DIDENTERFOREGROUND:
                out.lifecycle.push_back(lifecycle_of(event.type));
                if (event.type == SDL_APP_WILLENTERBACKGROUND) out.touches_cancelled = true;
                break;
            case SDL_APP_TERMINATING:
                out.close_requested = true;
                break;
            case SDL_CONTROLLERDEVICEADDED:
                open_controller(event.cdevice.which, out);
                break;
            case SDL_CONTROLLERDEVICEREMOVED:
                close_controller(event.cdevice.which, out);
                break;
            default: {
                const std::size_t before = out.input.size();
                input::translate_sdl_event(
                    event, {static_cast<float>(window.width), static_cast<float>(window.height)},
                    out.input);
                for (std::size_t i = before; i < out.input.size(); ++i) {
                    if (const auto* moved = std::get_if<input::CursorMoved>(&out.input[i])) {
                        window.cursor_position = moved->position;
                    }
                }
                break;
            }
        }
    }
    return out;
}

void SdlPlatform::apply(Window& window) {
    if (window.title != applied_title_) {
        SDL_SetWindowTitle(window_, window.title.c_str());
        applied_title_ = window.title;
    }
    if (window.resizable != applied_resizable_) {
        SDL_SetWindowResizable(window_, window.resizable ? SDL_TRUE : SDL_FALSE);
        applied_resizable_ = window.resizable;
    }
    if (window.present_mode != applied_present_mode_) {
        set_swap_interval(window.present_mode);
        applied_present_mode_ = window.present_mode;
    }
    if (window.width != applied_width_ || window.height != applied_height_) {
        SDL_SetWindowSize(window_, static_cast<int>(std::max(window.width, 1u)),
                          static_cast<int>(std::max(window.height, 1u)));
        read_sizes(window);
        applied_width_ = window.width;
        applied_height_ = window.height;
    }
    if (window.cursor_warp) {
        SDL_WarpMouseInWindow(window_, static_cast<int>(std::lround(window.cursor_warp->x)),
                              static_cast<int>(std::lround(window.cursor_warp->y)));
        window.cursor_warp.reset();
    }
}

void SdlPlatform::rumble(const input::Gamepads& pads, const input::GamepadRumble& request) {
    const input::Gamepad* pad = pads.get(request.gamepad);
    if (pad == nullptr) return;
    const auto it = std::ranges::find(controllers_, pad->native_id, &Controller::instance_id);
    if (it == controllers_.end()) return;
    // A pad without motors answers with an error; rumble is a nicety, so it is not reported.
    SDL_GameControllerRumble(it->handle, motor_strength(request.strong_motor),
                             motor_strength(request.weak_motor), request.duration_ms);
}

void SdlPlatform::clear_and_present(const ClearColor& color) {
    show_queued();
    int w = 0;
    int h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    glViewport(0, 0, w, h);
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
    present();
}

std::chrono::steady_clock::duration SdlPlatform::present(
    std::chrono::steady_clock::duration next_change) {
    show_queued();
    const auto start = FramePacer::Clock::now();
    const bool may_rest = still_.shown(start, next_change);
    if (may_queue(may_rest)) {
        // The driver starts on what is left of the frame; the swap waits for it later.
        glFlush();
        queued_ = Queued{};
    } else {
        show(true, {});
    }
    return paced_since(start, may_rest, next_change);
}

std::chrono::steady_clock::duration SdlPlatform::present_part(
    std::span<const PartRect> parts, std::chrono::steady_clock::duration next_change) {
    show_queued();
    const auto start = FramePacer::Clock::now();
    const bool may_rest = still_.shown(start, next_change);
    const bool whole = !part_copier_;
    if (may_queue(may_rest)) {
        glFlush();
        queued_ = Queued{whole, {parts.begin(), parts.end()}};
    } else {
        show(whole, parts);
    }
    return paced_since(start, may_rest, next_change);
}

bool SdlPlatform::may_queue(bool may_rest) const {
    // With vertical sync the swap itself waits for the display; a frame the loop may rest
    // after must be seen before the rest.
    return self_paced_ && !may_rest;
}

std::chrono::steady_clock::duration SdlPlatform::show_queued() {
    if (!queued_) return {};
    const auto start = FramePacer::Clock::now();
    const Queued queued = *std::exchange(queued_, std::nullopt);
    show(queued.whole, queued.parts);
    return FramePacer::Clock::now() - start;
}

void SdlPlatform::show(bool whole, std::span<const PartRect> parts) {
    if (whole) {
        SDL_GL_SwapWindow(window_);
        back_kept_ = false;
        return;
    }
    int w = 0;
    int h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    for (const PartRect& r : parts) {
        const PartRect cut{std::max(r.x0, 0), std::max(r.y0, 0), std::min(r.x1, w),
                           std::min(r.y1, h)};
        if (cut.x0 < cut.x1 && cut.y0 < cut.y1) copy_part(*part_copier_, cut);
    }
    back_kept_ = true;
}

std::chrono::steady_clock::duration SdlPlatform::paced_since(
    FramePacer::Clock::time_point start, bool may_rest,
    std::chrono::steady_clock::duration next_change) {
    // The beat is kept with vertical sync too, for the frames that are not presented.
    const auto now = FramePacer::Clock::now();
    const auto wait = pacer_.wait_after(now);
    if (!rest(may_rest, wait, next_change) && self_paced_) std::this_thread::sleep_for(wait);
    return now - start;
}

void SdlPlatform::wait_for_next_frame(std::chrono::steady_clock::duration rest_within) {
    show_queued();
    const auto now = FramePacer::Clock::now();
    const auto wait = pacer_.wait_after(now);
    if (!pacing_allowed_) return;
    const bool may_rest = still_.still(now, rest_within);
    if (!rest(may_rest, wait, rest_within)) std::this_thread::sleep_for(wait);
}

bool SdlPlatform::rest(bool may_rest, std::chrono::steady_clock::duration wait,
                       std::chrono::steady_clock::duration rest_within) {
    const auto rest = std::min<std::chrono::steady_clock::duration>(rest_within, LONGEST_REST);
    if (!may_rest || !pacing_allowed_ || applied_present_mode_ != PresentMode::Fifo || rest <= wait)
        return false;
    // SDL waits on the display's connection; a null event leaves what arrives in the queue for
    // the next poll. Whole milliseconds, rounded up, so that the frame after is not early.
    const auto ms = std::chrono::ceil<std::chrono::milliseconds>(rest).count();
    SDL_WaitEventTimeout(nullptr, static_cast<int>(ms));
    return true;
}

void SdlPlatform::open_controller(int device_index, PlatformEvents& out) {
    SDL_GameController* handle = SDL_GameControllerOpen(device_index);
    if (handle == nullptr) {
        logger("dunavrel_engine::input")
            ->warn("gamepad {} not opened: {}", device_index, SDL_GetError());
        return;
    }
    const std::int32_t instance_id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(handle));
    // SDL reports pads present at start-up as added too, and may report one twice.
    if (std::ranges::find(controllers_, instance_id, &Controller::instance_id) !=
        controllers_.end()) {
        SDL_GameControllerClose(handle);
        return;
    }
    controllers_.push_back({instance_id, handle});
    input::GamepadEvent connected;
    connected.kind = input::GamepadEventKind::Connected;
    connected.native_id = instance_id;
    const char* name = SDL_GameControllerName(handle);
    connected.name = name != nullptr ? name : "";
    out.input.emplace_back(std::move(connected));
}

void SdlPlatform::close_controller(std::int32_t instance_id, PlatformEvents& out) {
    const auto it = std::ranges::find(controllers_, instance_id, &Controller::instance_id);
    if (it == controllers_.end()) return;
    SDL_GameControllerClose(it->handle);
    controllers_.erase(it);
    input::GamepadEvent gone;
    gone.kind = input::GamepadEventKind::Disconnected;
    gone.native_id = instance_id;
    out.input.emplace_back(std::move(gone));
}

void SdlPlatform::set_swap_interval(PresentMode mode) {
    const auto log = logger("dunavrel_engine::window");
    const int interval = mode == PresentMode::Fifo ? 1 : 0;
    const bool refused = SDL_GL_SetSwapInterval(interval) != 0;
    if (refused) log->warn("swap interval {} refused: {}", interval, SDL_GetError());
    const bool was_paced = self_paced_;
    self_paced_ = pacing_allowed_ && (refused || interval == 0);
    if (self_paced_ && !was_paced) {
        const auto period = std::chrono::duration<double, std::milli>(pacer_.period());
        log->info("no vertical sync: frames paced to one per {:.2f} ms", period.count());
    }
}

}  // namespace dunavrel_engine::window
