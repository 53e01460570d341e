// The campaign's effects and markers: chips, dust and sparks, the exit hatches, the elevator
// and the exit arrow, the floor's warnings (boss cells, directed strikes, waves, rays and
// whips, steam, floods, rings, shot targets, the next module), grease and spider shadows, and
// the short animations (a split flash, splashes, a cloud dissolving, a nest bursting). Each is
// painted on a canvas of 64 page pixels a cell and scaled up on the denser pages.
#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

#include "tools/atlas/campaign_fx.hpp"
#include "tools/atlas/paint.hpp"

namespace dunavrel_tools::atlas {
namespace {

// Paints one cell's worth of effect or marker for a tile index. paint_campaign_fx finds the run
// that owns the index, paint_fx picks that run's painter, and the painter draws the variant whose
// place in the run is v, so v means a frame, a stage or a style depending on the effect. The
// painters share no state beyond the canvas they are handed, and layers drawn later land on top of
// earlier ones. Floor markers measure from floor_top, and the others from the canvas's middle or
// bottom edge. Painters assume a cell 64 wide with its middle at x = 32.
constexpr float PI = std::numbers::pi_v<float>;
constexpr Rgba WHITE{255, 255, 255, 255};
constexpr Rgba WARN{0xff, 0x5a, 0x3a, 255};
constexpr Rgba AMBER{0xff, 0xb0, 0x2e, 255};
constexpr Rgba RAY{0x9a, 0xe0, 0xff, 255};
constexpr Rgba WATER{0x4a, 0x9a, 0xe0, 255};
constexpr Rgba GREASE{0x30, 0x2a, 0x16, 255};

// Clamps before the cast, because converting a float outside a byte's range is undefined.
// Fractions are cut off, not rounded, so 31.9 gives 31. Painters lean on the clamp when a strength
// runs below 0 or above 255.
uint8_t byte_of(float v) {
    return static_cast<uint8_t>(std::clamp(v, 0.0f, 255.0f));
}

// Blends an ellipse that fades in a straight line from `peak` at the centre to nothing at the rim.
// `peak` is a fraction: 0.9 gives an alpha near 229 in the middle and about 114 halfway out. rx
// and ry are divisors and must not be 0.
void soft_disc(Canvas& c, float cx, float cy, float rx, float ry, Rgba col, float peak) {
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) {
            // The half pixel samples each pixel at its middle, so a disc centred on x = 32 falls
            // evenly over columns 31 and 32.
            const float dx = (static_cast<float>(x) + 0.5f - cx) / rx;
            const float dy = (static_cast<float>(y) + 0.5f - cy) / ry;
            const float d = std::sqrt(dx * dx + dy * dy);
            if (d < 1.0f) c.blend(x, y, with_alpha(col, byte_of(peak * (1.0f - d) * 255.0f)));
        }
}

// A ring between radii r0 and r1 about (cx, cy), flattened to the floor by `flat`.
void ring(Canvas& c, float cx, float cy, float r0, float r1, float flat, Rgba col) {
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) {
            const float dx = static_cast<float>(x) + 0.5f - cx;
            // Dividing by `flat` stretches the vertical distance, so a value below 1 squashes the
            // ring. With r1 = 21 and flat = 0.6 it reaches 21 pixels sideways but only 12.6 up and
            // down. Both radii are inclusive.
            const float dy = (static_cast<float>(y) + 0.5f - cy) / flat;
            const float d = std::sqrt(dx * dx + dy * dy);
            if (d >= r0 && d <= r1) c.blend(x, y, col);
        }
}

// The floor cell's square, inset, in the lower 64 x 64 of the canvas.
int floor_top(const Canvas& c) {
    // A canvas 96 high gives 32, leaving 32 rows of headroom over the floor for things that rise;
    // one 64 high gives 0.
    return c.height() - 64;
}

// Fills the inset square at the caller's alpha, then frames it at a fixed 230, so the cell's edge
// stays readable even when the fill is faint. An inset of 4 leaves a square of 56.
void cell_glow(Canvas& c, Rgba col, uint8_t alpha, int inset) {
    const int top = floor_top(c);
    c.rect(inset, top + inset, 64 - 2 * inset, 64 - 2 * inset, with_alpha(col, alpha));
    c.frame(inset, top + inset, 64 - 2 * inset, 64 - 2 * inset, with_alpha(shade(col, 20), 230));
}

