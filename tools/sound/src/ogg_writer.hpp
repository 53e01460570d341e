// The one Ogg Vorbis writer: encodes float frames as a stream in memory, the same bytes on
// every run. Used by the synthesizer, the music sequencer and the engine's tests.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace dunavrel_sound {

// `interleaved` holds frames of `channels` samples in [-1, 1]; `quality` is libvorbisenc's VBR
// scale (-0.1 to 1). The stream's granule count is exactly the number of frames given.
std::vector<uint8_t> encode_vorbis(std::span<const float> interleaved, int channels, int rate,
                                   float quality);

}  // namespace dunavrel_sound
