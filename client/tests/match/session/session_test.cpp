// The local match session: the seed switch, the match built from the setup, the frame events
// of zero, one and two steps, the drawing fraction, the setup store and the restart.
#include <gtest/gtest.h>

#include "client/src/base/settings/settings.hpp"
#include "client/src/match/camera/camera.hpp"
#include "client/src/match/session/session.hpp"
#include "client/tests/support/known_maps.hpp"
#include "client/tests/support/match_driver.hpp"
#include "core/src/match/step.hpp"
#include "core/src/state/new_game.hpp"
#include "core/tests/support/setup_maps.hpp"
#include "core/tests/support/state_hash.hpp"
#include "engine/src/app/time.hpp"

namespace dunavrel_client::session {
namespace {

namespace core = dunavrel_core;
namespace engine = dunavrel_engine;
using testing::DriverOptions;
using testing::MatchDriver;

// Builds an environment holding at most the seed switch. Given nullopt the key is left out of the
// table altogether, which is how the tests ask for a seed taken from the clock.
core::env::Environment seed_env(std::optional<std::string> value) {
    std::map<std::string, std::string> vars;
    if (value) vars["KOVARN_SEED"] = *value;
    return core::env::Environment::from_table(vars);
}

TEST(MatchSeed, TakesTheSwitchOnlyWhenItIsAnUnsignedDecimal) {
    // The fallback every refused value must produce. It depends on the three numbers, so the loop
    // below has to pass the same 7, 5, 2 or the comparison means nothing.
    const uint64_t clock = match_seed(seed_env(std::nullopt), 7, 5, 2);
    struct Case {
        const char* name;
        std::optional<std::string> value;
        uint64_t want;
    };
    // Accepted values are digits with at most one leading plus. The two long numbers sit on either
    // side of the 64-bit limit: 2^64 - 1 is taken as it is, while 2^64 must fall back to the
    // clock, neither wrapping to 0 nor clamping to the largest value.
    const Case cases[] = {
        {"plain", "42", 42},
        {"one plus sign", "+42", 42},
        {"the largest", "18446744073709551615", UINT64_MAX},
        {"a minus sign", "-42", clock},
        {"empty", "", clock},
        {"a lone plus", "+", clock},
        {"a lone minus", "-", clock},
        {"a blank inside", "4 2", clock},
        {"two plus signs", "++4", clock},
        {"2^64", "18446744073709551616", clock},
        {"unset", std::nullopt, clock},
    };
    for (const Case& c : cases) EXPECT_EQ(match_seed(seed_env(c.value), 7, 5, 2), c.want) << c.name;
}

TEST(MatchSeed, MixesTheClockWithThePlayerCount) {
    // Exact values pin the formula. With a player count of 0 nothing is mixed in, and the seed is
    // the first argument times 10^9 plus the second: 3 * 1,000,000,000 + 9.
    EXPECT_EQ(match_seed(seed_env(std::nullopt), 1, 0, 4), 0x017BB43FD25ECA00ULL);
    EXPECT_EQ(match_seed(seed_env(std::nullopt), 3, 9, 0), 3'000'000'009ULL);
    // The same frame with another player count gives another seed.
    EXPECT_NE(match_seed(seed_env(std::nullopt), 3, 9, 4),
              match_seed(seed_env(std::nullopt), 3, 9, 5));
}

TEST(DefaultRules, FollowTheModeTable) {
    struct Case {
        Mode mode;
        uint16_t time_secs;
        core::Items items;
        core::BotLevel bots;
        bool hide_score;
    };
    // Just the columns that differ between modes are listed; the rules every mode shares are
    // checked once per case in the loop. Paint alone hides the score, and battle royale alone
    // starts with easy bots.
    const Case cases[] = {
        {Mode::Classic, 90, core::Items::Normal, core::BotLevel::Normal, false},
        {Mode::Deathmatch, 180, core::Items::Normal, core::BotLevel::Normal, false},
        {Mode::GoldRush, 180, core::Items::Normal, core::BotLevel::Normal, false},
        {Mode::Paint, 120, core::Items::Normal, core::BotLevel::Normal, true},
        {Mode::BattleRoyale, 90, core::Items::Normal, core::BotLevel::Easy, false},
        {Mode::Campaign, 90, core::Items::Normal, core::BotLevel::Normal, false},
    };
    for (const Case& c : cases) {
        const Rules r = default_rules_for(c.mode);
        SCOPED_TRACE(static_cast<int>(c.mode));
        EXPECT_EQ(r.time_secs, c.time_secs);
        EXPECT_EQ(r.items, c.items);
        EXPECT_EQ(r.bot_level, c.bots);
        EXPECT_EQ(r.hide_score_at_end, c.hide_score);
        EXPECT_EQ(r.wins_to_match, 3);
        EXPECT_EQ(r.respawn_secs, 3);
        EXPECT_EQ(r.slots, 32);
        EXPECT_EQ(r.team_size, 1);
        EXPECT_EQ(r.items_off, 0u);
        EXPECT_TRUE(r.sudden_death && r.curses && !r.arsenal);
    }
    // Rules are kept per mode, and the mutable accessor picks those of the setup's current mode.
    // Setting Paint to 33 seconds must therefore leave Classic equal to its defaults.
    MatchSetup setup;
    setup.mode = Mode::Paint;
    rules_for_mode_mut(setup).time_secs = 33;
    EXPECT_EQ(rules_for_mode(setup, Mode::Paint).time_secs, 33);
    EXPECT_EQ(rules_for_mode(setup, Mode::Classic), default_rules_for(Mode::Classic));
}

// Rules and map choices keep the defaults of MatchSetup, so a test that needs others sets them on
// the result.
MatchSetup setup_of(Mode mode, uint8_t humans, uint8_t bots) {
    MatchSetup setup;
    setup.mode = mode;
    setup.humans = humans;
    setup.bots = bots;
    return setup;
}

TEST(CreateLocalMatch, BuildsTheSetupsMatchAndView) {
    // What the built match should hold: all its players, how many of those are bots, and how many
    // seats are played from this machine.
    struct Case {
        const char* name;
        MatchSetup setup;
        uint8_t players;
        uint8_t bots;
        std::size_t local;
        camera::View view;
    };
    // The exact fit is expected only with the 30-column view, the one battle royale gets here; the
    // 15-column views of the other modes go without it.
    const auto view = [](uint32_t cols, uint32_t rows) {
        camera::View v;
        v.cols = cols;
        v.rows = rows;
        v.fit_exact = cols == 30;
        return v;
    };
    // Classic and Paint add up the setup: 1 human + 3 bots = 4 players. Battle royale ignores the
    // bot count and fills the 32 slots of its rules. It also seats one local player at most, so
    // two humans give 1 local seat and 31 bots, and no humans give 32 bots.
    const Case cases[] = {
        {"classic, a player and three bots", setup_of(Mode::Classic, 1, 3), 4, 3, 1, view(15, 13)},
        {"paint, two players", setup_of(Mode::Paint, 2, 2), 4, 2, 2, view(15, 13)},
        {"battle royale, nobody", setup_of(Mode::BattleRoyale, 0, 4), 32, 32, 0, view(30, 15)},
        {"battle royale, two players", setup_of(Mode::BattleRoyale, 2, 4), 32, 31, 1, view(30, 15)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixed seed lets the lone game below be built from the same number, without which the
        // two hashes could not agree.
        MatchDriver driver({{{"KOVARN_SEED", "42"}}, false, c.setup});
        // A record that differs from the default goes in first, so the later comparison shows that
        // starting a match resets it.
        driver.world().insert_resource(camera::Spectate{std::uint64_t{2}, 1});
        driver.start_match();
        const Match* match = driver.match();
        ASSERT_NE(match, nullptr);
        EXPECT_EQ(match->game.player_count, c.players);
        EXPECT_EQ(match->game.bot_count, c.bots);
        EXPECT_EQ(match->local_players.size(), c.local);
        EXPECT_FALSE(match->online);
        EXPECT_EQ(driver.world().resource<camera::View>(), c.view);
        EXPECT_EQ(driver.world().resource<camera::Spectate>(), camera::Spectate{});
        // Built on entering the state, it took that frame's step.
        core::GameState alone =
            core::new_game(local_match_config(c.setup, NO_KNOWN_MAPS).config, 42);
        core::step_match(alone);
        alone.events.clear();
        EXPECT_EQ(match->game.steps, 1u);
        EXPECT_EQ(core::testing::state_hash(match->game), core::testing::state_hash(alone));
    }
}

// A custom map plays only when the world knows it: a battle royale on a known map of side 31
// holds its 8 players there; unknown, the generated mine with the rules' 32.
TEST(CreateLocalMatch, PlaysACustomMapOnlyWhenTheWorldKnowsIt) {
    namespace maps = core::testing::setup_maps;
    const core::CustomMap royale = maps::br_map(maps::map_id(7), 31, 8);
    MatchSetup setup = setup_of(Mode::BattleRoyale, 1, 0);
    // The choice is stored under battle royale alone and names the map by its id; the map itself
    // has to come from the world's table.
    setup.maps[Mode::BattleRoyale] = maps::custom(royale.id);
    for (const bool known : {false, true}) {
        SCOPED_TRACE(known ? "known" : "unknown");
        MatchDriver driver({{{"KOVARN_SEED", "42"}}, false, setup});
        // The map must be known before the match starts, since the match is built on entering the
        // state.
        if (known) testing::know_maps(driver.world(), {royale});
        driver.start_match();
        const Match* match = driver.match();
        ASSERT_NE(match, nullptr);
        EXPECT_EQ(match->game.player_count, known ? 8 : 32);
        // An assertion that stops the test, because the id is read through this pointer next.
        ASSERT_EQ(match->game.custom_map != nullptr, known);
        if (known) {
            EXPECT_EQ(match->game.custom_map->id, royale.id);
        }
        // The same choices through a table that holds the map.
        const LocalConfig config =
            local_match_config(setup, known ? *testing::map_table({royale}) : NO_KNOWN_MAPS);
        // A map the table lacks is replaced by a default choice, and the player count goes back
        // from the map's 8 to the 32 slots of the rules, in line with the match built above.
        EXPECT_EQ(config.config.map_choice, known ? setup.maps[Mode::BattleRoyale] : MapChoice{});
        EXPECT_EQ(config.config.players, known ? 8 : 32);
    }
}

TEST(CreateLocalMatch, LeavesAnOnlineMatchAndTheViewAlone) {
    MatchDriver driver({{{"KOVARN_SEED", "42"}}, false, setup_of(Mode::Classic, 1, 3)});
    Match online;
    // Nine players and, below, 40 columns are values a classic setup of four would not produce, so
    // finding them afterwards proves that nothing was rebuilt.
    online.game.player_count = 9;
    online.online = OnlineSeat{2, false};
    driver.world().insert_resource(online);
    camera::View wide;
    wide.cols = 40;
    driver.world().insert_resource(wide);
    driver.start_match();
    EXPECT_EQ(driver.match()->game.player_count, 9);
    EXPECT_EQ(driver.world().resource<camera::View>().cols, 40u);
    // The online match is never stepped here.
    driver.frames(3);
    EXPECT_EQ(driver.match()->game.steps, 0u);
}

TEST(EndLocalMatch, LeavingTheMatchStateDropsTheMatch) {
    MatchDriver driver({{{"KOVARN_SEED", "1"}}, false, setup_of(Mode::Classic, 1, 3)});
    driver.start_match();
    ASSERT_NE(driver.match(), nullptr);
    // The state is only queued here; the next frame carries out the change and drops the match.
    // The setup and the frame events outlive it.
    driver.world().resource_mut<engine::NextState<common::AppState>>()->set(common::AppState::Menu);
    driver.frame();
    EXPECT_EQ(driver.match(), nullptr);
    EXPECT_TRUE(driver.world().contains_resource<MatchSetup>());
    EXPECT_TRUE(driver.world().contains_resource<FrameEvents>());
}

// What Update saw of the frame's events, frame by frame.
struct SeenEvents {
    std::vector<std::vector<core::GameEvent>> frames;
};
// Runs in Update, after the frame's fixed steps, so one entry gathers what all of them raised.
void see_events(engine::SystemCtx& ctx) {
    ctx.world().resource_mut<SeenEvents>().bypass().frames.push_back(
        ctx.world().resource<FrameEvents>().events);
}

TEST(FrameEvents, HoldEveryStepOfTheFrameInOrderUntilLast) {
    MatchDriver driver({{{"KOVARN_SEED", "42"}}, false, setup_of(Mode::Classic, 1, 3)});
    driver.app.insert_resource(SeenEvents{});
    driver.app.add_systems(engine::Update, engine::system<&see_events>());
    driver.start_match();
    // A copy taken after the starting frame, which has already stepped the match. Both games go on
    // from the same state, and what was seen up to here is thrown away.
    core::GameState alone = driver.match()->game;
    driver.world().resource_mut<SeenEvents>().bypass().frames.clear();

    // Frames of two steps, one step and none, through the countdown into play.
    std::vector<int> steps;
    // The pattern repeats 2, 1, 0 as i % 3 goes 0, 1, 2. That makes 200 rounds of 3 steps, 600
    // steps in 600 frames.
    for (int i = 0; i < 600; ++i) steps.push_back(i % 3 == 2 ? 0 : 2 - i % 3);
    std::vector<std::vector<core::GameEvent>> want;
    // Guards the test itself: without events in some two-step frame, keeping the events of both
    // steps would go unchecked.
    bool doubled = false;
    for (const int n : steps) {
        std::vector<core::GameEvent> frame;
        for (int s = 0; s < n; ++s) {
            core::step_match(alone);
            if (n == 2 && !alone.events.empty()) doubled = true;
            frame.insert(frame.end(), alone.events.begin(), alone.events.end());
            alone.events.clear();
        }
        want.push_back(frame);
        // Whole multiples of the timestep leave no remainder in the fixed clock, so exactly n
        // steps run. With n = 0 the frame still runs Update, which must not see the previous
        // frame's events again.
        engine::update_by(driver.app, engine::FIXED_TIMESTEP * n);
    }
    EXPECT_TRUE(doubled) << "no frame of two steps had events";
    EXPECT_EQ(driver.world().resource<SeenEvents>().frames, want);
    EXPECT_TRUE(driver.world().resource<FrameEvents>().events.empty());
    EXPECT_EQ(core::testing::state_hash(driver.match()->game), core::testing::state_hash(alone));
}

TEST(InterpAlpha, FollowsTheFixedClockUnlessHeld) {
    MatchDriver driver({{{"KOVARN_SEED", "42"}}, false, setup_of(Mode::Classic, 1, 3)});
    driver.start_match();
    // Half a timestep is too little for a step and stays in the fixed clock. The second update
    // adds no time; it is there because the fraction is read before the frame's own time is
    // gathered.
    engine::update_by(driver.app, engine::FIXED_TIMESTEP / 2);
    engine::update_by(driver.app, engine::Duration{0});
    // Half a step had gathered when this frame's PreUpdate ran.
    EXPECT_NEAR(driver.world().resource<Interp>().alpha, 0.5f, 1e-4f);
    engine::update_by(driver.app, engine::FIXED_TIMESTEP);
    // One entry per player: 1 human + 3 bots.
    EXPECT_EQ(driver.world().resource<Interp>().players.size(), 4u);

    driver.world().resource_mut<Match>()->game.paused = true;
    driver.frame();
    EXPECT_EQ(driver.world().resource<Interp>().alpha, 1.0f);

    // Resumed first, so that the next hold can come from the tutorial alone.
    driver.world().resource_mut<Match>()->game.paused = false;
    // The tutorial's pages open: neither closed nor idle.
    driver.world().insert_resource(TutorialClosed{[](const engine::World&) { return false; }});
    driver.world().insert_resource(TutorialIdle{[](const engine::World&) { return false; }});
    const uint32_t steps = driver.match()->game.steps;
    driver.frames(3);
    EXPECT_EQ(driver.world().resource<Interp>().alpha, 1.0f);
    EXPECT_EQ(driver.match()->game.steps, steps) << "the tutorial's pages hold the step";

    driver.world().remove_resource<TutorialClosed>();
    driver.world().remove_resource<TutorialIdle>();
    driver.world().resource_mut<Match>()->online = OnlineSeat{};
    // A value that neither the clock nor a hold gave above; if it survives the frame, the session
    // leaves the fraction of an online match alone.
    driver.world().resource_mut<Interp>()->alpha = 0.25f;
    driver.frame();
    EXPECT_EQ(driver.world().resource<Interp>().alpha, 0.25f);
}

// Counts the frames in which the settings were marked changed.
struct SettingsChanges {
    int frames = 0;
};
// Counts frames, not writes: several changes within one frame add 1. It is scheduled in Last to
// catch what the earlier schedules of the same frame changed.
void count_settings_changes(engine::SystemCtx& ctx) {
    if (ctx.resource_changed<settings::Settings>())
        ++ctx.world().resource_mut<SettingsChanges>().bypass().frames;
}

TEST(StoreMatchSetup, AnUnchangedSetupCausesNoSave) {
    MatchDriver driver({{}, false, std::nullopt});
    driver.app.insert_resource(SettingsChanges{});
    driver.app.add_systems(engine::Last, engine::system<&count_settings_changes>());
    // Lets the changes of start-up pass before the counter is set to zero.
    driver.frames(3);
    driver.world().resource_mut<SettingsChanges>().bypass().frames = 0;
    // Flags the setup as changed while its values stay equal. The store has to compare values, or
    // this alone would mark the settings.
    driver.world().resource_mut<MatchSetup>().mark_changed();
    driver.frames(2);
    EXPECT_EQ(driver.world().resource<SettingsChanges>().frames, 0);
    driver.world().resource_mut<MatchSetup>()->mode = Mode::Paint;
    // The second frame shows that the new mode is stored once and not again on each frame.
    driver.frames(2);
    EXPECT_EQ(driver.world().resource<SettingsChanges>().frames, 1);
    EXPECT_EQ(driver.world().resource<settings::Settings>().mode, Mode::Paint);
}

TEST(RestartMatch, GivesANewGameViewAndSpectateKeepingTheSeats) {
    struct Case {
        const char* name;
        MatchSetup setup;
        uint32_t cols;
    };
    const Case cases[] = {{"classic", setup_of(Mode::Classic, 1, 3), 15},
                          {"battle royale", setup_of(Mode::BattleRoyale, 1, 3), 30}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MatchDriver driver({{}, false, c.setup});
        driver.start_match();
        driver.frames(240);
        // A copy, because the restart replaces the game and a reference would then show the new
        // one.
        const core::GameState old = driver.match()->game;
        ASSERT_GT(old.steps, 200u);
        driver.world().insert_resource(camera::Spectate{std::uint64_t{2}, 0});
        driver.world().resource_mut<camera::View>()->cols = 3;
        // Set only after the 240 frames, since a match with an online seat is not stepped here.
        // The seat has to survive the restart, unlike the view and the spectate record changed
        // above.
        driver.world().resource_mut<Match>()->online = OnlineSeat{1, true};
        restart_match(driver.world());
        const Match& now = *driver.match();
        // No frame runs between the restart and these checks, so the count is still 0; a match
        // begun through start_match has already taken one step.
        EXPECT_EQ(now.game.steps, 0u);
        EXPECT_EQ(now.game.phase.tag, core::MatchPhaseTag::Countdown);
        EXPECT_EQ(now.game.mode, old.mode);
        EXPECT_EQ(now.game.player_count, old.player_count);
        EXPECT_EQ(now.game.rules, old.rules);
        EXPECT_EQ(now.online, (OnlineSeat{1, true}));
        EXPECT_EQ(now.local_players, std::vector<uint8_t>{0});
        EXPECT_EQ(driver.world().resource<camera::View>().cols, c.cols);
        EXPECT_EQ(driver.world().resource<camera::Spectate>(), camera::Spectate{});
    }
    // With no match to restart, the call must do nothing, and above all not create one.
    MatchDriver none({{}, false, std::nullopt});
    none.frame();
    restart_match(none.world());
    EXPECT_EQ(none.match(), nullptr);
}

TEST(StepLocalMatch, TheTestRunSwitchHoldsRightOutsideTheCountdown) {
    MatchDriver driver({{{"KOVARN_TESTRUN_RIGHT", ""}, {"KOVARN_SEED", "5"}},
                        false,
                        setup_of(Mode::Classic, 1, 3)});
    driver.start_match();
    driver.press(engine::input::KeyCode::KeyW);
    driver.frame();
    // The held W key gives no input either: during the countdown the byte stays 0.
    EXPECT_EQ(driver.match()->game.players[0].input, 0);
    while (driver.match()->game.phase.tag == core::MatchPhaseTag::Countdown) driver.frame();
    // The loop ends on the frame whose step left the countdown, and that frame's input was chosen
    // before it. One more frame is needed for the switch to show.
    driver.frame();
    // W is still held, yet the byte is 8, the bit of the right key alone, and not 8 + 1 = 9: the
    // switch replaces the keyboard.
    EXPECT_EQ(driver.match()->game.players[0].input, 8);
}

}  // namespace
}  // namespace dunavrel_client::session
