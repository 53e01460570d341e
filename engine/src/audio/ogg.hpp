// Ogg Vorbis from memory: whole-stream decoding, a streamed source for music, and the length
// read from the stream's pages without decoding.
#pragma once

#include <cstdint>
#include <expected>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/src/audio/source.hpp"

namespace dunavrel_engine::audio {

struct OggError {
    enum class Kind : uint8_t {
        NotVorbis,   // the decoder did not recognise the stream
        NoChannels,  // the headers give no channel
        NoRate,      // the headers give a sample rate of 0
    };
    Kind kind;
    std::string message;
};

// Decodes the whole stream into signed 16-bit interleaved samples. Decoding stops quietly at
// the last sample the decoder yields (a damaged tail is cut, not reported).
[[nodiscard]] std::expected<PcmSamples, OggError> decode_ogg(std::span<const uint8_t> bytes);

// A compressed Ogg Vorbis stream held in memory and shared; the framework's music asset.
struct OggAudio {
    std::shared_ptr<const std::vector<uint8_t>> bytes;

    // A fresh streamed source over the bytes; a stream that does not open gives an empty one.
    std::unique_ptr<Source> make_source() const;
};

// Decodes while it plays: the compressed bytes stay compressed and shared.
class OggStreamSource final : public Source {
  public:
    [[nodiscard]] static std::expected<std::unique_ptr<OggStreamSource>, OggError> open(
        std::shared_ptr<const std::vector<uint8_t>> bytes);
    ~OggStreamSource() override;

    uint16_t channels() const override { return channels_; }
    uint32_t sample_rate() const override { return rate_; }
    size_t read(float* out, size_t max_frames) override;
    bool rewind() override;

  private:
    struct State;
    OggStreamSource() = default;
    std::unique_ptr<State> state_;
    uint16_t channels_ = 0;
    uint32_t rate_ = 0;
};

// Length in seconds from the bytes alone: the granule position of the last end-of-stream page
// over the rate of the identification header; +infinity without either or with rate 0.
float ogg_length_seconds(std::span<const uint8_t> bytes);

}  // namespace dunavrel_engine::audio
