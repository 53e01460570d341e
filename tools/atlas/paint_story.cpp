// The stories' pictures, each a scene of its own: the silent mine and the crew going down, the
// stopped drill and the two branches, the heart where they meet, the fallen false heart with
// its gold, the carts and the way below, the silent mother, the miners back alive and the mine
// singing again; the picture behind the credits; and the speakers' portraits, at rest and
// talking.
#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "tools/atlas/looks.hpp"
#include "tools/atlas/paint.hpp"

namespace dunavrel_tools::atlas {
namespace {

constexpr Rgba WHITE{0xff, 0xff, 0xff, 255};
constexpr Rgba NIGHT0{0x12, 0x16, 0x2c, 255};
constexpr Rgba NIGHT1{0x2a, 0x2c, 0x4c, 255};
constexpr Rgba DUSK{0x8a, 0x4c, 0x5a, 255};
constexpr Rgba DAY0{0x6a, 0xa8, 0xd8, 255};
constexpr Rgba DAY1{0xc8, 0xe0, 0xe8, 255};
constexpr Rgba GRASS{0x4a, 0x7a, 0x3c, 255};
constexpr Rgba HEART0{0xb8, 0x3a, 0x4a, 255};
constexpr Rgba HEART1{0xe8, 0x6a, 0x5a, 255};
constexpr Rgba VEIN{0xff, 0xc8, 0x4a, 255};
constexpr Rgba MOTHER0{0x4a, 0x3a, 0x5a, 255};
constexpr Rgba MOTHER1{0x6a, 0x5a, 0x7c, 255};
constexpr Rgba SAMPLE{0x6a, 0xf0, 0xd8, 255};

// These numbers index RACE_SHAPES and CREW_OUTFITS and go to draw_miner as the race, so their
// order has to follow those tables.
constexpr uint8_t HUMANO = 0, GOBLIN = 1, ANAO = 2, ESQUELETO = 3;
constexpr std::array<uint8_t, 4> CREW = {HUMANO, GOBLIN, ANAO, ESQUELETO};

// Paints rows y0 to y1 - 1 across the whole width. The weight is a whole number from 0 to 15, so
// the fade shows at most sixteen bands: over 320 rows each band is 20 rows high. An empty span
// draws nothing.
void vertical(Canvas& c, int y0, int y1, Rgba top, Rgba bottom) {
    for (int y = y0; y < y1; ++y)
        c.rect(0, y, c.width(), 1, mix(top, bottom, 16 * (y - y0) / std::max(y1 - y0, 1)));
}

// A glow: rings of light fading out from the centre.
void glow(Canvas& c, int cx, int cy, int r, Rgba col, int strength = 90) {
    // Six discs with the same faint alpha lie on top of each other, so the centre is covered six
    // times and the outermost ring once. A strength of 90 gives alpha 15 per disc. The strength
    // divided by 6 has to fit in a byte.
    for (int k = 6; k >= 1; --k)
        c.ellipse_blend(cx, cy, r * k / 6, r * k / 6,
                        with_alpha(col, static_cast<uint8_t>(strength / 6)));
}

// Needs a positive `bottom`, since it is the divisor that keeps each star's top edge above that
// row. Every fifth star is 3 pixels wide, the others 2.
void stars(Canvas& c, uint32_t seed, int bottom, int count) {
    for (int k = 0; k < count; ++k) {
        // The place comes from the seed and index alone, so a scene's sky stays put from run to
        // run. The third argument differs from painter to painter (71 here, 13 in ceiling, 29 in
        // ground, 5 in cart, 37 in nugget_spill), which keeps their patterns apart even under one
        // seed.
        const uint32_t q = hash3(seed, k, 71);
        const int x = static_cast<int>(q % static_cast<uint32_t>(c.width()));
        const int y = static_cast<int>((q >> 12) % static_cast<uint32_t>(bottom));
        c.rect(x, y, 2 + (k % 5 == 0), 2 + (k % 5 == 0), mix(WHITE, pal::CYAN, k % 3 * 3));
    }
}

// Rock above and below: a jagged band with stalactites or stalagmites.
void ceiling(Canvas& c, uint32_t seed, int depth, Rgba col) {
    const int w = c.width();
    c.rect(0, 0, w, depth, col);
    for (int k = 0; k < 30; ++k) {
        const uint32_t q = hash3(seed, k, 13);
        const int x = static_cast<int>(q % static_cast<uint32_t>(w));
        // The length runs from half the depth to just under one and a half, so tips end between
        // 1.5 and 2.5 depths down: a depth of 60 puts them at rows 90 to 149. The depth must be
        // positive because it is a divisor here.
        const int len = depth / 2 + static_cast<int>((q >> 8) % static_cast<uint32_t>(depth));
        // The root starts one row inside the band, so no gap shows between the rock and the
        // stalactite.
        c.triangle(x - 14, depth - 1, x + 14, depth - 1, x, depth + len, shade(col, 14 + k % 3));
    }
}
// Fills everything from `top` to the bottom edge and hides what was there. Scenes rely on this to
// trim caves, galleries and mountains at the floor line, and draw whatever stands on the floor
// afterwards.
void ground(Canvas& c, uint32_t seed, int top, Rgba col) {
    const int w = c.width(), h = c.height();
    c.rect(0, top, w, h - top, col);
    for (int k = 0; k < 40; ++k) {
        const uint32_t q = hash3(seed, k, 29);
        const int x = static_cast<int>(q % static_cast<uint32_t>(w));
        // The stones' centres lie from top + 6 to h - 3: with h 480 and top 288 that is rows 294
        // to 477. The lower limit of 1 keeps the divisor valid when the floor starts close to the
        // bottom edge.
        const int y =
            top + 6 + static_cast<int>((q >> 9) % static_cast<uint32_t>(std::max(h - top - 8, 1)));
        c.ellipse(x, y, 6 + static_cast<int>(q % 9), 3, shade(col, 12 + k % 4));
    }
    c.rect(0, top, w, 3, shade(col, 20));
}

// A miner of race `race` standing with its feet at (x, base), `scale` pixels a texel.
void miner(Canvas& c, uint8_t race, int x, int base, int scale, uint32_t frame = 0,
           uint32_t mood = 0) {
    MinerLook look;
    look.race = race;
    look.outfit = OUTFITS[CREW_OUTFITS[race % 4]];
    look.hat = RACE_SHAPES[race % 4].hat;
    look.mood = mood;
    // Frames 54 to 59 are the ones drawn with the hat lifted; crew_row stays inside this range
    // when it staggers its figures.
    look.hat_raised = frame >= 54 && frame < 60;
    // The figure is painted on a canvas of its own, one 64 by 96 texel cell, and then copied. At
    // scale 2 that is 128 by 192 pixels, landing on columns x - 64 to x + 63 and rows base - 192
    // to base - 1.
    Canvas m(64 * scale, 96 * scale);
    draw_miner(m, look, frame, LAYER_ALL, scale);
    for (int y = 0; y < m.height(); ++y)
        for (int px = 0; px < m.width(); ++px) {
            const Rgba p = m.get(px, y);
            // Fully clear pixels are skipped, so the scene stays visible around the figure instead
            // of being replaced by an empty box.
            if (p.a > 0) c.set(x - m.width() / 2 + px, base - m.height() + y, p);
        }
}

// A row of the crew, `gap` apart, centred on `x`.
void crew_row(Canvas& c, std::span<const uint8_t> races, int x, int base, int scale, int gap,
              uint32_t frame = 0, uint32_t mood = 0) {
    // Offsets are computed doubled and halved at the end, which keeps an even-sized row centred in
    // whole pixels. Four figures with a gap of 44 stand at -66, -22, 22 and 66 from x.
    const int n = static_cast<int>(races.size());
    // Frame 54 is a special case: each figure starts one frame later than its neighbour, wrapping
    // after six, so hats go up unevenly but every frame used still counts as raised in miner. Any
    // other frame is given to the whole row unchanged.
    for (int k = 0; k < n; ++k)
        miner(c, races[k], x + (2 * k - (n - 1)) * gap / 2, base, scale,
              frame == 54 ? 54 + static_cast<uint32_t>(k) % 6 : frame, mood);
}

void lantern(Canvas& c, int x, int y, bool lit) {
    c.rect(x - 1, y - 14, 2, 6, pal::IRON);
    c.rect(x - 6, y - 8, 12, 14, pal::IRON);
    c.rect(x - 4, y - 6, 8, 10, lit ? pal::FIRE2 : pal::STONE0);
    // The light is laid last, over the lamp and over anything already drawn within 60 pixels, so a
    // lantern has to come after the scenery it should light.
    if (lit) glow(c, x, y, 60, pal::FIRE1, 120);
}

// The timber mouth of the mine: two posts, a lintel and the dark (or lit) way in.
void mine_mouth(Canvas& c, int cx, int base, int w, int h, Rgba inside) {
    c.ellipse(cx, base - h + w / 4, w / 2, w / 3, shade(pal::STONE1, 14));
    c.rect(cx - w / 2, base - h, w, h, inside);
    // Each post overlaps the opening by 2 pixels and the lintel overlaps the posts by 2 rows, so
    // no background shows through the joints. The lintel also juts out 12 pixels beyond each post.
    c.rect(cx - w / 2 - 12, base - h, 14, h, pal::WOOD1);
    c.rect(cx + w / 2 - 2, base - h, 14, h, pal::WOOD1);
    c.rect(cx - w / 2 - 24, base - h - 16, w + 48, 18, pal::WOOD0);
    c.rect(cx - w / 2 - 24, base - h - 16, w + 48, 4, pal::WOOD2);
    for (int k = 0; k < 3; ++k)
        c.rect(cx - w / 2 - 12, base - h + 20 + k * h / 3, 14, 3, pal::WOOD0);
    for (int k = 0; k < 3; ++k)
        c.rect(cx + w / 2 - 2, base - h + 20 + k * h / 3, 14, 3, pal::WOOD0);
}

// The headframe over the shaft: a timber tower with its wheel.
void headframe(Canvas& c, int cx, int base, int h, int spoke_turn) {
    c.line(cx - h / 3, base, cx - 10, base - h, pal::WOOD1);
    c.line(cx - h / 3 + 1, base, cx - 9, base - h, pal::WOOD1);
    c.line(cx + h / 3, base, cx + 10, base - h, pal::WOOD1);
    c.line(cx + h / 3 - 1, base, cx + 9, base - h, pal::WOOD1);
    for (int k = 1; k < 4; ++k) {
        // Follows the slope of the legs, which lean in from h / 3 at the foot to 10 at the top, so
        // that each beam ends on them. For h 240 the half widths going up are 63, 45 and 28.
        const int y = base - k * h / 4, half = h / 3 - k * (h / 3 - 10) / 4;
        c.rect(cx - half, y, 2 * half, 4, pal::WOOD0);
        c.line(cx - half, y, cx + half - 8, y - h / 4 + 4, pal::WOOD0);
    }
    const int r = h / 6;
    // Squares 5 pixels wide are set every 5 degrees, close enough to merge into a solid ring while
    // the radius stays under about 57. A larger wheel would need more steps.
    for (int k = 0; k < 72; ++k) {  // the rim
        const double a = k * 5 * 3.14159265 / 180.0;
        c.rect(cx + static_cast<int>(std::cos(a) * r) - 2,
               base - h + static_cast<int>(std::sin(a) * r) - 2, 5, 5, pal::IRON);
    }
    for (int k = 0; k < 6; ++k) {
        // `spoke_turn` is in degrees. The six spokes repeat every 60, so only the remainder after
        // 60 changes the picture.
        const double a = (k * 60 + spoke_turn) * 3.14159265 / 180.0;
        c.line(cx, base - h, cx + static_cast<int>(std::cos(a) * r),
               base - h + static_cast<int>(std::sin(a) * r), pal::RUST);
    }
    // The rope drops straight from the wheel's right edge to the foot of the tower.
    c.line(cx + r, base - h, cx + r, base, shade(pal::STONE2, 12));
}

// Rails running away from the viewer to a vanishing point.
void rails(Canvas& c, int vx, int vy, int bottom_half) {
    // The vanishing point must lie above the bottom edge, because h - vy divides below.
    const int h = c.height();
    for (int k = 0; k < 10; ++k) {
        // The square of k widens the spacing towards the viewer, which gives the depth. With h 600
        // and vy 480 the first sleeper is 2 rows below the vanishing point, the sixth 31 and the
        // last 97.
        const int y = vy + (h - vy) * (k * k + 2) / 102;
        // The width grows in proportion to the distance below the vanishing point, as the rails
        // do, so the sleepers keep reaching 6 pixels past them.
        const int half = bottom_half * (y - vy) / (h - vy);
        c.rect(vx - half - 6, y, 2 * half + 12, 2 + k / 3, pal::WOOD0);
    }
    for (const int side : {-1, 1}) {
        c.line(vx + side * 4, vy, vx + side * bottom_half, h - 1, pal::STONE3);
        // The second line is 1 pixel further out at the far end and 3 at the near end, so each
        // rail thickens as it approaches.
        c.line(vx + side * 4 + side, vy, vx + side * bottom_half + side * 3, h - 1, pal::STONE3);
    }
}

void cart(Canvas& c, int cx, int base, int w, bool gold, uint32_t seed) {
    const int h = w * 2 / 3;
    // The load goes in before the body, so the cart's front hides the lower nuggets and the heap
    // seems to sit inside it.
    if (gold) {
        for (int k = 0; k < 18; ++k) {
            const uint32_t q = hash3(seed, k, 5);
            const int x = cx - w / 2 + 8 + static_cast<int>(q % static_cast<uint32_t>(w - 16));
            // The last term heaps the gold towards the middle: in a cart 130 wide, nuggets at the
            // centre are raised 13 pixels and those at the ends about 1. The width must be over 16
            // for the divisor above to stay positive.
            const int y =
                base - h - 6 + static_cast<int>((q >> 8) % 14) - (w / 2 - std::abs(x - cx)) / 5;
            c.ellipse(x, y, 9, 7, k % 3 ? pal::GOLD0 : pal::GOLD1);
            c.rect(x - 3, y - 4, 3, 2, WHITE);
        }
    }
    // Two triangles make up the body, which narrows by 8 pixels on each side towards the bottom.
    // The wheels come later so that they lie over its lower edge.
    c.triangle(cx - w / 2, base - h, cx + w / 2, base - h, cx + w / 2 - 8, base - 8, pal::RUST);
    c.triangle(cx - w / 2, base - h, cx - w / 2 + 8, base - 8, cx + w / 2 - 8, base - 8, pal::RUST);
    c.rect(cx - w / 2, base - h, w, 6, pal::IRON);
    c.rect(cx - w / 2 + 6, base - h / 2, w - 12, 4, pal::IRON);
    for (const int side : {-1, 1}) {
        c.ellipse(cx + side * w / 3, base - 6, 9, 9, pal::OUTLINE);
        c.ellipse(cx + side * w / 3, base - 6, 5, 5, pal::STONE2);
    }
}

// Scatters nuggets in a flat patch, much wider than high, so that it looks like a floor seen at an
// angle. A spread of 60 covers 60 pixels to either side but only 10 above and below. The spread
// must be positive; a count of 0 draws nothing.
void nugget_spill(Canvas& c, uint32_t seed, int cx, int cy, int spread, int count) {
    for (int k = 0; k < count; ++k) {
        const uint32_t q = hash3(seed, k, 37);
        const int x = cx - spread + static_cast<int>(q % static_cast<uint32_t>(2 * spread));
        const int y =
            cy - spread / 6 + static_cast<int>((q >> 10) % static_cast<uint32_t>(spread / 3 + 1));
        c.ellipse(x, y, 5 + static_cast<int>(q % 5), 4, k % 4 ? pal::GOLD0 : pal::GOLD1);
        c.rect(x - 2, y - 2, 2, 2, WHITE);
    }
}

// The heart of the mine: a great beating organ of gold-veined red, cracked open when fallen.
void heart(Canvas& c, int cx, int cy, int r, bool fallen) {
    // The light goes down first so that it surrounds the heart without washing over its colours.
    if (!fallen) glow(c, cx, cy, r * 2, VEIN, 150);
    // A fallen heart sinks by a third of its radius and its lobes are flattened by a sixth. For r
    // 90 that is 30 pixels down, with lobes 39 high instead of 54.
    const int dy = fallen ? r / 3 : 0;
    c.ellipse(cx - r / 2, cy - r / 3 + dy, r * 3 / 5, r * 3 / 5 - (fallen ? r / 6 : 0), HEART0);
    c.ellipse(cx + r / 2, cy - r / 3 + dy, r * 3 / 5, r * 3 / 5 - (fallen ? r / 6 : 0), HEART0);
    c.triangle(cx - r * 11 / 10, cy - r / 6 + dy, cx + r * 11 / 10, cy - r / 6 + dy, cx,
               cy + r + dy / 2, HEART0);
    c.ellipse(cx - r / 2, cy - r / 2 + dy, r / 4, r / 5, HEART1);
    // The great vessels on top, and the veins of gold over it.
    if (!fallen) {
        c.rect(cx - r / 4, cy - r - r / 4, r / 6, r / 2, HEART1);
        c.rect(cx + r / 8, cy - r - r / 6, r / 6, r / 2, HEART0);
        c.rect(cx - r / 4, cy - r - r / 4, r / 6, 4, VEIN);
    }
    // Seven veins start evenly spaced from cx - r / 2 to cx + r / 2. Each bends aside and comes
    // back to its starting column, neighbours bending opposite ways.
    for (int k = 0; k < 7; ++k) {
        const int x0 = cx - r / 2 + k * r / 6, y0 = cy - r / 2 + dy;
        c.line(x0, y0, x0 + (k % 2 ? r / 8 : -r / 8), y0 + r / 2, VEIN);
        c.line(x0 + (k % 2 ? r / 8 : -r / 8), y0 + r / 2, x0, y0 + r * 3 / 4, VEIN);
    }
    if (fallen) {  // the crack down its middle and the pieces broken off
        for (int k = 0; k < 12; ++k) {
            const int y = cy - r / 2 + dy + k * r / 10;
            // Blocks alternate left and right of the middle to make a zigzag. Each is one row
            // taller than r / 10, so rounding in the steps leaves no bare rows between them.
            c.rect(cx - 3 + (k % 2 ? 4 : -4), y, 6, r / 10 + 1, pal::OUTLINE);
        }
        c.triangle(cx + r, cy + r / 2, cx + r + r / 3, cy + r / 3, cx + r + r / 4, cy + r * 3 / 4,
                   HEART0);
        c.triangle(cx - r - 20, cy + r * 2 / 3, cx - r, cy + r / 3, cx - r + 16, cy + r * 3 / 4,
                   HEART0);
    }
}

// The Kovarn Mother: a vast head of dark hide with a crown of crystals, lying still, eyes shut.
void mother(Canvas& c, int cx, int base, int r, bool awake) {
    c.ellipse(cx, base - r / 3, r * 3 / 2, r * 2 / 3, MOTHER0);  // the body sunk into the rock
    c.ellipse(cx, base - r * 2 / 3, r, r * 3 / 4, MOTHER1);      // the head
    // The middle crystal is tallest, the other odd ones come next and the even ones are lowest.
    // For r 180 the heights are 150, 120 and 90. Of the whole figure, only the crown's colour
    // depends on `awake`.
    for (int k = 0; k < 7; ++k) {                                // the crown, dimmed
        const int x = cx - r * 3 / 4 + k * r / 4;
        const int hgt = r / 2 + (k == 3 ? r / 3 : (k % 2) * r / 6);
        draw_crystal(c, x, base - r * 4 / 3 + r / 6, hgt,
                     awake ? pal::VIOLET : shade(pal::VIOLET, 8));
    }
    for (const int side : {-1, 1}) {  // closed eyes, long lids
        const int ex = cx + side * r / 3, ey = base - r * 2 / 3;
        c.ellipse(ex, ey, r / 6, r / 14, shade(MOTHER0, 12));
        c.rect(ex - r / 6, ey, r / 3, 3, pal::OUTLINE);
        for (int k = -2; k <= 2; ++k) c.rect(ex + k * r / 16, ey + 3, 2, 5, pal::OUTLINE);
    }
    c.rect(cx - r / 3, base - r / 3, r * 2 / 3, 4, shade(MOTHER0, 10));  // the shut mouth
    // Five ovals 6 pixels apart run together into one thick limb, mirrored on the other side.
    for (int k = 0; k < 5; ++k) {  // the arms laid down on either side
        c.ellipse(cx - r * 3 / 2 + k * 6, base - 8, r / 3, r / 8, MOTHER0);
        c.ellipse(cx + r * 3 / 2 - k * 6, base - 8, r / 3, r / 8, MOTHER0);
    }
}

// A musical note, for the singing mine.
void note(Canvas& c, int x, int y, Rgba col) {
    // The point (x, y) is the centre of the note's head; the stem rises from inside its right
    // edge, so the two always join.
    c.ellipse(x, y, 7, 5, col);
    c.rect(x + 5, y - 26, 3, 26, col);
    c.rect(x + 5, y - 26, 12, 4, col);
}

void prologue_mouth(Canvas& c) {
    const int w = c.width(), h = c.height();
    // The sky ends at three fifths of the height, the same line on which the mountains stand and
    // the ground begins. Those rows have to move together.
    vertical(c, 0, h * 3 / 5, NIGHT0, NIGHT1);
    stars(c, 1, h / 2, 70);
    c.ellipse(w * 4 / 5, h / 7, 22, 22, Rgba{0xe8, 0xe4, 0xc8, 255});  // the moon
    // A second disc, shifted right and up, bites a crescent out of the moon. It uses the sky's top
    // colour, which matches only high up, where the fade has hardly begun.
    c.ellipse(w * 4 / 5 + 8, h / 7 - 4, 20, 20, NIGHT0);
    c.triangle(-40, h * 3 / 5, w / 3, h / 6, w * 3 / 4, h * 3 / 5, shade(pal::STONE1, 11));
    c.triangle(w / 3, h * 3 / 5, w * 3 / 4, h / 4, w + 60, h * 3 / 5, shade(pal::STONE1, 9));
    ground(c, 2, h * 3 / 5, shade(pal::STONE1, 12));
    headframe(c, w * 3 / 4, h * 3 / 5 + 4, h / 2, 15);
    mine_mouth(c, w * 2 / 5, h * 3 / 5 + 10, w / 6, h / 4, Rgba{0x06, 0x05, 0x0a, 255});
    cart(c, w * 2 / 5 + w / 6, h * 3 / 5 + 30, 70, false, 3);  // left standing, empty
    // A board across the mouth: nobody came back.
    c.line(w * 2 / 5 - w / 12, h * 3 / 5 - h / 5, w * 2 / 5 + w / 12, h * 3 / 5 - h / 10,
           pal::WOOD2);
    // The same slanted line one pixel lower gives the board its thickness. Its ends match the
    // opening, which is w / 6 wide around w * 2 / 5.
    c.line(w * 2 / 5 - w / 12, h * 3 / 5 - h / 5 + 1, w * 2 / 5 + w / 12, h * 3 / 5 - h / 10 + 1,
           pal::WOOD2);
    const std::array<uint8_t, 2> two = {ANAO, HUMANO};
    // These two are drawn at twice the scale of the crews in the other scenes, which brings them
    // into the foreground.
    crew_row(c, two, w / 6, h - 24, 2, 120);
    lantern(c, w / 6 + 84, h - 110, true);
}

void going_down(Canvas& c) {
    const int w = c.width(), h = c.height();
    c.rect(0, 0, w, h, pal::STONE0);
    for (int k = 0; k < 60; ++k) {  // the shaft walls' rock
        const uint32_t q = hash3(4, k, 3);
        const int side = k % 2 ? w / 3 - 20 : w * 2 / 3 + 20;
        c.ellipse(side + static_cast<int>(q % 120) - 60,
                  static_cast<int>((q >> 8) % static_cast<uint32_t>(h)),
                  18 + static_cast<int>(q % 14), 10, shade(pal::STONE1, 12 + k % 4));
    }
    // Painted over the rock on purpose: the ovals spill past the walls and this rectangle trims
    // them to a straight edge.
    c.rect(w / 3, 0, w / 3, h, Rgba{0x0c, 0x0b, 0x14, 255});  // the shaft
    for (int y = 30; y < h; y += 90) {                        // its timber sets
        c.rect(w / 3 - 8, y, 8, 60, pal::WOOD1);
        c.rect(w * 2 / 3, y, 8, 60, pal::WOOD1);
    }
    // The deep: Samples glowing far below.
    for (int k = 0; k < 5; ++k)
        glow(c, w / 3 + 40 + k * 40, h - 10 - (k % 2) * 12, 24, SAMPLE, 110);
    const int cage_top = h / 6, cage_h = h / 2, cx = w / 2, cw = w / 4;
    c.rect(cx - 2, 0, 4, cage_top, pal::STONE3);  // the cable
    glow(c, cx, cage_top + cage_h / 2, cw, pal::FIRE1, 110);
    c.rect(cx - cw / 2, cage_top, cw, 8, pal::IRON);
    c.rect(cx - cw / 2, cage_top + cage_h, cw, 8, pal::IRON);
    // The feet rest on the top of the cage's floor plate, and the bars drawn next pass in front of
    // the crew, so they are seen inside the cage.
    crew_row(c, CREW, cx, cage_top + cage_h, 1, 44);
    for (int x = cx - cw / 2; x <= cx + cw / 2; x += 20) c.rect(x, cage_top, 3, cage_h, pal::IRON);
    lantern(c, cx - cw / 2 + 14, cage_top + 30, true);
}

void drill_stopped(Canvas& c) {
    const int w = c.width(), h = c.height();
    c.rect(0, 0, w, h, pal::STONE0);
    ceiling(c, 5, h / 8, pal::STONE1);
    ground(c, 6, h * 3 / 4, pal::STONE1);
    // The drill: a body on tracks, its cone bit snapped, smoke over it.
    const int bx = w * 3 / 5, by = h * 3 / 4;
    // Nearly every part of the machine is placed from bx - w / 5, its left side, and from `by`,
    // the floor line. Moving those two values moves the whole drill with its bit.
    c.rect(bx - w / 5, by - h / 3, w * 2 / 5, h / 3 - 20, pal::RUST);
    c.rect(bx - w / 5, by - h / 3, w * 2 / 5, 10, pal::IRON);
    c.rect(bx - w / 5 + 20, by - h / 3 + 30, 60, 40, shade(pal::FIRE1, 6));  // its dead lamp
    for (int k = 0; k < 6; ++k) c.ellipse(bx - w / 5 + 30 + k * 50, by - 12, 22, 14, pal::OUTLINE);
    c.rect(bx - w / 5, by - 26, w * 2 / 5, 8, pal::IRON);
    c.triangle(bx - w / 5, by - h / 3 + 10, bx - w / 5, by - 40, bx - w / 5 - 140, by - h / 6 - 10,
               pal::STONE3);
    c.triangle(bx - w / 5 - 140, by - h / 6 - 10, bx - w / 5 - 90, by - h / 6 - 30, bx - w / 5 - 90,
               by - h / 6 + 8,
               pal::OUTLINE);  // the break
    // The grooves shorten towards the tip to follow the cone: each starts 8 rows lower and ends 6
    // rows higher than the one before.
    for (int k = 0; k < 5; ++k)
        c.line(bx - w / 5 - 10 - k * 24, by - h / 3 + 20 + k * 8, bx - w / 5 - 10 - k * 24,
               by - 50 - k * 6, shade(pal::STONE3, 11));
    c.triangle(bx - w / 5 - 130, by - h / 6 + 40, bx - w / 5 - 170, by - 4, bx - w / 5 - 80, by - 4,
               pal::STONE3);
    for (int k = 0; k < 8; ++k)  // smoke
        c.ellipse_blend(bx + 60 + k * 12, by - h / 3 - 20 - k * 18, 30 + k * 4, 18 + k * 2,
                        with_alpha(pal::STONE3, 70));
    nugget_spill(c, 7, bx - w / 5 - 140, by + 20, 60, 0);
    for (int k = 0; k < 14; ++k) {  // rubble
        const uint32_t q = hash3(8, k, 1);
        c.ellipse(bx - w / 5 - 200 + static_cast<int>(q % 260),
                  by + 6 + static_cast<int>((q >> 8) % 20), 10 + static_cast<int>(q % 8), 7,
                  pal::STONE2);
    }
    crew_row(c, CREW, w / 6, h - 22, 1, 52);
    lantern(c, w / 6 + 110, h - 120, true);
}

void two_branches(Canvas& c) {
    const int w = c.width(), h = c.height();
    c.rect(0, 0, w, h, pal::STONE1);
    // Left: the powder store, red lamps and barrels; right: the crystal caves.
    c.ellipse(w / 4, h / 2, w / 5, h / 3, Rgba{0x24, 0x10, 0x10, 255});
    c.ellipse(w * 3 / 4, h / 2, w / 5, h / 3, Rgba{0x10, 0x16, 0x2a, 255});
    glow(c, w / 4, h / 2 - 30, 90, pal::FIRE0, 110);
    for (int k = 0; k < 4; ++k) {
        const int x = w / 4 - 90 + k * 56, y = h / 2 + 70;
        c.ellipse(x, y - 24, 22, 30, pal::WOOD1);
        c.rect(x - 22, y - 40, 44, 4, pal::IRON);
        c.rect(x - 22, y - 12, 44, 4, pal::IRON);
        if (k == 1) c.rect(x - 6, y - 36, 12, 18, pal::DYNAMITE);
    }
    for (int k = 0; k < 3; ++k)
        draw_dynamite(c, w / 4 - 40 + k * 40, h / 2 + 20, 1, static_cast<uint32_t>(k));
    c.rect(w / 4 - 6, h / 2 - 80, 12, 14, pal::RED);
    for (int k = 0; k < 7; ++k) {
        // Position and height both follow k % 3, so the taller crystals also stand further back:
        // 60, 90 and 120 high, each step 10 rows up.
        draw_crystal(c, w * 3 / 4 - 120 + k * 40, h / 2 + 90 - (k % 3) * 10, 60 + (k % 3) * 30,
                     k % 2 ? pal::CYAN : pal::VIOLET);
    }
    glow(c, w * 3 / 4, h / 2, 100, pal::CYAN, 100);
    ceiling(c, 9, h / 10, pal::STONE0);
    ground(c, 10, h * 4 / 5, pal::STONE0);
    // The signpost between the two ways.
    c.rect(w / 2 - 4, h / 3, 8, h * 4 / 5 - h / 3, pal::WOOD0);
    // The left arrow carries the dynamite sign and the right one, 50 rows lower, the crystal. They
    // match the caves on their sides, so swapping the caves means swapping the signs.
    c.triangle(w / 2 - 80, h / 3 + 20, w / 2 - 56, h / 3, w / 2 - 56, h / 3 + 40, pal::WOOD2);
    c.rect(w / 2 - 56, h / 3 + 6, 56, 28, pal::WOOD2);
    c.triangle(w / 2 + 80, h / 3 + 70, w / 2 + 56, h / 3 + 50, w / 2 + 56, h / 3 + 90, pal::WOOD2);
    c.rect(w / 2, h / 3 + 56, 56, 28, pal::WOOD2);
    draw_dynamite(c, w / 2 - 30, h / 3 + 30, 1, 0);
    draw_crystal(c, w / 2 + 30, h / 3 + 80, 22, pal::CYAN);
    crew_row(c, CREW, w / 2, h - 12, 1, 48);
}

void heart_cavern(Canvas& c) {
    const int w = c.width(), h = c.height();
    vertical(c, 0, h, Rgba{0x2a, 0x18, 0x24, 255}, pal::STONE0);
    // Four galleries meet here: powder, crystal, rail and steam.
    const std::array<int, 4> xs = {w / 10, w * 3 / 10, w * 7 / 10, w * 9 / 10};
    for (int k = 0; k < 4; ++k) {
        // Openings and posts run past the floor line, and the ground painted afterwards covers the
        // excess, so they look rooted in it.
        c.ellipse(xs[k], h * 3 / 4 - 30, 46, 60, Rgba{0x0c, 0x0a, 0x12, 255});
        c.rect(xs[k] - 50, h * 3 / 4 - 96, 10, 100, pal::WOOD1);
        c.rect(xs[k] + 40, h * 3 / 4 - 96, 10, 100, pal::WOOD1);
        c.rect(xs[k] - 54, h * 3 / 4 - 100, 108, 10, pal::WOOD0);
    }
    draw_dynamite(c, xs[0], h * 3 / 4 - 20, 1, 1);
    draw_crystal(c, xs[1], h * 3 / 4 - 10, 40, pal::CYAN);
    cart(c, xs[2], h * 3 / 4 - 6, 50, false, 11);
    for (int k = 0; k < 4; ++k)
        c.ellipse_blend(xs[3] + k * 6, h * 3 / 4 - 50 - k * 16, 16 + k * 4, 10,
                        with_alpha(WHITE, 90));
    ceiling(c, 12, h / 12, pal::STONE0);
    ground(c, 13, h * 3 / 4, pal::STONE1);
    heart(c, w / 2, h * 2 / 5, h / 5, false);
    // The roots leave the lowest tip of the heart within 20 pixels of its middle and fan out to
    // 120 on either side, ending exactly where the ground starts.
    for (int k = 0; k < 5; ++k)  // its roots of gold into the floor
        c.line(w / 2 - 20 + k * 10, h * 2 / 5 + h / 5, w / 2 - 120 + k * 60, h * 3 / 4, VEIN);
    crew_row(c, CREW, w / 2, h - 10, 1, 44);
}

void false_heart_fallen(Canvas& c) {
    const int w = c.width(), h = c.height();
    vertical(c, 0, h, Rgba{0x30, 0x24, 0x18, 255}, pal::STONE0);
    ceiling(c, 14, h / 12, pal::STONE0);
    ground(c, 15, h * 3 / 5, pal::STONE1);
    heart(c, w / 2, h * 3 / 5 - 10, h / 6, true);
    glow(c, w / 2, h * 3 / 4, w / 3, pal::GOLD1, 130);
    nugget_spill(c, 16, w / 2, h * 3 / 4 + 10, w / 3, 70);
    nugget_spill(c, 17, w / 5, h - 30, 70, 18);
    const std::array<uint8_t, 2> left = {HUMANO, GOBLIN};
    const std::array<uint8_t, 2> right = {ANAO, ESQUELETO};
    // Frame 54 sets off the staggered hats in crew_row. Each call counts from its own first
    // figure, so both pairs show frames 54 and 55.
    crew_row(c, left, w / 8 + 30, h - 6, 1, 60, 54);
    crew_row(c, right, w * 7 / 8 - 30, h - 6, 1, 60, 54);
}

void gold_carts(Canvas& c) {
    const int w = c.width(), h = c.height();
    c.rect(0, 0, w, h, pal::STONE0);
    ceiling(c, 18, h / 10, pal::STONE1);
    ground(c, 19, h * 2 / 3, pal::STONE1);
    for (const int side : {-1, 1})
        for (int k = 0; k < 3; ++k) {
            // Props are measured from the nearer edge, 40, 120 and 200 pixels in, and mirrored.
            // The lantern hangs 20 pixels towards the middle from each one.
            const int x = w / 2 + side * (w / 2 - 40 - k * 80);
            c.rect(x - 6, h / 10, 12, h * 2 / 3 - h / 10, pal::WOOD1);
            lantern(c, x + side * -20, h / 4, true);
        }
    c.rect(0, h * 2 / 3 + 40, w, 8, pal::STONE3);  // the rails along the gallery
    c.rect(0, h * 2 / 3 + 70, w, 8, pal::STONE3);
    for (int x = 10; x < w; x += 40) c.rect(x, h * 2 / 3 + 38, 14, 44, pal::WOOD0);
    // Each cart takes its own seed, or all three would carry the same heap.
    for (int k = 0; k < 3; ++k)
        cart(c, w / 5 + k * w / 4, h * 2 / 3 + 64, 130, true, 20 + static_cast<uint32_t>(k));
    // Stands 40 pixels short of where a fourth cart would be, just behind the third.
    miner(c, ANAO, w / 5 + 3 * w / 4 - 40, h - 8, 1, 32);  // pushing
    miner(c, GOBLIN, w / 10, h - 8, 1, 54 + 2, 5);
    nugget_spill(c, 21, w / 2, h - 20, w / 2, 16);
}

void way_below(Canvas& c) {
    const int w = c.width(), h = c.height();
    c.rect(0, 0, w, h, pal::STONE1);
    ceiling(c, 22, h / 10, pal::STONE0);
    ground(c, 23, h / 2, pal::STONE1);
    // The pit opening in the floor, violet light rising from the deep, steps going down.
    c.ellipse(w / 2, h * 3 / 4, w / 4, h / 6, Rgba{0x0a, 0x06, 0x14, 255});
    glow(c, w / 2, h * 3 / 4, w / 4, pal::VIOLET, 160);
    for (int k = 0; k < 6; ++k) {
        // Each step is 18 pixels narrower on either side and has a lower shade value, so the
        // stairs seem to sink into the pit. The sixth is w / 6 - 90 to a side, so the picture has
        // to be wider than 540 pixels for it to show.
        const int y = h * 3 / 4 - h / 10 + k * 14, half = w / 6 - k * 18;
        c.rect(w / 2 - half, y, 2 * half, 8, shade(pal::STONE2, 14 - k * 2));
    }
    for (int k = 0; k < 8; ++k)  // motes rising
        c.rect(w / 2 - w / 6 + static_cast<int>(hash3(24, k, 0) % static_cast<uint32_t>(w / 3)),
               h / 3 + static_cast<int>(hash3(24, k, 1) % static_cast<uint32_t>(h / 3)), 4, 4,
               pal::VIOLET);
    heart(c, w / 6, h / 2 + 20, h / 10, true);  // the false heart behind them
    nugget_spill(c, 25, w / 6, h / 2 + 70, 80, 20);
    crew_row(c, CREW, w / 2 + w / 3 - 10, h / 2 + 90, 1, 36, 16);  // looking down, backs turned
}

void mother_silent(Canvas& c) {
    const int w = c.width(), h = c.height();
    vertical(c, 0, h, Rgba{0x18, 0x12, 0x24, 255}, pal::STONE0);
    ceiling(c, 26, h / 14, pal::STONE0);
    ground(c, 27, h * 4 / 5, pal::STONE0);
    mother(c, w / 2, h * 4 / 5 + 10, h / 3, false);
    for (int k = 0; k < 20; ++k) {  // dust settling
        const uint32_t q = hash3(28, k, 4);
        c.ellipse_blend(static_cast<int>(q % static_cast<uint32_t>(w)),
                        h / 5 + static_cast<int>((q >> 8) % static_cast<uint32_t>(h / 2)), 3, 3,
                        with_alpha(pal::STONE3, 120));
    }
    // The wide gap puts the four at 240 and 80 pixels on either side of the middle. The lantern at
    // -140 falls between the first two.
    crew_row(c, CREW, w / 2, h - 6, 1, 160);
    lantern(c, w / 2 - 140, h - 100, true);
}

void miners_back(Canvas& c) {
    const int w = c.width(), h = c.height();
    c.rect(0, 0, w, h, pal::STONE0);
    // Daylight at the end of the gallery and the freed miners walking to it.
    c.ellipse(w * 3 / 4, h / 2, w / 5, h / 3, DAY1);
    glow(c, w * 3 / 4, h / 2, w / 3, DAY1, 160);
    ceiling(c, 29, h / 10, pal::STONE1);
    ground(c, 30, h * 4 / 5, pal::STONE1);
    // The rails vanish at the floor line directly below the daylight, so the track leads the eye
    // to the way out.
    rails(c, w * 3 / 4, h * 4 / 5, w / 3);
    // Every third miner (0, 3 and 6) raises a hat, using frames 54, 57 and 54 with mood 5; the
    // others use frames 32 to 35 with mood 2. Odd ones stand 10 rows higher, which breaks up the
    // line.
    for (int k = 0; k < 9; ++k) {
        const uint8_t race = static_cast<uint8_t>(k % 4);
        const int x = w / 10 + k * (w * 7 / 10) / 9;
        miner(c, race, x, h - 10 - (k % 2) * 10, 1,
              k % 3 == 0 ? 54 + static_cast<uint32_t>(k % 6) : 32 + k % 4, k % 3 == 0 ? 5 : 2);
    }
    lantern(c, w / 10 + 40, h / 2, true);
}

void mine_singing(Canvas& c) {
    const int w = c.width(), h = c.height();
    vertical(c, 0, h * 3 / 5, DAY0, DAY1);
    c.ellipse(w / 7, h / 7, 28, 28, pal::GOLD1);  // the sun
    // Mountains, headframe and mine mouth repeat the positions used in prologue_mouth, so the two
    // pictures show one place by night and by day. A change to the layout belongs in both.
    c.triangle(-40, h * 3 / 5, w / 3, h / 6, w * 3 / 4, h * 3 / 5, Rgba{0x7a, 0x86, 0x9a, 255});
    c.triangle(w / 3, h * 3 / 5, w * 3 / 4, h / 4, w + 60, h * 3 / 5, Rgba{0x6a, 0x74, 0x8a, 255});
    ground(c, 31, h * 3 / 5, GRASS);
    headframe(c, w * 3 / 4, h * 3 / 5 + 4, h / 2, 40);
    mine_mouth(c, w * 2 / 5, h * 3 / 5 + 10, w / 6, h / 4, Rgba{0x5a, 0x3a, 0x1c, 255});
    glow(c, w * 2 / 5, h * 3 / 5 - h / 8, w / 8, pal::FIRE1, 120);
    for (int k = 0; k < 6; ++k) {  // bunting over the mouth
        const int x = w * 2 / 5 - w / 10 + k * w / 30;
        c.triangle(x, h * 3 / 5 - h / 4 - 20, x + 20, h * 3 / 5 - h / 4 - 20, x + 10,
                   h * 3 / 5 - h / 4, k % 2 ? pal::RED : pal::GOLD0);
    }
    cart(c, w * 2 / 5 + w / 6 + 10, h * 3 / 5 + 40, 70, true, 32);
    for (int k = 0; k < 5; ++k)
        note(c, w / 4 + k * 90, h / 3 - (k % 2) * 30, k % 2 ? pal::GOLD1 : WHITE);
    crew_row(c, CREW, w / 4, h - 10, 1, 56, 54);
    const std::array<uint8_t, 3> more = {GOBLIN, HUMANO, ANAO};
    crew_row(c, more, w * 3 / 4, h - 14, 1, 56, 0, 2);
}

void credits_backdrop(Canvas& c) {
    const int w = c.width(), h = c.height();
    vertical(c, 0, h * 2 / 3, NIGHT0, DUSK);
    stars(c, 33, h / 3, 50);
    c.triangle(-60, h * 2 / 3, w / 4, h / 4, w / 2, h * 2 / 3, Rgba{0x2a, 0x22, 0x34, 255});
    c.triangle(w / 2, h * 2 / 3, w * 3 / 4, h / 5, w + 60, h * 2 / 3, Rgba{0x24, 0x1e, 0x30, 255});
    ground(c, 34, h * 2 / 3, Rgba{0x2c, 0x2a, 0x36, 255});
    headframe(c, w * 7 / 8, h * 2 / 3 + 4, h / 2, 25);
    mine_mouth(c, w / 8, h * 2 / 3 + 8, w / 8, h / 5, Rgba{0x6a, 0x40, 0x1c, 255});
    glow(c, w / 8, h * 2 / 3 - h / 10, w / 10, pal::FIRE1, 120);
    // Four lanterns at each fifth of the width, every second one hung 10 rows higher.
    for (int k = 0; k < 4; ++k) lantern(c, w / 5 + k * w / 5, h * 2 / 3 - 40 - (k % 2) * 10, true);
}

// A speaker's bust: head and shoulders, at rest or mid-word; tall pictures are drawn stretched
// so that they read right in a square box.
void speaker_portrait(Canvas& c, uint8_t race, bool talking) {
    MinerLook look;
    look.race = race;
    look.outfit = OUTFITS[CREW_OUTFITS[race % 4]];
    look.hat = RACE_SHAPES[race % 4].hat;
    look.mood = talking ? 6 : 0;
    Canvas m(128, 192);
    draw_miner(m, look, 0, LAYER_ALL, 2);
    // The head's top and half height are in texels, so the sum is doubled to match the figure
    // drawn at scale 2. The crop is then centred on the head whatever the race's height.
    const int head_cy = 2 * (miner_head_top(race, 96) + RACE_SHAPES[race % 4].head_ry);
    // The shorter edge sets the crop. For a picture 96 by 128 the square is 96 wide and takes
    // columns 16 to 111 of the 128.
    const int side = std::min(c.width(), c.height());
    Canvas square(side, side);
    const int top = head_cy - side / 2, left = (128 - side) / 2;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const Rgba p = m.get(left + x, top + y);
            if (p.a > 0) square.set(x, y, p);
        }
    // Picks the nearest source pixel, stretching the square along the longer edge: at 96 by 128,
    // every four rows come from three. Clear pixels are written too, so the portrait replaces all
    // that the canvas held.
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x)
            c.set(x, y, square.get(x * side / c.width(), y * side / c.height()));
}

}  // namespace

