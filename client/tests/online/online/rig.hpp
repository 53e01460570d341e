// A headless world for online play's tests: the link's and the online menu's records, the
// application state, the sounds, the results' operations and a co-op seam that records
// what it was handed. The bodies are in rig.cpp, compiled once.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "client/src/base/common/common.hpp"
#include "client/src/campaign/campaign/campaign.hpp"
#include "client/src/link/net/net.hpp"
#include "client/src/match/audio/audio.hpp"
#include "client/src/match/session/session.hpp"
#include "client/src/online/online/online.hpp"
#include "client/src/shell/menu/menu.hpp"
#include "client/src/shell/results/results.hpp"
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

void install_coop(engine::World& world);

struct Rig {
    // Without `start` the first frame waits for the test, which may add plugins first.
    explicit Rig(bool start = true);
    engine::World& world() { return app.world(); }
    net::Net& net();
    // The messages waiting for the link, oldest first.
    std::vector<dunavrel_protocol::ClientMsg>& sent();
    template <class M>
    size_t sent_count() {
        size_t n = 0;
        for (const auto& m : sent()) n += std::holds_alternative<M>(m.value) ? 1 : 0;
        return n;
    }
    std::optional<common::AppState> requested();
    void set_state(common::AppState state);
    // Every sound sent in this frame and the one before.
    std::vector<audio::Sfx> sounds();

    engine::App app;
};

}  // namespace dunavrel_client::online::testing
