// The match setup's emblems: one per play mode on the mode cards and the rules page, the phone
// held as a game pad on the players section's button (also the options' Game section), and the
// options' Audio and Video sections. Drawn light on clear ground so that
// the screens' own tiles show behind them.
#include <algorithm>
#include <cmath>

#include "tools/atlas/paint.hpp"

namespace dunavrel_tools::atlas {
namespace {

constexpr uint32_t CLASSIC = 2483;
constexpr uint32_t DEATHMATCH = 2484;
constexpr uint32_t GOLD_RUSH = 2485;
constexpr uint32_t PAINT = 2486;
constexpr uint32_t ROYALE = 2487;
constexpr uint32_t TEAM = 2480;
constexpr uint32_t GALLERY = 2473;
constexpr uint32_t AUDIO = 2477;
constexpr uint32_t VIDEO = 2478;

// A stick of dynamite leaning right, its fuse lit.
void classic(Canvas& c, int w, int h) {
    const int cx = w / 2, cy = h / 2 + 4;
    for (int i = -14; i <= 14; ++i) {
        const int x = cx + i / 2, y = cy - i;
        c.rect(x - 8, y, 16, 2, i > 10 || i < -10 ? shade(pal::DYNAMITE, 11) : pal::DYNAMITE);
    }
    c.rect(cx - 9, cy - 2, 18, 4, pal::WOOD2);
    c.line(cx + 7, cy - 15, cx + 13, cy - 22, pal::STONE3);
    c.ellipse(cx + 14, cy - 24, 5, 5, pal::FIRE0);
    c.ellipse(cx + 14, cy - 24, 3, 3, pal::FIRE2);
    c.outline();
}

// A miner's skull over two crossed pickaxe handles.
void deathmatch(Canvas& c, int w, int h) {
    const int cx = w / 2, cy = h / 2;
    for (int i = -20; i <= 20; ++i) {
        c.rect(cx + i - 2, cy + i - 2 + 6, 4, 4, pal::WOOD1);
        c.rect(cx + i - 2, cy - i - 2 + 6, 4, 4, pal::WOOD1);
    }
    c.rect(cx - 24, cy - 14, 10, 5, pal::STONE3);
    c.rect(cx + 14, cy - 14, 10, 5, pal::STONE3);
    c.ellipse(cx, cy - 2, 15, 14, pal::TEXT);
    c.rect(cx - 9, cy + 8, 18, 8, pal::TEXT);
    c.ellipse(cx - 6, cy - 2, 4, 5, pal::OUTLINE);
    c.ellipse(cx + 6, cy - 2, 4, 5, pal::OUTLINE);
    c.triangle(cx, cy + 4, cx - 2, cy + 8, cx + 2, cy + 8, pal::OUTLINE);
    for (int x = -6; x <= 6; x += 4) c.rect(cx + x, cy + 11, 1, 5, pal::OUTLINE);
    c.outline();
}

// A heap of nuggets with a glint.
void gold_rush(Canvas& c, int w, int h) {
    const int cx = w / 2, cy = h / 2 + 6;
    c.ellipse(cx - 11, cy + 6, 11, 8, pal::GOLD0);
    c.ellipse(cx + 11, cy + 6, 11, 8, pal::GOLD0);
    c.ellipse(cx, cy - 6, 12, 10, pal::GOLD1);
    c.ellipse(cx - 4, cy - 9, 4, 3, pal::FIRE2);
    c.ellipse(cx - 14, cy + 4, 3, 2, pal::FIRE2);
    c.rect(cx + 14, cy - 20, 2, 8, pal::TEXT);
    c.rect(cx + 11, cy - 17, 8, 2, pal::TEXT);
    c.outline();
}

// A roller dripping paint over a splash.
void paint(Canvas& c, int w, int h) {
    const int cx = w / 2, cy = h / 2;
    const Rgba pink{0xf2, 0x6c, 0xb8, 255};
    c.ellipse(cx, cy + 14, 20, 8, pink);
    c.ellipse(cx - 14, cy + 18, 6, 4, pink);
    c.ellipse(cx + 16, cy + 10, 5, 4, pink);
    c.rect(cx - 18, cy - 20, 30, 12, pink);
    c.rect(cx - 18, cy - 20, 30, 3, shade(pink, 22));
    c.rect(cx + 12, cy - 16, 8, 3, pal::STONE3);
    c.rect(cx + 18, cy - 16, 3, 16, pal::STONE3);
    c.rect(cx - 2, cy - 2, 24, 4, pal::STONE3);
    c.rect(cx - 4, cy - 2, 5, 14, pal::WOOD1);
    c.outline();
}

// A crown inside the closing gas ring.
void royale(Canvas& c, int w, int h) {
    const int cx = w / 2, cy = h / 2;
    const Rgba gas{0x6c, 0xd0, 0x9a, 255};
    c.ellipse(cx, cy, 27, 27, gas);
    c.ellipse(cx, cy, 22, 22, Rgba{0, 0, 0, 0});
    c.rect(cx - 14, cy + 2, 28, 9, pal::GOLD0);
    c.triangle(cx - 14, cy + 3, cx - 14, cy - 12, cx - 5, cy + 3, pal::GOLD1);
    c.triangle(cx - 6, cy + 3, cx, cy - 15, cx + 6, cy + 3, pal::GOLD1);
    c.triangle(cx + 5, cy + 3, cx + 14, cy - 12, cx + 14, cy + 3, pal::GOLD1);
    c.ellipse(cx, cy + 6, 2, 2, pal::RED);
    c.outline();
}

// A miner's lamp hanging from its hook: the campaign down the mine.
void campaign(Canvas& c, int w, int h) {
    const int cx = w / 2, cy = h / 2 + 3;
    c.ellipse_blend(cx, cy + 2, 24, 24, with_alpha(pal::FIRE1, 60));
    c.rect(cx - 1, cy - 26, 3, 8, pal::STONE3);
    c.rect(cx - 10, cy - 18, 21, 5, pal::IRON);
    c.rect(cx - 9, cy - 13, 19, 22, with_alpha(pal::FIRE2, 230));
    c.ellipse(cx, cy - 2, 5, 7, pal::FIRE1);
    c.rect(cx - 11, cy - 13, 3, 22, pal::IRON);
    c.rect(cx + 9, cy - 13, 3, 22, pal::IRON);
    c.rect(cx - 12, cy + 9, 25, 5, pal::IRON);
    c.outline();
}

// Two miners' helmets side by side, their lamps lit: playing as a team.
void team(Canvas& c, int w, int h) {
    const int cy = h / 2 + 4;
    for (const int cx : {w / 2 - 11, w / 2 + 11}) {
        const Rgba shell = cx < w / 2 ? pal::GOLD0 : Rgba{0x5e, 0x9c, 0xe0, 255};
        c.ellipse(cx, cy, 13, 12, shell);
        c.rect(cx - 16, cy + 6, 32, 5, shade(shell, 24));
        c.rect(cx - 2, cy - 12, 4, 18, shade(shell, 14));
        c.ellipse(cx, cy - 3, 5, 5, pal::FIRE2);
        c.ellipse(cx, cy - 3, 3, 3, pal::TEXT);
    }
    c.outline();
}

// A crate under a pickaxe on a plain floor tile: the arena with no tricks.
void gallery(Canvas& c, int w, int h) {
    const int cx = w / 2, cy = h / 2 + 6;
    c.rect(cx - 20, cy + 10, 40, 6, pal::STONE1);
    c.rect(cx - 14, cy - 10, 28, 20, pal::WOOD1);
    c.rect(cx - 14, cy - 10, 28, 3, pal::WOOD2);
    c.rect(cx - 14, cy - 1, 28, 2, pal::WOOD2);
    c.rect(cx - 2, cy - 10, 4, 20, pal::WOOD2);
    for (int i = -16; i <= 6; ++i) c.rect(cx + i + 4, cy - 10 - i - 14, 3, 3, pal::WOOD0);
    c.triangle(cx - 12, cy - 18, cx + 2, cy - 30, cx + 4, cy - 24, pal::STONE3);
    c.outline();
}

// A loudspeaker with two sound arcs: the options' Audio section.
void audio(Canvas& c, int w, int h) {
    const int cx = w / 2 - 8, cy = h / 2;
    c.rect(cx - 12, cy - 7, 9, 14, pal::STONE3);
    c.triangle(cx - 4, cy - 7, cx + 8, cy - 18, cx + 8, cy + 18, pal::TEXT);
    c.triangle(cx - 4, cy - 7, cx + 8, cy + 18, cx - 4, cy + 7, pal::TEXT);
    for (const int r : {9, 17}) {
        for (int a = -60; a <= 60; a += 3) {
            const double t = a * 3.14159265 / 180.0;
            const int x = cx + 12 + static_cast<int>(r * std::cos(t));
            const int y = cy + static_cast<int>(r * std::sin(t));
            c.rect(x - 1, y - 1, 3, 3, pal::GOLD1);
        }
    }
    c.outline();
}

// A screen on its stand with a blast's star on it: the options' Video section.
void video(Canvas& c, int w, int h) {
    const int cx = w / 2, cy = h / 2 - 3;
    c.rect(cx - 22, cy - 16, 44, 30, pal::STONE3);
    c.rect(cx - 19, cy - 13, 38, 24, Rgba{0x2a, 0x3c, 0x5c, 255});
    c.triangle(cx - 10, cy - 1, cx + 10, cy - 1, cx, cy - 11, pal::FIRE1);
    c.triangle(cx - 10, cy - 4, cx + 10, cy - 4, cx, cy + 7, pal::FIRE1);
    c.ellipse(cx, cy - 2, 4, 4, pal::FIRE2);
    c.rect(cx - 3, cy + 14, 6, 6, pal::STONE3);
    c.rect(cx - 12, cy + 19, 24, 4, pal::TEXT);
    c.outline();
}

// A phone held upright, a cross of arrows and a button on its screen.
void phone_pad(Canvas& c, int w, int h) {
    const int cx = w / 2, cy = h / 2;
    const int pw = std::min(w, h) / 2, ph = std::min(w, h) * 3 / 4;
    c.rect(cx - pw / 2, cy - ph / 2, pw, ph, pal::STONE1);
    c.rect(cx - pw / 2 + 3, cy - ph / 2 + 5, pw - 6, ph - 12, Rgba{0x2a, 0x3c, 0x5c, 255});
    c.rect(cx - 3, cy + ph / 2 - 5, 6, 2, pal::STONE3);
    c.rect(cx - 9, cy - 3, 10, 4, pal::TEXT);
    c.rect(cx - 6, cy - 6, 4, 10, pal::TEXT);
    c.ellipse(cx + 7, cy - 1, 3, 3, pal::GOLD1);
    c.outline();
}

}  // namespace

bool paint_setup(Canvas& c, Picture pic, uint32_t index) {
    const int w = c.width(), h = c.height();
    if (pic.kind == Kind::PadIcon) {
        phone_pad(c, w, h);
        return true;
    }
    if (pic.kind != Kind::ModeIcon) return false;
    switch (index) {
        case CLASSIC:
            classic(c, w, h);
            break;
        case DEATHMATCH:
            deathmatch(c, w, h);
            break;
        case GOLD_RUSH:
            gold_rush(c, w, h);
            break;
        case PAINT:
            paint(c, w, h);
            break;
        case ROYALE:
            royale(c, w, h);
            break;
        case TEAM:
            team(c, w, h);
            break;
        case GALLERY:
            gallery(c, w, h);
            break;
        case AUDIO:
            audio(c, w, h);
            break;
        case VIDEO:
            video(c, w, h);
            break;
        default:
            campaign(c, w, h);
            break;
    }
    return true;
}

}  // namespace dunavrel_tools::atlas
