// The game's short sounds as embedded Ogg Vorbis streams, made at build time by the sound
// synthesizer (tools/sound): sound effects by number, voice lines (race x 5 + line), emote
// sounds and synthesized clips. All mono at 44,100 Hz.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace dunavrel_client::audio::sound_data {

inline constexpr size_t SFX_COUNT = 133;
inline constexpr size_t VOICE_COUNT = 20;
inline constexpr size_t EMOTE_COUNT = 14;
inline constexpr size_t SYNTH_COUNT = 9;

// One whole stream: its bytes and its length in bytes.
struct Stream {
    const char* data;
    size_t size;

    std::span<const uint8_t> bytes() const {
        return {reinterpret_cast<const uint8_t*>(data), size};
    }
};

std::span<const Stream> sfx();
std::span<const Stream> voices();
std::span<const Stream> emotes();
std::span<const Stream> synth();
// The music tracks in track order, stereo; empty until the music sequencer renders them.
std::span<const Stream> music();

}  // namespace dunavrel_client::audio::sound_data
