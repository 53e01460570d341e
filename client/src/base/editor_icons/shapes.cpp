// The 45 icon shapes as signed-distance formulas over the square [-1, 1] x [-1, 1], y down.
#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <span>

#include "client/src/base/editor_icons/editor_icons.hpp"

namespace dunavrel_client::editor::icons {

// The index is the icon's number and has to match the case of the same number in
// draw_editor_icons: entry 10, "mirror up-down", is drawn by case 10.
const std::array<std::string_view, ICON_COUNT> ICON_USES = {
    "brush",
    "eraser",
    "fill",
    "line",
    "rect filled",
    "rect outline",
    "select",
    "pick",
    "mirror off",
    "mirror left-right",
    "mirror up-down",
    "mirror both",
    "turn 180",
    "turn 90",
    "undo",
    "redo",
    "pan",
    "copy",
    "cut",
    "paste",
    "rotate",
    "flip left-right",
    "flip up-down",
    "delete",
    "problems",
    "test run",
    "menu",
    "plus",
    "minus",
    "new crates",
    "turn brush",
    "check",
    "close",
    "export",
    "properties",
    "star",
    "empty star",
    "creatures",
    "players",
    "search",
    "flag",
    "sort",
    "list",
    "target",
    "archive",
};

namespace {

// Serves both as a point and as a vector in the icon square, with y growing downwards.
struct P {
    float x;
    float y;
};

P operator-(P a, P b) {
    return {a.x - b.x, a.y - b.y};
}
float dot(P a, P b) {
    return a.x * b.x + a.y * b.y;
}
float len(P a) {
    return std::sqrt(dot(a, a));
}

float disc(P p, P c, float r) {
    return len(p - c) - r;
}

// The distance to the segment from a to b, less the radius, which gives a bar with round ends. `t`
// is the nearest place along the segment, held to 0..1 so that the ends are not overrun. For a bar
// from (-0.62, 0) to (0.62, 0) with r = 0.145, the point (0, 0.2) gets t = 0.5 and a distance of
// 0.055.
float capsule(P p, P a, P b, float r) {
    const P pa = p - a;
    const P ba = b - a;
    // The floor on the divisor keeps a segment of zero length from dividing by zero; such a
    // capsule is a plain disc.
    const float t = std::clamp(dot(pa, ba) / std::max(dot(ba, ba), 1e-6f), 0.0f, 1.0f);
    return len({pa.x - t * ba.x, pa.y - t * ba.y}) - r;
}

// A rounded box of half-sizes (hx, hy) and corner radius r centred on c.
float rbox(P p, P c, float hx, float hy, float r) {
    // Measures from the smaller box that joins the corner centres, then takes r off at the end.
    // The centre of a box with half-sizes 0.66 and r = 0.12 gives q = -0.54 on both axes and a
    // result of -0.66. The radius should not exceed the smaller half-size, or the shape falls
    // short of its stated sides.
    const float qx = std::abs(p.x - c.x) - hx + r;
    const float qy = std::abs(p.y - c.y) - hy + r;
    const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    return outside + std::min(std::max(qx, qy), 0.0f) - r;
}

// The smallest distance to the edges, negative inside by the crossing rule.
float polygon(P p, std::span<const P> v) {
    // Works on squared distances and takes one root at the end. The list needs at least one
    // vertex, as v[0] is read at once.
    float best = dot(p - v[0], p - v[0]);
    bool inside = false;
    // `j` trails `i` and starts at the last vertex, so the closing edge is included without
    // repeating the first point.
    for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
        const P e = v[j] - v[i];
        const P w = p - v[i];
        const float t = std::clamp(dot(w, e) / std::max(dot(e, e), 1e-6f), 0.0f, 1.0f);
        const P b{w.x - e.x * t, w.y - e.y * t};
        best = std::min(best, dot(b, b));
        const bool c1 = p.y >= v[i].y;
        const bool c2 = p.y < v[j].y;
        const bool c3 = e.x * w.y > e.y * w.x;
        // Flips for each edge that crosses the point's height on its right. The pair >= and <
        // counts a vertex lying exactly at that height once, not twice. Both edge directions are
        // covered, so vertices may be listed clockwise or anticlockwise.
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) inside = !inside;
    }
    const float d = std::sqrt(best);
    return inside ? -d : d;
}
float poly(P p, std::initializer_list<P> v) {
    // The span only borrows the braces' values, which live until the call is over; it must not be
    // kept.
    return polygon(p, std::span<const P>(v.begin(), v.size()));
}

