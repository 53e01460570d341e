// The editor screen's layout: landscape and portrait rectangles, the touch tile sizes, the
// scale floor, the shortest canvas, and no write while nothing changed.
#include <gtest/gtest.h>

#include "client/src/maps/editor/canvas/canvas.hpp"
#include "client/src/maps/editor/chain.hpp"
#include "client/src/maps/editor/editor.hpp"
#include "client/src/match/camera/camera.hpp"
#include "client/src/match/input/input.hpp"
#include "engine/src/ecs/world.hpp"
#include "engine/src/ui/components.hpp"
#include "engine/src/window/window.hpp"

namespace dunavrel_client::editor {
namespace {

namespace engine = dunavrel_engine;

// Builds the measured inputs for a screen of w by h interface pixels. The window is in physical
// pixels, so it is the same size times the scale.
FrameInputs screen(float w, float h, bool touch, float scale = 1.0f) {
    FrameInputs in;
    in.screen = {w, h};
    // The corner is in coordinates with the origin in the middle and y pointing up: (-240, 135)
    // for 480x270.
    in.top_left = {-w / 2, h / 2};
    in.window = {w * scale, h * scale};
    in.ui_scale = scale;
    in.touch = touch;
    return in;
}

// A 26 pixel tile and its gap of 2 take 28, the height of the top bar. Three columns and 6 of
// padding take 90 on each side, which leaves the canvas from 90 to 390.
TEST(EditorLayout, LandscapeWithAMouse) {
    const view::Frame f = measure_editor_frame(screen(480, 270, false));
    EXPECT_FALSE(f.portrait);
    EXPECT_EQ(f.button, 26.0f);
    EXPECT_EQ(f.top_bar, 28.0f);
    EXPECT_EQ(f.first_columns, 3u);
    EXPECT_EQ(f.second_columns, 3u);
    EXPECT_EQ(f.tools, (ScreenRect{0, 28, 90, 270}));
    EXPECT_EQ(f.side, (ScreenRect{390, 28, 480, 270}));
    EXPECT_EQ(f.canvas, (ScreenRect{90, 28, 390, 270}));
}

// The parts are stacked from the top: bar, canvas, tools, side. With 44 pixel tiles five fit a
// row, so twelve tools need three rows, and 3 * 46 + 6 is the 144 between 195 and 339.
TEST(EditorLayout, PortraitWithFingers) {
    const view::Frame f = measure_editor_frame(screen(270, 480, true));
    EXPECT_TRUE(f.portrait);
    EXPECT_EQ(f.button, 44.0f);
    EXPECT_EQ(f.top_bar, 46.0f);
    EXPECT_EQ(f.first_columns, 5u);
    EXPECT_EQ(f.second_columns, 5u);
    EXPECT_EQ(f.canvas, (ScreenRect{0, 46, 270, 195}));
    EXPECT_EQ(f.tools, (ScreenRect{0, 195, 270, 339}));
    EXPECT_EQ(f.side, (ScreenRect{0, 339, 270, 480}));
}

// The scale given to the layout, the tile and top bar it should lead to, and the scale the frame
// should keep.
struct TouchCase {
    const char* name;
    float scale;
    float tile;
    float top_bar;
    float stored_scale;
};

class TouchTiles : public ::testing::TestWithParam<TouchCase> {};

// The tile is 44 divided by the scale, within limits: a scale of 0.5 gives 88, while a scale of 2
// would give 22 and is raised to 24. The top bar is the tile plus 2, but 24 + 2 is raised to 28.
TEST_P(TouchTiles, GrowToFingerSize) {
    const view::Frame f = measure_editor_frame(screen(480, 270, true, GetParam().scale));
    EXPECT_EQ(f.button, GetParam().tile);
    EXPECT_EQ(f.button + 2.0f, GetParam().tile + 2.0f);
    EXPECT_EQ(f.top_bar, GetParam().top_bar);
    // Zero and negative scales are stored as 0.01, so dividing by the stored scale stays possible.
    EXPECT_FLOAT_EQ(f.ui_scale, GetParam().stored_scale);
    EXPECT_EQ(f.second_columns, 2u);
}

// With the scale raised to 0.01 a tile would be 4400, so the last two rows show the upper limit of
// 220.
INSTANTIATE_TEST_SUITE_P(Table, TouchTiles,
                         ::testing::Values(TouchCase{"Double", 2.0f, 24, 28, 2.0f},
                                           TouchCase{"Half", 0.5f, 88, 90, 0.5f},
                                           TouchCase{"Zero", 0.0f, 220, 222, 0.01f},
                                           TouchCase{"Negative", -3.0f, 220, 222, 0.01f}),
                         [](const auto& info) { return std::string(info.param.name); });

// Sizes where the plain sums would give no column, more room than there are tools, or no canvas at
// all.
TEST(EditorLayout, ShapesAtTheEdges) {
    // Too narrow for one tile a row: one tool a row, twelve rows.
    const view::Frame narrow = measure_editor_frame(screen(20, 600, false));
    EXPECT_EQ(narrow.first_columns, 1u);
    // Twelve rows of 28 and 6 of padding come to 342.
    EXPECT_EQ(narrow.tools.max_y - narrow.tools.min_y, 12 * 28 + 6);
    // Wide and tall enough: one tool row, one tool column.
    EXPECT_EQ(measure_editor_frame(screen(500, 1000, false)).tools.max_y -
                  measure_editor_frame(screen(500, 1000, false)).tools.min_y,
              28 + 6);
    // Below the top bar 672 pixels are left, more than the 342 that all twelve tools need in one
    // column.
    EXPECT_EQ(measure_editor_frame(screen(900, 700, false)).first_columns, 1u);
    // Too short: the canvas keeps 40 px and the palette runs past the bottom, still ordered.
    const view::Frame shorty = measure_editor_frame(screen(100, 120, false));
    EXPECT_TRUE(shorty.portrait);
    EXPECT_EQ(shorty.canvas.max_y - shorty.canvas.min_y, 40.0f);
    EXPECT_LE(shorty.side.min_y, shorty.side.max_y);
    EXPECT_EQ(shorty.side.max_y, shorty.tools.max_y);
    // The side palette starts at the screen's bottom edge, 120, and its end follows the tools past
    // it. Its rectangle is out of sight but never turned inside out.
    EXPECT_EQ(shorty.side.min_y, 120.0f);
}

// The margin is half of what the window has beyond the scaled screen, in physical pixels: (1000 -
// 960) / 2 = 20 and (600 - 540) / 2 = 30.
TEST(EditorLayout, WindowMarginsAreNeverNegative) {
    FrameInputs big = screen(480, 270, false, 2.0f);
    big.window = {1000.0f, 600.0f};
    EXPECT_EQ(measure_editor_frame(big).margin, (std::array<float, 2>{20.0f, 30.0f}));
    // A window smaller than the screen would give a negative half, which is held at 0.
    big.window = {100.0f, 100.0f};
    EXPECT_EQ(measure_editor_frame(big).margin, (std::array<float, 2>{0.0f, 0.0f}));
}

// Anything that watches the frame for changes would wake on every run if the system wrote without
// need, so the change tick is compared as well as the values.
TEST(EditorLayout, TheSystemWritesOnlyAChange) {
    engine::World world;
    world.insert_resource(camera::RenderTargets{});
    engine::window::Window window;
    // 960x540 at scale 2 is 480x270, the landscape case tested above, so the same canvas is
    // expected.
    window.physical_width = 960;
    window.physical_height = 540;
    world.insert_resource(window);
    world.insert_resource(engine::ui::UiScale{2.0f});
    world.insert_resource(dunavrel_client::input::InputMode::KeyboardMouse);
    // A canvas that no layout gives, so that the first run has something to write.
    world.insert_resource(view::Frame{.canvas = {1, 2, 3, 4}});
    world.run_system_cached<&layout_editor_frame>().value();
    EXPECT_EQ(world.resource<view::Frame>().canvas, (ScreenRect{90, 28, 390, 270}));
    const auto written = world.resource_ticks<view::Frame>()->changed;
    // The same inputs again: the result is equal, and the tick has to stay where the first run
    // left it.
    world.run_system_cached<&layout_editor_frame>().value();
    EXPECT_EQ(world.resource_ticks<view::Frame>()->changed, written);
    // Only the input mode changes here. That alone has to bring a new frame, since touch is read
    // from it.
    world.resource_mut<dunavrel_client::input::InputMode>().set_if_neq(
        dunavrel_client::input::InputMode::Touch);
    world.run_system_cached<&layout_editor_frame>().value();
    EXPECT_TRUE(world.resource<view::Frame>().touch);
}

}  // namespace
}  // namespace dunavrel_client::editor
