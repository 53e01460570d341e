// Physical keys named by their W3C UI Events code ("KeyA", "ArrowUp", "Escape", ...).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace dunavrel_engine::input {

// Every named physical key; each enumerator is spelled exactly as its W3C code value.
// clang-format off
#define DUNAVREL_KEY_CODES(X)                                                                   \
    X(KeyA) X(KeyB) X(KeyC) X(KeyD) X(KeyE) X(KeyF) X(KeyG) X(KeyH) X(KeyI) X(KeyJ) X(KeyK)     \
    X(KeyL) X(KeyM) X(KeyN) X(KeyO) X(KeyP) X(KeyQ) X(KeyR) X(KeyS) X(KeyT) X(KeyU) X(KeyV)     \
    X(KeyW) X(KeyX) X(KeyY) X(KeyZ)                                                             \
    X(Digit0) X(Digit1) X(Digit2) X(Digit3) X(Digit4) X(Digit5) X(Digit6) X(Digit7) X(Digit8)   \
    X(Digit9)                                                                                   \
    X(Backquote) X(Backslash) X(BracketLeft) X(BracketRight) X(Comma) X(Equal)                  \
    X(IntlBackslash) X(IntlRo) X(IntlYen) X(Minus) X(Period) X(Quote) X(Semicolon) X(Slash)     \
    X(AltLeft) X(AltRight) X(Backspace) X(CapsLock) X(ContextMenu) X(ControlLeft)               \
    X(ControlRight) X(Enter) X(MetaLeft) X(MetaRight) X(ShiftLeft) X(ShiftRight) X(Space)       \
    X(Tab)                                                                                      \
    X(Convert) X(KanaMode) X(Lang1) X(Lang2) X(Lang3) X(Lang4) X(Lang5) X(NonConvert)           \
    X(Delete) X(End) X(Help) X(Home) X(Insert) X(PageDown) X(PageUp)                            \
    X(ArrowDown) X(ArrowLeft) X(ArrowRight) X(ArrowUp)                                          \
    X(NumLock) X(Numpad0) X(Numpad1) X(Numpad2) X(Numpad3) X(Numpad4) X(Numpad5) X(Numpad6)     \
    X(Numpad7) X(Numpad8) X(Numpad9) X(NumpadAdd) X(NumpadBackspace) X(NumpadClear)             \
    X(NumpadClearEntry) X(NumpadComma) X(NumpadDecimal) X(NumpadDivide) X(NumpadEnter)          \
    X(NumpadEqual) X(NumpadHash) X(NumpadMemoryAdd) X(NumpadMemoryClear) X(NumpadMemoryRecall)  \
    X(NumpadMemoryStore) X(NumpadMemorySubtract) X(NumpadMultiply) X(NumpadParenLeft)           \
    X(NumpadParenRight) X(NumpadSubtract)                                                       \
    X(Escape) X(F1) X(F2) X(F3) X(F4) X(F5) X(F6) X(F7) X(F8) X(F9) X(F10) X(F11) X(F12)        \
    X(F13) X(F14) X(F15) X(F16) X(F17) X(F18) X(F19) X(F20) X(F21) X(F22) X(F23) X(F24)         \
    X(PrintScreen) X(ScrollLock) X(Pause)                                                       \
    X(BrowserBack) X(BrowserFavorites) X(BrowserForward) X(BrowserHome) X(BrowserRefresh)       \
    X(BrowserSearch) X(BrowserStop) X(Eject) X(LaunchApp1) X(LaunchApp2) X(LaunchMail)          \
    X(MediaPlayPause) X(MediaSelect) X(MediaStop) X(MediaTrackNext) X(MediaTrackPrevious)       \
    X(Power) X(Sleep) X(AudioVolumeDown) X(AudioVolumeMute) X(AudioVolumeUp)                    \
    X(Again) X(Copy) X(Cut) X(Find) X(Paste) X(Select) X(Undo)
// clang-format on

// A physical key. Values from `UNIDENTIFIED_KEY_BASE` up stand for keys that have no W3C
// name; they carry the platform's native scancode in their low bits.
enum class KeyCode : std::uint16_t {
#define DUNAVREL_KEY_CODE_ENUMERATOR(name) name,
    DUNAVREL_KEY_CODES(DUNAVREL_KEY_CODE_ENUMERATOR)
#undef DUNAVREL_KEY_CODE_ENUMERATOR
};

// Number of named key codes.
inline constexpr std::uint16_t NAMED_KEY_CODE_COUNT = static_cast<std::uint16_t>(KeyCode::Undo) + 1;

// First value of the unidentified range; native scancodes up to 0x7fff fit above it.
inline constexpr std::uint16_t UNIDENTIFIED_KEY_BASE = 0x8000;

// The key with no W3C name whose native scancode is `native` (masked to 15 bits).
constexpr KeyCode unidentified_key(std::uint16_t native) {
    return static_cast<KeyCode>(UNIDENTIFIED_KEY_BASE | (native & 0x7fff));
}

constexpr bool is_unidentified(KeyCode key) {
    return static_cast<std::uint16_t>(key) >= UNIDENTIFIED_KEY_BASE;
}

// The native scancode of an unidentified key; none for a named key.
constexpr std::optional<std::uint16_t> native_scancode(KeyCode key) {
    if (!is_unidentified(key)) return std::nullopt;
    return static_cast<std::uint16_t>(static_cast<std::uint16_t>(key) & 0x7fff);
}

// The W3C code of a named key ("KeyA"); "Unidentified" for an unidentified one.
std::string_view key_code_name(KeyCode key);

// A readable name for any key: the W3C code, or "Unidentified(0x1a2)" with the native scancode.
std::string key_code_label(KeyCode key);

// The named key whose W3C code is exactly `name` (case-sensitive); none for any other text.
std::optional<KeyCode> key_code_from_name(std::string_view name);

// The key at SDL scancode `scancode`; a scancode with no W3C name gives an unidentified key.
KeyCode key_code_from_scancode(int scancode);

}  // namespace dunavrel_engine::input
