// The campaign renderer on a headless app: the chain's order, the pools spawned once per stay in
// a campaign match, `Track` and its blend, and the enemies, stars, trapped miners and riders
// posed from known states.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "client/tests/match/render_campaign/campaign_app.hpp"
#include "core/src/campaign/program_campaign.hpp"
#include "core/src/state/units.hpp"

namespace dunavrel_client::render_campaign {
namespace {

namespace engine = dunavrel_engine;
namespace core = dunavrel_core;
namespace er = dunavrel_engine::render;
using engine::transform::Transform;
using engine::transform::Vec3;
using engine::transform::Visibility;
using test_support::CampaignApp;

// The enemy's feet at the centre of cell (c, r): the world centre lowered by 4 units.
Vec3 feet(int32_t c, int32_t r) {
    // World y falls with the row, so z grows slightly down the map and lower bodies are drawn in
    // front. Row 2 gives y = -44 and z = 10 + 44 / 8192. Tests compare this exactly, so it has to
    // follow the renderer's arithmetic.
    const float y = -static_cast<float>(16 * r + 8) - 4.0f;
    return {static_cast<float>(16 * c + 8), y, 10.0f - y / 8192.0f};
}

TEST(CampaignChain, RunsTheTwentyFourStepsInOrderAfterTheCameraFollow) {
    engine::App app;
    app.add_plugins<&engine::headless_plugins, &plugin>();
    app.init_state(common::AppState::Menu);
    // The order is read after one update.
    app.update();
    const std::vector<std::string_view> order = app.schedule(engine::Update).order();
    const std::vector<std::string_view> steps = {"spawn_campaign_sprite_pools",
                                                 "update_enemy_sprites",
                                                 "update_campaign_miners",
                                                 "update_downed_sos",
                                                 "update_wave_marks",
                                                 "update_enemy_stars",
                                                 "spawn_enemy_afterimages",
                                                 "update_boss_slots",
                                                 "update_warn_tiles",
                                                 "update_ray_tiles",
                                                 "update_grease_marks",
                                                 "update_spider_marks",
                                                 "update_foe_marks",
                                                 "update_riders",
                                                 "spawn_enemy_front_debris",
                                                 "update_campaign_rocks",
                                                 "update_campaign_marks",
                                                 "update_exit_hatch",
                                                 "update_campaign_exit_arrow",
                                                 "update_door_sparks",
                                                 "spawn_campaign_event_effects",
                                                 "update_campaign_poofs",
                                                 "update_campaign_bits",
                                                 "feed_campaign_lights"};
    // Walks the real order once and moves on only at the next expected step, so other systems may
    // stand in between but two steps out of turn stop the count. Names are matched by their ending
    // because they may carry a namespace in front. On failure `at` is the index of the step that
    // was not found.
    size_t at = 0;
    for (const std::string_view name : order)
        if (at < steps.size() && name.ends_with(steps[at])) ++at;
    EXPECT_EQ(at, steps.size()) << "the chain stops matching at "
                                << steps[std::min(at, steps.size() - 1)];
}

struct Campaign : CampaignApp {};

// Follows one app through a classic match, a campaign match, leaving and coming back, since the
// pools and the `pools_spawned` flag have to change together. A flag left set would give the
// second stay no entities, and one left unset would spawn them again.
TEST_F(Campaign, PoolsAreSpawnedOncePerStayAndNotForAnArenaMatch) {
    start(core::Mode::Classic);
    frame();
    EXPECT_EQ(count<EnemyBody>() + count<Rider>() + count<render_chefes::BossSlot>(), 0u);
    EXPECT_FALSE(world().resource<Scene>().pools_spawned);
    leave();

    start(core::Mode::Campaign);
    EXPECT_TRUE(world().resource<Scene>().pools_spawned);
    // Sums the pools by their marker components. A pool added to POOL_ENTITIES must be added here
    // too, or the comparison fails.
    const auto total = [&] {
        return count<EnemyBody>() + count<EnemyShade>() + count<EnemyStar>() + count<MinerBody>() +
               count<MinerShade>() + count<MinerBubble>() + count<MinerStar>() +
               count<DownedSos>() + count<WaveMark>() + count<DoorSpark>() + count<WarnTile>() +
               count<RayTile>() + count<GreaseTile>() + count<SlideMark>() + count<SpiderMark>() +
               count<FoeMark>() + count<Rider>() + count<Rock>() + count<Mark>() +
               count<ExitHatch>() + count<ExitArrow>() + count<render_chefes::BossSlot>();
    };
    EXPECT_EQ(total(), POOL_ENTITIES);
    // Two stars for each of the 24 enemy slots.
    EXPECT_EQ(count<EnemyStar>(), 48u);
    EXPECT_EQ(count<MinerStar>(), 16u);
    EXPECT_EQ(count<WarnTile>(), 110u);
    size_t hidden_at_origin = 0;
    // With no warning to show, the tiles must wait hidden at the origin, so that none appears in a
    // corner of the level by accident.
    world().query<const Visibility, const Transform>().with<WarnTile>().each(
        [&](const Visibility& v, const Transform& t) {
            hidden_at_origin += v == Visibility::Hidden && t.translation == Vec3{0, 0, 0};
        });
    EXPECT_EQ(hidden_at_origin, 110u);
    EXPECT_EQ(shown_count<EnemyBody>() + shown_count<MinerBody>() + shown_count<Rider>(), 0u);
    // A second frame in the same stay must not spawn the pools again.
    frame();
    EXPECT_EQ(total(), POOL_ENTITIES);

    leave();
    EXPECT_EQ(total(), 0u);
    EXPECT_FALSE(world().resource<Scene>().pools_spawned);
    start(core::Mode::Campaign);
    EXPECT_EQ(total(), POOL_ENTITIES);
}

TEST_F(Campaign, SlotKShowsTheKthEnemyAndTheRestHide) {
    start(core::Mode::Campaign);
    // Six more enemies than the 24 slots. The extra ones are simply not drawn, and must not write
    // past the pool.
    for (int i = 0; i < 30; ++i) add_enemy("toupeira", 1 + i % 10, 1 + i / 10);
    frame();
    EXPECT_EQ(shown_count<EnemyBody>(), 24u);
    EXPECT_EQ(shown_count<EnemyShade>(), 24u);
    // The last slot holds enemy 23, placed at column 1 + 23 % 10 = 4 and row 1 + 23 / 10 = 3.
    EXPECT_EQ(transform(slot<EnemyBody>(23)).translation, feet(4, 3));

    // Shrinks in two steps so that slots 2 to 4 are in use right before they must hide. This
    // catches a renderer that poses the living enemies and forgets the slots just freed.
    level().enemies.resize(5);
    frame();
    level().enemies.resize(2);
    frame();
    for (size_t k = 0; k < 5; ++k) EXPECT_EQ(shown(slot<EnemyBody>(k)), k < 2) << k;
    level().enemies.clear();
    frame();
    EXPECT_EQ(shown_count<EnemyBody>() + shown_count<EnemyShade>(), 0u);
}

TEST(CampaignTrack, KeepsTheLaterEnemyOfARepeatedSerialAndTheMinersByIndex) {
    core::MatchSetup setup;
    setup.mode = core::Mode::Campaign;
    core::GameState game = core::new_game(setup, 5);
    core::LevelState& level = std::get<core::LevelState>(game.mode_state);
    level.boss.reset();
    core::Enemy a;
    a.serial = 7;
    a.x = 100;
    // The copy keeps serial 7, which makes the duplicate. Enemies are keyed by serial, so the
    // later entry replaces the earlier one.
    core::Enemy b = a;
    b.x = 900;
    level.enemies = {a, b};
    level.miners = {core::Miner{.x = 3, .y = 4}};
    Track track;
    // A leftover from an enemy that no longer exists. The rebuild has to drop it, or the record
    // would grow and could blend a new enemy from an old place.
    track.enemies[99] = {1, 1};
    rebuild_entity_index(game, track);
    EXPECT_EQ(track.enemies.size(), 1u);
    EXPECT_EQ(track.enemies.at(7), (FixedXY{900, 0}));
    EXPECT_EQ(track.miners.at(0), (FixedXY{3, 4}));
    EXPECT_FALSE(track.boss.has_value());
    // An arena match leaves the record alone.
    setup.mode = core::Mode::Classic;
    rebuild_entity_index(core::new_game(setup, 5), track);
    EXPECT_EQ(track.enemies.size(), 1u);
}

TEST_F(Campaign, TheRecorderFillsTrackBeforeEachLocalStepOnly) {
    start(core::Mode::Campaign);
    add_enemy("rato", 3, 3);
    // One fixed step runs the recorder and then the game. The recorded place must be the one
    // before the step, because drawing blends from there to the new one.
    engine::update_by(app, engine::FIXED_TIMESTEP);
    EXPECT_EQ(track().enemies.at(1), (FixedXY{core::cell_centre(3), core::cell_centre(3)}));
    // With an online seat set, the local step no longer records. The enemy is moved by 40
    // afterwards, and the record must still hold the old place.
    world().resource_mut<session::Match>()->online = session::OnlineSeat{};
    level().enemies[0].x += 40;
    engine::update_by(app, engine::FIXED_TIMESTEP);
    EXPECT_EQ(track().enemies.at(1)[0], core::cell_centre(3));
}

TEST_F(Campaign, EnemiesBlendLessThanACellAndJumpFurther) {
    start(core::Mode::Campaign);
    core::Enemy& near = add_enemy("toupeira", 4, 4);
    add_enemy("toupeira", 6, 4);
    // Positions are in 256ths of a cell, so 128 is 8 scene units. At a blend of 0.5 the body is
    // drawn 4 units left of its place.
    track().enemies[1] = {near.x - 128, near.y};  // half a cell to the left
    // 300 is more than the 256 of a whole cell, so this enemy is drawn at its new place at once
    // instead of sliding across.
    track().enemies[2] = {core::cell_centre(6) - 300, core::cell_centre(4)};
    set_alpha(0.5f);
    frame();
    EXPECT_EQ(transform(slot<EnemyBody>(0)).translation.x, 16.0f * 4 + 8 - 4.0f);
    EXPECT_EQ(transform(slot<EnemyBody>(1)).translation.x, 16.0f * 6 + 8);
}

TEST_F(Campaign, AHitSquashesOnLowAndFlashesHdrWhiteOnlyOnHigh) {
    start(core::Mode::Campaign);
    core::Enemy& e = add_enemy("toupeira", 2, 2);
    // `hurt` counts down, and 40 is the start of the hit, when both squash and flash are at work
    // if the effects level allows them.
    e.hurt = 40;
    const engine::Entity body = slot<EnemyBody>(0);
    struct Case {
        settings::EffectsLevel effects;
        float sx, sy;
        er::LinearColor colour;
    };
    // Minimal leaves the body untouched, Low adds the squash, and High adds a tint over 1. High
    // comes last on purpose: the checks after the loop still run at that level.
    for (const Case& c :
         {Case{settings::EffectsLevel::Minimal, 1.0f, 1.0f, er::LinearColor::white()},
          Case{settings::EffectsLevel::Low, 1.16f, 0.85f, er::LinearColor::white()},
          Case{settings::EffectsLevel::High, 1.16f, 0.85f,
               er::LinearColor{1.6f, 1.6f, 1.6f, 1.0f}}}) {
        SCOPED_TRACE(static_cast<int>(c.effects));
        set_effects(c.effects);
        frame();
        EXPECT_EQ(transform(body).scale, (Vec3{c.sx, c.sy, 1.0f}));
        EXPECT_EQ(sprite(body).color, c.colour);
    }
    // Past the first 8 ticks of the hit the flash is over; past 10 the squash too.
    level().enemies[0].hurt = 32;
    frame();
    EXPECT_EQ(sprite(body).color, er::LinearColor::white());
    EXPECT_EQ(transform(body).scale, (Vec3{1.16f, 0.85f, 1.0f}));
}

TEST_F(Campaign, DazedEnemiesGetTwoStarsHalfATurnApartAndOnlyNonRatsShake) {
    start(core::Mode::Campaign);
    // All three are drawn at the same time, so the differences come from kind and state alone: the
    // rat and the first wheel are dazed, the last wheel is not.
    add_enemy("rato", 2, 2, 4).age = 10;
    add_enemy("roda", 5, 2, 4).age = 10;
    add_enemy("roda", 8, 2, 0);
    frame_at(0.0f);
    EXPECT_EQ(transform(slot<EnemyBody>(0)).translation.x, feet(2, 2).x);
    EXPECT_EQ(transform(slot<EnemyBody>(1)).translation.x, feet(5, 2).x + 1.0f);
    for (size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(shown(slot<EnemyStar>(k, 0)), k < 2) << k;
        EXPECT_EQ(shown(slot<EnemyStar>(k, 1)), k < 2) << k;
    }
    // At s = 0 the stars sit 6 units either side, 8 units over the enemy's point.
    const Vec3 s0 = transform(slot<EnemyStar>(0, 0)).translation;
    const Vec3 s1 = transform(slot<EnemyStar>(0, 1)).translation;
    // The stars are placed from the centre of the cell, not from the feet, so the 4 units feet()
    // takes off don't appear here.
    EXPECT_EQ(s0, (Vec3{16.0f * 2 + 8 + 6, -(16.0f * 2 + 8) + 8, 21.99f}));
    EXPECT_EQ(s1, (Vec3{16.0f * 2 + 8 - 6, -(16.0f * 2 + 8) + 8, 21.99f}));
    EXPECT_TRUE(shows(slot<EnemyStar>(0, 0), assets::STUN_STARS[0]));
    // The stars change picture six times a second. The extra 0.01 puts the time clearly past the
    // change, so rounding can't decide the result.
    frame_at(1.0f / 6.0f + 0.01f);
    EXPECT_TRUE(shows(slot<EnemyStar>(0, 0), assets::STUN_STARS[1]));
}

TEST_F(Campaign, ADisguisedFakeCrateWearsTheThemeCrateWithoutAShadow) {
    start(core::Mode::Campaign);
    core::Enemy& e = add_enemy("falso", 3, 5, 27);
    e.age = 100;
    frame();
    const engine::Entity body = slot<EnemyBody>(0);
    // The crate must fit its surroundings, so the expected picture comes from the level's own
    // theme and the cell, by the function the renderer's disguise has to agree with.
    EXPECT_TRUE(shows(body, fake_crate_picture(3, 5, core::level_theme(game()))));
    EXPECT_FALSE(shown(slot<EnemyShade>(0)));
    EXPECT_EQ(transform(body).scale, (Vec3{1, 1, 1}));
    EXPECT_GT(sprite(body).color.r, 1.0f);  // the warm glow
    // Out of the disguise state it becomes an ordinary enemy again, with its own picture by state
    // and with its shadow.
    level().enemies[0].state = 0;
    frame();
    EXPECT_TRUE(shows(body, campaign_sprite_frame("falso", level().enemies[0], false,
                                                  &(*core::campaign_catalog().enemies)[e.kind])
                                .sprite));
    EXPECT_TRUE(shown(slot<EnemyShade>(0)));
}

TEST_F(Campaign, HiddenStatesAndTheSoulsAbsence) {
    start(core::Mode::Campaign);
    // Read from the catalog, so the limits below follow the enemy's data if its absence is
    // changed.
    const uint16_t absence = (*core::campaign_catalog().enemies)[kind_of("alma")].ausencia;
    add_enemy("aranha", 2, 2, 12);
    add_enemy("alma", 4, 2, 19);
    struct Case {
        uint16_t r;
        bool shown;
    };
    // Shown for the first 18 ticks, absence down to absence - 17, and for the last 18, timer 18
    // down to 1. In between, and at 0, both body and shadow are hidden.
    for (const Case& c : {Case{absence, true}, Case{static_cast<uint16_t>(absence - 17), true},
                          Case{static_cast<uint16_t>(absence - 18), false}, Case{18, true},
                          Case{1, true}, Case{0, false}}) {
        level().enemies[1].timer = c.r;
        frame();
        EXPECT_EQ(shown(slot<EnemyBody>(1)), c.shown) << c.r;
        EXPECT_EQ(shown(slot<EnemyShade>(1)), c.shown) << c.r;
    }
    EXPECT_FALSE(shown(slot<EnemyBody>(0)));
    EXPECT_FALSE(shown(slot<EnemyShade>(0)));
    // Falling, the spider drops from 60 units up while its shadow stays on the floor.
    level().enemies[0].state = 13;
    // At 16 ticks left the fall is at its top. The depth of 22 replaces the usual one by row, so
    // the spider is in front of the bodies on the floor.
    level().enemies[0].timer = 16;
    frame();
    EXPECT_EQ(transform(slot<EnemyBody>(0)).translation.y, feet(2, 2).y + 60.0f);
    EXPECT_EQ(transform(slot<EnemyBody>(0)).translation.z, 22.0f);
}

TEST_F(Campaign, TrappedMinersWaitCallBreakFreeFollowAndBlinkOut) {
    start(core::Mode::Campaign);
    // At Minimal the bodies keep a scale of 1, so the table can check pictures and flips without
    // squash or hops mixed in.
    set_effects(settings::EffectsLevel::Minimal);
    core::Miner& m = add_miner(3, 3, 0, 28);
    frame_at(0.0f);
    const engine::Entity body = slot<MinerBody>(0), bubble = slot<MinerBubble>(0);
    EXPECT_TRUE(shows(body, assets::CAPTIVE_WAIT[2]));
    EXPECT_TRUE(shown(bubble));
    EXPECT_TRUE(shows(bubble, assets::CAPTIVE_BUBBLE[0]));
    // The bubble is 28 units over the feet, which are at -(16 * 3 + 8) - 4 = -60.
    EXPECT_EQ(transform(bubble).translation, (Vec3{56.0f, -60.0f + 28.0f, 22.0f}));
    frame_at(0.5f);
    EXPECT_TRUE(shows(bubble, assets::CAPTIVE_BUBBLE[1]));

    struct Case {
        std::string name;
        uint8_t state;
        uint16_t age;
        uint16_t stun;
        core::Direction heading;
        uint64_t picture;
        bool flip;
    };
    // Breaking free lasts 24 ticks, so age 23 has its last picture and 24 already stands. Standing
    // alternates every 24 ticks: 24 / 24 = 1 gives the second picture, 48 / 24 = 2 the first
    // again. Down starts at 0, up at 6 and sideways at 12, with left flipped.
    for (const Case& c : std::vector<Case>{
             {"breaking free", 1, 0, 0, core::Direction::Down, assets::CAPTIVE_FREE[0], false},
             {"free at 23", 1, 23, 0, core::Direction::Down, assets::CAPTIVE_FREE[3], false},
             {"standing down", 1, 24, 0, core::Direction::Down, assets::CAPTIVE_WALK[1], false},
             {"standing left", 1, 48, 0, core::Direction::Left, assets::CAPTIVE_WALK[12], true},
             {"standing up", 1, 48, 0, core::Direction::Up, assets::CAPTIVE_WALK[6], false},
             {"stunned", 1, 10, 5, core::Direction::Down, assets::CAPTIVE_STUN[1], false},
             {"delivered", 2, 8, 0, core::Direction::Down, assets::CAPTIVE_BLINK[1], false},
             {"delivered at 49", 2, 49, 0, core::Direction::Down, assets::CAPTIVE_BLINK[0], false},
         }) {
        SCOPED_TRACE(c.name);
        core::Miner& now = level().miners[0];
        now.state = c.state;
        now.age = c.age;
        now.stun = c.stun;
        now.heading = c.heading;
        frame_at(0.0f);
        EXPECT_TRUE(shows(body, c.picture));
        EXPECT_EQ(sprite(body).flip_x, c.flip);
        EXPECT_TRUE(shown(body));
        EXPECT_FALSE(shown(bubble));
        // The stars follow the stun counter, while the bubble belongs to state 0, which no row
        // here uses.
        EXPECT_EQ(shown(slot<MinerStar>(0, 0)), c.stun != 0);
        EXPECT_EQ(transform(body).scale, (Vec3{1, 1, 1}));
    }
    // A stunned miner shakes on even ticks and has its stars 24 units over its feet.
    level().miners[0] = core::Miner{.x = m.x, .y = m.y, .stun = 9, .age = 12, .state = 1};
    frame_at(0.0f);
    EXPECT_EQ(transform(body).translation.x, 57.0f);
    // The stars don't shake with the body: the second is at 56 - 6 = 50, not 57 - 6.
    EXPECT_EQ(transform(slot<MinerStar>(0, 1)).translation, (Vec3{50.0f, -60.0f + 24.0f, 21.99f}));
    // Walking: the stepping frames, a hop with effects on.
    set_effects(settings::EffectsLevel::Low);
    level().miners[0] = core::Miner{.x = m.x, .y = m.y, .age = 30, .state = 1};
    // A recorded place 20 to the left makes the miner count as moving. At age 30 the step is 30 /
    // 5 % 4 = 2, after the two standing pictures.
    track().miners[0] = {m.x - 20, m.y};
    frame_at(0.0f);
    EXPECT_TRUE(shows(body, assets::CAPTIVE_WALK[2 + 30 / 5 % 4]));
    EXPECT_NE(transform(body).scale.x, 1.0f);
    // Delivered for 50 ticks: gone, shadow and all.
    level().miners[0].state = 2;
    // The table above shows the body at 49, so 50 is the first tick without it.
    level().miners[0].age = 50;
    frame_at(0.0f);
    EXPECT_FALSE(shown(body));
    EXPECT_FALSE(shown(slot<MinerShade>(0)));
}

TEST_F(Campaign, RidersLoopTheirSixFramesAndShakeBeforeJumping) {
    start(core::Mode::Campaign);
    // One more stowaway than the four rider slots. In state 17 the rider is the whole picture, so
    // the enemy's own body and shadow must hide or it would be drawn twice.
    for (int i = 0; i < 5; ++i) add_enemy("clandestino", 2 + 2 * i, 3, 17);
    frame();
    EXPECT_EQ(shown_count<Rider>(), 4u);
    EXPECT_FALSE(shown(slot<EnemyBody>(0)));
    EXPECT_FALSE(shown(slot<EnemyShade>(0)));
    const engine::Entity rider = slot<Rider>(0);
    // Five ticks to a picture and six pictures: 29 / 5 = 5 is the last, 30 / 5 = 6 wraps to the
    // first, and 7 / 5 = 1 is the second. Trying 7 after 30 shows that only the age counts, not
    // the order of frames.
    for (const auto& [age, picture] : std::vector<std::pair<uint32_t, uint64_t>>{
             {0, 3217}, {4, 3217}, {25, 3222}, {29, 3222}, {30, 3217}, {7, 3218}}) {
        level().enemies[0].age = age;
        frame();
        EXPECT_TRUE(shows(rider, picture)) << age;
    }
    const float y = feet(2, 3).y;
    // The rider sits 6 units over the feet but takes its depth from them, plus 0.002 to stay just
    // in front. The factor is -1 / 8192, the same slope as in feet().
    EXPECT_EQ(transform(rider).translation,
              (Vec3{40.0f, y + 6.0f, y * -0.00012207031f + 10.0f + 0.002f}));
    // Before the jump the body shakes by one unit. An even and the following odd age are compared
    // with each other, so the check doesn't depend on where the rider stands.
    level().enemies[0].state = 18;
    level().enemies[0].age = 10;
    frame();
    const float shaking = transform(rider).translation.x;
    level().enemies[0].age = 11;
    frame();
    EXPECT_EQ(shaking, transform(rider).translation.x + 1.0f);
    // With none riding, all four hide.
    for (core::Enemy& e : level().enemies) e.state = 0;
    frame();
    EXPECT_EQ(shown_count<Rider>(), 0u);
}

}  // namespace
}  // namespace dunavrel_client::render_campaign
