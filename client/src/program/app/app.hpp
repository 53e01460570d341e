// The program's start: the switches it reads, the app it builds and the order of the modules.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "client/src/base/common/common.hpp"
#include "engine/src/app/app.hpp"
#include "engine/src/window/window.hpp"

namespace dunavrel_client::app {

struct WindowSize {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    bool operator==(const WindowSize&) const = default;
};

// "WxH": split at the first lowercase "x"; each side one or more decimal digits with an
// optional single leading "+", from 1 to 4294967295. Anything else gives none.
[[nodiscard]] std::optional<WindowSize> parse_window_size(std::string_view text);

// The primary window as the switches ask for it: a fixed size from `DUNAVREL_WINDOW` (else
// `KOVARN_WINDOW`), otherwise 1440x810 and resizable; a size switch that does not parse is
// logged as a warning naming its value. Presentation without vertical sync when
// `DUNAVREL_AUTOSHOT_FILM` (else `KOVARN_AUTOSHOT_FILM`) is present.
[[nodiscard]] dunavrel_engine::window::WindowConfig window_config(
    const dunavrel_core::env::Environment& env);

// One module's plugin as the program adds it: the module's folder name and its plugin.
struct ModulePlugin {
    std::string_view module;
    dunavrel_engine::PluginFn plugin = nullptr;
};

// Every module plugin in the order the program adds them (`settings` first, so every module
// finds `Settings`), each once. Modules without a plugin are not listed.
[[nodiscard]] std::span<const ModulePlugin> module_plugins();

// Adds the plugins of `module_plugins()` in their order, then installs the operations the
// modules above the menu put in its seam.
void add_module_plugins(dunavrel_engine::App& app);

// Configures `app` as the game runs it: the default plugins with the window of the switches,
// a black clear colour, the 1/60 s fixed step, `AppState` starting at `AppState::Menu`, `env`
// as the shared environment with the tutorial switches read from it, then every module plugin
// in its fixed order. When the window cannot open, only the default plugins are added and the
// app ends on its first frame with an error exit.
void build_app(dunavrel_engine::App& app, const dunavrel_core::env::Environment& env);

// Startup: the window's UI camera, unless one exists.
void spawn_window_ui_camera(dunavrel_engine::SystemCtx& ctx);

// The program: builds the app and runs it until the main window closes. Returns the loop's
// exit code: 0 when the window was closed, non-zero when no window could be opened.
int run();

}  // namespace dunavrel_client::app
