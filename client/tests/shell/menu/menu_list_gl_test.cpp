// The list panel in the game's own window: the options rows with a focused stepper and its pip
// meter, the check box and the input box, and the new match's rows with the map's picture; with
// DUNAVREL_MENU_SHOTS naming a folder, the pictures of docs/screenshots (menu-list.png,
// menu-list-maps.png).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "client/src/base/map_thumb/map_thumb.hpp"
#include "client/src/base/settings/settings.hpp"
#include "client/src/base/ui_kit/ui_kit.hpp"
#include "client/src/match/session/session.hpp"
#include "client/src/shell/menu/menu.hpp"
#include "client/tests/support/match_driver.hpp"
#include "engine/src/ui/components.hpp"

namespace dunavrel_client::menu {
namespace {

namespace engine = dunavrel_engine;
namespace ui = dunavrel_engine::ui;
using testing::MatchDriver;

// The rows of the screen `kind` as a list panel in the middle of the window, the first row of
// kind `focused` focused, in Portuguese.
void show_list(MatchDriver& driver, ScreenKind kind, MenuRowKind focused) {
    engine::World& world = driver.world();
    world.resource_mut<settings::Settings>()->lang = settings::Language::Pt;
    {
        auto state = world.resource_mut<MenuState>();
        state->screen = MenuScreen{screen_number(kind), 0};
        state->history = {ScreenMark{MenuScreen{0, 0}, 0}};
    }
    const std::optional<TextEdit> no_edit;
    const auto& settings = world.resource<settings::Settings>();
    const RowContext ctx{world.resource<Net>(),
                         world.resource<OnlineUi>(),
                         settings,
                         no_edit,
                         0.0,
                         false,
                         false,
                         false,
                         false};
    const auto& setup = world.resource<session::MatchSetup>();
    const std::vector<MenuRow> rows =
        menu_screen_rows(screen_number(kind), 0, setup.mode, ctx, false);
    uint64_t focus = 0;
    for (uint64_t i = rows.size(); i-- > 0;)
        if (rows[i].kind == focused) focus = i;
    world.resource_mut<MenuState>()->focus = focus;
    const std::optional<BindingCapture> no_capture;
    MenuListStyle style;
    style.width = 230.0f;
    style.row_height = 11.0f;
    style.text_size = 6.5f;
    const MenuListInput input{rows,       focus,    MenuScreen{screen_number(kind), 0},
                              style,      settings, setup,
                              no_capture, ctx,      world.get_resource<map_thumb::MapThumbs>()};
    const ui_kit::Kit kit = ui_kit::kit_of(world);
    ui::Node root;
    root.width = ui::Val::percent(100.0f);
    root.height = ui::Val::percent(100.0f);
    root.position_type = ui::PositionType::Absolute;
    engine::Commands commands = world.commands();
    commands.spawn(root, ui::GlobalZIndex{5}).with_children([&](engine::ChildCommands& parent) {
        spawn_menu_list_panel(parent, true, kit, input);
    });
    world.flush();
}

// The options screen's rows, the music volume focused.
void show_options_list(MatchDriver& driver) {
    show_list(driver, ScreenKind::OptionsScreen, MenuRowKind::MusicVolume);
}

TEST(MenuListGl, ThePanelCoversTheMiddleOfTheWindow) {
    MatchDriver driver({{{"KOVARN_WINDOW", "640x360"}}, true, std::nullopt});
    driver.frames(30);
    const auto before = driver.capture_window();
    show_options_list(driver);
    driver.frames(3);
    const auto after = driver.capture_window();
    ASSERT_EQ(before.width, after.width);
    ASSERT_GT(after.width, 100u);
    // Down the middle of the window the panel stands over the cave; the cave's own light moves
    // a little between the two pictures, the panel far more.
    auto difference = [&](uint32_t x, uint32_t y) {
        const std::size_t i = (static_cast<std::size_t>(y) * after.width + x) * 4;
        int sum = 0;
        for (int c = 0; c < 3; ++c) sum += std::abs(before.rgba[i + c] - after.rgba[i + c]);
        return sum;
    };
    int changed = 0;
    int samples = 0;
    for (uint32_t y = after.height / 4; y < 3 * after.height / 4; y += 4, ++samples)
        if (difference(after.width / 2, y) > 60) ++changed;
    EXPECT_GT(changed, samples / 2);
}

TEST(MenuShots, TheOptionsRowsAsAListPanel) {
    const char* dir = std::getenv("DUNAVREL_MENU_SHOTS");
    if (dir == nullptr) GTEST_SKIP() << "DUNAVREL_MENU_SHOTS is not set";
    MatchDriver driver({{}, true, std::nullopt});
    driver.frames(20);
    show_options_list(driver);
    driver.frames(30);
    driver.save_window(std::filesystem::path(dir) / "menu-list.png");
    driver.frames(2);
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(dir) / "menu-list.png"));
}

// The new match's rows with the map row focused: the picture of the chosen arena at the start of
// its row.
TEST(MenuShots, TheMapRowShowsItsMapsPicture) {
    const char* dir = std::getenv("DUNAVREL_MENU_SHOTS");
    if (dir == nullptr) GTEST_SKIP() << "DUNAVREL_MENU_SHOTS is not set";
    MatchDriver driver({{}, true, std::nullopt});
    driver.frames(20);
    {
        auto setup = driver.world().resource_mut<session::MatchSetup>();
        setup->mode = dunavrel_core::Mode::Classic;
        setup->maps[dunavrel_core::Mode::Classic] = dunavrel_core::MapChoice{
            dunavrel_core::MapChoiceTag::Fixed, dunavrel_core::ArenaIndex{3}, {}};
    }
    show_list(driver, ScreenKind::NewMatchScreen, MenuRowKind::Map);
    driver.frames(30);
    driver.save_window(std::filesystem::path(dir) / "menu-list-maps.png");
    driver.frames(2);
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(dir) / "menu-list-maps.png"));
}

}  // namespace
}  // namespace dunavrel_client::menu
