// The program's app under a virtual display: the window it opens and the state it starts in.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "client/src/automation/autoshot/autoshot.hpp"
#include "client/src/base/common/common.hpp"
#include "client/src/base/settings/settings.hpp"
#include "client/src/program/app/app.hpp"
#include "client/src/screens/home_screen/home_screen.hpp"
#include "client/tests/support/match_driver.hpp"
#include "client/tests/support/temp_dir.hpp"
#include "engine/src/app/state.hpp"
#include "engine/src/app/time.hpp"
#include "engine/src/render/image.hpp"
#include "engine/src/render/screenshot.hpp"
#include "engine/src/window/window_plugin.hpp"

namespace dunavrel_client::app {
namespace {

using dunavrel_engine::App;
using dunavrel_engine::SystemCtx;

// Keeps an in-memory copy of the window in the frame whose picture the automated run saves: the
// menu's stage moves from frame to frame, so only that frame shows what the file holds.
void copy_saved_frame(SystemCtx& ctx) {
    const auto* shot = ctx.world().get_resource<autoshot::Autoshot>();
    if (shot == nullptr || shot->done_mark != shot->frame_count) return;
    ctx.resource_mut<dunavrel_engine::render::Screenshots>()->capture(
        dunavrel_engine::render::RenderTarget::window());
}

void exit_after_five_frames(SystemCtx& ctx) {
    if (++ctx.local<int>() == 5) ctx.send(dunavrel_engine::AppExit::success());
}

struct Opened {
    std::string title;
    int width = 0;
    int height = 0;
    bool resizable = false;
};

// Builds the app as the program does, on manual time, runs it until it exits and reads the
// window back from SDL. The environment has neither HOME nor XDG_CONFIG_HOME, so no data file
// is read or written.
Opened run_program_app(std::map<std::string, std::string> vars, App& app) {
    app.add_plugins<&dunavrel_engine::manual_time_plugin>();
    build_app(app, dunavrel_core::env::Environment::from_table(std::move(vars)));
    app.insert_resource(common::FixedQuality{});
    app.add_systems(dunavrel_engine::Update, dunavrel_engine::system<&exit_after_five_frames>());
    EXPECT_EQ(app.run(), 0);

    const auto* platform = app.world().get_resource<dunavrel_engine::window::WindowPlatform>();
    EXPECT_NE(platform, nullptr);
    if (platform == nullptr) return {};
    SDL_Window* window = platform->sdl->native_window();
    Opened out;
    out.title = SDL_GetWindowTitle(window);
    SDL_GetWindowSize(window, &out.width, &out.height);
    out.resizable = (SDL_GetWindowFlags(window) & SDL_WINDOW_RESIZABLE) != 0;
    return out;
}

TEST(ProgramWindow, OpensTheDefaultResizableWindowOnTheMenu) {
    App app;
    const Opened window = run_program_app({}, app);
    EXPECT_EQ(window.title, "Dunavrel");
    EXPECT_EQ(window.width, 1440);
    EXPECT_EQ(window.height, 810);
    EXPECT_TRUE(window.resizable);

    const auto& world = app.world();
    EXPECT_EQ(world.resource<dunavrel_engine::State<common::AppState>>().get(),
              common::AppState::Menu);
    EXPECT_TRUE(app.has_plugin(&settings::plugin));
    EXPECT_TRUE(world.contains_resource<settings::Settings>());
    EXPECT_EQ(world.resource<common::env::TutorialSwitches>(), common::env::TutorialSwitches{});
    EXPECT_EQ(world.resource<dunavrel_engine::FixedTime>().timestep,
              dunavrel_engine::FIXED_TIMESTEP);
    EXPECT_EQ(world.resource<dunavrel_engine::window::ClearColor>(),
              (dunavrel_engine::window::ClearColor{0, 0, 0, 1}));
    EXPECT_EQ(world.resource<dunavrel_engine::window::Window>().present_mode,
              dunavrel_engine::window::PresentMode::Fifo);
}

TEST(ProgramWindow, AWindowSwitchGivesAFixedWindow) {
    App app;
    const Opened window =
        run_program_app({{"DUNAVREL_WINDOW", "1280x720"}, {"DUNAVREL_TUTORIAL", "0"}}, app);
    EXPECT_EQ(window.title, "Dunavrel");
    EXPECT_EQ(window.width, 1280);
    EXPECT_EQ(window.height, 720);
    EXPECT_FALSE(window.resizable);
    // The switches of the app's environment, not of the process.
    EXPECT_FALSE(app.world().resource<common::env::TutorialSwitches>().enabled);
}

// An automated run of the program saves the window's picture itself and ends with success.
TEST(ProgramWindow, AnAutomatedRunSavesTheScreenAndEnds) {
    const testing::TempDir dir;
    const std::string path = (dir.path() / "cave.png").string();
    App app;
    app.add_plugins<&dunavrel_engine::manual_time_plugin>();
    build_app(app, dunavrel_core::env::Environment::from_table({{"KOVARN_AUTOSHOT", path},
                                                                {"KOVARN_AUTOSHOT_MENU", ""},
                                                                {"KOVARN_AUTOSHOT_LINGER", "0"}}));
    app.add_systems(dunavrel_engine::PostUpdate, dunavrel_engine::system<&copy_saved_frame>());
    ASSERT_EQ(app.run(), 0);
    EXPECT_TRUE(app.world().contains_resource<common::NoSave>());

    std::ifstream file(path, std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(file), {}};
    const auto png = dunavrel_engine::render::decode_png(bytes);
    ASSERT_TRUE(png.has_value()) << path;
    EXPECT_EQ(png->width, 1440u);
    EXPECT_EQ(png->height, 810u);

    // The file holds what the window showed in the frame of the shot.
    const auto& shots = app.world().resource<dunavrel_engine::render::Screenshots>();
    ASSERT_EQ(shots.captured.size(), 1u);
    EXPECT_TRUE(shots.captured[0].rgba == png->data);
}

// The home screen's big play card, where the layout put it in the frame just drawn.
std::optional<dunavrel_engine::ui::Rect> play_card(dunavrel_engine::World& world) {
    std::optional<dunavrel_engine::ui::Rect> found;
    world.query<const home_screen::HomePart, const dunavrel_engine::ui::ComputedNode>().each(
        [&](const home_screen::HomePart& part, const dunavrel_engine::ui::ComputedNode& node) {
            if (part.role == home_screen::HomeRole::ModeCard) found = node.rect();
        });
    return found;
}

// The mean colour of a rectangle of UI pixels.
std::array<double, 3> mean_colour(const dunavrel_engine::render::CapturedImage& image,
                                  dunavrel_engine::ui::Rect r, float scale) {
    std::array<double, 3> sum{};
    std::size_t n = 0;
    const auto x0 = static_cast<uint32_t>(std::max(r.x * scale, 0.0f));
    const auto y0 = static_cast<uint32_t>(std::max(r.y * scale, 0.0f));
    const auto x1 = std::min(static_cast<uint32_t>((r.x + r.width) * scale), image.width);
    const auto y1 = std::min(static_cast<uint32_t>((r.y + r.height) * scale), image.height);
    for (uint32_t y = y0; y < y1; ++y)
        for (uint32_t x = x0; x < x1; ++x, ++n)
            for (std::size_t c = 0; c < 3; ++c)
                sum[c] += image.rgba[(static_cast<std::size_t>(y) * image.width + x) * 4 + c];
    for (double& v : sum) v /= static_cast<double>(std::max<std::size_t>(n, 1));
    return sum;
}

// The first frame with anything on it is already the settled menu: its play card stands where
// it stays, as large, and is drawn there, not a small layout of the window's first scale.
TEST(ProgramWindow, TheFirstFrameDrawnIsTheSettledMenu) {
    namespace render = dunavrel_engine::render;
    testing::MatchDriver driver({{{"KOVARN_WINDOW", "640x360"}}, true, std::nullopt});
    std::optional<render::CapturedImage> first;
    std::optional<dunavrel_engine::ui::Rect> first_card;
    for (int frame = 0; frame < 60 && !first; ++frame) {
        render::CapturedImage image = driver.capture_window();
        bool any = false;
        for (std::size_t i = 0; i < image.rgba.size() && !any; i += 4)
            any = image.rgba[i] > 8 || image.rgba[i + 1] > 8 || image.rgba[i + 2] > 8;
        if (!any) continue;
        first = std::move(image);
        first_card = play_card(driver.world());
    }
    ASSERT_TRUE(first) << "nothing drawn in a second";
    ASSERT_TRUE(first_card) << "the first frame drawn has no play card";

    driver.drawing(false);
    driver.frames(120);
    driver.drawing(true);
    const render::CapturedImage settled = driver.capture_window();
    const auto card = play_card(driver.world());
    ASSERT_TRUE(card);
    EXPECT_EQ(first_card->x, card->x);
    EXPECT_EQ(first_card->y, card->y);
    EXPECT_EQ(first_card->width, card->width);
    EXPECT_EQ(first_card->height, card->height);
    ASSERT_GT(card->width, 20.0f);

    // The card is drawn over the stage in both: its colour there is the settled one.
    const float scale = driver.world().resource<dunavrel_engine::ui::UiScale>().factor;
    const auto was = mean_colour(*first, *card, scale);
    const auto now = mean_colour(settled, *card, scale);
    for (std::size_t c = 0; c < 3; ++c) EXPECT_NEAR(was[c], now[c], 24.0) << "channel " << c;
}

}  // namespace
}  // namespace dunavrel_client::app