// Brings a difference of angles back into -pi..pi. Without it the arc around the direction pi
// would break where atan2 jumps: -3.0 - 3.14 = -6.14 is really only 0.14 away.
float wrap_angle(float a) {
    constexpr float TAU = 2.0f * std::numbers::pi_v<float>;
    while (a > std::numbers::pi_v<float>) a -= TAU;
    while (a < -std::numbers::pi_v<float>) a += TAU;
    return a;
}

// A ring of radius R and stroke w around c, kept over `half` either side of the direction
// `mid`, with round ends.
float arc(P p, P c, float R, float w, float mid, float half) {
    const P d = p - c;
    const float a = wrap_angle(std::atan2(d.y, d.x) - mid);
    // Within the kept angle the nearest part is the ring itself. Beyond it the nearer of two end
    // discs of radius w / 2 counts. On the limiting angle both formulas give the same value, so no
    // seam shows.
    if (std::abs(a) <= half) return std::abs(len(d) - R) - w * 0.5f;
    const P e1{c.x + R * std::cos(mid + half), c.y + R * std::sin(mid + half)};
    const P e2{c.x + R * std::cos(mid - half), c.y + R * std::sin(mid - half)};
    return std::min(len(p - e1), len(p - e2)) - w * 0.5f;
}

// Turns a filled shape into a stroke of width w centred on its edge, half inside and half outside.
// A box of half-size 0.62 with w = 0.2 runs from 0.52 to 0.72.
float outline(float d, float w) {
    return std::abs(d) - w * 0.5f;
}
// Cuts b out of a: a point is inside only when it is inside a and outside b. The order of the
// arguments matters.
float sub(float a, float b) {
    return std::max(a, -b);
}
// Joins shapes by taking the nearest. The list must not be empty, because std::min has no value to
// give for one.
float uni(std::initializer_list<float> ds) {
    return std::min(ds);
}

// One over the square root of two, the sine and cosine of 45 degrees. The turn therefore keeps
// lengths, and distances measured in the turned frame need no scaling.
constexpr float DIAG = 0.70710677f;
// Into a frame turned by 45 degrees: its x axis runs to the top right.
P diag(P p) {
    return {(p.x - p.y) * DIAG, (p.x + p.y) * DIAG};
}
// Into a frame turned by the angle of (c, s).
P turn(P p, float c, float s) {
    return {p.x * c + p.y * s, -p.x * s + p.y * c};
}

float brush(P p) {
    // Laid out along a straight axis and turned as a whole: positive x is the handle's end at the
    // top right, and the tip points to the bottom left.
    const P q = diag(p);
    const float bar = rbox(q, {0.2f, 0.0f}, 0.48f, 0.17f, 0.07f);
    // Taller than the bar (0.3 against 0.17), so the cut goes right through and leaves a clear
    // stripe across the handle.
    const float band = rbox(q, {0.36f, 0.0f}, 0.03f, 0.3f, 0.0f);
    const float tip = poly(q, {{-0.3f, -0.17f}, {-0.3f, 0.17f}, {-0.74f, 0.0f}});
    return uni({sub(bar, band), tip});
}

float eraser(P p) {
    // The pair is the cosine and sine of about 33 degrees; their squares have to add up to 1 or
    // the shape would be scaled. Moving the point first makes the block turn about its own centre,
    // while the line beneath it stays level because it uses `p`.
    const P q = turn(p - P{0.0f, -0.08f}, 0.8364f, 0.5480f);
    return uni({rbox(q, {0.0f, 0.0f}, 0.52f, 0.28f, 0.1f),
                capsule(p, {-0.72f, 0.72f}, {0.72f, 0.72f}, 0.08f)});
}

