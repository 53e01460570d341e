// Reading API replies: a 64 KiB leaderboard page straight into its record (the budget is half
// a millisecond), and the same page with every row's keys unknown, which are only passed over;
// and a shop reply of twenty offers read by its kind, as a call's worker reads it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "client/src/link/api/api.hpp"
#include "tools/online_stand_in/api/api_stand_in.hpp"
#include "tools/online_stand_in/stand_in.hpp"

namespace {

constexpr std::size_t PAGE_BYTES = 64 * 1024;

// A page of rows in the object form, some with a clan, grown to at least `bytes`.
std::string leaderboard_page(std::size_t bytes) {
    std::string body = R"({"board":"total","season":{"id":3,"name":"Temporada 3",)"
                       R"("starts_at":1765000000,"ends_at":null},"page":2,"pages":40,"rows":[)";
    for (int i = 0; body.size() < bytes - 80; ++i) {
        if (i > 0) body += ',';
        body += R"({"position":)" + std::to_string(51 + i) + R"(,"nick":"Mineiro )" +
                std::to_string(i) + R"(","points":)" + std::to_string(2100 - i);
        body += i % 3 == 0 ? R"(,"clan":{"icon":12,"color":7}})" : "}";
    }
    body += R"(],"me":{"position":120,"nick":"Bia","points":1170}})";
    return body;
}

void BM_ReadLeaderboardPage(benchmark::State& state) {
    const std::string body = leaderboard_page(PAGE_BYTES);
    std::size_t rows = 0;
    for (auto _ : state) {
        auto page = dunavrel_client::api::read_body<dunavrel_client::api::LeaderboardPage>(body);
        if (!page) state.SkipWithError(page.error().c_str());
        rows = page ? page->rows.size() : 0;
        benchmark::DoNotOptimize(page);
    }
    state.counters["rows"] = static_cast<double>(rows);
    state.counters["body_bytes"] = static_cast<double>(body.size());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * body.size()));
}
BENCHMARK(BM_ReadLeaderboardPage)->Unit(benchmark::kMicrosecond);

void BM_SkipUnknownKeys(benchmark::State& state) {
    // The rows under a key the record does not know: skipped without being read.
    std::string body = leaderboard_page(PAGE_BYTES);
    body.replace(body.find(R"("rows")"), 6, R"("wors")");
    body.insert(body.size() - 1, R"(,"rows":[])");
    for (auto _ : state) {
        auto page = dunavrel_client::api::read_body<dunavrel_client::api::LeaderboardPage>(body);
        if (!page) state.SkipWithError(page.error().c_str());
        benchmark::DoNotOptimize(page);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * body.size()));
}
BENCHMARK(BM_SkipUnknownKeys)->Unit(benchmark::kMicrosecond);

using dunavrel_client::api::ApiKind;
using dunavrel_client::api::ApiResult;
using dunavrel_client::api::parse_api_response;

std::string shop_body(int offers) {
    std::string body =
        R"({"coins":125000,"diamonds":340,"owned":["capacete_azul","lanterna_ouro","picareta_rubi"],)"
        R"("equipped":"capacete_azul","dynamite":null,"celebration":"fogos","frame":null,)"
        R"("tombstone":null,"emotes":["aceno","riso"],"disabled":["pele_antiga"],"offers":[)";
    for (int i = 0; i < offers; ++i) {
        if (i > 0) body += ',';
        body += R"({"key":"item_)" + std::to_string(i) + R"(","currency":")" +
                (i % 2 == 0 ? "coins" : "diamonds") + R"(","price":)" + std::to_string(100 + i) +
                (i % 3 == 0 ? R"(,"full":)" + std::to_string(200 + i) : std::string()) + "}";
    }
    body += R"(],"prices_change_at":1766000000,"offers_end_at":null,"gifts_left":3,)"
            R"("race":"anao","races_unlocked":["humano","anao"]})";
    return body;
}

