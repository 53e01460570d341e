// Compiled custom maps, the owned tables that find them by identity, and the state's own map.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "core/src/campaign/level.hpp"
#include "core/src/maps/custom/doc.hpp"
#include "core/src/maps/custom/id.hpp"
#include "core/src/state/game.hpp"
#include "core/src/state/kinds.hpp"
#include "core/src/state/layout.hpp"
#include "core/src/state/map_records.hpp"
#include "core/src/state/trick_state.hpp"

namespace dunavrel_core {

// A compiled custom map. Once in a table it is never changed.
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

// A table of compiled custom maps by identity, owned by whoever holds it. A map once added is
// never changed or dropped, so the handles it gives stay valid and keep pointing at the same
// record. Not safe to write from two threads at once.
class CustomMapSet {
  public:
    [[nodiscard]] const CustomMap* find(const MapId& id) const;
    [[nodiscard]] std::shared_ptr<const CustomMap> share(const MapId& id) const;
    // Adds a map and gives the held record. A second map of an identity keeps the first; when
    // the bodies differ, a warning line goes to the standard error stream.
    const CustomMap& add(CustomMap map);
    [[nodiscard]] size_t size() const { return maps_.size(); }

  private:
    std::map<MapId, std::shared_ptr<const CustomMap>> maps_;
};

// A handle to a map that the caller keeps alive for as long as the handle is used (a map being
// checked, a test's own): it owns nothing.
[[nodiscard]] std::shared_ptr<const CustomMap> borrowed_custom_map(const CustomMap& map);

// The state's custom map, when it is the one with that identity; nullptr otherwise.
[[nodiscard]] inline const CustomMap* played_custom_map(const GameState& game, const MapId& id) {
    return game.custom_map && game.custom_map->id == id ? game.custom_map.get() : nullptr;
}

// The identity of the custom map a state plays: its challenge level's, else its custom choice's.
[[nodiscard]] std::optional<MapId> custom_map_id_of(const GameState& game);

// Gives the state the map of `maps` it plays; none when `maps` does not hold it.
void attach_custom_map(GameState& game, const CustomMapSet& maps);

// The modes in which the map offers to be played.
[[nodiscard]] std::vector<Mode> custom_map_modes(const CustomMap& map);

}  // namespace dunavrel_core
