// The automation: its switches, and the timeline from the settled screen to the shot and the
// end of the app.
#include "client/src/autoshot/autoshot.hpp"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "core/src/campaign/boss/escape_check.hpp"
#include "core/tests/support/boss_scene.hpp"
#include "engine/src/app/plugins.hpp"
#include "engine/src/render/screenshot.hpp"

namespace dunavrel_client::autoshot {
namespace {

using Vars = std::map<std::string, std::string>;

// Sets only the path and the menu flag. All else keeps its default, so comparing with a shot read
// from the switches also checks those defaults.
Autoshot shot_at(std::string path, bool menu = false) {
    Autoshot shot;
    shot.output_path = std::move(path);
    shot.menu_shot = menu;
    return shot;
}

// Only KOVARN_AUTOSHOT decides whether there is a shot at all; the other switches refine it. For
// the flags it is enough to be set, even to an empty text.
TEST(AutoshotSwitches, AreReadUnderTheirOwnNamesAndFallBackToTheirDefaults) {
    Autoshot quick = shot_at("shot.png", true);
    quick.delay = 0;
    quick.linger = 12;
    // Serves two cases, since the editor start and the map test run must give the same shot.
    Autoshot editor = shot_at("shot.png", true);
    editor.editor_start = true;
    // A number may carry a plus sign, so +0 is a delay of 0. Text, a negative number and
    // 4294967296, one past the largest 32-bit value, all leave the default in place; the last must
    // not wrap round to 0.
    const struct {
        const char* name;
        Vars vars;
        std::optional<Autoshot> want;
    } cases[] = {
        {"no switch", {}, std::nullopt},
        {"the DUNAVREL_ form does not count", {{"DUNAVREL_AUTOSHOT", "shot.png"}}, std::nullopt},
        {"an empty path still automates", {{"KOVARN_AUTOSHOT", ""}}, shot_at("")},
        {"a menu shot",
         {{"KOVARN_AUTOSHOT", "shot.png"}, {"KOVARN_AUTOSHOT_MENU", ""}},
         shot_at("shot.png", true)},
        {"the menu switch under the DUNAVREL_ form",
         {{"KOVARN_AUTOSHOT", "shot.png"}, {"DUNAVREL_AUTOSHOT_MENU", ""}},
         shot_at("shot.png")},
        {"delay and linger",
         {{"KOVARN_AUTOSHOT", "shot.png"},
          {"KOVARN_AUTOSHOT_MENU", "1"},
          {"KOVARN_AUTOSHOT_DELAY", "+0"},
          {"KOVARN_AUTOSHOT_LINGER", "12"}},
         quick},
        {"numbers that do not parse",
         {{"KOVARN_AUTOSHOT", "shot.png"},
          {"KOVARN_AUTOSHOT_DELAY", "abc"},
          {"KOVARN_AUTOSHOT_LINGER", "-1"}},
         shot_at("shot.png")},
        {"a delay past 32 bits",
         {{"KOVARN_AUTOSHOT", "shot.png"}, {"KOVARN_AUTOSHOT_DELAY", "4294967296"}},
         shot_at("shot.png")},
        {"the editor start",
         {{"KOVARN_AUTOSHOT", "shot.png"},
          {"KOVARN_AUTOSHOT_MENU", ""},
          {"KOVARN_EDITOR_START", ""}},
         editor},
        {"a map test run",
         {{"KOVARN_AUTOSHOT", "shot.png"}, {"KOVARN_AUTOSHOT_MENU", ""}, {"KOVARN_MAP_PLAY", "x"}},
         editor},
    };
    for (const auto& c : cases)
        EXPECT_EQ(read_autoshot(dunavrel_core::env::Environment::from_table(c.vars)), c.want)
            << c.name;
}

// The app of an automated run without a window: the screenshot requests stay pending.
struct Timeline {
    // Empty when no shot was asked for within the frames run; the same holds for the exit.
    std::optional<std::uint32_t> shot_frame;
    std::string shot_path;
    std::optional<std::uint32_t> exit_frame;
};

// Runs the plugin on an app that has the request list but no renderer to empty it. The test takes
// each request off the list itself and notes the frame on which it came.
Timeline run_frames(Vars vars, std::uint32_t frames) {
    dunavrel_engine::App app;
    app.add_plugins<&dunavrel_engine::headless_plugins>();
    app.init_resource<dunavrel_engine::render::Screenshots>();
    // In the world before the plugin that reads its switches from it.
    app.insert_resource(common::env::SharedEnv{dunavrel_core::env::Environment::from_table(vars)});
    app.add_plugins<&plugin>();
    Timeline run;
    // Ends at the first exit request, so shot and exit are both frames of the same run.
    for (std::uint32_t frame = 1; frame <= frames && !run.exit_frame; ++frame) {
        app.update();
        auto& pending = app.world().resource_mut<dunavrel_engine::render::Screenshots>()->pending;
        if (!pending.empty()) {
            // shot_frame is already set if an earlier frame made a request, so a second one fails
            // here.
            EXPECT_FALSE(run.shot_frame.has_value()) << "a second shot at frame " << frame;
            EXPECT_EQ(pending.size(), 1u);
            run.shot_frame = frame;
            run.shot_path = pending[0].path;
            EXPECT_EQ(pending[0].source, dunavrel_engine::render::RenderTarget::window());
            // Emptied so that a request found on a later frame is a new one and not this one
            // again.
            pending.clear();
        }
        if (const auto exit = app.exit_requested()) {
            // Any exit with a failure code fails the test, whatever frame it comes on.
            EXPECT_TRUE(exit->is_success());
            run.exit_frame = frame;
        }
    }
    return run;
}

TEST(AutoshotTimeline, ShootsASettledScreenAfterTheDelayAndEndsAfterTheLinger) {
    const Vars menu = {{"KOVARN_AUTOSHOT", "out/cave.png"}, {"KOVARN_AUTOSHOT_MENU", ""}};
    // insert keeps the value of a name already present, so the additions can extend the menu
    // switches but never replace them.
    auto with = [&](Vars more) {
        Vars vars = menu;
        vars.insert(more.begin(), more.end());
        return vars;
    };
    const struct {
        const char* name;
        Vars vars;
        // The shot comes on 31 + delay + 1 and the exit on shot + linger + 1. Delay 2 and linger 3
        // give 34 and 38; zeros give 32 and 33.
        std::optional<std::uint32_t> shot, exit;
    } cases[] = {
        // Ready at frame 31, shot on the first frame after 31 + 5, ended after 37 + 90.
        {"the defaults", menu, 37, 128},
        {"no delay, no linger",
         with({{"KOVARN_AUTOSHOT_DELAY", "0"}, {"KOVARN_AUTOSHOT_LINGER", "0"}}), 32, 33},
        {"delay 2, linger 3",
         with({{"KOVARN_AUTOSHOT_DELAY", "2"}, {"KOVARN_AUTOSHOT_LINGER", "3"}}), 34, 38},
        // A match shot waits for a match, which nothing stages yet.
        {"not a menu shot", {{"KOVARN_AUTOSHOT", "out/cave.png"}}, std::nullopt, std::nullopt},
        {"the editor's start", with({{"KOVARN_EDITOR_START", ""}}), std::nullopt, std::nullopt},
        {"no automation", {{"KOVARN_AUTOSHOT_MENU", ""}}, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        // 300 frames go well past the default exit at 128, so an empty result means the run was
        // still waiting or had nothing to do.
        const Timeline run = run_frames(c.vars, 300);
        EXPECT_EQ(run.shot_frame, c.shot) << c.name;
        EXPECT_EQ(run.exit_frame, c.exit) << c.name;
        if (run.shot_frame) {
            EXPECT_EQ(run.shot_path, "out/cave.png") << c.name;
        }
    }
}

// The plugin is added to a bare app and no frame is run, so the three resources must be there as
// soon as it is added. Without the switch none of them may appear.
TEST(AutoshotPlugin, AnAutomatedRunSavesNoFilesAndKeepsItsQuality) {
    for (const bool automated : {false, true}) {
        dunavrel_engine::App app;
        Vars vars;
        if (automated) vars["KOVARN_AUTOSHOT"] = "shot.png";
        app.insert_resource(
            common::env::SharedEnv{dunavrel_core::env::Environment::from_table(vars)});
        app.add_plugins<&plugin>();
        EXPECT_EQ(app.world().contains_resource<Autoshot>(), automated);
        EXPECT_EQ(app.world().contains_resource<common::NoSave>(), automated);
        EXPECT_EQ(app.world().contains_resource<common::FixedQuality>(), automated);
    }
}

TEST(AutoshotBossLine, SpellsThePhaseStageHealthCellReturnAndWarning) {
    using dunavrel_core::BossPhaseTag;
    using dunavrel_core::Direction;
    EXPECT_EQ(boss_line(dunavrel_core::GameState{}), std::nullopt);  // no boss, no line

    dunavrel_core::testing::BossScene scene("cupim-rei");
    // A reference into the game of the scene, so each change below is seen when the line is built
    // from scene.game.
    dunavrel_core::BossState& boss = scene.boss();
    // The two directions differ on purpose: this phase prints the first as dir, and the stunned
    // one below prints the second as rear. Mixing them up would change the text.
    boss.phase = {BossPhaseTag::Aviso, 30, 60, 0, Direction::Left, Direction::Up, 512};
    // Stages count from 0 but are printed from 1, so 0 reads as etapa 1 and the 2 below as etapa
    // 3.
    boss.stage = 0;
    boss.health = 8;
    boss.max_health = 10;
    boss.x = 7 * 256 + 255;  // the cell is the coordinate over 256, the rest dropped
    boss.y = 5 * 256;
    // Without a point the return is spelled None; with the cell 4, 2 further down it becomes
    // Some((4, 2)).
    boss.point.reset();
    // Worked out only after the boss has its phase and place, since it is read from the game. The
    // expected ending is built from this result, so the test fixes how the warning is spelled and
    // not how many cells it covers.
    const auto warning = dunavrel_core::boss_warning_cells(scene.game);
    const std::string warned = warning ? "Some((" + std::to_string(warning->cells.size()) + ", " +
                                             std::to_string(warning->ticks) + "))"
                                       : "None";
    EXPECT_EQ(boss_line(scene.game),
              "chefe: aviso Warn { ticks: 30, total: 60, dir: Left, speed: 512 } (etapa 1, vida "
              "8/10) em (7, 5), volta em None, aviso " +
                  warned);

    boss.phase = {BossPhaseTag::Atordoada, 40, 90, 0, Direction::Up, Direction::Left, 0};
    boss.stage = 2;
    boss.point = dunavrel_core::CellXY{4, 2};
    const auto line = boss_line(scene.game);
    // Stops here when there is no line, as the next check reads through the optional.
    ASSERT_TRUE(line);
    // Only the start is compared, up to the word before the warning, so the warning of this phase
    // is left open.
    EXPECT_TRUE(
        line->starts_with("chefe: atordoada Stunned { ticks: 40, total: 90, rear: Left } "
                          "(etapa 3, vida 8/10) em (7, 5), volta em Some((4, 2)), aviso "))
        << *line;
}

}  // namespace
}  // namespace dunavrel_client::autoshot
