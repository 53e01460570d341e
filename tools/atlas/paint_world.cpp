// The arena's pictures: floors, walls, crates, gold, items, dynamite, flames and effects.
#include <algorithm>
#include <cmath>

#include "tools/atlas/paint.hpp"

namespace dunavrel_tools::atlas {
namespace {

// Paints a slab of colour, then joints, grain, pebbles and at last the frame of variant 5. Width
// and height must both be above 8, because the pebble positions are remainders by w - 8 and h - 8.
// The rail and the region tiles reuse it with their own variants and base colours.
void floor_tile(Canvas& c, uint32_t variant, Rgba base) {
    const int w = c.width(), h = c.height();
    c.rect(0, 0, w, h, base);
    // Flagstones: two rows of slabs, the lower row offset by half a slab.
    const Rgba mortar = shade(base, 10);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The lower row is shifted by a quarter of the width, which is half a slab. On a
            // 64-pixel tile the upper row has joints at x = 0 and 32, and the lower row, where x +
            // 16 is taken modulo 32, at x = 16 and 48.
            const int row = y / (h / 2);
            const int sx = (x + (row % 2) * (w / 4)) % (w / 2);
            // Mortar is tested first, so where a lit edge and a joint cross, the joint wins and
            // stays unbroken.
            if (y % (h / 2) == 0 || sx == 0)
                c.set(x, y, mortar);
            else if (y % (h / 2) == 1 || sx == 1)
                c.set(x, y, shade(base, 19));
        }
    c.grain(variant * 31 + 7, 6);
    // A few pebbles and cracks tell the variants apart.
    for (uint32_t k = 0; k < 3 + variant % 4; ++k) {
        // The hash depends only on the variant and k, so a variant gets the same pebbles on every
        // run. The low bits give x and the next ones y, both at least 4 pixels from the left and
        // top edges, so the light pixel at py - 1 stays on the tile.
        const uint32_t r = hash3(variant, k, 11);
        const int px = 4 + static_cast<int>(r % (w - 8)),
                  py = 4 + static_cast<int>((r >> 8) % (h - 8));
        c.rect(px, py, 2, 1, shade(base, 12));
        c.set(px, py - 1, shade(base, 20));
    }
    // Drawn last so that no pebble breaks the gold lines. The test is for the exact number 5; a
    // rail passes its variant plus 20 and so gets no frame.
    if (variant == 5) {  // the bank floor of the gold rush
        c.frame(2, 2, w - 4, h - 4, shade(pal::GOLD0, 12));
        c.frame(3, 3, w - 6, h - 6, shade(pal::GOLD0, 9));
    }
}

// The tile is seen from above and in front: the upper three quarters are the top face, the lower
// quarter the front. The parity of the variant picks the top's colour, 4 and 5 add timber, and 6
// and up a crystal. Both w - 20 and h - front - 20 must stay above zero, as they divide the hash
// below.
void wall_tile(Canvas& c, uint32_t variant) {
    const int w = c.width(), h = c.height();
    const int front = h / 4;
    const Rgba top = variant % 2 ? pal::STONE2 : mix(pal::STONE2, pal::STONE3, 5);
    c.rect(0, 0, w, h - front, top);
    c.rect(0, h - front, w, front, pal::STONE1);
    // Block joints on the front face.
    for (int x = 0; x < w; x += 16)
        c.rect(x + ((variant / 2) % 2) * 8, h - front, 1, front, pal::STONE0);
    c.rect(0, h - front, w, 1, pal::STONE0);
    c.rect(0, h - front + front / 2, w, 1, shade(pal::STONE1, 12));
    // Top face: chiselled stones, light from the top left.
    for (int i = 0; i < 5; ++i) {
        const uint32_t r = hash3(variant, i, 3);
        // On a 64-pixel tile the front is 16 high, so by runs from 2 to 29 and a stone is at most
        // 15 high. Its lower shade then lies at 44 at the lowest, above the front face that starts
        // at 48. Later stones may cover earlier ones.
        const int bx = static_cast<int>(r % (w - 20)) + 2,
                  by = static_cast<int>((r >> 8) % (h - front - 20)) + 2;
        const int bw = 10 + static_cast<int>((r >> 16) % 10),
                  bh = 8 + static_cast<int>((r >> 20) % 8);
        c.rect(bx, by, bw, bh, shade(top, 17));
        c.rect(bx, by + bh, bw, 1, shade(top, 11));
        c.rect(bx + bw, by, 1, bh + 1, shade(top, 11));
    }
    c.rect(0, 0, w, 2, shade(top, 20));
    c.rect(0, 0, 2, h - front, shade(top, 19));
    if (variant >= 6)
        draw_crystal(c, w / 2, h - front - 4, 26, variant == 6 ? pal::CYAN : pal::VIOLET);
    // The posts run down over the front face too, and the beam comes after them so that it lies
    // across their heads.
    if (variant == 4 || variant == 5) {  // timber-propped border
        c.rect(4, 4, 6, h - 4, pal::WOOD1);
        c.rect(w - 10, 4, 6, h - 4, pal::WOOD1);
        c.rect(4, 4, w - 8, 6, pal::WOOD2);
    }
    // Unlike on the floor, the grain comes last here, after the crystal and the timber have been
    // drawn.
    c.grain(variant + 100, 5);
}

// Stage 0 is a whole crate; each further stage has three more cracks, and from stage 3 a corner is
// missing. The body keeps 4 pixels free at the sides and bottom and 6 at the top, which leaves
// room round it for the outline.
void crate_tile(Canvas& c, uint32_t stage) {
    const int w = c.width(), h = c.height();
    const int x0 = 4, y0 = 6, cw = w - 8, ch = h - 10;
    c.rect(x0, y0, cw, ch, pal::WOOD1);
    c.rect(x0, y0, cw, 8, pal::WOOD2);  // lid seen from above
    // Plank joints start right under the 8-pixel lid. With a height of 64 they fall at y = 14, 23,
    // 32, 41, 50 and 59, the last one just inside the crate's bottom at 60.
    for (int y = y0 + 8; y < y0 + ch; y += 9) c.rect(x0, y, cw, 1, pal::WOOD0);
    c.frame(x0, y0, cw, ch, pal::WOOD0);
    c.frame(x0 + 1, y0 + 8, cw - 2, ch - 9, pal::WOOD2);
    c.line(x0 + 3, y0 + 10, x0 + cw - 4, y0 + ch - 3, pal::WOOD0);
    c.line(x0 + 4, y0 + 10, x0 + cw - 3, y0 + ch - 3, pal::WOOD2);
    c.line(x0 + cw - 4, y0 + 10, x0 + 3, y0 + ch - 3, pal::WOOD0);
    // k % 2 picks the left or right nail and k / 2 the upper or lower pair.
    for (int k = 0; k < 4; ++k)
        c.rect(x0 + 2 + (k % 2) * (cw - 6), y0 + 10 + (k / 2) * (ch - 14), 2, 2, pal::IRON);
    // Breaking stages: cracks and a chewed-off corner.
    for (uint32_t k = 0; k < stage * 3; ++k) {
        // The stage is part of the hash, so stage 2 does not keep the three cracks of stage 1 but
        // draws six at new places. Each crack runs 6 pixels down and leans up to 4 to either side.
        const uint32_t r = hash3(stage, k, 5);
        const int sx = x0 + 4 + static_cast<int>(r % (cw - 8)),
                  sy = y0 + 10 + static_cast<int>((r >> 8) % (ch - 14));
        c.line(sx, sy, sx + static_cast<int>((r >> 16) % 9) - 4, sy + 6, pal::OUTLINE);
    }
    // Painting with a fully transparent colour takes the corner away. It has to happen before the
    // outline, so that the outline is drawn from the shape without the corner.
    if (stage >= 3)
        c.triangle(x0 + cw - 1, y0, x0 + cw - 1, y0 + 14, x0 + cw - 16, y0, Rgba{0, 0, 0, 0});
    c.outline();
}

// Sizes 0, 1 and 2 give 2, 5 and 8 nuggets, and the heap's vertical spread grows with them: 6, 10
// and 14 pixels. The mine cart in prop() draws size 0 as its load.
void gold_pile(Canvas& c, uint32_t size) {
    const int w = c.width(), h = c.height();
    const int n = 2 + static_cast<int>(size) * 3;
    for (int k = 0; k < n; ++k) {
        const uint32_t r = hash3(size, k, 9);
        const int cx = w / 2 + static_cast<int>(r % 29) - 14,
                  cy = h - 14 - static_cast<int>((r >> 8) % (6 + size * 4));
        // The radius is 5 to 8, so the highlight's smaller radius, rr / 2 - 1, is at least 1.
        const int rr = 5 + static_cast<int>((r >> 16) % 4);
        c.ellipse(cx, cy, rr, rr - 1, pal::GOLD0);
        c.ellipse(cx - 1, cy - 1, rr / 2, rr / 2 - 1, pal::GOLD1);
        c.set(cx - 2, cy - 2, Rgba{255, 250, 220, 255});
    }
    c.outline();
}

// A burlap sack of gold, small, medium or large: a gathered neck tied with rope, a painted
// nugget on its belly and, once it is full, nuggets heaped over the neck.
void gold_bag(Canvas& c, uint32_t size) {
    const int w = c.width(), h = c.height();
    const int k = static_cast<int>(size);
    // Sizes 0, 1 and 2 give radii of 9, 12 and 15. The centre is derived from the bottom, so a
    // larger sack grows upward and sideways while its foot stays at h - 5.
    const int rx = 9 + k * 3, ry = 9 + k * 3, cx = w / 2, bottom = h - 5;
    const int cy = bottom - ry;
    const Rgba burlap{0xb8, 0x96, 0x62, 255};
    // A sack that sags on the ground: wider below than above.
    c.ellipse(cx, cy, rx, ry, burlap);
    // Fills the lower half out to nearly the full width, which turns the round belly into a sack
    // with a flat foot.
    c.rect(cx - rx + 2, cy, 2 * rx - 4, ry, burlap);
    c.ellipse(cx - rx / 3, cy - ry / 3, rx / 2, ry / 2, shade(burlap, 19));
    c.rect(cx - rx + 2, bottom - 3, 2 * rx - 4, 3, shade(burlap, 12));
    for (int y = cy - ry + 4; y < bottom - 3; y += 4)  // the weave
        c.line(cx - rx + 3, y, cx + rx - 3, y + 1, shade(burlap, 14));
    // The gathered neck and its rope.
    const int neck = cy - ry + 1;
    // Neck, mouth and rope are all placed from the top of the belly and widen by one pixel on each
    // side per size, so they keep fitting the sack.
    c.rect(cx - 3 - k, neck - 6 - k, 6 + 2 * k, 7 + k, shade(burlap, 15));
    c.rect(cx - 5 - k, neck - 8 - k, 10 + 2 * k, 3, burlap);
    c.rect(cx - 4 - k, neck - 1, 8 + 2 * k, 2, pal::WOOD0);
    c.line(cx + 3 + k, neck, cx + 6 + k, neck + 5, pal::WOOD0);
    // The coin painted on its belly.
    c.ellipse(cx, cy + 3, 4 + k, 4 + k, pal::GOLD0);
    c.ellipse(cx - 1, cy + 2, 2 + k / 2, 2 + k / 2, pal::GOLD1);
    c.rect(cx - 1, cy + 3 - k / 2, 2, 1 + k, shade(pal::GOLD0, 12));
    // A full sack spills over its neck.
    if (k == 2)
        for (int n = 0; n < 5; ++n) {
            // At this size the mouth's upper edge is at neck - 10, so the nuggets sit right on it,
            // 3 pixels apart from cx - 6 to cx + 6, every second one 2 pixels higher.
            const int nx = cx - 6 + n * 3, ny = neck - 10 - (n % 2) * 2;
            c.ellipse(nx, ny, 2, 2, pal::GOLD0);
            c.set(nx - 1, ny - 1, pal::GOLD1);
        }
    c.outline();
}

// The axis of one flame arm in canvas pixels. Its ends may lie outside the canvas, which lets an
// arm run over the border at full strength. A taper of 0.35 leaves 65 percent of the width at (x1,
// y1); 0 keeps the width even.
struct Segment {
    float x0, y0, x1, y1;
    float taper;  // how much thinner the arm gets toward (x1, y1)
};

// Flames are painted from their distance to the blast's axes: a white-yellow core, an orange
// body and a red-orange rim whose edge flickers with the stage.
void flame_field(Canvas& c, const Segment* segs, int count, float half, float centre_r,
                 uint32_t seed, uint32_t stage) {
    const int w = c.width(), h = c.height();
    const bool dying = stage == 3;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Holds the strongest heat so far: 1 on an axis, 0 at the arm's edge, negative
            // outside. The start of -1 is low enough that the noise added later cannot lift it to
            // the visible limit of -0.12.
            float best = -1.0f;
            for (int k = 0; k < count; ++k) {
                const Segment& sg = segs[k];
                const float dx = sg.x1 - sg.x0, dy = sg.y1 - sg.y0;
                const float len2 = dx * dx + dy * dy;
                // Projects the pixel on the axis, with 0 at the start and 1 at the end. The length
                // test avoids a division by zero for an axis without length, and the clamp below
                // rounds off the arm's ends.
                float t = len2 > 0 ? ((x - sg.x0) * dx + (y - sg.y0) * dy) / len2 : 0.0f;
                t = std::clamp(t, 0.0f, 1.0f);
                const float px = sg.x0 + t * dx - x, py = sg.y0 + t * dy - y;
                const float d = std::sqrt(px * px + py * py);
                const float along = t * std::sqrt(len2);
                // The hash changes only every 5 pixels along the arm, so the edge bulges in short
                // stretches instead of fraying pixel by pixel. k keeps the stretches of crossing
                // arms apart.
                const float wobble =
                    static_cast<float>(hash3(seed, static_cast<uint32_t>(along / 5), k) % 100) /
                    100.0f;
                // The wobble scales the width by 0.85 to just under 1.15. A half width of 22
                // without taper thus varies between 18.7 and about 25 pixels.
                const float hw = half * (1.0f - sg.taper * t) * (0.85f + 0.3f * wobble);
                // Taking the maximum, not a sum, lets crossing arms merge without a brighter patch
                // where they overlap.
                best = std::max(best, 1.0f - d / hw);
            }
            // A radius of 0 means that the piece has no round centre; the test also keeps the
            // division below from using it.
            if (centre_r > 0) {
                const float d = std::sqrt(
                    static_cast<float>((x - w / 2) * (x - w / 2) + (y - h / 2) * (y - h / 2)));
                best = std::max(best, 1.0f - d / centre_r);
            }
            const float n =
                static_cast<float>(hash3(seed + 7, x / 2, y / 2) % 100) / 100.0f * 0.12f;
            // The noise, one value per 2 by 2 block, shifts the heat by up to about 0.06 either
            // way. For example, 10 pixels from an axis with a width of 19 the heat is 1 - 10 / 19
            // = 0.47, which stays in the body colour whatever the noise.
            const float v = best + n - 0.06f;
            // The see-through rim reaches a little past the arm's width, down to -0.12. The opaque
            // bands follow at 0, 0.3 and 0.62; the dying stage moves each of them one colour
            // darker, so the brightest colour does not occur in it.
            if (v <= -0.12f) continue;
            if (v <= 0.0f)
                c.set(x, y, with_alpha(pal::FIRE0, 110));
            else if (v < 0.3f)
                c.set(x, y, dying ? shade(pal::FIRE0, 11) : pal::FIRE0);
            else if (v < 0.62f)
                c.set(x, y, dying ? pal::FIRE0 : pal::FIRE1);
            else
                c.set(x, y, dying ? pal::FIRE1 : pal::FIRE2);
        }
}

