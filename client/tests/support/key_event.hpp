// A key going down or up, as the window delivers it to the game.
#pragma once

#include "engine/src/input/keyboard.hpp"

namespace dunavrel_client::testing {

inline dunavrel_engine::input::KeyboardInput key_event(dunavrel_engine::input::KeyCode key,
                                                       bool down) {
    dunavrel_engine::input::KeyboardInput event;
    event.key_code = key;
    event.state = down ? dunavrel_engine::input::ButtonState::Pressed
                       : dunavrel_engine::input::ButtonState::Released;
    return event;
}

}  // namespace dunavrel_client::testing
