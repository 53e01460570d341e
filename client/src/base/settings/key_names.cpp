// The key-name table, one row per bindable key, and the stored names of gamepad buttons.
#include "client/src/base/settings/key_names.hpp"

namespace dunavrel_client::settings {

// Holds the fixed names under which keys and gamepad buttons are saved, and translates both ways
// by scanning small tables for the first match. Keys and stored names must therefore be unique
// within a table, or the later row would never be found. The stored names are part of the file
// format, so changing one makes bindings in existing files unknown, while labels can change
// freely. KEY_NAME_COUNT has to match the rows: a size too high would add filler rows with an
// empty stored name, which the lookups would scan like the others.
const std::array<KeyName, KEY_NAME_COUNT> KEY_NAMES = {{
    {KeyCode::KeyA, "KeyA", "A"},
    {KeyCode::KeyB, "KeyB", "B"},
    {KeyCode::KeyC, "KeyC", "C"},
    {KeyCode::KeyD, "KeyD", "D"},
    {KeyCode::KeyE, "KeyE", "E"},
    {KeyCode::KeyF, "KeyF", "F"},
    {KeyCode::KeyG, "KeyG", "G"},
    {KeyCode::KeyH, "KeyH", "H"},
    {KeyCode::KeyI, "KeyI", "I"},
    {KeyCode::KeyJ, "KeyJ", "J"},
    {KeyCode::KeyK, "KeyK", "K"},
    {KeyCode::KeyL, "KeyL", "L"},
    {KeyCode::KeyM, "KeyM", "M"},
    {KeyCode::KeyN, "KeyN", "N"},
    {KeyCode::KeyO, "KeyO", "O"},
    {KeyCode::KeyP, "KeyP", "P"},
    {KeyCode::KeyQ, "KeyQ", "Q"},
    {KeyCode::KeyR, "KeyR", "R"},
    {KeyCode::KeyS, "KeyS", "S"},
    {KeyCode::KeyT, "KeyT", "T"},
    {KeyCode::KeyU, "KeyU", "U"},
    {KeyCode::KeyV, "KeyV", "V"},
    {KeyCode::KeyW, "KeyW", "W"},
    {KeyCode::KeyX, "KeyX", "X"},
    {KeyCode::KeyY, "KeyY", "Y"},
    {KeyCode::KeyZ, "KeyZ", "Z"},
    {KeyCode::Digit0, "Digit0", "0"},
    {KeyCode::Digit1, "Digit1", "1"},
    {KeyCode::Digit2, "Digit2", "2"},
    {KeyCode::Digit3, "Digit3", "3"},
    {KeyCode::Digit4, "Digit4", "4"},
    {KeyCode::Digit5, "Digit5", "5"},
    {KeyCode::Digit6, "Digit6", "6"},
    {KeyCode::Digit7, "Digit7", "7"},
    {KeyCode::Digit8, "Digit8", "8"},
    {KeyCode::Digit9, "Digit9", "9"},
    {KeyCode::ArrowUp, "ArrowUp", "Up"},
    {KeyCode::ArrowDown, "ArrowDown", "Down"},
    {KeyCode::ArrowLeft, "ArrowLeft", "Left"},
    {KeyCode::ArrowRight, "ArrowRight", "Right"},
    {KeyCode::Space, "Space", std::nullopt},
    {KeyCode::Enter, "Enter", "Enter"},
    {KeyCode::Escape, "Escape", "Esc"},
    {KeyCode::Backspace, "Backspace", "Backspace"},
    {KeyCode::Tab, "Tab", "Tab"},
    {KeyCode::ShiftLeft, "ShiftLeft", std::nullopt},
    {KeyCode::ShiftRight, "ShiftRight", std::nullopt},
    {KeyCode::ControlLeft, "ControlLeft", std::nullopt},
    {KeyCode::ControlRight, "ControlRight", std::nullopt},
    {KeyCode::AltLeft, "AltLeft", std::nullopt},
    {KeyCode::AltRight, "AltRight", std::nullopt},
    {KeyCode::CapsLock, "CapsLock", "Caps Lock"},
    {KeyCode::Insert, "Insert", "Insert"},
    {KeyCode::Delete, "Delete", "Delete"},
    {KeyCode::Home, "Home", "Home"},
    {KeyCode::End, "End", "End"},
    {KeyCode::PageUp, "PageUp", "PgUp"},
    {KeyCode::PageDown, "PageDown", "PgDn"},
    {KeyCode::Numpad0, "Numpad0", "Num 0"},
    {KeyCode::Numpad1, "Numpad1", "Num 1"},
    {KeyCode::Numpad2, "Numpad2", "Num 2"},
    {KeyCode::Numpad3, "Numpad3", "Num 3"},
    {KeyCode::Numpad4, "Numpad4", "Num 4"},
    {KeyCode::Numpad5, "Numpad5", "Num 5"},
    {KeyCode::Numpad6, "Numpad6", "Num 6"},
    {KeyCode::Numpad7, "Numpad7", "Num 7"},
    {KeyCode::Numpad8, "Numpad8", "Num 8"},
    {KeyCode::Numpad9, "Numpad9", "Num 9"},
    {KeyCode::NumpadAdd, "NumpadAdd", "Num +"},
    {KeyCode::NumpadSubtract, "NumpadSubtract", "Num -"},
    {KeyCode::NumpadMultiply, "NumpadMultiply", "Num *"},
    {KeyCode::NumpadDivide, "NumpadDivide", "Num /"},
    {KeyCode::NumpadDecimal, "NumpadDecimal", "Num ."},
    {KeyCode::NumpadComma, "NumpadComma", "Num ,"},
    {KeyCode::NumpadEnter, "NumpadEnter", "Num Enter"},
    {KeyCode::Comma, "Comma", ","},
    {KeyCode::Period, "Period", "."},
    {KeyCode::Slash, "Slash", "/"},
    {KeyCode::Semicolon, "Semicolon", ";"},
    {KeyCode::Quote, "Quote", "'"},
    {KeyCode::BracketLeft, "BracketLeft", "["},
    {KeyCode::BracketRight, "BracketRight", "]"},
    {KeyCode::Backslash, "Backslash", "\\"},
    {KeyCode::Minus, "Minus", "-"},
    {KeyCode::Equal, "Equal", "="},
    {KeyCode::Backquote, "Backquote", "`"},
    {KeyCode::IntlBackslash, "IntlBackslash", "\\ (ABNT)"},
    {KeyCode::IntlRo, "IntlRo", "/ (ABNT)"},
    {KeyCode::F1, "F1", "F1"},
    {KeyCode::F2, "F2", "F2"},
    {KeyCode::F3, "F3", "F3"},
    {KeyCode::F4, "F4", "F4"},
    {KeyCode::F5, "F5", "F5"},
    {KeyCode::F6, "F6", "F6"},
    {KeyCode::F7, "F7", "F7"},
    {KeyCode::F8, "F8", "F8"},
    {KeyCode::F9, "F9", "F9"},
    {KeyCode::F10, "F10", "F10"},
    {KeyCode::F11, "F11", "F11"},
    {KeyCode::F12, "F12", "F12"},
}};

namespace {

// One gamepad button with its name in the file; the name shown on screen comes from
// gamepad_button_name instead, so South is stored as "South" but shown as "A".
struct PadName {
    GamepadButton button;
    std::string_view stored;
};

// The size follows the rows, so a new button needs only a row here to be stored and read back. To
// be shown as something other than "?", it also needs a case in gamepad_button_name.
constexpr PadName PAD_NAMES[] = {
    {GamepadButton::South, "South"},
    {GamepadButton::East, "East"},
    {GamepadButton::North, "North"},
    {GamepadButton::West, "West"},
    {GamepadButton::LeftTrigger, "LeftTrigger"},
    {GamepadButton::LeftTrigger2, "LeftTrigger2"},
    {GamepadButton::RightTrigger, "RightTrigger"},
    {GamepadButton::RightTrigger2, "RightTrigger2"},
    {GamepadButton::Select, "Select"},
    {GamepadButton::Start, "Start"},
    {GamepadButton::LeftThumb, "LeftThumb"},
    {GamepadButton::RightThumb, "RightThumb"},
};

}  // namespace

// The pointer leads into the constant table, so it stays valid for the whole run and the caller
// must not free it. A row can be found and still have no label, as for Space, so callers check
// both.
const KeyName* find_key_name(KeyCode key) {
    for (const KeyName& row : KEY_NAMES) {
        if (row.key == key) return &row;
    }
    return nullptr;
}

// Matches the stored name and not the label: "KeyA" gives KeyCode::KeyA, while "A" and "keya" give
// none. A text from a hand-edited file can be anything, so callers have to handle none.
std::optional<KeyCode> key_from_stored_name(std::string_view name) {
    for (const KeyName& row : KEY_NAMES) {
        if (row.stored == name) return row.key;
    }
    return std::nullopt;
}

// The returned view points at a string literal and may be kept. None means the button cannot be
// written to the file, which is different from a button that is merely unknown to the screens.
std::optional<std::string_view> pad_button_stored_name(GamepadButton button) {
    for (const PadName& row : PAD_NAMES) {
        if (row.button == button) return row.stored;
    }
    return std::nullopt;
}

// The inverse of pad_button_stored_name over the same rows, so each name that one gives out leads
// back to its button. "LeftTrigger2" is found, but its screen name "LT" is not.
std::optional<GamepadButton> pad_button_from_stored_name(std::string_view name) {
    for (const PadName& row : PAD_NAMES) {
        if (row.stored == name) return row.button;
    }
    return std::nullopt;
}

}  // namespace dunavrel_client::settings
