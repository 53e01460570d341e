// Tests of the notices on entering the campaign: the Samples milestones, once each, and a boss's
// story before any milestone; the view's start, also when the campaign map failed to load.
#include <gtest/gtest.h>

#include "client/tests/campaign/campaign_menu/rig.hpp"
#include "client/tests/support/temp_dir.hpp"
#include "core/src/campaign/catalog.hpp"
#include "core/src/campaign/program_campaign.hpp"

namespace dunavrel_client::campaign_menu {
namespace {

using testing::Rig;

// What the story flow was asked to show.
struct Shown {
    // In the order the menu sent them. enter() empties this list first, so after it the list holds
    // the lines of one entry only.
    std::vector<CrewLine> lines;
    // Not emptied by enter(): requests add up over the whole life of the rig.
    std::vector<StoryRequest> stories;
};

// A rig whose story hooks only record what they are asked for, with an empty run in slot 0
// selected. No card or story page is opened by the hooks, so the tests see the requests
// themselves.
struct NoticeRig : Rig {
    // The base is told not to enter the campaign, so the recording hooks, the run and the selected
    // slot are all in place before the first entry.
    NoticeRig() : Rig({}, false) {
        world().insert_resource(Shown{});
        world().insert_resource(ShowCrewLine{[](dunavrel_engine::World& w, const CrewLine& l) {
            w.resource_mut<Shown>()->lines.push_back(l);
        }});
        world().insert_resource(AdvanceStory{[](dunavrel_engine::World& w, const StoryRequest& r) {
            w.resource_mut<Shown>()->stories.push_back(r);
            return true;
        }});
        new_run(0);
        campaign().selected_slot = 0;
    }
    // Gives the run the Sample medal on exactly the first n nodes of the map. The medals are
    // cleared first, so samples(23) after samples(12) makes 23, not 35. The catalogue must hold a
    // map with at least n nodes.
    void samples(std::size_t n) {
        auto& run = *campaign().saves.slots[0];
        run.medals.clear();
        const auto& map = *dunavrel_core::campaign_catalog().map;
        for (std::size_t i = 0; i < n; ++i) run.medals[map.no.at(i).id].sample = true;
    }
    // Leaves for the menu and enters again; the speakers of the lines shown on entering.
    std::vector<std::string> enter() {
        world().resource_mut<Shown>()->lines.clear();
        // Going through the menu makes the step into the campaign map a real change of state every
        // time, so a second entry runs the entering code again.
        world().resource_mut<dunavrel_engine::NextState<common::AppState>>()->set(
            common::AppState::Menu);
        app.update();
        enter_campaign();
        std::vector<std::string> out;
        for (const CrewLine& l : world().resource<Shown>().lines) out.push_back(l.speaker);
        return out;
    }
    using S = std::vector<std::string>;
};

TEST(CampaignMenuNotices, SamplesMilestonesAreAnnouncedOnce) {
    NoticeRig rig;
    using S = NoticeRig::S;
    // The counts step over the thresholds instead of landing on each: 9 is still below the first,
    // while 12 and 23 have already passed one.
    rig.samples(9);
    EXPECT_EQ(rig.enter(), S{});
    rig.samples(12);
    EXPECT_EQ(rig.enter(), S{"goblin"});
    EXPECT_EQ(rig.view().crew_card.line_kind, NO_CARD) << "the card is the story flow's to set";
    EXPECT_EQ(rig.enter(), S{}) << "the same count again";
    rig.samples(23);
    EXPECT_EQ(rig.enter(), S{"anao"}) << "the 10 line is skipped";
    rig.samples(30);
    EXPECT_EQ(rig.enter(), S{"humano"});
    EXPECT_EQ(rig.world().resource<Shown>().lines.back().line_kind, 3);
    // Index 1 is the English text of the three a line carries.
    EXPECT_EQ(rig.world().resource<Shown>().lines.back().text[1],
              "All 30 Samples collected! The pack is humming. The true hatch in the Heart will "
              "open!");
    EXPECT_EQ(rig.enter(), S{});
    EXPECT_EQ(rig.view().page.tag, PageTag::Run);
    EXPECT_EQ(rig.view().node, "1-1");
}

TEST(CampaignMenuNotices, ABossStoryComesFirstAndItsMilestoneIsNeverLater) {
    NoticeRig rig;
    // Enough Samples for a milestone line, so that the line and the boss's story are due on the
    // same entry.
    rig.samples(11);
    rig.campaign().last_boss_node = "perfuratriz";
    EXPECT_EQ(rig.enter(), NoticeRig::S{});
    const auto& stories = rig.world().resource<Shown>().stories;
    ASSERT_EQ(stories.size(), 1u);
    EXPECT_EQ(stories[0].id, "boca-fim");
    EXPECT_TRUE(stories[0].record_seen);
    EXPECT_EQ(stories[0].follow_up.kind, StoryFollowUp::Close);
    // Entering uses the boss node up, so the entry below has no story to put before the milestone
    // and would announce it if it were still due.
    EXPECT_FALSE(rig.campaign().last_boss_node.has_value());
    EXPECT_EQ(rig.enter(), NoticeRig::S{}) << "the passed-over milestone stays passed over";
}

TEST(CampaignMenuNotices, EnteringResetsTheView) {
    NoticeRig rig;
    // Without a selected slot the view has to start on the saved games. The fields below get
    // values other than their starting ones, so that each reset shows.
    rig.campaign().selected_slot.reset();
    rig.view_mut()->row = 2;
    rig.view_mut()->pending_delete = 0;
    rig.view_mut()->delete_focused = true;
    rig.view_mut()->page = MenuPage::new_game(1);
    rig.campaign().last_boss_node = "perfuratriz";
    rig.enter();
    EXPECT_EQ(rig.view().page, MenuPage::saved_games());
    EXPECT_EQ(rig.view().row, 0);
    EXPECT_FALSE(rig.view().pending_delete.has_value());
    EXPECT_FALSE(rig.view().delete_focused);
    EXPECT_TRUE(rig.world().resource<Shown>().stories.empty()) << "no slot: no notice";
    EXPECT_FALSE(rig.campaign().last_boss_node.has_value());
}

// The process's campaign catalogue loaded from an empty data folder, so that it holds no map,
// for the test's lifetime; the built-in files' catalogue after it.
class CatalogueWithoutMap {
  public:
    CatalogueWithoutMap() { (void)dunavrel_core::reload_program_campaign(dir_.path().string()); }
    // The catalogue belongs to the whole process, so without this reload the tests that run later
    // would find no map.
    ~CatalogueWithoutMap() { (void)dunavrel_core::reload_program_campaign(std::nullopt); }
    // A copy's destructor would bring the built-in catalogue back while the first object still
    // needs it gone.
    CatalogueWithoutMap(const CatalogueWithoutMap&) = delete;
    CatalogueWithoutMap& operator=(const CatalogueWithoutMap&) = delete;

