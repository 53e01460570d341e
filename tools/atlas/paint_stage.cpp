// The menu stage's pictures: the game's title lettering on a hanging timber sign, with the lit
// dynamite whose fuse throws the logo's sparks, and the timber-and-stone pedestal of the hero.
#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "tools/atlas/paint.hpp"

namespace dunavrel_tools::atlas {
namespace {

constexpr Rgba CLEAR{0, 0, 0, 0};

// Block letters on a 6 x 7 grid with strokes two cells thick, rows from the top.
struct Glyph {
    char c;
    std::array<std::string_view, 7> rows;
};
constexpr std::array<Glyph, 8> GLYPHS = {{
    {'D', {"XXXXX.", "XX..XX", "XX..XX", "XX..XX", "XX..XX", "XX..XX", "XXXXX."}},
    {'U', {"XX..XX", "XX..XX", "XX..XX", "XX..XX", "XX..XX", "XX..XX", ".XXXX."}},
    {'N', {"XX..XX", "XXX.XX", "XXXXXX", "XX.XXX", "XX..XX", "XX..XX", "XX..XX"}},
    {'A', {".XXXX.", "XX..XX", "XX..XX", "XXXXXX", "XX..XX", "XX..XX", "XX..XX"}},
    {'V', {"XX..XX", "XX..XX", "XX..XX", "XX..XX", ".XXXX.", ".XXXX.", "..XX.."}},
    {'R', {"XXXXX.", "XX..XX", "XX..XX", "XXXXX.", "XX.XX.", "XX..XX", "XX..XX"}},
    {'E', {"XXXXXX", "XX....", "XX....", "XXXXX.", "XX....", "XX....", "XXXXXX"}},
    {'L', {"XX....", "XX....", "XX....", "XX....", "XX....", "XX....", "XXXXXX"}},
}};

const Glyph& glyph(char c) {
    for (const Glyph& g : GLYPHS)
        if (g.c == c) return g;
    return GLYPHS[0];
}

// The sign's lettering: where the letter cells are, on a mask as large as the canvas.
std::vector<bool> lettering_mask(int w, int h, std::string_view word, int x0, int y0, int cell,
                                 int gap) {
    std::vector<bool> mask(static_cast<size_t>(w) * h, false);
    int x = x0;
    for (const char ch : word) {
        const Glyph& g = glyph(ch);
        for (int row = 0; row < 7; ++row)
            for (int col = 0; col < 6; ++col) {
                if (g.rows[row][col] != 'X') continue;
                for (int j = 0; j < cell; ++j)
                    for (int i = 0; i < cell; ++i) {
                        const int px = x + col * cell + i, py = y0 + row * cell + j;
                        if (px >= 0 && py >= 0 && px < w && py < h)
                            mask[static_cast<size_t>(py) * w + px] = true;
                    }
            }
        x += 6 * cell + gap;
    }
    return mask;
}

bool at(const std::vector<bool>& mask, int w, int h, int x, int y) {
    return x >= 0 && y >= 0 && x < w && y < h && mask[static_cast<size_t>(y) * w + x];
}

void chain(Canvas& c, int x, int y0, int y1) {
    for (int y = y0, k = 0; y < y1; y += 7, ++k) {
        if (k % 2 == 0) {
            c.ellipse(x, y + 3, 3, 5, pal::STONE2);
            c.ellipse(x, y + 3, 1, 3, CLEAR);
            c.set(x - 2, y + 1, pal::STONE3);
        } else {
            c.rect(x - 1, y - 1, 3, 9, pal::STONE1);
            c.set(x, y, pal::STONE3);
        }
    }
}

void pickaxe(Canvas& c, int hx, int hy, int tx, int ty, bool mirrored) {
    for (int k = -2; k <= 2; ++k) c.line(hx + k, hy, tx + k, ty, k < 0 ? pal::WOOD2 : pal::WOOD1);
    const int d = mirrored ? -1 : 1;
    // The head: a curved iron blade across the top of the handle.
    c.triangle(tx - 18 * d, ty + 10, tx + 4 * d, ty - 6, tx + 2 * d, ty + 4, pal::STONE2);
    c.triangle(tx + 20 * d, ty - 10, tx - 4 * d, ty - 6, tx + 2 * d, ty + 4, pal::STONE3);
    c.rect(tx - 3, ty - 5, 7, 8, pal::IRON);
}

void plank_sign(Canvas& c, int x0, int y0, int x1, int y1) {
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const bool edge = x < x0 + 4 || x >= x1 - 4 || y < y0 + 4 || y >= y1 - 4;
            const int corner = std::min({x - x0, x1 - 1 - x}) + std::min({y - y0, y1 - 1 - y});
            if (corner < 5) continue;
            const int board = (y - y0) / ((y1 - y0) / 3);
            const uint32_t q = hash3(static_cast<uint32_t>(x / 3), static_cast<uint32_t>(y), 77);
            Rgba col = board % 2 ? pal::WOOD1 : mix(pal::WOOD1, pal::WOOD2, 5);
            // Grain running along the boards.
            if ((y + static_cast<int>(hash3(static_cast<uint32_t>(x / 37), board, 5) % 5)) % 6 ==
                    0 &&
                q % 5 != 0)
                col = shade(col, 13);
            if (edge) col = pal::WOOD0;
            c.set(x, y, col);
        }
    // The seams between the boards.
    const int third = (y1 - y0) / 3;
    for (int k = 1; k < 3; ++k)
        c.rect(x0 + 4, y0 + k * third, x1 - x0 - 8, 2, shade(pal::WOOD0, 12));
    // Iron brackets on the corners, riveted.
    for (int k = 0; k < 4; ++k) {
        const int bx = k % 2 ? x1 - 26 : x0 + 2, by = k / 2 ? y1 - 18 : y0 + 2;
        c.rect(bx, by, 24, 16, pal::IRON);
        c.rect(bx + 1, by + 1, 22, 2, pal::RUST);
        for (int r = 0; r < 2; ++r) {
            c.rect(bx + 5 + 12 * r, by + 6, 3, 3, pal::STONE3);
            c.set(bx + 5 + 12 * r, by + 6, Rgba{255, 255, 255, 255});
        }
    }
}

// A dynamite stick standing on the sign, its fuse curling up to the burning tip at (tip_x,
// tip_y).
void lit_stick(Canvas& c, int x0, int y0, int x1, int y1, int tip_x, int tip_y) {
    const int w = x1 - x0;
    c.rect(x0, y0, w, y1 - y0, pal::DYNAMITE);
    c.rect(x0 + 3, y0 + 2, 4, y1 - y0 - 4, shade(pal::DYNAMITE, 22));
    c.rect(x1 - 6, y0 + 2, 4, y1 - y0 - 4, shade(pal::DYNAMITE, 10));
    for (const int band : {y0 + 14, y1 - 22}) {
        c.rect(x0, band, w, 8, pal::TEXT);
        c.rect(x0, band + 6, w, 2, shade(pal::TEXT, 12));
    }
    c.ellipse(x0 + w / 2, y0, w / 2, 4, shade(pal::DYNAMITE, 20));
    // The fuse: a cord curling right and up, darkening where it has burnt.
    const int fx = x0 + w / 2;
    for (int s = 0; s <= 24; ++s) {
        const float f = static_cast<float>(s) / 24.0f;
        const int x =
            fx + static_cast<int>(std::lround((tip_x - fx) * f + 6.0f * std::sin(f * 3.1f)));
        const int y = y0 - 2 + static_cast<int>(std::lround((tip_y - (y0 - 2)) * f));
        c.rect(x - 1, y - 1, 3, 3, f > 0.8f ? pal::OUTLINE : pal::WOOD2);
    }
    c.ellipse_blend(tip_x, tip_y, 9, 9, with_alpha(pal::FIRE1, 110));
    c.ellipse(tip_x, tip_y, 4, 4, pal::FIRE0);
    c.ellipse(tip_x, tip_y, 2, 2, pal::FIRE2);
}

// The title sign, 480 x 232: chains from the top edge, the sign, the lettering, crossed
// pickaxes hanging below and the stick whose fuse tip sits where the logo's sparks start.
void title_logo(Canvas& c) {
    const int w = c.width(), h = c.height();
    // The spark point of the stage: 53.2 and 45.8 world units right of and above the bottom
    // centre, four page pixels a unit.
    const int tip_x = w / 2 + 213, tip_y = h - 183;
    constexpr int SIGN_TOP = 40, SIGN_BOTTOM = 172;
    chain(c, 74, 0, SIGN_TOP + 4);
    chain(c, w - 74, 0, SIGN_TOP + 4);
    pickaxe(c, w / 2 - 52, h - 6, w / 2 + 28, SIGN_BOTTOM - 20, false);
    pickaxe(c, w / 2 + 52, h - 6, w / 2 - 28, SIGN_BOTTOM - 20, true);
    plank_sign(c, 6, SIGN_TOP, w - 6, SIGN_BOTTOM);

    constexpr int CELL = 8, GAP = 5, LETTER_TOP = 80, LETTER_H = 7 * CELL;
    const std::vector<bool> mask = lettering_mask(w, h, "DUNAVREL", 16, LETTER_TOP, CELL, GAP);
    // A dark drop shadow, a thick dark rim, then the gold of the letters lit from above.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (at(mask, w, h, x - 3, y - 4)) c.blend(x, y, with_alpha(pal::OUTLINE, 170));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            bool rim = false;
            for (int j = -3; j <= 3 && !rim; ++j)
                for (int i = -3; i <= 3 && !rim; ++i)
                    rim = i * i + j * j <= 10 && at(mask, w, h, x + i, y + j);
            if (rim) c.set(x, y, pal::OUTLINE);
        }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (!at(mask, w, h, x, y)) continue;
            const int t = std::clamp((y - LETTER_TOP) * 16 / LETTER_H, 0, 15);
            Rgba col = t < 6 ? mix(pal::GOLD1, pal::GOLD0, t * 16 / 6)
                             : mix(pal::GOLD0, pal::RUST, (t - 6) * 10 / 9);
            if (!at(mask, w, h, x, y - 1) || !at(mask, w, h, x - 1, y))
                col = pal::FIRE2;
            else if (!at(mask, w, h, x, y + 2) || !at(mask, w, h, x + 2, y))
                col = shade(col, 11);
            c.set(x, y, col);
        }
    // A glint on the first letter.
    c.rect(20, LETTER_TOP + 3, 6, 2, Rgba{255, 255, 255, 255});
    c.rect(20, LETTER_TOP + 3, 2, 6, Rgba{255, 255, 255, 255});

    lit_stick(c, tip_x - 12, SIGN_TOP + 40, tip_x + 10, SIGN_BOTTOM - 10, tip_x, tip_y);
    c.outline();
}

