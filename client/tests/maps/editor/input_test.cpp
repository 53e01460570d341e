// The canvas's input on scripted frames: the wheel, the shortcuts, the digits, the arrows, the
// text field's hold, the finger gestures, the pad's repeat and its tool and mirror cycle.
#include <gtest/gtest.h>

#include <cmath>

#include "client/src/maps/editor/canvas/canvas.hpp"
#include "client/src/maps/editor/document.hpp"
#include "client/src/maps/editor/editor.hpp"
#include "client/tests/maps/editor/doc_rig.hpp"
#include "engine/src/ecs/world.hpp"

namespace dunavrel_client::editor {
namespace {

namespace core = dunavrel_core;
using dunavrel_engine::input::ButtonInput;
using dunavrel_engine::input::KeyCode;

// The canvas starts at the origin, so its middle is (160, 120). The tests turn a cell position
// into pixels with (cell - view_centre) * zoom + middle.
const view::Frame FRAME = [] {
    view::Frame f;
    f.canvas = {0, 0, 320, 240};
    f.ui_scale = 1.0f;
    return f;
}();

// One editor with its pointer, keys and input, kept from frame to frame. A test sets up `in` and
// `keys`, calls frame() and then reads the document or the returned actions.
struct Rig {
    explicit Rig(int32_t w = 21, int32_t h = 13,
                 core::CustomMapKind kind = core::CustomMapKind::Arena) {
        editor.editing = true;
        editor.doc = testing::blank_doc(w, h, kind);
        // The map's middle sits on the canvas's middle at 16 pixels a cell. For 21x13 the centre
        // is (10.5, 6.5), the numbers the finger tests work with.
        doc().view_centre = {w / 2.0f, h / 2.0f};
        doc().zoom = 16.0f;
    }
    // Needs a document in the editor, which the constructor provides. It must not be called once
    // the editor has been moved out of the rig.
    EditorDocument& doc() { return *editor.doc; }
    // One frame at `now` lasting `dt`, then this frame's presses are forgotten.
    std::vector<CanvasAction> frame(float now = 0.0f, float dt = 1.0f / 60.0f) {
        in.now = now;
        in.dt = dt;
        in.keys = &keys;
        std::vector<CanvasAction> out = editor_input_step(editor, pointer, FRAME, in);
        // This drops only the presses. A key pressed once stays held in later frames, which the
        // arrow test relies on to pan for ten frames.
        keys.clear();
        // The wheel and the mouse presses last one frame. Held buttons, touches, the pad and the
        // navigation list stay until the test changes them, so a pad press left set counts again
        // on every frame.
        in.wheel = 0.0f;
        in.mouse.left_pressed = in.mouse.right_pressed = in.mouse.middle_pressed = false;
        return out;
    }
    Editor editor;
    input::Pointer pointer;
    ButtonInput<KeyCode> keys;
    CanvasInput in;
};

// Keeps the codes in the order the step returned them, for tests where the other fields of an
// action do not matter.
std::vector<uint8_t> codes(const std::vector<CanvasAction>& list) {
    std::vector<uint8_t> out;
    for (const CanvasAction& a : list) out.push_back(a.code);
    return out;
}

// The map point under the cursor must stay there while the zoom changes, so the view centre has to
// move by the difference.
TEST(CanvasInput, TheWheelZoomsAboutTheCursor) {
    Rig rig;
    rig.in.mouse.at = std::array<float, 2>{240.0f, 60.0f};
    // The map point under the cursor before the zoom: 10.5 + 80 / 16 = 15.5 across and 6.5 - 60 /
    // 16 = 2.75 down.
    const std::array<float, 2> before = {rig.doc().view_centre[0] + (240.0f - 160.0f) / 16.0f,
                                         rig.doc().view_centre[1] + (60.0f - 120.0f) / 16.0f};
    rig.in.wheel = 120.0f / 40.0f;  // 120 pixels
    rig.frame();
    // Three steps of 12% multiply up: 16 * 1.12^3 is about 22.48.
    EXPECT_NEAR(rig.doc().zoom, 16.0f * std::pow(1.12f, 3.0f), 1e-3f);
    const float z = rig.doc().zoom;
    EXPECT_NEAR(rig.doc().view_centre[0] + 80.0f / z, before[0], 1e-4f);
    EXPECT_NEAR(rig.doc().view_centre[1] - 60.0f / z, before[1], 1e-4f);
    // At 64 a further step in changes nothing. The centre is checked too, because a shift worked
    // out from the unlimited zoom would make the view creep at the limit.
    rig.doc().zoom = 64.0f;
    const auto centre = rig.doc().view_centre;
    rig.in.wheel = 1.0f;
    rig.frame();
    EXPECT_EQ(rig.doc().zoom, 64.0f);
    EXPECT_EQ(rig.doc().view_centre, centre);
}

// A key with the modifiers held beside it and the codes expected from that single frame. An empty
// list means the key does nothing.
struct ShortcutCase {
    const char* name;
    std::vector<KeyCode> held;
    KeyCode pressed;
    std::vector<uint8_t> codes;
};

// The same key can mean different things with a modifier: X alone gives 31 and 39 with Control,
// while B gives 29 alone and nothing with Control. The Meta key counts as Control, and Y gives the
// same code as Shift with Z.
TEST(CanvasInput, Shortcuts) {
    const ShortcutCase cases[] = {
        {"CtrlZ", {KeyCode::ControlLeft}, KeyCode::KeyZ, {32}},
        {"CtrlShiftZ", {KeyCode::ControlRight, KeyCode::ShiftLeft}, KeyCode::KeyZ, {33}},
        {"SuperY", {KeyCode::MetaLeft}, KeyCode::KeyY, {33}},
        {"CtrlX", {KeyCode::ControlLeft}, KeyCode::KeyX, {39}},
        {"X", {}, KeyCode::KeyX, {31}},
        {"B", {}, KeyCode::KeyB, {29}},
        {"CtrlB", {KeyCode::ControlLeft}, KeyCode::KeyB, {}},
        {"T", {}, KeyCode::KeyT, {49}},
        {"Delete", {}, KeyCode::Delete, {44}},
        {"Escape", {}, KeyCode::Escape, {45}},
        {"TabOnAnArena", {}, KeyCode::Tab, {}},
    };
    for (const ShortcutCase& c : cases) {
        // A new rig for each row, so that a modifier held in one row cannot reach the next.
        Rig rig;
        for (const KeyCode k : c.held) rig.keys.press(k);
        rig.keys.press(c.pressed);
        EXPECT_EQ(codes(rig.frame()), c.codes) << c.name;
    }
    Rig rig;
    rig.keys.press(KeyCode::KeyI);
    // Code 29 sets a tool and the second field is the tool's number, in the same way as 4 stands
    // for Rect in the conversion test below.
    EXPECT_EQ(rig.frame().front(), (CanvasAction{29, 6, 0, 0, 0, 0}));
    // Escape drops a held selection before it opens the menu.
    rig.doc().selection = Selection{{1, 1}, {2, 2}};
    // With no selection the table above expects code 45 for this key. Here the selection uses it
    // up and the action list stays empty.
    rig.keys.press(KeyCode::Escape);
    EXPECT_TRUE(rig.frame().empty());
    EXPECT_FALSE(rig.doc().selection);
}

// On an arena a digit picks a palette group. On the creature layer of a challenge it picks a
// creature instead and leaves the eraser for the brush.
TEST(CanvasInput, DigitsPickTilesOrCreatures) {
    Rig arena;
    arena.keys.press(KeyCode::Digit2);
    arena.frame();
    // Digits count from 1 and groups from 0, so Digit2 takes the tile of group 1.
    EXPECT_EQ(arena.doc().brush, editor_palette_groups(core::CustomMapKind::Arena)[1].tile);
    Rig challenge(15, 13, core::CustomMapKind::Desafio);
    challenge.doc().actor_layer = true;
    challenge.doc().actor_kind = 3;
    challenge.doc().tool = EditorTool::Eraser;
    // The count limits the digits: with five creatures, Digit5 is the last that can pick, and
    // Digit9 would be index 8.
    challenge.in.enemy_count = 5;
    challenge.keys.press(KeyCode::Digit1);
    challenge.frame();
    EXPECT_EQ(challenge.doc().actor_kind, 0u);
    EXPECT_EQ(challenge.doc().tool, EditorTool::Brush);
    challenge.keys.press(KeyCode::Digit9);  // beyond the creatures: nothing
    challenge.frame();
    EXPECT_EQ(challenge.doc().actor_kind, 0u);
}

// The distance depends on the frame's length, not on the number of frames: ten frames of 0.1 s at
// 9 cells a second move the view from 10 to 19.
TEST(CanvasInput, ArrowsPanNineCellsASecond) {
    Rig rig(60, 13);
    rig.doc().view_centre = {10.0f, 6.5f};
    rig.keys.press(KeyCode::ArrowRight);
    for (int i = 0; i < 10; ++i) rig.frame(0.1f * i, 0.1f);
    EXPECT_NEAR(rig.doc().view_centre[0], 19.0f, 1e-4f);
    // Without the limit this frame would move the view 2.25 cells. Limited to 0.1 s it moves 0.9,
    // so a stall does not throw the view across the map.
    rig.frame(1.0f, 0.25f);  // a long frame counts as 0.1 s
    EXPECT_NEAR(rig.doc().view_centre[0], 19.9f, 1e-4f);
}

// Mouse, finger, keys and wheel all act in the same frame while a text field is open, and none of
// them may reach the document or start a gesture.
TEST(CanvasInput, AnOpenTextFieldTakesNothing) {
    Rig rig;
    rig.in.text_editing = true;
    rig.in.mouse.at = std::array<float, 2>{100.0f, 100.0f};
    rig.in.mouse.left_held = rig.in.mouse.left_pressed = true;
    // A touch is its id, its position and its phase. In these tests 0 is the frame it lands, 1 a
    // later frame while it is down and 2 the frame it lifts.
    rig.in.touches = {{7, {50.0f, 50.0f}, 0}};
    rig.keys.press(KeyCode::Escape);
    rig.keys.press(KeyCode::ArrowLeft);
    rig.in.wheel = 3.0f;
    const auto revision = rig.doc().edit_revision;
    EXPECT_TRUE(rig.frame().empty());
    EXPECT_EQ(rig.doc().zoom, 16.0f);
    EXPECT_EQ(rig.doc().edit_revision, revision);
    EXPECT_EQ(rig.pointer.gesture, 0u);
    EXPECT_EQ(rig.pointer.drag, 0u);
    // The wheel of that frame is not kept for later.
    rig.in.text_editing = false;
    rig.in.mouse.left_held = false;
    rig.in.touches.clear();
    // frame() has already zeroed the wheel, so a zoom here could only come from something the step
    // had stored.
    rig.frame();
    EXPECT_EQ(rig.doc().zoom, 16.0f);
}

// Gesture numbers as the checks show them: 0 is no finger, 1 a finger not yet decided, 2 a stroke,
// 3 a pinch and 5 a finger already used up that has to lift before anything else happens.
TEST(CanvasInput, FingerGestures) {
    // Held still for 0.4 s: a pick at the starting point, then nothing until the finger is up.
    Rig hold;
    // Cells are stored row by row, so cell (3, 2) on a map 21 wide is at index 3 + 21 * 2 = 45.
    hold.doc().map.cells[3 + 21 * 2] = U'~';
    // The middle of that cell in canvas pixels: (48, 56).
    const std::array<float, 2> at = {(3.5f - 10.5f) * 16.0f + 160.0f,
                                     (2.5f - 6.5f) * 16.0f + 120.0f};
    hold.in.touches = {{1, at, 0}};
    hold.frame(0.0f);
    EXPECT_EQ(hold.pointer.gesture, 1u);
    hold.in.touches = {{1, at, 1}};
    // Just short of the 0.4 s limit the finger is still undecided. The next frame is exactly on
    // the limit and already counts as a hold.
    hold.frame(0.39f);
    EXPECT_EQ(hold.pointer.gesture, 1u);
    hold.frame(0.4f);
    EXPECT_EQ(hold.doc().brush, U'~');
    EXPECT_EQ(hold.pointer.gesture, 5u);
    // The lift frame clears the used-up state, so the next finger starts afresh.
    hold.in.touches = {{1, at, 2}};
    hold.frame(0.5f);
    EXPECT_EQ(hold.pointer.gesture, 0u);

    // A second finger while the first is pending: a pinch.
    Rig pinch;
    pinch.in.touches = {{1, {100, 100}, 0}};
    pinch.frame(1.0f);
    // The second finger lands 0.05 s after the first, before the hold could fire and without the
    // first having moved, so no stroke has begun.
    pinch.in.touches = {{1, {100, 100}, 1}, {2, {140, 100}, 0}};
    pinch.frame(1.05f);
    EXPECT_EQ(pinch.pointer.gesture, 3u);
    // The fingers go from 40 to 80 pixels apart, which doubles the zoom from 16 to 32.
    pinch.in.touches = {{1, {80, 100}, 1}, {2, {160, 100}, 1}};
    pinch.frame(1.1f);
    EXPECT_NEAR(pinch.doc().zoom, 32.0f, 1e-3f);

    // A second finger once the first draws: ignored, the stroke goes on.
    Rig draw;
    draw.in.touches = {{1, {100, 100}, 0}};
    draw.frame(1.0f);
    // Moving 30 pixels turns the undecided finger into a stroke, which shuts out a later pinch.
    draw.in.touches = {{1, {130, 100}, 1}};
    draw.frame(1.05f);
    EXPECT_EQ(draw.pointer.gesture, 2u);
    EXPECT_TRUE(draw.editor.touch_drawing);
    draw.in.touches = {{1, {140, 100}, 1}, {2, {200, 200}, 0}};
    draw.frame(1.1f);
    EXPECT_EQ(draw.pointer.gesture, 2u);
    // The drawing position follows the first finger to (140, 100) and not the new one at (200,
    // 200).
    EXPECT_EQ(draw.editor.touch_drawing, (std::array<float, 2>{140, 100}));
}

// The pad stays pushed right for the whole test, so every cursor step comes from the repeat timing
// alone.
TEST(CanvasInput, ThePadRepeatsAndKeepsTheCursorInside) {
    Rig rig(60, 13);
    rig.in.mode = dunavrel_client::input::InputMode::Gamepad;
    rig.doc().cursor = {10, 6};
    rig.doc().view_centre = {10.5f, 6.5f};
    PadInput pad;
    pad.dpad = {1, 0};
    rig.in.pad = pad;
    // At once, on the first frame at or after 0.3 s, then every 0.07 s.
    const std::pair<float, int32_t> script[] = {{0.0f, 11},  {0.1f, 11},  {0.2f, 11},
                                                {0.29f, 11}, {0.31f, 12}, {0.36f, 12},
                                                {0.38f, 13}, {0.43f, 13}, {0.46f, 14}};
    // From column 10 the cursor steps at 0.0, 0.31, 0.38 and 0.46. The frames between them come
    // before the next repeat is due and must leave the column as it was.
    for (const auto& [now, column] : script) {
        rig.frame(now, 0.02f);
        EXPECT_EQ(rig.doc().cursor.x, column) << now;
    }
    // The cursor cell's centre stays 1.5 cells inside the canvas.
    const float x = (rig.doc().cursor.x + 0.5f - rig.doc().view_centre[0]) * 16.0f + 160.0f;
    // 24 pixels are 1.5 cells at zoom 16. The small allowance covers float rounding.
    EXPECT_LE(x, 320.0f - 24.0f + 1e-3f);
    // Enough frames for the 45 steps still needed to reach column 59, and many more to push
    // against the edge, where the cursor has to stop.
    for (int i = 0; i < 200; ++i) rig.frame(1.0f + 0.1f * i, 0.1f);
    EXPECT_EQ(rig.doc().cursor.x, 59);
}

// The tools come first with no mirror. Once Pick is reached each press changes the mirror instead,
// and after the last mirror both start over at Brush and 0.
TEST(CanvasInput, NorthWalksTheToolsThenTheMirrors) {
    Rig rig(21, 13);
    rig.in.mode = dunavrel_client::input::InputMode::Gamepad;
    PadInput pad;
    // frame() leaves the pad as it is, so this counts as a new press on each of the twelve frames.
    pad.north_pressed = true;
    rig.in.pad = pad;
    std::vector<std::pair<EditorTool, uint8_t>> seen;
    for (int i = 0; i < 12; ++i) {
        rig.frame(float(i));
        seen.emplace_back(rig.doc().tool, rig.doc().symmetry);
    }
    using T = EditorTool;
    const std::vector<std::pair<EditorTool, uint8_t>> expected = {
        {T::Eraser, 0}, {T::Fill, 0}, {T::Line, 0}, {T::Rect, 0}, {T::Select, 0}, {T::Pick, 0},
        {T::Pick, 1},   {T::Pick, 2}, {T::Pick, 3}, {T::Pick, 4}, {T::Brush, 0},  {T::Eraser, 0}};
    EXPECT_EQ(seen, expected);
    EXPECT_EQ(rig.doc().notices, (std::vector<uint8_t>{8, 8}));
    // A square grid reaches the quarter turn.
    Rig square(15, 15);
    square.in.mode = dunavrel_client::input::InputMode::Gamepad;
    square.in.pad = pad;
    square.doc().tool = EditorTool::Pick;
    // On the 21x13 map above, the press after mirror 4 went back to Brush. On a square map the
    // same press goes on to mirror 5.
    square.doc().symmetry = 4;
    square.frame();
    EXPECT_EQ(square.doc().symmetry, 5);
}

// While a page is open the navigation goes to the page, and a stroke in progress is ended so that
// it cannot go on underneath.
TEST(CanvasInput, AnOpenPageTakesTheNavigation) {
    Rig rig;
    rig.editor.modal = dialog::ActionsMenu{};
    rig.doc().stroke = Stroke{};
    rig.pointer.gesture = 2;
    // Each entry gives one action, in this order: Down gives 62 with step 1, Left gives 32, the
    // undo code, and Back gives 61.
    rig.in.nav = {dunavrel_client::input::NavAction::Down, dunavrel_client::input::NavAction::Left,
                  dunavrel_client::input::NavAction::Back};
    const std::vector<CanvasAction> out = rig.frame();
    // Back on the editor menu leaves the document for the maps, as its back button says.
    EXPECT_EQ(codes(out), (std::vector<uint8_t>{62, 32, 61}));
    EXPECT_EQ(out[0].step, 1);
    EXPECT_FALSE(rig.doc().stroke);
    // The finger that was drawing is now used up: it must lift before it can draw again, even if
    // the page closes first.
    EXPECT_EQ(rig.pointer.gesture, 5u);
    // Back on any other page closes it.
    rig.editor.modal = dialog::Properties{};
    rig.in.nav = {dunavrel_client::input::NavAction::Back};
    EXPECT_EQ(codes(rig.frame()), (std::vector<uint8_t>{48}));
}

// An action holds plain numbers, and the code decides which of them count: the second field is a
// tool for 29, the third a step for 62, and for 79 the fourth is a community command with the
// fifth as its `a`.
TEST(CanvasInput, ItsActionsRunAsEditorActions) {
    EXPECT_EQ(editor_action_of({29, 4, 0, 0, 0, 0}), EditorAction::set_tool(EditorTool::Rect));
    EXPECT_EQ(editor_action_of({62, 0, -1, 0, 0, 0}),
              EditorAction::with_step(ActionCode::MoveActionCursor, -1));
    community::CommunityAction step;
    step.tag = community::CommunityCommand::StepChallengeCard;
    step.a = 1;
    EXPECT_EQ(editor_action_of({79, 0, 0, 46, 1, 0}), EditorAction::of_community(step));
    EXPECT_EQ(editor_action_of({32, 0, 0, 0, 0, 0}), EditorAction::of(ActionCode::Undo));

    // Ctrl+Z read on the canvas takes the last stroke back once the list runs.
    Rig rig;
    rig.doc().brush = U'#';
    // A stroke has to change the cell first, or the undo below would prove nothing.
    ASSERT_TRUE(apply_editor_tool_at(rig.doc(), {3, 3}, false));
    finish_editor_stroke(rig.doc());
    ASSERT_EQ(testing::at(rig.doc(), 3, 3), U'#');
    rig.keys.press(KeyCode::ControlLeft);
    rig.keys.press(KeyCode::KeyZ);
    const std::vector<CanvasAction> list = rig.frame();
    dunavrel_engine::World world;
    // The editor moves into the world here, so from now on the document is read from the world and
    // no longer through rig.doc().
    world.insert_resource(std::move(rig.editor));
    run_canvas_actions(world, list);
    EXPECT_EQ(testing::at(*world.resource<Editor>().doc, 3, 3), U'.');
}

}  // namespace
}  // namespace dunavrel_client::editor
