// The arena's small markers: the dust that sifts down over a coming gold drop, the respawn ring,
// the cracks of a block being dug, the canary's warning plate, and the battle royale's edge arrow
// toward incoming dynamite and its mark over the player's own miner; the warning over a cell a
// falling rock will hit, the sparkle's glint and the winner's crown.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "tools/atlas/paint.hpp"

namespace dunavrel_tools::atlas {
namespace {

constexpr Rgba WHITE{255, 255, 255, 255};
constexpr Rgba DUST{0xa8, 0x8c, 0x6e, 255};
constexpr Rgba DUST_LIGHT{0xd2, 0xbe, 0x9c, 255};

// Grit sifting from the ceiling onto the cell, thicker as the drop comes near.
void drop_dust(Canvas& c, uint32_t stage) {
    const int w = c.width(), h = c.height();
    const int s = static_cast<int>(stage);
    const int ground = h - 12;
    // The heap of grit that has already settled, and its soft halo.
    c.ellipse_blend(w / 2, ground, 16 + 6 * s, 6 + 2 * s, with_alpha(DUST, 70 + 30 * s));
    c.ellipse_blend(w / 2, ground, 9 + 4 * s, 3 + s, with_alpha(DUST_LIGHT, 110 + 40 * s));
    // Streams of grit: a dotted fall from the top of the cell down to the heap.
    const int streams = 3 + 3 * s;
    for (int k = 0; k < streams; ++k) {
        const uint32_t q = hash3(stage, static_cast<uint32_t>(k), 94);
        const int x = w / 2 - 12 - 4 * s + static_cast<int>(q % static_cast<uint32_t>(25 + 8 * s));
        const int gap = 5 - s;
        const int phase = static_cast<int>((q >> 8) % 5);
        for (int y = 2 + phase; y < ground - 1; y += gap) {
            const uint8_t a = static_cast<uint8_t>(std::clamp(110 + 2 * y + 30 * s, 0, 235));
            c.blend(x, y, with_alpha((q >> 12) % 2 ? DUST_LIGHT : DUST, a));
            if (s > 0 && (y / gap) % 3 == 0) c.blend(x + 1, y, with_alpha(DUST, a / 2));
        }
    }
    // Close to the drop, pebbles fall with the grit and a cloud hangs under the ceiling.
    if (s == 2) {
        for (int k = 0; k < 6; ++k) {
            const uint32_t q = hash3(k, 7, 96);
            const int x = 14 + static_cast<int>(q % 36), y = 8 + static_cast<int>((q >> 8) % 36);
            c.rect(x, y, 2, 2, pal::STONE2);
            c.set(x, y, pal::STONE3);
            c.set(x + 1, y + 1, pal::STONE0);
        }
        for (int k = 0; k < 4; ++k)
            c.ellipse_blend(18 + 9 * k, 5 + static_cast<int>(hash3(k, 3, 96) % 4), 8, 4,
                            with_alpha(DUST_LIGHT, 90));
    }
}

// A ring on the floor with an arrow pointing down into it; frame 1 is the bright beat.
void respawn_marker(Canvas& c, uint32_t frame) {
    const int w = c.width(), h = c.height();
    const bool beat = frame % 2 == 1;
    const int cy = h - 14, rx = beat ? 25 : 22, ry = beat ? 10 : 9;
    if (beat) c.ellipse_blend(w / 2, cy, rx - 3, ry - 2, with_alpha(WHITE, 70));
    // The ring, three texels thick, with a darker rim below so it reads on any floor.
    for (int j = -ry - 1; j <= ry + 1; ++j)
        for (int i = -rx - 1; i <= rx + 1; ++i) {
            const float d = std::sqrt(static_cast<float>(i * i) / static_cast<float>(rx * rx) +
                                      static_cast<float>(j * j) / static_cast<float>(ry * ry));
            if (d <= 1.0f && d >= 0.78f)
                c.set(w / 2 + i, cy + j, j > 0 ? Rgba{0xd8, 0xd8, 0xd8, 255} : WHITE);
        }
    // Four ticks on the ring.
    for (const int dx : {-rx, rx}) c.rect(w / 2 + dx - 1, cy - 1, 3, 3, WHITE);
    for (const int dy : {-ry, ry}) c.rect(w / 2 - 1, cy + dy - 1, 3, 3, WHITE);
    // The arrow, lower on the beat.
    const int top = beat ? 14 : 8;
    c.rect(w / 2 - 3, top, 7, 12, WHITE);
    c.triangle(w / 2 - 10, top + 12, w / 2 + 10, top + 12, w / 2, top + 24, WHITE);
    c.rect(w / 2 - 3, top, 2, 12, Rgba{0xe8, 0xe8, 0xe8, 255});
    c.outline();
}

// A jagged crack from (x, y) heading along (dx, dy), dark with a lit lower edge.
void crack_line(Canvas& c, int x, int y, float dx, float dy, int length, uint32_t seed) {
    float px = static_cast<float>(x), py = static_cast<float>(y);
    for (int step = 0; step < length; ++step) {
        const uint32_t q = hash3(seed, static_cast<uint32_t>(step), 2414);
        const float jitter = static_cast<float>(static_cast<int>(q % 3) - 1) * 0.6f;
        px += dx - dy * jitter;
        py += dy + dx * jitter;
        const int ix = static_cast<int>(std::lround(px)), iy = static_cast<int>(std::lround(py));
        c.set(ix, iy, pal::OUTLINE);
        if (step < length / 2) c.set(ix + 1, iy, pal::OUTLINE);  // wider near the blow
        c.blend(ix, iy + 1, with_alpha(pal::STONE3, 150));
    }
}

// Splits spreading from the blow's point across the planks of the block, mostly along the
// grain; the last stage knocks splinters loose.
void dig_crack(Canvas& c, uint32_t stage) {
    const int w = c.width();
    const int s = static_cast<int>(stage);
    const int cx = w / 2 - 2, cy = 28;
    constexpr std::array<std::array<float, 2>, 5> ways{
        {{1.0f, 0.22f}, {-1.0f, 0.18f}, {0.55f, 0.85f}, {-0.45f, -0.8f}, {0.85f, -0.5f}}};
    const int splits = 1 + 2 * s;
    for (int k = 0; k < splits; ++k) {
        const float n = std::hypot(ways[k][0], ways[k][1]);
        const int len = (k < 2 ? 12 : 8) + 6 * s + static_cast<int>(hash3(k, stage, 5) % 4);
        crack_line(c, cx, cy, ways[k][0] / n, ways[k][1] / n, len, static_cast<uint32_t>(k));
        // A fork near the end once the split has run.
        if (s > 0 && k < 2) {
            const int bx = cx + static_cast<int>(ways[k][0] / n * static_cast<float>(len) * 0.6f);
            const int by = cy + static_cast<int>(ways[k][1] / n * static_cast<float>(len) * 0.6f);
            crack_line(c, bx, by, ways[k][0] / n * 0.7f, 0.7f, 3 + 3 * s,
                       static_cast<uint32_t>(k + 40));
        }
    }
    // The dent where the pick strikes, and splinters at the last stage.
    c.rect(cx - 1 - s, cy - 1, 3 + 2 * s, 3, pal::OUTLINE);
    c.set(cx - 1 - s, cy - 2, with_alpha(pal::STONE3, 200));
    if (s == 2)
        for (int k = 0; k < 5; ++k) {
            const uint32_t q = hash3(k, 11, 2416);
            const int x = cx - 14 + static_cast<int>(q % 29),
                      y = cy - 9 + static_cast<int>((q >> 8) % 18);
            c.rect(x, y, 3, 1, pal::WOOD2);
            c.set(x + 1, y + 1, pal::OUTLINE);
        }
}

// The warning plate: white so the game's orange tint shows exactly, with a hazard band around a
// plain centre and a soft rim.
void warn_tile(Canvas& c) {
    const int w = c.width(), h = c.height();
    c.rect(1, 1, w - 2, h - 2, WHITE);
    for (int y = 1; y < h - 1; ++y)
        for (int x = 1; x < w - 1; ++x) {
            const int edge = std::min({x, y, w - 1 - x, h - 1 - y});
            if (edge <= 2) {
                c.set(x, y, Rgba{0xc8, 0xc8, 0xc8, 255});
            } else if (edge <= 8 && ((x + y) / 5) % 2 == 0) {
                c.set(x, y, Rgba{0xe0, 0xe0, 0xe0, 255});
            }
        }
    // Cut corners.
    for (const int x : {1, w - 2})
        for (const int y : {1, h - 2}) c.set(x, y, Rgba{0, 0, 0, 0});
}

// A fat arrow pointing right, fiery orange with a pale core, a dark rim and a lit top edge, so
// that it reads over any floor and through the blink.
void edge_arrow(Canvas& c) {
    const int w = c.width(), h = c.height();
    const int cy = h / 2;
    constexpr Rgba HOT{0xff, 0x8a, 0x24, 255};
    constexpr Rgba CORE{0xff, 0xd8, 0x6a, 255};
    c.rect(8, cy - 7, 26, 15, HOT);
    c.triangle(32, cy - 20, 32, cy + 20, w - 6, cy, HOT);
    c.rect(10, cy - 3, 22, 5, CORE);
    c.triangle(34, cy - 10, 34, cy + 10, w - 16, cy, CORE);
    c.rect(8, cy - 7, 26, 2, shade(HOT, 20));
    c.outline();
    c.outline();
}

// A chevron pointing down onto the miner, warm yellow with a white ridge, and a small dot of a
// lamp above it.
void you_marker(Canvas& c) {
    const int w = c.width();
    constexpr Rgba GOLD{0xff, 0xd6, 0x48, 255};
    constexpr Rgba DEEP{0xd8, 0x96, 0x1c, 255};
    const int top = 14, mid = w / 2;
    c.triangle(mid - 20, top, mid + 20, top, mid, top + 26, GOLD);
    c.triangle(mid - 9, top, mid + 9, top, mid, top + 12, DEEP);
    c.line(mid - 18, top + 1, mid, top + 24, WHITE);
    c.ellipse(mid, top - 6, 4, 4, GOLD);
    c.set(mid - 1, top - 8, WHITE);
    c.outline();
    c.outline();
}

// A red ring round the whole cell, a faint red floor inside and a bold exclamation mark, so the
// cell reads as about to be hit even while the mark blinks.
void warning_mark(Canvas& c) {
    const int w = c.width(), h = c.height();
    const int cx = w / 2, cy = h / 2;
    constexpr Rgba ALARM{0xe8, 0x3a, 0x2c, 255};
    constexpr Rgba ALARM_LIGHT{0xff, 0x8a, 0x5a, 255};
    constexpr Rgba SIGN{0xff, 0xe8, 0x9a, 255};
    c.ellipse_blend(cx, cy, w / 2 - 3, h / 2 - 3, with_alpha(ALARM, 70));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float dx = static_cast<float>(x - cx) + 0.5f;
            const float dy = static_cast<float>(y - cy) + 0.5f;
            const float r = std::sqrt(dx * dx + dy * dy);
            const float outer = static_cast<float>(w) / 2.0f - 3.0f;
            if (r <= outer && r > outer - 6.0f) c.set(x, y, r > outer - 2.0f ? ALARM_LIGHT : ALARM);
        }
    // The exclamation: a tapering bar and a dot.
    c.triangle(cx - 6, cy - 19, cx + 6, cy - 19, cx, cy + 6, SIGN);
    c.rect(cx - 4, cy - 19, 9, 4, SIGN);
    c.ellipse(cx, cy + 13, 4, 4, SIGN);
    c.outline();
}

// A four-pointed glint: long thin rays up, down and sideways, short ones on the diagonals, a
// white heart.
void glint(Canvas& c) {
    const int cx = c.width() / 2, cy = c.height() / 2 + 1;
    constexpr Rgba RAY{0xff, 0xf2, 0xa8, 255};
    c.triangle(cx - 3, cy, cx + 3, cy, cx, cy - 15, RAY);
    c.triangle(cx - 3, cy, cx + 3, cy, cx, cy + 15, RAY);
    c.triangle(cx, cy - 3, cx, cy + 3, cx - 15, cy, RAY);
    c.triangle(cx, cy - 3, cx, cy + 3, cx + 15, cy, RAY);
    for (const int d : {-1, 1}) {
        c.line(cx + 2 * d, cy + 2, cx + 6 * d, cy + 6, pal::GOLD1);
        c.line(cx + 2 * d, cy - 2, cx + 6 * d, cy - 6, pal::GOLD1);
    }
    c.ellipse(cx, cy, 2, 2, WHITE);
    c.outline();
}

// The winner's crown, across its whole picture so it sits on a head and fills a medal's place;
// pale metal: drawn as it is it reads as light gold, a tint gives it gold, silver or bronze.
void crown(Canvas& c) {
    const int w = c.width(), h = c.height();
    const int x0 = w / 12, x1 = w - 1 - w / 12, cw = x1 - x0;
    const int top = h / 6, band = h * 7 / 12, bottom = h - 1 - h / 8;
    constexpr Rgba METAL{0xf6, 0xe6, 0xb4, 255}, SHINE{0xff, 0xf8, 0xe2, 255};
    constexpr Rgba GEM{0xe0, 0x3c, 0x4a, 255};
    c.rect(x0, band, cw + 1, bottom - band + 1, METAL);
    for (int k = 0; k < 3; ++k) {
        const int px = x0 + k * cw / 2;
        const int half = cw / 5;
        c.triangle(px - half, band + 1, px + half, band + 1, px, top, k == 1 ? SHINE : METAL);
        c.ellipse(px, top, w / 22 + 1, w / 22 + 1, SHINE);
    }
    c.rect(x0, band, cw + 1, h / 20 + 1, SHINE);
    c.rect(x0, bottom - h / 10, cw + 1, h / 10 + 1, shade(METAL, 14));
    const int gy = (band + bottom) / 2;
    c.ellipse(w / 2, gy, w / 10, h / 12, GEM);
    c.ellipse(w / 2 - w / 30, gy - h / 30, w / 40 + 1, h / 40 + 1, WHITE);
    for (const int gx : {x0 + cw / 5, x1 - cw / 5})
        c.ellipse(gx, gy, w / 24 + 1, h / 24 + 1, shade(METAL, 22));
    c.outline();
}

// A division's pip: a faceted stone seen from above, lit from the top left, pale for tinting.
void division_pip(Canvas& c) {
    const int w = c.width(), h = c.height();
    const int cx = w / 2, cy = h / 2, r = std::min(w, h) / 2 - 3;
    constexpr Rgba FACE{0xe4, 0xe8, 0xf0, 255}, LIT{0xff, 0xff, 0xff, 255};
    constexpr Rgba DARK{0xa8, 0xb0, 0xc0, 255};
    c.triangle(cx, cy - r, cx + r, cy, cx, cy + r, DARK);
    c.triangle(cx, cy - r, cx - r, cy, cx, cy + r, FACE);
    c.triangle(cx, cy - r, cx - r, cy, cx, cy, LIT);
    const int t = r / 2;
    c.triangle(cx, cy - t, cx + t, cy, cx, cy + t, FACE);
    c.triangle(cx, cy - t, cx - t, cy, cx, cy + t, LIT);
    c.outline();
}

// A league gate: two timber posts under a lintel, a barred gate between them, iron bands.
void league_gate(Canvas& c) {
    const int w = c.width(), h = c.height();
    constexpr Rgba WOOD{0xa8, 0x74, 0x44, 255}, DARK_WOOD{0x6c, 0x46, 0x28, 255};
    constexpr Rgba IRON{0xb8, 0xc0, 0xcc, 255}, SHADOW{0x2a, 0x22, 0x30, 255};
    const int post = std::max(w / 7, 2), top = h / 8, lintel = std::max(h / 8, 2);
    const int x0 = w / 8, x1 = w - 1 - w / 8, bottom = h - 1 - h / 12;
    c.rect(x0 + post, top + lintel, x1 - x0 - 2 * post + 1, bottom - top - lintel + 1, SHADOW);
    c.rect(x0, top, post, bottom - top + 1, WOOD);
    c.rect(x1 - post + 1, top, post, bottom - top + 1, WOOD);
    c.rect(x0 - w / 16, top, x1 - x0 + w / 8 + 1, lintel, DARK_WOOD);
    c.rect(x0 - w / 16, top, x1 - x0 + w / 8 + 1, std::max(lintel / 3, 1), WOOD);
    const int inner0 = x0 + post, inner1 = x1 - post;
    for (int k = 1; k <= 3; ++k) {
        const int bx = inner0 + k * (inner1 - inner0) / 4;
        c.rect(bx - std::max(w / 40, 0), top + lintel, std::max(w / 20, 1), bottom - top - lintel,
               IRON);
    }
    const int band = top + lintel + (bottom - top - lintel) / 2;
    c.rect(inner0, band, inner1 - inner0 + 1, std::max(h / 16, 1), IRON);
    c.outline();
}

// A shield: a steel plate that narrows to a point, a bright rim and a gold boss at its heart.
void league_shield(Canvas& c) {
    const int w = c.width(), h = c.height();
    constexpr Rgba STEEL{0x9c, 0xb0, 0xcc, 255}, LIT{0xd8, 0xe4, 0xf4, 255};
    constexpr Rgba RIM{0xee, 0xf2, 0xfa, 255}, BOSS{0xff, 0xd4, 0x4c, 255};
    const int x0 = w / 6, x1 = w - 1 - w / 6, top = h / 8, mid = h * 9 / 16;
    const int tip = h - 1 - h / 12, cx = w / 2;
    c.rect(x0, top, x1 - x0 + 1, mid - top + 1, RIM);
    c.triangle(x0, mid, x1, mid, cx, tip, RIM);
    const int in = std::max(w / 16, 1);
    c.rect(x0 + in, top + in, x1 - x0 - 2 * in + 1, mid - top, STEEL);
    c.triangle(x0 + in, mid, x1 - in, mid, cx, tip - 2 * in, STEEL);
    c.rect(x0 + in, top + in, (x1 - x0) / 2 - in, mid - top, LIT);
    c.triangle(x0 + in, mid, cx, mid, cx, tip - 2 * in, LIT);
    c.ellipse(cx, (top + mid) / 2 + h / 16, w / 9 + 1, h / 9 + 1, BOSS);
    c.outline();
}

}  // namespace

bool paint_markers(Canvas& c, Picture pic, uint32_t) {
    switch (pic.kind) {
        case Kind::DropDust:
            drop_dust(c, pic.variant);
            return true;
        case Kind::RespawnMarker:
            respawn_marker(c, pic.variant);
            return true;
        case Kind::DigCrack:
            dig_crack(c, pic.variant);
            return true;
        case Kind::WarnTile:
            warn_tile(c);
            return true;
        case Kind::WarningMark:
            warning_mark(c);
            return true;
        case Kind::Glint:
            glint(c);
            return true;
        case Kind::Crown:
            crown(c);
            return true;
        case Kind::DivisionPip:
            division_pip(c);
            return true;
        case Kind::LeagueGate:
            league_gate(c);
            return true;
        case Kind::LeagueShield:
            league_shield(c);
            return true;
        case Kind::EdgeArrow:
            edge_arrow(c);
            return true;
        case Kind::YouMarker:
            you_marker(c);
            return true;
        default:
            return false;
    }
}

}  // namespace dunavrel_tools::atlas
