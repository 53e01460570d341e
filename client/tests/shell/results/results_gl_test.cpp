// The results overlay in the game's own window: a finished classic match shows its root over
// the whole window, dimmed by the root's colour, with the options framed.
#include <gtest/gtest.h>

#include "client/src/base/settings/settings.hpp"
#include "client/src/link/online_ui/online_ui.hpp"
#include "client/src/match/session/session.hpp"
#include "client/src/shell/results/results.hpp"
#include "client/tests/shell/results/rig.hpp"
#include "client/tests/support/match_driver.hpp"
#include "engine/src/ecs/hierarchy.hpp"

namespace dunavrel_client::results {
namespace {

namespace core = dunavrel_core;
namespace engine = dunavrel_engine;
using dunavrel_client::testing::MatchDriver;
using results::testing::setup_of;

// Into a running match in English, past the fade of entering it, then over with `winner` ahead.
void play_to_the_end(MatchDriver& driver, uint8_t winner) {
    driver.frame();
    driver.world().resource_mut<settings::Settings>()->lang = texts::Language::En;
    driver.start_match();
    driver.frames(120);
    core::GameState& game = driver.world().resource_mut<session::Match>()->game;
    for (std::size_t i = 0; i < game.players.size(); ++i) {
        game.players[i].wins = static_cast<uint8_t>(i == winner ? 3 : i % 3);
        game.players[i].kills = static_cast<uint16_t>((i * 5 + 2) % 7);
        game.players[i].deaths = static_cast<uint16_t>(i % 4);
        game.players[i].alive = i == winner ? 1 : 0;
    }
    game.phase = core::MatchPhase::match_over(core::OptSlot::some(winner));
    driver.frames(70);
}

TEST(ResultsOverlayGl, CoversTheWindowWithItsOptions) {
    MatchDriver driver({{{"KOVARN_SEED", "42"}, {"KOVARN_WINDOW", "640x360"}},
                        true,
                        setup_of(core::Mode::Classic, 1, 3)});
    driver.frame();
    driver.drawing(false);
    play_to_the_end(driver, 2);
    driver.drawing(true);
    driver.frames(4);
    std::size_t roots = 0, options = 0;
    driver.world().query<const ResultsOverlay, const engine::ui::ComputedNode>().each(
        [&](const ResultsOverlay&, const engine::ui::ComputedNode& node) {
            ++roots;
            EXPECT_GT(node.size.width, 0.0f);
        });
    driver.world().query<const ResultsOption>().each([&](const ResultsOption&) { ++options; });
    EXPECT_EQ(roots, 1u);
    EXPECT_EQ(options, 2u);
    const auto shot = driver.capture_window();
    EXPECT_EQ(shot.width, 640u);
}

// Every shown node of the overlay, confetti aside, lies inside the window: the podium of four
// with the emotes, the four rows and the options, with and without a crate to open, in the
// windows people play in (16:9 ones are all the same 480 x 270 canvas, 5:4 a taller one).
TEST(ResultsOverlayGl, TheWholeColumnLiesInsideTheWindow) {
    for (const char* window : {"1280x720", "1440x810", "1280x1024"}) {
        for (const std::size_t crates : {0u, 1u}) {
            SCOPED_TRACE(std::string(window) + (crates > 0 ? " with a crate" : " without"));
            MatchDriver driver({{{"KOVARN_SEED", "42"}, {"KOVARN_WINDOW", window}},
                                true,
                                setup_of(core::Mode::Classic, 1, 3)});
            driver.frame();
            driver.drawing(false);
            for (std::size_t i = 0; i < crates; ++i) {
                api::CrateView crate;
                crate.id = static_cast<int64_t>(i + 1);
                driver.world().resource_mut<online_ui::OnlineUi>()->crates.push_back(crate);
            }
            play_to_the_end(driver, 1);
            driver.frames(3);
            std::optional<engine::Entity> root;
            driver.world().query<const ResultsOverlay>().each(
                [&](engine::Entity e, const ResultsOverlay&) { root = e; });
            ASSERT_TRUE(root);
            std::size_t offers = 0;
            driver.world().query<const CrateOption>().each([&](const CrateOption&) { ++offers; });
            EXPECT_EQ(offers, crates);
            const auto* window_box = driver.world().get<engine::ui::ComputedNode>(*root);
            ASSERT_NE(window_box, nullptr);
            const engine::ui::Rect w = window_box->rect();
            std::size_t checked = 0;
            std::vector<engine::Entity> open = {*root};
            while (!open.empty()) {
                const engine::Entity e = open.back();
                open.pop_back();
                if (const auto* kids = driver.world().get<engine::Children>(e))
                    open.insert(open.end(), kids->entities.begin(), kids->entities.end());
                if (e == *root || driver.world().get<Confetto>(e) != nullptr) continue;
                const auto* node = driver.world().get<engine::ui::ComputedNode>(e);
                if (node == nullptr || !node->visible || node->size.height <= 0.0f) continue;
                const engine::ui::Rect r = node->rect();
                ++checked;
                EXPECT_GE(r.y, w.y - 0.5f) << "a node above the window's top";
                EXPECT_LE(r.y + r.height, w.y + w.height + 0.5f) << "a node below its bottom";
                EXPECT_GE(r.x, w.x - 0.5f);
                EXPECT_LE(r.x + r.width, w.x + w.width + 0.5f);
            }
            EXPECT_GT(checked, 40u);
        }
    }
}

}  // namespace
}  // namespace dunavrel_client::results
