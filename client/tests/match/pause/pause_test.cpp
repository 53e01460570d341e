// The pause menu: presses, navigation, the rows' actions and setting steps, the overlay's
// rebuilds, portraits, pips and the how-to-play row.
#include <gtest/gtest.h>

#include "client/src/base/assets/assets.hpp"
#include "client/src/match/pause/pause.hpp"
#include "client/src/match/tutorial/tutorial.hpp"
#include "client/tests/support/match_driver.hpp"
#include "core/src/campaign/level_starts.hpp"
#include "core/src/campaign/program_campaign.hpp"
#include "core/src/state/new_game.hpp"

namespace dunavrel_client::pause {
namespace {

namespace core = dunavrel_core;
namespace engine = dunavrel_engine;
using engine::input::KeyCode;
using testing::MatchDriver;

// Tests the pause menu in headless matches, by key taps through the driver and by direct calls of
// the functions behind its rows. Rig brings a match past its countdown and gives access to the
// match, the menu's state and the settings. A test edits these, taps a key or runs an action, and
// reads them back together with the overlay's root entity. In the PauseState values the first is
// the focused row, the second the leave confirmation and the fourth the settings page.
session::MatchSetup setup_of(core::Mode mode, uint8_t humans = 1, uint8_t bots = 3) {
    session::MatchSetup setup;
    setup.mode = mode;
    setup.humans = humans;
    setup.bots = bots;
    return setup;
}

// A headless match of the setup, in play.
struct Rig {
    explicit Rig(core::Mode mode = core::Mode::Classic, std::map<std::string, std::string> env = {})
        : driver({std::move(env), false, setup_of(mode)}) {
        // Frames run until the countdown is over, so the tests begin with a match whose step
        // counter moves.
        driver.start_match();
        while (game().phase.tag == core::MatchPhaseTag::Countdown) driver.frame();
    }
    core::GameState& game() { return driver.world().resource_mut<session::Match>().bypass().game; }
    PauseState& state() { return driver.world().resource_mut<PauseState>().bypass(); }
    settings::Settings& settings() {
        return driver.world().resource_mut<settings::Settings>().bypass();
    }
    std::size_t roots() {
        std::size_t n = 0;
        driver.world().query<const PauseOverlay>().each([&](const PauseOverlay&) { ++n; });
        return n;
    }
    // The entity serves as the overlay's identity: a rebuild shows as a different one. Empty when
    // no overlay is up.
    std::optional<engine::Entity> root() {
        std::optional<engine::Entity> found;
        driver.world().query<const PauseOverlay>().each(
            [&](engine::Entity e, const PauseOverlay&) { found = e; });
        return found;
    }
    // A requested state waits in pending until a frame applies it. Looking there first lets a test
    // see the leave right after the action, without running a frame.
    common::AppState requested() {
        const auto& next = driver.world().resource<engine::NextState<common::AppState>>();
        return next.pending.value_or(driver.state());
    }
    MatchDriver driver;
};

TEST(PausePress, PausesResumesAndLeavesTheSettingsPage) {
    Rig rig;
    rig.driver.tap(KeyCode::Escape);
    EXPECT_TRUE(rig.game().paused);
    EXPECT_EQ(rig.game().paused_by, 0);
    const uint32_t steps = rig.game().steps;
    rig.driver.frames(5);
    EXPECT_EQ(rig.game().steps, steps) << "a paused match does not advance";
    EXPECT_EQ(rig.roots(), 1u);

    // Put on the settings page by hand, so that Escape has a page to leave. It goes back one
    // level, to row 2 of the main page, the row that opens the settings, and the match stays
    // paused.
    rig.state().in_settings = true;
    rig.state().selected = 4;
    rig.driver.tap(KeyCode::Escape);
    EXPECT_TRUE(rig.game().paused);
    EXPECT_FALSE(rig.state().in_settings);
    EXPECT_EQ(rig.state().selected, 2u);

    // On the main page the same key resumes.
    rig.driver.tap(KeyCode::Escape);
    EXPECT_FALSE(rig.game().paused);
    rig.driver.frames(2);
    EXPECT_GT(rig.game().steps, steps);
    EXPECT_EQ(rig.roots(), 0u);
}

TEST(PausePress, IsRefusedOnceTheRoundEnds) {
    for (const auto tag : {core::MatchPhaseTag::Ending, core::MatchPhaseTag::RoundOver,
                           core::MatchPhaseTag::MatchOver}) {
        // A new match for each phase, so a pause wrongly taken in one cannot affect the next.
        Rig rig;
        rig.game().phase.tag = tag;
        rig.game().phase.ticks = 5000;
        rig.driver.press(KeyCode::Escape);
        rig.driver.frame();
        EXPECT_FALSE(rig.game().paused) << static_cast<int>(tag);
    }
}

TEST(PauseNavigation, WrapsStepsOnlyOnSettingsAndBackNeverCloses) {
    struct Case {
        const char* name;
        PauseState start;
        std::vector<KeyCode> keys;
        PauseState want;
    };
    // The wraps show the row counts: 4 on the main page (0 up to 3), 2 on the confirmation (1 down
    // to 0) and 6 in the settings (0 up to 5). Back from a page focuses the row that leads to it,
    // 2 for the settings and 3 for leaving.
    const Case cases[] = {
        {"up on row 0 of the main page",
         {0, false, false, false},
         {KeyCode::ArrowUp},
         {3, false, false, false}},
        {"down on the last main row",
         {3, false, false, false},
         {KeyCode::ArrowDown},
         {0, false, false, false}},
        {"down on row 1 of the confirmation",
         {1, true, false, false},
         {KeyCode::ArrowDown},
         {0, true, false, false}},
        {"up through the settings rows",
         {0, false, false, true},
         {KeyCode::ArrowUp},
         {5, false, false, true}},
        {"left on the main page",
         {1, false, false, false},
         {KeyCode::ArrowLeft},
         {1, false, false, false}},
        {"back on the main page",
         {2, false, false, false},
         {KeyCode::Backspace},
         {2, false, false, false}},
        {"back on the settings page",
         {4, false, false, true},
         {KeyCode::Backspace},
         {2, false, false, false}},
        {"back on the confirmation",
         {0, true, false, false},
         {KeyCode::Backspace},
         {3, false, false, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig;
        rig.game().paused = true;
        // The menu opens in this frame, and the case's state is written after it, so the opening
        // cannot overwrite that state.
        rig.driver.frame();
        rig.state() = c.start;
        for (const KeyCode k : c.keys) rig.driver.tap(k);
        EXPECT_EQ(rig.state(), c.want);
        // Holds for each case, Backspace on the main page included: none of these keys resumes the
        // match.
        EXPECT_TRUE(rig.game().paused);
        EXPECT_EQ(rig.roots(), 1u);
    }
}

// While the phone pads' screens hold the navigation (the pairing dialog, or this device serving
// as another game's pad), the open pause menu takes no step.
TEST(PauseNavigation, ThePadScreensHoldIt) {
    Rig rig;
    rig.game().paused = true;
    rig.driver.frame();
    rig.state() = {1, false, false, false};
    rig.driver.world().insert_resource(PadScreensHoldNav{true});
    rig.driver.tap(KeyCode::ArrowDown);
    EXPECT_EQ(rig.state(), (PauseState{1, false, false, false}));
    // The same tap now moves the focus from 1 to 2, which shows that the hold was what stopped it
    // before.
    rig.driver.world().insert_resource(PadScreensHoldNav{false});
    rig.driver.tap(KeyCode::ArrowDown);
    EXPECT_EQ(rig.state(), (PauseState{2, false, false, false}));
}

TEST(PauseNavigation, LeftAndRightStepTheFocusedSettingInPlace) {
    Rig rig;
    rig.game().paused = true;
    rig.driver.frame();
    // Row 1 of the settings page, the effects volume.
    rig.state() = {1, false, false, true};
    const uint8_t sfx = rig.settings().sfx_volume;
    rig.driver.tap(KeyCode::ArrowRight);
    // Volumes run from 0 to 10, so the step wraps modulo 11: 10 goes to 0.
    EXPECT_EQ(rig.settings().sfx_volume, (sfx + 1) % 11);
    rig.driver.tap(KeyCode::ArrowLeft);
    rig.driver.tap(KeyCode::ArrowLeft);
    // One step right and two left come to one down. Adding 10 modulo 11 does that without going
    // negative: 7 gives 17 % 11 = 6, and 0 gives 10.
    EXPECT_EQ(rig.settings().sfx_volume, (sfx + 10) % 11);
    EXPECT_EQ(rig.state().selected, 1u);
}

TEST(StepPauseSetting, WrapsEachRow) {
    struct Case {
        const char* name;
        uint64_t row;
        uint8_t step;
        // Sets the value the step begins from, mostly at an edge; after then tells whether the
        // step landed where it should.
        std::function<void(settings::Settings&)> before;
        std::function<bool(const settings::Settings&)> after;
    };
    using S = settings::Settings;
    // Numbers wrap between 0 and 10 and the effects level between Minimal and High. Flashes have
    // two values, so both directions toggle them.
    const Case cases[] = {
        {"music up from 10", 0, STEP_UP, [](S& s) { s.music_volume = 10; },
         [](const S& s) { return s.music_volume == 0; }},
        {"effects down from 0", 1, STEP_DOWN, [](S& s) { s.sfx_volume = 0; },
         [](const S& s) { return s.sfx_volume == 10; }},
        {"shake down from 0", 2, STEP_DOWN, [](S& s) { s.shake = 0; },
         [](const S& s) { return s.shake == 10; }},
        {"flashes up", 3, STEP_UP, [](S& s) { s.flashes = false; },
         [](const S& s) { return s.flashes; }},
        {"flashes down toggles too", 3, STEP_DOWN, [](S& s) { s.flashes = true; },
         [](const S& s) { return !s.flashes; }},
        {"visual effects down from minimal", 4, STEP_DOWN,
         [](S& s) { s.effects = settings::EffectsLevel::Minimal; },
         [](const S& s) { return s.effects == settings::EffectsLevel::High; }},
        {"visual effects up from full", 4, STEP_UP,
         [](S& s) { s.effects = settings::EffectsLevel::High; },
         [](const S& s) { return s.effects == settings::EffectsLevel::Minimal; }},
    };
    for (const Case& c : cases) {
        Rig rig;
        c.before(rig.settings());
        step_pause_setting(rig.driver.world(), c.row, c.step);
        EXPECT_TRUE(c.after(rig.settings())) << c.name;
    }
    Rig rig;
    const settings::Settings before = rig.settings();
    // Row 5 leads back to the main page and holds no setting, so a step on it must leave all
    // settings equal.
    step_pause_setting(rig.driver.world(), 5, STEP_UP);
    EXPECT_EQ(rig.settings(), before);
}

TEST(PauseActions, ThePagesLeadWhereTheirRowsSay) {
    Rig rig;
    rig.game().paused = true;
    rig.driver.frame();
    // The row number is read against the page shown at that moment, so the order of the calls
    // matters: 2 opens the settings, 5 there goes back, and then 1 and 0 are main page rows again.
    run_pause_action(rig.driver.world(), 2);
    EXPECT_EQ(rig.state(), (PauseState{0, false, false, true}));
    run_pause_action(rig.driver.world(), 5);
    EXPECT_EQ(rig.state(), (PauseState{2, false, false, false}));
    run_pause_action(rig.driver.world(), 1);
    const auto& tutorial = rig.driver.world().resource<tutorial::Tutorial>();
    EXPECT_TRUE(tutorial.open);
    EXPECT_TRUE(tutorial.from_pause);
    // The pages are closed first, so the resume that follows starts from the menu.
    tutorial::close_tutorial(rig.driver.world());
    run_pause_action(rig.driver.world(), 0);
    EXPECT_FALSE(rig.game().paused);
}

// Pause, how to play, back, resume, by keys alone; the help pages, which a pause press closes,
// give the menu back, on the first page or on the one the page switch names.
TEST(PauseActions, HowToPlayAlwaysGivesTheMenuBack) {
    struct Case {
        const char* name;
        std::map<std::string, std::string> env;
        uint64_t page;
    };
    // The switch counts pages from 1 and Tutorial::page from 0, so "2" opens page 1.
    const Case cases[] = {
        {"first page", {}, 0},
        {"page switch 2", {{"KOVARN_TUTORIAL_PAGE", "2"}}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig(core::Mode::Classic, c.env);
        rig.driver.tap(KeyCode::Escape);
        ASSERT_TRUE(rig.game().paused);
        rig.driver.tap(KeyCode::ArrowDown);
        rig.driver.tap(KeyCode::Enter);
        {
            const auto& tutorial = rig.driver.world().resource<tutorial::Tutorial>();
            ASSERT_TRUE(tutorial.open);
            EXPECT_EQ(tutorial.page, c.page);
        }
        // Without the hold, this key would move the menu's focus from 1 to 0 behind the pages.
        rig.driver.tap(KeyCode::ArrowUp);
        EXPECT_EQ(rig.state().selected, 1u) << "the open pages hold the keys";
        // One press closes one layer. If the menu took this press as well, the match would resume
        // at once.
        rig.driver.tap(KeyCode::Escape);
        EXPECT_FALSE(rig.driver.world().resource<tutorial::Tutorial>().open);
        EXPECT_TRUE(rig.game().paused) << "the press that closed the pages left the menu";
        EXPECT_EQ(rig.roots(), 1u);
        rig.driver.tap(KeyCode::Backspace);
        EXPECT_TRUE(rig.game().paused) << "back keeps the menu";
        rig.driver.tap(KeyCode::ArrowUp);
        EXPECT_EQ(rig.state().selected, 0u);
        rig.driver.tap(KeyCode::Escape);
        EXPECT_FALSE(rig.game().paused);
        const uint32_t steps = rig.game().steps;
        rig.driver.frames(3);
        EXPECT_GT(rig.game().steps, steps) << "the match runs again";
        // The resume row answers too.
        rig.driver.tap(KeyCode::Escape);
        ASSERT_TRUE(rig.game().paused);
        // The focus is on row 0, the resume row, so Enter does what Escape did above.
        rig.driver.tap(KeyCode::Enter);
        EXPECT_FALSE(rig.game().paused);
    }
}

TEST(PauseActions, LeavingAsksOnlyInALiveLocalBattleRoyale) {
    struct Case {
        const char* name;
        core::Mode mode;
        bool player_alive;
        bool over;
        bool asks;
    };
    // The question needs all three: a battle royale, a living player and a match not yet over.
    // Each of the other cases breaks one of them.
    const Case cases[] = {
        {"classic", core::Mode::Classic, true, false, false},
        {"battle royale", core::Mode::BattleRoyale, true, false, true},
        {"battle royale, player out", core::Mode::BattleRoyale, false, false, false},
        {"battle royale, match over", core::Mode::BattleRoyale, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig(c.mode);
        rig.game().paused = true;
        rig.game().players[0].alive = c.player_alive;
        if (c.over) rig.game().phase = core::MatchPhase::match_over({});
        rig.driver.frame();
        // Row 3 of the main page is the leave row. No frame follows, so requested() sees the
        // pending state.
        run_pause_action(rig.driver.world(), 3);
        EXPECT_EQ(rig.state().confirm_leave, c.asks);
        EXPECT_EQ(rig.requested(), c.asks ? common::AppState::InMatch : common::AppState::Menu);
        if (!c.asks) continue;
        // The confirmation opens on row 1, which stays in the match, so a second Enter by habit
        // does not quit.
        EXPECT_EQ(rig.state().selected, 1u);
        run_pause_action(rig.driver.world(), 1);
        EXPECT_EQ(rig.state(), (PauseState{3, false, false, false}));
        // Asked again after staying, and this time row 0 leaves: the player is marked as out and
        // the menu is requested.
        run_pause_action(rig.driver.world(), 3);
        run_pause_action(rig.driver.world(), 0);
        EXPECT_FALSE(rig.game().players[0].alive) << "leaving anyway quits";
        EXPECT_EQ(rig.requested(), common::AppState::Menu);
    }
}

TEST(PauseOverlay, RebuildsOnAPageSettingOrLanguageChangeNeverOnAFocusMove) {
    Rig rig;
    rig.game().paused = true;
    rig.driver.frame();
    const auto first = rig.root();
    ASSERT_TRUE(first);
    rig.driver.tap(KeyCode::ArrowDown);
    rig.driver.tap(KeyCode::ArrowDown);
    // The same entity after two moves means the overlay was restyled in place.
    EXPECT_EQ(rig.root(), first) << "a focus move";
    EXPECT_EQ(rig.state().selected, 2u);

    struct Change {
        const char* name;
        std::function<void(Rig&)> apply;
    };
    // Applied one after the other to the same match, so each starts from the overlay the last one
    // left. The flashes change therefore happens on the settings page, which has to survive that
    // rebuild.
    const Change changes[] = {
        {"music volume",
         [](Rig& r) { r.settings().music_volume = (r.settings().music_volume + 1) % 11; }},
        {"language", [](Rig& r) { r.settings().lang = texts::Language::Pt; }},
        {"the settings page", [](Rig& r) { r.state().in_settings = true; }},
        {"flashes", [](Rig& r) { r.settings().flashes = !r.settings().flashes; }},
    };
    for (const Change& c : changes) {
        const auto before = rig.root();
        c.apply(rig);
        rig.driver.frames(2);
        EXPECT_NE(rig.root(), before) << c.name;
        // The old root must go when the new one comes, or two overlays would lie on each other.
        EXPECT_EQ(rig.roots(), 1u) << c.name;
    }
    EXPECT_TRUE(rig.state().in_settings) << "a rebuild keeps the page";
}

// The paused-by line names the player as the HUD does: an online match by its seats' account
// names (a bot seat marked), a local one by the slot colours.
TEST(PauseOverlay, NamesThePausingPlayerAsTheHudDoes) {
    // The match has one human in slot 0 and bots in 1 to 3, so slot 3 is a bot both online and
    // locally and gets the CPU mark.
    const struct {
        const char* name;
        bool online;
        uint8_t by;
        const char* shown;
    } cases[] = {
        {"an online seat", true, 0, "Ivo"},
        {"an online bot seat", true, 3, "Tito (CPU)"},
        {"a local player", false, 0, "Red"},
        {"a local bot", false, 3, "Purple (CPU)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig;
        rig.settings().lang = texts::Language::En;
        if (c.online) {
            session::OnlineSeat seat;
            // Names are given by slot; the two left empty belong to seats that do not pause here.
            seat.names = {"Ivo", std::nullopt, std::nullopt, "Tito"};
            rig.driver.world().resource_mut<session::Match>()->online = seat;
        }
        rig.game().paused = true;
        rig.game().paused_by = c.by;
        rig.driver.frame();
        std::vector<std::string> texts;
        rig.driver.world().query<const engine::ui::Text>().each(
            [&](const engine::ui::Text& t) { texts.push_back(t.text); });
        // Compares whole strings, so the name with its mark must be a text node of its own and not
        // part of a longer line.
        EXPECT_NE(std::find(texts.begin(), texts.end(), c.shown), texts.end());
    }
}

TEST(PauseOverlay, HighlightsTheFocusedFrame) {
    Rig rig;
    rig.game().paused = true;
    rig.driver.frames(2);
    rig.driver.tap(KeyCode::ArrowDown);
    std::map<uint64_t, bool> lit;
    const assets::GameAssets pages;
    rig.driver.world().query<const PauseFrame, const engine::ui::ImageNode>().each(
        [&](const PauseFrame& f, const engine::ui::ImageNode& image) {
            // A frame counts as lit when its image already matches UI_FRAMES[3], the picture of
            // the focused row.
            lit[f.index] = !assets::atlas_image_stale(pages, image, assets::UI_FRAMES[3]);
        });
    // Comparing the whole map also checks that the main page has exactly four framed rows.
    EXPECT_EQ(lit, (std::map<uint64_t, bool>{{0, false}, {1, true}, {2, false}, {3, false}}));
}

TEST(PipMeter, HeightsRiseFromThreeToEight) {
    std::vector<float> heights;
    for (uint32_t i = 0; i < 10; ++i) heights.push_back(pip_height(i));
    // The heights fit 3 + (i + 1) / 2 in whole numbers: pip 4 gives 3 + 2 = 5 and pip 9 gives 3 +
    // 5 = 8.
    EXPECT_EQ(heights, (std::vector<float>{3, 4, 4, 5, 5, 6, 6, 7, 7, 8}));
}

// The key is what decides on a rebuild, so a field left out of it can change while the overlay's
// entities stay.
TEST(OverlayKey, HoldsThePageLanguageAndSettingsButNotTheFocus) {
    settings::Settings s;
    PauseState state;
    const std::string key = overlay_key(state, s);
    state.selected = 3;
    EXPECT_EQ(overlay_key(state, s), key);
    state.open = true;
    EXPECT_NE(overlay_key(state, s), key);
    // Set back first, so that the next difference comes from the language alone.
    state.open = false;
    s.lang = texts::Language::Es;
    EXPECT_NE(overlay_key(state, s), key);
}

}  // namespace
}  // namespace dunavrel_client::pause
