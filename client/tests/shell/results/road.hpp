// The road from the home screen to a local match and back, step by step, for the tests that walk
// it with keys, pad buttons or the pointer: each step names what it does to the menu, and the
// walker gives the press that does it.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

#include "client/src/base/settings/settings.hpp"
#include "client/src/match/input/input.hpp"
#include "client/src/match/session/session.hpp"
#include "client/src/shell/menu/menu.hpp"
#include "client/src/shell/results/results.hpp"
#include "engine/src/app/state.hpp"

namespace dunavrel_client::results::testing {

using input::NavAction;
using menu::MenuRowKind;
using menu::ScreenKind;

// What the menu shows now: its screen and its rows.
inline uint64_t menu_screen(const dunavrel_engine::World& world) {
    return world.resource<menu::MenuState>().screen.kind;
}
inline std::vector<menu::MenuRow> menu_rows(const dunavrel_engine::World& world) {
    const auto& state = world.resource<menu::MenuState>();
    const menu::RowContext ctx{world.resource<menu::Net>(),
                               world.resource<online_ui::OnlineUi>(),
                               world.resource<settings::Settings>(),
                               state.text_edit,
                               0.0,
                               false,
                               false,
                               false,
                               menu::home_offers_campaign(world)};
    return menu::menu_screen_rows(state.screen.kind, state.screen.arg,
                                  world.resource<session::MatchSetup>().mode, ctx, false);
}
inline std::optional<MenuRowKind> focused_kind(const dunavrel_engine::World& world) {
    const auto rows = menu_rows(world);
    const uint64_t focus = world.resource<menu::MenuState>().focus;
    if (focus >= rows.size()) return std::nullopt;
    return rows[focus].kind;
}
inline dunavrel_core::Rules rules_now(const dunavrel_engine::World& world) {
    const auto& setup = world.resource<session::MatchSetup>();
    return session::rules_for_mode(setup, setup.mode);
}

// A walker's press of one navigation action, the frames it takes included.
using Press = std::function<void(NavAction)>;

// Moves the focus down the list onto the row of `kind`; false when it never gets there.
inline bool focus_row(dunavrel_engine::World& world, const Press& press, MenuRowKind kind) {
    for (int i = 0; i < 16 && focused_kind(world) != kind; ++i) press(NavAction::Down);
    return focused_kind(world) == kind;
}

// Steps the focused row with `action` until `done` holds; false when it never does.
template <class F>
bool step_until(const Press& press, NavAction action, F done) {
    for (int i = 0; i < 12 && !done(); ++i) press(action);
    return done();
}

// The steps in the setup screen: 2 players and no bots.
inline void two_players_no_bots(dunavrel_engine::World& world, const Press& press) {
    const auto setup = [&world] { return world.resource<session::MatchSetup>(); };
    ASSERT_EQ(menu_screen(world), menu::screen_number(ScreenKind::NewMatchScreen));
    ASSERT_TRUE(focus_row(world, press, MenuRowKind::Players));
    ASSERT_TRUE(step_until(press, setup().humans < 2 ? NavAction::Right : NavAction::Left,
                           [&] { return setup().humans == 2; }));
    ASSERT_TRUE(focus_row(world, press, MenuRowKind::Bots));
    ASSERT_TRUE(step_until(press, NavAction::Left, [&] { return setup().bots == 0; }));
}

// From the setup screen into its rules page, where the match is set to one win.
inline void one_win_rules(dunavrel_engine::World& world, const Press& press) {
    ASSERT_TRUE(focus_row(world, press, MenuRowKind::Rules));
    press(NavAction::Confirm);
    ASSERT_EQ(menu_screen(world), menu::screen_number(ScreenKind::RulesScreen));
    ASSERT_EQ(focused_kind(world), MenuRowKind::WinsToMatch);
    ASSERT_TRUE(
        step_until(press, NavAction::Left, [&] { return rules_now(world).wins_to_match == 1; }));
}

// Back from the rules page onto Start, and the match begins.
inline void start_from_setup(dunavrel_engine::World& world, const Press& press) {
    press(NavAction::Back);
    ASSERT_EQ(menu_screen(world), menu::screen_number(ScreenKind::NewMatchScreen));
    ASSERT_TRUE(focus_row(world, press, MenuRowKind::StartMatch));
    press(NavAction::Confirm);
}

}  // namespace dunavrel_client::results::testing
