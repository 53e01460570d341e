// The game's short sounds as embedded Ogg Vorbis streams, made at build time by the sound
// synthesizer (tools/sound) with the names of each table: sound effects, voice lines, emote
// sounds and synthesized clips. All mono at 44,100 Hz.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>

#include "generated/sounds/sound_ids.hpp"

namespace dunavrel_client::audio::sound_data {

// The line `line` of race `race` (below VOICE_RACES).
constexpr Voice voice_of(uint8_t race, VoiceLine line) {
    return static_cast<Voice>(race * VOICE_LINES + std::to_underlying(line));
}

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
// The music tracks in track order, stereo, made by the music sequencer (tools/sound), and
// their file names.
std::span<const Stream> music();
std::span<const char* const> music_files();

}  // namespace dunavrel_client::audio::sound_data
