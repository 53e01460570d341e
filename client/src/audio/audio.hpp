// The audio module: the sound messages any module may send, the music resources, and the
// plugin that registers them with the sound bank and the sound players.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/src/app/app.hpp"

namespace dunavrel_client::audio {

// Sound effect `sound` (0 to 132) as it is: no volume factor, pan or pitch change.
struct PlaySfx {
    uint8_t sound = 0;
};
// Sound effect `sound` at a volume factor (0 to 1) and a stereo pan (-1 left, 0 centre, +1
// right) that the sender worked out from a world position.
struct PlaySfxAt {
    float volume = 1.0f;
    float pan = 0.0f;
    uint8_t sound = 0;
};
// Sound effect `sound` at a playback speed factor (1.0 normal speed and pitch).
struct PlaySfxPitched {
    float pitch = 1.0f;
    uint8_t sound = 0;
};
// A voice line: `race` 0 to 3 speaks; `line` 0 remark, 1 hurt, 2 death, 3 victory, 4 emote.
struct PlayVoice {
    uint8_t race = 0;
    uint8_t line = 0;
};
// The sound of an emote by its sound number (played modulo the 14 emote sounds).
struct PlayEmoteSfx {
    uint64_t emote = 0;
};
// Synthesized sound `sound` (0 to 8).
struct PlaySynth {
    uint8_t sound = 0;
};

inline constexpr uint8_t NO_TRACK = 255;

// A music track chosen by menus and stories over the match music; 255 for none.
struct MusicOverride {
    uint8_t track = NO_TRACK;
};

struct Playlist {
    std::vector<uint8_t> order;
    uint64_t rng = 0;
    float elapsed = 0.0f;  // seconds the current track has played
    uint8_t current = NO_TRACK;
};

struct MatchMusic {
    std::optional<uint16_t> round;  // the round of the match last seen
    uint32_t tick = 0;              // the match tick last seen
    bool intense = false;
    bool jingle_done = false;
};

// How far loud effects lower the music: `floor` is the lowest level asked for and `hold` how
// long it is held, in seconds.
struct MusicDuck {
    float level = 1.0f;
    float floor = 1.0f;
    float hold = 0.0f;
    float pause_level = 1.0f;
};

// Registers the six messages, the four music resources (kept when already present), the
// game's PCM sounds as playable (adding the platform's audio output when missing), the sound
// bank and its preloader, and the sound players of the audio chain in Update.
void plugin(dunavrel_engine::App& app);

}  // namespace dunavrel_client::audio