  private:
    // As a member it exists before the constructor's body reads from it and is removed only after
    // the destructor's body has run.
    dunavrel_client::testing::TempDir dir_;
};

TEST(CampaignMenuNotices, AFailedCampaignMapResetsTheViewOnly) {
    NoticeRig rig;
    rig.samples(12);  // a milestone and a boss story would be due
    rig.campaign().last_boss_node = "perfuratriz";
    rig.view_mut()->row = 2;
    rig.view_mut()->page = MenuPage::new_game(1);
    // Comes after samples(), which reads the map, and has a name so that it lasts to the end of
    // the test.
    const CatalogueWithoutMap failed;
    ASSERT_FALSE(dunavrel_core::campaign_catalog().map.has_value());
    EXPECT_EQ(rig.enter(), NoticeRig::S{});
    EXPECT_TRUE(rig.world().resource<Shown>().stories.empty());
    EXPECT_EQ(rig.view().page.tag, PageTag::Run);
    EXPECT_EQ(rig.view().node, "1-1");
    EXPECT_EQ(rig.view().row, 0);
    EXPECT_EQ(rig.view().milestones[0], 0) << "no milestone is booked without the map";
    EXPECT_FALSE(rig.campaign().last_boss_node.has_value());
}

}  // namespace
}  // namespace dunavrel_client::campaign_menu
