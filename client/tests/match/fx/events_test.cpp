// Scripted event frames through the two event systems: the bursts of each event, the budget,
// the shake and the punch; then the callouts, the explosion chain and the screen flash.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "client/src/base/assets/assets.hpp"
#include "client/src/base/common/common.hpp"
#include "client/src/base/settings/settings.hpp"
#include "client/src/match/camera/camera.hpp"
#include "client/src/match/fx/fx.hpp"
#include "client/src/match/session/session.hpp"
#include "client/tests/match/fx/fx_rig.hpp"
#include "core/src/state/game_map.hpp"
#include "core/src/state/grid_queries.hpp"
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
using core::EventKind;
using core::GameEvent;
using engine::transform::Transform;

// Feeds scripted events to the two effect systems and checks what they leave in the world:
// particles, the callout sprite, the camera's shake and punch, and the screen flash. The fixture
// runs the systems by hand instead of updating the app, so time, effects level and particle load
// are exactly what a test sets. The callout track, the shake and the flash level live in resources
// and carry over from one frame to the next, so a test either relies on that or resets them.
// Expected positions follow from the cell or the player, and random ones from repeating the same
// draws.
constexpr float FAR = -9999.0f;

struct FxEvents : ::testing::Test {
    // Four players in a running Classic match. The state starts in the match, so no transition is
    // needed, and the effects' inputs are in place before the first system runs.
    FxEvents() {
        app.add_plugins<&engine::headless_plugins, &plugin>();
        app.init_state(AppState::InMatch);
        engine::World& w = world();
        testing::add_effects_inputs(w);
        core::MatchSetup setup;
        setup.mode = core::Mode::Classic;
        setup.players = 4;
        core::GameState game = core::new_game(setup, 5);
        game.phase = core::MatchPhase::playing();
        // The tick goes into the seed of the draws and nothing here advances it, so each frame of
        // a test starts from the same seeds.
        game.tick = 321;
        w.insert_resource(session::Match{game, {0}});
    }
    engine::World& world() { return app.world(); }
    core::GameState& game() { return world().resource_mut<session::Match>().bypass().game; }
    // Takes the level as a number: 0 is off, 1 Low and 2 High. The cast checks nothing, so keep to
    // these three.
    void effects(uint8_t e) {
        world().resource_mut<settings::Settings>()->effects =
            static_cast<settings::EffectsLevel>(e);
    }
    void flashes(bool on) { world().resource_mut<settings::Settings>()->flashes = on; }
    // Fills the particle budget with n particles that count as live but sit at FAR, where fresh()
    // leaves them out. Call it before frame(), since the budget is judged while the events are
    // handled.
    void live(size_t n) {
        for (size_t i = 0; i < n; ++i) {
            Particle p;
            p.pos = {FAR, FAR};
            p.life = 100.0f;
            world().spawn(engine::render::Sprite{}, Transform{}, p);
        }
    }
    // Sets the absolute time only. The length of a frame is set apart by delta(), and neither
    // moves on its own, so two frames without a call between them happen at the same moment.
    void at(float seconds) {
        world().resource_mut<engine::RealTime>()->elapsed =
            std::chrono::duration_cast<engine::Duration>(std::chrono::duration<double>(seconds));
    }
    void delta(float seconds) {
        world().resource_mut<engine::RealTime>()->delta =
            std::chrono::duration_cast<engine::Duration>(std::chrono::duration<double>(seconds));
    }
    // Runs both systems once over the same events, the callouts first. The events stay in the
    // resource until the next call replaces them. A failed assertion here leaves only this
    // function, not the calling test.
    void frame(std::vector<GameEvent> events) {
        world().resource_mut<session::FrameEvents>()->events = std::move(events);
        ASSERT_TRUE(world().run_system_cached<&spawn_callouts>().has_value());
        ASSERT_TRUE(world().run_system_cached<&spawn_event_effects>().has_value());
    }
    std::vector<Particle> fresh() {
        std::vector<Particle> made;
        world().query<const Particle>().each([&](const Particle& p) {
            // An exact comparison is enough, as the fillers get this very constant and neither
            // system that runs here moves them.
            if (p.pos.x != FAR) made.push_back(p);
        });
        return made;
    }
    // Copies of the components, so they stay readable after the entities are changed or removed.
    struct Shown {
        Callout callout;
        engine::render::Sprite sprite;
        Transform transform;
    };
    // In the order of the query; the chain test takes the last entry for the newest callout.
    std::vector<Shown> callouts() {
        std::vector<Shown> all;
        world().query<const Callout, const engine::render::Sprite, const Transform>().each(
            [&](const Callout& c, const engine::render::Sprite& s, const Transform& t) {
                all.push_back({c, s, t});
            });
        return all;
    }
    // Compares picture and atlas alone, as colour and scale change during a callout's life.
    bool shows(const engine::render::Sprite& s, uint64_t index) {
        const auto want = assets::atlas_sprite(world().resource<assets::GameAssets>(), index);
        return s.image == want.image && s.atlas == want.atlas;
    }
    // Turns a player's position into world units: 256 steps of the game make one cell of 16 units,
    // y is negated because the world's y points up, and the point lies 4 lower. A positive dy
    // moves it up.
    Vec2 player_at(uint8_t slot, float dy) {
        const auto& p = game().players[slot];
        return {static_cast<float>(p.x) / 16.0f, -static_cast<float>(p.y) / 16.0f - 4.0f + dy};
    }
    engine::App app;
};

