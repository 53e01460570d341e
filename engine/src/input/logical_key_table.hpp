// The tables from SDL keycodes to logical keys.
#pragma once

#include <SDL2/SDL_keycode.h>

#include <span>
#include <string_view>
#include <utility>

namespace dunavrel_engine::input {

struct NamedKeycode {
    SDL_Keycode keycode;
    std::string_view name;  // the W3C key value
};

// Keycodes whose W3C key value is a name rather than a character.
std::span<const NamedKeycode> named_keycodes();

// Keypad keycodes that stand for a character.
std::span<const std::pair<SDL_Keycode, char>> keypad_characters();

}  // namespace dunavrel_engine::input
