// The SDL audio device: a thread of SDL's that pulls stereo float frames from a mixer.
#pragma once

#include <cstdint>
#include <expected>
#include <memory>
#include <string>

#include "engine/src/audio/mixer.hpp"

namespace dunavrel_engine::audio {

struct OutputConfig {
    uint32_t sample_rate = 44100;
    uint16_t buffer_frames = 1024;  // frames per callback
};

struct AudioError {
    std::string reason;
};

// Opens SDL's default output device (the driver SDL picks, or the one SDL_AUDIODRIVER names)
// and starts it at once. SDL converts from the mixer's format when the device wants another.
// The mixer must outlive the device; destroying the device stops the callbacks first.
class AudioDevice {
  public:
    [[nodiscard]] static std::expected<std::unique_ptr<AudioDevice>, AudioError> open(
        Mixer& mixer, const OutputConfig& config);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    const std::string& driver() const { return driver_; }

  private:
    AudioDevice() = default;
    static void callback(void* user, uint8_t* stream, int len);

    uint32_t device_ = 0;
    Mixer* mixer_ = nullptr;
    std::string driver_;
};

}  // namespace dunavrel_engine::audio