// One frame's script and its outcome. The first particle stands for its burst, and its place is
// looked at only when something was spawned. A first colour with alpha 0 means that the colour is
// not checked, as for the confetti.
struct EventRow {
    std::string name;
    uint8_t effects;
    size_t live;
    std::vector<GameEvent> events;
    size_t particles;
    Vec2 first_pos;
    Color first_colour;
    float trauma;
    float punch;
};

constexpr Color FIRE{3.2f, 2.2f, 1.0f, 1.0f};
constexpr Color DUST{0.62f, 0.5f, 0.4f, 0.8f};

TEST_F(FxEvents, EachEventBurstsShakesAndPunchesAsItsRowSays) {
    // Taken once before the rows, since nothing in the loop moves the players.
    const Vec2 p0 = player_at(0, 0.0f);
    const auto cell = [](EventKind k, int32_t x, int32_t y) { return GameEvent::at(k, x, y); };
    // Cell (5, 5): centre (88, -88), ground line -96.
    const std::vector<EventRow> rows = {
        {"a placed bomb throws dust",
         2,
         0,
         {cell(EventKind::BombPlaced, 3, 4)},
         4,
         {56, -76},
         DUST,
         0,
         0},
        {"a kick at Low throws fewer puffs",
         1,
         0,
         {cell(EventKind::BombKicked, 3, 4)},
         3,
         {56, -76},
         DUST,
         0.05f,
         0},
        {"a landing shakes",
         2,
         0,
         {cell(EventKind::BombLanded, 5, 5)},
         6,
         {88, -92},
         DUST,
         0.06f,
         0},
        {"a blast at High: sparks, flash, smoke",
         2,
         0,
         {cell(EventKind::Explosion, 5, 5)},
         20,
         {88, -88},
         FIRE,
         0.19f,
         0},
        {"a blast at Low", 1, 0, {cell(EventKind::Explosion, 5, 5)}, 7, {88, -88}, FIRE, 0.19f, 0},
        {"a blast at 700 live spawns nothing but still shakes",
         2,
         700,
         {cell(EventKind::Explosion, 5, 5)},
         0,
         {},
         {},
         0.19f,
         0},
        {"a blast with one unit of room: one spark, no flash",
         2,
         699,
         {cell(EventKind::Explosion, 5, 5)},
         1,
         {88, -88},
         FIRE,
         0.19f,
         0},
        {"a blast with effects off still shakes",
         0,
         0,
         {cell(EventKind::Explosion, 5, 5)},
         0,
         {},
         {},
         0.19f,
         0},
        {"a blast off screen does nothing",
         2,
         0,
         {cell(EventKind::Explosion, 16, 5)},
         0,
         {},
         {},
         0.0f,
         0},
        {"two blasts shake once, by their number",
         2,
         0,
         {cell(EventKind::Explosion, 5, 5), cell(EventKind::Explosion, 6, 5)},
         40,
         {88, -88},
         FIRE,
         0.24f,
         0.030f},
        {"a broken block: chips, dust, smoke",
         2,
         0,
         {cell(EventKind::BlockDestroyed, 5, 5)},
         13,
         {88, -84},
         {1, 1, 1, 1},
         0,
         0},
        {"a knock-out: sparks, flash, smoke",
         2,
         0,
         {GameEvent::player_died(0, {})},
         21,
         {p0.x, p0.y + 10},
         {3, 3, 3, 1},
         0.2f,
         0},
        {"a respawn with one unit of room shows the glow only",
         2,
         699,
         {GameEvent::of_player(EventKind::PlayerRespawned, 0)},
         1,
         {p0.x, p0.y + 10},
         {1.0f, 0.95f, 0.7f, 0.45f},
         0,
         0},
        {"a multi-kill at Low punches", 1, 0, {GameEvent::multi_kill(0, 3)}, 0, {}, {}, 0, 0.038f},
        {"a multi-kill with effects off does not punch",
         0,
         0,
         {GameEvent::multi_kill(0, 3)},
         0,
         {},
         {},
         0,
         0},
        {"a cave-in at Low", 1, 0, {cell(EventKind::CaveIn, 5, 5)}, 9, {88, -94}, DUST, 0.3f, 0},
        {"a round won at Low: confetti over the winner",
         1,
         0,
         {GameEvent::round_over(core::OptSlot::some(0))},
         14,
         {p0.x, p0.y + 24},
         {0, 0, 0, 0},
         0,
         0},
        {"a drawn round: no confetti",
         2,
         0,
         {GameEvent::round_over(core::OptSlot::none())},
         0,
         {},
         {},
         0,
         0},
        {"a lit barrel: sparks and a flash",
         2,
         0,
         {cell(EventKind::BarrelLit, 5, 5)},
         11,
         {89, -77},
         FIRE,
         0,
         0},
        {"a wetted bomb: droplets",
         2,
         0,
         {cell(EventKind::BombWetted, 5, 5)},
         6,
         {88, -88},
         {0.75f, 0.9f, 1.1f, 0.9f},
         0,
         0},
        {"an eruption off a vent still shakes",
         2,
         0,
         {cell(EventKind::VentErupted, 5, 5)},
         0,
         {},
         {},
         0.04f,
         0},
        {"reversed belts at Low",
         1,
         0,
         {cell(EventKind::BeltsReversed, 5, 5)},
         5,
         {88, -84},
         FIRE,
         0.06f,
         0},
        {"a trolley event without trolleys does nothing",
         2,
         0,
         {GameEvent::trolley_departs(0)},
         0,
         {},
         {},
         0,
         0},
    };
    for (const EventRow& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row starts from an empty world, a still camera and a fresh track; otherwise shake
        // and chain would carry over from the row before. The entities are gathered first and
        // removed afterwards, so the world does not change under the running query.
        std::vector<engine::Entity> gone;
        world().query<const Particle>().each(
            [&](engine::Entity e, const Particle&) { gone.push_back(e); });
        for (engine::Entity e : gone) world().despawn(e);
        *world().resource_mut<camera::ScreenShake>() = camera::ScreenShake{0.0f, 1.0f};
        *world().resource_mut<camera::CameraPunch>() = camera::CameraPunch{};
        *world().resource_mut<CalloutTrack>() = CalloutTrack{};
        effects(row.effects);
        // Set up before the frame, so that these particles use up the budget the burst asks for.
        live(row.live);
        frame(row.events);
        const std::vector<Particle> made = fresh();
        EXPECT_EQ(made.size(), row.particles);
        // Colour is compared only where the row names one; the place is checked either way.
        if (!made.empty() && row.first_colour.a != 0.0f) {
            EXPECT_NEAR(made[0].pos.x, row.first_pos.x, 1e-4f);
            EXPECT_NEAR(made[0].pos.y, row.first_pos.y, 1e-4f);
            EXPECT_EQ(made[0].color_from, row.first_colour);
        } else if (!made.empty()) {
            EXPECT_NEAR(made[0].pos.x, row.first_pos.x, 1e-4f);
            EXPECT_NEAR(made[0].pos.y, row.first_pos.y, 1e-4f);
        }
        EXPECT_NEAR(world().resource<camera::ScreenShake>().trauma, row.trauma, 1e-5f);
        EXPECT_NEAR(world().resource<camera::CameraPunch>().value, row.punch, 1e-5f);
    }
}

