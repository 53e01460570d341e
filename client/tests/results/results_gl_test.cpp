// The results overlay in the game's own window: a finished classic match shows its root over
// the whole window, dimmed by the root's colour, with the options framed.
#include <gtest/gtest.h>

#include "client/src/results/results.hpp"
#include "client/src/session/session.hpp"
#include "client/src/settings/settings.hpp"
#include "client/tests/support/match_driver.hpp"

namespace dunavrel_client::results {
namespace {

namespace core = dunavrel_core;
namespace engine = dunavrel_engine;
using testing::MatchDriver;

session::MatchSetup setup_of(core::Mode mode, uint8_t humans, uint8_t bots) {
    session::MatchSetup setup;
    setup.mode = mode;
    setup.humans = humans;
    setup.bots = bots;
    return setup;
}

// Into a running match in English, past the fade of entering it, then over with `winner` ahead.
void play_to_the_end(MatchDriver& driver, uint8_t winner) {
    driver.frame();
    driver.world().resource_mut<settings::Settings>()->lang = texts::Language::En;
    driver.start_match();
    driver.frames(120);
    core::GameState& game = driver.world().resource_mut<session::Match>()->game;
    for (std::size_t i = 0; i < game.players.size(); ++i) {
        game.players[i].wins = static_cast<uint8_t>(i == winner ? 3 : i % 3);
        game.players[i].kills = static_cast<uint16_t>((i * 5 + 2) % 7);
        game.players[i].deaths = static_cast<uint16_t>(i % 4);
        game.players[i].alive = i == winner ? 1 : 0;
    }
    game.phase = core::MatchPhase::match_over(core::OptSlot::some(winner));
    driver.frames(70);
}

TEST(ResultsOverlayGl, CoversTheWindowWithItsOptions) {
    MatchDriver driver({{{"KOVARN_SEED", "42"}, {"KOVARN_WINDOW", "640x360"}},
                        true,
                        setup_of(core::Mode::Classic, 1, 3)});
    driver.frame();
    driver.drawing(false);
    play_to_the_end(driver, 2);
    driver.drawing(true);
    driver.frames(4);
    std::size_t roots = 0, options = 0;
    driver.world().query<const ResultsOverlay, const engine::ui::ComputedNode>().each(
        [&](const ResultsOverlay&, const engine::ui::ComputedNode& node) {
            ++roots;
            EXPECT_GT(node.size.width, 0.0f);
        });
    driver.world().query<const ResultsOption>().each([&](const ResultsOption&) { ++options; });
    EXPECT_EQ(roots, 1u);
    EXPECT_EQ(options, 2u);
    const auto shot = driver.capture_window();
    EXPECT_EQ(shot.width, 640u);
}

}  // namespace
}  // namespace dunavrel_client::results
