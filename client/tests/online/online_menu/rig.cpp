/*
 * Builds the world the online menu's tests run in and gives them direct references into its
 * resources. The constructor puts the resources in place and adds the menu's plugin last; a test
 * then calls `link_up` or `room` as it needs, runs an action on `world()`, and reads the outcome
 * from `sent()` or the resources. No server answers here, so a change seen after an action was
 * made by the client itself.
 */
#include "client/tests/online/online_menu/rig.hpp"

namespace dunavrel_client::online_menu::testing {

Rig::Rig() {
    app.add_plugins<&engine::headless_plugins>();
    engine::World& w = app.world();
    settings::Settings settings;
    settings.server_url = std::string(dunavrel_client::testing::NOWHERE_SERVER);
    w.insert_resource(std::move(settings));
    w.init_resource<net::Net>();
    w.init_resource<menu::MenuState>();
    w.init_resource<menu::Neighbours>();
    w.init_resource<session::MatchSetup>();
    // The callback drops its completion, so a request made here gets no reply. It also holds this
    // rig's address: the rig must stay where it was built.
    w.insert_resource(api::make_api([this](api::HttpRequest, api::FetchDone) { ++fetches; }));
    w.init_resource<ClipboardLog>();
    w.insert_resource(Clipboard{[](engine::World& world, const std::string& text) {
        auto log = world.resource_mut<ClipboardLog>();
        // Refusing comes before recording, so `texts` holds the accepted copies alone.
        if (log->refuse) return false;
        log->texts.push_back(text);
        return true;
    }});
    app.add_plugin(&plugin, "online_menu");
}

OnlineUi& Rig::online() {
    return *world().resource_mut<OnlineUi>();
}
net::Net& Rig::net() {
    return *world().resource_mut<net::Net>();
}
settings::Settings& Rig::settings() {
    return *world().resource_mut<settings::Settings>();
}
session::MatchSetup& Rig::choices() {
    return *world().resource_mut<session::MatchSetup>();
}
menu::MenuState& Rig::menu() {
    return *world().resource_mut<menu::MenuState>();
}

void Rig::link_up() {
    auto [frames_out, frames_in] = net::make_channel<net::Frame>();
    auto [events_out, events_in] = net::make_channel<net::WorkerEvent>();
    net().link.emplace(net::ServerLink{std::move(frames_out), std::move(events_in), 255});
    net().link_state = net::LINK_OPEN;
    // Address and token are read at this moment; a test that changes the settings does so before
    // linking.
    net().server_url = ws_link::normalize_server_address(settings().server_url);
    net().rules.config.token = settings().account_token;
    worker_frames.emplace(std::move(frames_in));
    worker_events.emplace(std::move(events_out));
}

std::vector<ClientMsg>& Rig::sent() {
    return net::pending(net());
}

RoomView& Rig::room(size_t members, uint8_t you, uint8_t host) {
    RoomView room;
    room.code = "WXYZ";
    room.members.resize(members);
    room.you = you;
    room.host = host;
    room.settings.rules = session::default_rules_for(dunavrel_core::Mode::Classic);
    net().rules.room = room;
    // Refers to the stored room, not the local one, so a test's edits reach the actions.
    return *net().rules.room;
}

RoomView& Rig::current_room() {
    // Needs a room: call `room` first, and not after leaving.
    return *net().rules.room;
}

void Rig::set_frame_secs(double secs) {
    world().resource_mut<engine::FrameTime>()->elapsed =
        std::chrono::duration_cast<engine::Duration>(std::chrono::duration<double>(secs));
}

void Rig::set_real_secs(double secs) {
    world().resource_mut<engine::RealTime>()->elapsed =
        std::chrono::duration_cast<engine::Duration>(std::chrono::duration<double>(secs));
}

}  // namespace dunavrel_client::online_menu::testing
