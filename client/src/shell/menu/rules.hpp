// The rules and map choices of the local setup, as the rows step them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "client/src/shell/menu/menu.hpp"

namespace dunavrel_client::menu {

inline constexpr std::size_t RECENT_MAPS = 5;

// Whether the choice is a challenge map of `known_maps`.
[[nodiscard]] bool is_challenge_choice(const dunavrel_core::MapChoice& choice,
                                       const dunavrel_core::CustomMapSet& known_maps);

// One rule row (kind as stored, the item kind for kind 50) applied to the setup's mode.
dunavrel_core::Rules& cycle_room_rule(uint8_t kind, uint8_t item, int8_t step,
                                      session::MatchSetup& setup);

// The battle-royale custom map chosen, when it can be played; else built-in arena 0.
[[nodiscard]] dunavrel_core::MapChoice br_custom_map_choice(
    const std::map<dunavrel_core::Mode, dunavrel_core::MapChoice>& maps,
    const dunavrel_core::CustomMapSet& known_maps);

// The map row: steps through the list, or opens the community browser on the community entry.
void apply_map_choice_action(dunavrel_engine::World& world, int8_t step, bool activate);

// The browse filter the map row opens the community browser with.
[[nodiscard]] settings::MapsView community_filter(const settings::MapsView& saved,
                                                  dunavrel_core::Mode mode);

[[nodiscard]] uint8_t step_in_value_table(std::span<const uint8_t> table, uint8_t value, int step);

}  // namespace dunavrel_client::menu
