// The interface's pictures: nine-slice frames and panels, item symbols, icons and story scenes.
#include <algorithm>

#include "protocol/src/catalogue/clan_colours.hpp"
#include "protocol/src/catalogue/clan_emblems.hpp"
#include "tools/atlas/looks.hpp"
#include "tools/atlas/page_runs.hpp"
#include "tools/atlas/paint.hpp"

namespace dunavrel_tools::atlas {

void rounded_panel(Canvas& c, int r, Rgba fill, Rgba border, int border_px) {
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
            c.set(x, y, edge ? border : fill);
        }
}

namespace {

constexpr Rgba CLEAR{0, 0, 0, 0};

// A light keyboard key with a darker lip below, so that a dark key name reads on it.
void key_cap(Canvas& c) {
    const int w = c.width(), h = c.height();
    const Rgba lip{0x8a, 0x82, 0x78, 255}, face{0xee, 0xe6, 0xd6, 255};
    rounded_panel(c, 6, lip, pal::OUTLINE, 2);
    Canvas top(w, h - 6);
    rounded_panel(top, 6, face, pal::OUTLINE, 2);
    for (int y = 0; y < top.height(); ++y)
        for (int x = 0; x < w; ++x)
            if (top.get(x, y).a > 0) c.set(x, y, top.get(x, y));
    c.rect(4, 3, w - 8, 2, Rgba{0xff, 0xfc, 0xf4, 255});
}

// The match HUD's pictures: the player card, the face holder, the clock badge and the three
// stat icons (dynamite capacity, blast range, speed).
constexpr uint32_t CARD_FRAME = 136, FACE_FRAME = 140, CLOCK_BADGE = 141, STAT_ICON = 142;

// A dark, slightly see-through slab with a warm timber rim and brass corner studs; the corners
// stay inside the 24-pixel slice, the middle is flat.
void card_frame(Canvas& c) {
    const int w = c.width(), h = c.height();
    const Rgba slab = with_alpha(pal::PANEL, 222), rim = pal::WOOD1;
    rounded_panel(c, 8, slab, rim, 4);
    c.rect(6, 4, w - 12, 1, shade(rim, 24));                          // light on the top rim
    c.rect(6, h - 5, w - 12, 1, shade(rim, 10));                      // shade on the bottom rim
    c.rect(5, 5, w - 10, 1, with_alpha(pal::TEXT, 40));               // a glint inside the rim
    c.rect(5, 6, w - 10, 9, with_alpha(shade(pal::PANEL, 22), 222));  // the head's lighter band
    for (int k = 0; k < 4; ++k) {
        const int x = k % 2 ? w - 10 : 7, y = k / 2 ? h - 10 : 7;
        c.ellipse(x + 1, y + 1, 2, 2, pal::GOLD0);
        c.set(x, y, pal::GOLD1);
    }
}

// Drawn in light greys so that the slot's colour tints it: a rounded rim around a darker well.
void face_frame(Canvas& c) {
    const int w = c.width(), h = c.height();
    rounded_panel(c, 10, Rgba{0x50, 0x50, 0x58, 255}, Rgba{0xf0, 0xf0, 0xf0, 255}, 6);
    c.rect(8, 3, w - 16, 2, Rgba{0xff, 0xff, 0xff, 255});
    c.rect(8, h - 5, w - 16, 2, Rgba{0xb0, 0xb0, 0xb8, 255});
}

// The clock's plate: a dark lozenge with a gold rim and a timber band under it.
void clock_badge(Canvas& c) {
    const int w = c.width(), h = c.height();
    rounded_panel(c, 12, with_alpha(shade(pal::PANEL, 13), 236), pal::GOLD0, 4);
    c.rect(10, 4, w - 20, 2, pal::GOLD1);
    c.rect(10, h - 6, w - 20, 2, shade(pal::GOLD0, 10));
    c.rect(6, h / 2, 2, 2, pal::GOLD1);
    c.rect(w - 8, h / 2, 2, 2, pal::GOLD1);
}

void stat_icon(Canvas& c, uint32_t kind) {
    const int w = c.width(), h = c.height();
    if (kind == 0) {  // a dynamite stick with its fuse lit
        c.rect(w / 2 - 9, 20, 18, 34, pal::DYNAMITE);
        c.rect(w / 2 - 9, 20, 5, 34, shade(pal::DYNAMITE, 21));
        c.rect(w / 2 - 9, 28, 18, 4, pal::WOOD0);
        c.rect(w / 2 - 9, 44, 18, 4, pal::WOOD0);
        c.line(w / 2, 20, w / 2 + 6, 10, pal::STONE3);
        c.line(w / 2 + 1, 20, w / 2 + 7, 10, pal::STONE3);
        draw_flame_blob(c, w / 2 + 8, 9, 6, 7, 5, 1);
    } else if (kind == 1) {  // a blast: a star of fire round a white core
        const int cx = w / 2, cy = h / 2 + 2;
        for (int k = 0; k < 8; ++k) {
            constexpr int DX[8] = {0, 17, 25, 17, 0, -17, -25, -17};
            constexpr int DY[8] = {-25, -17, 0, 17, 25, 17, 0, -17};
            c.triangle(cx + DX[k], cy + DY[k], cx + DY[k] / 3, cy - DX[k] / 3, cx - DY[k] / 3,
                       cy + DX[k] / 3, pal::FIRE0);
        }
        c.ellipse(cx, cy, 13, 13, pal::FIRE1);
        c.ellipse(cx, cy, 7, 7, pal::FIRE2);
    } else {  // speed: a boot with wind lines behind it
        c.rect(26, 14, 16, 28, pal::WOOD1);
        c.rect(26, 14, 5, 28, pal::WOOD2);
        c.rect(26, 38, 30, 12, pal::WOOD1);
        c.rect(26, 50, 32, 4, pal::WOOD0);
        c.rect(26, 14, 16, 4, pal::RUST);
        for (int k = 0; k < 3; ++k) c.rect(6 + 2 * k, 20 + 10 * k, 14 - 2 * k, 3, pal::CYAN);
    }
    c.outline();
}

// The colour tile's and the shop card's glow and the pedestal a figure stands on: drawn light so
// that the tint gives them their colour.
constexpr uint32_t TILE_GLOW = 10603, PEDESTAL_PLATE = 10604, PEDESTAL_STONE = 10605,
                   PEDESTAL_RIM = 10606;

// A soft upright glow, brightest low in the middle, fading out before the edges.
void tile_glow(Canvas& c) {
    const int w = c.width(), h = c.height();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const double dx = (x + 0.5 - w / 2.0) / (w / 2.0);
            const double dy = (y + 0.5 - h * 0.62) / (h * 0.62);
            const double d = 1.0 - (dx * dx + dy * dy);
            if (d <= 0.0) continue;
            c.set(x, y, Rgba{255, 250, 235, static_cast<uint8_t>(std::min(200.0, 230.0 * d * d))});
        }
}

