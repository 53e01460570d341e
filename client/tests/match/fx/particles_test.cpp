// The particle life model step by step, the particle budget and counts, and the recipes' draws
// and budget rule.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

#include "client/src/base/assets/assets.hpp"
#include "client/src/match/fx/fx.hpp"
#include "client/src/match/fx/life.hpp"
#include "engine/src/ecs/world.hpp"

namespace dunavrel_client::fx {
namespace {

namespace engine = dunavrel_engine;

// Sets no position, speed, drag or floor, so a case that adds only one of them tests that one
// alone. The colours differ only in alpha.
Particle at_rest(float life) {
    Particle p;
    p.life = life;
    p.color_from = {1.0f, 1.0f, 1.0f, 1.0f};
    p.color_to = {1.0f, 1.0f, 1.0f, 0.0f};
    return p;
}

// One step of `dt` on a fresh particle from `start`, and the state expected after it. `pos`, `vel`
// and `accel` are compared only when `alive` is true.
struct LifeCase {
    const char* name;
    std::function<Particle()> start;
    float dt;
    bool alive;
    Vec2 pos;
    Vec2 vel;
    Vec2 accel;
};

// The order within a step shows in the numbers: accelerate, damp, move by the new velocity, then
// test the floor.
TEST(ParticleLife, OneStepMovesDampsBouncesAndEnds) {
    const std::vector<LifeCase> cases = {
        {"drag damps after the acceleration",
         [] {
             // Velocity gains -100 x 0.05 = -5 in y, giving (10, -5). Damping multiplies by 1 - 2
             // x 0.05 = 0.9, giving (9, -4.5), and the move is that times 0.05: (0.45, -0.225).
             Particle p = at_rest(1.0f);
             p.vel = {10.0f, 0.0f};
             p.accel = {0.0f, -100.0f};
             p.drag = 2.0f;
             return p;
         },
         0.05f,
         true,
         {0.45f, -0.225f},
         {9.0f, -4.5f},
         {0.0f, -100.0f}},
        {"drag above the frame's reach stops the particle",
         [] {
             // 1 - 40 x 0.05 is -1, which must be held at zero, or the drag would turn the
             // particle round. Damping comes before the move, so the position does not change
             // either.
             Particle p = at_rest(1.0f);
             p.vel = {10.0f, 10.0f};
             p.drag = 40.0f;
             return p;
         },
         0.05f,
         true,
         {0.0f, 0.0f},
         {0.0f, 0.0f},
         {0.0f, 0.0f}},
        {"a slow fall onto the floor comes to rest",
         [] {
             // The fall reaches 0.1 - 0.33 = -0.23, below the floor, so y is set to 0. The rebound
             // of 11.55 is too slow, so both speeds become zero, though x has already moved by
             // 0.05.
             Particle p = at_rest(1.0f);
             p.floor = 0.0f;
             p.pos = {2.0f, 0.1f};
             p.vel = {5.0f, -33.0f};  // 33 x 0.35 is under 12
             p.accel = {0.0f, -0.0f};
             return p;
         },
         0.01f,
         true,
         {2.05f, 0.0f},
         {0.0f, 0.0f},
         {0.0f, 0.0f}},
        {"a fast fall rebounds at 0.35 of its speed with 0.6 of its sideways speed",
         [] {
             // Gravity acts first: -40 - 3 = -43, so the rebound is 43 x 0.35 = 15.05 and not 14.
             // The sideways move uses the full 10, and only afterwards is the speed cut to 6. The
             // acceleration stays, as the particle is still in motion.
             Particle p = at_rest(1.0f);
             p.floor = 0.0f;
             p.pos = {0.0f, 0.1f};
             p.vel = {10.0f, -40.0f};
             p.accel = {0.0f, -300.0f};
             return p;
         },
         0.01f,
         true,
         {0.1f, 0.0f},
         {6.0f, 15.05f},
         {0.0f, -300.0f}},
        {"a floor above the start bounces on the first step",
         [] {
             // The particle rises only to y = 1, still under the floor at 5, so it is lifted onto
             // it. The bounce reverses even an upward speed: 100 becomes -35. The size of the
             // rebound, not its sign, is what counts against the limit of 12.
             Particle p = at_rest(1.0f);
             p.floor = 5.0f;
             p.vel = {0.0f, 100.0f};
             return p;
         },
         0.01f,
         true,
         {0.0f, 5.0f},
         {0.0f, -35.0f},
         {0.0f, 0.0f}},
        {"the life's end removes the particle",
         [] { return at_rest(0.1f); },
         0.05f + 0.05f,
         false,
         {0.0f, 0.0f},
         {0.0f, 0.0f},
         {0.0f, 0.0f}},
    };
    for (const LifeCase& c : cases) {
        SCOPED_TRACE(c.name);
        Particle p = c.start();
        const bool alive = advance_particle(p, c.dt);
        EXPECT_EQ(alive, c.alive);
        // A particle that has ended is about to be removed, so its other fields hold nothing worth
        // comparing.
        if (!alive) continue;
        EXPECT_NEAR(p.pos.x, c.pos.x, 1e-4f);
        EXPECT_NEAR(p.pos.y, c.pos.y, 1e-4f);
        EXPECT_NEAR(p.vel.x, c.vel.x, 1e-4f);
        EXPECT_NEAR(p.vel.y, c.vel.y, 1e-4f);
        // Exact, because a step either leaves the acceleration untouched or sets it to zero when
        // the particle comes to rest.
        EXPECT_EQ(p.accel, c.accel);
    }
}

// The first step lands it: the speed becomes -33, y would be -10.23, and the rebound of 11.55 is
// under 12. The twenty steps after it add one second, which keeps the age at 1.01, well inside the
// life of 2.
TEST(ParticleLife, AParticleAtRestOnTheFloorStaysThere) {
    Particle p = at_rest(2.0f);
    p.floor = -10.0f;
    p.pos = {0.0f, -9.9f};
    p.vel = {3.0f, -30.0f};
    p.accel = {0.0f, -300.0f};
    ASSERT_TRUE(advance_particle(p, 0.01f));
    for (int k = 0; k < 20; ++k) ASSERT_TRUE(advance_particle(p, 0.05f));
    // Exact equality holds because landing sets y to the floor value itself and does not approach
    // it by sums.
    EXPECT_EQ(p.pos.y, -10.0f);
    EXPECT_EQ(p.vel, (Vec2{0.0f, 0.0f}));
}

// Colour follows the square of the age's share of the life, while scale follows it linearly. At
// 0.3, red is 1 - 0.09 = 0.91 and scale is 0.2 + 0.8 x 0.3 = 0.44.
TEST(ParticleLife, TheLookEasesTheColourFadesInSnapsAndTurnsTheFlipBook) {
    Particle p;
    // A life of one second makes the age equal to its share of the life, so `t` below can be read
    // as either.
    p.life = 1.0f;
    p.color_from = {1.0f, 0.0f, 0.4f, 1.0f};
    p.color_to = {0.0f, 0.0f, 1.2f, 0.0f};
    p.scale_from = 0.2f;
    p.scale_to = 1.0f;
    // Neither coordinate is a multiple of a quarter, so the snapping shows: 1.13 x 4 = 4.52 rounds
    // to 5, giving 1.25, and -2.38 x 4 = -9.52 rounds to -10, giving -2.5.
    p.pos = {1.13f, -2.38f};
    // Three pictures from 133 share the life equally: 0.3 x 3 = 0.9 is still picture 133, 0.5 x 3
    // = 1.5 is 134, and anything past two thirds is 135.
    p.frames = Frames{133, 3};

    // `fade_in` scales alpha alone, on top of the colour ease: at t = 0.25 with a fade of 0.5,
    // alpha is 0.9375 x 0.5 = 0.46875. A fade of zero means full strength from the start and must
    // not be divided by.
    struct LookCase {
        float t;
        float fade_in;
        Color color;
        float scale;
        size_t sprite;
    };
    const std::vector<LookCase> cases = {
        {0.0f, 0.0f, {1.0f, 0.0f, 0.4f, 1.0f}, 0.2f, 133},
        {0.3f, 0.0f, {0.91f, 0.0f, 0.472f, 0.91f}, 0.44f, 133},
        {0.5f, 0.0f, {0.75f, 0.0f, 0.6f, 0.75f}, 0.6f, 134},
        {0.5f, 1.0f, {0.75f, 0.0f, 0.6f, 0.375f}, 0.6f, 134},
        {0.25f, 0.5f, {0.9375f, 0.0f, 0.45f, 0.46875f}, 0.4f, 133},
        {2.0f / 3.0f + 0.001f, 0.0f, {0.5542f, 0.0f, 0.7566f, 0.5542f}, 0.7341f, 135},
        {0.999f, 0.0f, {0.002f, 0.0f, 1.1984f, 0.002f}, 0.9992f, 135},
    };
    for (const LookCase& c : cases) {
        SCOPED_TRACE(c.t);
        p.age = c.t;
        p.fade_in = c.fade_in;
        const ParticleLook look = particle_look(p);
        EXPECT_EQ(look.x, 1.25f);
        EXPECT_EQ(look.y, -2.5f);
        EXPECT_NEAR(look.scale, c.scale, 1e-3f);
        EXPECT_NEAR(look.color.r, c.color.r, 1e-3f);
        EXPECT_NEAR(look.color.b, c.color.b, 1e-3f);
        EXPECT_NEAR(look.color.a, c.color.a, 1e-3f);
        ASSERT_TRUE(look.sprite.has_value());
        EXPECT_EQ(*look.sprite, c.sprite);
    }
    // Without a flip-book the look names no sprite at all, which is not the same as sprite 0.
    p.frames.reset();
    EXPECT_FALSE(particle_look(p).sprite.has_value());
}

TEST(ParticleLife, StepsCrossedCountTheStepStartsBetweenTwoFrames) {
    struct Case {
        float last;
        float now;
        uint32_t steps;
    };
    for (const Case c : {Case{0.0f, 0.0f, 0},
                         {0.01f, 0.08f, 0},  // inside the first step
                         {0.08f, 0.09f, 1},  // across 1/12
                         {0.5f, 0.75f, 3},   // a long frame
                         {0.09f, 0.08f, 0},  // a clock that went back
                         {-0.01f, 0.0f, 1},  // onto the start of step 0
                         {0.0f, std::numeric_limits<float>::quiet_NaN(), 0}}) {
        SCOPED_TRACE(::testing::Message() << c.last << " to " << c.now);
        EXPECT_EQ(steps_crossed(12.0f, c.last, c.now), c.steps);
    }
}

// The value is multiplied by 4, rounded and divided again: 0.125 becomes 0.5 and rounds to 1,
// giving 0.25, while 0.124 becomes 0.496 and gives 0. Halves go outward on both sides, so mirrored
// positions stay mirrored.
TEST(ParticleLife, QuarterSnappingRoundsHalvesAwayFromZero) {
    EXPECT_EQ(snap_quarter(0.125f), 0.25f);
    EXPECT_EQ(snap_quarter(-0.125f), -0.25f);
    EXPECT_EQ(snap_quarter(0.124f), 0.0f);
    EXPECT_EQ(snap_quarter(-7.4f), -7.5f);
}

TEST(ParticleBudget, CapsScalesAndCountsByLevel) {
    EXPECT_EQ(particle_cap(0), 0u);
    EXPECT_EQ(particle_cap(1), 220u);
    EXPECT_EQ(particle_cap(2), 700u);
    EXPECT_EQ(particle_room(2, 699), 1u);
    EXPECT_EQ(particle_room(2, 700), 0u);
    // More particles can be alive than the cap allows, for example after the level is lowered. 220
    // - 900 would wrap round in unsigned arithmetic, so the room is held at zero.
    EXPECT_EQ(particle_room(1, 900), 0u);
    // The scaled count rounds up: 3 x 0.35 = 1.05 gives 2. A small effect thus keeps at least one
    // particle at level 1, while level 0 gives none and level 2 the full count.
    struct CountCase {
        uint64_t k;
        uint64_t low;
    };
    // N_k at 0.35, in single precision (40 x 0.35 is exactly 14).
    for (const CountCase c : {CountCase{2, 1},
                              {3, 2},
                              {4, 2},
                              {5, 2},
                              {6, 3},
                              {7, 3},
                              {8, 3},
                              {10, 4},
                              {12, 5},
                              {14, 5},
                              {16, 6},
                              {40, 14}}) {
        SCOPED_TRACE(c.k);
        EXPECT_EQ(scaled_count(c.k, count_scale(1)), c.low);
        EXPECT_EQ(scaled_count(c.k, count_scale(2)), c.k);
        EXPECT_EQ(scaled_count(c.k, count_scale(0)), 0u);
    }
}

TEST(EffectRandom, XorshiftStepsAndDrawsInTheUnitRange) {
    // The state is advanced in place and also returned, so both are checked. The second call goes
    // on from the first one's result.
    uint32_t x = 1;
    EXPECT_EQ(xorshift32(x), 270369u);
    EXPECT_EQ(x, 270369u);
    EXPECT_EQ(xorshift32(x), 67634689u);
    uint32_t y = 0xFFFFFFFFu;
    const float u = unit_draw(y);
    EXPECT_GE(u, 0.0f);
    // The upper bound is exclusive; a draw of exactly 1 would let a recipe reach the top of a
    // half-open range.
    EXPECT_LT(u, 1.0f);
    EXPECT_EQ(fx_seed(0, 747'796'405u), 1u);
    EXPECT_EQ(fx_seed(2, 3u), 7u);
}

// The recipes against a world that only holds the spawned entities.
struct Recipes : ::testing::Test {
    // One world serves all runs of a test, so each run has to clear away its own particles.
    engine::World world;
    assets::GameAssets none{};

