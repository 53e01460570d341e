// The controls screen in the game's own window (when DUNAVREL_CONTROLS_SHOTS names a folder):
// the four players' cards with two phones joined. A run of the program has no phone to join,
// so this picture is drawn here with the two pad slots held connected.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "client/src/menu/menu.hpp"
#include "client/src/remote_pad/remote_pad.hpp"
#include "client/src/settings/settings.hpp"
#include "client/tests/support/match_driver.hpp"

namespace dunavrel_client::options_screen {
namespace {

using testing::MatchDriver;

TEST(ControlsShots, TheCardsWithTwoPhonesJoined) {
    const char* dir = std::getenv("DUNAVREL_CONTROLS_SHOTS");
    if (dir == nullptr) GTEST_SKIP() << "DUNAVREL_CONTROLS_SHOTS is not set";
    const std::filesystem::path out = std::filesystem::path(dir) / "controls.png";
    MatchDriver driver({{{"KOVARN_WINDOW", "1440x810"}}, true, std::nullopt});
    driver.frame();
    driver.world().resource_mut<settings::Settings>()->lang = settings::Language::En;
    {
        auto state = driver.world().resource_mut<menu::MenuState>();
        menu::push_menu_screen(*state.operator->(),
                               menu::screen_number(menu::ScreenKind::OptionsScreen), 0);
        menu::push_menu_screen(*state.operator->(),
                               menu::screen_number(menu::ScreenKind::ControlsScreen), 0);
        state->focus = 1;
    }
    for (int i = 0; i < 40; ++i) {
        if (auto pads = driver.world().get_resource_mut<remote_pad::RemotePads>())
            for (std::size_t p = 0; p < 2; ++p) pads->slots[p].connected = true;
        driver.frame();
    }
    driver.save_window(out);
    driver.frames(2);
    EXPECT_TRUE(std::filesystem::exists(out));
}

}  // namespace
}  // namespace dunavrel_client::options_screen
