// Match event sounds, voices and ambience, from scripted match states and a manual clock.
#include "client/src/match/audio/events.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "client/src/match/audio/ambience.hpp"
#include "core/src/state/game_map.hpp"

namespace dunavrel_client::audio {
namespace {

namespace core = dunavrel_core;
using core::EventKind;
using core::GameEvent;
using enum sound_data::Sfx;

// Feeds hand-built match states and events to the audio functions and checks which sounds, voices,
// volumes and pitches come out. No simulation or real clock runs: a test sets positions, ticks,
// steps and phase itself and passes the time as a number. What carries over between calls is the
// small state struct of each function, so a test reuses one struct to see rotation, cooldowns and
// one-time warnings, and takes a fresh one where cases must not affect each other. Sound effects
// come back in three lists: plain, pitched, and placed with a volume and a pan.
core::GameState match_of(core::ModeState state) {
    core::GameState g;
    // The mode is read from the variant before the next line moves it away; swapping the two would
    // read a moved-from state.
    g.mode = core::mode_of(state);
    g.mode_state = std::move(state);
    g.players.resize(8);
    for (auto& p : g.players) p.x = p.y = 5 * 256 + 128;
    g.rules.time_secs = 120;
    g.phase = core::MatchPhase::playing();
    return g;
}

// Positions count 256 units to a cell, and 128 more puts the player at the centre: cell 10 becomes
// 10 * 256 + 128 = 2688.
void at_cell(core::GameState& g, size_t p, int32_t x, int32_t y) {
    g.players[p].x = x * 256 + 128;
    g.players[p].y = y * 256 + 128;
}

// The output is new for each call, so a result holds just the sounds of that call, while st
// carries the history on to the next one. The default seat listens as player 0, which is why the
// placement tests move that player.
SfxOut sounds(EventSoundState& st, const core::GameState* g, std::vector<GameEvent> events,
              float now, inputs::Seat seat = {}) {
    SfxOut out;
    event_sounds(st, g, events, seat, now, {}, out);
    return out;
}

TEST(EventSounds, TableOfKindsPayloadsAndMatches) {
    struct Case {
        const char* name;
        GameEvent event;
        core::ModeState state;
        std::vector<Sfx> plain;
    };
    // Several events appear twice with only the mode or one payload value changed, such as gas
    // inside and outside the campaign, to show which of the two decides the sound. An empty list
    // means the event must make no sound here.
    const Case cases[] = {
        {"bomb placed",
         GameEvent::at(EventKind::BombPlaced, 1, 1),
         core::ClassicState{},
         {Dynamite}},
        {"item picked",
         GameEvent::item_picked(0, core::ItemKind::BombUp),
         core::ClassicState{},
         {Item}},
        {"curse item is silent",
         GameEvent::item_picked(0, core::ItemKind::Curse),
         core::ClassicState{},
         {}},
        {"life item",
         GameEvent::item_picked(0, core::ItemKind::Life),
         core::ClassicState{},
         {Life}},
        {"key item", GameEvent::item_picked(0, core::ItemKind::Key), core::ClassicState{}, {Key}},
        {"sample item",
         GameEvent::item_picked(0, core::ItemKind::Sample),
         core::ClassicState{},
         {KovarnSample}},
        {"pickaxe hit", GameEvent::pickaxe_hit(0, 1, 1, false), core::ClassicState{}, {Pickaxe}},
        {"pickaxe done", GameEvent::pickaxe_hit(0, 1, 1, true), core::ClassicState{}, {}},
        {"scored", GameEvent::scored(0, 3), core::DeathmatchState{}, {Point}},
        {"scored nothing", GameEvent::scored(0, -1), core::DeathmatchState{}, {SelfKo}},
        {"round won",
         GameEvent::round_over(core::OptSlot::some(1)),
         core::ClassicState{},
         {RoundWin}},
        {"round drawn", GameEvent::round_over(core::OptSlot::none()), core::ClassicState{}, {Draw}},
        {"gas outside the campaign",
         GameEvent::unit(EventKind::GasAdvancing),
         core::BattleRoyaleState{},
         {Alarm}},
        {"gas in the campaign",
         GameEvent::unit(EventKind::GasAdvancing),
         core::LevelState{},
         {GasAdvancing}},
        {"deposit outside the campaign", GameEvent::deposit_done(0, 2), core::GoldRushState{}, {}},
        {"deposit in the campaign", GameEvent::deposit_done(0, 2), core::LevelState{}, {CartLevel}},
        {"level failed without a level",
         GameEvent::unit(EventKind::LevelFailed),
         core::LevelState{},
         {OutOfLives}},
        {"switch on", GameEvent::switch_hit(1, 1, true), core::LevelState{}, {SwitchOn}},
        {"switch off", GameEvent::switch_hit(1, 1, false), core::LevelState{}, {SwitchOff}},
        {"boss cue without a visual",
         GameEvent::boss_cue(core::BossKind{}, 3, 1, 1),
         core::LevelState{},
         {}},
        {"match over is silent",
         GameEvent::match_over(core::OptSlot::some(0)),
         core::ClassicState{},
         {}},
        {"overtime", GameEvent::unit(EventKind::Overtime), core::DeathmatchState{}, {Alarm}},
    };
    for (const Case& c : cases) {
        // A fresh state for each case keeps the blast history and cooldowns of one row from
        // changing the next, so rows can be added or reordered freely.
        EventSoundState st;
        const core::GameState g = match_of(c.state);
        const SfxOut out = sounds(st, &g, {c.event}, 10.0f);
        std::vector<Sfx> got;
        for (const PlaySfx& m : out.plain) got.push_back(m.sound);
        EXPECT_EQ(got, c.plain) << c.name;
        // This holds for the battle royale row too: its gas alarm names no cell or player to place
        // it by.
        EXPECT_TRUE(out.placed.empty()) << c.name;
    }
}

TEST(EventSounds, BlastsRotateRiseAndChainIntoABoom) {
    EventSoundState st;
    const core::GameState g = match_of(core::ClassicState{});
    const GameEvent blast = GameEvent::at(EventKind::Explosion, 3, 3);
    // Two blasts in one call both play the first sound at normal pitch. The rotation and the rise
    // show from the next call on.
    auto a = sounds(st, &g, {blast, blast}, 20.0f);
    ASSERT_EQ(a.plain.size(), 2u);
    EXPECT_EQ(a.plain[0].sound, Explosion);
    auto b = sounds(st, &g, {blast}, 20.1f);
    ASSERT_EQ(b.pitched.size(), 1u);
    EXPECT_EQ(b.pitched[0].sound, Explosion2);
    // Two blasts came shortly before, so the pitch rises by two semitones: 2^(2/12), about 1.12.
    EXPECT_FLOAT_EQ(b.pitched[0].pitch, std::pow(2.0f, 2.0f / 12.0f));
    // Three recent blasts: the chain boom, then not again within 0.9 s.
    ASSERT_FALSE(a.plain.empty());
    EXPECT_EQ(a.plain.back().sound, Explosion);
    EXPECT_EQ(b.plain.size(), 1u);
    // The two blasts at 20.0 and this one at 20.1 make three, which sets off the boom beside the
    // blast's own pitched sound.
    EXPECT_EQ(b.plain[0].sound, ChainReaction);
    auto c = sounds(st, &g, {blast}, 20.2f);
    EXPECT_EQ(c.pitched[0].sound, Explosion3);
    EXPECT_TRUE(c.plain.empty());
    // A full second after the last blast the rise is gone, so the sound is plain again, and the
    // rotation of three has come round to the first.
    auto d = sounds(st, &g, {blast}, 21.2f);
    EXPECT_EQ(d.plain[0].sound, Explosion);
}

TEST(EventSounds, PlacementInBattleRoyale) {
    EventSoundState st;
    core::GameState g = match_of(core::BattleRoyaleState{});
    at_cell(g, 0, 10, 10);
    // Cell 21 is 11 columns right of the listener. Two columns give a pan of 0.2 and three give
    // 0.3, so 11 would pass 1 and is held there.
    auto kick = sounds(st, &g, {GameEvent::at(EventKind::BombKicked, 21, 10)}, 30.0f);
    ASSERT_EQ(kick.placed.size(), 1u);
    EXPECT_FLOAT_EQ(kick.placed[0].pan, 1.0f);
    // Volume falls with the square of the distance left within a reach of 13 cells: (13 - 11) /
    // 13, squared, is about 0.024.
    EXPECT_FLOAT_EQ(kick.placed[0].volume, (2.0f / 13.0f) * (2.0f / 13.0f));
    // Explosions carry further, up to 31 cells. Row 41 is exactly 31 rows away and so silent.
    auto far = sounds(st, &g, {GameEvent::at(EventKind::Explosion, 10, 41)}, 30.0f);
    EXPECT_TRUE(far.placed.empty() && far.plain.empty() && far.pitched.empty());
    // A blast too far away to hear must not count towards the rise or the chain boom of nearer
    // ones.
    EXPECT_TRUE(st.recent_blasts.empty());
    // One row closer leaves (31 - 30) / 31, squared, about 0.001: barely audible, but still sent.
    // The tolerance is tiny to suit so small a number.
    auto near = sounds(st, &g, {GameEvent::at(EventKind::Explosion, 10, 40)}, 30.0f);
    ASSERT_EQ(near.placed.size(), 1u);
    EXPECT_NEAR(near.placed[0].volume, (1.0f / 31.0f) * (1.0f / 31.0f), 1e-8f);
    // Kinds past 53 go plain even here.
    auto plain = sounds(st, &g, {GameEvent::unit(EventKind::LevelCleared)}, 30.0f);
    EXPECT_EQ(plain.plain.size(), 1u);
}

// Where a sound comes from follows the core's event table: a kind's cell, else its player's;
// the calls everyone hears stay plain even when they name a far player.
TEST(EventSounds, BattleRoyalePlacesByTheCellOrThePlayerAnEventCarries) {
    EventSoundState st;
    core::GameState g = match_of(core::BattleRoyaleState{});
    at_cell(g, 0, 10, 10);
    // Player 1 stands 30 columns and 30 rows away, so a sound placed at this player's cell is
    // dropped. That makes silence the sign that the player's position was used.
    at_cell(g, 1, 40, 40);
    auto died = sounds(st, &g, {GameEvent::player_died(1, core::DeathCause{})}, 30.0f);
    EXPECT_TRUE(died.placed.empty() && died.plain.empty());
    auto calls = sounds(st, &g,
                        {GameEvent::of_player(EventKind::Paused, 1), GameEvent::multi_kill(1, 2),
                         GameEvent::of_player(EventKind::PlayerRespawned, 1)},
                        30.0f);
    // All three calls name the far player, yet none is dropped or placed.
    EXPECT_EQ(calls.plain.size(), 3u);
    EXPECT_TRUE(calls.placed.empty());
    // The pickaxe's cell counts, not its far player's.
    auto pick = sounds(st, &g, {GameEvent::pickaxe_hit(1, 12, 10, false)}, 30.0f);
    ASSERT_EQ(pick.placed.size(), 1u);
    // Column 12 is two right of the listener's column 10, hence 0.2.
    EXPECT_FLOAT_EQ(pick.placed[0].pan, 0.2f);
}

TEST(EventSounds, GoldPitchesByBagAndRun) {
    EventSoundState st;
    const core::GameState g = match_of(core::GoldRushState{});
    auto full = sounds(st, &g, {GameEvent::gold_picked(0, 1, 10)}, 1.0f);
    ASSERT_EQ(full.pitched.size(), 1u);
    // The pitch rises one semitone for each piece in the bag after the first: a bag of 10 gives 9
    // semitones, about 1.68, and a bag of 1 gives the normal pitch. The tenth piece also adds the
    // full-bag sound.
    EXPECT_FLOAT_EQ(full.pitched[0].pitch, std::pow(2.0f, 9.0f / 12.0f));
    ASSERT_EQ(full.plain.size(), 1u);
    EXPECT_EQ(full.plain[0].sound, FullBag);
    auto one = sounds(st, &g, {GameEvent::gold_picked(0, 1, 1)}, 1.0f);
    EXPECT_FLOAT_EQ(one.pitched[0].pitch, 1.0f);
    // A run of 0 must sound like a run of 1 and not drop below the normal pitch.
    for (uint8_t run : {0, 1})
        EXPECT_FLOAT_EQ(sounds(st, &g, {GameEvent::gold_banked(0, run)}, 1.0f).pitched[0].pitch,
                        1.0f);
    EXPECT_FLOAT_EQ(sounds(st, &g, {GameEvent::gold_banked(0, 12)}, 1.0f).pitched[0].pitch,
                    std::pow(2.0f, 16.0f / 12.0f));
}

TEST(EventSounds, CountdownBeepsThreeTimesAndTheWarningOnceInTimedModes) {
    EventSoundState st;
    core::GameState g = match_of(core::ClassicState{});
    int beeps = 0;
    // The phase counts down one tick per call, 180 ticks being three seconds, while the time
    // passed in stays at 1.0. The beeps therefore have to come from the phase and not from the
    // clock.
    for (int t = 180; t >= 1; --t) {
        g.phase = core::MatchPhase::countdown(static_cast<uint16_t>(t));
        for (const auto& m : sounds(st, &g, {}, 1.0f).plain) beeps += m.sound == Countdown;
    }
    EXPECT_EQ(beeps, 3);
    for (core::ModeState mode :
         {core::ModeState{core::ClassicState{}}, core::ModeState{core::DeathmatchState{}},
          core::ModeState{core::GoldRushState{}}, core::ModeState{core::PaintState{}},
          core::ModeState{core::BattleRoyaleState{}}}) {
        EventSoundState w;
        core::GameState m = match_of(mode);
        int warnings = 0;
        // With 120 s on the clock the match ends at tick 7200. These ticks run from 6000, 20 s
        // before the end, to 6899, just over 5 s before it, and the warning must sound once in
        // that whole stretch.
        for (uint32_t tick = 100 * 60; tick < 115 * 60; ++tick) {
            m.tick = tick;
            for (const auto& s : sounds(w, &m, {}, 1.0f).plain) warnings += s.sound == Alarm;
        }
        // Classic and battle royale run through the same ticks with the same time rule, so the
        // mode alone keeps them silent.
        const bool timed = m.mode == core::Mode::Deathmatch || m.mode == core::Mode::GoldRush ||
                           m.mode == core::Mode::Paint;
        EXPECT_EQ(warnings, timed ? 1 : 0) << static_cast<int>(m.mode);
    }
}

TEST(EventSynth, RemarksWaitForOtherVoicesAndEachPlayer) {
    EventSynthState st;
    core::GameState g = match_of(core::ClassicState{});
    // Player i has race i, so the race in a voice also tells which player spoke, and last_by can
    // be indexed by it.
    const std::vector<uint8_t> races = {0, 1, 2, 3};
    const GameEvent thrown = GameEvent::of_player(EventKind::BombThrown, 1);
    // Find remarks at every chance over time; check the timers hold between them.
    float last_any = -100.0f;
    std::array<float, 8> last_by{};
    // Starting far in the past lets the first remark pass both gap checks.
    last_by.fill(-100.0f);
    int remarks = 0;
    // 6000 frames of 0.05 s cover 300 s. Both throws of an odd frame belong to player 1; an even
    // frame has one from player 0 and one from player 1.
    for (int frame = 0; frame < 6000; ++frame) {
        const float now = static_cast<float>(frame) * 0.05f;
        SynthOut out;
        const GameEvent e =
            GameEvent::of_player(EventKind::BombThrown, static_cast<uint8_t>(frame % 2));
        event_synth(st, g, std::vector{e, thrown}, races, {}, {}, now, out);
        for (const PlayVoice& v : out.voices) {
            ASSERT_EQ(v.line, VoiceLine::Remark);
            EXPECT_GE(now - last_any, 4.5f);
            EXPECT_GE(now - last_by[v.race], 8.0f);
            last_any = now;
            last_by[v.race] = now;
            ++remarks;
        }
    }
    // Without this the gap checks above would pass even if nobody ever spoke. The 4.5 s gap allows
    // about 66 remarks in 300 s, so 10 leaves wide room for chance.
    EXPECT_GT(remarks, 10);
    SynthOut win;
    event_synth(st, g, std::vector{GameEvent::round_over(core::OptSlot::some(2))}, races, {}, {},
                1000.0f, win);
    // At 1000 s the last remark is some 700 s past, so no waiting time can hold back the victory
    // line.
    ASSERT_EQ(win.voices.size(), 1u);
    EXPECT_EQ(win.voices[0].race, 2);
    EXPECT_EQ(win.voices[0].line, VoiceLine::Victory);
}

TEST(ZoneSounds, GasEveryIntervalAtTheListenersSide) {
    core::BattleRoyaleState br;
    // The zone lies in the top left corner, and both living players stand at column 5 or beyond,
    // outside it and so in the gas.
    br.zone_rects = {{0, 0, 3, 3}};
    core::GameState g = match_of(br);
    g.width = 30;
    g.height = 30;
    at_cell(g, 3, 5, 5);
    at_cell(g, 7, 8, 5);
    // With the others dead, player 7 is the one cougher besides the listener, so the times
    // collected below belong to a single source.
    for (size_t i = 0; i < g.players.size(); ++i)
        if (i != 3 && i != 7) g.players[i].alive = false;
    ZoneSoundState st;
    const inputs::ViewRect view{0.0f, 0.0f, 15.0f, 13.0f};
    std::vector<float> times;
    for (int frame = 0; frame < 240; ++frame) {
        const float now = 10.0f + static_cast<float>(frame) / 60.0f;
        std::vector<PlaySfxAt> out;
        zone_sounds(st, &g, {3, std::nullopt}, view, now, out);
        for (const PlaySfxAt& m : out) {
            if (m.pan == 0.0f) continue;  // the listener's own cough
            EXPECT_EQ(m.sound, Cough);
            // Player 7 is three columns right of the listener: (13 - 3) / 13, squared, for the
            // volume and 0.3 for the pan.
            EXPECT_FLOAT_EQ(m.volume, (10.0f / 13.0f) * (10.0f / 13.0f));
            EXPECT_FLOAT_EQ(m.pan, 0.3f);
            times.push_back(now);
        }
    }
    ASSERT_GE(times.size(), 2u);
    // A cough can start only on a frame, so the gap may miss 1.66 s by up to one frame. The 240
    // frames last 4 s, enough for two coughs.
    EXPECT_NEAR(times[1] - times[0], 1.66f, 1.0f / 60.0f + 1e-4f);
}

TEST(WaterSounds, SplashEveryFourteenStepsNoneInBattleRoyale) {
    for (core::ModeState mode :
         {core::ModeState{core::ClassicState{}}, core::ModeState{core::BattleRoyaleState{}}}) {
        core::GameState g = match_of(mode);
        g.arena = core::ArenaIndex::Alagada;
        // Find a water cell of the arena.
        std::optional<std::pair<int, int>> water;
        for (int y = 0; y < 13 && !water; ++y)
            for (int x = 0; x < 15 && !water; ++x)
                if (auto f = core::map_cell_at(g, x, y); f && f->tag == core::FeatureTag::Water)
                    water = {x, y};
        if (std::holds_alternative<core::ClassicState>(mode)) {
            ASSERT_TRUE(water.has_value());
        }
        // The battle royale state is not required to find water here, so it takes some cell to
        // stand on; no splash is expected of it either way.
        if (!water) water = {1, 1};
        at_cell(g, 0, water->first, water->second);
        g.players[0].moved = true;
        WaterSoundState st;
        int splashes = 0;
        for (uint32_t step = 1; step <= 29; ++step) {
            g.steps = step;
            std::vector<PlaySfxAt> out;
            water_sounds(st, &g, {0, std::nullopt}, out);
            splashes += static_cast<int>(out.size());
        }
        // The first step in water splashes at once and then every fourteenth: steps 1, 15 and 29
        // make three.
        EXPECT_EQ(splashes, std::holds_alternative<core::ClassicState>(mode) ? 3 : 0);
    }
}

}  // namespace
}  // namespace dunavrel_client::audio
