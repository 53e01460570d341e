// The process-wide table of custom map display names by map identity, behind a lock.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "core/src/map_records.hpp"

namespace dunavrel_client::texts {

// Replaces the whole table; the custom map metadata calls it whenever its metadata changes.
// A key listed twice keeps its last name.
void replace_custom_map_names(std::span<const std::pair<dunavrel_core::MapId, std::string>> names);

// The display name of a custom map, or none when the table does not hold the map. Names are
// interned for the whole run: a name found here stays valid after the lock is released and
// after later rebuilds.
[[nodiscard]] std::optional<std::string_view> find_custom_map_name(const dunavrel_core::MapId& key);

}  // namespace dunavrel_client::texts
