// The tour of the game's own window with the keyboard: home, Play, two players and no bots, one
// win in the rules, Start; player 1 lays dynamite and waits, so player 2 wins; the results
// come, Quit to menu gives the setup screen back, and back again is home. The window never
// draws: the frames step the game and the menu alone.
#include <gtest/gtest.h>

#include "client/tests/shell/results/road.hpp"
#include "client/tests/support/match_driver.hpp"

namespace dunavrel_client::results {
namespace {

namespace core = dunavrel_core;
namespace engine = dunavrel_engine;
using dunavrel_client::testing::MatchDriver;
using engine::input::KeyCode;
using testing::NavAction;

// The driver whose window does not draw; the home screen without the campaign, so that its
// first card is free play.
class Tour {
  public:
    Tour()
        : driver_(
              {{{"KOVARN_SEED", "42"}, {"KOVARN_WINDOW", "1440x810"}, {"KOVARN_CAMPAIGN_ON", "0"}},
               true,
               std::nullopt}) {
        driver_.frame();
        // English, whatever the machine's language.
        driver_.world().resource_mut<settings::Settings>()->lang = settings::Language::En;
        driver_.drawing(false);
    }

    MatchDriver& driver() { return driver_; }
    engine::World& world() { return driver_.world(); }

    void press(NavAction action) {
        constexpr KeyCode KEYS[] = {KeyCode::ArrowUp,    KeyCode::ArrowDown, KeyCode::ArrowLeft,
                                    KeyCode::ArrowRight, KeyCode::Enter,     KeyCode::Escape};
        driver_.tap(KEYS[static_cast<std::size_t>(action)]);
        driver_.frames(2);
    }
    testing::Press presser() {
        return [this](NavAction a) { press(a); };
    }

  private:
    MatchDriver driver_;
};

const core::GameState& game(Tour& tour) {
    return tour.world().resource<session::Match>().game;
}

TEST(TourGl, FromHomeToAMatchAndItsResultsAndBack) {
    Tour tour;
    engine::World& world = tour.world();
    const testing::Press press = tour.presser();
    tour.driver().frames(60);
    ASSERT_EQ(tour.driver().state(), common::AppState::Menu);
    ASSERT_EQ(testing::menu_screen(world), menu::screen_number(menu::ScreenKind::HomeScreen));
    ASSERT_EQ(testing::focused_kind(world), menu::MenuRowKind::Play);

    press(NavAction::Confirm);
    testing::two_players_no_bots(world, press);
    testing::one_win_rules(world, press);
    testing::start_from_setup(world, press);
    tour.driver().frame();
    ASSERT_EQ(tour.driver().state(), common::AppState::InMatch);
    ASSERT_NE(tour.driver().match(), nullptr);
    EXPECT_EQ(game(tour).player_count, 2);
    EXPECT_EQ(tour.driver().match()->local_players.size(), 2u);

    // Player 1 lays dynamite as soon as play starts, and stands on it.
    for (int f = 0; f < 600 && game(tour).phase.tag != core::MatchPhaseTag::Playing; ++f)
        tour.driver().frame();
    ASSERT_EQ(game(tour).phase.tag, core::MatchPhaseTag::Playing);
    tour.driver().frames(10);
    tour.driver().tap(KeyCode::Space);
    ASSERT_EQ(game(tour).dynamite.size(), 1u) << "player 1's dynamite";
    for (int f = 0; f < 600 && !game(tour).dynamite.empty(); ++f) tour.driver().frame();

    for (int f = 0; f < 1800 && game(tour).phase.tag != core::MatchPhaseTag::MatchOver; ++f)
        tour.driver().frame();
    ASSERT_EQ(game(tour).phase.tag, core::MatchPhaseTag::MatchOver);
    ASSERT_TRUE(game(tour).phase.winner.has_value());
    EXPECT_EQ(game(tour).phase.winner.slot, 1) << "player 2 wins";
    tour.driver().frame();
    std::size_t overlays = 0;
    world.query<const ResultsOverlay>().each([&](const ResultsOverlay&) { ++overlays; });
    ASSERT_EQ(overlays, 1u);
    // Past the options' guard.
    tour.driver().frames(90);

    press(NavAction::Down);
    EXPECT_EQ(world.resource<ResultsState>().selected, 1u);
    press(NavAction::Confirm);
    ASSERT_EQ(tour.driver().state(), common::AppState::Menu);
    EXPECT_EQ(tour.driver().match(), nullptr);
    ASSERT_EQ(testing::menu_screen(world), menu::screen_number(menu::ScreenKind::NewMatchScreen))
        << "the setup screen the match was started from";
    EXPECT_EQ(world.resource<session::MatchSetup>().humans, 2);
    EXPECT_EQ(testing::rules_now(world).wins_to_match, 1);

    press(NavAction::Back);
    ASSERT_EQ(testing::menu_screen(world), menu::screen_number(menu::ScreenKind::HomeScreen));
}

}  // namespace
}  // namespace dunavrel_client::results
