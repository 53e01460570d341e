// The game's raw PCM sound: decoded 16-bit samples in a shared immutable buffer, and the
// source a voice plays it through.
#pragma once

#include <cstdint>
#include <expected>
#include <memory>
#include <span>

#include "engine/src/audio/ogg.hpp"
#include "engine/src/audio/source.hpp"

namespace dunavrel_client::audio {

// The source of one playing voice: a reference to the shared samples and its position.
using PcmVoice = dunavrel_engine::audio::PcmSource;

struct Pcm {
    // Signed 16-bit samples interleaved by channel; shared by every voice playing them.
    std::shared_ptr<const dunavrel_engine::audio::PcmSamples> samples;
    uint32_t sample_rate = 0;
    uint16_t channels = 0;

    // A fresh voice from the first sample; what the audio players ask for when they start.
    std::unique_ptr<dunavrel_engine::audio::Source> make_source() const {
        return std::make_unique<PcmVoice>(samples);
    }
};

// Decodes a whole Ogg Vorbis stream at once.
[[nodiscard]] std::expected<Pcm, dunavrel_engine::audio::OggError> decode_pcm(
    std::span<const uint8_t> stream);

}  // namespace dunavrel_client::audio
