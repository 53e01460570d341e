// The HTTP API's replies: reading a shop reply of twenty offers by its kind, as a call's worker
// does when the reply comes.
#include <benchmark/benchmark.h>

#include <string>

#include "client/src/api/api.hpp"

namespace {

using namespace dunavrel_client::api;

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
