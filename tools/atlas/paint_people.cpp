// The miners: four races drawn in layers (back piece, body, outfit, face, hat), the skins that
// combine them, the lobby heroes and the miners' little companions (celebrations, tombstones).
#include "tools/atlas/paint.hpp"

namespace dunavrel_tools::atlas {
namespace {

struct Race {
    int head_r, body_w, body_h, leg_h;
    Rgba skin;
    bool pointed_ears, big_ears, beard;
};

// Human, dwarf, elf, goblin: told apart by height, width and head.
constexpr Race RACES_[4] = {
    {18, 34, 28, 20, {0xd9, 0xa0, 0x70, 255}, false, false, false},
    {19, 44, 24, 11, {0xe0, 0x98, 0x7c, 255}, false, false, true},
    {15, 26, 34, 24, {0xb8, 0xc4, 0xd8, 255}, true, false, false},
    {20, 32, 22, 13, {0x8f, 0xae, 0x5a, 255}, false, true, false},
};

constexpr Rgba OUTFITS[17] = {
    {0x3c, 0x64, 0xb4, 255}, {0xb4, 0x3c, 0x3c, 255}, {0x3c, 0x96, 0x5a, 255},
    {0xc8, 0x96, 0x32, 255}, {0x78, 0x46, 0xa0, 255}, {0x32, 0x8c, 0x96, 255},
    {0xa0, 0x5a, 0x32, 255}, {0x5a, 0x5a, 0x6e, 255}, {0xc8, 0x64, 0x8c, 255},
    {0x64, 0x8c, 0x3c, 255}, {0x28, 0x46, 0x78, 255}, {0xdc, 0xb4, 0x50, 255},
    {0x8c, 0x28, 0x3c, 255}, {0x46, 0xaa, 0xa0, 255}, {0xe0, 0xe0, 0xe0, 255},
    {0x2d, 0x2d, 0x37, 255}, {0xe6, 0x82, 0x28, 255},
};

void draw_layers(Canvas& c, const MinerLook& look, uint32_t facing, int step, int bob,
                 uint32_t layers) {
    const Race& r = RACES_[look.race % 4];
    const int w = c.width(), h = c.height();
    const int cx = w / 2, feet = h - 2;
    const int hip = feet - r.leg_h, shoulder = hip - r.body_h + bob;
    const int head_cy = shoulder - r.head_r + 3;
    const bool side = facing == 2, up = facing == 1;
    const Rgba skin = r.skin, boot = pal::WOOD0;
    const Rgba outfit_dark = shade(look.outfit, 11);
    if (layers & LAYER_BACK) {  // the pack with a rolled blanket
        const int bx = side ? cx - r.body_w / 2 - 6 : cx - r.body_w / 2 + 3;
        c.rect(bx, shoulder + 2, side ? 10 : r.body_w - 6, r.body_h - 4, pal::WOOD1);
        c.rect(bx, shoulder, side ? 10 : r.body_w - 6, 4, pal::WOOD2);
        if (up) c.rect(bx + 2, shoulder + 8, r.body_w - 10, 2, pal::WOOD0);
    }
    if (layers & LAYER_BODY) {
        const int lw = side ? 8 : r.body_w / 3;
        // Legs, the walking step moving them apart.
        c.rect(cx - lw - 1 - (side ? step : 0), hip, lw, r.leg_h - 3 + (side ? 0 : -step), skin);
        c.rect(cx + 1 + (side ? step : 0), hip, lw, r.leg_h - 3 + (side ? 0 : step), skin);
        c.rect(cx - r.body_w / 2, shoulder, r.body_w, r.body_h + 1, skin);
        const int arm_sw = side ? 0 : step;
        c.rect(cx - r.body_w / 2 - 7, shoulder + 2 + arm_sw, 7, r.body_h - 4, skin);
        c.rect(cx + r.body_w / 2, shoulder + 2 - arm_sw, 7, r.body_h - 4, skin);
        c.ellipse(cx + (side ? 3 : 0), head_cy, r.head_r, r.head_r, skin);
        if (r.pointed_ears && !up) {
            c.triangle(cx - r.head_r - 6, head_cy - 6, cx - r.head_r + 2, head_cy - 2,
                       cx - r.head_r + 2, head_cy + 4, skin);
            if (!side)
                c.triangle(cx + r.head_r + 6, head_cy - 6, cx + r.head_r - 2, head_cy - 2,
                           cx + r.head_r - 2, head_cy + 4, skin);
        }
        if (r.big_ears) {
            c.ellipse(cx - r.head_r - 2, head_cy, 6, 8, skin);
            if (!side) c.ellipse(cx + r.head_r + 2, head_cy, 6, 8, skin);
        }
        c.rect(cx - r.body_w / 2, shoulder, 2, r.body_h, shade(skin, 19));
    }
    if (layers & LAYER_OUTFIT) {
        const int lw = side ? 8 : r.body_w / 3;
        c.rect(cx - r.body_w / 2, shoulder + 3, r.body_w, r.body_h - 2, look.outfit);
        c.rect(cx - lw - 1 - (side ? step : 0), hip, lw, r.leg_h - 5 + (side ? 0 : -step),
               look.outfit);
        c.rect(cx + 1 + (side ? step : 0), hip, lw, r.leg_h - 5 + (side ? 0 : step), look.outfit);
        c.rect(cx - lw - 2 - (side ? step : 0), feet - 4 + (side ? 0 : -step), lw + 2, 4, boot);
        c.rect(cx + 1 + (side ? step : 0), feet - 4 + (side ? 0 : step), lw + 2, 4, boot);
        c.rect(cx - r.body_w / 2, hip - 2, r.body_w, 3, outfit_dark);  // belt
        c.rect(cx - 2, hip - 2, 4, 3, pal::GOLD0);
        if (!side && !up) {  // bib with straps
            c.rect(cx - r.body_w / 4, shoulder, 2, 6, outfit_dark);
            c.rect(cx + r.body_w / 4 - 2, shoulder, 2, 6, outfit_dark);
            c.rect(cx - 4, shoulder + 6, 8, 5, shade(look.outfit, 19));
        }
        c.rect(cx - r.body_w / 2, shoulder + 3, 2, r.body_h - 2, shade(look.outfit, 20));
    }
    if ((layers & LAYER_FACE) && !up) {
        const int ex = side ? cx + 11 : cx - 7, ey = head_cy + 1;
        const Rgba eye = pal::OUTLINE;
        const uint32_t mood = look.mood % 6;
        if (mood == 1 || mood == 5) {  // happy: closed arcs
            c.rect(ex - 1, ey, 3, 1, eye);
            if (!side) c.rect(ex + 12, ey, 3, 1, eye);
        } else {
            c.rect(ex, ey - 1, 3, mood == 4 ? 5 : 4, eye);
            if (!side) c.rect(ex + 12, ey - 1, 3, mood == 4 ? 5 : 4, eye);
            c.set(ex, ey - 1, Rgba{255, 255, 255, 255});
        }
        if (mood == 3) {
            c.line(ex - 2, ey - 4, ex + 2, ey - 2, eye);
            if (!side) c.line(ex + 16, ey - 4, ex + 12, ey - 2, eye);
        }
        const int mx = side ? cx + 9 : cx - 2, my = head_cy + 9;
        if (mood == 1 || mood == 5)
            c.rect(mx - 1, my, 6, 2, Rgba{0x8a, 0x30, 0x30, 255});
        else if (mood == 2)
            c.rect(mx, my + 1, 4, 1, eye);
        else if (mood == 4)
            c.ellipse(mx + 2, my + 1, 2, 2, eye);
        else
            c.rect(mx, my, 4, 1, eye);
        if (RACES_[look.race % 4].beard) {
            c.ellipse(cx + (side ? 5 : 0), head_cy + 12, r.head_r - 4, 8,
                      Rgba{0xa8, 0x5a, 0x28, 255});
            c.rect(mx, my, 4, 1, eye);
        }
    }
    if (layers & LAYER_HAT) {
        const int top = head_cy - r.head_r - 2;
        switch (look.hat_style % 4) {
            case 0: {  // helmet with its lamp
                const int hx = cx + (side ? 3 : 0), dome = head_cy - r.head_r / 2;
                c.ellipse(hx, dome, r.head_r + 1, r.head_r * 2 / 3, look.hat);
                c.rect(hx - r.head_r - 4, dome + 2, 2 * r.head_r + 8, 4, look.hat);
                c.rect(hx - r.head_r - 4, dome + 2, 2 * r.head_r + 8, 1, shade(look.hat, 21));
                c.rect(hx - r.head_r - 4, dome + 5, 2 * r.head_r + 8, 1, shade(look.hat, 11));
                c.rect(hx - r.head_r / 2, dome - r.head_r / 2, 3, r.head_r / 2,
                       shade(look.hat, 20));
                if (!up) {
                    c.ellipse(side ? cx + r.head_r : cx, dome - 3, 5, 5, pal::IRON);
                    c.ellipse(side ? cx + r.head_r : cx, dome - 3, 3, 3, pal::FIRE2);
                }
                break;
            }
            case 1:  // cap
                c.ellipse(cx + (side ? 3 : 0), head_cy - r.head_r / 2, r.head_r, r.head_r * 2 / 3,
                          look.hat);
                c.rect(side ? cx + 4 : cx - r.head_r + 2, head_cy - r.head_r / 2 + 2,
                       side ? r.head_r + 6 : 2 * r.head_r - 4, 3, shade(look.hat, 12));
                break;
            case 2:  // wide hat
                c.rect(cx - r.head_r - 7, head_cy - r.head_r / 2, 2 * r.head_r + 14, 4, look.hat);
                c.rect(cx - r.head_r + 3, top - 4, 2 * r.head_r - 6,
                       head_cy - r.head_r / 2 - top + 4, look.hat);
                c.rect(cx - r.head_r + 3, head_cy - r.head_r / 2 - 3, 2 * r.head_r - 6, 2,
                       pal::WOOD0);
                break;
            default:  // bandana
                c.ellipse(cx + (side ? 3 : 0), head_cy - r.head_r / 2, r.head_r, r.head_r / 2 + 1,
                          look.hat);
                c.rect(cx + r.head_r - 3, head_cy - r.head_r / 2, 7, 4, look.hat);
                c.rect(cx - r.head_r / 2, head_cy - r.head_r / 2 - 2, 2, 2,
                       Rgba{255, 255, 255, 255});
                break;
        }
    }
}

Rgba look_hat(uint32_t k) {
    constexpr Rgba HATS[6] = {{0xe8, 0xb8, 0x3a, 255}, {0xd8, 0x5a, 0x30, 255},
                              {0xe0, 0xe0, 0xd8, 255}, {0x4a, 0x8a, 0xd0, 255},
                              {0x5a, 0x3b, 0x24, 255}, {0x6a, 0xb0, 0x48, 255}};
    return HATS[k % 6];
}

void celebration(Canvas& c, uint32_t variant) {
    const uint32_t base = variant / 6, frame = variant % 6;
    MinerLook look;
    look.race = base % 4;
    look.outfit = OUTFITS[base * 3 % 17];
    look.mood = 5;
    Canvas m(c.width(), c.height());
    draw_miner(m, look, 0, LAYER_ALL);
    const int lift = frame < 3 ? static_cast<int>(frame) * 4 : static_cast<int>(6 - frame) * 4;
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) c.set(x, y - lift, m.get(x, y));
    for (int k = 0; k < 10; ++k) {
        const uint32_t q = hash3(variant, k, 41);
        const Rgba colours[] = {pal::GOLD1, pal::CYAN, pal::VIOLET, pal::FIRE1, pal::RED};
        c.rect(static_cast<int>(q % c.width()), static_cast<int>((q >> 8) % (c.height() / 2)), 2, 3,
               colours[(q >> 16) % 5]);
    }
}

}  // namespace

