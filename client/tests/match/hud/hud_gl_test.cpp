// The match HUD in the game's own window: the first card's frame covers exactly its window
// pixels.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "client/src/base/settings/settings.hpp"
#include "client/src/match/hud/hud.hpp"
#include "client/src/match/session/session.hpp"
#include "client/tests/support/match_driver.hpp"
#include "core/src/state/game.hpp"
#include "engine/src/transform/transform.hpp"

namespace dunavrel_client::hud {
namespace {

namespace core = dunavrel_core;
namespace engine = dunavrel_engine;
using testing::MatchDriver;

session::MatchSetup setup_of(core::Mode mode) {
    session::MatchSetup setup;
    setup.mode = mode;
    setup.humans = 1;
    setup.bots = 3;
    return setup;
}

// The first entity carrying the slot-0 frame of a card.
std::optional<engine::Entity> slot_zero_frame(engine::World& world) {
    std::optional<engine::Entity> found;
    world.query<const CardFrame>().each([&](engine::Entity e, const CardFrame& f) {
        if (f.slot == 0) found = e;
    });
    return found;
}

TEST(HudGl, TheFirstCardsFrameCoversExactlyItsPixels) {
    MatchDriver driver({{{"KOVARN_SEED", "42"}, {"KOVARN_WINDOW", "1440x810"}},
                        true,
                        setup_of(core::Mode::Classic)});
    driver.frame();
    // Without bloom, whose glow of the frame's rim would reach a pixel or two beyond it.
    driver.world().resource_mut<settings::Settings>()->effects = settings::EffectsLevel::Minimal;
    driver.drawing(false);
    driver.start_match();
    driver.frames(240);
    // Held still, so that only the frame differs between the two pictures.
    driver.world().resource_mut<session::Match>()->game.paused = true;
    driver.frames(56);
    driver.drawing(true);
    driver.frames(4);
    const auto frame = slot_zero_frame(driver.world());
    ASSERT_TRUE(frame.has_value());
    const auto with_frame = driver.capture_window();
    driver.world().insert(*frame, engine::transform::Visibility::Hidden);
    const auto without = driver.capture_window();
    ASSERT_EQ(with_frame.width, 1440u);
    ASSERT_EQ(with_frame.height, 810u);
    ASSERT_EQ(without.rgba.size(), with_frame.rgba.size());

    // The box of every pixel the frame changes, left of the arena (from x 360 at this scale),
    // where flickering lamps and drifting sparks keep moving while the match is held.
    constexpr uint32_t ARENA_LEFT = 360;
    uint32_t x0 = with_frame.width, y0 = with_frame.height, x1 = 0, y1 = 0;
    for (uint32_t y = 0; y < with_frame.height; ++y)
        for (uint32_t x = 0; x < ARENA_LEFT; ++x) {
            const std::size_t at = (static_cast<std::size_t>(y) * with_frame.width + x) * 4;
            if (!std::equal(with_frame.rgba.begin() + at, with_frame.rgba.begin() + at + 3,
                            without.rgba.begin() + at))
                x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x + 1),
                y1 = std::max(y1, y + 1);
        }
    EXPECT_EQ(x0, 24u);
    EXPECT_EQ(y0, 129u);
    EXPECT_EQ(x1, 336u);
    EXPECT_EQ(y1, 285u);
}

}  // namespace
}  // namespace dunavrel_client::hud
