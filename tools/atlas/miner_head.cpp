// The miner's face, mood by mood and race by race, and the hats.
#include "tools/atlas/miner_figure.hpp"

namespace dunavrel_tools::atlas::miner {
namespace {

// ---- face -----------------------------------------------------------------------------------

// A pair of eyes (one sideways) for the human and the dwarf.
void plain_eyes(Canvas& c, const Figure& f, uint32_t mood, int ey, int spread) {
    const Rgba ink = pal::OUTLINE;
    // Sideways only one eye shows, so the loop runs once with k == 0 and the eye sits ahead of the
    // head's centre, towards the right.
    const int n = f.side() ? 1 : 2;
    for (int k = 0; k < n; ++k) {
        const int ex = f.side() ? f.cx + f.r->head_rx / 2 + 3 : f.cx + (k == 0 ? -spread : spread);
        // The step towards the middle of the face, +1 for the left eye and -1 for the right, so
        // one brow formula serves both.
        const int inward = f.side() ? -1 : (k == 0 ? 1 : -1);
        switch (mood) {
            case PLEASED:
            case CHEERING:  // closed arcs
                c.set(ex - 2, ey + 1, ink);
                c.rect(ex - 1, ey, 3, 1, ink);
                c.set(ex + 2, ey + 1, ink);
                break;
            case HURT:  // squeezed shut
                c.line(ex - 2, ey - 2, ex + 2, ey + 2, ink);
                c.line(ex + 2, ey - 2, ex - 2, ey + 2, ink);
                break;
            case DIZZY:
                c.frame(ex - 2, ey - 2, 5, 5, ink);
                c.set(ex, ey, ink);
                break;
            default:
                c.rect(ex - 1, ey - 2, 3, 4, ink);
                // The highlight takes the upper left pixel, in keeping with light from the top
                // left, and must follow the ink that would cover it.
                c.set(ex - 1, ey - 2, WHITE);
                // The brow rises towards the nose: for the left eye it runs from (ex - 2, ey - 4)
                // to (ex + 2, ey - 6), clear of the eye, whose top row is ey - 2.
                if (mood == WORRIED) c.line(ex - 2 * inward, ey - 4, ex + 2 * inward, ey - 6, ink);
                break;
        }
    }
}

void plain_mouth(Canvas& c, uint32_t mood, int mx, int my) {
    const Rgba ink = pal::OUTLINE;
    switch (mood) {
        case WORRIED:
            // A wavy mouth: i % 2 gives the row offsets 0, 1, 0, 1, 0.
            for (int i = 0; i < 5; ++i) c.set(mx - 2 + i, my + (i % 2), ink);
            break;
        case PLEASED:
            c.set(mx - 3, my - 1, ink);
            c.rect(mx - 2, my, 5, 1, ink);
            c.set(mx + 3, my - 1, ink);
            break;
        case HURT:
            c.rect(mx - 3, my - 1, 7, 3, ink);
            c.rect(mx - 2, my, 5, 1, WHITE);
            break;
        case DIZZY:
            c.line(mx - 3, my + 1, mx - 1, my - 1, ink);
            c.line(mx - 1, my - 1, mx + 1, my + 1, ink);
            c.line(mx + 1, my + 1, mx + 3, my - 1, ink);
            break;
        case CHEERING:
            // Three nested rectangles, largest first. The ink covers rows my - 1 to my + 2, the
            // mouth colour the two rows inside it and the tongue the lower of those, which leaves
            // a one-pixel rim all round.
            c.rect(mx - 3, my - 1, 7, 4, ink);
            c.rect(mx - 2, my, 5, 2, MOUTH);
            c.rect(mx - 1, my + 1, 3, 1, TONGUE);
            break;
        case TALKING:
            c.rect(mx - 2, my - 1, 5, 4, ink);
            c.rect(mx - 1, my, 3, 2, MOUTH);
            break;
        default:
            c.rect(mx - 2, my, 4, 1, ink);
            break;
    }
}

void goblin_face(Canvas& c, const Figure& f, uint32_t mood) {
    const Rgba ink = pal::OUTLINE;
    const int cy = f.head_cy, n = f.side() ? 1 : 2;
    for (int k = 0; k < n; ++k) {
        const int ex = f.side() ? f.cx + 8 : f.cx + (k == 0 ? -7 : 7), ey = cy;
        // Closed eyes replace the whole eyeball, so the loop moves on before the rim and the
        // yellow are drawn.
        if (mood == PLEASED || mood == CHEERING) {
            c.rect(ex - 2, ey, 5, 1, ink);
            c.set(ex - 3, ey + 1, ink);
            c.set(ex + 3, ey + 1, ink);
            continue;
        }
        // Big yellow eyes with a dark rim.
        c.ellipse(ex, ey, 4, 3, ink);
        // One pixel smaller in both radii than the ink ellipse beneath it, which leaves the rim
        // visible.
        c.ellipse(ex, ey, 3, 2, GOBLIN_EYE);
        if (mood == HURT) {
            c.line(ex - 2, ey - 1, ex + 2, ey + 1, ink);
            c.line(ex + 2, ey - 1, ex - 2, ey + 1, ink);
        } else if (mood == DIZZY) {
            c.set(ex + (k == 0 ? -1 : 1), ey - 1, ink);
            c.set(ex, ey, ink);
        } else {
            // The pupils shift towards each other in the front view. Sideways the pupil shifts
            // forward instead, which is why this sign differs from `inward` below.
            const int look = f.side() ? 1 : (k == 0 ? 1 : -1);
            c.rect(ex + look, ey - 1, 2, 3, ink);
        }
        if (mood == WORRIED) {
            const int inward = f.side() ? -1 : (k == 0 ? 1 : -1);
            c.line(ex - 3 * inward, ey - 4, ex + 2 * inward, ey - 6, ink);
        }
    }
    // A wide mouth with two fangs.
    const int mx = f.side() ? f.cx + 10 : f.cx, my = cy + 10;
    // Reach of the mouth on each side of its centre column, so its width is 2 * half + 1: 11
    // pixels from the front, 7 sideways.
    const int half = f.side() ? 3 : 5;
    if (mood == CHEERING || mood == HURT || mood == TALKING) {
        c.rect(mx - half, my - 1, 2 * half + 1, 3, ink);
        c.rect(mx - half + 1, my, 2 * half - 1, 1, MOUTH);
    } else if (mood == WORRIED || mood == DIZZY) {
        // The loop starts at a negative i, so the parity comes from i & 1, which is 1 for -5. The
        // remainder -5 % 2 would be -1 and lift that pixel above the line instead of dropping it
        // below.
        for (int i = -half; i <= half; ++i) c.set(mx + i, my + (i & 1), ink);
    } else {
        c.rect(mx - half, my, 2 * half + 1, 1, ink);
        if (mood == PLEASED) {
            c.set(mx - half - 1, my - 1, ink);
            c.set(mx + half + 1, my - 1, ink);
        }
    }
    // The fangs come last because an open mouth has already inked row my + 1, where they begin.
    // Each stands one pixel in from its corner of the mouth, and sideways only the rear one is
    // drawn.
    c.rect(mx - half + 1, my + 1, 1, 2, WHITE);
    if (!f.side()) c.rect(mx + half - 1, my + 1, 1, 2, WHITE);
}

void skull_face(Canvas& c, const Figure& f, uint32_t mood) {
    // The sockets belong to the skull; the face is the glow inside them and the jaw.
    const int cy = f.head_cy, n = f.side() ? 1 : 2;
    const Rgba glow = SOCKET_GLOW;
    for (int k = 0; k < n; ++k) {
        const int ex = f.side() ? f.cx + 8 : f.cx + (k == 0 ? -6 : 6);
        switch (mood) {
            case PLEASED:
            case CHEERING:
                c.rect(ex - 1, cy - 1, 3, 1, glow);
                c.set(ex - 2, cy, glow);
                c.set(ex + 2, cy, glow);
                break;
            case HURT:
                c.line(ex - 2, cy - 2, ex + 2, cy + 2, glow);
                c.line(ex + 2, cy - 2, ex - 2, cy + 2, glow);
                break;
            case DIZZY:
                c.frame(ex - 2, cy - 2, 5, 5, glow);
                c.set(ex, cy, WHITE);
                break;
            case WORRIED:
                c.set(ex, cy + 1, glow);
                // A brow in bone colour, its ends two pixels apart in height. For the left eye it
                // climbs from cy - 4 to cy - 6 towards the nose, and the right eye mirrors it.
                c.line(ex - 4, cy - 4 - (k == 0 ? 0 : 2), ex + 4, cy - 4 - (k == 0 ? 2 : 0),
                       f.r->skin);
                break;
            default:
                c.rect(ex - 1, cy - 1, 2, 2, glow);
                c.set(ex - 1, cy - 1, WHITE);
                break;
        }
    }
    // Both widths are odd, so starting at jx - jw / 2 centres the jaw exactly: 13 wide covers jx -
    // 6 to jx + 6.
    const int jx = f.side() ? f.cx + 8 : f.cx, jw = f.side() ? 7 : 13;
    if (mood == CHEERING || mood == HURT || mood == TALKING) {  // the jaw drops
        // Three dark rows open the gap, two rows of bone hang below it, and the lower of those is
        // repainted darker as the jaw's shaded edge. In the other moods nothing is drawn here and
        // the jaw stays as the layer below has it.
        c.rect(jx - jw / 2, cy + 11, jw, 3, SOCKET);
        c.rect(jx - jw / 2, cy + 14, jw, 2, f.r->skin);
        c.rect(jx - jw / 2, cy + 15, jw, 1, dim(f.r->skin));
    }
}

// The dwarf's beard over the chest, outlined like a layer of its own.
void dwarf_beard(Canvas& c, const Figure& f) {
    const RaceShape& r = *f.r;
    const int cx = f.cx, cy = f.head_cy;
    if (f.side()) {
        ball(c, cx + 6, cy + 11, 10, 10, BEARD);
        // The triangle starts above the ball's lowest row so that the two shapes merge into one
        // pointed beard with no gap in its outline.
        c.triangle(cx - 2, cy + 14, cx + 14, cy + 14, cx + 7, cy + 26, BEARD);
    } else {
        ball(c, cx, cy + 13, r.head_rx - 1, 12, BEARD);
        c.triangle(cx - 10, cy + 18, cx + 10, cy + 18, cx, cy + 30, BEARD);
        // Five strands that draw together towards the tip, since k / 2 halves their distance from
        // the middle: the one starting at cx - 8 ends at cx - 4.
        for (int k = -8; k <= 8; k += 4) c.line(cx + k, cy + 12, cx + k / 2, cy + 24, dim(BEARD));
    }
}

}  // namespace

// Only the sideways view is told apart here; any other facing gets the front view of the face. The
// dwarf is the one race that writes to `solid`, the rest use `marks` alone.
void draw_face(Canvas& solid, Canvas& marks, const Figure& f, uint32_t mood) {
    const int cy = f.head_cy;
    switch (f.race) {
        case RACE_GOBLIN:
            goblin_face(marks, f, mood);
            break;
        case RACE_ANAO: {
            // The beard's ball reaches up past the mouth, so the two need separate canvases: the
            // mouth in `marks` stays readable over the beard and gains no outline.
            dwarf_beard(solid, f);
            const int mx = f.side() ? f.cx + 12 : f.cx, my = cy + 9;
            plain_mouth(marks, mood, mx, my);
            // The moustache sits over the mouth; bushy brows over the eyes.
            const Rgba tache = lit(BEARD);
            if (f.side()) {
                marks.rect(f.cx + 8, cy + 5, 9, 3, tache);
            } else {
                marks.rect(f.cx - 8, cy + 5, 7, 3, tache);
                marks.rect(f.cx + 1, cy + 5, 7, 3, tache);
                marks.rect(f.cx - 9, cy + 7, 2, 2, tache);
                marks.rect(f.cx + 7, cy + 7, 2, 2, tache);
            }
            plain_eyes(marks, f, mood, cy - 1, 6);
            const int n = f.side() ? 1 : 2;
            for (int k = 0; k < n; ++k) {
                const int bx = f.side() ? f.cx + f.r->head_rx / 2 + 3 : f.cx + (k ? 6 : -6);
                // A worried dwarf already has slanted brows from plain_eyes, starting at cy - 5.
                // The flat brows would cover part of them, so they are left out.
                if (mood != WORRIED) marks.rect(bx - 3, cy - 5, 6, 2, BEARD);
            }
            break;
        }
        case RACE_ESQUELETO:
            skull_face(marks, f, mood);
            break;
        default: {
            plain_eyes(marks, f, mood, cy + 1, 6);
            const int mx = f.side() ? f.cx + f.r->head_rx - 5 : f.cx, my = cy + 9;
            plain_mouth(marks, mood, mx, my);
            break;
        }
    }
    // The drop hangs at the right edge of the head, and sideways it moves 12 pixels back, clear of
    // the face. The single pixel above the ellipse gives it a pointed top.
    if (mood == WORRIED && f.race != RACE_ESQUELETO) {  // a drop of sweat
        const int sx = f.cx + f.r->head_rx - 1 - (f.side() ? 12 : 0);
        marks.ellipse(sx, cy - 3, 1, 2, SWEAT);
        marks.set(sx, cy - 6, SWEAT);
    }
}

// ---- hat ------------------------------------------------------------------------------------

void draw_hat(Canvas& c, const Figure& f, uint32_t style, Rgba hat, int raise) {
    const RaceShape& r = *f.r;
    // Every part of the hat is placed from this raised centre, so lifting the hat moves it as a
    // whole.
    const int cx = f.cx, cy = f.head_cy - raise;
    // Multiply before dividing: with head_ry 13 this is 26 / 3 = 8 pixels above the centre, while
    // 2 / 3 on its own would be 0 in integers.
    const int dome = cy - r.head_ry * 2 / 3;
    const int half = r.head_rx + 1;
    // The remainder keeps any style number in range, so 5 gives the same hat as 1.
    switch (style % 4) {
        case HAT_HELMET: {
            // The ball is cut off below dome + 2, the row where the brim begins, so no lower half
            // hangs over the face.
            ball(c, cx, dome, half, r.head_ry * 2 / 3 + 1, hat, dome + 2);
            box(c, cx - half - 3, dome + 2, 2 * half + 6, 4, hat);
            c.rect(cx - half - 3, dome + 2, 2 * half + 6, 1, lit(hat));
            c.rect(cx - 1, dome - r.head_ry * 2 / 3, 3, r.head_ry * 2 / 3, lit(hat));  // ridge
            if (f.race == RACE_ANAO) {                                                 // horns
                c.triangle(cx - half + 1, dome - 2, cx - half + 5, dome + 1, cx - half - 5,
                           dome - 11, pal::TEXT);
                c.triangle(cx + half - 1, dome - 2, cx + half - 5, dome + 1, cx + half + 5,
                           dome - 11, pal::TEXT);
            }
            if (f.race == RACE_ESQUELETO)  // dented
                c.line(cx + 4, dome - 6, cx + 8, dome, dim(hat));
            // The lamp is drawn after the ridge and brim because it overlaps both; sideways it
            // moves to the front edge.
            if (f.up()) {
                box(c, cx - 3, dome - 1, 6, 4, pal::IRON);  // the lamp's battery
            } else {
                const int lx = f.side() ? cx + half - 3 : cx;
                ball(c, lx, dome - 2, 5, 5, pal::IRON);
                c.ellipse(lx, dome - 2, 3, 3, pal::FIRE2);
                c.set(lx - 1, dome - 3, WHITE);
            }
            break;
        }
        case HAT_CAP: {
            ball(c, cx, dome + 1, half - 1, r.head_ry * 2 / 3, hat, dome + 4);
            c.rect(cx - 2, dome - r.head_ry * 2 / 3 + 1, 4, 2, lit(hat));
            // Sideways the peak juts out past the front of the cap; from the front it is a strip
            // within the cap's width, and from behind it is hidden.
            if (f.side())
                box(c, cx + 2, dome + 3, half + 6, 3, dim(hat));
            else if (!f.up())
                box(c, cx - half + 3, dome + 3, 2 * half - 6, 3, dim(hat));
            break;
        }
        case HAT_WIDE: {
            box(c, cx - half - 7, dome + 1, 2 * half + 14, 4, hat);
            // The crown's last row is dome + 1, the brim's first, so they join without a gap.
            // Drawing it after the brim keeps its front whole.
            box(c, cx - half + 4, dome - r.head_ry / 2 - 6, 2 * half - 8, r.head_ry / 2 + 8, hat);
            c.rect(cx - half + 4, dome - 2, 2 * half - 8, 2, pal::WOOD0);  // the band
            break;
        }
        default: {  // a bandana knotted at the side
            ball(c, cx, dome + 2, half, r.head_ry / 2 + 2, hat, dome + 5);
            c.rect(cx - half, dome + 4, 2 * half + 1, 2, dim(hat));
            // Sideways the figure faces right, so the knot goes to the left, at the back of the
            // head, and its tail points away from the face.
            const int kx = f.side() ? cx - half - 1 : cx + half - 2;
            c.triangle(kx, dome + 3, kx + (f.side() ? -6 : 7), dome + 4, kx + (f.side() ? -3 : 4),
                       dome + 11, hat);
            // Four dots spread evenly over the cloth, alternately high and low: with half 12 they
            // fall at cx - 6, cx - 2, cx + 2 and cx + 6.
            for (int k = 0; k < 4; ++k)
                c.set(cx - half / 2 + k * half / 3, dome - 2 + (k & 1) * 3, WHITE);
            break;
        }
    }
}

}  // namespace dunavrel_tools::atlas::miner
