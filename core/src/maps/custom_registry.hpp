// The process-wide registry of compiled custom maps, looked up by identity.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "core/src/campaign/level.hpp"
#include "core/src/kinds.hpp"
#include "core/src/maps/layout.hpp"
#include "core/src/maps/map_id.hpp"

namespace dunavrel_core {

enum class CustomMapKind : uint8_t { Arena = 0, Desafio = 1, Br = 2 };

// A compiled custom map, as the match reads it.
struct CustomMap {
    MapId id{};
    CustomMapKind kind = CustomMapKind::Arena;
    Layout layout;
    std::vector<CellXY> spawn_cells;  // in layout order; battle-royale maps have up to 32
    uint8_t crate_percent = 0;        // 0-100
    uint8_t base_arena = 255;         // built-in arena whose trick the map uses; 255 none
    uint8_t theme = 255;
    Mode desafio_mode = Mode::Classic;   // the one mode of a desafio map
    bool gold_rush = false;              // an arena map that qualifies for gold rush
    std::optional<CampaignLevel> level;  // present for maps in campaign form
};

// The registered map with that identity, or nullptr. Registered maps are never removed, so the
// pointer stays valid for the life of the process.
[[nodiscard]] const CustomMap* find_custom_map(const MapId& id);

// Registers a map; a second registration of the same identity keeps the first. Safe from any
// thread. Gives the registered record.
const CustomMap& register_custom_map(CustomMap map);

// The modes in which the map offers to be played (mode numbers).
[[nodiscard]] std::vector<Mode> custom_map_modes(const CustomMap& map);

}  // namespace dunavrel_core