// Paints the picture that belongs to `index` and returns true, or leaves the canvas untouched and
// returns false when the number is neither a scene nor a portrait.
bool paint_story(Canvas& c, uint32_t index) {
    using Painter = void (*)(Canvas&);
    // The place in this list decides the number: prologue_mouth is 4033 and credits_backdrop 4044,
    // so inserting a scene shifts all those after it. The size must match the entries, since a
    // slot left over would be a null pointer and still be called.
    constexpr std::array<Painter, 12> SCENES = {
        &prologue_mouth, &going_down,         &drill_stopped, &two_branches,
        &heart_cavern,   &false_heart_fallen, &gold_carts,    &way_below,
        &mother_silent,  &miners_back,        &mine_singing,  &credits_backdrop,
    };
    if (index >= 4033 && index < 4033 + SCENES.size()) {
        SCENES[index - 4033](c);
        // The border comes after the scene, which paints right up to the edges and would cover it.
        c.frame(0, 0, c.width(), c.height(), pal::OUTLINE);
        return true;
    }
    // Every entry owns two numbers in a row: `first` is the speaker at rest and first + 1 the same
    // speaker talking. The first entry that matches wins.
    for (const StoryPortrait& p : STORY_PORTRAITS)
        if (index >= p.first && index < p.first + 2u) {
            speaker_portrait(c, p.race, index > p.first);
            return true;
        }
    return false;
}

}  // namespace dunavrel_tools::atlas
