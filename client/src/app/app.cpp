// The program's start: the switches it reads, the app it builds and the order of the modules.
#include "client/src/app/app.hpp"

#include "client/src/assets/assets.hpp"
#include "client/src/audio/audio.hpp"
#include "client/src/camera/camera.hpp"
#include "client/src/common/common.hpp"
#include "client/src/settings/settings.hpp"
#include "engine/src/app/state.hpp"
#include "engine/src/app/time.hpp"
#include "engine/src/window/default_plugins.hpp"

namespace dunavrel_client::app {
namespace {

constexpr std::string_view WINDOW_SWITCH = "KOVARN_WINDOW";
constexpr std::string_view FILM_SWITCH = "KOVARN_AUTOSHOT_FILM";
constexpr WindowSize DEFAULT_WINDOW{1440, 810};

std::optional<std::uint32_t> parse_u32(std::string_view text) {
    if (text.starts_with('+')) text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    std::uint64_t value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + static_cast<std::uint64_t>(c - '0');
        if (value > UINT32_MAX) return std::nullopt;
    }
    return static_cast<std::uint32_t>(value);
}

}  // namespace

std::optional<WindowSize> parse_window_size(std::string_view text) {
    const std::size_t x = text.find('x');
    if (x == std::string_view::npos) return std::nullopt;
    const auto width = parse_u32(text.substr(0, x));
    const auto height = parse_u32(text.substr(x + 1));
    if (!width || !height) return std::nullopt;
    return WindowSize{*width, *height};
}

dunavrel_engine::window::WindowConfig window_config(const dunavrel_core::env::Environment& env) {
    using dunavrel_engine::window::PresentMode;
    dunavrel_engine::window::WindowConfig config;
    config.title = "Dunavrel";
    config.app_id = "org.dunavrel.Dunavrel";
    // The shared reader tries the DUNAVREL_ name first; a present but malformed one is not
    // replaced by the KOVARN_ one, it just gives the default window.
    const auto requested = dunavrel_core::env::read_env_var(env, WINDOW_SWITCH);
    const auto size = requested ? parse_window_size(*requested) : std::nullopt;
    config.width = size ? size->width : DEFAULT_WINDOW.width;
    config.height = size ? size->height : DEFAULT_WINDOW.height;
    config.resizable = !size.has_value();
    config.present_mode = dunavrel_core::env::read_env_var(env, FILM_SWITCH)
                              ? PresentMode::AutoNoVsync
                              : PresentMode::Fifo;
    config.min_width = 1;
    config.min_height = 1;
    return config;
}

void build_app(dunavrel_engine::App& app, const dunavrel_core::env::Environment& env) {
    app.insert_resource(window_config(env));
    app.add_plugins<&dunavrel_engine::default_plugins>();
    app.insert_resource(dunavrel_engine::window::ClearColor{0.0f, 0.0f, 0.0f, 1.0f});
    app.world().resource_mut<dunavrel_engine::FixedTime>()->timestep =
        dunavrel_engine::FIXED_TIMESTEP;
    app.init_state(common::AppState::Menu);

    // Every module reads its switches and data folders from the same environment.
    app.insert_resource(common::env::SharedEnv{env});
    app.insert_resource(common::env::tutorial_switches(env));

    // Module plugins, in this order and each exactly once: later modules read what earlier
    // ones inserted while they build (`settings` first, so every module finds `Settings`).
    app.add_plugins<&settings::plugin, &assets::plugin, &audio::plugin, &camera::plugin>();
}

int run() {
    dunavrel_engine::App app;
    build_app(app, dunavrel_core::env::Environment::process());
    // The exit code of the loop is not the program's: closing the window is a normal end.
    static_cast<void>(app.run());
    return 0;
}

}  // namespace dunavrel_client::app
