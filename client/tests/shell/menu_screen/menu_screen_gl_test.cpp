// The menu screens in the game's own window: the home rows as a list page with its footer.
#include <gtest/gtest.h>

#include "client/src/shell/menu/menu.hpp"
#include "client/src/shell/menu_screen/menu_screen.hpp"
#include "client/src/shell/menu_screen/titles.hpp"
#include "client/tests/support/match_driver.hpp"

namespace dunavrel_client::menu_screen {
namespace {

namespace engine = dunavrel_engine;
using testing::MatchDriver;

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

TEST(MenuScreensGl, TheMenuShowsOneScreenAndLeavingRemovesIt) {
    MatchDriver driver({{{"KOVARN_WINDOW", "640x360"}}, true, std::nullopt});
    // What is checked is what the world holds: the last frame on each side of the start is
    // drawn, the others only stepped.
    driver.drawing(false);
    driver.frames(19);
    driver.drawing(true);
    driver.frame();
    EXPECT_EQ(count_roots(driver.world()), 1u);
    EXPECT_EQ(count_footers(driver.world()), 1u);
    driver.drawing(false);
    driver.start_match();
    driver.frame();
    driver.drawing(true);
    driver.frame();
    EXPECT_EQ(count_roots(driver.world()), 0u);
}

}  // namespace
}  // namespace dunavrel_client::menu_screen
