// A headless world for the room maps: the settings, the link without a worker (what it sends
// waits in its queue), the online menu's record, the menu's state and seams, the local match
// setup, the editor's drafts, the application state, and the room maps' plugin; map texts of
// each kind made by the core's own makers.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "client/src/common/common.hpp"
#include "client/src/custom_meta/custom_meta.hpp"
#include "client/src/editor/editor.hpp"
#include "client/src/maps_cache/maps_cache.hpp"
#include "client/src/menu/menu.hpp"
#include "client/src/net/net.hpp"
#include "client/src/online_ui/online_ui.hpp"
#include "client/src/room_maps/room_maps.hpp"
#include "client/src/session/session.hpp"
#include "client/src/settings/settings.hpp"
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
inline std::string arena_text(uint32_t crates = 42) {
    core::CustomMapDoc doc = core::new_custom_map_template(core::CustomMapKind::Arena, 15, 13);
    doc.caixotes = crates;
    return core::write_custom_map(doc);
}
inline std::string br_text() {
    return core::write_custom_map(*core::new_battle_royale_custom_map(31, 11));
}
inline core::MapId map_id_of(const std::string& text) {
    return core::custom_map_id(*core::read_custom_map(text));
}

struct Rig {
    Rig() {
        app.add_plugins<&engine::headless_plugins>();
        app.init_state(common::AppState::Menu);
        engine::World& w = app.world();
        w.insert_resource(common::NoSave{});
        w.insert_resource(settings::Settings{});
        w.init_resource<net::Net>();
        w.init_resource<menu::MenuState>();
        w.init_resource<menu::Neighbours>();
        w.init_resource<session::MatchSetup>();
        w.init_resource<online_ui::OnlineUi>();
        w.init_resource<editor::Drafts>();
        w.init_resource<custom_meta::CustomMeta>();
        w.init_resource<maps_cache::MapCache>();
        app.add_message<net::NetEvent>();
        app.add_plugin(&plugin, "room_maps");
    }
    engine::World& world() { return app.world(); }
    online_ui::OnlineUi& online() { return *world().resource_mut<online_ui::OnlineUi>(); }
    net::Net& net() { return *world().resource_mut<net::Net>(); }
    session::MatchSetup& setup() { return *world().resource_mut<session::MatchSetup>(); }
    std::vector<ClientMsg>& sent() { return net::pending(net()); }
    const std::optional<common::AppState>& next_state() {
        return world().resource<engine::NextState<common::AppState>>().pending;
    }

    // A lobby of `members` in that mode and map, the player at `you` and the host at `host`.
    RoomView& room(core::Mode mode, core::MapChoice map = {}, size_t members = 2, uint8_t you = 0,
                   uint8_t host = 0) {
        RoomView room;
        room.code = "WXYZ";
        room.members.resize(members);
        room.you = you;
        room.host = host;
        room.settings.mode = mode;
        room.settings.map = map;
        net().rules.room = std::move(room);
        return *net().rules.room;
    }
    void draft(std::string name, std::string body) {
        editor::Draft d;
        d.id = world().resource<editor::Drafts>().list.size() + 1;
        d.name = std::move(name);
        d.body = std::move(body);
        world().resource_mut<editor::Drafts>()->list.push_back(std::move(d));
    }

    engine::App app;
};

}  // namespace dunavrel_client::room_maps::testing