// The hero's pedestal, 256 x 80: a round stone plinth under a timber deck ringed with iron. The
// hero's feet stand near the middle of the deck, 39 pixels above the bottom edge.
void pedestal(Canvas& c) {
    const int w = c.width(), h = c.height();
    const int cx = w / 2, cy = h - 46, rx = w / 2 - 4, ry = 22, side = 20;
    const auto lower_edge = [&](int x) {
        const float u = static_cast<float>(x - cx) / static_cast<float>(rx);
        return cy + static_cast<int>(std::lround(ry * std::sqrt(std::max(0.0f, 1.0f - u * u))));
    };
    // The stone band, three courses high, its joints spread by the angle around the plinth.
    for (int x = cx - rx; x <= cx + rx; ++x) {
        const int e = lower_edge(x);
        const float angle = std::asin(std::clamp(static_cast<float>(x - cx) / rx, -1.0f, 1.0f));
        for (int y = cy; y <= e + side; ++y) {
            const int course = std::max(0, y - e) / 7;
            const int joint = static_cast<int>(std::floor(angle * 7.0f + (course % 2) * 0.5f));
            const uint32_t q = hash3(static_cast<uint32_t>(joint + 40), course, 3);
            Rgba col = mix(pal::STONE1, pal::STONE2, 4 + static_cast<int>(q % 7));
            // Lit from the left, the far right in shadow.
            col = shade(col, 17 - (x - cx) * 4 / rx);
            if (y > e && (y - e) % 7 == 0) col = pal::STONE0;
            const float next =
                std::asin(std::clamp(static_cast<float>(x + 1 - cx) / rx, -1.0f, 1.0f));
            if (static_cast<int>(std::floor(next * 7.0f + (course % 2) * 0.5f)) != joint)
                col = pal::STONE0;
            c.set(x, y, col);
        }
    }
    // The deck: planks across, their ends under the iron ring.
    for (int y = cy - ry; y <= cy + ry; ++y)
        for (int x = cx - rx; x <= cx + rx; ++x) {
            const float u = static_cast<float>(x - cx) / rx, v = static_cast<float>(y - cy) / ry;
            if (u * u + v * v > 1.0f) continue;
            const int plank = (x - (cx - rx)) / 14;
            Rgba col = plank % 2 ? pal::WOOD1 : mix(pal::WOOD1, pal::WOOD2, 6);
            if ((x - (cx - rx)) % 14 == 0) col = pal::WOOD0;
            if (hash3(static_cast<uint32_t>(x), static_cast<uint32_t>(y / 2), 11) % 9 == 0)
                col = shade(col, 14);
            // A worn, lighter circle where the hero stands.
            if (u * u * 4.0f + v * v * 4.0f < 1.0f) col = shade(col, 18);
            c.set(x, y, col);
        }
    // The iron ring round the deck's edge, with rivets along its front.
    for (int y = cy - ry; y <= cy + ry; ++y)
        for (int x = cx - rx; x <= cx + rx; ++x) {
            const float u = static_cast<float>(x - cx) / rx, v = static_cast<float>(y - cy) / ry;
            const float d = u * u + v * v;
            const float inner = (1.0f - 5.0f / ry);
            if (d <= 1.0f && d > inner * inner) c.set(x, y, v < 0.0f ? pal::RUST : pal::IRON);
        }
    for (int k = -8; k <= 8; ++k) {
        const int x = cx + k * rx / 9;
        c.rect(x - 1, lower_edge(x) - 3, 2, 2, pal::STONE3);
    }
    c.outline();
}