void chips(Canvas& c, uint32_t v) {
    const int cx = 32, cy = c.height() / 2;
    // The shape depends on v alone, so repainting a variant gives the same chip. Separate bits of
    // the hash choose the half width (5 to 7) and the half height (4 to 6).
    const uint32_t q = hash3(v, 11, 3);
    const int w = 5 + static_cast<int>(q % 3), h = 4 + static_cast<int>((q >> 3) % 3);
    c.triangle(cx - w, cy + h, cx - 1, cy - h, cx + w, cy + h / 2, pal::STONE3);
    c.triangle(cx - w, cy + h, cx + w, cy + h / 2, cx + 1, cy + h + 2, pal::STONE1);
    c.set(cx - 1, cy - h + 2, WHITE);
    c.outline();
}

void dust(Canvas& c, uint32_t frame) {
    const float cx = 32.0f, cy = static_cast<float>(c.height()) / 2.0f + 6.0f;
    // From frame 0 to 2 the radius goes 7, 11, 15 while the strength goes 0.9, 0.68, 0.46, so the
    // cloud thins as it spreads. The four puffs also turn by 0.4 radians and climb one pixel a
    // frame.
    const float r = 7.0f + 4.0f * static_cast<float>(frame);
    const float peak = 0.9f - 0.22f * static_cast<float>(frame);
    for (int k = 0; k < 4; ++k) {
        const float a = 2.0f * PI * static_cast<float>(k) / 4.0f + 0.4f * static_cast<float>(frame);
        soft_disc(c, cx + 0.5f * r * std::cos(a),
                  cy - static_cast<float>(frame) + 0.3f * r * std::sin(a), r * 0.7f, r * 0.6f,
                  Rgba{0xf2, 0xec, 0xe0, 255}, peak);
    }
}

void sparks(Canvas& c, uint32_t v) {
    const int cx = 32, cy = c.height() / 2;
    soft_disc(c, 32.0f, static_cast<float>(cy), 9.0f, 9.0f, WHITE, 0.5f);
    // The arms shorten by one pixel a variant: 7, 6, 5. v is taken off an int, so it has to stay
    // small for any arm to be left.
    const int len = 7 - static_cast<int>(v);
    for (int k = -len; k <= len; ++k) {
        // Dividing by len + 1 keeps the tips visible: with len = 7 the last pixel still has alpha
        // 31, where dividing by len would give 0.
        const auto a = byte_of(255.0f * (1.0f - std::abs(static_cast<float>(k)) / (len + 1.0f)));
        // Variant 0 is an upright cross, variant 1 a diagonal one, and variant 2 passes both tests
        // and draws all eight arms.
        if (v != 1) {
            c.blend(cx + k, cy, with_alpha(WHITE, a));
            c.blend(cx, cy + k, with_alpha(WHITE, a));
        }
        if (v != 0) {
            c.blend(cx + k, cy + k, with_alpha(WHITE, a));
            c.blend(cx + k, cy - k, with_alpha(WHITE, a));
        }
    }
    c.ellipse(cx, cy, 2, 2, WHITE);
}

// A trapdoor in the floor: its timber frame, the doors shut or swinging open on a lit shaft.
void hatch(Canvas& c, uint32_t v) {
    const int top = floor_top(c);
    // Variants from 4 up repeat the door sequence of 0 to 3 in the second colours, so v = 5 is the
    // green hatch at its first opening step.
    const bool alt = v >= 4;
    const Rgba frame = alt ? Rgba{0x3a, 0x8a, 0x6a, 255} : pal::WOOD1;
    c.rect(6, top + 6, 52, 52, frame);
    c.rect(10, top + 10, 44, 44, pal::OUTLINE);
    const uint32_t open = alt ? v - 4 : v;  // 0 shut, then opening
    if (open == 0) {
        c.rect(10, top + 10, 44, 44, pal::WOOD0);
        for (int x = 14; x < 54; x += 8) c.rect(x, top + 10, 1, 44, shade(pal::WOOD0, 10));
        c.rect(30, top + 28, 4, 8, pal::IRON);
    } else {
        const Rgba glow = alt ? Rgba{0x7a, 0xff, 0xd0, 255} : pal::GOLD1;
        // The glow goes down before the doors, which then cover its sides; it brightens with each
        // step as the doors draw back.
        soft_disc(c, 32.0f, static_cast<float>(top + 32), 20.0f, 20.0f, glow,
                  0.35f + 0.15f * static_cast<float>(open));
        // Half the opening between the doors: 9, 14, 19 for steps 1 to 3, leaving each door 13, 8
        // and 3 wide against its own side of the frame. The max with 0 drops a door once the gap
        // passes 22.
        const int gap = 4 + 5 * static_cast<int>(open);
        c.rect(10, top + 10, std::max(0, 22 - gap), 44, pal::WOOD0);
        c.rect(32 + gap, top + 10, std::max(0, 22 - gap), 44, pal::WOOD0);
        for (int k = 0; k < 3; ++k)
            c.rect(20 + 10 * k, top + 18 + 10 * k, 24 - 10 * k, 2, shade(glow, 12));
    }
    c.outline();
}

