// The SDL audio device.
#include "engine/src/audio/device.hpp"

#include <SDL2/SDL.h>

namespace dunavrel_engine::audio {

// Connects SDL's audio thread to the mixer: SDL calls back with the device object as user data,
// and the callback fills the buffer from the mixer. The mixer pointer is therefore set before
// opening, and playback is unpaused last. Each successful subsystem init is paired with one quit,
// on the failure path here or in the destructor.
std::expected<std::unique_ptr<AudioDevice>, AudioError> AudioDevice::open(
    Mixer& mixer, const OutputConfig& config) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return std::unexpected(AudioError{std::string("SDL audio: ") + SDL_GetError()});
    std::unique_ptr<AudioDevice> dev(new AudioDevice());
    dev->mixer_ = &mixer;
    SDL_AudioSpec want{};
    want.freq = static_cast<int>(mixer.output_rate());
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = config.buffer_frames;
    want.callback = &AudioDevice::callback;
    want.userdata = dev.get();
    SDL_AudioSpec have{};
    const SDL_AudioDeviceID id = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (id == 0) {
        AudioError error{std::string("no audio device: ") + SDL_GetError()};
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return std::unexpected(std::move(error));
    }
    dev->device_ = id;
    const char* driver = SDL_GetCurrentAudioDriver();
    dev->driver_ = driver != nullptr ? driver : "";
    SDL_PauseAudioDevice(id, 0);
    return dev;
}

AudioDevice::~AudioDevice() {
    // A zero id means opening failed and `open` has already quit the subsystem; quitting again
    // would unbalance SDL's count.
    if (device_ == 0) return;
    // Closing waits for a running callback to return, so the mixer is no longer touched after.
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::callback(void* user, uint8_t* stream, int len) {
    auto* dev = static_cast<AudioDevice*>(user);
    // `len` is in bytes and a stereo float frame takes 8, so 8192 bytes are 1024 frames.
    const size_t frames = static_cast<size_t>(len) / (2 * sizeof(float));
    dev->mixer_->mix(reinterpret_cast<float*>(stream), frames);
}

}  // namespace dunavrel_engine::audio