void BM_ParseShopReply(benchmark::State& state) {
    const std::string body = shop_body(20);
    for (auto _ : state) {
        ApiResult result = parse_api_response(ApiKind::GetShop, 200, body);
        if (result.as<ApiResult::ShopReply>() == nullptr)
            state.SkipWithError("the shop did not read");
        benchmark::DoNotOptimize(result);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * body.size()));
}
BENCHMARK(BM_ParseShopReply)->Unit(benchmark::kMicrosecond);

// An https GET to the stand-in after the first, through the game's pool, whose calls share
// their connections, TLS sessions and names; and the same call on a handle of its own with
// nothing shared, as every call went before. The stand-in closes each API connection after its
// reply, so what is shared with it is the TLS session (an abbreviated handshake) and the name.
using dunavrel_client::api::FetchResult;
using dunavrel_client::api::HttpRequest;
using dunavrel_client::api::PoolOptions;

struct TlsApi {
    std::shared_ptr<dunavrel_stand_in::api::ApiStandIn> api =
        std::make_shared<dunavrel_stand_in::api::ApiStandIn>();
    std::unique_ptr<dunavrel_stand_in::StandIn> stand_in;
    PoolOptions options;
    HttpRequest request;
    TlsApi() {
        dunavrel_stand_in::Options o;
        o.tls = true;
        o.api = api;
        stand_in = std::make_unique<dunavrel_stand_in::StandIn>(o);
        options.trust_file = stand_in->certificate_file().string();
        request.url = "https://localhost:" + std::to_string(stand_in->port()) + "/api/seasons";
        request.headers = {{"Accept", "application/json"}};
        request.timeout = std::chrono::seconds(5);
    }
};

void report_ms(benchmark::State& state, std::vector<double> ms) {
    if (ms.empty()) return;
    std::ranges::sort(ms);
    state.counters["median_ms"] = ms[ms.size() / 2];
    state.counters["p90_ms"] = ms[ms.size() * 9 / 10];
}

// One call through the pool, waited for.
FetchResult pool_call(dunavrel_client::api::HttpPool& pool, const HttpRequest& request) {
    std::mutex lock;
    std::condition_variable done;
    std::optional<FetchResult> result;
    pool.fetch(request, [&](FetchResult r) {
        const std::scoped_lock guard(lock);
        result = std::move(r);
        done.notify_all();
    });
    std::unique_lock guard(lock);
    done.wait(guard, [&] { return result.has_value(); });
    return std::move(*result);
}

// Times each call, the first included in none; the median and the 90th percentile as counters.
template <class Call>
void time_calls(benchmark::State& state, const Call& call) {
    std::vector<double> ms;
    for (auto _ : state) {
        const auto at = std::chrono::steady_clock::now();
        const FetchResult got = call();
        const double secs =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - at).count();
        if (!got || got->status != 200) {
            state.SkipWithError("the call failed");
            break;
        }
        state.SetIterationTime(secs);
        ms.push_back(secs * 1000.0);
    }
    report_ms(state, std::move(ms));
}

void BM_HttpsGetAfterTheFirst(benchmark::State& state) {
    TlsApi server;
    dunavrel_client::api::HttpPool pool(server.options);
    if (const auto first = pool_call(pool, server.request); !first) {
        state.SkipWithError(first.error().c_str());
        return;
    }
    time_calls(state, [&] { return pool_call(pool, server.request); });
}
BENCHMARK(BM_HttpsGetAfterTheFirst)
    ->UseManualTime()
    ->Iterations(300)
    ->Unit(benchmark::kMillisecond);

void BM_HttpsGetSharingNothing(benchmark::State& state) {
    TlsApi server;
    const auto stop = [] { return false; };
    time_calls(state, [&] {
        return dunavrel_client::api::perform_request(server.request, server.options, stop);
    });
}
BENCHMARK(BM_HttpsGetSharingNothing)
    ->UseManualTime()
    ->Iterations(300)
    ->Unit(benchmark::kMillisecond);

}  // namespace