void revive(Canvas& c, uint32_t v) {
    const float cy = static_cast<float>(floor_top(c) + 34);
    const Rgba col = v == 0 ? Rgba{0x7a, 0xff, 0xa0, 255} : Rgba{0xc8, 0xff, 0xd8, 255};
    // The ring is flattened to lie on the floor, while the cross inside is drawn unflattened and
    // two pixels above the ring's middle.
    ring(c, 32.0f, cy, 17.0f, 21.0f, 0.6f, with_alpha(col, 230));
    c.rect(30, static_cast<int>(cy) - 9, 4, 14, with_alpha(col, 240));
    c.rect(25, static_cast<int>(cy) - 4, 14, 4, with_alpha(col, 240));
}

void warn_stage(Canvas& c, uint32_t stage) {
    // Stages 0, 1 and 2 give 70, 130 and 190. The sum must fit a byte, which it does up to stage 3
    // (250). The inset shrinks along with it, 4, 3, 2, so the plate grows as it brightens.
    const uint8_t a = static_cast<uint8_t>(70 + 60 * stage);
    cell_glow(c, stage == 2 ? Rgba{0xff, 0x30, 0x20, 255} : WARN, a, 4 - static_cast<int>(stage));
    const int top = floor_top(c);
    // One white square more than the stage number, so the stage can be counted as well as told by
    // colour: stage 2 shows three, at x = 12, 28 and 44.
    for (uint32_t k = 0; k <= stage; ++k)
        c.rect(12 + 16 * static_cast<int>(k), top + 28, 8, 8, with_alpha(WHITE, 200));
}

void rock(Canvas& c) {
    const int cx = 32, cy = c.height() - 18;
    // Each lighter ellipse is smaller and shifted up and to the left, which makes the light seem
    // to come from there. The outline goes last so it runs round the finished shape.
    c.ellipse(cx, cy, 12, 10, pal::STONE1);
    c.ellipse(cx - 3, cy - 3, 8, 6, pal::STONE2);
    c.ellipse(cx - 5, cy - 5, 3, 2, pal::STONE3);
    c.outline();
}

void rope_bits(Canvas& c, uint32_t v) {
    const int cx = 32, cy = c.height() / 2;
    const Rgba rope{0xc8, 0xa8, 0x6a, 255};
    for (int k = -5; k <= 5; ++k) {
        // Variant 1 sags to the right, variant 2 rises to the right, and others lie level. Integer
        // division cuts toward zero, so k from -5 to 5 gives offsets from -2 to 2, evenly about
        // the middle.
        const int y = cy + (v == 1 ? k / 2 : v == 2 ? -k / 2 : 0);
        c.rect(cx + k, y - 1, 1, 3, rope);
        if ((k + 5) % 3 == 0) c.set(cx + k, y, shade(rope, 10));
    }
    c.outline();
}

// Cracks spreading over the floor as a wave comes up, rubble lifting in the last stages.
void wave(Canvas& c, uint32_t stage) {
    const int top = floor_top(c);
    soft_disc(c, 32.0f, static_cast<float>(top + 34), 10.0f + 3.0f * static_cast<float>(stage),
              7.0f + 2.0f * static_cast<float>(stage), Rgba{0xb0, 0x50, 0xff, 255},
              0.25f + 0.1f * static_cast<float>(stage));
    for (uint32_t k = 0; k <= stage; ++k) {
        // Cracks sit a sixth of a turn apart, one more each stage, and earlier ones keep their
        // direction while all grow longer. Stage 5 completes the circle with six cracks of length
        // 21; a later stage would only draw over the first.
        const float a = 2.0f * PI * static_cast<float>(k) / 6.0f + 0.3f;
        const int len = 6 + 3 * static_cast<int>(stage);
        c.line(32, top + 34, 32 + static_cast<int>(len * std::cos(a)),
               top + 34 + static_cast<int>(0.6f * len * std::sin(a)), Rgba{0x20, 0x10, 0x28, 230});
    }
    if (stage >= 4)
        for (int k = 0; k < 4; ++k) {
            // The stage is part of the seed, so the rubble is scattered anew each stage. It lands
            // from x = 20 to 43 and from 22 to 39 rows below the cell's top.
            const uint32_t q = hash3(stage, k, 77);
            c.rect(20 + static_cast<int>(q % 24), top + 22 + static_cast<int>((q >> 5) % 18), 3, 3,
                   pal::STONE2);
        }
}