// Smooth value noise in [0, 1) over a grid of `cell` pixels.
float value_noise(uint32_t seed, float x, float y, float cell) {
    const float gx = x / cell, gy = y / cell;
    const int ix = static_cast<int>(std::floor(gx)), iy = static_cast<int>(std::floor(gy));
    const float fx = gx - static_cast<float>(ix), fy = gy - static_cast<float>(iy);
    const auto v = [&](int i, int j) {
        return static_cast<float>(
                   hash3(seed, static_cast<uint32_t>(i + 4096), static_cast<uint32_t>(j + 4096)) %
                   1000) /
               1000.0f;
    };
    const float sx = fx * fx * (3.0f - 2.0f * fx), sy = fy * fy * (3.0f - 2.0f * fy);
    const float top = v(ix, iy) + (v(ix + 1, iy) - v(ix, iy)) * sx;
    const float bottom = v(ix, iy + 1) + (v(ix + 1, iy + 1) - v(ix, iy + 1)) * sx;
    return top + (bottom - top) * sy;
}

// Light thrown on the rock around a lamp or a crystal: `peak` alpha at the centre, fading out
// smoothly at `r`.
void soft_glow(Canvas& c, int cx, int cy, int r, Rgba col, int peak) {
    for (int y = cy - r; y <= cy + r; ++y)
        for (int x = cx - r; x <= cx + r; ++x) {
            const float d = std::hypot(static_cast<float>(x - cx), static_cast<float>(y - cy)) /
                            static_cast<float>(r);
            if (d >= 1.0f) continue;
            const float f = (1.0f - d) * (1.0f - d);
            c.blend(x, y, with_alpha(col, static_cast<uint8_t>(static_cast<float>(peak) * f)));
        }
}

