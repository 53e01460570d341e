// Drag scrolling: finger scripts over scroll areas laid out by the UI layer, the press a drag
// cancels, the momentum of a flick, the wheel and the shared offset of several areas.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

#include "client/src/match/touch/touch.hpp"
#include "engine/src/app/plugins.hpp"
#include "engine/src/app/time.hpp"
#include "engine/src/input/input_plugin.hpp"
#include "engine/src/input/mouse.hpp"
#include "engine/src/input/touch.hpp"
#include "engine/src/text/text_plugin.hpp"
#include "engine/src/ui/components.hpp"
#include "engine/src/ui/picking.hpp"
#include "engine/src/ui/style.hpp"
#include "engine/src/ui/ui_plugin.hpp"

namespace dunavrel_client::touch {
namespace {

namespace engine = dunavrel_engine;
namespace ui = dunavrel_engine::ui;
using engine::input::MouseScrollUnit;
using engine::input::MouseWheel;
using engine::input::TouchInput;
using engine::input::TouchPhase;

// A 100-unit view over 400 units of content: the offset runs from 0 to 300.
constexpr float VIEW = 100.0f;
// Four times the view, so the clamp at the far end falls at 400 - 100 = 300.
constexpr float CONTENT = 400.0f;
// The frame length used to work out the expected momentum, matching a plain update of the headless
// app.
constexpr float DT = 1.0f / 60.0f;

// An app with real layout but no window. Tests spawn their areas, run a frame so that the sizes
// are known, then send input and read the offset.
struct ScrollRig {
    explicit ScrollRig(float ui_scale = 1.0f) {
        app.add_plugins<&engine::headless_plugins, &engine::input::input_plugin,
                        &engine::text::text_plugin, &engine::ui::ui_plugin, &plugin>();
        world().insert_resource(ui::UiSurface{{320.0f, 200.0f}, 1.0f});
        world().insert_resource(ui::UiScale{ui_scale});
    }
    engine::World& world() { return app.world(); }

    // A scroll area on `axis` ("x" scrolls only across) with its long content.
    engine::Entity area(bool x_only = false) {
        ui::Node node;
        node.width = ui::Val::px(VIEW);
        node.height = ui::Val::px(VIEW);
        // The overflow tells the scroller which axis to move. The strip scrolls across and only
        // clips down, so its y must stay 0.
        node.overflow = x_only ? ui::Overflow{ui::OverflowAxis::Scroll, ui::OverflowAxis::Clip}
                               : ui::Overflow::scroll_y();
        node.flex_direction = x_only ? ui::FlexDirection::Row : ui::FlexDirection::Column;
        ui::Node content;
        content.width = ui::Val::px(x_only ? CONTENT : VIEW);
        content.height = ui::Val::px(x_only ? VIEW : CONTENT);
        // Without this, flex layout would shrink the 400 units of content into the 100-unit view
        // and leave nothing to scroll.
        content.flex_shrink = 0.0f;
        const engine::Entity e = world().spawn(node, DragScroll{}, ui::ScrollPosition{}).id();
        world().spawn(content, engine::ChildOf{e});
        return e;
    }
    void frame() { app.update(); }
    // Only queues the event; nothing reacts until the next frame().
    void touch(TouchPhase phase, uint64_t id, float x, float y) {
        world().send(TouchInput{phase, {x, y}, id});
    }
    void wheel(MouseScrollUnit unit, float x, float y) { world().send(MouseWheel{unit, x, y}); }
    // A finger that lands at (50, 150) and moves by `dx`, `dy` in the next frame.
    void drag(uint64_t id, float dx, float dy) {
        touch(TouchPhase::Started, id, 50.0f, 150.0f);
        // Landing and moving are sent in separate frames, so the finger is already being followed
        // when it moves.
        frame();
        touch(TouchPhase::Moved, id, 50.0f + dx, 150.0f + dy);
        frame();
    }
    const ScrollDrag& state() { return world().resource<ScrollDrag>(); }
    // Writes through bypass(), which lets a test set the velocity directly without producing it
    // with a flick.
    ScrollDrag& edit() { return world().resource_mut<ScrollDrag>().bypass(); }
    float y_of(engine::Entity e) { return world().get<ui::ScrollPosition>(e)->y; }
    float x_of(engine::Entity e) { return world().get<ui::ScrollPosition>(e)->x; }