// The lift cage in its shaft: shut (0), coming down (1..6, lower each frame), there (7..9).
void elevator(Canvas& c, uint32_t v) {
    const int top = floor_top(c);
    c.rect(6, top + 6, 52, 52, pal::IRON);
    c.rect(10, top + 10, 44, 44, pal::OUTLINE);
    if (v == 0) {
        for (int x = 14; x < 54; x += 6) c.rect(x, top + 10, 2, 44, pal::STONE1);
    } else {
        // The cage hangs from the shaft's top and lengthens by 6 a frame, from 6 to 36, then rests
        // at 40. The inner panel is 4 shorter, which leaves a sill along the bottom.
        const int down = v <= 6 ? static_cast<int>(v) * 6 : 40;
        // Once the cage is there, frame 8 takes the other gold from 7 and 9, so the lamp and its
        // halo blink while it waits.
        const Rgba lamp = v >= 7 && (v % 2 == 0) ? pal::GOLD1 : pal::GOLD0;
        c.rect(16, top + 10, 32, std::min(44, down), pal::WOOD1);
        c.rect(18, top + 10, 28, std::max(0, std::min(44, down) - 4), pal::WOOD0);
        c.rect(30, top + 6, 4, 4, lamp);
        if (v >= 7) soft_disc(c, 32.0f, static_cast<float>(top + 32), 22.0f, 22.0f, lamp, 0.35f);
        // The bars come after the cage and are partly transparent, so the cage shows behind them.
        for (int x = 14; x < 54; x += 6) c.rect(x, top + 10, 1, 44, with_alpha(pal::STONE2, 150));
    }
    c.outline();
}

void split_flash(Canvas& c, uint32_t frame) {
    const float r = 8.0f + 7.0f * static_cast<float>(frame);
    const float cy = static_cast<float>(c.height()) / 2.0f;
    // The disc grows 8, 15, 22 while its strength falls 0.9, 0.65, 0.4. The rays run 4 pixels past
    // its rim, where the disc itself has already faded out.
    soft_disc(c, 32.0f, cy, r, r, Rgba{0xc8, 0xe8, 0xff, 255}, 0.9f - 0.25f * frame);
    for (int k = 0; k < 6; ++k) {
        const float a = 2.0f * PI * static_cast<float>(k) / 6.0f + 0.2f * frame;
        c.line(32, static_cast<int>(cy), 32 + static_cast<int>((r + 4) * std::cos(a)),
               static_cast<int>(cy + (r + 4) * std::sin(a)), with_alpha(WHITE, 200));
    }
}

// A beam across the cell, sideways or upright; `hot` for the firing frames.
void beam(Canvas& c, bool upright, bool hot, uint32_t phase, Rgba col, int width) {
    const int top = floor_top(c);
    // Runs the full 64 pixels of the cell so that beams in neighbouring cells meet. `width` is the
    // reach to each side of the middle line: 5 paints 11 lines, and a hot beam has a white core of
    // width / 3 to each side, here 3 lines.
    for (int k = 0; k < 64; ++k) {
        const float wob = std::sin(static_cast<float>(k + 8 * phase) * 0.45f);
        for (int w = -width; w <= width; ++w) {
            const float edge = 1.0f - std::abs(static_cast<float>(w)) / (width + 1.0f);
            const Rgba px = with_alpha(std::abs(w) <= width / 3 && hot ? WHITE : col,
                                       byte_of((hot ? 255.0f : 150.0f) * edge));
            const int o = w + (hot ? static_cast<int>(wob) : 0);
            if (upright)
                c.blend(32 + o, top + k, px);
            else
                c.blend(k, top + 32 + o, px);
        }
    }
    if (!hot)  // an aiming ray is dashed
        for (int k = static_cast<int>(phase) * 8; k < 64; k += 16) {
            if (upright)
                c.rect(32 - width, top + k, 2 * width + 1, 4, Rgba{0, 0, 0, 0});
            else
                c.rect(k, top + 32 - width, 4, 2 * width + 1, Rgba{0, 0, 0, 0});
        }
}

void ray(Canvas& c, uint32_t v) {
    // Variants 0 to 2 fire sideways, 3 to 5 fire upright, 6 and 7 aim sideways, 8 and 9 aim
    // upright, and the rest are the knot. For example, 4 is an upright firing beam at phase 1.
    // These bounds have to match the order of the run's indexes.
    if (v < 6) return beam(c, v >= 3, true, v % 3, RAY, 5);
    if (v < 10) return beam(c, v >= 8, false, v % 2, RAY, 3);
    // A crystal's turn: a bright knot where the ray bends.
    const float cy = static_cast<float>(floor_top(c) + 32);
    soft_disc(c, 32.0f, cy, 20.0f, 20.0f, RAY, v == 10 ? 0.9f : 0.6f);
    soft_disc(c, 32.0f, cy, 8.0f, 8.0f, WHITE, 0.9f);
}

