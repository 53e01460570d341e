// The miner's body, outfit and back piece, frame by frame, and the shading of their shapes.
#include <algorithm>
#include <cstdlib>

#include "tools/atlas/miner_figure.hpp"

namespace dunavrel_tools::atlas::miner {

// The three tones below are derived from the base colour, so a shape needs just one colour: lit
// for the side towards the light, dim for the far side, deep for seams, belts and soles.
Rgba lit(Rgba c) {
    return mix(c, WARM_LIGHT, 5);
}
Rgba dim(Rgba c) {
    return mix(shade(c, 12), COOL_SHADOW, 3);
}
Rgba deep(Rgba c) {
    return mix(shade(c, 9), COOL_SHADOW, 5);
}

// A filled ellipse lit from the upper left. Rows below `bottom` are left out, which cuts the shape
// off flat; a radius of zero or less draws nothing, and that test also guards the divisions below.
void ball(Canvas& c, int cx, int cy, int rx, int ry, Rgba base, int bottom) {
    if (rx <= 0 || ry <= 0) return;
    // The ellipse test is multiplied out to stay in whole numbers. Four radii multiplied together
    // pass 32 bits once both are 216, hence int64_t.
    const int64_t rr = int64_t{rx} * rx * ry * ry;
    for (int j = -ry; j <= std::min(ry, bottom - cy); ++j)
        for (int i = -rx; i <= rx; ++i) {
            const int64_t d = int64_t{i} * i * ry * ry + int64_t{j} * j * rx * rx;
            if (d > rr) continue;
            // Example with both radii 8: the pixel (-6, -3) gives -12 - 6 = -18 and is lit. The
            // pixel (7, -3) gives 14 - 6 = 8, too little for shade by itself, but it lies in the
            // outer part of the ellipse (d is 3712 of 4096, above three quarters) and is dimmed as
            // rim.
            const int toward = i * 16 / rx + j * 16 / ry;  // -22 facing the light, +22 away
            Rgba col = base;
            if (toward < -11 && d * 16 > rr * 3)
                col = lit(base);
            else if (toward > 10 || (toward > 0 && d * 16 > rr * 12))
                col = dim(base);
            c.set(cx + i, cy + j, col);
        }
}

// A block with a lit left band, a dim right band and a dim bottom row. The bands are a fifth of
// the width, at least one pixel: a box 12 wide gets bands of 2.
void box(Canvas& c, int x, int y, int w, int h, Rgba base, bool rounded) {
    if (w <= 0 || h <= 0) return;
    c.rect(x, y, w, h, base);
    const int band = std::max(1, w / 5);
    c.rect(x, y, band, h, lit(base));
    c.rect(x + w - band, y, band, h, dim(base));
    // Starts after the left band, so the lit edge runs down to the last row.
    c.rect(x + band, y + h - 1, w - band, 1, dim(base));
    // The corners are cleared last because the bands have just painted them. Boxes of 4 pixels or
    // less either way keep their corners, as they would lose too much of their shape.
    if (rounded && w > 4 && h > 4) {
        c.set(x, y, CLEAR);
        c.set(x + w - 1, y, CLEAR);
        c.set(x, y + h - 1, CLEAR);
        c.set(x + w - 1, y + h - 1, CLEAR);
    }
}

// Stamps a square of side w at each step along the line, both ends included. Later stamps cover
// part of earlier ones, so swapping the ends changes which shaded pixels stay visible.
void limb(Canvas& c, int x0, int y0, int x1, int y1, int w, Rgba base) {
    // One step for each pixel of the longer axis leaves no gaps. The minimum of 1 avoids dividing
    // by zero when both ends are the same point.
    const int n = std::max({std::abs(x1 - x0), std::abs(y1 - y0), 1});
    for (int k = 0; k <= n; ++k) {
        const int x = x0 + (x1 - x0) * k / n, y = y0 + (y1 - y0) * k / n;
        c.rect(x - w / 2, y - w / 2, w, w, base);
        c.set(x - w / 2, y - w / 2, lit(base));
        c.set(x + (w - 1) / 2, y + (w - 1) / 2, dim(base));
    }
}

namespace {

// The stride over the eight frames of a walk. The sign tells which leg leads or lifts, and the two
// halves mirror each other, so the cycle closes without a jump.
constexpr int WALK_STEP[8] = {0, 2, 3, 2, 0, -2, -3, -2};
// How far the shoulders sink while the miner stands idle: one pixel during the four middle frames.
constexpr int BREATH[8] = {0, 0, 1, 1, 1, 1, 0, 0};

// The body sheet's frames: idle and walking facing down (0-15), up (16-31) and sideways (32-47),
// downed (48-53), cheering (54-59) and going down (60-67).
}  // namespace

// Turns a frame number into the places of all the limbs, which the body, outfit and back piece
// then share, so the layers fit together. Frame 42, for instance, faces 42 / 16 = 2, sideways; 42
// % 16 = 10 means walking, and phase 2 gives step 3 and dip 1. Frames from 60 on take none of the
// branches and stand still, as draw_miner does the sinking itself.
Figure pose(uint32_t race, uint32_t frame, int w, int h) {
    Figure f;
    f.race = race % 4;
    f.r = &RACE_SHAPES[f.race];
    const RaceShape& r = *f.r;
    f.facing = frame < 48 ? frame / 16 : 0;
    int step = 0, dip = 0, slump = 0;
    if (frame < 48) {
        const uint32_t ph = frame % 8;
        if (frame % 16 >= 8) {
            step = WALK_STEP[ph];
            // The body sinks by a pixel at the widest point of the stride.
            dip = std::abs(step) == 3 ? 1 : 0;
        } else {
            dip = BREATH[ph];
        }
    } else if (frame < 54) {
        slump = 3;
        f.stars = static_cast<int>(frame - 48);
    } else if (frame < 60) {
        const int k = static_cast<int>(frame - 54);
        f.arms_up = true;
        // The hands rise by 0, 2 and 4 pixels in turn, the second one frame ahead of the first, so
        // they wave out of step. The changing sign of `step` lifts the feet by turns.
        f.hands_up[0] = (k % 3) * 2;
        f.hands_up[1] = ((k + 1) % 3) * 2;
        step = k % 2 ? 1 : -1;
    }
    // Heights are worked out from the feet upwards, with the feet two pixels above the lower edge
    // of the canvas. The head reaches three rows below the shoulder line, which hides the join.
    f.cx = w / 2;
    f.feet = h - 2;
    f.hip = f.feet - r.leg_h;
    f.shoulder = f.hip - r.body_h;
    f.head_cy = f.shoulder - r.head_ry + 3;
    // Downed, the miner sags at the knees under a head that stays in place.
    f.hip += slump;
    const int cx = f.cx;
    // The dip and slump move the top of the torso but not f.shoulder, so the head, set from
    // f.shoulder, does not bob with the breath.
    const int top = f.shoulder + dip + slump;
    if (f.side()) {
        // The two extra rows let the torso overlap the tops of the legs, so no gap shows at the
        // hip.
        f.torso = {cx - r.side_w / 2, top, r.side_w, f.hip - top + 2};
        // Seen from the side, the stride is twice as long as seen from the front.
        const int lw = r.leg_w, stride = 2 * step;
        // The miner faces right here. With step 3 the legs stand 6 pixels behind and ahead of the
        // centre, and the leg that is ahead ends 2 pixels higher, as if lifted. The arms below
        // move 3 pixels the other way from the leg with the same number.
        f.legs[0] = {cx - lw / 2 - stride, f.hip, lw, f.feet - f.hip - (step < 0 ? 2 : 0)};
        f.legs[1] = {cx - lw / 2 + stride, f.hip, lw, f.feet - f.hip - (step > 0 ? 2 : 0)};
        // The arm is shorter by as much as the shoulder sank, so the hands of a downed miner stay
        // at the same height.
        const int ah = r.arm_h - slump;
        f.arms[0] = {cx - r.arm_w / 2 + step, top + 2, r.arm_w, ah};
        f.arms[1] = {cx - r.arm_w / 2 - step, top + 2, r.arm_w, ah};
    } else {
        f.torso = {cx - r.body_w / 2, top, r.body_w, f.hip - top + 2};
        const int lw = r.leg_w, gap = r.leg_gap;
        const int lift_l = std::max(step, 0), lift_r = std::max(-step, 0);
        // Halving the gap down on one side and up on the other keeps its full width when it is
        // odd: a gap of 3 leaves 1 pixel left of the centre and 2 from the centre on.
        f.legs[0] = {cx - gap / 2 - lw, f.hip, lw, f.feet - f.hip - lift_l};
        f.legs[1] = {cx + (gap + 1) / 2, f.hip, lw, f.feet - f.hip - lift_r};
        const int ah = r.arm_h - slump;
        // Each arm overlaps the torso by one column. A slump moves both arms outwards by that
        // much, opening a gap between arm and body.
        f.arms[0] = {f.torso.x - r.arm_w + 1 - slump, top + 2 + step / 2, r.arm_w, ah};
        f.arms[1] = {f.torso.x + f.torso.w - 1 + slump, top + 2 - step / 2, r.arm_w, ah};
    }
    return f;
}

namespace {

// ---- body -----------------------------------------------------------------------------------

void hand(Canvas& c, const Figure& f, int x, int y) {
    const Rgba skin = f.r->skin;
    if (f.race == RACE_ESQUELETO) {  // three finger bones
        c.rect(x - 2, y, 5, 2, skin);
        for (int k = -2; k <= 2; k += 2) c.rect(x + k, y + 2, 1, 2, dim(skin));
        return;
    }
    // The fist is sized from the arm, so it comes out wider than the arm it ends: an arm 6 wide
    // gets a ball of radius 4, 9 pixels across.
    const int s = f.r->arm_w / 2 + 1;
    ball(c, x, y + 1, s, s, skin);
}

// `which` picks the side and the hand height for a raised arm; `far` darkens the skin of the arm
// behind the body. Raised arms take just their starting point from the limb and ignore its height.
void arm(Canvas& c, const Figure& f, const Limb& a, int which, bool far) {
    const RaceShape& r = *f.r;
    const Rgba skin = far ? dim(r.skin) : r.skin;
    if (f.arms_up && !f.side()) {
        // Raised out and up beside the head, waving.
        // The goblin's fists stay below its ears.
        const bool goblin = f.race == RACE_GOBLIN;
        const int dir = which == 0 ? -1 : 1;
        // The arm starts at the edge of the limb nearest the torso, so it stays joined to the
        // shoulder when it swings out.
        const int sx = which == 0 ? a.x + a.w - 1 : a.x;
        // A torso 24 wide with arms 7 wide reaches 12 + 7 + 4 = 23 pixels; broader miners stop at
        // 26.
        const int reach = goblin ? 25 : std::min(r.body_w / 2 + r.arm_w + 4, 26);
        const int hx = f.cx + dir * reach;
        const int hy = f.shoulder - (goblin ? 2 : r.arm_h / 2) - f.hands_up[which];
        const int thick = f.race == RACE_ESQUELETO ? 3 : std::min(r.arm_w, 7);
        limb(c, sx, a.y + 2, hx, hy, thick, skin);
        if (f.race == RACE_ESQUELETO) ball(c, (sx + hx) / 2, (a.y + 2 + hy) / 2, 2, 2, skin);
        ball(c, hx, hy - 2, r.arm_w / 2 + 1, r.arm_w / 2 + 1, skin);
        return;
    }
    if (f.race == RACE_ESQUELETO) {  // two bones and an elbow
        box(c, a.x, a.y, a.w, a.h, skin);
        ball(c, a.x + a.w / 2, a.y + a.h / 2, 2, 2, skin);
        hand(c, f, a.x + a.w / 2, a.y + a.h);
        return;
    }
    box(c, a.x, a.y, a.w, a.h, skin, true);
    hand(c, f, a.x + a.w / 2, a.y + a.h - 1);
}

void leg(Canvas& c, const Figure& f, const Limb& l, bool far) {
    const Rgba skin = far ? dim(f.r->skin) : f.r->skin;
    box(c, l.x, l.y, l.w, l.h, skin);
    if (f.race == RACE_ESQUELETO) {  // knee and a bony foot
        ball(c, l.x + l.w / 2, l.y + l.h / 2, 3, 2, skin);
        // Seen from the side the foot starts at the shin and sticks out 4 pixels ahead; from the
        // front or back it is one pixel wider on both sides.
        const int fx = f.side() ? l.x : l.x - 1;
        c.rect(fx, l.y + l.h - 3, f.side() ? l.w + 4 : l.w + 2, 3, skin);
        c.rect(fx, l.y + l.h - 1, f.side() ? l.w + 4 : l.w + 2, 1, dim(skin));
    }
}

void ribcage(Canvas& c, const Figure& f) {
    const Limb& t = f.torso;
    const Rgba bone = f.r->skin;
    const int spine_x = f.side() ? t.x + 2 : f.cx - 2;
    // The spine goes first, in the dim tone, so the ribs and collarbones painted after it stand
    // out in front.
    box(c, spine_x, t.y, 4, t.h, dim(bone));
    for (int y = t.y + 2; y < t.y + t.h; y += 3) c.rect(spine_x, y, 4, 1, deep(bone));
    c.rect(t.x, t.y, t.w, 3, lit(bone));  // collarbones
    c.rect(t.x, t.y + 2, t.w, 1, bone);
    if (f.up()) {  // shoulder blades
        ball(c, t.x + 6, t.y + 6, 4, 4, bone);
        ball(c, t.x + t.w - 7, t.y + 6, 4, 4, bone);
    } else {
        for (int k = 0; k < 4; ++k) {
            // The two lower pairs of ribs are one pixel shorter at the outer ends. For a torso 20
            // wide, the top pair covers cx-8 to cx-2 and cx+1 to cx+7, and the bottom pair starts
            // at cx-7 and ends at cx+6; the gap in the middle shows the spine.
            const int y = t.y + 5 + k * 4, inset = k / 2;
            if (f.side()) {
                box(c, t.x + 1, y, t.w - 3 - k, 2, bone);
            } else {
                box(c, t.x + 2 + inset, y, t.w / 2 - 3 - inset, 2, bone);
                box(c, f.cx + 1, y, t.w / 2 - 3 - inset, 2, bone);
            }
        }
    }
    // The pelvis.
    ball(c, f.cx, f.hip, f.side() ? 6 : t.w / 2 - 4, 4, bone);
    if (!f.side()) {
        c.rect(f.cx - 5, f.hip, 2, 2, SOCKET);
        c.rect(f.cx + 4, f.hip, 2, 2, SOCKET);
    }
}

// Draws the parts of the head that belong to the body layer. Within each race, what lies behind is
// painted first, and details for the front, side and back are chosen by the facing. Sideways heads
// look right, so noses and jaws are shifted to higher x.
void head(Canvas& c, const Figure& f) {
    const RaceShape& r = *f.r;
    const int cx = f.cx, cy = f.head_cy;
    const Rgba skin = r.skin;
    switch (f.race) {
        case RACE_GOBLIN: {
            // Long ears pointing out and up, drawn behind the head.
            const int reach = r.head_rx + 15;
            const auto ear = [&](int dir) {
                const int base = cx + dir * (r.head_rx - 4);
                c.triangle(base, cy - 5, base, cy + 4, cx + dir * reach, cy - 11, skin);
                c.triangle(base, cy - 2, base, cy + 2, cx + dir * (reach - 5), cy - 8, dim(skin));
                c.line(base, cy - 5, cx + dir * reach, cy - 11, lit(skin));
            };
            // Only the ear at the back of the head is drawn from the side; the other would cover
            // the face.
            if (f.side()) {
                ear(-1);
            } else {
                ear(-1);
                ear(1);
            }
            ball(c, cx, cy, r.head_rx, r.head_ry, skin);
            if (f.side()) {  // the long nose points ahead
                c.triangle(cx + r.head_rx - 3, cy, cx + r.head_rx - 3, cy + 5, cx + r.head_rx + 7,
                           cy + 6, skin);
                c.line(cx + r.head_rx - 3, cy + 5, cx + r.head_rx + 7, cy + 6, dim(skin));
            } else if (!f.up()) {
                c.triangle(cx - 3, cy + 1, cx + 3, cy + 1, cx, cy + 8, dim(skin));
                c.line(cx - 1, cy + 1, cx, cy + 6, lit(skin));
            }
            break;
        }
        case RACE_ANAO: {
            ball(c, cx, cy, r.head_rx, r.head_ry, skin);
            // The beard starts under the nose; the face layer lays the rest over the chest.
            if (f.side()) {
                ball(c, cx + 6, cy + 9, 10, 8, BEARD);
                ball(c, cx + r.head_rx - 1, cy + 2, 4, 3, skin);
            } else if (f.up()) {
                c.rect(cx - r.head_rx + 1, cy + 2, 4, 8, BEARD);
                c.rect(cx + r.head_rx - 4, cy + 2, 4, 8, BEARD);
                ball(c, cx, cy - 2, r.head_rx - 2, r.head_ry - 4, BEARD);  // as red as the beard
            } else {
                c.rect(cx - r.head_rx, cy - 2, 5, 10, BEARD);
                c.rect(cx + r.head_rx - 4, cy - 2, 5, 10, BEARD);
                ball(c, cx, cy + 10, r.head_rx - 1, 9, BEARD);
                ball(c, cx, cy + 3, 4, 3, skin);  // the nose
            }
            break;
        }
        case RACE_ESQUELETO: {
            const int sx = f.side() ? cx + 1 : cx;
            ball(c, sx, cy, r.head_rx, r.head_ry, skin);
            if (f.up()) {
                c.line(sx - 3, cy - 10, sx + 1, cy - 4, dim(skin));  // an old crack
                c.line(sx + 1, cy - 4, sx - 1, cy + 1, dim(skin));
                // Leaves the whole switch, so the back of the skull gets no jaw, sockets or teeth.
                break;
            }
            if (f.side()) {
                ball(c, sx + 6, cy + 10, 8, 4, skin);  // the jaw
                ball(c, sx + 7, cy, 4, 4, SOCKET);
                c.rect(sx + 13, cy + 4, 2, 3, SOCKET);
                for (int k = 0; k < 4; ++k) c.rect(sx + 6 + 2 * k, cy + 9, 1, 3, SOCKET);
            } else {
                ball(c, cx, cy + 10, 10, 5, skin);
                ball(c, cx - 6, cy, 4, 4, SOCKET);
                ball(c, cx + 6, cy, 4, 4, SOCKET);
                c.triangle(cx - 2, cy + 7, cx + 2, cy + 7, cx, cy + 4, SOCKET);
                c.rect(cx - 7, cy + 10, 15, 1, SOCKET);
                for (int k = -6; k <= 6; k += 3) c.rect(cx + k, cy + 9, 1, 4, SOCKET);
            }
            break;
        }
        default: {
            // The ears go under the head, which then covers their inner halves.
            if (!f.side()) {
                ball(c, cx - r.head_rx, cy + 2, 3, 4, skin);
                ball(c, cx + r.head_rx, cy + 2, 3, 4, skin);
            }
            if (f.up()) {
                ball(c, cx, cy, r.head_rx, r.head_ry, skin);
                ball(c, cx, cy - 1, r.head_rx - 1, r.head_ry - 3, HAIR);
            } else if (f.side()) {
                // Hair over the back of the head, the face turned ahead.
                ball(c, cx, cy, r.head_rx, r.head_ry, HAIR);
                // The skin is smaller and moved 3 pixels ahead, so the hair painted before it
                // remains as a crescent at the back and top.
                ball(c, cx + 3, cy + 1, r.head_rx - 3, r.head_ry - 2, skin);
                c.ellipse(cx + 4, cy + 2, r.head_rx - 6, r.head_ry - 5,
                          skin);                      // light on the rim only
                ball(c, cx - 2, cy + 2, 3, 4, skin);  // the ear
                ball(c, cx + r.head_rx, cy + 3, 2, 2, skin);
            } else {
                ball(c, cx, cy, r.head_rx, r.head_ry, skin);
                c.rect(cx - r.head_rx + 1, cy - 7, 4, 7, HAIR);
                c.rect(cx + r.head_rx - 4, cy - 7, 4, 7, HAIR);
                c.rect(cx - 1, cy + 4, 2, 2, dim(skin));
            }
            break;
        }
    }
}

void stars(Canvas& c, const Figure& f) {
    const int top = f.head_cy - f.r->head_ry - 10;
    for (int k = 0; k < 3; ++k) {
        // Three stars on a flat orbit, a sixth of a turn apart each frame.
        constexpr int ORBIT_X[6] = {0, 10, 10, 0, -10, -10};
        constexpr int ORBIT_Y[6] = {-3, -2, 2, 3, 2, -2};
        // The stars are two places apart on six, a third of a turn. On frame 49 f.stars is 1,
        // which puts them at places 1, 3 and 5.
        const int p = (f.stars + 2 * k) % 6;
        // The orbit widens with the head: for a head_rx of 13, the table's 10 becomes 10 * 15 / 10
        // = 15 pixels.
        const int x = f.cx + ORBIT_X[p] * (f.r->head_rx + 2) / 10, y = top + ORBIT_Y[p];
        c.rect(x - 2, y, 5, 1, pal::GOLD1);
        c.rect(x, y - 2, 1, 5, pal::GOLD1);
        c.set(x, y, WHITE);
    }
}

}  // namespace

// Paints from back to front. Sideways, that is the far arm, both legs, the torso and the near arm,
// so the body hides what is behind it. The head comes after the arms and covers the top of the
// torso, and the stars come last.
void draw_body(Canvas& c, const Figure& f) {
    const bool bones = f.race == RACE_ESQUELETO;
    if (f.side()) {
        arm(c, f, f.arms[0], 0, true);
        leg(c, f, f.legs[0], true);
        leg(c, f, f.legs[1], false);
    } else {
        leg(c, f, f.legs[0], false);
        leg(c, f, f.legs[1], false);
    }
    if (bones) {
        ribcage(c, f);
    } else {
        const Limb& t = f.torso;
        box(c, t.x, t.y, t.w, t.h, f.r->skin, true);
        if (f.race == RACE_ANAO && !f.up())  // the belly
            ball(c, f.side() ? t.x + t.w - 4 : f.cx, f.hip - 6, f.side() ? 7 : t.w / 2 - 4, 8,
                 f.r->skin);
    }
    // Skeletons have no flesh between skull and ribs, so a short bone joins them. It begins one
    // row below the shoulder line and goes under the skull, which is drawn later.
    if (bones) box(c, f.cx - 2, f.head_cy + f.r->head_ry - 2, 4, 6, f.r->skin);  // the neck
    if (f.side()) {
        arm(c, f, f.arms[1], 1, false);
    } else {
        arm(c, f, f.arms[0], 0, false);
        arm(c, f, f.arms[1], 1, false);
    }
    head(c, f);
    if (f.stars >= 0) stars(c, f);
}

// ---- outfit ---------------------------------------------------------------------------------

namespace {

void boots(Canvas& c, const Figure& f, Rgba o, int height) {
    const Rgba boot = mix(pal::WOOD0, o, 3);
    for (int k = 0; k < 2; ++k) {
        const Limb& l = f.legs[k];
        // Measured from the lower end of the leg, so the boot rises with a lifted foot.
        const int y = l.y + l.h - height;
        if (f.side())
            box(c, l.x - 1, y, l.w + 4, height, k == 0 ? dim(boot) : boot);
        else
            box(c, l.x - 1, y, l.w + 2, height, boot);
        c.rect(f.side() ? l.x - 1 : l.x - 1, y + height - 1, f.side() ? l.w + 4 : l.w + 2, 1,
               deep(boot));
    }
}

// A ragged hem: teeth hanging below the line `y`.
void ragged(Canvas& c, int x, int y, int w, Rgba col, uint32_t seed) {
    for (int i = 0; i < w; i += 4) {
        // Teeth are 2 to 4 pixels long. The hash takes the offset inside the hem and not the place
        // on the canvas, so moving the body does not by itself change the pattern.
        const int len = 2 + static_cast<int>(hash3(seed, i, 5) % 3);
        // The right corner is held inside the hem: at a width of 10, the last tooth starts at 8
        // and ends at 9 instead of 11.
        c.triangle(x + i, y, x + std::min(i + 3, w - 1), y, x + i + 1, y + len, col);
    }
}

}  // namespace

// Dresses the figure from the same limbs as draw_body, so any change to the proportions in pose
// moves the clothes as well. Boots are painted first in the races that wear them, then the
// garments, then belts and buckles on top.
void draw_outfit(Canvas& c, const Figure& f, Rgba o) {
    const Limb& t = f.torso;
    const Rgba belt = deep(o), dark = dim(o);
    switch (f.race) {
        case RACE_GOBLIN: {
            // A ragged tunic over the hips, a rope belt, foot wraps.
            boots(c, f, o, 3);
            box(c, t.x - 1, t.y + 4, t.w + 2, t.h - 1, o, true);
            if (f.side())
                box(c, t.x + 2, t.y, 5, 5, o);
            else  // over one shoulder, the other bare
                c.triangle(t.x - 1, t.y + 5, t.x + 5, t.y - 1, t.x + 9, t.y + 5, o);
            // The tunic's last row is t.y + t.h + 2, so the teeth begin right below it.
            ragged(c, t.x - 1, t.y + t.h + 3, t.w + 2, o, 3);
            c.rect(t.x - 1, f.hip - 3, t.w + 2, 2, pal::WOOD2);
            if (!f.side() && !f.up()) {
                c.rect(f.cx - 4, t.y + 5, 3, 3, dark);  // a patch
                c.frame(f.cx - 5, t.y + 4, 5, 5, belt);
            }
            break;
        }
        case RACE_ANAO: {
            // A long tunic with sleeves, a wide belt with its big buckle, heavy boots.
            boots(c, f, o, 5);
            for (int k = 0; k < 2; ++k) {
                const Limb& l = f.legs[k];
                // The trousers stop 5 rows short of the foot, the height given to the boots above;
                // change the two numbers together or the cloth covers the boots.
                box(c, l.x, l.y, l.w, l.h - 5, f.side() && k == 0 ? dim(dark) : dark);
            }
            box(c, t.x - 1, t.y + 1, t.w + 2, t.h + 3, o, true);
            // Sleeves follow f.arms, which does not describe raised arms, so a cheering miner gets
            // none. Sideways the loop starts at 1, the near arm, since the sleeve of the far arm
            // would be painted in front of the tunic.
            if (!f.up() && !f.arms_up)
                for (int k = f.side() ? 1 : 0; k < 2; ++k) {
                    const Limb& a = f.arms[k];
                    box(c, a.x - 1, a.y - 1, a.w + 2, a.h / 2, o);
                }
            c.rect(t.x - 1, f.hip - 4, t.w + 2, 4, belt);
            box(c, f.side() ? t.x + t.w - 8 : f.cx - 4, f.hip - 5, 8, 6, pal::GOLD0);
            break;
        }
        case RACE_ESQUELETO: {
            // An open vest that shows the ribs, ragged shorts, a belt.
            const int panel = f.side() ? t.w / 2 : t.w / 3;
            box(c, t.x - 1, f.hip - 2, t.w + 2, 7, o);
            ragged(c, t.x - 1, f.hip + 5, t.w + 2, o, 7);
            c.rect(t.x - 1, f.hip - 3, t.w + 2, 2, belt);
            if (f.up()) {
                box(c, t.x - 1, t.y + 1, t.w + 2, t.h - 4, o, true);
                c.rect(f.cx - 1, t.y + 2, 2, t.h - 6, dark);
            } else if (f.side()) {
                box(c, t.x, t.y + 1, panel, t.h - 4, o);
            } else {
                box(c, t.x - 1, t.y + 1, panel, t.h - 4, o);
                box(c, t.x + t.w + 1 - panel, t.y + 1, panel, t.h - 4, o);
            }
            break;
        }
        default: {
            // Overalls: bib and straps, trousers, boots.
            boots(c, f, o, 4);
            for (int k = 0; k < 2; ++k) {
                const Limb& l = f.legs[k];
                // The 4 rows left free are the boots painted above; the two heights must agree.
                box(c, l.x, l.y, l.w, l.h - 4, f.side() && k == 0 ? dark : o);
            }
            box(c, t.x, t.y + 3, t.w, t.h - 3, o, true);
            c.rect(t.x, f.hip - 2, t.w, 3, belt);
            c.rect(f.side() ? t.x + t.w - 6 : f.cx - 2, f.hip - 2, 4, 3, pal::GOLD0);
            if (f.up()) {  // the straps cross on the back
                c.line(t.x + 4, t.y, t.x + t.w - 5, t.y + 12, belt);
                c.line(t.x + t.w - 5, t.y, t.x + 4, t.y + 12, belt);
            } else if (!f.side()) {
                // The straps mirror each other: on a torso 20 wide they take columns 5 to 7 and 12
                // to 14.
                c.rect(t.x + t.w / 4, t.y, 3, 6, belt);
                c.rect(t.x + t.w * 3 / 4 - 3, t.y, 3, 6, belt);
                box(c, f.cx - 5, t.y + 6, 10, 7, lit(o));  // the bib pocket
                c.rect(f.cx - 5, t.y + 6, 10, 1, belt);
            } else {
                c.rect(t.x + t.w / 2, t.y, 3, 6, belt);
            }
            break;
        }
    }
}

// ---- back piece -----------------------------------------------------------------------------

void draw_back(Canvas& c, const Figure& f) {
    // draw_miner lays this piece under the body except when the miner faces away. From the front,
    // then, just the parts that stick out past the body are seen, and the straps and clasps are
    // drawn for the back view alone.
    const Limb& t = f.torso;
    // Sideways the pack hangs behind the back and reaches two columns into the torso, so no gap
    // opens between them. Otherwise it is 3 pixels narrower than the torso on both sides.
    const int px = f.side() ? t.x - 8 : t.x + 3, pw = f.side() ? 10 : t.w - 6;
    switch (f.race) {
        case RACE_GOBLIN: {  // a sack over one shoulder
            limb(c, t.x + t.w - 4, t.y - 2, t.x + t.w + 4, t.y - 12, 2, pal::WOOD1);
            if (f.up())
                ball(c, f.cx, t.y + t.h / 2, t.w / 2 + 1, t.h / 2 + 2, BURLAP);
            else
                ball(c, f.side() ? t.x - 3 : f.cx + 4, t.y + t.h / 2, f.side() ? 7 : t.w / 2,
                     t.h / 2 + 1, BURLAP);
            c.rect(f.side() ? t.x - 5 : f.cx + 1, t.y - 1, 5, 2, pal::WOOD0);  // tied neck
            break;
        }
        case RACE_ANAO: {  // a frame pack with the pick strapped on
            const int hx = f.side() ? t.x - 4 : t.x + t.w - 6;
            limb(c, hx, t.y + t.h - 2, hx + (f.side() ? -4 : 4), t.y - 14, 3, pal::WOOD1);
            c.triangle(hx - 4, t.y - 12, hx + 12, t.y - 16, hx + 4, t.y - 18, pal::STONE3);
            // Painted after the pick so that it covers the lower handle, which then seems to pass
            // behind the pack.
            box(c, px - 1, t.y + 1, pw + 2, t.h - 2, pal::WOOD1);
            if (f.up()) {
                c.rect(px - 1, t.y + 6, pw + 2, 2, pal::WOOD0);
                c.rect(px - 1, t.y + 14, pw + 2, 2, pal::WOOD0);
            }
            break;
        }
        case RACE_ESQUELETO: {  // a satchel and a shovel
            const int sx = f.side() ? t.x - 2 : t.x + 4;
            limb(c, sx, t.y + t.h, sx - (f.side() ? 4 : 2), t.y - 14, 2, pal::WOOD1);
            // The blade ends on row t.y - 15, where the top of the handle begins. The satchel is
            // painted afterwards and hides part of the handle below.
            box(c, sx - 6 - (f.side() ? 4 : 2), t.y - 24, 9, 10, pal::STONE2, true);
            box(c, px, t.y + 4, pw, t.h - 8, pal::IRON, true);
            if (f.up()) c.rect(px, t.y + 4, pw, 4, shade(pal::IRON, 12));
            break;
        }
        default: {  // a pack with a rolled blanket on top
            box(c, px, t.y + 2, pw, t.h - 4, pal::WOOD1, true);
            box(c, px, t.y, pw, 4, pal::WOOD2);
            // The blanket is wider than the pack: 2 pixels more at the back when seen from the
            // side, and 6 more at both ends otherwise. Its two ties sit 3 pixels in from the ends.
            const int rx = f.side() ? t.x - 10 : t.x - 3, rw = f.side() ? 12 : t.w + 6;
            box(c, rx, t.y - 4, rw, 5, BLANKET, true);
            c.rect(rx + 3, t.y - 4, 1, 5, deep(BLANKET));
            c.rect(rx + rw - 4, t.y - 4, 1, 5, deep(BLANKET));
            if (f.up()) {
                c.rect(px + 2, t.y + 8, pw - 4, 2, pal::WOOD0);
                c.rect(f.cx - 2, t.y + 8, 4, 4, pal::GOLD0);
            }
            break;
        }
    }
}

}  // namespace dunavrel_tools::atlas::miner
