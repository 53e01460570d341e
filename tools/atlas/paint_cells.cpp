// The arena's working cells and the nine scenery themes: cracked and vein crates, the gold cart,
// gas, barrels, crystals, levers, props, belts, rails, water, vents, campaign plates and doors,
// and each theme's floors, walls and crates in its own materials.
#include <algorithm>
#include <cmath>
#include <utility>

#include "tools/atlas/paint.hpp"

namespace dunavrel_tools::atlas {
namespace {

// Zero alpha. themed_crate hands this colour to triangle() for the corner that a badly cracked
// crate has lost.
constexpr Rgba CLEAR{0, 0, 0, 0};

// One scenery theme's materials.
struct Theme {
    // The plain base tone. Patterns and marks take their darker and lighter tones from it through
    // shade(), so changing it moves the whole ground together.
    Rgba floor;           // ground colour
    Rgba top;             // wall top face
    Rgba front;           // wall front face
    Rgba accent;          // the theme's mark (crystal, hazard paint, glow, water)
    Rgba crate;           // crate body
    // Styles 3 and 4 share one branch in themed_floor and differ in the number of specks. A value
    // outside 1 to 5 draws flagstones.
    uint8_t floor_style;  // 0 flagstones, 1 planks, 2 plates, 3 earth, 4 gravel, 5 grating
    // This also picks the crate's look in themed_crate and the mark on the ground in themed_floor,
    // and it feeds the grain. Changing it therefore alters more than the wall.
    uint8_t wall_style;   // 0 kegs, 1 crystal, 2 hazard steel, 3 shored, 4 brick, 5 bars,
                          // 6 glowing seams, 7 mossy, 8 red veins
};

// paiol, cristal, britagem, escorada, ramal, gaiolas, termal, alagada, coracao
constexpr Theme THEMES[9] = {
    {{0x7a, 0x5a, 0x3e, 255},
     {0x8a, 0x62, 0x40, 255},
     {0x5a, 0x3b, 0x24, 255},
     pal::RED,
     {0x9a, 0x4a, 0x30, 255},
     1,
     0},
    {{0x4a, 0x44, 0x66, 255},
     {0x66, 0x5c, 0x8a, 255},
     {0x3a, 0x34, 0x52, 255},
     pal::CYAN,
     {0x5a, 0x7e, 0xa8, 255},
     0,
     1},
    {{0x5e, 0x62, 0x68, 255},
     {0x7c, 0x80, 0x88, 255},
     {0x48, 0x4c, 0x54, 255},
     pal::GOLD0,
     {0x6e, 0x72, 0x7a, 255},
     2,
     2},
    {{0x6a, 0x58, 0x44, 255},
     {0x76, 0x6a, 0x5e, 255},
     {0x4e, 0x44, 0x3a, 255},
     pal::WOOD2,
     {0x8a, 0x5a, 0x34, 255},
     3,
     3},
    {{0x6e, 0x6a, 0x62, 255},
     {0x8a, 0x56, 0x46, 255},
     {0x62, 0x3a, 0x30, 255},
     pal::IRON,
     {0x80, 0x66, 0x48, 255},
     4,
     4},
    {{0x44, 0x48, 0x50, 255},
     {0x5c, 0x60, 0x6a, 255},
     {0x34, 0x36, 0x3e, 255},
     pal::RUST,
     {0x6b, 0x4a, 0x3a, 255},
     5,
     5},
    {{0x6a, 0x44, 0x3a, 255},
     {0x5a, 0x40, 0x3c, 255},
     {0x3e, 0x2c, 0x2a, 255},
     pal::FIRE0,
     {0x72, 0x54, 0x4a, 255},
     0,
     6},
    {{0x3e, 0x62, 0x64, 255},
     {0x52, 0x70, 0x6a, 255},
     {0x34, 0x4a, 0x4a, 255},
     {0x7a, 0xc8, 0xe0, 255},
     {0x5e, 0x6e, 0x58, 255},
     0,
     7},
    // The heart: walls of dark, corded muscle laced with veins; crates of pale bone bound with
    // sinew, light against the walls and the floor.
    {{0x62, 0x34, 0x3e, 255},
     {0x6e, 0x2c, 0x30, 255},
     {0x3a, 0x16, 0x1c, 255},
     {0xff, 0x4a, 0x6a, 255},
     {0xb4, 0xa0, 0x7e, 255},
     0,
     8},
};

// Paints in layers: base colour, pattern, the theme's mark, then grain over all of it. The scatter
// depends on variant and loop counters alone, with no stored state. Both sides must be larger than
// 12 pixels, because the marks take a remainder by w - 12 and h - 12. rails() and vent() call this
// first and draw on top.
void themed_floor(Canvas& c, const Theme& t, uint32_t variant) {
    const int w = c.width(), h = c.height();
    c.rect(0, 0, w, h, t.floor);
    const Rgba dark = shade(t.floor, 11), light = shade(t.floor, 19);
    switch (t.floor_style) {
        case 1:  // planks
            for (int y = 0; y < h; y += 16) {
                c.rect(0, y, w, 1, dark);
                c.rect(0, y + 1, w, 1, light);
                // One joint per plank, at 4 to w - 5, so the nail three pixels to its right still
                // lands inside the cell. On a 64-pixel cell the joint lies at 4 to 59 and the nail
                // at 62 at most. Hashing y as well as the variant keeps the joints of neighbouring
                // planks from lining up.
                const int joint = static_cast<int>(hash3(variant, y, 3) % (w - 8)) + 4;
                c.rect(joint, y, 1, 16, dark);
                c.set(joint + 3, y + 8, shade(t.floor, 9));
            }
            break;
        case 2:  // riveted plates
            c.frame(1, 1, w - 2, h - 2, dark);
            c.rect(w / 2, 1, 1, h - 2, dark);
            // Rivets stand at the outer edges and on both sides of the middle seam. With w = 64
            // the columns start at 4, 27, 36 and 59, around the seam at 32.
            for (int k : {4, w / 2 - 5, w / 2 + 4, w - 5})
                for (int j : {4, h - 5}) {
                    c.rect(k, j, 2, 2, light);
                    c.set(k + 1, j + 1, dark);
                }
            for (int x = 6; x < w - 6; x += 6) c.line(x, h / 2 - 2, x + 3, h / 2 + 1, light);
            break;
        case 3:  // packed earth
        case 4:  // gravel
            for (int k = 0; k < (t.floor_style == 4 ? 60 : 22); ++k) {
                // One hash serves several choices by using different bits: the low ones for x,
                // from bit 8 for y, bit 16 for a width of 2 or 3, and bit 20 for the tone. The
                // other scatter loops below split their hashes the same way.
                const uint32_t r = hash3(variant, k, 17);
                const int px = static_cast<int>(r % w), py = static_cast<int>((r >> 8) % h);
                c.rect(px, py, 2 + static_cast<int>((r >> 16) % 2), 2,
                       (r >> 20) % 2 ? dark : light);
            }
            break;
        case 5:  // iron grating over a dark pit
            // This replaces the base fill, so the floor colour now belongs to the bars. Bars 3
            // wide every 8 pixels leave gaps of 5 through which the dark shows.
            c.rect(0, 0, w, h, shade(t.floor, 7));
            for (int x = 0; x < w; x += 8) c.rect(x, 0, 3, h, t.floor);
            for (int y = 0; y < h; y += 16) c.rect(0, y, w, 3, shade(t.floor, 18));
            break;
        default:  // flagstones
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    // Two rows of two stones, with the second row shifted by a quarter of the
                    // width so the upright seams do not meet. For w = 64 the first row has seams
                    // at x = 0 and 32, the second at 16 and 48.
                    const int row = y / (h / 2);
                    const int sx = (x + (row % 2) * (w / 4)) % (w / 2);
                    if (y % (h / 2) == 0 || sx == 0) c.set(x, y, dark);
                }
            break;
    }
    // The theme's mark on its ground.
    for (uint32_t k = 0; k < 2 + variant % 3; ++k) {
        // Two to four marks: variant 0 gives 2, variant 1 gives 3, variant 2 gives 4, and variant
        // 3 is back to 2. Positions run from 6 to w - 7, so a streak six pixels long or an ellipse
        // of radius 6 ends at column w - 1 at the furthest.
        const uint32_t r = hash3(variant, k, 41);
        const int px = 6 + static_cast<int>(r % (w - 12)),
                  py = 6 + static_cast<int>((r >> 8) % (h - 12));
        // The choice follows wall_style, not floor_style, because several themes share the
        // flagstone floor and would otherwise share a mark too.
        switch (t.wall_style) {
            case 1:
            case 8:
                c.rect(px, py, 2, 2, t.accent);
                c.set(px, py, Rgba{255, 255, 255, 255});
                break;
            case 6:
                c.line(px, py, px + 6, py + 3, shade(t.accent, 13));
                break;
            case 7:
                c.ellipse_blend(px, py, 6, 3, with_alpha(t.accent, 70));
                break;
            default:
                c.set(px, py, shade(t.floor, 8));
                break;
        }
    }
    // With variants 0 to 3 and wall styles 0 to 8, this sum differs for each pairing of the two,
    // so no two theme floors get the same grain argument.
    c.grain(variant * 13 + t.wall_style * 7, 5);
}

// A line two pixels thick.
void thick_line(Canvas& c, int x0, int y0, int x1, int y1, Rgba col) {
    // The copy is moved sideways only. A steep line becomes two pixels wide, while a level one
    // merely grows a pixel longer.
    c.line(x0, y0, x1, y1, col);
    c.line(x0 + 1, y0, x1 + 1, y1, col);
}

// Shows the wall from above and in front: the upper three quarters are the top face, the lowest
// quarter the front. The style's decoration goes over both faces, then come the lit upper edge,
// the border ring and the grain. It needs w above 20 and a top face taller than 18 pixels, or the
// remainders that place the blocks break down.
void themed_wall(Canvas& c, const Theme& t, uint32_t variant, bool border) {
    const int w = c.width(), h = c.height();
    const int front = h / 4;
    // Neighbouring variants differ in two ways: even ones take the shade step of 17 on top, and
    // odd ones shift the joints of the front face by 8 pixels.
    const Rgba top = variant % 2 ? t.top : shade(t.top, 17);
    c.rect(0, 0, w, h - front, top);
    c.rect(0, h - front, w, front, t.front);
    c.rect(0, h - front, w, 1, shade(t.front, 9));
    for (int x = 0; x < w; x += 16)
        c.rect(x + (variant % 2) * 8, h - front, 1, front, shade(t.front, 10));
    // The heart (style 8) gets no stone blocks, since muscle cords fill its top face instead.
    for (int i = 0; i < (t.wall_style == 8 ? 0 : 4); ++i) {
        const uint32_t r = hash3(variant, i, 5 + t.wall_style);
        // The ranges leave room for a block of 12 by 10 pixels. With h = 64 the top face is 48
        // high, by runs from 2 to 31, and the lowest block ends at row 41, clear of the front.
        const int bx = static_cast<int>(r % (w - 20)) + 2,
                  by = static_cast<int>((r >> 8) % (h - front - 18)) + 2;
        c.rect(bx, by, 12, 9, shade(top, 18));
        c.rect(bx, by + 9, 12, 1, shade(top, 12));
    }
    switch (t.wall_style) {
        case 0:  // powder kegs stacked on the wall
            for (int k = 0; k < 2; ++k) {
                // Keg positions are fixed pixels and do not scale with w: the two kegs are centred
                // at x = 18 and 44, so a different cell size would need new numbers.
                const int kx = 10 + k * 26;
                c.ellipse(kx + 8, h - front - 14, 9, 12, pal::WOOD1);
                c.rect(kx, h - front - 20, 17, 2, pal::IRON);
                c.rect(kx, h - front - 10, 17, 2, pal::IRON);
                c.rect(kx + 5, h - front - 16, 7, 4, t.accent);
            }
            break;
        case 1:
            // The large crystal shifts by -4, 0 or +4 pixels with the variant, while the small
            // violet one stays put.
            draw_crystal(c, w / 2 + static_cast<int>(variant % 3) * 4 - 4, h - front - 2, 26,
                         t.accent);
            draw_crystal(c, w / 2 - 12, h - front - 2, 16, pal::VIOLET);
            break;
        case 2:  // hazard stripes on the front
            // Starting at -front lets the slanted stripes cover the left end of the band as well.
            // The second loop starts 4 pixels later with the same step of 8, so dark stripes fall
            // midway between the accent ones.
            for (int x = -front; x < w; x += 8) c.line(x, h - 1, x + front, h - front, t.accent);
            for (int x = -front + 4; x < w; x += 8)
                c.line(x, h - 1, x + front, h - front, pal::OUTLINE);
            break;
        case 3:  // timber props
            c.rect(4, 2, 7, h - 2, pal::WOOD1);
            c.rect(w - 11, 2, 7, h - 2, pal::WOOD1);
            c.rect(2, 2, w - 4, 7, pal::WOOD2);
            c.rect(4, 9, 7, 1, pal::WOOD0);
            break;
        case 4:  // brick courses
            for (int y = 0; y < h - front; y += 8) {
                c.rect(0, y, w, 1, shade(top, 11));
                // Odd courses start 8 pixels in, half a brick. The row at y = 8 has joints at 8,
                // 24, 40, and the row at y = 0 has them at 0, 16, 32.
                for (int x = (y / 8 % 2) * 8; x < w; x += 16) c.rect(x, y, 1, 8, shade(top, 11));
            }
            break;
        case 5:  // iron bars
            // The bars run the full height, across the front face too, so the wall reads as one
            // cage and not as a block with bars on its roof.
            for (int x = 6; x < w; x += 10) {
                c.rect(x, 0, 3, h, t.accent);
                c.rect(x, 0, 1, h, shade(t.accent, 21));
            }
            c.rect(0, 8, w, 3, shade(t.accent, 12));
            break;
        case 6:  // glowing seams
            for (int k = 0; k < 3; ++k) {
                const uint32_t r = hash3(variant, k, 66);
                const int x0 = static_cast<int>(r % w),
                          y0 = static_cast<int>((r >> 8) % (h - front));
                // The foot drifts between 9 pixels left and 10 right. The next line uses the same
                // bits of r with 1 added at both ends, so the two colours stay side by side as one
                // seam.
                c.line(x0, y0, x0 + 10 - static_cast<int>((r >> 16) % 20), y0 + 12, pal::FIRE1);
                c.line(x0 + 1, y0, x0 + 11 - static_cast<int>((r >> 16) % 20), y0 + 12, pal::FIRE0);
            }
            break;
        case 7:  // moss and drips
            // Clumps begin two pixels above the front edge and are 2 to 6 high, so they hang at
            // most 4 pixels down the front and hide the straight line between the faces.
            for (int x = 0; x < w; x += 3)
                c.rect(x, h - front - 2, 3, 2 + static_cast<int>(hash3(x, variant, 7) % 5),
                       Rgba{0x4a, 0x7a, 0x44, 255});
            c.rect(w / 3, h - front, 2, front - 4, with_alpha(t.accent, 200));
            break;
        default: {  // corded muscle laced with veins
            // Style 8 lands here, as would a style with no case of its own.
            const int face = h - front;
            // Cords of muscle running down, bulging a little, each with its lit edge.
            for (int x = 2; x < w; x += 6 + static_cast<int>(hash3(x, variant, 87) % 4)) {
                // A phase of 0 to 6 radians, taken from the cord's own x, keeps neighbouring cords
                // from swaying in step.
                const float phase = static_cast<float>(hash3(x, variant, 88) % 7);
                for (int y = 0; y < face; ++y) {
                    // The sway rounds to -2 to 2 pixels and repeats about every 39 rows. Cords
                    // start at least 6 apart and are two pixels wide, so even when one leans right
                    // by 2 and the next leans left by 2 they do not touch. A larger swing needs a
                    // wider step in the loop above.
                    const int dx = static_cast<int>(
                        std::lround(2.2f * std::sin(0.16f * static_cast<float>(y) + phase)));
                    c.set(x + dx, y, shade(top, 11));
                    c.set(x + dx + 1, y, shade(top, 19));
                }
            }
            // Veins branching across the cords, blue-violet under the skin, and a pulse in one.
            const Rgba vein{0x5a, 0x3c, 0x86, 255};
            const uint32_t r = hash3(variant, 3, 81);
            // The start lies between 8 and w / 2 + 7. For w = 64 the fork, 14 pixels further
            // right, reaches 53 at most, so the thick branch still runs rightward to its end at
            // 58.
            const int vx = 8 + static_cast<int>(r % (w / 2));
            thick_line(c, vx, 2, vx + 14, face / 2, vein);
            thick_line(c, vx + 14, face / 2, w - 6, face - 6, vein);
            c.line(vx + 14, face / 2, vx + 2, face - 4, vein);
            c.line(vx + 7, face / 4, vx + 26, face / 5, vein);
            // The pulse sits on the fork where the branches meet, and is drawn after them so that
            // it covers the joint.
            c.ellipse(vx + 14, face / 2, 2, 2, t.accent);
            // The front face: folds of the muscle in shadow.
            for (int x = 3; x < w; x += 9) c.line(x, face + 2, x + 3, h - 2, shade(t.front, 7));
            break;
        }
    }
    // Comes after the style so that bars, bricks and props are lit along the top edge too. The
    // border ring follows and replaces the outermost pixels of this strip.
    c.rect(0, 0, w, 2, shade(top, 20));
    if (border) c.frame(0, 0, w, h - front, shade(top, 10));
    // Adding 200 keeps these grain arguments clear of the theme floors', which go up to 95, so a
    // wall does not repeat the pattern of the floor beside it.
    c.grain(variant + 200 + t.wall_style, 5);
}

// Draws the body inset from the cell edge, then the theme's fittings, then damage, then the
// outline. Stage 0 is whole, each further stage means three more cracks, and from stage 3 a corner
// is gone. The margin around the body is left as the canvas had it, with no floor painted. Width
// must exceed 18 and height 26 for the crack positions to work.
void themed_crate(Canvas& c, const Theme& t, uint32_t stage, bool alt) {
    const int w = c.width(), h = c.height();
    const int x0 = 5, y0 = 7, cw = w - 10, ch = h - 12;
    const Rgba body = alt ? shade(t.crate, 18) : t.crate;
    c.rect(x0, y0, cw, ch, body);
    c.rect(x0, y0, cw, 8, shade(body, 21));
    c.frame(x0, y0, cw, ch, shade(body, 8));
    if (t.wall_style == 0 || t.wall_style == 7) {  // kegs: hoops
        for (int y : {y0 + 12, y0 + ch - 10}) c.rect(x0, y, cw, 3, pal::IRON);
        c.rect(x0 + cw / 2 - 5, y0 + ch / 2 - 3, 10, 6, t.accent);
    } else if (t.wall_style == 8) {  // a box of bone: ribs, sinew straps and a heart-stone
        // The ribs start below the 8-pixel lid. A dark band with a light row directly under it
        // makes each one look raised.
        for (int y = y0 + 12; y < y0 + ch - 4; y += 8) {
            c.rect(x0 + 2, y, cw - 4, 2, shade(body, 12));
            c.rect(x0 + 2, y + 2, cw - 4, 1, shade(body, 19));
        }
        const Rgba sinew{0x8a, 0x2e, 0x3a, 255};
        // Straps 5 wide, each 8 pixels in from its side: the right one starts at cw - 13 because
        // 13 is 8 plus its own width.
        for (const int x : {x0 + 8, x0 + cw - 13}) {
            c.rect(x, y0, 5, ch, sinew);
            c.rect(x, y0, 1, ch, shade(sinew, 21));
        }
        // A darker hollow goes down first so that the stone on top of it stands out from the pale
        // bone.
        c.ellipse(w / 2, y0 + ch / 2 + 2, 7, 7, shade(body, 11));
        draw_crystal(c, w / 2, y0 + ch / 2 + 7, 12, t.accent);
    } else if (t.wall_style == 1) {  // a crystal block
        draw_crystal(c, w / 2, y0 + ch - 6, ch - 16, t.accent);
    } else if (t.wall_style == 5) {  // a small cage
        for (int x = x0 + 4; x < x0 + cw; x += 7) c.rect(x, y0 + 8, 2, ch - 9, t.accent);
    } else {
        // The remaining styles get a crossed brace and a middle band. For hazard steel the band is
        // in the accent colour, otherwise it is a darker body tone.
        c.line(x0 + 3, y0 + 10, x0 + cw - 4, y0 + ch - 3, shade(body, 8));
        c.line(x0 + cw - 4, y0 + 10, x0 + 3, y0 + ch - 3, shade(body, 8));
        c.rect(x0, y0 + ch / 2, cw, 2, t.wall_style == 2 ? t.accent : shade(body, 10));
    }
    for (uint32_t k = 0; k < stage * 3; ++k) {
        // The stage is part of the hash, so a higher stage draws a fresh set of cracks and does
        // not add to the earlier ones. Stage 2 has six cracks, none of them bound to the places of
        // stage 1's three.
        const uint32_t r = hash3(stage, k, 9);
        // The start keeps 4 pixels from either side and the foot drifts by -4 to 4, so a crack
        // stays within the width of the body.
        const int sx = x0 + 4 + static_cast<int>(r % (cw - 8)),
                  sy = y0 + 10 + static_cast<int>((r >> 8) % (ch - 14));
        c.line(sx, sy, sx + static_cast<int>((r >> 16) % 9) - 4, sy + 6, pal::OUTLINE);
    }
    // The corner goes before outline(), so that the outline is worked out from the damaged shape.
    if (stage >= 3) c.triangle(x0 + cw - 1, y0, x0 + cw - 1, y0 + 14, x0 + cw - 16, y0, CLEAR);
    c.outline();
}

// Works out colour and opacity for each pixel from two crossing waves, then adds brighter puffs.
// The reaches are in pixels from the left and the top.
void gas(Canvas& c, uint32_t frame, int reach_x, int reach_y) {
    // Toxic fog: dense yellow-green clouds, swirling with the frame. reach_* limits the gas to
    // the left (front) or top-left (corner); 0 fills the cell.
    const int w = c.width(), h = c.height();
    const Rgba deep{0x6e, 0x8a, 0x2a, 255};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Cover fades along each limited side and the weaker value wins, which rounds off the
            // corner piece. It is full up to 0.3 of the reach and zero from 1.3 of it: with a
            // reach of 42 the fog is solid to x = 12 and gone from x = 55.
            float cover = 1.0f;
            if (reach_x > 0)
                cover =
                    std::min(cover, std::clamp(1.3f - static_cast<float>(x) / reach_x, 0.0f, 1.0f));
            if (reach_y > 0)
                cover =
                    std::min(cover, std::clamp(1.3f - static_cast<float>(y) / reach_y, 0.0f, 1.0f));
            // Swirl stays within 0 to 1. The sine moves about a quarter turn per frame and so is
            // back after four, while the cosine moves at another pace, which keeps the fog from
            // simply sliding along.
            const float swirl = 0.5f + 0.5f * std::sin(0.19f * x + 0.13f * y + 1.57f * frame) *
                                           std::cos(0.11f * x - 0.17f * y - 1.1f * frame);
            // Where cover is full, opacity stays between 0.78 and 1, so the fog remains dense and
            // the swirl shows mainly as colour. Pixels at 0.02 or less are skipped and keep what
            // the canvas held.
            const float a = cover * (0.78f + 0.22f * swirl);
            if (a <= 0.02f) continue;
            const Rgba col = mix(deep, Rgba{0xb8, 0xd0, 0x48, 255}, static_cast<int>(swirl * 9));
            c.set(x, y, with_alpha(col, static_cast<uint8_t>(a * 255)));
        }
    for (int k = 0; k < 5; ++k) {
        const uint32_t r = hash3(frame, k, 91);
        const int px = static_cast<int>(r % w), py = static_cast<int>((r >> 8) % h);
        // The test is on the puff's centre, so one near the limit may still reach a little past
        // it. Skipped puffs are not replaced, and a front or corner can show fewer than five.
        if (reach_x > 0 && px > reach_x) continue;
        if (reach_y > 0 && py > reach_y) continue;
        c.ellipse_blend(px, py, 7, 5, Rgba{0xd8, 0xe8, 0x70, 70});
    }
}

