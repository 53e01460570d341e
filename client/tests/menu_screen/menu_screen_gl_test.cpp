// The menu screens in the game's own window: the home rows as a list page with its footer, and
// (when DUNAVREL_MENU_SHOTS names a folder) the pictures of docs/screenshots: the home page and
// the options page under its top bar with the crumbs.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "client/src/menu/menu.hpp"
#include "client/src/menu_screen/menu_screen.hpp"
#include "client/src/settings/settings.hpp"
#include "client/tests/support/match_driver.hpp"

namespace dunavrel_client::menu_screen {
namespace {

namespace engine = dunavrel_engine;
using testing::MatchDriver;

// Drives the real game window through MatchDriver and checks the menu from outside, by counting
// marker components in the world and by saving pictures. The counting test runs whenever the suite
// does; the picture test skips itself unless its folder is set. Both change the world between
// frames and then let further frames run before they look at the result.
std::size_t count_footers(engine::World& world) {
    std::size_t n = 0;
    world.query<const FooterBar>().each([&](const FooterBar&) { ++n; });
    return n;
}
std::size_t count_roots(engine::World& world) {
    std::size_t n = 0;
    world.query<const menu::MenuRoot>().each([&](const menu::MenuRoot&) { ++n; });
    return n;
}

// Exactly one root after twenty frames shows that screens do not pile up from frame to frame.
// Starting the match must then take the root away within two frames.
TEST(MenuScreensGl, TheMenuShowsOneScreenAndLeavingRemovesIt) {
    MatchDriver driver({{{"KOVARN_WINDOW", "640x360"}}, true, std::nullopt});
    driver.frames(20);
    EXPECT_EQ(count_roots(driver.world()), 1u);
    EXPECT_EQ(count_footers(driver.world()), 1u);
    driver.start_match();
    driver.frames(2);
    EXPECT_EQ(count_roots(driver.world()), 0u);
}

TEST(MenuShots, TheHomeListAndTheOptionsPage) {
    const char* dir = std::getenv("DUNAVREL_MENU_SHOTS");
    if (dir == nullptr) GTEST_SKIP() << "DUNAVREL_MENU_SHOTS is not set";
    {
        // Each picture has its own driver in its own block, so the language, focus and screen set
        // for one cannot carry over into the other.
        MatchDriver driver({{}, true, std::nullopt});
        driver.frame();
        driver.world().resource_mut<settings::Settings>()->lang = settings::Language::En;
        driver.world().resource_mut<menu::MenuState>()->focus = 3;
        driver.frames(40);
        driver.save_window(std::filesystem::path(dir) / "menu-screens.png");
        driver.frames(2);
    }
    {
        MatchDriver driver({{}, true, std::nullopt});
        driver.frame();
        driver.world().resource_mut<settings::Settings>()->lang = settings::Language::Pt;
        driver.world().resource_mut<settings::Settings>()->player_name = "Ana Bezerra";
        {
            auto state = driver.world().resource_mut<menu::MenuState>();
            // The page is pushed before the focus is set, so row 2 is meant on the options page
            // and not on the home list.
            menu::push_menu_screen(*state.operator->(),
                                   menu::screen_number(menu::ScreenKind::OptionsScreen), 0);
            state->focus = 2;
        }
        driver.frames(40);
        driver.save_window(std::filesystem::path(dir) / "menu-options.png");
        driver.frames(2);
    }
    // Checked after both blocks have closed, when the frames following each save have run.
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(dir) / "menu-screens.png"));
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(dir) / "menu-options.png"));
}

}  // namespace
}  // namespace dunavrel_client::menu_screen
