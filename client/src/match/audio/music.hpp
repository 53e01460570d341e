// The music: the choice of the match's track (playlist, final stretch, end jingles), the
// playlist's shuffle, and the player that fades, mixes and starts the music entities.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "client/src/base/common/common.hpp"
#include "client/src/match/audio/audio.hpp"
#include "client/src/match/audio/music_tracks.hpp"
#include "core/src/campaign/level.hpp"
#include "core/src/state/game.hpp"
#include "engine/src/app/app.hpp"

namespace dunavrel_client::audio {

// On every music entity, beside its audio player.
struct MusicPlayer {
    float level = 0.0f;  // fade level 0 to 1; the volume follows its square
    float rate = 1.0f;   // level units per second
    uint8_t track = NO_TRACK;
    bool fading_out = false;  // a leaving player never comes back
};

// One xorshift64 step: a zero state starts from 0x2545F4914F6CDD1D; the new state is the draw.
uint64_t xorshift_step(uint64_t& state);

// Makes the next track current: refills and shuffles the six arena tracks (leaving out the
// current one) when the order is empty, then takes its last entry.
void advance_playlist(Playlist& playlist);

// The track of a theme: the arena tracks for the eight arena tricks, Coracao for the heart's;
// none for None.
std::optional<MusicTrack> theme_track(dunavrel_core::TrickKind theme);
// The track of a level's music name: "mapa", "chefe", "chefe_fundo", "mae_kovarna" or a theme's
// name; any other name (also "boca" and "galeria") is Boca.
MusicTrack track_for_music_name(std::string_view name);
// The track of a match mode (Campaign gives Boca).
MusicTrack mode_track(dunavrel_core::Mode mode);

// Whether the match is in its final stretch this frame.
bool final_stretch(const dunavrel_core::GameState& game);

// What choose_match_music reads besides the match: the clock in whole nanoseconds since the
// first frame, and the track of the level the match plays (none when it is no level or the
// level is not found).
struct MatchClock {
    uint64_t elapsed_ns = 0;
    std::optional<MusicTrack> level_track;
};

// One frame of choose_match_music.
void follow_match(const dunavrel_core::GameState* game, const MatchClock& clock, Playlist& playlist,
                  MatchMusic& match);

// The track play_music aims at this frame.
uint8_t music_target(common::AppState state, const dunavrel_core::GameState* game,
                     uint8_t music_override, const Playlist& playlist, const MatchMusic& match);

// Seconds a leaving player takes to fade out, as the new target asks.
float fade_out_seconds(uint8_t target);

// Ducking and the pause factor for one frame of `dt` seconds.
void move_duck(MusicDuck& duck, bool paused, float dt);

// The music gain before a player's own fade: volume step x 0.7 x ducking x pause.
float music_gain(uint8_t music_volume, const MusicDuck& duck);

// Update, audio chain step 7: follows the local match.
void choose_match_music(dunavrel_engine::SystemCtx& ctx);
// Update, audio chain step 8: aims, fades and starts the music.
void play_music(dunavrel_engine::SystemCtx& ctx);

}  // namespace dunavrel_client::audio