float fill(P p) {
    // Tilts the body by about 25 degrees, its right side up. The lip shares this frame, but the
    // handle and the drop are placed in the upright one.
    const P q = turn(p - P{-0.12f, 0.18f}, 0.906f, -0.423f);
    const float body = rbox(q, {0.0f, 0.0f}, 0.4f, 0.38f, 0.1f);
    const float handle =
        arc(p, {-0.12f, -0.12f}, 0.4f, 0.12f, -std::numbers::pi_v<float> * 0.5f, 1.2f);
    const float lip = rbox(q, {0.0f, -0.38f}, 0.46f, 0.06f, 0.05f);
    const float drop = capsule(p, {0.66f, 0.18f}, {0.66f, 0.56f}, 0.12f);
    return uni({body, handle, lip, drop});
}

float dashed_square(P p) {
    // Folding both axes lets one quarter stand for all four. The short capsule from 0 to 0.1 meets
    // its mirror image and becomes a dash from -0.1 to 0.1 in the middle of each side. With the
    // round ends the gaps are 0.06 wide.
    const P q{std::abs(p.x), std::abs(p.y)};
    constexpr float S = 0.66f;
    constexpr float R = 0.08f;
    return uni({capsule(q, {0.32f, S}, {S, S}, R), capsule(q, {0.0f, S}, {0.1f, S}, R),
                capsule(q, {S, 0.32f}, {S, S}, R), capsule(q, {S, 0.0f}, {S, 0.1f}, R)});
}

float pick(P p) {
    const P q = diag(p);
    const float bulb = rbox(q, {0.5f, 0.0f}, 0.2f, 0.2f, 0.12f);
    // The stroke leaves a hollow tube, with the solid bulb at its top right end and the thin tip
    // at the other.
    const float tube = outline(rbox(q, {0.0f, 0.0f}, 0.3f, 0.14f, 0.05f), 0.1f);
    const float tip = capsule(q, {-0.36f, 0.0f}, {-0.76f, 0.0f}, 0.05f);
    return uni({bulb, tube, tip});
}

float mirror_x(P p) {
    // Only x is folded, so one triangle gives both, each pointing away from the middle line. Case
    // 10 calls this with the axes exchanged.
    const P q{std::abs(p.x), p.y};
    return uni({capsule(p, {0.0f, -0.8f}, {0.0f, 0.8f}, 0.07f),
                poly(q, {{0.22f, -0.46f}, {0.22f, 0.46f}, {0.78f, 0.0f}})});
}

float mirror_both(P p) {
    const P q{std::abs(p.x), std::abs(p.y)};
    return uni({capsule(p, {-0.82f, 0.0f}, {0.82f, 0.0f}, 0.065f),
                capsule(p, {0.0f, -0.82f}, {0.0f, 0.82f}, 0.065f),
                rbox(q, {0.44f, 0.44f}, 0.17f, 0.17f, 0.06f)});
}

float turn_half(P p) {
    constexpr float HALF = 1.0995574f;  // 63 degrees
    // Two arcs of 126 degrees, centred on the right and on the left, leave openings at the top and
    // bottom for the arrowheads. The second head is the first with both signs changed, which keeps
    // the icon the same after half a turn.
    return uni({arc(p, {0.0f, 0.0f}, 0.58f, 0.18f, 0.0f, HALF),
                arc(p, {0.0f, 0.0f}, 0.58f, 0.18f, std::numbers::pi_v<float>, HALF),
                poly(p, {{0.38f, -0.58f}, {0.78f, -0.62f}, {0.62f, -0.24f}}),
                poly(p, {{-0.38f, 0.58f}, {-0.78f, 0.62f}, {-0.62f, 0.24f}}),
                disc(p, {0.0f, 0.0f}, 0.11f)});
}

