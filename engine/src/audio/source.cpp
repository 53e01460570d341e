// The shared-buffer source.
#include "engine/src/audio/source.hpp"

#include <algorithm>

namespace dunavrel_engine::audio {

size_t PcmSource::read(float* out, size_t max_frames) {
    const size_t ch = pcm_->channels;
    if (ch == 0) return 0;
    // A trailing partial frame is never delivered: with 2 channels and 5 samples left, 5 / 2
    // allows 2 frames, and the read after them returns 0, the end.
    const size_t frames = std::min(max_frames, remaining() / ch);
    const int16_t* in = pcm_->samples.data() + position_;
    const size_t n = frames * ch;
    constexpr float SCALE = 1.0f / 32768.0f;
    for (size_t i = 0; i < n; ++i) out[i] = static_cast<float>(in[i]) * SCALE;
    position_ += n;
    return frames;
}

}  // namespace dunavrel_engine::audio
