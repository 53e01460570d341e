// The campaign's enemy cast, each kind a creature of its own: a silhouette, a face, limbs or
// parts that move, seen from the front, from behind and from the side, every frame a step of
// its motion. Drawn at twice the density (a cell is 128 page pixels), feet at the bottom. Also
// the trapped miners of the rescue levels and their call for help.
#include <algorithm>
#include <cmath>

#include "tools/atlas/enemy_cast.hpp"
#include "tools/atlas/paint.hpp"

namespace dunavrel_tools::atlas {
namespace {

// One full turn in radians. Phases are kept as fractions of a loop and multiplied by this just
// before a sine or cosine, so a phase of 0.25 is a quarter turn and a phase of 1 would land back
// on 0.
constexpr float TAU = 6.2831853f;

// Rounds to the nearest pixel, halves away from zero, so 2.5 gives 3 and -2.5 gives -3. A plain
// cast would cut both towards zero, and small swings would spend too many frames at rest in the
// middle.
int I(float v) {
    return static_cast<int>(std::lround(v));
}

enum Facing : uint8_t { FRONT, BACK, SIDE };

// One frame of a run: which way the creature looks, its step within the run, and the run.
struct Step {
    Facing facing = FRONT;
    uint32_t k = 0;
    uint32_t n = 1;
    Motion motion = Motion::Walk;
    // The position in the loop, from 0 up to but not including 1: with four frames it gives 0,
    // 0.25, 0.5 and 0.75. The step after the last is frame 0 again, so a cycle built on it closes
    // without showing one pose twice. It divides by n, which must not be zero.
    [[nodiscard]] float ph() const { return static_cast<float>(k) / static_cast<float>(n); }
    [[nodiscard]] float s() const { return std::sin(TAU * ph()); }
    [[nodiscard]] float c() const { return std::cos(TAU * ph()); }
    // 0 at the run's first frame up to 1 at its last.
    [[nodiscard]] float t() const {
        // Meant for motions that run once and end, where the last frame has to reach the final
        // pose: four frames give 0, 1/3, 2/3 and 1. A run of a single frame would divide by zero
        // here, so it stays at 0.
        return n > 1 ? static_cast<float>(k) / static_cast<float>(n - 1) : 0.0f;
    }
};

// Turns a page index into a direction and a frame within it. The index must not lie before
// run.first, because the subtraction is unsigned and would wrap. With run.facing at 0 the whole
// run is one loop seen from the front; otherwise run.facing is the number of frames in each
// direction's block.
Step step_of(const CastRun& run, uint32_t index) {
    Step st;
    st.motion = run.motion;
    const uint32_t off = index - run.first;
    if (run.facing == 0) {
        st.k = off;
        st.n = run.count;
        return st;
    }
    // With first = 100 and facing = 6, index 115 is offset 15: block 2, frame 3 of 6. In the usual
    // order block 2 is the side view; in the rat's charge it is the back view.
    const uint32_t block = off / run.facing;
    st.k = off % run.facing;
    st.n = run.facing;
    // The rat's charge lies right, down, up; every other block down, up, right.
    static constexpr Facing USUAL[3] = {FRONT, BACK, SIDE};
    static constexpr Facing CHARGE[3] = {SIDE, FRONT, BACK};
    // The remainder keeps the lookup inside the three entries, so a run longer than three blocks
    // starts again with the first direction instead of reading past the table.
    st.facing = (run.foe == Foe::Rat && run.motion == Motion::Charge ? CHARGE : USUAL)[block % 3];
    return st;
}

constexpr Rgba WHITE{0xf3, 0xea, 0xd8, 255};
// The eyes, mouths and cracks share the outline's colour. halved_into recognises the old outline
// by this colour alone, so it passes over these details in the same way when it picks a pixel.
constexpr Rgba BLACK = pal::OUTLINE;

// Draws copies of the line shifted sideways and copies shifted up and down, so that steep and flat
// lines both gain width. The halves are cut to whole numbers: t = 4 and t = 5 both run d from -2
// to 2, five copies each way, and t = 1 is a single line.
void thick(Canvas& c, int x0, int y0, int x1, int y1, int t, Rgba col) {
    for (int d = -t / 2; d <= t / 2; ++d) {
        c.line(x0 + d, y0, x1 + d, y1, col);
        c.line(x0, y0 + d, x1, y1 + d, col);
    }
}

// Two eyes looking at the viewer; `pupil` offsets the pupils, `lid` closes them from the top.
void eyes(Canvas& c, int cx, int cy, int gap, int r, Rgba iris, int pupil = 0, int lid = 0) {
    // The gap is measured from the middle to each eye, so the eyes stand twice that far apart.
    for (const int side : {-1, 1}) {
        const int x = cx + side * gap;
        c.ellipse(x, cy, r, r, WHITE);
        // The pupil is half the eye's radius but at least 1, so the smallest eyes still look
        // somewhere: r = 3 gives 1, r = 6 gives 3. It sits one pixel below the centre.
        c.ellipse(x + pupil, cy + 1, std::max(1, r / 2), std::max(1, r / 2), iris);
        // The lid is a darkened bar laid over the eye from the top, cut off at the eye's full
        // height of 2r + 1 rows. For r = 3, a lid of 2 covers two of seven rows, and 7 or more
        // shuts the eye.
        if (lid > 0) c.rect(x - r, cy - r, 2 * r + 1, std::min(lid, 2 * r + 1), shade(iris, 6));
    }
}
// A dazed creature's crossed eyes.
void x_eyes(Canvas& c, int cx, int cy, int gap, int r) {
    // A gap of 0 puts both crosses on the same spot, which is how the dazed rat, drawn in profile,
    // gets its single eye.
    for (const int side : {-1, 1}) {
        const int x = cx + side * gap;
        thick(c, x - r, cy - r, x + r, cy + r, 2, BLACK);
        thick(c, x - r, cy + r, x + r, cy - r, 2, BLACK);
    }
}

// Short legs under a body seen from the front or behind, stepping by the phase.
void front_legs(Canvas& c, int cx, int base, int gap, int len, int w, float swing, Rgba col) {
    for (const int side : {-1, 1}) {
        // The sign of side makes the two legs take turns: while one side's product is positive
        // that leg rises, and the other's negative product is clamped to 0, keeping its foot on
        // the ground. A swing of 1 lifts 4 pixels, a swing of 1.6 lifts 6.
        const int lift = std::max(0, I(side * swing * 4.0f));
        c.rect(cx + side * gap - w / 2, base - len - lift, w, len, col);
        c.ellipse(cx + side * gap, base - 2 - lift, w / 2 + 2, 3, shade(col, 12));
    }
}
// Legs of a body seen from the side: pairs that swing back and forth.
void side_legs(Canvas& c, int x0, int x1, int hip, int base, int pairs, float phase, Rgba col,
               int t = 4) {
    for (int p = 0; p < pairs; ++p) {
        // Spreads the legs evenly from x0 to x1, both included: three between 40 and 84 stand at
        // 40, 62 and 84. A single leg goes in the middle, because the spacing would otherwise
        // divide by zero.
        const int x = pairs == 1 ? (x0 + x1) / 2 : x0 + (x1 - x0) * p / (pairs - 1);
        // Each leg is 2.1 radians, about a third of a turn, behind its neighbour, so they don't
        // swing in step. The foot swings up to 10 pixels either way and is raised only while the
        // sine is negative: at -1 it is 10 to the left and 5 off the ground.
        const float a = std::sin(TAU * phase + static_cast<float>(p) * 2.1f);
        thick(c, x, hip, x + I(a * 10.0f), base - std::max(0, I(-a * 5.0f)), t, col);
    }
}

// The outline comes last so that the bevel works on the figure alone and the dark rim stays one
// even colour. Painters with parts in several pieces call this once, after the last piece, so that
// one rim surrounds them all. The wisp, the cloud, the eel and the echo skip the bevel and call
// only the outline.
void finish(Canvas& c) {
    c.bevel(3);
    c.outline();
}

// ---- the kinds ----------------------------------------------------------------------------

void mole(Canvas& c, const Step& st) {
    const Rgba fur{0x6e, 0x52, 0x44, 255}, pale{0xc8, 0xa0, 0x88, 255}, nose{0xe8, 0x8a, 0x9a, 255};
    // The canvas is 136 high and the ground line is at 130, which leaves a few rows for the curve
    // of the feet and the outline. Since y grows downwards, a positive bob lowers the body: with
    // the cosine it is lowest at frame 0 and highest half a loop later.
    const int base = 130, bob = I(st.c() * 3.0f);
    if (st.motion == Motion::Pause) {  // sits up and sniffs about
        // The nose moves twice as far as the head, which reads as the head turning and not just
        // sliding: at a turn of 10 the head is at 74 and the nose at 84. This pose is finished
        // before the facing is looked at, so it is the same from every side.
        const int turn = I(std::sin(TAU * st.ph()) * 10.0f);
        c.ellipse(64, 92, 36, 38, fur);
        c.ellipse(64, 100, 24, 26, pale);
        c.ellipse(64 + turn, 54 - I(st.c() * 2.0f), 24, 20, fur);
        c.ellipse(64 + turn * 2, 62, 8, 6, nose);
        eyes(c, 64 + turn, 50, 10, 3, BLACK);
        for (const int side : {-1, 1}) c.ellipse(64 + side * 22, 82, 10, 7, pale);  // paws up
        finish(c);
        return;
    }
    if (st.facing == SIDE) {
        side_legs(c, 40, 84, 110, base, 2, st.ph(), pale, 6);
        c.ellipse(60, 96 + bob, 42, 28, fur);
        c.ellipse(98, 98 + bob, 16, 13, fur);
        c.ellipse(114, 100 + bob, 8, 6, nose);
        c.ellipse(94, 90 + bob, 3, 3, BLACK);
        const int claw = I(st.s() * 8.0f);
        c.triangle(92 + claw, 114, 110 + claw, 120, 96 + claw, 126, pale);  // digging claw
        c.ellipse(20, 102 + bob, 6, 4, nose);                               // stub of a tail
        finish(c);
        return;
    }
    front_legs(c, 64, base, 20, 14, 14, st.s(), pale);
    c.ellipse(64, 92 + bob, 44, 34, fur);
    if (st.facing == FRONT) {
        c.ellipse(64, 100 + bob, 28, 20, pale);
        c.ellipse(64, 84 + bob, 10, 8, nose);
        eyes(c, 64, 70 + bob, 16, 3, BLACK);
        // In the hand's position side is multiplied by itself, so the dig moves both hands the
        // same way instead of apart. With dig = 6 they go from 18 and 110 to 24 and 116, both
        // raised by 6 as well.
        const int dig = I(st.s() * 6.0f);
        for (const int side : {-1, 1})  // the big digging hands
            c.ellipse(64 + side * (46 + dig * side), 104 - std::abs(dig), 12, 9, pale);
    } else {
        c.ellipse(64, 80 + bob, 30, 16, shade(fur, 19));
        c.ellipse(64 + I(st.s() * 4.0f), 124, 5, 5, nose);  // the tail wags
    }
    finish(c);
}

void rat(Canvas& c, const Step& st) {
    const Rgba fur{0x80, 0x78, 0x74, 255}, belly{0xb8, 0xae, 0xa4, 255},
        pink{0xe8, 0x9a, 0xa0, 255}, eye{0xd8, 0x30, 0x30, 255};
    const int base = 130;
    const bool charge = st.motion == Motion::Charge, warn = st.motion == Motion::Warn;
    const bool dazed = st.motion == Motion::Dazed;
    const float stride = charge ? 1.6f : 1.0f;
    // A warning rat sinks by 4, 6 and 8 pixels in turn, which makes the tremble. The body loses
    // half of that from its radius while the legs keep their place, so it looks pressed to the
    // ground.
    const int crouch = warn ? 4 + static_cast<int>(st.k % 3) * 2 : 0;  // trembling
    // A dazed rat is drawn in profile whatever direction its block stands for, so the front and
    // back code below needs no dazed face.
    if (st.facing == SIDE || dazed) {
        const int tail = I(st.s() * 10.0f);
        thick(c, 30, 104 + crouch, 4, 96 + tail, 3, pink);
        thick(c, 4, 96 + tail, 2, 80 + tail, 2, pink);
        side_legs(c, 40, 84, 112, base, 2, st.ph() * stride, pink, 4);
        // Added to both the body's centre and its radius, so the rump stays put and only the front
        // reaches out: the body spans 26 to 94 at rest and 26 to 110 in a charge.
        const int lean = charge ? 8 : 0;
        c.ellipse(60 + lean, 104 + crouch, 34 + lean, 18 - crouch / 2, fur);
        c.ellipse(62 + lean, 112 + crouch, 20, 8, belly);
        c.ellipse(96 + lean, 100 + crouch, 16, 12, fur);
        c.triangle(104 + lean, 94 + crouch, 124, 102 + crouch, 104 + lean, 108 + crouch, fur);
        c.ellipse(123, 102 + crouch, 3, 3, pink);
        c.ellipse(90 + lean, 84 + crouch, 8, 10, pink);  // the ear
        if (dazed) {
            x_eyes(c, 100, 96 + crouch, 0, 4);
            c.ellipse(76 + I(st.s() * 10.0f), 70, 6, 3, pal::GOLD1);  // dizzy swirl
        } else {
            c.ellipse(102 + lean, 96 + crouch, 3, 3, eye);
        }
        // Speed streaks behind the rat. They shift 7 pixels a frame and wrap within 20, so at
        // frame 1 the three start at 9, 20 and 11. The place comes from the frame number alone, so
        // painting the same index again gives the same picture.
        if (charge)
            for (int k = 0; k < 3; ++k)
                c.rect(2 + ((static_cast<int>(st.k) * 7 + k * 11) % 20), 88 + k * 10, 14, 2,
                       shade(belly, 14));
        finish(c);
        return;
    }
    front_legs(c, 64, base, 16, 12, 9, st.s() * stride, pink);
    const int bob = I(st.c() * 3.0f);
    c.ellipse(64, 104 + crouch + bob, 26, 22 - crouch / 2, fur);
    if (st.facing == FRONT) {
        c.ellipse(64, 112 + crouch, 16, 12, belly);
        for (const int side : {-1, 1}) c.ellipse(64 + side * 20, 68 + crouch, 10, 12, pink);
        c.ellipse(64, 80 + crouch, 18, 16, fur);
        c.triangle(54, 84 + crouch, 74, 84 + crouch, 64, 102 + crouch, fur);
        c.ellipse(64, 101 + crouch, 3, 3, pink);
        eyes(c, 64, 78 + crouch, 8, 3, eye, 0, warn ? 2 : 0);
        if (warn) c.rect(60, 96 + crouch, 9, 3, WHITE);  // bared teeth
    } else {
        for (const int side : {-1, 1}) c.ellipse(64 + side * 18, 70 + crouch, 9, 11, pink);
        c.ellipse(64, 80 + crouch, 18, 15, fur);
        const int tail = I(st.s() * 12.0f);
        thick(c, 64, 124, 64 + tail, 134, 3, pink);
    }
    finish(c);
}

void bat(Canvas& c, const Step& st) {
    const Rgba skin{0x4a, 0x3e, 0x58, 255}, wing{0x62, 0x52, 0x78, 255}, eye{0xff, 0xb0, 0x2e, 255};
    // The wings follow the cosine and the body the sine, so the body drifts a quarter loop out of
    // step with the beat. With the body at 64, the tips go from 18 at frame 0 to 70 half a loop
    // later. The facing isn't read; the bat looks the same from every side.
    const int flap = I(st.c() * 26.0f), cy = 64 + I(st.s() * 4.0f);
    for (const int side : {-1, 1}) {
        const int tip = 64 + side * 60, mid = 64 + side * 34;
        // Each wing is two triangles hinged on a middle point. The tip takes the whole flap, the
        // trailing corner half and the middle point a third, so the wing bends as it beats instead
        // of turning like a board.
        c.triangle(64 + side * 8, cy - 6, tip, cy - 20 - flap, mid, cy + 10 - flap / 3, wing);
        c.triangle(mid, cy + 10 - flap / 3, tip, cy - 20 - flap, tip - side * 8, cy + 6 - flap / 2,
                   wing);
        thick(c, 64 + side * 8, cy - 6, tip, cy - 20 - flap, 2, skin);  // the finger bone
    }
    c.ellipse(64, cy + 4, 14, 18, skin);
    c.triangle(52, cy - 10, 56, cy - 30, 62, cy - 12, skin);
    c.triangle(76, cy - 10, 72, cy - 30, 66, cy - 12, skin);
    eyes(c, 64, cy - 4, 6, 3, eye);
    c.triangle(60, cy + 6, 62, cy + 12, 64, cy + 6, WHITE);  // fangs
    c.triangle(64, cy + 6, 66, cy + 12, 68, cy + 6, WHITE);
    for (const int side : {-1, 1})
        thick(c, 64 + side * 5, cy + 20, 64 + side * 7, cy + 28, 2, skin);
    finish(c);
}

void beetle(Canvas& c, const Step& st) {
    const bool hurt = st.motion == Motion::Hurt;
    const Rgba shell{0x4e, 0x3a, 0x78, 255}, sheen{0x9a, 0x72, 0xc8, 255},
        leg{0x2e, 0x26, 0x3a, 255}, eye{0xc4, 0x5a, 0xd8, 255};
    const int base = 130, bob = I(st.c() * 2.0f);
    const float pace = hurt ? 0.5f : 1.0f;
    if (st.facing == SIDE) {
        side_legs(c, 36, 92, 108, base, 3, st.ph() * pace, leg, 3);
        c.ellipse(60, 96 + bob, 40, 24, shell);
        c.ellipse(48, 86 + bob, 16, 7, sheen);
        c.ellipse(104, 104 + bob, 14, 12, leg);
        thick(c, 110, 96 + bob, 124, 78 + bob + I(st.s() * 4.0f), 3, leg);  // the horn
        c.ellipse(110, 100 + bob, 3, 3, eye);
    } else {
        for (int p = 0; p < 3; ++p)
            for (const int side : {-1, 1}) {
                // The swing is added on one side and taken away on the other, so when a right leg
                // reaches down its left partner draws up. The three pairs are 2.1 radians apart,
                // which makes the movement ripple along the body.
                const int y = 96 + p * 12, sw = I(std::sin(TAU * st.ph() * pace + p * 2.1f) * 5);
                thick(c, 64 + side * 30, y, 64 + side * 56, y + 14 + sw * side, 3, leg);
            }
        c.ellipse(64, 100 + bob, 36, 30, shell);
        c.line(64, 72 + bob, 64, 128 + bob, shade(shell, 8));
        c.ellipse(50, 90 + bob, 10, 14, sheen);
        if (st.facing == FRONT) {
            c.ellipse(64, 72 + bob, 18, 12, leg);
            eyes(c, 64, 70 + bob, 9, 3, eye);
            for (const int side : {-1, 1})
                thick(c, 64 + side * 8, 62 + bob, 64 + side * 20, 44 + bob + I(st.s() * 3.0f), 2,
                      leg);
        } else {
            c.ellipse(78, 88 + bob, 8, 10, sheen);
        }
    }
    if (hurt) {  // a crack across the shell, opening and closing with its breath
        const int w = 2 + static_cast<int>(st.k % 2);
        thick(c, 44, 88, 60, 102, w, BLACK);
        thick(c, 60, 102, 56, 116, w, BLACK);
    }
    finish(c);
}

// Two triangles: the whole crystal in the base colour, then its right part in the light one, with
// the seam ending a third of the way up. A height of 86 gives a base 28 to either side of cx. The
// tilt moves the base fully but the tip only by half, so the crystal leans as it sways.
void crystal_body(Canvas& c, int cx, int base, int h, Rgba col, Rgba light, int tilt) {
    c.triangle(cx - h / 3 + tilt, base, cx + tilt / 2, base - h, cx + h / 3 + tilt, base, col);
    c.triangle(cx + tilt / 2, base - h, cx + h / 3 + tilt, base, cx + tilt, base - h / 3, light);
}

void shard(Canvas& c, const Step& st, bool little) {
    const Rgba col = little ? Rgba{0xb8, 0x4c, 0xd0, 255} : Rgba{0x3a, 0xb8, 0xd0, 255};
    const Rgba light = little ? Rgba{0xe8, 0x9a, 0xf0, 255} : Rgba{0x9a, 0xf0, 0xf8, 255};
    const Rgba rock{0x56, 0x5a, 0x6b, 255};
    const int base = 130;
    // The little one is in the air for half the loop, up to 14 pixels, and on the ground for the
    // other half, because the negative part of the sine is clamped. The big one walks on legs and
    // only bobs by 2.
    const int hop = little ? std::max(0, I(st.s() * 14.0f)) : I(st.c() * 2.0f);
    const int size = little ? 54 : 86, tilt = I(st.s() * (little ? 8.0f : 5.0f));
    if (!little) front_legs(c, 64, base, 18, 16, 12, st.s(), rock);
    // The crystals, their rock and the eyes are all placed from this line, so the hop carries them
    // together. The little one's foot goes from 124 up to 110; the big one's is higher to leave
    // room for its legs.
    const int foot = base - (little ? 6 : 14) - hop;
    c.ellipse(64, foot, size / 3, 8, rock);
    crystal_body(c, 64, foot, size, col, light, st.facing == SIDE ? 8 + tilt : tilt);
    if (!little) {
        crystal_body(c, 40, foot - 2, size / 2, shade(col, 13), col, tilt - 6);
        crystal_body(c, 88, foot - 2, size / 2 + 6, shade(col, 13), col, tilt + 6);
    }
    if (st.facing == FRONT) {
        eyes(c, 64 + tilt / 2, foot - size / 3, little ? 6 : 10, little ? 3 : 4, BLACK);
    } else if (st.facing == SIDE) {
        c.ellipse(72 + tilt, foot - size / 3, little ? 3 : 4, little ? 3 : 4, WHITE);
        c.ellipse(73 + tilt, foot - size / 3, 2, 2, BLACK);
    }
    finish(c);
}

void firefly(Canvas& c, const Step& st) {
    const bool lit = st.motion == Motion::Act;
    const Rgba body{0x4a, 0x44, 0x30, 255}, wing{0xc8, 0xd8, 0xe8, 200},
        glow = lit ? pal::FIRE2 : Rgba{0xd8, 0xe8, 0x60, 255};
    const int cy = 60 + I(st.s() * 5.0f), flap = I(st.c() * 12.0f);
    // The halo is blended first so the insect lies on top of it. It grows by 3 pixels a frame in
    // both directions, from 30 by 26 at the first lit frame to 36 by 32 at the third.
    if (lit)
        c.ellipse_blend(64, cy + 26, 30 + static_cast<int>(st.k) * 3,
                        26 + static_cast<int>(st.k) * 3, with_alpha(pal::FIRE2, 80));
    for (const int side : {-1, 1})
        c.ellipse(64 + side * 22, cy - 10 - flap, 20, 10 + flap / 3, wing);
    c.ellipse(64, cy + 26, 14 + (lit ? static_cast<int>(st.k % 3) : 0), 18, glow);
    c.ellipse(64, cy, 12, 14, body);
    c.ellipse(64, cy - 16, 10, 9, body);
    eyes(c, 64, cy - 17, 5, 3, BLACK);
    for (const int side : {-1, 1})
        thick(c, 64 + side * 4, cy - 24, 64 + side * 14, cy - 38 + I(st.s() * 3.0f), 2, body);
    finish(c);
}

void quartz_eye(Canvas& c, const Step& st) {
    const Rgba stone{0x5a, 0x5e, 0x70, 255}, quartz{0xd8, 0xc8, 0xf0, 255},
        iris{0x8a, 0x3a, 0xd0, 255};
    const bool aim = st.motion == Motion::Warn, fire = st.motion == Motion::Act;
    c.ellipse(64, 122, 40, 12, stone);  // the rock it grows from
    // The side crystals are painted before the eyeball, so the ball covers where they meet it.
    crystal_body(c, 34, 122, 44, shade(quartz, 12), quartz, -6);
    crystal_body(c, 94, 122, 50, shade(quartz, 12), quartz, 6);
    const int cy = 80 + I(st.s() * 2.0f);
    c.ellipse(64, cy, 30, 30, quartz);
    if (st.facing == BACK) {
        // From behind the iris can't be seen, so the charge shows as the dim disc shrinking by a
        // pixel a frame, and on firing as a spot of fire that widens by 2. Outside those two
        // motions it stays at 0.
        const int glow = aim || fire ? static_cast<int>(st.k) * 2 : 0;
        c.ellipse(64, cy, 20 - glow / 2, 20 - glow / 2, shade(quartz, 13));
        if (fire) c.ellipse(64, cy, 4 + glow, 4 + glow, pal::FIRE1);
        finish(c);
        return;
    }
    const int look = st.facing == SIDE ? 10 : I(std::sin(TAU * st.ph()) * 8.0f);
    // While aiming the eye narrows by 2 a frame. The iris and pupil are capped to the same height
    // below, so they don't spill over the edge: at k = 4 the opening is 10, the iris 12 by 10 and
    // the pupil still 5 by 5.
    const int open = aim ? 18 - static_cast<int>(st.k) * 2 : 20;
    c.ellipse(64, cy, 22, open, WHITE);
    c.ellipse(64 + look, cy, 12, std::min(12, open), fire ? pal::FIRE1 : iris);
    c.ellipse(64 + look, cy, 5, std::min(5, open), BLACK);
    if (fire) {  // the ray flaring out
        const int len = 10 + static_cast<int>(st.k) * 6;
        // Serves as a switch and as a factor. From the side the ray starts 8 pixels past the pupil
        // and runs right; from the front it starts at the pupil and runs down. Its length is 10 +
        // 6k, so 22 at k = 2, and its thickness stays 6.
        const int dir = st.facing == SIDE ? 1 : 0;
        c.rect(64 + look + 8 * dir, cy - 3, dir ? len : 6, dir ? 6 : len, pal::FIRE2);
    }
    finish(c);
}

void sapper(Canvas& c, const Step& st) {
    const Rgba skin{0x78, 0x9a, 0x50, 255}, coat{0x8a, 0x5a, 0x34, 255},
        helmet{0xb0, 0xa0, 0x48, 255};
    const int base = 130;
    const bool plant = st.motion == Motion::Act, flee = st.motion == Motion::Fast;
    const int kneel = plant ? 10 + I(st.s() * 3.0f) : 0;
    const int bob = I(std::abs(st.s()) * (flee ? 5.0f : 3.0f));
    // The coat, head, helmet and arms are measured from this line, so kneeling lowers them and the
    // bounce raises them together. Seen from the front, the legs are shortened by the same kneel,
    // which keeps the feet on the ground. The bounce uses the absolute sine and so comes twice a
    // loop, once per step.
    const int top = 62 + kneel - bob;
    if (st.facing == SIDE) {
        side_legs(c, 54, 70, 106, base, 2, st.ph() * (flee ? 1.5f : 1.0f), coat, 7);
        c.rect(46, top + 26, 34, 34, coat);
        c.ellipse(66, top + 10, 18, 18, skin);
        c.triangle(80, top + 6, 100, top - 4, 80, top + 14, skin);  // the pointed ear
        c.ellipse(60, top - 4, 20, 9, helmet);
        c.ellipse(74, top + 8, 3, 3, BLACK);
        const int arm = flee ? -18 : I(st.s() * 10.0f);
        thick(c, 64, top + 32, 82, top + 44 + arm, 5, skin);
    } else {
        front_legs(c, 64, base, 10, 24 - kneel, 10, st.s() * (flee ? 1.5f : 1.0f), coat);
        c.rect(44, top + 26, 40, 36, coat);
        c.ellipse(64, top + 10, 20, 18, skin);
        for (const int side : {-1, 1})
            c.triangle(64 + side * 16, top + 6, 64 + side * 36, top - 2, 64 + side * 16, top + 16,
                       skin);
        c.ellipse(64, top - 4, 22, 10, helmet);
        if (st.facing == FRONT) {
            eyes(c, 64, top + 10, 8, 3, pal::RED);
            c.rect(58, top + 20, 12, 2, BLACK);
        }
        const int arm = flee ? -20 : I(st.s() * 6.0f);
        for (const int side : {-1, 1})
            thick(c, 64 + side * 20, top + 30, 64 + side * 28, top + 52 + arm, 5, skin);
    }
    // The dynamite it carries, or plants at its feet.
    const int dx = plant               ? 64
                   : st.facing == SIDE ? 86
                                       : 92,
              dy = plant ? 124 - static_cast<int>(st.k) : top + 50;
    // dx and dy mark the foot of the stick, which rises 16 pixels from there with the fuse 8 above
    // it. When planted it stands in the middle and is drawn over the body, one pixel higher each
    // frame.
    c.rect(dx - 4, dy - 16, 8, 16, pal::DYNAMITE);
    c.line(dx, dy - 16, dx + 4, dy - 24, pal::WOOD0);
    // The fuse's spark blinks on even frames while the stick is carried and burns on every frame
    // once it is being planted.
    if ((st.k % 2 == 0) || plant) c.ellipse(dx + 4, dy - 25, 2, 2, pal::FIRE1);
    finish(c);
}

void cogwheel(Canvas& c, const Step& st) {
    const bool hurt = st.motion == Motion::Hurt, dazed = st.motion == Motion::Dazed;
    const Rgba iron{0x7a, 0x6a, 0x5a, 255}, rust{0xa0, 0x64, 0x3c, 255};
    const int cx = 64 + (dazed ? I(st.s() * 6.0f) : 0), cy = 84, r = 40;
    const float turn = st.ph() * TAU / 8.0f;  // one tooth a loop
    // Ten teeth, 36 degrees apart, centred 6 pixels outside the rim. With a radius of 8 they reach
    // from 38 to 54 pixels out, so they overlap the disc of 40, which is painted after them and
    // covers their inner edges.
    for (int t = 0; t < 10; ++t) {
        const float a = turn + static_cast<float>(t) * TAU / 10.0f;
        const int x = cx + I(std::cos(a) * (r + 6)), y = cy + I(std::sin(a) * (r + 6));
        c.ellipse(x, y, 8, 8, iron);
    }
    c.ellipse(cx, cy, r, r, iron);
    c.ellipse(cx, cy, r - 12, r - 12, rust);
    if (dazed) {
        x_eyes(c, cx, cy - 6, 12, 5);
    } else {
        // Multiplying by 8 undoes the division in turn, so the pupils swing once across and back
        // in a loop, 2 pixels either way, however slowly the wheel itself rolls. Hurt, the lids
        // hang lower.
        eyes(c, cx, cy - 6, 12, 6, BLACK, I(std::cos(turn * 8.0f) * 2.0f), hurt ? 4 : 2);
        thick(c, cx - 18, cy - 18, cx - 6, cy - 14, 3, BLACK);  // the angry brows
        thick(c, cx + 18, cy - 18, cx + 6, cy - 14, 3, BLACK);
    }
    c.rect(cx - 10, cy + 12, 20, 4, BLACK);
    if (hurt) {
        thick(c, cx + 10, cy - 30, cx + 22, cy + 4, 3, BLACK);
        c.ellipse(cx - 30, cy + 34 + static_cast<int>(st.k % 4), 4, 4, pal::GOLD0);  // a spark
    }
    c.ellipse(cx, 128, 22, 4, shade(iron, 8));
    finish(c);
}

void slug(Canvas& c, const Step& st) {
    const Rgba goo{0x3a, 0x4e, 0x30, 255}, sheen{0x7a, 0xa0, 0x50, 255},
        slime{0x8a, 0x9a, 0x40, 180};
    // The body grows by exactly as much as its centre rises, so its underside doesn't leave the
    // ground: from the side, a rise of 3 gives centre 107 and radius 19, a rise of -3 gives 113
    // and 13, and both end at 126. The stretch is a quarter loop out of step, which gives the
    // crawl.
    const int stretch = I(st.s() * 8.0f), rise = I(st.c() * 3.0f);
    if (st.facing == SIDE) {
        c.ellipse_blend(40, 126, 34, 6, slime);
        c.ellipse(64, 110 - rise, 46 + stretch, 16 + rise, goo);
        c.ellipse(54, 102 - rise, 24, 5, sheen);
        c.ellipse(104 + stretch, 100, 14, 14, goo);
        for (const int dx : {0, 8}) {
            thick(c, 104 + stretch + dx, 92, 108 + stretch + dx + rise, 72, 2, goo);
            c.ellipse(108 + stretch + dx + rise, 70, 4, 4, WHITE);
            c.ellipse(109 + stretch + dx + rise, 70, 2, 2, BLACK);
        }
    } else {
        c.ellipse_blend(64, 128, 36, 6, slime);
        c.ellipse(64, 108 - rise, 34 + stretch / 2, 22 + rise, goo);
        c.ellipse(52, 98 - rise, 10, 6, sheen);
        if (st.facing == FRONT) {
            for (const int side : {-1, 1}) {
                const int tip = 64 + side * (14 + stretch / 2);
                thick(c, 64 + side * 8, 96, tip, 64 - rise, 2, goo);
                c.ellipse(tip, 62 - rise, 5, 5, WHITE);
                c.ellipse(tip, 63 - rise, 2, 2, BLACK);
            }
            c.rect(56, 112, 16, 3, BLACK);
        } else {
            c.ellipse(64, 96, 18, 6, sheen);
        }
    }
    finish(c);
}

void termite(Canvas& c, const Step& st) {
    const Rgba shell{0xd8, 0xc0, 0x90, 255}, head{0xb0, 0x6a, 0x30, 255},
        jaw{0x5a, 0x3b, 0x24, 255};
    const bool eat = st.motion == Motion::Act;
    // The absolute sine gives two bites a loop, from 0 to 10. When not eating the jaws only idle
    // between 2 and 6. From the side half goes to each jaw, so the tips are 12 apart at 0 and 22
    // apart at 10.
    const int base = 130, chomp = eat ? I(std::abs(st.s()) * 10.0f) : I(st.s() * 2.0f) + 4;
    if (st.facing == SIDE) {
        side_legs(c, 40, 84, 110, base, 3, st.ph(), jaw, 3);
        c.ellipse(40, 104, 26, 18, shell);
        c.ellipse(70, 102, 14, 12, shell);
        c.ellipse(96, 98, 16, 14, head);
        thick(c, 108, 104, 124, 100 - chomp / 2, 3, jaw);
        thick(c, 108, 108, 124, 112 + chomp / 2, 3, jaw);
        c.ellipse(100, 92, 3, 3, BLACK);
        thick(c, 96, 86, 112, 66 + I(st.c() * 4.0f), 2, jaw);
    } else {
        for (int p = 0; p < 3; ++p)
            for (const int side : {-1, 1}) {
                const int y = 96 + p * 10, sw = I(std::sin(TAU * st.ph() + p * 2.1f) * 4.0f);
                thick(c, 64 + side * 20, y, 64 + side * 44, y + 12 + sw * side, 3, jaw);
            }
        c.ellipse(64, 110, 24, 20, shell);
        if (st.facing == FRONT) {
            c.ellipse(64, 80, 20, 16, head);
            for (const int side : {-1, 1})
                thick(c, 64 + side * 8, 92, 64 + side * (2 + chomp), 108, 4, jaw);
            eyes(c, 64, 76, 9, 3, BLACK);
            for (const int side : {-1, 1})
                thick(c, 64 + side * 6, 66, 64 + side * 22, 48 + I(st.c() * 4.0f), 2, jaw);
        } else {
            c.ellipse(64, 84, 18, 12, head);
            for (int ring = 0; ring < 3; ++ring)
                c.rect(46, 104 + ring * 8, 36, 2, shade(shell, 12));
        }
    }
    if (eat)  // wood chips flying out of its jaws
        for (int k = 0; k < 3; ++k) {
            // Scatters the chips by remainders instead of chance, so a frame looks the same each
            // time it is painted. For chip 1 at frame 2, a is 23, which puts it 23 pixels along
            // and at height 60 + 161 % 30 = 71.
            const int a = static_cast<int>(st.k) * 5 + k * 13;
            c.rect((st.facing == SIDE ? 112 : 40) + a % 40, 60 + (a * 7) % 30, 5, 3, pal::WOOD2);
        }
    finish(c);
}

void spider(Canvas& c, const Step& st) {
    const Rgba body{0x3a, 0x30, 0x3e, 255}, mark{0xc8, 0x3a, 0x32, 255}, leg{0x22, 0x1c, 0x26, 255};
    const bool fall = st.motion == Motion::Fall, land = st.motion == Motion::Land;
    // The legs, head and markings hang from this height. In the air the body is at 76 under its
    // thread; on landing it starts at 100 and comes up 2 pixels a frame.
    const int cy = fall ? 76 : land ? 100 - static_cast<int>(st.k) * 2 : 100;
    if (fall) c.line(64, 0, 64, cy - 20, Rgba{0xe0, 0xe0, 0xe8, 200});  // the thread
    for (int p = 0; p < 4; ++p)
        for (const int side : {-1, 1}) {
            const float sw = std::sin(TAU * st.ph() + static_cast<float>(p) * 1.6f);
            // Each leg is bent at a knee: one stroke from the body to the knee and one from there
            // to the foot. Neighbouring legs are 1.6 radians apart, about a quarter turn, while
            // the left and right of a pair move together. The foot set here is the walking one,
            // replaced below for a fall or a landing.
            const int kx = 64 + side * (24 + p * 6), ky = cy - 20 + p * 6;
            int fx = 64 + side * (44 + p * 4), fy = 128 - std::max(0, I(sw * 6.0f));
            if (fall) fy = cy - 36 + p * 14 + I(sw * 6.0f);                    // flailing
            // On landing the feet start 6 pixels wider than when walking and draw in by one a
            // frame: the outermost right foot is at 126 first and would reach its walking place of
            // 120 at k = 6.
            if (land) fx = 64 + side * (50 + p * 4 - static_cast<int>(st.k));  // splayed
            thick(c, 64 + side * 10, cy, kx, ky, 3, leg);
            thick(c, kx, ky, fx, fy, 3, leg);
        }
    c.ellipse(64, cy + 4, 24, 20, body);
    if (st.facing == BACK || fall) {
        c.ellipse(64, cy + 6, 8, 10, mark);
    } else {
        c.ellipse(64 + (st.facing == SIDE ? 14 : 0), cy - 10, 14, 10, body);
        const int ex = st.facing == SIDE ? 72 : 64;
        for (int e = 0; e < 4; ++e) c.ellipse(ex - 9 + e * 6, cy - 12 + (e % 2) * 3, 2, 2, mark);
    }
    finish(c);
}

void brakeman(Canvas& c, const Step& st) {
    const Rgba iron{0x58, 0x60, 0x6e, 255}, lamp{0xff, 0xd8, 0x66, 255},
        coat{0x3a, 0x48, 0x6a, 255};
    const int base = 130;
    const bool whistle = st.motion == Motion::Act, chase = st.motion == Motion::Fast;
    // Only the part above the legs uses this, so the boiler rides up and down while the feet keep
    // to the ground. The absolute cosine puts it highest at frame 0 and again half a loop later, a
    // bounce for each step.
    const int bob = I(std::abs(st.c()) * (chase ? 5.0f : 2.0f));
    const int top = 40 - bob;
    // An iron railway hand: a boiler of a body on two pistons of legs, a lamp for a head.
    if (st.facing == SIDE) {
        side_legs(c, 54, 74, 104, base, 2, st.ph() * (chase ? 1.5f : 1.0f), iron, 8);
        c.rect(44, top + 30, 40, 44, coat);
        c.rect(48, top + 8, 32, 26, iron);
        c.ellipse(80, top + 20, 8, 8, lamp);
        const int arm = chase ? I(st.s() * 16.0f) : 0;
        thick(c, 64, top + 40, 90, top + 56 + arm, 6, iron);
    } else {
        front_legs(c, 64, base, 12, 30, 12, st.s() * (chase ? 1.5f : 1.0f), iron);
        c.rect(40, top + 30, 48, 48, coat);
        c.rect(58, top + 30, 12, 48, shade(coat, 20));
        c.rect(44, top + 6, 40, 28, iron);
        c.rect(40, top, 48, 8, shade(iron, 12));  // the cap
        if (st.facing == FRONT) {
            c.ellipse(64, top + 20, 12, 10, lamp);
            c.ellipse(64, top + 20, 5, 4, WHITE);
        }
        const int arm = chase ? I(st.s() * 12.0f) : I(st.s() * 4.0f);
        for (const int side : {-1, 1})
            thick(c, 64 + side * 26, top + 36, 64 + side * 34, top + 66 + arm * side, 6, iron);
    }
    if (whistle) {  // the whistle at its lamp and the puffs it blows
        c.rect(84, top + 20, 10, 5, pal::GOLD0);
        // One, two, then three puffs, starting over every third frame. Each lies 9 pixels further
        // out, 6 higher and is one pixel larger than the one before, so the steam seems to travel
        // away.
        for (int k = 0; k <= static_cast<int>(st.k % 3); ++k)
            c.ellipse(100 + k * 9, top + 16 - k * 6, 4 + k, 4 + k, WHITE);
    }
    finish(c);
}

// Draws only the figure and leaves the finishing to the caller, which may still add a trolley. The
// cloak's hem is fixed above the ground, so a larger top shortens the cloak and squashes the
// figure instead of pushing it down. The sack is behind the back in the side view, which looks
// right.
void stowaway_figure(Canvas& c, Facing facing, int top, float ph, bool legs) {
    const Rgba cloak{0x6a, 0x4a, 0x5a, 255}, sack{0xb9, 0x8a, 0x52, 255},
        face{0x5a, 0x40, 0x30, 255};
    const int base = 130;
    if (legs) front_legs(c, 64, base, 12, 16, 10, std::sin(TAU * ph), face);
    c.triangle(36, base - 14, 92, base - 14, 64, top, cloak);  // the hooded cloak
    c.ellipse(64, top + 26, 22, 20, cloak);
    const int sx = facing == SIDE ? 40 : 92;
    c.ellipse(sx, top + 46, 16, 18, sack);  // the stolen sack
    c.line(sx - 6, top + 30, sx + 6, top + 32, pal::WOOD0);
    if (facing == FRONT || facing == SIDE) {
        const int fx = facing == SIDE ? 74 : 64;
        c.ellipse(fx, top + 28, 14, 12, face);
        eyes(c, fx, top + 27, 6, 3, pal::GOLD1);
    }
}

void stowaway(Canvas& c, const Step& st) {
    if (st.motion == Motion::Ride) {  // in a trolley, peeking over its side
        const int bob = I(st.s() * 3.0f);
        // Drawn before the trolley so that the trolley's wall hides everything below row 84. No
        // legs are needed, and the phase passed is unused without them.
        stowaway_figure(c, FRONT, 36 + bob, 0, false);
        c.rect(20, 84, 88, 36, pal::IRON);
        c.rect(20, 84, 88, 6, pal::RUST);
        for (int x = 28; x < 104; x += 16) c.rect(x, 94, 3, 20, shade(pal::IRON, 12));
        // One full turn a loop, so the spokes meet their starting place when the run repeats. Both
        // wheels use the same angle.
        const float a = st.ph() * TAU;
        for (const int wx : {36, 92}) {
            c.ellipse(wx, 122, 10, 10, pal::STONE0);
            c.line(wx, 122, wx + I(std::cos(a) * 8.0f), 122 + I(std::sin(a) * 8.0f), pal::STONE3);
        }
        finish(c);
        return;
    }
    if (st.motion == Motion::Land) {  // off the trolley: a squash and back up
        // Uses the run's progress, not its phase, because the landing doesn't loop and has to end
        // upright. With four frames the squash is 18, 12, 6 and 0, which brings the top from 68
        // back to 50.
        const int squash = I((1.0f - st.t()) * 18.0f);
        stowaway_figure(c, st.facing, 50 + squash, 0.0f, true);
        finish(c);
        return;
    }
    stowaway_figure(c, st.facing, 50 + I(std::abs(st.s()) * 4.0f), st.ph(), true);
    finish(c);
}

void soul(Canvas& c, const Step& st) {
    const bool fade = st.motion == Motion::Fade;
    // Fading loses 40 a frame: 230, 190, 150, 110, 70, 30. A fade of more than six frames would go
    // below zero and wrap to nearly solid in the cast. Every part, the outline included, takes
    // this same value, so they thin out together.
    const uint8_t alpha = fade ? static_cast<uint8_t>(230 - st.k * 40) : 230;
    const Rgba glow{0xb8, 0xe0, 0xf0, alpha}, core_col{0xe8, 0xf8, 0xff, alpha};
    const int sway = I(st.s() * 8.0f), cy = 64 + I(st.c() * 4.0f);
    // A wisp of a miner's ghost: a head, a trailing tail and the lamp it still carries.
    c.triangle(64 - 26, cy + 10, 64 + 26, cy + 10, 64 + sway * 2, cy + 64, glow);
    c.ellipse(64, cy, 28, 28, glow);
    c.ellipse(64, cy - 4, 18, 18, core_col);
    if (st.facing != BACK && !fade) {
        const int fx = st.facing == SIDE ? 74 : 64;
        c.ellipse(fx - 8, cy - 4, 4, 6, Rgba{0x30, 0x40, 0x60, alpha});
        c.ellipse(fx + 8, cy - 4, 4, 6, Rgba{0x30, 0x40, 0x60, alpha});
        c.ellipse(fx, cy + 10, 4, 3, Rgba{0x30, 0x40, 0x60, alpha});
    }
    const int arm = I(st.c() * 6.0f);
    c.ellipse(st.facing == SIDE ? 96 : 98, cy + 20 + arm, 6, 6, Rgba{0xff, 0xd8, 0x66, alpha});
    // One mote more each frame, every one 5 pixels higher than the last, while the face is left
    // out.
    if (fade)  // it thins into drifting motes
        for (int m = 0; m < static_cast<int>(st.k) + 1; ++m)
            c.ellipse(30 + (m * 29) % 70, cy - 30 - m * 5, 3, 3, glow);
    c.outline(Rgba{0x30, 0x50, 0x70, alpha});
}

void cable(Canvas& c, const Step& st) {
    const Rgba rubber{0x2e, 0x2a, 0x30, 255}, copper{0xd0, 0x80, 0x40, 255},
        spark{0x9a, 0xe8, 0xff, 255};
    const bool aim = st.motion == Motion::Warn, fire = st.motion == Motion::Act;
    // Aiming and firing both lift the head 20 pixels and then 3 more each frame. The head, the
    // prongs and the spark are all placed from the raised hy, so they go up together while the
    // coil stays on the ground.
    const int rear = aim || fire ? 20 + static_cast<int>(st.k) * 3 : 0;
    // A loose cable coiled like a snake, its plug head raised, sparking at the prongs.
    for (int seg = 0; seg < 14; ++seg) {
        // Each link is 0.6 radians ahead of the one before, and the whole row shifts by one turn a
        // loop, so the wave runs along the cable and closes smoothly. The 14 links go from x = 30
        // to 95, close to where the neck starts.
        const float a = static_cast<float>(seg) * 0.6f + TAU * st.ph();
        const int x = 30 + seg * 5, y = 120 - I(std::sin(a) * 6.0f);
        c.ellipse(x, y, 8, 7, rubber);
    }
    const int hx = st.facing == SIDE ? 102 : 64, hy = 96 - rear - I(st.s() * 4.0f);
    thick(c, 100, 118, hx, hy + 10, 8, rubber);
    c.rect(hx - 12, hy - 14, 24, 24, rubber);
    c.rect(hx - 10, hy - 12, 20, 4, shade(rubber, 24));
    if (st.facing == FRONT) eyes(c, hx, hy, 6, 3, spark);
    if (st.facing == SIDE) c.ellipse(hx + 4, hy - 2, 3, 3, spark);
    // Turns the prongs and the spark: 1 points them right for the side view, 0 points them up for
    // the front and back. The rectangles swap width and height by the same switch.
    const int dir = st.facing == SIDE ? 1 : 0;
    for (const int p : {-5, 5})
        c.rect(hx + (dir ? 12 : p - 2), hy + (dir ? p - 2 : -22), dir ? 10 : 4, dir ? 4 : 10,
               copper);
    // At rest it sparks on every third frame only; aiming and firing spark on all of them. The
    // fork starts 2 pixels beyond the prong tips and has two branches. At fire frame 2 the length
    // is 22, so from the side one branch goes 22 right and 7 up, the other 11 right and 7 down.
    if (aim || fire || st.k % 3 == 0) {
        const int len = fire ? 12 + static_cast<int>(st.k) * 5 : 6 + static_cast<int>(st.k);
        const int sx = hx + (dir ? 24 : 0), sy = hy + (dir ? 0 : -30);
        thick(c, sx, sy, sx + (dir ? len : len / 2), sy - (dir ? len / 3 : len), 2, spark);
        thick(c, sx, sy, sx + (dir ? len / 2 : -len / 2), sy + (dir ? len / 3 : -len), 2, spark);
    }
    finish(c);
}

void salamander(Canvas& c, const Step& st) {
    // Being hurt and charging share the glowing skin, the bright spots and the haze drawn at the
    // end. A warning keeps the ordinary colours and only shows fire at the mouth.
    const bool hot = st.motion == Motion::Hurt || st.motion == Motion::Charge;
    const Rgba skin = hot ? Rgba{0xe8, 0x60, 0x20, 255} : Rgba{0xd0, 0x78, 0x30, 255};
    const Rgba spots = hot ? pal::FIRE2 : Rgba{0x6a, 0x3a, 0x24, 255};
    const bool warn = st.motion == Motion::Warn, charge = st.motion == Motion::Charge;
    const int base = 130, lean = charge ? 10 : 0;
    if (st.facing == SIDE) {
        const int tail = I(st.s() * 10.0f);
        thick(c, 40, 112, 6, 104 + tail, 6, skin);
        side_legs(c, 44, 84, 114, base, 2, st.ph() * (charge ? 1.6f : 1.0f), skin, 5);
        // Half the lean goes to the centre and half to the radius, so the hind end stays at 32
        // while the front moves from 92 to 102.
        c.ellipse(62 + lean / 2, 110, 30 + lean / 2, 12, skin);
        c.ellipse(98 + lean, 104, 16, 11, skin);
        c.ellipse(102 + lean, 100, 3, 3, BLACK);
        for (int s = 0; s < 3; ++s) c.ellipse(48 + s * 14, 104, 3, 3, spots);
        if (warn || charge)
            c.ellipse(116 + lean, 106, 4 + static_cast<int>(st.k % 3), 3, pal::FIRE1);
    } else {
        const int tail = I(st.s() * 14.0f);
        thick(c, 64, 118, 64 + tail, 134, 6, skin);
        for (const int side : {-1, 1}) {
            // The sign changes from left to right, and the hind legs take the opposite of the
            // front ones. The front right leg therefore moves with the hind left one, and the
            // other two move against them, as in a crawl.
            const int sw = I(side * st.s() * 6.0f);
            thick(c, 64 + side * 14, 96 + sw, 64 + side * 34, 88 + sw, 5, skin);
            thick(c, 64 + side * 14, 116 - sw, 64 + side * 34, 124 - sw, 5, skin);
        }
        c.ellipse(64, 106 + I(st.c() * 3.0f), 16, 22, skin);
        for (int s = 0; s < 3; ++s) c.ellipse(58 + (s % 2) * 12, 98 + s * 8, 3, 3, spots);
        if (st.facing == FRONT) {
            c.ellipse(64, 80, 16, 13, skin);
            eyes(c, 64, 76, 10, 4, BLACK);
            if (warn || charge) c.ellipse(64, 90, 6, 3 + static_cast<int>(st.k % 3), pal::FIRE1);
        } else {
            c.ellipse(64, 82, 14, 10, skin);
        }
    }
    // The haze is blended over the finished body and under the outline. Its strength steps through
    // 40, 50, 60 and 70 and starts over, which makes it pulse.
    if (hot)
        c.ellipse_blend(64, 100, 40, 30,
                        with_alpha(pal::FIRE1, static_cast<uint8_t>(40 + 10 * (st.k % 4))));
    finish(c);
}

void cloud(Canvas& c, const Step& st) {
    const bool scald = st.motion == Motion::Act;
    const Rgba puff = scald ? Rgba{0xe8, 0xc0, 0xb8, 255} : Rgba{0xc8, 0xcc, 0xd8, 255};
    const int breathe = I(st.s() * 4.0f), cy = 70;
    for (int p = 0; p < 5; ++p) {
        const float a = static_cast<float>(p) * TAU / 5.0f + st.ph() * 1.5f;
        c.ellipse(64 + I(std::cos(a) * 28.0f), cy + I(std::sin(a) * 14.0f), 22 + breathe, 18, puff);
    }
    c.ellipse(64, cy, 34 + breathe, 24, mix(puff, WHITE, 6));
    eyes(c, 64, cy - 4, 12, 5, scald ? pal::RED : Rgba{0x50, 0x58, 0x70, 255}, 0, scald ? 3 : 0);
    c.ellipse(64, cy + 12, scald ? 8 : 5, scald ? 6 : 3, Rgba{0x50, 0x40, 0x48, 255});
    // Each jet starts 4 pixels lower every frame while its length cycles through 16, 22 and 28. At
    // k = 2 it starts at 108 and runs to the bottom of the canvas, at 136.
    if (scald)  // jets of steam hissing down
        for (int j = -1; j <= 1; ++j)
            c.rect(60 + j * 22, cy + 30 + static_cast<int>(st.k) * 4, 8,
                   16 + static_cast<int>(st.k % 3) * 6, with_alpha(WHITE, 200));
    c.outline();
}

void eel(Canvas& c, const Step& st) {
    const Rgba skin{0x3a, 0x5a, 0x48, 255}, belly{0x9a, 0xb8, 0x70, 255},
        water{0x4a, 0x8a, 0xc0, 170};
    const bool rise = st.motion == Motion::Rise, bite = st.motion == Motion::Bite;
    // How far the head is out of the water. Rising adds 8 a frame and gets to 40 at k = 5, the
    // height around which a bite sways by 6, so one motion can lead into the other.
    const int up = rise ? static_cast<int>(st.k) * 8 : bite ? 40 + I(st.c() * 6.0f) : 0;
    c.ellipse_blend(64, 124, 50, 8, water);
    // From the front or behind, a rising or biting eel shows no waving body; the upright neck
    // below takes its place. From the side the body is drawn in every motion, lifted by half as
    // much as the head.
    if (st.facing == SIDE || (!rise && !bite)) {
        // Swimming: the long body waving along the water line.
        for (int seg = 0; seg < 12; ++seg) {
            const float a = static_cast<float>(seg) * 0.7f - TAU * st.ph();
            const int x = st.facing == SIDE ? 12 + seg * 8 : 64 + I(std::sin(a) * 10.0f);
            const int y = st.facing == SIDE ? 116 - up / 2 - I(std::sin(a) * 6.0f) : 130 - seg * 4;
            c.ellipse(x, y - (st.facing == SIDE ? 0 : up), 9 - seg / 3, 8, skin);
        }
    }
    const int hx = st.facing == SIDE ? 108 : 64, hy = (st.facing == SIDE ? 104 : 84) - up;
    // The neck reaches from the head down to the water line at 124 whatever the height, so no gap
    // opens as the eel rises.
    if (rise || bite) c.rect(hx - 10, hy, 20, 124 - hy, skin);
    c.ellipse(hx, hy, 16, 14, skin);
    c.ellipse(hx, hy + 8, 10, 5, belly);
    if (st.facing != BACK) {
        const int open = bite ? 4 + I(std::abs(st.s()) * 10.0f) : 2;
        c.rect(hx - 8, hy + 8, 16, open, BLACK);
        c.triangle(hx - 6, hy + 8, hx - 3, hy + 8 + open, hx, hy + 8, WHITE);
        c.triangle(hx + 6, hy + 8, hx + 3, hy + 8 + open, hx, hy + 8, WHITE);
        eyes(c, hx, hy - 4, 8, 3, pal::GOLD1);
    } else {
        c.rect(hx - 2, hy - 14, 4, 12, belly);  // the fin along its back
    }
    // A second film of water over the foot of the neck, after the first one behind it, makes the
    // eel stand in the water and not on it.
    c.ellipse_blend(64, 126, 40, 5, water);
    c.outline();
}

void toad(Canvas& c, const Step& st) {
    const Rgba skin{0x6a, 0x7a, 0x3a, 255}, belly{0xc8, 0xc0, 0x80, 255},
        wart{0x4a, 0x58, 0x28, 255};
    int squat = I(st.c() * 3.0f), stretch = 0, tuck = 0;
    if (st.motion == Motion::Jump) {
        // The jump is read as three parts of three frames. Crouching gives a squat of 4, 9, 14; in
        // the air the stretch is 16, 10, 4 while the feet tuck up by 0, 6, 12; landing gives a
        // squat of 14, 8, 2. A frame past the ninth would match no part and keep the resting pose.
        const uint32_t part = st.k / 3, sub = st.k % 3;
        if (part == 0) squat = 4 + static_cast<int>(sub) * 5;     // crouching lower
        if (part == 1) stretch = 16 - static_cast<int>(sub) * 6;  // legs out, then tucked
        if (part == 1) tuck = static_cast<int>(sub) * 6;
        if (part == 2) squat = 14 - static_cast<int>(sub) * 6;  // the landing's squash
    } else if (st.motion == Motion::Walk) {
        stretch = std::max(0, I(st.s() * 10.0f));
    }
    // The squat lowers the centre and is taken off the body's radius too, so the belly stays where
    // it is: from the side it ends at 100 + squat + 24 - squat = 124. A stretch lifts the body by
    // half its amount.
    const int cy = 100 + squat - stretch / 2;
    if (st.facing == SIDE) {
        thick(c, 40, cy + 14, 24 - stretch, 128 - tuck, 7, skin);  // the big hind leg
        thick(c, 84, cy + 16, 92, 128, 5, skin);
        c.ellipse(64, cy, 38, 24 - squat, skin);
        c.ellipse(70, cy + 10, 24, 10, belly);
        c.ellipse(88, cy - 16, 9, 9, skin);
        c.ellipse(90, cy - 17, 5, 5, pal::GOLD1);
        c.ellipse(91, cy - 17, 2, 3, BLACK);
        c.line(80, cy + 2, 102, cy - 2, BLACK);
    } else {
        for (const int side : {-1, 1}) {
            c.ellipse(64 + side * (38 + stretch / 2), 124 - tuck, 14, 7, skin);
            c.ellipse(64 + side * 16, 126, 8, 4, skin);
        }
        c.ellipse(64, cy, 42, 28 - squat, skin);
        if (st.facing == FRONT) {
            c.ellipse(64, cy + 12, 28, 12, belly);
            for (const int side : {-1, 1}) {
                c.ellipse(64 + side * 22, cy - 22, 10, 10, skin);
                c.ellipse(64 + side * 22, cy - 23, 6, 6, pal::GOLD1);
                c.ellipse(64 + side * 22, cy - 23, 2, 4, BLACK);
            }
            thick(c, 40, cy + 2, 88, cy + 2, 2, BLACK);  // the wide mouth
        } else {
            for (int w = 0; w < 5; ++w)
                c.ellipse(44 + (w * 37) % 42, cy - 14 + (w * 13) % 24, 4, 3, wart);
        }
    }
    finish(c);
}

void fake_crate(Canvas& c, const Step& st) {
    const bool rest = st.motion == Motion::Sleep, wake = st.motion == Motion::Wake;
    const int base = 130;
    // How far the box stands off the ground: nothing while asleep, 2 pixels more each waking
    // frame, and 8 to 12 when walking. Lid and bottom both move by it, so the box keeps its
    // height.
    const int lift = rest ? 0 : wake ? static_cast<int>(st.k) * 2 : 8 + I(std::abs(st.s()) * 4.0f);
    // Breathing lowers only the lid, by 0, 1 and 2 pixels, so the sleeping box gets a little
    // shorter while its bottom stays still.
    const int squash = rest ? static_cast<int>(st.k % 3) : 0;
    if (!rest) {  // little legs under the lid's weight
        // The waking legs grow at the same rate as the box rises. At the first waking frame the
        // length is 0, and seen from the front or behind the legs are then left out, or their feet
        // would already stick out.
        const int len = wake ? static_cast<int>(st.k) * 2 : 12;
        if (st.facing == SIDE)
            side_legs(c, 34, 94, base - lift - 6, base, 2, st.ph(), pal::WOOD0, 6);
        else if (len > 0)
            front_legs(c, 64, base, 26, len, 8, st.s(), pal::WOOD0);
    }
    const int top = 30 + squash - lift, bottom = base - lift - 4;
    c.rect(16, top, 96, bottom - top, pal::WOOD1);
    c.rect(16, top, 96, 14, pal::WOOD2);
    for (int y = top + 20; y < bottom; y += 18) c.rect(16, y, 96, 2, pal::WOOD0);
    c.frame(16, top, 96, bottom - top, pal::WOOD0);
    if (st.facing == BACK) {
        thick(c, 22, top + 18, 106, bottom - 4, 3, pal::WOOD0);
        finish(c);
        return;
    }
    // Between the planks, its eyes: shut at rest (a slit that breathes), opening on waking.
    const int ex = st.facing == SIDE ? 84 : 64, ey = top + 44;
    // Half the height of the dark slot, which is 2 + 2 * open rows: 2 at rest, 4 at the first
    // waking frame, 14 when fully awake. The iris appears only once open is above 1, so from the
    // second waking frame on, and is capped at 4.
    const int open = rest ? 0 : wake ? static_cast<int>(st.k) + 1 : 6;
    for (const int side : {-1, 1}) {
        const int x = ex + side * 16;
        c.rect(x - 9, ey - 1 - open, 18, 2 + 2 * open, BLACK);
        if (open > 1) c.ellipse(x, ey, 3, std::min(open, 4), pal::GOLD1);
    }
    if (rest) c.rect(ex - 26, ey + 3 + squash, 52, 1, shade(pal::WOOD0, 10));
    if (!rest && !wake) c.rect(ex - 12, ey + 18, 24, 5, BLACK);  // a toothy grin
    if (!rest && !wake)
        for (int t = 0; t < 4; ++t) c.rect(ex - 10 + t * 6, ey + 18, 3, 3, WHITE);
    finish(c);
}

void echo(Canvas& c, const Step& st) {
    // A hollow copy of a miner made of dark air, its outline trembling.
    const Rgba haze{0x6a, 0x7a, 0x9a, 255}, deep{0x3a, 0x44, 0x60, 255};
    // The shake is given to the body, head and arms but not to the legs, so the figure trembles
    // above steady feet. From the side only one arm is drawn, as the other would be behind the
    // body.
    const int base = 130, bob = I(std::abs(st.s()) * 3.0f), shake = I(st.c() * 2.0f);
    if (st.facing == SIDE) {
        side_legs(c, 56, 68, 100, base, 2, st.ph(), deep, 9);
    } else {
        front_legs(c, 64, base, 10, 30, 12, st.s(), deep);
    }
    c.rect(44 + shake, 58 - bob, 40, 46, haze);
    c.ellipse(64 + shake, 42 - bob, 20, 20, haze);
    c.ellipse(64 + shake, 26 - bob, 24, 8, deep);  // the helmet's brim
    if (st.facing != BACK) {
        const int fx = st.facing == SIDE ? 74 : 64;
        c.ellipse(fx - 7 + shake, 42 - bob, 4, 5, deep);
        c.ellipse(fx + 7 + shake, 42 - bob, 4, 5, deep);
    }
    const int arm = I(st.s() * 8.0f);
    for (const int side : {-1, 1})
        if (st.facing != SIDE || side == 1)
            thick(c, 64 + side * 22 + shake, 64 - bob, 64 + side * 28 + shake,
                  96 - bob + arm * side, 6, haze);
    for (int m = 0; m < 3; ++m)  // the wisps it sheds
        c.ellipse(30 + ((static_cast<int>(st.k) * 9 + m * 31) % 70), 20 + m * 30, 2, 2, haze);
    c.outline(deep);
}

// The hound, drawn at the density of its own page (a cell is 64 pixels, the entry 64 x 96):
// a lean cave hound with a long muzzle, long ears hanging by its cheeks, a deep chest over a
// tucked belly, a whip of a tail and a studded collar. It walks on a diagonal gait, gallops
// stretched out with its ears flying and its tongue out, and growls crouched with its hackles
// up and its teeth bared.
void hound(Canvas& c, const Step& st) {
    const Rgba fur{0x7a, 0x44, 0x30, 255},
        far_fur = shade(fur, 12), tan{0xc0, 0x8a, 0x5c, 255}, ear = shade(fur, 9),
        nose{0x2a, 0x20, 0x22, 255}, eye{0xff, 0x8a, 0x1a, 255}, tongue{0xd8, 0x5a, 0x6a, 255},
        collar = pal::IRON, stud = pal::STONE3;
    const bool growl = st.motion == Motion::Warn, run = st.motion == Motion::Fast;
    const float s = st.s(), co = st.c();
    // Taken from the canvas height, so the hound stands on the bottom row. Its x positions are
    // fixed numbers for a width of 64, which is why it must be given a canvas that wide.
    const int base = c.height() - 1;                             // the feet
    const int low = growl ? 5 + static_cast<int>(st.k % 3) : 0;  // crouched, trembling
    // Teeth bared under the lip, four fangs.
    const auto teeth = [&](int x, int y, int w) {
        c.rect(x, y, w, 2, WHITE);
        // Spreads the fangs over the given width in whole pixels: for a width of 7 they come at
        // offsets 1, 2, 4 and 6, one row below the strip of teeth.
        for (int t = 0; t < 4; ++t) c.set(x + t * w / 4 + 1, y + 2, WHITE);
    };
    if (st.facing == SIDE) {
        // A walk lifts one diagonal pair while the other carries; a gallop gathers all four legs
        // under the body and flings them out, the body rising between the strides.
        const int bob = run ? -I(std::abs(co) * 4.0f) : I(std::abs(s) * 1.5f);
        const int y = base - 34 + low + bob;  // the line of the back
        const float reach = run ? 11.0f : 6.0f;
        struct Leg {
            int hip;
            float phase;
            bool near;
        };
        // Far legs come first so the near ones are painted over them. At a walk the far front leg
        // shares its phase with the near hind leg, and the other two are half a loop away, which
        // makes the diagonal gait. At a gallop the two front legs are only 0.08 apart and the two
        // hind legs 0.07, so each pair moves almost as one.
        const Leg legs[4] = {{43, run ? 0.0f : 0.0f, false},
                             {16, run ? 0.45f : 0.5f, false},
                             {40, run ? 0.08f : 0.5f, true},
                             {19, run ? 0.52f : 0.0f, true}};
        for (const Leg& l : legs) {
            // The hip's place tells which pair a leg belongs to: those at 40 and 43 are front
            // legs, those at 16 and 19 hind legs. Moving a hip across 30 would change how its leg
            // swings and bends.
            const bool front = l.hip > 30;
            const float a = std::sin(TAU * (st.ph() + l.phase));
            // In a gallop the front legs reach forward as the hind legs kick back, and back.
            const int fx = l.hip + I((front ? a : (run ? -a : a)) * reach);
            const int lift =
                std::max(0, I(-std::cos(TAU * (st.ph() + l.phase)) * (run ? 6.0f : 3.0f)));
            const int knee_x = (l.hip + fx) / 2 + (front ? -1 : 3);
            // The knee is halfway between a point 12 below the back line and the raised foot, so
            // it follows both the bob and the lift. With y = 61, base = 95 and a lift of 3 it is
            // at 82. The hind knee is pushed 3 pixels forward and the front one 1 back.
            const int knee_y = y + 12 + (base - lift - y - 12) / 2;
            const Rgba col = l.near ? fur : far_fur;
            thick(c, l.hip, y + 8, knee_x, knee_y, front ? 4 : 5, col);
            thick(c, knee_x, knee_y, fx, base - lift, 3, col);
            c.rect(fx - 1, base - lift - 1, 5, 2, l.near ? tan : shade(tan, 12));  // the paw
        }
        // The tail: up and waving at a walk, straight out behind at a gallop, low in a growl.
        const int wag = I(co * 4.0f);
        if (run)
            thick(c, 10, y + 4, 1, y + 1 + I(s * 2.0f), 2, fur);
        else if (growl)
            thick(c, 10, y + 5, 3, y + 12, 2, fur);
        else {
            thick(c, 10, y + 4, 5, y - 4 + wag, 2, fur);
            thick(c, 5, y - 4 + wag, 4, y - 10 + wag, 2, fur);
        }
        // The body: haunches, a tucked belly, the deep chest.
        c.ellipse(17, y + 7, 9, 8, fur);
        // The body is painted after the legs and so hides their upper ends at the hips.
        c.ellipse(30, y + 5, 14, 5, fur);
        c.ellipse(41, y + 8, 8, 10, fur);
        c.ellipse(46, y + 11, 3, 5, tan);  // the chest
        if (growl)
            for (int h = 0; h < 5; ++h)  // hackles up along the back
                c.triangle(20 + h * 5, y + 1, 22 + h * 5, y - 4, 25 + h * 5, y + 1, shade(fur, 13));
        // Neck and head: carried high at a walk, thrust low and forward in a gallop or growl.
        const int hx = run ? 52 : (growl ? 51 : 49);
        // Skull, muzzle, eye, ear and collar are all placed from hx and hy. The head is about 9
        // above the back line at a walk, 2 below it at a gallop and 4 below it in a growl, where
        // the crouch has already lowered the line itself.
        const int hy = run ? y + 2 : (growl ? y + 4 : y - 9 + I(s * 1.0f));
        thick(c, 42, y + 4, hx - 2, hy + 3, 8, fur);
        c.ellipse(hx, hy, 7, 6, fur);          // the skull
        c.ellipse(hx + 7, hy + 3, 6, 3, tan);  // the long muzzle
        c.rect(hx + 4, hy + 1, 8, 4, tan);
        c.ellipse(hx + 12, hy + 2, 2, 2, nose);
        c.line(hx + 4, hy + 5, hx + 11, hy + 5, shade(tan, 9));  // the mouth
        if (growl) teeth(hx + 5, hy + 5, 7);
        if (run) c.rect(hx + 4, hy + 6, 4, 3 + I(std::abs(s) * 2.0f), tongue);
        c.rect(hx + 1, hy - 2, 3, 2, eye);
        // In a growl the front end of the brow drops below the back end, which makes a frown;
        // otherwise it is the higher end.
        c.line(hx, hy - 3, hx + 4, hy - 4 + (growl ? 2 : 0), nose);  // the brow
        // The ear hangs by the cheek; it flies back in a gallop and lies flat in a growl.
        if (run)
            c.triangle(hx - 3, hy - 4, hx + 1, hy - 5, hx - 11, hy - 3 + I(s * 3.0f), ear);
        else if (growl)
            c.triangle(hx - 3, hy - 4, hx + 1, hy - 5, hx - 8, hy + 1, ear);
        else
            c.triangle(hx - 4, hy - 4, hx + 1, hy - 5, hx - 2 + I(co * 1.5f), hy + 7, ear);
        for (int k = 0; k < 3; ++k) c.set(hx - 4 + k * 3, hy + 6, stud);  // the collar
        c.line(hx - 5, hy + 5, hx + 2, hy + 7, collar);
        c.bevel(2);
        c.outline();
        return;
    }
    // From the front or behind: the legs in pairs, the body swaying on them.
    const float sw = run ? s * 1.6f : s;
    // Moves the head, body, legs and tail sideways together. It follows the cosine while the
    // walking legs follow the sine, so the weight shifts a quarter loop out of step with the
    // lifted paws.
    const int sway = I(co * 1.5f);
    const int bob = run ? -I(std::abs(co) * 3.0f) : I(std::abs(s) * 1.5f);
    const int top = base - 52 + low + bob;  // the top of the head
    if (st.facing == FRONT) {
        // Front legs, long and straight, the paws lifting in turn; in a gallop both reach out
        // at the viewer together, shortened, the paws big and raised.
        for (const int side : {-1, 1}) {
            // At a gallop both legs get the same lift, at least 4 and highest at frame 0. At a
            // walk the sign of side makes them take turns, with one paw on the ground.
            const int lift =
                run ? 4 + std::max(0, I((co + 0.3f) * 5.0f)) : std::max(0, I(side * sw * 4.0f));
            const int x = 32 + side * (run ? 7 : 5) + sway;
            // The leg hangs from the shoulders and ends at the lifted paw, so its length is what
            // remains between them: 95 - 43 - 30 = 22 when standing, and less as the paw rises or
            // the body crouches.
            c.rect(x - 2, top + 30, 4, base - lift - top - 30, fur);
            if (run)
                c.ellipse(x, base - lift - 1, 4, 3, tan);
            else
                c.rect(x - 3, base - lift - 2, 6, 3, tan);
        }
        c.ellipse(32 + sway, top + 28, 11, 8, fur);  // shoulders
        c.ellipse(32 + sway, top + 30, 4, 6, tan);   // the chest
        const int hx = 32 + sway + (growl ? 0 : I(s * 1.0f)), hy = top + 8 + (run ? 3 : 0);
        // The collar under the head, studs catching the light.
        c.rect(hx - 9, hy + 12, 19, 3, collar);
        for (int k = 0; k < 4; ++k) c.set(hx - 6 + k * 4, hy + 13, stud);
        // Long ears hanging down by the cheeks, blown out sideways in a gallop.
        for (const int side : {-1, 1}) {
            if (run) {
                const int out = 11 + I((1.0f + co) * 1.0f);
                c.triangle(hx + side * 7, hy - 2, hx + side * out, hy + 10, hx + side * 6, hy + 6,
                           ear);
                continue;
            }
            const int flap = growl ? -2 : 0;
            c.ellipse(hx + side * 10, hy + 6 - flap, 3, 8 - flap / 2, ear);
        }
        // The skull goes over the ears so that their upper ends look tucked in behind it, and the
        // muzzle then goes over the skull because it is nearer to the viewer.
        c.ellipse(hx, hy, 9, 7, fur);       // the skull
        c.rect(hx - 4, hy + 1, 9, 9, tan);  // the muzzle coming at the viewer
        c.ellipse(hx, hy + 10, 4, 2, tan);
        c.ellipse(hx, hy + 7, 3, 2, nose);  // the big nose at its end
        c.line(hx, hy + 9, hx, hy + 10, shade(tan, 8));
        c.line(hx - 3, hy + 11, hx + 3, hy + 11, shade(tan, 8));  // the mouth
        if (growl) teeth(hx - 3, hy + 11, 7);
        if (run) c.rect(hx - 1, hy + 12, 3, 3 + I(std::abs(s) * 2.0f), tongue);
        for (const int side : {-1, 1}) {
            c.rect(hx + side * 6 - 1, hy - 1, 2, 2, eye);
            c.line(hx + side * 4, hy - 3 + (growl ? 1 : 0), hx + side * 7, hy - 3, nose);
        }
    } else {
        // Behind: hind legs below their haunches, the rump, the back narrowing away to the
        // shoulders and the head, and the tail held up and wagging.
        // In a gallop both kick out behind together, showing their pads.
        for (const int side : {-1, 1}) {
            // The gallop's cosine has the opposite sign to the front view's, so the hind legs kick
            // highest half a loop after the front legs reach highest.
            const int lift =
                run ? 5 + std::max(0, I((0.3f - co) * 5.0f)) : std::max(0, I(-side * sw * 4.0f));
            const int x = 32 + side * 7 + sway;
            c.rect(x - 2, top + 40, 4, base - lift - top - 40, fur);
            if (run) {
                c.ellipse(x, base - lift, 4, 3, tan);
                c.rect(x - 1, base - lift, 3, 1, nose);
            } else {
                c.rect(x - 3, base - lift - 2, 6, 3, tan);
            }
            c.ellipse(x, top + 38, 5, 6, fur);  // the haunch
        }
        c.ellipse(32 + sway, top + 35, 11, 7, fur);  // the rump
        c.ellipse(32 + sway, top + 25, 8, 7, fur);   // the back, going away
        const int hx = 32 + sway, hy = top + 11 + (run ? 4 : 0);
        for (const int side : {-1, 1}) {
            if (run) {  // blown out sideways in a gallop
                const int out = 10 + I((1.0f - co) * 1.0f);
                c.triangle(hx + side * 6, hy - 3, hx + side * out, hy + 8, hx + side * 5, hy + 5,
                           ear);
                continue;
            }
            c.ellipse(hx + side * 8, hy + 4, 3, 7, ear);
        }
        c.ellipse(hx, hy, 7, 7, fur);  // the back of the head
        c.rect(hx - 7, hy + 7, 15, 2, collar);
        for (int k = 0; k < 3; ++k) c.set(hx - 4 + k * 4, hy + 7, stud);
        // The tail: a whip from the top of the rump, darker than the back it stands against.
        const int wag = I(co * 7.0f);
        const int tx = 32 + sway, ty = top + 31;
        // The end of the tail, set by each branch below and needed after them for the pale tip. A
        // new way of holding the tail has to set both, or the tip would be painted in the canvas's
        // corner.
        int ex = 0, ey = 0;
        if (run) {
            ex = tx + I(s * 3.0f);
            ey = ty - 12;
            thick(c, tx, ty, ex, ey, 3, ear);
        } else if (growl) {
            ex = tx + (st.k % 2 == 0 ? 1 : -1);
            ey = ty + 9;
            thick(c, tx, ty, ex, ey, 3, ear);
        } else {
            ex = tx + wag;
            ey = ty - 16;
            // Two strokes, with the joint moved by half the wag and the end by all of it, so the
            // tail curves: a wag of 7 puts the joint 3 pixels aside and the tip 7.
            thick(c, tx, ty, tx + wag / 2, ty - 9, 3, ear);
            thick(c, tx + wag / 2, ty - 9, ex, ey, 3, ear);
        }
        c.ellipse(ex, ey, 1, 1, tan);  // its pale tip
    }
    c.bevel(2);
    c.outline();
}

void nest(Canvas& c, const Step& st) {
    const Rgba mud{0x6a, 0x50, 0x3a, 255}, web{0xd8, 0xd0, 0xc0, 200}, egg{0xe0, 0xd8, 0xb0, 255};
    const int pulse = I(st.s() * 4.0f);
    c.ellipse(64, 104, 54 + pulse, 28 + pulse / 2, mud);
    c.ellipse(64, 90, 40, 18, shade(mud, 20));
    // The egg whose number matches the frame, counted in fours, is raised by 2 pixels, so a small
    // stir passes from one egg to the next.
    for (int e = 0; e < 4; ++e)  // eggs glistening in its hollow
        c.ellipse(40 + e * 16, 86 + (e % 2) * 4 - (e == static_cast<int>(st.k % 4) ? 2 : 0), 7, 9,
                  egg);
    for (int s = 0; s < 6; ++s) c.line(10 + s * 20, 96 + (s % 2) * 10, 64, 70, web);
    if (st.motion == Motion::Worn || st.motion == Motion::Torn) {
        // Worn has one thin crack; torn has the same crack wider and a second one on the other
        // side. Keeping the first in the same place lets the damage seem to grow from one state to
        // the next.
        const int w = st.motion == Motion::Torn ? 4 : 2;
        thick(c, 30, 96, 52, 118, w, BLACK);
        if (st.motion == Motion::Torn) thick(c, 86, 92, 100, 120, w, BLACK);
        c.ellipse(20 + static_cast<int>(st.k) * 14, 126, 3, 3, shade(mud, 10));  // crumbs
    }
    // The hatching egg rises 3 pixels a frame while its split widens. The eyes wait until k = 3,
    // when the egg is 9 pixels up and open wide enough to hold them.
    if (st.motion == Motion::Spawn) {  // one egg splitting and something crawling out
        const int open = static_cast<int>(st.k) * 3;
        c.ellipse(64, 70 - open, 12 + open / 3, 14, egg);
        c.rect(52, 68 - open, 24, 2 + open / 2, BLACK);
        if (st.k >= 3) eyes(c, 64, 66 - open, 5, 2, pal::RED);
    }
    finish(c);
}

// ---- the trapped miners ---------------------------------------------------------------------

// A miner of 64 x 96 drawn larger into the cell's canvas, feet at its bottom.
void miner_in_cell(Canvas& c, const MinerLook& look, uint32_t frame, uint8_t alpha = 255,
                   bool mirrored = false) {
    // Drawn at its own size first and then enlarged to 90 by 135 by taking the nearest pixel,
    // which keeps hard edges. In a cell of 128 by 136 it starts at x = 19, y = 1.
    Canvas m(64, 96);
    draw_miner(m, look, frame, LAYER_ALL);
    const int w = 90, h = 135, x0 = (c.width() - w) / 2, y0 = c.height() - h;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The last column, 89, reads source column 89 * 64 / 90 = 63 and the last row, 134,
            // reads 95, so the lookup stays inside the small picture. Mirroring only reverses the
            // column before the scaling.
            Rgba p = m.get((mirrored ? w - 1 - x : x) * 64 / w, y * 96 / h);
            if (p.a == 0) continue;
            // Scales the pixel's own opacity, so partly clear pixels stay in proportion: a solid
            // pixel at alpha 110 becomes 110, one of 128 becomes 55.
            p.a = static_cast<uint8_t>(p.a * alpha / 255);
            c.set(x0 + x, y0 + y, p);
        }
}

void captive(Canvas& c, const Step& st) {
    MinerLook look;
    look.outfit = Rgba{0x9a, 0x8a, 0x70, 255};
    look.hat = Rgba{0xd0, 0xa0, 0x30, 255};
    switch (st.motion) {
        case Motion::Walk: {  // standing (two breaths), then walking
            static constexpr uint32_t FRAMES[6] = {0, 4, 8, 10, 12, 14};
            // The miner's frames for the three directions start 16 apart, and the table gives the
            // offset within a direction. The side view at k = 3 is 32 + 10 = 42.
            const uint32_t facing = st.facing == FRONT ? 0 : st.facing == BACK ? 16 : 32;
            look.mood = 2;
            miner_in_cell(c, look, facing + FRAMES[st.k % 6]);
            return;
        }
        case Motion::Stun:
            look.mood = 4;
            // Takes every second frame from 48 on and mirrors the one at k = 1, so the body leans
            // to the other side there.
            miner_in_cell(c, look, 48 + st.k * 2, 255, st.k == 1);  // swaying, dizzy
            return;
        case Motion::Blink:
            look.mood = 5;
            // The first frame is solid and the rest are drawn at alpha 110, so the miner turns
            // ghostly after it.
            miner_in_cell(c, look, 54 + st.k, st.k == 0 ? 255 : 110);
            return;
        case Motion::Wait:  // waving for help
            look.mood = 1;
            miner_in_cell(c, look, 54 + st.k);
            return;
        case Motion::Free:  // getting up off the floor
            look.mood = 2;
            // Counts down by two from 66, which plays the miner's frames backwards: 66, 64, 62 and
            // so on.
            miner_in_cell(c, look, 66 - st.k * 2);
            return;
        // Every motion not named above ends here. The bubble grows 6 pixels a frame in width and 3
        // in height, and the mark's stroke gets longer upwards with it while the dot stays in
        // place.
        default: {  // the call for help
            const int grow = static_cast<int>(st.k) * 6;
            c.ellipse(64, 60, 40 + grow, 34 + grow / 2, WHITE);
            c.triangle(50, 84 + grow / 2, 70, 86 + grow / 2, 56, 110, WHITE);
            c.rect(60, 38 - grow / 3, 8, 28 + grow / 3, pal::RED);
            c.rect(60, 72, 8, 8, pal::RED);
            c.outline();
            return;
        }
    }
}

}  // namespace

