// The program's own table of custom maps: the maps its link received from the server, which its
// menus list and its matches are built with. The match step never reads it: a state carries the
// map it plays (`GameState::custom_map`), given when the state is built or decoded. Used from the
// program's main loop only.
#pragma once

#include <memory>

#include "core/src/maps/custom/registry.hpp"

namespace dunavrel_core {

// The table itself.
[[nodiscard]] CustomMapSet& known_custom_maps();

// The known map with that identity, or nullptr. Known maps are never dropped, so the pointer
// stays valid for the life of the program.
[[nodiscard]] const CustomMap* find_custom_map(const MapId& id);

// A shared handle to the known map with that identity, for a state to carry; none when unknown.
[[nodiscard]] std::shared_ptr<const CustomMap> shared_custom_map(const MapId& id);

// Makes a map known and gives the held record (see `CustomMapSet::add`).
const CustomMap& register_custom_map(CustomMap map);

// Gives the state the known map it plays; none when the program does not know it.
void attach_known_custom_map(GameState& game);

}  // namespace dunavrel_core
