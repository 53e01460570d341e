// The effects' pictures: sparks, droplets, chips, smoke, dust, steam, flashes and glows (painted
// near white, since the particles tint them), scorch marks, the stun star, the tombstones and
// the callout badges.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/atlas/paint.hpp"

namespace dunavrel_tools::atlas {
namespace {

constexpr float PI = std::numbers::pi_v<float>;
constexpr Rgba WHITE{255, 255, 255, 255};

// Clamping comes before the cast because converting a float outside the target's range is
// undefined. The fraction is dropped, so 31.9 becomes 31.
uint8_t byte_of(float v) {
    return static_cast<uint8_t>(std::clamp(v, 0.0f, 255.0f));
}

// A disc whose alpha falls from `peak` at the centre to 0 at radius r, raised to `power`.
void soft_disc(Canvas& c, float cx, float cy, float r, Rgba col, float peak, float power) {
    // Visits the whole canvas and blends, so overlapping discs build up instead of replacing one
    // another. The radius must be above zero, since the distance is divided by it.
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) {
            // Half a pixel is added to measure from the pixel's centre, which keeps a disc centred
            // on an even-sized canvas symmetric.
            const float d =
                std::hypot(static_cast<float>(x) + 0.5f - cx, static_cast<float>(y) + 0.5f - cy) /
                r;
            // This also keeps the base of the power below positive; a negative base with a
            // fractional exponent would give NaN.
            if (d >= 1.0f) continue;
            // With peak 0.5 and power 2, a pixel halfway out gets 0.5 * 0.25 * 255 = 31.9, so
            // alpha 31. A higher power draws the light in towards the centre.
            c.blend(x, y, with_alpha(col, byte_of(peak * std::pow(1.0f - d, power) * 255.0f)));
        }
}

// A billowing cloud: lobes around a centre, each a soft disc, with a little noise.
void cloud(Canvas& c, uint32_t seed, float cx, float cy, float radius, int lobes, float peak,
           Rgba col) {
    // With no lobes the loop is skipped and only the central disc is drawn.
    for (int k = 0; k < lobes; ++k) {
        // One hash per lobe, with separate bits for angle, distance and size. The same seed always
        // gives the same cloud, so repeated runs paint the same pixels.
        const uint32_t q = hash3(seed, k, 91);
        // Lobes are spaced evenly round the circle, then each is turned on by up to 0.99 radians
        // so that the ring looks uneven.
        const float a = 2.0f * PI * static_cast<float>(k) / static_cast<float>(lobes) +
                        static_cast<float>(q % 100) / 100.0f;
        // Between 0.35 and 0.74 of the radius. With a lobe size of up to 0.79 below, a cloud can
        // reach about 1.5 times its nominal radius sideways, so leave room for that on the canvas.
        const float dist = radius * (0.35f + static_cast<float>((q >> 8) % 40) / 100.0f);
        const float r = radius * (0.5f + static_cast<float>((q >> 16) % 30) / 100.0f);
        soft_disc(c, cx + dist * std::cos(a), cy + dist * std::sin(a) * 0.8f, r, col, peak, 0.9f);
    }
    // Fills the middle, which the lobes may leave thin.
    soft_disc(c, cx, cy, radius * 0.8f, col, peak, 0.8f);
}

// Both forms share a faint halo and differ in what goes over it: crossed rays with a small core,
// or a plain, larger core.
void spark(Canvas& c, bool streak) {
    const float cx = c.width() / 2.0f, cy = c.height() / 2.0f;
    soft_disc(c, cx, cy, 12.0f, WHITE, 0.45f, 2.0f);
    if (streak) {
        // A four-pointed twinkle: two thin crossed rays and a hot core.
        for (int k = -9; k <= 9; ++k) {
            // The rays fade from 255 at the centre to 25 at nine pixels out. Dividing by 10 rather
            // than 9 keeps the end pixels visible.
            const auto a = byte_of(255.0f * (1.0f - std::abs(static_cast<float>(k)) / 10.0f));
            c.blend(static_cast<int>(cx) + k, static_cast<int>(cy), with_alpha(WHITE, a));
            c.blend(static_cast<int>(cx), static_cast<int>(cy) + k, with_alpha(WHITE, a));
        }
        c.ellipse(static_cast<int>(cx), static_cast<int>(cy), 2, 2, WHITE);
    } else {
        c.ellipse(static_cast<int>(cx), static_cast<int>(cy), 3, 3, WHITE);
    }
}

// The centre is moved down 3 because the tip rises 13 above cy while the round part ends 7 below
// it. The drop thus reaches 10 pixels either way from the middle of the canvas.
void droplet(Canvas& c) {
    const int cx = c.width() / 2, cy = c.height() / 2 + 3;
    const Rgba body{0xd8, 0xe8, 0xf4, 255};
    c.triangle(cx - 5, cy - 1, cx + 5, cy - 1, cx, cy - 13, body);
    c.ellipse(cx, cy + 1, 6, 6, body);
    c.ellipse(cx + 1, cy + 3, 4, 3, shade(body, 13));
    c.rect(cx - 3, cy - 2, 2, 3, WHITE);
    c.outline(Rgba{0x3a, 0x4c, 0x64, 220});
}

// Variants 0 to 2 are stone, 3 is a long splinter and anything higher a short one.
void chip(Canvas& c, uint32_t variant) {
    const int cx = c.width() / 2, cy = c.height() / 2;
    if (variant < 3) {
        // Rock chips: an irregular shard of stone, lit from the top left.
        const uint32_t q = hash3(variant, 7, 19);
        // Half-width 7 to 10 and half-height 6 to 9, fixed for each variant by the hash.
        const int w = 7 + static_cast<int>(q % 4), h = 6 + static_cast<int>((q >> 4) % 4);
        // The three triangles share corners and edges, so the shard has no gaps. Changing a corner
        // here means changing it in the neighbouring triangles as well.
        c.triangle(cx - w, cy + h / 2, cx - w / 3, cy - h, cx + w, cy + h / 3, pal::STONE2);
        c.triangle(cx - w, cy + h / 2, cx + w, cy + h / 3, cx + w / 3, cy + h, pal::STONE1);
        c.triangle(cx - w / 3, cy - h, cx + w, cy + h / 3, cx + w / 2 + 1, cy - h / 2,
                   shade(pal::STONE2, 19));
        c.set(cx - w / 3, cy - h + 2, pal::STONE3);
        c.outline();
    } else {
        // Timber splinters: a slanted plank end with its grain.
        const int len = variant == 3 ? 11 : 8;
        for (int k = -len; k <= len; ++k) {
            // The plank climbs one pixel for every two columns, since k / 2 is whole-number
            // division: with len 11 it runs from 5 below the centre to 5 above.
            const int x = cx + k, y = cy - k / 2;
            c.rect(x, y - 2, 1, 4, pal::WOOD1);
            c.set(x, y - 2, pal::WOOD2);
            if (k % 4 == 0) c.set(x, y, pal::WOOD0);
        }
        c.outline();
    }
}

// Later frames are larger, thinner and higher: frame 0 has radius 10 and peak 0.9, frame 3 radius
// 22 and peak 0.54.
void smoke(Canvas& c, uint32_t frame) {
    const float cx = c.width() / 2.0f, cy = c.height() / 2.0f;
    const float r = 10.0f + 4.0f * static_cast<float>(frame);
    const float peak = 0.9f - 0.12f * static_cast<float>(frame);
    // Smoke, dust and steam start their seeds at 40, 60 and 80, so their runs do not share lobe
    // patterns while each stays under 20 frames.
    cloud(c, 40 + frame, cx, cy + 2.0f - static_cast<float>(frame), r, 5, peak,
          Rgba{0xe4, 0xe2, 0xe8, 255});
    // The lit top of the billow.
    soft_disc(c, cx - r * 0.25f, cy - r * 0.3f, r * 0.55f, WHITE, 0.35f * peak, 1.2f);
}

// The same growing, fading and rising as the smoke, on a smaller scale and from 4 pixels below the
// middle.
void dust(Canvas& c, uint32_t frame) {
    const float cx = c.width() / 2.0f, cy = c.height() / 2.0f + 4.0f;
    const float r = 6.0f + 3.0f * static_cast<float>(frame);
    cloud(c, 60 + frame, cx, cy - static_cast<float>(frame), r, 4, 0.85f - 0.15f * frame,
          Rgba{0xf0, 0xe6, 0xd8, 255});
    for (int k = 0; k < 5; ++k) {  // grit
        // The remainders are cast to int before the offset is subtracted, as an unsigned value
        // would wrap below zero. Grains fall within 10 pixels sideways and 5 up or down, at an
        // alpha that does not fade with the frame.
        const uint32_t q = hash3(frame, k, 33);
        c.blend(static_cast<int>(cx) + static_cast<int>(q % 21) - 10,
                static_cast<int>(cy) + static_cast<int>((q >> 8) % 11) - 5,
                with_alpha(Rgba{0xd0, 0xc0, 0xa8, 255}, 200));
    }
}

// Unlike smoke and dust, the cloud stays centred and only spreads and thins. The peaks reach zero
// in late frames, and byte_of() turns anything below into zero alpha.
void steam(Canvas& c, uint32_t frame) {
    const float cx = c.width() / 2.0f, cy = c.height() / 2.0f;
    const float r = 8.0f + 4.0f * static_cast<float>(frame);
    cloud(c, 80 + frame, cx, cy, r, 6, 0.75f - 0.15f * frame, WHITE);
    // Curls of vapour trailing below.
    for (int k = 0; k < 3; ++k)
        soft_disc(c, cx - 6.0f + 6.0f * k, cy + r * 0.9f + 2.0f * (k % 2), r * 0.35f, WHITE,
                  0.4f - 0.1f * frame, 1.0f);
}

// Each pixel is worked out on its own: its direction picks a ray, the ray sets how far the soot
// reaches, and the distance and some grain set the alpha.
void scorch(Canvas& c, uint32_t variant) {
    const float cx = c.width() / 2.0f, cy = c.height() / 2.0f;
    const Rgba soot{0x14, 0x10, 0x12, 255};
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) {
            const float dx = static_cast<float>(x) + 0.5f - cx,
                        dy = static_cast<float>(y) + 0.5f - cy;
            // The angle runs from -PI to PI and is scaled next to a sector number out of eleven;
            // an angle of 0 gives 5.5, so sector 5.
            const float a = std::atan2(dy, dx);
            // Rays of soot thrown out by the blast, longer in some directions than others.
            const auto ray = static_cast<uint32_t>((a + PI) / (2.0f * PI) * 11.0f);
            // Every pixel of a sector hashes to the same reach, 20 to 29, which is what makes the
            // edge ragged in wedges and not pixel by pixel.
            const float reach = 20.0f + static_cast<float>(hash3(variant, ray, 5) % 10);
            // Stretching dy makes the mark a little wider than it is tall.
            const float d = std::hypot(dx, dy * 1.15f) / reach;
            if (d >= 1.0f) continue;
            // Halving the coordinates gives grain in blocks of 2 by 2 pixels. It lowers the alpha
            // by a quarter at most.
            const float n = static_cast<float>(hash3(variant + 3, x / 2, y / 2) % 100) / 100.0f;
            const float alpha = std::pow(1.0f - d, 0.7f) * (0.75f + 0.25f * n);
            c.blend(x, y, with_alpha(d < 0.35f ? soot : shade(soot, 22), byte_of(alpha * 230.0f)));
        }
}