// The back plate: a flat disc seen from the side, its front edge darker.
void pedestal_plate(Canvas& c) {
    const int w = c.width(), h = c.height();
    c.ellipse(w / 2, h / 2, w / 2 - 2, h / 2 - 2, Rgba{0xc8, 0xc8, 0xd0, 255});
    c.ellipse(w / 2, h / 2 - h / 8, w / 2 - 5, h / 2 - 2 - h / 8, Rgba{0xf0, 0xf0, 0xf4, 255});
    c.outline();
}

// The stone: a round grey slab with a lighter top face, a chipped side and a shadowed foot.
void pedestal_stone(Canvas& c) {
    const int w = c.width(), h = c.height();
    const int rx = w / 2 - 3, top = h * 3 / 8, bottom = h * 5 / 8, ry = h / 4;
    c.ellipse(w / 2, bottom, rx, ry, pal::STONE1);
    c.rect(w / 2 - rx, top, 2 * rx + 1, bottom - top, pal::STONE2);
    c.ellipse(w / 2, top, rx, ry, pal::STONE3);
    c.ellipse(w / 2 - rx / 3, top - ry / 4, rx / 3, ry / 3, shade(pal::STONE3, 20));
    for (int k = 0; k < 5; ++k)
        c.rect(w / 2 - rx + 6 + k * (2 * rx - 12) / 4, top + ry / 2 + (k % 2) * 3, 3, 2,
               pal::STONE1);
    c.outline();
}

