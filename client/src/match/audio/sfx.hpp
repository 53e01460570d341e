// Sound-effect playback: the frame's requests merged per sound, the music ducked for loud
// ones, voice limits per group, pitch jitter, gains, and the voices started for them.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "client/src/match/audio/audio.hpp"
#include "engine/src/app/app.hpp"

namespace dunavrel_client::audio {

// On every sound-effect voice: its voice-limit group (the sound, except that the three
// explosions share the group of the first).
struct SfxVoice {
    Sfx group{};
};

// One distinct sound of a frame, after merging.
struct SfxRequest {
    bool placed = false;
    float pan = 0.0f;  // placed requests only
    float pitch = 1.0f;
    float volume = 1.0f;
    Sfx sound{};
    bool operator==(const SfxRequest&) const = default;
};

// A voice to start.
struct SfxStart {
    Sfx sound{};
    Sfx group{};
    float gain = 1.0f;
    float pitch = 1.0f;
    bool placed = false;
    float pan = 0.0f;
    bool operator==(const SfxStart&) const = default;
};

// Plain requests first (pitched ones after the plain ones): the first of a sound wins with its
// pitch. Then placed ones: the loudest of a sound wins, the earliest on a tie.
std::vector<SfxRequest> merge_sfx_requests(std::span<const PlaySfx> plain,
                                           std::span<const PlaySfxPitched> pitched,
                                           std::span<const PlaySfxAt> placed);

Sfx sfx_group(Sfx sound);
uint8_t sfx_voice_limit(Sfx sound);

// Advances the xorshift state (a zero state starts from 2545F4914F6CDD1D hex) and gives
// 1 + spread x (2r - 1), r in [0, 1) from the top 24 bits.
float jitter_factor(uint64_t& rng, float spread);

// What the frame's playback needs of the world: the voices playing and a way to start one.
class SfxVoices {
  public:
    virtual ~SfxVoices() = default;
    // Voices playing now, by group (its sound number).
    virtual std::array<uint8_t, 256> playing() = 0;
    virtual void start(const SfxStart& voice) = 0;
};

// One frame of playback for merged `requests` at effect volume step `sfx_volume` (0 to 10):
// ducking (true when `duck` was lowered), then limits, jitter and gains.
bool play_sfx_requests(std::span<const SfxRequest> requests, uint8_t sfx_volume, MusicDuck& duck,
                       uint64_t& rng, SfxVoices& voices);

// Start-up, once: the listener every placed effect is heard with (ears at x = -1 and +1).
void spawn_audio_listener(dunavrel_engine::SystemCtx& ctx);
// Update, audio chain: plays the frame's sound-effect messages.
void play_sfx(dunavrel_engine::SystemCtx& ctx);

}  // namespace dunavrel_client::audio
