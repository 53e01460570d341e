// Tests of the Mine Journal: the six-entry window, the entries' titles and counter with the
// stories seen or all unlocked, the gold ending's two titles, the pager, and a replay that comes
// back to the journal.
#include <gtest/gtest.h>

#include <algorithm>

#include "client/src/base/texts/texts.hpp"
#include "client/src/campaign/campaign_menu/run_pages.hpp"
#include "client/tests/campaign/campaign_menu/rig.hpp"
#include "core/src/campaign/catalog.hpp"
#include "core/src/campaign/program_campaign.hpp"

namespace dunavrel_client::campaign_menu {
namespace {

namespace engine = dunavrel_engine;
namespace ui = dunavrel_engine::ui;
using testing::Rig;

// Draws the journal page in a Rig and judges it by the texts found in the world. journal_texts
// gathers them from every ui::Text, journal_count counts matches, and open_journal_at puts the rig
// on the page with a run in slot 0. The view and the run are changed directly, so rig.app.update()
// has to follow before texts are counted. The window arithmetic, the title lookup and the replay
// are also called on their own.
std::vector<std::string> journal_texts(Rig& rig) {
    std::vector<std::string> out;
    for (auto [e, t] : rig.world().query<const ui::Text>()) {
        (void)e;
        out.push_back(t.text);
    }
    return out;
}
// Whole strings are compared, so 5/15 is not found inside 15/15. Texts count wherever they stand
// on the page, not just in the list of entries.
std::size_t journal_count(Rig& rig, std::string_view text) {
    const auto all = journal_texts(rig);
    return static_cast<std::size_t>(std::count(all.begin(), all.end(), text));
}

void open_journal_at(Rig& rig, uint32_t row) {
    rig.new_run(0);
    rig.campaign().selected_slot = 0;
    auto v = rig.view_mut();
    v->page = MenuPage::of(PageTag::Journal);
    v->row = row;
}

TEST(MineJournal, WindowAroundTheCursor) {
    struct Case {
        uint32_t focus;
        uint32_t count;
        JournalWindow want;
    };
    // The last three numbers are selected, first and an exclusive end. The focus is held to count
    // - 1, and the window starts three before it but stays inside the list: 7 of 15 gives 4 to 10,
    // while 14 would start at 11 and is pulled back to 15 - 6 = 9. Focus 9 of 7 becomes 6, with
    // window 1 to 7. A list shorter than six starts at 0, and an empty one gives zeros.
    const Case cases[] = {
        {0, 15, {0, 0, 6}}, {7, 15, {7, 4, 10}},   {14, 15, {14, 9, 15}}, {40, 15, {14, 9, 15}},
        {2, 15, {2, 0, 6}}, {12, 15, {12, 9, 15}}, {5, 6, {5, 0, 6}},     {3, 4, {3, 0, 4}},
        {0, 0, {0, 0, 0}},  {9, 7, {6, 1, 7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(std::pair(c.focus, c.count)));
        const JournalWindow w = journal_window(c.focus, c.count);
        EXPECT_EQ(w.selected, c.want.selected);
        EXPECT_EQ(w.first, c.want.first);
        EXPECT_EQ(w.end, c.want.end);
    }
}

TEST(MineJournal, SeenStoriesAreTitledTheRestAreNot) {
    Rig rig;
    open_journal_at(rig, 0);
    rig.campaign().saves.slots[0]->story_seen = {"prologo", "paiol"};
    rig.app.update();
    EXPECT_EQ(journal_count(rig, "2/15"), 1u) << "the counter";
    EXPECT_EQ(journal_count(rig, "1/15"), 1u) << "the pager's position";
    EXPECT_EQ(journal_count(rig, "Prologue · Down the Shaft"), 1u);
    EXPECT_EQ(journal_count(rig, "2A · Powder Magazine"), 1u);
    EXPECT_EQ(journal_count(rig, "Not discovered yet"), 4u) << "six shown, two seen";
    EXPECT_EQ(journal_count(rig, "Replay"), 3u) << "two entries and the confirm hint";
    EXPECT_EQ(journal_count(rig, "Go down the mine to record scenes in the journal."), 0u);
    rig.campaign().saves.slots[0]->story_seen.clear();
    // Row 14 moves the window to entries 9 to 14. The pager counts from 1 and reads 15/15, while
    // the counter of seen stories reads 0/15.
    rig.view_mut()->row = 14;
    rig.app.update();
    EXPECT_EQ(journal_count(rig, "0/15"), 1u);
    EXPECT_EQ(journal_count(rig, "15/15"), 1u);
    EXPECT_EQ(journal_count(rig, "Go down the mine to record scenes in the journal."), 1u);
    EXPECT_EQ(journal_count(rig, "Replay"), 0u) << "nothing to replay, no confirm hint";
}

TEST(MineJournal, EveryStoryUnlockedBySwitchUnlessItIsZero) {
    for (const auto& [value, discovered] :
         {std::pair{"1", "15/15"}, std::pair{"yes", "15/15"}, std::pair{"0", "0/15"}}) {
        SCOPED_TRACE(value);
        Rig rig(std::map<std::string, std::string>{{"KOVARN_STORY_ALL", value}});
        open_journal_at(rig, 0);
        rig.app.update();
        EXPECT_EQ(journal_count(rig, discovered), 1u);
    }
}

TEST(MineJournal, TheGoldEndingsTitleFollowsTheEndingEarned) {
    Rig rig(std::map<std::string, std::string>{{"KOVARN_STORY_ALL", "1"}});
    // Entry 13 brings the gold ending into the window. The switch unlocks the story without
    // marking it as seen, so the title stays Golden Heart until final-ouro is in story_seen.
    open_journal_at(rig, 13);
    rig.app.update();
    EXPECT_EQ(journal_count(rig, "Ending · Golden Heart"), 1u);
    rig.campaign().saves.slots[0]->story_seen.insert("final-ouro");
    rig.app.update();
    EXPECT_EQ(journal_count(rig, "Ending · Fool's Gold"), 1u);
    EXPECT_EQ(journal_count(rig, "Ending · Golden Heart"), 0u);
    EXPECT_EQ(texts::journal_story_title(texts::Language::En, "no-such-story", false), "???");
    EXPECT_EQ(texts::journal_story_title(texts::Language::Pt, "final-ouro", true),
              "Final · Ouro de Tolo");
}

TEST(MineJournal, EveryStoryOfTheCampaignHasATitle) {
    const auto& map = *dunavrel_core::campaign_catalog().map;
    ASSERT_EQ(map.historia.size(), 15u);
    for (const auto& story : map.historia)
        for (const auto lang : {texts::Language::Pt, texts::Language::En, texts::Language::Es})
            EXPECT_NE(texts::journal_story_title(lang, story.id, false), "???") << story.id;
}

TEST(MineJournal, AReplayComesBackToTheJournal) {
    Rig rig;
    struct Seen {
        std::vector<StoryRequest> requests;
    };
    rig.world().insert_resource(Seen{});
    // A recorder takes the place of AdvanceStory, so the test sees the request itself and no story
    // is played.
    rig.world().insert_resource(AdvanceStory{[](engine::World& w, const StoryRequest& r) {
        w.resource_mut<Seen>()->requests.push_back(r);
        return true;
    }});
    open_journal_at(rig, 0);
    rig.campaign().saves.slots[0]->story_seen = {"paiol"};
    EXPECT_EQ(rig.act([](engine::World& w) { replay_journal_story(w, 0); }),
              (std::vector<uint8_t>{19}))
        << "the prologue is not seen";
    EXPECT_TRUE(rig.world().resource<Seen>().requests.empty());
    // Entry 2 is paiol, the one seen. Its follow-up leads back to the journal, and record_seen is
    // off because a replay is not a new discovery.
    rig.act([](engine::World& w) { replay_journal_story(w, 2); });
    const auto& requests = rig.world().resource<Seen>().requests;
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].id, "paiol");
    EXPECT_EQ(requests[0].follow_up.kind, StoryFollowUp::Journal);
    EXPECT_FALSE(requests[0].record_seen);
}

TEST(MineJournal, OnlyTheTopBarWithoutARun) {
    Rig rig;
    // No run was made and no slot selected, so the entries and key hints have nothing to draw
    // from.
    rig.view_mut()->page = MenuPage::of(PageTag::Journal);
    rig.app.update();
    EXPECT_EQ(journal_count(rig, "Mine Journal"), 1u);
    EXPECT_EQ(journal_count(rig, "Not discovered yet"), 0u);
    EXPECT_EQ(journal_count(rig, "Map"), 0u) << "no key hints";
}

}  // namespace
}  // namespace dunavrel_client::campaign_menu
