// The tables from SDL keycodes to logical keys.
#include "engine/src/input/logical_key_table.hpp"

#include <array>

namespace dunavrel_engine::input {
namespace {

// Holds two constant tables that logical_key_from_sdl_keycode scans from the top, this one before
// the keypad characters. Several keycodes may share a name: left and right Shift both give
// "Shift", so the logical key does not tell the sides apart, while the physical key code does. A
// keycode should appear once, since the scan stops at the first match. The array's size is deduced
// from its rows, so a row can be added without touching a count.
constexpr std::array NAMED_KEYCODES{
    NamedKeycode{SDLK_RETURN, "Enter"},
    NamedKeycode{SDLK_RETURN2, "Enter"},
    NamedKeycode{SDLK_KP_ENTER, "Enter"},
    NamedKeycode{SDLK_ESCAPE, "Escape"},
    NamedKeycode{SDLK_BACKSPACE, "Backspace"},
    NamedKeycode{SDLK_KP_BACKSPACE, "Backspace"},
    NamedKeycode{SDLK_TAB, "Tab"},
    NamedKeycode{SDLK_KP_TAB, "Tab"},
    NamedKeycode{SDLK_DELETE, "Delete"},
    NamedKeycode{SDLK_CAPSLOCK, "CapsLock"},
    NamedKeycode{SDLK_F1, "F1"},
    NamedKeycode{SDLK_F2, "F2"},
    NamedKeycode{SDLK_F3, "F3"},
    NamedKeycode{SDLK_F4, "F4"},
    NamedKeycode{SDLK_F5, "F5"},
    NamedKeycode{SDLK_F6, "F6"},
    NamedKeycode{SDLK_F7, "F7"},
    NamedKeycode{SDLK_F8, "F8"},
    NamedKeycode{SDLK_F9, "F9"},
    NamedKeycode{SDLK_F10, "F10"},
    NamedKeycode{SDLK_F11, "F11"},
    NamedKeycode{SDLK_F12, "F12"},
    NamedKeycode{SDLK_F13, "F13"},
    NamedKeycode{SDLK_F14, "F14"},
    NamedKeycode{SDLK_F15, "F15"},
    NamedKeycode{SDLK_F16, "F16"},
    NamedKeycode{SDLK_F17, "F17"},
    NamedKeycode{SDLK_F18, "F18"},
    NamedKeycode{SDLK_F19, "F19"},
    NamedKeycode{SDLK_F20, "F20"},
    NamedKeycode{SDLK_F21, "F21"},
    NamedKeycode{SDLK_F22, "F22"},
    NamedKeycode{SDLK_F23, "F23"},
    NamedKeycode{SDLK_F24, "F24"},
    NamedKeycode{SDLK_PRINTSCREEN, "PrintScreen"},
    NamedKeycode{SDLK_SCROLLLOCK, "ScrollLock"},
    NamedKeycode{SDLK_PAUSE, "Pause"},
    NamedKeycode{SDLK_INSERT, "Insert"},
    NamedKeycode{SDLK_HOME, "Home"},
    NamedKeycode{SDLK_PAGEUP, "PageUp"},
    NamedKeycode{SDLK_END, "End"},
    NamedKeycode{SDLK_PAGEDOWN, "PageDown"},
    NamedKeycode{SDLK_RIGHT, "ArrowRight"},
    NamedKeycode{SDLK_LEFT, "ArrowLeft"},
    NamedKeycode{SDLK_DOWN, "ArrowDown"},
    NamedKeycode{SDLK_UP, "ArrowUp"},
    NamedKeycode{SDLK_NUMLOCKCLEAR, "NumLock"},
    NamedKeycode{SDLK_APPLICATION, "ContextMenu"},
    NamedKeycode{SDLK_MENU, "ContextMenu"},
    NamedKeycode{SDLK_POWER, "Power"},
    NamedKeycode{SDLK_HELP, "Help"},
    NamedKeycode{SDLK_SELECT, "Select"},
    NamedKeycode{SDLK_AGAIN, "Again"},
    NamedKeycode{SDLK_UNDO, "Undo"},
    NamedKeycode{SDLK_CUT, "Cut"},
    NamedKeycode{SDLK_COPY, "Copy"},
    NamedKeycode{SDLK_PASTE, "Paste"},
    NamedKeycode{SDLK_FIND, "Find"},
    NamedKeycode{SDLK_MUTE, "AudioVolumeMute"},
    NamedKeycode{SDLK_VOLUMEUP, "AudioVolumeUp"},
    NamedKeycode{SDLK_VOLUMEDOWN, "AudioVolumeDown"},
    NamedKeycode{SDLK_LCTRL, "Control"},
    NamedKeycode{SDLK_RCTRL, "Control"},
    NamedKeycode{SDLK_LSHIFT, "Shift"},
    NamedKeycode{SDLK_RSHIFT, "Shift"},
    NamedKeycode{SDLK_LALT, "Alt"},
    NamedKeycode{SDLK_RALT, "Alt"},
    NamedKeycode{SDLK_LGUI, "Meta"},
    NamedKeycode{SDLK_RGUI, "Meta"},
    NamedKeycode{SDLK_MODE, "AltGraph"},
    NamedKeycode{SDLK_AUDIONEXT, "MediaTrackNext"},
    NamedKeycode{SDLK_AUDIOPREV, "MediaTrackPrevious"},
    NamedKeycode{SDLK_AUDIOSTOP, "MediaStop"},
    NamedKeycode{SDLK_AUDIOPLAY, "MediaPlayPause"},
    NamedKeycode{SDLK_AUDIOMUTE, "AudioVolumeMute"},
    NamedKeycode{SDLK_MAIL, "LaunchMail"},
    NamedKeycode{SDLK_CALCULATOR, "LaunchCalculator"},
    NamedKeycode{SDLK_AC_SEARCH, "BrowserSearch"},
    NamedKeycode{SDLK_AC_HOME, "BrowserHome"},
    NamedKeycode{SDLK_AC_BACK, "BrowserBack"},
    NamedKeycode{SDLK_AC_FORWARD, "BrowserForward"},
    NamedKeycode{SDLK_AC_STOP, "BrowserStop"},
    NamedKeycode{SDLK_AC_REFRESH, "BrowserRefresh"},
    NamedKeycode{SDLK_AC_BOOKMARKS, "BrowserFavorites"},
    NamedKeycode{SDLK_EJECT, "Eject"},
    NamedKeycode{SDLK_SLEEP, "Standby"},
};

// Keypad keycodes carry SDL's scancode mask, so the character test in logical_key_from_sdl_keycode
// would turn them down; these rows make SDLK_KP_1 the same logical key as the character "1". Each
// character is passed on as a one-byte string, so it has to be ASCII. The size is written out and
// must match the rows: a surplus row does not compile, while a size too large leaves {0, '\0'}
// entries that would match keycode 0. Keypad Enter, Tab and Backspace are in the named table
// instead.
constexpr std::array<std::pair<SDL_Keycode, char>, 18> KEYPAD_CHARACTERS{{
    {SDLK_KP_0, '0'},
    {SDLK_KP_1, '1'},
    {SDLK_KP_2, '2'},
    {SDLK_KP_3, '3'},
    {SDLK_KP_4, '4'},
    {SDLK_KP_5, '5'},
    {SDLK_KP_6, '6'},
    {SDLK_KP_7, '7'},
    {SDLK_KP_8, '8'},
    {SDLK_KP_9, '9'},
    {SDLK_KP_PERIOD, '.'},
    {SDLK_KP_COMMA, ','},
    {SDLK_KP_PLUS, '+'},
    {SDLK_KP_MINUS, '-'},
    {SDLK_KP_MULTIPLY, '*'},
    {SDLK_KP_DIVIDE, '/'},
    {SDLK_KP_EQUALS, '='},
    {SDLK_KP_SPACE, ' '},
}};

}  // namespace

// The span views an array with static storage, so callers may keep it for the whole run of the
// program. The names inside are string literals and live just as long.
std::span<const NamedKeycode> named_keycodes() {
    return NAMED_KEYCODES;
}

// Also a view of static data. The caller builds a string_view on the char inside an entry, which
// works because the entry is read by reference from this storage.
std::span<const std::pair<SDL_Keycode, char>> keypad_characters() {
    return KEYPAD_CHARACTERS;
}

}  // namespace dunavrel_engine::input
