// The battle royale's world marks and map in the game's own window (when
// DUNAVREL_ROYALE_MAP_SHOTS names a folder): the pictures of docs/screenshots of a match in teams
// of four with a downed teammate, its bleed-out and breath bars, the next zone's dashes with an
// arrow toward a kicked stick coming in, the small map after some exploring with a ping, and the
// large map open while Tab is held.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "client/src/camera/camera.hpp"
#include "client/src/minimap/minimap.hpp"
#include "client/src/session/session.hpp"
#include "client/src/settings/settings.hpp"
#include "client/tests/support/match_driver.hpp"
#include "core/src/game.hpp"
#include "core/src/modes/br_zone.hpp"

namespace dunavrel_client::minimap {
namespace {

namespace core = dunavrel_core;
using dunavrel_client::testing::MatchDriver;
using dunavrel_engine::input::KeyCode;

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

std::vector<std::size_t> mates_of_zero(const core::GameState& game) {
    std::vector<std::size_t> out;
    for (std::size_t i = 1; i < game.players.size(); ++i)
        if (game.players[i].team == game.players[0].team) out.push_back(i);
    return out;
}

// Player `i` one cell `dx`, `dy` away from player 0, on open floor.
void beside_zero(core::GameState& game, std::size_t i, int32_t dx, int32_t dy) {
    game.players[i].x = game.players[0].x + dx * 256;
    game.players[i].y = game.players[0].y + dy * 256;
    const int32_t col = core::cell_of(game.players[i].x), row = core::cell_of(game.players[i].y);
    if (game.in_grid(col, row))
        game.cells[static_cast<std::size_t>(col + row * game.width)] = core::Cell::floor();
}

// The step counter moved on to where the edge arrows blink on for the next frames.
void arrows_on(core::GameState& game) {
    game.steps = (game.steps / 12 + 1) * 12;
}

TEST(RoyaleMapShots, TheMarkersTheZoneAndTheMap) {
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
    shoot("royale-markers.png", [&](MatchDriver&, core::GameState& g) {
        const auto mates = mates_of_zero(g);
        ASSERT_EQ(mates.size(), 3u);
        beside_zero(g, mates[0], 2, 1);
        beside_zero(g, mates[1], 1, 3);
        beside_zero(g, mates[2], -3, 1);
        g.players[mates[0]].down_cause = core::DeathCauseKind::Flame;
        g.players[mates[0]].bleed_ticks = 520;
        g.players[mates[0]].breath = 2600;
        g.players[mates[2]].breath = 3100;
        g.players[0].breath = 5200;
    });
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
    const auto explored = [](MatchDriver& d, core::GameState& g) {
        const auto mates = mates_of_zero(g);
        beside_zero(g, mates[0], 2, 1);
        // The ground the team has walked, as the picture remembers it.
        auto map = d.world().resource_mut<MiniMap>();
        const int32_t col = core::cell_of(g.players[0].x), row = core::cell_of(g.players[0].y);
        for (int32_t r = std::max(1, row - 14); r < std::min(g.height - 1, row + 12); ++r)
            for (int32_t c = std::max(1, col - 20); c < std::min(g.width - 1, col + 9); ++c) {
                const uint8_t kind = g.cell_at(c, r).kind();
                map->cells[static_cast<std::size_t>(c + r * map->width)] =
                    kind == 3 || kind == 7 || kind == 8 ? 1
                    : kind == 5                         ? 2
                                                        : 3;
            }
        core::GameEvent blast;
        blast.kind = core::EventKind::Explosion;
        blast.x = col - 6;
        blast.y = row + 4;
        d.world().resource_mut<session::FrameEvents>()->events = {blast};
        d.frame();
    };
    shoot("royale-minimap.png", explored);
    shoot("royale-map-open.png", [&](MatchDriver& d, core::GameState& g) {
        explored(d, g);
        d.press(KeyCode::Tab);
    });
    for (const char* name : {"royale-markers.png", "royale-zone-dashes.png", "royale-minimap.png",
                             "royale-map-open.png"})
        EXPECT_TRUE(std::filesystem::exists(out / name)) << name;
}

}  // namespace
}  // namespace dunavrel_client::minimap
