// The built-in arena table, built from the layout texts on first use, and the arenas by name.
#include "core/src/maps/builtin.hpp"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/src/maps/builtin_texts.hpp"

namespace dunavrel_core {

static_assert(BUILTIN_ARENA_TEXTS.size() == ARENA_COUNT);

Layout parse_builtin_layout(std::string_view name, std::string_view text) {
    std::expected<Layout, std::string> parsed = parse_map_text(text);
    if (!parsed) {
        // A shipped layout that does not parse is a build fault, never player input.
        std::fprintf(stderr, "layout do mapa %.*s: %s\n", static_cast<int>(name.size()),
                     name.data(), parsed.error().c_str());
        std::abort();
    }
    return std::move(*parsed);
}

const std::array<BuiltinArena, ARENA_COUNT>& builtin_arenas() {
    // A function-local static: built once, other first callers wait for it.
    static const std::array<BuiltinArena, ARENA_COUNT> table = [] {
        std::array<BuiltinArena, ARENA_COUNT> t{};
        for (size_t i = 0; i < t.size(); ++i) {
            const BuiltinArenaText& src = BUILTIN_ARENA_TEXTS[i];
            t[i] = {src.name, src.crate_percent, parse_builtin_layout(src.name, src.text)};
        }
        return t;
    }();
    return table;
}

const char* arena_name(ArenaIndex arena) {
    const auto i = static_cast<size_t>(arena);
    // The names are literals, so their views end in a terminating zero.
    return i < BUILTIN_ARENA_TEXTS.size() ? BUILTIN_ARENA_TEXTS[i].name.data() : "";
}

std::optional<ArenaIndex> builtin_map_by_name(std::string_view name) {
    for (uint8_t i = 0; i < ARENA_COUNT; ++i) {
        const auto arena = static_cast<ArenaIndex>(i);
        if (name == arena_name(arena)) return arena;
    }
    return std::nullopt;
}

}  // namespace dunavrel_core