// The rim: a light ring round the stone's top face.
void pedestal_rim(Canvas& c) {
    const int w = c.width(), h = c.height();
    const int rx = w / 2 - 2, ry = h / 4 + 1, cy = h * 3 / 8;
    c.ellipse(w / 2, cy, rx, ry, Rgba{0xf4, 0xf0, 0xe8, 255});
    c.ellipse(w / 2, cy, rx - 3, ry - 2, CLEAR);
    c.outline();
}

// Frames stay plain in the middle so that stretching them does not show.
void ui_frame(Canvas& c, uint32_t index) {
    if (index == TILE_GLOW) return tile_glow(c);
    if (index == PEDESTAL_PLATE) return pedestal_plate(c);
    if (index == PEDESTAL_STONE) return pedestal_stone(c);
    if (index == PEDESTAL_RIM) return pedestal_rim(c);
    if (index == 146) return key_cap(c);
    if (index == CARD_FRAME) return card_frame(c);
    if (index == FACE_FRAME) return face_frame(c);
    if (index == CLOCK_BADGE) return clock_badge(c);
    if (index >= STAT_ICON && index < STAT_ICON + 3) return stat_icon(c, index - STAT_ICON);
    const int w = c.width(), h = c.height();
    const uint32_t style = index == 138 || index == 10617 ? 1
                           : index == 146                 ? 2
                                                          : hash3(index, 0, 9) % 4;
    Rgba fill = pal::PANEL, border = pal::BORDER;
    if (style == 1) fill = mix(pal::PANEL, pal::BORDER, 5);
    if (style == 3) border = pal::STONE3;
    const int bp = style == 2 ? 2 : 3;
    rounded_panel(c, std::min({6, w / 4, h / 4}), fill, border, bp);
    c.rect(bp + 2, bp, w - 2 * bp - 4, 1, shade(border, 22));  // top light
    c.rect(bp + 2, h - bp - 1, w - 2 * bp - 4, 1, shade(fill, 9));
    if (style != 2 && w >= 32 && h >= 32)  // rivets in the corners
        for (int k = 0; k < 4; ++k) {
            const int x = k % 2 ? w - 8 : 7, y = k / 2 ? h - 8 : 7;
            c.rect(x, y, 2, 2, shade(border, 21));
        }
    if (style == 1) c.rect(bp, bp + 1, w - 2 * bp, (h - 2 * bp) / 2, mix(fill, pal::TEXT, 2));
}

// The icon run shows the menus' symbols in their fixed order; page-0 pictures outside it keep
// a symbol of the game picked by their index.
void icon(Canvas& c, uint32_t index) {
    for (const RunName& run : RUN_NAMES) {
        if (run.name != "UI_ICONS") continue;
        for (const PageRun& page_run : PAGE_RUNS)
            if (page_run.first == run.first && index >= run.first &&
                index < uint32_t{run.first} + page_run.count)
                return draw_menu_symbol(c, index - run.first);
    }
    const int w = c.width(), h = c.height();
    const uint32_t kind = hash3(index, 7, 7) % 24;
    if (kind < 19) {
        draw_item_symbol(c, kind, w / 2, h / 2, std::min(w, h) / 2 - 6);
    } else if (kind == 19) {  // coin
        c.ellipse(w / 2, h / 2, w / 3, h / 3, pal::GOLD0);
        c.ellipse(w / 2, h / 2, w / 5, h / 5, pal::GOLD1);
    } else if (kind == 20) {  // trophy
        c.rect(w / 2 - 12, 12, 24, 18, pal::GOLD0);
        c.rect(w / 2 - 3, 30, 6, 12, pal::GOLD0);
        c.rect(w / 2 - 10, 42, 20, 6, pal::WOOD1);
        c.rect(w / 2 - 10, 14, 6, 12, pal::GOLD1);
    } else if (kind == 21) {
        draw_crystal(c, w / 2, h - 10, h - 22, pal::VIOLET);
    } else if (kind == 22) {  // pickaxe badge
        draw_item_symbol(c, 10, w / 2, h / 2, w / 2 - 6);
    } else {
        draw_dynamite(c, w / 2, h - 8, 1, index % 8);
    }
    c.outline();
}

