// The mixer's cost: one second of stereo output with 32 voices playing.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <numbers>
#include <vector>

#include "client/src/base/settings/settings.hpp"
#include "client/src/match/audio/audio.hpp"
#include "client/src/match/session/session.hpp"
#include "core/src/state/game.hpp"
#include "engine/src/app/plugins.hpp"
#include "engine/src/audio/mixer.hpp"

namespace {

using dunavrel_engine::audio::Mixer;
using dunavrel_engine::audio::PcmSamples;
using dunavrel_engine::audio::PcmSource;
using dunavrel_engine::audio::VoiceParams;

constexpr uint32_t RATE = 44100;
constexpr size_t BLOCK = 1024;

std::shared_ptr<const PcmSamples> tone(float hz) {
    auto pcm = std::make_shared<PcmSamples>();
    pcm->sample_rate = RATE;
    pcm->channels = 1;
    pcm->samples.resize(RATE / 2);
    for (size_t i = 0; i < pcm->samples.size(); ++i)
        pcm->samples[i] = static_cast<int16_t>(
            8000.0 * std::sin(2.0 * std::numbers::pi * hz * static_cast<double>(i) / RATE));
    return pcm;
}

// 32 looping voices; `resampled` puts every other one off normal speed, as jittered effects
// and pitched sounds are.
void mix_one_second(benchmark::State& state, bool resampled) {
    Mixer mixer(RATE);
    const auto pcm = tone(440.0f);
    for (int i = 0; i < 32; ++i) {
        VoiceParams p;
        p.looping = true;
        p.volume = 0.03f;
        p.left = 1.0f - static_cast<float>(i) / 40.0f;
        p.right = static_cast<float>(i) / 40.0f;
        p.speed = resampled && i % 2 == 1 ? 0.96f + 0.0025f * static_cast<float>(i) : 1.0f;
        mixer.play(std::make_unique<PcmSource>(pcm), p);
    }
    mixer.submit();
    std::vector<float> out(BLOCK * 2);
    for (auto _ : state) {
        for (size_t done = 0; done < RATE; done += BLOCK) {
            mixer.mix(out.data(), std::min(BLOCK, RATE - done));
            benchmark::DoNotOptimize(out.data());
        }
    }
    state.SetLabel("one iteration = 1 s of audio");
}

void BM_Mix32VoicesOneSecond(benchmark::State& state) {
    mix_one_second(state, false);
}
void BM_Mix32VoicesOneSecondResampled(benchmark::State& state) {
    mix_one_second(state, true);
}

// One frame of the whole audio chain (event sounds, voices, zone and water, the effect and
// voice players, the music) in a classic match with 40 events: explosions, crates, items and
// bombs placed. The goal is 0.2 ms of CPU.
void BM_AudioChain40Events(benchmark::State& state) {
    namespace core = dunavrel_core;
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    dunavrel_engine::App app;
    app.insert_resource(dunavrel_client::settings::Settings{});
    app.add_plugins<&dunavrel_engine::headless_plugins, &dunavrel_client::audio::plugin>();
    dunavrel_client::session::Match heard;
    dunavrel_client::session::FrameEvents events;
    heard.game.players.resize(4);
    heard.game.rules.time_secs = 120;
    heard.game.phase = core::MatchPhase::playing();
    for (int i = 0; i < 10; ++i) {
        events.events.push_back(core::GameEvent::at(core::EventKind::Explosion, i, 3));
        events.events.push_back(core::GameEvent::at(core::EventKind::BlockDestroyed, i, 4));
        events.events.push_back(
            core::GameEvent::item_picked(static_cast<uint8_t>(i % 4), core::ItemKind::FireUp));
        events.events.push_back(core::GameEvent::at(core::EventKind::BombPlaced, i, 5));
    }
    app.insert_resource(std::move(heard));
    app.insert_resource(std::move(events));
    // Past the preloader's first frames, so the sound effects are decoded.
    for (int i = 0; i < 200; ++i) app.update();
    for (auto _ : state) {
        app.world().resource_mut<dunavrel_client::session::Match>().bypass().game.steps += 1;
        app.update();
    }
    state.SetLabel("one iteration = one frame");
}

BENCHMARK(BM_Mix32VoicesOneSecond)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Mix32VoicesOneSecondResampled)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AudioChain40Events)->Unit(benchmark::kMicrosecond);

}  // namespace
