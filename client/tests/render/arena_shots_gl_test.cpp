// Pictures of running matches for docs/screenshots, taken by the program's own app under a
// virtual display: the capture builds the match itself (bots in every seat but the first) and
// stages what the seconds of play would have left, then saves the window. Runs only when
// DUNAVREL_ARENA_SHOTS names the folder to write to (scripts/take-screenshots sets it).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <variant>
#include <vector>

#include "client/src/app/app.hpp"
#include "client/src/camera/camera.hpp"
#include "client/src/common/common.hpp"
#include "client/src/session/session.hpp"
#include "core/src/dynamite.hpp"
#include "core/src/modes/br_zone.hpp"
#include "core/src/new_game.hpp"
#include "engine/src/app/plugins.hpp"
#include "engine/src/app/state.hpp"
#include "engine/src/render/screenshot.hpp"

namespace dunavrel_client::render {
namespace {

namespace engine = dunavrel_engine;
namespace core = dunavrel_core;

constexpr uint32_t STAGE_FRAME = 3;
constexpr uint32_t SHOT_FRAME = 60;  // the fade of entering the match is long gone

struct ShotPlan {
    std::string path;
    std::function<core::GameState()> make;
    bool royale_view = false;  // the exact-fit 30 x 15 view the royale starter sets
    uint32_t frame = 0;
};

void stage_and_shoot(engine::SystemCtx& ctx) {
    ShotPlan& plan = ctx.resource_mut<ShotPlan>().bypass();
    ++plan.frame;
    // Entering the match state builds a fresh match from the setup; the staged one replaces it
    // once that is in.
    if (plan.frame == STAGE_FRAME) ctx.commands().set_state(common::AppState::InMatch);
    if (plan.frame == STAGE_FRAME + 2) {
        ctx.commands().insert_resource(session::Match{plan.make(), {0}});
        ctx.commands().insert_resource(camera::Spectate{});
        if (plan.royale_view)
            ctx.commands().insert_resource(camera::View{{}, {}, {}, 30, 15, true});
    }
    if (plan.frame == SHOT_FRAME)
        ctx.resource_mut<engine::render::Screenshots>()->save_window(plan.path);
    if (plan.frame == SHOT_FRAME + 5) ctx.send(engine::AppExit::success());
}

void shoot(const std::filesystem::path& path, std::function<core::GameState()> make,
           bool royale_view = false) {
    engine::App app;
    app.add_plugins<&engine::manual_time_plugin>();
    app::build_app(app, core::env::Environment::from_table({{"KOVARN_WINDOW", "1440x810"}}));
    ASSERT_TRUE(app.world().contains_resource<engine::render::Screenshots>());
    app.insert_resource(ShotPlan{path.string(), std::move(make), royale_view});
    app.add_systems(engine::Update, engine::system<&stage_and_shoot>());
    ASSERT_EQ(app.run(), 0);
    EXPECT_TRUE(std::filesystem::exists(path)) << path;
}

core::GameState match_of(core::Mode mode, uint8_t players, uint64_t seed, core::Rules rules = {}) {
    core::MatchSetup setup;
    setup.rules = rules;
    setup.mode = mode;
    setup.players = players;
    setup.bots = static_cast<uint8_t>(players - 1);
    return core::new_game(setup, seed);
}

// A paint match some seconds in: each team has coloured the floor around its corner, the
// claims meeting in the middle.
core::GameState paint_match() {
    core::GameState g = match_of(core::Mode::Paint, 4, 5);
    for (int i = 0; i < 180 + 60; ++i) core::step_match(g);
    auto& paint = std::get<core::PaintState>(g.mode_state);
    const std::array<std::array<int32_t, 2>, 4> corners{{{1, 1}, {13, 1}, {1, 11}, {13, 11}}};
    for (int32_t r = 1; r + 1 < g.height; ++r)
        for (int32_t c = 1; c + 1 < g.width; ++c) {
            if (g.cell_at(c, r).kind() != core::CELL_FLOOR) continue;
            uint8_t nearest = 0;
            int32_t best = INT32_MAX;
            for (uint8_t t = 0; t < 4; ++t) {
                const int32_t d = std::abs(c - corners[t][0]) + std::abs(r - corners[t][1]);
                if (d < best) best = d, nearest = t;
            }
            // Nearer corners are claimed; a ragged front in between.
            if (best > 6 + static_cast<int32_t>((c * 7 + r * 3) % 3)) continue;
            paint.painted_cells[core::cell_index(c, r, g.width)] = {1, nearest};
            ++paint.painted_count[nearest];
        }
    return g;
}

// Galeria a quarter of a minute into a round: the bots have blown their corners open, and sticks
// laid about the middle go off in the last second before the picture, so that their flames stand at
// different stages in it.
core::GameState galeria_with_flames() {
    // The first seed whose round is still on after fifteen seconds with three miners standing.
    core::GameState g;
    for (uint64_t seed = 21;; ++seed) {
        g = match_of(core::Mode::Classic, 4, seed, session::default_rules_for(core::Mode::Classic));
        while (g.phase.tag == core::MatchPhaseTag::Countdown) core::step_match(g);
        for (int i = 0; i < 15 * 60 && g.phase.tag == core::MatchPhaseTag::Playing; ++i)
            core::step_match(g);
        const auto standing = std::count_if(g.players.begin(), g.players.end(),
                                            [](const core::PlayerState& p) { return p.alive; });
        if (g.phase.tag == core::MatchPhaseTag::Playing && standing >= 3) break;
    }
    // Open cells near the middle, nearest first, away from the players.
    std::vector<std::array<int32_t, 3>> open;
    for (int32_t r = 1; r + 1 < g.height; ++r)
        for (int32_t c = 1; c + 1 < g.width; ++c) {
            if (g.cell_at(c, r).kind() != core::CELL_FLOOR || core::living_player_at(g, c, r))
                continue;
            open.push_back({std::abs(c - 7) + std::abs(r - 6), c, r});
        }
    std::sort(open.begin(), open.end());
    // Fuses run out from 38 to 52 steps after the match is staged; flames last 32 steps.
    const uint16_t fuses[] = {52, 44, 38};
    size_t laid = 0;
    for (const auto& [d, c, r] : open) {
        if (laid == std::size(fuses)) break;
        bool near_another = false;
        for (const core::Dynamite& other : g.dynamite)
            near_another =
                near_another ||
                (std::abs(core::cell_of(other.x) - c) + std::abs(core::cell_of(other.y) - r) < 3);
        if (near_another) continue;
        core::Dynamite stick = core::new_stick(g, c, r);
        stick.fuse = fuses[laid++];
        stick.power = 3;
        stick.owner = 1;
        g.dynamite.push_back(stick);
    }
    g.events.clear();
    return g;
}

// The zone shrunk round the first player, whom the view follows, so that its edge and the gas
// beyond it cross the view.
core::GameState royale_zone_edge() {
    core::GameState g = match_of(core::Mode::BattleRoyale, 8, 9);
    for (int i = 0; i < 180 + 300; ++i) core::step_match(g);
    auto& br = std::get<core::BattleRoyaleState>(g.mode_state);
    const int32_t px = core::cell_of(g.players[0].x), py = core::cell_of(g.players[0].y);
    br.zone_rects = {core::ZoneRect{px - 2, py - 9, 24, 24}};
    br.zone_phases.clear();
    return g;
}

TEST(ArenaShots, AGaleriaRoundWithFlames) {
    const char* dir = std::getenv("DUNAVREL_ARENA_SHOTS");
    if (dir == nullptr) GTEST_SKIP() << "DUNAVREL_ARENA_SHOTS is not set";
    shoot(std::filesystem::path(dir) / "galeria-flames.png", &galeria_with_flames);
}

TEST(ArenaShots, APaintMatchAndARoyaleZoneEdge) {
    const char* dir = std::getenv("DUNAVREL_ARENA_SHOTS");
    if (dir == nullptr) GTEST_SKIP() << "DUNAVREL_ARENA_SHOTS is not set";
    const std::filesystem::path out(dir);
    shoot(out / "paint.png", &paint_match);
    shoot(out / "royale-zone.png", &royale_zone_edge, true);
}

}  // namespace
}  // namespace dunavrel_client::render
