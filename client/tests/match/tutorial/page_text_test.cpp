// The words of the tutorial's pages: the rules they state, the keys they show, the notes by
// device and the goal pages' steps and stage title.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/src/match/tutorial/tutorial.hpp"
#include "core/src/campaign/level_starts.hpp"
#include "core/src/campaign/program_campaign.hpp"

namespace dunavrel_client::tutorial {
namespace {

namespace core = dunavrel_core;

// Starts from a default Match and sets just the mode, normal items and player 0 as the one local
// player. A test changes the rule it is about on the result and passes it to
// build_tutorial_page_text; the campaign cases don't use it, since they copy a whole started level
// over the game instead.
session::Match text_match(core::Mode mode) {
    session::Match match;
    match.game.mode = mode;
    match.game.rules.items = core::Items::Normal;
    match.local_players = {0};
    return match;
}

// Pins the language, because the expected sentences below are literal English and must not depend
// on the default settings.
settings::Settings english() {
    settings::Settings s = settings::default_settings();
    s.lang = texts::Language::En;
    return s;
}

// Keeps the order and count of the notes but drops their keys. Comparing the result with a full
// list therefore also fails on an extra or missing note, while a note's key has to be checked on
// the note itself.
std::vector<std::string> texts_of(const std::vector<NoteLine>& notes) {
    std::vector<std::string> out;
    for (const NoteLine& n : notes) out.push_back(n.text);
    return out;
}

TEST(PageText, TheMatchLengthNote) {
    // The seconds are split into minutes and a remainder: 150 is 2 and 30, shown as 2:30, and 65
    // pads its remainder to give 1:05. A remainder of zero switches to the whole-minute form, so
    // 180 reads "3 min" and 0 reads "0 min".
    const struct {
        uint16_t secs;
        const char* note;
    } cases[] = {
        {150, "A 2:30 match. Most points at the end wins."},
        {180, "A 3 min match. Most points at the end wins."},
        {65, "A 1:05 match. Most points at the end wins."},
        {0, "A 0 min match. Most points at the end wins."},
    };
    for (const auto& c : cases) {
        session::Match match = text_match(core::Mode::Deathmatch);
        match.game.rules.time_secs = c.secs;
        const PageText text = build_tutorial_page_text({1, 0}, match, english(), 0, nullptr);
        EXPECT_EQ(texts_of(text.notes), std::vector<std::string>{c.note}) << c.secs;
    }
    // Paint shares the time format, 90 s giving 1:30, but has its own sentence for the winner.
    // Only the first note is compared, so this leaves open how many notes the page has.
    session::Match paint = text_match(core::Mode::Paint);
    paint.game.rules.time_secs = 90;
    EXPECT_EQ(build_tutorial_page_text({3, 0}, paint, english(), 0, nullptr).notes[0].text,
              "A 1:30 match. Most floor painted at the end wins.");
}

TEST(PageText, ClassicRoundsSuddenDeathAndRespawn) {
    session::Match classic = text_match(core::Mode::Classic);
    classic.game.rules.wins_to_match = 3;
    const std::string rounds = "Last one standing wins the round. Win 3 to take the match.";
    EXPECT_EQ(texts_of(build_tutorial_page_text({0, 0}, classic, english(), 0, nullptr).notes),
              std::vector<std::string>{rounds});
    // The same match with one flag changed, so the added note can only come from sudden_death. It
    // has to follow the rounds note, whose 3 comes from wins_to_match.
    classic.game.rules.sudden_death = true;
    EXPECT_EQ(texts_of(build_tutorial_page_text({0, 0}, classic, english(), 0, nullptr).notes),
              (std::vector<std::string>{rounds, "When time runs out, walls start falling."}));

    session::Match dm = text_match(core::Mode::Deathmatch);
    dm.game.rules.respawn_secs = 3;
    const PageText text = build_tutorial_page_text({1, 0}, dm, english(), 0, nullptr);
    // Ends the test on a wrong count, since the next check indexes the third step.
    ASSERT_EQ(text.steps.size(), 3u);
    EXPECT_EQ(text.steps[2].text, "The fallen come back in 3 s, blinking and safe");
    // The number helper takes its language as an argument, so the Portuguese wording is checked
    // without a page or settings.
    EXPECT_EQ(fill_number_text(texts::Language::Pt, 32, 3),
              "Quem cai volta em 3 s, piscando e protegido");
}

TEST(PageText, TheRoyaleMapNoteByDevice) {
    const session::Match royale = text_match(core::Mode::BattleRoyale);
    const struct {
        uint8_t input_kind;
        // Empty means that the device has no control to show for the map; the second note is then
        // expected to be absent, not present without a key.
        std::optional<ControlLabel> map_key;
    } cases[] = {
        {0, ControlLabel{std::string("Tab")}},
        {1, ControlLabel{std::string("Select")}},
        {2, std::nullopt},
    };
    for (const auto& c : cases) {
        const PageText text =
            build_tutorial_page_text({4, 0}, royale, english(), c.input_kind, nullptr);
        // The ASSERT guards the notes[1] reads below. The kind is widened to int because a uint8_t
        // would be printed as a character.
        ASSERT_EQ(text.notes.size(), c.map_key ? 2u : 1u) << int{c.input_kind};
        if (c.map_key) {
            EXPECT_EQ(text.notes[1].text, "Hold to see the whole map");
            EXPECT_EQ(text.notes[1].key, c.map_key);
        }
    }
}

TEST(PageText, ControlsPages) {
    settings::Settings s = english();
    // Bindings are stored as up, down, left, right, here W, S, A, D. The page shows them as up,
    // left, down, right, so the expected list is W, A, S, D; copying the stored order would fail.
    s.players[0].keys[0] = settings::KeyCode::KeyW;
    s.players[0].keys[1] = settings::KeyCode::KeyS;
    s.players[0].keys[2] = settings::KeyCode::KeyA;
    s.players[0].keys[3] = settings::KeyCode::KeyD;
    const session::Match classic = text_match(core::Mode::Classic);
    const PageText keys = build_tutorial_page_text({5, 0}, classic, s, 0, nullptr);
    ASSERT_EQ(keys.steps.size(), 3u);
    EXPECT_EQ(keys.steps[0].keys, (std::vector<ControlLabel>{std::string("W"), std::string("A"),
                                                             std::string("S"), std::string("D")}))
        << "up, left, down, right";
    EXPECT_EQ(keys.heading, "Classic");
    EXPECT_EQ(texts_of(keys.notes),
              (std::vector<std::string>{"Pause, options and this tutorial",
                                        "With the glove: tap twice to lift dynamite, let go to "
                                        "throw"}));

    session::Match glove_off = classic;
    // items_off holds one bit per item kind, at the position of its enum value, and a set bit
    // takes the item out. With the glove out, one note is left.
    glove_off.game.rules.items_off = core::ItemSet{1}
                                     << static_cast<uint8_t>(core::ItemKind::Glove);
    EXPECT_EQ(build_tutorial_page_text({5, 2}, glove_off, s, 2, nullptr).notes.size(), 1u);

    const auto run =
        core::new_campaign_run(*core::program_campaign(), core::Difficulty::Normal, false, 1);
    const auto level = core::start_campaign_level(core::program_campaign(), run, "3b-8", 1, 0, 1);
    ASSERT_TRUE(level);
    session::Match campaign;
    campaign.game = *level;
    // Normal items, as in text_match, so that the general items rule is not what keeps the glove
    // note off the page.
    campaign.game.rules.items = core::Items::Normal;
    const PageText in_level = build_tutorial_page_text({5, 1}, campaign, s, 1, nullptr);
    EXPECT_EQ(in_level.heading, "Campaign");
    EXPECT_EQ(in_level.notes.size(), 1u) << "no glove note in a level";
}

// Passed as the stage title function. It ignores the level and returns two lines, which lets the
// test see the line break turned into " · " in the page title.
std::string two_line_title(uint8_t, const core::CampaignLevel&) {
    return "Escape\nThe Flooded Pass";
}

TEST(PageText, GoalPagesEndOnTheirOwnStep) {
    const auto run =
        core::new_campaign_run(*core::program_campaign(), core::Difficulty::Normal, false, 1);
    const auto level = core::start_campaign_level(core::program_campaign(), run, "3b-8", 1, 0, 1);
    ASSERT_TRUE(level);
    session::Match match;
    // One level serves every row, although its own goal is Escape. The last step must therefore
    // follow the goal in the page and not the one of the running level: the Boss row still ends on
    // hitting the boss.
    match.game = *level;
    const struct {
        GoalKind goal;
        std::size_t steps;
        const char* last;
    } cases[] = {
        {GoalKind::Boss, 3, "Hit the boss with blasts until its life runs out"},
        {GoalKind::Survive, 3, "Step into the elevator to go down"},
        {GoalKind::Escape, 3, "The exit opens: step on it to go down"},
        {GoalKind::Hunt, 3, "The exit opens: step on it to go down"},
    };
    for (const auto& c : cases) {
        const PageText text =
            build_tutorial_page_text(scene_page(TutorialTopic::Goal, static_cast<uint8_t>(c.goal)),
                                     match, english(), 0, &two_line_title);
        // Stops before back() is called on a list that might be empty.
        ASSERT_EQ(text.steps.size(), c.steps);
        EXPECT_EQ(text.steps.back().text, c.last);
        EXPECT_EQ(text.title, "Escape · The Flooded Pass");
        EXPECT_EQ(
            texts_of(text.notes),
            std::vector<std::string>{"The goal and what's left show at the top of the screen."});
    }
    // A goal page in a match without a campaign level: the title stays empty even though a title
    // function is given.
    const PageText no_level = build_tutorial_page_text({6, 8}, text_match(core::Mode::Classic),
                                                       english(), 0, &two_line_title);
    EXPECT_TRUE(no_level.title.empty());
}

TEST(PageText, ItemsAndMapPagesHaveNoStepsNorNotes) {
    const session::Match classic = text_match(core::Mode::Classic);
    // Covers the items page and two map pages. Map page {9, 0} can be built here even though the
    // match topics leave that arena out.
    for (const TutorialPage page : {TutorialPage{8, 0}, TutorialPage{9, 1}, TutorialPage{9, 0}}) {
        const PageText text = build_tutorial_page_text(page, classic, english(), 0, nullptr);
        EXPECT_TRUE(text.steps.empty() && text.notes.empty()) << int{page.kind};
    }
    // The map page is not blank: it still carries the arena's English name as its title.
    EXPECT_EQ(build_tutorial_page_text({9, 1}, classic, english(), 0, nullptr).title,
              "Powder Store");
}

}  // namespace
}  // namespace dunavrel_client::tutorial
