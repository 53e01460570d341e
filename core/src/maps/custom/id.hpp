// The identity of a custom map (a SHA-256 prefix of its canonical text) and its fingerprint.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/src/maps/custom/doc.hpp"
#include "core/src/state/map_id_text.hpp"
#include "core/src/state/map_records.hpp"

namespace dunavrel_core {

class CampaignSource;

// The first 16 bytes of the SHA-256 of a document's kind, grid and actors only: copies that
// differ in crate chance, theme, times or objective share it.
using MapFingerprint = std::array<uint8_t, 16>;

// The first 16 bytes of the SHA-256 digest of `bytes`.
[[nodiscard]] std::array<uint8_t, 16> sha256_id16(std::string_view bytes);

// The identity of a document: sha256_id16 of its canonical text.
[[nodiscard]] MapId custom_map_id(const CustomMapDoc& doc);

[[nodiscard]] MapFingerprint map_fingerprint(const CustomMapDoc& doc);

// The fingerprints of the nine built-in arenas and of every level of the campaign that builds,
// sorted and without repeats.
[[nodiscard]] std::vector<MapFingerprint> official_fingerprints(const CampaignSource& campaign);
// The same list for the campaign a handle holds (none: the arenas' alone), worked out once for as
// long as that campaign is alive: a source never changes once built. Safe from any thread.
[[nodiscard]] std::shared_ptr<const std::vector<MapFingerprint>> official_fingerprints_of(
    const std::shared_ptr<const CampaignSource>& campaign);

}  // namespace dunavrel_core