// A timber frame of the gallery: two posts and a cap beam, with a lantern hanging from the beam
// at (lamp_x, lamp_y).
void timber_frame(Canvas& c, int x0, int x1, int top, int floor_y, int beam, int lamp_x,
                  int lamp_y) {
    const int post = std::max(10, beam * 3 / 4);
    for (const int x : {x0, x1 - post}) {
        c.rect(x, top, post, floor_y - top, pal::WOOD1);
        c.rect(x + 2, top, post / 4, floor_y - top, pal::WOOD2);
        c.rect(x + post - post / 4, top, post / 4, floor_y - top, pal::WOOD0);
    }
    c.rect(x0 - beam / 2, top - beam, x1 - x0 + beam, beam, pal::WOOD1);
    c.rect(x0 - beam / 2, top - beam, x1 - x0 + beam, beam / 4, pal::WOOD2);
    c.rect(x0 - beam / 2, top - beam / 4, x1 - x0 + beam, beam / 4, pal::WOOD0);
    // Braces in the corners.
    for (int k = 0; k < beam; ++k) {
        c.rect(x0 + post + k, top + beam - k, 3, 3, pal::WOOD0);
        c.rect(x1 - post - k - 3, top + beam - k, 3, 3, pal::WOOD0);
    }
    // The lantern: a hook, an iron cage and a warm glass.
    c.rect(lamp_x - 1, top, 3, lamp_y - top - beam / 2, pal::OUTLINE);
    const int s = std::max(8, beam * 2 / 3);
    soft_glow(c, lamp_x, lamp_y, s * 6, pal::FIRE1, 90);
    c.rect(lamp_x - s / 2, lamp_y - s / 2 - s / 3, s, s / 3, pal::IRON);
    c.rect(lamp_x - s / 2, lamp_y - s / 2, s, s, pal::FIRE1);
    c.rect(lamp_x - s / 4, lamp_y - s / 4, s / 2, s / 2, pal::FIRE2);
    c.rect(lamp_x - s / 2, lamp_y + s / 2, s, s / 4, pal::IRON);
    c.frame(lamp_x - s / 2, lamp_y - s / 2, s, s, pal::OUTLINE);
}

