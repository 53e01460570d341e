// Ogg Vorbis: whole decoding gives whole frames in range; a stream plays samples in [-1, 1],
// and after a rewind plays the very same frames again.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "engine/src/audio/ogg.hpp"
#include "fuzz/check.hpp"

namespace {

// Frames of one pass compared at most; a tiny stream may claim to hold hours of silence.
constexpr size_t MAX_PASS_FRAMES = size_t{1} << 20;

// Stands for a whole pass in two numbers, so that two passes compare without keeping their
// samples.
struct Pass {
    size_t frames = 0;
    uint64_t hash = 1469598103934665603ull;
};

// Reads until the source gives 0 frames or the cap is reached. The cap is tested before each read,
// so a pass can overshoot it: 4080 full reads make 1048560 frames, still below 1048576, and one
// more ends at 1048817.
Pass play(dunavrel_engine::audio::Source& s) {
    Pass p;
    std::vector<float> buf(257 * s.channels());
    while (p.frames < MAX_PASS_FRAMES) {
        const size_t n = s.read(buf.data(), 257);
        FUZZ_CHECK(n <= 257, "a read gives at most what was asked");
        if (n == 0) break;
        for (size_t i = 0; i < n * s.channels(); ++i) {
            // A NaN fails both comparisons, so it is refused too.
            FUZZ_CHECK(buf[i] >= -1.0f && buf[i] <= 1.0f, "samples in [-1, 1]");
            uint32_t bits = 0;
            // Hashing the bits rather than the value tells -0.0 from 0.0, and the multiplication
            // makes the order of samples count.
            std::memcpy(&bits, &buf[i], 4);
            p.hash = (p.hash ^ bits) * 1099511628211ull;
        }
        p.frames += n;
    }
    return p;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    namespace audio = dunavrel_engine::audio;
    const auto pcm = audio::decode_ogg({data, size});
    if (pcm) {
        FUZZ_CHECK(pcm->channels >= 1 && pcm->channels <= audio::OGG_MAX_CHANNELS, "channels");
        FUZZ_CHECK(
            pcm->sample_rate >= audio::OGG_MIN_RATE && pcm->sample_rate <= audio::OGG_MAX_RATE,
            "rate");
        FUZZ_CHECK(pcm->samples.size() % pcm->channels == 0, "whole frames");
    }

    const auto bytes = std::make_shared<const std::vector<uint8_t>>(data, data + size);
    auto stream = audio::OggStreamSource::open(bytes);
    if (!stream) return 0;
    audio::OggStreamSource& s = **stream;
    FUZZ_CHECK(s.channels() >= 1 && s.channels() <= audio::OGG_MAX_CHANNELS, "stream channels");
    const Pass first = play(s);
    FUZZ_CHECK(first.frames > 0, "a stream that opens plays its first packet");
    // Taken after the first pass, which may be what makes the stream fail, and before the rewind
    // it has to predict.
    const bool failed = s.failed();
    const bool rewound = s.rewind();
    FUZZ_CHECK(rewound != failed, "a stream rewinds unless it failed");
    if (!rewound) {
        FUZZ_CHECK(play(s).frames == 0, "a failed stream stays silent");
        return 0;
    }
    const Pass second = play(s);
    // Both passes stop by the same rule, so this also holds for a stream cut off at the cap.
    FUZZ_CHECK(second.frames == first.frames && second.hash == first.hash,
               "a rewound stream plays the same frames");
    return 0;
}
