// A headless world for the friends rows: the settings (a signed-in player on a loopback
// server), a link whose messages wait in its ring, the menu's state, the API with the calls it
// makes kept, the clocks, the online menu and the friends module. The bodies are in rig.cpp.
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "client/src/base/settings/settings.hpp"
#include "client/src/link/api/api.hpp"
#include "client/src/link/net/net.hpp"
#include "client/src/link/ws_link/ws_link.hpp"
#include "client/src/online/friends_menu/friends_menu.hpp"
#include "client/src/online/online_menu/online_menu.hpp"
#include "client/src/shell/menu/menu.hpp"
#include "client/tests/support/api_calls.hpp"
#include "engine/src/app/plugins.hpp"
#include "engine/src/app/time.hpp"

namespace dunavrel_client::friends_menu::testing {

namespace engine = dunavrel_engine;

api::Presence offline();
api::Presence online_now();
api::Presence lobby(std::string code, uint8_t members, uint8_t capacity,
                    dunavrel_core::Mode mode = dunavrel_core::Mode::Classic);
api::Presence playing(dunavrel_core::Mode mode);
api::Friend friend_of(int64_t id, std::string nick, api::Presence presence);

struct FriendsRig {
    FriendsRig();
    engine::World& world() { return app.world(); }
    online_ui::OnlineUi& online();
    net::Net& net();
    menu::MenuState& menu();
    api::FriendsView& friends();
    FriendContext context();
    float now();
    void set_real_secs(double secs);
    // A link up on the settings' address and account, kept by `connect_to_server`.
    void link_up();
    dunavrel_protocol::RoomView& room(std::string code, std::size_t members);
    // The path and query of each call, in order.
    std::vector<std::string> targets() const;
    void open_friends_screen();

    std::shared_ptr<std::vector<api::HttpRequest>> calls =
        std::make_shared<std::vector<api::HttpRequest>>();
    engine::App app;
    std::optional<net::Receiver<net::Frame>> worker_frames;
    std::optional<net::Sender<net::WorkerEvent>> worker_events;
};

std::vector<FriendActionKind> kinds_of(const std::vector<FriendAction>& actions);

}  // namespace dunavrel_client::friends_menu::testing
