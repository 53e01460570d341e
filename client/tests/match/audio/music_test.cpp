// The music: the playlist's shuffle, the final stretch, following a match through restarts and
// rounds, level music names, ducking and the pause, and the player in an app with a scripted
// match and a manual clock.
#include "client/src/match/audio/music.hpp"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <set>
#include <string_view>
#include <variant>

#include "client/src/match/audio/inputs.hpp"
#include "client/tests/support/audio_app.hpp"
#include "core/src/maps/builtin.hpp"
#include "engine/src/app/state.hpp"
#include "engine/src/audio/audio_plugin.hpp"

namespace dunavrel_client::audio {
namespace {

namespace core = dunavrel_core;
namespace ea = dunavrel_engine::audio;
using core::MatchPhase;

// Checks how a track is chosen and how loud it plays, first through the separate functions and
// then in a running app. A match state goes through follow_match, which updates the playlist and
// the match's music state; music_target then picks a track from those, the app state and any
// override, while the duck and the volume setting give the gain. The helper here takes the mode
// and the mode state separately, so callers must pass a pair that belongs together. The app tests
// set the match first and then run frames.
core::GameState match_of(core::Mode mode, core::ModeState state) {
    core::GameState g;
    g.mode = mode;
    g.mode_state = std::move(state);
    g.players.resize(4);
    g.player_count = 4;
    g.rules.time_secs = 120;
    g.phase = MatchPhase::playing();
    return g;
}

TEST(Playlist, ShufflesEachArenaTrackOnceAndNeverRepeatsAcrossARefill) {
    uint64_t zero = 0;
    // A plain xorshift stays at zero forever once its state is zero. The expected result is not
    // zero, so a zero seed has to be replaced before the shifts.
    EXPECT_EQ(xorshift_step(zero), 0x7F6C280BEAA8E3E7ULL);
    Playlist p;
    p.rng = 12345;
    p.current = track_number(MusicTrack::Galeria);
    // Remembers the track before the draw, so the first draw is already compared with the one
    // playing at the start.
    uint8_t last = p.current;
    std::set<uint8_t> round;
    for (int i = 0; i < 60; ++i) {
        // An empty order means the next call refills it, so the set of tracks heard is cleared
        // just before that draw. The comparison with last then also covers the seam between two
        // rounds.
        if (p.order.empty()) round.clear();
        advance_playlist(p);
        EXPECT_NE(p.current, last) << "draw " << i;
        // Inserting fails for a track already drawn in this round, which is how a repeat shows.
        EXPECT_TRUE(round.insert(p.current).second) << "draw " << i;
        EXPECT_EQ(p.elapsed, 0.0f);
        last = p.current;
    }
}

TEST(FinalStretch, FollowsTheModeAndClock) {
    struct Case {
        const char* name;
        core::Mode mode;
        core::ModeState state;
        MatchPhase phase;
        uint16_t time_secs;
        uint32_t tick;
        bool sudden_death;
        bool intense;
    };
    core::BattleRoyaleState zones;
    // The 4000 is the tick from which the wait after the last zone is counted: 4000 + 3000 = 7000
    // is intense and 6999 is not. With no zones the count starts at 0.
    zones.zone_phases.push_back({0, 0, 0, 4000, 0, 0});
    // Most rows come in pairs, one on the limit and one a tick before. At 60 ticks a second a 120
    // s match has 7200 ticks, so paint turns intense at 6600 and gold rush at 5400. The 25 s match
    // has just 1500 ticks, fewer than the 1800 of the stretch, so it must be intense from tick 0
    // without the subtraction wrapping round.
    const Case cases[] = {
        {"deathmatch in overtime", core::Mode::Deathmatch, core::DeathmatchState{},
         MatchPhase::overtime(), 120, 0, false, true},
        {"paint with 10 s left", core::Mode::Paint, core::PaintState{}, MatchPhase::playing(), 120,
         110 * 60, false, true},
        {"paint with 10 s and a tick left", core::Mode::Paint, core::PaintState{},
         MatchPhase::playing(), 120, 110 * 60 - 1, false, false},
        {"gold rush 1,800 ticks before the end", core::Mode::GoldRush, core::GoldRushState{},
         MatchPhase::playing(), 120, 120 * 60 - 1800, false, true},
        {"gold rush a tick earlier", core::Mode::GoldRush, core::GoldRushState{},
         MatchPhase::playing(), 120, 120 * 60 - 1801, false, false},
        {"gold rush under 30 s from the start", core::Mode::GoldRush, core::GoldRushState{},
         MatchPhase::playing(), 25, 0, false, true},
        {"classic without sudden death never", core::Mode::Classic, core::ClassicState{},
         MatchPhase::playing(), 120, 200 * 60, false, false},
        {"classic with sudden death at the time", core::Mode::Classic, core::ClassicState{},
         MatchPhase::playing(), 120, 120 * 60, true, true},
        {"battle royale 3,000 after the last zone", core::Mode::BattleRoyale, zones,
         MatchPhase::playing(), 120, 7000, true, true},
        {"battle royale a tick before", core::Mode::BattleRoyale, zones, MatchPhase::playing(), 120,
         6999, true, false},
        {"battle royale without zones at 3,000", core::Mode::BattleRoyale,
         core::BattleRoyaleState{}, MatchPhase::playing(), 120, 3000, true, true},
        {"classic in overtime is not a timed mode", core::Mode::Classic, core::ClassicState{},
         MatchPhase::overtime(), 120, 0, false, false},
    };
    for (const Case& c : cases) {
        core::GameState g = match_of(c.mode, c.state);
        g.phase = c.phase;
        g.rules.time_secs = c.time_secs;
        g.rules.sudden_death = c.sudden_death;
        g.tick = c.tick;
        EXPECT_EQ(final_stretch(g), c.intense) << c.name;
    }
}

TEST(MatchMusicFollow, RestartReseedsAndRoundsMoveThePlaylist) {
    Playlist p;
    MatchMusic m;
    core::GameState g = match_of(core::Mode::Deathmatch, core::DeathmatchState{});
    g.steps = 100;
    // The first call with a match starts its music: deathmatch opens with its own track, and the
    // playlist is seeded from the time given.
    follow_match(&g, {5'000'000'000ULL, std::nullopt}, p, m);
    EXPECT_EQ(p.current, track_number(MusicTrack::Trilho));
    // The seed mixes the time with the round number, here 0, and sets the lowest bit so that it
    // can never be zero: 5,000,000,000 becomes 5,000,000,001.
    EXPECT_EQ(p.rng, (5'000'000'000ULL ^ 0) | 1);
    g.round = 1;
    g.steps = 200;
    // The round went up while the steps kept rising, so this is a new round and not a restart: the
    // playlist moves on.
    follow_match(&g, {6'000'000'000ULL, std::nullopt}, p, m);
    EXPECT_NE(p.current, track_number(MusicTrack::Trilho));
    // Four tracks are left after one draw from the refilled order.
    EXPECT_EQ(p.order.size(), 4u);
    // A restart: the tick counter starts again lower, with the same round number.
    g.steps = 10;
    follow_match(&g, {7'000'000'000ULL, std::nullopt}, p, m);
    EXPECT_EQ(p.current, track_number(MusicTrack::Trilho));
    EXPECT_TRUE(p.order.empty());
    // The round is still 1, and it is mixed in above the low 32 bits, hence the shift.
    EXPECT_EQ(p.rng, (7'000'000'000ULL ^ (1ULL << 32)) | 1);
    // Intense stays until the next round.
    g.phase = MatchPhase::overtime();
    follow_match(&g, {}, p, m);
    g.phase = MatchPhase::playing();
    // The steps must keep rising here. A lower count would be taken for a restart and hide whether
    // the intense flag is kept.
    g.steps = 20;
    follow_match(&g, {}, p, m);
    EXPECT_TRUE(m.intense);
    g.round = 2;
    follow_match(&g, {}, p, m);
    EXPECT_FALSE(m.intense);
    // Without a match the round is forgotten, the rest kept.
    follow_match(nullptr, {}, p, m);
    EXPECT_FALSE(m.round.has_value());
}

TEST(MatchMusicFollow, EachArenaAndThemeNameKeepsItsTrack) {
    // As the tracks were listed by name before the themes gave them: galeria is no track.
    const std::array<MusicTrack, core::ARENA_COUNT> by_arena = {
        MusicTrack::Boca,     MusicTrack::Paiol,    MusicTrack::Cristal,
        MusicTrack::Britagem, MusicTrack::Escorada, MusicTrack::Ramal,
        MusicTrack::Gaiolas,  MusicTrack::Termal,   MusicTrack::Alagada};
    for (uint8_t a = 0; a < core::ARENA_COUNT; ++a) {
        const auto arena = static_cast<core::ArenaIndex>(a);
        const std::string_view name = core::arena_name(arena);
        SCOPED_TRACE(name);
        EXPECT_EQ(track_for_music_name(name), by_arena[a]);
        // The first arena has no trick of its own and so no theme track, though its name still
        // finds one. For the others both ways must agree.
        EXPECT_EQ(theme_track(core::trick_kind_of(arena)),
                  a == 0 ? std::nullopt : std::optional<MusicTrack>(by_arena[a]));
        if (a != 0) {
            EXPECT_EQ(MUSIC_TRACKS[track_number(by_arena[a])].file, name);
        }
    }
    EXPECT_EQ(track_for_music_name("coracao"), MusicTrack::Coracao);
    EXPECT_EQ(theme_track(core::TrickKind::Coracao), MusicTrack::Coracao);
    EXPECT_EQ(theme_track(core::TrickKind::None), std::nullopt);
    EXPECT_EQ(track_for_music_name("mae_kovarna"), MusicTrack::MaeKovarna);
}

TEST(MatchMusicFollow, LevelMusicNamesPickTracks) {
    // Names without a track fall back to Boca, the empty name included. The match is
    // case-sensitive: "Paiol" with a capital falls back although "paiol" is a track.
    const std::pair<const char*, MusicTrack> names[] = {
        {"galeria", MusicTrack::Boca},    {"boca", MusicTrack::Boca},
        {"", MusicTrack::Boca},           {"mapa", MusicTrack::Mapa},
        {"chefe", MusicTrack::Chefe},     {"chefe_fundo", MusicTrack::ChefeFundo},
        {"alagada", MusicTrack::Alagada}, {"Paiol", MusicTrack::Boca}};
    for (const auto& [name, track] : names) EXPECT_EQ(track_for_music_name(name), track) << name;
    Playlist p;
    MatchMusic m;
    core::GameState g = match_of(core::Mode::Campaign, core::LevelState{});
    follow_match(&g, {1, MusicTrack::Cristal}, p, m);
    EXPECT_EQ(p.current, track_number(MusicTrack::Cristal));
    core::GameState other = match_of(core::Mode::Campaign, core::LevelState{});
    // A fresh music state makes the second level count as a new match. With the old one, the same
    // round and steps would look like the first level going on.
    MatchMusic fresh;
    follow_match(&other, {1, std::nullopt}, p, fresh);
    EXPECT_EQ(p.current, track_number(MusicTrack::Boca));
}

TEST(MusicDucking, PauseFactorFallsTo0_3InAbout0_16sAndDuckingHolds) {
    MusicDuck d;
    const float dt = 1.0f / 60.0f;
    // The factor has to fall by 0.7. After nine frames, 0.15 s, it is still above 0.3; by the
    // tenth, about 0.167 s, it has arrived and must stop there exactly.
    for (int i = 0; i < 9; ++i) move_duck(d, true, dt);
    EXPECT_GT(d.pause_level, 0.3f);
    move_duck(d, true, dt);
    EXPECT_FLOAT_EQ(d.pause_level, 0.3f);
    for (int i = 0; i < 10; ++i) move_duck(d, false, dt);
    EXPECT_FLOAT_EQ(d.pause_level, 1.0f);
    // Sets the duck by hand. The drop of 0.45 at 6 per second takes 0.075 s, about five frames.
    d.floor = 0.55f;
    d.hold = 0.35f;
    // Down at 6 per second to the floor, held while the hold lasts.
    for (int i = 0; i < 18; ++i) move_duck(d, false, dt);
    EXPECT_FLOAT_EQ(d.level, 0.55f);
    // One more second outlasts the hold. The level climbs back and the floor is reset to 1, so the
    // finished duck has no further effect.
    for (int i = 0; i < 60; ++i) move_duck(d, false, dt);
    EXPECT_FLOAT_EQ(d.level, 1.0f);
    EXPECT_FLOAT_EQ(d.floor, 1.0f);
    // With nothing ducked or paused, volume 6 gives 0.6 * 0.7 = 0.42, the full level the app test
    // expects as well.
    EXPECT_FLOAT_EQ(music_gain(6, d), 0.6f * 0.7f);
}

TEST(MusicTarget, FollowsStateOverrideAndMatchEnd) {
    Playlist p;
    MatchMusic m;
    using common::AppState;
    EXPECT_EQ(music_target(AppState::Menu, nullptr, NO_TRACK, p, m),
              track_number(MusicTrack::Menu));
    // An override replaces the track in the editor, but the same 17 is passed over in a match,
    // where the untouched playlist gives Galeria.
    EXPECT_EQ(music_target(AppState::Editor, nullptr, 17, p, m), 17);
    EXPECT_EQ(music_target(AppState::CampaignMap, nullptr, NO_TRACK, p, m),
              track_number(MusicTrack::Mapa));
    EXPECT_EQ(music_target(AppState::InMatch, nullptr, 17, p, m),
              track_number(MusicTrack::Galeria));
    core::GameState g = match_of(core::Mode::Classic, core::ClassicState{});
    g.phase = MatchPhase::match_over({});
    EXPECT_EQ(music_target(AppState::InMatch, &g, NO_TRACK, p, m),
              track_number(MusicTrack::Victory));
    // The end of a match has two stages: the jingle first, then the results music once the jingle
    // is marked done.
    m.jingle_done = true;
    EXPECT_EQ(music_target(AppState::InMatch, &g, NO_TRACK, p, m),
              track_number(MusicTrack::Resultados));
    // Cleared again, or the won level below would go straight to the results music.
    m.jingle_done = false;
    core::LevelState won;
    won.outcome = core::LevelOutcome::Won;
    core::GameState level = match_of(core::Mode::Campaign, won);
    level.phase = MatchPhase::match_over({});
    EXPECT_EQ(music_target(AppState::InMatch, &level, NO_TRACK, p, m),
              track_number(MusicTrack::FimFase));
    // A failed level has no jingle of its own: it gets the results music although jingle_done is
    // false.
    std::get<core::LevelState>(level.mode_state).outcome = core::LevelOutcome::Failed;
    EXPECT_EQ(music_target(AppState::InMatch, &level, NO_TRACK, p, m),
              track_number(MusicTrack::Resultados));
    EXPECT_FLOAT_EQ(fade_out_seconds(track_number(MusicTrack::RetaFinal)), 0.5f);
    EXPECT_FLOAT_EQ(fade_out_seconds(track_number(MusicTrack::Victory)), 0.25f);
    EXPECT_FLOAT_EQ(fade_out_seconds(track_number(MusicTrack::Trilho)), 1.5f);
    EXPECT_FLOAT_EQ(fade_out_seconds(track_number(MusicTrack::Menu)), 0.8f);
}

class MusicApp : public ::testing::Test {
  protected:
    // The default argument lets the test framework build the fixture without arguments, while a
    // derived fixture can pass another volume. The setting and the app state are in place before a
    // test runs its first frame.
    explicit MusicApp(uint8_t music_volume = 6) {
        auto& s = a.app.world().resource_mut<settings::Settings>().bypass();
        s.music_volume = music_volume;
        a.app.insert_resource(dunavrel_engine::State<common::AppState>{common::AppState::InMatch});
    }
    void match(core::GameState g) { a.app.insert_resource(session::Match{std::move(g), {}}); }
    // Lists each music player with its sink's volume. Two can be present while one track fades
    // into another, and -1 marks a player without a sink, which no real volume could be confused
    // with.
    std::vector<std::pair<uint8_t, float>> players() {
        std::vector<std::pair<uint8_t, float>> out;
        for (auto [e, p] : a.app.world().query<const MusicPlayer>()) {
            const auto* sink = a.app.world().get<ea::AudioSink>(e);
            out.emplace_back(p.track, sink != nullptr ? sink->volume : -1.0f);
        }
        return out;
    }
    testing::AudioApp a;
};

TEST_F(MusicApp, ArenaTrackFadesInAndVictoryGivesWayToResultados) {
    match(match_of(core::Mode::Classic, core::ClassicState{}));
    a.frames(2);
    auto now = players();
    ASSERT_EQ(now.size(), 1u);
    EXPECT_EQ(now[0].first, track_number(MusicTrack::Galeria));
    // Long enough for the fade-in to finish, so the volume can be compared with the full gain.
    a.frames(70);
    now = players();
    ASSERT_EQ(now.size(), 1u);
    EXPECT_NEAR(now[0].second, 0.6f * 0.7f, 1e-5f);
    EXPECT_GT(a.app.world().resource<Playlist>().elapsed, 1.0f);

    auto& heard = a.app.world().resource_mut<session::Match>().bypass();
    heard.game.phase = MatchPhase::match_over({});
    // The steps go up along with the phase, so the change reads as the same match ending and not
    // as a restart.
    heard.game.steps += 10;
    a.frames(30);
    bool victory = false;
    // The old track may still be fading out at this point, so the jingle is searched for among the
    // players instead of being expected alone.
    for (auto [e, p] : a.app.world().query<const MusicPlayer>())
        if (p.track == track_number(MusicTrack::Victory)) {
            victory = true;
            // The jingle's sound ends.
            if (auto sink = a.app.world().get_mut<ea::AudioSink>(e)) sink->finished = true;
        }
    ASSERT_TRUE(victory);
    a.frames(2);
    EXPECT_TRUE(a.app.world().resource<MatchMusic>().jingle_done);
    // Gives the jingle's player time to go and the results music time to be the one left.
    a.frames(120);
    now = players();
    ASSERT_EQ(now.size(), 1u);
    EXPECT_EQ(now[0].first, track_number(MusicTrack::Resultados));
}

class SilentMusicApp : public MusicApp {
  protected:
    SilentMusicApp() : MusicApp(0) {}
};

TEST_F(SilentMusicApp, VolumeZeroIsSilentWhileThePlaylistRuns) {
    match(match_of(core::Mode::Paint, core::PaintState{}));
    a.frames(90);
    const auto now = players();
    ASSERT_EQ(now.size(), 1u);
    EXPECT_EQ(now[0].first, track_number(MusicTrack::TintaFresca));
    // Exactly 0 and not -1: the player has a sink and runs silently, so the playlist's time goes
    // on counting.
    EXPECT_EQ(now[0].second, 0.0f);
    EXPECT_GT(a.app.world().resource<Playlist>().elapsed, 1.0f);
}

}  // namespace
}  // namespace dunavrel_client::audio
