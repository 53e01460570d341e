// Records of the modules the menu talks to that are not built yet: the editor's open document
// and the map cache. Each is the plain signed-out,
// offline, empty answer until its module lands and replaces it. Included through menu.hpp,
// which brings the settings' records first.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/src/kinds.hpp"
#include "core/src/match_setup.hpp"
#include "protocol/src/rooms/room_records.hpp"

namespace dunavrel_client::menu {

// The online menu's record, the menu's side of online play and of the account.
using online_ui::NO_NOTICE;
using online_ui::OnlineUi;
using online_ui::StatusNotice;

// The open editor document's texts and how often they changed.
struct EditorDocument {
    std::string name;
    std::string description;
    uint64_t changes = 0;
};

// Stands in for the editor's open document: none open.
struct OpenDocument {
    std::optional<EditorDocument> document;
};

// Whether the player was asked to rate a cached map: voted, how often the question was turned
// down, and the plays since it last was (both counts stop at 255).
struct MapAsk {
    bool voted = false;
    uint8_t dismissed = 0;
    uint8_t since = 0;
    friend bool operator==(const MapAsk&, const MapAsk&) = default;
};
// One map of the map cache.
struct MapCacheEntry {
    MapCacheEntry() = default;
    MapCacheEntry(std::string map_key, uint64_t last_played)
        : key(std::move(map_key)), played(last_played) {}
    std::string key;      // the custom map's id as 32 hexadecimal digits
    uint64_t played = 0;  // last-played time; 0 never
    std::string code;     // its share code; empty while it has none
    std::string name;
    std::string kind;   // "arena", "desafio" or "br"
    bool mine = false;  // the player's own map
    MapAsk ask;
    std::string author;
    std::string body;  // the map text as it was played
    friend bool operator==(const MapCacheEntry&, const MapCacheEntry&) = default;
};
// Stands in for the map cache: empty. `changed` asks for it to be written out.
struct MapCache {
    std::vector<MapCacheEntry> entries;
    bool changed = false;
};

}  // namespace dunavrel_client::menu
