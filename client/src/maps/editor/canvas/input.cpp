// The canvas's input: keys, mouse, fingers and the first pad turned into edits and view moves of
// the open document, and into the numbered actions handed on after the frame.
#include <algorithm>
#include <cmath>
#include <utility>

#include "client/src/maps/editor/actions.hpp"
#include "client/src/maps/editor/canvas/canvas.hpp"
#include "client/src/maps/editor/canvas/geometry.hpp"
#include "client/src/maps/editor/chain.hpp"
#include "client/src/maps/editor/document.hpp"
#include "client/src/maps/editor/editor.hpp"
#include "client/src/maps/editor/inputs.hpp"

namespace dunavrel_client::editor {
namespace {

namespace engine = dunavrel_engine;
using dunavrel_client::input::NavAction;
using engine::input::GamepadButton;
using engine::input::KeyCode;
using Point = std::array<float, 2>;

// Turns one frame of keys, mouse, fingers and pad into direct changes of the open document and a
// list of numbered actions. run_editor_document gathers the input, lets editor_input_step work on
// the editor and the Pointer, and queues the returned actions; run_canvas_actions later converts
// and runs them. The Pointer carries gestures, drags and key repeats from one frame to the next.
// Zooming and panning go through shared helpers that end by clamping the view to the document's
// limits.
constexpr float LONG_PRESS = 0.4f;
constexpr float PAN_KEYS_CELLS = 9.0f;
constexpr float STICK_CELLS = 14.0f;
constexpr float PAN_STICK_UNITS = 220.0f;
constexpr float PAD_REPEAT_FIRST = 0.3f;
constexpr float PAD_REPEAT = 0.07f;
constexpr float WHEEL_STEP = 1.12f;

// The values are stored as plain numbers in Pointer::gesture, so their order must agree with the
// list beside that field.
enum Gesture : uint32_t { Idle = 0, Pending, Drawing, Pinching, Panning, Waiting };

CanvasAction act(uint8_t code, uint8_t small = 0) {
    return {code, small, 0, 0, 0, 0};
}
// editor_action_of passes the command, row and column on only for ActionCode::Community, so the
// number here has to be that code's.
CanvasAction community(uint8_t command, int8_t row = 0, int8_t col = 0) {
    return {79, 0, 0, command, row, col};
}

// fmax and fmin return the other operand when one is undefined, so an undefined zoom becomes
// MIN_ZOOM, where std::clamp would let it through.
float clamp_zoom(float z) {
    return std::fmin(std::fmax(z, MIN_ZOOM), MAX_ZOOM);
}

bool inside_rect(const ScreenRect& r, Point p) {
    return p[0] >= r.min_x && p[0] <= r.max_x && p[1] >= r.min_y && p[1] <= r.max_y;
}

// The area that accepts new presses: the rectangle less an optional blocked part. Edges count as
// inside in both, so a point on the blocked part's edge is refused.
struct Canvas {
    ScreenRect rect;
    std::optional<ScreenRect> blocked;
    [[nodiscard]] bool holds(Point p) const {
        return inside_rect(rect, p) && !(blocked && inside_rect(*blocked, p));
    }
    [[nodiscard]] Point centre() const {
        return {(rect.min_x + rect.max_x) * 0.5f, (rect.min_y + rect.max_y) * 0.5f};
    }
};

// The view moved so that the map point under `at` stays there through the new zoom.
void zoom_about(EditorDocument& doc, const Canvas& canvas, Point at, float new_zoom) {
    const Point c = canvas.centre();
    const Point r{at[0] - c[0], at[1] - c[1]};
    const float z = doc.zoom;
    // Clamped before the view is computed, so the view moves for the zoom that is really applied
    // and not for the one asked.
    const float z2 = clamp_zoom(new_zoom);
    // The map point under `at` is view + r / zoom, so the difference of the two quotients holds it
    // still. For a point 32 units right of the centre, zoom 8 to 16 moves the view 32/8 - 32/16 =
    // 2 cells right. The clamp below may still shift it at the map's edge.
    doc.view_centre = {doc.view_centre[0] + r[0] / z - r[0] / z2,
                       doc.view_centre[1] + r[1] / z - r[1] / z2};
    doc.zoom = z2;
    clamp_editor_view(doc);
}

// The view moves against the delta so that the map follows the pointer: 32 units to the right at
// zoom 16 move the view 2 cells left. The zoom is clamped first because it is the divisor.
void pan_by(EditorDocument& doc, Point canvas_delta) {
    doc.zoom = clamp_zoom(doc.zoom);
    doc.view_centre = {doc.view_centre[0] - canvas_delta[0] / doc.zoom,
                       doc.view_centre[1] - canvas_delta[1] / doc.zoom};
    clamp_editor_view(doc);
}

// Paste mode ends here too, unlike in the tool changes, which reset only the selection and the
// overlay.
void drop_selection(EditorDocument& doc) {
    doc.selection.reset();
    doc.paste_mode = false;
    clear_editor_overlay(doc);
}

// The tools the pad's North button walks through, then the mirror modes.
void step_tool_and_mirror(EditorDocument& doc) {
    // The actor layer counts only in a Desafio map; elsewhere a set flag is ignored and the full
    // list is used.
    const bool actors = doc.map.kind == dunavrel_core::CustomMapKind::Desafio && doc.actor_layer;
    static constexpr std::array<EditorTool, 7> ALL = {
        EditorTool::Brush, EditorTool::Eraser, EditorTool::Fill, EditorTool::Line,
        EditorTool::Rect,  EditorTool::Select, EditorTool::Pick};
    static constexpr std::array<EditorTool, 3> ACTORS = {EditorTool::Brush, EditorTool::Eraser,
                                                         EditorTool::Pick};
    const std::span<const EditorTool> list =
        actors ? std::span<const EditorTool>(ACTORS) : std::span<const EditorTool>(ALL);
    EditorTool next = doc.tool;
    const auto at = std::ranges::find(list, doc.tool);
    // The last tool of the list, or a tool missing from it such as Fill on the actor layer, goes
    // on to the mirror modes instead.
    if (at != list.end() && at + 1 != list.end()) {
        next = *(at + 1);
    } else {
        const bool square = doc.map.width == doc.map.height;
        uint8_t m = doc.symmetry;
        // Mode 5 is reached only on a square map: there the walk is 0, 1, 2, 3, 4, 5, 0, elsewhere
        // 4 returns to 0.
        m = m == 4 ? (square ? 5 : 0) : m >= 5 ? 0 : static_cast<uint8_t>(m + 1);
        doc.symmetry = m;
        if ((m == 1 || m == 2) && doc.map.kind == dunavrel_core::CustomMapKind::Arena)
            doc.notices.push_back(NOTICE_ONE_AXIS);
        // The tool stays put while the mirror modes go by, and returns to the first one when they
        // wrap to 0.
        if (m == 0) next = list.front();
    }
    // A step that changed only the mirror mode leaves here, so the stroke and the selection
    // survive it.
    if (next == doc.tool) return;
    finish_editor_stroke(doc);
    doc.selection.reset();
    replace_editor_overlay(doc, {});
    doc.tool = next;
}

// ---- One frame: what it reads and what it moves.

struct Frame {
    // These refer to the caller's objects and to its local action list, so a Frame must not
    // outlive the editor_input_step call that made it.
    const CanvasInput& in;
    Editor& editor;
    EditorDocument& doc;
    input::Pointer& pointer;
    Canvas canvas;
    float ui_scale;
    std::vector<CanvasAction>& actions;
    [[nodiscard]] CellXY cell_at(Point p) const { return cell_under(doc, canvas.rect, p); }
};

// Without a keyboard resource every key reads as not pressed.
bool key_pressed(const CanvasInput& in, KeyCode k) {
    return in.keys != nullptr && in.keys->just_pressed(k);
}
bool key_held(const CanvasInput& in, KeyCode k) {
    return in.keys != nullptr && in.keys->pressed(k);
}

// Brush, palette, actor and view changes apply to the document at once, while the numbered actions
// are only listed and run later, in the order pushed here.
void read_shortcuts(Frame& f, float dt) {
    const CanvasInput& in = f.in;
    EditorDocument& doc = f.doc;
    const bool challenge = doc.map.kind == dunavrel_core::CustomMapKind::Desafio;
    // The Meta keys count as Ctrl, which makes the Command key work on a Mac.
    const bool ctrl = key_held(in, KeyCode::ControlLeft) || key_held(in, KeyCode::ControlRight) ||
                      key_held(in, KeyCode::MetaLeft) || key_held(in, KeyCode::MetaRight);
    const bool shift = key_held(in, KeyCode::ShiftLeft) || key_held(in, KeyCode::ShiftRight);
    if (key_pressed(in, KeyCode::Escape)) {
        // With a selection, Escape only drops it; a further press hands on action 45.
        if (doc.selection)
            drop_selection(doc);
        else
            f.actions.push_back(act(45));
    }
    // One action for each pad that pressed, so two pads in one frame push two.
    for (size_t i = 0; i < in.pads_start; ++i) f.actions.push_back(act(45));
    if (challenge)
        for (size_t i = 0; i < in.pads_select; ++i) f.actions.push_back(act(0));
    if (challenge && key_pressed(in, KeyCode::Tab)) f.actions.push_back(act(0));
    // The plain letters are read only without Ctrl, so that Ctrl+X pushes 39 and not 31 as well.
    if (ctrl) {
        if (key_pressed(in, KeyCode::KeyZ)) f.actions.push_back(act(shift ? 33 : 32));
        if (key_pressed(in, KeyCode::KeyY)) f.actions.push_back(act(33));
        if (key_pressed(in, KeyCode::KeyC)) f.actions.push_back(act(38));
        if (key_pressed(in, KeyCode::KeyX)) f.actions.push_back(act(39));
        if (key_pressed(in, KeyCode::KeyV)) f.actions.push_back(act(40));
    } else if (in.keys != nullptr) {
        // Goes through the keys pressed this frame, so two letters pressed together both push
        // their action.
        for (const KeyCode k : in.keys->get_just_pressed()) {
            switch (k) {
                case KeyCode::KeyB:
                    f.actions.push_back(act(29, 0));
                    break;
                case KeyCode::KeyE:
                    f.actions.push_back(act(29, 1));
                    break;
                case KeyCode::KeyG:
                    f.actions.push_back(act(29, 2));
                    break;
                case KeyCode::KeyL:
                    f.actions.push_back(act(29, 3));
                    break;
                case KeyCode::KeyU:
                    f.actions.push_back(act(29, 4));
                    break;
                case KeyCode::KeyM:
                    f.actions.push_back(act(29, 5));
                    break;
                case KeyCode::KeyI:
                    f.actions.push_back(act(29, 6));
                    break;
                case KeyCode::KeyR:
                    f.actions.push_back(act(37));
                    break;
                case KeyCode::KeyT:
                    f.actions.push_back(act(49));
                    break;
                case KeyCode::KeyX:
                    f.actions.push_back(act(31));
                    break;
                default:
                    break;
            }
        }
    }
    // From here on the keys act with or without Ctrl.
    if (key_pressed(in, KeyCode::BracketLeft)) step_brush_in_palette(doc, -1);
    if (key_pressed(in, KeyCode::BracketRight)) step_brush_in_palette(doc, +1);
    static constexpr std::array<KeyCode, 9> DIGITS = {
        KeyCode::Digit1, KeyCode::Digit2, KeyCode::Digit3, KeyCode::Digit4, KeyCode::Digit5,
        KeyCode::Digit6, KeyCode::Digit7, KeyCode::Digit8, KeyCode::Digit9};
    for (size_t d = 0; d < DIGITS.size(); ++d) {
        if (!key_pressed(in, DIGITS[d])) continue;
        if (challenge && doc.actor_layer) {
            // Digits count from 1 and `d` from 0, so Digit3 picks kind 2 and needs at least 3
            // creatures; a digit beyond the count is ignored.
            if (in.enemy_count > d) {
                doc.actor_kind = d;
                // Picking a creature also brings the Brush back, closing the old tool's stroke
                // first as in step_tool_and_mirror.
                if (doc.tool != EditorTool::Brush) {
                    finish_editor_stroke(doc);
                    doc.selection.reset();
                    replace_editor_overlay(doc, {});
                    doc.tool = EditorTool::Brush;
                }
            }
            // Keeps the digit from changing the tile brush as well while the actor layer is being
            // edited.
            continue;
        }
        const std::vector<PaletteEntry> palette = editor_palette_groups(doc.map.kind);
        if (palette.size() > d) set_editor_brush(doc, palette[d].tile);
    }
    if (key_pressed(in, KeyCode::Delete)) f.actions.push_back(act(44));
    // Opposite arrows held together cancel out to 0.
    const float x =
        float(key_held(in, KeyCode::ArrowRight)) - float(key_held(in, KeyCode::ArrowLeft));
    const float y = float(key_held(in, KeyCode::ArrowDown)) - float(key_held(in, KeyCode::ArrowUp));
    if (x != 0.0f || y != 0.0f) {
        // The speed is in cells, so it covers the same stretch of map at any zoom: 9 cells per
        // second, 0.9 for a step of 0.1 seconds.
        doc.view_centre = {doc.view_centre[0] + x * PAN_KEYS_CELLS * dt,
                           doc.view_centre[1] + y * PAN_KEYS_CELLS * dt};
        clamp_editor_view(doc);
    }
}

// The challenge box over the canvas, where clicks do not reach the map.
std::optional<ScreenRect> challenge_box(const EditorDocument& doc, const view::Frame& frame) {
    if (doc.map.kind != dunavrel_core::CustomMapKind::Desafio) return std::nullopt;
    bool shown = doc.pending_item.has_value();
    if (!shown && doc.actor_layer && doc.selected_actor && doc.map.desafio) {
        const CellXY c = *doc.selected_actor;
        // The selected cell is looked up among the creatures, so a selection whose creature is
        // gone shows no box and blocks nothing.
        shown = std::ranges::any_of(doc.map.desafio->atores,
                                    [&](const auto& a) { return a.x == c.x && a.y == c.y; });
    }
    if (!shown) return std::nullopt;
    const ScreenRect& r = frame.canvas;
    // Leaves 3 units on each side up to a width of 240: a canvas 200 wide gives 194, one 300 wide
    // gives 240.
    const float w = std::min(r.max_x - r.min_x - 6.0f, 240.0f);
    const float x0 = r.min_x + 3.0f;
    const float y0 = r.min_y + 3.0f;
    const float x1 = x0 + w;
    const float y1 = y0 + frame.button + 18.0f;
    // A canvas narrower than 6 makes the width negative; ordering the corners keeps min at or
    // below max for inside_rect.
    return ScreenRect{std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1)};
}

float distance(Point a, Point b) {
    return std::hypot(a[0] - b[0], a[1] - b[1]);
}

// One step of the finger gesture; gives the finger's point when a stroke was extended.
std::optional<Point> run_gesture(Frame& f) {
    // One state is handled per call, so a finger that goes down in this frame is first judged as a
    // tap, stroke or hold in the next.
    input::Pointer& g = f.pointer;
    EditorDocument& doc = f.doc;
    const std::span<const Contact> list = f.in.touches;
    const auto find = [&](uint64_t id) -> const Contact* {
        for (const Contact& c : list)
            if (c.id == id) return &c;
        return nullptr;
    };
    switch (g.gesture) {
        case Idle: {
            for (const Contact& c : list) {
                // Only a finger put down this frame on the free canvas starts a gesture; one that
                // slides in from a panel is ignored.
                if (c.phase != 0 || !f.canvas.holds(c.at)) continue;
                g.first = c.id;
                g.anchor = c.at;
                g.gesture_value = f.in.now;
                g.gesture = doc.pan_mode ? Panning : Pending;
                break;
            }
            return std::nullopt;
        }
        case Pending: {
            const Contact* first = find(g.first);
            // A finger missing from the list without a lift ends the gesture with no edit.
            if (first == nullptr) {
                g.gesture = Idle;
                return std::nullopt;
            }
            // A second finger is looked for before the tap, stroke and hold tests, so a pinch
            // starts without having painted anything.
            for (const Contact& c : list) {
                if (c.id == g.first || c.phase != 0 || !f.canvas.holds(c.at)) continue;
                g.gesture = Pinching;
                g.second = c.id;
                // At least 1, since the spread becomes the divisor of the next pinch step.
                g.gesture_value = std::max(distance(first->at, c.at), 1.0f);
                g.pinch_centre = {(first->at[0] + c.at[0]) * 0.5f, (first->at[1] + c.at[1]) * 0.5f};
                return std::nullopt;
            }
            const CellXY start = f.cell_at(g.anchor);
            if (first->phase == 2) {
                // A tap outside the map does nothing, except with the Select tool, which is still
                // told of it.
                if (doc.map.inside(start.x, start.y) || doc.tool == EditorTool::Select) {
                    if (apply_editor_tool_at(doc, start, false)) finish_editor_stroke(doc);
                }
                g.gesture = Idle;
                return std::nullopt;
            }
            // The threshold shrinks as the UI scale grows: at scale 2 the finger has to travel
            // more than 3 canvas units.
            if (distance(first->at, g.anchor) > 6.0f / f.ui_scale) {
                // The stroke begins at the anchor and is then extended to the finger, so the cells
                // crossed while undecided are painted too.
                if (apply_editor_tool_at(doc, start, false)) {
                    extend_editor_stroke(doc, f.cell_at(first->at));
                    g.gesture = Drawing;
                    return first->at;
                }
                // The tool opened no stroke, so the rest of this touch is ignored until every
                // finger is up.
                g.gesture = Waiting;
                return std::nullopt;
            }
            // Holding still for 0.4 seconds picks the tile; Waiting then keeps the lift from
            // counting as a tap that paints.
            if (f.in.now - g.gesture_value >= LONG_PRESS) {
                pick_tile_at(doc, start);
                g.gesture = Waiting;
            }
            return std::nullopt;
        }
        case Drawing: {
            const Contact* first = find(g.first);
            if (first == nullptr || first->phase == 2) {
                finish_editor_stroke(doc);
                g.gesture = Idle;
                return std::nullopt;
            }
            extend_editor_stroke(doc, f.cell_at(first->at));
            return first->at;
        }
        case Pinching: {
            const Contact* a = find(g.first);
            const Contact* b = find(g.second);
            if (a == nullptr || b == nullptr || a->phase == 2 || b->phase == 2) {
                // Waiting and not Idle, so the finger left on the screen cannot begin a stroke.
                g.gesture = Waiting;
                return std::nullopt;
            }
            const float d = std::max(distance(a->at, b->at), 1.0f);
            const Point m{(a->at[0] + b->at[0]) * 0.5f, (a->at[1] + b->at[1]) * 0.5f};
            const float z = doc.zoom;
            // First the view follows the midpoint at the old zoom, then the zoom changes about the
            // new midpoint, so the map stays under the fingers.
            doc.view_centre = {doc.view_centre[0] - (m[0] - g.pinch_centre[0]) / z,
                               doc.view_centre[1] - (m[1] - g.pinch_centre[1]) / z};
            // The ratio is against the last step's spread, refreshed below: from 100 to 110 at
            // zoom 16 asks for 17.6.
            zoom_about(doc, f.canvas, m, z * d / g.gesture_value);
            g.gesture_value = d;
            g.pinch_centre = m;
            return std::nullopt;
        }
        case Panning: {
            const Contact* first = find(g.first);
            if (first == nullptr || first->phase == 2) {
                g.gesture = Idle;
                return std::nullopt;
            }
            pan_by(doc, {first->at[0] - g.anchor[0], first->at[1] - g.anchor[1]});
            // The anchor moves along with the finger, so each step pans by the distance since the
            // last one and not since the start.
            g.anchor = first->at;
            return std::nullopt;
        }
        default: {
            // True for an empty list as well, so fingers that vanish without a lift also release
            // the wait.
            const bool all_up =
                std::ranges::all_of(list, [](const Contact& c) { return c.phase == 2; });
            if (all_up) g.gesture = Idle;
            return std::nullopt;
        }
    }
}

void handle_canvas_mouse(Frame& f) {
    const MouseInput& m = f.in.mouse;
    EditorDocument& doc = f.doc;
    input::Pointer& p = f.pointer;
    if (!m.at) {
        // Without a cursor only the hover is cleared; a drag keeps its state until a position is
        // known again.
        set_hover_cell(doc, std::nullopt);
        return;
    }
    const Point at = *m.at;
    const bool over = f.canvas.holds(at);
    const CellXY cell = f.cell_at(at);
    // The hover cell is left as it was while a drag is under way.
    if (p.drag == 0) set_hover_cell(doc, over ? std::optional<CellXY>(cell) : std::nullopt);
    // The factor is a power, so steps add up evenly: 2 steps zoom by 1.2544 and 2 steps back undo
    // it, within the limits.
    if (over && f.in.wheel != 0.0f)
        zoom_about(doc, f.canvas, at, doc.zoom * std::pow(WHEEL_STEP, f.in.wheel));
    if (p.drag == 1) {
        // Tested before the canvas bounds, so a stroke goes on outside the canvas, and either
        // button keeps it going whichever began it.
        if (m.left_held || m.right_held) {
            extend_editor_stroke(doc, cell);
        } else {
            finish_editor_stroke(doc);
            p.drag = 0;
        }
        return;
    }
    if (p.drag == 2) {
        if (!m.left_held && !m.middle_held) {
            p.drag = 0;
        } else {
            pan_by(doc, {at[0] - p.last_drag[0], at[1] - p.last_drag[1]});
            p.last_drag = at;
        }
        return;
    }
    // Drags already under way were handled above; only new presses need the pointer over the free
    // canvas.
    if (!over) return;
    const bool space = key_held(f.in, KeyCode::Space);
    const bool alt = key_held(f.in, KeyCode::AltLeft) || key_held(f.in, KeyCode::AltRight);
    if (m.middle_pressed) {
        p.drag = 2;
        p.last_drag = at;
    } else if (m.left_pressed) {
        // Panning is tested before picking, so Space with Alt pans.
        if (space || doc.pan_mode) {
            p.drag = 2;
            p.last_drag = at;
        } else if (alt) {
            pick_tile_at(doc, cell);
        } else if (apply_editor_tool_at(doc, cell, false)) {
            // The drag starts only if the tool opened a stroke; otherwise later frames would
            // extend one that does not exist.
            p.drag = 1;
        }
    } else if (m.right_pressed) {
        if (apply_editor_tool_at(doc, cell, true)) p.drag = 1;
    }
}

void handle_canvas_pad(Frame& f, const PadInput& pad, float dt) {
    EditorDocument& doc = f.doc;
    input::Pointer& p = f.pointer;
    const float now = f.in.now;
    std::array<int32_t, 2> move{0, 0};
    if (pad.dpad != std::array<int32_t, 2>{0, 0}) {
        // A new direction moves at once, then repeats after 0.3 seconds and every 0.07 from there:
        // pressed at 0, it moves at 0, 0.30 and 0.37 or the first frame after each.
        if (pad.dpad == p.last_dpad) {
            if (now >= p.next_repeat) {
                move = pad.dpad;
                p.next_repeat = now + PAD_REPEAT;
            }
        } else {
            move = pad.dpad;
            p.next_repeat = now + PAD_REPEAT_FIRST;
        }
    }
    // Stored even when nothing is pressed, so letting go and pressing the same direction again
    // moves at once.
    p.last_dpad = pad.dpad;
    if (std::hypot(pad.left[0], pad.left[1]) > 0.2f) {
        // At full tilt a frame of 1/60 second gives about 0.23 cells, so the fraction is collected
        // until it makes a whole cell.
        p.stick_rest[0] += pad.left[0] * STICK_CELLS * dt;
        // Subtracted because the stick's y points up and the map's rows count down.
        p.stick_rest[1] -= pad.left[1] * STICK_CELLS * dt;
        for (size_t k = 0; k < 2; ++k) {
            // trunc cuts towards zero in both directions: -1.3 moves one cell back and keeps -0.3.
            const float whole = std::trunc(p.stick_rest[k]);
            move[k] += static_cast<int32_t>(whole);
            p.stick_rest[k] -= whole;
        }
    }
    if (move != std::array<int32_t, 2>{0, 0}) {
        // The inner max keeps the upper bound from falling below 0 on an empty map, since
        // std::clamp needs its bounds in order.
        doc.cursor = {std::clamp(doc.cursor.x + move[0], 0, std::max(doc.map.width - 1, 0)),
                      std::clamp(doc.cursor.y + move[1], 0, std::max(doc.map.height - 1, 0))};
        doc.zoom = clamp_zoom(doc.zoom);
        const float z = doc.zoom;
        const float margin = 1.5f * z;
        const Point c = f.canvas.centre();
        const ScreenRect& r = f.canvas.rect;
        // The cursor is kept a cell and a half from the edges. On a canvas less than three cells
        // wide the two margins cross, and taking min and max keeps the clamp's bounds in order.
        const Point lo{std::min(r.min_x + margin, r.max_x - margin),
                       std::min(r.min_y + margin, r.max_y - margin)};
        const Point hi{std::max(r.min_x + margin, r.max_x - margin),
                       std::max(r.min_y + margin, r.max_y - margin)};
        const Point cell{static_cast<float>(doc.cursor.x) + 0.5f,
                         static_cast<float>(doc.cursor.y) + 0.5f};
        const Point at{(cell[0] - doc.view_centre[0]) * z + c[0],
                       (cell[1] - doc.view_centre[1]) * z + c[1]};
        if (hi[0] > lo[0] && hi[1] > lo[1]) {
            const Point kept{std::clamp(at[0], lo[0], hi[0]), std::clamp(at[1], lo[1], hi[1])};
            if (kept != at) {
                // Moves the view just enough to bring the cell back to the margin: 32 units beyond
                // the right one at zoom 16 shift it 2 cells right.
                doc.view_centre = {doc.view_centre[0] - (kept[0] - at[0]) / z,
                                   doc.view_centre[1] - (kept[1] - at[1]) / z};
                clamp_editor_view(doc);
            }
        }
        if (p.pad_stroke)
            extend_editor_stroke(doc, doc.cursor);
        else
            set_hover_cell(doc, doc.cursor);
    }
    // When South and East are pressed together South wins, because the third argument is true only
    // for East alone.
    if (pad.south_pressed || pad.east_pressed)
        p.pad_stroke =
            apply_editor_tool_at(doc, doc.cursor, pad.east_pressed && !pad.south_pressed);
    // Tested after the presses, so a button pressed and released within one frame still has its
    // stroke finished.
    if (p.pad_stroke && !pad.south_held && !pad.east_held) {
        finish_editor_stroke(doc);
        p.pad_stroke = false;
    }
    if (pad.west_pressed) pick_tile_at(doc, doc.cursor);
    if (pad.left_bumper) step_brush_all_tiles(doc, -1);
    if (pad.right_bumper) step_brush_all_tiles(doc, +1);
    if (pad.north_pressed) step_tool_and_mirror(doc);
    if (pad.left_trigger > 0.1f || pad.right_trigger > 0.1f) {
        // Equal triggers cancel out. The step is at most 0.1 seconds, so one frame's factor stays
        // between 0.84 and 1.16 and never reaches zero.
        const float g = 1.0f + (pad.right_trigger - pad.left_trigger) * 1.6f * dt;
        const Point c = f.canvas.centre();
        const float z = doc.zoom;
        // Zooms about the cursor's cell, so it stays in place unless the view meets its limit.
        const Point cell_at{
            (static_cast<float>(doc.cursor.x) + 0.5f - doc.view_centre[0]) * z + c[0],
            (static_cast<float>(doc.cursor.y) + 0.5f - doc.view_centre[1]) * z + c[1]};
        zoom_about(doc, f.canvas, cell_at, z * g);
    }
    // The same dead zone as the left stick. Dividing by the zoom makes the speed constant on the
    // screen: 220 canvas units per second at full tilt.
    if (std::hypot(pad.right[0], pad.right[1]) > 0.2f) {
        doc.zoom = clamp_zoom(doc.zoom);
        doc.view_centre = {doc.view_centre[0] + pad.right[0] * PAN_STICK_UNITS * dt / doc.zoom,
                           doc.view_centre[1] - pad.right[1] * PAN_STICK_UNITS * dt / doc.zoom};
        clamp_editor_view(doc);
    }
}

}  // namespace

