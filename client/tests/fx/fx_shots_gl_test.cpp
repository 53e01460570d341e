// The picture of a stunned miner for docs/screenshots, taken by the program's own app under a
// virtual display at "High": no bot stuns a rival and no switch sets a stun up, so the capture
// stages a still match (held as an online one, so nothing steps it) twenty seconds into its
// round, with the first miner stunned in the middle of the arena, then saves the window. Runs
// only when DUNAVREL_FX_SHOTS names the folder to write to (scripts/take-screenshots sets it).
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <functional>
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

constexpr uint32_t STAGE_FRAME = 3;

struct ShotPlan {
    std::string path;
    std::function<core::GameState()> make;
    std::vector<uint8_t> local_players;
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
        ctx.commands().insert_resource(
            session::Match{plan.make(), plan.local_players, session::OnlineSeat{0, false}});
        ctx.commands().insert_resource(camera::Spectate{});
        ctx.commands().set_state(common::AppState::InMatch);
    }
    if (auto match = ctx.get_resource_mut<session::Match>(); match && plan.hold)
        plan.hold(match.bypass().game, plan.frame);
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
    // A round of two minutes, twenty seconds in: no start call over the picture.
    g.rules.time_secs = 120;
    g.tick = 20 * 60;
    return g;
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

TEST(FxShots, AStunnedMiner) {
    const char* dir = std::getenv("DUNAVREL_FX_SHOTS");
    if (dir == nullptr) GTEST_SKIP() << "DUNAVREL_FX_SHOTS is not set";
    const std::filesystem::path out(dir);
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
}

}  // namespace
}  // namespace dunavrel_client::fx
