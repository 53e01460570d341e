// The boss pictures drawn as their own creatures, a painter per boss: the Drill, Estopim, Drusa,
// Mandíbula, Falso-Coração and Mãe-Kovarna, every frame the game names of them. Each picture
// stands on the bottom middle of its canvas, where the game anchors it.
#include <algorithm>
#include <cmath>

#include "tools/atlas/boss_art.hpp"
#include "tools/atlas/boss_brush.hpp"
#include "tools/atlas/paint.hpp"

namespace dunavrel_tools::atlas {
namespace {

using namespace brush;

// A cone from a base segment to its apex, its spiral bands turned by `turn` thirds.
void drill_cone(Canvas& c, int bx0, int by0, int bx1, int by1, int ax, int ay, uint32_t turn) {
    const Rgba steel = pal::STONE3, dark = pal::STONE1;
    c.triangle(bx0, by0, bx1, by1, ax, ay, steel);
    // Seven dark bands climb the cone, each from the first edge at t0 to a point 0.08 further
    // along on the other edge, which gives the spiral its slant. One turn moves them a third of
    // the gap: with turn 1 the first band starts at (0 + 1/3) / 7, about 0.048. A turn of 3 would
    // put each band where the next one was, so frames 0, 1 and 2 run as a loop.
    for (int k = 0; k < 7; ++k) {
        const float t0 = (static_cast<float>(k) + static_cast<float>(turn) / 3.0f) / 7.0f;
        const float t1 = std::min(t0 + 0.08f, 1.0f);
        // With turn up to 2 the last band starts at (6 + 2/3) / 7, about 0.95. The skip matters
        // for a larger turn, where a band would start at or past the apex.
        if (t0 >= 1.0f) continue;
        const auto along = [&](int x0, int y0, float t) {
            return std::pair{static_cast<int>(static_cast<float>(x0) + (ax - x0) * t),
                             static_cast<int>(static_cast<float>(y0) + (ay - y0) * t)};
        };
        const auto [lx, ly] = along(bx0, by0, t0);
        const auto [rx, ry] = along(bx1, by1, t1);
        thick_line(c, lx, ly, rx, ry, 2, dark);
    }
    // Drawn after the bands, so the highlight along the first edge stays unbroken.
    c.line(bx0, by0, ax, ay, mix(steel, WHITE, 8));
}

// ---- The Drill --------------------------------------------------------------------------------
// By index from 2704: up, down and right blocks of six: two body frames, stunned, three drill
// frames.
void drill(Canvas& c, uint32_t k) {
    const int w = c.width(), h = c.height(), cx = w / 2, base = h - 6;
    // `k` splits into a view and a part of six: 9 gives view 1, part 3, the first drill frame seen
    // from the front. View 0 is the back, 1 the front and 2 the side.
    const uint32_t view = k / 6, part = k % 6;
    const Rgba iron{0xa0, 0x5c, 0x30, 255}, plate{0xc8, 0x84, 0x3c, 255};
    // The two body frames share one hull. Part 1 differs by this brighter visor, which shows in
    // the front and side views, and by the smoke from the stacks.
    const Rgba visor = part == 1 ? Rgba{0xff, 0xe0, 0x60, 255} : pal::FIRE1;
    // A drill frame holds the cone alone, placed so that its base lies inside the hull of the body
    // frames: on a canvas 224 high, base is 218, the hull's top is at 78 and the upward cone
    // starts at 92. The upward cone's heights and the side cone's start are fixed numbers, so a
    // new canvas size means matching them to the hull again.
    if (part >= 3) {
        const uint32_t n = part - 3;
        if (view == 0)
            drill_cone(c, cx - 38, 92, cx + 38, 92, cx, 10, n);
        else if (view == 1)
            drill_cone(c, cx - 40, base - 74, cx + 40, base - 74, cx, base - 2, n);
        else
            drill_cone(c, 128, base - 118, 128, base - 38, w - 4, base - 78, n);
        finish(c, 1);
        return;
    }
    const bool stunned = part == 2;
    if (view == 2) {                                  // from the side, nose to the right
        c.rect(18, base - 34, 120, 30, pal::STONE0);  // track
        for (int x = 22; x < 136; x += 12) c.rect(x, base - 30, 6, 22, pal::STONE1);
        // The wheels come after the links and cover the first and the last of them.
        c.ellipse(26, base - 19, 15, 15, pal::STONE1);
        c.ellipse(130, base - 19, 15, 15, pal::STONE1);
        c.rect(24, base - 118, 108, 86, iron);
        c.rect(24, base - 118, 108, 10, plate);
        rivets(c, 32, 124, base - 100, 14, pal::STONE3);
        c.rect(36, base - 168, 56, 52, plate);  // cab
        c.rect(62, base - 158, 26, 18, pal::OUTLINE);
        if (stunned)
            x_eye(c, 75, base - 149, 7, pal::STONE3);
        else
            eye(c, 75, base - 149, 7, visor);
        c.rect(40, base - 196, 10, 30, pal::STONE1);  // stack
        if (part == 1) smoke(c, 45, base - 204, 18, pal::STONE3, 3);
    } else {
        c.rect(cx - 86, base - 58, 34, 56, pal::STONE0);  // tracks
        c.rect(cx + 52, base - 58, 34, 56, pal::STONE0);
        for (int y = base - 54; y < base; y += 10) {
            c.rect(cx - 84, y, 30, 4, pal::STONE1);
            c.rect(cx + 54, y, 30, 4, pal::STONE1);
        }
        c.rect(cx - 58, base - 140, 116, 110, iron);
        c.rect(cx - 58, base - 140, 116, 10, plate);
        rivets(c, cx - 50, cx + 50, base - 120, 20, pal::STONE3);
        if (view == 1) {  // the front: the cab's visor looks at the viewer
            c.ellipse(cx, base - 150, 44, 34, plate);
            c.rect(cx - 34, base - 162, 68, 22, pal::OUTLINE);
            if (stunned) {
                x_eye(c, cx - 18, base - 151, 8, pal::STONE3);
                x_eye(c, cx + 18, base - 151, 8, pal::STONE3);
            } else {
                eye(c, cx - 18, base - 151, 8, visor);
                eye(c, cx + 18, base - 151, 8, visor);
            }
            c.rect(cx - 70, base - 196, 10, 60, pal::STONE1);
            c.rect(cx + 60, base - 196, 10, 60, pal::STONE1);
        } else {  // the back: engine grille and exhausts
            for (int y = base - 116; y < base - 44; y += 10) c.rect(cx - 40, y, 80, 4, pal::STONE0);
            c.rect(cx - 52, base - 190, 12, 56, pal::STONE1);
            c.rect(cx + 40, base - 190, 12, 56, pal::STONE1);
            c.ellipse(cx, base - 72, 10, 10, pal::FIRE0);
        }
        if (part == 1) {
            smoke(c, cx - 64, base - 204, 16, pal::STONE3, 5);
            smoke(c, cx + 64, base - 204, 16, pal::STONE3, 6);
        }
    }
    // Placed from the top of the canvas and not from base, so the stunned marks are the same in
    // all three views.
    if (stunned) {
        smoke(c, cx + 30, 30, 22, pal::STONE2, 9);
        sparkle(c, cx - 40, 40, 12, pal::GOLD1);
        sparkle(c, cx + 56, 60, 10, pal::GOLD1);
    }
    finish(c);
}

// ---- Estopim ----------------------------------------------------------------------------------
struct ImpPose {
    int view = 1;        // 0 from behind, 1 from the front, 2 from the side (facing right)
    int step = 0;        // walk frame 0 to 3
    // Negative values lift the figure instead, as the laugh's -4 does.
    int crouch = 0;      // pixels lower
    bool carry = false;  // a lit stick held overhead
    bool plant = false;  // a stick held at the ground
    int face = 0;        // 0 grin, 1 laugh, 2 hurt, 3 dizzy, 4 none
    // estopim passes the whole frame number here; imp takes it modulo 2 or 4, so any value from 0
    // up works.
    int spark = 0;       // the fuse's spark frame
    Rgba body = pal::DYNAMITE;
};

// Draws one pose from the feet up, later parts over earlier ones, and leaves the call to finish to
// estopim, which may add smoke and sparks first.
void imp(Canvas& c, const ImpPose& p) {
    const int w = c.width(), h = c.height(), cx = w / 2, base = h - 6 + p.crouch;
    const Rgba skin{0xe0, 0xb0, 0x80, 255}, band = pal::WOOD0;
    // Steps 0 and 2 stand still, 1 and 3 swing by 6 in opposite directions. The two legs take the
    // swing with opposite signs, so they part and cross.
    const int swing = (p.step == 1 ? 6 : p.step == 3 ? -6 : 0);
    // Legs.
    c.rect(cx - 12 + swing, base - 18, 8, 18 - p.crouch / 2, pal::STONE0);
    // Each leg loses half the crouch in height, so with crouch 10 the body drops 10 pixels while
    // the feet drop 5.
    c.rect(cx + 4 - swing, base - 18, 8, 18 - p.crouch / 2, pal::STONE0);
    // The keg body.
    c.ellipse(cx, base - 34, 20, 20, p.body);
    c.rect(cx - 20, base - 38, 40, 5, band);
    c.rect(cx - 20, base - 26, 40, 4, band);
    // Head.
    const int hx = cx + (p.view == 2 ? 4 : 0), hy = base - 62;
    c.ellipse(hx, hy, 15, 14, skin);
    if (p.view == 2) c.ellipse(hx + 14, hy + 2, 5, 4, shade(skin, 13));  // nose
    // The fuse hair and its spark.
    c.line(hx, hy - 14, hx + 4, hy - 26, pal::WOOD2);
    c.line(hx + 1, hy - 14, hx + 5, hy - 26, pal::WOOD2);
    // The spark flickers between sizes 6 and 9 on even and odd frames.
    const int s = 4 + (p.spark % 2) * 3;
    sparkle(c, hx + 5, hy - 28, s + 2, pal::FIRE1);
    c.ellipse(hx + 5, hy - 28, 2, 2, pal::FIRE2);
    // Face.
    if (p.view != 0 && p.face != 4) {
        // From the side one eye shows, moved toward the nose, so each branch below draws the eye
        // at ex2 for the front view alone.
        const int ex = p.view == 2 ? hx + 6 : hx - 6, ex2 = hx + 6;
        if (p.face == 2) {
            x_eye(c, ex, hy - 3, 3, pal::OUTLINE);
            if (p.view != 2) x_eye(c, ex2, hy - 3, 3, pal::OUTLINE);
        } else if (p.face == 3) {
            c.ellipse(ex, hy - 3, 4, 4, WHITE);
            c.ellipse(ex, hy - 3, 2, 2, pal::VIOLET);
            if (p.view != 2) {
                c.ellipse(ex2, hy - 3, 4, 4, WHITE);
                c.ellipse(ex2, hy - 3, 2, 2, pal::VIOLET);
            }
        } else if (p.face == 1) {
            c.line(ex - 3, hy - 3, ex + 3, hy - 5, pal::OUTLINE);
            if (p.view != 2) c.line(ex2 - 3, hy - 5, ex2 + 3, hy - 3, pal::OUTLINE);
        } else {
            c.ellipse(ex, hy - 3, 3, 3, pal::OUTLINE);
            if (p.view != 2) c.ellipse(ex2, hy - 3, 3, 3, pal::OUTLINE);
        }
        const int mx = p.view == 2 ? hx + 7 : hx;
        if (p.face == 1)
            c.ellipse(mx, hy + 6, 7, 5, pal::RED);
        else if (p.face == 2 || p.face == 3)
            c.ellipse(mx, hy + 6, 3, 3, pal::OUTLINE);
        else
            c.rect(mx - 6, hy + 4, 12, 3, pal::OUTLINE);
    }
    if (p.view == 0) c.rect(hx - 14, hy - 2, 28, 4, pal::RED);  // the bandana's knot, from behind
    // Arms and what they hold.
    if (p.carry) {
        // `carry` is tested first and so wins if `plant` is set as well.
        c.line(cx - 18, base - 40, cx - 10, base - 86, skin);
        c.line(cx + 18, base - 40, cx + 10, base - 86, skin);
        c.rect(cx - 14, base - 96, 28, 9, pal::DYNAMITE);
        c.rect(cx - 14, base - 96, 28, 2, mix(pal::DYNAMITE, WHITE, 6));
        c.line(cx + 14, base - 92, cx + 22, base - 100, pal::WOOD2);
        sparkle(c, cx + 23, base - 101, 5 + (p.spark % 4), pal::FIRE2);
    } else if (p.plant) {
        c.line(cx - 16, base - 36, cx - 6, base - 6, skin);
        c.line(cx + 16, base - 36, cx + 6, base - 6, skin);
        c.rect(cx - 9, base - 12, 18, 10, pal::DYNAMITE);
        sparkle(c, cx + 10, base - 14, 4 + (p.spark % 2) * 2, pal::FIRE1);
    } else {
        // The hands move together and not in turn: at step 1 both go out by 3, at step 3 both come
        // in by 3.
        c.line(cx - 19, base - 38, cx - 24 - swing / 2, base - 22, skin);
        c.line(cx + 19, base - 38, cx + 24 + swing / 2, base - 22, skin);
    }
}

// Turns frame `k`, counted from index 4047, into a pose for imp. The ordinary poses fall through
// to the shared imp and finish calls at the end; burning down, the puff and the portraits draw for
// themselves and return before them.
void estopim(Canvas& c, uint32_t k) {
    const int w = c.width(), h = c.height(), cx = w / 2;
    ImpPose p;
    p.spark = static_cast<int>(k);
    // Maps the frame order to imp's view codes. For example k 17 is (17 - 12) / 4 = 1, so view 0,
    // from behind, at step 1 with the stick overhead.
    const int views[3] = {1, 0, 2};  // down, up, right
    if (k < 12) {
        p.view = views[k / 4];
        p.step = static_cast<int>(k % 4);
    } else if (k < 24) {
        p.view = views[(k - 12) / 4];
        // `k % 4` needs no offset because this block starts at 12, a multiple of 4.
        p.step = static_cast<int>(k % 4);
        p.carry = true;
    } else if (k < 30) {
        p.view = views[(k - 24) / 2];
        p.crouch = 10 + static_cast<int>(k % 2) * 4;
        p.plant = true;
    } else if (k < 34) {
        p.face = 1;
        p.crouch = (k % 2 == 0) ? 0 : -4;
    } else if (k < 36) {
        p.face = 2;
        p.crouch = k == 34 ? 2 : 5;
    } else if (k < 38) {
        p.face = 3;
        // Gives steps 1 and 3, the two that swing, so the dizzy figure staggers without a standing
        // frame between.
        p.step = static_cast<int>(k % 2) * 2 + 1;
    } else if (k < 44) {  // burning down
        const int stage = static_cast<int>(k - 38);
        p.face = stage < 3 ? 2 : 4;
        p.crouch = stage * 6;
        p.body = mix(pal::DYNAMITE, pal::OUTLINE, stage * 2 + 2);
        // Stage 5 has no figure left, just smoke. The fade comes before the smoke and the spark,
        // so those are drawn at full strength over a fading body.
        if (stage < 5) imp(c, p);
        if (stage >= 3) fade_all(c, 6 - stage, 3);
        smoke(c, cx, h - 40 - stage * 4, 12 + stage * 5, with_alpha(pal::STONE2, 210),
              static_cast<uint32_t>(stage));
        if (stage < 4) sparkle(c, cx + 10, h - 70 + stage * 6, 10, pal::FIRE1);
        finish(c, 1);
        return;
    } else if (k < 49) {  // the puff
        const int stage = static_cast<int>(k - 44);
        // The radius grows 14, 23, 32, 41 and falls back to 38 in the last stage; from stage 3 on
        // the puff is also more transparent.
        const int r = 14 + stage * 9 - (stage == 4 ? 12 : 0);
        const Rgba col =
            with_alpha(mix(pal::STONE3, WHITE, 8), static_cast<uint8_t>(stage >= 3 ? 170 : 240));
        smoke(c, cx, h - 28 - stage * 3, r, col, 40 + static_cast<uint32_t>(stage));
        if (stage < 2) {
            sparkle(c, cx - 20, h - 40, 8, pal::FIRE1);
            sparkle(c, cx + 22, h - 30, 6, pal::FIRE2);
        }
        // The puff takes an outline of its own colour in place of the call to finish.
        c.outline(shade(pal::STONE1, 12));
        return;
    } else {  // portraits: the face close up
        // Reached by 49 and 50, the last two frames before Drusa's first index; 50 is the laugh.
        const bool laugh = k == 50;
        const Rgba skin{0xe0, 0xb0, 0x80, 255};
        c.ellipse(cx, h - 24, 40, 24, pal::DYNAMITE);
        c.ellipse(cx, h / 2, 38, 34, skin);
        c.rect(cx - 38, h / 2 - 14, 76, 8, pal::RED);
        thick_line(c, cx, h / 2 - 34, cx + 10, 8, 2, pal::WOOD2);
        sparkle(c, cx + 12, 8, 10, pal::FIRE1);
        if (laugh) {
            c.line(cx - 20, h / 2 + 2, cx - 8, h / 2 - 2, pal::OUTLINE);
            c.line(cx + 8, h / 2 - 2, cx + 20, h / 2 + 2, pal::OUTLINE);
            c.ellipse(cx, h / 2 + 18, 16, 10, pal::RED);
        } else {
            eye(c, cx - 14, h / 2, 6, pal::OUTLINE);
            eye(c, cx + 14, h / 2, 6, pal::OUTLINE);
            c.rect(cx - 14, h / 2 + 16, 28, 5, pal::OUTLINE);
        }
        finish(c);
        return;
    }
    imp(c, p);
    finish(c, 1);
}

// ---- Drusa ------------------------------------------------------------------------------------
constexpr Rgba ROCK_V{0x6a, 0x4a, 0x86, 255};
constexpr Rgba ROCK_V2{0x8e, 0x6a, 0xa8, 255};
constexpr Rgba ICE{0x9e, 0xe6, 0xff, 255};
constexpr Rgba PINK{0xff, 0x74, 0xe0, 255};

// A crystal point from (x, base) leaning by `lean`.
void spike(Canvas& c, int x, int base, int hh, int ww, int lean, Rgba col) {
    // `ww` is half the width, so a spike with ww 8 spans 16 pixels at its base. The lean moves the
    // tip and leaves the base where it is.
    c.triangle(x - ww, base, x + ww, base, x + lean, base - hh, col);
    c.line(x, base - 1, x + lean, base - hh + 2, mix(col, WHITE, 9));
}

// The golem's view codes are 0 side, 2 front and 3 back, unlike those of the drill and the imp.
// `offset` is the frame: 0 has shut eyes, 1 open ones, 2 larger eyes and an open mouth, with the
// head 3 pixels higher at each step. A hurt head stays down whatever the offset.
void golem_head(Canvas& c, int view, int offset, bool hurt) {
    const int w = c.width(), h = c.height(), cx = w / 2, base = h - 4;
    const int lift = hurt ? 0 : offset * 3;
    const int hx = cx + (view == 0 ? 6 : 0), hy = base - 26 - lift;
    c.ellipse(hx, hy, 28, 24, hurt ? mix(ROCK_V, pal::RED, 5) : ROCK_V);
    spike(c, hx - 14, hy - 16, 26, 7, -6, ICE);
    spike(c, hx + 2, hy - 20, 34, 8, 2, ICE);
    spike(c, hx + 16, hy - 14, 22, 6, 8, ICE);
    // Returning here leaves out the face; the hurt tint on the rock is already in place by then,
    // so the back view still shows it.
    if (view == 3) return;  // from behind: crystals only
    const Rgba glow = offset == 2 ? PINK : mix(PINK, WHITE, 4);
    if (hurt) {
        x_eye(c, hx - 10, hy, 5, pal::OUTLINE);
        if (view != 0) x_eye(c, hx + 10, hy, 5, pal::OUTLINE);
    } else if (offset == 0) {
        c.rect(hx - 16, hy - 1, 10, 3, pal::OUTLINE);
        if (view != 0) c.rect(hx + 6, hy - 1, 10, 3, pal::OUTLINE);
    } else {
        const int r = offset == 2 ? 6 : 5;
        if (view == 0) {
            eye(c, hx + 12, hy, r, glow);
        } else {
            eye(c, hx - 10, hy, r, glow);
            eye(c, hx + 10, hy, r, glow);
        }
    }
    const int mx = view == 0 ? hx + 16 : hx;
    // `||` binds tighter than `?:`, so the mouth is 6 high for frame 2 or a hurt head and 3
    // otherwise.
    c.rect(mx - 8, hy + 12, 16, offset == 2 || hurt ? 6 : 3, pal::OUTLINE);
}

void golem_torso(Canvas& c, int view, int breath) {
    const int w = c.width(), h = c.height(), cx = w / 2, base = h - 2;
    // A breath widens the body by 3 on each side and raises its top by 4. The bottom stays at
    // base, because the centre sits half of bh above it.
    const int bw = (view == 0 ? 40 : 54) + breath * 3, bh = 120 + breath * 4;
    c.ellipse(cx, base - bh / 2, bw, bh / 2, ROCK_V);
    c.ellipse(cx - bw / 3, base - bh / 2 - 14, bw / 3, bh / 4, ROCK_V2);
    if (view == 3) {  // the back: the crystal cluster and its glowing heart
        c.ellipse(cx, base - bh / 2, 16, 14, PINK);
        // Five spikes fan out from the middle, 22, 28, 34, 28 and 22 high, each leaning away from
        // the centre by k * 4.
        for (int k = -2; k <= 2; ++k)
            spike(c, cx + k * 16, base - bh + 30, 34 - std::abs(k) * 6, 9, k * 4, ICE);
    } else if (view == 0) {
        for (int k = 0; k < 3; ++k) spike(c, cx - 30, base - 20 - k * 18, 26, 7, -14, ICE);
        c.ellipse(cx - 30, base - 38, 8, 8, PINK);
    } else {
        spike(c, cx - 36, base - bh + 30, 30, 8, -10, ICE);
        spike(c, cx + 36, base - bh + 30, 30, 8, 10, ICE);
        c.ellipse(cx, base - bh / 2, 10, 12, ROCK_V2);
    }
    if (breath == 1) sparkle(c, cx + bw / 2, base - bh + 10, 6, WHITE);
}

void golem_legs(Canvas& c, int view, int step) {
    const int w = c.width(), h = c.height(), cx = w / 2, base = h - 2;
    // Reading this table two steps apart lifts the legs in turn: step 0 raises the second leg by
    // 8, step 2 the first, and in steps 1 and 3 both stand on the floor.
    const int lift[4] = {0, 0, 8, 0};
    const int a = lift[step % 4], b = lift[(step + 2) % 4];
    if (view == 0) {
        const int sw = (step % 2 == 0 ? 10 : -10) * (step % 4 == 1 ? 0 : 1);
        c.rect(cx - 14 + sw, base - 46 - a, 24, 46, ROCK_V);
        c.rect(cx - 10 - sw, base - 46 - b, 24, 46, shade(ROCK_V, 13));
        c.rect(cx - 18 + sw, base - 10 - a, 34, 10, ROCK_V2);
    } else {
        c.rect(cx - 40, base - 46 - a, 30, 46, ROCK_V);
        c.rect(cx + 10, base - 46 - b, 30, 46, ROCK_V);
        c.rect(cx - 44, base - 12 - a, 38, 12, ROCK_V2);
        c.rect(cx + 6, base - 12 - b, 38, 12, ROCK_V2);
        if (view == 2) c.rect(cx - 14, base - 52, 28, 12, shade(ROCK_V, 12));
    }
}

void golem_arm(Canvas& c, int view, int stance) {
    const int w = c.width(), h = c.height(), cx = w / 2, base = h - 4;
    const int sx = cx - (view == 0 ? 8 : 14);  // the shoulder
    const int sy = base - 96;
    // This is stance 0, the arm hanging. Stance 1 raises the fist to 120 above base, and stance 2
    // brings it low and forward, with strokes on the floor at either side.
    int fx = cx + 6, fy = base - 18;  // the fist
    if (stance == 1) {
        fx = cx + 18;
        fy = base - 120;
    } else if (stance == 2) {
        fx = cx + 30;
        fy = base - 12;
    }
    thick_line(c, sx, sy, fx, fy, 11, ROCK_V);
    c.ellipse(fx, fy, 18, 16, ROCK_V2);
    spike(c, fx - 6, fy - 10, 20, 5, -4, ICE);
    spike(c, fx + 8, fy - 10, 18, 5, 5, ICE);
    if (view == 3) c.ellipse(sx, sy, 12, 12, shade(ROCK_V, 12));
    if (stance == 2) {
        c.line(fx - 30, base - 2, fx - 14, base - 14, pal::STONE3);
        c.line(fx + 30, base - 2, fx + 14, base - 14, pal::STONE3);
    }
}

void crystal_cluster(Canvas& c, int turn, int base, int size, Rgba body) {
    const int cx = c.width() / 2;
    for (int k = 0; k < 5; ++k) {
        // The spikes stand 72 degrees apart on a ring seen from the side, and one turn adds 18, so
        // after four turns each has moved into its neighbour's place. For size 100, turn 1 and k 0
        // the angle is 18 degrees: x is cx + 42, the height 109 and the lean 19.
        const float a =
            (static_cast<float>(k) * 72.0f + static_cast<float>(turn) * 18.0f) * 3.14159f / 180.0f;
        const int x = cx + static_cast<int>(std::cos(a) * size * 0.45f);
        const int hh = size + static_cast<int>(std::sin(a) * size * 0.3f);
        spike(c, x, base, hh, size / 5, static_cast<int>(std::cos(a) * size * 0.2f),
              k % 2 == 0 ? body : ICE);
    }
    c.ellipse(cx, base - size / 3, size / 4, size / 5, PINK);
}

// `k` counts from 4098. Torso, legs, arm and head are separate pictures, each in a block that runs
// front, back, side through `views`. The divisor is the number of frames a view has: legs have
// four, so k 11 is (11 - 6) / 4 = 1, the back, at frame 1.
void drusa(Canvas& c, uint32_t k) {
    const int w = c.width(), h = c.height(), cx = w / 2;
    const int views[3] = {2, 3, 0};  // front, back, side
    if (k < 6)
        golem_torso(c, views[k / 2], static_cast<int>(k % 2));
    else if (k < 18)
        golem_legs(c, views[(k - 6) / 4], static_cast<int>((k - 6) % 4));
    else if (k < 27)
        golem_arm(c, views[(k - 18) / 3], static_cast<int>((k - 18) % 3));
    else if (k < 36)
        golem_head(c, views[(k - 27) / 3], static_cast<int>((k - 27) % 3), false);
    else if (k < 40)
        crystal_cluster(c, static_cast<int>(k - 36), h - 6, 100, ROCK_V2);
    else if (k < 43)
        golem_head(c, views[k - 40], 1, true);
    else if (k < 49) {  // crumbling
        // Six stages sink the cluster by 8 each and shrink it by 12, from size 100 to 40, while
        // the loose shards go from none to ten. Their x comes from a hash of the frame and the
        // shard number and lies between 20 and 123.
        const int stage = static_cast<int>(k - 43);
        crystal_cluster(c, stage, h - 6 + stage * 8, 100 - stage * 12,
                        mix(ROCK_V2, pal::STONE0, stage * 2));
        for (int i = 0; i < stage * 2; ++i)
            spike(c, 20 + static_cast<int>(hash3(k, static_cast<uint32_t>(i), 3) % 104), h - 4, 14,
                  5, 0, ICE);
        if (stage >= 4) c.ellipse(cx, h - 10, 50, 10, pal::STONE1);
    } else if (k < 52) {  // sparks: a few shards about the middle
        const int t = static_cast<int>(k - 49);
        // Five shards fly outward in a ring: its radius goes 8, 13, 18 and it turns 25 degrees a
        // frame.
        for (int i = 0; i < 5; ++i) {
            const float a = static_cast<float>(i * 72 + t * 25) * 3.14159f / 180.0f;
            const int x = cx + static_cast<int>(std::cos(a) * (8 + t * 5));
            const int y = h / 2 + static_cast<int>(std::sin(a) * (8 + t * 5));
            c.triangle(x - 3, y, x + 3, y, x, y - 8, ICE);
        }
    } else if (k < 54) {  // shards bursting from the floor
        // The side shards are cut from the middle one's height: at 26 they are 19 and 17 high, at
        // 52 they are 39 and 34.
        const int tall = k == 52 ? 26 : 52;
        spike(c, cx - 16, h - 2, tall * 3 / 4, 7, -6, ICE);
        spike(c, cx, h - 2, tall, 9, 0, mix(ICE, PINK, 5));
        spike(c, cx + 16, h - 2, tall * 2 / 3, 7, 6, ICE);
        c.ellipse(cx, h - 4, 28, 5, pal::STONE1);
    } else if (k < 56) {  // a floor crystal, whole then cracked
        const bool cracked = k == 55;
        c.ellipse(cx, h - 4, 24, 5, pal::STONE1);
        spike(c, cx - 10, h - 4, 30, 8, -5, cracked ? shade(ICE, 11) : ICE);
        spike(c, cx + 6, h - 4, 44, 10, 3, cracked ? shade(PINK, 11) : PINK);
        if (cracked) c.line(cx, h - 40, cx + 10, h - 10, pal::OUTLINE);
    } else {  // portraits
        // Left for 56 and 57, the last two frames before Mandíbula's first index.
        const bool angry = k == 57;
        c.ellipse(cx, h / 2 + 8, 52, 46, ROCK_V);
        for (int i = -2; i <= 2; ++i)
            spike(c, cx + i * 20, h / 2 - 30, 40 - std::abs(i) * 8, 10, i * 5, ICE);
        eye(c, cx - 20, h / 2 + 6, 10, angry ? pal::RED : PINK);
        eye(c, cx + 20, h / 2 + 6, 10, angry ? pal::RED : PINK);
        c.rect(cx - 18, h / 2 + 30, 36, angry ? 10 : 5, pal::OUTLINE);
    }
    finish(c);
}

// ---- Mandíbula --------------------------------------------------------------------------------
constexpr Rgba JAW_IRON{0x6e, 0x5a, 0x4e, 255};
constexpr Rgba JAW_PLATE{0x94, 0x7c, 0x64, 255};
constexpr Rgba TOOTH{0xd8, 0xd4, 0xc4, 255};

void teeth_row(Canvas& c, int x0, int x1, int y, int len, int n, Rgba col) {
    // The division drops the remainder, so a row may stop short of x1: from 40 to 184 with 5 teeth
    // the step is 28 and the last tooth ends at 180. A negative `len` makes the teeth point up.
    const int step = (x1 - x0) / n;
    for (int i = 0; i < n; ++i) {
        const int x = x0 + i * step;
        c.triangle(x, y, x + step, y, x + step / 2, y + len, col);
    }
}

void upper_jaw(Canvas& c, bool angry) {
    // The jaw ends 30 above the bottom of the canvas, which leaves room for the teeth of 26 that
    // hang below it.
    const int w = c.width(), h = c.height(), cx = w / 2, base = h - 30;
    quad(c, 8, base, w - 8, base, w - 30, base - 120, 30, base - 120, JAW_IRON);
    c.rect(30, base - 120, w - 60, 14, JAW_PLATE);
    rivets(c, 40, w - 40, base - 100, 22, pal::STONE3);
    rivets(c, 24, w - 24, base - 10, 22, pal::STONE3);
    const Rgba glow = angry ? pal::RED : pal::FIRE1;
    eye(c, cx - 44, base - 66, angry ? 16 : 13, glow);
    eye(c, cx + 44, base - 66, angry ? 16 : 13, glow);
    if (angry) {
        thick_line(c, cx - 70, base - 92, cx - 24, base - 80, 3, pal::OUTLINE);
        thick_line(c, cx + 70, base - 92, cx + 24, base - 80, 3, pal::OUTLINE);
    }
    teeth_row(c, 16, w - 16, base, 26, 8, TOOTH);
}

void lower_jaw(Canvas& c, int stage) {
    const int w = c.width(), h = c.height(), base = h - 4;
    // Each stage opens the jaw by dropping its top 16 pixels, from 96 above base at stage 0 to 48
    // at stage 3, while the bottom stays in place.
    const int top = base - 96 + stage * 16;
    quad(c, 20, top, w - 20, top, w - 44, base, 44, base, JAW_IRON);
    c.rect(44, base - 14, w - 88, 10, JAW_PLATE);
    rivets(c, 54, w - 54, base - 24, 20, pal::STONE3);
    teeth_row(c, 24, w - 24, top, -24, 8, TOOTH);
    if (stage == 3) c.rect(70, top + 8, w - 140, 20, pal::FIRE0);  // the furnace throat
}

// `k` counts from 4156. The hurt cracks and the bite's mark return without calling finish; the
// other frames reach it at the end.
void mandibula(Canvas& c, uint32_t k) {
    const int w = c.width(), h = c.height(), cx = w / 2;
    if (k < 2)
        upper_jaw(c, k == 1);
    else if (k < 6)
        lower_jaw(c, static_cast<int>(k - 2));
    else if (k < 8) {  // the warning lamp
        const bool lit = k == 7;
        c.rect(cx - 4, h - 40, 8, 34, pal::STONE1);
        if (lit) c.ellipse_blend(cx, h - 56, 34, 34, with_alpha(pal::FIRE0, 90));
        c.ellipse(cx, h - 56, 18, 18, lit ? pal::FIRE0 : shade(pal::RED, 8));
        c.ellipse(cx - 5, h - 61, 5, 5, lit ? pal::FIRE2 : shade(pal::RED, 12));
    } else if (k < 11) {  // the teeth biting down
        // The upper tips come down to h - 74, h - 60 and h - 46 while the lower ones stay at h -
        // 40, so a gap of 6 is left in the last frame.
        const int down = static_cast<int>(k - 8) * 14;
        teeth_row(c, 30, w - 30, h - 110 + down, 36, 6, TOOTH);
        teeth_row(c, 30, w - 30, h - 10, -30, 6, shade(TOOTH, 13));
    } else if (k < 14) {  // chewing a stick
        // Each bite takes 10 off both ends of the stick, leaving it 80, 60 and 40 wide, and the
        // gap between the tips closes 14, 8, 2. The spark is gone at the last bite.
        const int bite = static_cast<int>(k - 11);
        c.rect(cx - 40 + bite * 10, h - 44, 80 - bite * 20, 16, pal::DYNAMITE);
        if (bite < 2) sparkle(c, cx + 44 - bite * 10, h - 44, 8, pal::FIRE1);
        teeth_row(c, 40, w - 40, h - 80 + bite * 10, 30, 5, TOOTH);
        teeth_row(c, 40, w - 40, h - 6, -30 + bite * 4, 5, TOOTH);
    } else if (k < 16) {  // hurt: cracks and sparks
        const int t = static_cast<int>(k - 14);
        for (int i = 0; i < 4; ++i) {
            const int x = 40 + i * 48;
            thick_line(c, x, h - 100, x + 14, h - 60 + t * 8, 2, pal::OUTLINE);
            sparkle(c, x + 20, h - 110 + i * 10, 12 - t * 4, pal::GOLD1);
        }
        return;
    } else if (k < 22) {  // breaking apart
        const int stage = static_cast<int>(k - 16);
        // With each stage the top falls 12 and comes in 6 on each side over a fixed bottom, so the
        // jaw seems to fold down on itself.
        const int drop = stage * 12;
        quad(c, 20 + stage * 6, h - 150 + drop, w - 20 - stage * 6, h - 150 + drop, w - 44, h - 4,
             44, h - 4, mix(JAW_IRON, pal::STONE0, stage * 2));
        // The eyes shrink 10, 8, 6, 4 and then go out; without the limit the radius would reach 0
        // at stage 5.
        if (stage < 4) {
            eye(c, cx - 40, h - 120 + drop, 10 - stage * 2, shade(pal::FIRE1, 16 - stage * 3));
            eye(c, cx + 40, h - 120 + drop, 10 - stage * 2, shade(pal::FIRE1, 16 - stage * 3));
        }
        for (int i = 0; i < stage; ++i)
            c.rect(20 + i * 34, h - 20 - (i % 2) * 10, 26, 14, JAW_PLATE);
        smoke(c, cx, h - 150 + drop, 24 + stage * 4, with_alpha(pal::STONE2, 180), k);
    } else if (k == 22) {  // a bite's mark on the floor
        c.ellipse_blend(cx, h - 12, 30, 10, with_alpha(pal::OUTLINE, 150));
        c.line(cx - 20, h - 12, cx + 18, h - 16, pal::RED);
        c.line(cx - 10, h - 20, cx + 8, h - 4, pal::RED);
        return;
    } else if (k < 25) {  // a rock that fell, then its rubble
        if (k == 23) {
            c.ellipse(cx, h - 22, 26, 20, pal::STONE2);
            c.ellipse(cx - 8, h - 30, 10, 7, pal::STONE3);
            smoke(c, cx, h - 8, 20, with_alpha(pal::STONE3, 160), 11);
        } else {
            c.ellipse(cx - 12, h - 8, 10, 7, pal::STONE2);
            c.ellipse(cx + 10, h - 7, 8, 6, pal::STONE1);
            c.ellipse(cx, h - 14, 7, 6, pal::STONE2);
        }
    } else {  // portraits: the crusher's face
        // Any k from 25 up lands here, and 30 is the angry face. The upper tips are at h - 26. The
        // calm face's lower teeth reach h - 38 and lock with them, while the angry ones, 20 long,
        // stop at h - 24 and leave the mouth just open.
        const bool angry = k == 30;
        quad(c, 10, h - 60, w - 10, h - 60, w - 40, 30, 40, 30, JAW_IRON);
        rivets(c, 50, w - 50, 44, 24, pal::STONE3);
        eye(c, cx - 46, 90, 22, angry ? pal::RED : pal::FIRE1);
        eye(c, cx + 46, 90, 22, angry ? pal::RED : pal::FIRE1);
        teeth_row(c, 16, w - 16, h - 60, 34, 6, TOOTH);
        teeth_row(c, 30, w - 30, h - 4, angry ? -20 : -34, 6, TOOTH);
    }
    finish(c);
}

// ---- Falso-Coração ----------------------------------------------------------------------------
constexpr Rgba HEART_GOLD{0xe0, 0xa8, 0x30, 255};
constexpr Rgba HEART_RED{0xb0, 0x20, 0x34, 255};

// The gilded heart at `pct` of its size, its bottom `lift` above the canvas's.
void heart(Canvas& c, int pct, Rgba gold, int open) {
    const int w = c.width(), h = c.height(), cx = w / 2;
    // The point at the bottom is fixed and the rest is derived from `s`, so a beat moves the top
    // and the sides. pct 108 gives 7992 / 100, cut to 79, and a heart 158 high. On a canvas 240
    // high the portrait's 130 gives s 96 and puts the taller artery's top at 4, so there is little
    // room for a larger value.
    const int s = 74 * pct / 100, bottom = h - 24;
    const int top = bottom - s * 2;
    c.ellipse(cx - s / 2, top + s / 2 + 4, s / 2 + 6, s / 2 + 4, gold);
    c.ellipse(cx + s / 2, top + s / 2 + 4, s / 2 + 6, s / 2 + 4, gold);
    c.triangle(cx - s - 5, top + s / 2 + 10, cx + s + 5, top + s / 2 + 10, cx, bottom, gold);
    // The rings that bind it.
    c.rect(cx - s, top + s - 4, 2 * s, 6, mix(gold, WHITE, 7));
    c.rect(cx - s * 3 / 4, top + s + s / 2, s * 3 / 2, 5, mix(gold, WHITE, 7));
    // Arteries.
    c.rect(cx - s / 2, top - 14, 12, 22, shade(gold, 12));
    c.rect(cx + s / 3, top - 20, 12, 26, shade(gold, 12));
    // The false eyes and the red glow through the crack.
    eye(c, cx - s / 3, top + s / 2 + 8, 7, HEART_RED);
    eye(c, cx + s / 3, top + s / 2 + 8, 7, HEART_RED);
    c.line(cx, top + s / 2, cx - 6, top + s, HEART_RED);
    // `open` runs from 0 to 3: the red hole widens by 7 a step, and at 3 a dark centre is laid
    // over it.
    if (open > 0) c.ellipse(cx, bottom - s / 3, open * 7, open * 5 + 2, HEART_RED);
    if (open > 2) c.ellipse(cx, bottom - s / 3, open * 4, open * 3, pal::OUTLINE);
}

// `k` counts from 4453. Frames 0 to 3 are the beat and 4 to 6 open the heart by 1 to 3; anything
// from 19 up is the portrait. The hurt frames return without finish.
void falso_coracao(Canvas& c, uint32_t k) {
    const int w = c.width(), h = c.height(), cx = w / 2;
    if (k < 4) {
        // One beat swells to 108, drops below the resting size to 90 and comes back through 96, so
        // the loop closes on 100.
        const int pct[4] = {100, 108, 90, 96};
        heart(c, pct[k], HEART_GOLD, 0);
    } else if (k < 7) {
        heart(c, 100, HEART_GOLD, static_cast<int>(k - 3));
    } else if (k < 9) {  // the ventricle, exposed and glowing
        const int r = k == 7 ? 18 : 24;
        c.ellipse_blend(cx, h - 30, r + 14, r + 10, with_alpha(pal::FIRE0, 110));
        c.ellipse(cx, h - 30, r, r - 4, HEART_RED);
        c.ellipse(cx - 4, h - 34, r / 3, r / 4, pal::FIRE1);
    } else if (k < 11) {  // hurt: cracks of light
        // The second frame dies down: the cracks thin from 2 to 1 and turn from white to gold, and
        // both sparkles shrink.
        const int t = static_cast<int>(k - 9);
        for (int i = 0; i < 5; ++i) {
            const int x = cx - 60 + i * 30;
            thick_line(c, x, h - 150 + i * 8, x + 12, h - 80, 2 - t, t == 0 ? WHITE : pal::GOLD1);
        }
        sparkle(c, cx - 40, h - 140, 18 - t * 8, WHITE);
        sparkle(c, cx + 50, h - 100, 14 - t * 6, pal::GOLD1);
        return;
    } else if (k < 19) {  // dying: the gold flakes off, it darkens and breaks
        // Eight stages take the size from 100 down to 58. The heart gapes fully from stage 4, and
        // the flakes on the floor go from none to 14.
        const int stage = static_cast<int>(k - 11);
        heart(c, 100 - stage * 6, mix(HEART_GOLD, pal::STONE0, stage * 2), stage > 3 ? 3 : 0);
        for (int i = 0; i < stage * 2; ++i) {
            const uint32_t hh = hash3(k, static_cast<uint32_t>(i), 9);
            c.rect(20 + static_cast<int>(hh % 200), h - 20 - static_cast<int>((hh >> 8) % 60), 8, 6,
                   HEART_GOLD);
        }
        // Called after the flakes are drawn, so they fade along with the heart.
        if (stage >= 5) fade_all(c, 9 - stage, 4);
    } else {  // the portrait
        heart(c, 130, HEART_GOLD, 0);
    }
    finish(c);
}

// ---- Mãe-Kovarna ------------------------------------------------------------------------------
struct MotherForm {
    Rgba skin, vein, eye;
    int eyes;
};
// Indexed by form, 0 to 2, with no range check where it is used. The last number counts the eyes,
// which mother sets in pairs, so an odd count would leave the last eye without its partner.
constexpr MotherForm FORMS[3] = {
    {{0x6a, 0x5e, 0x54, 255}, pal::GOLD0, pal::FIRE1, 2},
    {{0x5a, 0x46, 0x78, 255}, ICE, PINK, 4},
    {{0x3a, 0x26, 0x22, 255}, pal::FIRE0, pal::FIRE2, 6},
};

// The mother of form `f`, breathing by `breath`, its chest cracked open by `crack` (0 to 3),
// sunk `sink` pixels into the floor.
void mother(Canvas& c, int f, int breath, int crack, int sink, int glow) {
    // The parts below are all placed from base, so `sink` lowers the figure as a whole and its
    // lower part slips off the bottom of the canvas.
    const int w = c.width(), h = c.height(), cx = w / 2, base = h - 4 + sink;
    const MotherForm& m = FORMS[f];
    const int bw = 150 + breath * 3, bh = 290 + breath * 4;
    c.ellipse(cx, base - bh / 2, bw, bh / 2, m.skin);
    c.ellipse(cx - 100, base - 60, 50, 60, shade(m.skin, 13));  // shoulders in the floor
    c.ellipse(cx + 100, base - 60, 50, 60, shade(m.skin, 13));
    for (int i = 0; i < 6; ++i) {  // veins of ore
        // The hash takes the form and the vein number but not the breath or the crack, so the
        // veins keep their places through the frames of one form. Adding a frame value here would
        // make them jump.
        const uint32_t hh = hash3(static_cast<uint32_t>(f), static_cast<uint32_t>(i), 5);
        const int x0 = cx - 120 + static_cast<int>(hh % 240),
                  y0 = base - 40 - static_cast<int>((hh >> 8) % 180);
        thick_line(c, x0, y0, x0 + 30 - static_cast<int>((hh >> 16) % 60), y0 - 40, 2, m.vein);
    }
    // The crown.
    for (int i = -3; i <= 3; ++i)
        spike(c, cx + i * 30, base - bh + 22, 40 - std::abs(i) * 6, 10, i * 4,
              f == 1   ? ICE
              : f == 2 ? pal::FIRE1
                       : pal::STONE3);
    // Eyes.
    const int ey = base - 236;  // above the chest, where the core opens
    for (int i = 0; i < m.eyes; ++i) {
        // Eyes go left and right in turn, one pair to a row: i 3 is on the right in row 1, at cx +
        // 46 and ey + 16. Row 0 is the large pair. They are measured from base and not from bh, so
        // they keep still while the breath moves the crown.
        const int col = i % 2 == 0 ? -1 : 1;
        const int row = i / 2;
        const Rgba e = glow > 0 ? mix(m.eye, WHITE, glow) : m.eye;
        eye(c, cx + col * (34 + row * 12), ey + row * 26 - (row == 1 ? 10 : 0), row == 0 ? 14 : 9,
            e);
    }
    c.rect(cx - 40, ey + 30, 80, 8, pal::OUTLINE);  // mouth
    if (f == 2) {                                   // tentacles
        thick_line(c, cx - 150, base - 20, cx - 190, base - 120, 8, shade(m.skin, 14));
        thick_line(c, cx + 150, base - 20, cx + 190, base - 120, 8, shade(m.skin, 14));
    }
    // The chest over the core: a crack, wider, open.
    const int chest = base - 150;
    // The crack is painted last, so that it lies over the body and its veins. 1 is a thin line, 2
    // a wider one with a dark slit, and 3 or more a dark hollow with a lit core inside.
    if (crack == 1) thick_line(c, cx, chest - 30, cx + 6, chest + 30, 2, m.vein);
    if (crack == 2) {
        thick_line(c, cx - 10, chest - 40, cx + 10, chest + 40, 4, m.vein);
        c.ellipse(cx, chest, 12, 30, pal::OUTLINE);
    }
    if (crack >= 3) {
        c.ellipse(cx, chest, 48, 50, pal::OUTLINE);
        c.ellipse(cx, chest, 40, 42, shade(m.vein, 6));
    }
}

// Paints `paint` on a canvas of `size` and shrinks it into `c`, for a frame of a large picture
// that lives on a page of small ones.
template <class Paint>
void shrunk(Canvas& c, int size, const Paint& paint) {
    // The picture is painted at full size first because its painter works in pixel offsets that do
    // not scale. Each pixel of `c` then takes one pixel of the large canvas, without averaging:
    // for size 336 and a width of 120, x 10 reads column 28. Width and height are scaled apart, so
    // a canvas that is not square stretches the picture.
    Canvas big(size, size);
    paint(big);
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x)
            c.set(x, y, big.get(x * size / c.width(), y * size / c.height()));
}

void mae_kovarna(Canvas& c, uint32_t index) {
    const int w = c.width(), h = c.height(), cx = w / 2;
    const uint32_t k = index - 4481;
    // The molts are drawn for a canvas 336 wide, so on a narrower one the function calls itself on
    // a large canvas and shrinks the result. There the width is 336, this test fails and the
    // recursion ends after one level. finish has run on the large canvas by then, hence the plain
    // return. The call passes `index`, since `k` is worked out again inside.
    if (k >= 34 && k < 42 && w < 336) {
        shrunk(c, 336, [&](Canvas& big) { mae_kovarna(big, index); });
        return;
    }
    // The form's blocks: idle frames (breathing), then its three crack frames.
    const auto form_block = [&](int f, uint32_t i) {
        // Frames 0 to 3 breathe 0, 1, 0, 1, and frame 2 also brightens the eyes by 6, which keeps
        // it apart from frame 0. Frames 4 to 6 become cracks 1 to 3.
        if (i < 4)
            mother(c, f, static_cast<int>(i % 2), 0, 0, static_cast<int>(i == 2) * 6);
        else
            mother(c, f, 0, static_cast<int>(i - 3), 0, 0);
    };
    if (k < 7)
        form_block(0, k);
    else if (k < 14)
        form_block(1, k - 7);
    else if (k < 20) {  // the arm: three frames sideways, three reaching down
        const uint32_t a = k - 14;
        const bool down = a >= 3;
        // Grip is 0, 4 and 8 in both directions, and the two claws move apart by it on either side
        // of the arm.
        const int grip = static_cast<int>(a % 3) * 4;
        const Rgba arm = FORMS[0].skin;
        if (down) {
            thick_line(c, cx, 4, cx, h - 30, 12, arm);
            spike(c, cx - 14 - grip, h - 4, 26, 5, -grip, pal::STONE3);
            spike(c, cx + 14 + grip, h - 4, 26, 5, grip, pal::STONE3);
        } else {
            thick_line(c, 4, h - 40, w - 30, h - 40, 12, arm);
            spike(c, w - 20, h - 30 + grip, 24, 5, 10, pal::STONE3);
            spike(c, w - 20, h - 50 - grip, 24, 5, 10, pal::STONE3);
        }
        thick_line(c, 10, h - 44, 40, h - 36, 2, pal::GOLD0);
    } else if (k < 27)
        form_block(2, k - 20);
    else if (k < 31) {  // the core, pulsing
        // The radius goes 26, 31, 31, 26 while the centre changes colour on each frame, so the two
        // frames of equal size still differ.
        const int t = static_cast<int>(k - 27), r = 26 + (t == 1 || t == 2 ? 5 : 0);
        c.ellipse_blend(cx, h - 40, r + 16, r + 14, with_alpha(pal::FIRE1, 100));
        c.ellipse(cx, h - 40, r, r, pal::GOLD0);
        c.ellipse(cx, h - 40, r - 8, r - 8, t % 2 == 0 ? pal::FIRE1 : pal::FIRE2);
        sparkle(c, cx - 8, h - 48, 8 + t * 2, WHITE);
    } else if (k < 34) {  // hurt overlays, one a form
        // The cracks use the form's own vein colour, and the overlay returns without finish, like
        // the hurt frames of the other bosses above.
        const int f = static_cast<int>(k - 31);
        for (int i = 0; i < 6; ++i) {
            const int x = cx - 100 + i * 40;
            thick_line(c, x, h - 260, x + 16, h - 140, 3, FORMS[f].vein);
            sparkle(c, x + 10, h - 250 + (i % 3) * 30, 16, WHITE);
        }
        return;
    } else if (k < 42) {  // molts: into the second form, then into the third
        const uint32_t m = k - 34;
        // Each molt has four stages, and the body changes form at stage 2. For example k 40 gives
        // m 6, from 1 and stage 2: form 2 is drawn with glow 6, under 7 cracks. The cracks carry
        // the next form's vein colour from the first stage on, before the body has changed.
        const int from = m < 4 ? 0 : 1, stage = static_cast<int>(m % 4);
        mother(c, from + (stage >= 2 ? 1 : 0), stage % 2, 0, 0, stage * 3);
        for (int i = 0; i < 3 + stage * 2; ++i) {
            const uint32_t hh = hash3(k, static_cast<uint32_t>(i), 2);
            thick_line(c, cx - 140 + static_cast<int>(hh % 280),
                       h - 20 - static_cast<int>((hh >> 8) % 240),
                       cx - 140 + static_cast<int>((hh >> 12) % 280),
                       h - 20 - static_cast<int>((hh >> 20) % 240), 3, FORMS[from + 1].vein);
        }
    } else if (k < 52) {  // dying: ten frames crumbling into the floor
        const int stage = static_cast<int>(k - 42);
        // Ten stages push the last form, its chest wide open, 20 pixels further into the floor
        // each time, up to 180.
        mother(c, 2, 0, 3, stage * 20, 0);
        // Tint and fade are applied before the rubble and the smoke are drawn, so those keep their
        // own colours while the figure darkens.
        tint_all(c, pal::STONE0, stage + 2);
        if (stage >= 6) fade_all(c, 12 - stage, 6);
        for (int i = 0; i < stage + 2; ++i)
            c.ellipse(cx - 130 + i * 26, h - 10, 14, 10, pal::STONE1);
        smoke(c, cx, h - 60, 60 + stage * 6, with_alpha(pal::STONE2, 150), k);
    } else if (k < 56) {  // where a tentacle will rise: a crack, wider, then a blinking glow
        // The floor line is 1 wide for two frames and then 2, a second line crosses it from t 1,
        // and at t 2 and 3 the glow alternates between two colours. It returns without finish.
        const int t = static_cast<int>(k - 52);
        c.ellipse_blend(cx, h - 14, 30, 10, with_alpha(pal::OUTLINE, 120));
        thick_line(c, cx - 20, h - 14, cx + 20, h - 12, 1 + t / 2, pal::FIRE0);
        if (t >= 1) thick_line(c, cx - 6, h - 24, cx + 6, h - 4, 2, pal::FIRE0);
        if (t >= 2)
            c.ellipse_blend(cx, h - 14, 26, 8, with_alpha(t == 2 ? pal::FIRE1 : pal::FIRE2, 160));
        return;
    } else {  // portraits, one a form
        // Portraits count from index 4540, which is k 59, and not from the end of the branch
        // above. `f` indexes FORMS directly, so this branch is for 4540, 4541 and 4542.
        const int f = static_cast<int>(index - 4540);
        const MotherForm& m = FORMS[f];
        c.ellipse(cx, h / 2 + 10, 54, 48, m.skin);
        for (int i = -2; i <= 2; ++i)
            spike(c, cx + i * 18, h / 2 - 28, 30 - std::abs(i) * 5, 7, i * 3, m.vein);
        eye(c, cx - 20, h / 2 + 4, 10, m.eye);
        eye(c, cx + 20, h / 2 + 4, 10, m.eye);
        if (m.eyes > 2) {
            eye(c, cx - 34, h / 2 + 26, 6, m.eye);
            eye(c, cx + 34, h / 2 + 26, 6, m.eye);
        }
        c.rect(cx - 16, h / 2 + 34, 32, 6, pal::OUTLINE);
    }
    finish(c);
}

}  // namespace

// Looks up which boss owns the index and hands its painter the frame number within that boss's
// run. mae_kovarna gets the whole index instead, because it subtracts its own start and also needs
// the index for its portraits.
bool paint_bosses(Canvas& c, uint32_t index) {
    const std::string_view boss = boss_art_of(index);
    // Nothing has been drawn at this point, so on false the canvas is as the caller passed it.
    if (boss.empty()) return false;
    // The numbers subtracted are the first index of each run and must agree with boss_art_of: the
    // subtraction is unsigned, so an index below the start would wrap to a huge frame number. Any
    // other name that is not empty goes to mae_kovarna, so a new boss needs its own branch before
    // that last else.
    if (boss == "perfuratriz")
        drill(c, index - 2704);
    else if (boss == "estopim")
        estopim(c, index - 4047);
    else if (boss == "drusa")
        drusa(c, index - 4098);
    else if (boss == "mandibula")
        mandibula(c, index - 4156);
    else if (boss == "falso-coracao")
        falso_coracao(c, index == 4480 ? 27 : index - 4453);
    else
        mae_kovarna(c, index);
    return true;
}

}  // namespace dunavrel_tools::atlas
