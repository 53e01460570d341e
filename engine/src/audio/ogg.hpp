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

// Streams outside these ranges are refused when they open (the mixer plays up to 8 channels).
inline constexpr int OGG_MAX_CHANNELS = 8;
inline constexpr long OGG_MIN_RATE = 1000;
inline constexpr long OGG_MAX_RATE = 192000;

struct OggError {
    enum class Kind : uint8_t {
        NotVorbis,    // the decoder did not recognise the stream
        NoChannels,   // the headers give no channel
        NoRate,       // the headers give a sample rate of 0
        OutOfRange,   // more channels than OGG_MAX_CHANNELS, or a rate outside the range
        Corrupt,      // the first audio packet does not decode
        OutOfMemory,  // the decoded samples do not fit in memory
    };
    Kind kind;
    std::string message;
};

// Decodes the whole stream into signed 16-bit interleaved samples. Decoding stops quietly at
// the last sample the decoder yields (a damaged tail, or a chained part with another channel
// count or rate, is cut, not reported).
[[nodiscard]] std::expected<PcmSamples, OggError> decode_ogg(std::span<const uint8_t> bytes);

// A compressed Ogg Vorbis stream held in memory and shared; the framework's music asset.
struct OggAudio {
    std::shared_ptr<const std::vector<uint8_t>> bytes;
    // Used when `bytes` is empty: bytes that live as long as the program (compiled into it),
    // read where they are, so that a track nobody plays is never copied or even paged in.
    std::span<const uint8_t> lasting = {};

    // A fresh streamed source over the bytes; a stream that does not open is logged and gives
    // an empty one.
    std::unique_ptr<Source> make_source() const;
};

// Decodes while it plays: the compressed bytes stay compressed and shared. A stream opens only
// when its headers are in range and its first audio packet decodes. After a decoding error the
// source is silent for good (it is logged once): the decoder is never called again, since
// libvorbis may divide by zero when it goes on after a damaged setup. The pages are read in
// order, never sought: a rewind opens the bytes afresh.
class OggStreamSource final : public Source {
  public:
    [[nodiscard]] static std::expected<std::unique_ptr<OggStreamSource>, OggError> open(
        std::shared_ptr<const std::vector<uint8_t>> bytes);
    // Over bytes that outlive every source (data compiled into the program), read in place.
    [[nodiscard]] static std::expected<std::unique_ptr<OggStreamSource>, OggError> open_lasting(
        std::span<const uint8_t> bytes);
    ~OggStreamSource() override;

    uint16_t channels() const override { return channels_; }
    uint32_t sample_rate() const override { return rate_; }
    size_t read(float* out, size_t max_frames) override;
    bool rewind() override;

    // True once a decoding error has made the source silent.
    bool failed() const;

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
