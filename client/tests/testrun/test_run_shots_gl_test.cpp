// The picture of an editor's test run for docs/screenshots, taken by the program's own app under a
// virtual display: a document is opened in the editor and its test run confirmed, then the match
// of the map is shot with its banner. Runs only when DUNAVREL_TESTRUN_SHOTS names the folder to
// write to.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "client/src/app/app.hpp"
#include "client/src/common/common.hpp"
#include "client/src/editor/editor.hpp"
#include "client/src/session/session.hpp"
#include "client/src/testrun/testrun.hpp"
#include "client/tests/support/app_env.hpp"
#include "core/src/maps/custom/new.hpp"
#include "engine/src/app/plugins.hpp"
#include "engine/src/app/state.hpp"
#include "engine/src/render/screenshot.hpp"

namespace dunavrel_client::testrun {
namespace {

namespace core = dunavrel_core;
namespace engine = dunavrel_engine;

struct ShotPlan {
    std::string path;
    uint32_t frame = 0;
};

constexpr uint32_t STAGE_FRAME = 3;
constexpr uint32_t SHOT_FRAME = 50;  // past the fade, the map banner still up

// A map of the player's own: the pillar arena with crates and a wall across its middle.
core::CustomMapDoc own_map() {
    core::CustomMapDoc doc = core::new_custom_map_template(core::CustomMapKind::Arena, 15, 13);
    for (int32_t x = 3; x <= 11; x += 2) doc.cells[static_cast<size_t>(x + 15 * 6)] = U'#';
    return doc;
}

void open_and_test(engine::World& world) {
    auto editor = world.resource_mut<editor::Editor>();
    editor->doc = editor::new_editor_document(1, "Galeria Funda", "", own_map());
    editor->editing = true;
    editor->modal = editor::dialog::TestRun{0, 3, 1};
}

void stage_and_shoot(engine::SystemCtx& ctx) {
    ShotPlan& plan = ctx.resource_mut<ShotPlan>().bypass();
    ++plan.frame;
    if (plan.frame == STAGE_FRAME) {
        ctx.commands().add(&open_and_test);
        ctx.commands().add(&start_test_run);
    }
    if (plan.frame == SHOT_FRAME)
        ctx.resource_mut<engine::render::Screenshots>()->save_window(plan.path);
    if (plan.frame == SHOT_FRAME + 5) ctx.send(engine::AppExit::success());
}

TEST(TestRunShots, TheMatchOfAnEditedMap) {
    const char* dir = std::getenv("DUNAVREL_TESTRUN_SHOTS");
    if (dir == nullptr) GTEST_SKIP() << "DUNAVREL_TESTRUN_SHOTS is not set";
    const std::filesystem::path path = std::filesystem::path(dir) / "test-run-match.png";
    engine::App app;
    app.add_plugins<&engine::manual_time_plugin>();
    app::build_app(app, dunavrel_client::testing::app_env({{"KOVARN_SEED", "7"}}));
    app.insert_resource(common::FixedQuality{});
    app.insert_resource(common::NoSave{});
    app.insert_resource(ShotPlan{path.string()});
    app.add_systems(engine::Update, engine::system<&stage_and_shoot>());
    ASSERT_EQ(app.run(), 0);
    ASSERT_TRUE(app.world().contains_resource<TestRun>());
    EXPECT_TRUE(app.world().contains_resource<session::Match>());
    EXPECT_TRUE(std::filesystem::exists(path)) << path;
}

}  // namespace
}  // namespace dunavrel_client::testrun
