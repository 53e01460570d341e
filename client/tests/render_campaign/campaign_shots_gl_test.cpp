// Pictures of campaign levels for docs/screenshots, taken by the program's own app under a
// virtual display: a test level full of enemy kinds (campaign-zoo.png), the rescue test level
// with its trapped miners waiting, freed and following (campaign-rescue.png), stowaways riding
// trolleys (campaign-riders.png), bursts of chips and sparks in flight (campaign-effects.png),
// the floor's markers beside a boss's warning tiles (campaign-markers.png) and a level's lights
// (campaign-lights.png). The capture starts the level through the core (the markers' fight from
// its tape) and stages its enemies and miners. Runs only when DUNAVREL_CAMPAIGN_SHOTS names the
// folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "client/src/app/app.hpp"
#include "client/src/camera/camera.hpp"
#include "client/src/common/common.hpp"
#include "client/src/session/session.hpp"
#include "client/tests/render_campaign/boss_tapes.hpp"
#include "client/tests/support/app_env.hpp"
#include "core/src/campaign/catalog.hpp"
#include "core/src/campaign/level_starts.hpp"
#include "core/src/campaign/program_campaign.hpp"
#include "core/src/match/step.hpp"
#include "engine/src/app/plugins.hpp"
#include "engine/src/app/state.hpp"
#include "engine/src/render/screenshot.hpp"