float turn_quarter(P p) {
    constexpr float R = 0.075f;
    // Each stroke is the one before it turned by 90 degrees and stops short of the next corner, so
    // the frame looks the same after a quarter turn.
    return uni({capsule(p, {-0.66f, -0.66f}, {0.16f, -0.66f}, R),
                capsule(p, {0.66f, -0.66f}, {0.66f, 0.16f}, R),
                capsule(p, {0.66f, 0.66f}, {-0.16f, 0.66f}, R),
                capsule(p, {-0.66f, 0.66f}, {-0.66f, -0.16f}, R),
                outline(rbox(p, {0.0f, 0.0f}, 0.28f, 0.28f, 0.08f), 0.15f)});
}

float undo(P p) {
    constexpr float MID = -0.2827434f;
    constexpr float HALF = 1.8535397f;
    // The arc runs from straight down, round the right side, to about 122 degrees above the
    // horizontal on the left. The capsule then bridges the space to the arrowhead. The two
    // constants belong together, since their sum, pi / 2, puts the tail exactly at the bottom.
    return uni({arc(p, {0.08f, 0.18f}, 0.52f, 0.2f, MID, HALF),
                capsule(p, {-0.46f, -0.28f}, {0.08f, -0.34f}, 0.1f),
                poly(p, {{-0.78f, -0.26f}, {-0.28f, 0.12f}, {-0.28f, -0.66f}})});
}

float pan(P p) {
    constexpr float F = 0.095f;
    // The fingers and the thumb all start inside the palm, so the union shows no joints.
    return uni({rbox(p, {0.02f, 0.34f}, 0.38f, 0.34f, 0.2f),
                capsule(p, {-0.26f, 0.2f}, {-0.26f, -0.5f}, F),
                capsule(p, {-0.06f, 0.2f}, {-0.06f, -0.7f}, F),
                capsule(p, {0.14f, 0.2f}, {0.14f, -0.66f}, F),
                capsule(p, {0.34f, 0.26f}, {0.34f, -0.44f}, F),
                capsule(p, {-0.3f, 0.42f}, {-0.62f, 0.04f}, 0.105f),
                disc(p, {-0.64f, 0.02f}, 0.11f)});
}

float copy(P p) {
    const float front_box = rbox(p, {0.16f, 0.16f}, 0.44f, 0.44f, 0.1f);
    const float front = outline(front_box, 0.17f);
    const float back = outline(rbox(p, {-0.22f, -0.22f}, 0.44f, 0.44f, 0.1f), 0.17f);
    // The front box is grown by 0.14 before it is cut from the back sheet. The front stroke
    // reaches out only 0.085, so a clear gap of 0.055 parts the two sheets.
    return uni({sub(back, front_box - 0.14f), front});
}

float cut(P p) {
    return uni({outline(disc(p, {-0.44f, 0.46f}, 0.22f), 0.16f),
                outline(disc(p, {0.44f, 0.46f}, 0.22f), 0.16f),
                capsule(p, {-0.3f, 0.28f}, {0.38f, -0.74f}, 0.085f),
                capsule(p, {0.3f, 0.28f}, {-0.38f, -0.74f}, 0.085f)});
}

float paste(P p) {
    const float board = outline(rbox(p, {0.0f, 0.1f}, 0.56f, 0.64f, 0.1f), 0.17f);
    const float clip = rbox(p, {0.0f, -0.54f}, 0.26f, 0.14f, 0.06f);
    // The hole cut for the clip is 0.1 larger on every side than the clip, which keeps it apart
    // from the board's outline.
    return uni({sub(board, rbox(p, {0.0f, -0.54f}, 0.36f, 0.24f, 0.08f)), clip,
                capsule(p, {-0.26f, -0.04f}, {0.26f, -0.04f}, 0.065f),
                capsule(p, {-0.26f, 0.22f}, {0.26f, 0.22f}, 0.065f),
                capsule(p, {-0.26f, 0.48f}, {0.1f, 0.48f}, 0.065f)});
}

// A ring over three quarters, open to the top right, its arrowhead at the top pointing right.
float turn_arrow(P p, float radius, float stroke, float head) {
    constexpr float PI = std::numbers::pi_v<float>;
    // With y downwards, an arc centred on 135 degrees and kept for 135 either side starts at the
    // right, passes the bottom and the left, and ends at the top. The arrowhead's base straddles
    // the ring there, `head` above and below it.
    return uni(
        {arc(p, {0.0f, 0.0f}, radius, stroke, PI * 0.75f, PI * 0.75f),
         poly(p, {{-0.04f, -radius - head}, {-0.04f, -radius + head}, {head + 0.02f, -radius}})});
}

