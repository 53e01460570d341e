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
#include "client/src/br_scenery/br_scenery.hpp"
#include "client/src/camera/camera.hpp"
#include "client/src/common/common.hpp"
#include "client/src/session/session.hpp"
#include "client/tests/support/app_env.hpp"
#include "core/src/dynamite.hpp"
#include "core/src/maps/arena_tricks.hpp"
#include "core/src/maps/game_map.hpp"
#include "core/src/maps/grid_queries.hpp"
#include "core/src/maps/tricks.hpp"
#include "core/src/match/step.hpp"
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
    // Runs on the world this many frames before the shot, before that frame's steps: what the
    // last moments of play would have sent.
    std::function<void(engine::World&)> just_before;
    uint32_t before_frames = 0;
};

void stage_late_events(engine::SystemCtx& ctx) {
    ShotPlan& plan = ctx.resource_mut<ShotPlan>().bypass();
    if (plan.just_before && plan.frame + 1 == SHOT_FRAME - plan.before_frames)
        plan.just_before(ctx.world());
}

void stage_and_shoot(engine::SystemCtx& ctx) {
    ShotPlan& plan = ctx.resource_mut<ShotPlan>().bypass();
    ++plan.frame;
    if (plan.frame == STAGE_FRAME) ctx.commands().set_state(common::AppState::InMatch);
    // Entering the match builds the setup's own local match; the staged one replaces it after.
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
           bool royale_view = false, std::function<void(engine::World&)> just_before = {},
           uint32_t before_frames = 0) {
    engine::App app;
    app.add_plugins<&engine::manual_time_plugin>();
    app::build_app(app, dunavrel_client::testing::app_env({{"KOVARN_WINDOW", "1440x810"}}));
    app.insert_resource(common::FixedQuality{});
    ASSERT_TRUE(app.world().contains_resource<engine::render::Screenshots>());
    app.insert_resource(ShotPlan{path.string(), std::move(make), royale_view, 0,
                                 std::move(just_before), before_frames});
    app.add_systems(engine::Update, engine::system<&stage_and_shoot>());
    // Before the frame's steps and the arena chain, as the steps' own events would be.
    app.add_systems(engine::PreUpdate, engine::system<&stage_late_events>());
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

// A built-in arena a few seconds into a round.
core::GameState arena_round(core::ArenaIndex arena, uint64_t seed) {
    core::MatchSetup setup;
    setup.rules = session::default_rules_for(core::Mode::Classic);
    setup.players = 4;
    setup.bots = 3;
    setup.map_choice.builtin = arena;
    core::GameState g = core::new_game(setup, seed);
    while (g.phase.tag == core::MatchPhaseTag::Countdown) core::step_match(g);
    for (int i = 0; i < 4 * 60 && g.phase.tag == core::MatchPhaseTag::Playing; ++i)
        core::step_match(g);
    return g;
}

// Cristal mid-blast: beside three crystals a stick goes off in the last second before the
// picture, so that their flames cover the crystals, which burn lit under their own arms.
core::GameState cristal_with_flames() {
    core::GameState g = arena_round(core::ArenaIndex::Cristal, 31);
    const uint16_t fuses[] = {50, 44, 40};
    size_t laid = 0;
    for (int32_t r = 1; r + 1 < g.height && laid < std::size(fuses); ++r)
        for (int32_t c = 1; c + 1 < g.width && laid < std::size(fuses); ++c) {
            if (g.cell_at(c, r).kind() != core::CELL_CRYSTAL) continue;
            // The open side of the crystal, cleared of a crate, away from the other sticks.
            for (const auto& [dc, dr] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
                const int32_t x = c + dc, y = r + dr;
                const uint8_t k = g.cell_at(x, y).kind();
                if (k != core::CELL_FLOOR && k != core::CELL_CRATE) continue;
                bool near_another = core::living_player_at(g, x, y);
                for (const core::Dynamite& other : g.dynamite)
                    near_another = near_another || std::abs(core::cell_of(other.x) - x) +
                                                           std::abs(core::cell_of(other.y) - y) <
                                                       5;
                if (near_another) continue;
                g.cells[core::cell_index(x, y, g.width)] = core::Cell::floor();
                core::Dynamite stick = core::new_stick(g, x, y);
                stick.fuse = fuses[laid++];
                stick.power = 3;
                stick.owner = 1;
                g.dynamite.push_back(stick);
                break;
            }
        }
    g.events.clear();
    return g;
}

// Escorada a few seconds in: the timber supports under the props, one prop cracking.
core::GameState escorada_supports() {
    core::GameState g = arena_round(core::ArenaIndex::Escorada, 33);
    if (auto* props = std::get_if<core::PropsState>(&g.map))
        for (int32_t r = 0; r < g.height && props->hit.empty(); ++r)
            for (int32_t c = 0; c < g.width && props->hit.empty(); ++c)
                if (g.cell_at(c, r).kind() == core::CELL_PROP)
                    props->hit.push_back(core::HitProp{c, r, 66, 1});
    g.events.clear();
    return g;
}

TEST(ArenaShots, CristalFlamesAndEscoradaSupports) {
    const char* dir = std::getenv("DUNAVREL_ARENA_SHOTS");
    if (dir == nullptr) GTEST_SKIP() << "DUNAVREL_ARENA_SHOTS is not set";
    const std::filesystem::path out(dir);
    shoot(out / "cristal-flames.png", &cristal_with_flames);
    shoot(out / "escorada-supports.png", &escorada_supports);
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

// A battle royale whose view straddles the borders of three scenery regions: the first player,
// whom the view follows, moved to the first place where three regions meet in the view.
core::GameState royale_regions() {
    core::GameState g = match_of(core::Mode::BattleRoyale, 8, 9);
    for (int i = 0; i < 180 + 300; ++i) core::step_match(g);
    br_scenery::BrRegions regions;
    br_scenery::build_br_regions(regions, g);
    int32_t best_col = g.width / 2, best_row = g.height / 2;
    size_t best = 0;
    for (int32_t r = 8; r + 8 < g.height; r += 2)
        for (int32_t c = 16; c + 16 < g.width; c += 2) {
            std::array<bool, 8> seen{};
            for (int32_t y = r - 7; y <= r + 7; ++y)
                for (int32_t x = c - 15; x <= c + 14; ++x)
                    if (const auto t = br_scenery::theme_at(regions, x, y)) seen[*t & 7u] = true;
            const auto n = static_cast<size_t>(std::count(seen.begin(), seen.end(), true));
            if (n > best) best = n, best_col = c, best_row = r;
        }
    g.players[0].x = core::cell_centre(best_col);
    g.players[0].y = core::cell_centre(best_row);
    g.cells[core::cell_index(best_col, best_row, g.width)] = core::Cell::floor();
    return g;
}

// The first miner carries the canary beside two lit sticks and one held for the detonator.
core::GameState canary_warning() {
    core::GameState g = match_of(core::Mode::Classic, 4, 7);
    for (int i = 0; i < 180 + 30; ++i) core::step_match(g);
    core::PlayerState& p = g.players[0];
    p.canary = 1;
    for (int32_t r = 1; r < 6; ++r)
        for (int32_t c = 1; c < 8; ++c)
            if (g.cell_at(c, r).kind() == core::CELL_CRATE)
                g.cells[core::cell_index(c, r, g.width)] = core::Cell::floor();
    const std::array<std::array<int32_t, 4>, 3> sticks{
        {{3, 1, 170, 0}, {1, 3, 80, 0}, {5, 3, 600, 1}}};
    int32_t id = 100;
    for (const auto& [c, r, fuse, remote] : sticks) {
        core::Dynamite d;
        d.id = id++;
        d.x = core::cell_centre(c);
        d.y = core::cell_centre(r);
        d.fuse = static_cast<uint16_t>(fuse);
        d.power = 3;
        d.remote = static_cast<uint8_t>(remote);
        d.owner = 1;
        g.dynamite.push_back(d);
    }
    return g;
}

// A miner has just fallen in the middle of the arena: the power-ups it carried fly out to the
// cells around it.
core::GameState fallen_miner() {
    core::GameState g = match_of(core::Mode::Classic, 4, 11);
    for (int i = 0; i < 180 + 30; ++i) core::step_match(g);
    for (int32_t r = 4; r <= 8; ++r)
        for (int32_t c = 4; c <= 10; ++c)
            if (g.cell_at(c, r).kind() == core::CELL_CRATE)
                g.cells[core::cell_index(c, r, g.width)] = core::Cell::floor();
    core::PlayerState& p = g.players[1];
    p.x = core::cell_centre(7);
    p.y = core::cell_centre(5);
    p.alive = false;
    p.dead_ticks = 20;
    return g;
}

void scatter_items(engine::World& world) {
    core::GameState& g = world.resource_mut<session::Match>().bypass().game;
    const std::array<std::array<int32_t, 3>, 6> drops{
        {{4, 5, 0}, {10, 5, 1}, {7, 8, 3}, {5, 7, 4}, {9, 7, 12}, {4, 4, 10}}};
    auto events = world.resource_mut<session::FrameEvents>();
    for (const auto& [c, r, item] : drops) {
        const auto kind = static_cast<core::ItemKind>(item);
        g.cells[core::cell_index(c, r, g.width)] = core::Cell::item(kind);
        events->events.push_back(core::GameEvent::item_dropped(c, r, 7, 5, kind));
    }
}

TEST(ArenaShots, RegionsWarningsAndFlights) {
    const char* dir = std::getenv("DUNAVREL_ARENA_SHOTS");
    if (dir == nullptr) GTEST_SKIP() << "DUNAVREL_ARENA_SHOTS is not set";
    const std::filesystem::path out(dir);
    shoot(out / "royale-regions.png", &royale_regions, true);
    shoot(out / "canary-warning.png", &canary_warning);
    shoot(out / "drop-flights.png", &fallen_miner, false, &scatter_items, 7);
}

}  // namespace
}  // namespace dunavrel_client::render