void draw_miner(Canvas& c, const MinerLook& look, uint32_t frame, uint32_t layers, int scale) {
    Canvas m(c.width() / scale, c.height() / scale);
    uint32_t facing = 0;
    int step = 0, bob = 0;
    if (frame < 60) {
        facing = frame / 20;
        const uint32_t ph = frame % 20;
        if (ph >= 4 && ph < 12)
            step = static_cast<int>((ph - 4) % 4 == 1 ? 2 : (ph - 4) % 4 == 3 ? -2 : 0);
        else if (ph < 4)
            bob = ph % 2;
        else
            bob = ph % 3 == 0 ? -2 : 0;
    }
    draw_layers(m, look, facing, step, bob, layers);
    m.outline();
    // Dying: the miner sinks and flattens over the last eight frames.
    const int squash = frame >= 60 ? static_cast<int>(frame - 60) : 0;
    const int mh = m.height();
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) {
            const int sy =
                squash == 0 ? y / scale : mh - 1 - (mh - 1 - y / scale) * (10 + squash * 3) / 10;
            if (sy < 0) continue;
            Rgba p = m.get(x / scale, sy);
            if (squash > 0 && p.a > 0) p.a = static_cast<uint8_t>(p.a * (12 - squash) / 12);
            if (p.a > 0) c.set(x, y, p);
        }
}

