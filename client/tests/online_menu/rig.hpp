// A headless world for the online menu's tests: the settings, the link with a fake worker whose
// client messages wait in the link's ring, the menu's state, the local match setup, the API with
// a fetch that only counts, the clocks, and a clipboard that records or refuses.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "client/src/api/api.hpp"
#include "client/src/menu/menu.hpp"
#include "client/src/net/net.hpp"
#include "client/src/online_menu/online_menu.hpp"
#include "client/src/settings/settings.hpp"
#include "client/src/ws_link/ws_link.hpp"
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
    Rig() {
        app.add_plugins<&engine::headless_plugins>();
        engine::World& w = app.world();
        settings::Settings settings;
        settings.server_url = std::string(dunavrel_client::testing::NOWHERE_SERVER);
        w.insert_resource(std::move(settings));
        w.init_resource<net::Net>();
        w.init_resource<menu::MenuState>();
        w.init_resource<menu::Neighbours>();
        w.init_resource<session::MatchSetup>();
        w.insert_resource(api::make_api([this](api::HttpRequest, api::FetchDone) { ++fetches; }));
        w.init_resource<ClipboardLog>();
        w.insert_resource(Clipboard{[](engine::World& world, const std::string& text) {
            auto log = world.resource_mut<ClipboardLog>();
            if (log->refuse) return false;
            log->texts.push_back(text);
            return true;
        }});
        app.add_plugin(&plugin, "online_menu");
    }
    engine::World& world() { return app.world(); }
    OnlineUi& online() { return *world().resource_mut<OnlineUi>(); }
    net::Net& net() { return *world().resource_mut<net::Net>(); }
    settings::Settings& settings() { return *world().resource_mut<settings::Settings>(); }
    session::MatchSetup& choices() { return *world().resource_mut<session::MatchSetup>(); }
    menu::MenuState& menu() { return *world().resource_mut<menu::MenuState>(); }

    // A link that is up on the settings' address and account, as `connect_to_server` keeps it;
    // its messages wait in the ring, where `sent` reads them.
    void link_up() {
        auto [frames_out, frames_in] = net::make_channel<net::Frame>();
        auto [events_out, events_in] = net::make_channel<net::WorkerEvent>();
        net().link.emplace(net::ServerLink{std::move(frames_out), std::move(events_in), 255});
        net().link_state = net::LINK_OPEN;
        net().server_url = ws_link::normalize_server_address(settings().server_url);
        net().rules.config.token = settings().account_token;
        worker_frames.emplace(std::move(frames_in));
        worker_events.emplace(std::move(events_out));
    }
    std::vector<ClientMsg>& sent() { return net::pending(net()); }

    // A lobby of `members` with the player at `you` and the host at `host`.
    RoomView& room(size_t members = 2, uint8_t you = 0, uint8_t host = 0) {
        RoomView room;
        room.code = "WXYZ";
        room.members.resize(members);
        room.you = you;
        room.host = host;
        room.settings.rules = session::default_rules_for(dunavrel_core::Mode::Classic);
        net().rules.room = room;
        return *net().rules.room;
    }
    RoomView& current_room() { return *net().rules.room; }

    void set_frame_secs(double secs) {
        world().resource_mut<engine::FrameTime>()->elapsed =
            std::chrono::duration_cast<engine::Duration>(std::chrono::duration<double>(secs));
    }
    void set_real_secs(double secs) {
        world().resource_mut<engine::RealTime>()->elapsed =
            std::chrono::duration_cast<engine::Duration>(std::chrono::duration<double>(secs));
    }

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