namespace {

// Declared ahead because paint_cast calls it and its body comes after. Both unnamed namespace
// blocks are the same namespace within this source, so the two match.
void paint_step(Canvas& c, const CastRun* run, const Step& st);

// Every painter draws a cell of 128 x 136 at twice the density; on a page of full density the
// picture is halved into the bottom of the entry, the same size in the world.
void halved_into(Canvas& c, const Canvas& big) {
    const int y0 = c.height() - big.height() / 2;
    for (int y = 0; y < big.height() / 2; ++y)
        for (int x = 0; x < big.width() / 2 && x < c.width(); ++x) {
            Rgba pick{0, 0, 0, 0};
            // Takes the first of the four source pixels that is at least half opaque and not of
            // the outline's colour, and doesn't average them, so the colours stay clean and the
            // old two-density outline isn't carried over. If none fits, the pixel is left
            // untouched. A rim in another colour, such as the echo's, counts as part of the body.
            for (int k = 0; k < 4 && pick.a < 128; ++k) {
                const Rgba p = big.get(2 * x + k % 2, 2 * y + k / 2);
                if (p.a >= 128 && !(p.r == BLACK.r && p.g == BLACK.g && p.b == BLACK.b)) pick = p;
            }
            if (pick.a > 0) c.set(x, y0 + y, pick);
        }
    // Puts a new outline around the halved picture, in place of the one skipped above, so the rim
    // has its full width on the smaller page.
    c.outline();
}

}  // namespace

