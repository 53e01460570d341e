// The miners' pictures: the race sheets layer by layer, the skins that combine the layers, the
// portraits, the lobby heroes, the celebrations and the tombstones.
#include "tools/atlas/looks.hpp"
#include "tools/atlas/paint.hpp"

namespace dunavrel_tools::atlas {
namespace {

constexpr Rgba WHITE{0xff, 0xff, 0xff, 255};

MinerLook skin_look(uint32_t skin) {
    const SkinLook& s = SKIN_LOOKS[skin % SKIN_LOOKS.size()];
    MinerLook look;
    look.race = s.race;
    look.outfit = OUTFITS[s.outfit];
    look.hat_style = s.hat_style;
    look.hat = HATS[s.hat];
    return look;
}

// A race sheet wears its race's helmet and a light outfit that the player colour tints.
MinerLook race_look(uint32_t race) {
    MinerLook look;
    look.race = race % 4;
    look.outfit = Rgba{0xe4, 0xe4, 0xe4, 255};
    look.hat = RACE_SHAPES[look.race].hat;
    return look;
}

// Head and shoulders facing the viewer, the head in the upper half, cut off at the hips.
void portrait(Canvas& c, const MinerLook& look) {
    constexpr int FIGURE_H = 96;
    Canvas m(64, FIGURE_H);
    draw_miner(m, look, 0, LAYER_ALL);
    const RaceShape& r = RACE_SHAPES[look.race % 4];
    const int head_cy = miner_head_top(look.race, FIGURE_H) + r.head_ry;
    const int top = head_cy - c.height() * 7 / 16, cut = FIGURE_H - 2 - r.leg_h + 2;
    const int left = (64 - c.width()) / 2;
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x) {
            if (top + y > cut) continue;
            const Rgba p = m.get(left + x, top + y);
            if (p.a > 0) c.set(x, y, p);
        }
}

void heart(Canvas& c, int x, int y, int s, Rgba col) {
    c.ellipse(x - s / 2, y, s / 2, s / 2, col);
    c.ellipse(x + s / 2, y, s / 2, s / 2, col);
    c.triangle(x - s, y + 1, x + s, y + 1, x, y + s + 2, col);
    c.set(x - s / 2, y - 1, WHITE);
}

void star(Canvas& c, int x, int y, int s, Rgba col) {
    c.rect(x - s, y, 2 * s + 1, 1, col);
    c.rect(x, y - s, 1, 2 * s + 1, col);
    c.rect(x - s / 2, y - s / 2, s + 1, s + 1, col);
    c.set(x, y, WHITE);
}

// The six celebrations a winner may wear, six frames each, drawn around the winner's figure:
// hearts, stars, gold nuggets, fireworks, crystals and a trail of sparks.
void celebration(Canvas& c, uint32_t variant) {
    const uint32_t kind = variant / 6, frame = variant % 6;
    const int w = c.width(), h = c.height();
    for (int k = 0; k < 6; ++k) {
        const uint32_t q = hash3(kind, k, 41);
        const int phase = static_cast<int>((frame + k) % 6);
        // Left and right of the winner's figure, which stands in the middle of the picture.
        const int x = k % 2 == 0 ? 3 + static_cast<int>(q % 11) : w - 14 + static_cast<int>(q % 11);
        const int rise = h - 10 - phase * (h - 16) / 6;
        switch (kind) {
            case 0:
                heart(c, x, rise, 4 - phase / 3, k % 2 ? pal::RED : Rgba{0xe8, 0x6a, 0x9a, 255});
                break;
            case 1:
                star(c, x, rise, phase < 3 ? phase + 1 : 6 - phase, pal::GOLD1);
                break;
            case 2: {
                const int bounce = std::abs(3 - phase) * 3;
                c.ellipse(x, h - 8 - bounce - (k % 3) * 8, 3, 2, pal::GOLD0);
                c.set(x - 1, h - 9 - bounce - (k % 3) * 8, pal::GOLD1);
                break;
            }
            case 3: {  // three rockets in turn: each rises, bursts into a ring of sparks, falls
                if (k >= 3) break;
                constexpr int DX[12] = {8, 7, 4, 0, -4, -7, -8, -7, -4, 0, 4, 7};
                constexpr int DY[12] = {0, 4, 7, 8, 7, 4, 0, -4, -7, -8, -7, -4};
                // Over the shoulders and above the hat.
                const int cx = k == 0 ? 11 : k == 1 ? w - 11 : w / 2, cy = k == 2 ? 7 : 20;
                const int f = static_cast<int>((frame + 2 * k) % 6);
                const Rgba col = k == 0   ? pal::FIRE1
                                 : k == 1 ? pal::CYAN
                                          : Rgba{0xf0, 0x70, 0xc8, 255};
                if (f == 0 && k == 2) break;  // the middle one bursts from nowhere, over the hat
                if (f == 0) {                 // the rocket and its trail
                    c.rect(cx, cy + 6, 2, 3, WHITE);
                    c.rect(cx, cy + 9, 2, 4, pal::FIRE2);
                    c.rect(cx, cy + 13, 2, 4, pal::FIRE0);
                    break;
                }
                if (f == 1) c.ellipse_blend(cx, cy, 9, 9, with_alpha(col, 120));
                const int reach = (k == 2 ? 1 + f * 2 : 2 + f * 3), fall = f >= 3 ? (f - 2) * 3 : 0;
                for (int d = 0; d < 12; ++d) {
                    const int x1 = cx + DX[d] * reach / 8, y1 = cy + DY[d] * reach / 8 + fall;
                    const int x0 = cx + DX[d] * (reach - 4) / 8,
                              y0 = cy + DY[d] * (reach - 4) / 8 + fall;
                    const Rgba tint = f >= 4 ? shade(col, 11) : col;
                    if (f <= 3) c.line(x0, y0, x1, y1, tint);
                    c.rect(x1, y1, 2, 2, f >= 5 ? shade(col, 9) : tint);
                    if (f <= 2) c.set(x1, y1, WHITE);
                }
                break;
            }
            case 4:  // crystals that grow out of the ground and shatter
                if (phase < 4) {
                    draw_crystal(c, x, h - 4 - (k % 3) * 10, 10 + 2 * phase,
                                 k % 2 ? pal::CYAN : pal::VIOLET);
                } else {
                    for (int d = 0; d < 4; ++d)
                        c.rect(x - 6 + d * 4, h - 14 - (k % 3) * 10 - (phase - 3) * 3 + (d & 1) * 3,
                               2, 2, k % 2 ? pal::CYAN : pal::VIOLET);
                }
                break;
            default:  // sparks that circle up like a trail
                star(c, x, rise, phase < 3 ? 3 : 2, k % 2 ? pal::FIRE1 : pal::GOLD1);
                c.rect(x, rise + 4, 2, 3, pal::FIRE0);
                c.rect(x, rise + 7, 2, 2, shade(pal::FIRE0, 10));
                break;
        }
    }
    c.outline();
}

// A lobby hero: eight idle frames, then six cheering ones, at twice the pixel size.
void hero(Canvas& c, uint32_t variant) {
    const uint32_t race = variant / 14, k = variant % 14;
    MinerLook look = race_look(race);
    look.outfit = OUTFITS[CREW_OUTFITS[look.race]];
    uint32_t frame = k;
    if (k >= 8) {
        frame = 54 + (k - 8);
        look.mood = 5;
        look.hat_raised = true;
    }
    Canvas big(128, 192);
    draw_miner(big, look, frame, LAYER_ALL, 2);
    const int ox = (c.width() - 128) / 2, oy = c.height() - 194;
    for (int y = 0; y < 192; ++y)
        for (int x = 0; x < 128; ++x) {
            const Rgba p = big.get(x, y);
            if (p.a > 0) c.set(ox + x, oy + y, p);
        }
}

}  // namespace

