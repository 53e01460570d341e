// The campaign's one-shot effects on a headless app: what a frame's events spawn at each effects
// level and how they kick the shake, how bits and puffs move, fade, animate and leave (and how
// many may live), and the trails of charging and eating enemies, once a match tick.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "client/src/match/camera/camera.hpp"
#include "client/tests/match/render_campaign/campaign_app.hpp"
#include "core/src/campaign/level_starts.hpp"
#include "core/src/campaign/program_campaign.hpp"

namespace dunavrel_client::render_campaign {
namespace {

namespace engine = dunavrel_engine;
namespace core = dunavrel_core;
using engine::transform::Transform;
using test_support::CampaignApp;

// Adds the event list and the shake to the campaign app. A test feeds events through `frame_with`,
// then reads what they spawned from `bits`, `poofs` and `trauma`.
struct CampaignEffects : CampaignApp {
    CampaignEffects() {
        world().insert_resource(session::FrameEvents{});
        world().insert_resource(camera::ScreenShake{});
    }
    // A frame at `seconds` whose match events are `events`; the list is cleared after it.
    void frame_with(std::vector<core::GameEvent> events, float seconds = 10.0f) {
        world().resource_mut<session::FrameEvents>()->events = std::move(events);
        frame_at(seconds);
        // Without this, a later `frame_at` in the same test would present the same events again.
        world().resource_mut<session::FrameEvents>()->events.clear();
    }
    float trauma() { return world().resource<camera::ScreenShake>().trauma; }

