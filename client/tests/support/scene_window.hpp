// The arena's scene in a fixed 1440 x 810 window of its own, for the exact picture tests.
#pragma once

#include "engine/src/app/app.hpp"

namespace dunavrel_client::testing {

// Opens the window and its renderer, enters the menu state and loads the game's atlas pages;
// false when no window or GL context could open (the test then skips).
bool open_scene_window(dunavrel_engine::App& app);

}  // namespace dunavrel_client::testing
