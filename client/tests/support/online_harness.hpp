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
#include <thread>
#include <utility>
#include <vector>

#include "client/src/audio/audio.hpp"
#include "client/src/common/common.hpp"
#include "client/src/input/input.hpp"
#include "client/src/menu/menu.hpp"
#include "client/src/net/net.hpp"
#include "client/src/online/online.hpp"
#include "client/src/pause/pause.hpp"
#include "client/src/session/session.hpp"
#include "client/src/settings/settings.hpp"
#include "client/tests/support/app_env.hpp"
#include "engine/src/app/plugins.hpp"
#include "engine/src/app/state.hpp"
#include "engine/src/app/time.hpp"
#include "engine/src/input/input_plugin.hpp"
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
inline void add_online_client_plugins(dunavrel_engine::App& app,
                                      const dunavrel_core::env::Environment& env) {
    namespace engine = dunavrel_engine;
    app.insert_resource(common::NoSave{});
    app.add_plugins<&engine::headless_plugins, &engine::input::input_plugin>();
    app.world().resource_mut<engine::FixedTime>()->timestep = engine::FIXED_TIMESTEP;
    app.init_state(common::AppState::Menu);
    app.insert_resource(common::env::SharedEnv{env});
    app.add_message<audio::PlaySfx>();
    app.world().init_resource<online_ui::OnlineUi>();
    app.add_plugins<&settings::plugin, &input::plugin, &session::plugin, &pause::plugin,
                    &net::plugin, &online::plugin>();
}

class OnlineHarness {
  public:
    explicit OnlineHarness(HarnessOptions options)
        : options_(std::move(options)),
          match_(std::make_shared<dunavrel_stand_in::LiveMatch>(options_.match)) {
        namespace engine = dunavrel_engine;
        config_ = std::filesystem::temp_directory_path() /
                  ("dunavrel-harness-" + std::to_string(reinterpret_cast<uintptr_t>(this)));
        std::filesystem::create_directories(config_);
        dunavrel_stand_in::Options stand_in;
        stand_in.live = match_;
        stand_in.deadline = options_.deadline;
        stand_in_ = std::make_unique<dunavrel_stand_in::StandIn>(stand_in);
        const auto env =
            app_env({{"XDG_CONFIG_HOME", config_.string()}, {"HOME", config_.string()}});
        for (size_t i = 0; i < options_.clients; ++i) {
            auto app = std::make_unique<engine::App>();
            if (options_.before_online) options_.before_online(*app);
            add_online_client_plugins(*app, env);
            if (options_.plugins) options_.plugins(*app);
            app->update();
            apps_.push_back(std::move(app));
        }
    }
    ~OnlineHarness() {
        for (auto& app : apps_) net::close_server_link(*app->world().resource_mut<net::Net>());
        stand_in_->stop();
        std::error_code ec;
        std::filesystem::remove_all(config_, ec);
    }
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
    bool connect() {
        for (size_t i = 0; i < apps_.size(); ++i) {
            auto net = world(i).resource_mut<net::Net>();
            net->server_url = stand_in_->game_address();
            net->rules.config.name = seat_name(i);
            net::start_server_link(*net, net::LINK_CONNECTING);
            if (!frames_until(
                    i,
                    [&](dunavrel_engine::World& w) {
                        return net::has_session_id(w.resource<net::Net>());
                    },
                    0))
                return fail("client " + std::to_string(i) + " got no welcome");
        }
        if (!match_->started()) match_->start();
        (void)match_->run_ticks(1);  // the first state, which the match view is built from
        for (size_t i = 0; i < apps_.size(); ++i)
            if (!frames_until(
                    i, [](dunavrel_engine::World& w) { return shows_online_match(w); }, 0))
                return fail("client " + std::to_string(i) + " shows no online match");
        return true;
    }

