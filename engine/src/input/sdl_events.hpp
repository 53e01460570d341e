// Translation of SDL's input events into the engine's input messages.
#pragma once

#include <SDL2/SDL_events.h>

#include <variant>
#include <vector>

#include "engine/src/input/gamepad.hpp"
#include "engine/src/input/keyboard.hpp"
#include "engine/src/input/mouse.hpp"
#include "engine/src/input/touch.hpp"

namespace dunavrel_engine::input {

using InputMessage = std::variant<KeyboardInput, MouseButtonInput, MouseMotion, CursorMoved,
                                  MouseWheel, TouchInput, GamepadEvent>;

// Appends the messages for one SDL event to `out`; other kinds of events add nothing.
// `window_size` (logical pixels) scales touch positions, which SDL gives in [0, 1]. Typed text
// is attached to the key press just before it in `out`, so one batch must hold a whole poll.
// Gamepad connections need the platform to open the device and are not translated here.
void translate_sdl_event(const SDL_Event& event, Vec2 window_size, std::vector<InputMessage>& out);

}  // namespace dunavrel_engine::input
