// The automation: its switches, and the timeline from the settled screen to the shot and the
// end of the app.
#include "client/src/automation/autoshot/autoshot.hpp"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "client/src/automation/autoshot/drive/drive.hpp"
#include "core/src/campaign/boss/escape_check.hpp"
#include "core/tests/support/boss_scene.hpp"
#include "engine/src/app/plugins.hpp"
#include "engine/src/app/state.hpp"
#include "engine/src/render/screenshot.hpp"

namespace dunavrel_client::autoshot {
namespace {

using Vars = std::map<std::string, std::string>;

// Builds an expected Autoshot with only the path and the menu flag set. The remaining fields keep
// their defaults, so comparing against it also checks that nothing else was changed by the
// switches.
Autoshot shot_at(std::string path, bool menu = false) {
    Autoshot shot;
    shot.output_path = std::move(path);
    shot.menu_shot = menu;
    return shot;
}

// The switches come from a map built by the test, so a case sees only the names it lists.
dunavrel_core::env::Environment table(Vars vars) {
    return dunavrel_core::env::Environment::from_table(std::move(vars));
}

// Adds the switch that turns the automation on, so that a case need only name what it is about.
// try_emplace leaves a KOVARN_AUTOSHOT already in the map as it is.
Vars automated(Vars more) {
    more.try_emplace("KOVARN_AUTOSHOT", "shot.png");
    return more;
}

TEST(AutoshotSwitches, AreReadUnderTheirOwnNamesAndFallBackToTheirDefaults) {
    // The expected result of the case with delay and linger: a leading plus is accepted, so "+0"
    // reads as 0 and not as the default.
    Autoshot quick = shot_at("shot.png", true);
    quick.delay = 0;
    quick.linger = 12;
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
    };
    // The whole optional is compared, so an absent automation and one with default values stay
    // distinct. Numbers that fail to read leave their default in place and do not turn the
    // automation off.
    for (const auto& c : cases) EXPECT_EQ(read_autoshot(table(c.vars)), c.want) << c.name;

