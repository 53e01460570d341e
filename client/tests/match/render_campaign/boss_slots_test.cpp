// Step 8 of the chain on a headless app: the 32 boss slot sprites brought to the boss's pose,
// hidden without a boss, left alone without a match, blended between steps but not across a
// jump, and brightened by a fresh hit only at the High effects level.
#include <gtest/gtest.h>

#include <cmath>

#include "client/tests/match/render_campaign/campaign_app.hpp"
#include "core/src/state/units.hpp"

namespace dunavrel_client::render_campaign {
namespace {

namespace engine = dunavrel_engine;
namespace core = dunavrel_core;
using engine::transform::Vec3;
using render_chefes::BossSlot;
using test_support::CampaignApp;

struct BossSlots : CampaignApp {
    // The Drill resting at the centre of cell (c, r), facing down.
    core::BossState& add_boss(int32_t c, int32_t r) {
        core::BossState boss;
        boss.kind = core::BossKind::Perfuratriz;
        boss.phase = core::BossPhase{core::BossPhaseTag::Pausa, 30};
        boss.x = core::cell_centre(c);
        boss.y = core::cell_centre(r);
        boss.facing = core::Direction::Down;
        level().boss = boss;
        return *level().boss;
    }
    // Where the body (slot 1) stands for a boss centre drawn at world (x, y).
    static Vec3 body_at(float x, float y) {
        const float by = std::round(4.0f * (y - 24.0f)) / 4.0f;
        return {std::round(4.0f * x) / 4.0f, by, 10.0f - by / 8192.0f};
    }
    engine::Entity body() { return slot<BossSlot>(1); }
};

TEST_F(BossSlots, WithoutABossAllThirtyTwoAreHidden) {
    start(core::Mode::Campaign);
    EXPECT_EQ(count<BossSlot>(), 32u);
    add_boss(5, 5);
    frame();
    EXPECT_EQ(shown_count<BossSlot>(), 3u);  // shadow, body, drill
    EXPECT_TRUE(shows(body(), 2710));
    EXPECT_EQ(transform(body()).translation, body_at(88.0f, -88.0f));
    level().boss.reset();
    frame();
    EXPECT_EQ(shown_count<BossSlot>(), 0u);
}

// The step alone, on an app without a match.
void boss_step_without_track(engine::SystemCtx& ctx) {
    render_chefes::update_boss_slots(ctx, std::nullopt);
}

TEST_F(BossSlots, WithoutAMatchTheSlotsAreLeftAsTheyAre) {
    start(core::Mode::Campaign);
    add_boss(5, 5);
    frame();
    const Vec3 before = transform(body()).translation;
    world().remove_resource<session::Match>();
    app.add_systems(engine::Update, engine::system<&boss_step_without_track>());
    frame();
    EXPECT_EQ(shown_count<BossSlot>(), 3u);
    EXPECT_EQ(transform(body()).translation, before);
}

TEST_F(BossSlots, ABossIsBlendedBetweenStepsButDrawnAtOnceAfterAJump) {
    start(core::Mode::Campaign);
    core::BossState& boss = add_boss(5, 5);
    set_alpha(0.5f);
    struct Row {
        int32_t dx;      // where it stood before, in fixed units left of where it stands
        float drawn_dx;  // world units left of its centre it is drawn
    };
    const Row rows[] = {{0, 0.0f}, {128, 4.0f}, {255, 7.96875f}, {256, 0.0f}, {300, 0.0f}};
    for (const Row& row : rows) {
        track().boss = FixedXY{boss.x - row.dx, boss.y};
        frame();
        EXPECT_EQ(transform(body()).translation, body_at(88.0f - row.drawn_dx, -88.0f)) << row.dx;
    }
    track().boss.reset();
    frame();
    EXPECT_EQ(transform(body()).translation, body_at(88.0f, -88.0f));
}

TEST_F(BossSlots, AFreshHitGlowsOnlyAtHighForTheFirstTenTicks) {
    start(core::Mode::Campaign);
    core::BossState& boss = add_boss(5, 5);
    struct Row {
        settings::EffectsLevel effects;
        uint16_t invulnerable;
        bool glows;
    };
    using settings::EffectsLevel;
    const Row rows[] = {{EffectsLevel::High, 90, true},  {EffectsLevel::High, 81, true},
                        {EffectsLevel::High, 80, false}, {EffectsLevel::High, 0, false},
                        {EffectsLevel::Low, 90, false},  {EffectsLevel::Minimal, 85, false}};
    for (const Row& row : rows) {
        set_effects(row.effects);
        boss.invulnerable = row.invulnerable;
        frame();
        const engine::render::LinearColor want =
            row.glows ? engine::render::LinearColor{1.7f, 1.7f, 1.7f, 1.0f}
                      : engine::render::LinearColor::white();
        EXPECT_EQ(sprite(body()).color, want) << row.invulnerable;
        EXPECT_EQ(sprite(slot<BossSlot>(2)).color, want);
        EXPECT_EQ(sprite(slot<BossSlot>(0)).color, engine::render::LinearColor::white());
    }
}

}  // namespace
}  // namespace dunavrel_client::render_campaign
