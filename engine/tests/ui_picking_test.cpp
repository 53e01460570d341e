// UI picking without a window: stacking order, pass-through nodes, buttons, events and focus.
#include <gtest/gtest.h>

#include "engine/src/app/plugins.hpp"
#include "engine/src/render/transform.hpp"
#include "engine/src/text/text_plugin.hpp"
#include "engine/src/ui/components.hpp"
#include "engine/src/ui/picking.hpp"
#include "engine/src/ui/ui_plugin.hpp"

namespace dunavrel_engine::ui {
namespace {

// Runs the UI with no window: the surface is a fixed 200 x 100 at scale 1, so node positions and
// pointer positions use the same numbers. The tests play the mouse by replacing the UiPointer
// resource.
struct PickApp {
    App app;
    PickApp() {
        app.add_plugins<&headless_plugins, &text::text_plugin, &ui_plugin>();
        app.world().insert_resource(UiSurface{{200.0f, 100.0f}, 1.0f});
    }
    World& world() { return app.world(); }
    // Positions are absolute and count from the parent, or from the surface when there is none.
    // Sibling boxes therefore never push each other, and overlaps are exactly what the numbers
    // say.
    Entity box(float x, float y, float w, float h, std::optional<Entity> parent = std::nullopt) {
        Node n;
        n.position_type = PositionType::Absolute;
        n.left = Val::px(x);
        n.top = Val::px(y);
        n.width = Val::px(w);
        n.height = Val::px(h);
        EntityWorldMut e = world().spawn(n);
        if (parent) e.insert(ChildOf{*parent});
        return e.id();
    }
    // Sets the pointer and runs one full frame, so hover, events and button state can be checked
    // on return. Presses and releases come from the difference between successive calls, which
    // makes their order matter.
    void pointer(float x, float y, bool pressed) {
        world().insert_resource(UiPointer{Vec2{x, y}, pressed});
        app.update();
    }
    std::vector<Entity> hovered() { return world().resource<UiHovered>().entities; }
};

// Three covers go over the same overlapping pair. Both boxes contain (40, 40), and low is spawned
// later, so only the ZIndex puts high in front.
TEST(UiPicking, FollowsStackingOrderAndPassesThroughIgnoredNodes) {
    struct Row {
        const char* name;
        Pickable cover;
        bool expect_cover_hovered;
    };
    const Row rows[] = {
        {"a blocking cover takes the pointer", Pickable{}, true},
        {"an ignored cover lets it through", Pickable::ignore(), false},
        {"a hover-only cover shares it", Pickable{false, true}, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        PickApp p;
        const Entity root = p.box(0, 0, 200, 100);
        const Entity high = p.box(10, 10, 50, 50, root);
        const Entity low = p.box(30, 30, 50, 50, root);
        p.world().insert(high, ZIndex{2});  // spawned first, drawn last
        // The cover is a root of its own, so it is GlobalZIndex that lifts it above the other
        // tree.
        const Entity cover = p.box(0, 0, 100, 100);
        p.world().insert(cover, GlobalZIndex{5});
        p.world().insert(cover, r.cover);
        p.app.update();
        p.pointer(40, 40, false);
        // Hovered nodes are listed front to back, so the cover comes before high. The three rows
        // expect {cover}, {high} and {cover, high}; low is in none of them, because high blocks
        // what lies below it.
        std::vector<Entity> expected;
        if (r.expect_cover_hovered) expected.push_back(cover);
        if (r.cover.should_block_lower == false) expected.push_back(high);
        EXPECT_EQ(p.hovered(), expected);
        EXPECT_GT(p.world().get<ComputedNode>(high)->stack_index,
                  p.world().get<ComputedNode>(low)->stack_index);
    }
}

// Kept as a world resource because the observers are lambdas without captures and reach their
// counts through the context.
struct Counter {
    int activations = 0;
    int presses_seen_by_parent = 0;
    int overs_seen_by_parent = 0;
    int outs_seen_by_parent = 0;
};

// Each row moves over the button, presses and then releases, checking the activation count after
// both steps.
TEST(UiPicking, ButtonsActivateOnPressOrOnReleaseOverThem) {
    struct Row {
        const char* name;
        ActivateOn on;
        // The button covers x from 10 to 50, so 20 releases over it and 150 releases over the bare
        // panel.
        float release_x;
        bool cancel;
        int after_press;
        int after_release;
    };
    const Row rows[] = {
        {"on press fires at once", ActivateOn::Press, 20, false, 1, 1},
        {"on release waits for the release", ActivateOn::Release, 20, false, 0, 1},
        {"released elsewhere does not fire", ActivateOn::Release, 150, false, 0, 0},
        {"a removed pressed state cancels", ActivateOn::Release, 20, true, 0, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        PickApp p;
        // Each row has its own app and counter, so counts start from zero. The counter has to
        // exist before any event fires, since the observers write to it.
        p.world().insert_resource(Counter{});
        const Entity panel = p.box(0, 0, 200, 100);
        const Entity button = p.box(10, 10, 40, 20, panel);
        p.world().insert(button, Button{r.on});
        p.world().insert(button, Interaction::None);
        // A label over the button that ignores the pointer, as the text builders make them.
        const Entity label = p.box(12, 12, 30, 10, button);
        p.world().insert(label, Pickable::ignore());
        p.world().observe(button, [](Trigger<Activate>&, SystemCtx& ctx) {
            ++ctx.resource_mut<Counter>()->activations;
        });
        // The press lands on the button; the panel hears it only because the event travels up
        // through the parents.
        p.world().observe(panel, [](Trigger<PointerPress>&, SystemCtx& ctx) {
            ++ctx.resource_mut<Counter>()->presses_seen_by_parent;
        });
        p.app.update();
        p.pointer(20, 15, false);
        EXPECT_EQ(*p.world().get<Interaction>(button), Interaction::Hovered);
        p.pointer(20, 15, true);
        EXPECT_EQ(p.world().resource<Counter>().activations, r.after_press);
        EXPECT_EQ(p.world().resource<Counter>().presses_seen_by_parent, 1);  // bubbled up
        EXPECT_TRUE(p.world().has<Pressed>(button));
        EXPECT_EQ(*p.world().get<Interaction>(button), Interaction::Pressed);
        // Activation on release depends on Pressed still being there. Taking it away between press
        // and release leaves the count at 0 even though the release is over the button.
        if (r.cancel) p.world().remove<Pressed>(button);
        p.pointer(r.release_x, 15, false);
        // For the press button this total is still 1, so its release must not fire a second time.
        EXPECT_EQ(p.world().resource<Counter>().activations, r.after_release);
        // Pressed must be gone whether the release was over the button or elsewhere.
        EXPECT_FALSE(p.world().has<Pressed>(button));
    }
}

// Covers a click so short that the pointer is already up when the frame looks at it. Comparing the
// pressed flag with the last frame's would miss it.
TEST(UiPicking, APressAndReleaseInOneFrameIsOneClick) {
    struct Row {
        const char* name;
        ActivateOn on;
        float x;
        bool held_before;  // the pointer was already down over the button last frame
        int activations;
    };
    const Row rows[] = {
        {"a release button fires once", ActivateOn::Release, 20, false, 1},
        {"a press button fires once", ActivateOn::Press, 20, false, 1},
        {"off the button nothing fires", ActivateOn::Release, 150, false, 0},
        {"after a held press the release and the click fire", ActivateOn::Release, 20, true, 2},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        PickApp p;
        p.world().insert_resource(Counter{});
        const Entity panel = p.box(0, 0, 200, 100);
        const Entity button = p.box(10, 10, 40, 20, panel);
        p.world().insert(button, Button{r.on});
        p.world().insert(button, Interaction::None);
        p.world().observe(button, [](Trigger<Activate>&, SystemCtx& ctx) {
            ++ctx.resource_mut<Counter>()->activations;
        });
        p.world().observe(panel, [](Trigger<PointerPress>&, SystemCtx& ctx) {
            ++ctx.resource_mut<Counter>()->presses_seen_by_parent;
        });
        p.app.update();
        p.pointer(r.x, 15, false);
        // A press button would already have fired during the held press. No row combines the two
        // at present, so this is 0 throughout the table.
        const int held_fires = r.held_before && r.on == ActivateOn::Press ? 1 : 0;
        if (r.held_before) p.pointer(r.x, 15, true);
        EXPECT_EQ(p.world().resource<Counter>().activations, held_fires);
        // Here pressed is false while the third value reports a press within the frame. In the
        // held row this one frame ends the old press and also holds a whole click, hence two
        // activations.
        p.world().insert_resource(UiPointer{Vec2{r.x, 15}, false, true});
        p.app.update();
        EXPECT_EQ(p.world().resource<Counter>().activations, r.activations);
        // The panel hears one press per click wherever it lands, since x=150 hits the panel
        // itself. The held row adds its earlier press, making 2.
        EXPECT_EQ(p.world().resource<Counter>().presses_seen_by_parent, r.held_before ? 2 : 1);
        EXPECT_FALSE(p.world().has<Pressed>(button));
        // The state left behind depends on whether the pointer is over the button, so only Pressed
        // is ruled out.
        EXPECT_NE(*p.world().get<Interaction>(button), Interaction::Pressed);
        // The next frame, with nothing pressed, is no second click.
        p.pointer(r.x, 15, false);
        // The pointer call builds a new UiPointer without the third value, so the short click does
        // not carry over into this frame.
        EXPECT_EQ(p.world().resource<Counter>().activations, r.activations);
    }
}

// Entering the panel gives one over. Moving on to the child gives the panel an out of its own and
// a second over that bubbles up from the child, and the last move stays on the same node and adds
// nothing.
TEST(UiPicking, OverAndOutBubbleOncePerChange) {
    PickApp p;
    p.world().insert_resource(Counter{});
    const Entity panel = p.box(0, 0, 100, 100);
    p.box(10, 10, 20, 20, panel);
    p.world().observe(panel, [](Trigger<PointerOver>&, SystemCtx& ctx) {
        ++ctx.resource_mut<Counter>()->overs_seen_by_parent;
    });
    p.world().observe(panel, [](Trigger<PointerOut>&, SystemCtx& ctx) {
        ++ctx.resource_mut<Counter>()->outs_seen_by_parent;
    });
    p.app.update();
    p.pointer(50, 50, false);  // the panel itself
    p.pointer(15, 15, false);  // the child: the panel is left, the child entered (bubbles)
    p.pointer(15, 16, false);  // no change
    const Counter& c = p.world().resource<Counter>();
    EXPECT_EQ(c.overs_seen_by_parent, 2);
    EXPECT_EQ(c.outs_seen_by_parent, 1);
}

// The press at (8, 8) hits the inner box, which is not focusable itself, so focus has to be found
// by walking up to the field.
TEST(UiPicking, PressFocusesTheFocusableNodeAndElsewhereClearsIt) {
    PickApp p;
    const Entity field = p.box(0, 0, 50, 20);
    p.world().insert(field, Focusable{});
    const Entity inner = p.box(5, 5, 10, 10, field);
    // A plain box without Focusable. The later press at (120, 10) lands on it and must clear the
    // focus rather than leave it on the field.
    p.box(100, 0, 50, 20);
    p.app.update();
    p.pointer(8, 8, true);  // on the child: the focusable ancestor takes focus
    EXPECT_EQ(p.world().resource<UiFocus>().focused, field);
    EXPECT_TRUE(p.world().alive(inner));
    p.pointer(8, 8, false);
    p.pointer(120, 10, true);
    EXPECT_FALSE(p.world().resource<UiFocus>().focused.has_value());
}

// Three pointer positions are tried against a 50 x 50 clipping frame: outside the clip, on a
// visible child and on a hidden child.
TEST(UiPicking, ClippedAndHiddenPartsTakeNoPointer) {
    PickApp p;
    Node clip;
    clip.width = Val::px(50);
    clip.height = Val::px(50);
    clip.overflow = Overflow::clip();
    const Entity frame = p.world().spawn(clip).id();
    // Twice as wide as its parent, so the half from x=50 to 100 is cut off. The pointer at (70,
    // 10) falls in that half and must hit nothing.
    const Entity wide = p.box(0, 0, 100, 20, frame);
    const Entity hidden = p.box(0, 30, 20, 20, frame);
    p.world().insert(hidden, render::Visibility::Hidden);
    p.app.update();
    p.pointer(70, 10, false);
    EXPECT_TRUE(p.hovered().empty());
    p.pointer(10, 10, false);
    // Only the child is listed, because it blocks the frame beneath it.
    EXPECT_EQ(p.hovered(), std::vector<Entity>{wide});
    p.pointer(10, 40, false);
    // The point (10, 40) lies within the hidden box, yet the frame behind receives the pointer: a
    // hidden node neither takes it nor blocks it.
    EXPECT_EQ(p.hovered(), std::vector<Entity>{frame});
}

}  // namespace
}  // namespace dunavrel_engine::ui