TEST_F(FxEvents, ACollapseBurstsOnTheNonWallCellsOfItsBlock) {
    effects(2);
    // Here (1, 1) names a block of cells, not one cell. The count is taken from the map itself, so
    // it holds for whatever walls the block has.
    const auto cells = core::non_wall_cells(core::game_map_def(game()), 1, 1);
    // An empty list would let the count below pass with only the 4 extra particles.
    ASSERT_FALSE(cells.empty());
    frame({GameEvent::at(EventKind::Collapse, 1, 1)});
    // Eight particles for each open cell and 4 more for the collapse as a whole.
    EXPECT_EQ(fresh().size(), 8 * cells.size() + 4);
    EXPECT_NEAR(world().resource<camera::ScreenShake>().trauma, 0.35f, 1e-6f);
}

TEST_F(FxEvents, TheTwoSystemsDrawFromDifferentSeeds) {
    effects(2);
    // The same burst through each table: dust 4 of a placed bomb and of closing cages.
    frame({GameEvent::at(EventKind::BombPlaced, 5, 5), GameEvent::at(EventKind::CageClosed, 5, 5)});
    const auto made = fresh();
    ASSERT_EQ(made.size(), 8u);
    // Each event throws four puffs, so entries 0 and 4 are the first of each burst. With one
    // shared seed both would start on the same draws and fly alike.
    EXPECT_NE(made[0].vel, made[4].vel);
}

