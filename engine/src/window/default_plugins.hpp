// The plugin set of a windowed app.
#pragma once

#include "engine/src/app/app.hpp"

namespace dunavrel_engine {

// Log, real time, input and the window (configured by a `window::WindowConfig` resource
// inserted before it). Later platform plugins join this set as they are written.
void default_plugins(App& app);

}  // namespace dunavrel_engine
