// The engine's own plugins and plugin groups.
#pragma once

#include "engine/src/app/app.hpp"
#include "engine/src/app/time.hpp"

namespace dunavrel_engine {

// Sets the log pattern and the default level (info).
void log_plugin(App& app);

// Log and manual time: everything a client module needs to run without a window.
void headless_plugins(App& app);

}  // namespace dunavrel_engine
