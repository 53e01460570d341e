// Both endings played with the program's window from a staged run: the story after the last
// boss, paged with the confirm key, ends in its credits, which end (by themselves, or by a key)
// on the run page.
#include <gtest/gtest.h>

#include "client/src/base/common/common.hpp"
#include "client/src/campaign/campaign/campaign.hpp"
#include "client/src/campaign/campaign_menu/campaign_menu.hpp"
#include "client/src/campaign/campaign_story/campaign_story.hpp"
#include "client/src/match/audio/audio.hpp"
#include "client/tests/support/match_driver.hpp"
#include "core/src/campaign/catalog.hpp"
#include "core/src/campaign/program_campaign.hpp"
#include "engine/src/app/time.hpp"

namespace dunavrel_client::campaign_story {
namespace {

namespace core = dunavrel_core;
namespace engine = dunavrel_engine;
using campaign_menu::MenuPage;
using campaign_menu::MenuView;
using campaign_menu::PageTag;
using engine::input::KeyCode;

// A run in slot 1 with every Sample, back from beating `boss`.
void stage_run(testing::MatchDriver& driver, std::string_view boss) {
    auto c = driver.world().resource_mut<campaign::Campaign>();
    auto run =
        core::new_campaign_run(*core::program_campaign(), core::Difficulty::Normal, false, 1);
    for (int k = 0; k < 30; ++k) run.medals["amostra-" + std::to_string(k)].sample = true;
    run.cleared.insert(std::string(boss));
    c->saves.slots[0] = run;
    c->selected_slot = 0;
    c->last_boss_node = std::string(boss);
}

void enter_campaign(testing::MatchDriver& driver) {
    driver.world().resource_mut<engine::NextState<common::AppState>>()->set(
        common::AppState::CampaignMap);
    driver.frames(2);
}

const MenuView& view(testing::MatchDriver& driver) {
    return driver.world().resource<MenuView>();
}
uint8_t music(testing::MatchDriver& driver) {
    return driver.world().resource<audio::MusicOverride>().track;
}

TEST(StoryRoad, BothEndingsEndInTheirCreditsAndComeBackToTheRunPage) {
    struct Case {
        std::string_view boss;
        std::string_view story;
        uint8_t ending;
        uint8_t track;
        bool wait_out;  // let the credits run out rather than press back
    };
    for (const Case c : {Case{"falso-coracao", "final-ouro", 0,
                              audio::track_number(audio::MusicTrack::FinalOuro), true},
                         Case{"mae-kovarna", "final-verdadeiro", 1,
                              audio::track_number(audio::MusicTrack::FinalVerdadeiro), false}}) {
        SCOPED_TRACE(c.story);
        testing::DriverOptions options;
        options.env = {{"KOVARN_SETTINGS_RESET", "1"}};
        options.window = true;
        testing::MatchDriver driver(options);
        driver.drawing(false);
        driver.frame();
        stage_run(driver, c.boss);
        enter_campaign(driver);
        ASSERT_EQ(view(driver).page.tag, PageTag::Story);
        ASSERT_TRUE(view(driver).story.has_value());
        EXPECT_EQ(view(driver).story->id, c.story);
        EXPECT_EQ(music(driver), c.track);
        for (int press = 0; press < 40 && view(driver).page.tag == PageTag::Story; ++press)
            driver.tap(KeyCode::Enter);
        ASSERT_EQ(view(driver).page, MenuPage::credits(c.ending));
        EXPECT_EQ(music(driver), c.track) << "the ending's music plays through the credits";
        if (c.wait_out) {
            // 24 pixels a second over the layout's height and the column's 310.
            for (int f = 0; f < 60 * 60 && view(driver).page.tag == PageTag::Credits; ++f)
                driver.frame();
        } else {
            driver.frames(30);
            EXPECT_EQ(view(driver).page.tag, PageTag::Credits);
            driver.tap(KeyCode::Escape);
        }
        EXPECT_EQ(view(driver).page.tag, PageTag::Run);
        EXPECT_EQ(music(driver), audio::NO_TRACK);
        EXPECT_TRUE(
            driver.world().resource<campaign::Campaign>().saves.slots[0]->story_seen.contains(
                std::string(c.story)));
    }
}

}  // namespace
}  // namespace dunavrel_client::campaign_story
