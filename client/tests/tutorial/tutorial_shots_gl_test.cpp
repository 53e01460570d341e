// Pictures of the help pages for docs/screenshots, taken by the program's own app under a
// virtual display with the pages forced open at match start, their scenes held at a time and the
// page chosen by the switches: a classic match's page, a battle royale's, the controls of two
// players, an upright touch screen, the items, an arena, a boss level's goal and the large
// texts (tutorial-classic.png ... tutorial-large-text.png); and a contact sheet of the eighteen
// demo scenes, each at one of its steps (tutorial-scenes.png). Runs only when
// DUNAVREL_TUTORIAL_SHOTS names the folder.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "client/src/assets/assets.hpp"
#include "client/src/tutorial/page_parts.hpp"
#include "client/src/tutorial/scene_pools.hpp"
#include "client/src/tutorial/tutorial.hpp"
#include "client/tests/support/match_driver.hpp"
#include "core/src/campaign/level_starts.hpp"
#include "core/src/campaign/program_campaign.hpp"

namespace dunavrel_client::tutorial {
namespace {

namespace core = dunavrel_core;
namespace engine = dunavrel_engine;
namespace ui = engine::ui;
using testing::MatchDriver;

// Photographs help pages and demo scenes through a MatchDriver, which runs the app's frames and
// saves its window. ThePages feeds a table of Shot rows to take, which starts a fresh driver per
// row with the page, scene time and window fixed through environment switches, then checks that
// the tutorial is open and that a picture was written. EveryDemoSceneAtAStep runs no match: it
// spawns one framed cell per table row, flushes the world, draws each scene into its cell and
// saves a single sheet. Both tests skip when the folder variable is unset, and setup_of fills a
// match to four players, or adds fifteen bots in battle royale.
session::MatchSetup setup_of(core::Mode mode, uint8_t humans, core::ArenaIndex arena) {
    session::MatchSetup setup;
    setup.mode = mode;
    setup.humans = humans;
    setup.bots = mode == core::Mode::BattleRoyale ? 15 : 4 - humans;
    setup.maps[mode] = {core::MapChoiceTag::Fixed, arena, {}};
    return setup;
}

// One row of the picture table. The pointers refer to string literals, so a Shot owns only its
// setup. Trailing fields have defaults, but a row that needs a later one must spell out those
// before it: the boss row repeats "1440x810" and false to reach level.
struct Shot {
    const char* file;
    session::MatchSetup setup;
    const char* page;  // KOVARN_TUTORIAL_PAGE
    const char* time;  // KOVARN_TUTORIAL_T
    const char* window = "1440x810";
    bool touch = false;
    // A campaign level whose pages replace the match's.
    const char* level = nullptr;
};

// Takes one picture with its own driver, so no setting or match state carries over from the
// previous row. A failed ASSERT returns from this helper only; the caller's loop still goes on to
// the next shot, and the trace names the file that failed.
void take(const std::filesystem::path& dir, const Shot& shot) {
    SCOPED_TRACE(shot.file);
    std::map<std::string, std::string> env = {{"KOVARN_SEED", "42"},
                                              {"KOVARN_WINDOW", shot.window},
                                              {"KOVARN_TUTORIAL", "1"},
                                              {"KOVARN_TUTORIAL_T", shot.time},
                                              {"KOVARN_TUTORIAL_PAGE", shot.page},
                                              {"KOVARN_CAMPAIGN_NO_SAVE", "1"}};
    // The switch is added only for touch rows; for the others the key stays absent rather than
    // being set to "0".
    if (shot.touch) env["KOVARN_TOUCH"] = "1";
    MatchDriver driver({env, true, shot.setup});
    driver.frame();
    // English is set before the match starts, so the pages opened from here on find it in the
    // settings.
    driver.world().resource_mut<settings::Settings>()->lang = texts::Language::En;
    // Drawing stays off while the match starts and the pages open, and comes back on for the last
    // 40 frames before the picture.
    driver.drawing(false);
    driver.start_match();
    if (shot.level != nullptr) {
        core::CampaignRun run;
        run.lives = 5;
        // The level's game is built beside the running match and put in its place below; without
        // one there would be nothing to photograph, hence the ASSERT before it is dereferenced.
        std::optional<core::GameState> game =
            core::start_campaign_level(core::program_campaign(), run, shot.level, 1, 0, 9);
        ASSERT_TRUE(game.has_value());
        driver.world().resource_mut<session::Match>()->game = *game;
        // The topics are taken from the level's game, not from the classic match that was started
        // first, and the tutorial is opened again with them. It gets the same switch table as the
        // driver, so the page and time of the row hold for these pages too.
        const auto pages = help_topics_for_match(*game, 0);
        (void)open_tutorial(*driver.world().resource_mut<Tutorial>(), pages, false, 0.0f,
                            core::env::Environment::from_table(env));
    }
    // Past a boss level's intro card, which stays up for its own time over everything.
    driver.frames(shot.level != nullptr ? 150 : 20);
    // Checked before drawing is turned on: with the tutorial closed the picture would show the
    // bare match and still be saved.
    ASSERT_TRUE(driver.world().resource<Tutorial>().open);
    driver.drawing(true);
    driver.frames(40);
    driver.save_window(dir / shot.file);
    EXPECT_TRUE(std::filesystem::exists(dir / shot.file));
}

TEST(TutorialShots, ThePages) {
    const char* dir = std::getenv("DUNAVREL_TUTORIAL_SHOTS");
    if (dir == nullptr) GTEST_SKIP() << "DUNAVREL_TUTORIAL_SHOTS is not set";
    using core::ArenaIndex;
    using core::Mode;
    // Page and time are strings because they go straight into environment values. For example the
    // royale row asks for page "1" with its scene held at "4.4".
    const Shot shots[] = {
        {"tutorial-classic.png", setup_of(Mode::Classic, 1, ArenaIndex::Galeria), "1", "2.5"},
        {"tutorial-royale.png", setup_of(Mode::BattleRoyale, 1, ArenaIndex::Galeria), "1", "4.4"},
        {"tutorial-controls-two.png", setup_of(Mode::Classic, 2, ArenaIndex::Galeria), "2", "3.4"},
        {"tutorial-portrait-touch.png", setup_of(Mode::Classic, 1, ArenaIndex::Galeria), "1", "4.0",
         "720x1280", true},
        {"tutorial-items.png", setup_of(Mode::Classic, 1, ArenaIndex::Galeria), "3", "0"},
        {"tutorial-map.png", setup_of(Mode::Classic, 1, ArenaIndex::Britagem), "4", "0"},
        {"tutorial-goal-boss.png", setup_of(Mode::Classic, 1, ArenaIndex::Galeria), "1", "4.2",
         "1440x810", false, "drusa"},
        {"tutorial-large-text.png", setup_of(Mode::GoldRush, 1, ArenaIndex::Galeria), "1", "4.0",
         "1440x810", true},
    };
    for (const Shot& shot : shots) take(dir, shot);
}

// One scene of the contact sheet: its kind, variant, controls and the time it is shown at.
struct SheetScene {
    // kind and variant select the scene, while input_kind selects the control labels made for it.
    // Only the three controls rows use an input_kind other than 0, in step with their variant.
    uint8_t kind, variant, input_kind;
    float t;
    const char* name;
};

TEST(TutorialShots, EveryDemoSceneAtAStep) {
    const char* dir = std::getenv("DUNAVREL_TUTORIAL_SHOTS");
    if (dir == nullptr) GTEST_SKIP() << "DUNAVREL_TUTORIAL_SHOTS is not set";
    // The order of rows is the order of cells on the sheet, and the row index is used again below
    // to find each scene's time.
    const SheetScene scenes[] = {
        {0, 0, 0, 2.5f, "classic"},
        {1, 0, 0, 4.8f, "deathmatch"},
        {2, 0, 0, 3.9f, "gold"},
        {3, 0, 0, 3.8f, "paint"},
        {4, 0, 0, 4.4f, "battle royale"},
        {5, 0, 0, 3.4f, "controls: keys"},
        {5, 1, 1, 3.4f, "controls: pad"},
        {5, 2, 2, 3.4f, "controls: touch"},
        {7, 0, 0, 2.9f, "team"},
        {6, 0, 0, 1.8f, "goal: hunt"},
        {6, 1, 0, 1.7f, "goal: keys"},
        {6, 2, 0, 4.1f, "goal: switches"},
        {6, 3, 0, 2.7f, "goal: rescue"},
        {6, 4, 0, 6.1f, "goal: survive"},
        {6, 5, 0, 1.7f, "goal: demolition"},
        {6, 6, 0, 4.5f, "goal: gold"},
        {6, 7, 0, 2.5f, "goal: escape"},
        {6, 8, 0, 4.2f, "goal: boss"},
    };
    MatchDriver driver({{{"KOVARN_WINDOW", "1440x810"}}, true, std::nullopt});
    driver.frame();
    engine::World& world = driver.world();
    // Page loading is completed here, before the assets are fetched and handed to the scene pools.
    assets::finish_page_loading(world);
    const auto* assets = world.get_resource<assets::GameAssets>();
    const settings::Settings& settings = world.resource<settings::Settings>();
    // Filled in spawn order, so cells[i] belongs to scenes[i].
    std::vector<engine::Entity> cells;
    {
        auto commands = world.commands();
        ui::Node root = ui_kit::screen_overlay_node();
        root.flex_wrap = ui::FlexWrap::Wrap;
        root.align_content = ui::AlignContent::Center;
        root.column_gap = ui::Val::px(8.0f);
        root.row_gap = ui::Val::px(6.0f);
        commands
            .spawn(root,
                   ui::BackgroundColor{engine::render::LinearColor::srgb(0.05f, 0.04f, 0.08f)},
                   ui::GlobalZIndex{40})
            .with_children([&](engine::ChildCommands& sheet) {
                for (const SheetScene& s : scenes) {
                    ui::Node cell = parts::column(2.0f);
                    cell.align_items = ui::AlignItems::Center;
                    sheet.spawn(cell).with_children([&](engine::ChildCommands& in) {
                        // The 3 px padding on each side leaves 230 - 6 = 224 by 142 - 6 = 136,
                        // exactly the size of the clip node spawned inside; change the three
                        // numbers together.
                        ui::Node box = parts::sized(230.0f, 142.0f);
                        box.padding = ui::UiRect::all(ui::Val::px(3.0f));
                        in.spawn(box, ui::BackgroundColor{engine::render::LinearColor::srgb(
                                          0.06f, 0.04f, 0.09f)})
                            .with_children([&](engine::ChildCommands& framed) {
                                auto clip = framed.spawn(parts::sized(224.0f, 136.0f));
                                // The same labels size the pools here and build the scene later,
                                // so they are kept in the Vignette; differing labels could call
                                // for more items than the pools were sized for.
                                const ControlLabels labels =
                                    control_labels(settings.lang, settings, s.input_kind);
                                Vignette v =
                                    spawn_scene_pools(clip, assets, false,
                                                      scene_pool_sizes(s.kind, s.variant, labels));
                                v.labels = labels;
                                v.scene = s.kind;
                                v.variant = s.variant;
                                cells.push_back(clip.id());
                                clip.insert(std::move(v));
                            });
                        parts::spawn_text(in, fmt::format("{} · {:.1f} s", s.name, s.t),
                                          parts::pale_blue_grey(), 8.0f, true);
                    });
                }
            });
    }
    // The spawns are queued commands until this flush; the loop below dereferences each cell's
    // Vignette, which exists only afterwards.
    world.flush();
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const Vignette& v = *world.get<Vignette>(cells[i]);
        draw_scene_items(world, v, build_tutorial_scene(v.scene, v.variant, v.labels, scenes[i].t));
    }
    driver.frames(3);
    driver.save_window(std::filesystem::path(dir) / "tutorial-scenes.png");
    EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(dir) / "tutorial-scenes.png"));
}

}  // namespace
}  // namespace dunavrel_client::tutorial
