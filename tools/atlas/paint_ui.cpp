// The interface's pictures: nine-slice frames and panels, item symbols, icons and story scenes.
#include "tools/atlas/looks.hpp"
#include "tools/atlas/paint.hpp"

namespace dunavrel_tools::atlas {
namespace {

constexpr Rgba CLEAR{0, 0, 0, 0};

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

// Frames stay plain in the middle so that stretching them does not show.
void ui_frame(Canvas& c, uint32_t index) {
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

void icon(Canvas& c, uint32_t index) {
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

}  // namespace

void paint_scene(Canvas& c, uint32_t index, std::span<const uint8_t> crew) {
    const int w = c.width(), h = c.height();
    for (int y = 0; y < h; ++y) c.rect(0, y, w, 1, mix(pal::STONE0, pal::STONE1, 16 * y / h));
    for (int k = 0; k < 24; ++k) {  // stalactites
        const uint32_t q = hash3(index, k, 13);
        const int x = static_cast<int>(q % w), len = 20 + static_cast<int>((q >> 8) % 80);
        c.triangle(x - 12, 0, x + 12, 0, x, len, pal::STONE2);
    }
    c.rect(0, h - 60, w, 60, pal::STONE1);
    for (int x = 0; x < w; x += 24) c.rect(x, h - 44, 6, 6, pal::WOOD0);
    c.rect(0, h - 48, w, 3, pal::IRON);
    for (int k = 0; k < 6; ++k) {
        const uint32_t q = hash3(index, k, 17);
        draw_crystal(c, static_cast<int>(q % w), h - 60, 40 + static_cast<int>((q >> 8) % 60),
                     q % 2 ? pal::CYAN : pal::VIOLET);
    }
    // The crew stands on the rails, each miner in a pose of its own, at three or two times the
    // pixel size, whichever fits.
    const int n = static_cast<int>(crew.size());
    if (n == 0) return;
    const int scale = n * 64 * 3 * 4 / 5 + 64 <= w ? 3 : 2;
    const int step = 64 * scale * 4 / 5, span_w = step * (n - 1) + 64 * scale;
    constexpr uint32_t POSES[4] = {0, 54, 32, 8};
    constexpr uint32_t MOODS[4] = {0, 5, 2, 0};
    for (int k = 0; k < n; ++k) {
        MinerLook look;
        look.race = crew[k] % 4u;
        look.outfit = OUTFITS[CREW_OUTFITS[look.race % 4]];
        look.hat = RACE_SHAPES[look.race % 4].hat;
        const uint32_t pose = n == 1 ? 0 : POSES[(k + index) % 4];
        look.mood = n == 1 ? 0 : MOODS[(k + index) % 4];
        look.hat_raised = pose == 54;
        Canvas miner(64 * scale, 96 * scale);
        draw_miner(miner, look, pose, LAYER_ALL, scale);
        const int sx = (w - span_w) / 2 + k * step, sy = h - 54 - 96 * scale;
        for (int y = 0; y < miner.height(); ++y)
            for (int x = 0; x < miner.width(); ++x) {
                const Rgba p = miner.get(x, y);
                if (p.a > 0) c.set(sx + x, sy + y, p);
            }
    }
}

namespace {

void story(Canvas& c, uint32_t index) {
    const StoryCrew* crew = &FULL_CREW;
    for (const StoryCrew& s : STORY_CREWS)
        if (s.index == index) crew = &s;
    paint_scene(c, index, std::span(crew->races).first(crew->count));
    c.frame(0, 0, c.width(), c.height(), pal::OUTLINE);
}

}  // namespace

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
        case Kind::Story:
            story(c, index);
            return true;
        case Kind::Callout:
            rounded_panel(c, 8, pal::TEXT, pal::OUTLINE, 2);
            draw_flame_blob(c, c.width() / 2, c.height() / 2, 14, 14, 3, 0);
            return true;
        default:
            return false;
    }
}

}  // namespace dunavrel_tools::atlas
