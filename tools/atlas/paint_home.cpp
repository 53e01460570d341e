// The home screen's pictures: the card frame, its warm glow, the action bar and the sign-in
// face (nine-slice frames, flat in the middle), the icons of the cards, balances and shortcuts,
// and the seven league emblems of the ranked card.
#include <algorithm>
#include <cmath>

#include "tools/atlas/kind_runs.hpp"
#include "tools/atlas/paint.hpp"

namespace dunavrel_tools::atlas {

uint32_t first_of(std::string_view name) {
    for (const KindRun& run : KIND_RUNS)
        if (run.name == name) return run.first;
    return UINT32_MAX;
}

namespace {

constexpr Rgba CLEAR{0, 0, 0, 0};
constexpr Rgba INK{0xfa, 0xf6, 0xec, 255};  // light enough for a tint to show in its colour

// A rounded slab filling the canvas: `fill` inside a `border_px` rim, `r` the corner radius.
void slab(Canvas& c, int r, Rgba fill, Rgba rim, int border_px) {
    const int w = c.width(), h = c.height();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int dx = x < r ? r - x : x >= w - r ? x - (w - r - 1) : 0;
            const int dy = y < r ? r - y : y >= h - r ? y - (h - r - 1) : 0;
            const int d2 = dx * dx + dy * dy;
            if (d2 > r * r) continue;
            const int inner = r - border_px;
            const bool edge = x < border_px || y < border_px || x >= w - border_px ||
                              y >= h - border_px || (dx > 0 && dy > 0 && d2 > inner * inner);
            c.set(x, y, edge ? rim : fill);
        }
}

// The unfocused card: a deep blue slab, a timber-gold rim with a light inner line and four
// brass studs in the corners.
void card_frame(Canvas& c) {
    const int w = c.width(), h = c.height();
    slab(c, 9, Rgba{0x12, 0x19, 0x30, 236}, Rgba{0xb0, 0x7c, 0x34, 255}, 3);
    c.rect(8, 3, w - 16, 1, Rgba{0xe8, 0xb8, 0x5a, 255});
    c.rect(8, h - 4, w - 16, 1, Rgba{0x70, 0x4a, 0x1e, 255});
    c.rect(4, 4, w - 8, 1, Rgba{0x3c, 0x4c, 0x78, 220});
    for (int k = 0; k < 4; ++k) {
        const int x = k % 2 ? w - 8 : 6, y = k / 2 ? h - 8 : 6;
        c.rect(x, y, 2, 2, pal::GOLD1);
        c.set(x + 1, y + 1, pal::GOLD0);
    }
    c.outline();
}

// The focused face: a warm amber panel, lighter at the top, inside a bright gold rim and a soft
// golden halo; white labels read on it.
void glow_frame(Canvas& c) {
    const int w = c.width(), h = c.height();
    for (int k = 0; k < 4; ++k) {  // the halo, fading outwards
        Canvas ring(w - 2 * k, h - 2 * k);
        slab(ring, 12 - k, Rgba{0xff, 0xd8, 0x66, static_cast<uint8_t>(40 + 30 * k)},
             Rgba{0xff, 0xd8, 0x66, static_cast<uint8_t>(40 + 30 * k)}, 1);
        for (int y = 0; y < ring.height(); ++y)
            for (int x = 0; x < ring.width(); ++x)
                if (ring.get(x, y).a > 0) c.set(x + k, y + k, ring.get(x, y));
    }
    Canvas body(w - 8, h - 8);
    slab(body, 8, Rgba{0x7a, 0x4c, 0x16, 246}, Rgba{0xff, 0xdc, 0x70, 255}, 3);
    for (int y = 3; y < body.height() - 3; ++y) {
        const Rgba band =
            mix(Rgba{0x9c, 0x66, 0x1e, 246}, Rgba{0x62, 0x3a, 0x10, 246}, 16 * y / body.height());
        for (int x = 3; x < body.width() - 3; ++x)
            if (body.get(x, y).a > 0 && body.get(x, y).r != 0xff) body.set(x, y, band);
    }
    body.rect(7, 4, body.width() - 14, 1, Rgba{0xff, 0xf2, 0xc0, 255});
    for (int y = 0; y < body.height(); ++y)
        for (int x = 0; x < body.width(); ++x)
            if (body.get(x, y).a > 0) c.set(x + 4, y + 4, body.get(x, y));
}

// The action bar along a card's foot: a gold-brown bar with a bright top edge.
void action_bar(Canvas& c) {
    const int w = c.width(), h = c.height();
    slab(c, 7, Rgba{0x6e, 0x48, 0x18, 250}, pal::GOLD0, 2);
    for (int y = 2; y < h / 2; ++y) c.rect(4, y, w - 8, 1, Rgba{0x8c, 0x5e, 0x20, 250});
    c.rect(6, 2, w - 12, 1, pal::GOLD1);
    c.rect(6, h - 3, w - 12, 1, Rgba{0x4a, 0x2e, 0x0e, 255});
    c.outline();
}

// The sign-in shortcut's face: a blue call to act, lighter at the top, with a cyan rim.
void sign_in_face(Canvas& c) {
    const int w = c.width(), h = c.height();
    slab(c, 8, Rgba{0x1c, 0x4e, 0x86, 245}, Rgba{0x6c, 0xc8, 0xf0, 255}, 3);
    for (int y = 3; y < h / 2; ++y) c.rect(5, y, w - 10, 1, Rgba{0x26, 0x62, 0xa2, 245});
    c.rect(7, 3, w - 14, 1, Rgba{0xb8, 0xec, 0xff, 255});
    c.outline();
}

// ---- Icons, 64 x 64 page pixels.

void coin(Canvas& c) {
    const int cx = c.width() / 2, cy = c.height() / 2;
    c.ellipse(cx, cy + 2, 24, 24, Rgba{0xa8, 0x74, 0x1c, 255});
    c.ellipse(cx, cy, 24, 24, pal::GOLD0);
    c.ellipse(cx, cy, 18, 18, Rgba{0xf6, 0xc8, 0x48, 255});
    // A pickaxe struck into the face.
    c.line(cx - 8, cy + 10, cx + 6, cy - 6, Rgba{0xa8, 0x74, 0x1c, 255});
    c.line(cx - 7, cy + 10, cx + 7, cy - 6, Rgba{0xa8, 0x74, 0x1c, 255});
    c.triangle(cx - 10, cy - 6, cx + 12, cy - 2, cx + 4, cy - 12, Rgba{0xa8, 0x74, 0x1c, 255});
    c.ellipse(cx - 12, cy - 12, 4, 4, Rgba{255, 250, 220, 255});
    c.outline();
}

void crate(Canvas& c) {
    const int w = c.width();
    c.rect(10, 18, w - 20, 38, pal::WOOD1);
    c.rect(10, 18, w - 20, 4, pal::WOOD2);
    for (int k = 0; k < 3; ++k) c.rect(10, 28 + 10 * k, w - 20, 1, pal::WOOD0);
    c.rect(8, 12, w - 16, 10, Rgba{0x9a, 0x66, 0x3a, 255});  // the lid
    c.rect(8, 12, w - 16, 2, pal::WOOD2);
    c.rect(w / 2 - 4, 12, 8, 44, pal::GOLD0);  // the gold band and its lock
    c.rect(w / 2 - 7, 24, 14, 12, pal::GOLD1);
    c.rect(w / 2 - 1, 28, 2, 5, pal::OUTLINE);
    for (int k = 0; k < 3; ++k)  // sparkles escaping the lid
        c.rect(16 + 14 * k, 4 + (k % 2) * 3, 3, 3, pal::FIRE2);
    c.outline();
}

void friends(Canvas& c) {
    const Rgba back{0x6c, 0x9c, 0xd8, 255}, front{0xd8, 0xec, 0xff, 255};
    c.ellipse(40, 20, 9, 9, back);
    c.ellipse(42, 48, 16, 12, back);
    c.rect(26, 48, 32, 10, back);
    c.ellipse(24, 24, 10, 10, front);
    c.ellipse(24, 52, 18, 13, front);
    c.rect(6, 52, 36, 8, front);
    c.rect(20, 20, 3, 3, Rgba{0x2a, 0x34, 0x4c, 255});
    c.rect(27, 20, 3, 3, Rgba{0x2a, 0x34, 0x4c, 255});
    c.outline();
}

// Drawn in light greys so that the button's tint shows.
void gear(Canvas& c) {
    const int cx = c.width() / 2, cy = c.height() / 2;
    for (int k = 0; k < 8; ++k) {
        const float a = static_cast<float>(k) * 3.14159265f / 4.0f;
        const int tx = cx + static_cast<int>(std::lround(20.0f * std::cos(a)));
        const int ty = cy + static_cast<int>(std::lround(20.0f * std::sin(a)));
        c.ellipse(tx, ty, 6, 6, INK);
    }
    c.ellipse(cx, cy, 19, 19, INK);
    c.ellipse(cx, cy, 13, 13, Rgba{0xb8, 0xbc, 0xc8, 255});
    c.ellipse(cx, cy, 7, 7, CLEAR);
    c.outline();
}

// The season pass: a gold ticket with a star and a torn stub.
void pass_ticket(Canvas& c) {
    const int w = c.width(), cy = c.height() / 2;
    const Rgba deep{0xa8, 0x74, 0x1c, 255}, face{0xf6, 0xc8, 0x48, 255};
    c.rect(6, cy - 16, w - 12, 34, deep);
    c.rect(6, cy - 18, w - 12, 34, pal::GOLD0);
    c.rect(10, cy - 14, w - 20, 26, face);
    for (int k = 0; k < 6; ++k) c.rect(44, cy - 16 + 6 * k, 2, 3, deep);  // the stub's perforation
    const int sx = 26, sy = cy - 1;                                       // a five-point star
    c.triangle(sx, sy - 11, sx - 4, sy - 1, sx + 4, sy - 1, Rgba{255, 250, 220, 255});
    c.triangle(sx - 11, sy - 3, sx + 11, sy - 3, sx, sy + 4, Rgba{255, 250, 220, 255});
    c.triangle(sx, sy + 1, sx - 8, sy + 10, sx - 3, sy - 2, Rgba{255, 250, 220, 255});
    c.triangle(sx, sy + 1, sx + 8, sy + 10, sx + 3, sy - 2, Rgba{255, 250, 220, 255});
    c.rect(50, cy - 8, 6, 3, deep);
    c.rect(50, cy, 6, 3, deep);
    c.outline();
}

void maps(Canvas& c) {
    const Rgba paper{0xee, 0xdc, 0xae, 255}, fold{0xc8, 0xb4, 0x84, 255};
    c.rect(8, 12, 16, 40, paper);
    c.rect(24, 8, 16, 40, fold);
    c.rect(40, 12, 16, 40, paper);
    for (int k = 0; k < 5; ++k) c.rect(12 + 8 * k, 40 - 4 * (k % 3), 3, 3, pal::WOOD1);  // path
    c.line(42, 18, 50, 26, pal::RED);                                                    // the X
    c.line(43, 18, 51, 26, pal::RED);
    c.line(50, 18, 42, 26, pal::RED);
    c.line(51, 18, 43, 26, pal::RED);
    c.outline();
}

// A lit stick of dynamite, the play icon.
void play(Canvas& c) {
    c.rect(18, 22, 18, 34, pal::DYNAMITE);
    c.rect(18, 22, 5, 34, Rgba{0xee, 0x6a, 0x5e, 255});
    c.rect(18, 30, 18, 4, pal::WOOD0);
    c.rect(18, 46, 18, 4, pal::WOOD0);
    c.line(27, 22, 36, 12, pal::STONE3);
    c.line(28, 22, 37, 12, pal::STONE3);
    draw_flame_blob(c, 40, 10, 9, 9, 7, 1);
    c.rect(46, 20, 3, 3, pal::FIRE2);
    c.rect(50, 8, 3, 3, pal::FIRE1);
    c.outline();
}

void shop(Canvas& c) {
    const Rgba bag{0xc8, 0x70, 0x3c, 255};
    c.rect(12, 22, 40, 34, bag);
    c.rect(12, 22, 40, 5, shade(bag, 20));
    c.rect(12, 50, 40, 6, shade(bag, 12));
    for (int k = 0; k < 2; ++k) {  // the handles
        const int x = k ? 38 : 20;
        c.rect(x, 10, 3, 14, pal::WOOD0);
        c.rect(x + 3, 8, 6, 3, pal::WOOD0);
        c.rect(x + 6, 10, 3, 14, pal::WOOD0);
    }
    c.ellipse(32, 38, 9, 9, pal::GOLD0);
    c.ellipse(32, 38, 5, 5, pal::GOLD1);
    c.outline();
}

void trophy(Canvas& c) {
    const int cx = c.width() / 2;
    c.ellipse(cx - 18, 22, 8, 9, pal::GOLD0);  // the handles
    c.ellipse(cx - 18, 22, 4, 5, CLEAR);
    c.ellipse(cx + 18, 22, 8, 9, pal::GOLD0);
    c.ellipse(cx + 18, 22, 4, 5, CLEAR);
    c.rect(cx - 16, 8, 32, 16, pal::GOLD0);
    c.ellipse(cx, 24, 16, 14, pal::GOLD0);
    c.rect(cx - 12, 10, 6, 18, pal::GOLD1);
    c.rect(cx - 4, 36, 8, 10, pal::GOLD0);
    c.rect(cx - 14, 46, 28, 6, pal::GOLD0);
    c.rect(cx - 16, 52, 32, 6, pal::WOOD1);
    c.rect(cx - 2, 14, 4, 4, Rgba{255, 255, 255, 255});
    c.outline();
}

void account(Canvas& c) {
    const int cx = c.width() / 2, cy = c.height() / 2;
    c.ellipse(cx, cy, 26, 26, Rgba{0x3c, 0x8c, 0xd8, 255});
    c.ellipse(cx, cy - 6, 9, 9, INK);
    c.ellipse(cx, cy + 18, 16, 11, INK);
    // The bust ends at the badge's rim.
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x)
            if ((x - cx) * (x - cx) + (y - cy) * (y - cy) > 25 * 25) c.set(x, y, CLEAR);
    c.outline();
}

