// The program's road into the campaign with its window: home, the Campaign card, an empty slot,
// the new game, Start, the prologue skipped, and back twice to the home screen; and (when
// DUNAVREL_CAMPAIGN_MENU_SHOTS names a folder) the pictures of docs/screenshots: the saved games
// with an empty slot, with the broken-save line, upright on a touch screen, and the new game.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "client/src/campaign/campaign.hpp"
#include "client/src/campaign_menu/campaign_menu.hpp"
#include "client/src/common/common.hpp"
#include "client/tests/support/match_driver.hpp"
#include "core/src/campaign/catalog.hpp"
#include "core/src/campaign/program_campaign.hpp"

namespace dunavrel_client::campaign_menu {
namespace {

using dunavrel_engine::input::KeyCode;

// Drives the whole program by key taps and checks the app state or the menu page reached after
// each step. Each tap starts from the page the last one left, so a step that lands elsewhere makes
// the later checks fail too.
TEST(CampaignMenuRoad, HomeToANewGameAndBackHome) {
    testing::DriverOptions options;
    options.env = {{"KOVARN_SETTINGS_RESET", "1"}};
    options.window = true;
    testing::MatchDriver driver(options);
    // The check for campaign.json near the end depends on this: the file has to reach the disk,
    // not only the Campaign resource.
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
    // Two steps down lead from the row the page opens on to Start. A row added or taken away
    // between them changes how many taps are needed here.
    driver.tap(KeyCode::ArrowDown);
    driver.tap(KeyCode::ArrowDown);
    driver.tap(KeyCode::Enter);  // Start: the prologue first
    // Bound to the resource itself, so the checks after the Escape below read the slots as they
    // are by then.
    const auto& c = driver.world().resource<campaign::Campaign>();
    ASSERT_EQ(driver.world().resource<MenuView>().page.tag, PageTag::Story);
    EXPECT_EQ(driver.world().resource<MenuView>().story->id, "prologo");
    // Skipping the story leads on to the run page, not back to the new game, and the run already
    // stands in slot 0.
    driver.tap(KeyCode::Escape);  // skipped
    EXPECT_EQ(driver.world().resource<MenuView>().page.tag, PageTag::Run);
    EXPECT_EQ(c.selected_slot, 0);
    ASSERT_TRUE(c.saves.slots[0].has_value());
    // The folder is read from the app's own environment, so the test looks where the program was
    // told to keep its configuration.
    const auto file = std::filesystem::path(driver.world()
                                                .resource<common::env::SharedEnv>()
                                                .env.raw("XDG_CONFIG_HOME")
                                                .value_or("")) /
                      "dunavrel" / "campaign.json";
    EXPECT_TRUE(std::filesystem::exists(file)) << file;
    // Back goes one page at a time: from the run to the saved games, then out to the home screen.
    // The last step changes the app state, hence the frames before it is checked.
    driver.tap(KeyCode::Escape);
    EXPECT_EQ(driver.world().resource<MenuView>().page, MenuPage::saved_games());
    driver.tap(KeyCode::Escape);
    driver.frames(2);
    EXPECT_EQ(driver.state(), common::AppState::Menu);
}

// The flags are false by default, so a shot names only what sets it apart from a plain picture of
// the saved games.
struct Shot {
    const char* name;
    const char* window;
    bool touch = false;
    bool broken = false;
    bool new_game = false;
};

TEST(CampaignMenuShots, TheSavedGamesAndTheNewGame) {
    const char* dir = std::getenv("DUNAVREL_CAMPAIGN_MENU_SHOTS");
    // GTEST_SKIP returns from the test, so `dir` is not null when the path is made from it.
    if (dir == nullptr) GTEST_SKIP() << "DUNAVREL_CAMPAIGN_MENU_SHOTS is not set";
    const std::filesystem::path out(dir);
    const Shot shots[] = {
        {"campaign-saved-games.png", "1440x810"},
        {"campaign-saved-games-broken.png", "1440x810", false, true},
        {"campaign-new-game.png", "1440x810", false, false, true},
        {"campaign-saved-games-portrait.png", "540x960", true},
    };
    for (const Shot& shot : shots) {
        testing::DriverOptions options;
        options.env = {{"KOVARN_WINDOW", shot.window}, {"KOVARN_SETTINGS_RESET", "1"}};
        if (shot.touch) options.env.emplace("KOVARN_TOUCH", "1");
        options.window = true;
        // A new driver for each shot, so that no slot, page or window size carries over from the
        // picture before.
        testing::MatchDriver driver(options);
        driver.frame();
        {
            auto c = driver.world().resource_mut<campaign::Campaign>();
            namespace core = dunavrel_core;
            auto first = core::new_campaign_run(*core::program_campaign(), core::Difficulty::Normal,
                                                false, 1);
            first.lives = 4;
            // Comes to 298,800 ticks, which is 83 times 3,600.
            first.ticks_played = 216'000 + 23 * 3'600;
            const auto& map = *core::campaign_catalog().map;
            // The first six nodes in map order get the first two medals, but only the first four
            // get the third, so nodes 4 and 5 show an incomplete set. `at` throws if the map has
            // fewer than six nodes.
            for (std::size_t i = 0; i < 6; ++i) first.medals[map.no.at(i).id] = {true, true, i < 4};
            for (std::size_t i = 0; i < 6; ++i) first.cleared.insert(map.no.at(i).id);
            c->saves.slots[0] = first;
            // Slot 1 is passed over on purpose: it is the empty slot of the pictures, and the new
            // game page below opens on it.
            c->saves.slots[2] =
                core::new_campaign_run(*core::program_campaign(), core::Difficulty::Hard, true, 2);
            if (shot.broken) c->bad_copy = "campaign.json.bad";
        }
        driver.world().resource_mut<dunavrel_engine::NextState<common::AppState>>()->set(
            common::AppState::CampaignMap);
        driver.frame();
        // The page is changed only after the frame that enters the campaign, because entering it
        // opens the saved games.
        if (shot.new_game) {
            auto v = driver.world().resource_mut<MenuView>();
            v->page = MenuPage::new_game(1);
            v->row = 0;
        }
        driver.frames(40);
        driver.save_window(out / shot.name);
        driver.frames(2);
        EXPECT_TRUE(std::filesystem::exists(out / shot.name));
    }
}

}  // namespace
}  // namespace dunavrel_client::campaign_menu
