// The options page in the game's own window (when DUNAVREL_OPTIONS_PAGE_SHOTS names a folder):
// the desktop page with a Video row focused, the upright touch page, and a phone's narrow window
// scrolled down to Online.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "client/src/menu/menu.hpp"
#include "client/src/menu_screen/menu_screen.hpp"
#include "client/src/settings/settings.hpp"
#include "client/tests/support/match_driver.hpp"
#include "engine/src/ui/components.hpp"

namespace dunavrel_client::options_screen {
namespace {

using testing::MatchDriver;

TEST(OptionsPageShots, DesktopTouchAndNarrow) {
    const char* dir = std::getenv("DUNAVREL_OPTIONS_PAGE_SHOTS");
    if (dir == nullptr) GTEST_SKIP() << "DUNAVREL_OPTIONS_PAGE_SHOTS is not set";
    const std::filesystem::path out(dir);
    const struct {
        const char* name;
        std::map<std::string, std::string> env;
        uint64_t focus;
    } shots[] = {
        {"options-desktop.png", {{"KOVARN_WINDOW", "1440x810"}}, 12},  // screen shake
        {"options-touch.png", {{"KOVARN_WINDOW", "720x1280"}, {"KOVARN_TOUCH", "1"}}, 12},
        // A phone's window: the touch layout's one column, down to the server field.
        {"options-narrow.png", {{"KOVARN_WINDOW", "390x844"}, {"KOVARN_TOUCH", "1"}}, 15},
    };
    for (const auto& shot : shots) {
        SCOPED_TRACE(shot.name);
        MatchDriver driver({shot.env, true, std::nullopt});
        driver.frame();
        {
            auto s = driver.world().resource_mut<settings::Settings>();
            s->lang = settings::Language::En;
            s->music_volume = 7;
            s->player_name = "Ana Bezerra";
        }
        {
            auto state = driver.world().resource_mut<menu::MenuState>();
            menu::push_menu_screen(*state.operator->(),
                                   menu::screen_number(menu::ScreenKind::OptionsScreen), 0);
            state->focus = shot.focus;
        }
        // The focused row brought into view, as a key's move asks.
        driver.world().resource_mut<menu_screen::ScrollDrag>()->request = true;
        driver.frames(40);
        driver.save_window(out / shot.name);
        driver.frames(2);
        EXPECT_TRUE(std::filesystem::exists(out / shot.name));
    }
}

}  // namespace
}  // namespace dunavrel_client::options_screen