// A rounded switch, its knob at the left and the track dark when off, at the right and gold
// when on.
void toggle(Canvas& c, bool on) {
    const int w = c.width(), h = c.height();
    const int th = std::max(h / 3, 6);
    const int tw = std::max(w * 3 / 4, th * 2);
    const int x0 = (w - tw) / 2, y0 = (h - th) / 2, r = th / 2;
    const Rgba track = on ? pal::GOLD0 : pal::STONE1;
    c.rect(x0 + r, y0, tw - 2 * r, th, track);
    c.ellipse(x0 + r, y0 + r, r, r, track);
    c.ellipse(x0 + tw - r, y0 + r, r, r, track);
    const int knob = on ? x0 + tw - r : x0 + r;
    c.ellipse(knob, y0 + r, r + 2, r + 2, on ? pal::TEXT : pal::STONE3);
    c.outline();
}

// Pointing up; the UI turns it to point right, left or down.
void arrow(Canvas& c) {
    const int w = c.width(), h = c.height();
    c.triangle(w / 2, 8, w - 10, h - 16, 10, h - 16, pal::TEXT);
    c.triangle(w / 2, 22, w - 24, h - 16, 24, h - 16, CLEAR);
    c.triangle(w / 2, 8, w / 2 + 3, 14, w / 2 - 3, 14, Rgba{255, 255, 255, 255});
    c.outline();
}

// Pointing left: a head and a shaft.
void back_arrow(Canvas& c) {
    const int w = c.width(), h = c.height();
    c.triangle(6, h / 2, 30, 10, 30, h - 10, pal::TEXT);
    c.rect(28, h / 2 - 7, w - 36, 14, pal::TEXT);
    c.rect(28, h / 2 - 7, w - 36, 3, Rgba{255, 255, 255, 255});
    c.outline();
}

// League badges from the lowest: gravel, copper, iron, silver, gold, diamond, black diamond. A
// shield of the league's metal with its gem, in the colours of the ranked card's crests.
void league(Canvas& c, uint32_t league) {
    constexpr Rgba METALS[7] = {{0x8c, 0x80, 0x74, 255}, {0xc8, 0x74, 0x40, 255},
                                {0x7c, 0x88, 0x9c, 255}, {0xd4, 0xd8, 0xe4, 255},
                                {0xf2, 0xc4, 0x40, 255}, {0x6c, 0xd8, 0xf4, 255},
                                {0x6a, 0x48, 0xb0, 255}};
    constexpr Rgba GEMS[7] = {{0xd8, 0xd0, 0xc0, 255}, {0x40, 0xc0, 0x90, 255},
                              {0x58, 0x9c, 0xe8, 255}, {0x6c, 0x9c, 0xf8, 255},
                              {0xe8, 0x40, 0x48, 255}, {0xf0, 0xfc, 0xff, 255},
                              {0xc0, 0x5c, 0xf8, 255}};
    const Rgba metal = METALS[league % 7], gem = GEMS[league % 7];
    const int w = c.width(), h = c.height();
    // A shield: a block with a pointed foot.
    c.rect(8, 6, w - 16, h / 2, metal);
    c.triangle(8, 6 + h / 2 - 1, w - 9, 6 + h / 2 - 1, w / 2, h - 4, metal);
    c.rect(14, 12, w - 28, h / 2 - 8, shade(metal, 11));
    c.triangle(14, 4 + h / 2, w - 15, 4 + h / 2, w / 2, h - 14, shade(metal, 11));
    // The gem: a cut stone with a lit facet.
    const int cx = w / 2, cy = h / 2 - 2;
    c.triangle(cx - 10, cy, cx + 10, cy, cx, cy - 11, gem);
    c.triangle(cx - 10, cy, cx + 10, cy, cx, cy + 13, shade(gem, 10));
    c.triangle(cx - 5, cy - 1, cx + 1, cy - 1, cx - 2, cy - 7, Rgba{255, 255, 255, 255});
    c.rect(10, 7, w - 20, 2, shade(metal, 22));
    c.outline();
}

