// The campaign's creatures and bosses: bodies built from a few shapes per species, animated by
// frame, drawn at twice the density on the enemy pages.
#include "tools/atlas/paint.hpp"

namespace dunavrel_tools::atlas {
namespace {

// Each entry is a palette plus the shape number that creature() switches on. The accent lands on a
// different part per shape: the pupils of beetle, bat and golem, the mole's snout, a glint on the
// slime, the rat's tail and ear.
struct Species {
    Rgba body, belly, accent;
    int shape;  // 0 beetle, 1 mole, 2 bat, 3 slime, 4 crystal golem, 5 rat
};

// Row i holds shape i, and boss() relies on that when it looks up a row by shape number. Enemy
// pages go through the rows in this order too, so moving one changes both.
constexpr Species SPECIES[6] = {
    {{0x5a, 0x4a, 0x7a, 255}, {0x8a, 0x7a, 0xa8, 255}, {0xc4, 0x5a, 0xd8, 255}, 0},
    {{0x7a, 0x5a, 0x48, 255}, {0xc8, 0xa0, 0x88, 255}, {0xe0, 0x90, 0x90, 255}, 1},
    {{0x4a, 0x44, 0x58, 255}, {0x7a, 0x70, 0x88, 255}, {0xff, 0xb0, 0x2e, 255}, 2},
    {{0x5a, 0xa0, 0x5a, 255}, {0x98, 0xd0, 0x80, 255}, {0xe8, 0xf0, 0xa0, 255}, 3},
    {{0x56, 0x7a, 0x92, 255}, {0x7a, 0xa8, 0xb8, 255}, {0x4f, 0xd6, 0xe8, 255}, 4},
    {{0x78, 0x70, 0x68, 255}, {0xb0, 0xa8, 0x98, 255}, {0xe8, 0x9a, 0xa0, 255}, 5},
};

// Here gap is the distance from the middle to each eye, not between the two. The pupils sit one
// pixel to the right of the whites, so the creature looks right.
void eyes(Canvas& c, int x, int y, int gap, int r, Rgba glow) {
    c.ellipse(x - gap, y, r, r, Rgba{0xf3, 0xea, 0xd8, 255});
    c.ellipse(x + gap, y, r, r, Rgba{0xf3, 0xea, 0xd8, 255});
    c.ellipse(x - gap + 1, y, r / 2, r / 2, glow);
    c.ellipse(x + gap + 1, y, r / 2, r / 2, glow);
}

// Everything is measured up from a ground line, base, and scaled by s, the shorter side times
// size_pct. A 64 by 64 canvas at 86 gives s = 55 and base = 59. Within each case later shapes
// cover earlier ones, so the order of the calls is the depth order.
void creature(Canvas& c, const Species& sp, uint32_t frame, int size_pct) {
    const int w = c.width(), h = c.height();
    const int cx = w / 2, s = std::min(w, h) * size_pct / 100;
    // Over four frames the bob runs 0, 2, 0, -2, and a positive value moves a part down, so an
    // eight-frame run plays the cycle twice.
    const int bob = static_cast<int>(frame % 4 == 1 ? 2 : frame % 4 == 3 ? -2 : 0);
    const int base = h - h / 12;
    switch (sp.shape) {
        case 0: {  // beetle: shell and legs
            for (int k = -1; k <= 1; ++k) {
                // Three pairs of legs. The bob has opposite signs on the left and right feet, so
                // at 2 both feet of a pair draw in and at -2 they spread.
                const int lx = cx + k * s / 4, ly = base - s / 6;
                c.line(lx, ly, lx - s / 4 + bob, base, pal::OUTLINE);
                c.line(lx, ly, lx + s / 4 - bob, base, pal::OUTLINE);
            }
            // Drawn after the legs to hide where they join. Its centre is as high above base as
            // its vertical radius, so the shell rests on the ground line.
            c.ellipse(cx, base - s / 3, s / 2, s / 3, sp.body);
            c.line(cx, base - s * 2 / 3, cx, base - s / 10, shade(sp.body, 10));
            c.ellipse(cx - s / 5, base - s / 2, s / 8, s / 14, sp.belly);
            // Only the head bobs while the shell stays still. The eyes carry the same bob, or they
            // would slide about on the head.
            c.ellipse(cx + s / 2 - s / 10, base - s / 3 + bob, s / 5, s / 6, shade(sp.body, 12));
            eyes(c, cx + s / 2 - s / 12, base - s / 3 - s / 16 + bob, s / 14, s / 20 + 1,
                 sp.accent);
            break;
        }
        case 1: {  // mole: round body, claws, snout
            c.ellipse(cx, base - s / 3 + bob, s / 2, s / 3 + 2, sp.body);
            c.ellipse(cx, base - s / 4 + bob, s / 3, s / 5, sp.belly);
            c.ellipse(cx, base - s / 2 + bob, s / 8, s / 10, sp.accent);
            // The paws leave out the bob, so they stay planted while the body moves above them.
            c.ellipse(cx - s / 2, base - s / 8, s / 7, s / 10, sp.belly);
            c.ellipse(cx + s / 2, base - s / 8, s / 7, s / 10, sp.belly);
            eyes(c, cx, base - s / 2 - s / 8 + bob, s / 6, s / 24 + 1, pal::OUTLINE);
            break;
        }
        case 2: {  // bat: wings up and down with the frame
            // Only the outer wing tips take this offset: with s = 55 they are 13 pixels up on even
            // frames and 6 down on odd ones. The bat ignores bob, so its body hangs still between
            // beats.
            const int wing = (frame % 2 == 0) ? -s / 4 : s / 8;
            c.triangle(cx - s / 2 - s / 6, base - s / 2 + wing, cx - s / 8, base - s / 2,
                       cx - s / 6, base - s / 4, sp.body);
            c.triangle(cx + s / 2 + s / 6, base - s / 2 + wing, cx + s / 8, base - s / 2,
                       cx + s / 6, base - s / 4, sp.body);
            c.ellipse(cx, base - s / 2, s / 6, s / 5, sp.belly);
            c.triangle(cx - s / 8, base - s / 2 - s / 6, cx - s / 16, base - s / 2 - s / 3, cx,
                       base - s / 2 - s / 6, sp.body);
            c.triangle(cx + s / 8, base - s / 2 - s / 6, cx + s / 16, base - s / 2 - s / 3, cx,
                       base - s / 2 - s / 6, sp.body);
            eyes(c, cx, base - s / 2 - s / 12, s / 14, s / 24 + 1, sp.accent);
            break;
        }
        case 3: {  // slime
            // The product is taken before the division, so s = 55 gives 0, 1, 2, 4 and then drops
            // back to 0. The body widens by this amount and flattens by the same.
            const int squash = static_cast<int>(frame % 4) * s / 40;
            c.ellipse(cx, base - s / 4 + squash / 2, s / 2 + squash, s / 4 + s / 8 - squash,
                      sp.body);
            c.ellipse(cx - s / 6, base - s / 3, s / 10, s / 14, sp.belly);
            c.set(cx - s / 5, base - s / 3 - 1, sp.accent);
            eyes(c, cx, base - s / 4, s / 7, s / 16 + 1, pal::OUTLINE);
            break;
        }
        case 4: {  // crystal golem
            // Torso, arms, crystals and eyes share the bob, while the two legs below stay on the
            // ground line.
            c.rect(cx - s / 4, base - s * 2 / 3 + bob, s / 2, s / 2, sp.body);
            c.rect(cx - s / 4 - s / 8, base - s / 2 + bob, s / 8, s / 3, sp.belly);
            c.rect(cx + s / 4, base - s / 2 + bob, s / 8, s / 3, sp.belly);
            c.rect(cx - s / 5, base - s / 6, s / 8, s / 6, sp.body);
            c.rect(cx + s / 5 - s / 8, base - s / 6, s / 8, s / 6, sp.body);
            draw_crystal(c, cx - s / 8, base - s * 2 / 3 + bob, s / 3, sp.accent);
            // This crystal is violet for any species, unlike its neighbour, which follows the
            // accent.
            draw_crystal(c, cx + s / 8, base - s * 2 / 3 + bob, s / 4, pal::VIOLET);
            eyes(c, cx, base - s / 2 + bob, s / 10, s / 24 + 1, sp.accent);
            break;
        }
        // Shape 5, and any number without a case of its own. Its body keeps still; the tail tip
        // bobs and the two paws shift in opposite directions.
        default: {  // rat
            c.line(cx - s / 3, base - s / 8, cx - s / 2 - s / 6, base - s / 4 + bob, sp.accent);
            c.ellipse(cx, base - s / 5, s / 3, s / 6, sp.body);
            c.ellipse(cx + s / 3, base - s / 4, s / 6, s / 8, sp.body);
            c.ellipse(cx + s / 4, base - s / 3 - s / 16, s / 14, s / 12, sp.accent);
            c.rect(cx + s / 3 + s / 12, base - s / 4 - 1, 2, 2, pal::OUTLINE);
            c.rect(cx - s / 6 + bob, base - s / 16, s / 12, s / 16, sp.belly);
            c.rect(cx + s / 8 - bob, base - s / 16, s / 12, s / 16, sp.belly);
            break;
        }
    }
    // The outline comes last so that the bevel is worked out before the outer line exists.
    c.bevel(2);
    c.outline();
}

// Each boss page has its own look; the frames animate and the larger pictures are portraits.
void boss(Canvas& c, uint32_t index, uint32_t page) {
    // Pages 22 to 31 become 0 to 9, and 32 or above share 10. The page must be at least 22,
    // because the subtraction is unsigned and b indexes the tables below unchecked.
    const uint32_t b = page >= 32 ? 10 : page - 22;
    static constexpr int SHAPE[11] = {4, 2, 4, 1, 0, 4, 1, 3, 5, 3, 2};
    static constexpr Rgba TINT[11] = {
        {0x8a, 0x6a, 0x50, 255}, {0xc0, 0x44, 0x30, 255}, {0x50, 0x90, 0xb0, 255},
        {0x70, 0x60, 0x50, 255}, {0xb0, 0x8a, 0x48, 255}, {0x48, 0x48, 0x58, 255},
        {0x8a, 0x70, 0x60, 255}, {0xd0, 0x60, 0x30, 255}, {0x50, 0x6a, 0x70, 255},
        {0xa0, 0x40, 0x60, 255}, {0x5a, 0x40, 0x70, 255}};
    // A copy, so the shared table stays as it is. Body and belly are replaced next, while the
    // accent and the shape still come from the species.
    Species sp = SPECIES[SHAPE[b]];
    sp.body = TINT[b];
    sp.belly = mix(TINT[b], pal::TEXT, 6);
    // This branch never reads index, so every frame of these two pages gets the same picture.
    if (b == 0 || b == 5) {  // drilling machine and steam engine: iron and rivets
        const int w = c.width(), h = c.height();
        c.rect(w / 6, h / 3, w * 2 / 3, h / 2, TINT[b]);
        c.rect(w / 6, h / 3, w * 2 / 3, 6, shade(TINT[b], 21));
        for (int x = w / 6 + 6; x < w * 5 / 6; x += 12) c.rect(x, h / 3 + 10, 3, 3, pal::STONE3);
        // The drill's tip is at 7/12 of the height, halfway down a hull that runs from 1/3 to 5/6.
        // The chimney ends at 1/3, where the hull begins.
        if (b == 0)
            c.triangle(w * 5 / 6, h / 3 + 6, w * 5 / 6, h * 5 / 6 - 6, w - 4, h * 7 / 12,
                       pal::STONE3);
        else
            c.rect(w / 4, h / 6, w / 8, h / 6, pal::STONE0);
        c.ellipse(w / 3, h * 5 / 6, h / 10, h / 10, pal::STONE0);
        c.ellipse(w * 2 / 3, h * 5 / 6, h / 10, h / 10, pal::STONE0);
        // The floor of 3 keeps the pupils, drawn at half the radius in whole numbers, at least 1
        // on small canvases.
        eyes(c, w / 2, h / 2, w / 10, std::max(3, w / 30), pal::FIRE1);
        c.outline();
        return;
    }
    creature(c, sp, index % 8, 92);
}

}  // namespace

// Returns true once the canvas is painted and false for a kind not handled here. For both kinds a
// dedicated painter is asked first, and the generic shapes serve only when it declines.
bool paint_creatures(Canvas& c, Picture pic, uint32_t index) {
    if (pic.kind == Kind::Enemy) {
        if (paint_cast(c, index)) return true;
        // Eight frames to a species: index 19 is species 2, the bat, at frame 3.
        creature(c, SPECIES[(index / 8) % 6], index % 8, 86);
        return true;
    }
    if (pic.kind == Kind::Boss) {
        if (paint_bosses(c, index)) return true;
        boss(c, index, pic.variant);
        return true;
    }
    return false;
}

}  // namespace dunavrel_tools::atlas
