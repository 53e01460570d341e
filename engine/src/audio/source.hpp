// What the mixer plays: sources of interleaved float frames, and the shared PCM sample buffer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace dunavrel_engine::audio {

// Pulled by the mixer on the audio thread. Implementations never block.
class Source {
  public:
    virtual ~Source() = default;
    virtual uint16_t channels() const = 0;
    // Frames per second.
    virtual uint32_t sample_rate() const = 0;
    // Writes up to `max_frames` interleaved frames (samples in [-1, 1]) to `out`; returns how
    // many it wrote. 0 means the source has ended.
    virtual size_t read(float* out, size_t max_frames) = 0;
    // Starts again from the first frame (for looping voices); false when it cannot.
    virtual bool rewind() = 0;
};

// Decoded signed 16-bit samples, interleaved by channel. Immutable once built and shared by
// reference: every voice playing it holds a reference, nothing copies it.
struct PcmSamples {
    std::vector<int16_t> samples;
    uint32_t sample_rate = 0;
    uint16_t channels = 0;

    size_t frames() const { return channels == 0 ? 0 : samples.size() / channels; }
};

// Plays a shared sample buffer from its start; each sample is delivered as sample / 32768.
class PcmSource final : public Source {
  public:
    explicit PcmSource(std::shared_ptr<const PcmSamples> pcm) : pcm_(std::move(pcm)) {}

    uint16_t channels() const override { return pcm_->channels; }
    uint32_t sample_rate() const override { return pcm_->sample_rate; }
    size_t read(float* out, size_t max_frames) override;
    bool rewind() override {
        position_ = 0;
        return true;
    }

    // Index of the next sample to deliver.
    size_t position() const { return position_; }
    // Samples still to come.
    size_t remaining() const { return pcm_->samples.size() - position_; }

  private:
    std::shared_ptr<const PcmSamples> pcm_;
    size_t position_ = 0;
};

}  // namespace dunavrel_engine::audio
