// The campaign menu's pictures: the save slots' mine entrances, the slot and difficulty cards'
// frames (plain and highlighted), the Start button's frames (plain and focused), the
// friendly-fire switch (off and on) and the Start icon. The frames are nine-sliced, so they
// stay plain in the middle.
#include "tools/atlas/boss_brush.hpp"
#include "tools/atlas/paint.hpp"

namespace dunavrel_tools::atlas {
namespace {

using namespace brush;

constexpr uint32_t START_FRAME = 2465, START_FRAME_LIT = 2466;
constexpr uint32_t CARD_FRAME = 2468, CARD_FRAME_LIT = 2469;
constexpr uint32_t SWITCH_OFF = 2471, SWITCH_ON = 2472;
constexpr uint32_t START_ICON = 2730;
constexpr uint32_t SLOT_PICTURE = 4959, SLOT_PICTURES = 4;

constexpr Rgba SKY_DAY{0x6a, 0x9c, 0xc8, 255}, SKY_DUSK{0xd0, 0x80, 0x58, 255};
constexpr Rgba SKY_NIGHT{0x1a, 0x1e, 0x3a, 255}, GRASS{0x4a, 0x7a, 0x3a, 255};
constexpr Rgba DARK{0x0a, 0x08, 0x0c, 255}, LAMP{0xff, 0xd0, 0x60, 255};
constexpr Rgba GREEN{0x4c, 0xb8, 0x5a, 255}, GREEN_LIT{0x7c, 0xe8, 0x7a, 255};

// A save slot's picture: the mine's mouth in a rock face, timbered, with rails running out of
// the dark. Variant 0 by day with its lamp lit, 1 at dusk with an ore cart at the mouth, 2 at
// night with the lamp glowing, 3 boarded up.
void mine_entrance(Canvas& c, uint32_t variant) {
    const int w = c.width(), h = c.height(), cx = w / 2;
    const Rgba sky = variant == 1 ? SKY_DUSK : variant == 2 ? SKY_NIGHT : SKY_DAY;
    for (int y = 0; y < h; ++y)  // the sky, paler towards the hills
        c.rect(0, y, w, 1, mix(sky, pal::TEXT, variant == 2 ? y / 8 : y * 6 / h));
    if (variant == 2)
        for (int k = 0; k < 9; ++k) {
            const uint32_t q = hash3(k, 3, 17);
            c.set(static_cast<int>(q % static_cast<uint32_t>(w)),
                  static_cast<int>((q >> 8) % static_cast<uint32_t>(h / 3)), pal::TEXT);
        }
    // The hillside and its rock face, grass along the top.
    for (int x = 0; x < w; ++x) {
        const int top = h / 4 + static_cast<int>(hash3(x / 6, 5, 9) % 4) +
                        (x < cx ? (cx - x) / 8 : (x - cx) / 6);
        c.rect(x, top, 1, h - top, pal::STONE1);
        c.rect(x, top, 1, 3, GRASS);
    }
    for (int k = 0; k < 14; ++k) {  // stones in the face
        const uint32_t q = hash3(k, 11, 29);
        c.ellipse(static_cast<int>(q % static_cast<uint32_t>(w)),
                  h / 3 + static_cast<int>((q >> 8) % static_cast<uint32_t>(h / 2)), 3, 2,
                  k % 2 ? pal::STONE2 : pal::STONE0);
    }
    // The tunnel: a dark arch in a timber frame.
    const int mw = w * 2 / 5, mh = h * 3 / 5, mx = cx - mw / 2, my = h - mh;
    c.rect(mx, my + mw / 4, mw, mh, DARK);
    c.ellipse(cx, my + mw / 4, mw / 2, mw / 4, DARK);
    c.rect(mx - 4, my, 5, mh, pal::WOOD1);
    c.rect(mx + mw - 1, my, 5, mh, pal::WOOD1);
    c.rect(mx - 7, my - 2, mw + 14, 5, pal::WOOD2);
    c.rect(mx - 7, my + 3, mw + 14, 1, pal::WOOD0);
    // The rails coming out of the dark to the bottom edge.
    for (int y = my + mh / 3; y < h; ++y) {
        const int spread = 4 + (y - my - mh / 3) * 2 / 3;
        c.set(cx - spread, y, pal::STONE3);
        c.set(cx + spread, y, pal::STONE3);
        if (y % 4 == 0) c.rect(cx - spread - 1, y, 2 * spread + 3, 1, pal::WOOD0);
    }
    if (variant == 3) {  // boarded: planks across the mouth
        for (int k = 0; k < 3; ++k)
            thick_line(c, mx - 2, my + 8 + k * 8, mx + mw + 2, my + 12 + k * 7 - (k % 2) * 8, 1,
                       k % 2 ? pal::WOOD2 : pal::WOOD1);
    } else {  // the lamp on the frame
        if (variant == 2) c.ellipse_blend(mx + mw + 6, my + 10, 12, 12, with_alpha(LAMP, 90));
        c.rect(mx + mw + 4, my + 4, 4, 6, pal::IRON);
        c.ellipse(mx + mw + 6, my + 12, 3, 3, LAMP);
    }
    if (variant == 1) {  // an ore cart at the mouth, gold heaped in it
        const int bx = cx - 9, by = h - 14;
        c.rect(bx, by, 18, 8, pal::RUST);
        c.rect(bx + 1, by - 3, 16, 3, pal::GOLD0);
        c.ellipse(bx + 4, by + 9, 2, 2, pal::OUTLINE);
        c.ellipse(bx + 14, by + 9, 2, 2, pal::OUTLINE);
    }
    c.frame(0, 0, w, h, pal::OUTLINE);
}

// A card's frame: a dark panel behind a save slot or a difficulty. The highlighted one glows
// gold along its rim with a warm light inside it; the plain one is a cool stone rim.
void card_frame(Canvas& c, bool lit) {
    const int w = c.width(), h = c.height();
    const Rgba fill = lit ? Rgba{0x2e, 0x26, 0x1c, 255} : Rgba{0x1a, 0x1c, 0x26, 255};
    const Rgba border = lit ? pal::GOLD1 : pal::STONE1;
    rounded_panel(c, 8, fill, pal::OUTLINE, 1);
    Canvas inner(w - 2, h - 2);
    rounded_panel(inner, 7, fill, border, lit ? 3 : 2);
    for (int y = 0; y < inner.height(); ++y)
        for (int x = 0; x < inner.width(); ++x)
            if (inner.get(x, y).a > 0) c.set(x + 1, y + 1, inner.get(x, y));
    if (lit) {  // the warm light just inside the rim
        for (int k = 0; k < 3; ++k)
            c.frame(4 + k, 4 + k, w - 8 - 2 * k, h - 8 - 2 * k, mix(fill, pal::GOLD0, 7 - 2 * k));
        c.rect(8, 2, w - 16, 1, pal::FIRE2);  // a bright top edge
    } else {
        c.rect(8, 3, w - 16, 1, pal::STONE2);
        c.rect(8, h - 4, w - 16, 1, shade(fill, 8));
    }
}

// The Start button's frame: a green button raised on a dark lip, brighter with a pale rim when
// focused.
void start_frame(Canvas& c, bool lit) {
    const int w = c.width(), h = c.height();
    rounded_panel(c, 7, shade(GREEN, 6), pal::OUTLINE, 2);
    Canvas face(w, h - 5);
    rounded_panel(face, 7, lit ? GREEN_LIT : GREEN, lit ? pal::TEXT : pal::OUTLINE, 2);
    for (int y = 0; y < face.height(); ++y)
        for (int x = 0; x < w; ++x)
            if (face.get(x, y).a > 0) c.set(x, y, face.get(x, y));
    c.rect(6, 3, w - 12, 2, mix(lit ? GREEN_LIT : GREEN, WHITE, 8));  // the light along the top
    c.rect(6, h - 9, w - 12, 1, shade(GREEN, 10));
}

// A switch filling its picture: a rounded track, its knob at the left and the track dark when
// off; at the right, the track green and a tick on the knob, when on.
void switch_picture(Canvas& c, bool on) {
    const int w = c.width(), h = c.height();
    const int r = h / 2 - 2, y = h / 2;
    const Rgba track = on ? GREEN : pal::STONE0;
    c.rect(2 + r, y - r, w - 4 - 2 * r, 2 * r, track);
    c.ellipse(2 + r, y, r, r, track);
    c.ellipse(w - 3 - r, y, r, r, track);
    c.rect(2 + r, y - r + 3, w - 4 - 2 * r, 2, on ? GREEN_LIT : pal::STONE1);
    const int kx = on ? w - 3 - r : 2 + r;
    c.ellipse(kx, y, r - 3, r - 3, on ? pal::TEXT : pal::STONE3);
    if (on) {
        thick_line(c, kx - 7, y, kx - 2, y + 5, 1, GREEN);
        thick_line(c, kx - 2, y + 5, kx + 7, y - 5, 1, GREEN);
    } else {
        c.rect(kx - 6, y - 1, 12, 3, pal::STONE1);  // the knob's groove
    }
    c.outline();
}

// The Start icon: a bold gold arrow pointing right, into the mine.
void start_icon(Canvas& c) {
    const int w = c.width(), h = c.height(), s = std::min(w, h);
    const int x0 = (w - s) / 2 + s / 5, y0 = (h - s) / 2 + s / 8;
    const int x1 = (w + s) / 2 - s / 8, ym = h / 2, y1 = (h + s) / 2 - s / 8;
    c.triangle(x0, y0, x1, ym, x0, y1, pal::GOLD0);
    c.triangle(x0 + s / 12, y0 + s / 6, x0 + s / 3, ym - s / 12, x0 + s / 12, ym, pal::GOLD1);
    finish(c, 3);
}

}  // namespace

bool paint_campaign_menu(Canvas& c, uint32_t index) {
    if (index >= SLOT_PICTURE && index < SLOT_PICTURE + SLOT_PICTURES)
        mine_entrance(c, index - SLOT_PICTURE);
    else if (index == CARD_FRAME || index == CARD_FRAME_LIT)
        card_frame(c, index == CARD_FRAME_LIT);
    else if (index == START_FRAME || index == START_FRAME_LIT)
        start_frame(c, index == START_FRAME_LIT);
    else if (index == SWITCH_OFF || index == SWITCH_ON)
        switch_picture(c, index == SWITCH_ON);
    else if (index == START_ICON)
        start_icon(c);
    else
        return false;
    return true;
}

}  // namespace dunavrel_tools::atlas
