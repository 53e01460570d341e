// Reading API replies: a 64 KiB leaderboard page straight into its record (the budget is half
// a millisecond), and the same page with every row's keys unknown, which are only passed over;
// and a shop reply of twenty offers read by its kind, as a call's worker reads it.
#include <benchmark/benchmark.h>

#include <string>

#include "client/src/api/api.hpp"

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

}  // namespace