// The variant packs both numbers as stage * 7 + piece. Variant 24, for example, is piece 3 in
// stage 3, the dying end of an arm that runs on downward.
void flame(Canvas& c, uint32_t variant) {
    const uint32_t piece = variant % 7, stage = variant / 7;
    const float w = static_cast<float>(c.width()), h = static_cast<float>(c.height());
    const float cx = w / 2, cy = h / 2;
    // Stages 0, 1, 2 and 3 give half widths of 22, 17, 19 and 12: the flame starts wide, flickers
    // and then shrinks.
    const float half = stage == 0   ? 22.0f
                       : stage == 3 ? 12.0f
                                    : 19.0f - static_cast<float>(stage % 2) * 2.0f;
    const uint32_t seed = 1000 + variant * 17;
    // How far the end of an arm stays from the picture's edge. The taper leaves only 65 percent of
    // the half width there, so the rounded end fits inside this distance even with the wobble.
    const float tip = half + 2;
    Segment segs[2];
    int n = 1;
    float centre = 0;
    // The pieces by the cells a flame runs on to: 0 a blast centre or a bend, 1 across, 2 up
    // and down, then the ends of arms that run on only downward (3), upward (4), to the right
    // (5) or to the left (6).
    switch (piece) {
        case 0:
            // The axes run 8 pixels past both edges, so the rounded ends fall outside the picture
            // and the flame meets the next cell's piece at full width.
            segs[0] = {-8, cy, w + 8, cy, 0};
            segs[1] = {cx, -8, cx, h + 8, 0};
            n = 2;
            centre = half * 1.3f;
            break;
        case 1:
            segs[0] = {-8, cy, w + 8, cy, 0};
            break;
        case 2:
            segs[0] = {cx, -8, cx, h + 8, 0};
            break;
        case 3:
            // End pieces start beyond the side on which the flame runs on and thin out toward the
            // opposite side. The order of the points matters, because the taper applies at the
            // second one.
            segs[0] = {cx, h + 8, cx, tip, 0.35f};
            break;
        case 4:
            segs[0] = {cx, -8, cx, h - tip, 0.35f};
            break;
        case 5:
            segs[0] = {w + 8, cy, tip, cy, 0.35f};
            break;
        default:
            segs[0] = {-8, cy, w - tip, cy, 0.35f};
            break;
    }
    flame_field(c, segs, n, half, centre, seed, stage);
}