    // Holds client i's keys for an input byte (its bits as the core reads them) from its next
    // fixed step on, through its player's key bindings.
    void hold(size_t i, uint8_t input) {
        auto keys = world(i)
                        .resource_mut<
                            dunavrel_engine::input::ButtonInput<dunavrel_engine::input::KeyCode>>();
        const auto* s = world(i).get_resource<settings::Settings>();
        const auto controls = s != nullptr ? s->players[0] : settings::default_controls()[0];
        for (size_t action = 0; action < 6; ++action) {
            const auto key = controls.keys[action];
            if (!key) continue;
            if ((input >> action) & 1u)
                keys->press(*key);
            else
                keys->release(*key);
        }
    }

    // One tick of the test clock.
    bool tick() {
        const uint32_t server_tick = match_->run_ticks(1);
        for (size_t i = 0; i < apps_.size(); ++i) {
            dunavrel_engine::update_by(*apps_[i], dunavrel_engine::FIXED_TIMESTEP);
            if (!match_->connected(i) ||
                newest_tick(world(i)) + options_.max_lag_ticks >= server_tick)
                continue;
            if (!catch_up(i, server_tick)) return false;
        }
        return true;
    }
    // Frames without time passing until every connected client holds the server's newest state.
    bool settle() {
        const uint32_t server_tick = match_->tick();
        for (size_t i = 0; i < apps_.size(); ++i)
            if (match_->connected(i) && !catch_up(i, server_tick)) return false;
        return true;
    }
    // `ticks` ticks, `each` called before every one with the tick's index.
    bool run(uint32_t ticks, const std::function<void(uint32_t)>& each = {}) {
        for (uint32_t t = 0; t < ticks; ++t) {
            if (each) each(t);
            if (!tick()) return false;
        }
        return true;
    }
    // Frames of client i that pass `advance` of the test clock each (0: the link and the sync
    // only), until `done` holds; at most the deadline of wall time.
    bool frames_until(size_t i, const std::function<bool(dunavrel_engine::World&)>& done,
                      int64_t advance_ns) {
        const auto until = std::chrono::steady_clock::now() + options_.deadline;
        while (!done(world(i))) {
            if (std::chrono::steady_clock::now() > until) return false;
            dunavrel_engine::update_by(*apps_[i], dunavrel_engine::Duration(advance_ns));
            std::this_thread::yield();
        }
        return true;
    }

    // The newest server tick client i confirmed; 0 before any.
    [[nodiscard]] static uint32_t newest_tick(const dunavrel_engine::World& w) {
        const auto* sync = w.get_resource<online::OnlineSync>();
        return sync == nullptr || sync->state.snapshots.empty() ? 0
                                                                : sync->state.snapshots.back().tick;
    }
    [[nodiscard]] static bool shows_online_match(const dunavrel_engine::World& w) {
        return w.resource<dunavrel_engine::State<common::AppState>>().get() ==
                   common::AppState::InMatch &&
               session::online_seat(w) != nullptr && w.contains_resource<online::OnlineSync>();
    }

  private:
    bool catch_up(size_t i, uint32_t server_tick) {
        // A client whose link the server saw go is not waited for: it comes back on the clock.
        if (frames_until(
                i,
                [&](dunavrel_engine::World& w) {
                    return newest_tick(w) >= server_tick || !match_->connected(i);
                },
                0))
            return true;
        return fail("client " + std::to_string(i) + " never got tick " +
                    std::to_string(server_tick) + " (it holds " +
                    std::to_string(newest_tick(world(i))) + ")");
    }
    std::string seat_name(size_t i) const {
        return i < options_.match.seats.size() ? options_.match.seats[i].name
                                               : "cliente " + std::to_string(i);
    }
    bool fail(std::string why) {
        why_ = std::move(why);
        return false;
    }

    HarnessOptions options_;
    std::shared_ptr<dunavrel_stand_in::LiveMatch> match_;
    std::unique_ptr<dunavrel_stand_in::StandIn> stand_in_;
    std::vector<std::unique_ptr<dunavrel_engine::App>> apps_;
    std::filesystem::path config_;
    std::string why_;
};

}  // namespace dunavrel_client::testing
