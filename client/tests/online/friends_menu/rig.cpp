/*
 * Builds a headless app with recorded API calls and a link made of in-memory channels, so friends
 * rows can be tried without a socket. The constructor puts the resources in before the two menu
 * plugins. The other methods then write the link, room, friends list and clock straight into those
 * resources, and what context gives is read back from the same place.
 */
#include "client/tests/online/friends_menu/rig.hpp"

namespace dunavrel_client::friends_menu::testing {

api::Presence offline() {
    return api::Presence{api::Presence::Offline{}};
}
api::Presence online_now() {
    return api::Presence{api::Presence::Online{}};
}
// The mode comes last here but second in Lobby, so lobby("SALA", 1, 2) is one member of two seats.
api::Presence lobby(std::string code, uint8_t members, uint8_t capacity, dunavrel_core::Mode mode) {
    return api::Presence{api::Presence::Lobby{std::move(code), mode, members, capacity}};
}
api::Presence playing(dunavrel_core::Mode mode) {
    return api::Presence{api::Presence::Playing{mode}};
}
api::Friend friend_of(int64_t id, std::string nick, api::Presence presence) {
    return api::Friend{id, std::move(nick), std::move(presence), false};
}

FriendsRig::FriendsRig() {
    app.add_plugins<&engine::headless_plugins>();
    engine::World& w = app.world();
    settings::Settings s;
    s.server_url = "ws://127.0.0.1:9";
    s.lang = texts::Language::En;
    s.account_token = "tok";
    w.insert_resource(std::move(s));
    w.init_resource<net::Net>();
    w.init_resource<menu::MenuState>();
    w.init_resource<menu::Neighbours>();
    w.init_resource<session::MatchSetup>();
    w.insert_resource(dunavrel_client::testing::recording_api(calls));
    app.add_plugin(&online_menu::plugin, "online_menu");
    app.add_plugin(&plugin, "friends_menu");
}

online_ui::OnlineUi& FriendsRig::online() {
    return *world().resource_mut<online_ui::OnlineUi>();
}
net::Net& FriendsRig::net() {
    return *world().resource_mut<net::Net>();
}
menu::MenuState& FriendsRig::menu() {
    return *world().resource_mut<menu::MenuState>();
}

// The first call turns a missing list into an empty one, so a test of the missing list must not
// call this.
api::FriendsView& FriendsRig::friends() {
    if (!online().social.friends) online().social.friends.emplace();
    return *online().social.friends;
}

// The time is taken at the call; after moving the clock, ask for a new context.
FriendContext FriendsRig::context() {
    return FriendContext{world().resource<net::Net>(), world().resource<online_ui::OnlineUi>(),
                         now()};
}

float FriendsRig::now() {
    return engine::secs_f32(world().resource<engine::RealTime>().elapsed);
}

// Sets the total, not a step: 3 and then 5 leaves the clock at 5.
void FriendsRig::set_real_secs(double secs) {
    world().resource_mut<engine::RealTime>()->elapsed =
        std::chrono::duration_cast<engine::Duration>(std::chrono::duration<double>(secs));
}

void FriendsRig::link_up() {
    auto [frames_out, frames_in] = net::make_channel<net::Frame>();
    auto [events_out, events_in] = net::make_channel<net::WorkerEvent>();
    net().link.emplace(net::ServerLink{std::move(frames_out), std::move(events_in), 255});
    net().link_state = net::LINK_OPEN;
    // Address and token are copied from the settings now, so change those before this call.
    const auto& s = world().resource<settings::Settings>();
    net().server_url = ws_link::normalize_server_address(s.server_url);
    net().rules.config.token = s.account_token;
    // The worker's ends would die with this function's locals, so the rig keeps them.
    worker_frames.emplace(std::move(frames_in));
    worker_events.emplace(std::move(events_out));
}

// Replaces the whole room; members start default-made, for the caller to fill through the returned
// reference.
dunavrel_protocol::RoomView& FriendsRig::room(std::string code, std::size_t members) {
    dunavrel_protocol::RoomView room;
    room.code = std::move(code);
    room.members.resize(members);
    net().rules.room = room;
    return *net().rules.room;
}

std::vector<std::string> FriendsRig::targets() const {
    return dunavrel_client::testing::request_targets(*calls);
}

void FriendsRig::open_friends_screen() {
    menu::push_menu_screen(menu(), menu::screen_number(menu::ScreenKind::FriendsScreen), 0);
}

// Keeps the order, so a comparison also checks which action comes first.
std::vector<FriendActionKind> kinds_of(const std::vector<FriendAction>& actions) {
    std::vector<FriendActionKind> out;
    for (const FriendAction& a : actions) out.push_back(a.kind);
    return out;
}

}  // namespace dunavrel_client::friends_menu::testing