void shadow(Canvas& c, int rx, int ry, uint8_t alpha) {
    c.ellipse(c.width() / 2, c.height() / 2, rx, ry, Rgba{0x15, 0x12, 0x1a, alpha});
}

void wall_shadow(Canvas& c, uint32_t variant) {
    // Shadows cast by the left, upper and upper-left neighbours (bit combinations 1..7).
    const uint32_t m = variant + 1;
    // m holds one bit per neighbour: 1 left, 2 upper, 4 upper left. Variant 2 gives m = 3, a left
    // strip and an upper strip.
    const Rgba s{0x15, 0x12, 0x1a, 110};
    if (m & 1) c.rect(0, 0, 12, c.height(), s);
    // With a left strip present the upper one starts at x = 12, so the shared corner is not
    // painted a second time.
    if (m & 2) c.rect(m & 1 ? 12 : 0, 0, c.width() - (m & 1 ? 12 : 0), 12, s);
    // The corner alone matters only when neither strip is there, since either of them already
    // covers it; m = 5 therefore looks like m = 1.
    if ((m & 4) && !(m & 3)) c.rect(0, 0, 12, 12, s);
}

void puff(Canvas& c, uint32_t frame) {
    const int w = c.width(), h = c.height();
    const int r = 8 + static_cast<int>(frame) * 5;
    // Frames 0 to 3 give alphas of 220, 175, 130 and 85 while the puff grows. The caller keeps the
    // frame below 4; from 5 on the subtraction would go below zero and wrap round to a nearly
    // opaque value.
    const uint8_t a = static_cast<uint8_t>(220 - frame * 45);
    for (int k = 0; k < 5; ++k) {
        const uint32_t q = hash3(frame, k, 4);
        c.ellipse(w / 2 + static_cast<int>(q % 17) - 8, h / 2 + static_cast<int>((q >> 8) % 13) - 6,
                  r / 2 + 3, r / 2 + 2, Rgba{0xc8, 0xc0, 0xb4, a});
    }
    // The outline takes the puff's alpha, so both fade together.
    c.outline(Rgba{0x56, 0x5a, 0x6b, a});
}

