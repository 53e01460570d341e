// Pictures of the effects for docs/screenshots, taken by the program's own app under a virtual
// display: a chain of blasts at "High", a stunned miner, and tombstones in a deathmatch. The
// capture stages a still match (held as an online one, so nothing steps it) and feeds the
// frame's events itself, then saves the window. Runs only when DUNAVREL_FX_SHOTS names the
// folder to write to (scripts/take-screenshots sets it).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "client/src/app/app.hpp"
#include "client/src/camera/camera.hpp"
#include "client/src/common/common.hpp"
#include "client/src/fx/fx.hpp"
#include "client/src/session/session.hpp"
#include "client/src/settings/settings.hpp"
#include "client/tests/support/app_env.hpp"
#include "core/src/new_game.hpp"
#include "engine/src/app/plugins.hpp"
#include "engine/src/app/state.hpp"
#include "engine/src/render/screenshot.hpp"

namespace dunavrel_client::fx {
namespace {

namespace engine = dunavrel_engine;
namespace core = dunavrel_core;
using core::EventKind;
using core::GameEvent;

constexpr uint32_t STAGE_FRAME = 3;

struct ShotPlan {
    std::string path;
    std::function<core::GameState()> make;
    std::vector<uint8_t> local_players;
    std::map<uint32_t, std::vector<GameEvent>> events = {};     // by frame
    std::function<void(core::GameState&, uint32_t)> hold = {};  // run every frame
    uint32_t shot_frame = 60;
    uint32_t frame = 0;
};

ShotPlan plan_of(const std::filesystem::path& path, std::function<core::GameState()> make,
                 std::vector<uint8_t> local_players) {
    ShotPlan plan;
    plan.path = path.string();
    plan.make = std::move(make);
    plan.local_players = std::move(local_players);
    return plan;
}

void stage_and_shoot(engine::SystemCtx& ctx) {
    ShotPlan& plan = ctx.resource_mut<ShotPlan>().bypass();
    ++plan.frame;
    if (plan.frame == STAGE_FRAME) {
        auto s = ctx.resource_mut<settings::Settings>();
        s->effects = settings::EffectsLevel::High;
        s->flashes = true;
        s->looks.tombstone = "lapide_fantasma";
        ctx.commands().insert_resource(
            session::Match{plan.make(), plan.local_players, session::OnlineSeat{0, false}});
        ctx.commands().insert_resource(camera::Spectate{});
        ctx.commands().set_state(common::AppState::InMatch);
    }
    if (auto match = ctx.get_resource_mut<session::Match>(); match && plan.hold)
        plan.hold(match.bypass().game, plan.frame);
    if (const auto found = plan.events.find(plan.frame); found != plan.events.end())
        if (auto frame = ctx.get_resource_mut<session::FrameEvents>())
            frame->events = found->second;
    if (plan.frame == plan.shot_frame)
        ctx.resource_mut<engine::render::Screenshots>()->save_window(plan.path);
    if (plan.frame == plan.shot_frame + 5) ctx.send(engine::AppExit::success());
}

void shoot(ShotPlan plan) {
    const std::string path = plan.path;
    engine::App app;
    app.add_plugins<&engine::manual_time_plugin>();
    app::build_app(app, dunavrel_client::testing::app_env({{"KOVARN_WINDOW", "1440x810"}}));
    app.insert_resource(common::FixedQuality{});
    ASSERT_TRUE(app.world().contains_resource<engine::render::Screenshots>());
    app.insert_resource(std::move(plan));
    app.add_systems(engine::Update, engine::system<&stage_and_shoot>().before<&spawn_callouts>());
    ASSERT_EQ(app.run(), 0);
    EXPECT_TRUE(std::filesystem::exists(path)) << path;
}

core::GameState match_of(core::Mode mode, uint8_t players, uint64_t seed) {
    core::MatchSetup setup;
    setup.mode = mode;
    setup.players = players;
    setup.bots = static_cast<uint8_t>(players - 1);
    core::GameState g = core::new_game(setup, seed);
    g.phase = core::MatchPhase::playing();
    return g;
}

// Four blasts down a corridor of floor, 0.1 s apart: each lights its cross of flames.
constexpr std::array<std::array<int32_t, 2>, 4> BLASTS{{{3, 5}, {5, 5}, {7, 5}, {9, 5}}};

core::GameState blast_corridor() {
    core::GameState g = match_of(core::Mode::Classic, 4, 7);
    for (int32_t c = 1; c <= 11; ++c)
        for (int32_t r = 4; r <= 6; ++r)
            if (g.cell_at(c, r).kind() != core::CELL_WALL)
                g.cells[core::cell_index(c, r, g.width)] = core::Cell::floor();
    return g;
}

void light(core::GameState& g, int32_t col, int32_t row, uint16_t burn) {
    for (const auto [dc, dr] :
         std::array<std::array<int32_t, 2>, 5>{{{0, 0}, {-1, 0}, {1, 0}, {0, -1}, {0, 1}}}) {
        const int32_t c = col + dc, r = row + dr;
        if (!g.in_grid(c, r) || g.cell_at(c, r).kind() == core::CELL_WALL) continue;
        core::Flame& f = g.flames[core::cell_index(c, r, g.width)];
        f.burn = burn;
        f.shape = dc == 0 && dr == 0 ? 16 : dc != 0 ? 12 : 3;
    }
}

// Floor on a cell and its four neighbours, so that what stands there is seen.
void clear_around(core::GameState& g, int32_t col, int32_t row) {
    for (const auto [dc, dr] :
         std::array<std::array<int32_t, 2>, 5>{{{0, 0}, {-1, 0}, {1, 0}, {0, -1}, {0, 1}}})
        if (g.in_grid(col + dc, row + dr) &&
            g.cell_at(col + dc, row + dr).kind() == core::CELL_CRATE)
            g.cells[core::cell_index(col + dc, row + dr, g.width)] = core::Cell::floor();
    g.cells[core::cell_index(col, row, g.width)] = core::Cell::floor();
}

TEST(FxShots, ABlastChainAStunnedMinerAndTombstones) {
    const char* dir = std::getenv("DUNAVREL_FX_SHOTS");
    if (dir == nullptr) GTEST_SKIP() << "DUNAVREL_FX_SHOTS is not set";
    const std::filesystem::path out(dir);

    ShotPlan blasts = plan_of(out / "fx-blasts.png", &blast_corridor, {0});
    for (size_t k = 0; k < BLASTS.size(); ++k)
        blasts.events[40 + 6 * static_cast<uint32_t>(k)] = {
            GameEvent::at(EventKind::Explosion, BLASTS[k][0], BLASTS[k][1])};
    // Each blast's flames burn for a third of a second, then leave their scorch marks.
    blasts.hold = [](core::GameState& g, uint32_t frame) {
        for (const auto& at : BLASTS) light(g, at[0], at[1], 0);
        for (size_t k = 0; k < BLASTS.size(); ++k) {
            const uint32_t lit = 40 + 6 * static_cast<uint32_t>(k);
            if (frame >= lit && frame < lit + 20) light(g, BLASTS[k][0], BLASTS[k][1], 30);
        }
    };
    blasts.shot_frame = 66;
    shoot(std::move(blasts));

    ShotPlan stunned =
        plan_of(out / "fx-stunned.png", [] { return match_of(core::Mode::Classic, 4, 3); }, {0});
    stunned.hold = [](core::GameState& g, uint32_t) {
        clear_around(g, 7, 7);
        g.players[0].x = 7 * 256 + 128;
        g.players[0].y = 7 * 256 + 128;
        g.players[0].stun_ticks = 90;
    };
    stunned.shot_frame = 56;
    shoot(std::move(stunned));

    ShotPlan stones = plan_of(out / "fx-tombstones.png",
                              [] { return match_of(core::Mode::Deathmatch, 4, 9); }, {0, 1, 2});
    stones.hold = [](core::GameState& g, uint32_t) {
        const std::array<std::array<int32_t, 2>, 3> fell{{{3, 3}, {7, 5}, {11, 9}}};  // odd: floor
        for (size_t k = 0; k < fell.size(); ++k) {
            clear_around(g, fell[k][0], fell[k][1]);
            core::PlayerState& p = g.players[k];
            p.alive = false;
            p.death_cause = {core::DeathCauseKind::Flame, 3};
            p.x = fell[k][0] * 256 + 128;
            p.y = fell[k][1] * 256 + 128;
        }
    };
    stones.shot_frame = 50;
    shoot(std::move(stones));
}

}  // namespace
}  // namespace dunavrel_client::fx