void coin(Canvas& c) {
    const int w = c.width(), h = c.height();
    c.ellipse(w / 2, h / 2, w / 2 - 5, h / 2 - 5, shade(pal::GOLD0, 12));
    c.ellipse(w / 2 - 2, h / 2 - 2, w / 2 - 8, h / 2 - 8, pal::GOLD0);
    c.ellipse(w / 2 - 2, h / 2 - 2, w / 2 - 16, h / 2 - 16, pal::GOLD1);
    c.rect(w / 2 - 5, h / 2 - 14, 6, 24, shade(pal::GOLD0, 13));
    c.ellipse(w / 2 - 12, h / 2 - 12, 4, 4, Rgba{255, 250, 220, 255});
    c.outline();
}

// Light, nearly white blue, so that a tint shows in its own colour.
void diamond(Canvas& c) {
    const int w = c.width(), h = c.height();
    const Rgba face{0xb8, 0xee, 0xff, 255}, side{0x78, 0xc8, 0xf0, 255},
        deep{0x4c, 0x98, 0xd8, 255}, light{0xf4, 0xfc, 0xff, 255};
    const int top = 14, girdle = 26, bottom = h - 8;
    c.rect(14, top, w - 28, girdle - top, face);
    c.triangle(14, top, 4, girdle, 14, girdle, side);
    c.triangle(w - 15, top, w - 5, girdle, w - 15, girdle, side);
    c.triangle(4, girdle, w - 5, girdle, w / 2, bottom, side);
    c.triangle(20, girdle, w - 21, girdle, w / 2, bottom, deep);
    c.triangle(w / 2 - 6, top, w / 2 + 6, top, w / 2, girdle, light);
    c.rect(18, top + 2, 6, 4, light);
    c.outline();
}

