// The match setup pages in the game's own window: the picker shows its blocks.
#include <gtest/gtest.h>

#include "client/src/shell/menu/menu.hpp"
#include "client/tests/support/match_driver.hpp"

namespace dunavrel_client::match_screen {
namespace {

using testing::MatchDriver;

// The app on the new-match screen.
void show_new_match(MatchDriver& driver) {
    driver.frame();
    auto state = driver.world().resource_mut<menu::MenuState>();
    menu::push_menu_screen(*state.operator->(),
                           menu::screen_number(menu::ScreenKind::NewMatchScreen), 0);
}

std::size_t count_buttons(dunavrel_engine::World& world) {
    std::size_t n = 0;
    world.query<const dunavrel_engine::ui::Button>().each(
        [&](const dunavrel_engine::ui::Button&) { ++n; });
    return n;
}

TEST(SetupScreensGl, ThePickerBuildsItsButtons) {
    MatchDriver driver({{{"KOVARN_WINDOW", "640x360"}}, true, std::nullopt});
    show_new_match(driver);
    driver.frames(10);
    // Five mode cards, the dots, two step buttons, the card, the phone pads, Rules and Start.
    EXPECT_GE(count_buttons(driver.world()), 15u);
}

}  // namespace
}  // namespace dunavrel_client::match_screen
