// Tests of the campaign menu's keys: the saved-games and new-game focus lists with their wrap,
// the two-press Delete, back from each page.
#include <gtest/gtest.h>

#include "client/src/match/input/input.hpp"
#include "client/tests/campaign/campaign_menu/rig.hpp"

namespace dunavrel_client::campaign_menu {
namespace {

using testing::Rig;
using K = dunavrel_engine::input::KeyCode;
using V = std::vector<uint8_t>;

// Feeds key presses to the menu through rig.press, which returns the sounds they caused, then
// checks the page, row or focus that results. State carries over from press to press within a
// test, so the order of lines matters. Some pages are reached with Enter, while other tests set
// the view directly to plant a value whose reset they want to see. Saved games have rows 0 to 3,
// the last being the community row; the new-game page has rows 0 to 2.
TEST(CampaignMenuInput, SavedGamesRowsWrapAndClearTheArmedDelete) {
    Rig rig;
    rig.new_run(0);
    struct Step {
        K key;
        uint32_t row;
    };
    const Step steps[] = {{K::ArrowUp, 3}, {K::ArrowDown, 0}, {K::ArrowDown, 1},
                          {K::KeyS, 2},    {K::KeyS, 3},      {K::KeyW, 2}};
    for (const Step& s : steps) {
        // Armed again before each key, so that the clearing is proved for every step and not just
        // the first.
        rig.view_mut()->pending_delete = 0;
        rig.view_mut()->delete_focused = true;
        EXPECT_EQ(rig.press({s.key}), V{17});
        EXPECT_EQ(rig.view().row, s.row);
        EXPECT_FALSE(rig.view().pending_delete.has_value());
        EXPECT_FALSE(rig.view().delete_focused);
    }
}

// While this device serves as another game's pad, the menu takes none of its keys.
TEST(CampaignMenuInput, NoneWhileThisDeviceServesAsAPad) {
    Rig rig;
    rig.new_run(0);
    rig.world().insert_resource(input::LocalControllerActive{true});
    EXPECT_EQ(rig.press({K::ArrowDown}), V{});
    EXPECT_EQ(rig.view().row, 0u);
    // Same key, same rig: with the flag off the row moves, so the flag was what held it back
    // before.
    rig.world().insert_resource(input::LocalControllerActive{false});
    EXPECT_EQ(rig.press({K::ArrowDown}), V{17});
    EXPECT_EQ(rig.view().row, 1u);
}

TEST(CampaignMenuInput, SideButtonsSkipTheBossRushWhenTheRunHasNone) {
    Rig rig;
    rig.new_run(0);
    EXPECT_EQ(rig.press({K::ArrowRight}), V{17});
    EXPECT_TRUE(rig.view().delete_focused) << "straight to Delete";
    EXPECT_FALSE(rig.view().bosses_focused);
    EXPECT_EQ(rig.press({K::ArrowRight}), V{17}) << "stays on Delete, still a sound";
    EXPECT_TRUE(rig.view().delete_focused);
    EXPECT_EQ(rig.press({K::ArrowLeft}), V{17});
    EXPECT_FALSE(rig.view().delete_focused);
    // The focus has already left Delete, yet the key still sounds; on the empty slot below, a side
    // key is silent.
    EXPECT_EQ(rig.press({K::ArrowLeft}), V{17});
    rig.view_mut()->row = 1;  // empty: nothing
    EXPECT_EQ(rig.press({K::ArrowRight}), V{});
}

TEST(CampaignMenuInput, DeleteKeyDeletesOnTheSecondPress) {
    Rig rig;
    rig.new_run(1);
    rig.view_mut()->row = 1;
    EXPECT_EQ(rig.press({K::Delete}), V{18});
    EXPECT_EQ(rig.view().pending_delete, 1);
    EXPECT_EQ(rig.press({K::Delete}), V{18});
    EXPECT_FALSE(rig.campaign().saves.slots[1].has_value());
    rig.view_mut()->row = 3;
    EXPECT_EQ(rig.press({K::Delete}), V{}) << "the community row has no slot";
}

TEST(CampaignMenuInput, NewGameRowsAndChoices) {
    Rig rig;
    rig.press({K::Enter});  // slot 0 is empty: the new game page
    ASSERT_EQ(rig.view().page, MenuPage::new_game(0));
    EXPECT_EQ(rig.press({K::ArrowUp}), V{17});
    EXPECT_EQ(rig.view().row, 2);
    EXPECT_EQ(rig.press({K::ArrowDown}), V{17});
    EXPECT_EQ(rig.view().row, 0);
    // Enter acts as a step to the right here, from 1 to 2. The values run from 0 to 2, so the next
    // step right wraps to 0 and a step left returns to 2.
    EXPECT_EQ(rig.press({K::Enter}), V{}) << "confirm on the difficulty steps with no sound";
    EXPECT_EQ(rig.view().difficulty, 2);
    EXPECT_EQ(rig.press({K::ArrowRight}), V{17});
    EXPECT_EQ(rig.view().difficulty, 0) << "wraps";
    EXPECT_EQ(rig.press({K::ArrowLeft}), V{17});
    EXPECT_EQ(rig.view().difficulty, 2);
    rig.press({K::ArrowDown});
    EXPECT_EQ(rig.press({K::ArrowLeft}), V{17});
    EXPECT_TRUE(rig.view().friendly_fire);
    EXPECT_EQ(rig.press({K::Escape}), V{}) << "back without a sound";
    EXPECT_EQ(rig.view().page, MenuPage::saved_games());
    EXPECT_EQ(rig.view().row, 0);
    EXPECT_EQ(rig.press({K::Escape}), V{19});
    EXPECT_EQ(rig.state(), common::AppState::Menu);
}

TEST(CampaignMenuInput, JournalBackAndRunPageBack) {
    Rig rig;
    rig.new_run(0);
    rig.press({K::Enter});
    ASSERT_EQ(rig.view().page.tag, PageTag::Run);
    rig.view_mut()->page = MenuPage::of(PageTag::Journal);
    // A non-zero focus is planted so that its reset on return to the Run page can be seen.
    rig.view_mut()->focus = 4;
    EXPECT_EQ(rig.press({K::Escape}), V{19});
    EXPECT_EQ(rig.view().page.tag, PageTag::Run);
    EXPECT_EQ(rig.view().focus, 0);
    EXPECT_EQ(rig.press({K::Escape}), V{19});
    EXPECT_EQ(rig.view().page, MenuPage::saved_games());
    // Leaving the Run page also drops the selection, so no slot stays selected behind the list.
    EXPECT_FALSE(rig.campaign().selected_slot.has_value());
}

TEST(CampaignMenuInput, RunPageButtonsWalkTheFocusList) {
    Rig rig;
    rig.new_run(0);
    rig.press({K::Enter});
    rig.view_mut()->focus = 1;
    EXPECT_EQ(rig.press({K::ArrowDown}), V{17});
    // A hidden button keeps its number: 2, the race card, is passed over and the later buttons are
    // not renumbered. Focus 7 is the last one, and 0 stands for the level list.
    EXPECT_EQ(rig.view().focus, 3) << "one playable race: no race card";
    rig.view_mut()->focus = 7;
    rig.press({K::ArrowDown});
    EXPECT_EQ(rig.view().focus, 7) << "no wrap at the end";
    rig.view_mut()->focus = 1;
    rig.press({K::ArrowUp});
    EXPECT_EQ(rig.view().focus, 0) << "up from the first goes back to the level list";
}

}  // namespace
}  // namespace dunavrel_client::campaign_menu
