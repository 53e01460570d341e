// A headless world for online play's tests: the link's and the online menu's records, the
// application state, the sounds, the results' operations and a co-op seam that records
// what it was handed.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "client/src/audio/audio.hpp"
#include "client/src/campaign/campaign.hpp"
#include "client/src/common/common.hpp"
#include "client/src/menu/menu.hpp"
#include "client/src/net/net.hpp"
#include "client/src/online/online.hpp"
#include "client/src/results/results.hpp"
#include "client/src/session/session.hpp"
#include "client/tests/support/sounds_sent.hpp"
#include "engine/src/app/plugins.hpp"
#include "engine/src/app/state.hpp"
#include "engine/src/app/time.hpp"

namespace dunavrel_client::online::testing {

namespace engine = dunavrel_engine;

// The co-op side that the seam reaches, with a record of what it was handed.
struct FakeCoop {
    std::vector<std::string> rooms{};  // the codes of the room views
    std::vector<uint32_t> states{};    // the counters of the campaign states
    std::vector<std::string> medals{};
    std::vector<uint16_t> server_errors{};
    int left = 0;
    int link_errors = 0;
    int ended = 0;
};

inline void install_coop(engine::World& world) {
    world.insert_resource(FakeCoop{});
    CoopCampaign seam;
    seam.room_view = [](engine::World& w, const RoomView& room) {
        w.resource_mut<FakeCoop>()->rooms.push_back(room.code);
    };
    seam.room_left = [](engine::World& w) { ++w.resource_mut<FakeCoop>()->left; };
    seam.campaign_state = [](engine::World& w,
                             const dunavrel_protocol::ServerMsg::CampaignState& state) {
        w.resource_mut<FakeCoop>()->states.push_back(state.counter);
    };
    seam.level_medals = [](engine::World& w,
                           const dunavrel_protocol::ServerMsg::StatusNote& medals) {
        w.resource_mut<FakeCoop>()->medals.push_back(medals.text);
    };
    seam.link_error = [](engine::World& w) { ++w.resource_mut<FakeCoop>()->link_errors; };
    seam.server_error = [](engine::World& w, uint16_t code) {
        w.resource_mut<FakeCoop>()->server_errors.push_back(code);
    };
    seam.end_online_campaign = [](engine::World& w) {
        ++w.resource_mut<FakeCoop>()->ended;
        if (auto c = w.get_resource_mut<campaign::Campaign>()) c->online.reset();
    };
    world.insert_resource(seam);
}

struct Rig {
    // Without `start` the first frame waits for the test, which may add plugins first.
    explicit Rig(bool start = true) {
        app.add_plugins<&engine::headless_plugins>();
        app.init_state(common::AppState::Menu);
        app.add_message<audio::PlaySfx>();
        app.add_message<net::NetEvent>();
        engine::World& w = app.world();
        w.init_resource<net::Net>();
        w.init_resource<online_ui::OnlineUi>();
        w.init_resource<OnlineNotices>();
        w.init_resource<LastRoom>();
        w.init_resource<results::Neighbours>();
        w.init_resource<session::Interp>();
        if (start) app.update();
    }
    engine::World& world() { return app.world(); }
    net::Net& net() { return *world().resource_mut<net::Net>(); }
    // The messages waiting for the link, oldest first.
    std::vector<dunavrel_protocol::ClientMsg>& sent() { return net::pending(net()); }
    template <class M>
    size_t sent_count() {
        size_t n = 0;
        for (const auto& m : sent()) n += std::holds_alternative<M>(m.value) ? 1 : 0;
        return n;
    }
    std::optional<common::AppState> requested() {
        return world().resource<engine::NextState<common::AppState>>().pending;
    }
    void set_state(common::AppState state) {
        world().resource_mut<engine::State<common::AppState>>()->value = state;
    }
    // Every sound sent in this frame and the one before.
    std::vector<audio::Sfx> sounds() { return dunavrel_client::testing::sounds_sent(world()); }

    engine::App app;
};

}  // namespace dunavrel_client::online::testing