// A gold star; `turn` odd draws it a tenth of a turn on, so that two frames twinkle.
void star(Canvas& c, uint32_t turn) {
    // The radii are meant for a canvas 64 wide and scale with the width; at 32 the points reach
    // 5.5 pixels.
    const float size = static_cast<float>(c.width()) / 64.0f;
    const int cx = c.width() / 2, cy = c.height() / 2 + 1;
    const float ro = 11.0f * size, ri = 4.5f * size;
    const float spin = turn % 2 == 1 ? PI / 5.0f : 0.0f;
    for (int k = 0; k < 5; ++k) {
        // Starting at -PI / 2 puts the first point at the top, because y grows downwards.
        const float a0 = -PI / 2.0f + spin + 2.0f * PI * static_cast<float>(k) / 5.0f;
        // The notches on either side of the point. One point's a1 is the next one's a2, so
        // neighbouring arms meet without a gap.
        const float a1 = a0 + PI / 5.0f, a2 = a0 - PI / 5.0f;
        // Rounding to the nearest pixel, where a plain cast would pull every corner towards the
        // centre.
        const auto px = [&](float r, float a) {
            return cx + static_cast<int>(std::lround(r * std::cos(a)));
        };
        const auto py = [&](float r, float a) {
            return cy + static_cast<int>(std::lround(r * std::sin(a)));
        };
        // Each arm is two triangles split along its middle. The second is darker on all but the
        // first two arms, which gives the star its facets.
        c.triangle(cx, cy, px(ro, a0), py(ro, a0), px(ri, a1), py(ri, a1), pal::GOLD1);
        c.triangle(cx, cy, px(ro, a0), py(ro, a0), px(ri, a2), py(ri, a2),
                   k < 2 ? pal::GOLD1 : pal::GOLD0);
    }
    c.set(cx - 2, cy - 3, WHITE);
    c.set(cx - 1, cy - 3, WHITE);
    c.outline();
}