void gas_puff(Canvas& c, uint32_t frame) {
    const int w = c.width(), h = c.height();
    for (int k = 0; k < 6; ++k) {
        // Blob centres lie within 12 pixels sideways and 9 up or down of the middle, with radii up
        // to 14 and 11. The cloud thus reaches at most 26 by 20 pixels from the centre and fits a
        // 64-pixel cell with clear edges.
        const uint32_t q = hash3(frame, k, 23);
        c.ellipse_blend(w / 2 + static_cast<int>(q % 25) - 12,
                        h / 2 + static_cast<int>((q >> 8) % 19) - 9,
                        9 + static_cast<int>((q >> 16) % 6), 7 + static_cast<int>((q >> 20) % 5),
                        Rgba{0xa8, 0xc4, 0x40, 110});
    }
    c.ellipse_blend(w / 2 - 4, h / 2 - 4, 6, 4, Rgba{0xe8, 0xf0, 0x90, 90});
}

// Variant 0 is unlit, while 1 and 2 are the two lit frames. The base ellipse comes before the
// body, which covers its upper half, and the lid comes after so that it lies over the body's top
// edge.
void barrel(Canvas& c, uint32_t variant) {
    const int w = c.width(), h = c.height();
    c.ellipse(w / 2, h - 14, 18, 7, pal::WOOD0);
    c.rect(w / 2 - 18, h - 46, 36, 32, pal::RED);
    c.ellipse(w / 2, h - 46, 18, 7, shade(pal::RED, 20));
    for (int y : {h - 40, h - 22}) c.rect(w / 2 - 18, y, 36, 3, pal::IRON);
    c.triangle(w / 2 - 7, h - 26, w / 2 + 7, h - 26, w / 2, h - 38, pal::GOLD1);
    if (variant > 0) {  // lit: a short fuse and its spark, flickering between two frames
        c.line(w / 2 + 4, h - 50, w / 2 + 8, h - 55, pal::STONE0);
        c.line(w / 2 + 5, h - 50, w / 2 + 9, h - 55, pal::STONE0);
    }
    c.outline();
    // The spark waits until after outline(), because a dark rim around the glow would make it look
    // solid. Radius 4 in frame 1 and 3 in frame 2, with the two stray specks changing places, make
    // the flicker.
    if (variant > 0) {
        const int r = variant == 1 ? 4 : 3;
        c.ellipse_blend(w / 2 + 10, h - 56, r + 3, r + 3, with_alpha(pal::FIRE0, 110));
        c.ellipse(w / 2 + 10, h - 56, r, r, pal::FIRE1);
        c.ellipse(w / 2 + 10, h - 56, r / 2 + 1, r / 2 + 1, pal::FIRE2);
        c.set(w / 2 + 4 + static_cast<int>(variant) * 6, h - 61, pal::FIRE2);
        c.set(w / 2 + 16 - static_cast<int>(variant) * 3, h - 60, pal::FIRE2);
    }
}

