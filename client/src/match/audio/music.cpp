// The music: following the match, the playlist, the target track, fades and the players.
#include "client/src/match/audio/music.hpp"

#include <algorithm>
#include <cmath>
#include <utility>
#include <variant>

#include "client/src/match/audio/inputs.hpp"
#include "client/src/match/audio/sound_bank.hpp"
#include "core/src/campaign/level_build.hpp"
#include "core/src/modes/br_zone.hpp"
#include "core/src/modes/gold_rush_tick.hpp"
#include "core/src/modes/shared_rules.hpp"
#include "core/src/state/mode_traits.hpp"
#include "engine/src/audio/audio_plugin.hpp"
#include "engine/src/ecs/log.hpp"

namespace dunavrel_client::audio {
namespace {

namespace core = dunavrel_core;
namespace ea = dunavrel_engine::audio;

// Steers the music toward one target track per frame, with old and new tracks overlapping while
// they fade. choose_match_music runs first and lets follow_match bring the shared Playlist and
// MatchMusic up to date with the match; play_music then asks music_target for the track, fades out
// players of other tracks and starts a player when none is on the target. play_music also writes
// back to that state: the end of a jingle and the playing time of the playlist's track, which
// decide later targets. MusicDuck is shared with the sound effects, which push the music down
// while move_duck brings it back.
constexpr uint32_t FINAL_SECONDS = 10;
// The playlist moves on this long before a track's end, as long as the fade-out toward an arena
// track, so the old track fades over its own tail. An 80 s track hands over at 78.5 s.
constexpr float NEAR_END_SECONDS = 1.5f;
constexpr float PAUSE_LEVEL = 0.3f;
constexpr float PAUSE_SPEED = 4.5f;  // per second
constexpr float DUCK_DOWN = 6.0f;    // per second
constexpr float DUCK_UP = 1.4f;      // per second
constexpr float MUSIC_SCALE = 0.7f;

// FinalOuro also plays once but is not counted here, so its end never sets jingle_done.
bool is_jingle(uint8_t track) {
    return track == track_number(MusicTrack::Victory) || track == track_number(MusicTrack::FimFase);
}

bool is_arena_track(uint8_t track) {
    return std::ranges::any_of(ARENA_TRACKS,
                               [track](MusicTrack t) { return track_number(t) == track; });
}

// A number past the table gives null, and play_music then starts nothing.
const TrackInfo* info_of(uint8_t track) {
    return track < MUSIC_TRACKS.size() ? &MUSIC_TRACKS[track] : nullptr;
}

}  // namespace

uint64_t xorshift_step(uint64_t& state) {
    // Zero maps to itself under the three shifts, so a zero state would draw zero forever.
    if (state == 0) state = 0x2545F4914F6CDD1DULL;
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    return state;
}

void advance_playlist(Playlist& playlist) {
    if (playlist.order.empty()) {
        // Leaving out the current track keeps it from playing twice in a row across a refill. Five
        // or six entries result, so size() - 1 below cannot wrap.
        for (MusicTrack t : ARENA_TRACKS)
            if (track_number(t) != playlist.current) playlist.order.push_back(track_number(t));
        // A Fisher-Yates shuffle from the back: with five entries k runs from 4 to 1, and each
        // entry swaps with one at 0 to k, itself included.
        for (size_t k = playlist.order.size() - 1; k >= 1; --k) {
            const uint64_t draw = xorshift_step(playlist.rng);
            std::swap(playlist.order[k], playlist.order[draw % (k + 1)]);
        }
    }
    playlist.current = playlist.order.back();
    playlist.order.pop_back();
    // Without the reset play_music would still see a track near its end and advance again on the
    // next frame.
    playlist.elapsed = 0.0f;
}

std::optional<MusicTrack> theme_track(core::TrickKind theme) {
    // The eight arena tracks lie in the order of the trick kinds.
    static_assert(track_number(MusicTrack::Alagada) - track_number(MusicTrack::Paiol) ==
                  static_cast<uint8_t>(core::TrickKind::Alagada));
    // Coracao is taken first because its track, 14, lies outside the run from Paiol (18) to
    // Alagada (25). Within the run the kind is the offset: kind 3 gives 21, Escorada.
    if (theme == core::TrickKind::Coracao) return MusicTrack::Coracao;
    const auto kind = static_cast<uint8_t>(theme);
    if (kind > static_cast<uint8_t>(core::TrickKind::Alagada)) return std::nullopt;
    return static_cast<MusicTrack>(track_number(MusicTrack::Paiol) + kind);
}

MusicTrack track_for_music_name(std::string_view name) {
    static constexpr std::pair<std::string_view, MusicTrack> NAMES[] = {
        {"mapa", MusicTrack::Mapa},
        {"chefe", MusicTrack::Chefe},
        {"chefe_fundo", MusicTrack::ChefeFundo},
        {"mae_kovarna", MusicTrack::MaeKovarna},
    };
    for (const auto& [n, t] : NAMES)
        if (n == name) return t;
    return theme_track(core::trick_kind_by_name(name)).value_or(MusicTrack::Boca);
}

MusicTrack mode_track(core::Mode mode) {
    switch (mode) {
        case core::Mode::Classic:
            return MusicTrack::Galeria;
        case core::Mode::Deathmatch:
            return MusicTrack::Trilho;
        case core::Mode::GoldRush:
            return MusicTrack::VeioDeOuro;
        case core::Mode::Paint:
            return MusicTrack::TintaFresca;
        case core::Mode::BattleRoyale:
            return MusicTrack::FundoDoPoco;
        case core::Mode::Campaign:
            return MusicTrack::Boca;
    }
    return MusicTrack::Galeria;
}

bool final_stretch(const core::GameState& game) {
    const uint32_t limit = game.time_limit_ticks();
    // Both values are unsigned, so a tick past the limit must be caught before subtracting; it
    // counts as zero ticks left.
    const uint32_t remaining = limit > game.tick ? limit - game.tick : 0;
    const auto tag = game.phase.tag;
    const bool playing = tag == core::MatchPhaseTag::Playing;
    if (core::mode_traits(game.mode).timed) {
        if (tag == core::MatchPhaseTag::Overtime) return true;
        if (playing && core::ceil_seconds(remaining) <= FINAL_SECONDS) return true;
    }
    // A gold rush match turns intense as soon as the rush starts, even with more than ten seconds
    // left.
    if (playing && std::holds_alternative<core::GoldRushState>(game.mode_state)) {
        if (game.tick >= core::rush_start_tick(limit)) return true;
    }
    // Untimed modes have no closing seconds, so sudden death takes their place. The phase is not
    // asked; music_target deals with MatchOver before it looks at the intense flag.
    if (!core::mode_traits(game.mode).timed && game.rules.sudden_death &&
        game.tick >= core::sudden_death_start(game))
        return true;
    return false;
}

void follow_match(const core::GameState* game, const MatchClock& clock, Playlist& playlist,
                  MatchMusic& match) {
    if (game == nullptr) {
        // Forgetting the round makes the next match count as new, whatever its step count.
        match.round.reset();
        return;
    }
    // The step count never falls within one match, so a smaller one than last frame's means
    // another match has begun. match.tick holds game->steps, not game->tick.
    const bool same_match = match.round.has_value() && game->steps >= match.tick;
    if (same_match) {
        if (game->round != *match.round) {
            match.round = game->round;
            match.intense = false;
            advance_playlist(playlist);
        }
    } else {
        // Clock and round vary the shuffle from match to match, and the final | 1 keeps the seed
        // from being zero. 1000 ns in round 2 gives 8589935593.
        playlist.rng = (clock.elapsed_ns ^ (static_cast<uint64_t>(game->round) << 32)) | 1;
        // An order left from the last match would keep its old shuffle and might bring up this
        // match's first track again; emptied, it is refilled without that track.
        playlist.order.clear();
        playlist.elapsed = 0.0f;
        playlist.current = track_number(mode_track(game->mode));
        if (core::on_campaign_level(*game) && clock.level_track)
            playlist.current = track_number(*clock.level_track);
        match.round = game->round;
        match.intense = false;
    }
    match.tick = game->steps;
    // The flag is only set here and cleared by a new round or match, so the music does not fall
    // back if the condition stops holding.
    if (final_stretch(*game)) match.intense = true;
    // Kept only while the match is over, so the next match end plays its jingle again.
    if (game->phase.tag != core::MatchPhaseTag::MatchOver) match.jingle_done = false;
}

uint8_t music_target(common::AppState state, const core::GameState* game, uint8_t music_override,
                     const Playlist& playlist, const MatchMusic& match) {
    switch (state) {
        case common::AppState::Menu:
        case common::AppState::Editor:
            return music_override != NO_TRACK ? music_override : track_number(MusicTrack::Menu);
        case common::AppState::CampaignMap:
            return music_override != NO_TRACK ? music_override : track_number(MusicTrack::Mapa);
        case common::AppState::InMatch:
            break;
    }
    // The end of the match outranks the final stretch. A lost level goes straight to Resultados; a
    // won one plays FimFase and any other mode Victory, both until jingle_done is set. The
    // override has no say during a match.
    if (game != nullptr && game->phase.tag == core::MatchPhaseTag::MatchOver) {
        if (match.jingle_done) return track_number(MusicTrack::Resultados);
        if (const auto* level = std::get_if<core::LevelState>(&game->mode_state))
            return track_number(level->outcome == core::LevelOutcome::Won ? MusicTrack::FimFase
                                                                          : MusicTrack::Resultados);
        return track_number(MusicTrack::Victory);
    }
    if (match.intense) return track_number(MusicTrack::RetaFinal);
    return playlist.current != NO_TRACK ? playlist.current : track_number(MusicTrack::Galeria);
}

// The incoming track sets the time, not the one that leaves. Theme tracks such as Paiol are not in
// ARENA_TRACKS and get 0.8 s.
float fade_out_seconds(uint8_t target) {
    if (target == track_number(MusicTrack::RetaFinal)) return 0.5f;
    if (is_jingle(target)) return 0.25f;
    if (is_arena_track(target)) return 1.5f;
    return 0.8f;
}

// With a floor of 0.4 and a hold of 0.5 s the level drops from 1 to 0.4 in 0.1 s, waits out the
// hold, then climbs back in about 0.43 s. The pause factor moves separately, so both can lower the
// music at once.
void move_duck(MusicDuck& duck, bool paused, float dt) {
    if (duck.hold > 0.0f) {
        duck.hold = std::max(duck.hold - dt, 0.0f);
        duck.level = std::max(duck.level - DUCK_DOWN * dt, duck.floor);
    } else {
        // The effects only ever lower the floor, so it must return to 1 here or one deep duck
        // would deepen all later ones.
        duck.floor = 1.0f;
        duck.level = std::min(duck.level + DUCK_UP * dt, 1.0f);
    }
    const float want = paused ? PAUSE_LEVEL : 1.0f;
    const float step = PAUSE_SPEED * dt;
    duck.pause_level += std::clamp(want - duck.pause_level, -step, step);
}

float music_gain(uint8_t music_volume, const MusicDuck& duck) {
    return static_cast<float>(music_volume) / 10.0f * MUSIC_SCALE * duck.level * duck.pause_level;
}

// The condition for the lookup is the opposite of same_match in follow_match and must change
// together with it. It has to be tested before that call, which overwrites the stored round and
// step count.
void choose_match_music(dunavrel_engine::SystemCtx& ctx) {
    const core::GameState* game = inputs::match(ctx.world());
    MatchClock clock;
    clock.elapsed_ns = static_cast<uint64_t>(inputs::real_elapsed(ctx.world()).count());
    auto playlist = ctx.get_resource_mut<Playlist>();
    auto match = ctx.get_resource_mut<MatchMusic>();
    if (!playlist || !match) return;
    // The level's track is looked up only when a new match begins.
    if (game != nullptr && core::on_campaign_level(*game) &&
        !(match->round.has_value() && game->steps >= match->tick)) {
        if (auto name = inputs::level_music_name(*game))
            clock.level_track = track_for_music_name(*name);
    }
    follow_match(game, clock, *playlist, *match);
}

void play_music(dunavrel_engine::SystemCtx& ctx) {
    dunavrel_engine::World& world = ctx.world();
    const common::AppState state = inputs::app_state(world);
    const core::GameState* game = inputs::match(world);
    const auto* override_res = world.get_resource<MusicOverride>();
    const uint8_t music_override = override_res != nullptr ? override_res->track : NO_TRACK;
    const uint8_t volume = inputs::music_volume(world);
    const float dt = inputs::real_delta(world);
    auto playlist = ctx.get_resource_mut<Playlist>();
    auto match = ctx.get_resource_mut<MatchMusic>();
    auto duck = ctx.get_resource_mut<MusicDuck>();
    if (!playlist || !match || !duck) return;

    const uint8_t target = music_target(state, game, music_override, *playlist, *match);
    const bool in_match = state == common::AppState::InMatch;
    const bool paused = in_match && game != nullptr && game->paused;
    move_duck(*duck, paused, dt);
    const float gain = music_gain(volume, *duck);

    auto commands = ctx.commands();
    bool target_playing = false;
    for (auto [e, player] : ctx.query<MusicPlayer>()) {
        // A leaving player is not revived when its track becomes the target again; a new player
        // starts beside it. Its rate is set once, so one caught at level 0.5 on a 1.5 s fade is
        // gone in 0.75 s.
        if (player->track != target && !player->fading_out) {
            player->fading_out = true;
            player->rate = 1.0f / fade_out_seconds(target);
        }
        if (player->fading_out) {
            player->level -= player->rate * dt;
            if (player->level <= 0.0f) {
                commands.entity(e).despawn();
                continue;
            }
        } else {
            player->level = std::min(player->level + player->rate * dt, 1.0f);
            // Set before the sink is looked up, so a player that has no sink yet still counts and
            // no second one is started.
            target_playing = true;
        }
        auto sink = world.get_mut<ea::AudioSink>(e);
        if (!sink) continue;
        // Squaring gives the fade its curve: level 0.5 plays at a quarter of the gain.
        const float want = gain * player->level * player->level;
        // Compared through bypass() so that the sink is marked as changed only when its volume
        // really differs.
        if (sink.bypass().volume != want) sink->volume = want;
        if (player->fading_out) continue;
        if (is_jingle(player->track) && sink.bypass().finished) match->jingle_done = true;
        if (in_match && !paused && playlist->current != NO_TRACK &&
            player->track == playlist->current)
            playlist->elapsed += dt;
    }

    if (!target_playing) {
        if (const TrackInfo* info = info_of(target)) {
            const float fade_in = info->fade_in;
            const float start = fade_in > 0.0f ? 0.0f : 1.0f;
            dunavrel_engine::logger("dunavrel_client::audio")->debug("música: {}", info->name);
            std::shared_ptr<const ea::OggAudio> handle;
            if (auto bank = ctx.get_resource_mut<SoundBank>())
                handle = music_handle(bank.bypass(), target);
            ea::PlaybackSettings settings;
            settings.mode = info->once ? ea::PlaybackMode::Once : ea::PlaybackMode::Loop;
            settings.volume = gain * start * start;
            // The lower bound avoids dividing by zero for the jingles, which start at full level
            // anyway.
            commands.spawn(ea::AudioPlayer<ea::OggAudio>{std::move(handle)}, settings,
                           MusicPlayer{start, 1.0f / std::max(fade_in, 0.01f), target, false});
        }
    }

    if (in_match && playlist->current != NO_TRACK && playlist->current == target) {
        const auto* bank = world.get_resource<SoundBank>();
        // Without a known length the track never counts as near its end and simply loops.
        const float length = bank != nullptr && target < bank->music_seconds.size()
                                 ? bank->music_seconds[target]
                                 : INFINITY;
        // The target was chosen earlier in this call, so the new track is aimed at from the next
        // frame on.
        if (playlist->elapsed >= length - NEAR_END_SECONDS) advance_playlist(*playlist);
    }
}

}  // namespace dunavrel_client::audio