    // Holds copies, so a test can still read them after the entities have moved or gone.
    struct Seen {
        Bit bit;
        Transform at;
        sprites::Sprite sprite;
    };
    std::vector<Seen> bits() {
        std::vector<Seen> out;
        world().query<const Bit, const Transform, const sprites::Sprite>().each(
            [&](const Bit& b, const Transform& t, const sprites::Sprite& s) {
                out.push_back({b, t, s});
            });
        // Sorted from back to front. Bits at the same depth come in no fixed order, so a test that
        // needs one sorts again or searches.
        std::sort(out.begin(), out.end(), [](const Seen& a, const Seen& b) {
            return a.at.translation.z < b.at.translation.z;
        });
        return out;
    }
    size_t poofs() { return count<Poof>(); }
    void clear_bits() {
        // The entities are collected first, so that none is despawned while the query is still
        // walking over them.
        std::vector<engine::Entity> all;
        world().query<const Bit>().each([&](engine::Entity e, const Bit&) { all.push_back(e); });
        for (const engine::Entity e : all) world().despawn(e);
    }
    // The same comparison as `shows`, but on a sprite already copied into a `Seen`, with no entity
    // needed.
    bool picture(const sprites::Sprite& s, uint64_t index) {
        const sprites::Sprite want =
            assets::atlas_sprite(world().resource<assets::GameAssets>(), index);
        return s.atlas && want.atlas && s.atlas->index == want.atlas->index &&
               s.image == want.image;
    }
    static core::GameEvent died(std::string_view id, int32_t c, int32_t r) {
        return core::GameEvent::enemy_died(c, r, kind_of(id), 0);
    }
};

TEST_F(CampaignEffects, ACloudDiesIntoAPuffAndItsDissolvingCloudAndAtLowAlsoFourChips) {
    start(core::Mode::Campaign);
    set_effects(settings::EffectsLevel::Minimal);
    frame_with({died("nuvem", 3, 2)});
    EXPECT_EQ(poofs(), 1u);
    std::vector<Seen> spawned = bits();
    // At Minimal the one bit is the dissolving cloud; the chips are left out.
    ASSERT_EQ(spawned.size(), 1u);
    EXPECT_EQ(spawned[0].bit.frames, (BitMotion{3424, 6}));
    EXPECT_FLOAT_EQ(spawned[0].bit.life, 0.55f);
    // The middle of column 3 is 3.5 * 16 = 56, and the lower edge of row 2 is -3 * 16 = -48.
    EXPECT_FLOAT_EQ(spawned[0].at.translation.x, 56.0f);
    EXPECT_NEAR(spawned[0].at.translation.y, -48.0f + 8.0f, 0.01f);  // 8 over the foot
    EXPECT_FLOAT_EQ(trauma(), 0.0f);

    leave();
    start(core::Mode::Campaign);
    set_effects(settings::EffectsLevel::Low);
    frame_with({died("nuvem", 3, 2)});
    std::vector<Seen> chips;
    // The dissolving cloud carries frames and the chips do not, which tells the two apart.
    for (const Seen& s : bits())
        if (!s.bit.frames) chips.push_back(s);
    ASSERT_EQ(chips.size(), 4u);
    // Pictures and lives repeat after three chips, so the fourth has 2652 and 0.45 again, while
    // its speed of 18.6 is its own.
    const uint64_t pictures[] = {2652, 2653, 2654, 2652};
    const float speeds[] = {16.8f, 20.4f, 24.0f, 18.6f};
    const float lives[] = {0.45f, 0.53f, 0.61f, 0.45f};
    // Launched in order; ordered back by their fan angle, which grows with i.
    std::sort(chips.begin(), chips.end(), [](const Seen& a, const Seen& b) {
        return std::atan2(a.bit.vy, a.bit.vx) < std::atan2(b.bit.vy, b.bit.vx);
    });
    // The checks below run only for a chip whose velocity was found, so this count is what makes a
    // missing chip fail the test.
    size_t matched = 0;
    for (size_t i = 0; i < 4; ++i) {
        // The chips start a quarter turn apart. Chip 0 leaves at 0.3 * 6.283 / 4 = 0.471 rad,
        // which gives vx = 16.8 * 0.891 = 14.97 and vy = 16.8 * (0.8 * 0.454 + 0.7) = 17.86. The
        // 0.7 lifts the whole fan: even chip 3, the one aimed most downward, starts almost level
        // at vy = -0.24.
        const float angle = (static_cast<float>(i) + 0.3f) * 6.2831855f / 4.0f;
        const float vx = speeds[i] * std::cos(angle),
                    vy = speeds[i] * (0.8f * std::sin(angle) + 0.7f);
        for (const Seen& s : chips)
            if (std::abs(s.bit.vx - vx) < 1e-3f && std::abs(s.bit.vy - vy) < 1e-3f) {
                ++matched;
                EXPECT_TRUE(picture(s.sprite, pictures[i])) << i;
                EXPECT_FLOAT_EQ(s.bit.life, lives[i]) << i;
                EXPECT_FLOAT_EQ(s.bit.gravity, 150.0f);
                EXPECT_EQ(s.at.translation, (engine::transform::Vec3{56.0f, -40.0f, 21.98f}));
            }
    }
    EXPECT_EQ(matched, 4u);
}

TEST_F(CampaignEffects, ShakesAddUpToOneAndOnlyTheEventsThatCallForThem) {
    start(core::Mode::Campaign);
    set_effects(settings::EffectsLevel::Minimal);
    frame_with({died("ninho", 2, 2)});
    EXPECT_FLOAT_EQ(trauma(), 0.25f);

    // Trauma carries over from frame to frame, and no time passes here to wear it down, so each
    // case starts by setting it to zero.
    world().resource_mut<camera::ScreenShake>()->trauma = 0.0f;
    // Two deaths in one frame, to show that the total stops at exactly 1.
    frame_with({core::GameEvent::unit(core::EventKind::BossDied),
                core::GameEvent::unit(core::EventKind::BossDied)});
    EXPECT_FLOAT_EQ(trauma(), 1.0f);

    world().resource_mut<camera::ScreenShake>()->trauma = 0.0f;
    set_effects(settings::EffectsLevel::High);
    // All these frames run at 10 s, so bits from earlier events may still be alive; the checks
    // therefore compare with the counts taken here.
    const size_t before = bits().size(), puffs = poofs();
    // High is the level that shows most, so a stage change and a switch hit with false spawning
    // nothing here is down to the events themselves.
    frame_with({core::GameEvent::boss_stage(0), core::GameEvent::switch_hit(2, 2, false)});
    EXPECT_FLOAT_EQ(trauma(), 0.0f);
    EXPECT_EQ(bits().size(), before);
    EXPECT_EQ(poofs(), puffs);
    frame_with({core::GameEvent::switch_hit(2, 2, true)});
    EXPECT_EQ(bits().size(), before + 6);

    // No boss in the level: a bump only shakes.
    const size_t now = bits().size() + poofs();
    frame_with({core::GameEvent::unit(core::EventKind::BossBump)});
    EXPECT_FLOAT_EQ(trauma(), 0.5f);
    EXPECT_EQ(bits().size() + poofs(), now);
}

TEST_F(CampaignEffects, ABossCueSpawnsItsLooksFlashAndSparksAndShakes) {
    start(core::Mode::Campaign);
    set_effects(settings::EffectsLevel::Low);
    // The first cue of any boss whose look has both a flash and sparks.
    std::optional<std::pair<core::BossKind, uint8_t>> cue;
    // Both loops stop at the first match. Searching the table instead of naming a cue keeps the
    // test valid when the looks are edited, as long as one cue has both parts.
    for (uint8_t b = 0; b < 11 && !cue; ++b)
        for (int code = 0; code < 256 && !cue; ++code) {
            const render_chefes::BossCueLook look =
                render_chefes::boss_visual(b).cue_for(static_cast<uint8_t>(code));
            if (look.flash && look.sparks && look.sparks->colour.space >= 0 &&
                look.sparks->count > 0)
                cue = {static_cast<core::BossKind>(b), static_cast<uint8_t>(code)};
        }
    // Stops the test here, since the lines below dereference the cue.
    ASSERT_TRUE(cue.has_value());
    const render_chefes::BossCueLook look =
        render_chefes::boss_visual(cue->first).cue_for(cue->second);
    frame_with({core::GameEvent::boss_cue(cue->first, cue->second, 4, 3)});
    size_t flashes = 0, sparks = 0;
    for (const Seen& s : bits()) {
        // As with the chips, only the animated flash has frames; a bit without them is counted as
        // a spark.
        if (s.bit.frames) {
            ++flashes;
            EXPECT_EQ(s.bit.frames, (BitMotion{look.flash->first, look.flash->frames}));
            // The cue is at row 3, whose lower edge is -4 * 16 = -64; the flash stands its own
            // rise above that.
            EXPECT_FLOAT_EQ(s.at.translation.y, -64.0f + look.flash->rise);
        } else {
            ++sparks;
        }
    }
    EXPECT_EQ(flashes, 1u);
    // Low still throws the full number of sparks given by the look.
    EXPECT_EQ(sparks, look.sparks->count);
    EXPECT_FLOAT_EQ(trauma(), std::min(look.shake, 1.0f));

    // A boss index past the eleven is skipped.
    core::GameEvent stray = core::GameEvent::boss_cue(cue->first, cue->second, 4, 3);
    // The kinds run from 0 to 10. The byte is overwritten after construction, so the rest of the
    // event stays that of a cue known to spawn bits.
    stray.byte2 = 11;
    const size_t before = bits().size();
    frame_with({stray});
    EXPECT_EQ(bits().size(), before);
}

TEST_F(CampaignEffects, AFrogSplashSplashesOnlyIntoTheWaterBesideIt) {
    // `start` is not used because the test needs this level's own water cells.
    std::optional<core::GameState> game = core::start_campaign_level(
        core::program_campaign(), core::CampaignRun{}, "truque-alagada", 1, 0, 3);
    ASSERT_TRUE(game.has_value());
    world().insert_resource(session::Match{*game, {0}});
    world().resource_mut<engine::NextState<common::AppState>>()->set(common::AppState::InMatch);
    frame();
    // Cell (6, 9) has water only on its left, at (5, 9).
    frame_with({core::GameEvent::at(core::EventKind::FrogSplash, 6, 9)});
    EXPECT_EQ(poofs(), 1u);
    const std::vector<Seen> splashes = bits();
    // The puff comes whatever lies around, but a splash needs water: one neighbour has it, so
    // there is one splash and not four.
    ASSERT_EQ(splashes.size(), 1u);
    EXPECT_EQ(splashes[0].bit.frames, (BitMotion{3544, 3}));
    EXPECT_FLOAT_EQ(splashes[0].bit.vx, -6.0f);
    EXPECT_FLOAT_EQ(splashes[0].bit.vy, 0.0f);
    // The splash starts in the water cell, not the frog's: 5.5 * 16 = 88 is the middle of column 5
    // and -10 * 16 = -160 the lower edge of row 9.
    EXPECT_EQ(splashes[0].at.translation, (engine::transform::Vec3{88.0f, -160.0f, 2.6f}));
}

TEST_F(CampaignEffects, BitsFadeQuadraticallyCapTheirStepAndLeaveAtTheEndOfTheirLife) {
    start(core::Mode::Campaign);
    // Each bit is born at 10 s, so its age in a frame is the clock less 10.
    const auto spawn = [&](float life, float vy, float gravity) {
        sprites::Sprite s = assets::atlas_sprite(world().resource<assets::GameAssets>(), 2649);
        return world()
            .spawn(s, Transform::from_xyz(0, 0, 21.98f),
                   Bit{BitMotion{2652, 3}, 0.0f, vy, 10.0f, life, gravity, 1.0f})
            .id();
    };
    const engine::Entity half = spawn(0.5f, 0.0f, 0.0f);
    // With a life of zero there is no share of life to work out; such a bit must be gone after its
    // first frame.
    const engine::Entity none = spawn(0.0f, 0.0f, 0.0f);
    frame_at(10.25f);
    // The age is 0.25 of 0.5 s, so u = 0.5 and the opacity is 1 - 0.5 * 0.5 = 0.75; a linear fade
    // would give 0.5.
    EXPECT_FLOAT_EQ(world().get<sprites::Sprite>(half)->color.a, 0.75f);
    EXPECT_TRUE(picture(*world().get<sprites::Sprite>(half), 2653));  // u = 0.5: frame 1 of 3
    EXPECT_FALSE(world().alive(none));
    frame_at(10.5f);
    // An age equal to the life already ends the bit.
    EXPECT_FALSE(world().alive(half));

    // A stalled frame of 0.2 s moves a bit by 0.05 s only.
    const engine::Entity slow = spawn(5.0f, 10.0f, 0.0f);
    world().resource_mut<engine::RealTime>()->elapsed = std::chrono::milliseconds{10500};
    // `frame_at` passes no time, so the stall needs a real step. At 10 units a second the capped
    // step gives 10 * 0.05 = 0.5, where the full 0.2 s would give 2.
    engine::update_by(app, std::chrono::milliseconds{200});
    EXPECT_NEAR(world().get<Transform>(slow)->translation.y, 0.5f, 1e-4f);
}

TEST_F(CampaignEffects, NoMoreThan512BitsOrPuffsLiveTheOldestLeaveFirst) {
    start(core::Mode::Campaign);
    const assets::GameAssets& a = world().resource<assets::GameAssets>();
    for (int i = 0; i < 520; ++i) {
        // Births lie 0.1 ms apart, so every bit and puff has its own age and the order of leaving
        // is fixed.
        const float born = 10.0f + 0.0001f * static_cast<float>(i);
        world().spawn(assets::atlas_sprite(a, 2649), Transform{},
                      Bit{std::nullopt, 0, 0, born, 5.0f, 0, 1});
        world().spawn(assets::atlas_sprite(a, 2460), Transform{}, Poof{born});
    }
    // The oldest is 0.1 s old here, short of the 5 s of a bit and the 0.3 s of a puff, so only the
    // limit can remove them.
    frame_at(10.1f);
    EXPECT_EQ(count<Bit>(), MAX_BITS);
    EXPECT_EQ(count<Poof>(), MAX_POOFS);
    float oldest = 100.0f;
    world().query<const Bit>().each([&](const Bit& b) { oldest = std::min(oldest, b.born); });
    // Eight of the 520 are over the limit, numbers 0 to 7, which leaves number 8, born at 10 + 8 *
    // 0.0001. The tolerance is a fifth of the spacing, enough to tell it from its neighbours.
    EXPECT_NEAR(oldest, 10.0008f, 2e-5f);
}

TEST_F(CampaignEffects, APuffShowsItsThreeFramesATenthOfASecondEachThenLeaves) {
    start(core::Mode::Campaign);
    frame_with({core::GameEvent::at(core::EventKind::DoorOpened, 1, 1)}, 20.0f);
    // The opened door makes the only puff, so the last one the query visits is the one wanted.
    const engine::Entity puff = [&] {
        engine::Entity e{};
        world().query<const Poof>().each([&](engine::Entity x, const Poof&) { e = x; });
        return e;
    }();
    EXPECT_TRUE(picture(sprite(puff), 2460));
    frame_at(20.1f);
    EXPECT_TRUE(picture(sprite(puff), 2461));
    frame_at(20.2f);
    EXPECT_TRUE(picture(sprite(puff), 2462));
    // Not 20.3, which as a float is about 20.299999 and would fall just short of the third tenth.
    frame_at(20.31f);
    EXPECT_FALSE(world().alive(puff));
}

TEST_F(CampaignEffects, AChargingEnemyLeavesAfterimagesAndDustOnItsOwnTicksOnce) {
    // Afterimages and dust launched at a tick that one frame shows (5 frames a second) or four
    // (240 frames a second).
    const auto launched_at = [&](uint32_t tick, int frames) {
        clear_bits();
        game().tick = tick;
        // Every frame has the same clock and tick, so bits neither age nor move between them, and
        // a second launch would show up as a higher count.
        for (int f = 0; f < frames; ++f) frame_at(30.0f);
        size_t ghosts = 0, dust = 0;
        // Dust is animated and so has frames; an afterimage has none.
        for (const Seen& s : bits()) ++(s.bit.frames ? dust : ghosts);
        return std::pair{ghosts, dust};
    };
    using Launched = std::pair<size_t, size_t>;
    for (const int frames : {1, 4}) {
        start(core::Mode::Campaign);
        set_effects(settings::EffectsLevel::Low);
        add_enemy("rato", 4, 4, static_cast<uint8_t>(core::EnemyState::Charge)).dir =
            core::Direction::Left;
        // The four ticks fit a step of 3 for afterimages and 5 for dust: 30 divides by both, 33
        // only by 3, 35 only by 5 and 31 by neither. The counts must be the same for one frame and
        // for four.
        EXPECT_EQ(launched_at(30, frames), (Launched{1, 1})) << frames;
        EXPECT_EQ(launched_at(33, frames), (Launched{1, 0})) << frames;
        EXPECT_EQ(launched_at(35, frames), (Launched{0, 1})) << frames;
        EXPECT_EQ(launched_at(31, frames), (Launched{0, 0})) << frames;
        leave();
    }
    start(core::Mode::Campaign);
    add_enemy("rato", 4, 4, static_cast<uint8_t>(core::EnemyState::Charge)).dir =
        core::Direction::Left;
    // The level is still Low from the loop above, as neither leaving nor starting a match changes
    // the settings.
    launched_at(30, 1);
    for (const Seen& s : bits()) {
        if (s.bit.frames) {
            EXPECT_FLOAT_EQ(s.bit.vx, 14.0f);  // facing left, the dust flies right
            EXPECT_FLOAT_EQ(s.bit.vy, 6.0f);
        } else {
            // The afterimage is seen in the frame that launched it, at age zero, so this is its
            // opacity before any fading.
            EXPECT_FLOAT_EQ(s.sprite.color.a, 0.5f);
            EXPECT_FLOAT_EQ(s.bit.life, 0.18f);
        }
    }
    set_effects(settings::EffectsLevel::Minimal);
    // 60 divides by both 3 and 5 and is a tick not yet shown, so at Low both kinds would launch;
    // nothing appears because of the level alone.
    EXPECT_EQ(launched_at(60, 1), (Launched{0, 0}));
}

TEST_F(CampaignEffects, AnEatingEnemyThrowsCrumbsOnItsPhaseAndTheFirstTickOfANewStayLaunches) {
    start(core::Mode::Campaign);
    core::Enemy& e = add_enemy("cupim", 4, 4, static_cast<uint8_t>(core::EnemyState::Eating));
    // Age and tick are set apart from each other: the crumb depends on how long the enemy has been
    // eating, and the tick only has to be a new one.
    e.age = 3;
    game().tick = 7;
    frame_at(40.0f);
    std::vector<Seen> crumbs = bits();
    ASSERT_EQ(crumbs.size(), 1u);
    EXPECT_FLOAT_EQ(crumbs[0].bit.vx, 5.0f);
    EXPECT_EQ(crumbs[0].bit.frames, (BitMotion{3085, 3}));
    // The crumb starts in the middle of column 4, 4.5 * 16 = 72, and 10 below the lower edge of
    // row 4 at -80, on the side the enemy faces.
    EXPECT_EQ(crumbs[0].at.translation, (engine::transform::Vec3{72.0f, -90.0f, 21.95f}));
    level().enemies[0].age = 4;
    game().tick = 8;
    frame_at(40.0f);
    // The clock has not moved, so this is still the first crumb: age 4 on a new tick throws none.
    EXPECT_EQ(bits().size(), 1u);

    // Leaving the match forgets the last tick: a new stay at the same tick launches again.
    leave();
    start(core::Mode::Campaign);
    add_enemy("cupim", 4, 4, static_cast<uint8_t>(core::EnemyState::Eating)).age = 3;
    game().tick = 7;
    frame_at(41.0f);
    EXPECT_EQ(bits().size(), 1u);
}

}  // namespace
}  // namespace dunavrel_client::render_campaign
