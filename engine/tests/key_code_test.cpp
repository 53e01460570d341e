// Physical key names, the SDL scancode table and logical keys from SDL keycodes.
#include "engine/src/input/key_code.hpp"

#include <SDL2/SDL_keycode.h>
#include <SDL2/SDL_scancode.h>
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/src/input/keyboard.hpp"
#include "engine/src/input/scancode_table.hpp"

namespace dunavrel_engine::input {
namespace {

// Checks the tables that link physical keys, their names, SDL scancodes and logical keys. A
// scancode leads to a physical key, which stands for a position and has a unique name; an SDL
// keycode leads to a logical key, which stands for what the layout makes of it. Physical keys
// without a name keep their scancode inside the value, so they can still be told apart. The
// lookups hold no state, and the tests can run in any order.
TEST(KeyCodeName, EveryNamedKeyRoundTripsThroughItsUniqueName) {
    std::set<std::string_view> seen;
    for (std::uint16_t i = 0; i < NAMED_KEY_CODE_COUNT; ++i) {
        const auto key = static_cast<KeyCode>(i);
        const std::string_view name = key_code_name(key);
        EXPECT_TRUE(seen.insert(name).second) << name;
        EXPECT_EQ(key_code_from_name(name), key) << name;
    }
}

// Nothing is trimmed or folded to one case. "Unidentified" is refused although key_code_name
// returns it, because many keys share it and it could not lead back to one.
TEST(KeyCodeName, LookupIsExactAndCaseSensitive) {
    EXPECT_EQ(key_code_from_name("KeyA"), KeyCode::KeyA);
    EXPECT_EQ(key_code_from_name("keya"), std::nullopt);
    EXPECT_EQ(key_code_from_name("KeyA "), std::nullopt);
    EXPECT_EQ(key_code_from_name(""), std::nullopt);
    EXPECT_EQ(key_code_from_name("Unidentified"), std::nullopt);
}

// The stored names of the game's key bindings must all be keys the platform can report.
TEST(KeyCodeName, BindingNamesAreAllKnown) {
    // Letters, digits, numpad digits and function keys give 26 + 10 + 10 + 12 = 58 names, and the
    // list below adds 42.
    std::vector<std::string> names;
    for (char c = 'A'; c <= 'Z'; ++c) names.push_back(fmt::format("Key{}", c));
    for (int d = 0; d <= 9; ++d) names.push_back(fmt::format("Digit{}", d));
    for (int d = 0; d <= 9; ++d) names.push_back(fmt::format("Numpad{}", d));
    for (int f = 1; f <= 12; ++f) names.push_back(fmt::format("F{}", f));
    for (const char* name : {"ArrowUp",        "ArrowDown",     "ArrowLeft",
                             "ArrowRight",     "Space",         "Enter",
                             "Escape",         "Backspace",     "Tab",
                             "ShiftLeft",      "ShiftRight",    "ControlLeft",
                             "ControlRight",   "AltLeft",       "AltRight",
                             "CapsLock",       "Insert",        "Delete",
                             "Home",           "End",           "PageUp",
                             "PageDown",       "NumpadAdd",     "NumpadSubtract",
                             "NumpadMultiply", "NumpadDivide",  "NumpadDecimal",
                             "NumpadComma",    "NumpadEnter",   "Comma",
                             "Period",         "Slash",         "Semicolon",
                             "Quote",          "BracketLeft",   "BracketRight",
                             "Backslash",      "Minus",         "Equal",
                             "Backquote",      "IntlBackslash", "IntlRo"}) {
        names.emplace_back(name);
    }
    // Catches a name dropped from the lists, which the loop alone would not notice. A name added
    // on purpose needs this count raised.
    ASSERT_EQ(names.size(), 100u);
    for (const std::string& name : names) {
        const auto key = key_code_from_name(name);
        // Has to stop the test on failure, since the key is dereferenced just below.
        ASSERT_TRUE(key.has_value()) << name;
        // Each must also be reachable from some scancode, or it could never be pressed.
        bool reachable = false;
        for (const ScancodeKey& entry : scancode_table()) reachable |= entry.key == *key;
        EXPECT_TRUE(reachable) << name;
    }
}

// The names follow the position on the keyboard, so keypad keys differ from their main-block
// twins: Enter and NumpadEnter. Two scancodes may share a key, as the non-US hash key does by
// giving Backslash.
TEST(KeyCodeFromScancode, NamesPhysicalKeysByW3cCode) {
    const struct {
        SDL_Scancode scancode;
        std::string_view name;
    } cases[] = {
        {SDL_SCANCODE_A, "KeyA"},
        {SDL_SCANCODE_Z, "KeyZ"},
        {SDL_SCANCODE_1, "Digit1"},
        {SDL_SCANCODE_0, "Digit0"},
        {SDL_SCANCODE_RETURN, "Enter"},
        {SDL_SCANCODE_KP_ENTER, "NumpadEnter"},
        {SDL_SCANCODE_ESCAPE, "Escape"},
        {SDL_SCANCODE_SPACE, "Space"},
        {SDL_SCANCODE_UP, "ArrowUp"},
        {SDL_SCANCODE_LEFT, "ArrowLeft"},
        {SDL_SCANCODE_LSHIFT, "ShiftLeft"},
        {SDL_SCANCODE_RCTRL, "ControlRight"},
        {SDL_SCANCODE_RALT, "AltRight"},
        {SDL_SCANCODE_LGUI, "MetaLeft"},
        {SDL_SCANCODE_GRAVE, "Backquote"},
        {SDL_SCANCODE_APOSTROPHE, "Quote"},
        {SDL_SCANCODE_EQUALS, "Equal"},
        {SDL_SCANCODE_NONUSBACKSLASH, "IntlBackslash"},
        {SDL_SCANCODE_NONUSHASH, "Backslash"},
        {SDL_SCANCODE_INTERNATIONAL1, "IntlRo"},
        {SDL_SCANCODE_KP_PERIOD, "NumpadDecimal"},
        {SDL_SCANCODE_KP_MINUS, "NumpadSubtract"},
        {SDL_SCANCODE_KP_8, "Numpad8"},
        {SDL_SCANCODE_F12, "F12"},
        {SDL_SCANCODE_F24, "F24"},
        {SDL_SCANCODE_AC_BACK, "BrowserBack"},
        {SDL_SCANCODE_APPLICATION, "ContextMenu"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(key_code_name(key_code_from_scancode(c.scancode)), c.name) << c.name;
    }
}

TEST(KeyCodeFromScancode, UnnamedScancodesKeepTheirNativeCode) {
    // The int{...} wrappers give the list a single element type; enumerators mixed with plain ints
    // would not compile here. 0 and 511 are the two ends of SDL's scancode range.
    for (const int scancode : {int{SDL_SCANCODE_EXECUTE}, int{SDL_SCANCODE_KP_00}, 0, 511}) {
        const KeyCode key = key_code_from_scancode(scancode);
        EXPECT_TRUE(is_unidentified(key)) << scancode;
        // The scancode comes back unchanged, so a key without a name can still be stored and
        // compared.
        EXPECT_EQ(native_scancode(key), scancode);
        EXPECT_EQ(key_code_name(key), "Unidentified");
    }
    // Both are called "Unidentified", yet they must not be equal, or pressing one would count as
    // the other.
    EXPECT_NE(key_code_from_scancode(SDL_SCANCODE_EXECUTE),
              key_code_from_scancode(SDL_SCANCODE_KP_00));
    // The label adds the scancode in hex, 116 being 0x74, where the plain name would hide which
    // key it was.
    EXPECT_EQ(key_code_label(key_code_from_scancode(SDL_SCANCODE_EXECUTE)), "Unidentified(0x74)");
    EXPECT_EQ(key_code_label(KeyCode::F13), "F13");
    // A named key gives no scancode back, only an unidentified one does.
    EXPECT_EQ(native_scancode(KeyCode::KeyA), std::nullopt);
}

// Here position does not matter: both Shift keys give "Shift", and the keypad 5 gives the same
// character as the main one. Keys that type something become characters, space included, and the
// others get names. Characters are held as UTF-8, so the keycode 0xe9 becomes the two bytes c3 a9.
// A keycode with neither, such as the keypad's 00, is unidentified.
TEST(LogicalKeyFromSdl, NamesKeysByMeaning) {
    const struct {
        SDL_Keycode keycode;
        LogicalKey expected;
    } cases[] = {
        {SDLK_a, LogicalKey::character("a")},
        {SDLK_1, LogicalKey::character("1")},
        {SDLK_SPACE, LogicalKey::character(" ")},
        {0xe9, LogicalKey::character("\xc3\xa9")},  // é on a French layout
        {SDLK_KP_5, LogicalKey::character("5")},
        {SDLK_KP_PLUS, LogicalKey::character("+")},
        {SDLK_RETURN, LogicalKey::named("Enter")},
        {SDLK_KP_ENTER, LogicalKey::named("Enter")},
        {SDLK_ESCAPE, LogicalKey::named("Escape")},
        {SDLK_BACKSPACE, LogicalKey::named("Backspace")},
        {SDLK_DELETE, LogicalKey::named("Delete")},
        {SDLK_UP, LogicalKey::named("ArrowUp")},
        {SDLK_LSHIFT, LogicalKey::named("Shift")},
        {SDLK_RSHIFT, LogicalKey::named("Shift")},
        {SDLK_AC_BACK, LogicalKey::named("BrowserBack")},
        {SDLK_F5, LogicalKey::named("F5")},
        {SDLK_UNKNOWN, LogicalKey::unidentified()},
        {SDLK_KP_00, LogicalKey::unidentified()},
    };
    for (const auto& c : cases) {
        // The keycode is printed on failure because several rows expect the same logical key.
        EXPECT_EQ(logical_key_from_sdl_keycode(c.keycode), c.expected) << c.keycode;
    }
}

}  // namespace
}  // namespace dunavrel_engine::input