// White symbols that sit on a coloured plate, each the one its emblem's name says, in the order
// of the names.
void clan_symbol(Canvas& c, uint32_t icon) {
    using dunavrel_protocol::EmblemSymbol;
    const int w = c.width(), h = c.height(), cx = w / 2, cy = h / 2;
    const Rgba ink{0xfa, 0xf6, 0xec, 255};
    switch (dunavrel_protocol::CLAN_EMBLEMS[icon % dunavrel_protocol::CLAN_EMBLEMS.size()].symbol) {
        case EmblemSymbol::Pickaxe:
            c.rect(cx - 3, cy - 18, 6, 40, ink);
            c.triangle(cx - 26, cy - 10, cx + 26, cy - 10, cx, cy - 24, ink);
            break;
        case EmblemSymbol::Dynamite:  // a stick with two bands, its fuse and a spark
            c.rect(cx - 8, cy - 12, 16, 36, ink);
            c.rect(cx - 8, cy - 5, 16, 2, CLEAR);
            c.rect(cx - 8, cy + 14, 16, 2, CLEAR);
            c.line(cx, cy - 12, cx + 4, cy - 18, ink);
            c.line(cx + 1, cy - 12, cx + 5, cy - 18, ink);
            c.line(cx + 4, cy - 18, cx + 10, cy - 20, ink);
            c.ellipse(cx + 12, cy - 22, 4, 4, ink);
            break;
        case EmblemSymbol::Fire:
            c.ellipse(cx, cy + 8, 16, 16, ink);
            c.triangle(cx - 16, cy + 6, cx + 16, cy + 6, cx + 4, cy - 28, ink);
            c.ellipse(cx, cy + 12, 6, 8, CLEAR);
            break;
        case EmblemSymbol::Bolt:  // a zigzag from the top right to the bottom left
            c.triangle(cx + 12, cy - 26, cx - 14, cy + 4, cx + 2, cy + 4, ink);
            c.triangle(cx - 2, cy - 4, cx + 14, cy - 4, cx - 12, cy + 26, ink);
            break;
        case EmblemSymbol::Shield:
            c.rect(cx - 18, cy - 20, 36, 22, ink);
            c.triangle(cx - 18, cy + 1, cx + 18, cy + 1, cx, cy + 24, ink);
            c.rect(cx - 2, cy - 16, 4, 32, CLEAR);
            break;
        case EmblemSymbol::Trophy:  // a cup with two handles on a stem and a foot
            c.ellipse(cx - 17, cy - 12, 8, 8, ink);
            c.ellipse(cx - 17, cy - 12, 4, 4, CLEAR);
            c.ellipse(cx + 17, cy - 12, 8, 8, ink);
            c.ellipse(cx + 17, cy - 12, 4, 4, CLEAR);
            c.rect(cx - 14, cy - 22, 28, 12, ink);
            c.ellipse(cx, cy - 10, 14, 12, ink);
            c.rect(cx - 3, cy, 6, 14, ink);
            c.rect(cx - 13, cy + 14, 26, 7, ink);
            break;
        case EmblemSymbol::Gate:  // two posts, a top and a middle rail, and bars between
            c.rect(cx - 22, cy - 20, 7, 44, ink);
            c.rect(cx + 15, cy - 20, 7, 44, ink);
            c.rect(cx - 22, cy - 16, 44, 5, ink);
            c.rect(cx - 22, cy + 6, 44, 4, ink);
            for (const int x : {cx - 9, cx - 1, cx + 7}) c.rect(x, cy - 16, 3, 36, ink);
            break;
        case EmblemSymbol::Lock:  // a shackle over a body with a keyhole
            c.ellipse(cx, cy - 10, 14, 14, ink);
            c.ellipse(cx, cy - 10, 8, 8, CLEAR);
            c.rect(cx - 18, cy - 4, 36, 26, ink);
            c.ellipse(cx, cy + 5, 4, 4, CLEAR);
            c.rect(cx - 2, cy + 5, 4, 10, CLEAR);
            break;
    }
    c.outline();
}

// Round plates in the eight clan colours, in the order of their names, with a darker rim and a
// light top.
void clan_plate(Canvas& c, uint32_t color) {
    const auto& colour =
        dunavrel_protocol::CLAN_COLOURS[color % dunavrel_protocol::CLAN_COLOURS.size()];
    const Rgba base{colour.red, colour.green, colour.blue, 255};
    const int w = c.width(), h = c.height();
    c.ellipse(w / 2, h / 2, w / 2 - 2, h / 2 - 2, shade(base, 10));
    c.ellipse(w / 2, h / 2, w / 2 - 7, h / 2 - 7, base);
    c.ellipse(w / 2, h / 2 - 8, w / 2 - 16, h / 4 - 4, mix(base, pal::TEXT, 4));
    c.ellipse(w / 2, h / 2 + 2, w / 2 - 14, h / 2 - 16, base);
    c.outline();
}

}  // namespace

void draw_ui_symbol(Canvas& c, uint32_t symbol) {
    if (symbol % MENU_SYMBOL_COUNT == static_cast<uint32_t>(MenuSymbol::Diamond))
        diamond(c);
    else
        back_arrow(c);
}

