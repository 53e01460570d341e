// The campaign level of a challenge map, built from the document's challenge fields.
#pragma once

#include <cstdint>
#include <expected>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/src/campaign/catalog_tables.hpp"
#include "core/src/campaign/level.hpp"
#include "core/src/maps/custom/doc.hpp"
#include "core/src/maps/custom/issue.hpp"
#include "core/src/state/map_records.hpp"
#include "core/src/state/trick_state.hpp"

namespace dunavrel_core {

// The enemy table the names of a challenge are resolved against, or the catalogue's load error.
using ChallengeEnemies = std::expected<EnemyTable, std::string>;

// The item kind of an item name of a challenge ("bomba" 0 ... "relogio" 16), exact match; 255
// for any other name.
[[nodiscard]] uint8_t challenge_item_kind(std::string_view name);

// "custom-" and the map id in hexadecimal.
[[nodiscard]] std::string challenge_level_id(const MapId& id);
// The number that stands for a challenge level: the id's first 8 bytes, big-endian.
[[nodiscard]] uint64_t challenge_level_key(const MapId& id);

// The level of a challenge document (which must have its challenge part), on the compiled
// layout and tricks. Every name that does not resolve is reported: the wave enemies, then the
// actors at their cells, the fixed items at theirs, the draws; a catalogue that failed to load is
// the one issue "inimigos.toml: {error}".
[[nodiscard]] std::expected<CampaignLevel, std::vector<MapIssue>> build_challenge_level(
    const CustomMapDoc& doc, const Layout& layout, std::span<const ArenaIndex> tricks,
    const ChallengeEnemies& enemies);

}  // namespace dunavrel_core
