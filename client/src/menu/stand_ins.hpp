// Records of the modules the menu talks to that are not built yet: the editor's open document.
// It is the plain signed-out,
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

// The community maps cache, under the names the menu's readers know it by.
using MapAsk = maps_cache::Ask;
using MapCacheEntry = maps_cache::Entry;
using MapCache = maps_cache::MapCache;

}  // namespace dunavrel_client::menu
