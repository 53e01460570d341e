// The rank panel module: when the slot's content is rebuilt, and the badge's pop and the sparks.
#include <gtest/gtest.h>

#include "client/src/match/session/session.hpp"
#include "client/tests/online/rank_panel/rig.hpp"
#include "engine/src/app/app.hpp"
#include "engine/src/app/time.hpp"

namespace dunavrel_client::rank_panel {
namespace {

namespace engine = dunavrel_engine;
namespace ui = dunavrel_engine::ui;
using testing::plain_result;

// A bare app with the module, a match, the link and a real-time clock the test sets.
struct ModuleRig {
    ModuleRig() {
        app.add_plugins<&plugin>();
        world().insert_resource(engine::RealTime{});
        world().insert_resource(settings::Settings{});
        world().init_resource<net::Net>();
        world().insert_resource(session::Match{});
    }
    engine::World& world() { return app.world(); }
    engine::Entity slot() {
        // The icon child stands in for what a slot holds before its content is built. It has no
        // text, so a slot the module left alone shows one child and an empty first text.
        const engine::Entity e = world().spawn(ui::Node{}, RankPanel{}).id();
        const engine::Entity icon = world().spawn(ui::Node{}).id();
        world().insert(icon, engine::ChildOf{e});
        return e;
    }
    void at(float secs) {
        // The time is absolute, not a step: at(12.0f) after at(2.0f) moves the clock on by 10 s.
        // One update follows each setting, so a test sees just the frames it names.
        world().resource_mut<engine::RealTime>()->elapsed =
            std::chrono::duration_cast<engine::Duration>(std::chrono::duration<double>(secs));
        app.update();
    }
    void result(const std::optional<RankedResult>& r) {
        testing::set_result(world().resource_mut<net::Net>().bypass(), r);
    }
    // The panel's children and the first text below it.
    std::vector<engine::Entity> content(engine::Entity panel) {
        const auto* kids = world().get<engine::Children>(panel);
        return kids != nullptr ? kids->entities : std::vector<engine::Entity>{};
    }
    std::string first_text(engine::Entity panel) {
        std::string out;
        // The walk goes parents first in spawn order, and out.empty() keeps the first text that is
        // not empty. An empty return therefore means that no entity below the panel has any text
        // to show.
        testing::walk(world(), panel, [&](engine::Entity e) {
            if (const auto* t = world().get<ui::Text>(e); t != nullptr && out.empty())
                out = t->text;
        });
        return out;
    }
    engine::App app;
};

TEST(RankPanelModule, AResultThereAtTheStartNeverShowsTheWaitingLine) {
    ModuleRig rig;
    rig.result(plain_result());
    const engine::Entity panel = rig.slot();
    rig.at(0.1f);
    EXPECT_EQ(rig.first_text(panel), "1210");
}

TEST(RankPanelModule, WaitingThenOverdueOnceThenTheLateResult) {
    ModuleRig rig;
    const engine::Entity panel = rig.slot();
    // The slot is first seen at 2.0 s, and the wait counts from there, not from clock zero. At
    // 12.0 s exactly 10.0 s have passed, which still waits; 12.01 s is past the limit.
    rig.at(2.0f);
    EXPECT_EQ(rig.first_text(panel), "calculating points…");
    // The child entity is kept because the text alone could not show a rebuild: fresh content with
    // the same words would be a different entity.
    const engine::Entity waiting = rig.content(panel).at(0);
    rig.at(12.0f);
    EXPECT_EQ(rig.content(panel).at(0), waiting) << "10.0 s after the first sight still waits";
    rig.at(12.01f);
    EXPECT_EQ(rig.first_text(panel), "points unavailable");
    const engine::Entity overdue = rig.content(panel).at(0);
    rig.at(30.0f);
    EXPECT_EQ(rig.content(panel).at(0), overdue) << "no second overdue rebuild";

    rig.result(plain_result());
    rig.at(31.0f);
    EXPECT_EQ(rig.first_text(panel), "1210");
    const std::vector<engine::Entity> shown = rig.content(panel);
    rig.at(32.0f);
    EXPECT_EQ(rig.content(panel), shown) << "the same result builds nothing";
}

// From 1290 to 1310 the player crosses into Gold II, so the badge pops when built at 1.0 s. The
// coins alone make the second result differ, which rebuilds the panel at 4.0 s. One PopBadge must
// remain, with the new start time, so the old content has to be gone.
TEST(RankPanelModule, AChangedResultRebuildsAndARiseRestartsThePop) {
    ModuleRig rig;
    RankedResult r = plain_result();
    r.points_before = 1290;
    r.points_after = 1310;
    rig.result(r);
    const engine::Entity panel = rig.slot();
    rig.at(1.0f);
    r.coins_gained = 5;
    rig.result(r);
    rig.at(4.0f);
    float start = -1.0f;
    size_t pops = 0;
    rig.world().query<const PopBadge>().each([&](const PopBadge& p) {
        start = p.start;
        ++pops;
    });
    EXPECT_EQ(pops, 1u);
    EXPECT_FLOAT_EQ(start, 4.0f);
    EXPECT_EQ(rig.first_text(panel), "1290");
}

TEST(RankPanelModule, TwoSlotsBuildNothingAndANewSlotWaitsAfresh) {
    ModuleRig rig;
    const engine::Entity a = rig.slot();
    const engine::Entity b = rig.slot();
    rig.at(1.0f);
    EXPECT_EQ(rig.first_text(a), "");
    EXPECT_EQ(rig.first_text(b), "");
    rig.world().despawn(b);
    rig.at(2.0f);
    EXPECT_EQ(rig.first_text(a), "calculating points…");
    // The frame at 9.0 s runs with no slot at all. The next slot is first seen at 11.5 s and
    // starts its own wait, so 21.6 s is 10.1 s later and just overdue.
    rig.world().despawn(a);
    rig.at(9.0f);
    const engine::Entity c = rig.slot();
    rig.at(11.5f);
    EXPECT_EQ(rig.first_text(c), "calculating points…") << "its own 10 s from 11.5 s";
    rig.at(21.6f);
    EXPECT_EQ(rig.first_text(c), "points unavailable");
}

TEST(RankPanelModule, WithoutAMatchNothingRuns) {
    ModuleRig rig;
    rig.world().remove_resource<session::Match>();
    const engine::Entity panel = rig.slot();
    rig.at(1.0f);
    EXPECT_EQ(rig.content(panel).size(), 1u) << "the placeholder stays";
    EXPECT_EQ(rig.first_text(panel), "");
}

TEST(RankPanelModule, PopAndSparkValues) {
    EXPECT_FLOAT_EQ(pop_scale(0.0f), 1.5f);
    // The values lie on a cubic ease from 1.5 down to 1 over half a second: halfway, 1 + 0.5 ·
    // 0.5³ = 1.0625, where a straight line would give 1.25. After the half second the scale holds
    // at 1.
    EXPECT_FLOAT_EQ(pop_scale(0.25f), 1.0625f);
    EXPECT_FLOAT_EQ(pop_scale(0.5f), 1.0f);
    EXPECT_FLOAT_EQ(pop_scale(3.0f), 1.0f);
    // With a first argument of 0 the whole radius of 20 goes into left and none into top. The age
    // of 0.7 s is half of the 1.4 s after which a spark is invisible.
    const SparkPose mid = spark_pose(0.0f, 0.7f);
    EXPECT_FLOAT_EQ(mid.alpha, 0.85f);
    EXPECT_FLOAT_EQ(mid.r, 20.0f);
    EXPECT_FLOAT_EQ(mid.left, 17.0f + 20.0f - 2.5f);
    EXPECT_FLOAT_EQ(mid.top, 20.0f - 3.0f - 2.5f);
    EXPECT_EQ(spark_pose(1.0f, 1.4f).alpha, 0.0f);
    // Long after its end a spark's alpha stays at 0 and does not run on below it.
    EXPECT_EQ(spark_pose(1.0f, 9.0f).alpha, 0.0f);
}

TEST(RankPanelModule, TheAnimationMovesEachMarkerAloneAndNotBoth) {
    ModuleRig rig;
    engine::World& w = rig.world();
    const engine::Entity badge = w.spawn(ui::Node{}, ui::UiTransform{}, PopBadge{1.0f}).id();
    const engine::Entity spark = w.spawn(ui::Node{}, ui::ImageNode{}, Spark{1.0f, 0.0f}).id();
    // An entity with both markers is left alone by both animations, so its transform and left edge
    // must keep their defaults.
    const engine::Entity both =
        w.spawn(ui::Node{}, ui::UiTransform{}, ui::ImageNode{}, PopBadge{1.0f}, Spark{1.0f, 0.0f})
            .id();
    // Both markers start at 1.0 s, so their age here is 0.25 s. These numbers are exact in binary,
    // which lets the colour be compared without a tolerance.
    rig.at(1.25f);
    EXPECT_FLOAT_EQ(w.get<ui::UiTransform>(badge)->scale.x, 1.0625f);
    EXPECT_EQ(w.get<ui::ImageNode>(spark)->color,
              engine::render::LinearColor::srgb(1.0f, 0.9f, 0.5f, spark_pose(0.0f, 0.25f).alpha));
    EXPECT_EQ(w.get<ui::Node>(spark)->left, ui::Val::px(spark_pose(0.0f, 0.25f).left));
    EXPECT_EQ(*w.get<ui::UiTransform>(both), ui::UiTransform{});
    EXPECT_EQ(w.get<ui::Node>(both)->left, ui::Val::automatic());
}

}  // namespace
}  // namespace dunavrel_client::rank_panel