// Variants 0 to 3 run to the right and 4 to 7 run down. The arrows stand 16 apart and move 4 per
// frame, so the frame after the fourth matches the first and the loop has no jump. Starting at -16
// lets arrows enter from beyond the edge.
void belt(Canvas& c, uint32_t variant) {
    const int w = c.width(), h = c.height();
    const bool down = variant >= 4;
    const int phase = static_cast<int>(variant % 4) * 4;
    c.rect(0, 0, w, h, pal::STONE0);
    if (down) {
        c.rect(8, 0, w - 16, h, Rgba{0x3a, 0x36, 0x34, 255});
        c.rect(6, 0, 3, h, pal::IRON);
        c.rect(w - 9, 0, 3, h, pal::IRON);
        for (int y = -16 + phase; y < h; y += 16) {
            c.line(14, y, w / 2, y + 8, pal::GOLD0);
            c.line(w - 15, y, w / 2, y + 8, pal::GOLD0);
        }
    } else {
        c.rect(0, 8, w, h - 16, Rgba{0x3a, 0x36, 0x34, 255});
        c.rect(0, 6, w, 3, pal::IRON);
        c.rect(0, h - 9, w, 3, pal::IRON);
        for (int x = -16 + phase; x < w; x += 16) {
            c.line(x, 14, x + 8, h / 2, pal::GOLD0);
            c.line(x, h - 15, x + 8, h / 2, pal::GOLD0);
        }
    }
}

