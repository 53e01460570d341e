// Decoding of the game's PCM sounds.
#include "client/src/match/audio/pcm.hpp"

namespace dunavrel_client::audio {

// Decodes the whole stream in one call, passing a decoder error on unchanged; rate and channels
// are read before the decoded samples move into the shared buffer.
std::expected<Pcm, dunavrel_engine::audio::OggError> decode_pcm(std::span<const uint8_t> stream) {
    auto decoded = dunavrel_engine::audio::decode_ogg(stream);
    if (!decoded) return std::unexpected(decoded.error());
    Pcm out;
    out.sample_rate = decoded->sample_rate;
    out.channels = decoded->channels;
    out.samples = std::make_shared<const dunavrel_engine::audio::PcmSamples>(std::move(*decoded));
    return out;
}

}  // namespace dunavrel_client::audio
