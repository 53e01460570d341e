// The contact sheet of the eighteen demo scenes of the help pages for docs/screenshots, each at
// one of its steps (tutorial-scenes.png), drawn by the program's own app under a virtual display:
// no screen of the program shows them side by side. Runs only when DUNAVREL_TUTORIAL_SHOTS names
// the folder.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <cstdlib>
#include <filesystem>

#include "client/src/base/assets/assets.hpp"
#include "client/src/match/tutorial/page_parts.hpp"
#include "client/src/match/tutorial/scene_pools.hpp"
#include "client/src/match/tutorial/tutorial.hpp"
#include "client/tests/support/match_driver.hpp"

namespace dunavrel_client::tutorial {
namespace {

namespace engine = dunavrel_engine;
namespace ui = engine::ui;
using testing::MatchDriver;

// One scene of the contact sheet: its kind, variant, controls and the time it is shown at.
struct SheetScene {
    uint8_t kind, variant, input_kind;
    float t;
    const char* name;
};

TEST(TutorialShots, EveryDemoSceneAtAStep) {
    const char* dir = std::getenv("DUNAVREL_TUTORIAL_SHOTS");
    if (dir == nullptr) GTEST_SKIP() << "DUNAVREL_TUTORIAL_SHOTS is not set";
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
    // The sheet is laid out on the window's UI canvas, 480 x 270 units in a 1440 x 810 window:
    // six scenes a row, three rows, each scene two window pixels a scene pixel.
    constexpr float SCALE = 2.0f / 3.0f;
    constexpr float W = SCENE_WIDTH * SCALE;
    constexpr float H = SCENE_HEIGHT * SCALE;
    MatchDriver driver({{{"KOVARN_WINDOW", "1440x810"}}, true, std::nullopt});
    driver.frame();
    engine::World& world = driver.world();
    assets::finish_page_loading(world);
    const auto* assets = world.get_resource<assets::GameAssets>();
    const settings::Settings& settings = world.resource<settings::Settings>();
    std::vector<engine::Entity> cells;
    {
        auto commands = world.commands();
        ui::Node root = ui_kit::screen_overlay_node();
        root.flex_wrap = ui::FlexWrap::Wrap;
        root.align_content = ui::AlignContent::Center;
        root.column_gap = ui::Val::px(2.5f);
        root.row_gap = ui::Val::px(6.0f);
        commands
            .spawn(root,
                   ui::BackgroundColor{engine::render::LinearColor::srgb(0.05f, 0.04f, 0.08f)},
                   ui::GlobalZIndex{40})
            .with_children([&](engine::ChildCommands& sheet) {
                for (const SheetScene& s : scenes) {
                    ui::Node cell = parts::column(1.0f);
                    cell.align_items = ui::AlignItems::Center;
                    sheet.spawn(cell).with_children([&](engine::ChildCommands& in) {
                        ui::Node box = ui_kit::sized_node(W + 2.0f, H + 2.0f);
                        box.padding = ui::UiRect::all(ui::Val::px(1.0f));
                        in.spawn(box, ui::BackgroundColor{engine::render::LinearColor::srgb(
                                          0.06f, 0.04f, 0.09f)})
                            .with_children([&](engine::ChildCommands& framed) {
                                ui::Node frame = ui_kit::sized_node(W, H);
                                frame.overflow = ui::Overflow::clip();
                                auto clip = framed.spawn(frame);
                                const ControlLabels labels =
                                    control_labels(settings.lang, settings, s.input_kind);
                                Vignette v =
                                    spawn_scene_pools(clip, assets, false,
                                                      scene_pool_sizes(s.kind, s.variant, labels));
                                v.labels = labels;
                                v.scale = SCALE;
                                v.scene = s.kind;
                                v.variant = s.variant;
                                cells.push_back(clip.id());
                                clip.insert(std::move(v));
                            });
                        parts::spawn_text(in, fmt::format("{} · {:.1f} s", s.name, s.t),
                                          parts::pale_blue_grey(), 5.0f, true);
                    });
                }
            });
    }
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