float rotate(P p) {
    return uni({turn_arrow(p, 0.58f, 0.17f, 0.27f), rbox(p, {0.0f, 0.0f}, 0.17f, 0.17f, 0.05f)});
}

float flip_x(P p) {
    // One side is filled and the other only outlined, to tell the original from its mirrored copy.
    const float left = poly(p, {{-0.16f, -0.56f}, {-0.16f, 0.56f}, {-0.76f, 0.56f}});
    const float right = outline(poly(p, {{0.16f, -0.56f}, {0.16f, 0.56f}, {0.76f, 0.56f}}), 0.1f);
    constexpr float R = 0.05f;
    return uni({left, right, capsule(p, {0.0f, -0.86f}, {0.0f, -0.58f}, R),
                capsule(p, {0.0f, -0.34f}, {0.0f, -0.06f}, R),
                capsule(p, {0.0f, 0.18f}, {0.0f, 0.46f}, R),
                capsule(p, {0.0f, 0.7f}, {0.0f, 0.86f}, R)});
}

float trash(P p) {
    const float body = rbox(p, {0.0f, 0.24f}, 0.42f, 0.5f, 0.08f);
    const float stripes = uni({capsule(p, {-0.17f, 0.02f}, {-0.17f, 0.48f}, 0.065f),
                               capsule(p, {0.17f, 0.02f}, {0.17f, 0.48f}, 0.065f)});
    return uni({sub(body, stripes), capsule(p, {-0.62f, -0.42f}, {0.62f, -0.42f}, 0.085f),
                rbox(p, {0.0f, -0.6f}, 0.18f, 0.12f, 0.05f)});
}

float problems(P p) {
    // Taking a constant off a distance grows the shape by that much and rounds its corners. The
    // flag, the sort arrow and the test run triangle use the same step.
    const float tri = poly(p, {{0.0f, -0.66f}, {0.74f, 0.64f}, {-0.74f, 0.64f}}) - 0.11f;
    const float mark =
        uni({capsule(p, {0.0f, -0.26f}, {0.0f, 0.16f}, 0.095f), disc(p, {0.0f, 0.44f}, 0.1f)});
    return sub(tri, mark);
}

float crates(P p) {
    float d = rbox(p, {0.0f, 0.0f}, 0.72f, 0.72f, 0.18f);
    // Each pass cuts one more hole out of what is left, so the order of the holes makes no
    // difference.
    for (const P hole :
         {P{0.0f, 0.0f}, P{-0.36f, -0.36f}, P{0.36f, -0.36f}, P{-0.36f, 0.36f}, P{0.36f, 0.36f}})
        d = sub(d, disc(p, hole, 0.125f));
    return d;
}

float export_icon(P p) {
    // The inner box sits 0.14 higher than the outer one and reaches above its top, so the cut
    // leaves a floor and two walls but no lid.
    const float tray =
        sub(rbox(p, {0.0f, 0.42f}, 0.72f, 0.3f, 0.1f), rbox(p, {0.0f, 0.28f}, 0.52f, 0.3f, 0.08f));
    const float shaft = rbox(p, {0.0f, 0.0f}, 0.1f, 0.4f, 0.08f);
    const float head = poly(p, {{-0.34f, -0.34f}, {0.34f, -0.34f}, {0.0f, -0.8f}});
    return uni({tray, shaft, head});
}

float properties(P p) {
    const P q = diag(p);
    const float bar = rbox(q, {-0.12f, 0.0f}, 0.6f, 0.13f, 0.1f);
    // The notch runs to 0.88 along the axis, past the head's end at 0.76, so the jaw is open at
    // the top right.
    const float head =
        sub(rbox(q, {0.5f, 0.0f}, 0.26f, 0.3f, 0.1f), rbox(q, {0.7f, 0.0f}, 0.18f, 0.11f, 0.04f));
    return uni({bar, head});
}