void whip(Canvas& c, uint32_t v) {
    const Rgba col{0xc8, 0xf0, 0xff, 255};
    // Pairs of variants alternate direction, two phases each: 0 and 1 sideways, 2 and 3 upright,
    // then the same again from 4 as the thinner, dashed aiming form.
    beam(c, (v / 2) % 2 == 1, v < 4, v % 2, col, v < 4 ? 3 : 2);
}

void grease(Canvas& c, uint32_t v) {
    const int top = floor_top(c);
    const Rgba sheen{0xd8, 0xc0, 0x78, 255};
    if (v >= 3) {  // a greased player's slide: glossy streaks behind the feet
        for (int k = 0; k < 3; ++k) {
            // Each variant moves the streaks 4 pixels on, and the middle one sits 3 pixels higher
            // than its neighbours.
            const int x = 12 + 14 * k + static_cast<int>(v - 3) * 4,
                      y = c.height() - 7 - 3 * (k % 2);
            c.rect(x, y, 12, 3, with_alpha(GREASE, 230));
            c.rect(x + 2, y, 5, 1, with_alpha(sheen, 220));
        }
        // Leaving here matters: the drying formulas below hold for variants 0 to 2 only. At v = 5
        // both the lobes' scale and the alpha would fall below 0.
        return;
    }
    // One slick puddle of lobes round the middle, shrinking and dulling as it dries.
    const uint8_t a = static_cast<uint8_t>(235 - 50 * v);
    // Scales 1.5, 1.18 and 0.86 with alphas 235, 185 and 135 as the puddle dries. Distances and
    // lobe sizes share the scale, so the outline shrinks without coming apart.
    const float grow = 1.5f - 0.32f * static_cast<float>(v);
    const float cy = static_cast<float>(top + 34);
    for (int k = 0; k < 6; ++k) {
        const uint32_t q = hash3(v, k, 5);
        // The jitter is at most 0.9 radians, less than the sixth of a turn (about 1.05) between
        // lobes, so they keep their order round the puddle.
        const float ang =
            2.0f * PI * static_cast<float>(k) / 6.0f + static_cast<float>(q % 10) / 10.0f;
        const float d = (7.0f + static_cast<float>(q % 5)) * grow;
        c.ellipse(32 + static_cast<int>(d * std::cos(ang)),
                  static_cast<int>(cy + 0.6f * d * std::sin(ang)), static_cast<int>(10.0f * grow),
                  static_cast<int>(6.0f * grow), with_alpha(GREASE, a));
    }
    // Painted over the lobes to fill the middle, where they may not meet.
    c.ellipse(32, static_cast<int>(cy), static_cast<int>(14.0f * grow),
              static_cast<int>(8.0f * grow), with_alpha(shade(GREASE, 12), a));
    // The gloss of fresh grease.
    if (v < 2) {
        // The main streak is 10 wide on fresh grease and 6 on the next stage; the last stage has
        // no gloss.
        c.rect(24, static_cast<int>(cy) - 4, 10 - 4 * static_cast<int>(v), 2,
               with_alpha(sheen, 220));
        c.rect(36, static_cast<int>(cy) + 2, 5, 1, with_alpha(sheen, 180));
    }
}

void crumbs(Canvas& c, uint32_t v) {
    const int cy = c.height() / 2;
    for (int k = 0; k < 3; ++k) {
        // The hash keeps the crumbs within a 12 by 8 patch about the middle and the same for a
        // given variant. The first crumb has its own wood tone so that they don't merge when they
        // overlap.
        const uint32_t q = hash3(v, k, 13);
        const int x = 26 + static_cast<int>(q % 12), y = cy - 4 + static_cast<int>((q >> 4) % 8);
        c.rect(x, y, 3, 3, k == 0 ? pal::WOOD2 : pal::WOOD1);
    }
    c.outline();
}

void spider_shadow(Canvas& c, uint32_t stage) {
    const float cy = static_cast<float>(c.height() - 30);
    // Radius 11, 17, 23 for stages 0 to 2. At stage 2 the soft edge reaches 32 pixels sideways,
    // the whole width of the cell.
    const float r = 11.0f + 6.0f * static_cast<float>(stage);
    const Rgba dark{0x08, 0x04, 0x10, 255};
    soft_disc(c, 32.0f, cy, r * 1.4f, r * 0.75f, dark, 0.75f + 0.1f * static_cast<float>(stage));
    c.ellipse(32, static_cast<int>(cy), static_cast<int>(r * 0.6f), static_cast<int>(r * 0.35f),
              with_alpha(dark, byte_of(150.0f + 40.0f * stage)));
    // Legs at the rim, clearer as it nears.
    for (int k = 0; k < 8; ++k) {
        const float a = 2.0f * PI * static_cast<float>(k) / 8.0f + 0.2f;
        // The legs reach 1.5 times the radius sideways, past the soft disc's 1.4, so their tips
        // stick out of the shadow. Their alpha goes 140, 190, 240, and byte_of holds it at 255
        // beyond that.
        c.line(32, static_cast<int>(cy), 32 + static_cast<int>(1.5f * r * std::cos(a)),
               static_cast<int>(cy + 0.8f * r * std::sin(a)),
               with_alpha(dark, byte_of(140.0f + 50.0f * stage)));
    }
}

