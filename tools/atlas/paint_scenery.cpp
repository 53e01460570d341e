// The trick arenas' moving scenery: the rail spur's mine trolley with its two wheel frames, the
// cage shaft's scissor gate open, closing and shut, and the splash at a wading miner's feet.
// All sit on one 64 x 64 cell; the trolley and the doors stand on its bottom edge.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/atlas/paint.hpp"

namespace dunavrel_tools::atlas {
namespace {

constexpr uint32_t TROLLEY_FIRST = 2432, TROLLEY_LAST = 2433;
constexpr uint32_t CAGE_DOOR_FIRST = 2434, CAGE_DOOR_LAST = 2436;
constexpr uint32_t SPLASH_FIRST = 2463, SPLASH_LAST = 2464;
constexpr uint32_t CEILING_DUST_FIRST = 94, CEILING_DUST_LAST = 96;
constexpr uint32_t CAGE_LAMP = 118, LAMP_GLOW = 132;
constexpr uint32_t STEAM_FIRST = 2460, STEAM_LAST = 2462;
constexpr float PI = std::numbers::pi_v<float>;

constexpr Rgba CLEAR{0, 0, 0, 0};
constexpr Rgba TUB{0x8e, 0x52, 0x34, 255};  // the trolley's rusted sheet iron
constexpr Rgba TUB_LIT{0xb8, 0x72, 0x46, 255};
constexpr Rgba TUB_DARK{0x5c, 0x34, 0x24, 255};
constexpr Rgba BAND{0x4a, 0x4c, 0x58, 255};  // its iron bands, rivets and axles
constexpr Rgba BAND_LIT{0x80, 0x84, 0x94, 255};
constexpr Rgba ORE{0x2a, 0x24, 0x28, 255};   // the load heaped in the tub
constexpr Rgba GATE{0x9a, 0x9e, 0xac, 255};  // the cage gate's steel
constexpr Rgba GATE_DARK{0x5a, 0x5e, 0x6c, 255};
constexpr Rgba POST{0x3e, 0x40, 0x4c, 255};
constexpr Rgba HAZARD{0xe0, 0xb0, 0x30, 255};
constexpr Rgba WATER_LIGHT{0xe8, 0xf6, 0xff, 255};
constexpr Rgba WATER{0x9c, 0xd4, 0xf0, 255};

bool within(uint32_t index, uint32_t first, uint32_t last) {
    return index >= first && index <= last;
}

// A spoked wheel seen side on; `turn` 1 draws the spokes a sixteenth of a turn on, halfway
// between frame 0's.
void wheel(Canvas& c, int cx, int cy, int r, uint32_t turn) {
    c.ellipse(cx, cy, r, r, pal::OUTLINE);
    c.ellipse(cx, cy, r - 1, r - 1, BAND);
    c.ellipse(cx, cy, r - 3, r - 3, shade(BAND, 10));
    const float spin = turn == 0 ? 0.0f : PI / 8.0f;
    for (int k = 0; k < 4; ++k) {
        const float a = spin + PI * static_cast<float>(k) / 4.0f;
        const int dx = static_cast<int>(std::lround((r - 2) * std::cos(a)));
        const int dy = static_cast<int>(std::lround((r - 2) * std::sin(a)));
        c.line(cx - dx, cy - dy, cx + dx, cy + dy, BAND_LIT);
    }
    c.ellipse(cx, cy, 2, 2, BAND_LIT);
    c.set(cx, cy, pal::OUTLINE);
}

// The mine trolley from the front-left, a little from above: a tapering tub of riveted iron,
// heaped with ore, on two wheels; the lamp bracket and the coupling at its front (the right; the
// game mirrors it for a trolley rolling left). Frame 1 turns the wheels.
void trolley(Canvas& c, uint32_t frame) {
    const int w = c.width(), h = c.height();
    const int base = h - 2;
    // The shadow on the rails.
    c.ellipse_blend(w / 2, base - 2, 26, 4, Rgba{0x10, 0x0c, 0x10, 110});
    // The tub: wider at its rim than at its floor.
    const int rim = h - 44, floor_y = base - 12;
    c.triangle(6, rim, w - 6, rim, w - 12, floor_y, TUB);
    c.triangle(6, rim, w - 12, floor_y, 12, floor_y, TUB);
    // Light on the near face's upper half, shade low down.
    c.triangle(6, rim, w - 6, rim, w / 2, rim + 14, TUB_LIT);
    c.rect(12, floor_y - 5, w - 24, 5, TUB_DARK);
    // Two iron bands with rivets, and the corner straps.
    for (const int y : {rim + 7, floor_y - 9}) {
        const int inset = 6 + (y - rim) * 6 / (floor_y - rim);
        c.rect(inset, y, w - 2 * inset, 3, BAND);
        c.rect(inset, y, w - 2 * inset, 1, BAND_LIT);
        for (int x = inset + 4; x < w - inset - 2; x += 9) c.set(x, y + 1, pal::TEXT);
    }
    c.line(8, rim, 13, floor_y, BAND);
    c.line(w - 8, rim, w - 13, floor_y, BAND);
    // The rim, seen from above, and the ore heaped inside it.
    c.rect(4, rim - 6, w - 8, 7, BAND);
    c.rect(4, rim - 6, w - 8, 1, BAND_LIT);
    c.ellipse(w / 2, rim - 4, w / 2 - 9, 5, ORE);
    for (int k = 0; k < 7; ++k) {
        const uint32_t q = hash3(k, 5, 2432);
        const int x = 14 + static_cast<int>(q % 36), y = rim - 7 + static_cast<int>((q >> 8) % 5);
        c.ellipse(x, y, 3, 2, k % 3 == 0 ? pal::STONE2 : pal::STONE1);
        c.set(x - 1, y - 1, pal::STONE3);
    }
    // A glint of gold in the load.
    c.ellipse(24, rim - 5, 2, 1, pal::GOLD1);
    // The chassis, the axles and the wheels.
    c.rect(10, floor_y, w - 20, 4, POST);
    wheel(c, 18, base - 7, 7, frame);
    wheel(c, w - 18, base - 7, 7, frame);
    // At the front: the coupling hook and the lamp's bracket on the rim.
    c.rect(w - 8, floor_y - 3, 6, 3, BAND);
    c.rect(w - 4, floor_y - 5, 2, 5, BAND);
    c.rect(w - 12, rim - 12, 3, 7, BAND);
    c.rect(w - 15, rim - 15, 9, 5, shade(pal::GOLD0, 12));
    c.rect(w - 14, rim - 14, 7, 3, pal::FIRE2);
    c.outline();
}

// The cage shaft's gate: steel posts with a hazard-striped lintel and, between them, a scissor
// gate of crossed bars, folded against the posts (open), drawn half across (closing) or shut.
// The gaps stay clear, so the rider shows through.
void cage_door(Canvas& c, uint32_t stage) {
    const int w = c.width(), h = c.height();
    const int top = 10, bottom = h - 3, left = 6, right = w - 6;
    // How far each half of the gate reaches in from its post.
    const int half = (right - left) / 2;
    const int reach = stage == 0 ? 4 : stage == 1 ? half * 3 / 5 : half;
    // Crossed bars two pixels thick, so that the gate still reads at a quarter of its size.
    const auto bar = [&](int xa, int ya, int xb, int yb, Rgba col) {
        c.line(xa, ya, xb, yb, col);
        c.line(xa + 1, ya, xb + 1, yb, col);
    };
    const auto lattice = [&](int x0, int x1) {
        if (x1 <= x0) return;
        const int n = std::max(1, (x1 - x0) / 8);
        const int cell = std::max(3, (x1 - x0) / n);
        for (int k = 0; k < n; ++k) {
            const int a = x0 + k * cell, b = std::min(x1, a + cell);
            bar(a, top + 4, b - 1, bottom - 4, GATE_DARK);
            bar(b - 1, top + 4, a, bottom - 4, GATE);
            c.rect((a + b) / 2 - 1, (top + bottom) / 2 - 1, 3, 3, BAND_LIT);
        }
        c.rect(x0, top + 2, x1 - x0, 3, GATE);
        c.rect(x0, bottom - 6, x1 - x0, 3, GATE_DARK);
    };
    lattice(left + 4, left + 4 + reach);
    lattice(right - 4 - reach, right - 4);
    // Where the gate is shut, its latch in the middle.
    if (stage == 2) {
        c.rect(w / 2 - 2, (top + bottom) / 2 - 4, 4, 8, pal::GOLD0);
        c.set(w / 2 - 1, (top + bottom) / 2 - 3, pal::GOLD1);
    }
    // The posts and the lintel with its hazard stripes; the sill.
    c.rect(left, top, 5, bottom - top, POST);
    c.rect(right - 5, top, 5, bottom - top, POST);
    c.rect(left + 1, top, 1, bottom - top, BAND_LIT);
    c.rect(right - 4, top, 1, bottom - top, BAND_LIT);
    c.rect(left - 2, top - 6, right - left + 4, 7, POST);
    for (int x = left - 2; x < right + 2; ++x)
        if (((x + 40) / 4) % 2 == 0) c.rect(x, top - 5, 1, 5, HAZARD);
    c.rect(left - 2, bottom - 2, right - left + 4, 3, BAND);
    // The lamp's socket over the lintel's middle.
    c.rect(w / 2 - 3, top - 10, 6, 4, BAND);
    c.rect(w / 2 - 2, top - 9, 4, 2, pal::TEXT);
    c.outline();
}

// Water thrown up round a wading miner's feet: a ring of ripples on the surface and a crown of
// water rising from it, a drop at the tip of each spike. Frame 0 the crown stands tall and
// narrow; frame 1 it falls back, the ring spreads and the drops fly wider.
void splash(Canvas& c, uint32_t frame) {
    const int w = c.width(), h = c.height();
    const int cx = w / 2, surface = h - 12;
    const bool falling = frame == 1;
    const int rx = falling ? 25 : 17, ry = falling ? 8 : 6;
    // The ripple: a bright ring with clear water inside it.
    c.ellipse_blend(cx, surface, rx + 3, ry + 2, with_alpha(WATER, 80));
    c.ellipse_blend(cx, surface, rx, ry, with_alpha(WATER_LIGHT, 200));
    c.ellipse(cx, surface, rx - 4, ry - 2, CLEAR);
    c.ellipse_blend(cx, surface, rx - 4, ry - 2, with_alpha(WATER, 50));
    // The crown: spikes round the ring, the back ones first so that the front ones cover them.
    constexpr int SPIKES = 9;
    for (const bool front : {false, true})
        for (int k = 0; k < SPIKES; ++k) {
            const float a = 2.0f * PI * (static_cast<float>(k) + 0.5f) / SPIKES;
            if ((std::sin(a) > 0.0f) != front) continue;
            const int x = cx + static_cast<int>(std::lround((rx - 2) * std::cos(a)));
            const int foot = surface + static_cast<int>(std::lround((ry - 1) * std::sin(a)));
            const uint32_t q = hash3(frame, static_cast<uint32_t>(k), 2463);
            const int tall = (falling ? 5 : 12) + static_cast<int>(q % (falling ? 4 : 9));
            const Rgba col = front ? WATER_LIGHT : WATER;
            c.triangle(x - 2, foot, x + 2, foot, x, foot - tall, with_alpha(col, 230));
            // The drop flung from its tip, further out as the crown falls.
            const int lean = static_cast<int>(std::lround((falling ? 9.0f : 3.0f) * std::cos(a)));
            const int dy = foot - tall - (falling ? 2 : 5) - static_cast<int>((q >> 8) % 4);
            c.ellipse(x + lean, dy, 2, 2, WATER_LIGHT);
            c.set(x + lean - 1, dy - 1, Rgba{255, 255, 255, 255});
        }
    c.outline(Rgba{0x2a, 0x4e, 0x6e, 200});
}

}  // namespace

bool paint_scenery(Canvas& c, Picture, uint32_t index) {
    if (within(index, TROLLEY_FIRST, TROLLEY_LAST)) {
        trolley(c, index - TROLLEY_FIRST);
        return true;
    }
    if (within(index, CAGE_DOOR_FIRST, CAGE_DOOR_LAST)) {
        cage_door(c, index - CAGE_DOOR_FIRST);
        return true;
    }
    if (within(index, SPLASH_FIRST, SPLASH_LAST)) {
        splash(c, index - SPLASH_FIRST);
        return true;
    }
    return false;
}

std::string scenery_family(uint32_t index) {
    if (within(index, TROLLEY_FIRST, TROLLEY_LAST)) return "scenery trolleys";
    if (within(index, CAGE_DOOR_FIRST, CAGE_DOOR_LAST)) return "scenery cage doors";
    if (within(index, SPLASH_FIRST, SPLASH_LAST)) return "scenery splashes";
    if (within(index, STEAM_FIRST, STEAM_LAST)) return "scenery steam";
    if (within(index, CEILING_DUST_FIRST, CEILING_DUST_LAST)) return "scenery ceiling dust";
    if (index == CAGE_LAMP || index == LAMP_GLOW) return "scenery lamps";
    return "";
}

}  // namespace dunavrel_tools::atlas
