// The rows' own texts and steps: the three-way choices, the map row, the sound test's names,
// the mode and emote steps, the field and gamepad texts, the default controls and a row
// pressed.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "client/src/shell/menu/menu.hpp"

namespace dunavrel_client::menu {

// The campaign entry's switch: off only when `KOVARN_CAMPAIGN_ON` is exactly "0" and
// `KOVARN_CAMPAIGN` is unset.
[[nodiscard]] bool campaign_entry_offered(const dunavrel_core::env::Environment& env);

// The text a field row shows: the text being typed, or the stored value, or "—".
[[nodiscard]] std::string text_field_display(const std::optional<TextEdit>& edit,
                                             const OnlineUi& online, TextFieldKind kind,
                                             const settings::Settings& settings, uint64_t screen);

[[nodiscard]] std::string gamepad_label(bool assigned, uint8_t pad, Lang lang);

void assign_player_gamepad(settings::Settings& settings, uint64_t player, bool assigned,
                           uint8_t pad);

void restore_default_controls(settings::Settings& settings);

[[nodiscard]] std::optional<dunavrel_core::MapChoice> row_map_choice(
    MenuRowKind kind, const session::MatchSetup& setup, const Net& net,
    const dunavrel_core::CustomMapSet& known_maps);

// The name of sound-test entry `entry` (clamped to the last).
[[nodiscard]] std::string_view sound_test_name(Lang lang, uint64_t entry);

// Value steps of the mode and two settings.
[[nodiscard]] dunavrel_core::Mode cycle_play_mode(dunavrel_core::Mode mode, int step);

[[nodiscard]] uint8_t cycle_emotes_from(uint8_t value, int step);

// A row pressed: focus, then a confirm. Guarded.
void press_row(dunavrel_engine::World& world, const MenuRow& row, uint64_t focus);

}  // namespace dunavrel_client::menu
