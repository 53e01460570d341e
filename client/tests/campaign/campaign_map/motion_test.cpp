// The living map's arithmetic on its own: the crew's walk, facing, frames and formation, the
// pointer's pan, the camera's goal and easing, the plates, cursor and bats, the lighting and the
// animation frames.
#include <gtest/gtest.h>

#include <cmath>

#include "client/src/campaign/campaign_map/motion.hpp"
#include "core/src/state/units.hpp"
#include "generated/atlas/sprite_ids.hpp"

namespace dunavrel_client::campaign_map::motion {
namespace {

using Pair = std::array<float, 2>;

// The tolerance applies to each axis on its own, not to the distance between the points, and a
// failure names the case through `what`.
void expect_near(Pair got, Pair want, const std::string& what, float eps = 1e-3f) {
    EXPECT_NEAR(got[0], want[0], eps) << what;
    EXPECT_NEAR(got[1], want[1], eps) << what;
}

TEST(MapWalk, SpeedCountAndCells) {
    // Short paths share a floor of 110. Twenty cells of 16 pixels make 320, and 228.5714 is 320 /
    // 1.4, so a long walk speeds up with its length, while three cells would come to about 34 and
    // stay at the floor.
    EXPECT_FLOAT_EQ(walk_speed(0), 110.0f);
    EXPECT_FLOAT_EQ(walk_speed(3), 110.0f);
    EXPECT_NEAR(walk_speed(20), 228.5714f, 1e-3f);
    // A crew of nobody shows one miner, more than four show four.
    for (const auto [people, bots, shown] :
         {std::array<uint32_t, 3>{0, 0, 1}, {1, 1, 2}, {3, 2, 4}, {5, 0, 4}})
        EXPECT_EQ(crew_on_map(people, bots), shown) << people << " + " << bots;
    // Cells hold their world points by floor division, rows growing downward.
    EXPECT_EQ(cell_at(cell_centre({-3, 7})), (GridPoint{-3, 7}));
    // Both axes land just below zero: x is -0.5 / 16, and y = 0.5 lies above row 0. Rounding
    // toward zero instead of down would put this point in cell (0, 0).
    EXPECT_EQ(cell_at({-0.5f, 0.5f}), (GridPoint{-1, -1}));
    // Converting a NaN or an out-of-range float to an integer is undefined in C++, so these inputs
    // need defined results: NaN gives 0, and a huge upward y saturates at the lowest row because
    // rows count downward.
    EXPECT_EQ(cell_at({std::nanf(""), 1e30f}), (GridPoint{0, INT32_MIN}));
}

TEST(MapWalk, StepsFaceTheirWayAndPassSeveralCellsInAFrame) {
    struct Case {
        const char* name;
        Pair from;
        GridPoint to;
        // Distance in pixels that the crew may cover in this frame, not a speed.
        float budget;
        uint8_t facing;
        Pair after;
    };
    // Cell (0, 0)'s centre is (8, -8).
    const Case cases[] = {
        {"right", {0.0f, -8.0f}, {0, 0}, 4.0f, FACING_RIGHT, {4.0f, -8.0f}},
        {"left", {16.0f, -8.0f}, {0, 0}, 4.0f, FACING_LEFT, {12.0f, -8.0f}},
        {"down the screen", {8.0f, 0.0f}, {0, 0}, 4.0f, FACING_DOWN, {8.0f, -4.0f}},
        {"up the screen", {8.0f, -16.0f}, {0, 0}, 4.0f, FACING_UP, {8.0f, -12.0f}},
        {"a tie is vertical",
         {4.0f, -4.0f},
         {0, 0},
         1.0f,
         FACING_DOWN,
         {4.0f + std::sqrt(0.5f), -4.0f - std::sqrt(0.5f)}},
        {"arrives on the centre", {0.0f, -8.0f}, {0, 0}, 50.0f, FACING_RIGHT, {8.0f, -8.0f}},
    };
    // Each case has a single waypoint. In the tie the crew goes from (4, -4) toward (8, -8), so a
    // budget of 1 splits into sqrt(0.5) on each axis. The last case has 50 pixels to spend on a
    // distance of 8 and must stop at the centre.
    for (const Case& c : cases) {
        MapScene s;
        // A starting value that `walk` has to overwrite: a step that forgot to set the facing
        // would leave 9 here.
        s.miner_facing = 9;
        s.miner_pos = c.from;
        s.miner_path = {c.to};
        walk(s, c.budget);
        // Walking stays true even in the frame that arrives, so the last step is still drawn as a
        // step.
        EXPECT_TRUE(s.miner_walking) << c.name;
        EXPECT_EQ(s.miner_facing, c.facing) << c.name;
        expect_near(s.miner_pos, c.after, c.name);
    }

    // Three cells in one frame: the budget carries over, the crew stops on the last centre
    // and the cells it reached go in the next frame, without moving.
    MapScene s;
    s.miner_pos = cell_centre({0, 0});
    // The path opens with the cell the crew already stands on, which costs nothing. The other
    // three are 16 pixels each, so the budget of 48 is used up exactly on (2, 1).
    s.miner_path = {{0, 0}, {1, 0}, {2, 0}, {2, 1}};
    walk(s, 48.0f);
    expect_near(s.miner_pos, cell_centre({2, 1}), "three cells");
    // The facing comes from the last leg walked, (2, 0) to (2, 1), not from the longer stretch to
    // the right before it.
    EXPECT_EQ(s.miner_facing, FACING_DOWN);
    // Nudged off the centre so that the next call shows whether it moves the crew. Clearing the
    // reached cells must not pull the position back to the centre, even with 10 pixels of budget
    // to spend.
    s.miner_pos[0] += 0.3f;
    walk(s, 10.0f);
    EXPECT_FALSE(s.miner_walking);
    EXPECT_TRUE(s.miner_path.empty());
    EXPECT_FLOAT_EQ(s.miner_pos[0], cell_centre({2, 1})[0] + 0.3f);
}

TEST(MapWalk, FramesByFacingAndTheFormation) {
    struct Frame {
        uint8_t slot;
        bool walking;
        uint8_t facing;
        float t;
        uint64_t frame;
    };
    // A walking frame is a row start plus a phase that wraps at 8. The phase is the slot plus 12.5
    // frames a second, so neighbours are one frame out of step. Left and right share the row at
    // 40: slot 3 after one second is 3 + 12.5, cut to 15, wrapped to 7, giving 47. Standing, a
    // slot shifts the phase by 1.1 and time runs at 6.5 a second. A phase below zero gives frame
    // 0.
    for (const Frame& f : {
             Frame{0, true, FACING_UP, 0.0f, 24},
             Frame{1, true, FACING_UP, 0.0f, 25},
             Frame{0, true, FACING_DOWN, 0.5f, 14},  // 6.25 -> 6
             Frame{3, true, FACING_LEFT, 1.0f, 47},  // 15.5 -> 15 -> 7
             Frame{2, true, FACING_RIGHT, 0.0f, 42},
             Frame{0, false, FACING_LEFT, 0.0f, 0},
             Frame{3, false, FACING_UP, 1.0f, 1},  // 3.3 + 6.5 = 9.8 -> 9 -> 1
             Frame{1, false, FACING_DOWN, -5.0f, 0},
         })
        EXPECT_EQ(miner_frame(f.slot, f.walking, f.facing, f.t), f.frame)
            << int{f.slot} << " " << f.walking << " " << int{f.facing} << " " << f.t;

    // Behind the leader, 7 pixels a place, against the way it walks.
    struct Place {
        uint8_t slot;
        uint32_t crew;
        bool walking;
        uint8_t facing;
        Pair at;
    };
    // Walking, slot 3 trails by 3 x 7 = 21 pixels, to the left when facing right. World y grows
    // upward, so behind a crew walking up the screen is negative y. Standing, the row is centred:
    // slot 0 of 4 sits at (0 - 1.5) x 10 = -15 and a lone miner at 0.
    for (const Place& p : {
             Place{2, 4, true, FACING_UP, {0.0f, -14.0f}},
             Place{2, 4, true, FACING_DOWN, {0.0f, 14.0f}},
             Place{1, 4, true, FACING_LEFT, {7.0f, 0.0f}},
             Place{3, 4, true, FACING_RIGHT, {-21.0f, 0.0f}},
             // Standing: a row 10 pixels apart around the walk position.
             Place{0, 2, false, FACING_LEFT, {-5.0f, 0.0f}},
             Place{1, 2, false, FACING_LEFT, {5.0f, 0.0f}},
             Place{0, 4, false, FACING_DOWN, {-15.0f, 0.0f}},
             Place{0, 1, false, FACING_DOWN, {0.0f, 0.0f}},
         })
        expect_near(formation(p.slot, p.crew, p.walking, p.facing), p.at,
                    std::to_string(p.slot) + " of " + std::to_string(p.crew));
    // Drawn 4 pixels below the walk position, on quarter pixels.
    expect_near(miner_place({10.1f, -20.0f}, {0.3f, 0.05f}), {10.5f, -24.0f}, "snapped");
    // In quarters -0.125 is -0.5, which rounds away from zero to -1, that is -0.25. Adding a half
    // and flooring would give 0 instead.
    expect_near(miner_place({-0.125f, 0.0f}, {0.0f, 0.0f}), {-0.25f, -4.0f}, "half away");
}

// A press and its drags at 270 world pixels over a window 810 logical pixels high.
struct PointerCase {
    const char* name;
    // Fed in order to one scene, since a drag depends on the press and the motion of earlier
    // frames.
    std::vector<PointerFrame> frames;
    Pair pan;
};

TEST(MapPointer, DragsPastFivePixelsAndScrollsByLines) {
    // World pixels per window pixel, here 1/3, so 30 pixels of motion pan by 10. The pan goes
    // against the pointer on x. On y the signs agree, because the pointer counts downward and the
    // world upward.
    const float s = 270.0f / 810.0f;
    const auto mouse = [](bool pressed_now, Pair motion) {
        PointerFrame f;
        f.left_just_pressed = pressed_now;
        f.left_pressed = true;
        f.mouse_motion = motion;
        return f;
    };
    // The wheel pans with no button held: 28 a line in this view, downward for positive lines. The
    // case of 48 pixels ends at -84, which is three lines, so 16 pixels count as one.
    const auto wheel = [](float lines) {
        PointerFrame f;
        f.wheel_lines = lines;
        return f;
    };
    // `new_touch` is set just in the frame the finger goes down. That is what lets a finger take
    // the drag; being listed in `touches` is not enough.
    const auto finger = [](uint64_t id, Pair delta, bool is_new) {
        PointerFrame f;
        f.touches = {{id, delta}};
        if (is_new) f.new_touch = id;
        return f;
    };
    // The two motions disagree on purpose: the mouse alone would pan by +20, the finger by -10,
    // and a sum would give +10.
    PointerFrame both = mouse(false, {-60.0f, 0.0f});
    both.touches = {{7, {30.0f, 0.0f}}};
    // Finger 7 is missing from this frame and finger 8 is not marked as new, so the drag ends
    // without a successor.
    PointerFrame second_finger;
    second_finger.touches = {{8, {30.0f, 0.0f}}};

    // The 5-pixel threshold counts window pixels before scaling: 3 + 4 = 7 passes it, though that
    // is just 2.3 world pixels.
    const PointerCase cases[] = {
        {"a click", {mouse(true, {0.0f, 0.0f}), mouse(false, {0.0f, 0.0f})}, {0.0f, 0.0f}},
        {"30 px to the right",
         {mouse(true, {0.0f, 0.0f}), mouse(false, {30.0f, 0.0f})},
         {-10.0f, 0.0f}},
        // 3 pixels stay put; the frame that passes 5 moves by its own 4 pixels.
        {"3 then 4", {mouse(true, {3.0f, 0.0f}), mouse(false, {4.0f, 0.0f})}, {-4.0f * s, 0.0f}},
        {"30 px down", {mouse(true, {0.0f, 0.0f}), mouse(false, {0.0f, 30.0f})}, {0.0f, 10.0f}},
        {"wheel one line", {wheel(1.0f)}, {0.0f, -28.0f}},
        {"wheel two back", {wheel(-2.0f)}, {0.0f, 56.0f}},
        {"wheel of 48 pixels", {wheel(wheel_lines(48.0f, true))}, {0.0f, -84.0f}},
        // The finger that went down drags; the mouse's own drag is not looked at.
        {"touch and mouse", {finger(7, {0.0f, 0.0f}, true), both}, {-10.0f, 0.0f}},
        // The finger lifted: a finger already down does not take over.
        {"no take-over", {finger(7, {0.0f, 0.0f}, true), second_finger}, {0.0f, 0.0f}},
    };
    for (const PointerCase& c : cases) {
        MapScene scene;
        // The same focus key goes in with every frame, so no change of selection resets the pan
        // halfway through a case.
        for (const PointerFrame& f : c.frames) track_pointer(scene, "", f, s);
        expect_near(scene.pan, c.pan, c.name);
    }
}

TEST(MapPointer, ANewSelectionDropsThePanBeforeTheFramesDrag) {
    MapScene scene;
    PointerFrame drag;
    drag.left_just_pressed = drag.left_pressed = true;
    drag.mouse_motion = {-9.0f, 0.0f};
    // Press and motion may share a frame: 9 pixels pass the threshold at once and all of them
    // count.
    track_pointer(scene, "1-1", drag, 1.0f);
    EXPECT_EQ(scene.pan, (Pair{9.0f, 0.0f}));
    drag.left_just_pressed = false;
    drag.mouse_motion = {-2.0f, 0.0f};
    // The drag is already under way, so 2 pixels count although they are below the threshold.
    // Changing the key zeroes the pan first: resetting after the drag would leave 0, and not
    // resetting would leave 11.
    track_pointer(scene, "1-2", drag, 1.0f);
    EXPECT_EQ(scene.pan, (Pair{2.0f, 0.0f}));
    EXPECT_EQ(scene.focus_key, "1-2");
    EXPECT_TRUE(scene.dragging);
    // The button let go ends the drag.
    drag.left_pressed = false;
    track_pointer(scene, "1-2", drag, 1.0f);
    EXPECT_FALSE(scene.dragging);
    EXPECT_FALSE(scene.mouse_held);
}

TEST(MapCamera, GoalsInsideTheBoundsAndEasing) {
    // 104 pixels of the height are not usable, which leaves 166 of 270. At 100 the difference
    // would be negative, so a floor of 40 applies.
    EXPECT_FLOAT_EQ(usable_height(270.0f), 166.0f);
    EXPECT_FLOAT_EQ(usable_height(100.0f), 40.0f);
    // The share of the way covered in a frame is 1 - exp(-7 dt), with dt capped at 0.1. A
    // one-second hitch therefore moves the view about half way instead of jumping to the goal.
    EXPECT_NEAR(easing(1.0f), 1.0f - std::exp(-0.7f), 1e-6f);
    EXPECT_NEAR(easing(1.0f), 0.5034f, 1e-4f);
    EXPECT_NEAR(easing(0.02f), 1.0f - std::exp(-0.14f), 1e-6f);
    struct Case {
        const char* name;
        std::array<float, 4> bounds;  // left, bottom, right, top
        Pair wanted, goal;
    };
    const Pair view{480.0f, 270.0f};
    // The goal keeps half a view inside each edge, using the usable height of 166: 1000 - 240 =
    // 760 across and 1000 - 83 = 917 up or down. Where the map is smaller than the view on an
    // axis, the goal is the middle of the map and the wish is ignored.
    for (const Case& c : {
             Case{"narrow and low: centred", {0, -100, 300, 0}, {900, -900}, {150, -50}},
             Case{"inside", {-1000, -1000, 1000, 1000}, {10, 20}, {10, 20}},
             Case{"past the right", {-1000, -1000, 1000, 1000}, {995, 0}, {760, 0}},
             Case{"past the bottom", {-1000, -1000, 1000, 1000}, {0, -990}, {0, -917}},
             Case{"past the top", {-1000, -1000, 1000, 1000}, {0, 990}, {0, 917}},
         })
        expect_near(camera_goal(c.bounds, c.wanted, view), c.goal, c.name);
}

MapScene camera_scene() {
    MapScene s;
    s.bounds = {-1000.0f, -1000.0f, 1000.0f, 1000.0f};
    s.miner_node = "crew";
    s.miner_pos = {100.3f, -50.6f};
    // Starts settled on the crew, so any later movement comes from the selection or the pan. The
    // fractions in the position make the rounding of the returned corner visible.
    s.camera_focus = s.miner_pos;
    s.node_cells = {{"far", {20, 10}, false}};
    return s;
}

TEST(MapCamera, FollowsTheCrewOrTheSelectionOnWholePixels) {
    // The corner is the focus less half of 15 columns: 100.3 - 120 = -19.7, rounded to -20. Its y
    // counts downward: 50.6 - 104 + 36 = -17.4, rounded to -17.
    MapScene s = camera_scene();
    // Centred across, 36 pixels above the middle of 13 rows.
    EXPECT_EQ(follow_camera(s, "crew", {480, 270}, 0.016f, 15, 13), (Pair{-20.0f, -17.0f}));
    // Another node draws the view toward it, eased.
    const Pair far = cell_centre({20, 10});
    (void)follow_camera(s, "far", {480, 270}, 0.1f, 15, 13);
    // `easing(0.1f)` is about 0.50, so the focus goes from x 100.3 to about 214.9 on its way to
    // 328, with the same share applied to y.
    const float m = easing(0.1f);
    expect_near(s.camera_focus, {100.3f + (far[0] - 100.3f) * m, -50.6f + (far[1] + 50.6f) * m},
                "eased");
    // A node not on the map keeps the view on the crew; close enough, it lands.
    s.camera_focus = {s.miner_pos[0] + 0.2f, s.miner_pos[1]};
    (void)follow_camera(s, "nowhere", {480, 270}, 0.001f, 15, 13);
    // Exact equality shows the snap: easing alone over 0.001 s covers about 0.7 percent and would
    // leave the focus almost 0.2 pixels away.
    EXPECT_EQ(s.camera_focus, s.miner_pos);

    // While dragging the view is at the goal at once; a pan past the edge is held at it.
    s.dragging = true;
    s.pan = {5000.0f, 0.0f};
    (void)follow_camera(s, "crew", {480, 270}, 0.016f, 15, 13);
    EXPECT_FLOAT_EQ(s.camera_focus[0], 760.0f);
    // The pan itself is cut back to 659.7, not just the view. Otherwise the excess of a long drag
    // would have to be undone before the view moved again.
    EXPECT_FLOAT_EQ(s.pan[0], 760.0f - s.miner_pos[0]);
}

TEST(MapDecor, PlatesLabelsCursorAndBats) {
    // A plate is centred on its node and hangs from a fixed bottom edge 32 pixels below it: 62 +
    // 20 and 40 + 42 both make 82. A taller plate therefore grows upward.
    expect_near(plate_corner({100.0f, -50.0f}, {0.0f, 0.0f}, 60.0f, 20.0f), {70.0f, 62.0f}, "px");
    expect_near(plate_corner({100.0f, -50.0f}, {0.0f, 0.0f}, 32.0f, 42.0f), {84.0f, 40.0f}, "auto");
    expect_near(label_corner({100.0f, -50.0f}, {0.0f, 0.0f}), {68.0f, 50.0f}, "label");
    // Whole pixels whatever the corner's fraction.
    expect_near(plate_corner({100.0f, -50.0f}, {0.5f, -0.25f}, 32.0f, 42.0f), {84.0f, 40.0f},
                "fraction");

    struct CursorCase {
        const char* name;
        bool boss;
        float t;
        Placed placed;
    };
    const uint64_t cursor = assets::MAP_CURSOR[0];
    for (const CursorCase& c : {
             CursorCase{"t 0", false, 0.0f, {{8.0f + 48.0f, 26.0f + 32.0f, 21.0f}, cursor}},
             CursorCase{"t 0.3", false, 0.3f, {{56.0f, 26.0f + 2.0f + 32.0f, 21.0f}, cursor + 1}},
             CursorCase{"boss", true, 0.0f, {{56.0f, 36.0f + 32.0f, 21.0f}, cursor}},
             CursorCase{"sinking", false, 0.9f, {{56.0f, 26.0f - 2.0f + 32.0f, 21.0f}, cursor + 1}},
         }) {
        // Compared exactly, so the bob has to land on whole pixels. It swings 2 up and 2 down
        // around a base that is 10 higher for a boss.
        const Placed p = cursor_place({3, -2}, c.boss, c.t);
        EXPECT_EQ(p.at, c.placed.at) << c.name;
        EXPECT_EQ(p.frame, c.placed.frame) << c.name;
    }

    const uint64_t bat = 2593;  // the first of the bat's eight frames
    const Placed first = bat_place(0.0f, 0.0f, {480, 270}, {0.0f, 0.0f});
    EXPECT_EQ(first.at, (std::array<float, 3>{240.0f, -14.0f, 20.5f}));
    EXPECT_EQ(first.frame, bat);
    const Placed second = bat_place(2.7f, 0.0f, {480, 270}, {0.0f, 0.0f});
    EXPECT_EQ(second.at, (std::array<float, 3>{154.0f, -36.0f, 20.5f}));
    EXPECT_EQ(second.frame, bat + 2);
    // The bats follow the view.
    const Placed moved = bat_place(0.0f, 0.0f, {480, 270}, {100.0f, -40.0f});
    EXPECT_EQ(moved.at, (std::array<float, 3>{340.0f, -54.0f, 20.5f}));
}

TEST(MapDecor, LightingByEffectsCullingAndFrames) {
    struct Case {
        uint8_t effects;
        std::array<float, 3> ambient;
        float vignette, haze, factor;
    };
    // The lit rows are (0.9, 0.88, 1.08) scaled by 0.74 and 0.68. Unscaled, blue would exceed 1,
    // and the first row has it held at 1.
    for (const Case& c : {
             Case{0, {0.9f, 0.88f, 1.0f}, 0.0f, 0.0f, 0.0f},
             Case{1, {0.666f, 0.6512f, 0.7992f}, 0.18f, 0.04f, 0.45f},
             Case{2, {0.612f, 0.5984f, 0.7344f}, 0.28f, 0.08f, 0.8f},
         }) {
        const MapLighting l = map_lighting(c.effects);
        for (std::size_t i = 0; i < 3; ++i)
            EXPECT_NEAR(l.ambient[i], c.ambient[i], 1e-5f) << int{c.effects} << " " << i;
        EXPECT_FLOAT_EQ(l.vignette, c.vignette);
        EXPECT_FLOAT_EQ(l.haze, c.haze);
        EXPECT_FLOAT_EQ(l.light_factor, c.factor);
    }
    const std::array<uint32_t, 2> size{480, 270};
    const Pair corner{100.0f, -40.0f};
    // Each pair straddles an edge of the view grown by 70 pixels, with the edge itself included: x
    // from 100 - 70 = 30 to 580 + 70 = 650, y from -310 - 70 = -380 to -40 + 70 = 30.
    for (const auto& [p, near] : {std::pair{Pair{30.0f, -100.0f}, true},
                                  {Pair{29.0f, -100.0f}, false},
                                  {Pair{650.0f, -100.0f}, true},
                                  {Pair{651.0f, -100.0f}, false},
                                  {Pair{200.0f, 30.0f}, true},
                                  {Pair{200.0f, 31.0f}, false},
                                  {Pair{200.0f, -380.0f}, true},
                                  {Pair{200.0f, -381.0f}, false}})
        EXPECT_EQ(light_near_view(p, size, corner), near) << p[0] << ", " << p[1];

    // Six frames have passed after one second, and 6 wraps to 2 in a cycle of 4. Time before zero
    // holds the first frame. A count of one or zero gives no frame at all, which also keeps zero
    // out of the wrap.
    EXPECT_EQ(anim_frame({100, 4, 6.0f}, 1.0f), 102u);
    EXPECT_EQ(anim_frame({100, 4, 6.0f}, -1.0f), 100u);
    EXPECT_EQ(anim_frame({100, 1, 6.0f}, 1.0f), std::nullopt);
    EXPECT_EQ(anim_frame({100, 0, 6.0f}, 1.0f), std::nullopt);
}

}  // namespace
}  // namespace dunavrel_client::campaign_map::motion
