// The tutorial's pages: their keys, the pages of a match, the items in play, the control labels
// and the opening of a list on the page the switch names.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "client/src/match/tutorial/tutorial.hpp"
#include "core/src/campaign/level_starts.hpp"
#include "core/src/campaign/program_campaign.hpp"
#include "core/src/state/game.hpp"

namespace dunavrel_client::tutorial {
namespace {

namespace core = dunavrel_core;
using core::ItemKind;

// Turns pages into their text keys in the same order, so that the tests compare readable lists and
// a failure names the page that is missing, extra or out of place.
std::vector<std::string> keys_of(const std::vector<TutorialPage>& pages) {
    std::vector<std::string> out;
    for (const TutorialPage p : pages) out.push_back(tutorial_page_key(p));
    return out;
}

TEST(TutorialPageKey, EveryKindAndValue) {
    // The second number only has meaning together with the first: 0 is the keyboard under kind 5,
    // the hunt under kind 6 and galeria under kind 9. The table has rows for kinds 0 to 9, with a
    // sample of the values for goals and maps.
    const struct {
        TutorialPage page;
        const char* key;
    } cases[] = {
        {{0, 0}, "classic"},      {{1, 0}, "deathmatch"},     {{2, 0}, "gold"},
        {{3, 0}, "paint"},        {{4, 0}, "battle-royale"},  {{5, 0}, "controls-keys"},
        {{5, 1}, "controls-pad"}, {{5, 2}, "controls-touch"}, {{6, 0}, "goal-hunt"},
        {{6, 3}, "goal-rescue"},  {{6, 7}, "goal-escape"},    {{6, 8}, "goal-boss"},
        {{7, 0}, "team"},         {{8, 0}, "items"},          {{9, 0}, "map-galeria"},
        {{9, 1}, "map-paiol"},    {{9, 5}, "map-ramal"},      {{9, 8}, "map-alagada"},
    };
    for (const auto& c : cases) EXPECT_EQ(tutorial_page_key(c.page), c.key) << c.key;
}

// Sets NO_MODULE so that the match has a single arena; a test that wants a second map page
// overwrites module afterwards.
core::GameState match_of(core::Mode mode, core::ArenaIndex arena) {
    core::GameState game;
    game.mode = mode;
    game.arena = arena;
    game.module = core::NO_MODULE;
    game.rules.items = core::Items::Normal;
    return game;
}

TEST(HelpTopics, ModeControlsItemsAndArenas) {
    using A = core::ArenaIndex;
    using M = core::Mode;
    // Only the items page should drop out; the ramal map page must stay.
    core::GameState no_items = match_of(M::Paint, A::Ramal);
    no_items.rules.items = core::Items::None;
    // module names a second arena here, which adds its map page after that of the main arena.
    core::GameState two_arenas = match_of(M::Deathmatch, A::Cristal);
    two_arenas.module = A::Termal;
    // The expected order is mode, controls, items, then maps. The input kind picks the controls
    // page: 0 keys, 1 pad, 2 touch.
    const struct {
        const char* name;
        core::GameState game;
        uint8_t input_kind;
        std::vector<std::string> keys;
    } cases[] = {
        {"classic on paiol, keyboard",
         match_of(M::Classic, A::Paiol),
         0,
         {"classic", "controls-keys", "items", "map-paiol"}},
        {"galeria has no map page",
         match_of(M::Classic, A::Galeria),
         1,
         {"classic", "controls-pad", "items"}},
        {"battle royale has no map page",
         match_of(M::BattleRoyale, A::Escorada),
         2,
         {"battle-royale", "controls-touch", "items"}},
        {"items switched off", no_items, 0, {"paint", "controls-keys", "map-ramal"}},
        {"a second arena",
         two_arenas,
         0,
         {"deathmatch", "controls-keys", "items", "map-cristal", "map-termal"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(keys_of(help_topics_for_match(c.game, c.input_kind)), c.keys) << c.name;
}

// In a campaign level the goal and team pages replace the mode page, and neither items nor map
// pages are listed. Both levels start from the same unchanged run, so the rows don't affect each
// other.
TEST(HelpTopics, ACatalogueLevelShowsItsGoalFirst) {
    const auto run =
        core::new_campaign_run(*core::program_campaign(), core::Difficulty::Normal, false, 1);
    const struct {
        const char* level;
        std::vector<std::string> keys;
    } cases[] = {
        {"falso-coracao", {"goal-boss", "team", "controls-pad"}},
        {"3b-8", {"goal-escape", "team", "controls-pad"}},
    };
    for (const auto& c : cases) {
        const auto level =
            core::start_campaign_level(core::program_campaign(), run, c.level, 1, 0, 1);
        // The level is dereferenced on the next line, so a level that could not be started must
        // end the test here.
        ASSERT_TRUE(level) << c.level;
        EXPECT_EQ(keys_of(help_topics_for_match(*level, 1)), c.keys) << c.level;
    }
}

TEST(ItemsInPlay, FollowsTheModeTheSwitchesAndTheCurse) {
    using K = ItemKind;
    core::GameState paint = match_of(core::Mode::Paint, core::ArenaIndex::Galeria);
    paint.rules.curses = true;
    core::GameState off = match_of(core::Mode::Classic, core::ArenaIndex::Galeria);
    // Inverting zero sets every bit, which switches off every item.
    off.rules.items_off = ~core::ItemSet{0};
    core::GameState short_list = off;
    // Clears the Kick bit alone in the all-off set, leaving Kick as the one item allowed. The
    // curse in the expected list comes from rules.curses, as no other bit is cleared.
    short_list.rules.items_off &= ~(core::ItemSet{1} << static_cast<uint8_t>(K::Kick));
    short_list.rules.curses = true;
    const struct {
        const char* name;
        core::GameState game;
        std::vector<ItemKind> kinds;
    } cases[] = {
        {"paint with the curse: it takes the eighth place",
         paint,
         {K::Roller, K::BombUp, K::FireUp, K::SpeedUp, K::Kick, K::Glove, K::Remote, K::Curse}},
        {"every item off, no curse", off, {}},
        {"one item and the curse", short_list, {K::Kick, K::Curse}},
    };
    for (const auto& c : cases) EXPECT_EQ(items_in_play(c.game), c.kinds) << c.name;
}

TEST(ControlLabels, ArrowsKeyNamesAndPadButtons) {
    using settings::KeyCode;
    settings::Settings s = settings::default_settings();
    auto& keys = s.players[0].keys;
    // The six slots are up, down, left, right and two action buttons. Arrow angles run clockwise
    // from up, so right is 90, down 180 and left 270, which is why the expected angles are not in
    // rising order.
    keys[0] = KeyCode::ArrowUp;
    keys[1] = KeyCode::ArrowDown;
    keys[2] = KeyCode::ArrowLeft;
    keys[3] = KeyCode::ArrowRight;
    keys[4] = KeyCode::KeyK;
    // An unbound key still gets a label, the same upward arrow as slot 0, so the array stays full.
    keys[5] = std::nullopt;
    const ControlLabels keyboard = control_labels(texts::Language::En, s, 0);
    EXPECT_EQ(keyboard.labels,
              (std::array<ControlLabel, 6>{ArrowLabel{0.0f}, ArrowLabel{180.0f}, ArrowLabel{270.0f},
                                           ArrowLabel{90.0f}, std::string("K"), ArrowLabel{0.0f}}));
    EXPECT_EQ(keyboard.input_kind, 0);

    // The pad has bindings for the two actions only, so pad[0] and pad[1] land in labels 4 and 5
    // while the directions keep their arrows. A button without a name shows "?", unlike an unbound
    // key.
    s.players[0].pad[0] = settings::GamepadButton::RightTrigger2;
    s.players[0].pad[1] = settings::GamepadButton::Mode;  // button 12 has no name
    const ControlLabels pad = control_labels(texts::Language::En, s, 1);
    EXPECT_EQ(pad.labels, (std::array<ControlLabel, 6>{ArrowLabel{0.0f}, ArrowLabel{180.0f},
                                                       ArrowLabel{270.0f}, ArrowLabel{90.0f},
                                                       std::string("RT"), std::string("?")}));
}

TEST(OpenTutorial, OpensTheNamedPageClamped) {
    const std::vector<TutorialPage> three = {{1, 0}, {5, 0}, {9, 2}};
    const std::vector<TutorialPage> two = {{1, 0}, {5, 0}};
    // The value counts pages from 1 while Tutorial::page counts from 0, so "+2" gives page 1, and
    // "0" stays at 0 instead of wrapping below it. "99" of three pages is clamped to the last, 2.
    // Text that isn't wholly a number falls back to the first page: "2a" gives 0, not 1. So does a
    // number too large for 64 bits, which is not clamped to the last page as "99" is.
    const struct {
        const char* name;
        std::optional<std::string> value;
        std::vector<TutorialPage> pages;
        uint64_t page;
        bool open;
    } cases[] = {
        {"unset", std::nullopt, two, 0, true},
        {"+2", "+2", three, 1, true},
        {"0", "0", three, 0, true},
        {"1", "1", two, 0, true},
        {"x", "x", three, 0, true},
        {"a lone sign", "+", three, 0, true},
        {"99 of three", "99", three, 2, true},
        {"malformed", "2a", two, 0, true},
        {"an overflow", "99999999999999999999", two, 0, true},
        {"no pages", "3", {}, 0, false},
    };
    for (const auto& c : cases) {
        std::map<std::string, std::string> vars;
        if (c.value) vars["KOVARN_TUTORIAL_PAGE"] = *c.value;
        Tutorial t;
        // Old pages that the opening must replace completely, even when the new list is empty.
        t.pages = {{9, 9}, {9, 9}, {9, 9}, {9, 9}};
        t.closed_this_frame = true;
        const Opened opened =
            open_tutorial(t, c.pages, true, 2.5f, core::env::Environment::from_table(vars));
        EXPECT_EQ(t.page, c.page) << c.name;
        EXPECT_EQ(opened.page, c.page) << c.name;
        EXPECT_EQ(t.open, c.open) << c.name;
        EXPECT_EQ(t.pages, c.pages) << c.name;
        EXPECT_EQ(t.page_shown_at, 2.5f);
        // These hold in the row without pages too, where open stays false; just_opened alone
        // therefore doesn't prove that the tutorial is showing.
        EXPECT_TRUE(t.from_pause && t.just_opened) << c.name;
        EXPECT_TRUE(t.closed_this_frame) << "the opening leaves the closed flag";
    }
}

// The two gates differ only in the frame of closing: tutorial_closed is already true while
// tutorial_idle is still false. A missing tutorial counts as both closed and idle, so null is a
// valid argument.
TEST(TutorialGates, ClosedAndIdle) {
    Tutorial open;
    open.open = true;
    Tutorial just_closed;
    just_closed.closed_this_frame = true;
    const Tutorial closed;
    const struct {
        const char* name;
        const Tutorial* tutorial;
        bool closed;
        bool idle;
    } cases[] = {
        {"absent", nullptr, true, true},
        {"closed", &closed, true, true},
        {"open", &open, false, false},
        {"closed this frame", &just_closed, true, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(tutorial_closed(c.tutorial), c.closed) << c.name;
        EXPECT_EQ(tutorial_idle(c.tutorial), c.idle) << c.name;
    }
}

}  // namespace
}  // namespace dunavrel_client::tutorial
