// Compiling a custom map document into a playable map, with every problem that prevents it.
#pragma once

#include <cstddef>
#include <expected>
#include <vector>

#include "core/src/maps/custom/doc.hpp"
#include "core/src/maps/custom/issue.hpp"
#include "core/src/maps/custom/level.hpp"
#include "core/src/maps/custom/registry.hpp"

namespace dunavrel_core {

// Character problems of each of the two kinds are reported up to this many.
inline constexpr size_t CHARACTER_ISSUE_CAP = 32;
// Limits of the canonical text: battle-royale maps, and the other kinds.
inline constexpr size_t BR_TEXT_MAX_BYTES = 8192;
inline constexpr size_t MAP_TEXT_MAX_BYTES = 4096;
// Distinct actor kinds the canonical legend can name.
inline constexpr size_t MAX_ACTOR_KINDS = 62;

// The compiled map of a document, or its problems (all errors) in the order found. Challenge
// names resolve against the given enemy table (or a catalogue's load error). Registers nothing.
[[nodiscard]] std::expected<CustomMap, std::vector<MapIssue>> build_custom_map(
    const CustomMapDoc& doc, const ChallengeEnemies& enemies);

// The number of distinct actor kinds (name, player count, hard only) of a document.
[[nodiscard]] size_t actor_kind_count(const CustomMapDoc& doc);

}  // namespace dunavrel_core
