// The card frames a player wears in the room lobby and the shop: nine rims, one a look, drawn as
// nine-slice frames. Their detail sits in the corners; the edges repeat along their length and
// the middle is a flat, slightly see-through slab.
#include <algorithm>
#include <string_view>

#include "tools/atlas/kind_runs.hpp"
#include "tools/atlas/paint.hpp"

namespace dunavrel_tools::atlas {
namespace {

struct WornLook {
    Rgba rim;        // the band around the card
    Rgba light;      // its lit inner edge
    Rgba stud;       // the corner pieces
    Rgba slab;       // the middle
    uint8_t corner;  // 0 rivets, 1 bolts, 2 curls, 3 crowns, 4 gems, 5 shards, 6 timber, 7
                     // crystals, 8 embers
};

constexpr WornLook LOOKS[] = {
    {Rgba{0xa8, 0x5c, 0x32, 255}, Rgba{0xe0, 0x94, 0x5e, 255}, Rgba{0xf0, 0xb0, 0x78, 255},
     Rgba{0x20, 0x18, 0x1c, 224}, 0},  // copper
    {Rgba{0x5c, 0x62, 0x70, 255}, Rgba{0x9a, 0xa2, 0xb4, 255}, Rgba{0x3a, 0x3e, 0x48, 255},
     Rgba{0x18, 0x1c, 0x24, 224}, 1},  // iron
    {Rgba{0xa8, 0xb0, 0xc4, 255}, Rgba{0xee, 0xf2, 0xfa, 255}, Rgba{0xd8, 0xde, 0xec, 255},
     Rgba{0x1a, 0x1e, 0x2c, 224}, 2},  // silver
    {Rgba{0xc8, 0x90, 0x2a, 255}, Rgba{0xff, 0xe0, 0x7a, 255}, Rgba{0xff, 0xd8, 0x66, 255},
     Rgba{0x24, 0x1c, 0x18, 224}, 3},  // gold
    {Rgba{0x3a, 0x9c, 0xc0, 255}, Rgba{0xa8, 0xee, 0xff, 255}, Rgba{0x6c, 0xe4, 0xff, 255},
     Rgba{0x12, 0x1e, 0x2c, 224}, 4},  // diamond
    {Rgba{0x26, 0x20, 0x2e, 255}, Rgba{0x8a, 0x5c, 0xc8, 255}, Rgba{0xc4, 0x8a, 0xff, 255},
     Rgba{0x10, 0x0c, 0x16, 232}, 5},  // black diamond
    {Rgba{0x7a, 0x4e, 0x2a, 255}, Rgba{0xb9, 0x8a, 0x52, 255}, Rgba{0xff, 0xb0, 0x2e, 255},
     Rgba{0x1e, 0x18, 0x16, 224}, 6},  // timber and lamp
    {Rgba{0x7a, 0x3c, 0x9a, 255}, Rgba{0xd8, 0x9a, 0xf0, 255}, Rgba{0xe8, 0xc0, 0xff, 255},
     Rgba{0x1c, 0x12, 0x24, 224}, 7},  // amethyst
    {Rgba{0x9a, 0x2a, 0x1a, 255}, Rgba{0xff, 0x8a, 0x3a, 255}, Rgba{0xff, 0xf2, 0xa8, 255},
     Rgba{0x22, 0x10, 0x10, 228}, 8},  // embers
};

// The piece at one corner, its outer tip at (x, y), pointing inwards by (sx, sy).
void corner_piece(Canvas& c, const WornLook& look, int x, int y, int sx, int sy, int k) {
    const auto at = [&](int dx, int dy) { return std::pair{x + sx * dx, y + sy * dy}; };
    switch (look.corner) {
        case 0: {  // two rivets along each edge
            for (const int d : {k / 2, k}) {
                const auto [ax, ay] = at(d, k / 4 + 1);
                c.ellipse(ax, ay, 2, 2, look.stud);
                const auto [bx, by] = at(k / 4 + 1, d);
                c.ellipse(bx, by, 2, 2, look.stud);
            }
            break;
        }
        case 1: {  // a square plate with a bolt
            const auto [px, py] = at(1, 1);
            c.rect(std::min(px, px + sx * k / 2), std::min(py, py + sy * k / 2), k / 2, k / 2,
                   look.stud);
            const auto [bx, by] = at(k / 4, k / 4);
            c.ellipse(bx, by, 2, 2, look.light);
            break;
        }
        case 2:  // a curl of two arcs
            for (int t = 0; t <= k / 2; ++t) {
                const auto [ax, ay] = at(k / 2 - t, 2 + t * t / std::max(k / 2, 1));
                c.set(ax, ay, look.light);
                const auto [bx, by] = at(2 + t * t / std::max(k / 2, 1), k / 2 - t);
                c.set(bx, by, look.light);
            }
            break;
        case 3: {  // a three-pointed crown
            const auto [ox, oy] = at(2, 2);
            for (int p = 0; p < 3; ++p) {
                const auto [tx, ty] = at(2 + p * k / 4, 2 + k / 2);
                c.triangle(ox + sx * p * k / 4, oy, ox + sx * (p * k / 4 + k / 4), oy, tx, ty,
                           look.stud);
            }
            break;
        }
        case 4:
        case 5: {  // a cut gem: a diamond with a bright facet
            const auto [gx, gy] = at(k / 3 + 1, k / 3 + 1);
            const int r = std::max(k / 4, 3);
            c.triangle(gx - r, gy, gx + r, gy, gx, gy - r, look.stud);
            c.triangle(gx - r, gy, gx + r, gy, gx, gy + r, shade(look.stud, 11));
            c.set(gx - 1, gy - r / 2, look.light);
            if (look.corner == 5) c.line(gx - r, gy, gx + r, gy, look.rim);
            break;
        }
        case 6: {  // crossed timbers and a lamp's glow
            const auto [ax, ay] = at(1, 1);
            const auto [bx, by] = at(k, k);
            c.line(ax, ay, bx, by, look.light);
            const auto [lx, ly] = at(k / 3, k / 3);
            c.ellipse_blend(lx, ly, k / 3, k / 3, with_alpha(look.stud, 90));
            c.ellipse(lx, ly, 2, 2, look.stud);
            break;
        }
        case 7: {  // a cluster of three crystals
            for (int p = 0; p < 3; ++p) {
                const auto [bx, by] = at(2 + p * 3, 2 + p * 2);
                const auto [tx, ty] = at(2 + p * 3 + k / 3, 2 + p * 2 + k / 3 - p * 2);
                c.line(bx, by, tx, ty, p == 1 ? look.stud : look.light);
                c.line(bx + 1, by, tx + 1, ty, look.rim);
            }
            break;
        }
        default: {  // embers rising from the corner
            for (int p = 0; p < 4; ++p) {
                const auto [ex, ey] = at(2 + (p * 5) % (k - 2), 2 + (p * 7) % (k - 2));
                c.set(ex, ey, p % 2 ? look.stud : look.light);
                c.set(ex + sx, ey, with_alpha(look.light, 140));
            }
            break;
        }
    }
}

void worn_frame(Canvas& c, const WornLook& look) {
    const int w = c.width(), h = c.height();
    const int k = std::max(std::min({w, h}) / 4, 6);  // the corner's share of the slice
    const int band = std::max(k / 4, 3);
    rounded_panel(c, std::min(k / 2, 8), look.slab, look.rim, band);
    c.rect(band + 1, band, w - 2 * band - 2, 1, look.light);             // lit top edge
    c.rect(band, band + 1, 1, h - 2 * band - 2, shade(look.light, 12));  // and left edge
    c.rect(band + 1, h - band - 1, w - 2 * band - 2, 1, shade(look.rim, 9));
    c.rect(1, 0, w - 2, 1, shade(look.rim, 20));
    for (int corner = 0; corner < 4; ++corner) {
        const bool right = corner % 2 != 0, bottom = corner / 2 != 0;
        corner_piece(c, look, right ? w - 1 : 0, bottom ? h - 1 : 0, right ? -1 : 1,
                     bottom ? -1 : 1, k);
    }
    c.outline();
}

}  // namespace

bool paint_worn(Canvas& c, uint32_t index) {
    const uint32_t first = first_of("WORN_FRAMES");
    if (index < first || index >= first + std::size(LOOKS)) return false;
    worn_frame(c, LOOKS[index - first]);
    return true;
}

}  // namespace dunavrel_tools::atlas