// The wisp is two faint discs; the full flash is brighter, nearly fills a canvas 64 wide and adds
// rays.
void flash(Canvas& c, bool wisp) {
    const float cx = c.width() / 2.0f, cy = c.height() / 2.0f;
    if (wisp) {
        soft_disc(c, cx, cy, 30.0f, WHITE, 0.55f, 1.6f);
        soft_disc(c, cx, cy, 10.0f, WHITE, 0.5f, 1.0f);
        return;
    }
    soft_disc(c, cx, cy, 31.5f, WHITE, 0.85f, 1.3f);
    soft_disc(c, cx, cy, 12.0f, WHITE, 1.0f, 0.6f);
    // Short rays.
    for (int k = 0; k < 8; ++k) {
        // Eight rays 45 degrees apart, turned by 0.2 radians so that none lies along an axis.
        // Their alpha falls from 180 at 10 pixels out to 9 at 29.
        const float a = 2.0f * PI * static_cast<float>(k) / 8.0f + 0.2f;
        for (int d = 10; d < 30; ++d)
            c.blend(static_cast<int>(cx + d * std::cos(a)), static_cast<int>(cy + d * std::sin(a)),
                    with_alpha(WHITE, byte_of(180.0f * (1.0f - (d - 10) / 20.0f))));
    }
}