void quit(Canvas& c) {
    const int cx = c.width() / 2, cy = c.height() / 2 + 3;
    c.ellipse(cx, cy, 22, 22, INK);
    c.ellipse(cx, cy, 15, 15, CLEAR);
    c.rect(cx - 9, 4, 18, cy - 4, CLEAR);  // the gap at the top
    c.rect(cx - 3, 6, 6, 26, INK);
    c.outline();
}

// League crests from the lowest: gravel, copper, iron, silver, gold, diamond, black diamond.
// A shield of the league's metal with a gem; higher leagues add laurels, then wings.
void emblem(Canvas& c, uint32_t tier) {
    constexpr Rgba METALS[7] = {{0x8c, 0x80, 0x74, 255}, {0xc8, 0x74, 0x40, 255},
                                {0x7c, 0x88, 0x9c, 255}, {0xd4, 0xd8, 0xe4, 255},
                                {0xf2, 0xc4, 0x40, 255}, {0x6c, 0xd8, 0xf4, 255},
                                {0x3c, 0x30, 0x58, 255}};
    constexpr Rgba GEMS[7] = {{0xb0, 0xa8, 0x98, 255}, {0x40, 0xc0, 0x90, 255},
                              {0x58, 0x9c, 0xe8, 255}, {0x6c, 0x9c, 0xf8, 255},
                              {0xe8, 0x40, 0x48, 255}, {0xf0, 0xfc, 0xff, 255},
                              {0xc0, 0x5c, 0xf8, 255}};
    const Rgba metal = METALS[tier % 7], gem = GEMS[tier % 7];
    const int w = c.width(), cx = w / 2;
    if (tier >= 5) {  // wings
        const Rgba feather = tier == 6 ? Rgba{0x9a, 0x6c, 0xe0, 255} : Rgba{0xe8, 0xf6, 0xff, 255};
        for (int k = 0; k < 3; ++k) {
            c.triangle(cx - 14, 16 + 8 * k, 2, 8 + 10 * k, cx - 14, 26 + 8 * k, feather);
            c.triangle(cx + 14, 16 + 8 * k, w - 3, 8 + 10 * k, cx + 14, 26 + 8 * k, feather);
        }
    } else if (tier >= 3) {  // laurels
        const Rgba leaf{0x5c, 0xb0, 0x54, 255};
        for (int k = 0; k < 4; ++k) {
            c.ellipse(cx - 20 + k, 20 + 9 * k, 4, 6, leaf);
            c.ellipse(cx + 20 - k, 20 + 9 * k, 4, 6, leaf);
        }
    }
    c.rect(cx - 16, 8, 32, 26, metal);
    c.triangle(cx - 16, 33, cx + 15, 33, cx, 58, metal);
    c.rect(cx - 12, 12, 24, 20, shade(metal, 12));
    c.triangle(cx - 12, 31, cx + 11, 31, cx, 51, shade(metal, 12));
    c.rect(cx - 16, 8, 32, 3, shade(metal, 22));
    // The gem: a faceted stone in the middle.
    c.triangle(cx - 9, 26, cx + 9, 26, cx, 42, gem);
    c.rect(cx - 6, 20, 12, 6, gem);
    c.triangle(cx - 6, 20, cx - 9, 26, cx - 6, 26, gem);
    c.triangle(cx + 6, 20, cx + 9, 26, cx + 6, 26, gem);
    c.rect(cx - 3, 21, 3, 3, Rgba{255, 255, 255, 255});
    if (tier == 0) {  // gravel: pebbles instead of polish
        for (int k = 0; k < 5; ++k)
            c.rect(cx - 12 + 5 * k, 14 + (k % 2) * 4, 2, 2, shade(metal, 9));
    }
    if (tier >= 4) c.triangle(cx - 6, 2, cx + 6, 2, cx, 9, pal::FIRE2);  // a crown point
    c.outline();
}

}  // namespace