// Pieces are 0 vertical, 1 horizontal, 2 to 5 corners and 6 a station. A null theme means plain
// stone ground. Here variant affects the ground alone, not the track.
void rails(Canvas& c, const Theme* t, uint32_t piece, uint32_t variant) {
    const int w = c.width(), h = c.height();
    if (t != nullptr)
        themed_floor(c, *t, variant);
    else {
        c.rect(0, 0, w, h, pal::STONE1);
        c.grain(variant + 50, 5);
    }
    const auto sleepers = [&](bool vertical, int from, int to) {
        for (int k = from + 2; k < to; k += 12) {
            if (vertical)
                c.rect(12, k, w - 24, 5, pal::WOOD0);
            else
                c.rect(k, 12, 5, h - 24, pal::WOOD0);
        }
    };
    const auto bar = [&](bool vertical, int from, int to) {
        // Both directions use the same two offsets, so rails meet those of the next cell. Change
        // them together for all pieces or the track breaks at cell edges.
        for (int s : {20, 42}) {
            if (vertical) {
                c.rect(s, from, 3, to - from, pal::IRON);
                c.rect(s, from, 1, to - from, pal::STONE3);
            } else {
                c.rect(from, s, to - from, 3, pal::IRON);
                c.rect(from, s, to - from, 1, pal::STONE3);
            }
        }
    };
    switch (piece) {
        case 0:
            // Sleepers come first so that the iron lies across them.
            sleepers(true, 0, h), bar(true, 0, h);
            break;
        case 1:
            sleepers(false, 0, w), bar(false, 0, w);
            break;
        case 6:  // a station: the rail with a platform edge
            sleepers(false, 0, w), bar(false, 0, w);
            c.rect(0, 0, w, 8, pal::WOOD1);
            c.rect(0, 8, w, 2, pal::GOLD0);
            break;
        default: {
            // Corners: q 2 left+down, 3 left+up, 4 right+down, 5 right+up.
            const bool left = piece == 2 || piece == 3;
            // A corner is two straight arms, one from a side edge to the middle and one from the
            // top or bottom edge. Piece 3 sets both flags and so joins the left and upper edges,
            // while piece 4 sets neither and joins right and lower.
            const bool up = piece == 3 || piece == 5;
            sleepers(false, left ? 0 : w / 2, left ? w / 2 : w);
            bar(false, left ? 0 : w / 2 - 2, left ? w / 2 + 2 : w);
            sleepers(true, up ? 0 : h / 2, up ? h / 2 : h);
            bar(true, up ? 0 : h / 2 - 2, up ? h / 2 + 2 : h);
            break;
        }
    }
}

