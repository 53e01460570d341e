// The phone pads' per-frame work: the state document rebuilt every frame and sent only when it
// changes, and the host session taking four pads' inputs at 60 a second each.
#include <benchmark/benchmark.h>

#include <string>

#include "client/src/base/qr/qr.hpp"
#include "client/src/match/input/input.hpp"
#include "client/src/match/session/session.hpp"
#include "client/src/online/pad_host/pad_host.hpp"
#include "client/src/shell/options_screen/options_screen.hpp"
#include "engine/src/ecs/world.hpp"
#include "engine/src/input/input_plugin.hpp"

namespace {

using namespace dunavrel_client;

pad_host::MatchView four_players() {
    pad_host::MatchView m;
    m.local_players = 4;
    for (uint8_t i = 0; i < 4; ++i)
        m.players.push_back(pad_host::PlayerView{true, false, i == 1, false, i});
    m.emotes = {{"emote_a", "emote_b", "emote_c", "emote_d", "emote_e"}};
    return m;
}

// A steady match: the document is built and compared every frame, sent once.
void BM_PublishPadStateSteady(benchmark::State& state) {
    remote_pad::RemotePads pads;
    auto [link, end] = remote_pad::PadLink::make();
    pads.link = std::move(link);
    pads.status = remote_pad::StatusHosted{"ABCD", "http://x/c/ABCD"};
    const pad_host::MatchView match = four_players();
    pad_host::PadScene scene;
    scene.in_match_state = true;
    scene.match = &match;
    for (auto _ : state) {
        pad_host::publish_state(pads, scene);
        benchmark::DoNotOptimize(pads.last_state);
    }
}
BENCHMARK(BM_PublishPadStateSteady);

// One frame of the host session with four pads each sending one "in" (60 a second each).
void BM_HostFrameFourPads(benchmark::State& state) {
    remote_pad::RemotePads pads;
    auto [link, end] = remote_pad::PadLink::make();
    pads.link = std::move(link);
    pads.status = remote_pad::StatusHosted{"ABCD", "http://x/c/ABCD"};
    for (auto& s : pads.slots) s.connected = true;
    pad_host::HostFrame frame;
    uint32_t seq = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ++seq;
        {
            std::lock_guard lock(end->mutex);
            end->out.clear();
            for (int slot = 0; slot < 4; ++slot)
                end->in.push_back(
                    remote_pad::PadLinkEvent{remote_pad::PadLinkEvent::Kind::Text,
                                             R"({"b":)" + std::to_string((seq + slot) % 64) +
                                                 R"(,"s":)" + std::to_string(seq) + R"(,"slot":)" +
                                                 std::to_string(slot) + R"(,"t":"in"})"});
        }
        frame.now = seq / 60.0;
        state.ResumeTiming();
        pad_host::pad_relay_step(pads, frame);
        benchmark::DoNotOptimize(pads.slots);
    }
}
BENCHMARK(BM_HostFrameFourPads);

// A frame of both pad systems with the pads off, in a world holding what they read: the state of
// almost every game, which should cost next to nothing.
void BM_PadSystemsOff(benchmark::State& state) {
    namespace engine = dunavrel_engine;
    engine::World world;
    world.insert_resource(remote_pad::RemotePads{});
    world.insert_resource(remote_pad::LocalController{});
    world.insert_resource(remote_pad::LanAddress{});
    world.insert_resource(session::MatchSetup{});
    world.insert_resource(options_screen::UsedAsController{});
    world.insert_resource(input::LocalControllerActive{});
    world.add_message<engine::input::KeyboardInput>();
    const uint64_t inserted = world.resource_ticks<remote_pad::RemotePads>()->changed;
    for (auto _ : state) {
        (void)world.run_system_cached<&pad_host::run_pad_relay>();
        (void)world.run_system_cached<&pad_host::run_local_controller>();
    }
    if (world.resource_ticks<remote_pad::RemotePads>()->changed != inserted)
        state.SkipWithError("the record was marked changed with the pads off");
    state.SetLabel("one iteration = the two pad systems in a frame with the pads off");
}
BENCHMARK(BM_PadSystemsOff);

// The QR code of a join link of the longest length a symbol holds: codewords, placement and all
// eight masks scored, once per new link.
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
