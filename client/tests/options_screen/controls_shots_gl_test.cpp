// The controls screens in the game's own window (when DUNAVREL_CONTROLS_SHOTS names a folder):
// the four players' cards with two phones joined, player 2's page in three columns waiting for a
// new key, and the same page on a phone's narrow window.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "client/src/menu/menu.hpp"
#include "client/src/remote_pad/remote_pad.hpp"
#include "client/src/settings/settings.hpp"
#include "client/tests/support/match_driver.hpp"

namespace dunavrel_client::options_screen {
namespace {

using testing::MatchDriver;

TEST(ControlsShots, TheCardsAndAPlayersPage) {
    const char* dir = std::getenv("DUNAVREL_CONTROLS_SHOTS");
    if (dir == nullptr) GTEST_SKIP() << "DUNAVREL_CONTROLS_SHOTS is not set";
    const std::filesystem::path out(dir);
    const struct {
        const char* name;
        std::map<std::string, std::string> env;
        menu::ScreenKind screen;
        uint64_t player;
        uint64_t focus;
        bool capture;
    } shots[] = {
        {"controls.png",
         {{"KOVARN_WINDOW", "1440x810"}},
         menu::ScreenKind::ControlsScreen,
         0,
         1,
         false},
        // Detonate (row 6) waits for its new key.
        {"controls-player.png",
         {{"KOVARN_WINDOW", "1440x810"}},
         menu::ScreenKind::PlayerControlsScreen,
         1,
         6,
         true},
        {"controls-player-narrow.png",
         {{"KOVARN_WINDOW", "390x844"}, {"KOVARN_TOUCH", "1"}},
         menu::ScreenKind::PlayerControlsScreen,
         1,
         6,
         true},
    };
    for (const auto& shot : shots) {
        SCOPED_TRACE(shot.name);
        MatchDriver driver({shot.env, true, std::nullopt});
        driver.frame();
        driver.world().resource_mut<settings::Settings>()->lang = settings::Language::En;
        {
            auto state = driver.world().resource_mut<menu::MenuState>();
            menu::push_menu_screen(*state.operator->(),
                                   menu::screen_number(menu::ScreenKind::OptionsScreen), 0);
            menu::push_menu_screen(*state.operator->(), menu::screen_number(shot.screen),
                                   shot.player);
            state->focus = shot.focus;
            // Started far ahead of the clock, so the wait does not run out while the picture
            // is taken.
            if (shot.capture) state->capture = menu::BindingCapture{0, 5, shot.player, 1.0e6f, 1};
        }
        for (int i = 0; i < 40; ++i) {
            if (auto pads = driver.world().get_resource_mut<remote_pad::RemotePads>())
                for (std::size_t p = 0; p < 2; ++p) pads->slots[p].connected = true;
            driver.frame();
        }
        driver.save_window(out / shot.name);
        driver.frames(2);
        EXPECT_TRUE(std::filesystem::exists(out / shot.name));
    }
}

}  // namespace
}  // namespace dunavrel_client::options_screen