// An even variant runs across, an odd one up and down. The added 20 only changes the floor's
// pattern, not the direction.
void rail(Canvas& c, uint32_t variant) {
    const int w = c.width(), h = c.height();
    floor_tile(c, variant + 20, pal::STONE1);
    const bool vertical = variant % 2 == 1;
    for (int k = 4; k < (vertical ? h : w); k += 12) {
        if (vertical)
            c.rect(12, k, w - 24, 5, pal::WOOD0);
        else
            c.rect(k, 12, 5, h - 24, pal::WOOD0);
    }
    // The rails go over the sleepers drawn before. Their offsets are fixed pixels, centred for a
    // tile 64 pixels wide: 20 to 22 and 42 to 44 lie evenly about 32. The sleepers follow the
    // canvas size.
    for (int s : {20, 42}) {
        if (vertical) {
            c.rect(s, 0, 3, h, pal::IRON);
            c.rect(s, 0, 1, h, pal::STONE3);
        } else {
            c.rect(0, s, w, 3, pal::IRON);
            c.rect(0, s, w, 1, pal::STONE3);
        }
    }
}

// The object is picked by a hash of the index, so an index keeps its object from run to run, while
// neighbouring indices need not differ.
void prop(Canvas& c, uint32_t index) {
    const int w = c.width(), h = c.height();
    switch (hash3(index, 1, 1) % 6) {
        case 0:  // barrel
            c.ellipse(w / 2, h - 22, 18, 18, pal::WOOD1);
            c.rect(w / 2 - 18, h - 50, 36, 28, pal::WOOD1);
            c.ellipse(w / 2, h - 50, 18, 6, pal::WOOD2);
            c.rect(w / 2 - 18, h - 44, 36, 2, pal::IRON);
            c.rect(w / 2 - 18, h - 26, 36, 2, pal::IRON);
            break;
        case 1:  // mine cart
            c.rect(8, h - 40, w - 16, 24, pal::RUST);
            c.rect(8, h - 40, w - 16, 4, shade(pal::RUST, 20));
            c.ellipse(18, h - 12, 6, 6, pal::STONE0);
            c.ellipse(w - 18, h - 12, 6, 6, pal::STONE0);
            gold_pile(c, 0);
            break;
        case 2:  // lantern
            c.rect(w / 2 - 1, h / 2 - 30, 2, 10, pal::IRON);
            c.rect(w / 2 - 9, h / 2 - 20, 18, 26, pal::IRON);
            c.rect(w / 2 - 6, h / 2 - 16, 12, 18, pal::FIRE1);
            c.rect(w / 2 - 3, h / 2 - 12, 6, 10, pal::FIRE2);
            break;
        case 3:  // timber support
            c.rect(8, 8, 8, h - 8, pal::WOOD1);
            c.rect(w - 16, 8, 8, h - 8, pal::WOOD1);
            c.rect(4, 4, w - 8, 9, pal::WOOD2);
            break;
        case 4:
            draw_crystal(c, w / 2, h - 8, h * 2 / 3,
                         hash3(index, 2, 2) % 2 ? pal::CYAN : pal::VIOLET);
            break;
        default:  // rock
            c.ellipse(w / 2, h - 20, w / 3, 16, pal::STONE2);
            c.ellipse(w / 2 - 6, h - 26, w / 6, 7, pal::STONE3);
            break;
    }
    c.outline();
}

