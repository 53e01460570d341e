// The emotes' pictures: each emote's symbol in a speech balloon (two frames that alternate while
// the balloon is up) and on a round wheel icon. They read without words: a waving hand, a thumb
// up, a startled face, a trophy, a laughing and a crying face, a heart, an angry face, shades, a
// skull, popcorn, a sleeper, and two tunes.
#include <cmath>
#include <numbers>

#include "tools/atlas/paint.hpp"

namespace dunavrel_tools::atlas {
namespace {

// Drawn features and outlines share this colour, so where an eye or a line meets the contour added
// in symbol() the two merge into one stroke.
constexpr Rgba INK{0x2a, 0x22, 0x30, 255};
constexpr Rgba CREAM{0xfb, 0xf6, 0xea, 255};
constexpr Rgba SKIN{0xf2, 0xc0, 0x8a, 255};
constexpr Rgba SUN{0xff, 0xcf, 0x3a, 255};
constexpr Rgba TEAR{0x5c, 0xc8, 0xf0, 255};
constexpr Rgba HEART{0xe8, 0x34, 0x4a, 255};
constexpr Rgba BONE{0xee, 0xea, 0xdc, 255};
constexpr Rgba NOTE{0x6a, 0x3c, 0xc8, 255};
constexpr Rgba WHITE{0xff, 0xff, 0xff, 255};

// Turns sixteenths of the symbol's radius into pixels, so a picture scales with `s`. Multiplying
// first keeps the precision: s = 20, num = 5 gives 100 / 16 = 6. The result truncates, so sc(s, 1)
// is 0 below s = 16. Callers put the minus sign outside the call, which keeps left and right
// offsets equal.
int sc(int s, int num, int den = 16) {
    return s * num / den;
}

// A round face of colour `col` with a darker chin.
void face(Canvas& c, int cx, int cy, int s, Rgba col) {
    c.ellipse(cx, cy, s, s, shade(col, 13));
    // One pixel higher and two shorter than the dark ellipse, so the dark shows as three rows at
    // the bottom but one at the top.
    c.ellipse(cx, cy - 1, s - 1, s - 2, col);
    c.ellipse(cx - sc(s, 5), cy - sc(s, 7), sc(s, 4), sc(s, 3), mix(col, WHITE, 7));
}

// Three one-pixel lines: the given one, one a row lower and one a column to the right. The stroke
// therefore reaches one pixel past its end points to the right and below, never to the left or
// above.
void thick_line(Canvas& c, int x0, int y0, int x1, int y1, Rgba col) {
    c.line(x0, y0, x1, y1, col);
    c.line(x0, y0 + 1, x1, y1 + 1, col);
    c.line(x0 + 1, y0, x1 + 1, y1, col);
}

// A closed, smiling eye: a small upward arch.
void happy_eye(Canvas& c, int x, int y, int w) {
    thick_line(c, x - w, y + 1, x, y - w / 2, INK);
    thick_line(c, x, y - w / 2, x + w, y + 1, INK);
}

// The arms are 2r + 1 long so that they centre on a pixel. The 3 x 3 core is drawn whatever `r`
// is, so a tiny sparkle is still a visible dot.
void sparkle(Canvas& c, int x, int y, int r, Rgba col) {
    c.rect(x - r, y, 2 * r + 1, 1, col);
    c.rect(x, y - r, 1, 2 * r + 1, col);
    c.rect(x - 1, y - 1, 3, 3, col);
}

// (x, y) is the centre of the round part, not of the whole drop: with r = 3 the tip is 7 above it
// and the bottom 4 below.
void tear(Canvas& c, int x, int y, int r) {
    c.ellipse(x, y, r, r + 1, TEAR);
    c.triangle(x - r, y, x + r, y, x, y - 2 * r - 1, TEAR);
    c.set(x - 1, y - 1, WHITE);
}

// The triangle's top edge is as wide as the two lobes together: each centre is r - 1 from the
// middle and each radius is r, so both reach 2r - 1. At s = 16 that is 15 either side, with the
// point 14 below the centre. Change the lobe offset and the triangle's corners together.
void heart(Canvas& c, int cx, int cy, int s, Rgba col) {
    const int r = sc(s, 8);
    c.ellipse(cx - r + 1, cy - sc(s, 3), r, r, col);
    c.ellipse(cx + r - 1, cy - sc(s, 3), r, r, col);
    c.triangle(cx - 2 * r + 1, cy - sc(s, 1), cx + 2 * r - 1, cy - sc(s, 1), cx, cy + sc(s, 14),
               col);
    c.ellipse(cx - r, cy - sc(s, 5), sc(s, 3), sc(s, 2), mix(col, WHITE, 9));
}

void hand_wave(Canvas& c, int cx, int cy, int s, uint32_t f) {
    const int x = cx + (f ? sc(s, 3) : -sc(s, 2));
    const int pw = sc(s, 9), ph = sc(s, 8);
    for (int k = 0; k < 4; ++k) {
        // Multiplying by k before dividing spreads the rounding over the hand. With pw = 11 the
        // offsets are 0, 4, 9 and 14 for fingers 4 wide, which leaves one-pixel gaps after the
        // second and third.
        const int fx = x - pw + 2 + k * (2 * pw - 3) / 4;
        const int len = sc(s, k == 0 || k == 3 ? 9 : 12);
        // `len` cancels out of the lower edge, so long and short fingers end on the same row,
        // which the palm drawn next overlaps.
        c.rect(fx, cy - ph / 2 - len + 3, (2 * pw - 3) / 4, len, SKIN);
    }
    c.ellipse(x, cy + 2, pw, ph, SKIN);
    c.ellipse(x - pw - 1, cy + 1, sc(s, 4), sc(s, 3), SKIN);
    c.ellipse(x + 2, cy + 4, sc(s, 5), sc(s, 4), shade(SKIN, 14));
    // Motion marks on the side the hand swings to.
    const int side = f ? 1 : -1;
    // Measured from the shifted hand `x`, not from `cx`, so the marks keep their distance from the
    // palm in both frames.
    const int mx = x + side * (pw + sc(s, 5));
    for (int k = -1; k <= 1; ++k)
        c.line(mx, cy + k * sc(s, 5), mx + side * sc(s, 3), cy + k * sc(s, 6), INK);
}

void thumb_up(Canvas& c, int cx, int cy, int s, uint32_t f) {
    const int w = sc(s, 11), h = sc(s, 10);
    // The fist starts only a quarter of its height above the centre, which leaves the upper part
    // of the picture to the thumb.
    c.rect(cx - w / 2, cy - h / 4, w, h, SKIN);
    for (int k = 1; k < 4; ++k)
        c.rect(cx - w / 2 + 1, cy - h / 4 + k * h / 4, w - 2, 1, shade(SKIN, 12));
    c.rect(cx - w / 2 - sc(s, 5), cy - h / 4 + 1, sc(s, 5), h - 1, pal::RED);  // the cuff
    // The thumb is a sixteenth taller than its rise above the fist, so it overlaps the fist's top:
    // at s = 16 it fills rows cy - 13 to cy - 2, and the fist begins at cy - 2.
    c.rect(cx - sc(s, 1), cy - h / 4 - sc(s, 11), sc(s, 5), sc(s, 12), SKIN);  // the thumb
    c.ellipse(cx + sc(s, 1), cy - h / 4 - sc(s, 11), sc(s, 3), sc(s, 2), SKIN);
    if (f) {
        sparkle(c, cx + sc(s, 11), cy - sc(s, 10), sc(s, 4), pal::GOLD1);
        sparkle(c, cx - sc(s, 11), cy - sc(s, 12), sc(s, 3), pal::GOLD1);
    }
}

void startled(Canvas& c, int cx, int cy, int s, uint32_t f) {
    face(c, cx, cy, s, SUN);
    for (const int ex : {cx - sc(s, 6), cx + sc(s, 6)}) {
        c.ellipse(ex, cy - sc(s, 3), sc(s, 4), sc(s, 5), WHITE);
        // The pupil goes over the white, so the order matters. It sinks one pixel in the second
        // frame, while the drop beside the head slides down a quarter of `s`.
        c.ellipse(ex, cy - sc(s, 3) + (f ? 1 : 0), sc(s, 2), sc(s, 2), INK);
    }
    c.ellipse(cx, cy + sc(s, 8), sc(s, 3), sc(s, 4), INK);
    tear(c, cx + sc(s, 13), cy - sc(s, 10) + (f ? sc(s, 4) : 0), sc(s, 3));
}

// A ring of thickness 2 around (cx, cy).
void ring(Canvas& c, int cx, int cy, int r, Rgba col) {
    for (int y = -r; y <= r; ++y)
        for (int x = -r; x <= r; ++x) {
            const int d = x * x + y * y;
            // Squared distances avoid a root. With r = 5 the kept range is 10 to 25, which is x =
            // 4 and 5 along the axis. A radius of 1 or 0 draws nothing.
            if (d <= r * r && d > (r - 2) * (r - 2)) c.set(cx + x, cy + y, col);
        }
}

void trophy(Canvas& c, int cx, int cy, int s, uint32_t f) {
    const int w = sc(s, 10), rim = cy - sc(s, 11);
    // The handles are full rings drawn first; the bowl then covers their inner halves.
    ring(c, cx - w, cy - sc(s, 5), sc(s, 5), pal::GOLD0);
    ring(c, cx + w, cy - sc(s, 5), sc(s, 5), pal::GOLD0);
    // The bowl: the lower half of an ellipse under the rim.
    const int ry = sc(s, 13);
    // The ellipse test is multiplied out by w² · ry², so it stays in integers and also holds when
    // a radius is 0. The light strip is the left third: with w = 10 it is x from -10 to -4.
    for (int y = 0; y <= ry; ++y)
        for (int x = -w; x <= w; ++x)
            if (x * x * ry * ry + y * y * w * w <= w * w * ry * ry)
                c.set(cx + x, rim + y, x < -w / 3 ? mix(pal::GOLD1, WHITE, 6) : pal::GOLD0);
    c.rect(cx - w, rim - 1, 2 * w + 1, sc(s, 3), pal::GOLD1);
    // Bowl, stem and foot stack from `rim`. At s = 16 the bowl ends on row cy + 2, the stem fills
    // cy + 2 to cy + 6 and the foot cy + 7 to cy + 10; a change to `ry` moves the lower two along.
    c.rect(cx - sc(s, 2), rim + ry, sc(s, 4) + 1, sc(s, 5), pal::GOLD0);
    c.rect(cx - sc(s, 7), rim + ry + sc(s, 5), sc(s, 14) + 1, sc(s, 4), pal::WOOD1);
    if (f)
        sparkle(c, cx + sc(s, 12), cy - sc(s, 13), sc(s, 4), WHITE);
    else
        sparkle(c, cx - sc(s, 12), cy - sc(s, 10), sc(s, 3), WHITE);
}

void laughing(Canvas& c, int cx, int cy, int s, uint32_t f) {
    // The whole head hops by a pixel, so everything below is placed from `y` and not from `cy`.
    const int y = cy - (f ? 1 : 0);
    face(c, cx, y, s, SUN);
    happy_eye(c, cx - sc(s, 6), y - sc(s, 4), sc(s, 4));
    happy_eye(c, cx + sc(s, 6), y - sc(s, 4), sc(s, 4));
    c.ellipse(cx, y + sc(s, 5), sc(s, 9), sc(s, 6), INK);
    // Cuts the top off the ink ellipse with the face's colour, leaving an open laughing mouth. At
    // s = 16 it clears rows y - 1 to y + 3, just below the eyes, which end at y - 2. It has to
    // come before the teeth, which lie inside the cleared band.
    c.rect(cx - sc(s, 10), y + sc(s, 1) - 2, sc(s, 20) + 1, sc(s, 4) + 1, SUN);
    c.rect(cx - sc(s, 8), y + sc(s, 2), sc(s, 16) + 1, 2, WHITE);
    c.ellipse(cx, y + sc(s, 9), sc(s, 4), sc(s, 2), HEART);
    tear(c, cx - sc(s, 14), y - sc(s, 1) + (f ? 2 : 0), sc(s, 3));
    // The offsets are swapped between the two sides, so one tear is low while the other is high.
    tear(c, cx + sc(s, 14), y - sc(s, 1) + (f ? 0 : 2), sc(s, 3));
}

void crying(Canvas& c, int cx, int cy, int s, uint32_t f) {
    face(c, cx, cy, s, mix(SUN, TEAR, 3));
    // The brows rise towards the middle, which reads as sorrow; angry() slopes them the other way.
    thick_line(c, cx - sc(s, 9), cy - sc(s, 6), cx - sc(s, 3), cy - sc(s, 8), INK);
    thick_line(c, cx + sc(s, 3), cy - sc(s, 8), cx + sc(s, 9), cy - sc(s, 6), INK);
    c.rect(cx - sc(s, 8), cy - sc(s, 3), sc(s, 5), 2, INK);
    c.rect(cx + sc(s, 3), cy - sc(s, 3), sc(s, 5), 2, INK);
    // A wobbly frown.
    thick_line(c, cx - sc(s, 6), cy + sc(s, 9), cx, cy + sc(s, 6), INK);
    thick_line(c, cx, cy + sc(s, 6), cx + sc(s, 6), cy + sc(s, 9), INK);
    const int len = sc(s, f ? 16 : 11);
    // The streams come last and run over the ends of the frown. Only their length changes between
    // frames; the top stays at the eyes.
    c.rect(cx - sc(s, 7), cy - sc(s, 1), sc(s, 3), len, TEAR);
    c.rect(cx + sc(s, 4), cy - sc(s, 1), sc(s, 3), len, TEAR);
}

void angry(Canvas& c, int cx, int cy, int s, uint32_t f) {
    face(c, cx, cy, s, Rgba{0xf0, 0x5a, 0x3a, 255});
    thick_line(c, cx - sc(s, 10), cy - sc(s, 9), cx - sc(s, 2), cy - sc(s, 4), INK);
    thick_line(c, cx + sc(s, 2), cy - sc(s, 4), cx + sc(s, 10), cy - sc(s, 9), INK);
    c.ellipse(cx - sc(s, 5), cy - sc(s, 1), sc(s, 2), sc(s, 2), INK);
    c.ellipse(cx + sc(s, 5), cy - sc(s, 1), sc(s, 2), sc(s, 2), INK);
    c.rect(cx - sc(s, 6), cy + sc(s, 7), sc(s, 12) + 1, sc(s, 3), INK);
    c.rect(cx - sc(s, 5), cy + sc(s, 8), sc(s, 10) + 1, 1, WHITE);
    // Steam from both sides of the head.
    const int up = f ? sc(s, 4) : 0;
    for (const int side : {-1, 1}) {
        const int x = cx + side * sc(s, 15);
        c.ellipse(x, cy - sc(s, 12) - up, sc(s, 4), sc(s, 3), pal::STONE3);
        // The second puff sits further out and higher than the first, and both rise by the same
        // `up`, so the cloud keeps its shape.
        c.ellipse(x + side * sc(s, 3), cy - sc(s, 16) - up, sc(s, 3), sc(s, 3), pal::STONE3);
    }
}

void cool(Canvas& c, int cx, int cy, int s, uint32_t f) {
    face(c, cx, cy, s, SUN);
    c.rect(cx - sc(s, 13), cy - sc(s, 6), sc(s, 26) + 1, 2, INK);
    c.ellipse(cx - sc(s, 6), cy - sc(s, 3), sc(s, 6), sc(s, 4), INK);
    c.ellipse(cx + sc(s, 6), cy - sc(s, 3), sc(s, 6), sc(s, 4), INK);
    // The glint jumps from the left lens to the right one in the second frame; nothing else on
    // this face moves.
    const int gx = f ? sc(s, 8) : -sc(s, 8);
    thick_line(c, cx + gx - sc(s, 3), cy - sc(s, 3), cx + gx, cy - sc(s, 6), WHITE);
    thick_line(c, cx - sc(s, 6), cy + sc(s, 7), cx + sc(s, 2), cy + sc(s, 9), INK);
    // The right corner of the mouth ends higher than the left one, which makes the smile a smirk.
    thick_line(c, cx + sc(s, 2), cy + sc(s, 9), cx + sc(s, 7), cy + sc(s, 5), INK);
}

void skull(Canvas& c, int cx, int cy, int s, uint32_t f) {
    const int drop = f ? sc(s, 3) : 0;
    // Jaw and teeth lines go down before the cranium, which hides their upper part. At s = 16 the
    // cranium reaches row cy + 10 and the closed jaw cy + 11, so little shows; a drop of 3 takes
    // the jaw to cy + 14 and the mouth opens. Drawn after the cranium, the jaw would cover part of
    // the face.
    c.rect(cx - sc(s, 7), cy + sc(s, 4) + drop, sc(s, 14) + 1, sc(s, 8), BONE);
    for (int k = -2; k <= 2; ++k) c.rect(cx + k * sc(s, 3), cy + sc(s, 6) + drop, 1, sc(s, 6), INK);
    c.ellipse(cx, cy - sc(s, 3), s - 1, s - 3, BONE);
    c.ellipse(cx - sc(s, 6), cy - sc(s, 2), sc(s, 4), sc(s, 5), INK);
    c.ellipse(cx + sc(s, 6), cy - sc(s, 2), sc(s, 4), sc(s, 5), INK);
    c.triangle(cx - sc(s, 2), cy + sc(s, 6), cx + sc(s, 2), cy + sc(s, 6), cx, cy + sc(s, 2), INK);
    c.ellipse(cx - sc(s, 7), cy - sc(s, 11), sc(s, 3), sc(s, 2), WHITE);
}

void popcorn(Canvas& c, int cx, int cy, int s, uint32_t f) {
    const int top = cy - sc(s, 3), bottom = cy + sc(s, 15);
    const int wt = sc(s, 11), wb = sc(s, 8);
    // The tub, wider at the top, is two triangles that share a diagonal from top right to bottom
    // left. The stripes are built the same way, narrowing from 5 pixels to 3.
    c.triangle(cx - wt, top, cx + wt, top, cx - wb, bottom, pal::RED);
    c.triangle(cx + wt, top, cx + wb, bottom, cx - wb, bottom, pal::RED);
    for (int k = -1; k <= 1; k += 2) {
        const int x = cx + k * sc(s, 4);
        c.triangle(x - 2, top, x + 2, top, x + k - 1, bottom, WHITE);
        c.triangle(x + 2, top, x + k + 1, bottom, x + k - 1, bottom, WHITE);
    }
    for (int k = 0; k < 5; ++k) {
        // Multiplies before halving: at s = 16 the kernels stand at -9, -5, 0, 4 and 9 from the
        // centre. The odd ones sit higher, and all five overlap the tub's top edge.
        const int x = cx - sc(s, 9) + k * sc(s, 9) / 2;
        const int y = top - sc(s, 2) - ((k % 2) ? sc(s, 3) : 0);
        c.ellipse(x, y, sc(s, 4), sc(s, 4), CREAM);
        c.ellipse(x + 1, y + 1, sc(s, 2), sc(s, 2), Rgba{0xf0, 0xd0, 0x80, 255});
    }
    // A single loose kernel, thrown higher in the second frame.
    const int fy = f ? top - sc(s, 14) : top - sc(s, 9);
    c.ellipse(cx + sc(s, 8), fy, sc(s, 3), sc(s, 3), CREAM);
}

// Fills a square of w + 1 pixels a side. The diagonal starts at x + w - 1 because thick_line()
// adds a column on the right, which then ends flush with the bars.
void z_glyph(Canvas& c, int x, int y, int w, Rgba col) {
    c.rect(x, y, w + 1, 2, col);
    thick_line(c, x + w - 1, y + 1, x, y + w - 1, col);
    c.rect(x, y + w - 1, w + 1, 2, col);
}

void sleeper(Canvas& c, int cx, int cy, int s, uint32_t f) {
    // The head is smaller and moved down and left to make room for the letters. The eyes and mouth
    // are set around this shifted centre, cx - sc(s, 2), not around `cx`.
    face(c, cx - sc(s, 2), cy + sc(s, 2), s - sc(s, 2), SUN);
    const int y = cy + sc(s, 1);
    thick_line(c, cx - sc(s, 9), y, cx - sc(s, 4), y + 1, INK);
    thick_line(c, cx + 0, y + 1, cx + sc(s, 5), y, INK);
    c.ellipse(cx - sc(s, 2), cy + sc(s, 9), sc(s, 2), sc(s, 2), INK);
    c.ellipse(cx + sc(s, 8), cy + sc(s, 7), sc(s, 2), sc(s, 3), TEAR);  // the bubble
    const int up = f ? sc(s, 3) : 0;
    z_glyph(c, cx + sc(s, 8), cy - sc(s, 12) - up, sc(s, 5), NOTE);
    // Goes well beyond the radius: at s = 16 its top is at cy - 19, or cy - 22 in the second
    // frame. `s` is a scale and not a limit, so the canvas needs spare room above the symbol.
    z_glyph(c, cx + sc(s, 14), cy - sc(s, 19) - up, sc(s, 4), NOTE);
}

// (x, y) is the centre of the note's head; the stem and flag rise 14 sixteenths above it, so
// callers place the head low to centre the whole note.
void note(Canvas& c, int x, int y, int s, Rgba col) {
    c.ellipse(x, y, sc(s, 4), sc(s, 3), col);
    c.rect(x + sc(s, 3), y - sc(s, 14), 2, sc(s, 14), col);
    c.triangle(x + sc(s, 3), y - sc(s, 14), x + sc(s, 10), y - sc(s, 9), x + sc(s, 3), y - sc(s, 9),
               col);
}

void burst(Canvas& c, int cx, int cy, int r, Rgba outer, Rgba inner) {
    constexpr float PI = std::numbers::pi_v<float>;
    for (int k = 0; k < 8; ++k) {
        // `a` points at the spike's tip; `b` and `d` are 22.5 degrees to either side, at half the
        // radius. One spike's `b` is the next one's `d`, so the bases form a closed ring.
        const float a = static_cast<float>(k) * PI / 4.0f, b = a + PI / 8.0f, d = a - PI / 8.0f;
        c.triangle(cx + static_cast<int>(std::cos(b) * r * 0.5f),
                   cy + static_cast<int>(std::sin(b) * r * 0.5f),
                   cx + static_cast<int>(std::cos(d) * r * 0.5f),
                   cy + static_cast<int>(std::sin(d) * r * 0.5f),
                   cx + static_cast<int>(std::cos(a) * r), cy + static_cast<int>(std::sin(a) * r),
                   outer);
    }
    // Fills the middle that the spikes leave open. The extra pixel covers the seams where their
    // corners were truncated to whole pixels.
    c.ellipse(cx, cy, r / 2 + 1, r / 2 + 1, outer);
    c.ellipse(cx, cy, r / 3, r / 3, inner);
}

void tune_boom(Canvas& c, int cx, int cy, int s, uint32_t f) {
    // The burst swells from 13 sixteenths of `s` to the full radius, and the smaller note hops up
    // with it.
    burst(c, cx, cy, f ? s : sc(s, 13), pal::FIRE0, pal::FIRE2);
    note(c, cx - sc(s, 4), cy + sc(s, 6), s, NOTE);
    note(c, cx + sc(s, 6), cy + (f ? sc(s, 1) : sc(s, 3)), sc(s, 12), INK);
}

void tune_league(Canvas& c, int cx, int cy, int s, uint32_t f) {
    // A crown with a tune over it.
    const int y = cy + sc(s, 6), w = sc(s, 12);
    c.rect(cx - w, y, 2 * w + 1, sc(s, 6), pal::GOLD0);
    // Three points, centred on the band's two ends and its middle. Their bases lie one row inside
    // the band, so no gap shows between them.
    for (int k = -1; k <= 1; ++k)
        c.triangle(cx + k * w - sc(s, 5), y + 1, cx + k * w + sc(s, 5), y + 1, cx + k * w,
                   y - sc(s, 9), pal::GOLD0);
    c.rect(cx - w, y + sc(s, 2), 2 * w + 1, 1, pal::GOLD1);
    c.ellipse(cx, y + sc(s, 3), sc(s, 2), sc(s, 2), HEART);
    // In the second frame the two notes move towards each other, the left one up and the right one
    // down.
    note(c, cx - sc(s, 6) + (f ? 2 : 0), cy - sc(s, 4) - (f ? 2 : 0), sc(s, 12), NOTE);
    note(c, cx + sc(s, 5) - (f ? 1 : 0), cy - sc(s, 8) + (f ? 1 : 0), sc(s, 10), NOTE);
}

// The case numbers are the emote numbers that paint_emotes() takes from the picture's variant, so
// reordering them changes which picture an emote gets. `f` is 0 or 1.
void draw_symbol(Canvas& c, uint32_t emote, uint32_t f, int cx, int cy, int s) {
    switch (emote) {
        case 0:
            return hand_wave(c, cx, cy, s, f);
        case 1:
            return thumb_up(c, cx, cy, s, f);
        case 2:
            return startled(c, cx, cy, s, f);
        case 3:
            return trophy(c, cx, cy, s, f);
        case 4:
            return laughing(c, cx, cy, s, f);
        case 5:
            return crying(c, cx, cy, s, f);
        case 6:
            // heart() takes no frame, so the beat is made with the size: for s = 16 the lobes'
            // radius goes from 7 to 9.
            return heart(c, cx, cy, f ? s + 2 : s - 1, HEART);
        case 7:
            return angry(c, cx, cy, s, f);
        case 8:
            return cool(c, cx, cy, s, f);
        case 9:
            return skull(c, cx, cy, s, f);
        case 10:
            return popcorn(c, cx, cy, s, f);
        case 11:
            return sleeper(c, cx, cy, s, f);
        case 12:
            return tune_boom(c, cx, cy, s, f);
        // Emote 13 and every higher number land here, so a new emote without its own case shows
        // the league tune.
        default:
            return tune_league(c, cx, cy, s, f);
    }
}

// The symbol drawn on its own with its outline, then laid over the picture.
void symbol(Canvas& c, uint32_t emote, uint32_t f, int cx, int cy, int s) {
    // A layer of its own lets the outline follow the symbol's shape alone, instead of the balloon
    // or disc already on `c`. It has the same size as `c`, so coordinates carry over unchanged.
    // The copy below relies on untouched pixels having alpha 0.
    Canvas layer(c.width(), c.height());
    draw_symbol(layer, emote, f, cx, cy, s);
    layer.outline(INK);
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x)
            if (layer.get(x, y).a > 0) c.blend(x, y, layer.get(x, y));
}

// A speech balloon standing on its tail at the bottom centre, with the symbol inside.
void balloon(Canvas& c, uint32_t emote, uint32_t f) {
    const int w = c.width(), h = c.height();
    // On a 64 x 64 canvas this gives a centre of (32, 27) and radii of 28 and 21, so the ellipse
    // ends at row 48 and the rest is left for the tail.
    const int cx = w / 2, cy = h * 27 / 64, rx = w / 2 - 4, ry = h * 21 / 64;
    // The tail's base starts inside the ellipse, which is drawn over it, so the two join without a
    // seam. The tip stops at h - 3 to leave rows for the outline.
    c.triangle(cx - 7, cy + ry - 6, cx + 5, cy + ry - 6, cx - 3, h - 3, CREAM);
    c.ellipse(cx, cy, rx, ry, CREAM);
    c.ellipse(cx + 2, cy + 3, rx - 3, ry - 3, Rgba{0xee, 0xe6, 0xd4, 255});
    // Shifted up and left against the darker ellipse below it, so a shaded crescent remains at the
    // lower right.
    c.ellipse(cx - 1, cy - 1, rx - 4, ry - 4, CREAM);
    // Both passes come before the symbol, so the thicker border goes to the balloon and the symbol
    // gets its single outline in symbol().
    c.outline(INK);
    c.outline(INK);
    symbol(c, emote, f, cx, cy + 1, std::min(rx, ry) - 1);
}

// The wheel's icon: the symbol on a dark disc in a gold ring.
void wheel_icon(Canvas& c, uint32_t emote) {
    // The three pixels of margin leave room for the outline. On a 64 x 64 canvas r is 29 and the
    // symbol's radius 23.
    const int cx = c.width() / 2, cy = c.height() / 2, r = std::min(cx, cy) - 3;
    c.ellipse(cx, cy, r, r, pal::BORDER);
    c.ellipse(cx, cy, r - 3, r - 3, pal::PANEL);
    c.ellipse(cx, cy - 2, r - 6, r - 7, mix(pal::PANEL, pal::STONE1, 6));
    c.outline(INK);
    // The icon does not move, so it takes frame 0.
    symbol(c, emote, 0, cx, cy, r - 6);
}

}  // namespace

// Returns false and leaves the canvas untouched for kinds that are not painted here.
bool paint_emotes(Canvas& c, Picture pic, uint32_t) {
    switch (pic.kind) {
        case Kind::EmoteBalloon:
            // A balloon's variant packs the emote and its frame as emote * 2 + frame: 13 is emote
            // 6, the heart, in frame 1. The wheel icon has one frame, so its variant is the emote
            // number itself.
            balloon(c, pic.variant / 2, pic.variant % 2);
            return true;
        case Kind::Balloon:
            wheel_icon(c, pic.variant);
            return true;
        default:
            return false;
    }
}

}  // namespace dunavrel_tools::atlas