// A headstone with an emblem: 0 helmet, 1 pickaxe, 2 crystal, 3 ghost.
void tombstone(Canvas& c, uint32_t variant) {
    const int w = c.width(), h = c.height(), cx = w / 2;
    // Both are measured from the bottom edge, so the stone is 42 pixels tall on any canvas. At a
    // height of 64 it runs from 18 to 60.
    const int top = h - 46, base = h - 4;
    const Rgba stone = variant == 3 ? Rgba{0x9a, 0xa4, 0xc0, 255} : pal::STONE2;
    c.ellipse(cx, base, 20, 4, Rgba{0x15, 0x12, 0x1a, 110});  // its shadow on the floor
    // The slab stops 2 pixels above base, behind the plinth drawn over it. The ellipse after it
    // rounds off the top, peaking exactly at top.
    c.rect(cx - 15, top + 12, 30, base - top - 14, stone);
    c.ellipse(cx, top + 13, 15, 13, stone);
    c.rect(cx - 19, base - 6, 38, 6, pal::STONE1);
    c.rect(cx - 19, base - 6, 38, 1, pal::STONE2);
    // Moss and a crack.
    c.line(cx + 8, top + 6, cx + 4, top + 16, shade(stone, 11));
    c.rect(cx - 15, base - 9, 9, 3, Rgba{0x4c, 0x62, 0x48, 255});
    // The emblems are all placed relative to this height, so moving it moves whichever one is
    // drawn.
    const int ey = top + 20;
    switch (variant) {
        case 0:  // a miner's helmet with its lamp
            c.ellipse(cx, ey + 2, 9, 7, pal::GOLD0);
            c.rect(cx - 11, ey + 6, 22, 3, shade(pal::GOLD0, 12));
            c.rect(cx - 9, ey + 2, 18, 4, pal::GOLD0);
            c.ellipse(cx, ey - 1, 3, 3, pal::FIRE2);
            c.rect(cx - 4, ey - 3, 3, 2, pal::GOLD1);
            break;
        case 1:  // crossed over by a pickaxe
            // Two lines one pixel apart make a handle with a dark and a lit side; the pick's head
            // is built the same way.
            c.line(cx - 8, ey + 9, cx + 7, ey - 6, pal::WOOD1);
            c.line(cx - 7, ey + 9, cx + 8, ey - 6, pal::WOOD2);
            c.line(cx - 1, ey - 9, cx + 13, ey - 2, pal::STONE3);
            c.line(cx - 1, ey - 8, cx + 12, ey - 1, pal::STONE0);
            break;
        case 2:  // a crystal set into the stone
            draw_crystal(c, cx, ey + 10, 18, pal::CYAN);
            break;
        default:  // a little ghost
            c.ellipse(cx, ey, 7, 8, WHITE);
            c.rect(cx - 7, ey, 15, 7, WHITE);
            for (int k = 0; k < 3; ++k) c.ellipse(cx - 5 + 5 * k, ey + 7, 2, 2, Rgba{0, 0, 0, 0});
            c.rect(cx - 3, ey - 2, 2, 3, pal::OUTLINE);
            c.rect(cx + 2, ey - 2, 2, 3, pal::OUTLINE);
            break;
    }
    c.bevel(3);
    c.outline();
}