bool paint_people(Canvas& c, Picture pic, uint32_t index) {
    switch (pic.kind) {
        case Kind::MinerBody: {
            MinerLook look;
            look.outfit = Rgba{0xc8, 0xc8, 0xc8, 255};
            draw_miner(c, look, pic.variant, LAYER_ALL);
            return true;
        }
        case Kind::SkinMiner: {
            const uint32_t skin = pic.variant / SKIN_FRAMES, frame = pic.variant % SKIN_FRAMES;
            MinerLook look;
            look.race = skin % 4;
            look.outfit = OUTFITS[(skin / 4) % 17];
            look.hat_style = (skin * 3 + skin / 4) % 4;
            look.hat = look_hat(skin / 2 + skin % 3);
            draw_miner(c, look, frame, LAYER_ALL);
            return true;
        }
        case Kind::RaceBack:
        case Kind::RaceBody:
        case Kind::RaceOutfit:
        case Kind::RaceFace:
        case Kind::RaceHat:
        case Kind::RaceExtra: {
            MinerLook look;
            look.race = pic.variant / 1000;
            const uint32_t v = pic.variant % 1000;
            // The outfit layer is drawn light so that the player colour tints it.
            look.outfit = Rgba{0xe4, 0xe4, 0xe4, 255};
            uint32_t frame = 0, layer = LAYER_BODY;
            switch (pic.kind) {
                case Kind::RaceBack:
                    layer = LAYER_BACK;
                    frame = v == 1 ? 20 : v == 2 ? 40 : 0;
                    break;
                case Kind::RaceBody:
                    frame = v;
                    break;
                case Kind::RaceOutfit:
                    layer = LAYER_OUTFIT;
                    frame = v;
                    break;
                case Kind::RaceFace:
                    layer = LAYER_FACE;
                    look.mood = v / 2;
                    frame = v % 2 ? 40 : 0;
                    break;
                case Kind::RaceHat:
                    layer = LAYER_HAT;
                    frame = v == 1 ? 20 : v == 2 ? 40 : 0;
                    if (v == 3) look.hat_style = 2;
                    break;
                default:
                    layer = LAYER_ALL;
                    frame = v * 3;
                    break;
            }
            draw_miner(c, look, frame, layer);
            return true;
        }
        case Kind::Hero: {
            MinerLook look;
            look.race = pic.variant % 4;
            look.outfit = OUTFITS[(pic.variant * 5) % 17];
            look.hat_style = pic.variant / 4 % 4;
            look.hat = look_hat(pic.variant);
            look.mood = pic.variant % 3 == 0 ? 1 : 0;
            for (int y = 0; y < c.height(); ++y)
                c.rect(0, y, c.width(), 1,
                       with_alpha(mix(pal::STONE1, pal::STONE0, 16 * y / c.height()), 255));
            Canvas big(128, 192);
            draw_miner(big, look, (pic.variant % 3) * 20, LAYER_ALL, 2);
            const int ox = (c.width() - 128) / 2, oy = c.height() - 196;
            for (int y = 0; y < 192; ++y)
                for (int x = 0; x < 128; ++x) {
                    const Rgba p = big.get(x, y);
                    if (p.a > 0) c.set(ox + x, oy + y, p);
                }
            c.frame(0, 0, c.width(), c.height(), pal::BORDER);
            return true;
        }
        case Kind::Celebration:
            celebration(c, pic.variant);
            return true;
        case Kind::Balloon:
            c.ellipse(c.width() / 2, c.height() / 2 - 4, c.width() / 2 - 4, c.height() / 3,
                      pal::TEXT);
            c.triangle(c.width() / 2 - 6, c.height() / 2 + 10, c.width() / 2 + 4,
                       c.height() / 2 + 10, c.width() / 2 - 8, c.height() - 6, pal::TEXT);
            c.outline();
            return true;
        case Kind::Tombstone: {
            const int w = c.width(), h = c.height();
            c.rect(w / 2 - 14, h / 2 - 8, 28, h / 2, pal::STONE2);
            c.ellipse(w / 2, h / 2 - 8, 14, 12, pal::STONE2);
            c.rect(w / 2 - 1, h / 2 - 12, 3, 18, pal::STONE0);
            c.rect(w / 2 - 6, h / 2 - 6, 13, 3, pal::STONE0);
            c.rect(w / 2 - 18, h - 6, 36, 5, pal::STONE1);
            if (pic.variant > 0)
                c.ellipse(w / 2 + 10, h - 10, 4, 3,
                          pic.variant == 1   ? pal::RED
                          : pic.variant == 2 ? pal::GOLD0
                                             : pal::CYAN);
            c.bevel(3);
            c.outline();
            return true;
        }
        default:
            (void)index;
            return false;
    }
}

}  // namespace dunavrel_tools::atlas
