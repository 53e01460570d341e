// The on-screen controls in the game's own window: the bomb button's picture covers exactly its
// computed rectangle, and (when DUNAVREL_TOUCH_SHOTS names a folder) the pictures of
// docs/screenshots: a landscape match with the stick held and the emote panel open, and a
// portrait battle royale with its button.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <optional>

#include "client/src/base/settings/settings.hpp"
#include "client/src/match/camera/camera.hpp"
#include "client/src/match/session/session.hpp"
#include "client/src/match/touch/touch.hpp"
#include "client/tests/support/match_driver.hpp"
#include "engine/src/transform/transform.hpp"
#include "engine/src/ui/components.hpp"

namespace dunavrel_client::touch {
namespace {

namespace core = dunavrel_core;
namespace engine = dunavrel_engine;
using engine::input::TouchPhase;
using testing::MatchDriver;

session::MatchSetup setup_of(core::Mode mode) {
    session::MatchSetup setup;
    setup.mode = mode;
    setup.humans = 1;
    setup.bots = 3;
    return setup;
}

// The layout the controls use this frame, and the UI scale.
std::pair<TouchLayout, float> current_layout(engine::World& world) {
    const auto& targets = world.resource<camera::RenderTargets>();
    const auto& view = world.resource<camera::View>();
    const float s = world.resource<engine::ui::UiScale>().factor;
    const float w = static_cast<float>(targets.canvas[0]);
    const float h = static_cast<float>(targets.canvas[1]);
    return {compute_touch_layout(arena_rect(view.cols, view.rows, view.fit_exact, w, h),
                                 view.fit_exact, w, h, s),
            s};
}

std::optional<engine::Entity> part_entity(engine::World& world, Part::Kind kind) {
    std::optional<engine::Entity> found;
    world.query<const Part>().each([&](engine::Entity e, const Part& p) {
        if (p.kind == kind) found = e;
    });
    return found;
}

TEST(TouchGl, TheBombButtonCoversExactlyItsRectangle) {
    MatchDriver driver(
        {{{"KOVARN_SEED", "42"}, {"KOVARN_WINDOW", "1440x810"}, {"KOVARN_TOUCH", "1"}},
         true,
         setup_of(core::Mode::Classic)});
    driver.frame();
    // Without bloom, whose glow would reach a pixel or two beyond the button.
    driver.world().resource_mut<settings::Settings>()->effects = settings::EffectsLevel::Minimal;
    driver.start_match();
    driver.frames(30);
    const auto bomb = part_entity(driver.world(), Part::Kind::Bomb);
    ASSERT_TRUE(bomb.has_value());
    const auto [layout, s] = current_layout(driver.world());
    const auto with_bomb = driver.capture_window();
    // Taken out of the layout's hands and hidden: only the button differs between the two.
    driver.world().remove<Part>(*bomb);
    driver.world().insert(*bomb, engine::transform::Visibility::Hidden);
    const auto without = driver.capture_window();
    ASSERT_EQ(with_bomb.width, 1440u);
    ASSERT_EQ(without.rgba.size(), with_bomb.rgba.size());

    const int left = static_cast<int>(std::lround((layout.bomb.x - layout.bomb_radius) * s));
    const int top = static_cast<int>(std::lround((layout.bomb.y - layout.bomb_radius) * s));
    const int right = static_cast<int>(std::lround((layout.bomb.x + layout.bomb_radius) * s));
    const int bottom = static_cast<int>(std::lround((layout.bomb.y + layout.bomb_radius) * s));
    EXPECT_EQ(right - left, 96);
    EXPECT_EQ(bottom - top, 96);
    const auto differs = [&](int x, int y) {
        const std::size_t at = (static_cast<std::size_t>(y) * with_bomb.width + x) * 4;
        return !std::equal(with_bomb.rgba.begin() + at, with_bomb.rgba.begin() + at + 3,
                           without.rgba.begin() + at);
    };
    // The round button reaches its rectangle's edges at their middles: two pixels inside each
    // edge it shows, one pixel outside nothing changes.
    const int mx = (left + right) / 2, my = (top + bottom) / 2;
    EXPECT_TRUE(differs(left + 2, my));
    EXPECT_FALSE(differs(left - 1, my));
    EXPECT_TRUE(differs(right - 3, my));
    EXPECT_FALSE(differs(right, my));
    EXPECT_TRUE(differs(mx, top + 2));
    EXPECT_FALSE(differs(mx, top - 1));
    EXPECT_TRUE(differs(mx, bottom - 3));
    EXPECT_FALSE(differs(mx, bottom));
    // Nothing around the button changes at all.
    for (int y = top - 20; y < static_cast<int>(with_bomb.height); ++y) {
        for (int x = left - 20; x < static_cast<int>(with_bomb.width); ++x) {
            if (x < left || x >= right || y < top || y >= bottom) {
                ASSERT_FALSE(differs(x, y)) << x << "," << y;
            }
        }
    }
}

TEST(TouchShots, TheOnScreenControls) {
    const char* dir = std::getenv("DUNAVREL_TOUCH_SHOTS");
    if (dir == nullptr) GTEST_SKIP() << "DUNAVREL_TOUCH_SHOTS is not set";
    const std::filesystem::path out(dir);
    {
        MatchDriver driver(
            {{{"KOVARN_SEED", "42"}, {"KOVARN_WINDOW", "1440x810"}, {"KOVARN_TOUCH", "1"}},
             true,
             setup_of(core::Mode::Classic)});
        driver.frame();
        driver.world().resource_mut<settings::Settings>()->lang = texts::Language::En;
        driver.start_match();
        driver.frames(60 * 4);
        // A thumb lands on the left half and pushes right and a little up.
        driver.touch(TouchPhase::Started, 1, 230.0f, 600.0f);
        driver.frames(2);
        for (int k = 1; k <= 6; ++k) {
            driver.touch(TouchPhase::Moved, 1, 230.0f + 14.0f * k, 600.0f - 4.0f * k);
            driver.frame();
        }
        const auto [layout, s] = current_layout(driver.world());
        driver.touch(TouchPhase::Started, 2, layout.emote_toggle.x * s, layout.emote_toggle.y * s);
        driver.touch(TouchPhase::Ended, 2, layout.emote_toggle.x * s, layout.emote_toggle.y * s);
        driver.frames(20);
        ASSERT_TRUE(driver.world().resource<Fingers>().emotes_open);
        ASSERT_TRUE(driver.world().resource<Fingers>().stick.has_value());
        driver.save_window(out / "touch-landscape.png");
        driver.frames(2);
    }
    {
        MatchDriver driver(
            {{{"KOVARN_SEED", "42"}, {"KOVARN_WINDOW", "540x1170"}, {"KOVARN_TOUCH", "1"}},
             true,
             setup_of(core::Mode::BattleRoyale)});
        driver.frame();
        driver.world().resource_mut<settings::Settings>()->lang = texts::Language::En;
        driver.start_match();
        driver.frames(60 * 5);
        const auto [layout, s] = current_layout(driver.world());
        // The battle-royale button held under a thumb.
        driver.touch(TouchPhase::Started, 1, layout.royale.x * s, layout.royale.y * s);
        driver.frames(10);
        ASSERT_TRUE(driver.world().resource<Fingers>().royale.has_value());
        driver.save_window(out / "touch-portrait-royale.png");
        driver.frames(2);
    }
    for (const char* name : {"touch-landscape.png", "touch-portrait-royale.png"})
        EXPECT_TRUE(std::filesystem::exists(out / name)) << name;
}

}  // namespace
}  // namespace dunavrel_client::touch