// A burst polygon: `points` spikes between radii ri and ro.
void burst(Canvas& c, int cx, int cy, float ri, float ro, int points, float turn, Rgba col) {
    // Each spike is two triangles from the centre to its tip and to the notch on either side. With
    // 9 points the spikes are 40 degrees apart and the notches 20 degrees from each tip.
    for (int k = 0; k < points; ++k) {
        const float a0 = turn + 2.0f * PI * static_cast<float>(k) / static_cast<float>(points);
        const float a1 = a0 + PI / static_cast<float>(points),
                    a2 = a0 - PI / static_cast<float>(points);
        // Gives either coordinate of a point from one formula: x true for the column, false for
        // the row.
        const auto at = [&](float r, float a, bool x) {
            return (x ? cx : cy) +
                   static_cast<int>(std::lround(r * (x ? std::cos(a) : std::sin(a))));
        };
        c.triangle(cx, cy, at(ro, a0, true), at(ro, a0, false), at(ri, a1, true), at(ri, a1, false),
                   col);
        c.triangle(cx, cy, at(ro, a0, true), at(ro, a0, false), at(ri, a2, true), at(ri, a2, false),
                   col);
    }
}

// The size s is the half-width of the cranium. An even s centres the jaw: 12 gives a jaw 13 wide,
// from cx - 6 to cx + 6. The gaps between the teeth stay 3 pixels apart whatever s is.
void skull(Canvas& c, int cx, int cy, int s) {
    c.ellipse(cx, cy - s / 4, s, s - s / 6, pal::TEXT);
    c.rect(cx - s / 2, cy + s / 2, s + 1, s / 2, pal::TEXT);
    c.ellipse(cx - s / 2 + 1, cy - s / 6, s / 3, s / 3, pal::OUTLINE);
    c.ellipse(cx + s / 2 - 1, cy - s / 6, s / 3, s / 3, pal::OUTLINE);
    c.triangle(cx, cy + s / 6, cx - 2, cy + s / 2 - 1, cx + 2, cy + s / 2 - 1, pal::OUTLINE);
    for (int k = -1; k <= 1; ++k) c.rect(cx + k * 3, cy + s / 2, 1, s / 2, pal::OUTLINE);
}