// dir is 0 up, 1 down, 2 left, 3 right. It indexes the two offset tables directly, so it must stay
// below 4.
void vent(Canvas& c, const Theme* t, uint32_t dir, uint32_t variant) {
    const int w = c.width(), h = c.height();
    if (t != nullptr)
        themed_floor(c, *t, variant);
    else
        c.rect(0, 0, w, h, pal::STONE1);
    c.ellipse(w / 2, h / 2, 20, 20, pal::STONE0);
    for (int y = h / 2 - 14; y < h / 2 + 14; y += 5) c.rect(w / 2 - 16, y, 32, 2, pal::IRON);
    const int cx = w / 2, cy = h / 2;
    const int dx[4] = {0, 0, -1, 1}, dy[4] = {-1, 1, 0, 0};
    const int tx = cx + dx[dir] * 16, ty = cy + dy[dir] * 16;
    // Swapping dx and dy gives the direction across the arrow, which places the two base corners.
    // For dir 3 in a 64-pixel cell the tip is at (48, 32) and the base runs from (32, 40) to (32,
    // 24).
    c.triangle(tx, ty, cx + dy[dir] * 8, cy + dx[dir] * 8, cx - dy[dir] * 8, cy - dx[dir] * 8,
               with_alpha(Rgba{0xe8, 0xe8, 0xf0, 255}, 200));
}