void wisp(Canvas& c, uint32_t v, Rgba col) {
    const float cy = static_cast<float>(c.height()) / 2.0f;
    // Only the head sways, to x = 30, 32 and 34 for variants 0 to 2; the tail and the white spot
    // stay put, so the wisp seems to swing about them.
    soft_disc(c, 32.0f + 2.0f * static_cast<float>(v) - 2.0f, cy, 7.0f, 9.0f, col, 0.85f);
    soft_disc(c, 32.0f, cy + 6.0f, 4.0f, 6.0f, col, 0.5f);
    c.ellipse(31, static_cast<int>(cy) - 1, 2, 2, with_alpha(WHITE, 230));
}

void echo_step(Canvas& c, uint32_t v) {
    const int y = c.height() - 14;
    const Rgba col{0xa0, 0xd8, 0xff, 255};
    // Two prints, the second 12 pixels to the right and 4 higher, like a left and a right foot.
    // Both shift 2 pixels a variant.
    c.ellipse(26 + 2 * static_cast<int>(v), y, 4, 6, with_alpha(col, 200));
    c.ellipse(38 + 2 * static_cast<int>(v), y - 4, 4, 6, with_alpha(col, 200));
}

void cloud_fade(Canvas& c, uint32_t frame) {
    const float f = static_cast<float>(frame);
    const float cy = static_cast<float>(c.height()) - 24.0f - 2.0f * f;
    for (int k = 0; k < 5; ++k) {
        const float a = 2.0f * PI * static_cast<float>(k) / 5.0f;
        const float d = 6.0f + 3.0f * f;
        // Five puffs move 3 pixels outward a frame while each loses a pixel of radius, so the
        // cloud opens into separate tufts. The frame must stay below 8, where the vertical radius
        // would reach 0 and soft_disc would divide by it.
        soft_disc(c, 32.0f + d * std::cos(a), cy + 0.6f * d * std::sin(a), 9.0f - f, 8.0f - f,
                  Rgba{0xf0, 0xf0, 0xf4, 255}, 0.85f - 0.13f * f);
    }
}

void steam_warn(Canvas& c, uint32_t frame) {
    const int top = floor_top(c);
    cell_glow(c, Rgba{0xff, 0x90, 0x50, 255}, 50, 4);
    // Wisps rising off the floor, each frame a third of the way further up.
    for (int k = 0; k < 3; ++k) {
        const float x = 18.0f + 14.0f * static_cast<float>(k);
        // Each wisp starts a step apart and the remainder sends it back to the floor after the
        // third height, so the three frames loop without a jump. In frame 1 the heights are 1, 2,
        // 0. Higher wisps are fainter.
        const float rise = static_cast<float>((k + static_cast<int>(frame)) % 3);
        soft_disc(c, x, static_cast<float>(top + 46) - 12.0f * rise, 6.0f, 8.0f, WHITE,
                  0.55f - 0.12f * rise);
    }
}

void splash(Canvas& c, uint32_t frame) {
    const int base = c.height() - 6;
    const int h = 10 + 6 * static_cast<int>(frame);
    for (int k = -2; k <= 2; ++k) {
        const int x = 32 + 6 * k;
        // The middle jet is the tallest and the outer two end 6 pixels lower. The tips lean
        // outward by k for each frame, counting from 1, so the crown opens as it rises: in frame 2
        // the outer tips are 6 pixels out.
        const int top = base - h + std::abs(k) * 3;
        c.line(x, base, x + k * static_cast<int>(frame + 1), top, with_alpha(WATER, 230));
        c.ellipse(x + k * static_cast<int>(frame + 1), top, 2, 2,
                  with_alpha(Rgba{0xd0, 0xf0, 0xff, 255}, 230));
    }
    ring(c, 32.0f, static_cast<float>(base), 6.0f + 4.0f * frame, 9.0f + 4.0f * frame, 0.4f,
         with_alpha(WATER, 180));
}

