// A headless world for the friends rows: the settings (a signed-in player on a loopback
// server), a link whose messages wait in its ring, the menu's state, the API with the calls it
// makes kept, the clocks, the online menu and the friends module.
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "client/src/api/api.hpp"
#include "client/src/friends_menu/friends_menu.hpp"
#include "client/src/menu/menu.hpp"
#include "client/src/net/net.hpp"
#include "client/src/online_menu/online_menu.hpp"
#include "client/src/settings/settings.hpp"
#include "client/src/ws_link/ws_link.hpp"
#include "client/tests/support/api_calls.hpp"
#include "engine/src/app/plugins.hpp"
#include "engine/src/app/time.hpp"

namespace dunavrel_client::friends_menu::testing {

namespace engine = dunavrel_engine;

inline api::Presence offline() {
    return api::Presence{api::Presence::Offline{}};
}
inline api::Presence online_now() {
    return api::Presence{api::Presence::Online{}};
}
// The mode comes last here so that it can be left out, but second in the Presence itself. The two
// counts share a type, so swapping them would still compile.
inline api::Presence lobby(std::string code, uint8_t members, uint8_t capacity,
                           dunavrel_core::Mode mode = dunavrel_core::Mode::Classic) {
    return api::Presence{api::Presence::Lobby{std::move(code), mode, members, capacity}};
}
inline api::Presence playing(dunavrel_core::Mode mode) {
    return api::Presence{api::Presence::Playing{mode}};
}
inline api::Friend friend_of(int64_t id, std::string nick, api::Presence presence) {
    return api::Friend{id, std::move(nick), std::move(presence), false};
}

// The constructor sets up a signed-in player with no link, no room and no friends list; `link_up`,
// `room` and `friends` add those when a test wants them. The accessors return references into the
// world's resources, so a change made through them is seen by the modules at once.
struct FriendsRig {
    FriendsRig() {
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
        // Each request is logged and its completion callback dropped, so no call gets an answer: a
        // test writes the outcome into the state itself. The lambda holds its own share of
        // `calls`, the list `targets` reads.
        w.insert_resource(api::make_api([log = calls](api::HttpRequest request, api::FetchDone) {
            log->push_back(std::move(request));
        }));
        // The resources above are in place before the plugins are added. OnlineUi is not among
        // them, though `online` needs it: it comes with the plugins.
        app.add_plugin(&online_menu::plugin, "online_menu");
        app.add_plugin(&plugin, "friends_menu");
    }
    engine::World& world() { return app.world(); }
    online_ui::OnlineUi& online() { return *world().resource_mut<online_ui::OnlineUi>(); }
    net::Net& net() { return *world().resource_mut<net::Net>(); }
    menu::MenuState& menu() { return *world().resource_mut<menu::MenuState>(); }
    // The first call creates an empty list, so merely asking turns "no list yet" into "a list with
    // nobody in it". To test for a missing list, look at online().social.friends.
    api::FriendsView& friends() {
        if (!online().social.friends) online().social.friends.emplace();
        return *online().social.friends;
    }
    // The time is read at the call, so make a new context after `set_real_secs`.
    FriendContext context() {
        return FriendContext{world().resource<net::Net>(), world().resource<online_ui::OnlineUi>(),
                             now()};
    }
    float now() { return engine::secs_f32(world().resource<engine::RealTime>().elapsed); }
    // Sets the clock to a point and doesn't add to it: 2.5 and then 4 leaves it at 4 seconds, not
    // 6.5.
    void set_real_secs(double secs) {
        world().resource_mut<engine::RealTime>()->elapsed =
            std::chrono::duration_cast<engine::Duration>(std::chrono::duration<double>(secs));
    }
    // A link up on the settings' address and account, kept by `connect_to_server`.
    void link_up() {
        // Two one-way channels stand in for the network worker. The link gets the sending end of
        // the frames and the receiving end of the events; the rig keeps the opposite ends, so a
        // test reads what was sent and feeds in what arrives.
        auto [frames_out, frames_in] = net::make_channel<net::Frame>();
        auto [events_out, events_in] = net::make_channel<net::WorkerEvent>();
        net().link.emplace(net::ServerLink{std::move(frames_out), std::move(events_in), 255});
        net().link_state = net::LINK_OPEN;
        const auto& s = world().resource<settings::Settings>();
        // Stored in normalized form, since the raw text of the settings may be spelled differently
        // for the same server. Settings changed after this no longer match the link.
        net().server_url = ws_link::normalize_server_address(s.server_url);
        net().rules.config.token = s.account_token;
        // Moved into the rig because as locals these ends would be destroyed on return, leaving
        // the link's channels with nobody at the other side.
        worker_frames.emplace(std::move(frames_in));
        worker_events.emplace(std::move(events_out));
    }
    // Replaces any earlier room. The members are default-made, only their number being set; the
    // reference is to the stored copy, so a test can fill them in through it.
    dunavrel_protocol::RoomView& room(std::string code, std::size_t members) {
        dunavrel_protocol::RoomView room;
        room.code = std::move(code);
        room.members.resize(members);
        net().rules.room = room;
        return *net().rules.room;
    }
    // The path and query of each call, in order.
    std::vector<std::string> targets() const {
        return dunavrel_client::testing::request_targets(*calls);
    }
    void open_friends_screen() {
        menu::push_menu_screen(menu(), menu::screen_number(menu::ScreenKind::FriendsScreen), 0);
    }

    std::shared_ptr<std::vector<api::HttpRequest>> calls =
        std::make_shared<std::vector<api::HttpRequest>>();
    engine::App app;
    // Both ends are empty until `link_up` has run.
    std::optional<net::Receiver<net::Frame>> worker_frames;
    std::optional<net::Sender<net::WorkerEvent>> worker_events;
};

// Keeps the order and any repeats, so a test can compare the whole row of actions at once.
inline std::vector<FriendActionKind> kinds_of(const std::vector<FriendAction>& actions) {
    std::vector<FriendActionKind> out;
    for (const FriendAction& a : actions) out.push_back(a.kind);
    return out;
}

}  // namespace dunavrel_client::friends_menu::testing
