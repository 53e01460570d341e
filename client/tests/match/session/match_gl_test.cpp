// The game's own app under a virtual display plays a local match from the countdown to its end,
// one step per frame and hash for hash with the core stepped alone; Escape pauses and resumes;
// a restart gives a new game, view and spectate record.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "client/src/base/settings/settings.hpp"
#include "client/src/match/camera/camera.hpp"
#include "client/src/match/session/session.hpp"
#include "client/tests/support/match_driver.hpp"
#include "core/src/match/step.hpp"
#include "core/src/state/new_game.hpp"
#include "core/tests/support/ci_budget.hpp"
#include "core/tests/support/state_hash.hpp"

namespace dunavrel_client::session {
namespace {

namespace core = dunavrel_core;
using dunavrel_engine::input::KeyCode;
using testing::MatchDriver;

// Player 1's keys and the input bits they hold.
constexpr std::array<std::pair<KeyCode, uint8_t>, 6> KEY_BITS = {{{KeyCode::KeyW, 0x01},
                                                                  {KeyCode::KeyS, 0x02},
                                                                  {KeyCode::KeyA, 0x04},
                                                                  {KeyCode::KeyD, 0x08},
                                                                  {KeyCode::Space, 0x10},
                                                                  {KeyCode::KeyE, 0x20}}};

// The tape: which of player 1's keys are held in frame `f` of play.
std::set<KeyCode> held_at(uint32_t f) {
    std::set<KeyCode> held;
    const uint32_t t = f % 240;
    if (t < 40) held.insert(KeyCode::KeyD);
    if (t >= 60 && t < 90) held.insert(KeyCode::KeyS);
    if (t >= 100 && t < 150) held.insert(KeyCode::KeyA);
    if (t >= 160 && t < 200) held.insert(KeyCode::KeyW);
    if (t == 45 || t == 170) held.insert(KeyCode::Space);
    return held;
}

uint8_t bits_of(const std::set<KeyCode>& held) {
    uint8_t bits = 0;
    for (const auto& [key, bit] : KEY_BITS)
        if (held.contains(key)) bits |= bit;
    return bits;
}

TEST(LocalMatchGl, PlaysToTheEndStepForStepWithTheCoreAlone) {
    MatchSetup setup;
    setup.mode = Mode::Classic;
    setup.humans = 1;
    setup.bots = 3;
    Rules rules = default_rules_for(Mode::Classic);
    rules.wins_to_match = 1;
    // The continuous-integration run plays a shorter round over a smaller window: the same
    // checks, the pause and the restart included, over fewer frames of fewer pixels (the
    // frames' drawing is the test's cost, software GL filling every pixel).
    rules.time_secs = core::testing::ci_budget<uint16_t>(30, 10);
    setup.rules[Mode::Classic] = rules;
    const std::string window = core::testing::ci_budget<std::string>("480x270", "320x180");
    MatchDriver driver({{{"KOVARN_SEED", "4242"}, {"KOVARN_WINDOW", window}}, true, setup});
    ASSERT_TRUE(driver.world().contains_resource<dunavrel_engine::render::Screenshots>());
    // The coarsest scene scale the game renders at: what this test checks is the state, and
    // software GL draws the finest one slowly, thousands of frames over.
    driver.world().resource_mut<camera::WorldRenderScale>()->level = 2;
    // For the same reason the fewest effects: no bloom or glow passes over every frame.
    driver.world().resource_mut<settings::Settings>()->effects = settings::EffectsLevel::Minimal;
    // And it draws one frame in eight of them: the frames step the same drawn or not, and the
    // drawn ones still fall between the steps it checks, the pause's, the resume's and the
    // restart's among them.
    const uint32_t draw_every = core::testing::ci_budget<uint32_t>(1, 8);
    driver.frame();

    core::GameState alone = core::new_game(local_match_config(setup, NO_KNOWN_MAPS).config, 4242);
    std::set<KeyCode> held;
    uint32_t taped = 0;  // frames whose applied byte is the tape's
    const auto play_frame = [&](uint32_t f, bool escape) {
        const std::set<KeyCode> want = held_at(f);
        for (const auto& [key, bit] : KEY_BITS) {
            if (want.contains(key) && !held.contains(key)) driver.press(key);
            if (!want.contains(key) && held.contains(key)) driver.release(key);
        }
        held = want;
        if (escape) driver.press(KeyCode::Escape);
        driver.drawing(escape || f % draw_every == 0);
        if (f == 0)
            driver.start_match();
        else
            driver.frame();
        if (escape) driver.release(KeyCode::Escape);
        // The core alone, fed the byte the session gave player 1. A window that loses the
        // keyboard (other windows open on the shared display) lets its keys go, so the byte is
        // the one applied, and the tape is checked against it below.
        const uint8_t applied = driver.match()->game.players[0].input;
        if (applied == bits_of(want)) ++taped;
        alone.players[0].input = applied;
        core::step_match(alone);
        alone.events.clear();
        // The press handler runs after the frame's step.
        if (escape) {
            if (alone.paused)
                (void)core::resume_match(alone);
            else
                (void)core::pause_match(alone, 0);
        }
    };

    uint32_t f = 0;
    constexpr uint32_t PAUSE_AT = 300;  // no bomb key while paused: it confirms the menu
    constexpr uint32_t RESUME_AT = 330;
    for (; f < 7200; ++f) {
        play_frame(f, f == PAUSE_AT || f == RESUME_AT);
        const core::GameState& game = driver.match()->game;
        ASSERT_EQ(core::testing::state_hash(game), core::testing::state_hash(alone))
            << "frame " << f;
        EXPECT_EQ(game.paused, f >= PAUSE_AT && f < RESUME_AT) << f;
        if (f > PAUSE_AT && f <= RESUME_AT)
            EXPECT_EQ(game.steps, PAUSE_AT + 1) << "the tick stops while paused";
        else
            EXPECT_EQ(game.steps, f <= PAUSE_AT ? f + 1 : f + 1 - (RESUME_AT - PAUSE_AT)) << f;
        if (game.phase.tag == core::MatchPhaseTag::MatchOver) break;
    }
    const core::GameState& game = driver.match()->game;
    ASSERT_EQ(game.phase.tag, core::MatchPhaseTag::MatchOver) << "after " << f << " frames";
    EXPECT_GT(f, RESUME_AT) << "the match ended before its pause and resume were checked";
    EXPECT_GE(taped * 10, (f + 1) * 9) << "the keys reached player 1 in too few frames";
    EXPECT_TRUE(game.phase.winner.has_value());

    // A restart: a new game in its countdown, a fresh view and nobody watched.
    driver.drawing(true);
    driver.world().insert_resource(camera::Spectate{std::uint64_t{1}, 0});
    driver.world().resource_mut<camera::View>()->cols = 4;
    restart_match(driver.world());
    EXPECT_EQ(driver.match()->game.steps, 0u);
    EXPECT_EQ(driver.match()->game.phase.tag, core::MatchPhaseTag::Countdown);
    EXPECT_EQ(driver.world().resource<camera::Spectate>(), camera::Spectate{});
    EXPECT_EQ(driver.world().resource<camera::View>().cols, 15u);
    driver.frames(3);
    EXPECT_EQ(driver.match()->game.steps, 3u);
}

}  // namespace
}  // namespace dunavrel_client::session
