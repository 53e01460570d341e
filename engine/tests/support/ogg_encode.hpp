// Test helper: encodes float frames as an Ogg Vorbis stream in memory, with the game's one
// Ogg writer.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "tools/sound/src/ogg_writer.hpp"

namespace dunavrel_engine::audio::testing {

// `interleaved` holds frames of `channels` samples in [-1, 1].
inline std::vector<uint8_t> encode_ogg(std::span<const float> interleaved, int channels, int rate,
                                       float quality = 0.4f) {
    return dunavrel_sound::encode_vorbis(interleaved, channels, rate, quality);
}

}  // namespace dunavrel_engine::audio::testing