bool paint_people(Canvas& c, Picture pic, uint32_t index) {
    switch (pic.kind) {
        case Kind::MinerBody: {
            MinerLook look;
            look.outfit = Rgba{0xc8, 0xc8, 0xc8, 255};
            draw_miner(c, look, pic.variant, LAYER_ALL);
            return true;
        }
        case Kind::SkinMiner:
            draw_miner(c, skin_look(pic.variant / SKIN_FRAMES), pic.variant % SKIN_FRAMES,
                       LAYER_ALL);
            return true;
        case Kind::SkinPortrait: {
            // The living faces of the skins, then their hurt faces.
            MinerLook look = skin_look(pic.variant % SKIN_SHEETS);
            look.mood = pic.variant < SKIN_SHEETS ? 0 : 3;
            portrait(c, look);
            return true;
        }
        case Kind::HurtPortrait: {
            // The colour portraits' faces, knocked out.
            MinerLook look = skin_look(pic.variant);
            look.mood = 3;
            portrait(c, look);
            return true;
        }
        case Kind::RaceBack:
        case Kind::RaceBody:
        case Kind::RaceOutfit:
        case Kind::RaceFace:
        case Kind::RaceHat:
        case Kind::RaceExtra: {
            MinerLook look = race_look(pic.variant / 1000);
            const uint32_t v = pic.variant % 1000;
            // The facings of the single pictures: down, up, sideways.
            constexpr uint32_t FACING_FRAME[3] = {0, 16, 32};
            uint32_t frame = 0, layer = LAYER_BODY;
            switch (pic.kind) {
                case Kind::RaceBack:
                    layer = LAYER_BACK;
                    frame = FACING_FRAME[v % 3];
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
                    frame = v % 2 ? FACING_FRAME[2] : 0;
                    break;
                case Kind::RaceHat:
                    layer = LAYER_HAT;
                    frame = FACING_FRAME[v % 3];
                    look.hat_raised = v == 3;
                    break;
                default:  // the card portraits, one per mood, untinted: the crew's own outfit
                    look.outfit = OUTFITS[CREW_OUTFITS[look.race]];
                    look.mood = v;
                    portrait(c, look);
                    return true;
            }
            draw_miner(c, look, frame, layer);
            return true;
        }
        case Kind::Hero:
            hero(c, pic.variant);
            return true;
        case Kind::Celebration:
            celebration(c, pic.variant);
            return true;
        default:
            (void)index;
            return false;
    }
}

}  // namespace dunavrel_tools::atlas