// The callout badges, one per meaning and without words: 0 dazed, 1 a blast, 2 a rampage,
// 3 and 4 two and three blasts in a row, 5 back on their feet, 6 knocked out, 7 a kick.
void callout(Canvas& c, uint32_t variant) {
    const int w = c.width(), h = c.height(), cx = w / 2, cy = h / 2;
    static constexpr Rgba PLATES[8] = {{0x5a, 0x4c, 0xa8, 255}, {0xd8, 0x5a, 0x1e, 255},
                                       {0xa8, 0x1e, 0x2a, 255}, {0x5a, 0x2a, 0x3a, 255},
                                       {0xe0, 0x4a, 0x1a, 255}, {0x2e, 0x9a, 0x52, 255},
                                       {0x4a, 0x4e, 0x60, 255}, {0x2a, 0x7a, 0xc8, 255}};
    // The remainder keeps the lookup inside the table; the switch below tests variant itself.
    const Rgba plate = PLATES[variant % 8];
    // Spiked plates for the single blast, the rampage and the triple blast; the double blast has a
    // round one like the rest.
    if (variant == 1 || variant == 2 || variant == 4) {
        burst(c, cx, cy, 20.0f, 31.0f, variant == 2 ? 12 : 9, 0.15f, pal::GOLD1);
        // Smaller than the gold burst and turned 0.2 radians further, so gold shows both as a rim
        // and as spikes between the spikes.
        burst(c, cx, cy, 17.0f, 26.0f, variant == 2 ? 12 : 9, 0.35f, plate);
    } else {
        c.ellipse(cx, cy, 29, 29, pal::BORDER);
        c.ellipse(cx, cy, 26, 26, plate);
        soft_disc(c, static_cast<float>(cx) - 8.0f, static_cast<float>(cy) - 10.0f, 16.0f, WHITE,
                  0.25f, 1.0f);
    }
    switch (variant) {
        case 0:  // dazed: a spiral with two little stars
            for (int k = 0; k < 120; ++k) {
                // The angle and the radius grow together, making a little over two turns from 2 to
                // about 17 pixels out. Outer steps are about 2 pixels apart, which the 2 by 2
                // squares cover.
                const float a = static_cast<float>(k) * 0.12f,
                            r = 2.0f + static_cast<float>(k) * 0.13f;
                c.rect(cx + static_cast<int>(r * std::cos(a)),
                       cy + static_cast<int>(r * std::sin(a)), 2, 2, pal::TEXT);
            }
            burst(c, cx - 16, cy - 14, 2.0f, 6.0f, 5, -PI / 2.0f, pal::GOLD1);
            burst(c, cx + 17, cy + 13, 2.0f, 5.0f, 5, -PI / 2.0f, pal::GOLD1);
            break;
        case 1:  // one blast: a stick of dynamite going off
            draw_flame_blob(c, cx, cy, 12, 12, 5, 0);
            break;
        case 2:  // a rampage: a crowned skull
            // Set 4 pixels low to leave room for the crown, whose band is drawn last to cover the
            // feet of its three points.
            skull(c, cx, cy + 4, 11);
            c.triangle(cx - 11, cy - 10, cx - 11, cy - 20, cx - 4, cy - 12, pal::GOLD1);
            c.triangle(cx - 5, cy - 11, cx, cy - 23, cx + 5, cy - 11, pal::GOLD1);
            c.triangle(cx + 4, cy - 12, cx + 11, cy - 20, cx + 11, cy - 10, pal::GOLD1);
            c.rect(cx - 11, cy - 11, 23, 3, pal::GOLD0);
            break;
        case 3:  // two blasts
        case 4:  // three blasts
        {
            const int n = variant == 3 ? 2 : 3;
            const int step = n == 2 ? 18 : 14;
            for (int k = 0; k < n; ++k) {
                // Centres the row on the badge: two blasts land at -9 and 9 from the middle, three
                // at -14, 0 and 14. The second is raised by the line after this.
                const int x = cx + k * step - (n - 1) * step / 2;
                const int y = cy + (k % 2 ? -4 : 3);
                draw_flame_blob(c, x, y, n == 2 ? 10 : 8, n == 2 ? 13 : 11, 11 + k, 0);
                c.rect(x - 2, y + (n == 2 ? 9 : 7), 5, 6, pal::DYNAMITE);
            }
            break;
        }
        case 5:  // back on their feet: a heart and a plus
            // The outer edges of the two discs, 7 + 8 = 15 from the middle, meet the triangle's
            // upper corners. Change them together to keep the heart's outline smooth.
            c.ellipse(cx - 7, cy - 4, 8, 8, Rgba{0xe8, 0x4a, 0x5a, 255});
            c.ellipse(cx + 7, cy - 4, 8, 8, Rgba{0xe8, 0x4a, 0x5a, 255});
            c.triangle(cx - 15, cy - 1, cx + 15, cy - 1, cx, cy + 16, Rgba{0xe8, 0x4a, 0x5a, 255});
            c.rect(cx - 2, cy - 10, 5, 15, pal::TEXT);
            c.rect(cx - 7, cy - 5, 15, 5, pal::TEXT);
            break;
        case 6:  // knocked out: a skull
            skull(c, cx, cy, 12);
            break;
        default:  // a kick: a boot striking a stick
            // The boot is leg, foot and sole in that order, with the sole overlapping the foot.
            c.rect(cx - 14, cy - 12, 9, 16, pal::WOOD0);
            c.rect(cx - 14, cy + 2, 20, 8, pal::WOOD1);
            c.rect(cx - 14, cy + 8, 21, 3, pal::OUTLINE);
            c.rect(cx + 10, cy - 8, 6, 14, pal::DYNAMITE);
            for (int k = 0; k < 3; ++k)
                c.line(cx + 2, cy - 4 + 4 * k, cx + 8, cy - 6 + 4 * k, pal::TEXT);
            break;
    }
    // One outline for the finished badge, after the emblem, since parts such as the crown can
    // reach past the plate's edge.
    c.outline();
}

}  // namespace