// Each group of seven indices holds three floors, two walls, a crate and a rail. The tint changes
// with the group and repeats after 56 indices, but only the floors use it. Index 17, for example,
// is in group 2 with remainder 3, which makes it a wall of variant 17 % 8 = 1.
void region_tile(Canvas& c, uint32_t index) {
    static constexpr Rgba TINTS[8] = {{0x56, 0x5a, 0x6b, 255}, {0x6b, 0x5a, 0x48, 255},
                                      {0x4c, 0x62, 0x5a, 255}, {0x6a, 0x4e, 0x60, 255},
                                      {0x7a, 0x70, 0x58, 255}, {0x48, 0x56, 0x70, 255},
                                      {0x70, 0x4a, 0x40, 255}, {0x5c, 0x66, 0x74, 255}};
    const Rgba tint = TINTS[(index / 7) % 8];
    switch (index % 7) {
        case 0:
        case 1:
        case 2:
            floor_tile(c, index, tint);
            break;
        case 3:
        case 4:
            wall_tile(c, index % 8);
            break;
        case 5:
            // The stage stays at 0 to 2, so these crates have at most six cracks and keep their
            // corner.
            crate_tile(c, index % 3);
            break;
        default:
            rail(c, index % 2);
            break;
    }
}

}  // namespace

void draw_flame_blob(Canvas& c, int cx, int cy, int rx, int ry, uint32_t seed, int stage) {
    const Rgba outer = stage == 3 ? shade(pal::FIRE0, 12) : pal::FIRE0;
    const Rgba mid = stage == 3 ? pal::FIRE0 : pal::FIRE1;
    // Moves only the outer flame by -1, 0 or 1 pixel, so different seeds flicker while the inner
    // parts stay in place.
    const int jx = static_cast<int>(hash3(seed, 1, 2) % 3) - 1;
    c.ellipse(cx + jx, cy, rx, ry, outer);
    c.ellipse(cx, cy - 1, rx * 2 / 3, ry * 2 / 3, mid);
    if (stage != 3) c.ellipse(cx, cy - 1, rx / 3, ry / 3, pal::FIRE2);
}

// One main spire with a half-height one at its left and a two-thirds one at its right, all on
// base_y. The whole spans 2 * (h / 3 + 6) pixels: the wall's crystal of height 26 is 28 wide.
void draw_crystal(Canvas& c, int cx, int base_y, int h, Rgba col) {
    const int w = h / 3;
    c.triangle(cx - w, base_y, cx, base_y - h, cx + w, base_y, col);
    c.triangle(cx - w - 6, base_y, cx - w / 2 - 4, base_y - h / 2, cx - 2, base_y, shade(col, 12));
    c.triangle(cx + 2, base_y, cx + w / 2 + 6, base_y - h * 2 / 3, cx + w + 6, base_y,
               shade(col, 13));
    c.line(cx - 2, base_y - 2, cx - 1, base_y - h + 4, mix(col, Rgba{255, 255, 255, 255}, 10));
}

