// The windows of the picture tests: a fixed window of a given size; a window with the UI, the
// game's atlas pages and the menus' animations; and the arena's scene in a fixed 1920 x 1080
// window of its own, for the exact picture tests, where the scene is drawn at the sprites' own
// texels, four a world unit.
#pragma once

#include <cstdint>

#include "engine/src/app/app.hpp"

namespace dunavrel_client::testing {

// The window the app opens when its window plugin is added: `width` x `height`, fixed, presented
// without waiting for the display.
void insert_fixed_window(dunavrel_engine::App& app, uint32_t width, uint32_t height);

// A fixed window with the renderer, the texts, the UI, the game's assets with every page loaded,
// the menu state and the menus' animations (menu_ui, wide_kit). Without a display the app has
// no renderer state, which the test checks to skip.
void open_ui_window(dunavrel_engine::App& app, uint32_t width, uint32_t height);

// Opens the window and its renderer, enters the menu state and loads the game's atlas pages;
// false when no window or GL context could open (the test then skips).
bool open_scene_window(dunavrel_engine::App& app);

}  // namespace dunavrel_client::testing