namespace dunavrel_client::render_campaign {
namespace {

namespace engine = dunavrel_engine;
namespace core = dunavrel_core;

constexpr uint32_t STAGE_FRAME = 3;
constexpr uint32_t SHOT_FRAME = 60;

struct CampaignShot {
    std::string path;
    std::function<core::GameState()> make;
    uint32_t frame = 0;
    // Run after every step once the level is staged: what the shot holds still.
    std::function<void(core::GameState&)> hold;
    // The match events handed to the frame BURST_FRAME, for effects caught in flight.
    std::vector<core::GameEvent> burst;
};

constexpr uint32_t BURST_FRAME = SHOT_FRAME - 14;

void hold_still(engine::SystemCtx& ctx) {
    const CampaignShot& plan = ctx.resource<CampaignShot>();
    auto* match = ctx.world().get_resource<session::Match>();
    if (match == nullptr || plan.frame <= STAGE_FRAME + 2) return;
    if (plan.frame == BURST_FRAME && !plan.burst.empty()) {
        auto frame = ctx.world().resource_mut<session::FrameEvents>();
        frame->events.insert(frame->events.end(), plan.burst.begin(), plan.burst.end());
    }
    if (plan.hold) plan.hold(ctx.world().resource_mut<session::Match>().bypass().game);
}

void stage_and_shoot(engine::SystemCtx& ctx) {
    CampaignShot& plan = ctx.resource_mut<CampaignShot>().bypass();
    ++plan.frame;
    if (plan.frame == STAGE_FRAME) ctx.commands().set_state(common::AppState::InMatch);
    if (plan.frame == STAGE_FRAME + 2) {
        ctx.commands().insert_resource(session::Match{plan.make(), {0}});
        ctx.commands().insert_resource(camera::Spectate{});
    }
    if (plan.frame == SHOT_FRAME)
        ctx.resource_mut<engine::render::Screenshots>()->save_window(plan.path);
    if (plan.frame == SHOT_FRAME + 5) ctx.send(engine::AppExit::success());
}

void shoot(const std::filesystem::path& path, std::function<core::GameState()> make,
           std::function<void(core::GameState&)> hold = {},
           std::vector<core::GameEvent> burst = {}) {
    engine::App app;
    app.add_plugins<&engine::manual_time_plugin>();
    app::build_app(app, dunavrel_client::testing::app_env({{"KOVARN_WINDOW", "1440x810"}}));
    app.insert_resource(common::FixedQuality{});
    app.insert_resource(
        CampaignShot{path.string(), std::move(make), 0, std::move(hold), std::move(burst)});
    app.add_systems(engine::Update, engine::system<&stage_and_shoot>());
    app.add_systems(engine::FixedPostUpdate, engine::system<&hold_still>());
    ASSERT_EQ(app.run(), 0);
    EXPECT_TRUE(std::filesystem::exists(path)) << path;
}

// A test level in play, its own enemies and miners cleared for the staging.
core::GameState level_in_play(std::string_view id) {
    std::optional<core::GameState> game =
        core::start_campaign_level(core::program_campaign(), core::CampaignRun{}, id, 1, 0, 9);
    EXPECT_TRUE(game.has_value()) << id;
    if (!game) return {};
    for (int i = 0; i < 200; ++i) core::step_match(*game);
    auto& level = std::get<core::LevelState>(game->mode_state);
    level.enemies.clear();
    return *game;
}

// The floor cells of the level, row by row.
std::vector<core::CellXY> floor_cells(const core::GameState& g) {
    std::vector<core::CellXY> out;
    for (int32_t r = 1; r + 1 < g.height; ++r)
        for (int32_t c = 1; c + 1 < g.width; ++c)
            if (g.cell_at(c, r).kind() == core::CELL_FLOOR) out.push_back({c, r});
    return out;
}

core::Enemy enemy_at(std::string_view id, core::CellXY cell, uint8_t state, uint32_t age,
                     core::Direction dir, uint16_t serial) {
    const auto& table = *core::campaign_catalog().enemies;
    core::Enemy e;
    e.kind = static_cast<uint8_t>(core::enemy_index(table, id).value_or(0));
    e.health = table[e.kind].vida;
    e.x = core::cell_centre(cell.x);
    e.y = core::cell_centre(cell.y);
    e.state = state;
    e.age = age;
    e.dir = dir;
    e.serial = serial;
    return e;
}

core::GameState zoo() {
    core::GameState g = level_in_play("teste-sobreviver");
    const std::vector<core::CellXY> cells = floor_cells(g);
    struct Cast {
        std::string_view id;
        uint8_t state;
        uint16_t timer;
    };
    const std::vector<Cast> cast = {
        {"toupeira", 0, 0}, {"rato", 2, 0},          {"morcego", 0, 0},     {"besouro", 0, 0},
        {"lasca", 0, 0},    {"lasquinha", 0, 0},     {"vagalume", 5, 0},    {"olho", 8, 0},
        {"sapador", 6, 0},  {"roda", 4, 30},         {"lesma", 0, 0},       {"cupim", 10, 0},
        {"aranha", 13, 8},  {"freio", 15, 0},        {"clandestino", 0, 0}, {"alma", 0, 0},
        {"cabo", 9, 0},     {"salamandrinha", 0, 0}, {"nuvem", 21, 0},      {"enguia", 24, 0},
        {"sapo", 26, 16},   {"falso", 0, 0},         {"cao", 30, 0},        {"ninho", 0, 0}};
    auto& level = std::get<core::LevelState>(g.mode_state);
    for (size_t i = 0; i < cast.size() && !cells.empty(); ++i) {
        const core::CellXY cell = cells[(i * 5 + 3) % cells.size()];
        level.enemies.push_back(enemy_at(cast[i].id, cell, cast[i].state,
                                         static_cast<uint32_t>(7 * i), core::DIRECTIONS[i % 4],
                                         static_cast<uint16_t>(i + 1)));
        level.enemies.back().timer = cast[i].timer;
    }
    return g;
}

core::GameState rescue() {
    core::GameState g = level_in_play("teste-resgate");
    auto& level = std::get<core::LevelState>(g.mode_state);
    const std::vector<core::CellXY> cells = floor_cells(g);
    // One waiting, one breaking free, one following and one stunned.
    const uint8_t states[] = {0, 1, 1, 1};
    const uint16_t ages[] = {30, 10, 80, 40};
    for (size_t i = 0; i < level.miners.size() && i < 4; ++i) {
        level.miners[i].state = states[i];
        level.miners[i].age = ages[i];
        level.miners[i].stun = i == 3 ? 20 : 0;
    }
    if (cells.size() > 20)
        level.enemies.push_back(enemy_at("rato", cells[20], 0, 9, core::Direction::Left, 1));
    return g;
}

core::GameState riders() {
    core::GameState g = level_in_play("zoo-clandestino");
    auto& level = std::get<core::LevelState>(g.mode_state);
    const std::vector<core::CellXY> cells = floor_cells(g);
    for (size_t i = 0; i < 4 && i * 7 < cells.size(); ++i)
        level.enemies.push_back(enemy_at("clandestino", cells[i * 7], i == 3 ? 18 : 17,
                                         static_cast<uint32_t>(5 * i), core::Direction::Right,
                                         static_cast<uint16_t>(i + 1)));
    if (cells.size() > 30)
        level.enemies.push_back(
            enemy_at("clandestino", cells[30], 14, 0, core::Direction::Down, 9));
    return g;
}

// The stowaways stay on their trolleys for the picture, the last about to jump off.
void keep_riding(core::GameState& g) {
    auto& level = std::get<core::LevelState>(g.mode_state);
    for (size_t i = 0; i < level.enemies.size() && i < 4; ++i)
        level.enemies[i].state = i == 3 ? 18 : 17;
}

// Chips and sparks of deaths, hits and a door's power in flight over a level.
std::vector<core::GameEvent> bursts() {
    const auto& table = *core::campaign_catalog().enemies;
    const auto kind = [&](std::string_view id) {
        return static_cast<uint8_t>(core::enemy_index(table, id).value_or(0));
    };
    return {core::GameEvent::enemy_died(3, 3, kind("toupeira"), 0),
            core::GameEvent::enemy_died(7, 5, kind("ninho"), 0),
            core::GameEvent::enemy_died(11, 3, kind("nuvem"), 0),
            core::GameEvent::enemy_hurt(5, 7, kind("roda")),
            core::GameEvent::at(core::EventKind::DoorPowered, 9, 7),
            core::GameEvent::at(core::EventKind::TargetDestroyed, 3, 9),
            core::GameEvent::at(core::EventKind::EnemySplit, 11, 9)};
}

// The cells of the open rows 1, 3, 9 and 11 cleared of crates, so that what the floor shows
// there is seen.
void clear_rows(core::GameState& g) {
    for (const int32_t r : {1, 3, 9, 11})
        for (int32_t c = 1; c + 1 < g.width; ++c)
            if (g.cell_at(c, r).kind() == core::CELL_CRATE)
                g.cells[static_cast<size_t>(r * g.width + c)] = core::Cell::floor();
}

// Grease drying, spiders' shadows, a toad's landing, a coming wave, a tower's ray and a door
// spark on its wire, in the Drill's arena while it warns of its charge along a lane.
core::GameState markers() {
    std::optional<core::GameState> fight =
        testing::fight_at("perfuratriz", core::BossPhaseTag::Aviso, 0);
    if (!fight) return {};
    core::GameState g = std::move(*fight);
    auto& level = std::get<core::LevelState>(g.mode_state);
    level.enemies.clear();
    level.pending_waves.clear();
    for (int32_t k = 0; k < 5; ++k)
        level.slow_cells.push_back({2 + k, 9, static_cast<uint16_t>(470 - 110 * k), 1});
    level.enemies.push_back(enemy_at("aranha", {2, 6}, 12, 0, core::Direction::Down, 1));
    level.enemies.push_back(enemy_at("aranha", {4, 6}, 12, 0, core::Direction::Down, 2));
    level.enemies.push_back(enemy_at("sapo", {9, 9}, 25, 0, core::Direction::Right, 3));
    level.enemies.back().goal_col = 11;
    level.enemies.back().goal_row = 9;
    level.enemies.push_back(enemy_at("olho", {13, 11}, 9, 0, core::Direction::Left, 4));
    level.pending_waves.push_back({{{8, 1, 0}, {10, 1, 0}, {12, 1, 0}}, 50, 120});
    level.door_links.push_back({13, 1, 13, 9, 40, 22});
    return g;
}

// Keeps the markers' clocks where the staging left them.
void keep_markers(core::GameState& g) {
    auto& level = std::get<core::LevelState>(g.mode_state);
    if (!level.pending_waves.empty()) level.pending_waves[0].countdown = 50;
    for (core::Enemy& e : level.enemies) {
        if (e.serial == 1) e.timer = 50;
        if (e.serial == 2) e.timer = 30;
        if (e.serial == 3) e.timer = 12;
        if (e.serial == 4) {
            e.state = 9;
            e.timer = 20;
            e.dir = core::Direction::Left;
        }
    }
    if (!level.door_links.empty()) level.door_links[0].elapsed = 22;
}

// The exits open, fireflies, a nest giving birth and a tower firing along its ray, lit, on the
// crystal cave's dark floor, where lights read.
core::GameState lit_level() {
    core::GameState g = level_in_play("truque-cristal");
    clear_rows(g);
    auto& level = std::get<core::LevelState>(g.mode_state);
    level.pending_waves.clear();
    level.exit_open = 1;
    level.enemies.push_back(enemy_at("vagalume", {3, 3}, 5, 0, core::Direction::Down, 1));
    level.enemies.push_back(enemy_at("vagalume", {11, 3}, 0, 0, core::Direction::Down, 2));
    level.enemies.push_back(enemy_at("ninho", {3, 9}, 31, 0, core::Direction::Down, 3));
    level.enemies.push_back(enemy_at("olho", {13, 11}, 9, 0, core::Direction::Left, 4));
    return g;
}

void keep_lit(core::GameState& g) {
    auto& level = std::get<core::LevelState>(g.mode_state);
    level.pending_waves.clear();
    level.exit_open = 1;
    for (core::Enemy& e : level.enemies)
        if (e.serial == 4) {
            e.state = 9;
            e.timer = 20;
            e.dir = core::Direction::Left;
        } else if (e.serial == 3) {
            e.state = 31;
            e.timer = 20;
        }
}

TEST(CampaignShots, EffectsMarkersAndLights) {
    const char* dir = std::getenv("DUNAVREL_CAMPAIGN_SHOTS");
    if (dir == nullptr) GTEST_SKIP() << "DUNAVREL_CAMPAIGN_SHOTS is not set";
    const std::filesystem::path out(dir);
    shoot(
        out / "campaign-effects.png", [] { return level_in_play("teste-sobreviver"); }, {},
        bursts());
    const core::GameState marked = markers();
    const auto* fight = std::get_if<core::LevelState>(&marked.mode_state);
    ASSERT_TRUE(fight != nullptr && fight->boss.has_value());
    shoot(
        out / "campaign-markers.png", [marked] { return marked; },
        [held = *fight->boss](core::GameState& g) {
            keep_markers(g);
            std::get<core::LevelState>(g.mode_state).boss = held;
        });
    shoot(out / "campaign-lights.png", &lit_level, &keep_lit);
}

TEST(CampaignShots, AZooARescueAndRiders) {
    const char* dir = std::getenv("DUNAVREL_CAMPAIGN_SHOTS");
    if (dir == nullptr) GTEST_SKIP() << "DUNAVREL_CAMPAIGN_SHOTS is not set";
    const std::filesystem::path out(dir);
    shoot(out / "campaign-zoo.png", &zoo);
    shoot(out / "campaign-rescue.png", &rescue);
    shoot(out / "campaign-riders.png", &riders, &keep_riding);
}

}  // namespace
}  // namespace dunavrel_client::render_campaign