namespace {

// The look of a stick bundle: the paper of the sticks, their highlight and shade, the band
// around them and what sits on top.
enum class Crown : uint8_t { Fuse, Receiver, Drill, Stem, Tiara };
// The crown also decides which lights are drawn after the outline. A style with a visible stripe
// needs a stripe_step above 0, because the stripe loop advances by it and would not end otherwise.
// Styles that leave out the last fields get a fuse and no stripe.
struct StickStyle {
    Rgba body, light, dark, cap, band, band_light;
    Crown crown = Crown::Fuse;
    Rgba stripe{0, 0, 0, 0};  // painted across the sticks when opaque
    int stripe_step = 0;
};

// Defined ahead of the other styles because they take colours from its fields. It is also the
// fallback of stick_style().
constexpr StickStyle REGULAR{pal::DYNAMITE,
                             Rgba{0xf0, 0x70, 0x60, 255},
                             Rgba{0x8a, 0x22, 0x26, 255},
                             Rgba{0xe8, 0xd8, 0xb0, 255},
                             pal::WOOD0,
                             pal::WOOD2};

void spark(Canvas& c, int x, int y, int s, uint32_t frame, Rgba outer) {
    // Frames 0, 1 and 2 give radii of 5, 3 and 4 times s, so the spark pulses. The remainder lets
    // callers pass higher frames, as the icons do with up to 7.
    const int r = (frame % 3 == 1 ? 3 : frame % 3 == 2 ? 4 : 5) * s;
    c.ellipse_blend(x, y, r + 4, r + 4, with_alpha(outer, 90));
    c.ellipse(x, y, r, r, outer);
    c.ellipse(x, y, r / 2 + 1, r / 2 + 1, pal::FIRE2);
    for (int k = 0; k < 4; ++k) {
        const uint32_t q = hash3(frame, k, 21);
        c.set(x + static_cast<int>(q % 15) - 7, y - static_cast<int>((q >> 8) % 10) - 1,
              pal::FIRE2);
    }
}

// Draws three sticks side by side on base_y, the middle one 3 * s taller, then the band, the
// crown, the outline and the lights. Nearly all sizes are multiples of s; the flying spark pixels
// and the drill's glint are not scaled.
void stick_bundle(Canvas& c, int cx, int base_y, int s, uint32_t frame, const StickStyle& st) {
    for (int k = -1; k <= 1; ++k) {
        const int x = cx + k * 7 * s - 3 * s, top = base_y - 30 * s - (k == 0 ? 3 * s : 0);
        c.rect(x, top, 7 * s, base_y - top, st.body);
        c.rect(x, top, 2 * s, base_y - top, st.light);
        c.rect(x + 5 * s, top, 2 * s, base_y - top, st.dark);
        if (st.stripe.a != 0)
            for (int y = top + 4 * s + (k + 1) * s; y < base_y - 2 * s; y += st.stripe_step * s)
                c.rect(x, y, 7 * s, 2 * s, st.stripe);
        c.rect(x, top, 7 * s, 2 * s, st.cap);
    }
    c.rect(cx - 11 * s, base_y - 14 * s, 21 * s, 4 * s, st.band);
    c.rect(cx - 11 * s, base_y - 14 * s, 21 * s, 1 * s, st.band_light);
    // The top of the middle stick, from which all crowns and lights are placed.
    const int fx = cx, fy = base_y - 33 * s;
    switch (st.crown) {
        case Crown::Fuse:
        case Crown::Stem:
            if (st.crown == Crown::Stem) {  // a pumpkin's stem and leaf
                c.rect(fx - 2 * s, fy - 4 * s, 3 * s, 5 * s, Rgba{0x4a, 0x6a, 0x2a, 255});
                c.ellipse(fx - 6 * s, fy - 2 * s, 3 * s, 2 * s, Rgba{0x5c, 0x9a, 0x3a, 255});
            }
            c.line(fx, fy, fx + 3 * s, fy - 5 * s, pal::STONE0);
            c.line(fx + 3 * s, fy - 5 * s, fx + 7 * s, fy - 7 * s, pal::STONE0);
            break;
        case Crown::Receiver:  // the detonator's receiver with its aerial
            c.rect(fx - 8 * s, fy - 6 * s, 16 * s, 8 * s, pal::STONE1);
            c.rect(fx - 8 * s, fy - 6 * s, 16 * s, 1 * s, pal::STONE3);
            c.line(fx + 4 * s, fy - 5 * s, fx + 6 * s, fy - 14 * s, pal::STONE3);
            break;
        case Crown::Drill:  // a steel bit screwed on top
            c.rect(fx - 5 * s, fy - 2 * s, 10 * s, 3 * s, pal::STONE2);
            c.triangle(fx - 5 * s, fy - 2 * s, fx + 5 * s, fy - 2 * s, fx, fy - 14 * s,
                       pal::STONE3);
            for (int k = 0; k < 3; ++k)
                c.line(fx - 4 * s + k * 2 * s, fy - 3 * s - k * 3 * s, fx + 3 * s - k * s,
                       fy - 5 * s - k * 3 * s, pal::STONE1);
            break;
        case Crown::Tiara:  // a little gold crown
            c.rect(fx - 7 * s, fy - 3 * s, 14 * s, 4 * s, pal::GOLD0);
            for (int k = -1; k <= 1; ++k)
                c.triangle(fx + k * 5 * s - 3 * s, fy - 3 * s, fx + k * 5 * s + 3 * s, fy - 3 * s,
                           fx + k * 5 * s, fy - 9 * s, pal::GOLD1);
            c.set(fx, fy - 1 * s, pal::RED);
            break;
    }
    // Separates the two switches: solid parts of a crown are drawn before it and get the dark
    // contour, while lamp, glint and spark come after it and stay free of one.
    c.outline();
    switch (st.crown) {
        case Crown::Receiver: {
            // The lamp blinks: bright, dim, bright.
            const Rgba lamp =
                frame == 1 ? Rgba{0x70, 0x20, 0x20, 255} : Rgba{0xff, 0x40, 0x30, 255};
            c.ellipse(fx - 2 * s, fy - 2 * s, 3 * s, 2 * s, lamp);
            if (frame != 1)
                c.ellipse_blend(fx - 2 * s, fy - 2 * s, 5 * s, 5 * s, Rgba{0xff, 0x40, 0x30, 90});
            c.set(fx + 6 * s, fy - 14 * s, frame == 2 ? pal::FIRE2 : pal::STONE3);
            break;
        }
        case Crown::Drill:
            c.set(fx, fy - 13 * s - static_cast<int>(frame), pal::FIRE2);
            spark(c, fx + 8 * s, fy - 4 * s, s, frame, pal::FIRE1);
            break;
        default:
            // Just beyond the fuse, whose line ends at fx + 7 * s, fy - 7 * s.
            spark(c, fx + 8 * s, fy - 8 * s, s, frame, pal::FIRE1);
            break;
    }
}

// The remote's red paper under a receiver, the drill's steel band and bit, black powder's dark
// sticks with a brass stripe.
constexpr StickStyle REMOTE{Rgba{0xb8, 0x30, 0x3a, 255},
                            REGULAR.light,
                            REGULAR.dark,
                            REGULAR.cap,
                            pal::STONE0,
                            pal::STONE2,
                            Crown::Receiver};
constexpr StickStyle DRILL{REGULAR.body, REGULAR.light, REGULAR.dark, REGULAR.cap,
                           pal::STONE1,  pal::STONE3,   Crown::Drill};
// The step of 30 is as long as an outer stick, so the stripe loop paints just one stripe on each
// stick. A step of 6 in the worn looks gives several.
constexpr StickStyle POWDER{Rgba{0x3a, 0x36, 0x40, 255},
                            Rgba{0x6a, 0x66, 0x74, 255},
                            Rgba{0x1e, 0x1c, 0x24, 255},
                            Rgba{0x9a, 0x90, 0x80, 255},
                            REGULAR.band,
                            REGULAR.band_light,
                            Crown::Fuse,
                            Rgba{0xc8, 0xa0, 0x40, 255},
                            30};

// The five worn looks: body, light, dark, cap, band, band light, crown, stripe and its step.
constexpr StickStyle WORN_LOOKS[5] = {
    // melancia: green rind with dark stripes, a red top
    {Rgba{0x4c, 0xa0, 0x44, 255}, Rgba{0x8a, 0xd0, 0x6a, 255}, Rgba{0x2a, 0x5c, 0x2a, 255},
     Rgba{0xf0, 0x5a, 0x64, 255}, REGULAR.band, REGULAR.band_light, Crown::Fuse,
     Rgba{0x2a, 0x5c, 0x2a, 255}, 6},
    // bengala: a candy cane
    {Rgba{0xf4, 0xf0, 0xea, 255}, Rgba{0xff, 0xff, 0xff, 255}, Rgba{0xc0, 0xb8, 0xb8, 255},
     Rgba{0xff, 0xff, 0xff, 255}, Rgba{0x3a, 0x8a, 0x4a, 255}, Rgba{0x7a, 0xc8, 0x7a, 255},
     Crown::Fuse, Rgba{0xd8, 0x2a, 0x36, 255}, 6},
    // chiclete: bubble-gum pink
    {Rgba{0xf0, 0x8a, 0xc0, 255}, Rgba{0xff, 0xc4, 0xe2, 255}, Rgba{0xb0, 0x4a, 0x88, 255},
     Rgba{0x8a, 0xe0, 0xf0, 255}, Rgba{0x8a, 0xe0, 0xf0, 255}, Rgba{0xd8, 0xf8, 0xff, 255}},
    // abóbora: pumpkin ribs and a stem
    {Rgba{0xf0, 0x8a, 0x24, 255}, Rgba{0xff, 0xc0, 0x5a, 255}, Rgba{0xa8, 0x4a, 0x14, 255},
     Rgba{0xf8, 0xb0, 0x48, 255}, Rgba{0x4a, 0x6a, 0x2a, 255}, Rgba{0x7a, 0xa0, 0x40, 255},
     Crown::Stem},
    // realeza: royal purple, gold bands and a crown
    {Rgba{0x7a, 0x3a, 0xb0, 255}, Rgba{0xb0, 0x78, 0xe0, 255}, Rgba{0x46, 0x1e, 0x6a, 255},
     pal::GOLD1, pal::GOLD0, pal::GOLD1, Crown::Tiara},
};

// The style of the bundle at sprite index `index`: regular 51-53, remote 54-56, drill 57-59,
// black powder 2411-2413, the five worn looks from 9725, three frames each.
const StickStyle& stick_style(uint32_t index) {
    if (index >= 54 && index <= 56) return REMOTE;
    if (index >= 57 && index <= 59) return DRILL;
    if (index >= 2411 && index <= 2413) return POWDER;
    // Three frames share a look: 9731 is 6 past the first, so it takes entry 2. The upper limit
    // 9739 matches the table's five entries and has to move with them.
    if (index >= 9725 && index <= 9739) return WORN_LOOKS[(index - 9725) / 3];
    return REGULAR;
}

}  // namespace

