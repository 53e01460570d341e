// Keyboard messages: physical key, logical key and the text each press produced.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/src/input/button_input.hpp"
#include "engine/src/input/key_code.hpp"

namespace dunavrel_engine::input {

enum class ButtonState : std::uint8_t { Pressed, Released };

enum class LogicalKeyKind : std::uint8_t {
    Named,         // `value` is a W3C key value such as "Enter", "ArrowUp" or "BrowserBack"
    Character,     // `value` is the UTF-8 character the key stands for in the current layout
    Unidentified,  // `value` is empty
};

// A key by its meaning in the current layout, as the W3C key values name it.
struct LogicalKey {
    LogicalKeyKind kind = LogicalKeyKind::Unidentified;
    std::string value;

    static LogicalKey named(std::string_view name) {
        return {LogicalKeyKind::Named, std::string{name}};
    }
    static LogicalKey character(std::string_view text) {
        return {LogicalKeyKind::Character, std::string{text}};
    }
    static LogicalKey unidentified() { return {}; }

    bool operator==(const LogicalKey&) const = default;
};

// One key event, sent in the order the platform delivered them. Auto-repeated presses arrive
// with `repeat` set; they do not change the held sets.
struct KeyboardInput {
    KeyCode key_code = KeyCode::Escape;
    LogicalKey logical_key;
    ButtonState state = ButtonState::Pressed;
    bool repeat = false;
    // The text this press typed (shift and composition applied); none for releases and for keys
    // that type nothing.
    std::optional<std::string> text;
};

// Text that arrives with no key press before it (an input method committing a composition)
// comes as a press of this key, as does a key the platform cannot name at all; neither enters
// the held sets.
inline constexpr KeyCode TEXT_ONLY_KEY = unidentified_key(0);

// Sent when the window loses the keyboard: keys let go meanwhile will never report a release.
struct KeyboardFocusLost {};

// The logical key of an SDL keycode (SDL_Keycode).
LogicalKey logical_key_from_sdl_keycode(std::int32_t keycode);

// Applies one key event to the held sets of physical and logical keys. Repeats change nothing,
// and neither does text that came without a key.
void apply_keyboard_input(ButtonInput<KeyCode>& keys, ButtonInput<LogicalKey>& logical,
                          const KeyboardInput& event);

}  // namespace dunavrel_engine::input
