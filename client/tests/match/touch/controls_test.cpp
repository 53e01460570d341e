// The on-screen controls: their geometry, the finger scripts that press them, the images the
// layout shows, and the small systems around them (the reset on leaving, the large-text flag,
// the one-player cap, the pressed look and release firing of buttons).
#include <gtest/gtest.h>

#include <vector>

#include "client/src/base/ui_kit/ui_kit.hpp"
#include "client/src/link/remote_pad/remote_pad.hpp"
#include "client/tests/match/touch/touch_rig.hpp"
#include "engine/src/text/text_plugin.hpp"
#include "engine/src/transform/transform.hpp"
#include "engine/src/ui/picking.hpp"
#include "engine/src/ui/ui_plugin.hpp"

namespace dunavrel_client::touch {
namespace {

namespace engine = dunavrel_engine;
namespace ui = dunavrel_engine::ui;
using testing::TouchRig;

// Some expected points are written rounded to two decimals, such as 346.24, so they are compared
// within a thousandth of a unit.
constexpr float EPS = 1e-3f;

// Compares both axes on their own, so a failure shows which one is off; `what` names the control
// in the message.
void expect_point(Point got, Point want, const char* what) {
    EXPECT_NEAR(got.x, want.x, EPS) << what;
    EXPECT_NEAR(got.y, want.y, EPS) << what;
}

// Pins the exact numbers of both orientations. The arena is 240 x 232 in each: it is centred
// across the portrait screen, (270 - 240) / 2 = 15, and centred both ways in landscape, at 120 and
// 19.
TEST(TouchLayout, PortraitAndLandscapeScreens) {
    // The standard 15 x 13 view at UI scale 1.
    const ArenaRect portrait = arena_rect(15, 13, false, 270.0f, 480.0f);
    EXPECT_EQ(portrait, (ArenaRect{15.0f, 87.0f, 255.0f, 319.0f}));
    const TouchLayout p = compute_touch_layout(portrait, false, 270.0f, 480.0f, 1.0f);
    // The line lies 4 units above the arena's bottom edge at 319. In landscape it is 0, so there
    // the whole height takes touches.
    EXPECT_FLOAT_EQ(p.top_limit, 315.0f);
    expect_point(p.pause, {235.0f, 97.0f}, "portrait pause");

    const ArenaRect landscape = arena_rect(15, 13, false, 480.0f, 270.0f);
    EXPECT_EQ(landscape, (ArenaRect{120.0f, 19.0f, 360.0f, 251.0f}));
    const TouchLayout l = compute_touch_layout(landscape, false, 480.0f, 270.0f, 1.0f);
    EXPECT_FLOAT_EQ(l.top_limit, 0.0f);
    // The bomb's centre keeps 62 units from the right and bottom edges, its radius of 48 plus 14:
    // 480 - 62 = 418 and 270 - 62 = 208.
    expect_point(l.bomb, {418.0f, 208.0f}, "bomb");
    // Detonate lies up and to the left of the bomb. The offsets, 71.76 and 57.04, are 0.78 and
    // 0.62 times 92, which is the two radii 48 and 36 plus a gap of 8.
    expect_point(l.detonate, {346.24f, 150.96f}, "detonate");
    // The emote buttons hang one spacing apart below their toggle, left of pause.
    expect_point(l.emote_toggle, {l.pause.x - 53.0f, l.pause.y}, "emote toggle");
    for (std::size_t k = 0; k < 4; ++k)
        expect_point(l.emote_slots[k], {l.pause.x - 53.0f, l.pause.y + 53.0f * (k + 1)}, "slot");
    // The resting stick mirrors the bomb on the left: its radius of 64 plus 14 gives 78 from the
    // left edge and from the bottom, 270 - 78 = 192.
    expect_point(l.stick_rest, {78.0f, 192.0f}, "stick at rest");
    EXPECT_FLOAT_EQ(l.half_width, 240.0f);
}

// Layout values are in UI units, which the UI scale multiplies on screen. A radius must therefore
// shrink as the scale grows: the bomb's 48 px are 96 units at scale 0.5 and 16 units at scale 3.
TEST(TouchLayout, KeepsItsScreenSizeAtAnyScaleAndPlacesPauseWhenCompact) {
    const ArenaRect arena{100.0f, 50.0f, 300.0f, 250.0f};
    for (const float s : {0.5f, 1.0f, 3.0f}) {
        const TouchLayout l = compute_touch_layout(arena, false, 480.0f, 270.0f, s);
        EXPECT_FLOAT_EQ(l.bomb_radius * s, 48.0f) << s;
        EXPECT_FLOAT_EQ(l.detonate_radius * s, 36.0f) << s;
        EXPECT_FLOAT_EQ(l.royale_radius * s, 28.0f) << s;
        EXPECT_FLOAT_EQ(l.small_radius * s, 20.0f) << s;
        EXPECT_FLOAT_EQ(l.stick_radius * s, 64.0f) << s;
        EXPECT_FLOAT_EQ(l.knob_radius * s, 30.0f) << s;
    }
    // A scale of zero is taken as 0.01.
    EXPECT_EQ(compute_touch_layout(arena, false, 480.0f, 270.0f, 0.0f),
              compute_touch_layout(arena, false, 480.0f, 270.0f, 0.01f));
    struct Case {
        const char* name;
        bool compact;
        float w, h;
        Point pause;
    };
    // The arena's right edge is 300 and its top is 50. Not compact, pause sits 20 in and 10 down
    // from that corner, at (280, 60). Compact, it keeps 34 from the screen's right edge, and its y
    // is 34 in landscape but 28 in portrait, which is 22 above the arena's top.
    const Case cases[] = {
        {"compact portrait: above the arena", true, 270.0f, 480.0f, {236.0f, 28.0f}},
        {"compact landscape: the corner", true, 480.0f, 270.0f, {446.0f, 34.0f}},
        {"not compact: the arena's corner", false, 480.0f, 270.0f, {280.0f, 60.0f}},
    };
    for (const Case& c : cases)
        expect_point(compute_touch_layout(arena, c.compact, c.w, c.h, 1.0f).pause, c.pause, c.name);
    // The battle-royale button stands above detonate.
    const TouchLayout l = compute_touch_layout(arena, false, 480.0f, 270.0f, 1.0f);
    // It shares the bomb's x. Going up from detonate's centre come detonate's radius 36, a gap of
    // 8 and the button's own radius 28, which gives 150.96 - 72 = 78.96.
    expect_point(l.royale, {418.0f, l.detonate.y - 36.0f - 8.0f - 28.0f}, "royale");
}

// Landscape 480 x 270 at scale 1: bomb (418, 208), detonate (346.24, 150.96), pause (340, 29),
// the emote toggle (287, 29) and its slots 53 apart below it.
constexpr Point BOMB{418.0f, 208.0f};
constexpr Point DETONATE{346.24f, 150.96f};
constexpr Point PAUSE{340.0f, 29.0f};
constexpr Point TOGGLE{287.0f, 29.0f};

// The bomb belongs to the finger that landed first. A later finger on it neither takes it over,
// nor presses again, nor releases it when it lifts.
TEST(TouchFingers, ASecondFingerOnTheHeldBombChangesNothing) {
    TouchRig rig;
    rig.start_match();
    rig.down(1, BOMB.x, BOMB.y);
    rig.frame();
    EXPECT_EQ(rig.fingers().bomb, 1u);
    EXPECT_EQ(rig.pad().bomb, 1);
    // `pressed` reports the landing, while `bomb` reports the hold. That is why `pressed` is 0 in
    // the next frame although the bomb is still held.
    EXPECT_EQ(rig.pad().pressed, input::INPUT_ACTION);
    rig.down(2, BOMB.x + 5.0f, BOMB.y);
    rig.frame();
    EXPECT_EQ(rig.fingers().bomb, 1u);
    EXPECT_EQ(rig.pad().bomb, 1);
    EXPECT_EQ(rig.pad().pressed, 0);
    // The second finger lifting frees nothing; the first one does.
    rig.up(2, BOMB.x + 5.0f, BOMB.y);
    rig.frame();
    EXPECT_EQ(rig.pad().bomb, 1);
    rig.up(1, BOMB.x, BOMB.y);
    rig.frame();
    EXPECT_EQ(rig.pad().bomb, 0);
    EXPECT_FALSE(rig.fingers().bomb);
}

// Landing and lifting reach the module in the same frame. By the end of it the bomb is no longer
// held, but the press must still be reported, or a quick tap would place nothing.
TEST(TouchFingers, ATapWithinOneFrameIsNotLost) {
    TouchRig rig;
    rig.start_match();
    rig.down(1, BOMB.x, BOMB.y);
    rig.up(1, BOMB.x, BOMB.y);
    rig.frame();
    EXPECT_EQ(rig.pad().bomb, 0);
    EXPECT_EQ(rig.pad().pressed, input::INPUT_ACTION);
    // The latch carried it into this frame's step.
    EXPECT_EQ(rig.player().input & input::INPUT_ACTION, input::INPUT_ACTION);
    rig.down(2, PAUSE.x, PAUSE.y);
    rig.up(2, PAUSE.x, PAUSE.y);
    rig.frame();
    // Unlike the bomb, pause stays reported in the frame of a tap even though its finger has
    // already lifted.
    EXPECT_EQ(rig.pad().pause, 1);
    EXPECT_FALSE(rig.fingers().pause);
}

// A control is chosen when the finger lands and kept until it lifts, so moving over another button
// changes nothing.
TEST(TouchFingers, AFingerSlidingOntoDetonateStaysTheBombs) {
    TouchRig rig;
    rig.start_match();
    // With a detonator in hand the detonate button could be pressed, so only the finger's
    // ownership keeps it at 0 here.
    rig.player().remote = 1;
    rig.down(1, BOMB.x, BOMB.y);
    rig.frame();
    rig.move(1, DETONATE.x, DETONATE.y);
    rig.frame();
    EXPECT_EQ(rig.fingers().bomb, 1u);
    EXPECT_FALSE(rig.fingers().detonate);
    EXPECT_EQ(rig.pad().bomb, 1);
    EXPECT_EQ(rig.pad().detonate, 0);
}

// Distance is measured in each button's own radii, which favours the bigger bomb. At (260, 260)
// detonate is nearer in pixels, 139 against 166, yet 166 / 48 = 3.5 is less than 139 / 36 = 3.9,
// so the bomb wins. At (300, 120) detonate wins with 1.5 against 3.1.
TEST(TouchFingers, TheRightHalfPressesTheNearerButtonInRadiusTerms) {
    struct Case {
        const char* name;
        Point at;
        bool detonator;
        uint8_t pressed;
    };
    const Case cases[] = {
        {"far from both, no detonator", {260.0f, 120.0f}, false, input::INPUT_ACTION},
        {"nearer detonate with the detonator", {300.0f, 120.0f}, true, input::INPUT_DETONATOR},
        {"nearer bomb with the detonator", {260.0f, 260.0f}, true, input::INPUT_ACTION},
        {"on detonate without the detonator", DETONATE, false, input::INPUT_ACTION},
    };
    for (const Case& c : cases) {
        // A new rig for each case, so that no finger is still holding a button when the next one
        // lands.
        TouchRig rig;
        rig.start_match();
        // `remote` above zero means the player has the detonator. Without it a touch right on
        // detonate counts for the bomb, so the right half always presses something useful.
        rig.player().remote = c.detonator ? 1 : 0;
        rig.down(1, c.at.x, c.at.y);
        rig.frame();
        EXPECT_EQ(rig.pad().pressed, c.pressed) << c.name;
        // The held state must agree with the press: exactly one of the two buttons is down in each
        // case.
        EXPECT_EQ(rig.pad().bomb != 0, c.pressed == input::INPUT_ACTION) << c.name;
        EXPECT_EQ(rig.pad().detonate != 0, c.pressed == input::INPUT_DETONATOR) << c.name;
    }
}

// The stick's origin is where the finger lands, and it is dragged along once the finger gets more
// than 40 px away. The direction comes from the finger's offset from that origin, with 40 px
// counting as length 1.
TEST(TouchFingers, TheStickFloatsWithItsFingerAndKeepsItsDirection) {
    TouchRig rig;
    rig.start_match();
    rig.down(1, 100.0f, 200.0f);
    rig.frame();
    // The lines below read through this optional, so the test stops here if the finger did not
    // take the stick.
    ASSERT_TRUE(rig.fingers().stick);
    EXPECT_EQ(rig.pad().dirs, 0);
    // 100 px right: the origin follows to 40 px behind the finger, 60 px from the landing.
    rig.move(1, 200.0f, 200.0f);
    rig.frame();
    EXPECT_EQ(rig.fingers().stick->origin, (Point{160.0f, 200.0f}));
    EXPECT_EQ(rig.pad().dirs, input::INPUT_RIGHT);
    struct Step {
        float x;
        uint8_t dirs;
    };
    // Back towards the origin: right holds until the length drops below 0.25 (10 px).
    for (const Step step :
         {Step{180.0f, input::INPUT_RIGHT}, Step{171.0f, input::INPUT_RIGHT}, Step{169.0f, 0}}) {
        // With the origin at x = 160 the three steps are 20, 11 and 9 px away, lengths 0.5, 0.275
        // and 0.225. Only the last is under 0.25 and lets go of right.
        rig.move(1, step.x, 200.0f);
        rig.frame();
        EXPECT_EQ(rig.pad().dirs, step.dirs) << step.x;
    }
    // The origin has not moved, because none of the steps went further than 40 px from it.
    EXPECT_EQ(rig.fingers().stick->origin, (Point{160.0f, 200.0f}));
    // A diagonal far out gives two directions.
    rig.move(1, 200.0f, 240.0f);
    // The finger is now 40 px right and 40 px down of the old origin. Screen y grows downwards, so
    // the second direction is down.
    rig.frame();
    EXPECT_EQ(rig.pad().dirs, input::INPUT_RIGHT | input::INPUT_DOWN);
    rig.up(1, 200.0f, 240.0f);
    rig.frame();
    EXPECT_EQ(rig.pad().dirs, 0);
    EXPECT_FALSE(rig.fingers().stick);
}

// Touches above top_limit would cover the arena, so there the halves of the screen are dead and
// only the small buttons react. The cases try both halves on both sides of the line; the screen
// splits at x = 135.
TEST(TouchFingers, AbovePortraitArenaOnlyPauseAndEmotesStart) {
    // Portrait 270 x 480: top_limit 315, pause (235, 97), emote toggle (182, 97).
    struct Case {
        const char* name;
        Point at;
        // What the landing should start: the stick, the bomb, pause, or the opened emote panel. At
        // most one is true in a case.
        bool stick, bomb, pause, panel;
    };
    const Case cases[] = {
        {"left, above the line", {60.0f, 200.0f}, false, false, false, false},
        {"right, above the line", {200.0f, 250.0f}, false, false, false, false},
        {"pause", {235.0f, 97.0f}, false, false, true, false},
        {"the emote toggle", {182.0f, 97.0f}, false, false, false, true},
        {"left, below the line", {60.0f, 400.0f}, true, false, false, false},
        {"right, below the line", {200.0f, 400.0f}, false, true, false, false},
    };
    for (const Case& c : cases) {
        // The portrait size gives a top_limit of 315; the default rig is landscape, where the
        // limit is 0 and nothing would be cut off.
        TouchRig rig({270, 480});
        rig.start_match();
        rig.down(1, c.at.x, c.at.y);
        rig.frame();
        EXPECT_EQ(rig.fingers().stick.has_value(), c.stick) << c.name;
        EXPECT_EQ(rig.pad().bomb != 0, c.bomb) << c.name;
        EXPECT_EQ(rig.pad().pause != 0, c.pause) << c.name;
        EXPECT_EQ(rig.fingers().emotes_open, c.panel) << c.name;
    }
}

// The emote circles count only while the panel is open. Slots hang 53 apart below the toggle, so
// 106 below it is the second one, index 1.
TEST(TouchFingers, ChoosingAnEmoteClosesThePanel) {
    TouchRig rig;
    rig.start_match();
    // Closed, an emote's circle is just the right half: the bomb.
    rig.down(1, TOGGLE.x, TOGGLE.y + 106.0f);
    rig.up(1, TOGGLE.x, TOGGLE.y + 106.0f);
    rig.frame();
    EXPECT_FALSE(rig.pad().emote);
    EXPECT_EQ(rig.pad().pressed, input::INPUT_ACTION);
    // A tap that starts and ends in one frame is enough to open the panel, and it stays open after
    // the finger has lifted.
    rig.down(2, TOGGLE.x, TOGGLE.y);
    rig.up(2, TOGGLE.x, TOGGLE.y);
    rig.frame();
    EXPECT_TRUE(rig.fingers().emotes_open);
    // Finger 3 lands 3 px off the centre, well within the circle's radius of 20. The same place
    // pressed the bomb a moment ago.
    rig.down(3, TOGGLE.x + 3.0f, TOGGLE.y + 106.0f);
    rig.frame();
    EXPECT_EQ(rig.pad().emote, 1);
    EXPECT_FALSE(rig.fingers().emotes_open);
    // The emote takes the touch, so the bomb must not be pressed with it.
    EXPECT_EQ(rig.pad().pressed, 0);
    // The choice lasts a single frame, even though finger 3 is still down.
    rig.frame();
    EXPECT_FALSE(rig.pad().emote);
}

// The visibility the layout gives each part.
std::map<Part::Kind, bool> shown_parts(engine::World& world) {
    // Keyed by kind, with true for a part that is not hidden. A kind that has no part stays out of
    // the map, and reading it with operator[] gives false.
    std::map<Part::Kind, bool> shown;
    world.query<const Part, const engine::transform::Visibility>().each(
        [&](const Part& part, const engine::transform::Visibility& v) {
            // The map has room for one value per kind, so emote slots, which share a kind, would
            // overwrite one another.
            if (part.kind != Part::Kind::Emote)
                shown[part.kind] = v != engine::transform::Visibility::Hidden;
        });
    return shown;
}

// Checks that the set of visible buttons follows the player's state within a match: death swaps
// the emote toggle for detonate, while bomb and pause stay.
TEST(TouchControls, AFallenRoyalePlayerSeesDetonateButNoEmoteToggle) {
    session::MatchSetup setup;
    setup.mode = dunavrel_core::Mode::BattleRoyale;
    TouchRig rig({480, 270}, 1.0f, setup);
    rig.start_match();
    rig.frame();
    auto shown = shown_parts(rig.world());
    EXPECT_TRUE(shown[Part::Kind::Royale]);
    EXPECT_TRUE(shown[Part::Kind::EmoteToggle]);
    EXPECT_FALSE(shown[Part::Kind::Detonate]);
    rig.player().alive = false;
    // One frame after the death the layout must already show the new set; the map is then read
    // again, since it is only a snapshot.
    rig.frame();
    shown = shown_parts(rig.world());
    EXPECT_TRUE(shown[Part::Kind::Detonate]);
    EXPECT_FALSE(shown[Part::Kind::EmoteToggle]);
    EXPECT_TRUE(shown[Part::Kind::Bomb]);
    EXPECT_TRUE(shown[Part::Kind::Pause]);
}

// The systems that draw the buttons and those that test touches must use the same circles. Scale 2
// is used because at scale 1 a mix-up of UI units and logical pixels would not show.
TEST(TouchControls, TheLayoutPlacesThePartsWhereTheReaderTestsThem) {
    TouchRig rig({480, 270}, 2.0f);
    rig.start_match();
    rig.frame();
    const TouchLayout l = compute_touch_layout(arena_rect(15, 13, false, 480.0f, 270.0f), false,
                                               480.0f, 270.0f, 2.0f);
    // Counts the bomb parts that were checked. Without it the test would pass if the query found
    // none and no comparison ran.
    int placed = 0;
    rig.world().query<const Part, const ui::Node>().each(
        [&](const Part& part, const ui::Node& node) {
            if (part.kind != Part::Kind::Bomb) return;
            // A node is placed by its top left corner and the layout gives the centre, so the
            // radius is subtracted. At scale 2 the radius is 24 units and the node is 48 wide.
            EXPECT_EQ(node.left, ui::Val::px(l.bomb.x - l.bomb_radius));
            EXPECT_EQ(node.top, ui::Val::px(l.bomb.y - l.bomb_radius));
            EXPECT_EQ(node.width, ui::Val::px(2.0f * l.bomb_radius));
            ++placed;
        });
    EXPECT_EQ(placed, 1);
    // A touch at the bomb's centre in logical px (UI units times the scale) presses it.
    rig.down(1, l.bomb.x * 2.0f, l.bomb.y * 2.0f);
    rig.frame();
    EXPECT_EQ(rig.pad().bomb, 1);
}

// Leaving must clear both the pad and the record of which finger holds what. If either survived,
// the player would walk right at the start of the next match without a touch.
TEST(TouchControls, LeavingAMatchWithAFingerOnTheStickLeavesNoDirection) {
    TouchRig rig;
    rig.start_match();
    rig.down(1, 100.0f, 200.0f);
    rig.frame();
    rig.move(1, 150.0f, 200.0f);
    rig.frame();
    // Makes sure that there is a direction to lose; the finger has moved 50 px from its landing.
    ASSERT_EQ(rig.pad().dirs, input::INPUT_RIGHT);
    rig.leave_match();
    EXPECT_EQ(rig.pad(), input::TouchPad{});
    EXPECT_FALSE(rig.fingers().stick);
    // Nor does it come back with the next match: the finger must touch again.
    rig.world().resource_mut<engine::NextState<common::AppState>>()->set(common::AppState::InMatch);
    rig.frame();
    // Finger 1 moves without having landed again. A move from a finger that holds no control must
    // not start the stick.
    rig.move(1, 190.0f, 200.0f);
    rig.frame();
    EXPECT_EQ(rig.pad().dirs, 0);
}

// The finger stays down throughout. Pausing hides the controls and drops its hold, and showing
// them again does not give it back.
TEST(TouchControls, HiddenControlsHoldNothing) {
    TouchRig rig;
    rig.start_match();
    rig.down(1, BOMB.x, BOMB.y);
    rig.frame();
    ASSERT_EQ(rig.pad().bomb, 1);
    rig.match()->game.paused = true;
    rig.frame();
    EXPECT_EQ(rig.pad(), input::TouchPad{});
    EXPECT_FALSE(rig.fingers().bomb);
    rig.match()->game.paused = false;
    rig.frame();
    EXPECT_EQ(rig.pad().bomb, 0);
}

// On one touch screen only one person can play, so three humans are cut to one. A connected phone
// lifts that cap, and so does playing by keyboard.
TEST(TouchPlayers, TouchPlayWithoutPhonesHasOneHuman) {
    struct Case {
        const char* name;
        bool touch;
        bool phone;
        uint8_t humans;
    };
    const Case cases[] = {
        {"touch, no phones", true, false, 1},
        {"touch, a phone in slot 2", true, true, 3},
        {"keyboard", false, false, 3},
    };
    for (const Case& c : cases) {
        TouchRig rig;
        // A first frame runs before the mode, the phone and the count are changed, so the next
        // frame has to apply the cap to a running app.
        rig.frame();
        if (!c.touch)
            rig.world().resource_mut<input::InputMode>().bypass() = input::InputMode::KeyboardMouse;
        rig.world().resource_mut<remote_pad::RemotePads>()->slots[2].connected = c.phone;
        rig.world().resource_mut<session::MatchSetup>()->humans = 3;
        rig.frame();
        EXPECT_EQ(rig.world().resource<session::MatchSetup>().humans, c.humans) << c.name;
    }
}

// The flag is written only when the input mode changes, not in each frame, so another writer's
// value survives until the next change.
TEST(TouchText, TheLargeTextFlagFollowsAChangeOfMode) {
    TouchRig rig;
    rig.frame();
    EXPECT_TRUE(rig.world().resource<ui_kit::TouchLayout>().on);
    rig.world().resource_mut<input::InputMode>().set_if_neq(input::InputMode::KeyboardMouse);
    rig.frame();
    EXPECT_FALSE(rig.world().resource<ui_kit::TouchLayout>().on);
    // A frame without a change of mode leaves the flag as another writer left it.
    rig.world().resource_mut<ui_kit::TouchLayout>()->on = true;
    rig.frame();
    EXPECT_TRUE(rig.world().resource<ui_kit::TouchLayout>().on);
}

// A UI app with picking driven by hand, the input module and the touch module.
struct ButtonRig {
    // Spawns a single button of 100 x 50 units with a counter on its activation. The mode is set
    // before the first update, so the button starts out in the mode under test.
    explicit ButtonRig(input::InputMode mode) {
        app.add_plugins<&engine::headless_plugins, &engine::input::input_plugin,
                        &engine::text::text_plugin, &engine::ui::ui_plugin, &input::plugin,
                        &plugin>();
        app.world().insert_resource(engine::ui::UiSurface{{320.0f, 200.0f}, 1.0f});
        app.world().resource_mut<input::InputMode>().bypass() = mode;
        ui::Node node;
        node.width = ui::Val::px(100.0f);
        node.height = ui::Val::px(50.0f);
        button = app.world().spawn(node, ui::Button{ui::ActivateOn::Press}, ui::UiTransform{}).id();
        // The observer keeps a pointer to this rig to count in `fired`, so the rig must stay where
        // it was built while the app runs.
        app.world().observe(
            button, [this](engine::Trigger<ui::Activate>&, engine::SystemCtx&) { ++fired; });
        app.update();
    }
    // Presses or releases at (20, 20), inside the button, and runs one frame so that the result
    // can be read at once.
    void pointer(bool pressed) {
        app.world().resource_mut<ui::UiPointer>().set_if_neq(
            ui::UiPointer{engine::render::Vec2{20.0f, 20.0f}, pressed});
        app.update();
    }
    float scale() { return app.world().get<ui::UiTransform>(button)->scale.x; }
    engine::App app;
    engine::Entity button;
    int fired = 0;
};

// The button is set to fire on press, and touch mode turns that into firing on release, which
// leaves time for a drag to cancel it. Either way a press and release fire it once.
TEST(TouchButtons, ShrinkWhilePressedAndFireOnReleaseInTouchModeOnly) {
    struct Case {
        input::InputMode mode;
        float pressed_scale;
        int fired_on_press;
    };
    const Case cases[] = {{input::InputMode::Touch, 0.95f, 0},
                          {input::InputMode::KeyboardMouse, 1.0f, 1}};
    for (const Case& c : cases) {
        ButtonRig rig(c.mode);
        rig.pointer(true);
        EXPECT_FLOAT_EQ(rig.scale(), c.pressed_scale);
        EXPECT_EQ(rig.fired, c.fired_on_press);
        // In touch mode this raises the count from 0 to 1; with the mouse it must add nothing to
        // the 1 from the press. The scale returns to 1 in both.
        rig.pointer(false);
        EXPECT_FLOAT_EQ(rig.scale(), 1.0f);
        EXPECT_EQ(rig.fired, 1);
    }
}

}  // namespace
}  // namespace dunavrel_client::touch
