// A custom map's identity written as text: 32 hexadecimal digits, as tapes, logs and map lists
// show it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/src/state/map_records.hpp"

namespace dunavrel_core {

// 32 lower-case hexadecimal digits, first byte first.
[[nodiscard]] std::string custom_map_id_hex(const MapId& id);
// Exactly 32 hexadecimal digits of either case; anything else gives none.
[[nodiscard]] std::optional<MapId> parse_custom_map_id(std::string_view text);

}  // namespace dunavrel_core
