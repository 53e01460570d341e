// Names of the physical keys and their lookup from SDL scancodes.
#include "engine/src/input/key_code.hpp"

#include <array>

#include "engine/src/ecs/format.hpp"
#include "engine/src/input/scancode_table.hpp"

namespace dunavrel_engine::input {
namespace {

// Translates between physical keys, their names and SDL scancodes. The names expand from the same
// macro list as the KeyCode enumerators, so a named key's value is its index in this array, and
// both lookups by name and by key rest on that.
constexpr std::array<std::string_view, NAMED_KEY_CODE_COUNT> KEY_CODE_NAMES{
#define DUNAVREL_KEY_CODE_NAME(name) std::string_view{#name},
    DUNAVREL_KEY_CODES(DUNAVREL_KEY_CODE_NAME)
#undef DUNAVREL_KEY_CODE_NAME
};

using ScancodeKeys = std::array<KeyCode, SDL_NUM_SCANCODES>;

ScancodeKeys build_scancode_keys() {
    ScancodeKeys keys{};
    // Every slot first gets an unidentified key carrying its own scancode; the table then
    // overwrites the named ones, so this order matters.
    for (int s = 0; s < SDL_NUM_SCANCODES; ++s)
        keys[s] = unidentified_key(static_cast<std::uint16_t>(s));
    for (const ScancodeKey& entry : scancode_table()) keys[entry.scancode] = entry.key;
    return keys;
}

}  // namespace

std::string_view key_code_name(KeyCode key) {
    if (is_unidentified(key)) return "Unidentified";
    return KEY_CODE_NAMES[static_cast<std::uint16_t>(key)];
}

std::string key_code_label(KeyCode key) {
    if (const auto native = native_scancode(key))
        return fmt::format("Unidentified({:#x})", *native);
    return std::string{key_code_name(key)};
}

std::optional<KeyCode> key_code_from_name(std::string_view name) {
    for (std::uint16_t i = 0; i < NAMED_KEY_CODE_COUNT; ++i) {
        if (KEY_CODE_NAMES[i] == name) return static_cast<KeyCode>(i);
    }
    return std::nullopt;
}

KeyCode key_code_from_scancode(int scancode) {
    // Built on the first call and shared by all later ones.
    static const ScancodeKeys keys = build_scancode_keys();
    if (scancode < 0 || scancode >= SDL_NUM_SCANCODES) {
        // Only the low 15 bits survive: -1 becomes 0xffff and is labelled "Unidentified(0x7fff)".
        return unidentified_key(static_cast<std::uint16_t>(scancode));
    }
    return keys[scancode];
}

}  // namespace dunavrel_engine::input