void nest_burst(Canvas& c, uint32_t frame) {
    const float f = static_cast<float>(frame);
    const float cy = static_cast<float>(c.height()) - 22.0f;
    soft_disc(c, 32.0f, cy, 10.0f + 5.0f * f, 9.0f + 4.0f * f, Rgba{0xd8, 0x90, 0xff, 255},
              0.8f - 0.15f * f);
    for (int k = 0; k < 6; ++k) {
        const float a = 2.0f * PI * static_cast<float>(k) / 6.0f;
        const float d = 6.0f + 6.0f * f;
        // The scraps fly out 6 pixels a frame and stay opaque, while the cloud behind them fades,
        // so they are what is left to see at the end.
        c.ellipse(32 + static_cast<int>(d * std::cos(a)),
                  static_cast<int>(cy + 0.7f * d * std::sin(a)), 2, 2, Rgba{0x6a, 0x3a, 0x5a, 255});
    }
}

void flood(Canvas& c, uint32_t v) {
    // paint_fx passes the variant plus one, so the first picture has alpha 120, not 90. The sum
    // fits a byte up to v = 5.
    cell_glow(c, WATER, static_cast<uint8_t>(90 + 30 * v), 3);
    const int top = floor_top(c);
    for (int k = 0; k < 3; ++k) {
        const int y = top + 16 + 16 * k - static_cast<int>(v) * 2;
        // v is added to the sine's angle as well as lifting the line by 2 pixels, so the crests
        // both slide sideways and climb from one picture to the next.
        for (int x = 8; x < 56; ++x)
            c.blend(x, y + static_cast<int>(2.0f * std::sin(0.4f * x + v)), with_alpha(WHITE, 160));
    }
}

void shot_target(Canvas& c, uint32_t v) {
    const float cy = static_cast<float>(floor_top(c) + 32);
    ring(c, 32.0f, cy, 14.0f, 18.0f, 0.7f, with_alpha(AMBER, 230));
    // The inner ring widens by 2 a variant inside the fixed outer one, whose inner edge is at 14.
    // The two first touch at variant 3, which spans 11 to 14.
    ring(c, 32.0f, cy, 5.0f + 2.0f * v, 8.0f + 2.0f * v, 0.7f, with_alpha(WARN, 230));
    c.rect(31, static_cast<int>(cy) - 16, 2, 32, with_alpha(AMBER, 200));
    c.rect(14, static_cast<int>(cy) - 1, 36, 2, with_alpha(AMBER, 200));
}

// The next module showing through the floor: its mechanism's sign on a blinking plate.
void module_cell(Canvas& c, uint32_t module, bool lit) {
    static constexpr Rgba COLOURS[9] = {pal::STONE2, pal::DYNAMITE, pal::CYAN,
                                        pal::IRON,   pal::WOOD2,    pal::RUST,
                                        pal::STONE3, pal::FIRE1,    WATER};
    // The clamp keeps the table read in bounds: anything past 8 takes the last colour and also
    // falls to the default sign below.
    const Rgba col = COLOURS[std::min<uint32_t>(module, 8)];
    cell_glow(c, col, lit ? 130 : 80, 4);
    const int top = floor_top(c), cx = 32, cy = top + 32;
    const Rgba mark = with_alpha(lit ? WHITE : shade(col, 24), 230);
    switch (module) {
        case 2:  // crystal
            // Two triangles on a shared base make a kite, 16 pixels above the base and 12 below
            // it.
            c.triangle(cx, cy - 14, cx - 9, cy + 2, cx + 9, cy + 2, mark);
            c.triangle(cx - 9, cy + 2, cx + 9, cy + 2, cx, cy + 14, mark);
            break;
        case 3:  // crusher: belt arrows
            c.triangle(cx + 12, cy, cx, cy - 10, cx, cy + 10, mark);
            c.rect(cx - 12, cy - 4, 12, 8, mark);
            break;
        case 5:  // rails
            c.rect(cx - 12, cy - 10, 3, 20, mark);
            c.rect(cx + 9, cy - 10, 3, 20, mark);
            // The sleepers stick out 2 pixels beyond the rails on each side.
            for (int k = -8; k <= 8; k += 8) c.rect(cx - 14, cy + k, 28, 2, mark);
            break;
        case 6:  // cages
            c.frame(cx - 12, cy - 12, 24, 24, mark);
            for (int k = -6; k <= 6; k += 6) c.rect(cx + k, cy - 12, 1, 24, mark);
            break;
        case 7:  // vents
            for (int k = 0; k < 3; ++k) c.ellipse(cx - 8 + 8 * k, cy - 4 * (k % 2), 3, 6, mark);
            break;
        default:  // flooding
            for (int k = 0; k < 2; ++k)
                for (int x = cx - 14; x < cx + 14; ++x)
                    c.set(x, cy - 4 + 8 * k + static_cast<int>(2.0f * std::sin(0.5f * x)), mark);
            break;
    }
}

