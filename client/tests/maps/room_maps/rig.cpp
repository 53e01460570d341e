/*
 * Sets up a small app in which the room maps run with no server, and makes the map texts the tests
 * feed it. The constructor fills the world with the resources first and adds the plugin last.
 * After that, tests put a room or drafts into the world, call the code under test, and read the
 * outcome back through the accessors, which return references into that same world.
 */
#include "client/tests/maps/room_maps/rig.hpp"

namespace dunavrel_client::room_maps::testing {

// The crate chance is part of the text and so of the map's identity: 45 and 47 give two different
// maps.
std::string arena_text(uint32_t crates) {
    core::CustomMapDoc doc = core::new_custom_map_template(core::CustomMapKind::Arena, 15, 13);
    doc.caixotes = crates;
    return core::write_custom_map(doc);
}

std::string br_text() {
    return core::write_custom_map(*core::new_battle_royale_custom_map(31, 11));
}

// The text must be a readable map, because the result of reading it is used without a check.
core::MapId map_id_of(const std::string& text) {
    return core::custom_map_id(*core::read_custom_map(text));
}

Rig::Rig() {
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

online_ui::OnlineUi& Rig::online() {
    return *world().resource_mut<online_ui::OnlineUi>();
}
net::Net& Rig::net() {
    return *world().resource_mut<net::Net>();
}
session::MatchSetup& Rig::setup() {
    return *world().resource_mut<session::MatchSetup>();
}
// This is the live queue and not a copy, so it keeps growing over a test unless the test clears
// it.
std::vector<ClientMsg>& Rig::sent() {
    return net::pending(net());
}

// Holds a value only between a request and the frame that applies it.
const std::optional<common::AppState>& Rig::next_state() {
    return world().resource<engine::NextState<common::AppState>>().pending;
}

// Replaces any earlier room whole. The returned reference points into the network record and lasts
// until the room is replaced or removed.
RoomView& Rig::room(core::Mode mode, core::MapChoice map, size_t members, uint8_t you,
                    uint8_t host) {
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

void Rig::draft(std::string name, std::string body) {
    editor::Draft d;
    // Ids start at 1 while picks count from 0, so the first draft has id 1 and index 0.
    d.id = world().resource<editor::Drafts>().list.size() + 1;
    d.name = std::move(name);
    d.body = std::move(body);
    world().resource_mut<editor::Drafts>()->list.push_back(std::move(d));
}

}  // namespace dunavrel_client::room_maps::testing
