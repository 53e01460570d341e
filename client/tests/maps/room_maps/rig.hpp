// A headless world for the room maps: the settings, the link without a worker (what it sends
// waits in its queue), the online menu's record, the menu's state and seams, the local match
// setup, the editor's drafts, the application state, and the room maps' plugin; map texts of
// each kind made by the core's own makers. The bodies are in rig.cpp, compiled once.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "client/src/base/common/common.hpp"
#include "client/src/base/custom_meta/custom_meta.hpp"
#include "client/src/base/settings/settings.hpp"
#include "client/src/link/maps_cache/maps_cache.hpp"
#include "client/src/link/net/net.hpp"
#include "client/src/link/online_ui/online_ui.hpp"
#include "client/src/maps/editor/editor.hpp"
#include "client/src/maps/room_maps/room_maps.hpp"
#include "client/src/match/session/session.hpp"
#include "client/src/shell/menu/menu.hpp"
#include "core/src/maps/custom/new.hpp"
#include "core/src/maps/custom/read.hpp"
#include "core/src/maps/custom/write.hpp"
#include "engine/src/app/plugins.hpp"
#include "engine/src/app/state.hpp"

namespace dunavrel_client::room_maps::testing {

namespace engine = dunavrel_engine;
namespace core = dunavrel_core;
using dunavrel_protocol::ClientMsg;
using dunavrel_protocol::RoomView;

// A playable arena; maps of other crate chances are other maps.
std::string arena_text(uint32_t crates = 42);
std::string br_text();
core::MapId map_id_of(const std::string& text);

struct Rig {
    Rig();
    engine::World& world() { return app.world(); }
    online_ui::OnlineUi& online();
    net::Net& net();
    session::MatchSetup& setup();
    std::vector<ClientMsg>& sent();
    const std::optional<common::AppState>& next_state();

    // A lobby of `members` in that mode and map, the player at `you` and the host at `host`.
    RoomView& room(core::Mode mode, core::MapChoice map = {}, size_t members = 2, uint8_t you = 0,
                   uint8_t host = 0);
    void draft(std::string name, std::string body);

    engine::App app;
};

}  // namespace dunavrel_client::room_maps::testing
