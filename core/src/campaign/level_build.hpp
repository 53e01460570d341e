// Building a level file into a CampaignLevel, and the item and theme names of the data files.
#pragma once

#include <cstdint>
#include <expected>
#include <string>
#include <string_view>

#include "core/src/campaign/catalog_tables.hpp"
#include "core/src/campaign/level.hpp"

namespace dunavrel_core {

// The ItemKind of a power-up name of the data files ("bomba" 0 ... "relogio" 16), compared as
// whole bytes; 255 for any other name.
[[nodiscard]] uint8_t item_kind_by_name(std::string_view name);

// The theme of a name ("paiol" 0 ... "alagada" 7, "coracao" 8); None for any other name.
[[nodiscard]] TrickKind trick_kind_by_name(std::string_view name);
// The name of a theme; "" for None and bytes past "coracao".
[[nodiscard]] std::string_view trick_kind_name(TrickKind kind);

// The whole text of a level file against the catalogue's enemy table: the built level, or the
// one-line message of the first fault, in the order the build meets them.
[[nodiscard]] std::expected<CampaignLevel, std::string> build_level(std::string_view text,
                                                                    const EnemyTable& enemies);

}  // namespace dunavrel_core
