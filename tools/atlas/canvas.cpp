// Drawing primitives of the atlas generator.
#include "tools/atlas/canvas.hpp"

#include <cstdlib>

namespace dunavrel_tools::atlas {

namespace {
// A plain cast would wrap, turning 300 into 44; clamping gives 255.
uint8_t clamp8(int v) {
    return static_cast<uint8_t>(std::clamp(v, 0, 255));
}
}  // namespace

// With the default den of 16, a num of 18 takes 200 to 225, and 20 takes 240 to 300, held at 255.
// den must not be zero.
Rgba shade(Rgba c, int num, int den) {
    return {clamp8(c.r * num / den), clamp8(c.g * num / den), clamp8(c.b * num / den), c.a};
}

// t runs from 0, which gives a, to den, which gives b; from 100 to 200 at 4 of 16 the result is
// 125. Alpha is mixed as well, so callers wanting the old alpha must restore it.
Rgba mix(Rgba a, Rgba b, int t, int den) {
    auto m = [&](int x, int y) { return clamp8(x + (y - x) * t / den); };
    return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b), m(a.a, b.a)};
}

Rgba with_alpha(Rgba c, uint8_t a) {
    return {c.r, c.g, c.b, a};
}

// Unsigned overflow is intended and well defined. Each argument has its own multiplier, so
// swapping two changes the result. Altering a constant changes every picture that draws noise from
// here.
uint32_t hash3(uint32_t a, uint32_t b, uint32_t c) {
    uint32_t h =
        a * 0x9E3779B1u ^ (b + 0x7F4A7C15u) * 0x85EBCA77u ^ (c + 0x165667B1u) * 0xC2B2AE3Du;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    return h;
}

void Canvas::blend(int x, int y, Rgba c) {
    if (!inside(x, y)) return;
    Rgba& d = px_[idx(x, y)];
    const int a = c.a;
    // The share of the old pixel that still shows through. A source alpha of 128 over an opaque
    // pixel leaves 127, and channels 200 over 100 come out as 150.
    const int da = d.a * (255 - a) / 255;
    const int oa = a + da;
    // Both pixels are fully transparent; stopping here avoids dividing by zero below.
    if (oa == 0) {
        d = {0, 0, 0, 0};
        return;
    }
    auto ch = [&](int s, int t) { return clamp8((s * a + t * da) / oa); };
    d = {ch(c.r, d.r), ch(c.g, d.g), ch(c.b, d.b), clamp8(oa)};
}

void Canvas::rect(int x, int y, int w, int h, Rgba c) {
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i) set(i, j, c);
}

void Canvas::frame(int x, int y, int w, int h, Rgba c) {
    for (int i = x; i < x + w; ++i) {
        set(i, y, c);
        set(i, y + h - 1, c);
    }
    for (int j = y; j < y + h; ++j) {
        set(x, j, c);
        set(x + w - 1, j, c);
    }
}

// The ellipse equation multiplied out to avoid division. The products are ints, so rx * ry must
// stay at or below 32767 or the sum at the box corners overflows.
void Canvas::ellipse(int cx, int cy, int rx, int ry, Rgba c) {
    if (rx <= 0 || ry <= 0) return;
    for (int j = -ry; j <= ry; ++j)
        for (int i = -rx; i <= rx; ++i)
            if (i * i * ry * ry + j * j * rx * rx <= rx * rx * ry * ry) set(cx + i, cy + j, c);
}

void Canvas::ellipse_blend(int cx, int cy, int rx, int ry, Rgba c) {
    if (rx <= 0 || ry <= 0) return;
    for (int j = -ry; j <= ry; ++j)
        for (int i = -rx; i <= rx; ++i)
            if (i * i * ry * ry + j * j * rx * rx <= rx * rx * ry * ry) blend(cx + i, cy + j, c);
}

void Canvas::line(int x0, int y0, int x1, int y1, Rgba c) {
    const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        set(x0, y0, c);
        // Tested after drawing, so both ends are included and a line of zero length still sets one
        // pixel.
        if (x0 == x1 && y0 == y1) break;
        // Taken once before either step, so both tests see the same error and a diagonal move can
        // advance x and y together.
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
}

void Canvas::triangle(int x0, int y0, int x1, int y1, int x2, int y2, Rgba c) {
    const int minx = std::min({x0, x1, x2}), maxx = std::max({x0, x1, x2});
    const int miny = std::min({y0, y1, y2}), maxy = std::max({y0, y1, y2});
    auto edge = [](int ax, int ay, int bx, int by, int px, int py) {
        return (bx - ax) * (py - ay) - (by - ay) * (px - ax);
    };
    for (int y = miny; y <= maxy; ++y)
        for (int x = minx; x <= maxx; ++x) {
            const int e0 = edge(x0, y0, x1, y1, x, y), e1 = edge(x1, y1, x2, y2, x, y),
                      e2 = edge(x2, y2, x0, y0, x, y);
            // Accepting all signs positive or all negative makes the corner order irrelevant. Zero
            // counts as inside, so triangles sharing an edge leave no gap.
            if ((e0 >= 0 && e1 >= 0 && e2 >= 0) || (e0 <= 0 && e1 <= 0 && e2 <= 0)) set(x, y, c);
        }
}

void Canvas::bevel(int amount) {
    const std::vector<Rgba> src = px_;
    auto opaque = [&](int x, int y) { return inside(x, y) && src[idx(x, y)].a > 0; };
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x) {
            if (!opaque(x, y)) continue;
            Rgba& d = px_[idx(x, y)];
            // Outside the canvas counts as empty, so a shape touching the border is bevelled there
            // too. The light edge is tested first and wins on parts one pixel thin.
            if (!opaque(x - 1, y) || !opaque(x, y - 1))
                d = shade(d, 16 + amount);
            else if (!opaque(x + 1, y) || !opaque(x, y + 1))
                d = shade(d, 16 - amount);
        }
}

void Canvas::outline(Rgba c) {
    // Neighbours are judged on this copy; otherwise freshly drawn outline pixels would count as
    // solid and the outline would spread across the canvas.
    const std::vector<Rgba> src = px_;
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x) {
            if (src[idx(x, y)].a >= 128) continue;
            bool near = false;
            for (int k = 0; k < 4 && !near; ++k) {
                // k steps through right, left, below and above; diagonal neighbours do not count.
                const int nx = x + (k == 0) - (k == 1), ny = y + (k == 2) - (k == 3);
                near = inside(nx, ny) && src[idx(nx, ny)].a >= 128;
            }
            if (near) px_[idx(x, y)] = c;
        }
}

void Canvas::grain(uint32_t seed, int strength) {
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x) {
            Rgba& d = px_[idx(x, y)];
            if (d.a == 0) continue;
            // Gives a whole number from -strength to strength. With strength 8 the factor runs
            // from 56/64 to 72/64, so a channel of 128 lands between 112 and 144.
            const int n = static_cast<int>(hash3(seed, x, y) % (2 * strength + 1)) - strength;
            d = shade(d, 64 + n, 64);
        }
}

}  // namespace dunavrel_tools::atlas
