// The battle royale's next zone in the game's own window (when DUNAVREL_ROYALE_MAP_SHOTS names a
// folder): the picture of docs/screenshots of a match in teams of four with the next zone's dashes
// and an arrow toward a kicked stick coming in from past the view's edge.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "client/src/camera/camera.hpp"
#include "client/src/session/session.hpp"
#include "client/src/settings/settings.hpp"
#include "client/tests/support/match_driver.hpp"
#include "core/src/game.hpp"
#include "core/src/modes/br_zone.hpp"

namespace dunavrel_client::minimap {
namespace {

namespace core = dunavrel_core;
using dunavrel_client::testing::MatchDriver;

session::MatchSetup royale_setup() {
    session::MatchSetup setup;
    setup.mode = core::Mode::BattleRoyale;
    setup.humans = 1;
    setup.bots = 3;
    core::Rules rules = session::default_rules_for(core::Mode::BattleRoyale);
    rules.team_size = 4;
    setup.rules[core::Mode::BattleRoyale] = rules;
    return setup;
}

// The step counter moved on to where the edge arrows blink on for the next frames.
void arrows_on(core::GameState& game) {
    game.steps = (game.steps / 12 + 1) * 12;
}

TEST(RoyaleMapShots, TheNextZonesDashesWithAnEdgeArrow) {
    const char* dir = std::getenv("DUNAVREL_ROYALE_MAP_SHOTS");
    if (dir == nullptr) GTEST_SKIP() << "DUNAVREL_ROYALE_MAP_SHOTS is not set";
    const std::filesystem::path out(dir);
    const auto shoot = [&](const char* name, auto&& stage) {
        std::map<std::string, std::string> env{{"KOVARN_SEED", "42"},
                                               {"KOVARN_WINDOW", "1440x810"}};
        MatchDriver driver({env, true, royale_setup()});
        driver.frame();
        driver.world().resource_mut<settings::Settings>()->lang = texts::Language::En;
        driver.drawing(false);
        driver.start_match();
        driver.frames(60 * 10);
        stage(driver, driver.world().resource_mut<session::Match>()->game);
        driver.drawing(true);
        driver.frames(4);
        driver.save_window(out / name);
        driver.frames(2);
    };
    shoot("royale-zone-dashes.png", [&](MatchDriver& d, core::GameState& g) {
        auto& br = std::get<core::BattleRoyaleState>(g.mode_state);
        ASSERT_FALSE(br.zone_phases.empty());
        // The next zone announced from the start (so that its banner has gone), its corner a
        // few cells from player 0.
        br.zone_phases[0].reveal = 0;
        const int32_t col = core::cell_of(g.players[0].x), row = core::cell_of(g.players[0].y);
        br.zone_rects.at(1) = {col - 3, row - 2, 21, 17};
        // A stick kicked left from past the view's right edge, on player 0's row.
        const camera::View& view = d.world().resource<camera::View>();
        const int32_t last =
            static_cast<int32_t>(view.scroll[0] / 16.0f) + static_cast<int32_t>(view.cols) - 1;
        core::Dynamite stick;
        stick.kind = core::DynamiteKind::Sliding;
        stick.variant = 2;
        stick.x = (last + 3) * 256 + 128;
        stick.y = g.players[0].y;
        stick.fuse = 150;
        stick.id = 9000;
        g.dynamite.push_back(stick);
        arrows_on(g);
    });
    EXPECT_TRUE(std::filesystem::exists(out / "royale-zone-dashes.png"));
}

}  // namespace
}  // namespace dunavrel_client::minimap
