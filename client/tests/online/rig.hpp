// A headless world for online play's tests: the link's and the online menu's records, the
// application state, the sounds, the results' operations and a co-op campaign that records
// what is asked of it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "client/src/audio/audio.hpp"
#include "client/src/common/common.hpp"
#include "client/src/menu/menu.hpp"
#include "client/src/net/net.hpp"
#include "client/src/online/online.hpp"
#include "client/src/results/results.hpp"
#include "client/src/session/session.hpp"
#include "engine/src/app/plugins.hpp"
#include "engine/src/app/state.hpp"
#include "engine/src/app/time.hpp"

namespace dunavrel_client::online::testing {

namespace engine = dunavrel_engine;

// The campaign side that the co-op seam reaches, with a count of what it was asked to do.
struct FakeCoop {
    CoopMembers members;
    int saved = 0;
    int ended = 0;
    int story_events = 0;
    std::vector<uint8_t> phases{};
};

inline void install_coop(engine::World& world, CoopMembers members = {}) {
    world.insert_resource(FakeCoop{std::move(members)});
    CoopCampaign seam;
    seam.members = [](engine::World& w) { return &w.resource_mut<FakeCoop>()->members; };
    seam.save_campaign = [](engine::World& w) { ++w.resource_mut<FakeCoop>()->saved; };
    seam.end_online_campaign = [](engine::World& w) {
        auto coop = w.resource_mut<FakeCoop>();
        ++coop->ended;
        coop->members.online_link.reset();
    };
    seam.apply_online_story_event = [](engine::World& w) {
        ++w.resource_mut<FakeCoop>()->story_events;
    };
    seam.set_online_campaign_phase = [](engine::World& w, uint8_t error) {
        w.resource_mut<FakeCoop>()->phases.push_back(error);
    };
    seam.has_post_boss_line = [](const engine::World&, const std::string& node) {
        return node == "chefe-1";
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
        w.init_resource<menu::OnlineUi>();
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
    std::vector<audio::Sfx> sounds() {
        std::vector<audio::Sfx> out;
        const auto* store = world().message_store<audio::PlaySfx>();
        for (uint64_t i = store->oldest(); i < store->count(); ++i)
            out.push_back(store->at(i).sound);
        return out;
    }

    engine::App app;
};

}  // namespace dunavrel_client::online::testing