float creature(P p) {
    const float body =
        uni({disc(p, {0.0f, 0.2f}, 0.48f), capsule(p, {-0.2f, -0.2f}, {-0.46f, -0.66f}, 0.09f),
             capsule(p, {0.2f, -0.2f}, {0.46f, -0.66f}, 0.09f), disc(p, {-0.46f, -0.66f}, 0.13f),
             disc(p, {0.46f, -0.66f}, 0.13f)});
    const float face = uni({disc(p, {-0.18f, 0.08f}, 0.1f), disc(p, {0.18f, 0.08f}, 0.1f),
                            poly(p, {{-0.18f, 0.34f}, {0.18f, 0.34f}, {0.0f, 0.5f}})});
    // The face is cut last, from the whole body, so the eyes and mouth are see-through and show
    // what lies behind the icon.
    return sub(body, face);
}

float players(P p) {
    // One wide block split by an upright groove that passes its top and bottom, which leaves a
    // body under each head.
    const float bodies = sub(rbox(p, {0.0f, 0.4f}, 0.74f, 0.28f, 0.22f),
                             capsule(p, {0.0f, 0.1f}, {0.0f, 0.8f}, 0.075f));
    return uni({disc(p, {-0.36f, -0.3f}, 0.2f), disc(p, {0.36f, -0.3f}, 0.2f), bodies});
}

float search(P p) {
    // The ring covers radii 0.36 to 0.6 and the handle starts within that band, so the two join
    // without filling the glass.
    return uni({outline(disc(p, {-0.16f, -0.16f}, 0.48f), 0.24f),
                capsule(p, {0.22f, 0.22f}, {0.66f, 0.66f}, 0.13f)});
}

float flag(P p) {
    return uni({poly(p, {{-0.42f, -0.7f}, {0.62f, -0.44f}, {-0.42f, -0.12f}}) - 0.06f,
                capsule(p, {-0.54f, -0.78f}, {-0.54f, 0.78f}, 0.08f)});
}

float sort_icon(P p) {
    return uni({capsule(p, {0.0f, -0.1f}, {0.0f, 0.72f}, 0.1f),
                poly(p, {{-0.42f, -0.12f}, {0.42f, -0.12f}, {0.0f, -0.68f}}) - 0.05f});
}

float list(P p) {
    constexpr float R = 0.105f;
    return uni({disc(p, {-0.6f, -0.5f}, R), disc(p, {-0.6f, 0.0f}, R), disc(p, {-0.6f, 0.5f}, R),
                capsule(p, {-0.24f, -0.5f}, {0.64f, -0.5f}, R),
                capsule(p, {-0.24f, 0.0f}, {0.64f, 0.0f}, R),
                capsule(p, {-0.24f, 0.5f}, {0.4f, 0.5f}, R)});
}

float target(P p) {
    return uni({sub(rbox(p, {0.0f, 0.0f}, 0.68f, 0.68f, 0.11f), disc(p, {0.0f, 0.0f}, 0.42f)),
                disc(p, {0.0f, 0.0f}, 0.18f)});
}

float archive(P p) {
    const float box = sub(rbox(p, {0.0f, 0.18f}, 0.56f, 0.5f, 0.06f),
                          capsule(p, {-0.18f, 0.04f}, {0.18f, 0.04f}, 0.06f));
    // The lid ends at y = -0.5 and the box starts at -0.32; the space between them keeps them
    // apart at small sizes.
    return uni({rbox(p, {0.0f, -0.58f}, 0.72f, 0.08f, 0.07f), box});
}

}  // namespace

float star_distance(float x, float y, float outer, float inner) {
    std::array<P, 10> v{};
    // Ten vertices at steps of 36 degrees, even ones on the outer radius and odd ones on the
    // inner. Sine for x and minus cosine for y put vertex 0 straight up: with outer = 0.84 it lies
    // at (0, -0.78).
    for (size_t k = 0; k < v.size(); ++k) {
        const float rho = k % 2 == 0 ? outer : inner;
        const float a = std::numbers::pi_v<float> / 5.0f * static_cast<float>(k);
        v[k] = {rho * std::sin(a), 0.06f - rho * std::cos(a)};
    }
    return polygon({x, y}, v);
}

