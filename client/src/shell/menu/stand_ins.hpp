// The records of other modules under the names the menu's readers know them by: the online
// menu's record and the community maps cache. Included through menu.hpp, which brings the
// settings' records first.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/src/state/kinds.hpp"
#include "core/src/state/match_setup.hpp"
#include "protocol/src/rooms/room_records.hpp"

namespace dunavrel_client::menu {

// The online menu's record, the menu's side of online play and of the account.
using online_ui::NO_NOTICE;
using online_ui::OnlineUi;
using online_ui::StatusNotice;

// The community maps cache, under the names the menu's readers know it by.
using MapAsk = maps_cache::Ask;
using MapCacheEntry = maps_cache::Entry;
using MapCache = maps_cache::MapCache;

}  // namespace dunavrel_client::menu
