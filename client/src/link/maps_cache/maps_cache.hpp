// The community maps kept on this machine: at most 100, newest first, each with its whole map
// text, so a map looked at or played can be listed and played again without the server. Kept in
// mapas.json in the data folder; the rating question's bookkeeping rides along.
#pragma once

#include <cstddef>
#include <cstdint>
#include <expected>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/src/state/env.hpp"
#include "core/src/state/map_records.hpp"
#include "engine/src/app/app.hpp"

namespace dunavrel_client::maps_cache {

inline constexpr std::string_view MAPS_FILE = "mapas.json";
inline constexpr std::size_t MAX_ENTRIES = 100;
// A larger file is not read; a larger map text is not kept.
inline constexpr std::size_t READ_CAP_BYTES = std::size_t{4} << 20;
inline constexpr std::size_t BODY_CAP_BYTES = std::size_t{32} << 10;

// Whether the player was asked to rate a cached map: voted, how often the question was turned
// down, and the plays since it last was (both counts stop at 255).
struct Ask {
    bool voted = false;
    uint8_t dismissed = 0;
    uint8_t since = 0;
    friend bool operator==(const Ask&, const Ask&) = default;
};

// One cached map, its fields in the file's order.
struct Entry {
    Entry() = default;
    Entry(std::string map_key, uint64_t last_played)
        : key(std::move(map_key)), played(last_played) {}
    std::string code;  // its share code; what `remember_cached_map` matches on
    std::string key;   // the custom map's id as 32 hexadecimal digits
    std::string name;
    std::string author;
    std::string kind;     // "arena", "desafio" or "br"; other texts are kept as they came
    std::string body;     // the map text as it was played
    uint64_t played = 0;  // last start, seconds since 1970; 0 never from here
    bool mine = false;    // the player's own map
    Ask ask;
    friend bool operator==(const Entry&, const Entry&) = default;
};

// A resource. `dirty`: the list changed since the last save (never stored).
struct MapCache {
    std::vector<Entry> entries;
    bool dirty = false;
};

// The file's text: lenient (any key order, unknown keys skipped, missing ones defaulted, the
// array form of an object) but any error rejects the whole file, with the reader's message.
[[nodiscard]] std::expected<std::vector<Entry>, std::string> read_maps_cache(std::string_view text);
// The exact form: compact, every key in its order.
[[nodiscard]] std::string write_maps_cache(std::span<const Entry> entries);

// Puts the entry first. One of the same code gives it its rating state, its `mine` and the
// later `played`, and goes. A map text over `BODY_CAP_BYTES` is not kept: false, nothing changes.
bool remember_cached_map(MapCache& cache, Entry entry);
// The same matched on the map's key instead, keeping the entry's own `mine`: a map played or
// looked at again keeps what the rating question knows of it and its later `played`.
bool remember_cached_map_by_key(MapCache& cache, Entry entry);
// Moves the cached map of that id first with `now` as its last start; an uncached map changes
// nothing (and marks nothing).
void mark_cached_map_played(MapCache& cache, const dunavrel_core::MapId& id, uint64_t now);
// The same over the world's cache, as the session marks a map when its match starts: nothing
// without the cache.
void mark_played_in_world(dunavrel_engine::World& world, const dunavrel_core::MapId& id,
                          uint64_t secs);
// Reads, compiles and registers a custom map with the link's maps; its id, or none when the text
// does not make one (or the table of maps from the server is full).
std::optional<dunavrel_core::MapId> register_custom_map_text(dunavrel_engine::World& world,
                                                             std::string_view text);

// The cache at start: the data folder's file, else the legacy folder's; an invalid file is
// warned about, kept beside itself as "mapas.json.bad" and gives an empty cache. The first 100
// entries, not dirty; the plugin registers their bodies.
[[nodiscard]] MapCache load_maps_cache(const dunavrel_core::env::Environment& env);
// Writes the cache into the data folder (never the legacy one); false when it could not.
bool write_maps_cache_file(const MapCache& cache, const dunavrel_core::env::Environment& env);

// Last: writes the file when the cache is dirty and changed; a failed save stays dirty, so the
// next change tries again. Writes nothing while `common::NoSave` exists.
void save_maps_cache(dunavrel_engine::SystemCtx& ctx);

void plugin(dunavrel_engine::App& app);

}  // namespace dunavrel_client::maps_cache
