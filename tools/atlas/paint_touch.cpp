// The on-screen touch controls: the stick's base ring and knob, and round buttons for the bomb,
// detonate, pause and the battle-royale action, each idle and held. They are drawn large and
// plain (a bright symbol on a dark face inside a coloured rim) so that they read under a thumb
// and over any arena.
#include <algorithm>
#include <cmath>

#include "tools/atlas/paint.hpp"

namespace dunavrel_tools::atlas {
namespace {

constexpr Rgba WHITE{0xff, 0xff, 0xff, 255};
constexpr Rgba FACE{0x24, 0x22, 0x30, 255};
constexpr Rgba BOMB_RIM{0xd8, 0x4a, 0x2c, 255};
constexpr Rgba DETONATE_RIM{0xe8, 0xa0, 0x2a, 255};
constexpr Rgba ROYALE_RIM{0x3c, 0xb8, 0xd0, 255};
constexpr Rgba PAUSE_RIM{0xa3, 0xa8, 0xb8, 255};

// The picture indices within the run, in the order the game names them.
enum TouchPicture : uint32_t {
    STICK_BASE = 0,
    STICK_KNOB,
    BOMB_IDLE,
    BOMB_HELD,
    DETONATE_IDLE,
    DETONATE_HELD,
    PAUSE,
    ROYALE_IDLE,
    ROYALE_HELD,
};

void disc(Canvas& c, int cx, int cy, int r, Rgba col) {
    c.ellipse(cx, cy, r, r, col);
}

// A round button: a dark outline, a rim of `rim` lit from the top left, and a face; a held
// button sits lower, its face darker at the top, its rim glowing.
void button(Canvas& c, Rgba rim, bool held) {
    // The rim reaches the picture's edges, so the button fills the rectangle it is laid out in.
    const int cx = c.width() / 2, cy = c.height() / 2;
    const int r = std::min(c.width(), c.height()) / 2 - 1;
    if (held)
        disc(c, cx, cy, r, mix(rim, WHITE, 6));
    else
        disc(c, cx, cy, r, shade(rim, 9));
    disc(c, cx - 1, cy - 1, r - 3, held ? mix(rim, WHITE, 3) : rim);
    disc(c, cx - r / 4, cy - r / 4, r / 3, with_alpha(mix(rim, WHITE, 10), held ? 60 : 110));
    const int face = r - std::max(r / 6, 5);
    disc(c, cx, cy, face, shade(FACE, held ? 10 : 16));
    disc(c, cx + (held ? 1 : -1), cy + (held ? 2 : -2), face - 3,
         held ? shade(FACE, 13) : mix(FACE, pal::STONE1, 5));
}

void dynamite_symbol(Canvas& c, int cx, int cy, int s, bool held) {
    const int stick_w = s * 5 / 16, stick_h = s * 22 / 16;
    for (int k = -1; k <= 1; ++k) {
        const int x = cx + k * (stick_w + 1) - stick_w / 2;
        const int y = cy - stick_h / 2 + (k == 0 ? -s / 8 : 0);
        c.rect(x, y, stick_w, stick_h, pal::DYNAMITE);
        c.rect(x, y, 2, stick_h, mix(pal::DYNAMITE, WHITE, 6));
        c.rect(x + stick_w - 2, y, 2, stick_h, shade(pal::DYNAMITE, 10));
    }
    const int band_w = 3 * stick_w + 6;
    c.rect(cx - band_w / 2, cy + s / 8, band_w, s / 5, pal::WOOD0);
    c.rect(cx - band_w / 2, cy + s / 8, band_w, 2, pal::WOOD2);
    // The fuse curls up to a spark, larger while the button is held.
    const int top = cy - stick_h / 2 - s / 8;
    c.line(cx, top + 2, cx + s / 6, top - s / 5, pal::STONE3);
    c.line(cx + 1, top + 2, cx + s / 6 + 1, top - s / 5, pal::STONE3);
    const int sx = cx + s / 6 + 1, sy = top - s / 5 - 1;
    const int spark = held ? s / 3 : s / 4;
    c.ellipse_blend(sx, sy, spark, spark, with_alpha(pal::FIRE0, 120));
    disc(c, sx, sy, spark / 2, pal::FIRE1);
    disc(c, sx, sy, std::max(spark / 4, 1), pal::FIRE2);
}

// A plunger box: the handle high while idle, pushed down while held.
void detonator_symbol(Canvas& c, int cx, int cy, int s, bool held) {
    const int box_w = s * 22 / 16, box_h = s * 12 / 16;
    const int box_top = cy + s / 8;
    c.rect(cx - box_w / 2, box_top, box_w, box_h, pal::WOOD1);
    c.rect(cx - box_w / 2, box_top, box_w, 2, pal::WOOD2);
    c.rect(cx - box_w / 2, box_top + box_h - 2, box_w, 2, pal::WOOD0);
    c.rect(cx - box_w / 2 + 3, box_top + box_h / 2 - 1, box_w - 6, 2, pal::RUST);
    const int rod = held ? s / 5 : s * 9 / 16;
    c.rect(cx - 2, box_top - rod, 4, rod, pal::STONE3);
    const int bar_w = s * 16 / 16;
    c.rect(cx - bar_w / 2, box_top - rod - s / 6, bar_w, s / 6, pal::IRON);
    c.rect(cx - bar_w / 2, box_top - rod - s / 6, bar_w, 2, pal::RUST);
    if (held) {
        // The charge goes off: sparks fly from the box.
        for (int k = 0; k < 3; ++k) {
            const int x = cx - box_w / 2 + k * box_w / 2;
            c.line(x, box_top - 2, x + (k - 1) * s / 4, box_top - s / 3, pal::FIRE1);
            disc(c, x + (k - 1) * s / 4, box_top - s / 3, 2, pal::FIRE2);
        }
    }
}

void pause_symbol(Canvas& c, int cx, int cy, int s) {
    const int bar_w = s * 5 / 16, bar_h = s * 18 / 16, gap = s * 4 / 16;
    for (const int x : {cx - gap / 2 - bar_w, cx + gap / 2}) {
        c.rect(x, cy - bar_h / 2, bar_w, bar_h, pal::TEXT);
        c.rect(x, cy - bar_h / 2, bar_w, 2, WHITE);
    }
}

// The battle-royale action: a crystal shard that glows while held.
void royale_symbol(Canvas& c, int cx, int cy, int s, bool held) {
    if (held) c.ellipse_blend(cx, cy, s, s, with_alpha(pal::CYAN, 70));
    const int h = s * 20 / 16, w = s * 9 / 16;
    c.triangle(cx - w, cy - h / 6, cx + w, cy - h / 6, cx, cy + h / 2, shade(pal::CYAN, 12));
    c.triangle(cx - w, cy - h / 6, cx + w, cy - h / 6, cx, cy - h / 2, pal::CYAN);
    c.triangle(cx - w / 3, cy - h / 6, cx, cy - h / 2, cx - w, cy - h / 6,
               mix(pal::CYAN, WHITE, 8));
    c.line(cx, cy - h / 2, cx, cy + h / 2, mix(pal::CYAN, WHITE, 4));
}

void stick_base(Canvas& c) {
    const int cx = c.width() / 2, cy = c.height() / 2;
    const int r = std::min(c.width(), c.height()) / 2 - 2;
    disc(c, cx, cy, r, with_alpha(pal::OUTLINE, 200));
    disc(c, cx, cy, r - 2, with_alpha(pal::STONE2, 230));
    disc(c, cx, cy, r - 6, with_alpha(shade(FACE, 14), 200));
    // A guide ring and the four directions.
    c.ellipse_blend(cx, cy, r * 5 / 8, r * 5 / 8, with_alpha(pal::STONE2, 90));
    disc(c, cx, cy, r * 5 / 8 - 2, with_alpha(shade(FACE, 14), 200));
    const int tip = r - 10, back = r - 22, half = 9;
    c.triangle(cx, cy - tip, cx - half, cy - back, cx + half, cy - back, pal::TEXT);
    c.triangle(cx, cy + tip, cx - half, cy + back, cx + half, cy + back, pal::TEXT);
    c.triangle(cx - tip, cy, cx - back, cy - half, cx - back, cy + half, pal::TEXT);
    c.triangle(cx + tip, cy, cx + back, cy - half, cx + back, cy + half, pal::TEXT);
}

void stick_knob(Canvas& c) {
    const int cx = c.width() / 2, cy = c.height() / 2;
    const int r = std::min(c.width(), c.height()) / 2 - 2;
    disc(c, cx, cy, r, pal::OUTLINE);
    disc(c, cx, cy, r - 2, pal::STONE1);
    disc(c, cx - 2, cy - 2, r - 5, pal::STONE2);
    disc(c, cx - r / 3, cy - r / 3, r / 3, mix(pal::STONE3, WHITE, 6));
    // Grip rings on the cap.
    for (const int k : {r / 2, r / 4}) c.ellipse_blend(cx, cy, k, k, with_alpha(pal::STONE0, 120));
    disc(c, cx, cy, r / 4 - 2, pal::STONE2);
}

}  // namespace

bool paint_touch(Canvas& c, Picture pic, uint32_t) {
    if (pic.kind != Kind::TouchControl) return false;
    const int cx = c.width() / 2, cy = c.height() / 2;
    const int s = std::min(c.width(), c.height()) / 4;
    switch (pic.variant) {
        case STICK_BASE:
            stick_base(c);
            return true;
        case STICK_KNOB:
            stick_knob(c);
            return true;
        case BOMB_IDLE:
        case BOMB_HELD: {
            const bool held = pic.variant == BOMB_HELD;
            button(c, BOMB_RIM, held);
            dynamite_symbol(c, cx + (held ? 1 : -1), cy + (held ? 6 : 2), s, held);
            break;
        }
        case DETONATE_IDLE:
        case DETONATE_HELD: {
            const bool held = pic.variant == DETONATE_HELD;
            button(c, DETONATE_RIM, held);
            detonator_symbol(c, cx + (held ? 1 : -1), cy + (held ? 2 : 0), s, held);
            break;
        }
        case PAUSE:
            button(c, PAUSE_RIM, false);
            pause_symbol(c, cx - 1, cy - 1, s);
            break;
        case ROYALE_IDLE:
        case ROYALE_HELD: {
            const bool held = pic.variant == ROYALE_HELD;
            button(c, ROYALE_RIM, held);
            royale_symbol(c, cx + (held ? 1 : -1), cy + (held ? 1 : -1), s, held);
            break;
        }
        default:
            button(c, PAUSE_RIM, false);
            break;
    }
    c.outline();
    return true;
}

}  // namespace dunavrel_tools::atlas
