// Several headless client apps in one test process, each with its own link over real loopback
// sockets to a stand-in that plays a live match on 127.0.0.1, all stepped on one test clock
// that runs as fast as the machine allows.
//
//     OnlineHarness h({.match = dunavrel_stand_in::live_match(Mode::Classic, 2, 2, 7, 3, names),
//                      .clients = 2});
//     ASSERT_TRUE(h.connect()) << h.why();       // every client shows the online match
//     h.hold(0, core::INPUT_RIGHT);                // player 0's keys, from its next fixed step
//     ASSERT_TRUE(h.run(600)) << h.why();          // ten seconds of the test clock
//     h.world(0), h.match().game(), h.stand_in().records() ...
//
// A tick of the clock is one server step and then one frame of one fixed step of each client;
// a client that falls more than `max_lag_ticks` behind the server's newest state is waited for
// until it holds it, and `settle` waits until every client does. Each wait is bounded by
// `deadline` of wall time, so a stuck link fails with a reason (`why`) instead of hanging. The
// clients' apps carry the settings, input, session, pause, net and online plugins (and `plugins`);
// seat i is client i's, named as the match's seat.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/src/base/common/common.hpp"
#include "client/src/base/settings/settings.hpp"
#include "client/src/link/net/net.hpp"
#include "client/src/match/session/session.hpp"
#include "client/src/online/online/online.hpp"
#include "client/tests/support/app_env.hpp"
#include "core/src/state/env.hpp"
#include "engine/src/app/app.hpp"
#include "engine/src/app/state.hpp"
#include "engine/src/app/time.hpp"
#include "engine/src/input/keyboard.hpp"
#include "tools/online_stand_in/game.hpp"
#include "tools/online_stand_in/stand_in.hpp"

namespace dunavrel_client::testing {

struct HarnessOptions {
    dunavrel_stand_in::LiveMatchOptions match;
    size_t clients = 2;
    // Added to every client app after the harness's plugins, before its first frame.
    std::function<void(dunavrel_engine::App&)> plugins{};
    // Added before them: the modules whose seams the online plugin fills (the results).
    std::function<void(dunavrel_engine::App&)> before_online{};
    std::chrono::milliseconds deadline{10000};  // wall time of any single wait
    // How many ticks a client may hold behind the server's newest before the clock waits for it
    // to catch up: the link's latency on the test clock, at most.
    uint32_t max_lag_ticks = 6;
};

// A headless client app of online play: the manual clock, the keyboard, and the settings, input,
// session, pause, net and online plugins, its settings read from (and never saved to) `env`.
void add_online_client_plugins(dunavrel_engine::App& app,
                               const dunavrel_core::env::Environment& env);

class OnlineHarness {
  public:
    explicit OnlineHarness(HarnessOptions options);
    ~OnlineHarness();
    OnlineHarness(const OnlineHarness&) = delete;
    OnlineHarness& operator=(const OnlineHarness&) = delete;

    [[nodiscard]] size_t size() const { return apps_.size(); }
    dunavrel_engine::App& app(size_t i) { return *apps_[i]; }
    dunavrel_engine::World& world(size_t i) { return apps_[i]->world(); }
    dunavrel_stand_in::LiveMatch& match() { return *match_; }
    dunavrel_stand_in::StandIn& stand_in() { return *stand_in_; }
    // What the last wait that failed was waiting for.
    [[nodiscard]] const std::string& why() const { return why_; }

    // Opens every client's link (in seat order, each seated before the next), starts the match
    // and steps it once, and runs frames until each client shows the online match of its seat.
    bool connect();

    // Holds client i's keys for an input byte (its bits as the core reads them) from its next
    // fixed step on, through its player's key bindings.
    void hold(size_t i, uint8_t input);

    // One tick of the test clock.
    bool tick();
    // Frames without time passing until every connected client holds the server's newest state.
    bool settle();
    // `ticks` ticks, `each` called before every one with the tick's index.
    bool run(uint32_t ticks, const std::function<void(uint32_t)>& each = {});
    // Frames of client i that pass `advance` of the test clock each (0: the link and the sync
    // only), until `done` holds; at most the deadline of wall time.
    bool frames_until(size_t i, const std::function<bool(dunavrel_engine::World&)>& done,
                      int64_t advance_ns);

    // The newest server tick client i confirmed; 0 before any.
    [[nodiscard]] static uint32_t newest_tick(const dunavrel_engine::World& w);
    [[nodiscard]] static bool shows_online_match(const dunavrel_engine::World& w);

  private:
    bool catch_up(size_t i, uint32_t server_tick);
    std::string seat_name(size_t i) const;
    bool fail(std::string why);

    HarnessOptions options_;
    std::shared_ptr<dunavrel_stand_in::LiveMatch> match_;
    std::unique_ptr<dunavrel_stand_in::StandIn> stand_in_;
    std::vector<std::unique_ptr<dunavrel_engine::App>> apps_;
    std::filesystem::path config_;
    std::string why_;
};

}  // namespace dunavrel_client::testing
