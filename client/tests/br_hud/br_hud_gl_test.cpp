// The battle-royale HUD in the game's own window (when DUNAVREL_ROYALE_HUD_SHOTS names a
// folder): the pictures of docs/screenshots of a solo match with its death feed, a match of
// teams of four with the panel, two tags and an arrow toward a teammate out of view, the downed
// label, the spectate text, and an upright touch screen in teams of two.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "client/src/camera/camera.hpp"
#include "client/src/session/session.hpp"
#include "client/src/settings/settings.hpp"
#include "client/tests/support/match_driver.hpp"
#include "core/src/game.hpp"

namespace dunavrel_client::br_hud {
namespace {

namespace core = dunavrel_core;
using core::GameEvent;
using dunavrel_client::testing::MatchDriver;

session::MatchSetup royale_setup(uint8_t team_size) {
    session::MatchSetup setup;
    setup.mode = core::Mode::BattleRoyale;
    setup.humans = 1;
    setup.bots = 3;
    core::Rules rules = session::default_rules_for(core::Mode::BattleRoyale);
    rules.team_size = team_size;
    setup.rules[core::Mode::BattleRoyale] = rules;
    return setup;
}

// The slots of player 0's teammates.
std::vector<std::size_t> mates_of_zero(const core::GameState& game) {
    std::vector<std::size_t> out;
    for (std::size_t i = 1; i < game.players.size(); ++i)
        if (game.players[i].team == game.players[0].team) out.push_back(i);
    return out;
}

// Player `i` one cell `dx`, `dy` away from player 0.
void beside_zero(core::GameState& game, std::size_t i, int32_t dx, int32_t dy) {
    game.players[i].x = game.players[0].x + dx * 256;
    game.players[i].y = game.players[0].y + dy * 256;
}

TEST(RoyaleHudShots, TheBattleRoyaleHudPictures) {
    const char* dir = std::getenv("DUNAVREL_ROYALE_HUD_SHOTS");
    if (dir == nullptr) GTEST_SKIP() << "DUNAVREL_ROYALE_HUD_SHOTS is not set";
    const std::filesystem::path out(dir);
    const auto shoot = [&](uint8_t team_size, const char* window, bool touch, const char* name,
                           auto&& stage) {
        std::map<std::string, std::string> env{{"KOVARN_SEED", "42"}, {"KOVARN_WINDOW", window}};
        if (touch) env["KOVARN_TOUCH"] = "1";
        MatchDriver driver({env, true, royale_setup(team_size)});
        driver.frame();
        driver.world().resource_mut<settings::Settings>()->lang = texts::Language::En;
        driver.drawing(false);
        driver.start_match();
        driver.frames(60 * 10);
        // The stage sets the players a few frames before the picture, which the steps between
        // barely change.
        stage(driver, driver.world().resource_mut<session::Match>()->game);
        driver.drawing(true);
        driver.frames(4);
        driver.save_window(out / name);
        driver.frames(2);
    };
    const auto feed = [](MatchDriver& d, std::vector<GameEvent> events) {
        d.world().resource_mut<session::FrameEvents>()->events = std::move(events);
        d.frame();
    };
    shoot(1, "1440x810", false, "royale-hud-solo.png", [&](MatchDriver& d, core::GameState& g) {
        g.players[0].kick = g.players[0].glove = g.players[0].pickaxe = 1;
        g.players[0].breath = 4300;
        for (const std::size_t out : {5, 9, 12}) g.players[out].alive = false;
        feed(d, {GameEvent::player_died(5, {core::DeathCauseKind::Flame, 0}),
                 GameEvent::player_died(9, {core::DeathCauseKind::Gas, 0}),
                 GameEvent::player_died(12, {core::DeathCauseKind::Flame, 7})});
    });
    shoot(4, "1440x810", false, "royale-hud-teams.png", [&](MatchDriver& d, core::GameState& g) {
        const auto mates = mates_of_zero(g);
        ASSERT_EQ(mates.size(), 3u);
        beside_zero(g, mates[0], 2, 1);
        beside_zero(g, mates[1], -3, 2);
        beside_zero(g, mates[2], 16, -3);
        g.players[mates[1]].down_cause = core::DeathCauseKind::Flame;
        g.players[mates[1]].bleed_ticks = 640;
        feed(d, {GameEvent::player_downed(static_cast<uint8_t>(mates[1]), core::OptSlot::some(20)),
                 GameEvent::player_rescued(static_cast<uint8_t>(mates[0]), 0)});
    });
    shoot(2, "1440x810", false, "royale-downed.png", [&](MatchDriver& d, core::GameState& g) {
        g.players[0].down_cause = core::DeathCauseKind::Flame;
        g.players[0].bleed_ticks = 700;
        feed(d, {GameEvent::player_downed(0, core::OptSlot::some(17))});
    });
    shoot(1, "1440x810", false, "royale-spectate.png", [&](MatchDriver& d, core::GameState& g) {
        // Out as the step puts a player out, its place among the 32 with it.
        g.players[0].alive = false;
        g.players[0].death_cause = {core::DeathCauseKind::Flame, 4};
        std::get<core::BattleRoyaleState>(g.mode_state).eliminations.at(0) = {1, g.tick};
        feed(d, {GameEvent::player_died(0, {core::DeathCauseKind::Flame, 4})});
        // The view turns to the watched player 60 steps later; the placing message has gone.
        d.frames(60 * 4);
    });
    shoot(2, "540x1170", true, "royale-hud-touch.png", [&](MatchDriver& d, core::GameState& g) {
        const auto mates = mates_of_zero(g);
        ASSERT_EQ(mates.size(), 1u);
        beside_zero(g, mates[0], 1, -2);
        g.players[0].remote = g.players[0].boots = 1;
        g.players[0].breath = 2500;
        feed(d, {GameEvent::player_died(8, {core::DeathCauseKind::Collapse, 3})});
    });
    for (const char* name : {"royale-hud-solo.png", "royale-hud-teams.png", "royale-downed.png",
                             "royale-spectate.png", "royale-hud-touch.png"})
        EXPECT_TRUE(std::filesystem::exists(out / name)) << name;
}

}  // namespace
}  // namespace dunavrel_client::br_hud