// The one callout a frame, by priority.
TEST_F(FxEvents, TheHighestOfferOfAFrameIsTheCallout) {
    struct Case {
        const char* name;
        std::vector<GameEvent> events;
        uint64_t sprite;
    };
    // The order shown here, from the top: multi-kill, revive, knock-out. A kick yields to a stun
    // and does not displace a knock-out. The first pair runs in both orders, which shows that rank
    // decides and not position. Between a stun and a broken helmet, which rank the same, the
    // earlier event keeps its place.
    const std::vector<Case> cases = {
        {"a revive beats a knock-out",
         {GameEvent::player_died(0, {}), GameEvent::player_revived(1, 0)},
         assets::CALLOUTS[5]},
        {"also when it comes first",
         {GameEvent::player_revived(1, 0), GameEvent::player_died(0, {})},
         assets::CALLOUTS[5]},
        {"a kick never replaces",
         {GameEvent::player_died(0, {}), GameEvent::at(EventKind::BombKicked, 5, 5)},
         assets::CALLOUTS[6]},
        {"a stun replaces a kick",
         {GameEvent::at(EventKind::BombKicked, 5, 5),
          GameEvent::of_player(EventKind::PlayerStunned, 0)},
         assets::CALLOUTS[0]},
        {"of equal offers the first stays",
         {GameEvent::of_player(EventKind::PlayerStunned, 1),
          GameEvent::of_player(EventKind::HelmetBroken, 0)},
         assets::CALLOUTS[0]},
        {"a multi-kill beats everything",
         {GameEvent::multi_kill(2, 2), GameEvent::player_revived(1, 0)},
         assets::CALLOUTS[2]},
    };
    effects(2);
    float now = 10.0f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<engine::Entity> old;
        world().query<const Callout>().each(
            [&](engine::Entity e, const Callout&) { old.push_back(e); });
        for (engine::Entity e : old) world().despawn(e);
        // The track is not reset between cases, so each runs a full second after the last; a
        // callout shown too recently could otherwise hold back the next.
        now += 1.0f;
        at(now);
        frame(c.events);
        const auto shown = callouts();
        // One callout even though each frame makes two offers.
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_TRUE(shows(shown[0].sprite, c.sprite));
        // The time is recorded when a callout is shown, and later frames measure their spacing
        // from it.
        EXPECT_EQ(world().resource<CalloutTrack>().last_shown, now);
    }
}

// Three reasons for no callout: a player outside the list of four, effects turned off, and a kick
// below High. Nothing is shown at any point, so the empty results cannot come from the spacing
// after an earlier callout.
TEST_F(FxEvents, OffersNeedTheirPlayerInViewAndALevel) {
    effects(2);
    at(5.0f);
    frame({GameEvent::player_died(9, {})});  // no such player
    EXPECT_TRUE(callouts().empty());
    effects(0);
    frame({GameEvent::player_revived(0, 1), GameEvent::multi_kill(0, 2)});
    EXPECT_TRUE(callouts().empty());
    effects(1);
    frame({GameEvent::at(EventKind::BombKicked, 5, 5)});  // kicks only at High
    EXPECT_TRUE(callouts().empty());
}

