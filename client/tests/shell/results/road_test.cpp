// The road from the home screen to a local match and back without a window: the menu, the setup
// screens, the match and the results walked with a game pad's buttons, with pointer presses on
// the Play card and on the results' options.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "client/src/base/settings/settings.hpp"
#include "client/src/screens/home_screen/home_screen.hpp"
#include "client/src/screens/match_screen/match_screen.hpp"
#include "client/src/shell/menu_hub/menu_hub.hpp"
#include "client/src/shell/menu_screen/menu_screen.hpp"
#include "client/src/shell/options_screen/options_screen.hpp"
#include "client/tests/shell/results/road.hpp"
#include "client/tests/support/match_driver.hpp"
#include "client/tests/support/ui_app.hpp"
#include "engine/src/ecs/hierarchy.hpp"
#include "engine/src/input/gamepad.hpp"
#include "engine/src/text/text_plugin.hpp"
#include "engine/src/ui/ui_plugin.hpp"

namespace dunavrel_client::results {
namespace {

namespace core = dunavrel_core;
namespace engine = dunavrel_engine;
namespace ui = dunavrel_engine::ui;
using engine::input::GamepadButton;
using engine::input::GamepadEvent;
using engine::input::GamepadEventKind;
using testing::NavAction;

// The id the pad connects under; button events must carry the same one to count as this pad's.
constexpr int32_t PAD = 7;

// The headless match driver with the menu's modules, the UI layer on a fixed surface, the
// results and one game pad.
struct Road {
    Road() : driver({{{"KOVARN_SEED", "42"}}, false, std::nullopt}) {
        engine::App& app = driver.app;
        app.add_plugins<&engine::text::text_plugin, &ui::ui_plugin>();
        // Without a window the layout needs a size given by hand. At scale 1 the node positions
        // can serve directly as pointer positions in click.
        app.world().insert_resource(ui::UiSurface{{1440.0f, 810.0f}, 1.0f});
        app.world().insert_resource(test_support::standin_assets());
        app.add_plugins<&menu::plugin, &menu_hub::plugin, &options_screen::plugin,
                        &menu_screen::plugin, &home_screen::plugin, &match_screen::plugin,
                        &results::plugin>();
        driver.frame();
        world().resource_mut<settings::Settings>()->lang = settings::Language::En;
        // The pad has to be announced before its first button event; the frames after it let the
        // connection be taken in.
        GamepadEvent pad;
        pad.kind = GamepadEventKind::Connected;
        pad.native_id = PAD;
        pad.name = "pad";
        world().send(pad);
        driver.frames(3);
    }
    engine::World& world() { return driver.world(); }

    // Press and release go out in separate frames, so one frame sees the button held. With the two
    // frames that let the menu react, a call takes four frames.
    void button(GamepadButton b) {
        for (const bool down : {true, false}) {
            GamepadEvent e;
            e.kind = GamepadEventKind::Button;
            e.native_id = PAD;
            e.button = b;
            e.pressed = down;
            world().send(e);
            driver.frame();
        }
        driver.frames(2);
    }
    // The table is indexed by the number of the action, so its order must follow NavAction: up,
    // down, left, right, confirm, back. Reordering that enum would silently send other buttons.
    void press(NavAction action) {
        constexpr GamepadButton BUTTONS[] = {GamepadButton::DPadUp,   GamepadButton::DPadDown,
                                             GamepadButton::DPadLeft, GamepadButton::DPadRight,
                                             GamepadButton::South,    GamepadButton::East};
        button(BUTTONS[static_cast<std::size_t>(action)]);
    }
    // The lambda holds a pointer to this Road, which must outlive it and stay where it is.
    testing::Press presser() {
        return [this](NavAction a) { press(a); };
    }

    // A press and release of the pointer at the middle of the node.
    void click(engine::Entity e) {
        // The node must have been laid out already. A failed assertion here leaves only click, not
        // the test that called it.
        const auto* c = world().get<ui::ComputedNode>(e);
        ASSERT_NE(c, nullptr);
        // The position is the top left corner: a node at x 100 and 40 wide is pressed at 120.
        const ui::Vec2 at{c->position.x + c->size.width / 2, c->position.y + c->size.height / 2};
        for (const bool down : {true, false}) {
            world().insert_resource(ui::UiPointer{at, down});
            driver.frame();
        }
        driver.frames(2);
    }

