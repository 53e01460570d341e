// The built-in arena table: the nine layouts parsed once per process, with names and crate shares.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/src/state/kinds.hpp"
#include "core/src/state/layout.hpp"

namespace dunavrel_core {

struct BuiltinArena {
    std::string_view name;
    uint8_t crate_percent;  // share of Random cells that become crates, 0-100
    Layout layout;
};

// The nine arenas in ArenaIndex order, parsed on first use (from any thread) and kept for the
// life of the process; every call gives the same table.
[[nodiscard]] const std::array<BuiltinArena, ARENA_COUNT>& builtin_arenas();

// Parses a layout the game ships with; a text that does not parse stops the process with
// "layout do mapa {name}: {error}".
[[nodiscard]] Layout parse_builtin_layout(std::string_view name, std::string_view text);

// The arena's name ("galeria" ... "alagada"); "" for a value outside the nine.
[[nodiscard]] const char* arena_name(ArenaIndex arena);

// The arena of a name ("galeria" ... "alagada").
[[nodiscard]] std::optional<ArenaIndex> builtin_map_by_name(std::string_view name);

}  // namespace dunavrel_core