// Finds the run that owns the index, works out the frame's step and paints it to suit the canvas:
// the hound on 64 by 96, the others on 128 by 136, then copied, halved or doubled into the entry
// at its bottom centre. Returns false with nothing drawn if no run owns the index, so the caller
// can try another painter.
bool paint_cast(Canvas& c, uint32_t index) {
    const CastRun* run = cast_run(index);
    if (run == nullptr) return false;
    const Step st = step_of(*run, index);
    if (run->foe == Foe::Hound) {
        // Drawn at its own page's density, into the entry or doubled into a larger one.
        if (c.width() == 64) {
            hound(c, st);
            return true;
        }
        Canvas small(64, 96);
        hound(small, st);
        // The doubled hound is 128 by 192, each small pixel becoming a block of two by two. Clear
        // pixels are skipped, so whatever the entry already holds around the figure stays.
        const int x0 = (c.width() - 128) / 2, y0 = c.height() - 192;
        for (int y = 0; y < 192; ++y)
            for (int x = 0; x < 128; ++x)
                if (const Rgba p = small.get(x / 2, y / 2); p.a > 0) c.set(x0 + x, y0 + y, p);
        return true;
    }
    // A canvas of exactly one cell is painted directly. The other sizes need a separate canvas,
    // since the painters use fixed coordinates for this size.
    if (c.width() == 128 && c.height() == 136) {
        paint_step(c, run, st);
        return true;
    }
    Canvas big(128, 136);
    paint_step(big, run, st);
    // Only the width decides: anything narrower than a cell is taken for a page of full density
    // and gets the halved picture, and anything else gets the cell at its own size.
    if (c.width() < 128) {
        halved_into(c, big);
        return true;
    }
    // A larger entry: the cell's picture at its bottom centre.
    const int x0 = (c.width() - big.width()) / 2, y0 = c.height() - big.height();
    for (int y = 0; y < big.height(); ++y)
        for (int x = 0; x < big.width(); ++x)
            if (const Rgba p = big.get(x, y); p.a > 0) c.set(x0 + x, y0 + y, p);
    return true;
}