    const core::GameState& game() { return world().resource<session::Match>().game; }
    common::AppState state() { return driver.state(); }

    dunavrel_client::testing::MatchDriver driver;
};

// Asks for a Button too, so a home part that carries the entry but can't be pressed is passed
// over. Empty when no card has that entry.
std::optional<engine::Entity> home_card(engine::World& world, uint64_t entry) {
    std::optional<engine::Entity> found;
    world.query<const home_screen::HomePart, const ui::Button>().each(
        [&](engine::Entity e, const home_screen::HomePart& part, const ui::Button&) {
            if (part.entry == entry) found = e;
        });
    return found;
}

// The option button holding the frame of option `index`.
std::optional<engine::Entity> results_option(engine::World& world, uint64_t index) {
    // The index sits on the frame, a child node, while the press has to land on the button around
    // it, hence the parent is returned.
    std::optional<engine::Entity> found;
    world.query<const OptionFrame, const engine::ChildOf>().each(
        [&](const OptionFrame& frame, const engine::ChildOf& parent) {
            if (frame.index == index) found = parent.parent;
        });
    return found;
}

TEST(ResultsRoad, HomeToAMatchAndBackWithAPadAndThePointer) {
    Road road;
    engine::World& world = road.world();
    const testing::Press press = road.presser();
    road.driver.frames(30);
    ASSERT_EQ(testing::menu_screen(world), menu::screen_number(menu::ScreenKind::HomeScreen));

    // The Play card, pressed.
    const auto play = home_card(world, 0);
    ASSERT_TRUE(play.has_value());
    // Ties the card to its row: entry 0 must be Play, or the click would open something other than
    // the match setup.
    ASSERT_EQ(testing::menu_rows(world)[0].kind, menu::MenuRowKind::Play);
    road.click(*play);
    ASSERT_EQ(testing::menu_screen(world), menu::screen_number(menu::ScreenKind::NewMatchScreen));

    // These steps assert inside their own functions, so a failure there doesn't stop this test;
    // the state check after them does.
    testing::two_players_no_bots(world, press);
    testing::one_win_rules(world, press);
    testing::start_from_setup(world, press);
    ASSERT_EQ(road.state(), common::AppState::InMatch);
    EXPECT_EQ(road.game().player_count, 2);

    // The bound keeps a match that never starts from hanging the test; the assertion after the
    // loop reports it.
    for (int f = 0; f < 600 && road.game().phase.tag != core::MatchPhaseTag::Playing; ++f)
        road.driver.frame();
    ASSERT_EQ(road.game().phase.tag, core::MatchPhaseTag::Playing);
    road.driver.frames(10);
    // The button that confirmed in the menu lays dynamite in the match. Nobody moves afterwards,
    // so player 1 stays on it, and with one win needed that round decides the match.
    road.button(GamepadButton::South);
    ASSERT_EQ(road.game().dynamite.size(), 1u) << "player 1's dynamite, laid with the pad";
    for (int f = 0; f < 1800 && road.game().phase.tag != core::MatchPhaseTag::MatchOver; ++f)
        road.driver.frame();
    ASSERT_EQ(road.game().phase.tag, core::MatchPhaseTag::MatchOver);
    // Slots count from 0, so slot 1 is player 2.
    EXPECT_EQ(road.game().phase.winner, core::OptSlot::some(1)) << "player 2 wins";

    // A press before the guard second is ignored; after it, Quit to menu is taken.
    road.driver.frames(2);
    const auto quit = results_option(world, 1);
    ASSERT_TRUE(quit.has_value());
    // Two frames and the four of this click are far less than a second, so the guard still holds.
    road.click(*quit);
    EXPECT_EQ(road.state(), common::AppState::InMatch);
    road.driver.frames(60);
    // The same entity is pressed again, which relies on the overlay not being rebuilt in between.
    road.click(*quit);
    ASSERT_EQ(road.state(), common::AppState::Menu);
    EXPECT_EQ(testing::menu_screen(world), menu::screen_number(menu::ScreenKind::NewMatchScreen))
        << "the setup screen comes back";
    // The setup chosen before the match has to survive it.
    EXPECT_EQ(world.resource<session::MatchSetup>().bots, 0);

    press(NavAction::Back);
    EXPECT_EQ(testing::menu_screen(world), menu::screen_number(menu::ScreenKind::HomeScreen));
}

}  // namespace
}  // namespace dunavrel_client::results