float draw_editor_icons(uint8_t kind, float x, float y) {
    const P p{x, y};
    // The case numbers are the icon numbers used by ICON_USES and by the images' map. A new icon
    // needs a case, a name and a higher ICON_COUNT together.
    switch (kind) {
        case 0:
            return brush(p);
        case 1:
            return eraser(p);
        case 2:
            return fill(p);
        case 3:
            return capsule(p, {-0.68f, 0.68f}, {0.68f, -0.68f}, 0.12f);
        case 4:
            return rbox(p, {0.0f, 0.0f}, 0.66f, 0.66f, 0.12f);
        case 5:
            return outline(rbox(p, {0.0f, 0.0f}, 0.62f, 0.62f, 0.1f), 0.2f);
        case 6:
            return dashed_square(p);
        case 7:
            return pick(p);
        case 8:
            return capsule(p, {0.0f, -0.78f}, {0.0f, 0.78f}, 0.085f);
        case 9:
            return mirror_x(p);
        case 10:
            // Exchanging the axes mirrors the shape over the diagonal, so left-right becomes
            // up-down. Lengths do not change, and the edge keeps its softness.
            return mirror_x({y, x});
        case 11:
            return mirror_both(p);
        case 12:
            return turn_half(p);
        case 13:
            return turn_quarter(p);
        case 14:
            return undo(p);
        case 15:
            // Redo is undo seen in a mirror, so a change to undo() alters both icons.
            return undo({-x, y});
        case 16:
            return pan(p);
        case 17:
            return copy(p);
        case 18:
            return cut(p);
        case 19:
            return paste(p);
        case 20:
            return rotate(p);
        case 21:
            return flip_x(p);
        case 22:
            return flip_x({y, x});
        case 23:
            return trash(p);
        case 24:
            return problems(p);
        case 25:
            return poly(p, {{-0.48f, -0.66f}, {0.68f, 0.0f}, {-0.48f, 0.66f}}) - 0.09f;
        case 26:
            return uni({disc(p, {-0.56f, 0.0f}, 0.17f), disc(p, {0.0f, 0.0f}, 0.17f),
                        disc(p, {0.56f, 0.0f}, 0.17f)});
        case 27:
            return uni({capsule(p, {-0.62f, 0.0f}, {0.62f, 0.0f}, 0.145f),
                        capsule(p, {0.0f, -0.62f}, {0.0f, 0.62f}, 0.145f)});
        case 28:
            return capsule(p, {-0.62f, 0.0f}, {0.62f, 0.0f}, 0.145f);
        case 29:
            return crates(p);
        case 30:
            return turn_arrow(p, 0.56f, 0.24f, 0.32f);
        case 31:
            return uni({capsule(p, {-0.66f, 0.04f}, {-0.18f, 0.52f}, 0.145f),
                        capsule(p, {-0.18f, 0.52f}, {0.68f, -0.46f}, 0.145f)});
        case 32:
            return uni({capsule(p, {-0.56f, -0.56f}, {0.56f, 0.56f}, 0.145f),
                        capsule(p, {0.56f, -0.56f}, {-0.56f, 0.56f}, 0.145f)});
        case 33:
            return export_icon(p);
        case 34:
            return properties(p);
        case 35:
            return star_distance(x, y, 0.84f, 0.36f) - 0.02f;
        case 36:
            // A stroke 0.19 wide centred on the star's edge, the same result as outline() with
            // that width.
            return std::abs(star_distance(x, y, 0.78f, 0.34f)) - 0.095f;
        case 37:
            return creature(p);
        case 38:
            return players(p);
        case 39:
            return search(p);
        case 40:
            return flag(p);
        case 41:
            return sort_icon(p);
        case 42:
            return list(p);
        case 43:
            return target(p);
        case 44:
            return archive(p);
        default:
            // Far beyond the edge ramp, so icon_alpha gives 0 throughout and an unknown number
            // becomes a fully transparent image.
            return 1.0f;
    }
}

}  // namespace dunavrel_client::editor::icons
