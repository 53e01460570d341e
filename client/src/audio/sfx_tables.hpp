// The sound-effect tables: which sounds lower the music, and which are played at a varied
// speed.
#pragma once

#include <array>
#include <cstdint>

namespace dunavrel_client::audio {

struct DuckSound {
    uint8_t sound;
    float floor;      // the music goes at most this low
    float hold_secs;  // for at least this long
};

inline constexpr std::array<DuckSound, 6> DUCK_SOUNDS = {{
    {34, 0.55f, 0.35f},  // blast-chain boom
    {62, 0.38f, 0.7f},   // level cleared
    {63, 0.38f, 0.7f},   // level failed
    {70, 0.32f, 1.1f},   // boss died
    {120, 0.32f, 1.1f},  // a boss sound
    {132, 0.45f, 0.9f},  // campaign ending story
}};

// Played at a speed varied by up to 4 % either way.
inline constexpr std::array<uint8_t, 23> JITTER_SOUNDS = {
    0, 1, 2, 3, 6, 7, 8, 9, 10, 11, 24, 32, 33, 34, 39, 40, 41, 43, 48, 49, 87, 88, 100,
};

}  // namespace dunavrel_client::audio
