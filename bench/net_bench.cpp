// The game-server link over loopback: how long a queued frame takes to reach the stand-in, and
// how long a replaced link's Close frame takes. Each iteration's time is the stand-in's
// arrival time less the moment of the call; the median and the 90th percentile are counters.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

#include "client/src/net/net.hpp"
#include "tools/online_stand_in/stand_in.hpp"

namespace {

using namespace dunavrel_client::net;
using dunavrel_stand_in::Record;
using dunavrel_stand_in::StandIn;

bool connected(ServerLink& link) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (std::chrono::steady_clock::now() < until) {
        if (auto event = link.from_worker.try_receive())
            return std::holds_alternative<WorkerEvent::Connected>(event->value);
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    return false;
}

void report(benchmark::State& state, std::vector<double> ms) {
    if (ms.empty()) return;
    std::ranges::sort(ms);
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["p90_ms"] = ms[ms.size() * 9 / 10];
}

size_t count(const std::vector<Record>& records, Record::Kind kind) {
    return static_cast<size_t>(
        std::ranges::count_if(records, [&](const Record& r) { return r.kind == kind; }));
}

void BM_QueuedFrameReachesServer(benchmark::State& state) {
    StandIn stand_in({});
    Net net;
    net.server_url = stand_in.game_address();
    start_server_link(net, LINK_CONNECTING);
    if (!net.link || !connected(*net.link)) {
        state.SkipWithError("the link did not open");
        return;
    }
    net.link_state = LINK_OPEN;
    net.link_up = true;
    std::vector<double> ms;
    size_t sent = 0;
    for (auto _ : state) {
        const auto at = std::chrono::steady_clock::now();
        send_to_server(net, ClientMsg{ClientMsg::Input{static_cast<uint32_t>(++sent), 5}});
        stand_in.wait_for(
            [&](const auto& records) { return count(records, Record::Kind::Message) >= sent; });
        const auto arrived = stand_in.records().back().at;
        const double secs = std::chrono::duration<double>(arrived - at).count();
        state.SetIterationTime(secs);
        ms.push_back(secs * 1000.0);
    }
    close_server_link(net);
    report(state, std::move(ms));
}
BENCHMARK(BM_QueuedFrameReachesServer)
    ->UseManualTime()
    ->Iterations(500)
    ->Unit(benchmark::kMillisecond);

void BM_ReplacedLinkCloses(benchmark::State& state) {
    StandIn stand_in({});
    Net net;
    net.server_url = stand_in.game_address();
    std::vector<double> ms;
    size_t opened = 0;
    for (auto _ : state) {
        start_server_link(net, LINK_CONNECTING);
        ++opened;
        if (!net.link || !connected(*net.link) || !stand_in.wait_for([&](const auto& records) {
                return count(records, Record::Kind::Opened) >= opened;
            })) {
            state.SkipWithError("the link did not open");
            break;
        }
        size_t old = 0;
        for (const auto& r : stand_in.records())
            if (r.kind == Record::Kind::Opened) old = r.connection;
        const auto at = std::chrono::steady_clock::now();
        start_server_link(net, LINK_CONNECTING);
        const auto old_closed = [&](const Record& r) {
            return r.kind == Record::Kind::Closed && r.connection == old;
        };
        stand_in.wait_for(
            [&](const auto& records) { return std::ranges::any_of(records, old_closed); });
        auto arrived = at;
        for (const auto& r : stand_in.records())
            if (old_closed(r)) arrived = r.at;
        const double secs = std::chrono::duration<double>(arrived - at).count();
        state.SetIterationTime(secs);
        ms.push_back(secs * 1000.0);
        // The replacing link opens before the next round, so that its Opened is counted.
        if (!net.link || !connected(*net.link)) break;
        ++opened;
        close_server_link(net);
    }
    report(state, std::move(ms));
}
BENCHMARK(BM_ReplacedLinkCloses)->UseManualTime()->Iterations(100)->Unit(benchmark::kMillisecond);

}  // namespace
