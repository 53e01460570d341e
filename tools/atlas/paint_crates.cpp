// The mine crates that rewards come in, four tiers each closed, cracking and thrown open, and
// the small padlock of a locked reward.
#include <iterator>

#include "tools/atlas/paint.hpp"

namespace dunavrel_tools::atlas {
namespace {

// One tier's materials: the body, its darker planks or plates, the bands and the glow inside.
struct CrateLook {
    Rgba body, seam, band, band_light, glow;
    bool plates;  // metal plates with rivets rather than planks
    bool veins;   // glowing crystal veins through the body
};

// In the run's order: gold, iron, kovarn, wood.
constexpr CrateLook LOOKS[4] = {
    {pal::GOLD0, Rgba{0xb0, 0x80, 0x22, 255}, Rgba{0x7a, 0x4e, 0x22, 255},
     Rgba{0xa8, 0x74, 0x3c, 255}, pal::FIRE2, false, false},
    {Rgba{0x8c, 0x9c, 0xb4, 255}, Rgba{0x5c, 0x68, 0x80, 255}, Rgba{0x3c, 0x44, 0x58, 255},
     Rgba{0xc8, 0xd4, 0xe8, 255}, Rgba{0xd8, 0xf0, 0xff, 255}, true, false},
    {Rgba{0x2c, 0x34, 0x44, 255}, Rgba{0x1c, 0x22, 0x2e, 255}, Rgba{0x4e, 0xe8, 0xce, 255},
     Rgba{0xb4, 0xff, 0xf0, 255}, Rgba{0x9a, 0xff, 0xea, 255}, true, true},
    {pal::WOOD1, pal::WOOD0, pal::IRON, pal::RUST, pal::FIRE1, false, false},
};

void body(Canvas& c, const CrateLook& k, int top) {
    const int w = c.width(), h = c.height();
    const int x0 = w / 8, x1 = w - w / 8, bottom = h - h / 10;
    c.rect(x0, top, x1 - x0, bottom - top, k.body);
    if (k.plates) {
        c.rect(w / 2 - 1, top, 2, bottom - top, k.seam);
        for (const int y : {top + 4, bottom - 5})
            for (const int x : {x0 + 4, w / 2 - 5, w / 2 + 4, x1 - 5})
                c.rect(x, y, 2, 2, k.band_light);
    } else {
        for (int y = top + 6; y < bottom - 2; y += 7) c.rect(x0, y, x1 - x0, 1, k.seam);
    }
    if (k.veins) {
        c.line(x0 + 3, bottom - 4, w / 2 - 6, top + 6, k.band);
        c.line(w / 2 + 8, bottom - 3, x1 - 4, top + 9, k.band);
        c.line(w / 2 - 6, top + 6, w / 2 - 2, top + 12, k.band_light);
    }
    // Corner bands and the front lock plate.
    c.rect(x0, top, 4, bottom - top, k.band);
    c.rect(x1 - 4, top, 4, bottom - top, k.band);
    c.rect(x0, bottom - 3, x1 - x0, 3, k.band);
    c.rect(x0 + 1, top + 1, 1, bottom - top - 2, k.band_light);
    c.rect(w / 2 - 6, top + 2, 12, 11, k.band);
    c.rect(w / 2 - 4, top + 4, 8, 7, k.band_light);
    c.rect(w / 2 - 1, top + 6, 2, 4, pal::OUTLINE);
}

void lid(Canvas& c, const CrateLook& k, int top, int lift) {
    const int w = c.width();
    const int x0 = w / 10, x1 = w - w / 10, y = top - 9 - lift;
    c.rect(x0, y, x1 - x0, 10, shade(k.body, 18));
    c.rect(x0, y, x1 - x0, 2, k.band_light);
    c.rect(x0, y + 8, x1 - x0, 2, k.band);
    c.rect(x0, y, 4, 10, k.band);
    c.rect(x1 - 4, y, 4, 10, k.band);
}

void crack(Canvas& c, const CrateLook& k, int top) {
    const int w = c.width(), h = c.height();
    const int pts[][2] = {{w / 2 - 14, top + 8},
                          {w / 2 - 6, top + 16},
                          {w / 2 - 9, top + 22},
                          {w / 2 + 2, top + 28},
                          {w / 2 - 1, h - h / 10 - 4}};
    for (size_t i = 0; i + 1 < std::size(pts); ++i) {
        c.line(pts[i][0], pts[i][1], pts[i + 1][0], pts[i + 1][1], pal::OUTLINE);
        c.line(pts[i][0] + 1, pts[i][1], pts[i + 1][0] + 1, pts[i + 1][1], k.glow);
    }
    // Light leaking from under the lid.
    for (int x = w / 8 + 6; x < w - w / 8 - 6; x += 7) c.rect(x, top - 2, 3, 2, k.glow);
}

// The light thrown up out of an opened crate, drawn over the outline so that it glows.
void burst(Canvas& c, const CrateLook& k, int top) {
    const int w = c.width();
    for (int r = 0; r < 5; ++r) {
        const int dx = (r - 2) * 7;
        const int tip = 4 + (r % 2) * 6;
        c.triangle(w / 2 + dx - 3, top, w / 2 + dx + 3, top, w / 2 + dx * 2, tip,
                   with_alpha(k.glow, 110));
    }
    c.ellipse_blend(w / 2, top, w / 3, 7, with_alpha(k.glow, 150));
    c.ellipse(w / 2, top + 1, w / 4, 3, pal::FIRE2);
    const int sparks[][2] = {{w / 5, 10}, {w * 4 / 5, 8}, {w / 3, 3}, {w * 2 / 3, 14}};
    for (const auto& p : sparks) {
        c.rect(p[0] - 1, p[1], 3, 1, pal::FIRE2);
        c.rect(p[0], p[1] - 1, 1, 3, pal::FIRE2);
    }
}

void crate(Canvas& c, uint32_t variant) {
    const CrateLook& k = LOOKS[(variant / 3) % 4];
    const uint32_t frame = variant % 3;
    const int top = c.height() * 3 / 8;
    if (frame == 2) {
        // Thrown open: the lid tipped back behind the body, the inside dark under the glow.
        const int w = c.width();
        c.triangle(w / 8, top, w - w / 8, top, w - w / 6, top - 12, shade(k.body, 10));
        c.triangle(w / 8, top, w / 6, top - 12, w - w / 6, top - 12, shade(k.body, 10));
        c.rect(w / 6, top - 13, w - w / 3, 3, k.band);
        body(c, k, top);
        c.rect(w / 8 + 4, top, w - w / 4 - 8, 3, shade(k.seam, 8));
        c.outline();
        burst(c, k, top);
        return;
    }
    body(c, k, top);
    lid(c, k, top, frame == 1 ? 2 : 0);
    if (frame == 1) crack(c, k, top);
    c.outline();
}

void padlock(Canvas& c) {
    const int w = c.width(), h = c.height();
    const Rgba steel{0xc4, 0xcc, 0xdc, 255}, dark{0x6c, 0x74, 0x88, 255};
    c.ellipse(w / 2, h / 3, w / 5, h / 5, steel);
    c.ellipse(w / 2, h / 3, w / 5 - 6, h / 5 - 6, Rgba{0, 0, 0, 0});
    c.rect(w / 2 - w / 5, h / 3, 6, h / 10, steel);
    c.rect(w / 2 + w / 5 - 6, h / 3, 6, h / 10, steel);
    c.rect(w / 5, h * 2 / 5, w * 3 / 5, h / 2, steel);
    c.rect(w / 5, h * 2 / 5, w * 3 / 5, 4, Rgba{0xec, 0xf0, 0xf8, 255});
    c.rect(w / 5, h * 9 / 10 - 4, w * 3 / 5, 4, dark);
    c.ellipse(w / 2, h * 3 / 5, 5, 5, pal::OUTLINE);
    c.rect(w / 2 - 2, h * 3 / 5, 4, 10, pal::OUTLINE);
    c.outline();
}

}  // namespace

bool paint_crates(Canvas& c, uint32_t index) {
    const uint32_t first = first_of("MINE_CRATES");
    if (index >= first && index < first + 12) return crate(c, index - first), true;
    if (index == first_of("LOCK_ICON")) return padlock(c), true;
    return false;
}

}  // namespace dunavrel_tools::atlas