std::vector<CanvasAction> editor_input_step(Editor& editor, input::Pointer& pointer,
                                            const view::Frame& frame, const CanvasInput& in) {
    std::vector<CanvasAction> actions;
    // Leaves before anything is touched, so the document and the pointer stay exactly as they
    // were.
    if (in.held_elsewhere) return actions;
    const std::vector<NavAction> nav = in.text_editing ? std::vector<NavAction>{} : in.nav;
    // Outside the editor only the challenge dialog listens, and it needs no document.
    if (!editor.editing) {
        if (std::holds_alternative<dialog::ChallengePlay>(editor.modal)) {
            for (const NavAction a : nav) {
                switch (a) {
                    case NavAction::Up:
                        actions.push_back(community(46, -1, 0));
                        break;
                    case NavAction::Down:
                        actions.push_back(community(46, 1, 0));
                        break;
                    case NavAction::Left:
                        actions.push_back(community(46, 0, -1));
                        break;
                    case NavAction::Right:
                        actions.push_back(community(46, 0, 1));
                        break;
                    case NavAction::Confirm:
                        actions.push_back(community(45));
                        break;
                    case NavAction::Back:
                        actions.push_back(act(48));
                        break;
                }
            }
        }
        return actions;
    }
    if (!editor.doc) return actions;
    EditorDocument& doc = *editor.doc;
    const bool ctrl = key_held(in, KeyCode::ControlLeft) || key_held(in, KeyCode::ControlRight) ||
                      key_held(in, KeyCode::MetaLeft) || key_held(in, KeyCode::MetaRight);
    const bool shift = key_held(in, KeyCode::ShiftLeft) || key_held(in, KeyCode::ShiftRight);
    if (!std::holds_alternative<dialog::None>(editor.modal)) {
        // An open dialog ends what the pointer was doing. The gesture goes to Waiting and not
        // Idle, so a finger still down when the dialog closes does not start to draw.
        finish_editor_stroke(doc);
        pointer.gesture = Waiting;
        pointer.drag = 0;
        editor.touch_drawing.reset();
        if (in.text_editing) return actions;
        const bool menu = std::holds_alternative<dialog::ActionsMenu>(editor.modal);
        const bool test = std::holds_alternative<dialog::TestRun>(editor.modal);
        for (const NavAction a : nav) {
            if (a == NavAction::Back) {
                // The editor menu's back goes to the maps, as its back button says; any other
                // page closes.
                actions.push_back(act(menu ? 61 : 48));
            } else if (menu) {
                switch (a) {
                    case NavAction::Up:
                        actions.push_back({62, 0, -1, 0, 0, 0});
                        break;
                    case NavAction::Down:
                        actions.push_back({62, 0, 1, 0, 0, 0});
                        break;
                    case NavAction::Left:
                        // Left and Right in the menu push the same codes as Ctrl+Z and its Shift
                        // form, 32 and 33.
                        actions.push_back(act(32));
                        break;
                    case NavAction::Right:
                        actions.push_back(act(33));
                        break;
                    default:
                        // Back was taken above, so Confirm arrives here.
                        actions.push_back(act(63));
                        break;
                }
            } else if (test) {
                switch (a) {
                    case NavAction::Up:
                        actions.push_back(community(40, -1, 0));
                        break;
                    case NavAction::Down:
                        actions.push_back(community(40, 1, 0));
                        break;
                    case NavAction::Left:
                        actions.push_back(community(40, 0, -1));
                        break;
                    case NavAction::Right:
                        actions.push_back(community(40, 0, 1));
                        break;
                    default:
                        actions.push_back(community(41));
                        break;
                }
            }
        }
        if (ctrl && key_pressed(in, KeyCode::KeyZ)) actions.push_back(act(shift ? 33 : 32));
        return actions;
    }
    // A long stall counts as 0.1 seconds at most, so held keys and sticks do not make the view or
    // the cursor leap.
    const float dt = std::min(in.dt, 0.1f);
    // The UI scale is kept above zero because the finger threshold divides by it.
    Frame f{
        in,     editor, doc, pointer, {frame.canvas, std::nullopt}, std::max(frame.ui_scale, 0.01f),
        actions};
    if (!in.text_editing) read_shortcuts(f, dt);
    // Computed after the shortcuts, which can change what is selected, and before the pointer is
    // read, which must respect the box. It is refreshed during text editing too.
    doc.blocked_rect = challenge_box(doc, frame);
    f.canvas.blocked = doc.blocked_rect;
    if (in.text_editing) return actions;
    // A gesture under way is stepped even with no fingers listed; otherwise it could never return
    // to Idle.
    if (!in.touches.empty() || pointer.gesture != Idle) {
        const std::optional<Point> drawn = run_gesture(f);
        editor.touch_drawing = drawn;
    }
    // In touch mode the mouse is read only while one of its buttons is held.
    if (in.mode != dunavrel_client::input::InputMode::Touch || in.mouse.left_held ||
        in.mouse.right_held || in.mouse.middle_held)
        handle_canvas_mouse(f);
    if (in.pad && in.mode == dunavrel_client::input::InputMode::Gamepad)
        handle_canvas_pad(f, *in.pad, dt);
    return actions;
}

