// The tutorial in a running app: the opening at match start, the page actions with their sounds
// and the seen list, the input that turns and closes the pages, and the overlay's rebuilds.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "client/src/link/remote_pad/remote_pad.hpp"
#include "client/src/match/audio/audio.hpp"
#include "client/src/match/input/input.hpp"
#include "client/src/match/tutorial/tutorial.hpp"
#include "client/tests/support/match_driver.hpp"

namespace dunavrel_client::tutorial {
namespace {

namespace core = dunavrel_core;
namespace engine = dunavrel_engine;
using engine::input::KeyCode;
using testing::MatchDriver;

// A classic match of one human and one bot on galeria: classic, controls-keys and items.
session::MatchSetup one_human() {
    session::MatchSetup setup;
    setup.humans = 1;
    setup.bots = 1;
    return setup;
}
// These are in the order the pages open. Closing adds the unseen ones in that same order, so the
// list also serves as the expected seen list after a first close.
const std::vector<std::string> CLASSIC_KEYS = {"classic", "controls-keys", "items"};
// Every page at every match start, seen or not.
const std::map<std::string, std::string> FORCED = {{"KOVARN_TUTORIAL", ""}};

// A whole app driven frame by frame. The environment is given by the test, and the accessors read
// the world anew on each call, so they show the state after the latest frame.
struct TutorialRig {
    explicit TutorialRig(std::map<std::string, std::string> env = {})
        : driver({std::move(env), false, one_human()}) {}
    Tutorial& tutorial() { return driver.world().resource_mut<Tutorial>().bypass(); }
    settings::Settings& settings() {
        return driver.world().resource_mut<settings::Settings>().bypass();
    }
    uint32_t steps() { return driver.match()->game.steps; }
    // Frame 1 in the menu, then the frame that enters the match.
    void enter_match() { driver.start_match(); }
    // The open pages as the keys the seen list stores, so that both can be compared with the same
    // constants. It is empty while no pages are open.
    std::vector<std::string> page_keys() {
        std::vector<std::string> out;
        for (const TutorialPage p : tutorial().pages) out.push_back(tutorial_page_key(p));
        return out;
    }
    std::size_t overlays() { return driver.world().query<const TutorialOverlay>().count(); }
    MatchDriver driver;
};

// A page opens at match start if it has not been seen, and an empty KOVARN_TUTORIAL opens seen
// ones too. The value "0" and the automated runs keep all pages shut, even with nothing seen.
TEST(TutorialOpening, AtMatchStartBySwitchesAndSeenPages) {
    // The switches are parsed from a table given by the case, so variables set in the shell that
    // runs the tests do not change the outcome.
    const auto switches = [](std::map<std::string, std::string> vars) {
        return common::env::tutorial_switches(core::env::Environment::from_table(vars));
    };
    const struct {
        const char* name;
        common::env::TutorialSwitches switches;
        bool all_seen;
        std::vector<std::string> pages;
    } cases[] = {
        {"unset", switches({}), false, CLASSIC_KEYS},
        {"unset, every page seen", switches({}), true, {}},
        {"forced by an empty value, seen or not", switches({{"KOVARN_TUTORIAL", ""}}), true,
         CLASSIC_KEYS},
        {"off", switches({{"KOVARN_TUTORIAL", "0"}}), false, {}},
        {"an automated run", switches({{"KOVARN_AUTOSHOT", "1"}}), false, {}},
        {"the benchmark", switches({{"KOVARN_BENCH", "1"}}), false, {}},
        {"the campaign pilot", switches({{"KOVARN_CAMPAIGN_PILOT", "1"}}), false, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TutorialRig rig;
        // This has to replace the driver's own switches before the match is entered, because the
        // frame that enters it already decides whether the pages open.
        rig.driver.world().insert_resource(c.switches);
        if (c.all_seen) rig.settings().tutorials_seen = CLASSIC_KEYS;
        rig.enter_match();
        EXPECT_EQ(rig.page_keys(), c.pages);
        EXPECT_EQ(rig.tutorial().open, !c.pages.empty());
        // Entering the match runs one frame in it. With no pages open that frame takes the first
        // step, and with pages open the count stays at 0.
        EXPECT_EQ(rig.steps(), c.pages.empty() ? 1u : 0u) << "the open pages hold the step";
        // This picks out the case where pages stayed shut because they were seen, not because they
        // were switched off. The pause menu ignores the seen list and opens all three.
        if (c.all_seen && c.pages.empty()) {
            open_tutorial_from_pause(rig.driver.world());
            EXPECT_EQ(rig.page_keys(), CLASSIC_KEYS) << "the pause menu shows every page";
            EXPECT_TRUE(rig.tutorial().from_pause);
        }
    }
}

// Each case breaks one condition for opening and leaves the others met, then gives the app one
// frame with switches that allow the pages.
TEST(TutorialOpening, NotOnlineNorStartedNorWithoutPlayersNorTwice) {
    const struct {
        const char* name;
        void (*arrange)(TutorialRig&);
    } cases[] = {
        {"online",
         [](TutorialRig& r) {
             r.driver.world().resource_mut<session::Match>()->online = session::OnlineSeat{};
         }},
        {"stepped",
         [](TutorialRig& r) { r.driver.world().resource_mut<session::Match>()->game.steps = 1; }},
        {"no local players",
         [](TutorialRig& r) {
             r.driver.world().resource_mut<session::Match>()->local_players = {};
         }},
        {"already open",
         [](TutorialRig& r) {
             r.tutorial().open = true;
             r.tutorial().pages = {{9, 4}};
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TutorialRig rig;  // the driver's switch keeps the pages shut while the match is built
        rig.enter_match();
        // Entering with the pages shut has already taken a step. Without going back to 0, every
        // case would be refused for having stepped and its own condition would not be tested.
        rig.driver.world().resource_mut<session::Match>()->game.steps = 0;
        c.arrange(rig);
        // The pages are compared with this copy and not with an empty list, because the case with
        // pages already open must keep its own page.
        const Tutorial before = rig.tutorial();
        // The switches are changed only after the case is arranged, so no frame runs in which the
        // pages could open too early.
        rig.driver.world().insert_resource(common::env::TutorialSwitches{std::nullopt, true, true});
        rig.driver.frame();
        EXPECT_EQ(rig.tutorial().pages, before.pages);
    }
}

// Forced pages open once per match start: closed before the first step, the match steps on.
TEST(TutorialOpening, ForcedPagesOpenOncePerMatchStart) {
    TutorialRig rig(FORCED);
    rig.enter_match();
    ASSERT_TRUE(rig.tutorial().open);
    // Two more frames with the pages open: the match must not take a step in either.
    rig.driver.frames(2);
    EXPECT_EQ(rig.steps(), 0u);
    rig.driver.press(KeyCode::Escape);
    rig.driver.frame();
    EXPECT_FALSE(rig.tutorial().open);
    rig.driver.release(KeyCode::Escape);
    rig.driver.frame();
    EXPECT_FALSE(rig.tutorial().open) << "not opened again at tick 0";
    EXPECT_EQ(rig.steps(), 1u) << "the match steps the frame after the close";
    EXPECT_FALSE(rig.driver.match()->game.paused) << "the closing press opened no pause menu";

    // Leaving and coming back is a new match start.
    rig.driver.world().resource_mut<engine::NextState<common::AppState>>()->set(
        common::AppState::Menu);
    // The change of state is only requested above and takes a frame to happen. Without this frame
    // the match would not be left and there would be no second match start.
    rig.driver.frame();
    rig.enter_match();
    EXPECT_TRUE(rig.tutorial().open);
}

// A bare world for the page actions, with the sounds they send.
struct ActionWorld {
    ActionWorld() {
        world.add_message<audio::PlaySfx>();
        world.insert_resource(settings::default_settings());
        // The latch starts with values other than zero so that the test can see closing clear it.
        world.insert_resource(input::PressLatch{{1, 2, 3, 4}, {}});
        Tutorial t;
        t.pages = {{0, 0}, {5, 0}, {8, 0}};
        t.open = true;
        // A time other than zero shows whether a refused page turn left the page's time alone.
        t.page_shown_at = 1.5f;
        world.insert_resource(t);
    }
    const Tutorial& tutorial() { return world.resource<Tutorial>(); }
    // The sounds sent since the last call.
    std::vector<audio::Sfx> sounds() {
        // Messages are numbered from the first one sent, and `seen` is the number where the last
        // call stopped. After two sounds it is 2, and the next call starts there. Taking the
        // larger of it and oldest() keeps the loop off messages the store has already dropped.
        std::vector<audio::Sfx> out;
        const auto* store = world.message_store<audio::PlaySfx>();
        for (uint64_t i = std::max(seen, store->oldest()); i < store->count(); ++i)
            out.push_back(store->at(i).sound);
        seen = store->count();
        return out;
    }
    engine::World world;
    uint64_t seen = 0;
};

// Goes through one run of the pages: three requests that change nothing, two turns that each send
// a sound, the close from the last page, and calls made after the close.
TEST(TutorialActions, TurnCloseAndRemember) {
    using audio::Sfx;
    using Sounds = std::vector<Sfx>;
    ActionWorld w;
    previous_tutorial_page(w.world);
    go_to_tutorial_page(w.world, 0);
    go_to_tutorial_page(w.world, 3);
    EXPECT_EQ(w.tutorial().page, 0u);
    EXPECT_EQ(w.sounds(), Sounds{}) << "back on the first page, its own dot, a page past the end";
    EXPECT_EQ(w.tutorial().page_shown_at, 1.5f);

    next_tutorial_page(w.world);
    go_to_tutorial_page(w.world, 2);
    EXPECT_EQ(w.tutorial().page, 2u);
    EXPECT_EQ(w.sounds(), (Sounds{Sfx::MenuMove, Sfx::MenuMove}));

    // The middle page is marked as seen beforehand, so the close has to keep that entry in front
    // and add just the other two, in page order.
    w.world.resource_mut<settings::Settings>()->tutorials_seen = {"controls-keys"};
    next_tutorial_page(w.world);
    EXPECT_EQ(w.sounds(), Sounds{Sfx::MenuBack}) << "next on the last page closes";
    // Closing resets everything to the defaults, the list, the page and its time included, except
    // for the flag that tells the rest of the frame about the close.
    Tutorial closed;
    closed.closed_this_frame = true;
    EXPECT_EQ(w.tutorial(), closed);
    EXPECT_EQ(w.world.resource<settings::Settings>().tutorials_seen,
              (std::vector<std::string>{"controls-keys", "classic", "items"}));
    EXPECT_EQ(w.world.resource<input::PressLatch>().latched, (std::array<uint8_t, 4>{}));
    close_tutorial(w.world);
    next_tutorial_page(w.world);
    EXPECT_EQ(w.sounds(), Sounds{}) << "closed pages take no action";
}

// A page is skipped only if it was in the seen list before the close. A page listed twice in the
// same run is therefore added twice, as {9, 2} is here.
TEST(TutorialActions, CloseMarksEveryPageAndRepeatsAsListed) {
    ActionWorld w;
    w.world.resource_mut<Tutorial>()->pages = {{9, 2}, {7, 0}, {9, 2}};
    close_tutorial(w.world);
    EXPECT_EQ(w.world.resource<settings::Settings>().tutorials_seen,
              (std::vector<std::string>{"map-cristal", "team", "map-cristal"}));
    EXPECT_EQ(w.sounds(), std::vector<audio::Sfx>{audio::Sfx::MenuBack});

    ActionWorld all_seen;
    all_seen.world.resource_mut<settings::Settings>()->tutorials_seen = CLASSIC_KEYS;
    close_tutorial(all_seen.world);
    EXPECT_EQ(all_seen.world.resource<settings::Settings>().tutorials_seen, CLASSIC_KEYS)
        << "pages already seen are not added again";
}

// Leaving the match is not closing: the tutorial goes back to its plain default, without the
// closed flag, and the pages will show again at the next match start.
TEST(TutorialActions, LeavingWhileOpenMarksNothing) {
    TutorialRig rig(FORCED);
    rig.enter_match();
    ASSERT_TRUE(rig.tutorial().open);
    rig.driver.world().resource_mut<engine::NextState<common::AppState>>()->set(
        common::AppState::Menu);
    rig.driver.frame();
    EXPECT_EQ(rig.tutorial(), Tutorial{});
    EXPECT_TRUE(rig.settings().tutorials_seen.empty());
}

TEST(TutorialInput, KeysPadsAndPause) {
    TutorialRig rig(FORCED);
    // The match is entered by hand here, and not with enter_match(), so that a key can already go
    // down in the very frame that opens the pages.
    rig.driver.frame();
    rig.driver.world().resource_mut<engine::NextState<common::AppState>>()->set(
        common::AppState::InMatch);
    rig.driver.press(KeyCode::ArrowRight);
    rig.driver.frame();
    ASSERT_TRUE(rig.tutorial().open);
    EXPECT_EQ(rig.tutorial().page, 0u) << "the opening frame takes no input";
    EXPECT_FALSE(rig.tutorial().just_opened);
    // The key has to come up for a frame, or the press that follows would not be a new one.
    rig.driver.release(KeyCode::ArrowRight);
    rig.driver.frame();

    rig.driver.press(KeyCode::ArrowRight);
    rig.driver.press(KeyCode::Enter);
    rig.driver.frame();
    EXPECT_EQ(rig.tutorial().page, 2u) << "right and enter in one frame advance two";
    rig.driver.release(KeyCode::ArrowRight);
    rig.driver.release(KeyCode::Enter);
    rig.driver.frame();
    // From page 2, up leaves the page as it is and left goes to page 1.
    rig.driver.tap(KeyCode::ArrowUp);
    rig.driver.tap(KeyCode::ArrowLeft);
    EXPECT_EQ(rig.tutorial().page, 1u) << "up does nothing, left goes back";

    rig.driver.tap(KeyCode::Escape);
    EXPECT_FALSE(rig.tutorial().open);
    // One more frame gives the pause menu its chance to open, in case the Escape that closed the
    // pages had been left for it. All three pages count as seen although they were closed from the
    // second.
    rig.driver.frame();
    EXPECT_FALSE(rig.driver.match()->game.paused) << "the press closed the pages only";
    EXPECT_EQ(rig.settings().tutorials_seen, CLASSIC_KEYS);
}

// While the pairing panel is open, the pages neither turn nor close, and the opening mark stays
// set. The first frame after the panel closes clears the mark without turning a page, so it takes
// the next Enter to go from page 0 to 1.
TEST(TutorialInput, ThePairingPanelHoldsEveryPress) {
    TutorialRig rig(FORCED);
    rig.driver.frame();
    rig.driver.world().resource_mut<remote_pad::RemotePads>()->modal_open = true;
    rig.driver.world().resource_mut<engine::NextState<common::AppState>>()->set(
        common::AppState::InMatch);
    rig.driver.frame();
    rig.driver.tap(KeyCode::Escape);
    rig.driver.tap(KeyCode::Enter);
    EXPECT_TRUE(rig.tutorial().open);
    EXPECT_TRUE(rig.tutorial().just_opened) << "kept until input is taken again";
    rig.driver.world().resource_mut<remote_pad::RemotePads>()->modal_open = false;
    rig.driver.frame();
    EXPECT_FALSE(rig.tutorial().just_opened);
    rig.driver.tap(KeyCode::Enter);
    EXPECT_EQ(rig.tutorial().page, 1u);
}

// The overlay carries a key describing what it was built from. A change of language or device must
// give a new key in the next frame, and a frame without a change must keep it.
TEST(TutorialOverlay, RebuiltOnceOnTheSamePageWhenTheLanguageOrDeviceChanges) {
    TutorialRig rig(FORCED);
    rig.enter_match();
    rig.driver.frame();
    ASSERT_EQ(rig.overlays(), 1u);
    // With several overlays this would return the last one's key, so the tests of the count around
    // it matter.
    const auto key = [&] {
        std::string out;
        rig.driver.world().query<const TutorialOverlay>().each(
            [&](const TutorialOverlay& o) { out = o.key; });
        return out;
    };
    const std::string first = key();
    // Kept to show at the end that a rebuild does not count as showing the page anew.
    const float shown_at = rig.tutorial().page_shown_at;
    const struct {
        const char* name;
        void (*change)(TutorialRig&);
    } cases[] = {
        {"language", [](TutorialRig& r) { r.settings().lang = texts::Language::Es; }},
        {"device",
         [](TutorialRig& r) { r.driver.world().insert_resource(input::InputMode::Gamepad); }},
    };
    // The changes add up: the device case runs with the Spanish text already in place, so its key
    // is compared with the one from the case before and not with the first.
    std::string before = first;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.change(rig);
        rig.driver.frame();
        EXPECT_EQ(rig.overlays(), 1u);
        const std::string now = key();
        EXPECT_NE(now, before);
        rig.driver.frame();
        EXPECT_EQ(key(), now) << "built once";
        before = now;
    }
    EXPECT_EQ(rig.tutorial().page, 0u);
    EXPECT_EQ(rig.tutorial().page_shown_at, shown_at);
    rig.driver.tap(KeyCode::Escape);
    EXPECT_EQ(rig.overlays(), 0u) << "the overlay goes with the pages";
}

}  // namespace
}  // namespace dunavrel_client::tutorial
