// The program's road into the campaign with its window: home, the Campaign card, an empty slot,
// the new game, Start, the prologue skipped, and back twice to the home screen.
#include <gtest/gtest.h>

#include <filesystem>

#include "client/src/base/common/common.hpp"
#include "client/src/campaign/campaign/campaign.hpp"
#include "client/src/campaign/campaign_menu/campaign_menu.hpp"
#include "client/tests/support/match_driver.hpp"

namespace dunavrel_client::campaign_menu {
namespace {

using dunavrel_engine::input::KeyCode;

TEST(CampaignMenuRoad, HomeToANewGameAndBackHome) {
    testing::DriverOptions options;
    options.env = {{"KOVARN_SETTINGS_RESET", "1"}};
    options.window = true;
    testing::MatchDriver driver(options);
    driver.world().remove_resource<common::NoSave>();  // this road writes its save
    driver.drawing(false);
    driver.frames(40);
    ASSERT_EQ(driver.state(), common::AppState::Menu);
    driver.tap(KeyCode::Enter);  // the home screen's first card: the campaign
    driver.frames(2);
    ASSERT_EQ(driver.state(), common::AppState::CampaignMap);
    const MenuView& view = driver.world().resource<MenuView>();
    EXPECT_EQ(view.page, MenuPage::saved_games());
    driver.tap(KeyCode::Enter);  // slot 1 is empty
    EXPECT_EQ(driver.world().resource<MenuView>().page, MenuPage::new_game(0));
    driver.tap(KeyCode::ArrowDown);
    driver.tap(KeyCode::ArrowDown);
    driver.tap(KeyCode::Enter);  // Start: the prologue first
    const auto& c = driver.world().resource<campaign::Campaign>();
    ASSERT_EQ(driver.world().resource<MenuView>().page.tag, PageTag::Story);
    EXPECT_EQ(driver.world().resource<MenuView>().story->id, "prologo");
    driver.tap(KeyCode::Escape);  // skipped
    EXPECT_EQ(driver.world().resource<MenuView>().page.tag, PageTag::Run);
    EXPECT_EQ(c.selected_slot, 0);
    ASSERT_TRUE(c.saves.slots[0].has_value());
    const auto file = std::filesystem::path(driver.world()
                                                .resource<common::env::SharedEnv>()
                                                .env.raw("XDG_CONFIG_HOME")
                                                .value_or("")) /
                      "dunavrel" / "campaign.json";
    EXPECT_TRUE(std::filesystem::exists(file)) << file;
    driver.tap(KeyCode::Escape);
    EXPECT_EQ(driver.world().resource<MenuView>().page, MenuPage::saved_games());
    driver.tap(KeyCode::Escape);
    driver.frames(2);
    EXPECT_EQ(driver.state(), common::AppState::Menu);
}

}  // namespace
}  // namespace dunavrel_client::campaign_menu
