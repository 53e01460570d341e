// The one Ogg Vorbis writer: encodes float frames as a stream in memory, the same bytes on
// every run. Used by the synthesizer, the music sequencer and the engine's tests; and its
// reader, for the tools that measure what they wrote as the game will hear it.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace dunavrel_sound {

// `interleaved` holds frames of `channels` samples in [-1, 1]; `quality` is libvorbisenc's VBR
// scale (-0.1 to 1). The stream's granule count is exactly the number of frames given.
std::vector<uint8_t> encode_vorbis(std::span<const float> interleaved, int channels, int rate,
                                   float quality);

// A stream decoded back to float frames, as a player decodes it.
struct Decoded {
    int channels = 0;
    int rate = 0;
    std::vector<float> interleaved;
};
std::optional<Decoded> decode_vorbis(std::span<const uint8_t> ogg);
// The highest absolute sample of a stream as decoded, or -1 when it cannot be read.
float decoded_peak(std::span<const uint8_t> ogg);

}  // namespace dunavrel_sound
