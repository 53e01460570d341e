// The effects plugin through a headless app: its resources and their reset, the shake scale,
// the particle step in a frame (paused, capped) and in the frame clock's steps, the stun stars,
// the cells catching fire and their scorch marks, and the catching-up of the trail effects.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <vector>

#include "client/src/base/assets/assets.hpp"
#include "client/src/base/common/common.hpp"
#include "client/src/base/settings/settings.hpp"
#include "client/src/match/camera/camera.hpp"
#include "client/src/match/fx/fx.hpp"
#include "client/src/match/fx/stars.hpp"
#include "client/src/match/session/session.hpp"
#include "client/tests/match/fx/fx_rig.hpp"
#include "core/src/state/new_game.hpp"
#include "engine/src/app/plugins.hpp"
#include "engine/src/app/state.hpp"
#include "engine/src/app/time.hpp"
#include "engine/src/transform/transform.hpp"

namespace dunavrel_client::fx {
namespace {

namespace engine = dunavrel_engine;
namespace core = dunavrel_core;
using common::AppState;
using engine::transform::Transform;
using engine::transform::Visibility;

// `duration_cast` cuts off what does not fit a whole tick, so a fraction such as 1/60 can come out
// slightly short.
engine::Duration secs(double s) {
    return std::chrono::duration_cast<engine::Duration>(std::chrono::duration<double>(s));
}

// Only the effects plugin and the headless basics run here. No match rules advance the game, so
// flames, stuns and step counts keep the values a test gives them.
struct FxApp : ::testing::Test {
    FxApp() {
        app.add_plugins<&engine::headless_plugins, &plugin>();
        app.init_state(AppState::Menu);
        // The inputs must be in place before the first update, since the plugin's systems read
        // them as resources.
        testing::add_effects_inputs(world());
        app.update();
    }
    engine::World& world() { return app.world(); }
    // Starts a four-player match with a fixed seed, so every test sees the same board. The `Match`
    // resource goes in before the state change, because systems that run on entering may read it.
    void enter(core::Mode mode = core::Mode::Classic) {
        core::MatchSetup setup;
        setup.mode = mode;
        setup.players = 4;
        core::GameState game = core::new_game(setup, 5);
        // Sets the phase to playing directly, so that tests need not run through a countdown.
        game.phase = core::MatchPhase::playing();
        world().insert_resource(session::Match{game, {0}});
        world().resource_mut<engine::NextState<AppState>>()->set(AppState::InMatch);
        // A requested state takes effect only in an update, so this frame makes the switch and
        // runs the entry work.
        app.update();
    }
    void leave() {
        world().resource_mut<engine::NextState<AppState>>()->set(AppState::Menu);
        app.update();
    }
    // Looks the resource up on each call, so the reference is to the current match even after
    // `enter` has replaced it. Do not keep it across such a call.
    core::GameState& game() { return world().resource_mut<session::Match>().bypass().game; }
    // The tests use 0 for off, 1 for the reduced level and 2 for High.
    void effects(uint8_t e) {
        world().resource_mut<settings::Settings>()->effects =
            static_cast<settings::EffectsLevel>(e);
    }
    template <class C>
    size_t count() {
        return world().query<const C>().count();
    }
    engine::App app;
};

// Strength is the shake setting over 10, so 7 gives 0.7, and effects level 0 forces it to zero
// whatever the slider says. Levels 1 and 2 do not differ.
TEST_F(FxApp, ShakeStrengthFollowsTheSettingsInEveryState) {
    struct Case {
        uint8_t effects;
        uint8_t shake;
        float strength;
    };
    for (const Case c : {Case{0, 7, 0.0f},
                         {1, 7, 0.7f},
                         {2, 7, 0.7f},
                         {2, 0, 0.0f},
                         {1, 10, 1.0f},
                         {0, 10, 0.0f}}) {
        SCOPED_TRACE(::testing::Message() << int(c.effects) << " " << int(c.shake));
        effects(c.effects);
        world().resource_mut<settings::Settings>()->shake = c.shake;
        app.update();  // in the menu
        EXPECT_FLOAT_EQ(world().resource<camera::ScreenShake>().strength, c.strength);
    }
}

TEST_F(FxApp, LeavingAMatchEmptiesTheFlamesAndZeroesTheTrack) {
    enter();
    app.update();
    // One entry per cell of the 15 x 13 board, filled in once a match is running.
    EXPECT_EQ(world().resource<LastFlames>().cells.size(), 15u * 13u);
    // The track is given values other than its defaults first; otherwise the comparison after
    // leaving would pass even without a reset.
    world().resource_mut<CalloutTrack>()->chain = 3;
    world().resource_mut<CalloutTrack>()->last_shown = 2.0f;
    leave();
    EXPECT_TRUE(world().resource<LastFlames>().cells.empty());
    EXPECT_EQ(world().resource<CalloutTrack>(), CalloutTrack{});
    EXPECT_EQ(count<StunStar>(), 0u);
}

// A particle without a step rate moves by the frame's time, cut to 0.05 s: the 0.2 s frame moves
// it 10 x 0.05 = 0.5 and not 2.
TEST_F(FxApp, ParticlesFreezeWhilePausedAndStepAtMostAFrameCap) {
    enter();
    Particle p;
    p.life = 1.0f;
    p.vel = {10.0f, 0.0f};
    // The step writes the particle's position into its transform, which is why it is spawned with
    // one; its own `pos` starts at zero.
    const engine::Entity e = world().spawn(engine::render::Sprite{}, Transform{}, p).id();
    game().paused = true;
    engine::update_by(app, secs(0.2));
    EXPECT_EQ(world().get<Particle>(e)->age, 0.0f);
    EXPECT_EQ(world().get<Transform>(e)->translation.x, 0.0f);
    game().paused = false;
    engine::update_by(app, secs(0.2));  // a long frame moves it by 0.05 s only
    EXPECT_FLOAT_EQ(world().get<Particle>(e)->age, 0.05f);
    EXPECT_EQ(world().get<Transform>(e)->translation.x, 0.5f);
    // Twenty frames of 0.05 s on top of the first 0.05 bring the age to about 1.05, past the life
    // of 1 by more than any rounding error.
    for (int k = 0; k < 20; ++k) engine::update_by(app, secs(0.05));
    EXPECT_FALSE(world().alive(e));
}

// No match resource exists here, so the particle step must not depend on one. 20 x 0.05 moves it
// exactly one unit.
TEST_F(FxApp, MenuParticlesMoveToo) {
    Particle p;
    p.life = 1.0f;
    p.vel = {0.0f, 20.0f};
    const engine::Entity e = world().spawn(engine::render::Sprite{}, Transform{}, p).id();
    engine::update_by(app, secs(0.05));
    EXPECT_EQ(world().get<Transform>(e)->translation.y, 1.0f);
}

// With a step rate, motion follows the steps of the frame clock: each crossed start advances the
// particle by 1/12 s, here 24 / 12 = 2 units, and it holds still in between.
TEST_F(FxApp, ASteppedParticleMovesOnlyInTheFramesThatCrossItsSteps) {
    Particle p;
    p.life = 10.0f;
    p.vel = {24.0f, 0.0f};  // two units a step
    p.step_rate = 12.0f;
    const engine::Entity e = world().spawn(engine::render::Sprite{}, Transform{}, p).id();
    const auto clock = [&] {
        return engine::secs_f32(world().resource<engine::FrameTime>().elapsed);
    };
    const auto x = [&] { return world().get<Transform>(e)->translation.x; };
    app.update();  // the frame it is first seen in
    float last_x = x();
    // The particle's steps are counted on the shared clock and not from its birth, so the test
    // finds them the same way, by flooring the elapsed time x 12.
    float last_step = std::floor(clock() * 12.0f);
    const float first_step = last_step;
    size_t moves = 0;
    for (int k = 0; k < 60; ++k) {
        engine::update_by(app, secs(1.0 / 60.0));
        const float step = std::floor(clock() * 12.0f);
        if (step != last_step) {
            ++moves;
            // Multiplying by the step difference allows for a frame that crosses more than one
            // start. Equality can be exact, as positions are snapped to quarters.
            EXPECT_EQ(x(), last_x + 2.0f * (step - last_step)) << "frame " << k;
        } else {
            EXPECT_EQ(x(), last_x) << "a move inside a step, frame " << k;
        }
        last_x = x();
        last_step = step;
    }
    EXPECT_EQ(moves, 12u);
    // The age grows by whole steps only, so it must equal the crossed steps over 12. A step taken
    // twice would make it run ahead.
    EXPECT_NEAR(world().get<Particle>(e)->age, (last_step - first_step) / 12.0f, 1e-5f)
        << "no step counted twice";

    // A long frame takes every step it crossed, not a capped delta.
    const float before = world().get<Particle>(e)->age;
    // A quarter of a second spans 3 steps, so 3 x 2 = 6 units. The 0.05 s cap on ordinary
    // particles would have held the age to a fifth of that.
    engine::update_by(app, secs(0.25));
    EXPECT_NEAR(world().get<Particle>(e)->age - before, 0.25f, 1e-5f);
    EXPECT_EQ(x(), last_x + 6.0f);

    // Frozen with a paused match, and no step owed afterwards.
    enter();
    game().paused = true;
    // Read after entering, since the update inside `enter` may itself cross a step.
    const float held = x();
    // These ten frames last a sixth of a second, or two steps, during which an unpaused particle
    // would move 4 units.
    for (int k = 0; k < 10; ++k) engine::update_by(app, secs(1.0 / 60.0));
    EXPECT_EQ(x(), held);
    game().paused = false;
    // 1/120 s is shorter than a step and can cross one start at most, so anything over 2 units
    // would mean that paused steps were made up afterwards.
    engine::update_by(app, secs(1.0 / 120.0));
    EXPECT_LE(x(), held + 2.0f);
}

// The pool has 96 stars, three for each of 32 slots, though only four play. Stars are shown and
// hidden, not spawned and despawned, so the count stays the same while stuns come and go.
TEST_F(FxApp, ThePoolHasThreeStarsPerSlotShownOnlyForStunnedLivingPlayers) {
    enter();
    EXPECT_EQ(count<StunStar>(), 96u);
    game().players[1].stun_ticks = 40;
    game().players[2].stun_ticks = 40;
    // Player 2 is stunned as well but dead, so only player 1's three stars may show.
    game().players[2].alive = false;
    app.update();
    size_t shown = 0;
    world().query<const StunStar, const Visibility>().each(
        [&](const StunStar& s, const Visibility& v) {
            if (v != Visibility::Hidden) {
                ++shown;
                EXPECT_EQ(s.player, 1u);
            }
        });
    EXPECT_EQ(shown, 3u);
    game().players[1].stun_ticks = 0;
    app.update();
    shown = 0;
    world().query<const StunStar, const Visibility>().each(
        [&](const StunStar&, const Visibility& v) { shown += v != Visibility::Hidden; });
    EXPECT_EQ(shown, 0u);
}

// At time zero the stars stand 120 degrees apart, starting on the right: star 0 is at 24 + 7 = 31,
// the other two at 24 - 3.5 = 20.5. Star 1, above the centre, gets the low z of 10 and so goes
// behind; stars 0 and 2 take 25.8.
TEST(StunStars, StandOnTheirEllipseAtTimeZero) {
    // A player at the centre of cell (1, 1): the stars circle (24, -10).
    struct Case {
        size_t star;
        StarPlace at;
    };
    for (const Case c : {Case{0, {31.0f, -10.0f, 25.8f}},
                         {1, {20.5f, -7.75f, 10.0f}},
                         {2, {20.5f, -12.25f, 25.8f}}}) {
        SCOPED_TRACE(c.star);
        const StarPlace at = star_place(384, 384, c.star, 0.0f);
        EXPECT_EQ(at.x, c.at.x);
        EXPECT_EQ(at.y, c.at.y);
        EXPECT_EQ(at.z, c.at.z);
    }
}

// The values while the mark lasts fit 0.75 x (1 - (t / 9)^2): at 4.5 s that is 0.75 x 0.75 =
// 0.5625, at 7.2 s 0.75 x 0.36 = 0.27. At nine seconds the result is below zero and not clamped,
// so a caller must not use it as an alpha unchecked.
TEST(ScorchMarks, FadeOverNineSeconds) {
    EXPECT_FLOAT_EQ(scorch_alpha(0.0f), 0.75f);
    EXPECT_FLOAT_EQ(scorch_alpha(4.5f), 0.5625f);
    EXPECT_NEAR(scorch_alpha(7.2f), 0.27f, 1e-6f);
    EXPECT_LT(scorch_alpha(9.0f), 0.0f);
}

// `LastFlames` holds which cells burned in the previous frame, and only a change from 0 to 1
// counts as catching fire.
TEST_F(FxApp, CellsCatchingFireReactOnce) {
    enter();
    effects(1);
    const size_t i = core::cell_index(1, 1, game().width);
    game().flames[i].burn = 30;
    app.update();
    EXPECT_EQ(count<Scorch>(), 1u);
    EXPECT_EQ(world().resource<LastFlames>().cells[i], 1);
    app.update();
    EXPECT_EQ(count<Scorch>(), 1u);  // still burning: no second mark
    game().flames[i].burn = 0;
    // The frame without fire is needed: it clears the cell's entry, so the next burn counts as
    // new.
    app.update();
    EXPECT_EQ(world().resource<LastFlames>().cells[i], 0);
    game().flames[i].burn = 30;
    effects(2);
    app.update();
    EXPECT_EQ(count<Scorch>(), 2u);
    // Both particles come from the second fire; at level 1 the first one left a mark and no
    // sparks.
    EXPECT_EQ(count<Particle>(), 2u);  // and two sparks at High
}

TEST_F(FxApp, WithEffectsOffFlamesAreMarkedButLeaveNothing) {
    enter();
    effects(0);
    const size_t i = core::cell_index(1, 1, game().width);
    game().flames[i].burn = 30;
    app.update();
    EXPECT_EQ(count<Scorch>(), 0u);
    EXPECT_EQ(count<Particle>(), 0u);
    // The cell is recorded even with effects off, so a fire that is already burning does not count
    // as new if the level is raised later.
    EXPECT_EQ(world().resource<LastFlames>().cells[i], 1);
}

// The mode decides the reaction: the same fire that scorches in Classic makes one droplet at level
// 1 here.
TEST_F(FxApp, InPaintAFireSplashesDropletsInsteadOfScorching) {
    enter(core::Mode::Paint);
    effects(1);
    const size_t i = core::cell_index(1, 1, game().width);
    game().flames[i].burn = 30;
    app.update();
    EXPECT_EQ(count<Scorch>(), 0u);
    EXPECT_EQ(count<Particle>(), 1u);
}

TEST_F(FxApp, ScorchMarksGoAtNineSecondsAndAtACountdown) {
    enter();
    effects(1);
    const size_t i = core::cell_index(1, 1, game().width);
    game().flames[i].burn = 30;
    app.update();
    ASSERT_EQ(count<Scorch>(), 1u);
    engine::update_by(app, secs(4.5));
    // A mark's age is measured on the real clock, which takes the 4.5 s frame in full, unlike the
    // capped particle step.
    const float now = engine::secs_f32(world().resource<engine::RealTime>().elapsed);
    world().query<const Scorch, const engine::render::Sprite>().each(
        [&](const Scorch& s, const engine::render::Sprite& sprite) {
            EXPECT_NEAR(now - s.born, 4.5f, 1e-5f);
            EXPECT_NEAR(sprite.color.a, 0.5625f, 1e-5f);
        });
    // Brings the age to 9.1 s, just past the end of the fade.
    engine::update_by(app, secs(4.6));
    EXPECT_EQ(count<Scorch>(), 0u);
    // A new mark, then the next round's countdown.
    game().flames[i].burn = 0;
    // Runs a frame without fire; the flame has burned since the start, and lighting it again at
    // once would make no new mark.
    app.update();
    game().flames[i].burn = 30;
    app.update();
    ASSERT_EQ(count<Scorch>(), 1u);
    // The new mark is almost fresh, so only the countdown can remove it. The cell still burns, but
    // it is already recorded and leaves no other mark.
    game().phase = core::MatchPhase::countdown(180);
    app.update();
    EXPECT_EQ(count<Scorch>(), 0u);
}

TEST_F(FxApp, TrailsCatchUpAtMostFourMissedSteps) {
    enter();
    effects(2);
    for (auto& p : game().players) {
        // Everyone else is kept still and uncursed, so each new particle can only be player 0's
        // puff.
        p.moved = false;
        p.curse = core::CurseKind::None;
    }
    game().players[0].moved = true;
    // Player 0 puffs on steps divisible by 14. Step 96 handles 93-96; step 102 would reach 98
    // only by catching up six steps, so it handles 99-102; step 112 handles 109-112.
    struct Step {
        uint32_t steps;
        size_t puffs;
    };
    // 98 lies between the two ranges handled, 93-96 and 99-102, and its puff is lost for good. 112
    // = 8 x 14 falls inside the third range and gives the single puff.
    for (const Step s : {Step{96, 0}, {102, 0}, {112, 1}}) {
        SCOPED_TRACE(s.steps);
        game().steps = s.steps;
        const size_t before = count<Particle>();
        // A frame of zero length runs the systems without ageing any particle, so none can expire
        // and upset the difference.
        engine::update_by(app, secs(0.0));
        EXPECT_EQ(count<Particle>() - before, s.puffs);
    }
}

TEST_F(FxApp, FootstepPuffsBecomeDustWithinTheRoomLeft) {
    enter();
    struct Case {
        uint8_t effects;
        size_t sent, spawned;
    };
    for (const Case c : {Case{2, 3, 3}, {0, 3, 0}}) {
        SCOPED_TRACE(c.effects);
        effects(c.effects);
        // Nobody moves, so the players' own trails add nothing to the count.
        for (auto& p : game().players) p.moved = false;
        const size_t before = count<Particle>();
        for (size_t i = 0; i < c.sent; ++i)
            world().send(
                render::FootstepPuff{{10.0f * static_cast<float>(i), -20.0f}, {1.0f, 5.0f}, 0.2f});
        engine::update_by(app, secs(0.0));
        EXPECT_EQ(count<Particle>() - before, c.spawned);
    }
    bool found = false;
    world().query<const Particle>().each([&](const Particle& p) {
        // The third puff of the first case, at 10 x 2 = 20. It is still exactly where it started,
        // because the frames since then had no length.
        if (p.pos.x == 20.0f && p.pos.y == -20.0f) {
            found = true;
            EXPECT_FLOAT_EQ(p.life, 0.2f);
            EXPECT_FLOAT_EQ(p.vel.y, 5.0f);
        }
    });
    EXPECT_TRUE(found) << "the puff starts where the moods put it";
}

TEST_F(FxApp, CursedPlayersGlowOnlyAtHigh) {
    enter();
    // Walking puffs would also count as particles, so they are turned off and only the glow is
    // left.
    for (auto& p : game().players) p.moved = false;
    game().players[0].curse = core::CurseKind::Slow;
    // The reduced level goes first, while the world has no particles, so the total itself can be
    // checked for zero.
    effects(1);
    game().steps = 6;
    engine::update_by(app, secs(0.0));
    EXPECT_EQ(count<Particle>(), 0u);
    effects(2);
    game().steps = 12;  // handles 9-12: one glow, at 12
    engine::update_by(app, secs(0.0));
    EXPECT_EQ(count<Particle>(), 1u);
}

}  // namespace
}  // namespace dunavrel_client::fx
