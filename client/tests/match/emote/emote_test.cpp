// The emotes: how a balloon pops and which picture it shows, when balloons fade, where they
// stand, whose relayed emotes show, and frame scripts of the taunt wheel, the emote buttons, the
// cooldown, the balloons and the wheel icons through a headless app.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "client/src/base/assets/assets.hpp"
#include "client/src/base/common/common.hpp"
#include "client/src/base/settings/settings.hpp"
#include "client/src/link/remote_pad/remote_pad.hpp"
#include "client/src/match/audio/audio.hpp"
#include "client/src/match/emote/emote.hpp"
#include "client/src/match/input/input.hpp"
#include "client/src/match/session/session.hpp"
#include "client/tests/support/playing_game.hpp"
#include "core/src/state/new_game.hpp"
#include "engine/src/app/plugins.hpp"
#include "engine/src/app/state.hpp"
#include "engine/src/app/time.hpp"
#include "engine/src/input/input_plugin.hpp"
#include "engine/src/input/keyboard.hpp"
#include "engine/src/render/sprite.hpp"
#include "engine/src/transform/transform.hpp"

namespace dunavrel_client::emote {
namespace {

namespace engine = dunavrel_engine;
namespace core = dunavrel_core;
using common::AppState;
using engine::input::KeyCode;
using engine::transform::Transform;
using engine::transform::Visibility;

// Catalogue rows of the emotes the scripts fire.
constexpr std::size_t OI = 75, BOA = 76, OPS = 77, GG = 78, ZZZ = 86;

TEST(Balloons, PopInHoldAndPopOut) {
    struct Case {
        std::string name;
        float age;
        std::optional<float> scale;  // none: hidden
    };
    // The pop-out points lie on a straight line from scale 1 at 1.32 s to 0 at 1.5 s: at 1.4 s,
    // 0.1 s of the 0.18 s remain, and 0.1 / 0.18 = 0.556. The end itself is exclusive, as 1.5 s
    // already gives no look at all.
    const std::vector<Case> cases = {
        {"starts small", 0.0f, 0.2f},
        {"rising", 0.035f, 0.93f},
        {"overshoots near its top", 0.074f, 1.14f},
        {"comes back", 0.1f, 1.09f},
        {"settles", 0.14f, 1.0f},
        {"holds", 0.5f, 1.0f},
        {"holds up to the pop-out", 1.32f, 1.0f},
        {"shrinks", 1.4f, 0.556f},
        {"gone at its end", 1.5f, std::nullopt},
        {"gone after", 2.0f, std::nullopt},
        {"not yet started", -0.01f, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto look = balloon_look(GG, c.age);
        // Must come before the comparison below: once both sides agree on having a value, c.scale
        // can be dereferenced whenever look is set.
        ASSERT_EQ(look.has_value(), c.scale.has_value());
        if (look) {
            EXPECT_NEAR(look->scale, *c.scale, 0.005f);
        }
    }
}

// The picture follows from whole fifths of a second: an even count shows the first, an odd one the
// second. At 0.41 s two fifths have passed, so the first is back.
TEST(Balloons, TwoPicturesAlternateEveryFifthOfASecond) {
    struct Case {
        std::string name;
        std::size_t row;
        float age;
        uint64_t sprite;
    };
    const uint64_t first = assets::EMOTE_BALLOONS[0];
    // A sprite is the first one plus twice the emote's number plus 0 or 1. The number isn't simply
    // the row less 75: row 102 at 0.3 s gives 27 = 2 * 13 + 1, emote 13. Rows that hold no emote
    // fall back to emote 0 but still alternate, hence first + 1 for row 300 at 0.3 s.
    const std::vector<Case> cases = {
        {"the first picture of emote_oi", OI, 0.0f, first},
        {"still the first at 0.19 s", OI, 0.19f, first},
        {"the second from 0.2 s", OI, 0.21f, first + 1},
        {"the first again from 0.4 s", OI, 0.41f, first},
        {"emote_gg is emote 3", GG, 0.1f, first + 6},
        {"emote_gg's second", GG, 0.3f, first + 7},
        {"emote_trilha_liga is the last", 102, 0.3f, first + 27},
        {"a row that is no emote shows the first", 0, 0.1f, first},
        {"a row past the catalogue shows the first", 300, 0.3f, first + 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto look = balloon_look(c.row, c.age);
        ASSERT_TRUE(look.has_value());
        EXPECT_EQ(look->sprite, c.sprite);
    }
}

TEST(Balloons, HalfOpacityInTenseMoments) {
    struct Case {
        std::string name;
        core::Mode mode;
        uint32_t secs_left;
        bool tense;
    };
    // The threshold depends on the mode and includes its own second: paint turns tense at 10 s and
    // gold rush already at 30 s.
    const std::vector<Case> cases = {
        {"paint with 11 s left", core::Mode::Paint, 11, false},
        {"paint with 10 s left", core::Mode::Paint, 10, true},
        {"deathmatch with 3 s left", core::Mode::Deathmatch, 3, true},
        {"classic with 5 s left, no sudden death yet", core::Mode::Classic, 5, false},
        {"gold rush in its last 30 s", core::Mode::GoldRush, 30, true},
        {"gold rush with 31 s left", core::Mode::GoldRush, 31, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        core::GameState g = testing::playing_game(c.mode);
        // Sudden death is switched off so that the classic case is judged by its clock alone.
        g.rules.sudden_death = false;
        g.rules.time_secs = 120;
        const uint32_t limit = g.time_limit_ticks();
        // The game runs 60 ticks a second, so 10 s left means 600 ticks short of the limit.
        g.tick = limit - c.secs_left * 60;
        EXPECT_EQ(tense_moment(g), c.tense);
    }
    // The tick is left as playing_game set it, so here the phase has to make the moment tense by
    // itself.
    core::GameState over = testing::playing_game(core::Mode::Deathmatch);
    over.rules.time_secs = 120;
    over.phase = core::MatchPhase::overtime();
    EXPECT_TRUE(tense_moment(over)) << "overtime";
}

// A world unit is 16 fixed steps and y is flipped: x is 896 / 16 = 56, and y is -1408 / 16 = -88,
// from which the anchor sits 4 units lower at -92.
TEST(Balloons, TheAnchorStandsOverTheDrawnMiner) {
    struct Case {
        std::string name;
        std::function<void(core::PlayerState&, session::Interp&)> set;
        std::optional<std::array<float, 2>> anchor;
    };
    // Player 1 stands at the middle of cell (3, 5): fixed (896, 1408).
    const std::vector<Case> cases = {
        {"at rest", [](auto&, auto&) {}, std::array<float, 2>{56.0f, -92.0f}},
        {"half way from the cell to its left",
         [](core::PlayerState&, session::Interp& in) {
             // The previous position is half a cell to the left. Half way between 768 and 896 is
             // 832, and 832 / 16 = 52.
             in.players[1] = {896 - 128, 1408};
             in.alpha = 0.5f;
         },
         std::array<float, 2>{52.0f, -92.0f}},
        {"a jump of a whole cell is drawn at once",
         [](core::PlayerState&, session::Interp& in) {
             // A whole cell in one tick is treated as a jump and isn't blended. Blending would
             // have put the anchor at 768 / 16 = 48 instead of 56 with alpha at 1/2 cell back, so
             // the expected 56 shows the current position is used.
             in.players[1] = {896 - 256, 1408};
             in.alpha = 0.5f;
         },
         std::array<float, 2>{56.0f, -92.0f}},
        {"snapped to quarter units", [](core::PlayerState& p, auto&) { p.x = 901; },
         std::array<float, 2>{56.25f, -92.0f}},
        {"raised by 24 in the middle of a two-cell hop",
         [](core::PlayerState& p, auto&) {
             // With one of two cells left to fly and no progress into it, the miner is at the
             // middle of the hop, where the lift is 24 units: -92 + 24 = -68.
             p.ground = core::Ground::Launched;
             p.ride.fly_len = 2;
             p.ride.fly_left = 1;
             p.ride.progress = 0;
         },
         std::array<float, 2>{56.0f, -68.0f}},
        {"none when dead", [](core::PlayerState& p, auto&) { p.alive = false; }, std::nullopt},
        {"none off the board", [](core::PlayerState& p, auto&) { p.x = -1'000'000; }, std::nullopt},
        {"none inside a cage that has not moved",
         [](core::PlayerState& p, auto&) {
             // The cage case turns on ride_a: at 0 the miner has no anchor, while the next case
             // has the same ground with ride_a at 10 and gets one.
             p.ground = core::Ground::InCage;
             p.ride.ride_a = 0;
         },
         std::nullopt},
        {"shown in a riding cage",
         [](core::PlayerState& p, auto&) {
             p.ground = core::Ground::InCage;
             p.ride.ride_a = 10;
         },
         std::array<float, 2>{56.0f, -92.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own game and Interp, so what one setter changes can't reach the next
        // case.
        core::GameState g = testing::playing_game(core::Mode::Classic);
        g.players[1].x = 896;
        g.players[1].y = 1408;
        session::Interp in;
        in.players.assign(4, {0, 0});
        // The previous position equals the current one by default, so a case that leaves Interp
        // alone shows no movement from blending.
        in.players[1] = {896, 1408};
        c.set(g.players[1], in);
        EXPECT_EQ(emote_anchor_position(g, in, 1), c.anchor);
    }
    // Index 4 is one past the last player, and the Interp is empty too. The answer has to be none
    // rather than a read beyond either list.
    EXPECT_EQ(emote_anchor_position(testing::playing_game(core::Mode::Classic), {}, 4),
              std::nullopt)
        << "a player past the list";
}

TEST(RelayedEmotes, TheEmotesFromSettingFilters) {
    struct Case {
        std::string name;
        RelayedFrom filter;
        uint8_t seat;
        bool shows;
    };
    // Indexed by seat. Seat 2 has no name, which a friends filter can't match and so hides.
    const std::vector<std::optional<std::string>> names = {"Me", "Ana", std::nullopt, "Bia"};
    const std::vector<std::string> friends = {"ANA", "carla"};
    using settings::EmotesFrom;
    // The filter holds one's own seat, the setting, the names by seat and the friends list. No own
    // seat means a local match, where the setting is ignored. One's own seat passes before names
    // or friends are looked at, so it shows even under None or with no friends list. A friends
    // list that hasn't arrived hides the others, just as a list without their name does.
    const std::vector<Case> cases = {
        {"a local match shows everything", {std::nullopt, EmotesFrom::None, {}, {}}, 2, true},
        {"all", {0, EmotesFrom::All, names, std::nullopt}, 3, true},
        {"none hides the others", {0, EmotesFrom::None, names, friends}, 1, false},
        {"none still shows one's own", {0, EmotesFrom::None, names, friends}, 0, true},
        {"a friend by name, whatever the case", {0, EmotesFrom::Friends, names, friends}, 1, true},
        {"not a friend", {0, EmotesFrom::Friends, names, friends}, 3, false},
        {"a friend before the list arrived",
         {0, EmotesFrom::Friends, names, std::nullopt},
         1,
         false},
        {"a seat without a name", {0, EmotesFrom::Friends, names, friends}, 2, false},
        {"a seat past the names", {0, EmotesFrom::Friends, names, friends}, 9, false},
        {"friends still shows one's own", {0, EmotesFrom::Friends, names, {}}, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(shows_relayed_emote(c.filter, c.seat), c.shows);
    }
}

// What reached the audio module.
struct Heard {
    // Holds emote numbers, counted from 0, not catalogue rows: emote_oi is 0 here and 75 as a row.
    std::vector<uint64_t> sfx;
    std::vector<audio::PlayVoice> voices;
};
// Appends on every frame, so the counts grow over a script until clear_heard empties them. It runs
// in Last to catch what was sent earlier in the same frame.
void hear(engine::SystemCtx& ctx) {
    auto heard = ctx.resource_mut<Heard>();
    for (const audio::PlayEmoteSfx& m : ctx.read<audio::PlayEmoteSfx>())
        heard->sfx.push_back(m.emote);
    for (const audio::PlayVoice& m : ctx.read<audio::PlayVoice>()) heard->voices.push_back(m);
}

// The emote module in a headless app with the keyboard, a running match and a clock the
// script sets.
struct EmoteApp : ::testing::Test {
    EmoteApp() {
        app.add_plugins<&engine::headless_plugins, &engine::input::input_plugin>();
        app.init_state(AppState::Menu);
        engine::World& w = world();
        // No render plugin is added in this fixture, so the stores for images and atlas layouts
        // are put in by hand, ahead of the assets that use them.
        w.init_resource<engine::render::Assets<engine::render::Image>>();
        w.init_resource<engine::render::Assets<engine::render::AtlasLayout>>();
        assets::start_game_assets(w);
        w.insert_resource(settings::default_settings());
        w.insert_resource(input::TouchPad{});
        // The audio plugin isn't added either, so its two message types are registered here for
        // the emote module to send and hear to read.
        app.add_message<audio::PlayEmoteSfx>();
        app.add_message<audio::PlayVoice>();
        app.insert_resource(Heard{});
        app.add_systems(engine::Last, engine::system<&hear>());
        app.add_plugins<&plugin>();
        // One frame in the menu gets the app's first update out of the way before a script begins.
        frame();
    }
    engine::World& world() { return app.world(); }
    // local lists the player driven by each local slot: {0, 1} gives slot 1 to player 1, and {2}
    // gives slot 0 to player 2. The match goes in before the state is set, so it is already there
    // when InMatch is entered during the frame.
    void enter(core::GameState game, std::vector<uint8_t> local = {0},
               std::optional<session::OnlineSeat> online = std::nullopt) {
        world().insert_resource(session::Match{std::move(game), std::move(local), online});
        world().resource_mut<engine::NextState<AppState>>()->set(AppState::InMatch);
        frame();
    }
    // Hands out the live match, so a script can kill a player or change the phase directly and the
    // next frame sees it.
    session::Match& match() { return *world().resource_mut<session::Match>(); }
    // One frame of 1/60 s with these keys pressed first and those released.
    void frame(std::vector<KeyCode> down = {}, std::vector<KeyCode> up = {}) {
        // A key stays down over later frames until a script lists it in up, which is how one taunt
        // hold spans several calls.
        for (const KeyCode k : down) key(k, true);
        for (const KeyCode k : up) key(k, false);
        engine::update_by(app, std::chrono::microseconds(16'667));
    }
    // Lets the real-time clock run `secs` in one frame.
    void wait(float secs) {
        // No key events are sent, so keys held before the wait are still held after it.
        engine::update_by(app, std::chrono::microseconds(static_cast<int64_t>(secs * 1e6f)));
    }
    void key(KeyCode k, bool down) {
        // Goes in as a keyboard message, so the script's keys pass through the input plugin like
        // real ones and take effect on the next update.
        engine::input::KeyboardInput e;
        e.key_code = k;
        e.state = down ? engine::input::ButtonState::Pressed : engine::input::ButtonState::Released;
        world().send(e);
    }
    std::optional<std::size_t> balloon_row(std::size_t player) {
        // Looks up a player, not a local slot, and reads the stored balloon whether or not its
        // sprite is visible.
        const auto& b = world().resource<Balloons>().players[player];
        return b ? std::optional<std::size_t>(b->emote_row) : std::nullopt;
    }
    Heard heard() { return world().resource<Heard>(); }
    // Also drops the balloons, so a later balloon_row can't report an old one. Wheels are left
    // alone: the hold and the cooldown carry on across this call.
    void clear_heard() {
        *world().resource_mut<Heard>() = Heard{};
        world().resource_mut<Balloons>()->players = {};
    }
    // The same clock that last_emote_at is kept in, which lets scripts compare the two or set one
    // from the other.
    float now() { return engine::secs_f32(world().resource<engine::RealTime>().elapsed); }
    engine::App app;
};

// Player 0's keys: W up, D right, S down, A left, Q taunt; player 1: the arrows and right Ctrl.
constexpr KeyCode TAUNT = KeyCode::KeyQ;

TEST_F(EmoteApp, OneEmotePerHoldAndThreeSecondsBetweenEmotes) {
    enter(testing::playing_game(core::Mode::Deathmatch));
    frame({TAUNT});
    EXPECT_TRUE(world().resource<Wheels>().slots[0].taunt_held) << "the wheel opens";
    frame({KeyCode::KeyW});
    EXPECT_EQ(balloon_row(0), OI) << "up fires quick emote 0";
    ASSERT_EQ(heard().sfx, std::vector<uint64_t>{0});
    ASSERT_EQ(heard().voices.size(), 1u);
    EXPECT_EQ(heard().voices[0].race, 0);
    EXPECT_EQ(heard().voices[0].line, audio::VoiceLine::Emote);
    clear_heard();
    // Right is a fresh press while taunt is still down, so what stops it is the emote already
    // fired in this hold as well as the cooldown.
    frame({KeyCode::KeyD}, {KeyCode::KeyW});
    EXPECT_EQ(balloon_row(0), std::nullopt) << "right in the same hold does nothing";
    frame({}, {TAUNT, KeyCode::KeyD});
    EXPECT_FALSE(world().resource<Wheels>().slots[0].taunt_held);
    // The cooldown runs from the emote fired above. The short frames since then come on top, so
    // more than three seconds have passed.
    wait(3.0f);
    frame({TAUNT});
    frame({KeyCode::KeyD});
    EXPECT_EQ(balloon_row(0), BOA) << "release, hold again, right: quick emote 1";
    EXPECT_EQ(heard().sfx, std::vector<uint64_t>{1});
}

TEST_F(EmoteApp, ADirectionDuringTheCooldownConsumesTheHold) {
    enter(testing::playing_game(core::Mode::Deathmatch));
    frame({TAUNT});
    frame({KeyCode::KeyW});
    // Read after the frame that fired, when the clock still shows the time stored as
    // last_emote_at.
    const float fired = now();
    clear_heard();
    frame({}, {TAUNT, KeyCode::KeyW});
    // With the few frames around it this stays well under three seconds, so the next direction
    // falls inside the cooldown.
    wait(2.0f);
    frame({TAUNT});
    frame({KeyCode::KeyS});
    EXPECT_EQ(balloon_row(0), std::nullopt) << "2 s after the last emote nothing fires";
    EXPECT_TRUE(world().resource<Wheels>().slots[0].fired_this_hold);
    // A refused direction uses up the hold but must not restart the cooldown, or pressing too
    // early would push the next emote further away.
    EXPECT_EQ(world().resource<Wheels>().slots[0].last_emote_at, fired);
    // Now about 3.5 s after the emote, so the cooldown is over and the used hold is the one thing
    // left that can stop a direction.
    wait(1.5f);
    frame({KeyCode::KeyD}, {KeyCode::KeyS});
    EXPECT_EQ(balloon_row(0), std::nullopt) << "the hold stays consumed past the cooldown";
    frame({}, {TAUNT, KeyCode::KeyD});
    frame({TAUNT});
    frame({KeyCode::KeyS});
    EXPECT_EQ(balloon_row(0), OPS) << "a new hold fires";
    // Just one voice since clear_heard: the refused presses made no sound.
    EXPECT_TRUE(heard().voices.size() == 1u);
}

TEST_F(EmoteApp, QuickEmotesOfTheLocalSlots) {
    struct Case {
        std::string name;
        std::vector<std::string> equipped;
        std::size_t slot;  // local player slot
        KeyCode taunt, direction;
        std::optional<std::size_t> row;
    };
    const std::vector<std::string> none;
    const std::vector<std::string> two = {"emote_zzz", "emote_gg"};
    // Directions index the quick emotes clockwise from up: up 0, right 1, down 2, left 3. An empty
    // list means the four defaults, while a list of two leaves down and left without an emote. The
    // equipped list belongs to slot 0, so slot 1 keeps the defaults whatever it holds.
    const std::vector<Case> cases = {
        {"empty list, up", none, 0, TAUNT, KeyCode::KeyW, OI},
        {"empty list, right", none, 0, TAUNT, KeyCode::KeyD, BOA},
        {"empty list, down", none, 0, TAUNT, KeyCode::KeyS, OPS},
        {"empty list, left", none, 0, TAUNT, KeyCode::KeyA, GG},
        {"the equipped list, up", two, 0, TAUNT, KeyCode::KeyW, ZZZ},
        {"the equipped list, right", two, 0, TAUNT, KeyCode::KeyD, GG},
        {"past a two-emote list", two, 0, TAUNT, KeyCode::KeyS, std::nullopt},
        {"slot 1 keeps the defaults", two, 1, KeyCode::ControlRight, KeyCode::ArrowUp, OI},
        {"slot 1, left", two, 1, KeyCode::ControlRight, KeyCode::ArrowLeft, GG},
        {"an id that is no emote", {"capivara"}, 0, TAUNT, KeyCode::KeyW, std::nullopt},
        {"an unknown id", {"emote_nada"}, 0, TAUNT, KeyCode::KeyW, std::nullopt},
    };
    // One match serves all the cases, so each has to undo what the one before it left behind.
    enter(testing::playing_game(core::Mode::Deathmatch), {0, 1});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        world().resource_mut<settings::Settings>()->looks.emotes = c.equipped;
        clear_heard();
        // Lets the cooldown of the previous case run out. Without it an expected emote would be
        // refused for the wrong reason.
        wait(3.0f);
        frame({c.taunt});
        frame({c.direction});
        EXPECT_EQ(balloon_row(c.slot), c.row);
        // An id that gives no balloon must give no sound either.
        EXPECT_EQ(heard().sfx.size(), c.row ? 1u : 0u);
        // Letting go of taunt ends the hold, so the next case starts with a fresh one.
        frame({}, {c.taunt, c.direction});
    }
}

TEST_F(EmoteApp, TheDeadWaitForTheEndOfTheMatch) {
    enter(testing::playing_game(core::Mode::Deathmatch));
    // Set straight in the game state, with no death played out.
    match().game.players[0].alive = false;
    frame({TAUNT});
    EXPECT_FALSE(world().resource<Wheels>().slots[0].taunt_held) << "the wheel stays shut";
    frame({KeyCode::KeyW});
    EXPECT_EQ(balloon_row(0), std::nullopt);
    match().game.phase = core::MatchPhase::match_over({});
    // No key is pressed here: the taunt held since before the end opens the wheel by itself once
    // the match is over.
    frame();
    EXPECT_TRUE(world().resource<Wheels>().slots[0].taunt_held);
    // W was still down when the wheel opened. Had it counted as a direction then, emote_oi would
    // have used up the hold and right could not fire now.
    frame({KeyCode::KeyD}, {KeyCode::KeyW});
    EXPECT_EQ(balloon_row(0), BOA) << "after the match a dead player emotes";
}

TEST_F(EmoteApp, ButtonsAndDirections) {
    enter(testing::playing_game(core::Mode::Deathmatch));
    // Touch and a direction in one frame: the direction wins.
    frame({TAUNT});
    // Touch asks for quick emote 3, emote_gg, and S for quick emote 2, so the balloon tells which
    // of the two won.
    world().resource_mut<input::TouchPad>()->emote = uint8_t{3};
    frame({KeyCode::KeyS});
    EXPECT_EQ(balloon_row(0), OPS);
    // The script plays the touch module's part and so has to take the request back itself, or it
    // would stand in the frames that follow.
    world().resource_mut<input::TouchPad>()->emote = std::nullopt;
    frame({}, {TAUNT, KeyCode::KeyS});
    // The touch button alone, no taunt held.
    clear_heard();
    wait(3.0f);
    world().resource_mut<input::TouchPad>()->emote = uint8_t{3};
    frame();
    world().resource_mut<input::TouchPad>()->emote = std::nullopt;
    EXPECT_EQ(balloon_row(0), GG);
    // A phone pad's request is taken once, and waits while its player is down.
    clear_heard();
    wait(3.0f);
    // Put in only now, so the scripts up to this point also show that the emote module runs
    // without any remote pads.
    world().insert_resource(remote_pad::RemotePads{});
    auto& pad = world().resource_mut<remote_pad::RemotePads>()->slots[0];
    pad.emote_requested = true;
    pad.emote_index = 1;
    match().game.players[0].alive = false;
    frame();
    // A request made while its player is dead is kept rather than dropped, and fires on the first
    // frame after the player is alive again.
    EXPECT_TRUE(world().resource<remote_pad::RemotePads>().slots[0].emote_requested);
    match().game.players[0].alive = true;
    frame();
    EXPECT_FALSE(world().resource<remote_pad::RemotePads>().slots[0].emote_requested);
    EXPECT_EQ(balloon_row(0), BOA);
    // One sound over both frames: nothing while dead, then a single emote, after which the request
    // is cleared.
    EXPECT_EQ(heard().sfx.size(), 1u);
}

TEST_F(EmoteApp, OnlineEmotesGoToTheServerOnly) {
    // The local player sits in seat 2 but is still driven from local slot 0, so the wheel is
    // looked up at 0 and the balloon at 2.
    enter(testing::playing_game(core::Mode::Deathmatch), {2}, session::OnlineSeat{2, false});
    frame({TAUNT});
    frame({KeyCode::KeyW});
    // No balloon on the player's own seat, and none on player 0 either, which would show a slot
    // being taken for a player.
    EXPECT_EQ(balloon_row(2), std::nullopt);
    EXPECT_EQ(balloon_row(0), std::nullopt);
    EXPECT_TRUE(heard().sfx.empty());
    EXPECT_TRUE(world().resource<Wheels>().slots[0].last_emote_at.has_value())
        << "the cooldown counts from the emote sent";
    // These are slot 1's keys. In an online match they must not open a second wheel.
    frame({KeyCode::ArrowUp, KeyCode::ControlRight});
    EXPECT_FALSE(world().resource<Wheels>().slots[1].taunt_held) << "only slot 0 is read";
}

TEST_F(EmoteApp, TheEmoteButtonsOfTheResults) {
    enter(testing::playing_game(core::Mode::Deathmatch));
    wait(10.0f);
    // Starts the cooldown by hand, without firing, so that the waits below measure it to the
    // millisecond.
    world().resource_mut<Wheels>()->slots[0].last_emote_at = now();
    wait(2.999f);
    // Called directly with a quick emote index, as a button would: no taunt is held and no wheel
    // is open, yet the cooldown still applies.
    send_emote(world(), 2);
    EXPECT_EQ(balloon_row(0), std::nullopt) << "refused at 2.999 s";
    // 2.999 + 0.001 brings the gap to 3.000 s, which is checked first because the limit itself
    // must already allow an emote.
    wait(0.001f);
    ASSERT_FLOAT_EQ(now() - *world().resource<Wheels>().slots[0].last_emote_at, 3.0f);
    send_emote(world(), 2);
    EXPECT_EQ(balloon_row(0), OPS) << "sent at 3.000 s";
    // The balloon is stored at once, but the sound messages reach Heard only when a frame runs
    // hear.
    frame();
    EXPECT_EQ(heard().sfx, std::vector<uint64_t>{2});
    ASSERT_EQ(heard().voices.size(), 1u);
    EXPECT_EQ(heard().voices[0].line, audio::VoiceLine::Emote);
    // A two-emote list: slots 2 and 3 do nothing.
    clear_heard();
    wait(3.0f);
    world().resource_mut<settings::Settings>()->looks.emotes = {"emote_zzz", "emote_gg"};
    send_emote(world(), 3);
    EXPECT_EQ(balloon_row(0), std::nullopt);
    // Works right after the refused index 3 with no wait between them, so a request for an empty
    // slot doesn't start the cooldown.
    send_emote(world(), 1);
    EXPECT_EQ(balloon_row(0), GG);
}

TEST_F(EmoteApp, BalloonsAndWheelsOnTheMiners) {
    core::GameState g = testing::playing_game(core::Mode::Deathmatch);
    g.rules.time_secs = 120;
    // The same spot as in the anchor test, which puts the anchor at (56, -92) for the positions
    // below.
    g.players[0].x = 896;
    g.players[0].y = 1408;
    enter(g, {0, 1});
    // The sprites are there from the moment the match is entered, before any emote. Later checks
    // therefore look at visibility, not at whether a sprite exists.
    EXPECT_EQ(world().query<const BalloonSprite>().count(), 32u);
    EXPECT_EQ(world().query<const WheelSprite>().count(), 16u);
    world().resource_mut<settings::Settings>()->looks.emotes = {"emote_zzz", "emote_gg"};
    frame({TAUNT});
    frame();
    // The wheel: only the equipped slots' icons, around the miner.
    std::vector<std::pair<std::size_t, Transform>> icons;
    world().query<const WheelSprite, const Transform, const Visibility>().each(
        [&](const WheelSprite& w, const Transform& t, const Visibility& v) {
            // The key joins slot and player, so an icon of player 1 would show up as 10 or more.
            // Sorting by it makes the checks independent of the query's order.
            if (v != Visibility::Hidden) icons.emplace_back(w.slot + 10 * w.player, t);
        });
    std::sort(icons.begin(), icons.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    ASSERT_EQ(icons.size(), 2u);
    EXPECT_EQ(icons[0].first, 0u);
    // Slot 0, up, sits 34 units straight above the anchor. Slot 1, right, sits 17 to the side and
    // 12 above it: 56 + 17 = 73.
    EXPECT_EQ(icons[0].second.translation, (engine::render::Vec3{56.0f, -92.0f + 34.0f, 25.6f}));
    EXPECT_EQ(icons[1].first, 1u);
    EXPECT_EQ(icons[1].second.translation, (engine::render::Vec3{73.0f, -92.0f + 12.0f, 25.6f}));
    // A balloon: up over the miner, then faded in a tense moment, hidden for the dead.
    frame({KeyCode::KeyW});
    // Half a second puts the balloon in its hold, so its scale is exactly 1.
    wait(0.5f);
    // Returns a copy of what is visible right now, or none when the balloon is hidden, so it has
    // to be called again after each frame.
    const auto balloon = [&]() {
        std::optional<std::pair<Transform, engine::render::Sprite>> out;
        world()
            .query<const BalloonSprite, const Transform, const engine::render::Sprite,
                   const Visibility>()
            .each([&](const BalloonSprite& b, const Transform& t, const engine::render::Sprite& s,
                      const Visibility& v) {
                if (b.player == 0 && v != Visibility::Hidden) out.emplace(t, s);
            });
        return out;
    };
    auto shown = balloon();
    ASSERT_TRUE(shown.has_value());
    EXPECT_EQ(shown->first.translation, (engine::render::Vec3{56.0f, -92.0f + 25.0f, 25.5f}));
    EXPECT_EQ(shown->first.scale, (engine::render::Vec3{1.0f, 1.0f, 1.0f}));
    EXPECT_EQ(shown->second.color.a, 1.0f);
    // emote_zzz is emote 11 with two pictures an emote, hence 2 * 11. At 0.5 s two whole fifths
    // have passed, an even count, so the first picture shows.
    const auto expected = assets::atlas_sprite(world().resource<assets::GameAssets>(),
                                               assets::EMOTE_BALLOONS[0] + 2 * 11);
    EXPECT_EQ(shown->second.atlas, expected.atlas) << "emote_zzz's first picture again at 0.5 s";
    // 600 ticks at 60 a second are the last ten seconds, which count as tense in deathmatch and
    // halve the opacity.
    match().game.tick = match().game.time_limit_ticks() - 600;
    frame();
    shown = balloon();
    ASSERT_TRUE(shown.has_value());
    EXPECT_EQ(shown->second.color.a, 0.5f) << "ten seconds left";
    match().game.players[0].alive = false;
    frame();
    EXPECT_FALSE(balloon().has_value()) << "hidden for a dead player";
    // Death hides the sprite but keeps the stored balloon.
    EXPECT_TRUE(world().resource<Balloons>().players[0].has_value());
    // Leaving the match empties every balloon and wheel.
    world().resource_mut<engine::NextState<AppState>>()->set(AppState::Menu);
    frame();
    // Compared with default values, so a leftover hold, cooldown or balloon from this match would
    // fail here instead of reaching the next one.
    EXPECT_EQ(world().resource<Balloons>(), Balloons{});
    EXPECT_EQ(world().resource<Wheels>(), Wheels{});
    // Unlike the hiding during a match, leaving it removes the sprites themselves.
    EXPECT_EQ(world().query<const BalloonSprite>().count(), 0u);
}

}  // namespace
}  // namespace dunavrel_client::emote
