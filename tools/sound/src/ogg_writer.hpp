// Encodes a mono buffer as an Ogg Vorbis stream, the same bytes on every run.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/sound/src/dsp.hpp"

namespace dunavrel_sound {

// Mono at RATE; `quality` as libvorbisenc's VBR scale (-0.1 to 1).
std::vector<uint8_t> encode_vorbis(const Buffer& mono, float quality = 0.3f);

}  // namespace dunavrel_sound
