// The phone pads' QR code: the encoder's whole run (codewords, placement and all eight masks
// scored) for a join link of the longest length a symbol holds, done once per new link.
#include <benchmark/benchmark.h>

#include <string>

#include "client/src/qr/qr.hpp"

namespace {

using namespace dunavrel_client;

void BM_EncodeQrLongestLink(benchmark::State& state) {
    std::string link = "http://192.168.100.200:18080/c/KQ7M?";
    link.resize(134, 'x');
    for (auto _ : state) {
        auto symbol = qr::encode_qr(link);
        benchmark::DoNotOptimize(symbol);
    }
}
BENCHMARK(BM_EncodeQrLongestLink)->Unit(benchmark::kMicrosecond);

}  // namespace