// Returns true when the picture has been painted and false when it is left to another painter. For
// puffs, dust and steam the variant serves as the frame number, so it sets size and fading.
bool paint_effects(Canvas& c, Picture pic, uint32_t index) {
    switch (pic.kind) {
        case Kind::Spark:
            // The choice rests on the absolute picture index, so this number must follow if the
            // pictures are renumbered.
            spark(c, index == 118);
            return true;
        case Kind::Droplet:
            droplet(c);
            return true;
        case Kind::Chip:
            chip(c, pic.variant);
            return true;
        case Kind::Puff:
            smoke(c, pic.variant);
            return true;
        case Kind::Dust:
            // The footstep and blast dust (133-135); other dust runs keep the world painter's.
            if (index < 133 || index > 135) return false;
            dust(c, pic.variant);
            return true;
        case Kind::Steam:
            steam(c, pic.variant);
            return true;
        case Kind::Flash:
            flash(c, false);
            return true;
        case Kind::Wisp:
            flash(c, true);
            return true;
        case Kind::Scorch:
            scorch(c, pic.variant);
            return true;
        case Kind::Star:
            star(c, pic.variant);
            return true;
        case Kind::Tombstone:
            tombstone(c, pic.variant);
            return true;
        case Kind::Callout:
            callout(c, pic.variant);
            return true;
        default:
            return false;
    }
}

}  // namespace dunavrel_tools::atlas