namespace {

void paint_step(Canvas& c, const CastRun* run, const Step& st) {
    // Sends the step to the kind's painter; the two shards share one and differ by its last
    // argument. There is no default, so a compiler that checks enum switches can point out a new
    // kind without a case. Such a kind would otherwise leave its picture empty.
    switch (run->foe) {
        case Foe::Mole:
            mole(c, st);
            break;
        case Foe::Rat:
            rat(c, st);
            break;
        case Foe::Bat:
            bat(c, st);
            break;
        case Foe::Beetle:
            beetle(c, st);
            break;
        case Foe::Shard:
            shard(c, st, false);
            break;
        case Foe::LittleShard:
            shard(c, st, true);
            break;
        case Foe::Firefly:
            firefly(c, st);
            break;
        case Foe::Eye:
            quartz_eye(c, st);
            break;
        case Foe::Sapper:
            sapper(c, st);
            break;
        case Foe::Cogwheel:
            cogwheel(c, st);
            break;
        case Foe::Slug:
            slug(c, st);
            break;
        case Foe::Termite:
            termite(c, st);
            break;
        case Foe::Spider:
            spider(c, st);
            break;
        case Foe::Brakeman:
            brakeman(c, st);
            break;
        case Foe::Stowaway:
            stowaway(c, st);
            break;
        case Foe::Soul:
            soul(c, st);
            break;
        case Foe::Cable:
            cable(c, st);
            break;
        case Foe::Salamander:
            salamander(c, st);
            break;
        case Foe::Cloud:
            cloud(c, st);
            break;
        case Foe::Eel:
            eel(c, st);
            break;
        case Foe::Toad:
            toad(c, st);
            break;
        case Foe::FakeCrate:
            fake_crate(c, st);
            break;
        case Foe::Echo:
            echo(c, st);
            break;
        case Foe::Hound:  // painted at its own density, above
            break;
        case Foe::Nest:
            nest(c, st);
            break;
        case Foe::Captive:
            captive(c, st);
            break;
    }
}

}  // namespace

}  // namespace dunavrel_tools::atlas