void draw_home_icon(Canvas& c, std::string_view name) {
    if (name == "HOME_COIN")
        coin(c);
    else if (name == "HOME_CRATE")
        crate(c);
    else if (name == "HOME_FRIENDS")
        friends(c);
    else if (name == "HOME_OPTIONS")
        gear(c);
    else if (name == "HOME_MAPS")
        maps(c);
    else if (name == "PASS_ICON")
        pass_ticket(c);
    else if (name == "HOME_PLAY")
        play(c);
    else if (name == "HOME_SHOP")
        shop(c);
    else if (name == "HOME_TROPHY")
        trophy(c);
    else if (name == "HOME_ACCOUNT")
        account(c);
    else
        quit(c);
}

bool paint_home(Canvas& c, Picture pic, uint32_t index) {
    if (index == first_of("HOME_CARD_FRAMES")) return card_frame(c), true;
    if (index == first_of("HOME_CARD_FRAMES") + 1) return glow_frame(c), true;
    if (index == first_of("HOME_ACTION_BAR")) return action_bar(c), true;
    if (index == first_of("HOME_SIGN_IN_FACE")) return sign_in_face(c), true;
    if (pic.kind == Kind::LeagueEmblem) return emblem(c, pic.variant), true;
    if (pic.kind != Kind::HomeIcon) return false;
    for (const KindRun& run : KIND_RUNS)
        if (run.kind == Kind::HomeIcon && run.first == index) {
            draw_home_icon(c, run.name);
            break;
        }
    return true;
}

}  // namespace dunavrel_tools::atlas