void crystal_cluster(Canvas& c, int cx, int base_y, int size, Rgba col, uint32_t seed) {
    soft_glow(c, cx, base_y - size / 2, size * 2, col, 70);
    for (int k = 0; k < 5; ++k) {
        const uint32_t q = hash3(seed, k, 29);
        const int dx = static_cast<int>(q % static_cast<uint32_t>(size)) - size / 2;
        draw_crystal(c, cx + dx, base_y,
                     size / 2 + static_cast<int>((q >> 8) % static_cast<uint32_t>(size)),
                     k % 2 ? col : mix(col, Rgba{255, 255, 255, 255}, 4));
    }
}

// A mine cart on the rails, its top at `top`.
void cart(Canvas& c, int x, int floor_y, int w) {
    const int h = w * 2 / 3, top = floor_y - h - w / 6;
    c.rect(x, top, w, h, pal::RUST);
    c.rect(x + 3, top + 3, w - 6, h / 3, shade(pal::RUST, 20));
    c.rect(x, top, w, 4, pal::IRON);
    c.rect(x, top + h - 5, w, 5, pal::IRON);
    for (int k = 0; k < 3; ++k)
        c.ellipse(x + w / 4 + k * w / 4, top - 2, w / 8, w / 12, pal::GOLD0);
    c.ellipse(x + w / 4 + w / 8, top - 4, w / 10, w / 14, pal::GOLD1);
    for (const int wx : {x + w / 5, x + w - w / 5}) {
        c.ellipse(wx, floor_y - w / 8, w / 8, w / 8, pal::OUTLINE);
        c.ellipse(wx, floor_y - w / 8, w / 14, w / 14, pal::STONE2);
    }
}