// What the input may change that others see: compared before and after, so that a frame
// with no effect leaves the editor unmarked.
struct InputMarks {
    // Anything the input step newly changes and others watch needs a field here, or its change
    // alone would leave the editor unmarked.
    uint64_t revision = 0;
    uint64_t paint = 0;
    uint64_t overlay = 0;
    std::array<float, 2> centre{};
    float zoom = 0.0f;
    std::optional<CellXY> hover;
    CellXY cursor{};
    EditorTool tool = EditorTool::Brush;
    uint8_t symmetry = 0;
    char32_t brush = 0;
    size_t actor_kind = 0;
    std::optional<ScreenRect> blocked;
    std::optional<Selection> selection;
    std::optional<CellXY> selected_actor;
    size_t notices = 0;
    bool stroke = false;
    std::optional<std::array<float, 2>> touch;
    friend bool operator==(const InputMarks&, const InputMarks&) = default;
};
InputMarks marks_of(const Editor& e) {
    InputMarks m;
    // Read before the document test, so the finger's point is compared even with no document open.
    m.touch = e.touch_drawing;
    if (!e.doc) return m;
    const EditorDocument& d = *e.doc;
    m.revision = d.edit_revision;
    m.paint = d.paint_revision;
    m.overlay = d.overlay_revision;
    m.centre = d.view_centre;
    m.zoom = d.zoom;
    m.hover = d.hover;
    m.cursor = d.cursor;
    m.tool = d.tool;
    m.symmetry = d.symmetry;
    m.brush = d.brush;
    m.actor_kind = d.actor_kind;
    m.blocked = d.blocked_rect;
    m.selection = d.selection;
    m.selected_actor = d.selected_actor;
    // Only the number of notices is compared, which is enough to see one added.
    m.notices = d.notices.size();
    // A pending challenge edit counts as an open stroke.
    m.stroke = d.stroke.has_value() || d.pending_challenge_edit.has_value();
    return m;
}

