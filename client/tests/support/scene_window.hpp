// The arena's scene in a fixed 1920 x 1080 window of its own, for the exact picture tests: the
// scene is drawn there at the sprites' own texels, four a world unit.
#pragma once

#include "engine/src/app/app.hpp"

namespace dunavrel_client::testing {

// Opens the window and its renderer, enters the menu state and loads the game's atlas pages;
// false when no window or GL context could open (the test then skips).
bool open_scene_window(dunavrel_engine::App& app);

}  // namespace dunavrel_client::testing
