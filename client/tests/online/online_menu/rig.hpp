// A headless world for the online menu's tests: the settings, the link with a fake worker whose
// client messages wait in the link's ring, the menu's state, the local match setup, the API with
// a fetch that only counts, the clocks, and a clipboard that records or refuses. The bodies are in
// rig.cpp, compiled once.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "client/src/base/settings/settings.hpp"
#include "client/src/link/api/api.hpp"
#include "client/src/link/net/net.hpp"
#include "client/src/link/ws_link/ws_link.hpp"
#include "client/src/online/online_menu/online_menu.hpp"
#include "client/src/shell/menu/menu.hpp"
#include "client/tests/support/nowhere.hpp"
#include "engine/src/app/plugins.hpp"
#include "engine/src/app/time.hpp"

namespace dunavrel_client::online_menu::testing {

namespace engine = dunavrel_engine;
using dunavrel_protocol::ClientMsg;
using dunavrel_protocol::MemberView;
using dunavrel_protocol::RoomView;

// What the fake clipboard was handed; `refuse` makes it fail.
struct ClipboardLog {
    std::vector<std::string> texts;
    bool refuse = false;
};

struct Rig {
    Rig();
    engine::World& world() { return app.world(); }
    OnlineUi& online();
    net::Net& net();
    settings::Settings& settings();
    session::MatchSetup& choices();
    menu::MenuState& menu();

    // A link that is up on the settings' address and account, as `connect_to_server` keeps it;
    // its messages wait in the ring, where `sent` reads them.
    void link_up();
    std::vector<ClientMsg>& sent();

    // A lobby of `members` with the player at `you` and the host at `host`.
    RoomView& room(size_t members = 2, uint8_t you = 0, uint8_t host = 0);
    RoomView& current_room();

    void set_frame_secs(double secs);
    void set_real_secs(double secs);

    engine::App app;
    int fetches = 0;
    std::optional<net::Receiver<net::Frame>> worker_frames;
    std::optional<net::Sender<net::WorkerEvent>> worker_events;
};

template <class M>
const M* last_of(const std::vector<ClientMsg>& sent) {
    if (sent.empty()) return nullptr;
    return std::get_if<M>(&sent.back().value);
}

}  // namespace dunavrel_client::online_menu::testing
