// The brushes the boss painters share: thick lines, eyes, sparkles, smoke, rivets, the finish
// of a picture and whole-canvas tints and fades.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "tools/atlas/canvas.hpp"

namespace dunavrel_tools::atlas::brush {

inline constexpr Rgba WHITE{0xff, 0xff, 0xff, 255};
inline constexpr Rgba CLEAR{0, 0, 0, 0};

inline void quad(Canvas& c, int x0, int y0, int x1, int y1, int x2, int y2, int x3, int y3,
                 Rgba col) {
    c.triangle(x0, y0, x1, y1, x2, y2, col);
    c.triangle(x0, y0, x2, y2, x3, y3, col);
}
inline void thick_line(Canvas& c, int x0, int y0, int x1, int y1, int r, Rgba col) {
    const int n = std::max(std::abs(x1 - x0), std::abs(y1 - y0)) + 1;
    for (int i = 0; i <= n; ++i)
        c.ellipse(x0 + (x1 - x0) * i / n, y0 + (y1 - y0) * i / n, r, r, col);
}
// A round glowing eye with its outline and a glint.
inline void eye(Canvas& c, int x, int y, int r, Rgba col) {
    c.ellipse(x, y, r + 2, r + 2, pal::OUTLINE);
    c.ellipse(x, y, r, r, col);
    const int g = std::max(1, r / 3);
    c.ellipse(x - r / 3, y - r / 3, g, g, mix(col, WHITE, 12));
}
// A crossed-out eye, for the stunned and the dead.
inline void x_eye(Canvas& c, int x, int y, int r, Rgba col) {
    thick_line(c, x - r, y - r, x + r, y + r, std::max(1, r / 4), col);
    thick_line(c, x - r, y + r, x + r, y - r, std::max(1, r / 4), col);
}
// A little four-pointed star.
inline void sparkle(Canvas& c, int x, int y, int r, Rgba col) {
    c.triangle(x - r, y, x, y - r / 4, x, y + r / 4, col);
    c.triangle(x + r, y, x, y - r / 4, x, y + r / 4, col);
    c.triangle(x, y - r, x - r / 4, y, x + r / 4, y, col);
    c.triangle(x, y + r, x - r / 4, y, x + r / 4, y, col);
}
// A puff of smoke of `r`, made of a few round lumps.
inline void smoke(Canvas& c, int x, int y, int r, Rgba col, uint32_t seed) {
    for (int k = 0; k < 6; ++k) {
        const uint32_t h = hash3(seed, static_cast<uint32_t>(k), 7);
        const int dx = static_cast<int>(h % 100) * r / 100 - r / 2;
        const int dy = static_cast<int>((h >> 8) % 100) * r / 160 - r / 3;
        const int rr = r / 3 + static_cast<int>((h >> 16) % 10) * r / 40;
        c.ellipse(x + dx, y + dy, rr, rr * 4 / 5, col);
    }
}
// Rivets along a row.
inline void rivets(Canvas& c, int x0, int x1, int y, int step, Rgba col) {
    for (int x = x0; x <= x1; x += step) c.ellipse(x, y, 2, 2, col);
}
inline void finish(Canvas& c, int bevel = 2) {
    c.bevel(bevel);
    c.outline();
}
// Darkens every opaque texel towards `to` by t / 16, keeping its alpha.
inline void tint_all(Canvas& c, Rgba to, int t) {
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) {
            const Rgba p = c.get(x, y);
            if (p.a == 0) continue;
            Rgba m = mix(p, to, t);
            m.a = p.a;
            c.set(x, y, m);
        }
}
// Fades every texel to `alpha` of its own.
inline void fade_all(Canvas& c, int num, int den) {
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) {
            Rgba p = c.get(x, y);
            if (p.a == 0) continue;
            p.a = static_cast<uint8_t>(p.a * num / den);
            c.set(x, y, p);
        }
}
}  // namespace dunavrel_tools::atlas::brush
