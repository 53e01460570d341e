// The names the screens show for a bound key and a gamepad button.
#include "client/src/base/settings/key_names.hpp"
#include "client/src/base/settings/localized_keys.hpp"

namespace dunavrel_client::settings {

// Turns bindings into short screen texts, trying the most specific source first. A language's word
// wins over the key table: ArrowUp has the label "Up" there, yet its localized row is found first,
// while KeyF has no such row and shows "F".
std::string binding_label(texts::Language lang, std::optional<KeyCode> key) {
    if (!key) return "—";
    for (const LocalizedKey& row : LOCALIZED_KEYS)
        if (row.key == *key) return std::string(texts::key_name(lang, row.name));
    if (const KeyName* row = find_key_name(*key); row && row->label)
        return std::string(*row->label);
    // Reached by keys outside the key table, since each row there without a label has a localized
    // name.
    return dunavrel_engine::input::key_code_label(*key);
}

std::string_view gamepad_button_name(GamepadButton button) {
    using B = GamepadButton;
    switch (button) {
        case B::South:
            return "A";
        case B::East:
            return "B";
        case B::North:
            return "Y";
        case B::West:
            return "X";
        case B::LeftTrigger:
            return "LB";
        case B::LeftTrigger2:
            return "LT";
        case B::RightTrigger:
            return "RB";
        case B::RightTrigger2:
            return "RT";
        case B::Select:
            return "Select";
        case B::Start:
            return "Start";
        case B::LeftThumb:
            return "L3";
        case B::RightThumb:
            return "R3";
        // Covers the same buttons that have no stored name.
        default:
            return "?";
    }
}

}  // namespace dunavrel_client::settings
