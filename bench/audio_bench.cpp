// The mixer's cost: one second of stereo output with 32 voices playing.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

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

BENCHMARK(BM_Mix32VoicesOneSecond)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Mix32VoicesOneSecondResampled)->Unit(benchmark::kMillisecond);

}  // namespace