    // Runs `spawn` with the budget and seed; gives the particles made and the final state.
    std::pair<std::vector<Particle>, uint32_t> run(
        uint64_t budget, uint32_t seed, const std::function<void(SpawnContext&)>& spawn) {
        // Spawns are only queued here; no query sees the particles until the flush below.
        engine::Commands commands = world.commands();
        SpawnContext ctx{commands, none, budget, seed};
        spawn(ctx);
        const uint32_t rng = ctx.rng;
        world.flush();
        std::vector<Particle> made;
        world.query<const Particle>().each([&](const Particle& p) { made.push_back(p); });
        // Without this the next run would count these particles as its own. The despawns are
        // queued too, so nothing is removed while the query is still walking the entities.
        world.query<const Particle>().each(
            [&](engine::Entity e, const Particle&) { world.commands().entity(e).despawn(); });
        world.flush();
        return {made, rng};
    }
};

// A particle beyond the budget still uses up its random draws, so the generator ends in the same
// state whatever the room. Dust with 5 particles at 4 draws each always advances it 20 steps, and
// later effects look the same at any budget.
TEST_F(Recipes, TheBudgetStopsSpawningButNotDrawing) {
    struct Member {
        const char* name;
        uint32_t draws;  // per particle
        std::function<void(SpawnContext&)> spawn;
    };
    const Color c{1.0f, 1.0f, 1.0f, 1.0f};
    const std::vector<Member> members = {
        {"dust", 4, [](SpawnContext& s) { spawn_dust(s, 5, 10.0f, -20.0f, 30.0f); }},
        {"smoke", 5, [](SpawnContext& s) { spawn_smoke(s, 5, true, 10.0f, -20.0f, 6.0f); }},
        {"steam", 6, [](SpawnContext& s) { spawn_steam(s, 5, 10.0f, -20.0f, 1.0f, 0.0f, 22.0f); }},
        {"debris", 5, [](SpawnContext& s) { spawn_debris(s, 5, true, 10.0f, -20.0f, -30.0f); }},
        {"sparks", 4, [c](SpawnContext& s) { spawn_sparks(s, 5, c, 10.0f, -20.0f, 120.0f); }},
        {"droplets", 4, [](SpawnContext& s) { spawn_droplets(s, 5, 10.0f, -20.0f, -30.0f); }},
    };
    for (const Member& m : members) {
        SCOPED_TRACE(m.name);
        uint32_t expected = 12345;
        // Replays the generator on its own, so a recipe that gains or loses a draw fails here
        // until its row in the table is changed.
        for (uint32_t k = 0; k < 5 * m.draws; ++k) xorshift32(expected);
        const auto [none_made, none_rng] = run(0, 12345, m.spawn);
        const auto [two, two_rng] = run(2, 12345, m.spawn);
        const auto [all, all_rng] = run(100, 12345, m.spawn);
        EXPECT_TRUE(none_made.empty());
        EXPECT_EQ(two.size(), 2u);
        EXPECT_EQ(all.size(), 5u);
        EXPECT_EQ(none_rng, expected);
        EXPECT_EQ(two_rng, expected);
        EXPECT_EQ(all_rng, expected);
        // The first two repetitions are the ones made.
        ASSERT_GE(all.size(), 2u);
        // Skipped particles come last, so a tight budget gives the start of the full set with
        // identical values.
        EXPECT_EQ(two[0], all[0]);
        EXPECT_EQ(two[1], all[1]);
    }
}

// The seed comes back unchanged: draws are made per particle, with none taken up front.
TEST_F(Recipes, ACountOfZeroTakesNoDraws) {
    const auto [made, rng] = run(10, 99, [](SpawnContext& s) { spawn_dust(s, 0, 0, 0, 10); });
    EXPECT_TRUE(made.empty());
    EXPECT_EQ(rng, 99u);
}

// For a speed argument of 50 the speeds lie between 0.3 x 50 = 15 and 50. The small tolerance
// covers the rounding in taking the length back from x and y.
TEST_F(Recipes, DustStartsInTheUpperHalfWithinItsSpeedRange) {
    const auto [made, rng] = run(100, 7, [](SpawnContext& s) { spawn_dust(s, 40, 8, -8, 50); });
    ASSERT_EQ(made.size(), 40u);
    for (const Particle& p : made) {
        const float speed = std::hypot(p.vel.x, p.vel.y);
        EXPECT_GE(p.vel.y, 0.0f);
        EXPECT_LE(speed, 50.0f + 1e-3f);
        EXPECT_GE(speed, 15.0f - 1e-3f);
        EXPECT_EQ(p.frames, (Frames{assets::DUST[0], 3}));
        EXPECT_EQ(p.color_from, (Color{0.62f, 0.5f, 0.4f, 0.8f}));
        EXPECT_GE(p.life, 0.3f);
        EXPECT_LT(p.life, 0.6f);
    }
}

TEST_F(Recipes, DebrisKeepsToItsSetOfChips) {
    // The chip picture is only in the sprite; the set shows in the floor range and speeds.
    const auto [rock, r1] =
        run(200, 5, [](SpawnContext& s) { spawn_debris(s, 60, true, 0, 0, -16); });
    for (const Particle& p : rock) {
        ASSERT_TRUE(p.floor.has_value());
        EXPECT_LE(*p.floor, -16.0f);
        // The floor varies by less than 10 below the -16 passed in, so the chips do not all settle
        // on one line.
        EXPECT_GT(*p.floor, -26.0f);
        EXPECT_GE(p.vel.y, 40.0f);
        EXPECT_LT(p.vel.y, 110.0f);
        EXPECT_EQ(p.accel, (Vec2{0.0f, -340.0f}));
    }
    // Also makes sure that the loop above had particles to check.
    EXPECT_EQ(rock.size(), 60u);
}

// A direction of (0, 0) has no length to divide by. The exact zero in x would fail on a NaN as
// well as on any sideways drift.
TEST_F(Recipes, SteamWithoutADirectionRisesStraightUp) {
    const auto [made, rng] =
        run(100, 3, [](SpawnContext& s) { spawn_steam(s, 30, 0, 0, 0.0f, 0.0f, 110.0f); });
    ASSERT_EQ(made.size(), 30u);
    for (const Particle& p : made) {
        EXPECT_EQ(p.vel.x, 0.0f);
        EXPECT_GE(p.vel.y, 8.0f);
        EXPECT_LT(p.vel.y, 24.0f);
        EXPECT_LE(std::hypot(p.pos.x, p.pos.y), 3.0f + 1e-4f);
    }
}

}  // namespace
}  // namespace dunavrel_client::fx