void shock_ring(Canvas& c, uint32_t v) {
    const float cy = static_cast<float>(floor_top(c) + 32);
    const Rgba col = v < 2 ? Rgba{0xff, 0x6a, 0x8a, 255} : Rgba{0xff, 0xd0, 0xe0, 255};
    // Variants 0 and 1 are the small coloured rings (14, 18), variant 2 is the burst with a ring
    // twice as thick and a filled glow, and variant 3 is the thin, faint ring it leaves at 27.
    const float r = v == 0 ? 14.0f : v == 1 ? 18.0f : v == 2 ? 24.0f : 27.0f;
    ring(c, 32.0f, cy, r - (v == 2 ? 6.0f : 3.0f), r, 0.8f, with_alpha(col, v == 3 ? 110 : 220));
    if (v == 2) soft_disc(c, 32.0f, cy, 26.0f, 22.0f, col, 0.4f);
}

void exit_arrow(Canvas& c, uint32_t v) {
    // Moves the whole arrow up 3 pixels a variant, which makes it bob when the variants are played
    // in turn. The tip is at the bottom, so it points down at the cell.
    const int cx = 32, bottom = c.height() - 4 - 3 * static_cast<int>(v);
    const Rgba col = WHITE;
    c.triangle(cx, bottom, cx - 14, bottom - 16, cx + 14, bottom - 16, col);
    // The shaft overlaps the head by one row, so no seam shows. The bevel runs before the outline
    // and so works on the white shape alone.
    c.rect(cx - 6, bottom - 30, 12, 15, col);
    c.bevel(1);
    c.outline();
}

void paint_fx(Canvas& c, const FxRun& run, uint32_t v) {
    // There is no default: an effect without a case here leaves the canvas as it was, yet the
    // caller still reports success. A new effect needs its case added.
    switch (run.fx) {
        case Fx::Chips:
            return chips(c, v);
        case Fx::Dust:
            return dust(c, v);
        case Fx::Sparks:
            return sparks(c, v);
        case Fx::Hatch:
            return hatch(c, v);
        case Fx::Revive:
            return revive(c, v);
        case Fx::WarnStage:
            return warn_stage(c, v);
        case Fx::Rock:
            return rock(c);
        case Fx::RopeBits:
            return rope_bits(c, v);
        case Fx::Wave:
            return wave(c, v);
        case Fx::Elevator:
            return elevator(c, v);
        case Fx::SplitFlash:
            return split_flash(c, v);
        case Fx::Ray:
            return ray(c, v);
        case Fx::Grease:
            return grease(c, v);
        case Fx::Crumbs:
            return crumbs(c, v);
        case Fx::SpiderShadow:
            return spider_shadow(c, v);
        case Fx::SoulWisp:
            return wisp(c, v, Rgba{0xb0, 0xd8, 0xff, 255});
        case Fx::Whip:
            return whip(c, v);
        case Fx::CloudFade:
            return cloud_fade(c, v);
        case Fx::SteamWarn:
            return steam_warn(c, v);
        case Fx::Splash:
            return splash(c, v);
        case Fx::EchoWisp:
            return echo_step(c, v);
        case Fx::NestBurst:
            return nest_burst(c, v);
        case Fx::Flood:
            return flood(c, v + 1);
        case Fx::Shots:
            return shot_target(c, v);
        case Fx::Module: {
            // More than one run can carry this effect, and the run's first index tells them apart:
            // the one at 4545 begins with module 2, any other with module 5. Each module takes two
            // indexes, unlit then lit, so 4548 is v = 3, module 3 lit. If that run moves in the
            // table, the number here has to follow.
            const uint32_t first = run.first == 4545 ? 2 : 5;
            return module_cell(c, first + v / 2, v % 2 != 0);
        }
        case Fx::Ring:
            return shock_ring(c, v);
        case Fx::ExitArrow:
            return exit_arrow(c, v);
    }
}

}  // namespace

// Returns false without touching the canvas when no run owns the index, so the caller can try
// something else. Otherwise it repaints the whole canvas.
bool paint_campaign_fx(Canvas& c, uint32_t index) {
    const FxRun* run = fx_run(index);
    if (run == nullptr) return false;
    // Painted 64 page pixels a cell; the denser pages get it scaled up.
    const int s = std::max(1, c.width() / 64);
    Canvas unit(c.width() / s, c.height() / s);
    paint_fx(unit, *run, index - run->first);
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) c.set(x, y, unit.get(x / s, y / s));
    return true;
}

}  // namespace dunavrel_tools::atlas
