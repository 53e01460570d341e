// The plugin set of a windowed app.
#pragma once

#include "engine/src/app/app.hpp"

namespace dunavrel_engine {

// Log, real time, input, the window (configured by a `window::WindowConfig` resource inserted
// before it), the renderer, text, the UI layer and audio. When the window cannot open, only the
// first four, and the app ends on its first frame with an error exit.
void default_plugins(App& app);

}  // namespace dunavrel_engine