void draw_dynamite(Canvas& c, int cx, int base_y, int s, uint32_t frame) {
    stick_bundle(c, cx, base_y, s, frame, REGULAR);
}

void draw_dynamite_look(Canvas& c, int cx, int base_y, int s, uint32_t index) {
    // The start of the run the index belongs to. Regular, remote and drill can share the start 51
    // because their runs follow each other in threes: 55 gives 4 % 3 = 1, the second remote frame.
    // The index must not be below 51, as the unsigned subtraction would wrap.
    const uint32_t first = index >= 9725 ? 9725 : index >= 2411 ? 2411 : 51;
    stick_bundle(c, cx, base_y, s, (index - first) % 3, stick_style(index));
}

// Returns false for a kind it does not paint and leaves the canvas as it was, like paint_ui().
// Most kinds are drawn from the variant; dynamite, props, doors and region tiles need the sprite
// index.
bool paint_world(Canvas& c, Picture pic, uint32_t index) {
    const int w = c.width(), h = c.height();
    switch (pic.kind) {
        case Kind::Floor:
            floor_tile(c, pic.variant, pal::STONE1);
            return true;
        case Kind::WallShadow:
            wall_shadow(c, pic.variant);
            return true;
        case Kind::BlobShadow:
            shadow(c, pic.variant == 0 ? 18 : 14, 7, 120);
            return true;
        case Kind::Wall:
            wall_tile(c, pic.variant);
            return true;
        case Kind::Crate:
            crate_tile(c, pic.variant);
            return true;
        case Kind::Gold:
            gold_pile(c, pic.variant);
            return true;
        case Kind::Item:
            c.rect(6, 6, w - 12, h - 12, mix(pal::PANEL, pal::STONE1, 6));
            c.frame(6, 6, w - 12, h - 12, pal::BORDER);
            c.rect(7, 7, w - 14, 1, shade(pal::BORDER, 22));
            // On a 64-pixel picture the symbol's half size is 22, while the plate reaches 26 from
            // the centre, which leaves a border of 4 pixels.
            draw_item_symbol(c, pic.variant, w / 2, h / 2, std::min(w, h) / 2 - 10);
            c.outline();
            return true;
        case Kind::Dynamite:
            // Shifted 2 pixels to the left, because fuse and spark reach further to the right than
            // the sticks do to the left.
            draw_dynamite_look(c, w / 2 - 2, h - 6, 1, index);
            return true;
        case Kind::Flame:
            flame(c, pic.variant);
            return true;
        case Kind::Bag:
            gold_bag(c, pic.variant);
            return true;
        case Kind::Dust:
            puff(c, pic.variant % 4);
            return true;
        case Kind::Paint:
        case Kind::PaintOverlay:
            for (int k = 0; k < 9; ++k) {
                // Both kinds hash the same values, so for one variant the overlay's nine blots lie
                // exactly on those of the paint and only the colour differs.
                const uint32_t q = hash3(pic.variant, k, 61);
                c.ellipse(8 + static_cast<int>(q % 48), 8 + static_cast<int>((q >> 8) % 48),
                          6 + static_cast<int>((q >> 16) % 6), 5 + static_cast<int>((q >> 20) % 5),
                          pic.kind == Kind::Paint ? Rgba{0xd8, 0xd8, 0xd8, 255}
                                                  : Rgba{255, 255, 255, 200});
            }
            return true;
        case Kind::RollerIcon:
            draw_item_symbol(c, 9, w / 2, h / 2, 18);
            c.outline();
            return true;
        case Kind::Rail:
            rail(c, pic.variant);
            return true;
        case Kind::Prop:
            prop(c, index);
            return true;
        case Kind::Trolley:
            c.rect(6, h - 44, w - 12, 28, pal::RUST);
            c.rect(6, h - 44, w - 12, 5, shade(pal::RUST, 21));
            c.rect(10, h - 34, w - 20, 2, pal::IRON);
            c.ellipse(16, h - 12, 7, 7, pal::STONE0);
            c.ellipse(w - 16, h - 12, 7, 7, pal::STONE0);
            // This light dot is what tells the variants apart: it moves 2 pixels to the right with
            // each one.
            c.ellipse(16 + static_cast<int>(pic.variant) * 2, h - 12, 2, 2, pal::STONE3);
            c.outline();
            return true;
        case Kind::Door: {
            // 2676-2687 the campaign's doors opening in six steps, first in a passage running up
            // and down (the leaves part sideways), then in one running across (the gate rises).
            // The last step of each is open: only the frame is left.
            const uint32_t v = index >= 2676 && index <= 2687 ? index - 2676 : 0;
            // Index 2684, for example, gives v = 8: the rising gate at step 2. Any index outside
            // the range becomes step 0 of the sideways door, fully closed.
            const int open = static_cast<int>(v % 6);
            const bool rising = v >= 6;
            c.rect(4, h - 10, w - 8, 6, pal::STONE0);  // sill
            if (rising) {
                // The gate's lower edge climbs from h - 8 to 8. On a 64-pixel door it stands at
                // 56, 47, 37, 28, 18 and 8. The product is divided last, so the final step lands
                // exactly on 8.
                const int top = 4, bottom = h - 8 - open * (h - 16) / 5;
                if (bottom > top + 2) {
                    c.rect(8, top, w - 16, bottom - top, pal::WOOD1);
                    for (int x = 12; x < w - 12; x += 10)
                        c.rect(x, top, 1, bottom - top, pal::WOOD0);
                    // The bar sits near the lower edge but is held at the top. In the last step it
                    // covers the whole 4-pixel remainder, which so blends into the iron lintel.
                    c.rect(8, std::max(top, bottom - 10), w - 16, 4, pal::IRON);
                }
                c.rect(4, 2, w - 8, 5, pal::IRON);  // the gate's lintel
            } else {
                // On a 64-pixel door a leaf is 24, 20, 16, 12, 8 and 3 pixels wide. The right
                // leaf's start is derived from its width, so both shrink toward their posts, and
                // an iron-banded sliver is left beside each.
                const int leaf = (w - 16) / 2 - open * ((w - 16) / 2 - 3) / 5;
                for (const int x0 : {8, w - 8 - leaf}) {
                    c.rect(x0, 4, leaf, h - 12, pal::WOOD1);
                    for (int x = x0 + 4; x < x0 + leaf - 2; x += 8)
                        c.rect(x, 4, 1, h - 12, pal::WOOD0);
                    c.rect(x0, 14, leaf, 4, pal::IRON);
                    c.rect(x0, h - 22, leaf, 4, pal::IRON);
                }
            }
            c.rect(4, 2, 4, h - 6, pal::IRON);
            c.rect(w - 8, 2, 4, h - 6, pal::IRON);
            c.outline();
            return true;
        }
        case Kind::RegionTile:
            region_tile(c, index);
            return true;
        case Kind::Ring:
            // A band seen at a slant, its near half brighter; the player colour tints it.
            c.ellipse(w / 2, h / 2, w / 2 - 3, h / 4 + 1, Rgba{200, 200, 200, 215});
            // This ellipse lies a pixel lower and the hole below a pixel higher. At 64 by 64 that
            // leaves a bright strip about 4 pixels thick at the front, while the back shows only
            // the grey of the first ellipse.
            c.ellipse(w / 2, h / 2 + 1, w / 2 - 5, h / 4 - 1, Rgba{255, 255, 255, 240});
            // Cuts the hole and must follow both filled ellipses, which would close it again.
            c.ellipse(w / 2, h / 2 - 1, w / 2 - 8, h / 4 - 3, Rgba{0, 0, 0, 0});
            // Six columns on, six off, and only in the upper, far half. The alpha test limits the
            // dashes to the band, so the hole and the surroundings stay clear.
            for (int x = 0; x < w; ++x)  // dashes around the band, like a painted mark
                if ((x / 6) % 2 == 1)
                    for (int y = 0; y < h / 2 - 2; ++y)
                        if (c.get(x, y).a > 0) c.set(x, y, Rgba{230, 230, 230, 170});
            return true;
        default:
            return false;
    }
}

}  // namespace dunavrel_tools::atlas
