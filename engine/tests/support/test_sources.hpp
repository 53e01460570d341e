// Test helper: sources with known samples for the mixer tests.
#pragma once

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "engine/src/audio/source.hpp"

namespace dunavrel_engine::audio::testing {

// `frames` mono frames of `value` each, at `rate`.
inline std::shared_ptr<const PcmSamples> constant_pcm(size_t frames, int16_t value,
                                                      uint32_t rate = 44100) {
    auto pcm = std::make_shared<PcmSamples>();
    pcm->samples.assign(frames, value);
    pcm->sample_rate = rate;
    pcm->channels = 1;
    return pcm;
}

// A mono sine of `hz` at amplitude `amp` (0 to 1).
inline std::shared_ptr<const PcmSamples> sine_pcm(size_t frames, float hz, float amp,
                                                  uint32_t rate = 44100) {
    auto pcm = std::make_shared<PcmSamples>();
    pcm->samples.resize(frames);
    for (size_t i = 0; i < frames; ++i)
        pcm->samples[i] = static_cast<int16_t>(
            std::lround(32767.0 * amp * std::sin(2.0 * std::numbers::pi * hz * i / rate)));
    pcm->sample_rate = rate;
    pcm->channels = 1;
    return pcm;
}

inline std::unique_ptr<Source> source_of(std::shared_ptr<const PcmSamples> pcm) {
    return std::make_unique<PcmSource>(std::move(pcm));
}

}  // namespace dunavrel_engine::audio::testing
