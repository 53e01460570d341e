// Tests of the campaign menu's screen: what rebuilds it and what does not, the root's place, the
// saved-games, new-game and co-op credit layouts and texts, and the play time.
#include <gtest/gtest.h>

#include <algorithm>

#include "client/src/campaign/campaign_menu/parts.hpp"
#include "client/src/link/remote_pad/remote_pad.hpp"
#include "client/tests/campaign/campaign_menu/rig.hpp"

namespace dunavrel_client::campaign_menu {
namespace {

namespace engine = dunavrel_engine;
namespace ui = dunavrel_engine::ui;
using testing::Rig;

// Reports a failure when there isn't exactly one Root, but doesn't abort: with none, a default
// entity comes back so the calling test can run on. Every caller therefore also checks that there
// is a single root at that moment.
engine::Entity the_root(Rig& rig) {
    std::vector<engine::Entity> roots;
    for (auto [e, r] : rig.world().query<const Root>()) {
        (void)r;
        roots.push_back(e);
    }
    EXPECT_EQ(roots.size(), 1u);
    return roots.empty() ? engine::Entity{} : roots.front();
}

// Gives one string per Text entity, in query order and with repeats kept, so callers test
// membership or count and never position.
std::vector<std::string> texts_shown(Rig& rig) {
    std::vector<std::string> out;
    for (auto [e, t] : rig.world().query<const ui::Text>()) {
        (void)e;
        out.push_back(t.text);
    }
    return out;
}
// Compares whole strings: a text that merely contains the wanted words doesn't match, so expected
// strings must carry their exact punctuation and line breaks.
bool shows(Rig& rig, std::string_view text) {
    const auto all = texts_shown(rig);
    return std::find(all.begin(), all.end(), text) != all.end();
}

// All cases share one rig and run in order, so each starts from the state the earlier ones left.
// The checks after the loop depend on the gamepad case being last.
TEST(CampaignMenuScreen, WhatRebuildsTheScreen) {
    Rig rig;
    // The root is already there right after construction. The plain update that follows is the
    // baseline: if it replaced the root, the cases below would prove nothing.
    const engine::Entity first = the_root(rig);
    rig.app.update();
    EXPECT_EQ(the_root(rig), first) << "nothing changed";
    struct Case {
        std::string name;
        // A plain function pointer, so the changes must be lambdas without captures and reach
        // everything through the rig.
        void (*change)(Rig&);
        bool rebuilds;
    };
    const Case cases[] = {
        {"resize", [](Rig& r) { r.world().resource_mut<ui::UiSurface>()->size = {360.0f, 640.0f}; },
         true},
        {"language alone",
         [](Rig& r) {
             r.world().resource_mut<settings::Settings>()->lang = settings::Language::Pt;
         },
         false},
        {"a view write", [](Rig& r) { r.view_mut()->row = 1; }, true},
        {"a campaign write", [](Rig& r) { r.campaign().people = 2; }, true},
        {"a pad connects",
         [](Rig& r) {
             remote_pad::RemotePads pads;
             pads.slots[0].connected = true;
             r.world().insert_resource(pads);
         },
         true},
        {"the gamepad after the keyboard",
         [](Rig& r) { *r.world().resource_mut<input::InputMode>() = input::InputMode::Gamepad; },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Read again for every case, because a case that rebuilds leaves a different root. A
        // rebuild is recognised by the entity changing, not by comparing what is on the screen.
        const engine::Entity before = the_root(rig);
        c.change(rig);
        rig.app.update();
        EXPECT_EQ(the_root(rig) != before, c.rebuilds);
    }
    EXPECT_TRUE(shows(rig, "A")) << "the gamepad's confirm key";
    EXPECT_TRUE(shows(rig, "B"));
    EXPECT_FALSE(shows(rig, "Enter"));
}

TEST(CampaignMenuScreen, TheRootLetsThePointerThroughAndGoesWithTheState) {
    Rig rig;
    const engine::Entity root = the_root(rig);
    const auto* pick = rig.world().get<ui::Pickable>(root);
    ASSERT_NE(pick, nullptr);
    EXPECT_EQ(*pick, ui::Pickable::ignore());
    EXPECT_EQ(rig.world().get<ui::GlobalZIndex>(root)->value, 5);
    // The row is set before the state changes, so the last check would notice if leaving the
    // screen reset the view.
    rig.view_mut()->row = 2;
    // This only queues the state; the single update below must carry out the change and remove the
    // root.
    rig.world().resource_mut<engine::NextState<common::AppState>>()->set(common::AppState::Menu);
    rig.app.update();
    EXPECT_EQ(rig.roots(), 0u);
    EXPECT_EQ(rig.view().row, 2) << "the view outlives the screen";
}

// The two layout functions take plain numbers, so no rig is needed. The expected values are listed
// as compact, card width, side, wide.
TEST(CampaignMenuScreen, SavedGamesLayoutByWidth) {
    struct Case {
        float width;
        bool any_run;
        SavedGamesLayout want;
    };
    // Without a run, side stays off even at 480, while with one it is on at 370. The card width
    // stops at 300: width 300 gives 284, which is 16 less, and 370 with a run gives 291, but 400
    // and 446 both give 300.
    const Case cases[] = {
        {480, false, {false, 300, false, false}}, {300, false, {true, 284, false, false}},
        {359, true, {true, 300, false, false}},   {400, true, {false, 300, true, false}},
        {446, true, {false, 300, true, true}},    {370, true, {false, 291, true, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        const SavedGamesLayout l = saved_games_layout(c.width, c.any_run);
        EXPECT_EQ(l.compact, c.want.compact);
        EXPECT_EQ(l.card_width, c.want.card_width);
        EXPECT_EQ(l.side, c.want.side);
        EXPECT_EQ(l.wide, c.want.wide);
    }
    // These four checks pin the edge between the two forms: 319 is compact with a panel of 303, 16
    // less than the width, and 320 is not, with a panel of 306, 14 less.
    EXPECT_TRUE(new_game_layout(319).compact);
    EXPECT_EQ(new_game_layout(319).panel_width, 303);
    EXPECT_FALSE(new_game_layout(320).compact);
    EXPECT_EQ(new_game_layout(320).panel_width, 306);
}

// The cases fix 3,600 ticks to a minute, rounded down: 215,999 ticks are still 0:59 and one more
// makes 1:00. Minutes keep two digits, and hours run on past a day, as 7,776,000 ticks give 36:00.
TEST(CampaignMenuScreen, PlayTime) {
    const std::pair<uint64_t, std::string_view> cases[] = {
        {0, "0:00"}, {215'999, "0:59"}, {216'000, "1:00"}, {7'776'000, "36:00"}, {3'600, "0:01"}};
    for (const auto& [ticks, want] : cases) EXPECT_EQ(play_time_text(ticks), want) << ticks;
}

TEST(CampaignMenuScreen, SavedGamesShowTheSlotsAndTheArmedDelete) {
    Rig rig;
    rig.new_run(0);
    rig.new_run(1);
    // Slot indexes start at 0 and the labels at 1, so this arms the delete of the run shown as
    // Slot 2. The third slot is left empty on purpose.
    rig.view_mut()->pending_delete = 1;
    rig.app.update();
    EXPECT_TRUE(shows(rig, "Saved games"));
    EXPECT_TRUE(shows(rig, "Slot 1 · Normal"));
    EXPECT_TRUE(shows(rig, "Slot 3"));
    EXPECT_TRUE(shows(rig, "empty: new game"));
    EXPECT_TRUE(shows(rig, "Really delete?"));
    const auto all = texts_shown(rig);
    // Counted instead of looked up, because a single match would also pass if the armed slot still
    // showed its plain Delete button.
    EXPECT_EQ(std::count(all.begin(), all.end(), "Delete"), 2)
        << "slot 1's button, and the sideways hint of a run without a Boss Rush";
    EXPECT_TRUE(shows(rig, "Community Challenges"));
    EXPECT_FALSE(shows(rig, "Bosses")) << "no ending reached: no Boss Rush";
    // Searches inside each text, since the notice is a full sentence and the whole-string lookup
    // would miss the file name in it.
    EXPECT_FALSE(std::any_of(all.begin(), all.end(),
                             [](const std::string& t) { return t.contains("campaign.json.bad"); }));
    // The full path is stored, but the notice expected below names only the last part of it.
    rig.campaign().bad_copy = rig.file().string() + ".bad";
    rig.app.update();
    EXPECT_TRUE(shows(rig,
                      "The saved games could not be read; a copy was kept as "
                      "campaign.json.bad."));
    EXPECT_TRUE(rig.campaign().saves.slots[0].has_value()) << "still playable";
    // The first condition is cleared before the second is set, so the next notice can only come
    // from saves_held.
    rig.campaign().bad_copy.reset();
    rig.campaign().saves_held = true;
    rig.app.update();
    EXPECT_TRUE(shows(rig,
                      "The saved games could not be read nor copied aside; the file stays as it "
                      "is and nothing is saved until a copy succeeds."));
}

TEST(CampaignMenuScreen, NewGamePageShowsTheChoices) {
    Rig rig;
    // The page belongs to slot 0, which has no run in this rig.
    rig.view_mut()->page = MenuPage::new_game(0);
    rig.view_mut()->row = 2;
    rig.app.update();
    // The last entry is a single Text with a line break in it; splitting it into two texts would
    // fail the lookup.
    for (const char* t : {"New game", "Difficulty", "Easy", "Normal", "Hard", "Friendly fire",
                          "allies' fire also hurts", "Start", "more time\nweaker bosses"})
        EXPECT_TRUE(shows(rig, t)) << t;
    EXPECT_FALSE(shows(rig, "Change")) << "focus row 2: no change hint";
}

TEST(CampaignMenuScreen, CreditChoiceColumnByWidth) {
    // The column is the width less 12, up to 300: 311 gives 299, 312 reaches 300 exactly, and 480
    // stays there.
    const std::pair<float, float> cases[] = {{200, 188}, {311, 299}, {312, 300}, {480, 300}};
    for (const auto& [width, column] : cases)
        EXPECT_EQ(credit_column_width(width), column) << width;
}

TEST(CampaignMenuScreen, CreditChoicePageShowsTheSlotsForTheGroup) {
    Rig rig;
    rig.new_run(2);
    // The slot holds an optional run, so new_run(2) has to come first. Hard differs from the
    // group's difficulty, which shows that an existing game keeps its own.
    rig.campaign().saves.slots[2]->difficulty = dunavrel_core::Difficulty::Hard;
    rig.campaign().online.emplace();  // no state yet: the group plays on Normal
    rig.view_mut()->page = MenuPage::of(PageTag::CreditChoice);
    rig.view_mut()->row = 2;
    rig.app.update();
    for (const char* t : {"Get the credit in",
                          "This group's levels count for your game, without changing your route.",
                          "Slot 1", "Slot 2", "New game · Normal", "Slot 3 · Hard",
                          "0%  ·  Sample 0", "Choose", "Leave room"})
        EXPECT_TRUE(shows(rig, t)) << t;
    const auto all = texts_shown(rig);
    // Both empty slots offer a new game at the group's difficulty, so the text must appear twice;
    // the lookup above would accept one.
    EXPECT_EQ(std::count(all.begin(), all.end(), "New game · Normal"), 2);
}

}  // namespace
}  // namespace dunavrel_client::campaign_menu
