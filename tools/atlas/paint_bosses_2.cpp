// The second group of bosses drawn as their own creatures: the Cupim-Rei, Maria-Fumaça, Mão do
// Poço, Salamandra and Bagre, every frame the game names of them, and the four pulsing arrows
// the warning tiles, the well's cage arrow and the campaign map's cursor share. Each picture
// stands on the bottom middle of its canvas, where the game anchors it.
#include <cmath>

#include "tools/atlas/boss_art.hpp"
#include "tools/atlas/boss_brush.hpp"
#include "tools/atlas/paint.hpp"

namespace dunavrel_tools::atlas {
namespace {

using namespace brush;

constexpr float PI = 3.14159265f;

// ---- The Cupim-Rei ----------------------------------------------------------------------------
constexpr Rgba CHITIN{0xb0, 0x70, 0x38, 255}, CHITIN_DARK{0x6e, 0x42, 0x22, 255};
constexpr Rgba CROWN{0xe8, 0xc0, 0x50, 255}, DIRT{0x7a, 0x58, 0x3a, 255};
constexpr Rgba DIRT_LIGHT{0xa4, 0x80, 0x58, 255};

// The king standing: `view` 0 from behind, 1 from the front, 2 from the side facing right; `step`
// moves its legs, `jaw` opens its mandibles, `sink` hides its lower part in the floor.
void king(Canvas& c, int view, int step, int jaw, int sink = 0) {
    const int w = c.width(), h = c.height(), cx = w / 2, base = h - 6 + sink;
    const int lean = view == 2 ? 10 : 0;
    for (int i = 0; i < 3; ++i) {  // legs, three a side
        constexpr int SWINGS[] = {-5, 0, 5, 2};
        const int swing = SWINGS[(step + i) % 4];
        const int y = base - 30 - i * 16;
        thick_line(c, cx - 30, y, cx - 52, y + 20 + swing, 3, CHITIN_DARK);
        thick_line(c, cx + 30, y, cx + 52, y + 20 - swing, 3, CHITIN_DARK);
    }
    c.ellipse(cx - lean, base - 44, 38, 34, CHITIN);  // abdomen
    for (int k = 0; k < 3; ++k) c.rect(cx - 34 - lean, base - 66 + k * 14, 68, 3, CHITIN_DARK);
    const int hx = cx + lean * 3, hy = base - 88;
    if (view != 0) {
        c.ellipse(hx, hy, 28, 22, CHITIN);  // head
        const int open = 6 + jaw * 6;
        thick_line(c, hx - 10, hy + 14, hx - open - 6, hy + 32, 4, CHITIN_DARK);
        thick_line(c, hx + 10, hy + 14, hx + open + 6, hy + 32, 4, CHITIN_DARK);
        eye(c, hx - 11, hy - 2, 5, pal::FIRE1);
        if (view == 1) eye(c, hx + 11, hy - 2, 5, pal::FIRE1);
    } else {
        c.ellipse(hx, hy, 28, 20, CHITIN_DARK);
    }
    for (int k = -2; k <= 2; ++k)  // the crown
        c.triangle(hx + k * 9 - 5, hy - 16, hx + k * 9 + 5, hy - 16, hx + k * 9, hy - 32, CROWN);
    if (sink > 0) c.rect(0, h - 6, w, 6, CLEAR);
}

// A heap of dirt, its clods turned by `k`.
void mound(Canvas& c, int k, int size) {
    const int w = c.width(), h = c.height(), cx = w / 2;
    c.ellipse(cx, h - 10, size, size / 3, DIRT);
    for (int i = 0; i < 7; ++i) {
        const uint32_t q = hash3(static_cast<uint32_t>(k), static_cast<uint32_t>(i), 41);
        const int x = cx - size + static_cast<int>(q % static_cast<uint32_t>(2 * size));
        const int y = h - 14 - static_cast<int>((q >> 8) % static_cast<uint32_t>(size / 3 + 1));
        c.ellipse(x, y, 5 + static_cast<int>((q >> 16) % 5), 4, i % 2 ? DIRT_LIGHT : DIRT);
    }
}

void cupim_rei(Canvas& c, uint32_t index) {
    const int w = c.width(), h = c.height(), cx = w / 2;
    const auto k = static_cast<int>(index - 4187);
    if (index <= 4198) {  // walking: down, up, side
        const int views[] = {1, 0, 2};
        king(c, views[k / 4], k % 4, 0);
    } else if (index <= 4202) {  // the mound moving under the floor
        mound(c, k, 40 + (k % 2) * 6);
        thick_line(c, cx - 30, h - 8, cx + 30, h - 8, 1 + k % 3, DIRT_LIGHT);
    } else if (index <= 4206) {  // rising out of the floor
        const int r = k - 16;
        king(c, 1, 0, r % 2, 80 - r * 22);
        mound(c, k, 54);
    } else if (index <= 4210) {  // settling after the rise
        king(c, 1, k % 2, 0, std::max(0, 12 - (k - 20) * 4));
        if (k < 23) mound(c, k, 44 - (k - 20) * 8);
    } else if (index <= 4216) {  // gnawing: down, up, side, two bites each
        const int g = k - 24;
        const int views[] = {1, 0, 2};
        king(c, views[g / 2], 0, g % 2 == 0 ? 2 : 0);
        c.rect(cx - 8, h - 120, 16, 30, pal::WOOD1);  // the prop in its jaws
        if (g % 2) sparkle(c, cx + 14, h - 100, 10, pal::WOOD2);
    } else if (index <= 4221) {  // crushed under a beam, then struggling
        const int s = k - 30;
        king(c, 1, s % 2, s >= 3 ? 1 : 0, s < 3 ? 26 - s * 6 : 12);
        c.rect(cx - 60, h - 70 + (s < 3 ? s * 6 : 0), 120, 14, pal::WOOD0);
        c.rect(cx - 56, h - 68 + (s < 3 ? s * 6 : 0), 112, 4, pal::WOOD2);
        x_eye(c, cx - 11, h - 90, 5, pal::STONE3);
        if (s >= 3) sparkle(c, cx + 40 - s * 4, h - 120, 10, pal::GOLD1);
    } else if (index <= 4227) {  // dying: it sinks and crumbles
        const int s = k - 35;
        king(c, 1, 0, s % 2, s * 12);
        tint_all(c, pal::STONE0, 2 + s * 2);
        if (s >= 3) fade_all(c, 8 - s, 5);
        mound(c, k, 30 + s * 5);
        smoke(c, cx, h - 50, 30 + s * 4, with_alpha(pal::STONE2, 140), index);
    } else if (index <= 4229) {  // the warned square: cracks, then wider
        const int s = k - 41;
        c.ellipse_blend(cx, h - 12, 26, 10, with_alpha(DIRT, 160));
        thick_line(c, cx - 22, h - 12, cx + 22, h - 14, 1 + s, CHITIN_DARK);
        thick_line(c, cx - 6, h - 22, cx + 8, h - 4, 1 + s, CHITIN_DARK);
        if (s) c.ellipse(cx, h - 13, 8, 4, DIRT_LIGHT);
    } else if (index <= 4231) {  // the burst of the rise
        const int s = k - 43;
        for (int i = 0; i < 6 + s * 3; ++i) {
            const uint32_t q = hash3(index, static_cast<uint32_t>(i), 5);
            const int x = cx - 24 + static_cast<int>(q % 48);
            const int y = h - 10 - static_cast<int>((q >> 8) % static_cast<uint32_t>(20 + s * 20));
            c.ellipse(x, y, 4 + s, 4 + s, i % 2 ? DIRT : DIRT_LIGHT);
        }
    } else if (index >= 4235 && index <= 4238) {  // a prop about to fall: its shadow closing in
        const int s = static_cast<int>(index - 4235);
        c.ellipse_blend(cx, h - 10, 14 + s * 5, 5 + s * 2, with_alpha(pal::OUTLINE, 90 + 40 * s));
        c.rect(cx - 4, h - 60 + s * 10, 8, 36, pal::WOOD1);
        if (s == 3) sparkle(c, cx, h - 20, 12, pal::FIRE1);
        return;
    } else {  // portraits
        const int v = static_cast<int>(index - 4239);
        c.ellipse(cx, h / 2 + 8, 50, 40, CHITIN);
        eye(c, cx - 18, h / 2, 9, v ? pal::RED : pal::FIRE1);
        eye(c, cx + 18, h / 2, 9, v ? pal::RED : pal::FIRE1);
        thick_line(c, cx - 16, h / 2 + 30, cx - 30, h / 2 + 50 - v * 8, 5, CHITIN_DARK);
        thick_line(c, cx + 16, h / 2 + 30, cx + 30, h / 2 + 50 - v * 8, 5, CHITIN_DARK);
        for (int i = -2; i <= 2; ++i)
            c.triangle(cx + i * 14 - 7, h / 2 - 28, cx + i * 14 + 7, h / 2 - 28, cx + i * 14,
                       h / 2 - 52, CROWN);
    }
    finish(c);
}

// ---- Maria-Fumaça -----------------------------------------------------------------------------
constexpr Rgba BOILER{0x2e, 0x34, 0x3c, 255}, BRASS{0xd0, 0xa0, 0x40, 255};
constexpr Rgba PAINT{0x9a, 0x2c, 0x24, 255}, CAR_WOOD{0x7a, 0x52, 0x30, 255};

void wheel(Canvas& c, int x, int y, int r, int turn) {
    c.ellipse(x, y, r, r, pal::STONE0);
    c.ellipse(x, y, r - 3, r - 3, pal::STONE1);
    const float a = static_cast<float>(turn) * PI / 4.0f;
    thick_line(c, x, y, x + static_cast<int>(std::cos(a) * static_cast<float>(r - 3)),
               y + static_cast<int>(std::sin(a) * static_cast<float>(r - 3)), 1, BRASS);
}

// The locomotive: `view` 0 from behind, 1 from the front, 2 from the side facing right; `turn`
// turns its wheels, `fire` opens its firebox (0 shut, 1 and 2 glowing).
void locomotive(Canvas& c, int view, int turn, int fire) {
    const int w = c.width(), h = c.height(), cx = w / 2, base = h - 6;
    if (view == 2) {
        c.rect(12, base - 56, w - 30, 36, BOILER);  // the boiler
        c.ellipse(w - 18, base - 38, 10, 18, pal::STONE1);
        c.rect(10, base - 92, 40, 72, PAINT);  // the cab
        c.rect(16, base - 86, 26, 18, pal::OUTLINE);
        c.rect(w - 52, base - 90, 12, 36, pal::STONE0);  // the chimney
        c.rect(w - 56, base - 96, 20, 8, BRASS);
        for (int i = 0; i < 3; ++i) wheel(c, 30 + i * 36, base - 12, 12, turn + i);
        rivets(c, 60, w - 26, base - 50, 12, BRASS);
        if (fire) c.ellipse(30, base - 40, 8 + fire * 2, 8, fire == 1 ? pal::FIRE0 : pal::FIRE1);
    } else {
        c.rect(cx - 40, base - 24, 16, 20, pal::STONE0);
        c.rect(cx + 24, base - 24, 16, 20, pal::STONE0);
        wheel(c, cx - 32, base - 12, 10, turn);
        wheel(c, cx + 32, base - 12, 10, turn + 2);
        if (view == 1) {
            c.ellipse(cx, base - 60, 38, 38, BOILER);
            c.ellipse(cx, base - 60, 30, 30, pal::STONE0);
            eye(c, cx, base - 64, 10, fire ? pal::FIRE1 : pal::GOLD1);  // the headlamp
            c.triangle(cx - 40, base - 6, cx + 40, base - 6, cx, base - 26, pal::STONE2);
        } else {
            c.rect(cx - 40, base - 110, 80, 90, PAINT);  // the cab from behind
            c.rect(cx - 28, base - 96, 56, 30, pal::OUTLINE);
            if (fire) c.ellipse(cx, base - 80, 12 + fire * 3, 10, pal::FIRE0);
        }
        c.rect(cx - 7, base - 128, 14, 30, pal::STONE0);
        c.rect(cx - 11, base - 134, 22, 8, BRASS);
    }
}

void car(Canvas& c, int view, int parity, bool loaded) {
    const int w = c.width(), h = c.height(), cx = w / 2, base = h - 6;
    const int half = view == 2 ? 56 : 36;
    c.rect(cx - half, base - 60, 2 * half, 42, CAR_WOOD);
    for (int x = cx - half + 6; x < cx + half; x += 14) c.rect(x, base - 58, 3, 38, pal::WOOD0);
    c.rect(cx - half, base - 62, 2 * half, 5, pal::IRON);
    wheel(c, cx - half + 14, base - 12, 10, parity * 2);
    wheel(c, cx + half - 14, base - 12, 10, parity * 2 + 1);
    if (loaded) {  // a crate of sticks riding it
        c.rect(cx - 20, base - 84, 40, 24, pal::WOOD2);
        for (int i = 0; i < 4; ++i) c.rect(cx - 16 + i * 9, base - 94, 6, 14, pal::DYNAMITE);
    } else {  // a heap of ore
        c.ellipse(cx, base - 62, half - 10, 8 + parity * 2, pal::STONE1);
    }
}

void maria_fumaca(Canvas& c, uint32_t index) {
    const int w = c.width(), h = c.height(), cx = w / 2;
    const auto k = static_cast<int>(index - 4241);
    const int views[] = {1, 0, 2};
    if (index <= 4252) {
        locomotive(c, views[k / 4], k % 4, 0);
    } else if (index <= 4264) {
        const int i = k - 12;
        car(c, views[(i / 2) % 3], i % 2, i >= 6);
    } else if (index == 4265 || index == 4266) {  // the coupling, across and along
        if (index == 4265) {
            c.rect(cx - 16, h - 14, 32, 6, pal::IRON);
            c.ellipse(cx, h - 11, 6, 6, pal::STONE2);
        } else {
            c.rect(cx - 3, h - 34, 6, 30, pal::IRON);
            c.ellipse(cx, h - 19, 6, 6, pal::STONE2);
        }
    } else if (index <= 4271) {  // the chimney's smoke
        const int s = k - 26;
        smoke(c, cx + s * 3, h - 20 - s * 12, 16 + s * 6, with_alpha(pal::STONE3, 230 - s * 30),
              index);
        return;
    } else if (index <= 4276) {  // a burst of steam and sparks
        const int s = k - 31;
        smoke(c, cx, h - 30, 20 + s * 10, with_alpha(WHITE, 220 - s * 30), index);
        sparkle(c, cx - 10 + s * 4, h - 40, 8 + s * 2, pal::FIRE1);
        return;
    } else if (index <= 4284) {  // the route's corners: three steps of light, two kinds
        const int s = (k - 36) % 3, q = (k - 36) / 3;
        c.rect(cx - 22, h - 14, 44, 6, pal::WOOD1);
        if (q == 0)
            c.rect(cx - 22, h - 22, 44, 4, pal::STONE2);
        else
            thick_line(c, cx - 22, h - 20, cx + 4, h - 30, 2, pal::STONE2);
        c.ellipse_blend(cx, h - 40, 8 + s * 5, 8 + s * 5,
                        with_alpha(q == 0 ? pal::GOLD1 : pal::FIRE1, 120 + 50 * s));
        c.ellipse(cx, h - 40, 4 + s, 4 + s, q == 0 ? pal::GOLD0 : pal::FIRE0);
        if (index >= 4283) sparkle(c, cx + 14, h - 50, 8, WHITE);
        return;
    } else if (index <= 4290) {  // the boiler open
        const int i = k - 44;
        locomotive(c, views[i / 2], 0, 1 + i % 2);
    } else if (index <= 4296) {  // the wreck, six frames
        const int s = k - 50;
        locomotive(c, 2, s, s % 2 + 1);
        tint_all(c, pal::STONE0, 3 + s * 2);
        smoke(c, cx, h - 70, 30 + s * 5, with_alpha(pal::STONE1, 180), index);
        for (int i = 0; i < s; ++i) sparkle(c, 20 + i * 22, h - 90 + i * 8, 10, pal::FIRE1);
    } else {  // portraits
        const int v = static_cast<int>(index - 4297);
        c.ellipse(cx, h / 2 + 10, 48, 48, BOILER);
        eye(c, cx, h / 2 + 6, 16, v ? pal::RED : pal::GOLD1);
        c.rect(cx - 10, h / 2 - 66, 20, 30, pal::STONE0);
        smoke(c, cx + 10, h / 2 - 74, 18, pal::STONE3, index);
    }
    finish(c);
}

// ---- Mão do Poço ------------------------------------------------------------------------------
constexpr Rgba SKIN{0x8a, 0x7c, 0xa8, 255}, SKIN_DARK{0x5a, 0x4c, 0x78, 255};
constexpr Rgba NAIL{0xe0, 0xd8, 0xc8, 255};

// A hand from above: `spread` opens the fingers, `curl` closes them, `lift` raises it.
void hand(Canvas& c, int spread, int curl, int lift, int size = 100) {
    const int w = c.width(), h = c.height(), cx = w / 2, base = h - 8 - lift;
    const int s = size;
    c.ellipse(cx, base - s * 30 / 100, s * 34 / 100, s * 26 / 100, SKIN);
    for (int f = 0; f < 4; ++f) {
        const int x0 = cx - s * 24 / 100 + f * s * 16 / 100;
        const int x1 = x0 + (f - 1) * spread;
        const int y1 = base - s * 30 / 100 - s * (60 - curl * 12) / 100;
        thick_line(c, x0, base - s * 40 / 100, x1, y1, std::max(2, s * 6 / 100), SKIN);
        c.ellipse(x1, y1, std::max(2, s * 5 / 100), std::max(2, s * 4 / 100), NAIL);
    }
    thick_line(c, cx + s * 30 / 100, base - s * 24 / 100, cx + s * 50 / 100 + spread,
               base - s * 40 / 100, std::max(2, s * 6 / 100), SKIN);
}

void mao_do_poco(Canvas& c, uint32_t index) {
    const int w = c.width(), h = c.height(), cx = w / 2;
    const auto k = static_cast<int>(index - 4299);
    if (index <= 4300) {  // grabbing, fingers wide
        hand(c, 10 + k * 6, 0, 20);
    } else if (index <= 4302) {  // holding down on the floor
        hand(c, 4, 2 + k, 0);
        c.ellipse_blend(cx, h - 8, 50, 10, with_alpha(pal::OUTLINE, 120));
    } else if (index <= 4306) {  // resting in its cage, then reaching up
        const int s = k - 4;
        hand(c, s * 3, 3 - s, s * 10, 70 + s * 10);
    } else if (index <= 4310) {  // sinking back
        const int s = k - 8;
        hand(c, 2, 3, 0, 90 - s * 16);
        c.ellipse_blend(cx, h - 8, 44 - s * 6, 8, with_alpha(SKIN_DARK, 160));
    } else if (index <= 4313) {  // the grip closing
        hand(c, 0, 2 + (k - 12), 0, 96);
    } else if (index <= 4315) {  // settling
        hand(c, 2 + (k - 15) * 4, 1, 6, 84);
    } else if (index <= 4317) {  // back from a blast, then shaken
        hand(c, 6, 1, 10, 80);
        if (index == 4317) {
            sparkle(c, cx - 40, h - 100, 12, pal::GOLD1);
            sparkle(c, cx + 40, h - 90, 10, pal::GOLD1);
        }
    } else if (index <= 4321) {  // the shadow where it will fall, darker as it comes
        const int s = k - 19;
        c.ellipse_blend(cx, h - 16, 30 + s * 8, 12 + s * 3, with_alpha(pal::OUTLINE, 80 + 40 * s));
        for (int f = 0; f < 4; ++f)
            c.ellipse_blend(cx - 24 + f * 16, h - 30 - s * 3, 5, 9,
                            with_alpha(pal::OUTLINE, 60 + 30 * s));
        return;
    } else if (index <= 4325) {  // the body across the shaft, breathing
        const int s = k - 23;
        c.ellipse(cx, h - 50, w / 2 - 8 - (s % 2) * 4, 40 + (s == 2 ? 4 : 0), SKIN_DARK);
        for (int i = 0; i < 7; ++i)
            thick_line(c, 14 + i * (w - 28) / 6, h - 40, 14 + i * (w - 28) / 6 + (s - 1) * 3, h - 8,
                       4, SKIN);
    } else if (index <= 4328) {  // the eye: shut, half open, open
        const int s = k - 27;
        c.ellipse(cx, h - 30, 30, 22, SKIN);
        if (s == 0)
            thick_line(c, cx - 22, h - 30, cx + 22, h - 30, 2, SKIN_DARK);
        else {
            c.ellipse(cx, h - 30, 24, 8 + s * 5, NAIL);
            eye(c, cx, h - 30, 5 + s * 2, pal::FIRE0);
        }
    } else if (index <= 4330) {  // the wince
        const int s = k - 30;
        for (int i = 0; i < 3; ++i)
            sparkle(c, cx - 40 + i * 40, h - 60 - s * 10 + i * 6, 14, WHITE);
        thick_line(c, cx - 30, h - 24, cx + 30, h - 30 + s * 8, 3, pal::RED);
    } else if (index <= 4336) {  // dying: the body sinks into the well
        const int s = k - 32;
        c.ellipse(cx, h - 40 + s * 4, w / 2 - 10 - s * 8, 38 - s * 4, SKIN_DARK);
        tint_all(c, pal::STONE0, 2 + s * 2);
        smoke(c, cx, h - 40, 40 + s * 6, with_alpha(pal::STONE2, 150), index);
    } else if (index <= 4339) {  // a cage glowing
        const int s = k - 38;
        c.ellipse_blend(cx, h - 30, 40, 40, with_alpha(pal::GOLD1, 60 + 40 * s));
        for (int i = 0; i < 5; ++i) c.rect(cx - 30 + i * 14, h - 64, 4, 58, pal::IRON);
        c.rect(cx - 32, h - 66, 64, 5, pal::GOLD0);
    } else {  // portraits
        const int v = static_cast<int>(index - 4340);
        c.ellipse(cx, h / 2 + 10, 56, 44, SKIN_DARK);
        c.ellipse(cx, h / 2 + 6, 30, 14 + v * 6, NAIL);
        eye(c, cx, h / 2 + 6, 10, v ? pal::RED : pal::FIRE0);
    }
    finish(c);
}

// ---- Salamandra -------------------------------------------------------------------------------
struct Scales {
    Rgba body, belly;
};
constexpr Scales WARM{{0xc8, 0x54, 0x2c, 255}, {0xf0, 0xa0, 0x50, 255}};
constexpr Scales HOT{{0xf0, 0x70, 0x28, 255}, {0xff, 0xe0, 0x80, 255}};
constexpr Scales COOL{{0x6a, 0x70, 0x80, 255}, {0x9c, 0xa4, 0xb4, 255}};

// The salamander: `view` 0 facing the viewer, 1 away, 2 to the right; `step` walks, `crouch`
// lowers it, `legs` 0 walking, 1 tucked in flight, 2 spread on landing.
void lizard(Canvas& c, int view, int step, const Scales& s, int crouch = 0, int legs = 0) {
    const int w = c.width(), h = c.height(), cx = w / 2, base = h - 8 + crouch;
    constexpr int SWINGS[] = {-6, 0, 6, 3};
    const int swing = SWINGS[step % 4];
    const int reach = legs == 1 ? 10 : legs == 2 ? 34 : 26;
    for (int i = 0; i < 2; ++i) {
        const int y = base - 30 - i * 34;
        thick_line(c, cx - 24, y, cx - 24 - reach, y + 14 + (i ? swing : -swing), 5, s.body);
        thick_line(c, cx + 24, y, cx + 24 + reach, y + 14 + (i ? -swing : swing), 5, s.body);
    }
    if (view == 2) {
        c.ellipse(cx - 6, base - 50, 46, 24, s.body);
        c.ellipse(cx - 6, base - 40, 36, 12, s.belly);
        c.ellipse(cx + 44, base - 62, 20, 16, s.body);
        eye(c, cx + 50, base - 68, 5, pal::GOLD1);
    } else {
        c.ellipse(cx, base - 52, 32, 40, s.body);
        if (view == 0) {
            c.ellipse(cx, base - 44, 20, 26, s.belly);
            c.ellipse(cx, base - 96, 24, 18, s.body);
            eye(c, cx - 12, base - 100, 5, pal::GOLD1);
            eye(c, cx + 12, base - 100, 5, pal::GOLD1);
        } else {
            for (int k = 0; k < 4; ++k) c.ellipse(cx, base - 80 + k * 14, 6, 5, s.belly);
            c.ellipse(cx, base - 96, 22, 14, s.body);
        }
    }
}

// The tail and back plates: `k` 0 plain, 1 and 2 venting while cold.
void back_plates(Canvas& c, int view, int k) {
    const int w = c.width(), h = c.height(), cx = w / 2, base = h - 8;
    const Scales& s = k ? COOL : WARM;
    const int rise = view == 1 ? 14 : 0;  // seen from behind the plates stand higher
    thick_line(c, cx, base - 30, cx + (view == 2 ? -60 : view == 1 ? 0 : 30), base - 4, 7, s.body);
    for (int i = 0; i < 4; ++i)
        c.triangle(cx - 10 + i * 8, base - 60 - i * 6 - rise, cx - 2 + i * 8,
                   base - 60 - i * 6 - rise, cx - 6 + i * 8, base - 76 - i * 6 - rise, s.belly);
    if (k) smoke(c, cx, base - 90, 14 + k * 6, with_alpha(WHITE, 200), static_cast<uint32_t>(k));
}

// Where the leap comes down: the floor of the 3 x 3 cells the body will cover, whose centre
// cell stands 96 pixels (a cell and a half) above the picture's lower edge. A ring of scorch
// marks first, then the heat spreading out from the middle, white-hot by the last frame.
void landing_mark(Canvas& c, int s) {
    const int w = c.width(), h = c.height(), cx = w / 2, cy = h - 96, r = w / 2 - 6;
    c.ellipse_blend(cx, cy, r, r * 3 / 4, with_alpha(pal::OUTLINE, 70 + 20 * s));
    c.ellipse_blend(cx, cy, r - 5, r * 3 / 4 - 5, with_alpha(pal::FIRE0, 40 + 15 * s));
    for (int k = 0; k < 8; ++k) {  // cracks out from the middle, longer as it heats
        const float a = static_cast<float>(k) * PI / 4.0f + 0.3f;
        const int len = r * (2 + s) / 6;
        thick_line(c, cx, cy, cx + static_cast<int>(std::cos(a) * static_cast<float>(len)),
                   cy + static_cast<int>(std::sin(a) * static_cast<float>(len) * 0.75f), 1,
                   with_alpha(pal::FIRE0, 200));
    }
    const int heat = r * (s + 1) / 5;  // the glow spreading out
    c.ellipse_blend(cx, cy, heat, heat * 3 / 4, with_alpha(pal::FIRE1, 110 + 30 * s));
    c.ellipse_blend(cx, cy, heat / 2, heat * 3 / 8, with_alpha(pal::FIRE2, 150 + 30 * s));
    for (int k = 0; k < 4; ++k) {  // the four corner ticks of the square it lands on
        const int sx = k % 2 ? 1 : -1, sy = k / 2 ? 1 : -1;
        const int x = cx + sx * (r - 4), y = cy + sy * (r * 3 / 4 - 4);
        thick_line(c, x, y, x - sx * 14, y, 2, pal::FIRE1);
        thick_line(c, x, y, x, y - sy * 12, 2, pal::FIRE1);
    }
}

void salamandra(Canvas& c, uint32_t index) {
    const int w = c.width(), h = c.height(), cx = w / 2;
    const auto k = static_cast<int>(index - 4342);
    if (index <= 4353) {  // walking: facing the viewer, away, sideways
        lizard(c, k / 4, k % 4, WARM);
    } else if (index <= 4365) {  // walking while hot
        lizard(c, (k - 12) / 4, k % 4, HOT);
        c.ellipse_blend(cx, h - 60, 40, 40, with_alpha(pal::FIRE1, 60));
    } else if (index <= 4367) {  // crouching to leap
        lizard(c, 0, k % 2, HOT, 14 + (k % 2) * 4);
    } else if (index <= 4371) {  // in the air, then falling in
        lizard(c, 0, 0, index <= 4369 ? HOT : WARM, -10 * (k - 26), 1);
    } else if (index <= 4373) {  // landed, legs spread
        lizard(c, 0, 0, WARM, 10 - (k - 30) * 6, 2);
        smoke(c, cx, h - 14, 30, with_alpha(pal::STONE3, 160), index);
    } else if (index <= 4379) {  // cooling, two frames a view
        lizard(c, (k - 32) / 2, k % 2, COOL);
    } else if (index <= 4388) {  // the second piece: three a view
        const int i = k - 38;
        back_plates(c, std::min(i / 3, 2), i % 3);
    } else if (index <= 4390) {  // the wince, facing the viewer
        lizard(c, 0, 0, COOL, 4);
        sparkle(c, cx - 30, h - 130, 12 + (k - 47) * 4, WHITE);
        sparkle(c, cx + 30, h - 120, 10, WHITE);
    } else if (index <= 4396) {  // dying, six frames
        const int s = k - 49;
        lizard(c, 0, 0, COOL, s * 10);
        tint_all(c, pal::STONE0, 3 + s * 2);
        smoke(c, cx, h - 50, 36 + s * 6, with_alpha(WHITE, 170), index);
    } else if (index <= 4400) {  // the landing mark over the 3 x 3 cells, filling in
        landing_mark(c, static_cast<int>(index - 4397));
        return;
    } else if (index <= 4403) {  // a falling steam ball
        const int s = static_cast<int>(index - 4401);
        c.ellipse(cx, h - 30, 18, 18, with_alpha(WHITE, 230));
        smoke(c, cx, h - 34 - s * 4, 20, with_alpha(pal::STONE3, 200), index);
        return;
    } else {  // portraits
        const int v = static_cast<int>(index - 4404);
        c.ellipse(cx, h / 2 + 10, 52, 40, v ? HOT.body : WARM.body);
        eye(c, cx - 20, h / 2, 9, pal::GOLD1);
        eye(c, cx + 20, h / 2, 9, pal::GOLD1);
        if (v) smoke(c, cx, h / 2 - 50, 26, with_alpha(WHITE, 200), index);
    }
    finish(c);
}

// ---- Bagre ------------------------------------------------------------------------------------
constexpr Rgba FISH{0x3a, 0x5a, 0x60, 255}, FISH_BELLY{0x8c, 0xa8, 0x9c, 255};
constexpr Rgba WATER{0x7c, 0xc8, 0xe8, 255};

// Rings on the water, `k` their phase.
void ripple(Canvas& c, int k, int size) {
    const int w = c.width(), h = c.height(), cx = w / 2;
    for (int i = 0; i < 3; ++i) {
        const int r = size / 3 + ((i * size / 3 + k * size / 8) % size);
        c.ellipse_blend(cx, h - 20, r, r / 3,
                        with_alpha(WATER, static_cast<uint8_t>(200 - i * 50)));
        c.ellipse_blend(cx, h - 20, r - 3, r / 3 - 2, with_alpha(WATER, 0));
    }
}

// The catfish: `view` 0 head away, 1 head towards the viewer, 2 sideways facing right; `rise`
// how much of it is out of the water (0 to 4); `mouth` opens it.
void catfish(Canvas& c, int view, int rise, int mouth) {
    const int w = c.width(), h = c.height(), cx = w / 2, base = h - 10;
    const int lift = rise * 10;
    if (view == 2) {
        c.ellipse(cx - 10, base - 30 - lift, 70, 26, FISH);
        c.ellipse(cx - 10, base - 20 - lift, 56, 10, FISH_BELLY);
        c.triangle(cx - 80, base - 30 - lift, cx - 100, base - 56 - lift, cx - 100, base - 6 - lift,
                   FISH);
        thick_line(c, cx + 50, base - 30 - lift, cx + 80, base - 6 - lift, 2, FISH_BELLY);
        c.rect(cx + 44, base - 28 - lift, 14, 2 + mouth * 4, pal::OUTLINE);
        c.ellipse(cx + 40, base - 40 - lift, 3, 3, pal::STONE2);  // blind
    } else {
        c.ellipse(cx, base - 40 - lift, 40, 34 + rise * 4, FISH);
        if (view == 1) {
            c.ellipse(cx, base - 30 - lift, 28, 14, FISH_BELLY);
            c.rect(cx - 16, base - 34 - lift, 32, 2 + mouth * 4, pal::OUTLINE);
            thick_line(c, cx - 20, base - 36 - lift, cx - 56, base - 10 - lift, 2, FISH_BELLY);
            thick_line(c, cx + 20, base - 36 - lift, cx + 56, base - 10 - lift, 2, FISH_BELLY);
        } else {
            c.triangle(cx - 20, base - 70 - lift, cx + 20, base - 70 - lift, cx, base - 100 - lift,
                       FISH);
        }
    }
    c.ellipse_blend(cx, base - 4, 70, 10, with_alpha(WATER, 160));
}

// A ring of the wave running over a line of cells, the line's middle 96 pixels above the
// picture's lower edge: a thin pale ring of foam that widens and thins out in four frames. The
// look brightens it, so it is painted in pale water colours.
void wave_ring(Canvas& c, int s) {
    const int w = c.width(), h = c.height(), cx = w / 2, cy = h - 96;
    const int r = 30 + s * 20, ry = r * 3 / 5, band = 10 - 2 * s;
    const auto alpha = static_cast<uint8_t>(230 - 45 * s);
    c.ellipse_blend(cx, cy, r, ry, with_alpha(mix(WATER, WHITE, 8), alpha));
    Canvas hole(w, h);  // the inside of the ring cut out, a trough of darker water
    hole.ellipse(cx, cy, r - band, ry - band, WHITE);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (hole.get(x, y).a != 0)
                c.set(x, y, with_alpha(WATER, static_cast<uint8_t>(40 - 8 * s)));
    for (int k = 0; k < 6 + 2 * s; ++k) {  // flecks of spray along the crest
        const float a = static_cast<float>(hash3(k, s, 61) % 628) / 100.0f;
        c.ellipse(cx + static_cast<int>(std::cos(a) * static_cast<float>(r)),
                  cy + static_cast<int>(std::sin(a) * static_cast<float>(ry)), 2, 2,
                  with_alpha(WHITE, alpha));
    }
}

void bagre(Canvas& c, uint32_t index) {
    const int w = c.width(), h = c.height(), cx = w / 2;
    const auto k = static_cast<int>(index - 4406);
    if (index <= 4409) {  // the ripple over it
        ripple(c, k, 60);
        return;
    }
    if (index <= 4413) {  // surfacing, then the swell before the wave
        catfish(c, 1, k - 4, 0);
        if (index == 4413) ripple(c, 3, 90);
    } else if (index <= 4422) {  // pouncing: towards, away, sideways, three frames each
        const int i = k - 8;
        const int views[] = {1, 0, 2};
        catfish(c, views[i / 3], 2 + i % 3, i % 3);
    } else if (index <= 4428) {  // stranded on the bank
        const int i = k - 17;
        const int views[] = {1, 0, 2};
        catfish(c, views[i / 2], 1, i % 2 * 2);
        c.rect(0, h - 10, w, 10, CLEAR);
        mound(c, i + 30, 60);
    } else if (index <= 4432) {  // diving back in
        catfish(c, 0, 3 - (k - 23), 0);
        ripple(c, k, 70);
    } else if (index <= 4434) {  // the head up, listening
        catfish(c, 1, 1, k - 27);
        sparkle(c, cx - 40, h - 90, 8 + (k - 27) * 4, WATER);
    } else if (index <= 4436) {  // hurt while diving
        catfish(c, 1, 1, 2);
        sparkle(c, cx - 30, h - 100, 12, WHITE);
        sparkle(c, cx + 30, h - 90 + (k - 29) * 10, 12, WHITE);
    } else if (index <= 4442) {  // dying, six frames
        const int s = k - 31;
        catfish(c, 2, 1, 1);
        tint_all(c, pal::STONE0, 3 + s * 2);
        if (s >= 3) fade_all(c, 8 - s, 5);
        ripple(c, s, 80);
    } else if (index <= 4446) {  // a wave ring, spreading over its line of cells
        wave_ring(c, static_cast<int>(index - 4443));
        return;
    } else if (index == 4447) {  // the first of the flood's warned cells
        c.ellipse_blend(cx, h - 16, 34, 13, with_alpha(WHITE, 100));
        c.ellipse_blend(cx, h - 16, 30, 11, with_alpha(WATER, 120));
        return;
    } else {  // portraits
        const int v = static_cast<int>(index - 4451);
        c.ellipse(cx, h / 2 + 10, 60, 40, FISH);
        c.rect(cx - 26, h / 2 + 20, 52, 4 + v * 6, pal::OUTLINE);
        thick_line(c, cx - 30, h / 2 + 16, cx - 70, h / 2 + 50, 3, FISH_BELLY);
        thick_line(c, cx + 30, h / 2 + 16, cx + 70, h / 2 + 50, 3, FISH_BELLY);
        c.ellipse(cx - 22, h / 2 - 4, 5, 5, pal::STONE2);
        c.ellipse(cx + 22, h / 2 - 4, 5, 5, pal::STONE2);
    }
    finish(c);
}

// ---- The arrows -------------------------------------------------------------------------------
// Up, down, left and right, two frames each, the second the bright beat of the pulse. Drawn
// pale on a dark rim, so that a tint gives the warning tiles, the cage and the map cursor their
// own colours.
void arrow(Canvas& c, uint32_t index) {
    const int w = c.width(), h = c.height();
    const uint32_t dir = (index - 2694) / 2, beat = (index - 2694) % 2;
    const int s = std::min(w, h) / 2 - 4 + static_cast<int>(beat) * 2;
    const int cx = w / 2, cy = h - s - 4;
    const Rgba body = beat ? WHITE : Rgba{0xd8, 0xd8, 0xd0, 255};
    // Drawn pointing up, then turned.
    const auto at = [&](int ax, int ay) {
        switch (dir) {
            case 1:
                return std::pair{cx - ax, cy - ay};
            case 2:
                return std::pair{cx + ay, cy + ax};
            case 3:
                return std::pair{cx - ay, cy - ax};
            default:
                return std::pair{cx + ax, cy + ay};
        }
    };
    const auto tri = [&](int x0, int y0, int x1, int y1, int x2, int y2) {
        const auto [a0, b0] = at(x0, y0);
        const auto [a1, b1] = at(x1, y1);
        const auto [a2, b2] = at(x2, y2);
        c.triangle(a0, b0, a1, b1, a2, b2, body);
    };
    tri(0, -s, -s, 0, s, 0);  // the head
    tri(-s / 3, 0, s / 3, 0, s / 3, s);
    tri(-s / 3, 0, s / 3, s, -s / 3, s);
    c.outline();
}

}  // namespace

bool paint_bosses_2(Canvas& c, uint32_t index) {
    if (index >= 2694 && index <= 2701) {
        arrow(c, index);
        return true;
    }
    const std::string_view boss = boss_art_of(index);
    if (boss == "cupim-rei")
        cupim_rei(c, index);
    else if (boss == "maria-fumaca")
        maria_fumaca(c, index);
    else if (boss == "mao-do-poco")
        mao_do_poco(c, index);
    else if (boss == "salamandra")
        salamandra(c, index);
    else if (boss == "bagre")
        bagre(c, index);
    else
        return false;
    return true;
}

}  // namespace dunavrel_tools::atlas