// Each blast prolongs the chain to 0.45 s after itself, and a blast within that window raises the
// count. The callouts are never animated here, so they stay alive and the number of them rises
// only when a new one is shown.
TEST_F(FxEvents, ChainsOfTwoThreeAndFourKeepTheirSpacing) {
    effects(2);
    const auto blast = [] { return GameEvent::at(EventKind::Explosion, 5, 5); };
    struct Step {
        float at;
        uint32_t chain;
        size_t callouts;  // alive after the frame
        uint64_t newest;  // the picture of the last one spawned
        float punch;
    };
    // 1.0: a lone blast, shown (nothing since 0.85 s). 1.2: a chain of 2 too soon after it,
    // dropped. 1.5: 3, shown. 1.6: 4, shown at once although 0.1 s after the last.
    const std::vector<Step> steps = {
        {1.0f, 1, 1, assets::CALLOUTS[1], 0.0f},
        {1.2f, 2, 1, assets::CALLOUTS[1], 0.030f},
        {1.5f, 3, 2, assets::CALLOUTS[4], 0.038f},
        {1.6f, 4, 3, assets::CALLOUTS[2], 0.040f},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.at);
        at(s.at);
        frame({blast()});
        // The chain counts on even when its callout is dropped for coming too soon, as at 1.2;
        // otherwise the blast at 1.5 would be the second and not the third.
        EXPECT_EQ(world().resource<CalloutTrack>().chain, s.chain);
        EXPECT_NEAR(world().resource<CalloutTrack>().chain_until, s.at + 0.45f, 1e-5f);
        const auto shown = callouts();
        ASSERT_EQ(shown.size(), s.callouts);
        EXPECT_TRUE(shows(shown.back().sprite, s.newest));
        // The punch is not summed: at 1.5 it reads 0.038, not 0.030 + 0.038. Nothing lets it decay
        // between these frames either.
        EXPECT_NEAR(world().resource<camera::CameraPunch>().value, s.punch, 1e-5f);
    }
    // A blast after the window starts a new chain.
    at(2.2f);
    // The blast at 1.6 kept the chain open until 2.05, so 2.2 is outside the window and counting
    // starts again at 1.
    frame({blast()});
    EXPECT_EQ(world().resource<CalloutTrack>().chain, 1u);
}

TEST_F(FxEvents, ThreeBlastsInOneFrameMakeOneChainCallout) {
    effects(1);
    at(3.0f);
    frame({GameEvent::at(EventKind::Explosion, 5, 5), GameEvent::at(EventKind::Explosion, 6, 5),
           GameEvent::at(EventKind::Explosion, 7, 5)});
    // Blasts of one frame count one by one, so a chain of 3 needs no earlier frame. Its picture is
    // the one that a chain of 3 spread over several frames gets.
    EXPECT_EQ(world().resource<CalloutTrack>().chain, 3u);
    const auto shown = callouts();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(shows(shown[0].sprite, assets::CALLOUTS[4]));
    // Over the last blast's cell, 14 units up.
    EXPECT_EQ(shown[0].callout.x, 120.0f);
    EXPECT_EQ(shown[0].callout.y, -88.0f + 14.0f);
}

// Rebuilds the system's random sequence outside it. Any added, removed or reordered draw in the
// knock-out's bursts changes the tilt and fails this test, so the count below has to follow such a
// change.
TEST_F(FxEvents, TheTiltIsTheFramesNextDraw) {
    effects(2);
    at(4.0f);
    frame({GameEvent::player_died(0, {})});
    const auto shown = callouts();
    ASSERT_EQ(shown.size(), 1u);
    // The knock-out takes 16 sparks x 4 draws and 4 puffs x 5 draws before the tilt's.
    uint32_t rng = fx_seed(game().tick, 0x9e3779b1u);
    // Skips 64 + 20 = 84 draws. The count assumes High and an empty budget, where the sparks and
    // puffs are spawned in full.
    for (int k = 0; k < 16 * 4 + 4 * 5; ++k) xorshift32(rng);
    // Maps a unit draw to a tilt around zero: 0 gives -0.14, 0.5 gives none.
    const float tilt = unit_draw(rng) * 0.28f - 0.14f;
    // Exact equality holds because the same arithmetic runs on the same draw.
    EXPECT_EQ(shown[0].callout.tilt, tilt);
    EXPECT_EQ(shown[0].transform.rotation, tilt);
    // The pop curve's value at age 0, so the callout is small from its first frame and does not
    // flash up at full size.
    EXPECT_EQ(shown[0].transform.scale.x, 0.2f);
    EXPECT_EQ(shown[0].transform.translation.z, 26.5f);
    // A knock-out's callout starts 22 above the player's point.
    const Vec2 p = player_at(0, 22.0f);
    EXPECT_EQ(shown[0].callout.x, p.x);
    EXPECT_EQ(shown[0].callout.y, p.y);
}