    // The editor's start and a map test run are scenes of their own, not plain screens.
    for (const char* scene : {"KOVARN_EDITOR_START", "KOVARN_MAP_PLAY"}) {
        // The scene switch has an empty value here: being set is what counts, not what it holds.
        const auto plan = plan_shot(table(automated({{scene, ""}})));
        ASSERT_TRUE(plan);
        EXPECT_TRUE(plan->switches.scene_switch) << scene;
        EXPECT_FALSE(plan->via_menu_system) << scene << ": the scene starts the match";
    }
}

TEST(AutoshotSwitches, TickScreenPlayersMapAndMoment) {
    using dunavrel_core::ArenaIndex;
    using dunavrel_core::MapChoiceTag;
    using dunavrel_core::Mode;
    // The defaults are the plan of an automated run with no further switch, so a case spells out
    // only what its switches change. A case with an empty Want, such as tick "abc", expects the
    // bad value to be ignored.
    struct Want {
        std::uint32_t tick = 400;
        // Unset means the plan opens no particular screen. A screen that is named also turns the
        // run into a menu shot, except for the two result words, which set the results flag
        // instead.
        std::optional<std::uint64_t> screen = std::nullopt;
        // For a player screen this is the digit after the word, held to at most 3: "player0" gives
        // 0 and "player9" gives 3.
        std::uint64_t arg = 0;
        bool results = false;
        bool menu_shot = false;
        // The bots normally fill the table up to four, so 1 human gets 3 and 2 humans get 2. A
        // menu shot has at least one human and also reads the bots switch, where 0 bots beside one
        // human still gives 1. Nine humans are cut to 4, leaving 0 bots, while 256 does not fit
        // the 8-bit count and falls back to the default of 0 and 4.
        std::uint8_t humans = 0, bots = 4;
        std::optional<ArenaIndex> arena = std::nullopt;
        // Set when the map value names no built-in map. The value "1" asks for it without
        // complaint; an unknown word such as "xyz" gets it together with a warning.
        bool marker = false;
        bool warning = false;
        bool respawn = false;
        std::uint8_t moment = NO_MOMENT;
        std::uint8_t second = 0;
    };
    const struct {
        const char* name;
        Vars vars;
        Want want;
    } cases[] = {
        {"tick abc", {{"KOVARN_AUTOSHOT_TICK", "abc"}}, {}},
        {"tick +15", {{"KOVARN_AUTOSHOT_TICK", "+15"}}, {.tick = 15}},
        {"tick -1", {{"KOVARN_AUTOSHOT_TICK", "-1"}}, {}},
        {"player0",
         {{"KOVARN_AUTOSHOT_SCREEN", "player0"}},
         {.screen = 17, .arg = 0, .menu_shot = true, .humans = 1, .bots = 3}},
        {"player9",
         {{"KOVARN_AUTOSHOT_SCREEN", "player9"}},
         {.screen = 17, .arg = 3, .menu_shot = true, .humans = 1, .bots = 3}},
        {"playerx", {{"KOVARN_AUTOSHOT_SCREEN", "playerx"}}, {}},
        {"player alone", {{"KOVARN_AUTOSHOT_SCREEN", "player"}}, {}},
        {"friends",
         {{"KOVARN_AUTOSHOT_SCREEN", "friends"}},
         {.screen = 11, .menu_shot = true, .humans = 1, .bots = 3}},
        {"results", {{"KOVARN_AUTOSHOT_SCREEN", "results"}}, {.results = true}},
        {"campaign-result", {{"KOVARN_AUTOSHOT_SCREEN", "campaign-result"}}, {.results = true}},
        {"the results switch", {{"KOVARN_AUTOSHOT_RESULTS", ""}}, {.results = true}},
        {"humans 0 in a menu shot",
         {{"KOVARN_AUTOSHOT_MENU", ""}, {"KOVARN_AUTOSHOT_HUMANS", "0"}},
         {.menu_shot = true, .humans = 1, .bots = 3}},
        {"humans 1 and bots 0 in a menu shot",
         {{"KOVARN_AUTOSHOT_MENU", ""},
          {"KOVARN_AUTOSHOT_HUMANS", "1"},
          {"KOVARN_AUTOSHOT_BOTS", "0"}},
         {.menu_shot = true, .humans = 1, .bots = 1}},
        {"humans 9 in a menu shot",
         {{"KOVARN_AUTOSHOT_MENU", ""}, {"KOVARN_AUTOSHOT_HUMANS", "9"}},
         {.menu_shot = true, .humans = 4, .bots = 0}},
        {"a match shot reads no bots",
         {{"KOVARN_AUTOSHOT_HUMANS", "2"}, {"KOVARN_AUTOSHOT_BOTS", "0"}},
         {.humans = 2, .bots = 2}},
        {"humans 256 overflow", {{"KOVARN_AUTOSHOT_HUMANS", "256"}}, {}},
        {"map paiol with blanks and capitals",
         {{"KOVARN_AUTOSHOT_MAP", " Paiol "}},
         {.arena = ArenaIndex::Paiol}},
        {"map 1", {{"KOVARN_AUTOSHOT_MAP", "1"}}, {.marker = true}},
        {"map xyz", {{"KOVARN_AUTOSHOT_MAP", "xyz"}}, {.marker = true, .warning = true}},
        {"paiol in battle royale",
         {{"KOVARN_AUTOSHOT_MAP", "paiol"}, {"KOVARN_AUTOSHOT_MODE", "br"}},
         {.arena = ArenaIndex::Galeria}},
        {"when respawn", {{"KOVARN_AUTOSHOT_WHEN", "respawn"}}, {.respawn = true}},
        {"when foe:rato:fly", {{"KOVARN_AUTOSHOT_WHEN", "foe:rato:fly"}}, {}},
        {"when foe:rato:charge",
         {{"KOVARN_AUTOSHOT_WHEN", "foe:rato:charge"}},
         {.moment = 35, .second = 2}},
        {"when boss:mira:0",
         {{"KOVARN_AUTOSHOT_WHEN", "boss:mira:0"}},
         {.moment = 39, .second = 1}},
        {"when boss:morte:2",
         {{"KOVARN_AUTOSHOT_WHEN", "boss:morte:2"}},
         {.moment = 39, .second = 2}},
    };
    for (const auto& c : cases) {
        const auto plan = plan_shot(table(automated(c.vars)));
        ASSERT_TRUE(plan) << c.name;
        const Want& w = c.want;
        EXPECT_EQ(plan->shot.tick, w.tick) << c.name;
        EXPECT_EQ(plan->screen_kind, w.screen) << c.name;
        // The argument has a meaning only beside a screen, so it is left unchecked when none is
        // expected.
        if (w.screen) {
            EXPECT_EQ(plan->screen_arg, w.arg) << c.name;
        }
        EXPECT_EQ(plan->shot.results, w.results) << c.name;
        EXPECT_EQ(plan->shot.menu_shot, w.menu_shot) << c.name;
        // A match shot starts its match from the menu.
        EXPECT_EQ(plan->via_menu_system, !w.menu_shot) << c.name;
        EXPECT_EQ(plan->setup.humans, w.humans) << c.name;
        EXPECT_EQ(plan->setup.bots, w.bots) << c.name;
        // Map choices are kept per mode, so the lookup uses the mode the plan itself settled on.
        // In the battle royale case the choice is found under that mode, and it is Galeria
        // although the switch named paiol.
        const auto choice = plan->setup.maps.find(plan->setup.mode);
        if (w.arena) {
            ASSERT_NE(choice, plan->setup.maps.end()) << c.name;
            EXPECT_EQ(choice->second.tag, MapChoiceTag::Fixed) << c.name;
            EXPECT_EQ(choice->second.builtin, *w.arena) << c.name;
        } else {
            // Without a usable map name there must be no entry for the mode at all, not an entry
            // holding some default.
            EXPECT_EQ(choice, plan->setup.maps.end()) << c.name;
        }
        EXPECT_EQ(plan->map_marker, w.marker) << c.name;
        // Only the presence of a warning is compared, so its wording can change freely.
        EXPECT_EQ(plan->map_warning.has_value(), w.warning) << c.name;
        EXPECT_EQ(plan->shot.respawn, w.respawn) << c.name;
        EXPECT_EQ(plan->shot.moment.code, w.moment) << c.name;
        EXPECT_EQ(plan->shot.moment.second, w.second) << c.name;
    }
    const auto results = plan_shot(table(automated({{"KOVARN_AUTOSHOT_RESULTS", ""}})));
    ASSERT_TRUE(results);
    // The results switch also shortens the match, so that the result screen comes soon: in Classic
    // one win decides it and the time is 60 seconds.
    const auto rules = session::rules_for_mode(results->setup, Mode::Classic);
    EXPECT_EQ(rules.time_secs, 60u);
    EXPECT_EQ(rules.wins_to_match, 1u);
}

TEST(AutoshotMoments, EveryWordNamesItsCodeAndTheCompoundOnesKeepTheirData) {
    // A round trip from code to word and back. It relies on the codes running from 0 to
    // MOMENT_KINDS - 1 without gaps, so a new moment is covered as soon as the count grows.
    for (std::uint8_t code = 0; code < MOMENT_KINDS; ++code) {
        const auto kind = static_cast<MomentKind>(code);
        // These three words need data after a colon and do not read alone, as the bare "at" in the
        // table below shows. They are checked there with their data.
        if (kind == MomentKind::At || kind == MomentKind::Foe || kind == MomentKind::Boss) continue;
        EXPECT_EQ(parse_shot_moment(moment_word(code)).code, code) << moment_word(code);
    }
    ShotMoment at;
    at.code = 14;
    at.number = 3;
    // The second number is signed and 32 bits wide: -2 reads, while 2147483648 is one past the
    // largest value and voids the whole moment.
    at.extra = std::int32_t{-2};
    ShotMoment foe;
    foe.code = 35;
    // The number of the state "eat". The foe's own word goes into extra, and both parts are
    // required: "foe:cao" without a state gives no moment.
    foe.second = 10;
    foe.extra = std::string("cao");
    ShotMoment boss;
    boss.code = 39;
    // A boss word without a number gives 1 here. In the plan test above, "boss:mira:0" also gives
    // 1 and "boss:morte:2" gives 2.
    boss.second = 1;
    boss.extra = std::string("recua");
    const struct {
        const char* value;
        ShotMoment want;
    } cases[] = {
        {"at:3,-2", at},      {"at:3", {}},    {"at:3,x", {}},       {"at:3,2147483648", {}},
        {"foe:cao:eat", foe}, {"foe:cao", {}}, {"boss:recua", boss}, {"Collapse", {}},
        {"at", {}},           {"", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(parse_shot_moment(c.value), c.want) << c.value;
    EXPECT_EQ(foe_state_code("walk"), 0);
    EXPECT_EQ(foe_state_code("birth"), 31);
    // State words are case-sensitive. An unknown one gives NO_MOMENT and not 0, because 0 is the
    // valid code of "walk".
    EXPECT_EQ(foe_state_code("Walk"), NO_MOMENT);
}

// The app of an automated run without a window: the screenshot requests stay pending.
struct Timeline {
    // Frames count from 1, and the value is that of the update which left the request. It stays
    // empty if no shot was asked for within the frames run.
    std::optional<std::uint32_t> shot_frame;
    std::string shot_path;
    std::optional<std::uint32_t> exit_frame;
};

// Runs the plugin frame by frame and plays the renderer's part after each update. It returns at
// the frame that asks for the exit, or after the given number of frames if none does.
Timeline run_frames(Vars vars, std::uint32_t frames) {
    dunavrel_engine::App app;
    app.add_plugins<&dunavrel_engine::headless_plugins>();
    app.init_resource<dunavrel_engine::render::Screenshots>();
    // The environment has to be in place before the plugin is added, since the plugin reads its
    // switches while being added and not at the first update.
    app.insert_resource(common::env::SharedEnv{dunavrel_core::env::Environment::from_table(vars)});
    app.add_plugins<&plugin>();
    Timeline run;
    for (std::uint32_t frame = 1; frame <= frames && !run.exit_frame; ++frame) {
        app.update();
        // The requests are taken after the update, so a save reported here can be seen by the
        // plugin in the next frame at the earliest. That is why even a linger of 0 ends the app
        // one frame after the shot, at 33 after 32.
        auto shots = app.world().resource_mut<dunavrel_engine::render::Screenshots>();
        auto& pending = shots->pending;
        // As the renderer does: the requests served, each save reported.
        shots->saved.clear();
        for (const auto& request : pending) shots->saved.push_back({request.path, true, {}});
        if (!pending.empty()) {
            EXPECT_FALSE(run.shot_frame.has_value()) << "a second shot at frame " << frame;
            EXPECT_EQ(pending.size(), 1u);
            run.shot_frame = frame;
            run.shot_path = pending[0].path;
            EXPECT_EQ(pending[0].source, dunavrel_engine::render::RenderTarget::window());
            // A served request must go, or the next frame would count it again as a second shot.
            pending.clear();
        }
        if (const auto exit = app.exit_requested()) {
            EXPECT_TRUE(exit->is_success());
            run.exit_frame = frame;
        }
    }
    return run;
}

TEST(AutoshotTimeline, ShootsASettledScreenAfterTheDelayAndEndsAfterTheLinger) {
    const Vars menu = {{"KOVARN_AUTOSHOT", "out/cave.png"}, {"KOVARN_AUTOSHOT_MENU", ""}};
    // Adds switches to the menu shot. Map insertion keeps existing keys, so a case can add to the
    // base switches but not replace their values.
    auto with = [&](Vars more) {
        Vars vars = menu;
        vars.insert(more.begin(), more.end());
        return vars;
    };
    const struct {
        const char* name;
        Vars vars;
        // Both waits end on the first frame past their sum. With delay 2 and linger 3, ready at 31
        // gives a shot at 34, the first frame after 33, and the end at 38, the first after 34 + 3.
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
        // 300 frames reach well past the latest expected end at 128, so an empty result means the
        // run was still waiting and not that it was cut short.
        const Timeline run = run_frames(c.vars, 300);
        EXPECT_EQ(run.shot_frame, c.shot) << c.name;
        EXPECT_EQ(run.exit_frame, c.exit) << c.name;
        if (run.shot_frame) {
            EXPECT_EQ(run.shot_path, "out/cave.png") << c.name;
        }
    }
}

// No update runs here: the resources must already be there once the plugin is added, so that
// systems find them from the first frame on.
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
    // The driver comes with every run, the automation's resources only with KOVARN_AUTOSHOT.
    dunavrel_engine::App driven;
    // A drive script without KOVARN_AUTOSHOT: the driver works by itself, and such a run keeps
    // saving its files as usual.
    driven.insert_resource(common::env::SharedEnv{
        dunavrel_core::env::Environment::from_table({{"KOVARN_DRIVE", "w:3,q"}})});
    driven.add_plugins<&plugin>();
    EXPECT_TRUE(driven.world().contains_resource<drive::Roteiro>());
    EXPECT_FALSE(driven.world().contains_resource<Autoshot>());
    EXPECT_FALSE(driven.world().contains_resource<common::NoSave>());
}

TEST(AutoshotViaMenu, AsksForTheMatchOnTheFirstFrameOrAfterFortyFramesOfTheMenu) {
    for (const bool via_menu : {false, true}) {
        dunavrel_engine::App app;
        app.add_plugins<&dunavrel_engine::headless_plugins>();
        app.init_state(common::AppState::Menu);
        Vars vars = {{"KOVARN_AUTOSHOT", "shot.png"}};
        if (via_menu) vars["KOVARN_AUTOSHOT_VIA_MENU"] = "";
        app.insert_resource(common::env::SharedEnv{table(vars)});
        app.add_plugins<&plugin>();
        std::optional<int> asked;
        // Stops at the first frame that asks for the match. The limit of 60 leaves room beyond the
        // 41 expected through the menu.
        for (int frame = 1; frame <= 60 && !asked; ++frame) {
            app.update();
            // Reads the requested state and not the current one, so the frame counted is the one
            // in which the plugin asks, whenever the change itself takes place.
            const auto& next = app.world().resource<dunavrel_engine::NextState<common::AppState>>();
            if (next.pending == common::AppState::InMatch) asked = frame;
        }
        // Through the menu, forty frames pass first and the request comes on the next one, 41.
        // Without the switch it comes in the very first update.
        EXPECT_EQ(asked, via_menu ? 41 : 1) << via_menu;
    }
}

TEST(AutoshotBossLine, SpellsThePhaseStageHealthCellReturnAndWarning) {
    using dunavrel_core::BossPhaseTag;
    using dunavrel_core::Direction;
    EXPECT_EQ(boss_line(dunavrel_core::GameState{}), std::nullopt);  // no boss, no line

    dunavrel_core::testing::BossScene scene("cupim-rei");
    dunavrel_core::BossState& boss = scene.boss();
    // The two directions differ on purpose: a warning prints the first of them, Left, as dir. The
    // stunned phase below prints the second as rear, so mixing them up would show in the text.
    boss.phase = {BossPhaseTag::Aviso, 30, 60, 0, Direction::Left, Direction::Up, 512};
    // Stages count from 0 in the state and from 1 in the line, so 0 is printed as "etapa 1".
    boss.stage = 0;
    boss.health = 8;
    boss.max_health = 10;
    boss.x = 7 * 256 + 255;  // the cell is the coordinate over 256, the rest dropped
    boss.y = 5 * 256;
    boss.point.reset();
    // Taken from the rules after the boss is set up, because the cells follow from its state. The
    // line must show the number of cells and the ticks, or None when there is no warning.
    const auto warning = dunavrel_core::boss_warning_cells(scene.game);
    const std::string warned = warning ? "Some((" + std::to_string(warning->cells.size()) + ", " +
                                             std::to_string(warning->ticks) + "))"
                                       : "None";
    EXPECT_EQ(boss_line(scene.game),
              "chefe: aviso Warn { ticks: 30, total: 60, dir: Left, speed: 512 } (etapa 1, vida "
              "8/10) em (7, 5), volta em None, aviso " +
                  warned);

    // The same boss in another phase, changed through the reference into the scene. Health and
    // position are left alone, so the line must repeat 8/10 and (7, 5).
    boss.phase = {BossPhaseTag::Atordoada, 40, 90, 0, Direction::Up, Direction::Left, 0};
    boss.stage = 2;
    boss.point = dunavrel_core::CellXY{4, 2};
    const auto line = boss_line(scene.game);
    ASSERT_TRUE(line);
    // Only the text up to the warning is compared; what follows it was checked in full for the
    // first phase.
    EXPECT_TRUE(
        line->starts_with("chefe: atordoada Stunned { ticks: 40, total: 90, rear: Left } "
                          "(etapa 3, vida 8/10) em (7, 5), volta em Some((4, 2)), aviso "))
        << *line;
}

}  // namespace
}  // namespace dunavrel_client::autoshot