    engine::App app;
};

// A drag starts at 10 units along the scroll axis. Moving up scrolls forward, and the first step
// counts in full: -10 gives an offset of 10, not 0. The third case moves 30 across but only 5
// along, so it stays a tap.
TEST(DragScroll, NineUnitsNeitherScrollNorCancelTenDo) {
    struct Case {
        const char* name;
        float dx, dy;
        bool dragging;
        float offset;
    };
    const Case cases[] = {
        {"a 9 px tap", 0.0f, -9.0f, false, 0.0f},
        {"10 px along the axis", 0.0f, -10.0f, true, 10.0f},
        {"30 px across the axis", -30.0f, -5.0f, false, 0.0f},
    };
    for (const Case& c : cases) {
        ScrollRig rig;
        const engine::Entity list = rig.area();
        // Stands for a button under the finger. A drag must take its Pressed away, so that lifting
        // the finger does not fire it; a tap must leave it.
        const engine::Entity button = rig.world().spawn(ui::Node{}, ui::Pressed{}).id();
        rig.frame();
        rig.drag(1, c.dx, c.dy);
        EXPECT_EQ(rig.state().dragging, c.dragging) << c.name;
        EXPECT_FLOAT_EQ(rig.state().offset, c.offset) << c.name;
        EXPECT_FLOAT_EQ(rig.y_of(list), c.offset) << c.name;
        EXPECT_EQ(rig.world().has<ui::Pressed>(button), !c.dragging) << c.name;
    }
}

// Follows a flick through its stages: dragging, the frame of the lift, momentum that fades, and a
// new touch that stops it.
TEST(DragScroll, AFlickCarriesOnFromTheNextFrameAndDecays) {
    ScrollRig rig;
    const engine::Entity list = rig.area();
    rig.frame();
    rig.drag(1, 0.0f, -12.0f);
    for (int k = 1; k <= 4; ++k) {
        // Four moves of 10 units, from y = 138 down to 98. With the first 12 that makes the offset
        // of 52 checked below.
        rig.touch(TouchPhase::Moved, 1, 50.0f, 138.0f - 10.0f * k);
        rig.frame();
    }
    const float offset = rig.state().offset;
    EXPECT_FLOAT_EQ(offset, 52.0f);
    const float velocity = rig.state().velocity;
    // Ten units in a sixtieth of a second is 600 units per second. The check asks for only half of
    // that, so it does not depend on how the speed is averaged.
    EXPECT_GT(velocity, 300.0f);
    // The frame that notices the lift scrolls nothing.
    rig.touch(TouchPhase::Ended, 1, 50.0f, 98.0f);
    rig.frame();
    EXPECT_FLOAT_EQ(rig.state().offset, offset);
    EXPECT_FALSE(rig.state().finger);
    float want_offset = offset;
    float want_velocity = velocity;
    for (int k = 0; k < 5; ++k) {
        rig.frame();
        // The order matters: the offset moves by the old velocity and the velocity decays
        // afterwards. The factor is exp(-5 / 60), about 0.92 a frame.
        want_offset += want_velocity * DT;
        want_velocity *= std::exp(-5.0f * DT);
        EXPECT_NEAR(rig.state().offset, want_offset, 1e-3f) << k;
        EXPECT_NEAR(rig.state().velocity, want_velocity, 1e-3f) << k;
    }
    EXPECT_FLOAT_EQ(rig.y_of(list), rig.state().offset);
    // A touch landing stops the momentum in its own frame.
    const float before = rig.state().offset;
    // A different finger, and one that has not moved: landing alone ends the momentum, and the
    // offset stays where it was.
    rig.touch(TouchPhase::Started, 2, 10.0f, 10.0f);
    rig.frame();
    EXPECT_EQ(rig.state().velocity, 0.0f);
    EXPECT_FLOAT_EQ(rig.state().offset, before);
}

// Covers two limits on momentum: a speed too small to matter moves nothing, and a long frame does
// not make the list jump.
TEST(DragScroll, SlowMomentumStopsAndFramesCountAtMostATenth) {
    ScrollRig rig;
    rig.area();
    rig.frame();
    rig.edit().velocity = 0.9f;
    rig.frame();
    EXPECT_EQ(rig.state().offset, 0.0f);
    // The small speed is left as it is, not set to zero; it just has no effect.
    EXPECT_EQ(rig.state().velocity, 0.9f);
    rig.edit().velocity = 100.0f;
    engine::update_by(rig.app, std::chrono::milliseconds(500));
    // The frame lasts 0.5 s but counts as 0.1 s, so the list moves 100 * 0.1 = 10 units and not
    // 50. The decay uses the same shortened time: exp(-5 * 0.1).
    EXPECT_NEAR(rig.state().offset, 10.0f, 1e-4f);
    EXPECT_NEAR(rig.state().velocity, 100.0f * std::exp(-0.5f), 1e-3f);
}

TEST(DragScroll, ClampsAtBothEnds) {
    ScrollRig rig;
    const engine::Entity list = rig.area();
    rig.frame();
    // A positive amount scrolls back towards the start, and the offset is already 0 there.
    rig.wheel(MouseScrollUnit::Line, 0.0f, 5.0f);
    rig.frame();
    EXPECT_EQ(rig.state().offset, 0.0f);
    // A hundred lines of 14 units would be 1400, far past the end at 300.
    rig.wheel(MouseScrollUnit::Line, 0.0f, -100.0f);
    rig.frame();
    EXPECT_EQ(rig.state().offset, CONTENT - VIEW);
    EXPECT_EQ(rig.y_of(list), CONTENT - VIEW);
}

// A wheel line is 14 UI units at any scale, so three lines are 42 even at scale 2. Pixels are
// screen units and are divided by the scale: 30 / 2 = 15.
TEST(DragScroll, WheelLinesAndPixels) {
    struct Case {
        const char* name;
        MouseScrollUnit unit;
        float amount;
        float scale;
        float offset;
    };
    const Case cases[] = {
        {"one line back", MouseScrollUnit::Line, -1.0f, 1.0f, 14.0f},
        {"three lines at scale 2", MouseScrollUnit::Line, -3.0f, 2.0f, 42.0f},
        {"30 pixels at scale 2", MouseScrollUnit::Pixel, -30.0f, 2.0f, 15.0f},
    };
    for (const Case& c : cases) {
        ScrollRig rig(c.scale);
        rig.area();
        rig.frame();
        rig.wheel(c.unit, 0.0f, c.amount);
        rig.frame();
        EXPECT_FLOAT_EQ(rig.state().offset, c.offset) << c.name;
    }
}

// The strip takes its drag from x, so 25 units to the left scroll 25 and the 3 units down are
// ignored.
TEST(DragScroll, AnAreaAcrossScrollsOnXByDragAndWheel) {
    ScrollRig rig;
    const engine::Entity strip = rig.area(true);
    rig.frame();
    rig.drag(1, -25.0f, 3.0f);
    EXPECT_FLOAT_EQ(rig.x_of(strip), 25.0f);
    EXPECT_EQ(rig.y_of(strip), 0.0f);
    rig.touch(TouchPhase::Ended, 1, 25.0f, 153.0f);
    rig.frame();
    // The drag has left some speed behind; clearing it keeps momentum out of the wheel's result.
    rig.edit().velocity = 0.0f;
    // The larger of the wheel's two amounts.
    rig.wheel(MouseScrollUnit::Line, -2.0f, 1.0f);
    // Two lines across outweigh one line down, by size and not by sign, so the strip moves on by 2
    // * 14 = 28.
    rig.frame();
    EXPECT_FLOAT_EQ(rig.x_of(strip), 25.0f + 28.0f);
}

// All areas share one offset. Each one in turn adds the amount and takes the result as its
// position: the first gets 14, the second 14 + 14 = 28.
TEST(DragScroll, TwoAreasTakeTheAmountInTurn) {
    ScrollRig rig;
    const engine::Entity first = rig.area();
    const engine::Entity second = rig.area();
    rig.frame();
    rig.wheel(MouseScrollUnit::Line, 0.0f, -1.0f);
    rig.frame();
    EXPECT_FLOAT_EQ(rig.state().offset, 28.0f);
    std::vector<float> positions{rig.y_of(first), rig.y_of(second)};
    // Sorted because the test does not rely on which of the two areas is visited first.
    std::sort(positions.begin(), positions.end());
    EXPECT_EQ(positions, (std::vector<float>{14.0f, 28.0f}));
}

// A frame without input must not even write the resource, as a write would mark it changed and
// wake whatever watches for changes. Comparing the change tick shows this, where comparing the
// values would not.
TEST(DragScroll, AStillFrameChangesNothing) {
    ScrollRig rig;
    const engine::Entity list = rig.area();
    rig.frame();
    // A second frame lets the layout and the first writes settle before the tick is taken.
    rig.frame();
    const engine::Tick before = rig.world().resource_ticks<ScrollDrag>()->changed;
    rig.frame();
    EXPECT_EQ(rig.world().resource_ticks<ScrollDrag>()->changed, before);
    EXPECT_EQ(rig.y_of(list), 0.0f);
}

}  // namespace
}  // namespace dunavrel_client::touch
