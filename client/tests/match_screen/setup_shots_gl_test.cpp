// The match setup pages in the game's own window: the picker shows its blocks, and (when
// DUNAVREL_SETUP_SHOTS names a folder) the pictures of docs/screenshots: the classic picker, the
// battle-royale picker, the rules page with items switched off and the map card's arena picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "client/src/arena_picture/arena_picture.hpp"
#include "client/src/menu/menu.hpp"
#include "client/src/session/session.hpp"
#include "client/src/settings/settings.hpp"
#include "client/tests/support/match_driver.hpp"

namespace dunavrel_client::match_screen {
namespace {

namespace core = dunavrel_core;
using testing::MatchDriver;
using K = menu::MenuRowKind;

struct Shot {
    settings::Language lang = settings::Language::En;
    session::MatchSetup setup;
    bool rules_page = false;
    menu::MenuRow focus_row = menu::row_of(K::Map);
};

// The app on the new-match screen (and the rules page above it) with the setup and focus.
void show(MatchDriver& driver, const Shot& shot) {
    driver.frame();
    driver.world().resource_mut<settings::Settings>()->lang = shot.lang;
    *driver.world().resource_mut<session::MatchSetup>() = shot.setup;
    auto state = driver.world().resource_mut<menu::MenuState>();
    menu::push_menu_screen(*state.operator->(),
                           menu::screen_number(menu::ScreenKind::NewMatchScreen), 0);
    if (shot.rules_page)
        menu::push_menu_screen(*state.operator->(),
                               menu::screen_number(menu::ScreenKind::RulesScreen), 0);
    const auto& net = driver.world().resource<menu::Net>();
    const auto& online = driver.world().resource<online_ui::OnlineUi>();
    const auto& settings = driver.world().resource<settings::Settings>();
    const menu::RowContext ctx{net,   online, settings, state->text_edit, 0.0, false,
                               false, false,  false};
    const auto rows = menu::menu_screen_rows(state->screen.kind, 0, shot.setup.mode, ctx, false);
    const auto found = std::find(rows.begin(), rows.end(), shot.focus_row);
    ASSERT_NE(found, rows.end());
    state->focus = static_cast<uint64_t>(found - rows.begin());
}

std::size_t count_buttons(dunavrel_engine::World& world) {
    std::size_t n = 0;
    world.query<const dunavrel_engine::ui::Button>().each(
        [&](const dunavrel_engine::ui::Button&) { ++n; });
    return n;
}

TEST(SetupScreensGl, ThePickerBuildsItsButtons) {
    MatchDriver driver({{{"KOVARN_WINDOW", "640x360"}}, true, std::nullopt});
    show(driver, Shot{});
    driver.frames(10);
    // Five mode cards, the dots, two step buttons, the card, the phone pads, Rules and Start.
    EXPECT_GE(count_buttons(driver.world()), 15u);
}

TEST(SetupShots, TheClassicAndRoyalePickersAndTheRulesPage) {
    const char* dir = std::getenv("DUNAVREL_SETUP_SHOTS");
    if (dir == nullptr) GTEST_SKIP() << "DUNAVREL_SETUP_SHOTS is not set";
    const std::filesystem::path out(dir);
    Shot classic;
    classic.setup.humans = 2;
    classic.setup.bots = 1;
    classic.setup.maps[core::Mode::Classic] =
        core::MapChoice{core::MapChoiceTag::Fixed, core::ArenaIndex::Paiol};
    Shot royale;
    royale.lang = settings::Language::Pt;
    royale.setup.mode = core::Mode::BattleRoyale;
    core::Rules br = session::default_rules_for(core::Mode::BattleRoyale);
    br.slots = 16;
    br.team_size = 4;
    royale.setup.rules[core::Mode::BattleRoyale] = br;
    royale.focus_row = menu::row_of(K::Mode);
    Shot rules;
    core::Rules classic_rules = session::default_rules_for(core::Mode::Classic);
    classic_rules.items_off = (1u << 5) | (1u << 11);
    classic_rules.curses = false;
    rules.setup.rules[core::Mode::Classic] = classic_rules;
    rules.rules_page = true;
    rules.focus_row = menu::row_of(K::Item, 5);
    // The card up close: the crystal cave under the high effects, four miners.
    Shot card;
    card.setup.humans = 2;
    card.setup.bots = 2;
    card.setup.maps[core::Mode::Classic] =
        core::MapChoice{core::MapChoiceTag::Fixed, core::ArenaIndex::Cristal};
    const struct {
        const char* name;
        const Shot* shot;
        const char* window;
    } shots[] = {{"setup-classic.png", &classic, "1440x810"},
                 {"setup-br.png", &royale, "1440x810"},
                 {"setup-rules.png", &rules, "1440x810"},
                 {"setup-map-card.png", &card, "800x450"}};
    for (const auto& [name, shot, window] : shots) {
        MatchDriver driver({{{"KOVARN_WINDOW", window}}, true, std::nullopt});
        if (shot == &card)
            driver.world().resource_mut<settings::Settings>()->effects =
                settings::EffectsLevel::High;
        show(driver, *shot);
        driver.frames(40);
        // The pictures the cards asked for are painted and in before the shot.
        arena_picture::finish_arena_pictures(driver.world());
        driver.frames(2);
        driver.save_window(out / name);
        driver.frames(2);
        EXPECT_TRUE(std::filesystem::exists(out / name));
    }
}

}  // namespace
}  // namespace dunavrel_client::match_screen
