// The engine's own plugins.
#include "engine/src/app/plugins.hpp"

#include <spdlog/spdlog.h>

namespace dunavrel_engine {

// Sets process-wide spdlog defaults and bundles logging with manual time, so frames advance
// without a real clock.
void log_plugin(App&) {
    spdlog::set_pattern("%H:%M:%S.%e %^%l%$ %n: %v");
    spdlog::set_level(spdlog::level::info);
}

void headless_plugins(App& app) {
    app.add_plugins<&log_plugin, &manual_time_plugin>();
}

}  // namespace dunavrel_engine
