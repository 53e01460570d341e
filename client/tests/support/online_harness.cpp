#include "client/tests/support/online_harness.hpp"

#include <thread>
#include <utility>

#include "client/src/base/common/common.hpp"
#include "client/src/base/settings/settings.hpp"
#include "client/src/link/net/net.hpp"
#include "client/src/link/online_ui/online_ui.hpp"
#include "client/src/match/audio/audio.hpp"
#include "client/src/match/input/input.hpp"
#include "client/src/match/pause/pause.hpp"
#include "client/src/match/session/session.hpp"
#include "client/src/online/online/online.hpp"
#include "client/tests/support/app_env.hpp"
#include "engine/src/app/plugins.hpp"
#include "engine/src/app/state.hpp"
#include "engine/src/app/time.hpp"
#include "engine/src/input/input_plugin.hpp"
#include "engine/src/input/keyboard.hpp"

namespace dunavrel_client::testing {

void add_online_client_plugins(dunavrel_engine::App& app,
                               const dunavrel_core::env::Environment& env) {
    namespace engine = dunavrel_engine;
    app.insert_resource(common::NoSave{});
    app.add_plugins<&engine::headless_plugins, &engine::input::input_plugin>();
    // The same step that tick() passes to update_by, so one tick of the test clock is one fixed
    // step in each client.
    app.world().resource_mut<engine::FixedTime>()->timestep = engine::FIXED_TIMESTEP;
    app.init_state(common::AppState::Menu);
    app.insert_resource(common::env::SharedEnv{env});
    // The audio and online UI plugins are not among those added below, so the message and the
    // resource they would be expected to bring are registered by hand.
    app.add_message<audio::PlaySfx>();
    app.world().init_resource<online_ui::OnlineUi>();
    app.add_plugins<&settings::plugin, &input::plugin, &session::plugin, &pause::plugin,
                    &net::plugin, &online::plugin>();
}

// match_ is built from options_, not from the parameter, which has been moved from by then; this
// relies on options_ being declared before match_.
OnlineHarness::OnlineHarness(HarnessOptions options)
    : options_(std::move(options)),
      match_(std::make_shared<dunavrel_stand_in::LiveMatch>(options_.match)) {
    namespace engine = dunavrel_engine;
    // The object's address sets the folder apart from that of another harness alive in the same
    // process.
    config_ = std::filesystem::temp_directory_path() /
              ("dunavrel-harness-" + std::to_string(reinterpret_cast<uintptr_t>(this)));
    std::filesystem::create_directories(config_);
    dunavrel_stand_in::Options stand_in;
    stand_in.live = match_;
    stand_in.deadline = options_.deadline;
    stand_in_ = std::make_unique<dunavrel_stand_in::StandIn>(stand_in);
    const auto env = app_env({{"XDG_CONFIG_HOME", config_.string()}, {"HOME", config_.string()}});
    for (size_t i = 0; i < options_.clients; ++i) {
        auto app = std::make_unique<engine::App>();
        if (options_.before_online) options_.before_online(*app);
        add_online_client_plugins(*app, env);
        if (options_.plugins) options_.plugins(*app);
        // The first frame is spent here, so connect() works on apps that have already entered the
        // menu state.
        app->update();
        apps_.push_back(std::move(app));
    }
}

OnlineHarness::~OnlineHarness() {
    for (auto& app : apps_) net::close_server_link(*app->world().resource_mut<net::Net>());
    stand_in_->stop();
    std::error_code ec;
    std::filesystem::remove_all(config_, ec);
}

bool OnlineHarness::connect() {
    for (size_t i = 0; i < apps_.size(); ++i) {
        auto net = world(i).resource_mut<net::Net>();
        // Address and name are set before the link starts. Waiting for the session id inside the
        // loop keeps a later client from connecting first and taking this one's seat.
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
    // A test may have started the match itself before connecting; it is not started twice.
    if (!match_->started()) match_->start();
    (void)match_->run_ticks(1);  // the first state, which the match view is built from
    for (size_t i = 0; i < apps_.size(); ++i)
        if (!frames_until(i, [](dunavrel_engine::World& w) { return shows_online_match(w); }, 0))
            return fail("client " + std::to_string(i) + " shows no online match");
    return true;
}

// The byte is the whole state of the keys, not a change to it: a clear bit releases its key. Input
// 5 (binary 101) presses actions 0 and 2 and releases 1, 3, 4 and 5; input 0 lets go of all six.
// Bits 6 and 7 are ignored.
void OnlineHarness::hold(size_t i, uint8_t input) {
    auto keys =
        world(i)
            .resource_mut<dunavrel_engine::input::ButtonInput<dunavrel_engine::input::KeyCode>>();
    const auto* s = world(i).get_resource<settings::Settings>();
    // Each client has its own settings, so the first player's bindings apply whatever seat it
    // holds.
    const auto controls = s != nullptr ? s->players[0] : settings::default_controls()[0];
    for (size_t action = 0; action < 6; ++action) {
        const auto key = controls.keys[action];
        // An action without a bound key is skipped, and its bit then has no effect.
        if (!key) continue;
        if ((input >> action) & 1u)
            keys->press(*key);
        else
            keys->release(*key);
    }
}

bool OnlineHarness::tick() {
    const uint32_t server_tick = match_->run_ticks(1);
    for (size_t i = 0; i < apps_.size(); ++i) {
        dunavrel_engine::update_by(*apps_[i], dunavrel_engine::FIXED_TIMESTEP);
        // With a lag of 6 and the server at tick 20, a client at 14 passes (14 + 6 = 20) and one
        // at 13 is waited for, until it holds 20 and not merely 14. Adding on the left avoids
        // subtracting the lag from a small unsigned tick, which would wrap around early in the
        // match.
        if (!match_->connected(i) || newest_tick(world(i)) + options_.max_lag_ticks >= server_tick)
            continue;
        if (!catch_up(i, server_tick)) return false;
    }
    return true;
}

bool OnlineHarness::settle() {
    // The server is not stepped here, so one target serves for all clients.
    const uint32_t server_tick = match_->tick();
    for (size_t i = 0; i < apps_.size(); ++i)
        if (match_->connected(i) && !catch_up(i, server_tick)) return false;
    return true;
}

bool OnlineHarness::run(uint32_t ticks, const std::function<void(uint32_t)>& each) {
    for (uint32_t t = 0; t < ticks; ++t) {
        if (each) each(t);
        // The first failed tick ends the run; the remaining ones are neither stepped nor announced
        // to `each`.
        if (!tick()) return false;
    }
    return true;
}

bool OnlineHarness::frames_until(size_t i, const std::function<bool(dunavrel_engine::World&)>& done,
                                 int64_t advance_ns) {
    const auto until = std::chrono::steady_clock::now() + options_.deadline;
    // The condition is tested before the deadline and before any frame, so one that already holds
    // costs no frame, and one met by the last frame counts even if time has just run out.
    while (!done(world(i))) {
        if (std::chrono::steady_clock::now() > until) return false;
        dunavrel_engine::update_by(*apps_[i], dunavrel_engine::Duration(advance_ns));
        // Gives other threads, such as those serving the sockets, a chance to run between frames.
        std::this_thread::yield();
    }
    return true;
}

uint32_t OnlineHarness::newest_tick(const dunavrel_engine::World& w) {
    const auto* sync = w.get_resource<online::OnlineSync>();
    // Both a missing sync and an empty snapshot list give 0, so a client that has received nothing
    // counts as behind from the start.
    return sync == nullptr || sync->state.snapshots.empty() ? 0 : sync->state.snapshots.back().tick;
}

bool OnlineHarness::shows_online_match(const dunavrel_engine::World& w) {
    return w.resource<dunavrel_engine::State<common::AppState>>().get() ==
               common::AppState::InMatch &&
           session::online_seat(w) != nullptr && w.contains_resource<online::OnlineSync>();
}

bool OnlineHarness::catch_up(size_t i, uint32_t server_tick) {
    // A client whose link the server saw go is not waited for: it comes back on the clock.
    if (frames_until(
            i,
            [&](dunavrel_engine::World& w) {
                // The link is checked again after each frame, so losing it in the middle of the
                // wait ends the wait as a success.
                return newest_tick(w) >= server_tick || !match_->connected(i);
            },
            0))
        return true;
    return fail("client " + std::to_string(i) + " never got tick " + std::to_string(server_tick) +
                " (it holds " + std::to_string(newest_tick(world(i))) + ")");
}

std::string OnlineHarness::seat_name(size_t i) const {
    // With two seats and three clients, client 2 has no seat to be named after and becomes
    // "cliente 2".
    return i < options_.match.seats.size() ? options_.match.seats[i].name
                                           : "cliente " + std::to_string(i);
}

// Returns false so that a caller can record the reason and give up in one statement. A later
// success does not clear the reason.
bool OnlineHarness::fail(std::string why) {
    why_ = std::move(why);
    return false;
}

}  // namespace dunavrel_client::testing
