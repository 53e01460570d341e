// The campaign run page's pictures: the padlock of a closed node and the crew's card portraits,
// each race's face filling its square so that it reads at 13 to 16 pixels.
#include <algorithm>

#include "tools/atlas/looks.hpp"
#include "tools/atlas/paint.hpp"

namespace dunavrel_tools::atlas {
namespace {

constexpr uint32_t CLOSED_NODE_LOCK = 2735;
// The first card portrait of the first race's block; the block of race r starts r strides on.
constexpr uint32_t CARD_PORTRAIT_OFFSET = 155;
constexpr uint32_t CARD_PORTRAITS = 6;

constexpr Rgba STEEL{0xb4, 0xb8, 0xc8, 255};
constexpr Rgba STEEL_DARK{0x6a, 0x6e, 0x80, 255};
constexpr Rgba GLINT{0xff, 0xff, 0xff, 255};

// A squat padlock, thick enough to read at 8 pixels: a steel shackle over a gold body with a
// dark keyhole, all outlined.
void closed_lock(Canvas& c) {
    const int s = std::min(c.width(), c.height());
    const int ox = (c.width() - s) / 2, oy = (c.height() - s) / 2;
    const auto at = [&](int v) { return v * s / 64; };
    // The shackle: an outlined ring, its lower half hidden by the body.
    c.ellipse(ox + at(32), oy + at(26), at(18), at(18), pal::OUTLINE);
    c.ellipse(ox + at(32), oy + at(26), at(14), at(14), STEEL);
    c.ellipse(ox + at(32), oy + at(26), at(8), at(8), Rgba{0, 0, 0, 0});
    c.ellipse(ox + at(30), oy + at(14), at(3), at(2), GLINT);
    // The body.
    c.rect(ox + at(8), oy + at(26), at(48), at(34), pal::OUTLINE);
    c.rect(ox + at(12), oy + at(30), at(40), at(26), pal::GOLD0);
    c.rect(ox + at(12), oy + at(30), at(40), at(6), pal::GOLD1);
    c.rect(ox + at(12), oy + at(50), at(40), at(6), shade(pal::GOLD0, 11));
    // The keyhole.
    c.ellipse(ox + at(32), oy + at(40), at(5), at(5), pal::OUTLINE);
    c.rect(ox + at(30), oy + at(42), at(5), at(9), pal::OUTLINE);
    c.rect(ox + at(14), oy + at(32), at(3), at(3), STEEL_DARK);
}

// The miner of `look` drawn twice as fine, then the square around the head (hat included)
// scaled to fill the canvas.
void face_portrait(Canvas& c, const MinerLook& look) {
    constexpr int SCALE = 2, FIGURE_W = 64, FIGURE_H = 96;
    Canvas m(FIGURE_W * SCALE, FIGURE_H * SCALE);
    draw_miner(m, look, 0, LAYER_ALL, SCALE);
    const RaceShape& r = RACE_SHAPES[look.race % 4];
    const int head_cy = (miner_head_top(look.race, FIGURE_H) + r.head_ry) * SCALE;
    // Wide enough for the goblin's ears and the dwarf's beard, high enough for the helmet.
    const int side = (r.head_rx * 2 + 14) * SCALE;
    const int x0 = FIGURE_W * SCALE / 2 - side / 2;
    const int y0 = head_cy - side * 9 / 16;
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) {
            const Rgba p = m.get(x0 + x * side / c.width(), y0 + y * side / c.height());
            if (p.a > 0) c.set(x, y, p);
        }
}

}  // namespace

bool paint_run_page(Canvas& c, Picture pic, uint32_t index) {
    if (index == CLOSED_NODE_LOCK) {
        closed_lock(c);
        return true;
    }
    if (pic.kind != Kind::RaceExtra || index < RACE_FIRST) return false;
    const uint32_t race = (index - RACE_FIRST) / RACE_STRIDE;
    const uint32_t off = (index - RACE_FIRST) % RACE_STRIDE;
    if (race >= RACES || off < CARD_PORTRAIT_OFFSET || off >= CARD_PORTRAIT_OFFSET + CARD_PORTRAITS)
        return false;
    MinerLook look;
    look.race = race;
    look.outfit = OUTFITS[CREW_OUTFITS[race]];
    look.hat = RACE_SHAPES[race].hat;
    look.mood = off - CARD_PORTRAIT_OFFSET;
    face_portrait(c, look);
    return true;
}

}  // namespace dunavrel_tools::atlas