// A fill of 0 draws the empty cart. Each level adds five nuggets and lifts the heap by 3 pixels,
// and since fill is part of the hash the nuggets are laid out anew at each level.
void deposit(Canvas& c, uint32_t fill) {
    const int w = c.width(), h = c.height();
    c.rect(6, h - 40, w - 12, 26, pal::RUST);
    c.rect(6, h - 40, w - 12, 4, shade(pal::RUST, 21));
    c.rect(10, h - 30, w - 20, 2, pal::IRON);
    for (uint32_t k = 0; k < fill * 5; ++k) {
        const uint32_t r = hash3(fill, k, 33);
        const int gx = 12 + static_cast<int>(r % (w - 24));
        const int gy = h - 40 - static_cast<int>(fill) * 3 + static_cast<int>((r >> 8) % 6);
        c.ellipse(gx, gy, 4, 3, pal::GOLD0);
        c.set(gx - 1, gy - 1, pal::GOLD1);
    }
    c.ellipse(16, h - 12, 7, 7, pal::STONE0);
    c.ellipse(w - 16, h - 12, 7, 7, pal::STONE0);
    c.outline();
}

}  // namespace

bool paint_cells(Canvas& c, Picture pic, uint32_t index) {
    const int w = c.width(), h = c.height();
    switch (pic.kind) {
        case Kind::Wall: {
            // 23-24 pillars, 25-27 border walls of the plain look.
            const bool border = index >= 25;
            const Theme plain{pal::STONE1, pal::STONE2, pal::STONE1, pal::STONE3, pal::WOOD1, 0, 4};
            themed_wall(c, plain, index, border);
            if (border) {  // timber on the border, so the edge reads apart from the pillars
                c.rect(3, 3, 5, h - 3, pal::WOOD1);
                c.rect(w - 8, 3, 5, h - 3, pal::WOOD1);
            }
            return true;
        }
        case Kind::OpenWall: {
            // A fallen wall where the layout had none: rubble heaped on the floor.
            c.rect(0, 0, w, h, shade(pal::STONE1, 13));
            // The hash takes no variant, so the rubble is the same heap every time. Odd and even
            // stones alternate between two tones to stay apart where they overlap.
            for (int k = 0; k < 14; ++k) {
                const uint32_t r = hash3(k, 4, 34);
                c.ellipse(
                    6 + static_cast<int>(r % (w - 12)), 10 + static_cast<int>((r >> 8) % (h - 20)),
                    5 + static_cast<int>((r >> 16) % 5), 4, k % 2 ? pal::STONE2 : pal::STONE0);
            }
            c.outline();
            return true;
        }
        case Kind::Crate:
            // Wall style 3 is chosen for its crate, the crossed brace with a band. Variant 1
            // differs in having a body of another shade.
            themed_crate(c,
                         Theme{pal::STONE1, pal::STONE2, pal::STONE1, pal::IRON, pal::WOOD1, 0, 3},
                         0, pic.variant == 1);
            return true;
        case Kind::CrackedCrate:
            // The variant is passed straight on as the crack stage, so variant 3 is the first to
            // lose its corner.
            themed_crate(c,
                         Theme{pal::STONE1, pal::STONE2, pal::STONE1, pal::IRON, pal::WOOD1, 0, 3},
                         pic.variant, false);
            return true;
        case Kind::VeinCrate:
            themed_crate(
                c, Theme{pal::STONE1, pal::STONE2, pal::STONE1, pal::GOLD0, pal::STONE2, 0, 4}, 0,
                false);
            // Gold flecks go on after the crate is outlined. The variant moves them and also swaps
            // which ones are bright, so the gold seems to glint between pictures.
            for (int k = 0; k < 6; ++k) {
                const uint32_t r = hash3(k, pic.variant, 35);
                const int gx = 12 + static_cast<int>(r % (w - 24)),
                          gy = 18 + static_cast<int>((r >> 8) % (h - 30));
                c.rect(gx, gy, 3, 2, (k + pic.variant) % 2 ? pal::GOLD1 : pal::GOLD0);
            }
            return true;
        case Kind::Deposit:
            deposit(c, pic.variant);
            return true;
        case Kind::Gas:
            gas(c, pic.variant, 0, 0);
            return true;
        case Kind::GasFront:
            // The fog is full near the left edge and fades out to the right. The corner below does
            // the same from the top as well.
            gas(c, pic.variant, w * 2 / 3, 0);
            return true;
        case Kind::GasCorner:
            gas(c, pic.variant, w * 2 / 3, h * 2 / 3);
            return true;
        case Kind::GasPuff:
            gas_puff(c, pic.variant);
            return true;
        case Kind::Barrel:
            // 2418-2420 the barrel and its lit fuse; 4543-4544 blinking in the final fight.
            if (index >= 4543 && pic.variant == 1)
                c.ellipse_blend(w / 2, h - 30, 26, 26, Rgba{0xff, 0x4a, 0x6a, 90});
            // In the final fight the variant counts blinks, so passing it on would light the fuse.
            // Those pictures ask for variant 0 instead.
            barrel(c, index >= 4543 ? 0 : pic.variant);
            // This is the same rectangle as the barrel's upper hoop, so the hoop itself lights up.
            // It has to follow barrel(), which would paint iron over it.
            if (index >= 4543 && pic.variant == 1) c.rect(w / 2 - 18, h - 40, 36, 3, pal::FIRE2);
            return true;
        case Kind::CrystalCell: {
            // Variants 0 and 1 are dull, 2 and 3 lit. Within each pair the odd one stands 6 pixels
            // right of the middle and the even one 6 left.
            const bool lit = pic.variant >= 2;
            const int lean = pic.variant % 2 ? 6 : -6;
            draw_crystal(c, w / 2 + lean, h - 8, h - 18,
                         lit ? Rgba{0xb0, 0xf4, 0xff, 255} : pal::CYAN);
            if (lit) c.ellipse_blend(w / 2, h / 2, w / 3, h / 3, Rgba{0xb0, 0xf4, 0xff, 70});
            c.outline();
            return true;
        }
        case Kind::Lever: {
            // 2425-2426 set forward and reversed; 4181-4184 swinging while the jaw moves them.
            constexpr int SWING[4] = {-14, -5, 5, 14};
            const bool swinging = index >= 4181;
            // The swing's end positions, -14 and 14, equal the two resting positions, so the
            // animation can start from and end in either without a jump.
            const int tip = w / 2 + (swinging ? SWING[pic.variant % 4] : pic.variant ? 14 : -14);
            c.rect(w / 2 - 12, h - 20, 24, 10, pal::IRON);
            if (swinging) {  // the jaw's chain pulls the handle: sparks at the pivot
                c.line(w / 2, h - 18, w / 2 + 18, 4, pal::IRON);
                c.set(w / 2 - 4 + static_cast<int>(pic.variant) * 3, h - 22, pal::FIRE2);
                c.set(w / 2 + 6 - static_cast<int>(pic.variant) * 2, h - 24, pal::FIRE1);
            }
            c.line(w / 2, h - 18, tip, h - 46, pal::WOOD2);
            c.line(w / 2 + 1, h - 18, tip + 1, h - 46, pal::WOOD1);
            const Rgba knob = swinging ? pal::FIRE1 : pic.variant ? pal::GOLD1 : pal::RED;
            c.ellipse(tip, h - 48, 4, 4, knob);
            c.outline();
            return true;
        }
        case Kind::PropCell: {
            // 2427-2430 standing then falling; 4549-4550 standing, blinking in the final fight.
            const bool blinking = index >= 4549;
            // Standing pictures of the final fight use the variant as a blink, so the lean is held
            // at 0 there. Otherwise each step slides the foot of the right post 5 pixels out and
            // lowers the beam by half the lean: variant 2 gives 10 and 5.
            const int lean = blinking ? 0 : static_cast<int>(pic.variant) * 5;
            const bool flash = blinking && pic.variant == 1;
            if (flash)
                c.ellipse_blend(w / 2, h / 2, w / 2 - 2, h / 2 - 2, Rgba{0xff, 0x4a, 0x6a, 90});
            c.rect(10, 8, 7, h - 10, pal::WOOD1);
            c.line(w - 14, 8, w - 14 + lean, h - 2, pal::WOOD1);
            c.line(w - 13, 8, w - 13 + lean, h - 2, pal::WOOD1);
            c.line(w - 12, 8, w - 12 + lean, h - 2, pal::WOOD0);
            c.rect(6, 4 + lean / 2, w - 12, 7, pal::WOOD2);
            // Both blink frames get the stripe, bright in one and in wood colour in the other, so
            // that only its colour changes between them.
            if (blinking) c.rect(8, 5, w - 16, 2, flash ? Rgba{0xff, 0x8a, 0x9a, 255} : pal::WOOD1);
            c.outline();
            return true;
        }
        case Kind::MarkedCrate:
            themed_crate(c,
                         Theme{pal::STONE1, pal::STONE2, pal::STONE1, pal::IRON, pal::WOOD1, 0, 3},
                         0, false);
            // The later group shares this kind but has its own mark. It returns early, so the red
            // double frame below is not added to it.
            if (index >= 4232) {
                // Three crates the termite king has marked to eat: gnawed through in tunnels.
                for (int k = 0; k < 5; ++k) {
                    const uint32_t r = hash3(k, pic.variant, 4232);
                    const int x = 10 + static_cast<int>(r % (w - 24));
                    const int y = 14 + static_cast<int>((r >> 8) % (h - 28));
                    c.ellipse(x, y, 3 + static_cast<int>((r >> 16) % 3), 2, pal::OUTLINE);
                    const int dx = 6 - static_cast<int>((r >> 20) % 12);
                    c.line(x, y, x + dx, y + 6, shade(pal::WOOD0, 10));
                }
                c.frame(2, 2, w - 4, h - 4, pal::GOLD0);
                return true;
            }
            // Two nested frames make one border two pixels thick.
            c.frame(2, 2, w - 4, h - 4, pal::RED);
            c.frame(3, 3, w - 6, h - 6, pal::RED);
            return true;
        case Kind::Belt:
            belt(c, pic.variant);
            return true;
        case Kind::Track:
            // The variant chooses the track piece. The index merely varies the grain of the plain
            // ground.
            rails(c, nullptr, pic.variant, index);
            return true;
        case Kind::Water: {
            c.rect(0, 0, w, h, Rgba{0x2e, 0x5a, 0x7a, 255});
            for (int k = 0; k < 6; ++k) {
                // Ripples are placed anew for each variant, which makes the surface move. They are
                // 12 long and start no further right than w - 17, so none touches the right edge.
                const uint32_t r = hash3(k, pic.variant, 52);
                const int x = static_cast<int>(r % (w - 16)),
                          y = 4 + static_cast<int>((r >> 8) % (h - 8));
                c.rect(x, y, 12, 1, Rgba{0x8a, 0xc8, 0xe8, 255});
            }
            return true;
        }
        case Kind::Vent:
            // The variant is the direction and must be 0 to 3. The index has no visible effect,
            // because without a theme vent() draws a flat ground.
            vent(c, nullptr, pic.variant, index);
            return true;
        case Kind::Support: {
            // Timber shoring on the floor: a sill and a post along two edges of the cell and a
            // brace between them, nailed at the joints; the cell's hashes mirror it so that the
            // brace runs a different way from cell to cell.
            const int t = 9;  // the timbers' width
            c.rect(3, h - 3 - t, w - 6, t, pal::WOOD1);
            c.rect(3, h - 3 - t, w - 6, 2, pal::WOOD2);
            c.rect(3, 3, t, h - 6, pal::WOOD1);
            c.rect(3, 3, 2, h - 6, pal::WOOD2);
            // Seven lines side by side make the brace. The offset is added to y at the foot and to
            // x at the head, which keeps the strip wide along its slant, and the first line is
            // lighter as its lit edge.
            for (int k = -3; k <= 3; ++k)
                c.line(3 + t, h - 4 - t + k, w - 8 + k, 8, k == -3 ? pal::WOOD2 : pal::WOOD0);
            for (int x = 16; x < w - 6; x += 14) c.rect(x, h - 3 - t + 3, 1, t - 4, pal::WOOD0);
            for (int y = 14; y < h - t - 6; y += 14) c.rect(3 + 3, y, t - 4, 1, pal::WOOD0);
            // Nails sit where the timbers meet: post on sill, brace against the post's top, and
            // brace on the sill's right end side, each 2 by 2 pixels.
            for (const auto& [nx, ny] : {std::pair{3 + t / 2, h - 3 - t / 2},
                                         {3 + t / 2, 8},
                                         std::pair{w - 10, h - 3 - t / 2}})
                c.rect(nx - 1, ny - 1, 2, 2, pal::IRON);
            c.outline();
            return true;
        }
        case Kind::CageFloor:
            c.rect(0, 0, w, h, pal::STONE0);
            for (int x = 2; x < w; x += 10) c.rect(x, 0, 3, h, pal::IRON);
            for (int y = 2; y < h; y += 10) c.rect(0, y, w, 3, pal::IRON);
            c.frame(0, 0, w, h, pal::RUST);
            return true;
        case Kind::SwitchCell:
            c.rect(0, 0, w, h, pal::STONE1);
            c.rect(w / 4, h / 4, w / 2, h / 2, pal::IRON);
            // The inner plate leaves a 4-pixel iron rim. The mix argument is 0 for variant 0 and
            // rises by 4 with each variant.
            c.rect(w / 4 + 4, h / 4 + 4, w / 2 - 8, h / 2 - 8,
                   mix(pal::STONE0, pal::GOLD1, static_cast<int>(pic.variant) * 4));
            return true;
        case Kind::TargetCell:
            // Variants from 2 up are damage, so variant 5 is crack stage 3. The check matters
            // because the stage is unsigned: 0 - 2 would turn into a huge count of cracks.
            themed_crate(c,
                         Theme{pal::STONE1, pal::STONE2, pal::STONE1, pal::RED, pal::WOOD1, 0, 3},
                         pic.variant >= 2 ? pic.variant - 2 : 0, false);
            // The rings come after the crate, so the cracks do not run across the target.
            c.ellipse(w / 2, h / 2, 10, 10, pic.variant == 1 ? pal::GOLD1 : pal::RED);
            c.ellipse(w / 2, h / 2, 5, 5, Rgba{0xf3, 0xea, 0xd8, 255});
            return true;
        case Kind::RegionTile: {
            // Region tiles fill two separate index ranges, each cut into nine equal blocks in the
            // order of THEMES. Reordering that table would give the tiles of one theme to another.
            constexpr uint32_t TILES_FIRST = 3706, TILES_STRIDE = 15, SPECIAL_FIRST = 4563,
                               SPECIAL_STRIDE = 44;
            if (index >= TILES_FIRST && index < TILES_FIRST + 9 * TILES_STRIDE) {
                // Each theme has 15 slots: 0-3 floors, 4-6 border walls, 7-8 inner walls, 9-10
                // crates in two shades, 11-14 crack stages 0 to 3. Index 3725 is 19 past the
                // start, so theme 1, slot 4: a border wall of crystal.
                const uint32_t theme = (index - TILES_FIRST) / TILES_STRIDE;
                const uint32_t slot = (index - TILES_FIRST) % TILES_STRIDE;
                const Theme& t = THEMES[theme];
                if (slot < 4)
                    themed_floor(c, t, slot);
                else if (slot < 7)
                    themed_wall(c, t, slot, true);
                else if (slot < 9)
                    themed_wall(c, t, slot, false);
                else if (slot < 11)
                    themed_crate(c, t, 0, slot == 10);
                else
                    themed_crate(c, t, slot - 11, false);
                return true;
            }
            if (index >= SPECIAL_FIRST && index < SPECIAL_FIRST + 9 * SPECIAL_STRIDE) {
                // Each theme has 44 slots: 0-23 six track pieces on four floors each, 24-27 the
                // station, 28-43 vents in four directions on four floors. Index 4664 is 101 past
                // the start, so theme 2, slot 13: piece 3 on floor 1.
                const uint32_t theme = (index - SPECIAL_FIRST) / SPECIAL_STRIDE;
                const uint32_t slot = (index - SPECIAL_FIRST) % SPECIAL_STRIDE;
                if (slot < 24)
                    rails(c, &THEMES[theme], slot / 4, slot % 4);
                else if (slot < 28)
                    rails(c, &THEMES[theme], 6, slot % 4);
                else
                    vent(c, &THEMES[theme], (slot - 28) / 4, slot % 4);
                return true;
            }
            return false;
        }
        default:
            return false;
    }
}

}  // namespace dunavrel_tools::atlas
