// The miners' and the dynamite's drawing rules as pure functions: body frames, pose windows,
// interpolation, the drawn position and hop lift, dynamite pictures, tints and flights, the
// lights, the markers and the moods' danger and footstep rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "client/src/match/render/dynamite.hpp"
#include "client/src/match/render/lights.hpp"
#include "client/src/match/render/miner_marks.hpp"
#include "client/src/match/render/moods.hpp"
#include "client/src/match/render/render.hpp"
#include "client/src/match/session/session.hpp"
#include "core/src/state/level_state.hpp"
#include "core/src/state/new_game.hpp"
#include "protocol/src/catalogue/cosmetics.hpp"

namespace dunavrel_client::render {
namespace {

namespace core = dunavrel_core;
namespace er = dunavrel_engine::render;
using core::Direction;

// Used for the lean a walk gives the body: at phase 3 the expected angle is 0.025 * sin(PI *
// 0.75), about 0.018.
constexpr float PI = std::numbers::pi_v<float>;

// Builds the neutral match that the cases start from. The seed is fixed, so the map and players
// come out alike on every run, and each player is put on the floor, standing still and facing
// down. Fields not set here, such as shield_ticks, keep what new_game gave them, so a test that
// depends on one has to set it itself.
core::GameState match_of(core::Mode mode, uint8_t players = 4) {
    core::MatchSetup setup;
    setup.mode = mode;
    setup.players = players;
    core::GameState game = core::new_game(setup, 7);
    // The round must be running: in the round_over and match_over phases the winner's cheer would
    // replace the idle frames that the other cases expect.
    game.phase = core::MatchPhase::playing();
    for (core::PlayerState& p : game.players) {
        p.ground = core::Ground::OnFloor;
        p.moved = false;
        p.facing = Direction::Down;
    }
    return game;
}

// Compares channel by channel with a small tolerance, since srgb() colours go through a float
// conversion and need not match to the last bit. Alpha counts too, which the shield blink cases
// rely on.
void expect_color(const er::LinearColor& got, const er::LinearColor& want) {
    EXPECT_NEAR(got.r, want.r, 1e-5f);
    EXPECT_NEAR(got.g, want.g, 1e-5f);
    EXPECT_NEAR(got.b, want.b, 1e-5f);
    EXPECT_NEAR(got.a, want.a, 1e-5f);
}

// Pins both the frame numbers and which state wins when several apply. Idle loops start at 0
// (down), 16 (up) and 32 (sideways), with the walk 8 frames further on; 48 starts the downed and
// stunned loop, 54 the cheer and hop loop, and the fall ends on 67. Idle is shifted by 19 ticks
// per player slot and the cheer by 7, so miners do not move in unison.
TEST(BodyFrames, ByStateAndFacing) {
    struct Case {
        const char* name;
        // A plain function pointer, so the lambdas below cannot capture; whatever a case changes
        // must come in as an argument.
        void (*set)(core::GameState&, core::PlayerState&, PlayerMoods&);
        uint32_t tick;
        size_t player;
        uint32_t frame;
    } cases[] = {
        {"the round winner cheers",
         [](core::GameState& g, core::PlayerState&, PlayerMoods&) {
             // Slot 1 wins and is also the player drawn. At tick 23 the cheer stands at (23 + 7) /
             // 6 = 5, which gives frame 59.
             g.phase = core::MatchPhase::round_over(60, core::OptSlot::some(1));
         },
         23, 1, 54 + (23 + 7) / 6 % 6},
        {"the match winner cheers",
         [](core::GameState& g, core::PlayerState&, PlayerMoods&) {
             g.phase = core::MatchPhase::match_over(core::OptSlot::some(1));
         },
         40, 1, 54 + (40 + 7) / 6 % 6},
        {"a dead winner falls",
         [](core::GameState& g, core::PlayerState& p, PlayerMoods&) {
             g.phase = core::MatchPhase::round_over(60, core::OptSlot::some(1));
             // The phase still names this player the winner, so the expected 62, a frame of the
             // fall, shows that death is decided before the cheer.
             p.alive = false;
             p.dead_ticks = 13;
         },
         5, 1, 62},
        {"the fall ends on 67",
         [](core::GameState&, core::PlayerState& p, PlayerMoods&) {
             p.alive = false;
             // Far beyond the length of the fall: the frame has to hold at 67 rather than wrap
             // round or run into the pictures that follow.
             p.dead_ticks = 500;
         },
         5, 1, 67},
        {"a winner in the Ending phase does not cheer",
         [](core::GameState& g, core::PlayerState&, PlayerMoods&) {
             // The same winner as in the cheering cases, but this phase leaves him idle: (0 + 19)
             // >> 3 is 2, so frame 2.
             g.phase = core::MatchPhase::ending(60, core::OptSlot::some(1));
         },
         0, 1, 0 + ((0 + 19) >> 3 & 7)},
        {"downed",
         [](core::GameState&, core::PlayerState& p, PlayerMoods&) {
             // Both downed and stunned are set, which fixes their order. At tick 30 the downed
             // pace of 12 ticks a frame gives 48 + 2 = 50; the stunned pace of 5 would give 48 + 6
             // % 6 = 48.
             p.down_cause = core::DeathCauseKind::Flame;
             p.stun_ticks = 9;
         },
         30, 0, 48 + 30 / 12 % 6},
        {"stunned", [](core::GameState&, core::PlayerState& p, PlayerMoods&) { p.stun_ticks = 9; },
         35, 0, 48 + 35 / 5 % 6},
        {"hopping",
         [](core::GameState&, core::PlayerState& p, PlayerMoods&) {
             // The miner is also marked as moved, so this shows that a hop outranks the walk: 54 +
             // 30 / 4 % 6 is 55, while walking at phase 0 would give 8.
             p.ground = core::Ground::Launched;
             p.moved = true;
         },
         30, 0, 54 + 30 / 4 % 6},
        {"idle facing down", [](core::GameState&, core::PlayerState&, PlayerMoods&) {}, 16, 2,
         0 + ((16 + 38) >> 3 & 7)},
        {"idle facing up",
         [](core::GameState&, core::PlayerState& p, PlayerMoods&) { p.facing = Direction::Up; }, 16,
         2, 16 + ((16 + 38) >> 3 & 7)},
        {"idle facing left",
         [](core::GameState&, core::PlayerState& p, PlayerMoods&) { p.facing = Direction::Left; },
         16, 2, 32 + ((16 + 38) >> 3 & 7)},
        {"walking down",
         [](core::GameState&, core::PlayerState& p, PlayerMoods& m) {
             p.moved = true;
             // The walk frame is the whole part of the phase, not the nearest number: 5.7 gives 5,
             // and 8 + 5 is 13.
             m.walk_phase[0] = 5.7f;
         },
         3, 0, 13},
        {"walking up",
         [](core::GameState&, core::PlayerState& p, PlayerMoods& m) {
             p.moved = true;
             p.facing = Direction::Up;
             m.walk_phase[0] = 2.2f;
         },
         3, 0, 26},
        {"walking right",
         [](core::GameState&, core::PlayerState& p, PlayerMoods& m) {
             p.moved = true;
             p.facing = Direction::Right;
             // Right shares the sideways row with left, so the walk starts at 32 + 8 = 40. A phase
             // just under 8 must stay on the last frame, 40 + 7 = 47.
             m.walk_phase[0] = 7.99f;
         },
         3, 0, 47},
        {"a walk phase below zero saturates to frame 0",
         [](core::GameState&, core::PlayerState& p, PlayerMoods& m) {
             p.moved = true;
             // A negative float must not be turned straight into an unsigned frame number; it is
             // held at 0, so the first walking frame, 8, is shown.
             m.walk_phase[0] = -3.0f;
         },
         3, 0, 8},
        {"a won level cheers",
         [](core::GameState& g, core::PlayerState&, PlayerMoods&) {
             core::LevelState level;
             // With a level as the mode state, its outcome alone brings on the cheer while the
             // phase is still playing. No winner slot is involved.
             level.outcome = core::LevelOutcome::Won;
             g.mode_state = level;
         },
         12, 0, 54 + (12 + 0) / 6 % 6},
        {"a failed level leaves the living idle",
         [](core::GameState& g, core::PlayerState&, PlayerMoods&) {
             core::LevelState level;
             level.outcome = core::LevelOutcome::Failed;
             g.mode_state = level;
         },
         0, 0, 0},
    };
    // Each case gets a new match and new moods, so nothing carries over from one to the next. The
    // tick is set before the case's own changes, and the setter receives the same player that is
    // drawn afterwards.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        core::GameState game = match_of(core::Mode::Classic);
        game.tick = c.tick;
        PlayerMoods moods;
        c.set(game, game.players[c.player], moods);
        EXPECT_EQ(player_body_frame(game, moods, c.player, game.players[c.player]), c.frame);
    }
}

TEST(BodyFrames, TheWinnerCheersWhileOthersIdle) {
    core::GameState game = match_of(core::Mode::Classic);
    game.phase = core::MatchPhase::round_over(100, core::OptSlot::some(2));
    const PlayerMoods moods;
    // 120 ticks cover more than one full cheer loop (6 frames of 6 ticks, 36) and one full idle
    // loop (8 frames of 8 ticks, 64), so each frame of both loops is checked against its range.
    for (uint32_t t = 0; t < 120; ++t) {
        game.tick = t;
        const uint32_t winner = player_body_frame(game, moods, 2, game.players[2]);
        EXPECT_GE(winner, 54u);
        EXPECT_LE(winner, 59u);
        EXPECT_LT(player_body_frame(game, moods, 0, game.players[0]), 8u);
    }
}

// A standing miner at cell (3, 4), nothing running.
struct PoseFixture : ::testing::Test {
    // Positions are in units of 256 to a cell, and the extra 128 puts the miner in the middle of
    // it. The shield is cleared because its blink would change the colour, and tick 0 keeps the
    // idle breath at zero.
    PoseFixture() : game(match_of(core::Mode::Classic)) {
        core::PlayerState& p = game.players[0];
        p.x = 3 * 256 + 128;
        p.y = 4 * 256 + 128;
        p.shield_ticks = 0;
        game.tick = 0;
        // The list needs one entry per player before the loop can write into it. The previous
        // positions are then set equal to the current ones, so no blending shows until a test
        // moves one of them.
        interp.players.assign(game.players.size(), {0, 0});
        for (size_t i = 0; i < game.players.size(); ++i)
            interp.players[i] = {game.players[i].x, game.players[i].y};
        interp.alpha = 1.0f;
    }
    // Reads the fixture's state at the moment of the call, so a test changes game, moods or interp
    // first and asks for the pose afterwards. Only player 0 is drawn.
    BodyPose pose(float now = 10.0f, uint8_t effects = 1) {
        return player_body_pose(game, effects, interp, moods, 0, now, game.players[0]);
    }
    core::GameState game;
    session::Interp interp;
    PlayerMoods moods;
};

TEST_F(PoseFixture, NoWindowIsOpenAtTheStart) {
    // Every time at minus infinity: the idle breath alone (0 at tick 0 for player 0).
    const BodyPose p = pose(0.0f);
    EXPECT_FLOAT_EQ(p.scale_x, 1.0f);
    EXPECT_FLOAT_EQ(p.scale_y, 1.0f);
    EXPECT_FLOAT_EQ(p.angle, 0.0f);
    EXPECT_TRUE(p.visible);
    EXPECT_FLOAT_EQ(p.x, 3.0f * 16.0f + 8.0f);
    // Drawn y grows upwards while rows count downwards, hence the minus sign: row 4 gives -72, and
    // 4 more pixels down make -76.
    EXPECT_FLOAT_EQ(p.y, -(4.0f * 16.0f + 8.0f) - 4.0f);
    // Depth follows y, so a miner further down gets the larger z. The extra 0.0005 puts a miner
    // over a stick lying at the same y, whose z is 10 - y / 8192.
    EXPECT_FLOAT_EQ(p.z, 10.0f - p.y / 8192.0f + 0.0005f);
    expect_color(p.color, er::LinearColor::white());
}

// Samples each short deformation at a moment where its value is known, mostly the peak. The window
// is the time since the event in seconds, which is why the setters write now minus an offset.
// Scales above and below 1 come in pairs, so a body that gets wider also gets shorter.
TEST_F(PoseFixture, SquashWindowsAtChosenMoments) {
    const float now = 10.0f;
    struct Case {
        const char* name;
        void (*set)(core::PlayerState&, PlayerMoods&, float now);
        float sx, sy, angle;
    } cases[] = {
        {"revive at its peak",
         [](core::PlayerState&, PlayerMoods& m, float t) { m.revived_at[0] = t - 0.17f; }, 0.86f,
         1.24f, 0.0f},
        {"revive just over",
         [](core::PlayerState&, PlayerMoods& m, float t) { m.revived_at[0] = t - 0.34f; }, 1.0f,
         1.0f, 0.0f},
        {"helmet just lost", [](core::PlayerState&, PlayerMoods& m, float t) { m.hit_at[0] = t; },
         1.16f, 0.86f, 0.0f},
        {"lay at its deepest",
         [](core::PlayerState&, PlayerMoods& m, float t) { m.placed_at[0] = t - 0.063f; }, 1.16f,
         0.84f, 0.0f},
        {"kick at its peak facing right",
         [](core::PlayerState& p, PlayerMoods& m, float t) {
             p.facing = Direction::Right;
             // The lean follows the facing: -0.14 to the right and, in the next case, +0.14 to the
             // left.
             m.kicked_at[0] = t - 0.08f;
         },
         0.92f, 1.11f, -0.14f},
        {"the later of kick and throw",
         [](core::PlayerState& p, PlayerMoods& m, float t) {
             p.facing = Direction::Left;
             // The kick lies 0.15 s back and the throw 0.08 s. Expecting the full peak shows that
             // the more recent event sets the pose and that the two are not added together.
             m.kicked_at[0] = t - 0.15f;
             m.thrown_at[0] = t - 0.08f;
         },
         0.92f, 1.11f, 0.14f},
        {"wobble while digging",
         [](core::PlayerState& p, PlayerMoods&, float) {
             p.facing = Direction::Right;
             // The sine of 1.65 is about 0.997, so the body is caught near the widest point of the
             // wobble: roughly 1.05 wide, 0.95 high and tilted by -0.1.
             p.dig_ticks = 3;
         },
         1.0f + 0.05f * std::sin(1.65f), 1.0f - 0.05f * std::sin(1.65f), -0.1f * std::sin(1.65f)},
        {"walk at the bottom of the bob",
         [](core::PlayerState& p, PlayerMoods& m, float) {
             p.moved = true;
             m.walk_phase[0] = 3.0f;
         },
         1.0f - 0.036f, 1.0f + 0.038f, 0.025f * std::sin(PI * 0.75f)},
        {"walk just started leans into the step",
         [](core::PlayerState& p, PlayerMoods& m, float t) {
             p.moved = true;
             p.facing = Direction::Right;
             m.walk_phase[0] = 0.0f;
             // Phase 0 adds no bob or sway of its own, so the -0.08 comes purely from the lean at
             // the start of a walk.
             m.moved_at[0] = t;
         },
         1.0f, 1.0f, -0.08f},
        {"turn at its peak",
         [](core::PlayerState& p, PlayerMoods& m, float t) {
             p.facing = Direction::Right;
             // Turning squeezes the body but does not tilt it, unlike a kick, so the angle stays 0
             // although the miner faces right.
             m.turned_at[0] = t - 0.0375f;
         },
         0.86f, 1.07f, 0.0f},
        {"stop at its peak",
         [](core::PlayerState&, PlayerMoods& m, float t) { m.stopped_at[0] = t - 0.06f; }, 1.075f,
         0.93f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one fixture, so the moods and each player field that some setter touches
        // are put back first. A new case that changes another field needs a reset here too, or it
        // leaks into the cases after it.
        moods = PlayerMoods{};
        game.players[0].facing = Direction::Down;
        game.players[0].moved = false;
        game.players[0].dig_ticks = 0;
        c.set(game.players[0], moods, now);
        const BodyPose p = pose(now);
        EXPECT_NEAR(p.scale_x, c.sx, 1e-4f);
        EXPECT_NEAR(p.scale_y, c.sy, 1e-4f);
        EXPECT_NEAR(p.angle, c.angle, 1e-4f);
    }
}

TEST_F(PoseFixture, TheWalkBobsTheBodyDown) {
    game.players[0].moved = true;
    moods.walk_phase[0] = 3.0f;  // Z = -1
    // The drawn y snaps to quarter pixels while bob keeps its exact value. At phase 3 the bob is
    // 0.55, so -76 + 0.55 = -75.45 snaps to -75.5; 0.85 lower is -76.3, which snaps to -76.25. The
    // gap between the two is 0.75.
    const float standing = pose().y;
    moods.walk_phase[0] = 0.0f;
    EXPECT_FLOAT_EQ(standing - pose().y, 0.75f);  // 0.85 to the quarter
    moods.walk_phase[0] = 3.0f;
    EXPECT_FLOAT_EQ(pose().bob, 0.55f);
}

TEST_F(PoseFixture, InterpolationBlendsSmallStepsAndJumpsLargeOnes) {
    core::PlayerState& p = game.players[0];
    interp.alpha = 0.5f;
    // Halfway through a step of 160 units the miner is drawn 80 units short of his place: 896 - 80
    // = 816 units, or 51 pixels.
    interp.players[0] = {p.x - 160, p.y};
    EXPECT_FLOAT_EQ(pose().x, static_cast<float>(p.x - 80) / 16.0f);
    // 255 is the largest step that is still blended. Halfway is 768.5 units, or 48.03 pixels, and
    // the quarter-pixel snap makes that 48.0, which the rounded expression below works out.
    interp.players[0] = {p.x - 255, p.y};
    EXPECT_FLOAT_EQ(
        pose().x,
        std::round(4.0f * static_cast<float>(p.x) / 16.0f - 4.0f * 255.0f / 32.0f) / 4.0f);
    // A respawn: more than 255 units is drawn at the new place at once.
    interp.players[0] = {p.x - 256, p.y};
    EXPECT_FLOAT_EQ(pose().x, static_cast<float>(p.x) / 16.0f);
    // A large step on y alone must jump as well, though x has not changed.
    interp.players[0] = {p.x, p.y + 4000};
    EXPECT_FLOAT_EQ(pose().y, -static_cast<float>(p.y) / 16.0f - 4.0f);
}

// The cases sit on both edges. The bright flash lasts for dead ticks 0 to 5 and needs effects
// level 2, while the body itself is drawn up to tick 59 and is gone at 60 on that level.
TEST_F(PoseFixture, ADeadMinerShowsSixtyTicksFlashingFirst) {
    core::PlayerState& p = game.players[0];
    p.alive = false;
    struct Case {
        uint16_t dead;
        uint8_t effects;
        bool visible, bright;
    } cases[] = {{0, 2, true, true},  {5, 2, true, true},   {6, 2, true, false},
                 {0, 1, true, false}, {59, 2, true, false}, {60, 2, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dead);
        p.dead_ticks = c.dead;
        const BodyPose b = pose(10.0f, c.effects);
        EXPECT_EQ(b.visible, c.visible);
        // An exact comparison on purpose: the flash has to hold its full 1.6 up to its last tick,
        // so a colour that faded along the way would fail at tick 5.
        EXPECT_EQ(b.color.r == 1.6f, c.bright);
        EXPECT_FLOAT_EQ(b.scale_x, 1.0f);
    }
}

// Fixes the colours and their priorities. Being downed has its own tint, which turns red when
// little bleed time is left (200 against 900 ticks), and a shield then lowers only the alpha of
// that tint. The stun colour flickers: yellow at tick 0, plain white at tick 4.
TEST_F(PoseFixture, Tints) {
    core::PlayerState& p = game.players[0];
    struct Case {
        const char* name;
        void (*set)(core::GameState&, core::PlayerState&);
        uint32_t tick;
        er::LinearColor want;
    } cases[] = {
        {"downed",
         [](core::GameState&, core::PlayerState& q) {
             q.down_cause = core::DeathCauseKind::Flame;
             q.bleed_ticks = 900;
         },
         0, er::LinearColor::srgb(0.62f, 0.68f, 0.88f)},
        {"downed and bleeding out",
         [](core::GameState&, core::PlayerState& q) {
             q.down_cause = core::DeathCauseKind::Flame;
             q.bleed_ticks = 200;
         },
         0, er::LinearColor::srgb(1.0f, 0.45f, 0.4f)},
        {"downed and shielded blinks",
         [](core::GameState&, core::PlayerState& q) {
             q.down_cause = core::DeathCauseKind::Flame;
             q.bleed_ticks = 900;
             q.shield_ticks = 20;
         },
         0, er::LinearColor::srgb(0.62f, 0.68f, 0.88f, 0.35f)},
        {"cursed", [](core::GameState&, core::PlayerState& q) { q.curse = core::CurseKind::Slow; },
         0, er::LinearColor::srgb(0.85f, 0.45f, 1.0f)},
        {"stunned", [](core::GameState&, core::PlayerState& q) { q.stun_ticks = 30; }, 0,
         er::LinearColor::srgb(1.0f, 0.95f, 0.55f)},
        {"stunned between flickers",
         [](core::GameState&, core::PlayerState& q) { q.stun_ticks = 30; }, 4,
         er::LinearColor::white()},
        {"shield blink", [](core::GameState&, core::PlayerState& q) { q.shield_ticks = 30; }, 0,
         er::LinearColor{1.0f, 1.0f, 1.0f, 0.3f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // p refers to player 0, so this overwrites him with the untouched player 1 and wipes
        // whatever the previous case set. The shield has to be cleared again because it comes
        // along with the copy.
        p = game.players[1];
        p.x = 3 * 256 + 128;
        p.shield_ticks = 0;
        c.set(game, p);
        game.tick = c.tick;
        expect_color(pose().color, c.want);
    }
}

TEST_F(PoseFixture, AHopRisesOnItsArc) {
    core::PlayerState& p = game.players[0];
    p.ground = core::Ground::Launched;
    // The share of the hop that is done is ((fly_len - fly_left) * 256 + progress) / (fly_len *
    // 256). Here that is (256 + 128) / 768, exactly one half.
    p.ride.fly_len = 3;
    p.ride.fly_left = 2;
    p.ride.progress = 128;  // halfway: the top of the arc
    const BodyPose top = pose();
    // The lift of 33 pixels is added to the resting y of -76. It also enlarges the body by lift /
    // 80, and the fixed z of 23.5 takes a hopping miner out of the sorting by y.
    EXPECT_FLOAT_EQ(top.y, -(4.0f * 16.0f + 8.0f) - 4.0f + 33.0f);
    EXPECT_FLOAT_EQ(top.scale_x, 1.0f + 33.0f / 80.0f);
    EXPECT_FLOAT_EQ(top.z, 23.5f);
    EXPECT_FLOAT_EQ(hop_lift(p, 0.0f), 33.0f);
    // Still at half way, (0 + 128) / 256, but over one cell the top is 15. Together with 24 for
    // two cells and 33 for three, the arc gains 9 pixels per cell.
    p.ride.fly_len = 1;
    p.ride.fly_left = 1;
    EXPECT_FLOAT_EQ(hop_lift(p, 0.0f), 15.0f);
    p.ride.fly_len = 2;
    p.ride.fly_left = 1;
    p.ride.progress = 0;
    EXPECT_FLOAT_EQ(hop_lift(p, 0.0f), 24.0f);
}

// Sticks.
core::Dynamite stick(uint16_t fuse) {
    core::Dynamite d;
    d.id = 7;
    d.x = 5 * 256 + 128;
    d.y = 6 * 256 + 128;
    d.fuse = fuse;
    d.age = 20;
    return d;
}

TEST(DynamitePictures, FramesByKindAndWetness) {
    // Looked up by name, so the expected pictures do not depend on the row's position in the
    // catalogue. The name must exist there, as the result is dereferenced at once.
    const uint16_t realeza =
        static_cast<uint16_t>(*dunavrel_protocol::cosmetic_index("dinamite_realeza"));
    // Pairs of neighbouring ticks pin the moment a picture changes. Water slows the animation: a
    // wet stick changes at tick 18 on a long fuse and 9 on a short one, and a wet remote at 45
    // instead of 15. A barrel ignores it and changes at tick 3 even when wet. A chosen look
    // replaces the regular stick's pictures but not the drill's.
    struct Case {
        const char* name;
        void (*set)(core::Dynamite&);
        uint16_t fuse;
        bool wet;
        std::optional<looks::CosmeticRow> look;
        uint32_t tick;
        uint32_t picture;
    } cases[] = {
        {"regular, long fuse", [](core::Dynamite&) {}, 100, false, {}, 6, 52},
        {"regular, short fuse", [](core::Dynamite&) {}, 40, false, {}, 6, 53},
        {"wet, long fuse: 17", [](core::Dynamite&) {}, 60, true, {}, 17, 51},
        {"wet, long fuse: 18", [](core::Dynamite&) {}, 60, true, {}, 18, 52},
        {"wet, short fuse: 8", [](core::Dynamite&) {}, 40, true, {}, 8, 51},
        {"wet, short fuse: 9", [](core::Dynamite&) {}, 40, true, {}, 9, 52},
        {"remote: 14", [](core::Dynamite& d) { d.remote = 1; }, 100, false, {}, 14, 54},
        {"remote: 15", [](core::Dynamite& d) { d.remote = 1; }, 100, false, {}, 15, 55},
        {"remote wet: 44", [](core::Dynamite& d) { d.remote = 1; }, 100, true, {}, 44, 54},
        {"remote wet: 45", [](core::Dynamite& d) { d.remote = 1; }, 100, true, {}, 45, 55},
        {"drill", [](core::Dynamite& d) { d.pierce = 1; }, 100, false, {}, 12, 59},
        {"black powder", [](core::Dynamite& d) { d.powder = 1; }, 100, false, {}, 6, 2412},
        {"dinamite_realeza", [](core::Dynamite&) {}, 100, false, realeza, 0, 9737},
        {"dinamite_realeza, last frame", [](core::Dynamite&) {}, 100, false, realeza, 12, 9739},
        {"its drill keeps the drill's frames", [](core::Dynamite& d) { d.pierce = 1; }, 100, false,
         realeza, 0, 57},
        {"melancia", [](core::Dynamite&) {}, 100, false, 61, 0, 9725},
        {"a row past the catalogue", [](core::Dynamite&) {}, 100, false, 200, 0, 9725},
        {"a barrel", [](core::Dynamite& d) { d.barrel = 1; }, 100, false, {}, 2, 2419},
        {"a barrel, next", [](core::Dynamite& d) { d.barrel = 1; }, 100, true, {}, 3, 2420},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        core::Dynamite d = stick(c.fuse);
        c.set(d);
        EXPECT_EQ(dynamite_picture(d, c.tick, c.wet, c.look), c.picture);
    }
}

// Below fuse 24 the pulse is 1 + 0.28 * (24 - fuse) / 24 * (0.5 + 0.5 * sin(0.9 * tick)). At fuse
// 0 and tick 0 that is 1 + 0.28 * 0.5 = 1.14; at fuse 12 and tick 9 it is about 1.138. The flash
// is separate and belongs to effects level 2: it starts below fuse 30 while bit 3 of the tick is
// clear, and below 25 it also comes on when tick / 3 is even.
TEST(DynamitePictures, TintsAndPulse) {
    // Red and green go above 1, so the flash brightens the picture instead of merely tinting it.
    const er::LinearColor flash{1.55f, 1.15f, 0.95f, 1.0f};
    const er::LinearColor wet = er::LinearColor::srgb(0.70f, 0.78f, 0.92f);
    struct Case {
        const char* name;
        bool remote, barrel, is_wet;
        uint16_t fuse;
        uint8_t effects;
        uint32_t tick;
        er::LinearColor colour;
        float pulse;
    } cases[] = {
        {"minimal never pulses", false, false, false, 0, 0, 0, er::LinearColor::white(), 1.0f},
        {"low: pulse 0 at fuse 24", false, false, false, 24, 1, 0, er::LinearColor::white(), 1.0f},
        {"low: 0.28 at fuse 0", false, false, false, 0, 1, 0, er::LinearColor::white(), 1.14f},
        {"low: none at 25", false, false, false, 25, 1, 0, er::LinearColor::white(), 1.0f},
        {"high: flash at 27, bit 3 clear", false, false, false, 27, 2, 0, flash, 1.0f},
        {"high: white at 27, bit 3 set", false, false, false, 27, 2, 8, er::LinearColor::white(),
         1.0f},
        {"high: flash at 29", false, false, false, 29, 2, 0, flash, 1.0f},
        {"high: none at 30", false, false, false, 30, 2, 0, er::LinearColor::white(), 1.0f},
        {"high: a wet stick stays wet at 27", false, false, true, 27, 2, 0, wet, 1.0f},
        {"high: below 25 with bit 3 set, odd thirds", false, false, false, 12, 2, 9,
         er::LinearColor::white(), 1.0f + 0.28f * 0.5f * (0.5f + 0.5f * std::sin(8.1f))},
        {"high: below 25 with bit 3 set, even thirds", false, false, false, 12, 2, 14, flash,
         1.0f + 0.28f * 0.5f * (0.5f + 0.5f * std::sin(12.6f))},
        {"remote never pulses nor flashes", true, false, false, 3, 2, 0, er::LinearColor::white(),
         1.0f},
        {"barrels never pulse", false, true, true, 3, 2, 0, wet, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        core::Dynamite d = stick(c.fuse);
        d.remote = c.remote;
        d.barrel = c.barrel;
        const DynamiteTint tint = dynamite_tint(d, c.tick, c.is_wet, c.effects);
        expect_color(tint.color, c.colour);
        EXPECT_NEAR(tint.pulse, c.pulse, 1e-5f);
    }
}

TEST(DynamitePoses, ByState) {
    session::Interp interp;
    interp.alpha = 1.0f;
    core::Dynamite d = stick(100);
    // The resting place in pixels: x is 1408 / 16 = 88 and y is -104 - 4 = -108. The raised states
    // below are measured from this y.
    const float x = (5.0f * 256.0f + 128.0f) / 16.0f, y = -(6.0f * 256.0f + 128.0f) / 16.0f - 4.0f;
    DynamitePose p = dynamite_pose(0, interp, d);
    EXPECT_FLOAT_EQ(p.x, x);
    EXPECT_FLOAT_EQ(p.y, y);
    EXPECT_FLOAT_EQ(p.z, 10.0f - y / 8192.0f);
    EXPECT_FLOAT_EQ(p.scale_x, 1.0f);  // settled, and the pulse is 0 at tick 0
    d.age = 0;                         // a fresh stick swells
    EXPECT_FLOAT_EQ(dynamite_pose(0, interp, d).scale_x, 1.35f);
    // The age is still 0 here, so the scale of 1 expected below shows that a held stick does not
    // swell the way a fresh one on the floor does.
    d.kind = core::DynamiteKind::Held;
    p = dynamite_pose(0, interp, d);
    EXPECT_FLOAT_EQ(p.y, y + 20.0f);
    EXPECT_FLOAT_EQ(p.scale_x, 1.0f);
    d.kind = core::DynamiteKind::OnTrolley;
    d.age = 20;
    p = dynamite_pose(0, interp, d);
    EXPECT_FLOAT_EQ(p.y, y + 11.0f);
    // Depth is taken from the y on the floor, not from the raised y, so a stick on a trolley sorts
    // with its cell. The small subtraction puts it just beneath a stick lying there.
    EXPECT_FLOAT_EQ(p.z, 10.0f - y / 8192.0f - 0.0002f);
    // A shaking charge shakes sideways with the tick.
    d.kind = core::DynamiteKind::AtRest;
    // The shake depends on the tick: one pixel left at 0, centred at 2 and one pixel right at 4.
    d.barrel = 1;
    EXPECT_FLOAT_EQ(dynamite_pose(0, interp, d).x, x - 1.0f);
    EXPECT_FLOAT_EQ(dynamite_pose(2, interp, d).x, x);
    EXPECT_FLOAT_EQ(dynamite_pose(4, interp, d).x, x + 1.0f);
}

TEST(DynamitePoses, AFlightInterpolatesAcrossSteps) {
    // A stick thrown over three cells, 24 units a step: the drawn height at the start of a
    // step (alpha 0) is the height the previous step ended on, and it moves on smoothly.
    core::Dynamite d = stick(100);
    d.kind = core::DynamiteKind::FlyRight;
    d.fly_len = 3;
    session::Interp interp;
    // A negative value means there is no earlier step yet, so the first pass has nothing to
    // compare with.
    float last_end = -1.0f;
    // Runs through steps 1 to 31; step 32 would reach 768, the full three cells, where the flight
    // is over.
    for (int32_t step = 1; step * 24 < 3 * 256; ++step) {
        const int32_t done = step * 24;
        // Splits the distance into cells still to go and units into the current cell. Step 10 is
        // 240 units (3 left, 240 in) and step 11 is 264 (2 left, 8 in), so the start of step 11
        // must reach back across a cell border without a jump.
        d.fly_left = static_cast<uint8_t>(3 - done / 256);
        d.variant = done % 256;
        d.x = 5 * 256 + done;
        interp.entities[d.id] = {d.x - 24, d.y};
        interp.alpha = 0.0f;
        const DynamitePose start = dynamite_pose(0, interp, d);
        if (last_end >= 0.0f) {
            // The height is read through the scale, which grows by lift / 80, so equal scales mean
            // equal heights.
            EXPECT_NEAR(start.scale_x, last_end, 1e-4f) << step;
        }
        interp.alpha = 1.0f;
        last_end = dynamite_pose(0, interp, d).scale_x;
        EXPECT_FLOAT_EQ(dynamite_pose(0, interp, d).z, 24.0f);
    }
    // Halfway it is at the top of its arc.
    d.fly_left = 2;
    d.variant = 128;
    // Previous and current position are the same, so only fly_left and variant set the height:
    // (256 + 128) / 768 is one half, with the same top of 33 pixels that a miner's hop has.
    interp.entities[d.id] = {d.x, d.y};
    EXPECT_NEAR(dynamite_pose(0, interp, d).scale_x, 1.0f + 33.0f / 80.0f, 1e-5f);
}

TEST(ArenaLights, FourOutsideTheWalls) {
    core::GameState game = match_of(core::Mode::Classic);
    std::vector<camera::Light> lights;
    arena_lights(game, 0, 0.0f, lights);
    EXPECT_TRUE(lights.empty());
    arena_lights(game, 2, 0.0f, lights);
    ASSERT_EQ(lights.size(), 4u);
    // sin(-0.72) is -0.659: the upper pair at the nearest quarter, -0.75, the lower pair
    // half a quarter above the quarter under it, -0.625.
    const float upper = 0.95f - 0.05f * 0.75f;
    const float lower = 0.95f - 0.05f * 0.625f;
    // The order is upper left, upper right, lower left, lower right. The lights stand 24 pixels
    // outside the side walls: at -24 on the left, and at 15 cells * 16 + 24 = 264 on the right.
    EXPECT_FLOAT_EQ(lights[0].x, -24.0f);
    EXPECT_FLOAT_EQ(lights[0].y, -24.0f);
    EXPECT_FLOAT_EQ(lights[0].radius, 88.0f * upper);
    // The breath scales radius and intensity alike, and the effects level adds its own factor to
    // the intensity: 0.8 on level 2 and 0.45 on level 1. The radius does not depend on the level,
    // as the comparison with the low lights below shows.
    EXPECT_FLOAT_EQ(lights[0].intensity, 0.36f * upper * 0.8f);
    EXPECT_FLOAT_EQ(lights[1].x, 264.0f);
    EXPECT_FLOAT_EQ(lights[2].y, -184.0f);
    EXPECT_FLOAT_EQ(lights[2].radius, 88.0f * lower);
    EXPECT_FLOAT_EQ(lights[2].intensity, 0.32f * lower * 0.8f);
    EXPECT_FLOAT_EQ(lights[3].x, 264.0f);
    EXPECT_EQ(lights[0].color, (std::array<float, 3>{1.0f, 0.72f, 0.38f}));  // galeria
    std::vector<camera::Light> low;
    arena_lights(game, 1, 0.0f, low);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(low[i].intensity / lights[i].intensity, 0.45f / 0.8f);
        EXPECT_FLOAT_EQ(low[i].radius, lights[i].radius);
    }
    // A wider arena moves the right pair out and shifts its breath.
    game.width = 21;
    std::vector<camera::Light> wide;
    arena_lights(game, 2, 0.0f, wide);
    // 21 cells * 16 + 24 = 360. The radius must differ at the same moment in time, because the
    // breath of the right pair is offset by the width.
    EXPECT_FLOAT_EQ(wide[1].x, 360.0f);
    EXPECT_NE(wide[1].radius, lights[1].radius);
    EXPECT_EQ(theme_light_colour(8), (std::array<float, 3>{1.0f, 0.86f, 0.35f}));
    // Theme numbers beyond the known ones share one fallback colour.
    EXPECT_EQ(theme_light_colour(200), theme_light_colour(255));
    // No arena lights in battle royale.
    std::vector<camera::Light> none;
    arena_lights(match_of(core::Mode::BattleRoyale, 8), 2, 0.0f, none);
    EXPECT_TRUE(none.empty());
}

// Lights change in steps so that most frames can leave them alone. The upper pair rounds to the
// nearest quarter of the sine and the lower pair takes the quarter below plus an eighth, so their
// steps fall at different sine values. The sine moves by at most 0.03 a frame, too little to cross
// both thresholds at once.
TEST(ArenaLights, BreatheInStepsThatNoTwoOfASideTakeTogether) {
    core::GameState game = match_of(core::Mode::Classic);
    std::vector<camera::Light> before;
    arena_lights(game, 2, 0.0f, before);
    size_t changed_frames = 0;
    // Both start outside the range the breath can reach, so the first frame replaces them.
    float lowest = 2.0f;
    float highest = 0.0f;
    // Ten seconds at sixty frames a second.
    for (int frame = 1; frame <= 600; ++frame) {
        std::vector<camera::Light> now;
        arena_lights(game, 2, static_cast<float>(frame) / 60.0f, now);
        ASSERT_EQ(now.size(), 4u);
        std::array<bool, 4> moved{};
        for (size_t i = 0; i < 4; ++i) {
            moved[i] = !(now[i] == before[i]);
            // Dividing by the base radius of 88 gives back the bare breath factor, which runs from
            // 0.9 to 1.0.
            const float f = now[i].radius / 88.0f;
            lowest = std::min(lowest, f);
            highest = std::max(highest, f);
            // One step at most: an eighth of the 5 % swing each way.
            EXPECT_LE(std::abs(now[i].radius - before[i].radius), 88.0f * 0.0125f + 1e-4f);
        }
        EXPECT_FALSE(moved[0] && moved[2]) << "the left pair stepped together at " << frame;
        EXPECT_FALSE(moved[1] && moved[3]) << "the right pair stepped together at " << frame;
        // Counts frames in which at least one light changed, not single changes, so two lights
        // stepping in the same frame count once.
        if (std::ranges::any_of(moved, [](bool m) { return m; })) ++changed_frames;
        before = std::move(now);
    }
    // Sixteen steps a light over a breath of 3.5 s: about 180 changed frames of 600 at most.
    EXPECT_LT(changed_frames, 200u);
    EXPECT_GT(changed_frames, 100u);
    EXPECT_NEAR(lowest, 0.9f, 0.007f);
    EXPECT_NEAR(highest, 1.0f, 0.007f);
}

TEST(DynamicLights, TheLookOfTheLightMap) {
    struct Case {
        uint8_t effects;
        bool paused;
        std::array<float, 4> ambient;
        float vignette, haze, saturation;
    } cases[] = {
        {0, false, {1.0f, 1.0f, 1.0f, 0.8f}, 0.0f, 0.0f, 1.0f},
        {1, false, {0.9118f, 0.8836f, 0.9776f, 0.78f}, 0.18f, 0.04f, 1.0f},
        {2, false, {0.8536f, 0.8272f, 0.9152f, 0.74f}, 0.28f, 0.08f, 1.0f},
        {2, true, {0.8536f, 0.8272f, 0.9152f, 0.74f}, 0.28f, 0.08f, 0.25f},
        {0, true, {1.0f, 1.0f, 1.0f, 0.8f}, 0.0f, 0.0f, 0.25f},
    };
    for (const Case& c : cases) {
        camera::Lighting l;
        // Set to something other than 0 beforehand, so the check below proves that light_map_look
        // resets it. Pausing changes nothing but the saturation, which drops to 0.25 on each level
        // tried.
        l.light_steps = 3.0f;
        light_map_look(c.effects, c.paused, l);
        for (size_t k = 0; k < 4; ++k) EXPECT_NEAR(l.ambient[k], c.ambient[k], 1e-4f);
        EXPECT_FLOAT_EQ(l.vignette, c.vignette);
        EXPECT_FLOAT_EQ(l.haze, c.haze);
        EXPECT_FLOAT_EQ(l.saturation, c.saturation);
        EXPECT_FLOAT_EQ(l.light_steps, 0.0f);
    }
}

// An emptied arena with two miners side by side in cells 2 and 3 of row 2. Fires, dynamite and map
// cells are cleared so that each light a test finds comes from something the test placed.
struct LightsFixture : ::testing::Test {
    LightsFixture() : game(match_of(core::Mode::Classic, 2)) {
        std::fill(game.flames.begin(), game.flames.end(), core::Flame{});
        std::fill(game.cells.begin(), game.cells.end(), core::Cell::floor());
        game.dynamite.clear();
        for (size_t i = 0; i < game.players.size(); ++i) {
            game.players[i].x = static_cast<int32_t>(2 + i) * 256 + 128;
            game.players[i].y = 2 * 256 + 128;
        }
        interp.alpha = 1.0f;
    }
    std::vector<camera::Light> lights(uint8_t effects, float t = 0.0f) {
        std::vector<camera::Light> out;
        dynamic_lights(game, interp, view, effects, t, out);
        return out;
    }
    core::GameState game;
    session::Interp interp;
    camera::View view;
};

TEST_F(LightsFixture, LampsOnHighOnly) {
    EXPECT_TRUE(lights(0).empty());
    EXPECT_TRUE(lights(1).empty());
    const auto high = lights(2);
    ASSERT_EQ(high.size(), 2u);
    EXPECT_FLOAT_EQ(high[0].x, 2.0f * 16.0f + 8.0f);
    // The lamp hangs 10 pixels above the miner's drawn position: -40 - 4 + 10 = -34.
    EXPECT_FLOAT_EQ(high[0].y, -(2.0f * 16.0f + 8.0f) - 4.0f + 10.0f);
    EXPECT_FLOAT_EQ(high[0].intensity, 0.35f);
    EXPECT_FLOAT_EQ(high[0].radius, 36.0f);
    // A window of a larger arena drops the lamp of a player one cell outside it.
    view.fit_exact = true;
    // A scroll of 48 pixels is 3 cells, so player 1 in cell 3 is just inside the window and keeps
    // his lamp.
    view.scroll = {48.0f, 0.0f};  // cells 3 to 7: player 0 stands one cell to the left
    view.cols = 5;
    view.rows = 5;
    EXPECT_EQ(lights(2).size(), 1u);
}

// Results are checked by index, so the order matters: flames first, then dynamite, then map cells,
// then respawn points. At effects level 1 there are no lamps, so the seven lights are two fires,
// one stick, three cells and one respawn.
TEST_F(LightsFixture, FiresDynamiteCellsAndRespawns) {
    const float g = 0.96f;  // the fire flicker at t = 0
    game.flames[core::cell_index(4, 4, game.width)].burn = 6;
    game.flames[core::cell_index(6, 4, game.width)].burn = 20;
    game.flames[core::cell_index(6, 4, game.width)].shape = 0x10;
    core::Dynamite remote = stick(100);
    remote.remote = 1;
    game.dynamite.push_back(remote);
    game.cells[core::cell_index(1, 1, game.width)] = core::Cell::item(core::ItemKind{0});
    game.cells[core::cell_index(1, 2, game.width)] = core::Cell::gold(3);
    game.cells[core::cell_index(1, 3, game.width)] = core::Cell::vein_crate(3);
    game.players[1].alive = false;
    game.players[1].respawn_cell = core::CellXY{9, 9};
    game.tick = 0;
    auto l = lights(1);
    ASSERT_EQ(l.size(), 7u);
    // The fire's fade and the level factor multiply: 0.5 * 0.4 * 0.45 = 0.09. The centre with 20
    // ticks left is not dimmed and keeps 0.45.
    EXPECT_FLOAT_EQ(l[0].intensity, 0.5f * 0.4f * 0.45f);  // a fire arm with 6 ticks left
    EXPECT_FLOAT_EQ(l[0].radius, 26.0f * g);
    EXPECT_FLOAT_EQ(l[1].intensity, 1.0f * 0.45f);  // a blast centre
    EXPECT_FLOAT_EQ(l[1].radius, 46.0f * g);
    EXPECT_FLOAT_EQ(l[2].intensity, 0.4f * 0.45f);  // the remote, bright
    EXPECT_EQ(l[2].color, (std::array<float, 3>{1.0f, 0.25f, 0.2f}));
    EXPECT_FLOAT_EQ(l[3].intensity, 0.3f * 0.45f);  // bomba glows blue
    EXPECT_EQ(l[3].color, (std::array<float, 3>{0.45f, 0.65f, 1.0f}));
    EXPECT_FLOAT_EQ(l[4].intensity, 0.25f * 0.45f);
    EXPECT_FLOAT_EQ(l[5].intensity, 0.15f * 0.45f);
    EXPECT_FLOAT_EQ(l[6].x, 9.0f * 16.0f + 8.0f);  // the respawn point
    // The remote's light blinks: bright 15 ticks, dim 30.
    for (uint32_t t : {0u, 14u, 45u}) {
        // The blink repeats every 45 ticks. Ticks 14, 15, 44 and 45 are the last and first of each
        // half, so a shift by a single tick would show.
        game.tick = t;
        EXPECT_FLOAT_EQ(lights(1)[2].intensity, 0.4f * 0.45f) << t;
    }
    for (uint32_t t : {15u, 44u}) {
        game.tick = t;
        EXPECT_FLOAT_EQ(lights(1)[2].intensity, 0.1f * 0.45f) << t;
    }
}

TEST_F(LightsFixture, ALiftedStickLightsUnlessItsHolderIsHidden) {
    core::Dynamite held = stick(100);
    held.kind = core::DynamiteKind::Held;
    // For a held stick this is the slot of the miner carrying it, here player 0; in flight the
    // same field counts the units into the current cell.
    held.variant = 0;
    game.dynamite.push_back(held);
    EXPECT_EQ(lights(1).size(), 1u);
    game.players[0].ground = core::Ground::InCage;
    game.players[0].ride.ride_a = 0;
    EXPECT_TRUE(lights(1).empty());
    // Being in the cage hides the holder's light only while he is alive, so the light comes back
    // once he is dead.
    game.players[0].alive = false;
    EXPECT_EQ(lights(1).size(), 1u);
}

TEST(MinerMarks, CelebrationRingsBagsRollers) {
    const uint16_t fogos =
        static_cast<uint16_t>(*dunavrel_protocol::cosmetic_index("comemoracao_fogos"));
    // Twelve frames at 8 a second run through the loop of six twice. The extra 0.01 s keeps each
    // sample clear of the frame border, where float rounding could pick the neighbour.
    for (int k = 0; k < 12; ++k)
        EXPECT_EQ(celebration_frame(fogos, static_cast<float>(k) / 8.0f + 0.01f),
                  9767u + static_cast<uint32_t>(k % 6));
    EXPECT_EQ(celebration_frame(104, 0.0f), 9779u);  // comemoracao_trilha, the sixth
    // An unknown row falls back to the first strip and a negative time to its first frame, so the
    // result is a valid picture.
    EXPECT_EQ(celebration_frame(300, -2.0f), 9749u);

    core::GameState classic = match_of(core::Mode::Classic, 8);
    expect_color(ring_colour(classic, 0), er::LinearColor::srgb(0.84f, 0.25f, 0.25f, 0.85f));
    expect_color(ring_colour(classic, 6), er::LinearColor::srgb(0.66f, 0.33f, 0.78f, 0.85f));
    core::GameState royale = match_of(core::Mode::BattleRoyale, 8);
    expect_color(ring_colour(royale, 6),
                 er::LinearColor::srgb(244.0f / 255.0f, 128.0f / 255.0f, 186.0f / 255.0f, 0.85f));
    // With teams the ring goes by team instead of slot: player 1 in team 6 gets the colour that
    // slot 6 had when playing alone. std::get requires the battle royale state, which the mode
    // passed to match_of provides.
    std::get<core::BattleRoyaleState>(royale.mode_state).br_team_size = 2;
    royale.players[1].team = 6;
    expect_color(ring_colour(royale, 1),
                 er::LinearColor::srgb(244.0f / 255.0f, 128.0f / 255.0f, 186.0f / 255.0f, 0.85f));

    // The bag grows at 5 and again at 10. From 10 on it also glints, bright at tick 0 and plain at
    // tick 8, while 9 stays white.
    EXPECT_EQ(bag_picture(1), 91u);
    EXPECT_EQ(bag_picture(4), 91u);
    EXPECT_EQ(bag_picture(5), 92u);
    EXPECT_EQ(bag_picture(9), 92u);
    EXPECT_EQ(bag_picture(10), 93u);
    expect_color(bag_colour(9, 0), er::LinearColor::white());
    expect_color(bag_colour(10, 0), er::LinearColor::srgb(1.4f, 1.25f, 0.8f));
    expect_color(bag_colour(10, 8), er::LinearColor::white());

    // Tick 7 lies in the visible half of the blink, so the icon is hidden here because no time is
    // left, not because of the blink.
    EXPECT_FALSE(roller_icon_shown(0, 7));
    for (uint32_t t = 0; t < 24; ++t) {
        EXPECT_TRUE(roller_icon_shown(120, t));
        EXPECT_TRUE(roller_icon_shown(480, t));
        // Below 120 ticks left the icon blinks, six ticks off and six on. The 24 ticks cover two
        // full blinks.
        EXPECT_EQ(roller_icon_shown(119, t), (t / 6) % 2 == 1) << t;
    }
}

// A stick threatens the miner when it lies in his row or column at most two cells away, has 48
// ticks or fewer left and is not a remote. The cases stand on both sides of each limit: 48 and 49
// ticks, two and three cells.
TEST(Moods, DangerInLineWithinTwoCells) {
    core::GameState game = match_of(core::Mode::Classic, 1);
    game.dynamite.clear();
    core::PlayerState& p = game.players[0];
    p.x = 5 * 256 + 128;
    p.y = 5 * 256 + 128;
    struct Case {
        const char* name;
        int32_t dc, dr;
        uint16_t fuse;
        bool remote, danger;
    } cases[] = {
        {"two above, 48 left", 0, -2, 48, false, true},
        {"two above, 49 left", 0, -2, 49, false, false},
        {"three above", 0, -3, 10, false, false},
        {"on the cell", 0, 0, 1, false, true},
        {"two to the right", 2, 0, 30, false, true},
        {"a diagonal", 1, 1, 10, false, false},
        {"remote", 0, 1, 10, true, false},
    };
    for (const Case& c : cases) {
        core::Dynamite d = stick(c.fuse);
        d.x = (5 + c.dc) * 256 + 128;
        d.y = (5 + c.dr) * 256 + 128;
        d.remote = c.remote;
        game.dynamite = {d};
        EXPECT_EQ(in_danger(game, p), c.danger) << c.name;
    }
    core::GameState gold = match_of(core::Mode::GoldRush, 1);
    gold.dynamite.clear();
    gold.players[0] = p;
    // The miner stands in cell (5, 5) and there is no dynamite, so the danger can come only from
    // the announced cave-in.
    std::get<core::GoldRushState>(gold.mode_state).cave_in_targets = {core::CellXY{5, 5}};
    EXPECT_TRUE(in_danger(gold, gold.players[0]));
}

TEST(Moods, FootstepPuffsBehindTheFeet) {
    // The scatter is worked out from the arguments, so the same tick, slot and place give the same
    // puff again, while another tick or slot gives a different one.
    const FootstepPuff a = footstep_puff(100, 0, 40.0f, -60.0f, 3);
    const FootstepPuff b = footstep_puff(100, 0, 40.0f, -60.0f, 3);
    EXPECT_EQ(a.pos, b.pos);
    EXPECT_NE(footstep_puff(101, 0, 40.0f, -60.0f, 3).pos, a.pos);
    EXPECT_NE(footstep_puff(100, 1, 40.0f, -60.0f, 3).pos, a.pos);
    // Facing right the puff starts behind (left of) the feet and drifts back.
    EXPECT_LT(a.pos[0], 40.0f + 1.5f - 1.5f);
    EXPECT_LT(a.vel[0], 0.0f);
    // The feet are 4 pixels below the given y, at -64, and the puff starts between 0.5 and 2
    // pixels above them.
    EXPECT_GE(a.pos[1], -64.0f + 0.5f);
    EXPECT_LE(a.pos[1], -64.0f + 2.0f);
    EXPECT_GE(a.life, 0.18f);
    EXPECT_LT(a.life, 0.28f);
}

}  // namespace
}  // namespace dunavrel_client::render