TEST_F(FxEvents, CalloutsPopRiseTiltBackAndFade) {
    // The curve starts at 0.2, passes 1 on the way, and is back at exactly 1 by 0.22, where it is
    // expected to stay.
    EXPECT_FLOAT_EQ(callout_pop(0.0f), 0.2f);
    EXPECT_FLOAT_EQ(callout_pop(0.22f), 1.0f);
    EXPECT_GT(callout_pop(0.16f), 1.0f);  // the overshoot
    EXPECT_FLOAT_EQ(callout_pop(0.8f), 1.0f);

    effects(2);
    at(4.0f);
    frame({GameEvent::player_died(0, {})});
    ASSERT_EQ(callouts().size(), 1u);
    // Keeps the starting height and tilt, as the checks below are relative to them.
    const Callout born = callouts()[0].callout;
    struct Step {
        float age;
        float rise;
        float alpha;
    };
    // Ten frames of 0.034 s make an age of 0.34 s, half of the life of 0.68 s. By then the callout
    // has risen 7.5 and lost a fifth of its tilt, and it is still opaque.
    delta(0.034f);  // ten frames to t = 0.5
    for (int k = 0; k < 10; ++k) ASSERT_TRUE(world().run_system_cached<&animate_callouts>());
    const Step half{0.34f, 7.5f, 1.0f};
    auto now = callouts();
    ASSERT_EQ(now.size(), 1u);
    EXPECT_NEAR(now[0].callout.age, half.age, 1e-5f);
    EXPECT_NEAR(now[0].transform.translation.y, born.y + half.rise, 1e-4f);
    EXPECT_EQ(now[0].sprite.color.a, half.alpha);
    EXPECT_NEAR(now[0].transform.rotation, 0.8f * born.tilt, 1e-6f);
    // A long stall still advances 0.05 s a frame.
    delta(1.0f);
    // The delta of 1 s counts as 0.05 s, so three frames bring the age from 0.34 to 0.49 s.
    // Without that limit the first would already end the callout.
    for (int k = 0; k < 3; ++k) ASSERT_TRUE(world().run_system_cached<&animate_callouts>());
    now = callouts();
    ASSERT_EQ(now.size(), 1u);
    const float t = 0.49f / 0.68f;
    // The fade fills the last 35 hundredths of the life. At 0.49 s t is about 0.72, which leaves
    // an alpha of about 0.80.
    EXPECT_NEAR(now[0].sprite.color.a, 1.0f - (t - 0.65f) / 0.35f, 1e-4f);
    // Three more frames reach 0.64 s and the fourth 0.69 s, past the end.
    for (int k = 0; k < 4; ++k) ASSERT_TRUE(world().run_system_cached<&animate_callouts>());
    EXPECT_TRUE(callouts().empty());  // gone at 0.68 s, never drawn at alpha 0
}

TEST_F(FxEvents, TheKnockOutFlashShowsAtHighAndFades) {
    effects(2);
    flashes(true);
    delta(0.05f);
    at(1.0f);
    frame({GameEvent::player_died(0, {})});
    // The full level shows on the frame of the event, although that frame already has a length of
    // 0.05 s; the fade is first seen on the next.
    EXPECT_FLOAT_EQ(world().resource<camera::Lighting>().flash[3], 0.12f);
    frame({});
    // An empty frame still runs the fade: 0.05 s take the level from 0.12 to 0.04.
    EXPECT_NEAR(world().resource<camera::Lighting>().flash[3], 0.04f, 1e-6f);
    flashes(false);
    frame({GameEvent::player_died(1, {})});
    // With flashes off the level is exactly 0, even though this frame has a knock-out of its own.
    EXPECT_EQ(world().resource<camera::Lighting>().flash[3], 0.0f);
}

TEST_F(FxEvents, LeavingTheMatchPutsTheFlashOut) {
    effects(2);
    flashes(true);
    // No time passes, so the fade cannot lower the level and only the reset can put it out.
    delta(0.0f);
    frame({GameEvent::player_died(0, {})});
    // Makes sure there is a flash to put out; without one the check after the reset would prove
    // nothing.
    ASSERT_GT(world().resource<FlashLevel>().level, 0.0f);
    ASSERT_TRUE(world().run_system_cached<&reset_fx_state>());
    EXPECT_EQ(world().resource<FlashLevel>().level, 0.0f);
    // The next match's first frame shows no flash.
    frame({});
    EXPECT_EQ(world().resource<camera::Lighting>().flash[3], 0.0f);
}

}  // namespace
}  // namespace dunavrel_client::fx
