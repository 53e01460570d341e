/*
 * Builds the servers that tests talk to and the client fetches that reach them, and lets a test
 * wait for its calls to settle. The counting fetch and the settling loop share one CallCount: the
 * fetch raises its numbers under the lock and signals, while the loop alternates between waiting
 * on them and updating the app.
 */
#include "client/tests/support/api_stand_in.hpp"

#include <utility>

namespace dunavrel_client::testing {

dunavrel_stand_in::Options tls_api_options(
    std::shared_ptr<dunavrel_stand_in::api::ApiStandIn> api) {
    dunavrel_stand_in::Options o;
    o.tls = true;
    o.api = std::move(api);
    return o;
}

api::PoolOptions trusting(const dunavrel_stand_in::StandIn& stand_in) {
    api::PoolOptions pool;
    pool.trust_file = stand_in.certificate_file().string();
    return pool;
}

api::Fetch trusted_fetch(const dunavrel_stand_in::StandIn& stand_in) {
    return api::pool_fetch(std::make_shared<api::HttpPool>(trusting(stand_in)));
}

TlsApiStandIn::TlsApiStandIn()
    : api(std::make_shared<dunavrel_stand_in::api::ApiStandIn>()), stand_in(tls_api_options(api)) {}

PeopleStandIn::PeopleStandIn(uint16_t port) {
    dunavrel_stand_in::RoomServerOptions options;
    options.accounts = accounts;
    rooms = std::make_shared<dunavrel_stand_in::RoomServer>(options);
    // The room server, this call and the served API all hold the same accounts object.
    dunavrel_stand_in::tell_accounts(*accounts, rooms);
    dunavrel_stand_in::Options serve;
    serve.port = port;
    serve.api = accounts;
    serve.live = rooms;
    stand_in = std::make_unique<dunavrel_stand_in::StandIn>(serve);
}

api::Fetch counted_fetch(std::shared_ptr<CallCount> count, api::Fetch inner) {
    return [count = std::move(count), inner = std::move(inner)](api::HttpRequest request,
                                                                api::FetchDone done) {
        {
            const std::scoped_lock guard(count->lock);
            ++count->started;
        }
        inner(std::move(request), [count, done = std::move(done)](api::FetchResult r) {
            done(std::move(r));
            {
                // Counted only after done has returned, so a finished call has already delivered
                // its reply. The lock is free while done runs, since done may start another
                // counted call.
                const std::scoped_lock guard(count->lock);
                ++count->finished;
            }
            count->changed.notify_all();
        });
    };
}

// The deadline bounds each round's wait, not the whole: 20 rounds at 10 s could take 200 s.
bool settle_calls(dunavrel_engine::App& app, CallCount& count, std::chrono::milliseconds deadline) {
    for (int round = 0; round < 20; ++round) {
        {
            std::unique_lock guard(count.lock);
            if (!count.changed.wait_for(guard, deadline,
                                        [&] { return count.finished >= count.started; }))
                return false;
        }
        app.update();
        app.update();
        // An update may send new calls: with 3 started and 2 finished here, another round begins.
        const std::scoped_lock guard(count.lock);
        if (count.finished >= count.started) return true;
    }
    return false;
}

}  // namespace dunavrel_client::testing
