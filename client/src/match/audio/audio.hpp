// The audio module: the sound messages any module may send, the music tracks and resources, and
// the plugin that registers them with the sound bank and the sound players.
#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "client/src/match/audio/music_tracks.hpp"
#include "client/src/match/audio/sound_data.hpp"
#include "core/src/state/kinds.hpp"
#include "engine/src/app/app.hpp"

namespace dunavrel_client::audio {

using sound_data::Sfx;
using sound_data::SynthClip;
using sound_data::VoiceLine;

// The menus' sounds as the byte their rows and actions carry: a move or a change of value, a
// confirmation, back or a refusal. Every menu names its sounds from here.
inline constexpr uint8_t MENU_MOVE = std::to_underlying(Sfx::MenuMove);
inline constexpr uint8_t MENU_CONFIRM = std::to_underlying(Sfx::MenuConfirm);
inline constexpr uint8_t MENU_BACK = std::to_underlying(Sfx::MenuBack);

// Sound effect `sound` as it is: no volume factor, pan or pitch change.
struct PlaySfx {
    Sfx sound{};
};
// Sound effect `sound` at a volume factor (0 to 1) and a stereo pan (-1 left, 0 centre, +1
// right) that the sender worked out from a world position.
struct PlaySfxAt {
    float volume = 1.0f;
    float pan = 0.0f;
    Sfx sound{};
};
// Sound effect `sound` at a playback speed factor (1.0 normal speed and pitch).
struct PlaySfxPitched {
    float pitch = 1.0f;
    Sfx sound{};
};
// A voice line: race `race` (below `sound_data::VOICE_RACES`) speaks line `line`.
struct PlayVoice {
    uint8_t race = 0;
    VoiceLine line{};
};
// The sound of an emote by its sound number (played modulo the emote sounds' count).
struct PlayEmoteSfx {
    uint64_t emote = 0;
};
// Synthesized clip `sound`.
struct PlaySynth {
    SynthClip sound{};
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

// A seam of the campaign renderer's boss visuals: the sound of a boss cue, 255 for none. Every cue
// is silent while it is absent.
struct BossCueSound {
    uint8_t (*cue)(dunavrel_core::BossKind brain, uint8_t cue) = nullptr;
};

// Declares `BossCueSound`. Registers the six messages, the four music resources (kept when
// already present), the game's PCM sounds as playable (adding the platform's audio output when
// missing), the sound bank and its preloader, and the sound players of the audio chain in
// Update.
void plugin(dunavrel_engine::App& app);

}  // namespace dunavrel_client::audio
