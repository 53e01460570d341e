// A headless world whose HTTP API calls reach the stand-in's API on 127.0.0.1 over https with
// the stand-in's own certificate, the calls counted so a test can run frames until every one
// has come back and been applied. Every wait is bounded.
#pragma once

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>

#include "client/tests/online_menu/account_rig.hpp"
#include "tools/online_stand_in/stand_in.hpp"

namespace dunavrel_client::online_menu::testing {

// Counts the calls that went out and the ones that came back.
struct CallCount {
    std::mutex lock;
    std::condition_variable changed;
    size_t started = 0;
    size_t finished = 0;
};

struct StandInOnline {
    explicit StandInOnline(bool closed_port = false)
        : api(std::make_shared<dunavrel_stand_in::api::ApiStandIn>()) {
        dunavrel_stand_in::Options o;
        o.tls = true;
        o.api = api;
        stand_in = std::make_unique<dunavrel_stand_in::StandIn>(o);
        api::PoolOptions pool;
        pool.trust_file = stand_in->certificate_file().string();
        auto inner = api::pool_fetch(std::make_shared<api::HttpPool>(pool));
        api::Api& hub = *rig.world().resource_mut<api::Api>();
        hub.timeout = std::chrono::seconds(5);
        hub.fetch = [count = count, inner](api::HttpRequest request, api::FetchDone done) {
            {
                const std::scoped_lock guard(count->lock);
                ++count->started;
            }
            inner(std::move(request), [count, done = std::move(done)](api::FetchResult r) {
                done(std::move(r));
                {
                    const std::scoped_lock guard(count->lock);
                    ++count->finished;
                }
                count->changed.notify_all();
            });
        };
        rig.app.add_systems(dunavrel_engine::PreUpdate,
                            dunavrel_engine::system<&api::receive_api_replies>());
        rig.settings().server_url =
            closed_port ? "wss://127.0.0.1:1" : stand_in->game_address("127.0.0.1");
    }
    // Frames until every call that went out has come back and been applied; false when one
    // is still out after the deadline.
    bool settle(std::chrono::milliseconds deadline = std::chrono::seconds(10)) {
        for (int round = 0; round < 20; ++round) {
            {
                std::unique_lock guard(count->lock);
                if (!count->changed.wait_for(guard, deadline,
                                             [&] { return count->finished >= count->started; }))
                    return false;
            }
            rig.app.update();
            rig.app.update();
            const std::scoped_lock guard(count->lock);
            if (count->finished >= count->started) return true;
        }
        return false;
    }
    std::shared_ptr<CallCount> count = std::make_shared<CallCount>();
    std::shared_ptr<dunavrel_stand_in::api::ApiStandIn> api;
    std::unique_ptr<dunavrel_stand_in::StandIn> stand_in;
    AccountRig rig;
};

}  // namespace dunavrel_client::online_menu::testing
