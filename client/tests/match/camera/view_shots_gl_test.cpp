// Pictures of the program's battle-royale view for docs/screenshots, taken by the program's
// own app under a virtual display: the capture stages the match setup, then saves the window. Runs
// only when DUNAVREL_VIEW_SHOTS names the folder to write to (the 3840 x 1080 picture needs a
// display that wide; scripts/take-screenshots provides one).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "client/src/base/common/common.hpp"
#include "client/src/match/camera/camera.hpp"
#include "client/src/match/session/session.hpp"
#include "client/src/program/app/app.hpp"
#include "client/tests/support/app_env.hpp"
#include "core/src/state/new_game.hpp"
#include "engine/src/app/plugins.hpp"
#include "engine/src/app/state.hpp"
#include "engine/src/render/screenshot.hpp"

namespace dunavrel_client::camera {
namespace {

namespace engine = dunavrel_engine;

struct ShotPlan {
    std::string path;
    uint32_t frame = 0;
};

constexpr uint32_t STAGE_FRAME = 3;
constexpr uint32_t SHOT_FRAME = 60;  // the fade of entering the match is long gone

// Starts a battle-royale match as the match starters will: its record, the exact-fit view of
// 30 x 15 cells and no one watched; then shoots the window and ends the app.
void stage_and_shoot(engine::SystemCtx& ctx) {
    ShotPlan& plan = ctx.resource_mut<ShotPlan>().bypass();
    ++plan.frame;
    if (plan.frame == STAGE_FRAME) {
        // The session builds the match of this setup, its view and spectate record.
        session::MatchSetup setup;
        setup.mode = dunavrel_core::Mode::BattleRoyale;
        setup.humans = 1;
        session::rules_for_mode_mut(setup).slots = 4;
        ctx.commands().insert_resource(setup);
        ctx.commands().set_state(common::AppState::InMatch);
    }
    if (plan.frame == SHOT_FRAME)
        ctx.resource_mut<engine::render::Screenshots>()->save_window(plan.path);
    if (plan.frame == SHOT_FRAME + 5) ctx.send(engine::AppExit::success());
}

void shoot(const std::string& size, const std::filesystem::path& path) {
    engine::App app;
    app.add_plugins<&engine::manual_time_plugin>();
    app::build_app(
        app, dunavrel_client::testing::app_env({{"KOVARN_WINDOW", size}, {"KOVARN_SEED", "7"}}));
    app.insert_resource(common::FixedQuality{});
    ASSERT_TRUE(app.world().contains_resource<engine::render::Screenshots>());
    app.insert_resource(ShotPlan{path.string()});
    app.add_systems(engine::Update, engine::system<&stage_and_shoot>());
    ASSERT_EQ(app.run(), 0);
    EXPECT_TRUE(app.world().contains_resource<session::Match>());
    EXPECT_TRUE(std::filesystem::exists(path)) << path;
}

TEST(ViewShots, ARoyaleViewFramedByItsBars) {
    const char* dir = std::getenv("DUNAVREL_VIEW_SHOTS");
    if (dir == nullptr) GTEST_SKIP() << "DUNAVREL_VIEW_SHOTS is not set";
    shoot("1440x810", std::filesystem::path(dir) / "view-royale.png");
    shoot("3840x1080", std::filesystem::path(dir) / "view-wide.png");
}

}  // namespace
}  // namespace dunavrel_client::camera
