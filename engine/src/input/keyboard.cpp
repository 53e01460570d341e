// Logical keys from SDL keycodes.
#include "engine/src/input/keyboard.hpp"

#include <SDL2/SDL_keycode.h>

#include "engine/src/input/logical_key_table.hpp"

namespace dunavrel_engine::input {
namespace {

// Turns SDL keycodes into logical keys and applies key events to the held sets of physical and
// logical keys. A keycode is looked up among the named keys, then the keypad characters, and only
// then read as a Unicode character and encoded here as UTF-8.
std::string utf8_from_code_point(std::uint32_t cp) {
    std::string out;
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        // For example 0xe9 gives 0xc3 (0xc0 | 3) and 0xa9 (0x80 | 0x29).
        out += static_cast<char>(0xc0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3f));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xe0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3f));
        out += static_cast<char>(0x80 | (cp & 0x3f));
    } else {
        out += static_cast<char>(0xf0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3f));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3f));
        out += static_cast<char>(0x80 | (cp & 0x3f));
    }
    return out;
}

}  // namespace

LogicalKey logical_key_from_sdl_keycode(std::int32_t keycode) {
    // Goes first because Enter, Tab, Escape, Backspace and Delete have control codes as keycodes,
    // which the character test below rejects.
    for (const NamedKeycode& entry : named_keycodes()) {
        if (entry.keycode == keycode) return LogicalKey::named(entry.name);
    }
    for (const auto& [code, c] : keypad_characters()) {
        if (code == keycode) return LogicalKey::character(std::string_view{&c, 1});
    }
    // Below the scancode mask an SDL keycode is the Unicode character the key types unshifted.
    const bool is_character = keycode >= 0x20 && (keycode & SDLK_SCANCODE_MASK) == 0 &&
                              keycode != 0x7f && keycode <= 0x10ffff &&
                              !(keycode >= 0xd800 && keycode <= 0xdfff);
    // Surrogates and values above 0x10ffff are excluded because they have no valid UTF-8 form.
    if (is_character) {
        return LogicalKey::character(utf8_from_code_point(static_cast<std::uint32_t>(keycode)));
    }
    return LogicalKey::unidentified();
}

void apply_keyboard_input(ButtonInput<KeyCode>& keys, ButtonInput<LogicalKey>& logical,
                          const KeyboardInput& event) {
    // Both sets are skipped together, so a repeat cannot raise a second just-pressed edge in
    // either.
    if (event.repeat || event.key_code == TEXT_ONLY_KEY) return;
    if (event.state == ButtonState::Pressed) {
        keys.press(event.key_code);
        logical.press(event.logical_key);
    } else {
        keys.release(event.key_code);
        logical.release(event.logical_key);
    }
}

}  // namespace dunavrel_engine::input
