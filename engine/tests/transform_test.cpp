// Transform and visibility propagation through the hierarchy, and the visibility rule.
#include <gtest/gtest.h>

#include <numbers>
#include <optional>

#include "engine/src/app/plugins.hpp"
#include "engine/src/transform/transform.hpp"

namespace dunavrel_engine::transform {
namespace {

// Builds an app with the headless and transform plugins and checks that an update carries
// placement and visibility from parents to children. The tests spawn entities, call app.update(),
// then read GlobalTransform or InheritedVisibility, which hold the results. The visibility rule is
// also checked alone, as the plain function shown, and the last test reads change ticks to prove
// that a still entity is not written again.
struct TransformApp : ::testing::Test {
    TransformApp() { app.add_plugins<&headless_plugins, &transform_plugin>(); }
    App app;
};

TEST(Visibility, ShownByItsOwnSettingOrItsParent) {
    struct Case {
        std::optional<Visibility> own;
        bool parent_shown;
        bool want;
    };
    // An explicit Visible or Hidden wins over the parent; Inherited and no setting at all both
    // take the parent's answer.
    const Case cases[] = {
        {std::nullopt, true, true},          {std::nullopt, false, false},
        {Visibility::Inherited, true, true}, {Visibility::Inherited, false, false},
        {Visibility::Visible, false, true},  {Visibility::Visible, true, true},
        {Visibility::Hidden, true, false},   {Visibility::Hidden, false, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(shown(c.own ? &*c.own : nullptr, c.parent_shown), c.want)
            << (c.own ? static_cast<int>(*c.own) : -1) << " under " << c.parent_shown;
}

TEST_F(TransformApp, ChildrenArePlacedInTheirParentsFrame) {
    World& w = app.world();
    Transform parent_t = Transform::from_xyz(10, 20, 1);
    parent_t.rotation = std::numbers::pi_v<float> / 2;
    parent_t.scale = {2, 2, 1};
    const Entity parent = w.spawn(parent_t).id();
    const Entity child = w.spawn(Transform::from_xyz(3, 0, 0.5f), ChildOf{parent}).id();
    // The update has to come before the read, as it is what works out the child's place in the
    // world.
    app.update();

    const GlobalTransform* g = w.get<GlobalTransform>(child);
    ASSERT_NE(g, nullptr);
    // (3, 0) scaled by 2 and turned a quarter to the left is (0, 6).
    EXPECT_NEAR(g->x, 10.0f, 1e-5f);
    EXPECT_NEAR(g->y, 26.0f, 1e-5f);
    // Depth adds up too: 1 + 0.5, with a z scale of 1.
    EXPECT_FLOAT_EQ(g->z, 1.5f);
    // apply maps a point from the child's own frame, so the distance from its origin shows the
    // parent's scale and turn: (1, 0) ends up 2 above it.
    const Vec2 unit_x = g->apply({1, 0});
    EXPECT_NEAR(unit_x.x - g->x, 0.0f, 1e-5f);
    EXPECT_NEAR(unit_x.y - g->y, 2.0f, 1e-5f);
}

TEST_F(TransformApp, VisibilityFollowsTheNearestExplicitSetting) {
    World& w = app.world();
    const Entity root = w.spawn(Transform{}, Visibility::Hidden).id();
    const Entity inherits = w.spawn(Transform{}, ChildOf{root}).id();
    const Entity shown = w.spawn(Transform{}, Visibility::Visible, ChildOf{root}).id();
    const Entity plain = w.spawn(Transform{}).id();
    app.update();
    EXPECT_FALSE(w.get<InheritedVisibility>(root)->visible);
    EXPECT_FALSE(w.get<InheritedVisibility>(inherits)->visible);
    EXPECT_TRUE(w.get<InheritedVisibility>(shown)->visible);
    // With neither a parent nor a setting, an entity is visible.
    EXPECT_TRUE(w.get<InheritedVisibility>(plain)->visible);

    *w.get_mut<Visibility>(root) = Visibility::Inherited;
    app.update();
    // The root has no parent, so Inherited makes it visible, and the child must follow although
    // its own components did not change.
    EXPECT_TRUE(w.get<InheritedVisibility>(inherits)->visible);
}

TEST_F(TransformApp, AStillEntityIsNotMarkedChanged) {
    World& w = app.world();
    const Entity e = w.spawn(Transform::from_xyz(1, 2, 3)).id();
    app.update();
    const ComponentStorage<GlobalTransform>* s = w.storage<GlobalTransform>();
    // The tick is copied as a value, so it can be compared after later updates.
    const Tick first = s->ticks_at(s->slot_of(e.index)).changed;
    app.update();
    // The second update must leave the component unwritten, since a needless write would make it
    // look changed to its readers.
    EXPECT_EQ(s->ticks_at(s->slot_of(e.index)).changed, first);
    w.get_mut<Transform>(e)->translation.x = 5;
    app.update();
    EXPECT_GT(s->ticks_at(s->slot_of(e.index)).changed, first);
    EXPECT_FLOAT_EQ(w.get<GlobalTransform>(e)->x, 5.0f);
}

}  // namespace
}  // namespace dunavrel_engine::transform
