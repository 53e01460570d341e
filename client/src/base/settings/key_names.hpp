// The keys a player can bind, with their stored names (W3C UI Events key codes) and the short
// labels the controls screens show; the stored names of gamepad buttons; the shown names.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "client/src/base/settings/inputs.hpp"
#include "engine/src/input/gamepad.hpp"
#include "engine/src/input/key_code.hpp"

namespace dunavrel_client::settings {

using dunavrel_engine::input::GamepadButton;
using dunavrel_engine::input::KeyCode;

struct KeyName {
    KeyCode key;
    std::string_view stored;                // the name in settings.json
    std::optional<std::string_view> label;  // none: the screens show a word of the language
};

inline constexpr std::size_t KEY_NAME_COUNT = 100;

// The bindable keys in table order; only these keys can be bound or stored.
extern const std::array<KeyName, KEY_NAME_COUNT> KEY_NAMES;

// The key's row; none for a key that cannot be bound.
[[nodiscard]] const KeyName* find_key_name(KeyCode key);
// Exact, case-sensitive lookup of a stored name.
[[nodiscard]] std::optional<KeyCode> key_from_stored_name(std::string_view name);

// The stored name of a button; none for C, Z, Mode and the directional pad.
[[nodiscard]] std::optional<std::string_view> pad_button_stored_name(GamepadButton button);
[[nodiscard]] std::optional<GamepadButton> pad_button_from_stored_name(std::string_view name);

// The name a screen shows for a bound key: a word of the language for the keys that have one,
// else the key table's label or the key's own name; "—" for an unbound action.
[[nodiscard]] std::string binding_label(texts::Language lang, std::optional<KeyCode> key);
// A button's short name: "A", "B", "Y", "X", "LB", "LT", "RB", "RT", "Select", "Start", "L3",
// "R3"; "?" for any other.
[[nodiscard]] std::string_view gamepad_button_name(GamepadButton button);

}  // namespace dunavrel_client::settings