void draw_item_symbol(Canvas& c, uint32_t item, int cx, int cy, int s) {
    switch (item) {
        case 0:  // more dynamite
            draw_dynamite(c, cx - s / 4, cy + s - 2, 1, 0);
            c.rect(cx + s / 2 - 1, cy - s / 2, 3, 11, pal::TEXT);
            c.rect(cx + s / 2 - 5, cy - s / 2 + 4, 11, 3, pal::TEXT);
            break;
        case 1:  // longer blasts
        case 2:  // full fire
            draw_flame_blob(c, cx, cy + s / 4, s * 2 / 3, s * 3 / 4, 50 + item, 0);
            c.triangle(cx - s / 2, cy, cx + s / 2, cy, cx, cy - s, pal::FIRE0);
            c.ellipse(cx, cy + s / 4, s / 4, s / 3, pal::FIRE2);
            if (item == 2) c.frame(cx - s, cy - s, 2 * s, 2 * s, pal::GOLD1);
            break;
        case 3:  // speed
            c.triangle(cx - s, cy - s / 2, cx + s, cy, cx - s, cy + s / 2, pal::CYAN);
            c.rect(cx - s, cy - 1, s, 3, Rgba{255, 255, 255, 255});
            break;
        case 4:   // kick
        case 13:  // boots
            c.rect(cx - s / 3, cy - s, s * 2 / 3, s + 2, item == 4 ? pal::WOOD1 : pal::RUST);
            c.rect(cx - s / 3, cy, s + s / 3, s / 2, item == 4 ? pal::WOOD1 : pal::RUST);
            c.rect(cx - s / 3, cy + s / 2 - 2, s + s / 3, 3, pal::WOOD0);
            break;
        case 5:  // glove
            c.ellipse(cx, cy + 2, s * 2 / 3, s * 2 / 3, Rgba{0xe8, 0xe0, 0xd0, 255});
            for (int k = 0; k < 4; ++k)
                c.rect(cx - s / 2 + k * (s / 3), cy - s, s / 4, s / 2 + 2,
                       Rgba{0xe8, 0xe0, 0xd0, 255});
            break;
        case 6:  // remote detonator
            c.rect(cx - s * 2 / 3, cy - s / 4, s * 4 / 3, s, pal::WOOD1);
            c.rect(cx - 2, cy - s, 4, s * 3 / 4, pal::IRON);
            c.rect(cx - s / 2, cy - s, s, 4, pal::IRON);
            break;
        case 7:  // pierce
            c.triangle(cx - s, cy + s, cx + s, cy - s, cx + s / 3, cy + s / 3, pal::STONE3);
            c.triangle(cx + s, cy - s, cx + s / 4, cy - s / 2, cx + s / 2, cy - s / 4, pal::RED);
            break;
        case 8:  // curse
            c.ellipse(cx, cy - s / 6, s * 2 / 3, s * 2 / 3, Rgba{0xd8, 0xd0, 0xc0, 255});
            c.rect(cx - s / 3, cy + s / 3, s * 2 / 3, s / 3, Rgba{0xd8, 0xd0, 0xc0, 255});
            c.ellipse(cx - s / 4, cy - s / 6, s / 6, s / 5, pal::VIOLET);
            c.ellipse(cx + s / 4, cy - s / 6, s / 6, s / 5, pal::VIOLET);
            break;
        case 9:  // roller
            c.ellipse(cx, cy, s * 3 / 4, s * 3 / 4, pal::STONE0);
            c.ellipse(cx, cy, s / 2, s / 2, pal::STONE2);
            c.ellipse(cx, cy, s / 5, s / 5, pal::GOLD0);
            break;
        case 10:  // pickaxe
            c.line(cx - s * 2 / 3, cy + s, cx + s / 3, cy - s / 2, pal::WOOD1);
            c.line(cx - s * 2 / 3 + 1, cy + s, cx + s / 3 + 1, cy - s / 2, pal::WOOD2);
            c.triangle(cx - s, cy - s / 2, cx + s, cy - s / 4, cx + s / 6, cy - s, pal::STONE3);
            break;
        case 11:  // helmet
            c.ellipse(cx, cy + s / 4, s * 3 / 4, s * 2 / 3, pal::GOLD0);
            c.rect(cx - s, cy + s / 4, 2 * s, s / 2, CLEAR);
            c.rect(cx - s, cy + s / 4, 2 * s, 4, shade(pal::GOLD0, 12));
            c.ellipse(cx, cy - s / 6, s / 5, s / 5, pal::FIRE2);
            break;
        case 12:  // canary
            c.ellipse(cx, cy, s * 2 / 3, s / 2, Rgba{0xf8, 0xd8, 0x40, 255});
            c.ellipse(cx + s / 2, cy - s / 2, s / 3, s / 3, Rgba{0xf8, 0xd8, 0x40, 255});
            c.triangle(cx + s * 3 / 4, cy - s / 2, cx + s, cy - s / 3, cx + s * 3 / 4, cy - s / 4,
                       pal::FIRE0);
            c.set(cx + s / 2, cy - s / 2 - 1, pal::OUTLINE);
            break;
        case 14:  // black powder keg
            c.rect(cx - s / 2, cy - s * 2 / 3, s, s * 4 / 3, pal::WOOD1);
            c.rect(cx - s / 2, cy - s / 3, s, 3, pal::IRON);
            c.rect(cx - s / 2, cy + s / 3, s, 3, pal::IRON);
            c.ellipse(cx, cy - s * 2 / 3, s / 2, s / 6, pal::STONE0);
            break;
        case 15:  // life
            c.ellipse(cx - s / 3, cy - s / 4, s / 2, s / 2, pal::RED);
            c.ellipse(cx + s / 3, cy - s / 4, s / 2, s / 2, pal::RED);
            c.triangle(cx - s * 5 / 6, cy - s / 6, cx + s * 5 / 6, cy - s / 6, cx, cy + s * 3 / 4,
                       pal::RED);
            c.rect(cx - s / 2, cy - s / 2, 3, 3, Rgba{255, 200, 200, 255});
            break;
        case 16:  // clock
            c.ellipse(cx, cy, s * 3 / 4, s * 3 / 4, pal::TEXT);
            c.line(cx, cy, cx, cy - s / 2, pal::OUTLINE);
            c.line(cx, cy, cx + s / 3, cy, pal::OUTLINE);
            break;
        case 17:  // sample
            c.rect(cx - s / 4, cy - s * 3 / 4, s / 2, s * 3 / 2, Rgba{0xc8, 0xe8, 0xf0, 255});
            c.rect(cx - s / 4, cy, s / 2, s * 3 / 4, pal::CYAN);
            c.rect(cx - s / 3, cy - s * 3 / 4 - 3, s * 2 / 3, 4, pal::WOOD1);
            break;
        default:  // key
            c.ellipse(cx - s / 2, cy - s / 3, s / 3, s / 3, pal::GOLD0);
            c.ellipse(cx - s / 2, cy - s / 3, s / 7, s / 7, CLEAR);
            c.rect(cx - s / 4, cy - s / 3 - 2, s, 4, pal::GOLD0);
            c.rect(cx + s / 2, cy - s / 3, 3, s / 3, pal::GOLD0);
            break;
    }
}

bool paint_ui(Canvas& c, Picture pic, uint32_t index) {
    switch (pic.kind) {
        case Kind::UiFrame:
            ui_frame(c, index);
            return true;
        case Kind::UiIcon:
            icon(c, index);
            return true;
        case Kind::Arrow:
            arrow(c);
            return true;
        case Kind::Toggle:
            toggle(c, pic.variant != 0);
            return true;
        case Kind::BackArrow:
            back_arrow(c);
            return true;
        case Kind::League:
            league(c, pic.variant);
            return true;
        case Kind::Coin:
            coin(c);
            return true;
        case Kind::Diamond:
            diamond(c);
            return true;
        case Kind::ClanSymbol:
            clan_symbol(c, pic.variant);
            return true;
        case Kind::ClanPlate:
            clan_plate(c, pic.variant);
            return true;
        default:
            return false;
    }
}

}  // namespace dunavrel_tools::atlas
