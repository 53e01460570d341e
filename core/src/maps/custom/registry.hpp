// Compiled custom maps and the process-wide registry that finds them by identity.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/src/campaign/level.hpp"
#include "core/src/kinds.hpp"
#include "core/src/map_records.hpp"
#include "core/src/maps/custom/doc.hpp"
#include "core/src/maps/custom/id.hpp"
#include "core/src/maps/layout.hpp"
#include "core/src/trick_state.hpp"

namespace dunavrel_core {

// A compiled custom map. Once registered it is never changed or freed.
struct CustomMap {
    MapId id{};
    CustomMapKind kind = CustomMapKind::Arena;
    Layout layout;
    std::vector<CellXY> spawn_cells;  // spawns 1-4 in number order; a battle-royale map's wells
    std::vector<CellXY> wells;        // battle royale: the "P" cells, row-major
    uint8_t crate_percent = 0;        // 0-100
    uint8_t base_arena = 255;         // built-in arena of the map's first trick; 255 none
    uint8_t theme = 255;
    // The first two tricks of the layout, ascending; NoModule where there is none.
    std::array<ArenaIndex, 2> tricks{NO_MODULE, NO_MODULE};
    Mode desafio_mode = Mode::Campaign;  // the one mode of a desafio map
    bool gold_rush = false;              // an arena map that qualifies for gold rush
    std::optional<CampaignLevel> level;  // present for challenge maps
    MapFingerprint fingerprint{};
    CustomMapDoc doc;  // the document the map was compiled from
};

// The map with that identity: this thread's pending map, its last hit, then the registry.
// Registered maps are never removed, so the pointer stays valid for the life of the process.
[[nodiscard]] const CustomMap* find_custom_map(const MapId& id);

// Registers a map and gives the registered record. Safe from any thread. A second registration
// of an identity keeps the first record; when the bodies differ, a warning line goes to the
// standard error stream.
const CustomMap& register_custom_map(CustomMap map);

// Makes a map findable by its identity on this thread, without registering it, for the
// lifetime of the guard; the previous pending map comes back afterwards.
class PendingCustomMap {
  public:
    explicit PendingCustomMap(const CustomMap* map);
    ~PendingCustomMap();
    PendingCustomMap(const PendingCustomMap&) = delete;
    PendingCustomMap& operator=(const PendingCustomMap&) = delete;

  private:
    const CustomMap* previous_;
};

// This thread's pending map, or nullptr.
[[nodiscard]] const CustomMap* pending_custom_map();

// The modes in which the map offers to be played.
[[nodiscard]] std::vector<Mode> custom_map_modes(const CustomMap& map);

}  // namespace dunavrel_core