void run_editor_document(engine::SystemCtx& ctx) {
    engine::World& world = ctx.world();
    const CanvasInput in = inputs::canvas_input(world, ctx);
    if (in.held_elsewhere || !world.contains_resource<Editor>() ||
        !world.contains_resource<input::Pointer>() || !world.contains_resource<view::Frame>())
        return;
    // Copied by value, so no reference into the world is held while the editor and the pointer are
    // borrowed below.
    const view::Frame frame = world.resource<view::Frame>();
    std::vector<CanvasAction> actions;
    {
        // The borrows end with this block, before the actions are queued through the context.
        auto editor = world.resource_mut<Editor>();
        auto pointer = world.resource_mut<input::Pointer>();
        const InputMarks before = marks_of(editor.get());
        const input::Pointer was = pointer.get();
        // bypass hands out the objects without marking them; the comparisons below decide whether
        // a mark is due.
        actions = editor_input_step(editor.bypass(), pointer.bypass(), frame, in);
        if (!(marks_of(editor.get()) == before)) editor.mark_changed();
        if (!(was == pointer.get())) pointer.mark_changed();
    }
    if (!actions.empty()) inputs::queue_canvas_actions(ctx, std::move(actions));
}

// Only the fields that belong to the code are carried over; the others are dropped.
EditorAction editor_action_of(const CanvasAction& a) {
    switch (a.code) {
        case std::to_underlying(ActionCode::SetTool):
            // The value is cast unchecked, so the numbers 0 to 6 sent by the letter keys must
            // follow the order of EditorTool.
            return EditorAction::set_tool(static_cast<EditorTool>(a.small));
        case std::to_underlying(ActionCode::MoveActionCursor):
            return EditorAction::with_step(ActionCode::MoveActionCursor, a.step);
        case std::to_underlying(ActionCode::Community): {
            community::CommunityAction c;
            c.tag = static_cast<community::CommunityCommand>(a.command);
            c.a = a.row;
            c.b = a.col;
            return EditorAction::of_community(c);
        }
        default:
            return EditorAction::of(static_cast<ActionCode>(a.code));
    }
}

void run_canvas_actions(engine::World& world, std::span<const CanvasAction> actions) {
    std::vector<EditorAction> list;
    list.reserve(actions.size());
    // All actions are converted before the first one runs, and then go on as one list in the order
    // they were read.
    for (const CanvasAction& a : actions) list.push_back(editor_action_of(a));
    run_editor_action_list_command(world, list);
}

}  // namespace dunavrel_client::editor
