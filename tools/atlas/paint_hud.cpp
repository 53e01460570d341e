// The campaign HUD's and level results' small pictures: the boss health blocks, the objective
// icons, the medals and the sample. Drawn bold and thickly outlined, for 8 to 11 pixels on
// screen.
#include <cmath>

#include "tools/atlas/paint.hpp"

namespace dunavrel_tools::atlas {
namespace {

// Picture numbers that paint_hud matches in its switch, so changing a value here moves a drawing
// to another index. The painters below use fixed coordinates for a field of 64 by 64 and do no
// scaling: the key's shaft, for one, ends at 56 and its outline adds 7 more, which lands on 63.
constexpr uint32_t FULL_BLOCK = 2702, EMPTY_BLOCK = 2703;
constexpr uint32_t KEYS = 2732, SWITCHES = 2733, BOSS = 2734;
constexpr uint32_t MEDAL_CLEARED = 2736, MEDAL_ON_TIME = 2737, SAMPLE = 2738;
constexpr uint32_t RESCUE = 2800, WAVES = 2801, DEMOLITION = 2802, GOLD = 2803, ESCAPE = 2804;

constexpr Rgba ROSE{0xeb, 0x78, 0x6e, 255};
constexpr Rgba ROSE_LIGHT{0xff, 0xc8, 0xbe, 255};
constexpr Rgba SLOT{0x2a, 0x26, 0x33, 255};
constexpr Rgba BONE{0xee, 0xe6, 0xd2, 255};
constexpr Rgba GREEN{0x5c, 0xd6, 0x6a, 255};
constexpr Rgba GAS{0x8c, 0xd8, 0x4a, 255};
constexpr Rgba SKY{0x5a, 0x9c, 0xe8, 255};
constexpr Rgba VIAL{0xb6, 0x6c, 0xff, 255};
constexpr Rgba GLOW{0xea, 0xc8, 0xff, 255};

// A stroke of width `w` from one point to another.
void stroke(Canvas& c, int x0, int y0, int x1, int y1, int w, Rgba col) {
    // The longer axis sets the number of steps, so neighbouring dots are at most a pixel apart on
    // either axis. The added one keeps the division valid for a stroke of no length: from a point
    // to itself steps is 1.
    const int steps = std::max(std::abs(x1 - x0), std::abs(y1 - y0)) + 1;
    for (int i = 0; i <= steps; ++i) {
        const int x = x0 + (x1 - x0) * i / steps, y = y0 + (y1 - y0) * i / steps;
        c.ellipse(x, y, w / 2, w / 2, col);
    }
}
// The same stroke over a thicker dark one.
void outlined_stroke(Canvas& c, int x0, int y0, int x1, int y1, int w, Rgba col) {
    // Six more on the width is 3 more on the radius, the same rim that disc and block give: width
    // 7 draws radius 6 in dark, then radius 3 in colour. The dark pass has to come first or it
    // would cover the colour.
    stroke(c, x0, y0, x1, y1, w + 6, pal::OUTLINE);
    stroke(c, x0, y0, x1, y1, w, col);
}
void disc(Canvas& c, int cx, int cy, int r, Rgba col) {
    c.ellipse(cx, cy, r + 3, r + 3, pal::OUTLINE);
    c.ellipse(cx, cy, r, r, col);
}
void block(Canvas& c, int x, int y, int w, int h, Rgba col) {
    // The size passed in is that of the coloured part and the rim lies outside it, so a 48 square
    // placed at 8 covers 5 to 58.
    c.rect(x - 3, y - 3, w + 6, h + 6, pal::OUTLINE);
    c.rect(x, y, w, h, col);
}

void health_block(Canvas& c, bool full) {
    block(c, 8, 8, 48, 48, full ? ROSE : SLOT);
    if (full) {
        // Both bands stay inside the coloured square, on rows 8 to 17 and 46 to 55, and leave the
        // rim whole.
        c.rect(8, 8, 48, 10, ROSE_LIGHT);
        c.rect(8, 46, 48, 10, shade(ROSE, 11));
    } else {
        c.frame(11, 11, 42, 42, pal::STONE1);
        c.frame(12, 12, 40, 40, pal::STONE1);
    }
}

void key(Canvas& c) {
    disc(c, 20, 22, 13, pal::GOLD0);
    c.ellipse(20, 22, 5, 5, pal::OUTLINE);
    outlined_stroke(c, 30, 32, 54, 56, 8, pal::GOLD0);
    outlined_stroke(c, 44, 46, 36, 54, 6, pal::GOLD0);
    outlined_stroke(c, 51, 53, 45, 60, 6, pal::GOLD0);
    c.ellipse(16, 17, 3, 3, pal::GOLD1);
}

void floor_switch(Canvas& c) {
    block(c, 8, 42, 48, 14, pal::STONE2);
    outlined_stroke(c, 32, 46, 46, 16, 7, pal::IRON);
    disc(c, 46, 16, 9, pal::RED);
    c.ellipse(43, 13, 3, 3, ROSE_LIGHT);
}

void crowned_skull(Canvas& c) {
    disc(c, 32, 34, 20, BONE);
    // The jaw follows the skull's disc so that its dark rim, from row 45, crosses the disc and
    // parts the two.
    block(c, 22, 48, 20, 10, BONE);
    c.ellipse(24, 34, 6, 7, pal::OUTLINE);
    c.ellipse(40, 34, 6, 7, pal::OUTLINE);
    c.triangle(32, 41, 28, 47, 36, 47, pal::OUTLINE);
    c.rect(26, 51, 3, 7, pal::OUTLINE);
    c.rect(35, 51, 3, 7, pal::OUTLINE);
    c.triangle(14, 16, 20, 4, 26, 16, pal::GOLD0);
    c.triangle(26, 14, 32, 1, 38, 14, pal::GOLD0);
    c.triangle(38, 16, 44, 4, 50, 16, pal::GOLD0);
    c.rect(14, 12, 36, 6, pal::GOLD0);
}

void helmet(Canvas& c) {
    c.ellipse(32, 38, 26, 22, pal::OUTLINE);
    c.ellipse(32, 38, 23, 19, pal::GOLD0);
    // Transparent pixels over rows 38 to 59 cut the lower half off the dome. The brim starts on
    // row 38 as well, so it must be drawn after the cut.
    c.rect(3, 38, 58, 22, Rgba{0, 0, 0, 0});
    block(c, 4, 38, 56, 8, pal::GOLD0);
    c.rect(4, 44, 56, 2, shade(pal::GOLD0, 11));
    disc(c, 32, 27, 8, pal::FIRE2);
    c.ellipse(28, 22, 6, 4, pal::GOLD1);
}

void hourglass(Canvas& c) {
    block(c, 12, 4, 40, 8, pal::WOOD1);
    block(c, 12, 52, 40, 8, pal::WOOD1);
    c.triangle(14, 14, 50, 14, 32, 33, pal::OUTLINE);
    c.triangle(14, 50, 50, 50, 32, 31, pal::OUTLINE);
    // The dark cones above overlap at the waist, their tips on rows 33 and 31, while the blue ones
    // stop at 30 and 34, which keeps the neck dark.
    c.triangle(19, 15, 45, 15, 32, 30, SKY);
    c.triangle(19, 49, 45, 49, 32, 34, SKY);
    c.triangle(26, 49, 38, 49, 32, 40, pal::GOLD1);
    c.triangle(24, 17, 40, 17, 32, 24, pal::GOLD1);
}

void target(Canvas& c) {
    block(c, 8, 8, 48, 48, pal::WOOD1);
    c.rect(8, 30, 48, 4, pal::WOOD0);
    c.ellipse(32, 32, 18, 18, pal::RED);
    c.ellipse(32, 32, 12, 12, BONE);
    c.ellipse(32, 32, 6, 6, pal::RED);
}

void nuggets(Canvas& c) {
    disc(c, 22, 42, 13, pal::GOLD0);
    disc(c, 42, 44, 12, pal::GOLD0);
    disc(c, 32, 26, 13, pal::GOLD0);
    c.ellipse(28, 22, 5, 4, pal::FIRE2);
    c.ellipse(18, 38, 4, 3, pal::GOLD1);
    c.ellipse(39, 40, 4, 3, pal::GOLD1);
}

void escape(Canvas& c) {
    disc(c, 18, 36, 14, GAS);
    disc(c, 32, 26, 16, GAS);
    disc(c, 44, 38, 13, GAS);
    c.ellipse(28, 20, 6, 4, mix(GAS, BONE, 8));
    c.triangle(34, 22, 60, 36, 34, 50, pal::OUTLINE);
    c.rect(14, 30, 24, 12, pal::OUTLINE);
    // The light arrow repeats the dark one a few pixels smaller. Its shaft runs to 39 and its head
    // starts at 38, so no dark seam shows between them.
    c.triangle(38, 27, 55, 36, 38, 45, BONE);
    c.rect(18, 33, 22, 6, BONE);
}

void medal_cleared(Canvas& c) {
    c.triangle(20, 2, 30, 2, 26, 28, pal::OUTLINE);
    c.triangle(34, 2, 44, 2, 38, 28, pal::OUTLINE);
    c.triangle(22, 4, 28, 4, 26, 24, pal::RED);
    c.triangle(36, 4, 42, 4, 38, 24, pal::RED);
    // The disc hides the ribbons' lower ends: its rim starts at row 15 and they reach down to 28.
    disc(c, 32, 38, 20, pal::GOLD0);
    c.ellipse(32, 38, 15, 15, pal::GOLD1);
    outlined_stroke(c, 22, 38, 29, 46, 5, GREEN);
    outlined_stroke(c, 29, 46, 42, 30, 5, GREEN);
}

void medal_clock(Canvas& c) {
    disc(c, 32, 34, 25, SKY);
    c.ellipse(32, 34, 19, 19, BONE);
    block(c, 27, 2, 10, 6, SKY);
    stroke(c, 32, 34, 32, 20, 5, pal::OUTLINE);
    stroke(c, 32, 34, 42, 39, 5, pal::OUTLINE);
    c.ellipse(32, 34, 3, 3, pal::RED);
}

void sample(Canvas& c) {
    // The halo goes down first, because the flask and its stopper are then painted over it in full
    // colour.
    c.ellipse(32, 38, 28, 26, with_alpha(GLOW, 70));
    block(c, 25, 4, 14, 8, pal::WOOD1);
    block(c, 27, 12, 10, 12, BONE);
    disc(c, 32, 40, 17, BONE);
    c.ellipse(32, 42, 13, 12, VIAL);
    c.rect(29, 14, 6, 14, VIAL);
    c.ellipse(27, 38, 4, 3, GLOW);
    c.ellipse(37, 47, 2, 2, GLOW);
}

}  // namespace

bool paint_hud(Canvas& c, Picture pic, uint32_t index) {
    // Other kinds are refused before anything is drawn, so the canvas is left as it came.
    if (pic.kind != Kind::HudIcon) return false;
    switch (index) {
        case FULL_BLOCK:
        case EMPTY_BLOCK:
            health_block(c, index == FULL_BLOCK);
            break;
        case KEYS:
            key(c);
            break;
        case SWITCHES:
            floor_switch(c);
            break;
        case BOSS:
            crowned_skull(c);
            break;
        case RESCUE:
            helmet(c);
            break;
        case WAVES:
            hourglass(c);
            break;
        case DEMOLITION:
            target(c);
            break;
        case GOLD:
            nuggets(c);
            break;
        case ESCAPE:
            escape(c);
            break;
        case MEDAL_CLEARED:
            medal_cleared(c);
            break;
        case MEDAL_ON_TIME:
            medal_clock(c);
            break;
        default:
            // Any HudIcon index without a case of its own ends here, so the function returns true
            // for all of them.
            sample(c);
            break;
    }
    return true;
}

}  // namespace dunavrel_tools::atlas