// The lobby backdrop: a lamp-lit gallery whose lanterns and crystals stand where the menu's
// stage lights shine (warm lanterns at 14 % and 86 % across, 42 % down; cyan and violet crystals
// at 7 % and 93 %, 66 % down), a tunnel mouth behind the middle where the hero stands, and rails
// along the floor. Works the same at 16:9 and 9:16.
void lobby(Canvas& c, uint32_t seed) {
    const int w = c.width(), h = c.height();
    const float unit = static_cast<float>(std::min(w, h)) / 720.0f;
    // The ground meets the wall just below the pedestal's line: 62 % down in landscape, 56 % in
    // portrait.
    const int floor_y = h * (w >= h ? 62 : 56) / 100;
    // The rock face: noise-mottled blocks between dark cracks, lighter towards the floor.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float fx = static_cast<float>(x), fy = static_cast<float>(y);
            const float big = value_noise(seed, fx, fy, 90.0f * unit);
            const float small = value_noise(seed + 1, fx, fy, 14.0f * unit);
            const float ridge = std::abs(value_noise(seed + 2, fx, fy, 60.0f * unit) - 0.5f);
            int t = static_cast<int>((0.55f * big + 0.25f * small + 0.3f * fy / h) * 16.0f);
            t = std::clamp(t, 0, 16);
            Rgba col = mix(pal::STONE0, pal::STONE2, t);
            if (ridge < 0.018f)
                col = shade(pal::STONE0, 11);
            else if (ridge < 0.035f)
                col = shade(col, 19);
            c.set(x, y, col);
        }
    // The tunnel mouth behind the stage: a dark arch receding to a far lamp.
    const int mouth_w = std::min(w * 34 / 100, static_cast<int>(420 * unit));
    const int mouth_top = floor_y - h * 36 / 100, cx = w / 2;
    for (int ring = 0; ring < 6; ++ring) {
        const int rw = mouth_w / 2 - ring * mouth_w / 16, top = mouth_top + ring * (h / 40);
        const Rgba col = mix(shade(pal::STONE0, 8), pal::OUTLINE, ring * 3);
        c.ellipse(cx, top + rw / 2, rw, rw / 2, col);
        c.rect(cx - rw, top + rw / 2, 2 * rw, floor_y - top - rw / 2, col);
    }
    soft_glow(c, cx, floor_y - h / 7, mouth_w / 8, pal::FIRE1, 60);
    c.rect(cx - 2, floor_y - h / 7 - 2, 4, 4, pal::FIRE2);
    // The floor: packed gravel and two rails running across on their sleepers.
    for (int y = floor_y; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const uint32_t q =
                hash3(seed, static_cast<uint32_t>(x / 3), static_cast<uint32_t>(y / 3));
            Rgba col = mix(pal::STONE1, pal::WOOD0, 6 + static_cast<int>(q % 4));
            if (q % 37 == 0) col = mix(col, pal::STONE3, 6);
            // Darker towards the wall, where the lamps reach less.
            col = shade(col, 12 + std::min(4, (y - floor_y) * 8 / std::max(1, h - floor_y)));
            c.set(x, y, col);
        }
    const int rail_y = floor_y + (h - floor_y) * 45 / 100, gauge = static_cast<int>(26 * unit);
    const int sleeper = static_cast<int>(46 * unit);
    for (int x = -sleeper / 2; x < w; x += sleeper)
        c.rect(x, rail_y - gauge - 4, sleeper * 2 / 3, gauge + 12, pal::WOOD0);
    for (const int ry : {rail_y - gauge, rail_y}) {
        c.rect(0, ry - 3, w, 6, pal::IRON);
        c.rect(0, ry - 3, w, 2, pal::STONE3);
    }
    // The frames with their lanterns, crystals by the walls, a cart and some crates.
    const int beam = static_cast<int>(22 * unit);
    const int frame_top = h * 14 / 100;
    timber_frame(c, w * 5 / 100, w * 23 / 100, frame_top, floor_y, beam, w * 14 / 100,
                 h * 42 / 100);
    timber_frame(c, w * 77 / 100, w * 95 / 100, frame_top, floor_y, beam, w * 86 / 100,
                 h * 42 / 100);
    crystal_cluster(c, w * 7 / 100, h * 66 / 100 + static_cast<int>(40 * unit),
                    static_cast<int>(70 * unit), pal::CYAN, seed + 5);
    crystal_cluster(c, w * 93 / 100, h * 66 / 100 + static_cast<int>(40 * unit),
                    static_cast<int>(70 * unit), pal::VIOLET, seed + 6);
    cart(c, w * 26 / 100, rail_y - 4, static_cast<int>(110 * unit));
    for (int k = 0; k < 2; ++k) {
        const int s = static_cast<int>((60 - 14 * k) * unit), x = w * 66 / 100 + k * s;
        c.rect(x, floor_y + static_cast<int>(8 * unit) - s, s, s, pal::WOOD1);
        c.frame(x, floor_y + static_cast<int>(8 * unit) - s, s, s, pal::WOOD0);
        c.line(x, floor_y + static_cast<int>(8 * unit) - s, x + s - 1,
               floor_y + static_cast<int>(8 * unit) - 1, pal::WOOD0);
    }
    // Stalactites along the roof.
    for (int k = 0; k < 26; ++k) {
        const uint32_t q = hash3(seed, k, 13);
        const int x = static_cast<int>(q % static_cast<uint32_t>(w));
        const int len = static_cast<int>((18 + (q >> 8) % 70) * unit);
        const int half = static_cast<int>(10 * unit) + 2;
        c.triangle(x - half, 0, x + half, 0, x, len, pal::STONE1);
        c.triangle(x - half / 2, 0, x, 0, x, len * 3 / 4, pal::STONE2);
    }
}

}  // namespace

void paint_lobby(Canvas& c, uint32_t seed) {
    lobby(c, seed);
}

bool paint_stage(Canvas& c, Picture pic, uint32_t) {
    switch (pic.kind) {
        case Kind::Logo:
            title_logo(c);
            return true;
        case Kind::Pedestal:
            pedestal(c);
            return true;
        default:
            return false;
    }
}

}  // namespace dunavrel_tools::atlas
