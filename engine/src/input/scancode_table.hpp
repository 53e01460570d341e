// The table from SDL scancodes to the W3C-named physical keys.
#pragma once

#include <SDL2/SDL_scancode.h>

#include <span>

#include "engine/src/input/key_code.hpp"

namespace dunavrel_engine::input {

struct ScancodeKey {
    SDL_Scancode scancode;
    KeyCode key;
};

// Every SDL scancode that has a W3C name; the rest are unidentified keys.
std::span<const ScancodeKey> scancode_table();

}  // namespace dunavrel_engine::input
