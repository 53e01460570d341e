// The pause overlay in the game's own window: outside the panel it dims the picture by exactly
// its colour, and the pointer walks its pages.
#include <gtest/gtest.h>

#include <cmath>

#include "client/src/base/settings/settings.hpp"
#include "client/src/match/pause/pause.hpp"
#include "client/src/match/session/session.hpp"
#include "client/src/match/tutorial/tutorial.hpp"
#include "client/tests/support/match_driver.hpp"
#include "engine/src/render/math.hpp"

namespace dunavrel_client::pause {
namespace {

namespace engine = dunavrel_engine;
using engine::input::KeyCode;
using testing::MatchDriver;

// Runs matches in a real 640x360 window and checks the pause menu by captured pixels and by
// pointer clicks. Both tests play up to a running match with drawing off. The first then pauses
// the match directly, captures it with and without the overlay's colour and works out the blend
// itself. The second opens the menu with Escape, finds the rows by their laid-out rectangles and
// clicks them.
session::MatchSetup classic_setup() {
    session::MatchSetup setup;
    setup.humans = 1;
    setup.bots = 3;
    return setup;
}

// Into a running match in English, past the fade of entering it.
void play(MatchDriver& driver) {
    driver.frame();
    driver.world().resource_mut<settings::Settings>()->lang = texts::Language::En;
    driver.start_match();
    driver.frames(150);
}

std::array<int, 3> pixel(const engine::render::CapturedImage& image, uint32_t x, uint32_t y) {
    // Four bytes a pixel, row by row, with alpha left out of the result. In a picture 640 wide,
    // pixel 3, 3 starts at (3 * 640 + 3) * 4 = 7692.
    const std::size_t at = (static_cast<std::size_t>(y) * image.width + x) * 4;
    return {image.rgba[at], image.rgba[at + 1], image.rgba[at + 2]};
}

TEST(PauseOverlayGl, DimsThePictureByItsColourOutsideThePanel) {
    MatchDriver driver(
        {{{"KOVARN_SEED", "42"}, {"KOVARN_WINDOW", "640x360"}}, true, classic_setup()});
    driver.frame();
    driver.drawing(false);
    play(driver);
    // Held in place, so that only the overlay differs between the two pictures.
    driver.world().resource_mut<session::Match>()->game.paused = true;
    driver.world().resource_mut<session::Match>()->game.paused_by = 0;
    driver.drawing(true);
    driver.frames(4);
    const auto dimmed = driver.capture_window();
    std::vector<engine::Entity> roots;
    driver.world().query<const PauseOverlay>().each(
        [&](engine::Entity e, const PauseOverlay&) { roots.push_back(e); });
    ASSERT_EQ(roots.size(), 1u);
    // Without the overlay's colour the same frame shows the picture beneath it.
    driver.world().get_mut<engine::ui::BackgroundColor>(roots[0])->color.a = 0.0f;
    // The focus is not part of overlay_key, so this write does not rebuild the overlay, which
    // would bring its colour back.
    driver.world().resource_mut<PauseState>()->selected = 0;
    const auto clear = driver.capture_window();
    ASSERT_EQ(clear.width, dimmed.width);
    // Keeps the sample points inside the picture, since the unsigned width - 4 would wrap on a
    // tiny one.
    ASSERT_GT(clear.width, 40u);

    const auto overlay = engine::render::LinearColor::srgb(0.04f, 0.02f, 0.07f, 0.55f);
    const std::array<float, 3> over = {overlay.r, overlay.g, overlay.b};
    // Points near three corners and at the left middle, clear of the panel; at 640x360 they are
    // 3,3, 636,5, 7,354 and 80,180.
    for (const auto& [x, y] : {std::pair<uint32_t, uint32_t>{3, 3},
                               {clear.width - 4, 5},
                               {7, clear.height - 6},
                               {clear.width / 8, clear.height / 2}}) {
        const auto under = pixel(clear, x, y);
        const auto got = pixel(dimmed, x, y);
        for (int c = 0; c < 3; ++c) {
            // The blend happens on linear values, so the captured byte is decoded, mixed and
            // encoded again. A white pixel's red gives 0.45 + 0.0031 * 0.55 = 0.452, which encodes
            // to about 179; mixing the sRGB bytes directly would give 120.
            const float below =
                engine::render::srgb_to_linear(static_cast<float>(under[c]) / 255.0f);
            const float mixed = below * (1.0f - overlay.a) + over[c] * overlay.a;
            const int want =
                static_cast<int>(std::lround(engine::render::linear_to_srgb(mixed) * 255.0f));
            // One step of tolerance covers the rounding of both captures to 8 bits.
            EXPECT_NEAR(got[c], want, 1)
                << "pixel " << x << "," << y << " channel " << c << " under " << under[c] << " got "
                << got[c] << " want " << want;
        }
    }
}

// The middle of row `index`'s button in logical window pixels.
std::optional<engine::input::Vec2> row_centre(MatchDriver& driver, uint64_t index) {
    std::optional<engine::input::Vec2> at;
    const auto* scale = driver.world().get_resource<engine::ui::UiScale>();
    // Node rectangles are in unscaled units. With a factor of 2, a row at x 100 and 80 wide has
    // its middle at 280.
    const float f = scale != nullptr ? scale->factor : 1.0f;
    driver.world().query<const PauseOption, const engine::ui::ComputedNode>().each(
        [&](const PauseOption& o, const engine::ui::ComputedNode& node) {
            if (o.index != index) return;
            const auto r = node.rect();
            at = engine::input::Vec2{(r.x + r.width / 2) * f, (r.y + r.height / 2) * f};
        });
    // Empty when no row has this index, which the caller checks before clicking.
    return at;
}

// Pause, how to play, back, resume with the pointer: clicks held over two frames and clicks
// pressed and let go within one frame.
TEST(PauseOverlayGl, HowToPlayByThePointerGivesTheMenuBack) {
    for (const bool one_frame : {false, true}) {
        SCOPED_TRACE(one_frame ? "one-frame clicks" : "held clicks");
        MatchDriver driver(
            {{{"KOVARN_SEED", "42"}, {"KOVARN_WINDOW", "640x360"}}, true, classic_setup()});
        driver.frame();
        driver.drawing(false);
        play(driver);
        // A failed ASSERT_TRUE returns from this lambda alone; the test itself goes on.
        const auto click = [&](uint64_t row) {
            const auto at = row_centre(driver, row);
            ASSERT_TRUE(at) << "row " << row;
            driver.cursor(at->x, at->y);
            // A frame with the pointer in place comes before the press, so the row is already
            // under it when the button goes down.
            driver.frame();
            driver.mouse(true);
            if (!one_frame) driver.frame();
            driver.mouse(false);
            driver.frames(2);
        };
        const auto& game = driver.world().resource<session::Match>().game;
        driver.tap(KeyCode::Escape);
        driver.frames(2);
        ASSERT_TRUE(game.paused);
        click(1);
        EXPECT_TRUE(game.paused);
        EXPECT_EQ(driver.world().resource<PauseState>().selected, 1u) << "the click took";
        const auto& pages = driver.world().resource<tutorial::Tutorial>();
        EXPECT_TRUE(pages.open && pages.from_pause) << "how to play shows the pages";
        driver.tap(KeyCode::Backspace);
        EXPECT_FALSE(pages.open) << "back closes the pages";
        EXPECT_TRUE(game.paused);
        click(0);
        EXPECT_FALSE(game.paused);
        // A rising step count shows that the match really runs, beyond the cleared flag.
        const uint32_t steps = game.steps;
        driver.frames(3);
        EXPECT_GT(game.steps, steps);
    }
}

}  // namespace
}  // namespace dunavrel_client::pause
